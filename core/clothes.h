// The clothes catalogue and what an outfit does for the pet.
#pragma once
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
    int warm;
    int rain;
    int sun;
    int sleep;
};

struct WearEffect {
    double cold = 1.0;   // factor on the harm of cold and snow
    double wet = 1.0;    // factor on the harm of rain
    double sun = 1.0;    // factor on the good of a sunny day outdoors
    bool warm = false;   // a warm outfit: heat harms more
    double sleep = 1.0;  // factor on the energy regained asleep
};

const char* slotId(int slot);
const ClothDef* clothTable(int* count);
std::string_view clothBase(std::string_view id);
const ClothDef* findCloth(std::string_view id);
// The effect of the seven worn ids (slot order); empty or unknown ids add nothing.
WearEffect wearEffect(const std::string* outfit);

}  // namespace core
