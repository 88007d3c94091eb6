// Draws every pet picture once; with KT_SHEETS set it also writes the sheet
// there as pet_gallery.bmp for a look by eye.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/clothes.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "support/bmp.h"

namespace {

// Each panel is 640 x 240, and the sheet stacks five of them vertically.
constexpr int kW = 640, kH = 240;

// Accumulates panels top to bottom in one row-major buffer of fixed width kW; h is the height
// filled so far and grows by kH on each add.
struct Sheet {
    int w = kW;
    int h = 0;
    std::vector<uint32_t> px;
    void add(const gfx::Canvas& c) {
        // Grows the buffer before copying so that the new band of rows exists; only the top-left
        // kW x kH of the canvas is read.
        px.resize(static_cast<size_t>(w) * (h + kH));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) px[static_cast<size_t>(h + y) * w + x] = c.get(x, y);
        h += kH;
    }
};

// Sets the canvas size to the panel size before clearing, so the clear covers the whole 640 x 240
// panel.
gfx::Canvas blank() {
    gfx::Canvas c;
    c.w = kW;
    c.h = kH;
    c.clear(0xFFB8D8C8);
    return c;
}

// Pins colour, clock and mood so that each picture differs only in what the caller changes
// afterwards.
gfx::TuftletPose pet(int species, int stage, int form = 0) {
    gfx::TuftletPose p;
    p.species = species;
    p.stage = stage;
    p.form = form;
    p.colour = 0;
    p.clock = 0.4;
    p.mood = 0;
    return p;
}

// Draws a full-width guide line on the row the pets of that group are anchored at.
void label(gfx::Canvas& c, int y) { c.hline(0, kW - 1, y, 0xFF98B8A8); }

}  // namespace

