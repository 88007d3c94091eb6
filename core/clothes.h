// The clothes catalogue: slots, the 30 pieces, wool colour suffixes, what an
// outfit does for the pet, the clothing prize and the angora wool colours.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

enum class Slot : int { Head = 0, Neck = 1, Top = 2, Jacket = 3, Pants = 4, Feet = 5, Face = 6 };

constexpr int kSlotCount = 7;

struct ClothDef {
    const char* id;
    Slot slot;
    int price;    // 0 = not sold in the shop
    int special;  // 0 ordinary, 1 prize piece, 2 crown piece
    int warm;     // 0..2
    int rain;     // 0..2
    int sun;      // 0..1
    int sleep;    // 0..1
};

struct WearEffect {
    double cold = 1.0;   // factor on the harm of cold and snow
    double wet = 1.0;    // factor on the harm of rain
    double sun = 1.0;    // factor on the good of a sunny day outdoors
    bool warm = false;   // a warm outfit: heat harms more
    double sleep = 1.0;  // factor on the energy regained asleep
};

// "head", "neck", ...; "head" for a value outside 0..6.
const char* slotId(int slot);
// First row of the catalogue; writes the row count (30).
const ClothDef* clothTable(int* count);
// The id up to, not including, the first "@".
std::string clothBase(std::string_view id);
// The row of a plain id or of a base id with "@" and one digit 1..4; else null.
const ClothDef* findCloth(std::string_view id);
// The number after the first "@": 0 without one, -1 when it is not a number.
int clothColor(std::string_view id);
bool isCloth(std::string_view id);
// Wool item of a colour 0..4 ("angora_wool" otherwise) and the way back (-1).
const char* woolItem(int colour);
int woolColorOf(std::string_view id);
int rollWoolColor(uint32_t r);
// The effect of the seven worn ids (slot order); empty or unknown ids add nothing.
WearEffect wearEffect(const std::string* outfit);
// A clothing prize for luck, roll and pick in 0..1, or an empty text.
std::string rollClothPrize(double luck, double roll, double pick);

}  // namespace core
