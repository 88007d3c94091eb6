// The --textfit developer tool: how translated texts fit their slots in
// every language, one tab-separated line per language and slot.
#pragma once
#include <string>

namespace app {

// Reads the slot file and prints the measurements; 0 after a complete run,
// 2 when no font loads or the file cannot be read.
int textFit(const std::string& path);

}  // namespace app
