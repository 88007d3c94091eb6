// The software frame buffer: 0xAARRGGBB words, each logical pixel a 2 x 2
// block of device pixels, a view of 320-640 x 180-240 logical pixels.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

constexpr int kStoreW = 1280;  // device pixels per row of the store
constexpr int kStoreH = 480;
constexpr uint32_t kOutline = 0xFF2B1D33;

// The blend rule of all painting: alpha 255 replaces, 0 leaves, any other
// alpha mixes each channel as floor((s*a + d*(255-a)) / 255), result opaque.
inline uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }
inline uint32_t blend(uint32_t d, uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return d;
    uint32_t na = 255 - a;
    uint32_t r = div255(((c >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * na);
    uint32_t g = div255(((c >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * na);
    uint32_t b = div255((c & 0xFF) * a + (d & 0xFF) * na);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// One glow of Canvas::glow, for drawing several in one pass.
struct Glow {
    int cx, cy, rx, ry;
    uint32_t colour;
    double strength;
};

struct Canvas {
    std::vector<uint32_t> px;
    int w = 320;
    int ox = 0;
    int h = 180;
    int oy = 0;
    int sideL = 0;
    int sideR = 0;
    bool sidesFrozen = false;
    std::vector<uint32_t> savedEdges;
    int savedL = 0;
    int savedR = 0;

    Canvas();

    // Where the view lies in the store: a canvas lent for other drawing is
    // given back with it.
    struct View {
        int w = 320, ox = 0, h = 180, oy = 0, sideL = 0, sideR = 0;
    };
    View view() const { return {w, ox, h, oy, sideL, sideR}; }
    void setView(const View& v) {
        w = v.w;
        ox = v.ox;
        h = v.h;
        oy = v.oy;
        sideL = v.sideL;
        sideR = v.sideR;
    }

    // In-use width in logical columns.
    int usedW() const { return sideL + w + sideR; }

    void clear(uint32_t colour);
    void put(int x, int y, uint32_t colour);
    void pset(int x, int y, uint32_t colour);
    void fill(int x, int y, int fw, int fh, uint32_t colour);
    void frame(int x, int y, int fw, int fh, uint32_t colour);
    void hline(int x0, int x1, int y, uint32_t colour);
    void vline(int x, int y0, int y1, uint32_t colour);
    void line(int x0, int y0, int x1, int y1, uint32_t colour);
    void ellipse(int cx, int cy, int rx, int ry, uint32_t colour);

    void shade(int x, int y, int fw, int fh, double f);
    void dim(double f);
    void glow(int cx, int cy, int rx, int ry, uint32_t colour, double strength);
    void tint(int x, int y, int fw, int fh, uint32_t colour, double f);
    // shade(f) then tint(colour, g) over one rectangle, in a single pass with the same pixels.
    void shadeTint(int x, int y, int fw, int fh, double f, uint32_t colour, double g);
    // shadeTint then the n glows in order, with the same pixels: the glows
    // over the rectangle are summed first and added in its one pass.
    void shadeTintGlows(int x, int y, int fw, int fh, double f, uint32_t colour, double g, const Glow* glows,
                        size_t n);

    void extendSides(bool useSaved);
    void extendSides() { extendSides(false); }
    void refreshEdgeRows(int y0, int y1);
    void extendVertical();
    void growFloor(int y0, int y1, int start, int n);
    void saveEdges();
    void freezeSides(bool extendFirst);

    // Device pixel at (dx, dy) of the store; for tests and captures.
    uint32_t at(int dx, int dy) const { return px[static_cast<size_t>(dy) * kStoreW + dx]; }
    // Colour of the logical pixel (x, y) relative to the origin (its top-left device pixel).
    uint32_t get(int x, int y) const;

private:
    // Paints canvas columns X0..X1-1 and rows Y0..Y1-1 (already clipped, colour not transparent).
    void paint(int X0, int Y0, int X1, int Y1, uint32_t c);
    // Clips a logical rectangle to canvas columns/rows; false when empty.
    bool clipRect(int x, int y, int fw, int fh, int& X0, int& Y0, int& X1, int& Y1) const;
};

// A canvas for drawing a picture only to read it back: transparent, its view
// as a fresh canvas's, made once per thread (a fresh canvas is 2.4 MB to
// allocate and fill, too much for every frame). It holds until the next call
// on the same thread.
Canvas& scratchCanvas();

}  // namespace gfx
