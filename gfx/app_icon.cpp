// The game's icon, drawn by the pet drawing: the pet is painted once on black
// and once on white, which gives back its colours and its transparency. Each
// size shows the pet on whole pixels, blown up by a whole factor: of the young
// bear's ages the first that fills the size nearly whole. A picture averaged
// down to a size turns the outline and the eyes to mud at 16 to 48 pixels.
#include "gfx/app_icon.h"

#include <algorithm>
#include <cmath>

#include "core/look.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"

namespace gfx {

namespace {

constexpr int kFootX = 160, kFootY = 120;  // where the pet stands on the scratch canvas
constexpr int kLeft = 110, kTop = 50, kRight = 210, kBottom = 124;  // the rows and columns it may reach

struct Square {
    int side = 0;
    std::vector<uint32_t> px;  // straight alpha
};

// The ages the icon may show, the young bear first: each size takes the first
// that fills it nearly whole at a whole factor. The baby seen without its
// feet is the one that fits 16 pixels.
struct IconAge {
    core::Stage stage;
    bool noLegs;
};
constexpr IconAge kIconAges[] = {
    {core::Stage::Child, false}, {core::Stage::Teen, false}, {core::Stage::Baby, false}, {core::Stage::Baby, true}};

TuftletPose iconPose(const IconAge& age) {
    TuftletPose p;
    p.stage = static_cast<int>(age.stage);
    p.noLegs = age.noLegs;
    p.species = static_cast<int>(core::Species::Bear);
    p.mood = static_cast<int>(Mood::Happy);
    p.clock = 0.5;  // eyes open, between blinks
    p.noShadow = true;
    p.gender = -1;
    return p;
}

constexpr int kRegionW = kRight - kLeft, kRegionH = kBottom - kTop;

// The pet's rows and columns, painted over the background on the scratch
// canvas; one canvas serves both backgrounds (a fresh one costs start-up time).
std::vector<uint32_t> drawnOn(Canvas& c, uint32_t background, const TuftletPose& pose) {
    c.clear(background);
    drawTuftlet(c, kFootX, kFootY, pose);
    std::vector<uint32_t> region(static_cast<size_t>(kRegionW * kRegionH));
    for (int y = 0; y < kRegionH; ++y)
        for (int x = 0; x < kRegionW; ++x) region[static_cast<size_t>(y * kRegionW + x)] = c.get(kLeft + x, kTop + y);
    return region;
}

// Black and white give each channel as a * colour and a * colour + 255 - a.
uint32_t unblend(uint32_t onBlack, uint32_t onWhite) {
    int spread = 0;
    for (int shift : {0, 8, 16}) spread += static_cast<int>((onWhite >> shift) & 0xff) - static_cast<int>((onBlack >> shift) & 0xff);
    const int a = std::clamp(255 - (spread + 1) / 3, 0, 255);
    if (a == 0) return 0;
    uint32_t out = static_cast<uint32_t>(a) << 24;
    for (int shift : {0, 8, 16}) {
        const int c = static_cast<int>((onBlack >> shift) & 0xff);
        out |= static_cast<uint32_t>(std::min(255, (c * 255 + a / 2) / a)) << shift;
    }
    return out;
}

// The pet in a square of its own size, its ink touching two opposite sides.
Square petSquare(const TuftletPose& pose, Canvas& scratch) {
    const std::vector<uint32_t> black = drawnOn(scratch, 0xff000000, pose), white = drawnOn(scratch, 0xffffffff, pose);
    const int w = kRegionW, h = kRegionH;
    std::vector<uint32_t> region(static_cast<size_t>(w * h));
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = static_cast<size_t>(y * w + x);
            const uint32_t p = unblend(black[at], white[at]);
            region[static_cast<size_t>(y * w + x)] = p;
            if (!p) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    Square s;
    if (x1 < 0) return s;
    s.side = std::max(x1 - x0, y1 - y0) + 1;
    s.px.assign(static_cast<size_t>(s.side * s.side), 0);
    const int dx = (s.side - (x1 - x0 + 1)) / 2 - x0, dy = (s.side - (y1 - y0 + 1)) / 2 - y0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            s.px[static_cast<size_t>((y + dy) * s.side + x + dx)] = region[static_cast<size_t>(y * w + x)];
    return s;
}

Square blownUp(const Square& s, int k) {
    Square out;
    out.side = s.side * k;
    out.px.resize(static_cast<size_t>(out.side * out.side));
    for (int y = 0; y < out.side; ++y)
        for (int x = 0; x < out.side; ++x)
            out.px[static_cast<size_t>(y * out.side + x)] = s.px[static_cast<size_t>((y / k) * s.side + x / k)];
    return out;
}

std::vector<uint32_t> centred(const Square& s, int size) {
    std::vector<uint32_t> out(static_cast<size_t>(size * size), 0);
    const int m = (size - s.side) / 2;
    for (int y = 0; y < s.side; ++y)
        for (int x = 0; x < s.side; ++x)
            out[static_cast<size_t>((y + m) * size + x + m)] = s.px[static_cast<size_t>(y * s.side + x)];
    return out;
}

// How much of source pixel i each target pixel covers, target pixels `ratio` source pixels wide.
std::vector<std::vector<double>> coverage(int from, int to) {
    const double ratio = static_cast<double>(from) / to;
    std::vector<std::vector<double>> cover(static_cast<size_t>(to), std::vector<double>(static_cast<size_t>(from), 0));
    for (int t = 0; t < to; ++t)
        for (int i = 0; i < from; ++i)
            cover[static_cast<size_t>(t)][static_cast<size_t>(i)] =
                std::max(0.0, std::min<double>(i + 1, (t + 1) * ratio) - std::max<double>(i, t * ratio));
    return cover;
}

// Averages colours weighted by their alpha, so the transparent air around
// the pet darkens no edge.
std::vector<uint32_t> averagedDown(const Square& s, int size) {
    const auto cover = coverage(s.side, size);
    std::vector<uint32_t> out(static_cast<size_t>(size * size), 0);
    for (int ty = 0; ty < size; ++ty)
        for (int tx = 0; tx < size; ++tx) {
            double sum[4] = {0, 0, 0, 0}, area = 0;
            for (int y = 0; y < s.side; ++y) {
                const double wy = cover[static_cast<size_t>(ty)][static_cast<size_t>(y)];
                if (wy <= 0) continue;
                for (int x = 0; x < s.side; ++x) {
                    const double wgt = wy * cover[static_cast<size_t>(tx)][static_cast<size_t>(x)];
                    if (wgt <= 0) continue;
                    const uint32_t p = s.px[static_cast<size_t>(y * s.side + x)];
                    const double a = (p >> 24) / 255.0;
                    area += wgt;
                    sum[3] += wgt * a;
                    for (int c = 0; c < 3; ++c) sum[c] += wgt * a * ((p >> (8 * c)) & 0xff);
                }
            }
            if (area <= 0 || sum[3] <= 0) continue;
            const auto alpha = static_cast<uint32_t>(std::lround(255 * sum[3] / area));
            if (alpha == 0) continue;
            uint32_t p = alpha << 24;
            for (int c = 0; c < 3; ++c)
                p |= static_cast<uint32_t>(std::clamp(std::lround(sum[c] / sum[3]), 0L, 255L)) << (8 * c);
            out[static_cast<size_t>(ty * size + tx)] = p;
        }
    return out;
}

// The lent canvas is drawn on as a fresh one would be, and its layout is
// given back as it was.
Square drawnWithLayoutKept(Canvas& scratch, const TuftletPose& pose) {
    const Canvas::View kept = scratch.view();
    scratch.setView(Canvas::View{});
    Square pet = petSquare(pose, scratch);
    scratch.setView(kept);
    return pet;
}

}  // namespace

std::vector<uint32_t> appIcon(int size) {
    if (size <= 0) return {};
    Canvas scratch;
    return appIcon(size, scratch);
}

std::vector<uint32_t> appIcon(int size, Canvas& scratch) {
    if (size <= 0) return {};
    // Whole pixels when they fill at least 80% of the icon.
    Square smallest;
    for (const IconAge& age : kIconAges) {
        const Square pet = drawnWithLayoutKept(scratch, iconPose(age));
        if (pet.side == 0) continue;
        const int whole = size / pet.side;
        if (whole >= 1 && 5 * pet.side * whole >= 4 * size) return centred(blownUp(pet, whole), size);
        if (smallest.side == 0 || pet.side < smallest.side) smallest = pet;
    }
    // Below any size a desktop asks for, no age fits: averaged down.
    if (smallest.side == 0) return std::vector<uint32_t>(static_cast<size_t>(size * size), 0);
    const int whole = size / smallest.side;
    if (whole >= 1) return centred(blownUp(smallest, whole), size);
    return averagedDown(smallest, size);
}

}  // namespace gfx
