// Save text primitives: line form, number forms, splitting, looks and the
// name hashes.
#include "core/save_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/items.h"

namespace core {

namespace {

// These are the six characters C's isspace accepts in the "C" locale, tested without any locale.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Skips white space and reads an optional sign; returns true for a minus.
bool skipSign(std::string_view s, size_t* i) {
    while (*i < s.size() && isSpace(s[*i])) ++*i;
    bool neg = false;
    if (*i < s.size() && (s[*i] == '+' || s[*i] == '-')) {
        neg = s[*i] == '-';
        ++*i;
    }
    return neg;
}

// Digits from position i on, saturating at the top of the unsigned range.
uint64_t digits(std::string_view s, size_t i, bool* overflow) {
    uint64_t v = 0;
    *overflow = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        const uint64_t d = static_cast<uint64_t>(s[i] - '0');
        // This check keeps v * 10 + d within range. Once it fails, the remaining digits are
        // ignored and the result saturates.
        if (v > (UINT64_MAX - d) / 10) {
            *overflow = true;
            return UINT64_MAX;
        }
        v = v * 10 + d;
    }
    return v;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 64 bits after the "x"; more than 16 digits saturate (a NaN pattern).
uint64_t hexBits(std::string_view s) {
    uint64_t v = 0;
    for (char c : s) {
        const int d = hexDigit(c);
        if (d < 0) break;
        // If a top bit is set, the next shift would lose it. All ones is a NaN pattern, so
        // readDouble rejects it. An empty digit string gives 0, which reads as 0.0.
        if (v >> 60) return UINT64_MAX;
        v = (v << 4) | static_cast<uint64_t>(d);
    }
    return v;
}

// A decimal in the POSIX form, independent of the process locale.
bool decimal(std::string_view s, double* out) {
    size_t i = 0;
    while (i < s.size() && isSpace(s[i])) ++i;
    // from_chars takes no leading '+', so it is skipped here. "+-5" keeps its '+', fails as
    // invalid and reads as 0.
    if (i < s.size() && s[i] == '+' && !(i + 1 < s.size() && s[i + 1] == '-')) ++i;
    double v = 0.0;
    const auto res = std::from_chars(s.data() + i, s.data() + s.size(), v);
    // No number at all counts as 0 and success, matching the C rule of the integer parses.
    if (res.ec == std::errc::invalid_argument) {
        *out = 0.0;
        return true;
    }
    if (res.ec != std::errc{} || !std::isfinite(v)) return false;  // out of range, inf or nan
    *out = v;
    return true;
}

constexpr uint64_t kMix1 = 0xFF51AFD7ED558CCDULL;
constexpr uint64_t kMix2 = 0xC4CEB9FE1A85EC53ULL;

// The name's bytes are folded into basis one at a time. The time is then mixed in and scrambled
// with shift and multiply rounds, so each name and time pair gives a fixed value.
uint64_t nameMix(std::string_view name, int64_t t, uint64_t basis) {
    uint64_t h = basis;
    for (unsigned char b : name) {
        h ^= b;
        h *= 0x100000001B3ULL;
    }
    uint64_t a = static_cast<uint64_t>(t) ^ h;
    a *= 0x100000001B3ULL;
    a ^= a >> 33;
    a *= kMix1;
    a ^= a >> 33;
    a *= kMix2;
    return a;
}

}  // namespace

// The key must hold no "=": forEachLine splits at the first "=" when reading.
void put(std::string& out, std::string_view key, std::string_view value) {
    out.append(key);
    out.push_back('=');
    out.append(value);
    out.push_back('\n');
}

void put(std::string& out, std::string_view prefix, std::string_view id, std::string_view value) {
    out.append(prefix);
    out.append(id);
    out.push_back('=');
    out.append(value);
    out.push_back('\n');
}

std::string intText(int64_t v) {
    // 24 bytes hold any 64-bit value; the longest, INT64_MIN, takes 20 characters.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string uintText(uint64_t v) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string num(double v) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    std::string s(17, 'x');
    // Digits fill positions 16 down to 1, least significant last, and s[0] stays 'x'. For example,
    // 1.0 gives "x3FF0000000000000". Writing the bits round-trips a double exactly.
    for (int i = 0; i < 16; ++i) s[16 - i] = kHex[(bits >> (4 * i)) & 0xF];
    return s;
}

int64_t toLong(std::string_view s) {
    size_t i = 0;
    const bool neg = skipSign(s, &i);
    bool overflow = false;
    const uint64_t v = digits(s, i, &overflow);
    if (neg) {
        // -9223372036854775808 is still reachable: 0 - v wraps to the bits of INT64_MIN.
        if (overflow || v > static_cast<uint64_t>(INT64_MAX) + 1) return INT64_MIN;
        return static_cast<int64_t>(0 - v);
    }
    if (overflow || v > static_cast<uint64_t>(INT64_MAX)) return INT64_MAX;
    return static_cast<int64_t>(v);
}

uint64_t toU64(std::string_view s) {
    size_t i = 0;
    const bool neg = skipSign(s, &i);
    bool overflow = false;
    const uint64_t v = digits(s, i, &overflow);
    if (overflow) return UINT64_MAX;
    // A minus wraps modulo 2^64, so "-1" gives UINT64_MAX.
    return neg ? 0 - v : v;
}

int toInt(std::string_view s) {
    return static_cast<int>(std::clamp<int64_t>(toLong(s), INT_MIN, INT_MAX));
}

uint32_t toU32(std::string_view s) {
    return static_cast<uint32_t>(toU64(s));
}

// Example: "7" with the range 0..4 gives 4, and "-3" gives 0.
int toIntIn(std::string_view s, int lo, int hi) {
    return static_cast<int>(std::clamp<int64_t>(toLong(s), lo, hi));
}

// Only the exact text "1" is true; "true", " 1" and "2" are false.
bool toBool(std::string_view s) {
    return s == "1";
}

bool readDouble(std::string_view s, double* out) {
    if (!s.empty() && s[0] == 'x') {
        const double v = std::bit_cast<double>(hexBits(s.substr(1)));
        if (!std::isfinite(v)) return false;
        *out = v;
        return true;
    }
    return decimal(s, out);
}

double toD(std::string_view s) {
    double v = 0.0;
    return readDouble(s, &v) ? v : 0.0;
}

// Example: "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The order of the fields matches what lookFrom reads.
std::string lookText(const Look& look) {
    std::string s;
    s.reserve(32);
    s += intText(look.species);
    s += '|';
    s += intText(look.colour);
    s += '|';
    s += intText(look.pattern);
    s += '|';
    s += intText(look.variant);
    s += '|';
    s += intText(look.gender);
    s += '|';
    s += uintText(look.vary);
    return s;
}

Look lookFrom(const std::vector<std::string_view>& pieces, size_t i) {
    Look look;
    look.species = toIntIn(pieces[i], 0, 4);
    look.colour = toIntIn(pieces[i + 1], 0, 4);
    look.pattern = toIntIn(pieces[i + 2], 0, 3);
    look.variant = toIntIn(pieces[i + 3], 0, 2);
    // A missing fifth or sixth piece leaves gender -1 or vary 0, the unset marks that migrate's
    // deriveLooks fills in. Any stored gender above 0 reads as 1.
    look.gender = i + 4 < pieces.size() ? (toLong(pieces[i + 4]) > 0 ? 1 : 0) : -1;
    look.vary = i + 5 < pieces.size() ? toU32(pieces[i + 5]) : 0;
    return look;
}

uint32_t varyFrom(std::string_view name, int64_t t) {
    const uint64_t a = nameMix(name, t, 0x84222325CBF29CE4ULL);
    // OR-ing in 1 keeps the result odd, so it is never 0, the unset mark.
    return static_cast<uint32_t>((a >> 29) ^ a) | 1u;
}

int genderFrom(std::string_view name, int64_t t) {
    // Starts from a different basis than varyFrom. The low bit of the folded hash picks 0 or 1.
    const uint64_t a = nameMix(name, t, 0xCBF29CE484222325ULL);
    return static_cast<int>(((a >> 33) ^ a) & 1);
}

std::string countList(const std::map<std::string, int>& counts) {
    std::string s;
    for (const auto& [id, n] : counts) {
        if (!s.empty()) s += ',';
        s += id;
        s += ':';
        s += intText(n);
    }
    return s;
}

void readCountList(std::string_view text, std::map<std::string, int>* counts) {
    for (std::string_view piece : split(text, ',')) {
        const size_t colon = piece.find(':');
        // Entries without a colon, or with an empty id, are skipped.
        if (colon == std::string_view::npos || colon == 0) continue;
        int& n = (*counts)[std::string(piece.substr(0, colon))];
        // Each count is clamped to ±kItemCap, and so is the running sum. For example,
        // "apple:3,apple:4" stores 7.
        const int64_t sum = static_cast<int64_t>(n) + std::clamp<int64_t>(toLong(piece.substr(colon + 1)), -kItemCap, kItemCap);
        n = static_cast<int>(std::clamp<int64_t>(sum, -kItemCap, kItemCap));
    }
}

}  // namespace core
