// The help text of --help, printed from the switch table: name, version and
// build fill the format's three fields. The screen switch's words come from
// the screen table, so the help names every screen the switch opens.
#include <algorithm>
#include <string>
#include <string_view>

#include "app/shell.h"
#include "app/switch_table.h"
#include "app/switches.h"

namespace app {

namespace {
constexpr size_t kHelpColumns = 80;
constexpr std::string_view kWordIndent = "                           ";

// The screen words under their row, as many to a line as fit the terminal.
std::string screenWordLines() {
    std::string text, line;
    for (const std::string& word : sw::screenWordList()) {
        if (!line.empty() && kWordIndent.size() + line.size() + 1 + word.size() > kHelpColumns) {
            text += "\n" + std::string(kWordIndent) + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return line.empty() ? text : text + "\n" + std::string(kWordIndent) + line;
}

// The descriptions start in column 29, or two spaces after a long example.
std::string helpLine(const sw::Switch& s) {
    std::string line = std::string("  KATUFTLET_") + s.word + "=" + s.example;
    line.append(std::max<size_t>(2, 29 > line.size() ? 29 - line.size() : 0), ' ');
    line += s.help;
    if (std::string_view(s.word) == "SCREEN") line += screenWordLines();
    return line + "\n";
}
}  // namespace

const char* helpFormat() {
    static const std::string text = [] {
        std::string t = "%s %s (build %d)\n\nTest switches (environment):\n";
        for (const sw::Switch& s : sw::kSwitches) t += helpLine(s);
        return t;
    }();
    return text.c_str();
}

std::string screenWordsText() {
    std::string text;
    for (const std::string& word : sw::screenWordList()) text += word + "\n";
    return text;
}

}  // namespace app
