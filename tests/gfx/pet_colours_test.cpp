// Pet colours, variation bits and the sizes per stage.
#include <gtest/gtest.h>

#include "gfx/pet.h"
#include "gfx/pet_parts.h"

using gfx::pet::colorsFor;
using gfx::pet::mixC;

namespace {

// Builds a pose with only the look fields set; every other field, mood included, keeps its
// TuftletPose default.
gfx::TuftletPose look(int species, int colour, int stage = 4, int form = 0, uint32_t bits = 0) {
    gfx::TuftletPose p;
    p.species = species;
    p.colour = colour;
    p.stage = stage;
    p.form = form;
    p.bits = bits;
    return p;
}

}  // namespace

TEST(PetColours, MixRule) {
    // The result's alpha is forced to 0xFF and the inputs' alpha bytes are dropped: fraction 0
    // keeps the first colour's RGB and fraction 1 keeps the second's.
    EXPECT_EQ(mixC(0x12345678, 0xFFFFFFFF, 0), 0xFF345678u);
    EXPECT_EQ(mixC(0x00000000, 0x80ABCDEF, 1), 0xFFABCDEFu);
    EXPECT_EQ(mixC(0x000000, 0xFFFFFF, 0.5), 0xFF808080u);  // 127.5 + 0.5 rounds up
    // Only red differs: 0x10 + (0x2A - 0x10) x 0.25 = 16 + 6.5 = 22.5, which rounds to 23, or
    // 0x17.
    EXPECT_EQ(mixC(0x102030, 0x2A2030, 0.25), 0xFF172030u);
    // Fractions outside 0..1 never spill into the next channel.
    EXPECT_EQ(mixC(0xFF00FF, 0x00FF00, 3), 0xFF00FF00u);
    // Each channel is clamped rather than the fraction. Above, red 255 + (0 - 255) x 3 goes to 0
    // and green 0 + 255 x 3 goes to 255; here 128 - 2 x 127 is negative and becomes 0.
    EXPECT_EQ(mixC(0x808080, 0xFFFFFF, -2), 0xFF000000u);
}

// Shade is the base mixed 0.2 toward 0x3A2A3A and light is the base mixed 0.55 toward white. Form
// 1 lightens the fur, while form 2 and stage 5 mix fur and shade 0.35 toward their own colours;
// none of them changes light.
TEST(PetColours, StartColoursBySpeciesStageAndForm) {
    struct Case { int species, colour, stage, form; uint32_t fur, shade, light; };
    const Case cases[] = {
        // The first bunny colour has its own fixed sets.
        {0, 0, 2, 0, 0xFFFAE6D4, 0xFFE0BFA6, 0xFFFFF8F0},
        {0, 0, 4, 1, 0xFFFCEEDD, 0xFFE6C9AE, 0xFFFFF6EA},
        {0, 0, 4, 2, 0xFFD9C8BE, 0xFFAD9A8E, 0xFFEEE3DC},
        {0, 0, 5, 0, 0xFFEFEAE6, 0xFFC9C0BA, 0xFFFFFFFF},
        // Every other look starts from its base colour.
        {1, 0, 3, 0, 0xFFC98F5A, mixC(0xC98F5A, 0x3A2A3A, 0.2), mixC(0xC98F5A, 0xFFFFFF, 0.55)},
        {3, 4, 1, 0, 0xFFF8D860, mixC(0xF8D860, 0x3A2A3A, 0.2), mixC(0xF8D860, 0xFFFFFF, 0.55)},
        {2, 2, 4, 1, mixC(0x6A6478, 0xFFFFFF, 0.12), mixC(0x6A6478, 0x3A2A3A, 0.2), mixC(0x6A6478, 0xFFFFFF, 0.55)},
        {4, 1, 4, 2, mixC(0xF0E2C8, 0x9A8A80, 0.35), mixC(mixC(0xF0E2C8, 0x3A2A3A, 0.2), 0x6A5A50, 0.35),
         mixC(0xF0E2C8, 0xFFFFFF, 0.55)},
        {1, 3, 5, 0, mixC(0xBDB4AA, 0xEEEAE6, 0.35), mixC(mixC(0xBDB4AA, 0x3A2A3A, 0.2), 0xC0B8B2, 0.35),
         mixC(0xBDB4AA, 0xFFFFFF, 0.55)},
        // Out-of-range species and colours are clamped.
        {9, 9, 3, 0, 0xFFC8D2F8, mixC(0xC8D2F8, 0x3A2A3A, 0.2), mixC(0xC8D2F8, 0xFFFFFF, 0.55)},
        {-3, 2, 3, 0, 0xFFEAC8A0, mixC(0xEAC8A0, 0x3A2A3A, 0.2), mixC(0xEAC8A0, 0xFFFFFF, 0.55)},
    };
    for (const Case& c : cases) {
        const gfx::pet::FurColors f = colorsFor(look(c.species, c.colour, c.stage, c.form));
        EXPECT_EQ(f.fur, c.fur) << c.species << "/" << c.colour << " stage " << c.stage;
        EXPECT_EQ(f.shade, c.shade) << c.species << "/" << c.colour << " stage " << c.stage;
        EXPECT_EQ(f.light, c.light) << c.species << "/" << c.colour << " stage " << c.stage;
    }
}

