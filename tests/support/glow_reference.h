// The glow of the canvas as it was drawn pixel by pixel, before it drew
// runs of a kept shape: the reference its bytes must match.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "gfx/canvas.h"

namespace testsupport {

// Adds an elliptical glow centred at logical (cx, cy), brighter towards the middle in n flat
// steps. Each logical pixel covers 2x2 device pixels in px, with a row stride of kStoreW.
inline void glowPerPixel(gfx::Canvas& c, int cx, int cy, int rx, int ry, uint32_t colour, double strength) {
    // The negated test also rejects a NaN strength.
    if (rx < 1 || ry < 1 || !(strength > 0.004)) return;
    const int n = rx > 60 ? 14 : 6;
    const int bx = c.ox + c.sideL;
    // bx and oy move logical coordinates onto the canvas grid; the box is clamped to the used
    // width and height.
    const int xa = std::max(0, cx - rx + bx), xb = std::min(c.usedW() - 1, cx + rx + bx);
    const int ya = std::max(0, cy - ry + c.oy), yb = std::min(c.h - 1, cy + ry + c.oy);
    const double R = (colour >> 16) & 0xFF, G = (colour >> 8) & 0xFF, B = colour & 0xFF;
    for (int Y = ya; Y <= yb; ++Y)
        for (int X = xa; X <= xb; ++X) {
            const double u = static_cast<double>(std::abs(X - cx - bx)) / rx;
            const double v = static_cast<double>(std::abs(Y - cy - c.oy)) / ry;
            const double d = u * u + v * v;
            if (d >= 1) continue;
            // k rounds (1-d)*n up. With n=6 and d=0.55, ring is 2.7, so k=3 and I=0.5*strength; at
            // the very rim k is 1, never 0.
            const double ring = (1 - d) * n;
            int k = static_cast<int>(ring);
            if (k < ring) ++k;
            const double I = static_cast<double>(k) / n * strength;
            const uint32_t add[3] = {static_cast<uint32_t>(std::min(255.0, R * I)),
                                     static_cast<uint32_t>(std::min(255.0, G * I)),
                                     static_cast<uint32_t>(std::min(255.0, B * I))};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    uint32_t& p = c.px[static_cast<size_t>(2 * Y + j) * gfx::kStoreW + 2 * X + i];
                    uint32_t out = p & 0xFF000000u;
                    for (int s = 0; s < 3; ++s) {
                        const int sh = 16 - 8 * s;
                        // Each channel saturates at 255 on its own, so a sum never carries into
                        // the next channel, and alpha stays as it was.
                        out |= std::min(255u, ((p >> sh) & 0xFF) + add[s]) << sh;
                    }
                    p = out;
                }
        }
}

}  // namespace testsupport
