// Least font path: notes which font files exist; text is not drawn yet.
#include "gfx/textpango.h"

#include "platform/fs.h"

namespace gfx {

namespace {
std::vector<std::string> g_files;
std::string g_textLang;
}  // namespace

bool initFonts(const std::string& folder) {
    g_files.clear();
    for (const auto& n : platform::fs::listDir(folder)) {
        auto ends = [&](const char* s) { return n.size() > 4 && n.compare(n.size() - 4, 4, s) == 0; };
        if (ends(".ttf") || ends(".otf")) g_files.push_back(n);
    }
    return !g_files.empty();
}

std::vector<std::string> fontReport() {
    return {"fonts: " + std::to_string(g_files.size()) + " files"};
}

void setTextLanguage(const std::string& code) { g_textLang = code; }
const std::string& textLanguage() { return g_textLang; }

}  // namespace gfx