TEST(PetColours, VariationAndSickness) {
    // Tone 0.07 (bits 1), tint 1, then depth 0.06 on the shade.
    const uint32_t bits = 1u | (1u << 3) | (1u << 26);
    const gfx::pet::FurColors f = colorsFor(look(1, 0, 4, 0, bits));
    // Tone and then tint are applied, in that order, to all three colours; the shade also takes
    // the depth mix toward 0x2A2030 after them.
    auto vary = [](uint32_t c) { return mixC(mixC(c, 0xFFFFFF, 0.07), 0xFFB070, 0.06); };
    EXPECT_EQ(f.fur, vary(0xC98F5A));
    EXPECT_EQ(f.light, vary(mixC(0xC98F5A, 0xFFFFFF, 0.55)));
    EXPECT_EQ(f.shade, mixC(vary(mixC(0xC98F5A, 0x3A2A3A, 0.2)), 0x2A2030, 0.06));
    // Negative depth pulls the shade toward the fur.
    const gfx::pet::FurColors g = colorsFor(look(3, 1, 4, 0, 2u << 26));
    EXPECT_EQ(g.shade, mixC(mixC(0xB8A0E8, 0x3A2A3A, 0.2), 0xB8A0E8, 0.18));
    // The fixed bunny colours still take the bits.
    EXPECT_EQ(colorsFor(look(0, 0, 4, 0, 3u << 22)).fur, mixC(0xFAE6D4, 0xF0D070, 0.08));
    // Sickness gives the same colours whatever the look.
    for (int s : {0, 2, 4})
        for (uint32_t b : {0u, 0xFFFFFFFFu}) {
            // Species, all-zero or all-one bits and stage 5 all vary here, yet mood 4 still yields
            // the one fixed sickness set.
            gfx::TuftletPose p = look(s, 3, 5, 0, b);
            p.mood = 4;
            const gfx::pet::FurColors k = colorsFor(p);
            EXPECT_EQ(k.fur, 0xFFB9D9A2u);
            EXPECT_EQ(k.shade, 0xFF86AE74u);
            EXPECT_EQ(k.light, 0xFFDDEFCFu);
        }
    // The fur override replaces the fur only, and tuftletFur reports it.
    gfx::TuftletPose o = look(2, 1);
    // The override's own alpha byte is ignored: 0x00123456 is reported as opaque 0xFF123456.
    o.fur = 0x00123456;
    EXPECT_EQ(gfx::tuftletFur(o), 0xFF123456u);
    EXPECT_EQ(colorsFor(o).light, colorsFor(look(2, 1)).light);
}

