// The text-fit tool: slot file in, one measurement line per language and slot out.
#include "app/textfit.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"

namespace app {

namespace {

struct Entry {
    std::vector<std::string> keys;
    int width = 0;
    std::vector<std::string> args;
    std::string label;
};

// Splits at every separator, keeping empty pieces.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) return out;
        start = p + 1;
    }
}

int parseWidth(const std::string& s) {
    long v = std::strtol(s.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

bool parseLine(std::string line, Entry& e) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty() || line[0] == '#') return false;
    const auto fields = split(line, '\t');
    if (fields.size() < 2) return false;
    e.label = fields[0];
    e.keys = split(fields[0], '+');
    e.width = parseWidth(fields[1]);
    e.args.clear();
    if (fields.size() >= 3 && !fields[2].empty()) e.args = split(fields[2], '|');
    return true;
}

// A slot file is a few kilobytes; past this it is no slot file (a device
// such as /dev/zero would otherwise be read for ever).
constexpr size_t kMaxSlotFile = 1u << 20;

bool readEntries(const std::string& path, std::vector<Entry>& entries) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string text;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() <= kMaxSlotFile) text.append(buf, n);
    std::fclose(f);
    if (text.size() > kMaxSlotFile) return false;
    for (const std::string& line : split(text, '\n')) {
        Entry e;
        if (parseLine(line, e)) entries.push_back(std::move(e));
    }
    return true;
}

std::string joinTexts(const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& k : keys) {
        if (!out.empty()) out += ", ";
        out += i18n::T(k.c_str());
    }
    return out;
}

// Fills "%d", "%s" (with optional digits between) from the arguments in turn,
// "00" once they run out; "%%" becomes "%"; any other "%" stays.
std::string fillArgs(const std::string& s, const std::vector<std::string>& args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        if (j < s.size() && (s[j] == 'd' || s[j] == 's')) {
            out += next < args.size() ? args[next] : "00";
            ++next;
            i = j;
        } else {
            out += '%';
        }
    }
    return out;
}

void measure(const std::string& code, const Entry& e) {
    const std::string text = fillArgs(joinTexts(e.keys), e.args);
    const auto lines = gfx::wrap(text, e.width, 1);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, gfx::textWidth(l, 1));
    std::printf("%s\t%s\t%d\t%d\t%d\n", code.c_str(), e.label.c_str(), gfx::textWidth(text, 1),
                static_cast<int>(lines.size()), widest);
}

}  // namespace

int textFit(const std::string& path) {
    const std::string folder = paths::asset("assets/fonts");
    if (!gfx::initFonts(folder)) {
        std::fprintf(stderr, "textfit: no fonts under %s\n", folder.c_str());
        return 2;
    }
    std::vector<Entry> entries;
    if (!readEntries(path, entries)) {
        std::fprintf(stderr, "textfit: cannot read %s\n", path.c_str());
        return 2;
    }
    // Each language is measured in its own fonts, as the screens draw it.
    const std::string keepText = gfx::textLanguage();
    for (const auto& lang : i18n::languages()) {
        if (lang.code.empty()) continue;
        i18n::setLanguage(lang.code);
        gfx::setTextLanguage(lang.code);
        for (const auto& e : entries) measure(lang.code, e);
    }
    gfx::setTextLanguage(keepText);
    std::fflush(stdout);
    return 0;
}

}  // namespace app
