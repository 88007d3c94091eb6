// Translations: the current language and text lookup by dotted key.
#pragma once
#include <string>

namespace i18n {

// Empty code = automatic choice from the desktop's preferences.
void setLanguage(const std::string& code);
const std::string& effectiveLanguage();
// Text of the key in the current language, English, else the key itself.
const char* T(const char* key);

}  // namespace i18n
