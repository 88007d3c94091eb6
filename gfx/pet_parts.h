// Inside the pet drawing: colours and variation bits, the geometry of one
// drawing call, and the parts drawn by the separate pet source files.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/pet.h"

namespace gfx::pet {

constexpr uint32_t O = kOutline;

struct FurColors {
    uint32_t fur;
    uint32_t shade;
    uint32_t light;
};

// The 32 variation bits unpacked (body width and height are read by bodyRadii).
struct Variation {
    double tone;
    int tint;
    int earLength;
    int earWidth;
    double tilt;
    int eyeGap;
    int blush;
    double belly;
    int inner;
    int nose;
    int tint2;
    double edge;
    double depth;
};

// Opaque blend of a toward b by x (not clamped), each channel rounded.
uint32_t mixC(uint32_t a, uint32_t b, double x);
Variation varyOf(uint32_t bits);
uint32_t paletteBase(int species, int colour);
void bodyRadii(int stage, int* rx, int* ry, uint32_t bits);
FurColors colorsFor(const TuftletPose& pose);
int legHeight(int stage);
int stageEarLength(int stage);
int stageEarWidth(int stage);
uint32_t innerColour(int inner, const FurColors& c);
uint32_t blushColour(int blush);
void noseColours(int nose, uint32_t* nose_, uint32_t* side);

// One drawing call: the pose made safe, the derived geometry and the colours.
struct Ctx {
    Canvas& c;
    TuftletPose p;   // with non-finite and extreme values tamed
    int x = 0, y = 0;
    int stage = 0, species = 0, mood = 0;
    double clock = 0;
    bool facingLeft = false, walking = false;
    int rx = 0, ry = 0, cx = 0, cy = 0, hopPx = 0, legs = 0;
    int F = 0, W = 0, P = 0, B = 0;
    int lX = 0, shift = 0, spread = 0, nx = 0;
    bool pear = false, scruffy = false, baby = false;
    FurColors col{};
    Variation v{};
    uint32_t inner = 0;
    int earLen = 0, earW = 0;
    // Views into the caller's clothes, which outlive the call.
    std::string_view worn[7];
    std::string_view base[7];

    // Body membership for the pixels around the body, filled once per call
    // into a buffer kept between calls, so a frame of pets allocates nothing.
    int maskX0 = 0, maskY0 = 0, maskW = 0, maskH = 0;
    std::vector<uint8_t>& mask;

    Ctx(Canvas& canvas, int x, int y, const TuftletPose& pose);
    bool insideBody(int px, int py) const;
    bool wears(int slot) const { return !base[slot].empty(); }
    uint32_t innerSick() const;  // the inner colour, pale green on a sick pet
};

// The body outline test, computed afresh (the mask caches it).
bool insideBodyAt(const Ctx& k, int px, int py);

// Species features (ears, tails, wings before the body; horns after the eyes).
void drawBackFeatures(Ctx& k);
void drawHorns(Ctx& k);

// Worn clothes at the steps of the drawing.
uint32_t legColour(const Ctx& k, int row, int footY);
void drawShoes(Ctx& k, int fx, int fy, int side);
void drawCapeBack(Ctx& k);
void drawBodyClothes(Ctx& k);
void drawFaceSlot(Ctx& k);
void drawHeadSlot(Ctx& k);
// Sleeve colour of the arms, and whether a garment gives it.
uint32_t sleeveColour(const Ctx& k, bool* sleeved);

}  // namespace gfx::pet
