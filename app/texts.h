// Display texts built from translation keys: clothing names, death causes,
// life stages and ages, always in the current language.
#pragma once
#include <string>

namespace app {

// A clothing id, with an optional wool colour "@1".."@4" shown in brackets.
std::string clothName(const std::string& id);
// Death cause 1..7; empty for any other value.
std::string causeText(int cause);
// Stage 0..5 (form matters for adults: 1 splendid, 2 scruffy); empty otherwise.
std::string stageText(int stage, int form);
// Age in days as whole days and hours.
std::string ageText(double days);

}  // namespace app