TEST(PetGallery, DrawsEverySpeciesStageMoodOutfitAndIcon) {
    Sheet sheet;

    // Species by stage and adult form.
    gfx::Canvas c = blank();
    for (int s = 0; s < 5; ++s) {
        // Rows sit 46 pixels apart, with anchors at 40, 86, 132, 178 and 224.
        const int gy = 40 + s * 46;
        label(c, gy);
        gfx::drawEgg(c, 30, gy, 0.2 * s, 0.15 * s);
        // Pairs of stage and form: stages 1 to 5, with stage 4 shown in forms 0, 1 and 2.
        const int stages[7][2] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {5, 0}};
        for (int i = 0; i < 7; ++i) {
            gfx::TuftletPose p = pet(s, stages[i][0], stages[i][1]);
            p.colour = s % 5;
            p.gender = i % 2;
            gfx::drawTuftlet(c, 80 + i * 62, gy, p);
        }
        for (int col = 0; col < 2; ++col) {
            gfx::TuftletPose p = pet(s, 4);
            p.colour = 1 + (s + col * 2) % 4;
            // Multiplication binds tighter than |, so the product wraps in 32 bits and only then
            // gets its lowest bit set.
            p.bits = 0x9E3779B9u * (s + 3 * col + 1) | 1;
            p.variant = col + 1;
            gfx::drawTuftlet(c, 530 + col * 55, gy, p);
        }
    }
    sheet.add(c);

    // Moods, walking, hopping, squash, turn, dirt and weight, trumpet; egg, ghost, grave.
    c = blank();
    for (int m = 0; m < 9; ++m) {
        gfx::TuftletPose p = pet(m % 5, 4);
        p.mood = m;
        p.clock = 0.5;
        gfx::drawTuftlet(c, 30 + m * 50, 44, p);
        gfx::TuftletPose q = pet(0, 3);
        q.mood = m;
        q.clock = 0.5;
        // The stage 3 bunnies fill two rows of five, placed by m % 5: moods 0 to 4 at y 44 and
        // moods 5 to 8 at y 90.
        gfx::drawTuftlet(c, 480 + (m % 5) * 32, m < 5 ? 44 : 90, q);
    }
    label(c, 44);
    for (int f = 0; f < 8; ++f) {
        gfx::TuftletPose p = pet(f % 2 ? 2 : 0, 4);
        p.walkPhase = f * 0.785;
        p.turn = 0.35;
        p.facingLeft = f >= 4;
        p.hop = 0.12 * std::fabs(std::sin(f * 0.9));
        gfx::drawTuftlet(c, 30 + f * 52, 96, p);
    }
    label(c, 96);
    for (int f = 0; f < 6; ++f) {
        gfx::TuftletPose p = pet(3, 4);
        p.hop = f * 0.2;
        // Hop rises from 0 to 1.0 in steps of 0.2; only the first frame has squash 0.45 and only
        // the last has squash -0.3.
        p.squash = f == 0 ? 0.45 : (f == 5 ? -0.3 : 0);
        p.mood = 1;
        gfx::drawTuftlet(c, 30 + f * 48, 150, p);
    }
    {
        gfx::TuftletPose p = pet(1, 4);
        p.turn = 1;
        p.facingLeft = true;
        gfx::drawTuftlet(c, 330, 150, p);
        p.dirty = true;
        p.heavy = true;
        p.facingLeft = false;
        gfx::drawTuftlet(c, 380, 150, p);
        gfx::TuftletPose t = pet(4, 3);
        t.trumpet = 1;
        t.turn = 0.6;
        gfx::drawTuftlet(c, 430, 150, t);
        t.species = 2;
        t.facingLeft = true;
        t.trumpet = 0.3;
        gfx::drawTuftlet(c, 490, 150, t);
    }
    label(c, 150);
    for (int i = 0; i < 4; ++i) gfx::drawEgg(c, 30 + i * 30, 226, i == 3 ? 0.5 : 2.0, i * 0.3);
    gfx::drawGhost(c, 170, 210, 0.3);
    gfx::drawGrave(c, 230, 226);
    gfx::drawTrumpet(c, 280, 210, 1, 0, 1);
    gfx::drawTrumpet(c, 320, 215, -1, 12, 0);
    gfx::drawGenderIcon(c, 340, 205, 1);
    gfx::drawGenderIcon(c, 352, 205, 0);
    sheet.add(c);

    // The six test outfits on every species.
    const std::vector<std::vector<std::string>> outfits = {
        {"hat_wool", "scarf", "sweater", "jacket", "pants", "boots_winter", ""},
        {"hat_rain", "", "", "raincoat", "pants", "boots_rain", ""},
        {"hat_sun", "", "tshirt", "", "shorts", "shoes", "sunglasses"},
        {"crown", "bowtie", "dress", "", "", "shoes_glitter", "glasses_heart"},
        {"nightcap", "", "pajama", "", "", "slippers", ""},
        {"wreath", "scarf_rainbow", "sweater_star", "cape_star", "skirt", "shoes", ""},
    };
    c = blank();
    // p.clothes points at the first of seven slot strings, so these vectors must stay alive until
    // the drawing calls return.
    std::vector<std::string> worn[6];
    for (int o = 0; o < 6; ++o) worn[o] = outfits[o];
    for (int s = 0; s < 5; ++s) {
        const int gy = 42 + s * 46;
        label(c, gy);
        for (int o = 0; o < 6; ++o) {
            // Species 4 is shown at stage 3, and every other species at stage 4.
            gfx::TuftletPose p = pet(s, s == 4 ? 3 : 4);
            p.colour = (s + o) % 5;
            p.clothes = worn[o].data();
            p.mood = o == 4 ? 3 : 0;
            gfx::drawTuftlet(c, 40 + o * 64, gy, p);
        }
        // The stage 1, 2 and 5 pets pick a different outfit in each row by offsetting the index by
        // s, s + 2 and s + 4, modulo 6.
        gfx::TuftletPose b = pet(s, 1);
        b.clothes = worn[s].data();
        gfx::drawTuftlet(c, 440, gy, b);
        gfx::TuftletPose k = pet(s, 2);
        k.clothes = worn[(s + 2) % 6].data();
        k.facingLeft = true;
        k.turn = 0.5;
        gfx::drawTuftlet(c, 490, gy, k);
        gfx::TuftletPose e = pet(s, 5);
        e.clothes = worn[(s + 4) % 6].data();
        gfx::drawTuftlet(c, 545, gy, e);
    }
    sheet.add(c);

    // Clothing icons, plain and in the four wool colours; wool-coloured pets.
    c = blank();
    int n = 0;
    const core::ClothDef* table = core::clothTable(&n);
    for (int i = 0; i < n; ++i) {
        // Fifteen icons per row, 22 pixels apart, each drawn on its own 20 x 18 light tile.
        const int x = 16 + (i % 15) * 22, y = 20 + (i / 15) * 22;
        c.fill(x - 10, y - 9, 20, 18, 0xFFFFF7E8);
        gfx::drawClothIcon(c, table[i].id, x, y);
        for (int w = 1; w <= 4; ++w) {
            const int wy = 70 + (w - 1) * 20 + (i / 15) * 82;
            // Wool variants sit below in four rows, 20 pixels apart, and each icon row shifts them
            // 82 down. For the third icon row (i / 15 = 2), w = 1 lands at 234 but w = 2 would
            // land at 254, so only w = 1 is drawn there.
            if (wy > 236) continue;
            gfx::drawClothIcon(c, std::string(table[i].id) + "@" + std::to_string(w), x, wy);
        }
    }
    std::vector<std::string> wool[4];
    for (int w = 1; w <= 4; ++w) {
        std::string sfx = "@";
        sfx += std::to_string(w);
        // Seven entries, one per slot; the slots at index 3 and 6 stay empty.
        wool[w - 1] = {"hat_wool" + sfx, "scarf" + sfx, "sweater" + sfx, "", "pants" + sfx, "boots_winter" + sfx, ""};
        gfx::TuftletPose p = pet(w, 4);
        p.clothes = wool[w - 1].data();
        gfx::drawTuftlet(c, 370 + (w - 1) * 60, 90, p);
    }
    sheet.add(c);

    // Every species in every colour variant, with a few variation bits.
    c = blank();
    for (int s = 0; s < 5; ++s) {
        const int gy = 42 + s * 46;
        label(c, gy);
        for (int colr = 0; colr < 5; ++colr) {
            gfx::TuftletPose p = pet(s, 4);
            p.colour = colr;
            gfx::drawTuftlet(c, 36 + colr * 60, gy, p);
            // The unsigned product wraps, giving each species and colour its own bit pattern; this
            // stage 3 copy is drawn in the right half.
            p.bits = 0x2545F491u * (colr + 7 * s + 1);
            p.stage = 3;
            gfx::drawTuftlet(c, 340 + colr * 58, gy, p);
        }
    }
    sheet.add(c);

    ASSERT_EQ(sheet.h, 5 * kH);
    // The file is written only when sheetPath returns a non-empty path; otherwise the test only
    // checks that every picture draws.
    if (const std::string path = testsupport::sheetPath("pet_gallery.bmp"); !path.empty()) {
        EXPECT_TRUE(testsupport::writePixelsBmp(sheet.px, sheet.w, sheet.h, path));
    }
}
