// The pet's family line: sweetheart and partner, the nest egg, names,
// dressing and the album of species and colours raised.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/look.h"
#include "core/pet.h"

namespace core {

struct Game;

// The partner's last date once the nest egg is laid: no more dates.
constexpr int64_t kNestEggLaid = -1;

// The sweetheart or partner.
struct Partner {
    bool present = false;
    std::string name;
    Look look;
    int dates = 0;
    int64_t lastDate = 0;  // end of the last date; kNestEggLaid once the nest egg is laid
    int64_t movedIn = 0;   // 0 while the pair only dates
    int x = 160;
    std::string text;
    bool operator==(const Partner&) const = default;
};

// The egg the pet and its partner lay.
struct NestEgg {
    bool present = false;
    Look look;  // vary 0 until it hatches
    Trait trait = Trait::Balanced;
    int64_t laid = 0;
    std::string parents;  // "A & B"
    std::string room;
    int x = 0;
    bool operator==(const NestEgg&) const = default;
};

Partner makeSuitor(const Look& petLook, double a, double b, double c, double e);
NestEgg layNestEgg(const Look& pet, Trait trait, const Look& partner, double a, double b, double c, double e,
                   double f);
bool breakUp(Game& game, int64_t now);
// One of the six names a female suitor can have.
bool isFemaleSuitorName(std::string_view name);

std::string cleanName(const std::string& text);
// cleanName while the name is still being typed: a space at the end stays, so
// the next word can follow it; the ends are trimmed when the name is confirmed.
std::string typedName(const std::string& text);
// The non-ASCII characters the pixel font draws (UTF-8), and their number.
const char* const* extraChars(int* count);

bool ownsOrOrdered(const Game& game, const std::string& decorId);

bool putOn(Game& game, const std::string& clothId);
bool takeOff(Game& game, int slot);
void undress(Game& game);

std::string albumKey(const Look& look);
void fillAlbum(Game& game);

// After a catch-up: when the pet was an egg before it and has hatched since
// (even if it grew or died within the same catch-up), count it as raised and
// put it in the album. Returns whether it hatched.
bool countHatching(Game& game, Stage stageBefore);

}  // namespace core