TEST(PetColours, VariationBitsUnpack) {
    // All-zero bits decode to a neutral variation, except that belly and edge are factors with
    // non-zero defaults of 1.0 and 0.62.
    const gfx::pet::Variation z = gfx::pet::varyOf(0);
    EXPECT_EQ(z.tone, 0);
    EXPECT_EQ(z.belly, 1.0);
    EXPECT_EQ(z.edge, 0.62);
    EXPECT_EQ(z.depth, 0);
    EXPECT_EQ(z.earLength + z.earWidth + z.eyeGap + z.tint + z.tint2 + z.inner + z.nose + z.blush, 0);
    const gfx::pet::Variation a = gfx::pet::varyOf(0xFFFFFFFF);
    EXPECT_EQ(a.tone, 0.04);
    EXPECT_EQ(a.tint, 3);
    EXPECT_EQ(a.earLength, 2);
    EXPECT_EQ(a.tilt, 9);
    EXPECT_EQ(a.earWidth, 1);
    EXPECT_EQ(a.eyeGap, 0);
    EXPECT_EQ(a.blush, 3);
    EXPECT_EQ(a.belly, 1.2);
    EXPECT_EQ(a.inner, 7);
    EXPECT_EQ(a.nose, 3);
    EXPECT_EQ(a.tint2, 3);
    EXPECT_EQ(a.edge, 0.65);
    EXPECT_EQ(a.depth, 0.03);
    // The fields hold codes rather than raw values: this pattern yields ear length 3 and eye gap
    // -1, while all bits set gave ear length 2 and eye gap 0.
    const gfx::pet::Variation b = gfx::pet::varyOf((4u << 5) | (1u << 8) | (2u << 11) | (2u << 15) | (2u << 24));
    EXPECT_EQ(b.earLength, 3);
    EXPECT_EQ(b.tilt, 5);
    EXPECT_EQ(b.eyeGap, -1);
    EXPECT_EQ(b.belly, 0.9);
    EXPECT_EQ(b.edge, 0.68);
    const gfx::pet::FurColors fc{0xFF808080, 0xFF404040, 0xFFC0C0C0};
    // Index 1 returns the light colour unchanged; index 6 mixes the shade 0.3 toward the fur.
    EXPECT_EQ(gfx::pet::innerColour(1, fc), 0xFFC0C0C0u);
    EXPECT_EQ(gfx::pet::innerColour(6, fc), mixC(0xFF404040, 0xFF808080, 0.3));
}

TEST(PetSizes, TablesPerStage) {
    struct Case { int stage; uint32_t bits; int w, h, top; };
    // Stages outside 1..5 (0, 6 and -4) fall back to 24 x 39 with top 24. Each kW step adds 2 to
    // the width, and each kH step adds 2 to both height and body top: for example, stage 2 with kH
    // 2 goes from 20 x 30, top 19, to 20 x 34, top 23.
    const Case cases[] = {
        {1, 0, 18, 23, 14}, {2, 0, 20, 30, 19}, {3, 0, 22, 38, 25}, {4, 0, 24, 42, 27},
        {5, 0, 24, 30, 24}, {0, 0, 24, 39, 24}, {6, 0, 24, 39, 24}, {-4, 0, 24, 39, 24},
        {1, 0xFFFFFFFF, 18, 23, 14},  // a baby ignores the size bits
        {2, 0xC0000000, 20, 34, 23},  // kH 2
        {4, 0x50000000, 26, 44, 29},  // kW 1, kH 1
        {3, 0xA0000000, 20, 36, 23},  // kW -1, kH -1
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        gfx::tuftletSize(c.stage, &w, &h, c.bits);
        EXPECT_EQ(w, c.w) << "stage " << c.stage;
        EXPECT_EQ(h, c.h) << "stage " << c.stage;
        EXPECT_EQ(gfx::tuftletBodyTop(c.stage, c.bits), c.top) << "stage " << c.stage;
    }
    // Each row is stage, length and width; stages 0 and 9 get the stage 4 ear.
    const int ears[7][3] = {{1, 7, 2}, {2, 10, 3}, {3, 13, 3}, {4, 15, 4}, {5, 13, 4}, {0, 15, 4}, {9, 15, 4}};
    for (const auto& e : ears) {
        int len = 0, wid = 0;
        gfx::earSize(e[0], &len, &wid);
        EXPECT_EQ(len, e[1]) << e[0];
        EXPECT_EQ(wid, e[2]) << e[0];
    }
}
