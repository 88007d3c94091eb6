// Least lookup until the translation tables exist: English for the few texts
// the shell shows, otherwise the key.
#include "i18n/i18n.h"

#include <cstring>

namespace i18n {

namespace {
std::string g_lang = "en";
}

void setLanguage(const std::string& code) { g_lang = code.empty() ? "en" : code; }
const std::string& effectiveLanguage() { return g_lang; }

const char* T(const char* key) {
    if (std::strcmp(key, "msg.already_running") == 0) return "Tuftlet is already running.";
    if (std::strcmp(key, "msg.tampered") == 0) return "The save file was damaged and set aside.";
    return key;
}

}  // namespace i18n
