// Walls and floors: the scenery painter of every room, chosen by its id, and
// the painters of the ordinary house rooms with their plank floor.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/room/room_floor.h"
#include "app/room/room_hash.h"
#include "app/room/room_mine.h"
#include "app/room/room_paint.h"
#include "app/room/room_street.h"
#include "app/ui.h"
#include "core/house.h"
#include "gfx/grounds.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"

namespace app {

namespace {

using ui::kInk;

// The visible range of the frame being painted: leftmost x and one past the
// rightmost, so bands and motifs run on into the side margins.
int gL = 0;
// drawWallsRaw sets both through setRange before painting; the helpers read them instead of the
// canvas.
int gR = 320;

void setRange(const gfx::Canvas& c) {
    // gL goes negative when the frame has a left margin, so painting starts off the room's left
    // edge.
    gL = -(c.ox + c.sideL);
    gR = c.w + c.sideR - c.ox;
}

// Calls f(x) for every x = a (mod p) across the visible range.
template <class F>
void motif(int a, int p, F f) {
    // The first x lies within one period left of gL: with gL -20, a 4 and p 12, it is -32. A motif
    // that begins just off-screen therefore still shows its right part.
    for (int x = a - ((a - gL + p) / p) * p; x < gR; x += p) f(x);
}

void band(gfx::Canvas& c, int y, int h, uint32_t colour) { c.fill(gL, y, gR - gL, h, colour); }
void across(gfx::Canvas& c, int y, uint32_t colour) { c.hline(gL, gR - 1, y, colour); }

// Always 0..p-1, even for negative a.
int mod(int a, int p) { return ((a % p) + p) % p; }

// The parents' rooms show the player's own rooms the other way round.
void mirrorCanvas(gfx::Canvas& c) {
    // Reverses the first 2 * usedW entries of each of the 2 * h rows in the pixel store, whose row
    // stride is kStoreW.
    const int used = 2 * c.usedW();
    for (int r = 0; r < 2 * c.h; ++r) {
        uint32_t* row = c.px.data() + static_cast<size_t>(r) * gfx::kStoreW;
        std::reverse(row, row + used);
    }
}

// Tints only the wall band, y 14..117.
void tintWall(gfx::Canvas& c, uint32_t colour, double f) { c.tint(gL, 14, gR - gL, 104, colour, f); }

void standardFloor(gfx::Canvas& c) { floorBoards(c, 0xffd9a066, 0xffc08850, 0xffe4b47c, 0xffce9658); }

void drawLiving(gfx::Canvas& c) {
    band(c, 14, 104, 0xfff7e3c4);
    motif(4, 12, [&](int x) { c.vline(x, 14, 98, 0xfff2d6bf); });
    for (int y = 20; y <= 92; y += 12) motif(10, 24, [&](int x) { c.pset(x, y, 0xffffd3dc); });
    band(c, 100, 18, 0xffe8b4a8);
    across(c, 100, 0xffd77a96);
    across(c, 101, 0xffffd3dc);
    motif(20, 40, [&](int x) { c.frame(x, 104, 30, 11, 0xffd99a90); });
    standardFloor(c);
}

// ---- below the ground floor: cellars, barns and the mine ----

// The low vault over a cellar or the mine vault: deepest at the walls.
void vaultedCeiling(gfx::Canvas& c, int depth, uint32_t colour) {
    for (int x = gL; x < gR; ++x) {
        // s is 0 at both walls and 1 in the middle, so the line is depth long at the walls and
        // none at x 160; x is clamped, so the margins get the full depth.
        const double s = std::sin(M_PI * std::clamp(x, 0, 320) / 320.0);
        c.vline(x, 14, 14 + static_cast<int>(depth - depth * s), colour);
    }
}

// A vaulted stone wall: blocks of w x h in rows from y 16, every other row
// shifted by half a block, each with a highlight pixel near its corner.
struct StoneWall {
    uint32_t wall, joint, light, ceiling;
    int w, h, lastRow, lightX, depth;
};

void stoneWall(gfx::Canvas& c, const StoneWall& s) {
    band(c, 14, 104, s.wall);
    // Blocks are spaced h + 1 down and w + 2 across; rows whose y / step is odd are shifted by
    // half a period. For the cellar, w 16 and h 8 give rows at 16, 25, 34 …
    const int step = s.h + 1;
    const int period = s.w + 2;
    for (int y = 16; y <= s.lastRow; y += step)
        motif((period / 2) * ((y / step) % 2), period, [&](int x) {
            c.frame(x, y, s.w, s.h, s.joint);
            c.pset(x + s.lightX, y + 2, s.light);
        });
    vaultedCeiling(c, s.depth, s.ceiling);
}

void drawCellar(gfx::Canvas& c) {
    stoneWall(c, {0xff8a8a90, 0xff6a6a72, 0xffa0a0a8, 0xff5a5a60, 16, 8, 115, 3, 10});
    band(c, 118, 35, 0xffa8a49c);
    motif(0, 32, [&](int x) { c.vline(x, 118, 152, 0xff908c84); });
    across(c, 118, 0xff4a4a50);
}

void barnBoards(gfx::Canvas& c) {
    band(c, 14, 104, 0xff9a6a42);
    motif(0, 24, [&](int x) { c.fill(x, 14, 12, 104, 0xffa27248); });
    motif(0, 12, [&](int x) {
        c.vline(x, 14, 117, 0xff7a5232);
        c.vline(x + 1, 14, 117, 0xffae7e52);
    });
    motif(6, 24, [&](int x) {
        // Knots every 30 px, starting at a height that varies per board with mod(x, 7).
        for (int y = 31 + mod(x, 7); y <= 93; y += 30) {
            c.pset(x, y, 0xff5a3a22);
            c.pset(x + 1, y, 0xff6e4a2c);
            c.pset(x, y + 1, 0xff6e4a2c);
        }
    });
    motif(4, 36, [&](int x) {
        // The height of each grain streak varies along the wall.
        const int h = mod(3 * x, 30);
        c.vline(x, h + 34, h + 48, 0xff8a5c38);
    });
}

// A window high in the barn wall; by day a beam of sun with drifting dust.
void barnWindow(gfx::Canvas& c, int cx, double s, double t) {
    c.fill(cx - 14, 17, 28, 14, kInk);
    c.fill(cx - 13, 18, 26, 12, 0xff6e4a2c);
    // The window shows daylight when the sun light is above 0.05; at night it shows dark sky and
    // one star.
    const bool day = s > 0.05;
    c.fill(cx - 12, 19, 24, 10, day ? 0xffbde6fa : 0xff2a2c54);
    if (!day) c.pset(cx - 6, 22, 0xfffff7e8);
    c.vline(cx, 19, 28, kInk);
    c.pset(cx - 9, 22, 0x96fff7e8);
    c.pset(cx - 8, 21, 0x96fff7e8);
    if (!day) return;
    for (int i = 0; i < 48; ++i) {
        // The beam widens one pixel each side every 3 rows over 48 rows, and its alpha fades
        // downward: at full sun, from 26 to 11.
        const uint32_t a = static_cast<uint32_t>((26 - i / 3) * s);
        c.hline(cx - i / 3 - 12, cx + i / 3 + 11, 30 + i, (a << 24) | 0xfff0b0);
    }
    for (int i = 0; i < 6; ++i) {
        // Six motes per window are hashed from its x, so they stay put between frames and differ
        // per window; each loops 46 px down, fading in and out along the way, and is skipped when
        // alpha is 8 or less.
        const uint32_t seed = static_cast<uint32_t>(cx) * 0x9e3779b1u;
        const double w = unitHash(seed + static_cast<uint32_t>(i) * 0x28b7bc6fu);
        const double y = std::fmod(unitHash(seed + static_cast<uint32_t>(i) * 0x3a5a1869u) * 46 + (2 * w + 1.5) * t, 46.0);
        const int a = static_cast<int>((0.5 * std::sin(1.1 * t + 2.3 * i) + 0.5) * 190 * s * std::sin(M_PI * y / 46));
        if (a > 8)
            c.pset(cx + static_cast<int>(20 * w + 2 * std::sin(0.7 * t + i)) - 10, static_cast<int>(y) + 32,
                   (static_cast<uint32_t>(a) << 24) | 0xfff6d0);
    }
}

void barnFrame(gfx::Canvas& c) {
    // Posts every 106 px, starting at x 104.
    motif(104, 106, [&](int x) {
        c.fill(x, 14, 7, 104, kInk);
        c.fill(x + 1, 14, 5, 104, 0xff6e4a2c);
        c.vline(x + 1, 14, 117, 0xff8a6038);
    });
    band(c, 14, 6, kInk);
    band(c, 14, 5, 0xff6e4a2c);
    across(c, 18, 0xff8a6038);
}

void hayFloor(gfx::Canvas& c) {
    band(c, 118, 35, 0xffe8c870);
    // Straw strokes every 3 rows, offset per row by mod(7y, 9) so they don't line up.
    for (int y = 120; y <= 150; y += 3) motif(mod(7 * y, 9), 9, [&](int x) { c.hline(x, x + 2, y, 0xffc8a850); });
    for (int y = 121; y <= 149; y += 4)
        motif(mod(11 * y, 17), 17, [&](int x) {
            c.pset(x, y, 0xfff6e09a);
            c.pset(x + 1, y - 1, 0xfff6e09a);
        });
    for (int y = 123; y <= 151; y += 7) motif(mod(5 * y, 23), 23, [&](int x) { c.hline(x, x + 3, y, 0xffb08e3c); });
    across(c, 118, 0xff63392a);
}

void stallFence(gfx::Canvas& c) {
    motif(0, 40, [&](int x) {
        c.fill(x + 1, 95, 4, 23, kInk);
        c.vline(x + 2, 96, 117, 0xffc08850);
        c.vline(x + 3, 96, 117, 0xff9a6a3c);
    });
    // Two rails, at 96 and 106.
    for (int y : {96, 106}) {
        band(c, y, 3, kInk);
        across(c, y + 1, 0xffc08850);
    }
}

void drawBarn(gfx::Canvas& c, const gfx::SkyLook& sky, double t) {
    barnBoards(c);
    const double s = gfx::sunLight(sky, nullptr);
    for (int cx : {60, 250}) barnWindow(c, cx, s, t);
    barnFrame(c);
    hayFloor(c);
    stallFence(c);
}

void tunnelWall(gfx::Canvas& c) {
    band(c, 14, 104, 0xff8c6a48);
    for (int y = 16; y <= 112; y += 6)
        motif(mod(17 * y, 31), 31, [&](int x) { c.hline(x, x + mod(y + 3 * x, 9) + 15, y, 0xff7a5a3a); });
    motif(11, 37, [&](int x) {
        const int u0 = mod(7 * x, 80);
        c.fill(x, 26 + u0, 4, 3, 0xff9c948c);
        c.hline(x, x + 3, 29 + u0, 0xff5a4a3a);
        const int u1 = mod(7 * x + 41, 80);
        c.line(x + 9, 26 + u1, x + 13, 30 + u1, 0xff5a3a22);
        c.line(x + 13, 30 + u1, x + 12, 34 + u1, 0xff5a3a22);
    });
    for (int y = 14; y <= 18; ++y) across(c, y, 0xff5a4028);
}

void timberFrames(gfx::Canvas& c) {
    motif(18, 96, [&](int x) {
        for (int px : {x, x + 52}) {
            c.fill(px, 20, 5, 100, 0xff9a6a3a);
            c.vline(px, 20, 119, 0xff6a4424);
            c.vline(px + 4, 20, 119, 0xff6a4424);
            c.vline(px + 1, 21, 118, 0xffba8a52);
        }
        c.fill(x - 3, 16, 63, 6, 0xff9a6a3a);
        c.hline(x - 3, x + 59, 16, 0xff6a4424);
        c.hline(x - 3, x + 59, 21, 0xff6a4424);
        c.hline(x - 2, x + 58, 17, 0xffba8a52);
    });
}

void rails(gfx::Canvas& c) {
    motif(4, 12, [&](int x) { c.fill(x, 143, 7, 3, 0xff5a3c24); });
    across(c, 141, 0xffc4ccd4);
    across(c, 142, 0xff8c949c);
    across(c, 146, 0xffc4ccd4);
    across(c, 147, 0xff8c949c);
}

// The signpost at the tunnel's left end points on to the vault.
void tunnelSign(gfx::Canvas& c) {
    c.fill(24, 78, 30, 9, 0xffb88a58);
    c.frame(24, 78, 30, 9, 0xff5a3a22);
    // The four columns grow from one pixel at x 20 to seven at x 23, a tip pointing left.
    for (int x = 20; x <= 23; ++x) c.vline(x, 102 - x, x + 62, 0xffb88a58);
    c.vline(38, 87, 118, 0xff6a4424);
}

void drawTunnel(gfx::Canvas& c) {
    tunnelWall(c);
    timberFrames(c);
    drawMineFloor(c);
    rails(c);
    tunnelSign(c);
}

void drawVault(gfx::Canvas& c, const core::Game& game, const MineHeap& rubble) {
    stoneWall(c, {0xff9a8e80, 0xff7a6e62, 0xffb4a898, 0xff6a5e52, 20, 9, 116, 4, 12});
    drawMineFloor(c);
    drawRubble(c, game, rubble);
}

// The roof slope and its skylight in one attic column set; c counts from the
// outer wall.
void atticSlope(gfx::Canvas& c, bool left) {
    for (int x = gL; x < gR; ++x) {
        const int col = left ? x : 319 - x;
        if (col > 149) continue;
        // The slope line runs from y 87 at the outer wall to 14 at column 149; columns past 149
        // are left as plain wall. Columns in the margin (col < 0) continue it, capped at 107.
        int g = 87 - (74 * col) / 150;
        if (col < 0) g = std::min(g, 107);
        // Rafters 3 px wide every 36 columns from column 66; between them, a plank line every 6 px
        // measured from the slope.
        if (mod(col - 66, 36) <= 2) {
            c.vline(x, 14, g - 1, 0xff8a6440);
        } else {
            for (int y = 14; y < g; ++y) c.pset(x, y, mod(g + 1 - y, 6) == 0 ? 0xffb48a5c : 0xffc9a070);
        }
        c.pset(x, g, 0xff7a5634);
        c.pset(x, g + 1, 0xff5a3c24);
    }
}

void atticSkylight(gfx::Canvas& c, bool left, const gfx::SkyLook& sky, double t) {
    auto colX = [&](int col) { return left ? col : 319 - col; };
    // The window sits between columns 70 and 98; its bottom runs 3 px above the slope line and its
    // top 25 px above it.
    auto top = [](int col) { return std::max(15, 62 - (74 * col) / 150); };
    auto bottom = [](int col) { return 84 - (74 * col) / 150; };
    const int x0 = std::min(colX(70), colX(98)), x1 = std::max(colX(70), colX(98));
    const int y0 = 15, y1 = bottom(70);
    const int W = x1 - x0 + 1, H = y1 - y0 + 1;
    // Here W is 29 and H is 36, which fits the 29 × 40 buffer.
    uint32_t saved[29 * 40];
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) saved[y * W + x] = c.get(x0 + x, y0 + y);
    // The sky fills the whole rectangle, then pixels outside the slanted window get their saved
    // colour back, made opaque.
    gfx::drawSky(c, x0, y0, W, H, sky, t);
    for (int x = x0; x <= x1; ++x) {
        const int col = left ? x : 319 - x;
        const int r = top(col), b = bottom(col);
        for (int y = y0; y <= y1; ++y)
            if (y < r || y > b) c.pset(x, y, saved[(y - y0) * W + (x - x0)] | 0xff000000u);
    }
    for (int x = x0; x <= x1; ++x) {
        const int col = left ? x : 319 - x;
        const int r = top(col), b = bottom(col);
        c.pset(x, r, 0xff6a4a30);
        c.pset(x, r + 1, 0xff8a6440);
        c.pset(x, b - 1, 0xff8a6440);
        c.pset(x, b, 0xff6a4a30);
        if (x == x0 || x == x1) c.vline(x, r, b, 0xff6a4a30);
        if (x == (x0 + x1) / 2) c.vline(x, r + 1, b - 1, 0xff8a6440);
        if (x >= x0 + 4 && x <= x0 + 11) c.pset(x, r + 4, 0x8cfff7e8);
    }
}

void atticBalconyDoor(gfx::Canvas& c, const gfx::SkyLook& sky, double t) {
    // Only the right attic has this door.
    c.fill(256, 24, 52, 94, 0xffeed9b6);
    for (int x : {258, 272, 286, 300}) c.vline(x, 24, 117, 0xffddc096);
    for (int i = 0; i < 8; ++i) c.hline(252 + i, 311 - i, 23 - i, i == 0 ? 0xff5a3c24 : 0xffa8764a);
    c.vline(255, 24, 117, 0xff8a6440);
    c.vline(308, 24, 117, 0xff8a6440);
    gfx::drawSky(c, 268, 38, 28, 80, sky, t);
    for (int x : {270, 275, 280, 285, 290}) c.vline(x, 104, 117, 0xff7a5634);
    c.hline(268, 295, 103, 0xff7a5634);
    c.frame(266, 36, 32, 82, 0xff6a4a30);
    c.frame(267, 37, 30, 81, 0xfff4f0e8);
    c.vline(282, 37, 117, 0xfff4f0e8);
    c.fill(278, 92, 2, 5, 0xffc8a040);
    c.hline(270, 276, 41, 0x96fff7e8);
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

// Shared by the tunnel and the vault.
void drawMineFloor(gfx::Canvas& c) {
    band(c, 118, 35, 0xff7a5a3c);
    for (int y = 121; y <= 151; y += 5)
        motif(mod(13 * y, 23), 23, [&](int x) { c.hline(x, x + mod(x + y, 3) + 5, y, 0xff6a4c32); });
    motif(7, 29, [&](int x) { c.pset(x, 122 + mod(x, 20), 0xff9a9088); });
    across(c, 118, 0xff3a2818);
}

void drawWallpaper(gfx::Canvas& c, uint32_t wall, uint32_t dot, uint32_t dado, bool crosses) {
    band(c, 14, 104, wall);
    for (int y = 21; y <= 91; y += 14) {
        // Rows 14 px apart at offsets 6 and 18 in turn, so the dots or crosses stagger.
        motif((y / 14) % 2 ? 18 : 6, 24, [&](int x) {
            if (crosses) {
                c.hline(x - 1, x + 1, y, dot);
                c.pset(x, y - 1, dot);
                c.pset(x, y + 1, dot);
            } else {
                c.fill(x - 1, y - 1, 3, 3, dot);
            }
        });
    }
    band(c, 100, 18, dado);
    across(c, 100, kInk);
    standardFloor(c);
}

void drawGrownWallpaper(gfx::Canvas& c, uint32_t wall, uint32_t stripe, uint32_t wainscot, uint32_t trim) {
    band(c, 14, 104, wall);
    // Stripes every 16 px above the wainscot, which runs from 88 to 117, with panels every 26 px.
    motif(4, 16, [&](int x) {
        c.fill(x, 14, 5, 74, stripe);
        c.vline(x + 2, 14, 87, 0x28fff7e8);
    });
    band(c, 88, 30, wainscot);
    across(c, 87, kInk);
    across(c, 88, trim);
    across(c, 89, 0x46fff7e8);
    motif(6, 26, [&](int x) {
        c.frame(x, 93, 20, 20, trim);
        c.hline(x + 1, x + 18, 94, 0x32fff7e8);
    });
    band(c, 118, 35, 0xff8a5a34);
    for (int y = 119; y <= 151; y += 4) {
        // y steps by 4, so (y & 4) alternates and each plank row is offset by 6 from the last.
        motif((y & 4) == 0 ? 0 : 6, 12, [&](int x) {
            c.hline(x, x + 5, y, 0xffa06a40);
            c.pset(x + 6, y, 0xff6a4426);
        });
    }
    across(c, 118, kInk);
}

void drawBathroom(gfx::Canvas& c) {
    band(c, 14, 104, 0xffd4ecf8);
    for (int y = 21; y <= 117; y += 8) across(c, y, 0xffeef8fc);
    for (int y0 = 14; y0 <= 110; y0 += 8)
        motif(((y0 >> 1) & 4) == 4 ? 4 : 0, 8, [&](int x) { c.vline(x, y0, y0 + 7, 0xffeef8fc); });
    band(c, 100, 3, 0xff5aa0e0);
    band(c, 118, 35, 0xfff0f4f8);
    for (int y = 118; y <= 148; y += 6) {
        // Floor tiles alternate their offset between 6 and 12 per row; the last row is cut to 5 px
        // by the 153 limit.
        const int light = 6 * (((y - 118) / 6) % 2);
        const int h = std::min(6, 153 - y);
        motif(light + 6, 12, [&](int x) {
            c.fill(x, y, 6, h, 0xffb8d4e8);
            c.hline(x + 1, x + 2, y + 1, 0xffd6e8f4);
        });
    }
    across(c, 118, 0xff3a5f9e);
}

void drawKitchen(gfx::Canvas& c) {
    band(c, 14, 104, 0xfff4f6f8);
    for (int y = 23; y <= 93; y += 10) across(c, y, 0xffdce4ea);
    for (int y0 = 14; y0 <= 94; y0 += 10)
        motif(5 * ((y0 / 10) % 2), 10, [&](int x) { c.vline(x, y0, std::min(y0 + 9, 99), 0xffdce4ea); });
    band(c, 100, 18, 0xffa8c8e8);
    across(c, 100, 0xff3a5f9e);
    motif(0, 8, [&](int x) { c.fill(x + 2, 106, 4, 4, 0xfffff7e8); });
    band(c, 118, 35, 0xffe8e0d0);
    for (int y = 118; y <= 150; y += 8) {
        const int h = std::min(8, 153 - y);
        // (y - 118) & 8 alternates between 0 and 8, so tiles form a checker with a 16 px period;
        // the last row is cut to 3 px.
        motif(((y - 118) & 8) + 8, 16, [&](int x) {
            c.fill(x, y, 8, h, 0xffc8bca8);
            c.hline(x + 1, x + 3, y + 1, 0xffdcd2c0);
        });
    }
    across(c, 118, 0xff63392a);
}

void drawAttic(gfx::Canvas& c, bool left, const gfx::SkyLook& sky, double t) {
    band(c, 14, 104, 0xffeed9b6);
    motif(3, 14, [&](int x) { c.vline(x, 14, 117, 0xffddc096); });
    motif(10, 14, [&](int x) { c.vline(x, 14, 117, 0xfff6e6c8); });
    floorBoards(c, 0xffc89a62, 0xffa87a48, 0xffdcae74, 0xffb88a52);
    atticSlope(c, left);
    atticSkylight(c, left, sky, t);
    if (!left) atticBalconyDoor(c, sky, t);
}

void drawPoop(gfx::Canvas& c, int x, double t, int seed) {
    gfx::blit(c, gfx::icon(gfx::Icon::Poop), x - 5, 140, false, 1);
    for (int k = 0; k < 2; ++k) {
        // Each of the two wisps rises 10 px per cycle while fading from alpha 200 to 0; the seed
        // shifts the phase so that separate piles don't puff in step.
        const double cyc = std::fmod(0.5 * k + 0.8 * t + 0.3 * seed, 1.0);
        const int dx = static_cast<int>(std::lround(1.5 * std::sin(8 * cyc)));
        const int rise = static_cast<int>(10 * cyc);
        const uint32_t col = (static_cast<uint32_t>((1 - cyc) * 200) << 24) | 0x3e8a48;
        const int px = x - 2 + 4 * k + dx;
        c.pset(px, 136 - rise, col);
        c.pset(px, 135 - rise, col);
    }
}

void drawWallsRaw(gfx::Canvas& c, const std::string& id, const gfx::SkyLook& sky, double t, const core::Game& game,
                  const MineHeap& rubble) {
    setRange(c);
    const std::string_view r = id;
    // The parents' rooms reuse the player's painters, with different colours or mirrored; an id
    // that matches nothing gets the living room.
    if (r == "parents_porch") {
        drawParentsPorch(c, sky, t);
    } else if (r == "parents_garden") {
        gfx::drawGarden(c, sky, t);
        mirrorCanvas(c);
    } else if (r == "parents_field") {
        gfx::drawField(c, sky, t, 0);
        mirrorCanvas(c);
    } else if (r == "parents_living") {
        drawGrownWallpaper(c, 0xffd8dcc4, 0xffc8ceb2, 0xff7a5034, 0xff5a3820);
    } else if (r == "parents_bedroom") {
        drawGrownWallpaper(c, 0xffd0d6e4, 0xffc0c8da, 0xff8a6a54, 0xff6a4a38);
    } else if (r == "parents_bathroom") {
        drawBathroom(c);
        tintWall(c, 0xffc8f0d8, 0.22);
        mirrorCanvas(c);
    } else if (r == "parents_kitchen") {
        drawKitchen(c);
        tintWall(c, 0xffffe0b0, 0.2);
        mirrorCanvas(c);
    } else if (r == "porch") {
        drawPorchView(c, sky, t);
    } else if (r == "street") {
        drawStreet(c, sky, t);
    } else if (r == "pony_stable") {
        drawPonyStable(c, sky, t);
    } else if (startsWith(r, "barn_")) {
        drawBarn(c, sky, t);
    } else if (startsWith(r, "cellar_")) {
        drawCellar(c);
    } else if (r == "mine_tunnel") {
        drawTunnel(c);
    } else if (r == "mine_vault") {
        drawVault(c, game, rubble);
    } else if (r == "garden") {
        gfx::drawGarden(c, sky, t);
    } else if (r == "field" || r == "acre") {
        gfx::drawField(c, sky, t, r == "field" ? 1 : 2);
    } else if (r == "orchard") {
        gfx::drawOrchardScene(c, sky, t);
    } else if (r == "berry_garden") {
        gfx::drawBerryGarden(c, sky, t);
    } else if (r == "forest" || r == "forest_deep") {
        gfx::drawForestScene(c, sky, t, r == "forest_deep");
    } else if (r == "bathroom") {
        drawBathroom(c);
    } else if (r == "kitchen") {
        drawKitchen(c);
    } else if (r == "bedroom") {
        drawWallpaper(c, 0xffd8ccf0, 0xfff8f0a0, 0xffb8a8e0, true);
    } else if (r == "playroom") {
        drawWallpaper(c, 0xffc8eedc, 0xfff8b8c8, 0xff9ed8c0, false);
    } else if (r == "upstairs") {
        drawWallpaper(c, 0xfff6e4c8, 0xffe8a07a, 0xffe2c6a0, false);
    } else if (r == "attic_left" || r == "attic_right") {
        drawAttic(c, r == "attic_left", sky, t);
    } else if (r == "balcony") {
        drawBalcony(c, sky, t);
    } else {
        drawLiving(c);
    }
}

void drawWalls(gfx::Canvas& c, const std::string& id, const gfx::SkyLook& sky, double t, const core::Game& game,
               const MineHeap& rubble) {
    drawWallsRaw(c, id, sky, t, game, rubble);
    const core::RoomDef* def = core::findRoom(id);
    // Rooms that are unknown or outdoors get no shading.
    if (!def || def->outdoor) return;
    static constexpr int kA[4] = {44, 28, 16, 8};
    // Four fading rows darken just under the ceiling line (14..17) and just under the floor edge
    // (119..122), with alpha 44, 28, 16 and 8.
    for (int i = 0; i < 4; ++i) {
        const uint32_t col = (static_cast<uint32_t>(kA[i]) << 24) | 0x2b1d33;
        across(c, 14 + i, col);
        across(c, 119 + i, col);
    }
}

}  // namespace app
