// The font-based text path: fonts from the asset folder, per-language family.
#pragma once
#include <string>
#include <vector>

namespace gfx {

bool initFonts(const std::string& folder);
std::vector<std::string> fontReport();
void setTextLanguage(const std::string& code);
const std::string& textLanguage();

}  // namespace gfx
