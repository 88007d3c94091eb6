// The help text of --help, printed from the switch table: name, version and
// build fill the format's three fields.
#include <algorithm>
#include <string>

#include "app/shell.h"
#include "app/switch_table.h"

namespace app {

namespace {
// The descriptions start in column 29, or two spaces after a long example.
std::string helpLine(const sw::Switch& s) {
    std::string line = std::string("  KATUFTLET_") + s.word + "=" + s.example;
    line.append(std::max<size_t>(2, 29 > line.size() ? 29 - line.size() : 0), ' ');
    return line + s.help + "\n";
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

}  // namespace app
