// Decor pieces as small icons: the real piece drawn on a private canvas,
// trimmed to what it painted, shrunk by a whole factor and copied into a box.
// The private canvas is made once; the measured box of a piece is kept, so a
// frame only redraws each icon inside its own box.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/decor.h"
#include "gfx/decor.h"

namespace gfx {

namespace {

constexpr int kViewW = 320, kViewH = 180;
constexpr int kMargin = 4;  // drawn around the box so pieces reading pixels back see their surroundings

struct Focus {
    const char* id;
    double x0, y0, x1, y1;
};
constexpr Focus kFocus[] = {
    {"arclamp", 0.4, 0.0, 1.0, 0.45},
    {"fairylights", 0.0, 0.0, 0.5, 1.0},
    {"garland", 0.0, 0.0, 0.5, 1.0},
    {"bauble_garland", 0.0, 0.0, 0.5, 1.0},
};

// The piece's box as measured at clock 0, with the cord and focus steps done.
struct Measured {
    bool known = false;
    bool focused = false;
    IconBox box;
};

Canvas& scratch() {
    static Canvas c;
    return c;
}

// Points the scratch canvas at a window of the design area and clears it;
// drawing outside the window is clipped away.
void viewWindow(Canvas& c, int x0, int y0, int w, int h) {
    c.sideL = c.sideR = 0;
    c.sidesFrozen = false;
    c.ox = -x0;
    c.oy = -y0;
    c.w = w;
    c.h = h;
    for (int r = 0; r < 2 * h; ++r) std::fill_n(c.px.data() + static_cast<size_t>(r) * kStoreW, 2 * w, 0u);
}

RoomLook iconLook(std::string_view id, double clock) {
    RoomLook look;
    look.daySec = 43200;
    look.lightsOn = false;
    look.roomTemp = 22.0;
    if (id.substr(0, 5) == "bush_" || id.substr(0, 5) == "tree_") look.progress = 1.0;
    if (id == "rat_trap") look.state = 1;
    if (id == "rings") look.phase = 1.0;
    look.clock = clock;
    return look;
}

void anchorOf(const core::DecorDef& row, int* x, int* y) {
    *x = 160;
    if (row.mount == core::kCeiling) *y = 100;
    else if (row.mount == core::kWall) *y = 120 - row.height / 2;
    else *y = 120 + row.height / 2;
}

IconBox opaqueBounds(const Canvas& c) {
    IconBox b{kViewW, kViewH, -1, -1};
    for (int y = 0; y < kViewH; ++y) {
        for (int x = 0; x < kViewW; ++x) {
            if ((c.get(x, y) >> 24) == 0) continue;
            b.minX = std::min(b.minX, x);
            b.maxX = std::max(b.maxX, x);
            b.minY = std::min(b.minY, y);
            b.maxY = std::max(b.maxY, y);
        }
    }
    return b;
}

// A hanging piece's cord is not part of its picture.
void dropCord(const Canvas& c, IconBox& b) {
    while (!b.empty() && b.maxY - b.minY > 6) {
        int n = 0;
        for (int x = b.minX; x <= b.maxX; ++x) n += (c.get(x, b.minY) >> 24) != 0;
        if (n > 2) break;
        ++b.minY;
    }
}

Measured measure(Canvas& c, const core::DecorDef& row) {
    viewWindow(c, 0, 0, kViewW, kViewH);
    int x, y;
    anchorOf(row, &x, &y);
    drawDecor(c, row.id, x, y, false, iconLook(row.id, 0.0));
    Measured m;
    m.known = true;
    m.box = opaqueBounds(c);
    if (m.box.empty()) return m;
    if (row.mount == core::kCeiling) dropCord(c, m.box);
    m.focused = focusIconBox(row.id, m.box);
    return m;
}

const Measured& measured(Canvas& c, const core::DecorDef& row) {
    int n = 0;
    const core::DecorDef* first = core::decorTable(&n);
    static std::vector<Measured> cache(static_cast<size_t>(n));
    Measured& m = cache[static_cast<size_t>(&row - first)];
    if (!m.known) m = measure(c, row);
    return m;
}

}  // namespace

bool focusIconBox(std::string_view id, IconBox& b) {
    for (const Focus& f : kFocus) {
        if (id != f.id) continue;
        const int W = b.w(), H = b.h();
        const IconBox o = b;
        b.minX = o.minX + static_cast<int>(f.x0 * W);
        b.maxX = o.minX + static_cast<int>(f.x1 * W) - 1;
        b.minY = o.minY + static_cast<int>(f.y0 * H);
        b.maxY = o.minY + static_cast<int>(f.y1 * H) - 1;
        return true;
    }
    return false;
}

void cutTallIconBox(IconBox& b, int maxH) {
    const int W = b.w(), H = b.h();
    if (H > maxH && 10 * H > 16 * W) b.maxY = b.minY + std::max(14 * W / 10, maxH) - 1;
}

int iconScale(int w, int h, int maxW, int maxH) {
    if (w <= maxW && h <= maxH) return 1;
    return std::max((h + maxH - 1) / maxH, (w + maxW - 1) / maxW);
}

uint32_t iconBlockColour(const Canvas& pic, int x, int y, int s) {
    std::array<uint32_t, 16> colours{};
    std::array<int, 16> counts{};
    int distinct = 0, opaque = 0, best = -1, bestCount = 0;
    for (int r = 0; r < s; ++r) {
        for (int k = 0; k < s; ++k) {
            const uint32_t p = pic.get(x + k, y + r);
            if ((p >> 24) == 0) continue;
            ++opaque;
            int i = 0;
            while (i < distinct && colours[i] != p) ++i;
            if (i == distinct) {
                if (distinct == 16) continue;
                colours[distinct++] = p;
            }
            if (++counts[i] > bestCount) {
                bestCount = counts[i];
                best = i;
            }
        }
    }
    if (opaque < s || best < 0) return 0;
    return colours[best];
}

void drawDecorIcon(Canvas& canvas, std::string_view id, int cx, int cy, int maxW, int maxH, double t) {
    const core::DecorDef* row = core::findDecor(id);
    if (!row || maxW <= 0 || maxH <= 0) return;
    // A piece that showed an icon of another piece while drawing would find
    // the shared canvas in use; it gets a canvas of its own.
    static bool busy = false;
    std::unique_ptr<Canvas> own;
    if (busy) own = std::make_unique<Canvas>();
    Canvas& pic = own ? *own : scratch();
    struct Hold {
        bool was;
        explicit Hold(bool was) : was(was) { busy = true; }
        ~Hold() { busy = was; }
    } hold(busy);

    const Measured m = measured(pic, *row);
    IconBox b = m.box;
    if (b.empty()) return;
    if (!m.focused) cutTallIconBox(b, maxH);
    if (b.empty()) return;

    // Redraw at t inside the box only; what moves outside it is cut anyway.
    const int wx0 = std::max(0, b.minX - kMargin), wy0 = std::max(0, b.minY - kMargin);
    const int wx1 = std::min(kViewW - 1, b.maxX + kMargin), wy1 = std::min(kViewH - 1, b.maxY + kMargin);
    viewWindow(pic, wx0, wy0, wx1 - wx0 + 1, wy1 - wy0 + 1);
    int x, y;
    anchorOf(*row, &x, &y);
    drawDecor(pic, row->id, x, y, false, iconLook(row->id, t));

    const int s = iconScale(b.w(), b.h(), maxW, maxH);
    const int iw = b.w() / s, ih = b.h() / s;
    const int left = cx - iw / 2, top = cy - ih / 2;
    for (int r = 0; r < ih; ++r) {
        for (int k = 0; k < iw; ++k) {
            const int px = b.minX + k * s, py = b.minY + r * s;
            const uint32_t colour = s == 1 ? pic.get(px, py) : iconBlockColour(pic, px, py, s);
            if ((colour >> 24) != 0) canvas.pset(left + k, top + r, colour);
        }
    }
}

}  // namespace gfx
