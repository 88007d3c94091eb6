// The light of the room: sun beams through the windows with their dust,
// dusk and night outdoors, the dark house with its lamps and glows, and the
// lightning flash.
#include "app/room/room_light.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/room/room_animals.h"
#include "app/room/room_drawlist.h"
#include "app/room/room_frame.h"
#include "app/room/room_hash.h"
#include "app/room/room_lookups.h"
#include "app/room/room_pieces.h"
#include "app/room/room_weather.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/house.h"
#include "core/weather.h"
#include "gfx/ambience.h"
#include "gfx/canvas.h"
#include "gfx/sky.h"

namespace app {

namespace {

constexpr double kPi = 3.14159;

// The band the light overlays cover: the whole visible width between the
// top bar and the care bar.
struct Overlay {
    int x, y, w, h;
};

// The band starts left of the canvas origin by its offset and side margin, so it spans the whole
// used width, from y 14 down to the care bar.
Overlay overlayOf(const gfx::Canvas& c, int barY) { return {-(c.ox + c.sideL), 14, c.usedW(), barY - 14}; }

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

bool outdoorRoom(const core::Game& game) {
    // A room missing from the room table counts as indoors.
    const core::RoomDef* row = core::findRoom(game.here);
    return row && row->outdoor;
}

// Values of the time of day shared by the branches of the room light.
struct DayLight {
    double h;      // local hour with fraction
    double d;      // daylight 0..1
    double n;      // night 1 - d
    double cloud;  // how much the weather lets the dusk glow through
    double g;      // dusk glow
    bool wet;      // rain or thunder
};

DayLight dayLightOf(const gfx::SkyLook& sky) {
    DayLight v{};
    v.h = sky.daySec / 3600.0;
    double rise = 6, set = 18;
    core::sunTimes(sky.dayOfYear, &rise, &set);
    // Daylight ramps from 0 at 0.9 h before sunrise to 1 at 0.6 h after it, and back down from 0.6
    // h before sunset to 0 at 0.9 h after. With sunrise at 6, hour 6 gives (6 - 5.1) / 1.5 = 0.6.
    v.d = std::clamp(std::min((v.h - (rise - 0.9)) / 1.5, 1 - (v.h - (set - 0.6)) / 1.5), 0.0, 1.0);
    v.n = 1 - v.d;
    v.wet = sky.weather == 2 || sky.weather == 3;
    v.cloud = v.wet ? 0.25 : sky.weather == 0 ? 1.0 : 0.55;
    // The glow peaks at 0.3 h after sunrise and 0.3 h before sunset, reaches 0 at 1.3 h from
    // either peak, and is scaled by cloud.
    v.g = std::max({0.0, 1 - std::abs(v.h - (rise + 0.3)) / 1.3, 1 - std::abs(v.h - (set - 0.3)) / 1.3}) * v.cloud;
    return v;
}

void rainSplashes(gfx::Canvas& c, const Overlay& o, double blend, int barY, double t) {
    // Up to 18 splashes, fewer as weatherBlend falls. Each splash's phase advances 4.5 per second;
    // its whole part picks a new hashed spot every cycle, and its fraction picks the frame.
    const int n = static_cast<int>(18 * blend);
    for (int j = 0; j < n; ++j) {
        const double p = 0.31 * j + 4.5 * t;
        const int m = static_cast<int>(p);
        const double q = p - m;
        const uint32_t um = static_cast<uint32_t>(m), uj = static_cast<uint32_t>(j);
        const int x = o.x + static_cast<int>(unitHash((7 * um + 131 * uj) * 0x9e3779b1u) * o.w);
        const int y = 122 + static_cast<int>(unitHash((3 * um + 17 * uj) * 0x9e3779b1u) * (barY - 124));
        // Each cycle shows a small splash for the first 40%, a wider one for the next 40%, and
        // nothing for the last 20%.
        if (q < 0.4) {
            c.pset(x - 1, y - 1, 0xbed4e6fa);
            c.pset(x + 1, y - 1, 0xbed4e6fa);
            c.pset(x, y, 0xbed4e6fa);
        } else if (q < 0.8) {
            c.pset(x - 2, y - 2, 0x78d4e6fa);
            c.pset(x + 2, y - 2, 0x78d4e6fa);
            c.hline(x - 1, x + 1, y, 0x5ad4e6fa);
        }
    }
}

struct LampSize {
    // The large and the small glow size of a lamp; lamps other than the two named ones share the
    // default sizes.
    int bx, by, sx, sy;
};

LampSize lampSize(const std::string& id) {
    if (id == "chandelier") return {162, 120, 55, 42};
    if (id == "pendantlamp") return {104, 76, 35, 27};
    return {130, 96, 44, 34};
}

}  // namespace

double blindOpen(const Animals& animals, size_t i) {
    // crits is indexed like the room's pieces. A missing entry or an onBlend below 0 leaves the
    // blind fully open; above 1, fully shut.
    if (i >= animals.crits.size()) return 1;
    const double v = animals.crits[i].onBlend;
    if (v < 0) return 1;
    if (v > 1) return 0;
    return 1 - v;
}

void sunBeams(const RoomFrame& f, RoomDrawing& drawing, const Animals& animals, gfx::Canvas& c,
              const gfx::SkyLook& sky) {
    const core::Game& game = f.game;
    // The beams are cleared first, so dustMotes sees only this frame's beams, and none at all
    // outdoors or when the sun is too weak.
    drawing.beams.clear();
    if (outdoorRoom(game)) return;
    double pos = 0.5;
    const double S = gfx::sunLight(sky, &pos);
    if (S < 0.08) return;
    const std::vector<core::Placed>& pieces = game.room();
    for (size_t w = 0; w < pieces.size(); ++w) {
        const core::Placed& win = pieces[w];
        if (win.id != "window") continue;
        const double e = S * blindOpen(animals, w);
        if (e < 0.08) continue;
        // The beam gets longer as the sun sits lower: pos 0.5 gives 20 rows and pos 0 gives 30.
        // Its slant runs from +28 px at pos 0 to -28 at pos 1.
        const int rows = std::min(static_cast<int>((1 - std::sin(kPi * pos)) * 10) + 20, 31);
        const double shift = (0.5 - pos) * 56;
        // Rows 20 give a gap at 9, so rows 9 and 10 stay dark.
        const int gap = rows * 46 / 100;
        const int x = win.x;
        for (int i = 0; i < rows; ++i) {
            if (i == gap || i == gap + 1) continue;  // the window's cross bar
            const double r = static_cast<double>(i + 1) / rows;
            const int off = static_cast<int>(std::lround((0.65 * r + 0.35) * shift));
            const int L = std::max(0, x - 31 + off - i / 4);
            const int R = std::min(319, x + 30 + off + i / 4);
            // The beam widens by 1 px on each side every 4 rows, and lower rows slant further. The
            // two columns mid-1 and mid are left unlit for the window's upright bar.
            const int mid = off + (2 * x - 1) / 2;
            // The alpha fades from about 72 at the top row to 42 at the bottom, scaled by the
            // light that gets through.
            const uint32_t col = (static_cast<uint32_t>(static_cast<int>((72 - 30 * r) * e)) << 24) | 0xfff3b8;
            const int y = 121 + i;
            if (L <= std::min(R, mid - 2)) c.hline(L, std::min(R, mid - 2), y, col);
            if (std::max(L, mid + 1) <= R) c.hline(std::max(L, mid + 1), R, y, col);
        }
        drawing.beams.push_back({x - 31, x + 30, win.y, rows, shift, e});
    }
}

void dustMotes(const RoomDrawing& drawing, gfx::Canvas& c, double t) {
    for (const Beam& b : drawing.beams) {
        const int H = b.rows - b.top + 91;
        if (H <= 7) continue;
        // Seven motes per beam. Their columns and speeds are hashed from the beam's left edge, so
        // they stay the same from frame to frame, and they drift down in a loop over H.
        for (int j = 0; j < 7; ++j) {
            const uint32_t left = static_cast<uint32_t>(b.left);
            const double u = unitHash((31u * j + left) * 0x9e3779b1u);
            const double v = unitHash((7u + 57u * j + left) * 0x9e3779b1u);
            const double yo = std::fmod(v * H + (2 * u + 1.5) * t, static_cast<double>(H));
            const double f = yo / H;
            const int x = b.left + static_cast<int>((b.right - b.left) * u) +
                          static_cast<int>(std::lround(2 * std::sin(0.7 * t + 1.9 * j) + f * b.shift * 0.9));
            // The brightness peaks halfway down the fall and is zero at both ends; motes of alpha
            // 8 or less are skipped.
            const int a = static_cast<int>((0.5 + 0.5 * std::sin(1.1 * t + 2.3 * j)) * 190 * b.light * std::sin(kPi * f));
            if (x >= 0 && x <= 319 && a > 8)
                c.pset(x, b.top + 30 + static_cast<int>(yo), (static_cast<uint32_t>(a) << 24) | 0xfff6d0);
        }
    }
}

void roomLight(const RoomFrame& f, const Animals& animals, const RoomWeather& climate, gfx::Canvas& c,
               const gfx::SkyLook& sky, bool lights, double t, int barY) {
    const core::Game& game = f.game;
    const DayLight v = dayLightOf(sky);
    const Overlay o = overlayOf(c, barY);
    const std::vector<core::Placed>& pieces = game.room();
    const bool outside = outdoorRoom(game);

    // Four looks: outdoors, the dark house with the lights off, the barn, cellar and mine rooms,
    // and an ordinary lit room. The lightning flash comes on top of any of them.
    if (outside) {
        gfx::drawDrift(c, t, sky.dayOfYear, sky.weather, v.d, barY - 14);
        // No splashes are drawn on the porch.
        if (v.wet && game.here != "porch") rainSplashes(c, o, sky.weatherBlend, barY, t);
        c.tint(o.x, o.y, o.w, o.h, 0xffffb878, 0.14 * v.g);
        c.fill(o.x, o.y, o.w, o.h, (static_cast<uint32_t>(static_cast<int>(58 * v.g)) << 24) | 0xff9a4c);
        // Night shading is lessened by moonlight and deepened by rain or thunder.
        const double a = (0.5 - 0.13 * gfx::moonLight(sky)) * v.n + (v.wet ? 0.15 * sky.weatherBlend : 0);
        if (a > 0.01) c.shade(o.x, o.y, o.w, o.h, a);
        // Fireflies appear only deep at night (n above 0.6) in the listed weathers, fading in as n
        // goes from 0.6 to 1.
        if (v.n > 0.6 && (sky.weather == 0 || sky.weather == 1 || sky.weather == 5))
            gfx::drawFireflies(c, t, sky.dayOfYear, (v.n - 0.6) / 0.4);
    } else if (!lights) {
        // The dark house: only the windows and what glows by itself.
        c.shade(o.x, o.y, o.w, o.h, 0.62);
        const uint32_t blue = v.d > 0.3 ? 0xffcfe6ff : 0xff8ca6ec;
        const double rain = v.wet ? 0.5 : 1;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].id != "window") continue;
            const double open = blindOpen(animals, i);
            const int x = pieces[i].x, y = pieces[i].y;
            c.glow(x, y + 29, 62, 52, blue, (0.14 * v.d + 0.1) * open);
            // The patch of light on the floor drifts across the day: 15 px right of the window at
            // midnight, centred at noon, and 15 px left at the day's end.
            c.glow(x + static_cast<int>((0.5 - v.h / 24) * 30), 133, 40, 10, blue, (0.1 * v.d + 0.08) * open * rain);
        }
        drawEmitters(f, animals, c, t, 1.0);
    } else if (startsWith(game.here, "barn_") || startsWith(game.here, "cellar_") || startsWith(game.here, "mine_")) {
        // These rooms are always shaded, from 0.34 by day to 0.46 at night.
        c.shade(o.x, o.y, o.w, o.h, 0.12 * v.n + 0.34);
        if (startsWith(game.here, "barn_") && v.d > 0.05) {
            for (int x : {60, 250}) {
                c.glow(x, 44, 46, 60, 0xfffff0c0, 0.16 * v.d * v.cloud);
                c.glow(x, 134, 44, 11, 0xfffff0c0, 0.1 * v.d * v.cloud);
            }
        }
        drawEmitters(f, animals, c, t, 1.0);
    } else {
        const bool window = std::any_of(pieces.begin(), pieces.end(), [](const core::Placed& p) { return p.id == "window"; });
        // The warm dusk tint is drawn only in rooms that have a window.
        if (window) c.fill(o.x, o.y, o.w, o.h, (static_cast<uint32_t>(static_cast<int>(34 * v.g)) << 24) | 0xffa050);
        if (v.n > 0.05) {
            // Night and its warm lamp light in one pass over the picture.
            // The lamps' glows are kept between frames so a frame makes no allocation.
            thread_local std::vector<gfx::Glow> glows;
            glows.clear();
            for (const core::Placed& p : pieces) {
                if (!core::isLamp(p.id)) continue;
                const core::DecorDef* def = core::findDecor(p.id);
                int x = p.x;
                if (p.id == "arclamp") x += p.flip ? -12 : 12;
                // A floor lamp glows near its top, from its height less 14; any other lamp glows
                // 34 px below where it is placed.
                const int y = def && def->mount == core::kFloor ? p.y - def->height + 14 : p.y + 34;
                const LampSize s = lampSize(p.id);
                glows.push_back({x, y, s.bx, s.by, 0xffffc46c, 0.17 * v.n});
                glows.push_back({x, y - 4, s.sx, s.sy, 0xffffd890, 0.12 * v.n});
            }
            // A room without lamps still gets one broad glow, so its night is not flat.
            if (glows.empty()) glows.push_back({160, 30, 190, 120, 0xffffc46c, 0.15 * v.n});
            c.shadeTintGlows(o.x, o.y, o.w, o.h, 0.26 * v.n, 0xffffd49a, 0.14 * v.n, glows.data(), glows.size());
            // Self-glowing things shine at half the night's strength, and only from 0.04 night
            // upward.
            if (0.5 * v.n >= 0.02) drawEmitters(f, animals, c, t, 0.5 * v.n);
        }
    }

    // The flash is stronger outdoors, at up to alpha 90, than indoors, at up to 35.
    if (climate.flash > 0)
        c.fill(o.x, o.y, o.w, o.h,
               (static_cast<uint32_t>(static_cast<int>(climate.flash * (outside ? 90 : 35))) << 24) | 0xfff7e8);
}

}  // namespace app
