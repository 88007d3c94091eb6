// Small pieces the pet-record screens share: the juice bottle picture, the
// "time left" text, and the pet pose they draw from the game's pet.
#pragma once
#include <cstdint>
#include <string>

#include "app/app.h"
#include "core/pet.h"
#include "gfx/pet.h"

namespace gfx { struct Canvas; }

namespace app {

// The bottle of juice kind (clamped to 0..6) standing with its bottom centre on (x, y).
void drawJuiceBottle(gfx::Canvas& c, int kind, int x, int y);
// Whole hours left, rounded up, as days and hours ("0 d 2 h" for 61 minutes).
std::string timeLeftText(int64_t secondsLeft);
// A pose cleared to zero with the pet's look, form and worn clothes; arms at
// rest, no trumpet.
gfx::TuftletPose petPose(const core::Pet& pet, int stage, int mood, double clock);

}  // namespace app
