// Pet colours, the variation bits and the body and ear proportions per stage.
#include <algorithm>
#include <cmath>

#include "gfx/pet_parts.h"

namespace gfx {
namespace pet {

namespace {

// Indexed [species][colour], both clamped to 0..4 in paletteBase; 24-bit values that get alpha
// added later.
constexpr uint32_t kBase[5][5] = {
    {0xFAE6D4, 0xD8DCEA, 0xEAC8A0, 0xFFFFFF, 0xEBCBF2},
    {0xC98F5A, 0x9A6A48, 0xF2E6D8, 0xBDB4AA, 0xB8E8D0},
    {0xF6C8A0, 0xC8C8D4, 0x6A6478, 0xFAF6F0, 0xA8D0F8},
    {0x8CD47A, 0xB8A0E8, 0xF08A6A, 0x6CC8C0, 0xF8D860},
    {0xFAF8F2, 0xF0E2C8, 0xCCC8C4, 0xF8D8E0, 0xC8D2F8},
};

// Indexed by bits 0-2: positive entries lighten toward white and negative ones darken, in vary.
constexpr double kTone[8] = {0, 0.07, -0.07, 0.14, -0.12, 0.2, -0.16, 0.04};
constexpr int kEar[8] = {0, 1, -1, 2, 3, -2, 1, 2};
constexpr double kTilt[4] = {0, 5, -4, 9};
constexpr int kGap[4] = {0, 1, -1, 0};
// The high byte is below 0xFF, unlike the opaque colours elsewhere.
constexpr uint32_t kBlush[4] = {0x8CD8433C, 0x96D77A96, 0x78F08A3C, 0x50D8433C};
constexpr double kBelly[4] = {1.0, 1.12, 0.9, 1.2};
constexpr double kEdge[4] = {0.62, 0.58, 0.68, 0.65};
constexpr double kDepth[4] = {0, 0.06, -0.06, 0.03};
constexpr int kW[4] = {0, 1, -1, 1};
constexpr int kH[4] = {0, 1, -1, 2};

// A colour to blend toward and the fraction of it; vary never reads index 0, because it checks for
// tint > 0 first.
struct Tint {
    uint32_t target;
    double f;
};
// Used by both tint fields in vary.
constexpr Tint kTint[4] = {{0, 0}, {0xFFB070, 0.06}, {0x90A8FF, 0.06}, {0xFF9A60, 0.1}};
constexpr Tint kTint2[4] = {{0, 0}, {0xFF9AB0, 0.08}, {0x9AE0C0, 0.07}, {0xF0D070, 0.08}};

// Stage tables: stages 1..5, then the column for any other value.
constexpr int kRx[6] = {7, 8, 9, 10, 10, 10};
constexpr int kRy[6] = {6, 8, 10, 11, 10, 11};
constexpr int kLegs[6] = {0, 1, 3, 3, 2, 0};
constexpr int kEarLen[6] = {7, 10, 13, 15, 13, 15};
constexpr int kEarW[6] = {2, 3, 3, 4, 4, 4};

// Stages 1..5 map to columns 0..4, and anything else to column 5; for example stage 3 gives rx 9
// and ry 10.
int column(int stage) { return (stage >= 1 && stage <= 5) ? stage - 1 : 5; }

uint32_t mix(uint32_t c, uint32_t t, double f) { return mixC(c, t, f); }

// Tone, then tint, then tint2, each blended onto the previous result, so the shifts compound; tone
// 0.07 blends 7% white.
uint32_t vary(uint32_t c, const Variation& v) {
    if (v.tone > 0) c = mix(c, 0xFFFFFF, v.tone);
    if (v.tone < 0) c = mix(c, 0x2A2030, -v.tone);
    if (v.tint > 0) c = mix(c, kTint[v.tint].target, kTint[v.tint].f);
    if (v.tint2 > 0) c = mix(c, kTint2[v.tint2].target, kTint2[v.tint2].f);
    return c;
}

// Species 0 with colour 0 uses fixed colour sets, and stage 5 overrides the stage-4 forms; other
// combinations derive a shade 20% toward dark and a light 55% toward white from the palette base.
FurColors startColours(int species, int colour, int stage, int form) {
    FurColors c;
    if (species == 0 && colour == 0) {
        if (stage == 4 && form == 1)
            c = {0xFFFCEEDD, 0xFFE6C9AE, 0xFFFFF6EA};
        else if (stage == 4 && form == 2)
            c = {0xFFD9C8BE, 0xFFAD9A8E, 0xFFEEE3DC};
        else
            c = {0xFFFAE6D4, 0xFFE0BFA6, 0xFFFFF8F0};
        if (stage == 5) c = {0xFFEFEAE6, 0xFFC9C0BA, 0xFFFFFFFF};
        return c;
    }
    const uint32_t base = paletteBase(species, colour);
    c = {base | 0xFF000000u, mix(base, 0x3A2A3A, 0.2), mix(base, 0xFFFFFF, 0.55)};
    if (stage == 4 && form == 1) c.fur = mix(base, 0xFFFFFF, 0.12);
    if (stage == 4 && form == 2) {
        c.fur = mix(base, 0x9A8A80, 0.35);
        c.shade = mix(c.shade, 0x6A5A50, 0.35);
    }
    if (stage == 5) {
        c.fur = mix(c.fur, 0xEEEAE6, 0.35);
        c.shade = mix(c.shade, 0xC0B8B2, 0.35);
    }
    return c;
}

}  // namespace

// Interpolates each channel with +0.5 rounding and ignores the input alpha, always returning an
// opaque colour; mixing 0x000000 with 0xFFFFFF at 0.5 gives 0x808080.
uint32_t mixC(uint32_t a, uint32_t b, double x) {
    auto ch = [&](int sh) {
        const double v = ((a >> sh) & 0xFF) * (1 - x) + ((b >> sh) & 0xFF) * x + 0.5;
        // Fractions outside 0..1 may overshoot; a channel never spills into the next.
        if (!(v > 0)) return 0u;
        return v >= 255 ? 255u : static_cast<uint32_t>(v);
    };
    return 0xFF000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// Each field reads its own bit range of bits; bits 28-31 are read by bodyRadii. With bits 0, belly
// is 1.0 and edge 0.62.
Variation varyOf(uint32_t bits) {
    Variation v;
    v.tone = kTone[bits & 7];
    v.tint = (bits >> 3) & 3;
    v.earLength = kEar[(bits >> 5) & 7];
    v.tilt = kTilt[(bits >> 8) & 3];
    v.earWidth = (bits >> 10) & 1;
    v.eyeGap = kGap[(bits >> 11) & 3];
    v.blush = (bits >> 13) & 3;
    v.belly = kBelly[(bits >> 15) & 3];
    v.inner = (bits >> 17) & 7;
    v.nose = (bits >> 20) & 3;
    v.tint2 = (bits >> 22) & 3;
    v.edge = kEdge[(bits >> 24) & 3];
    v.depth = kDepth[(bits >> 26) & 3];
    return v;
}

uint32_t paletteBase(int species, int colour) {
    return kBase[std::clamp(species, 0, 4)][std::clamp(colour, 0, 4)];
}

// Stage 1 ignores the size bits; stage 3 with bit fields 1 and 2 gets rx 10 and ry 9. A null
// pointer output is skipped.
void bodyRadii(int stage, int* rx, int* ry, uint32_t bits) {
    int i = column(stage);
    int w = kRx[i], h = kRy[i];
    if (stage != 1) {
        w += kW[(bits >> 28) & 3];
        h += kH[(bits >> 30) & 3];
    }
    if (rx) *rx = w;
    if (ry) *ry = h;
}

int legHeight(int stage) { return kLegs[column(stage)]; }
int stageEarLength(int stage) { return kEarLen[column(stage)]; }
int stageEarWidth(int stage) { return kEarW[column(stage)]; }

FurColors colorsFor(const TuftletPose& pose) {
    FurColors c = startColours(pose.species, pose.colour, pose.stage, pose.form);
    const Variation v = varyOf(pose.bits);
    c.fur = vary(c.fur, v);
    c.shade = vary(c.shade, v);
    c.light = vary(c.light, v);
    // Positive depth darkens the shade; negative depth pulls the shade toward the fur by three
    // times its size, so -0.06 gives 0.18.
    if (v.depth > 0) c.shade = mix(c.shade, 0x2A2030, v.depth);
    if (v.depth < 0) c.shade = mixC(c.shade, c.fur, -3 * v.depth);
    // An explicit fur colour replaces only the fur, after variation; a sick mood then replaces all
    // three colours.
    if (pose.fur != 0) c.fur = pose.fur | 0xFF000000u;
    if (pose.mood == static_cast<int>(Mood::Sick)) c = {0xFFB9D9A2, 0xFF86AE74, 0xFFDDEFCF};
    return c;
}

// Only the low three bits count; cases 1 and 6 follow the pet's own colours.
uint32_t innerColour(int inner, const FurColors& c) {
    switch (inner & 7) {
        case 0: return 0xFFFFD3DC;
        case 1: return c.light;
        case 2: return 0xFFF8C4A0;
        case 3: return 0xFFDCC4F0;
        case 4: return 0xFFF2A0B4;
        case 5: return 0xFFF6E6C4;
        case 6: return mixC(c.shade, c.fur, 0.3);
        default: return 0xFFC8ECD8;
    }
}

uint32_t blushColour(int blush) { return kBlush[blush & 3]; }

// Both output pointers must be non-null.
void noseColours(int nose, uint32_t* n, uint32_t* side) {
    static constexpr uint32_t kNose[4][2] = {{0xFFD77A96, 0xFFF4A6B8},
                                             {0xFF7A4A38, 0xFF9A6650},
                                             {0xFF3A2E36, 0xFF5A4650},
                                             {0xFFD8906C, 0xFFF4B090}};
    *n = kNose[nose & 3][0];
    *side = kNose[nose & 3][1];
}

}  // namespace pet

void earSize(int stage, int* len, int* width) {
    if (len) *len = pet::stageEarLength(stage);
    if (width) *width = pet::stageEarWidth(stage);
}

// Width is 2rx+4. Height is the body (2ry+6), plus legs, plus three quarters of the ear length, or
// plus 2 at stage 5. Stage 3 with bits 0 gives 26+3+9 = 38 high and 22 wide.
void tuftletSize(int stage, int* w, int* h, uint32_t bits) {
    int rx, ry;
    pet::bodyRadii(stage, &rx, &ry, bits);
    const int body = 2 * ry + 6;
    const int legs = pet::legHeight(stage);
    if (w) *w = 2 * rx + 4;
    if (h) *h = stage == 5 ? body + legs + 2 : body + legs + ((3 * pet::stageEarLength(stage)) >> 2);
}

// Stage 3 with bits 0 gives 2*10+2+3 = 25.
int tuftletBodyTop(int stage, uint32_t bits) {
    int ry;
    pet::bodyRadii(stage, nullptr, &ry, bits);
    return 2 * ry + 2 + pet::legHeight(stage);
}

uint32_t tuftletFur(const TuftletPose& pose) { return pet::colorsFor(pose).fur; }

}  // namespace gfx
