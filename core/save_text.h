// The pieces every save text is made of: key=value lines, number forms, record
// splitting, the look text and the name hashes. Shared by the settings text
// and the game text; nothing outside the save code needs them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/look.h"

namespace core {

// Appends key "=" value and a line feed.
void put(std::string& out, std::string_view key, std::string_view value);
// The same with a key made of a prefix and an id ("inv." + "apple").
void put(std::string& out, std::string_view prefix, std::string_view id, std::string_view value);

std::string intText(int64_t v);
std::string uintText(uint64_t v);
// "x" and the 16 upper-case hex digits of the double's bits.
std::string num(double v);

// Calls fn(key, value) for every line holding "=" (trailing carriage returns
// removed, the key ends at the first "="); returns whether any line had one.
template <class Fn>
bool forEachLine(std::string_view text, Fn&& fn) {
    bool any = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        any = true;
        fn(line.substr(0, eq), line.substr(eq + 1));
    }
    return any;
}

// Decimal parses in the C manner: leading white space and a sign, then
// digits up to the first other character; no digits gives 0; saturating.
int64_t toLong(std::string_view s);
uint64_t toU64(std::string_view s);
// The long parse kept within the int range (a damaged value saturates
// instead of wrapping round).
int toInt(std::string_view s);
uint32_t toU32(std::string_view s);
// A long clamped to lo..hi (no wrap-around for the fields that index tables
// or count things).
int toIntIn(std::string_view s, int lo, int hi);
bool toBool(std::string_view s);

// Reads a double ("x" + hex bits, or a decimal); false when the value is not
// a finite number, so the caller keeps its field's default.
bool readDouble(std::string_view s, double* out);
// The double rule: an unreadable or non-finite value gives 0.0.
double toD(std::string_view s);

// Cuts at every separator: n separators give n + 1 pieces, empty ones kept.
std::vector<std::string_view> split(std::string_view text, char sep);

std::string lookText(const Look& look);
// Reads a look from pieces[i] onward; pieces[i..i+3] must exist.
Look lookFrom(const std::vector<std::string_view>& pieces, size_t i);

// Body variation bits (always odd) and gender (0 or 1) from a name and a time.
uint32_t varyFrom(std::string_view name, int64_t t);
int genderFrom(std::string_view name, int64_t t);

// "id:count" entries in key order joined by ",".
std::string countList(const std::map<std::string, int>& counts);
// Adds the entries of a count list to the map (an id twice is summed).
void readCountList(std::string_view text, std::map<std::string, int>* counts);

}  // namespace core
