// Small pictures of the clothing items, in each item's own colours.
#include "core/clothes.h"
#include "gfx/pet.h"

namespace gfx {

namespace {

// Short alias for the outline colour.
constexpr uint32_t O = kOutline;
// The same pink as the wreath flowers drawn on the pet.
constexpr uint32_t kPink = 0xFFF4A6B8;

// The party hat and the nightcap share one cone icon; the else branch draws the dome shape for the
// wool, sun and rain hats and any other head base.
void headIcon(Canvas& c, const std::string& b, const ClothColors& k, int cx, int cy) {
    if (b == "crown") {
        c.fill(cx - 6, cy - 1, 12, 5, O);
        c.fill(cx - 5, cy, 10, 3, k.main);
        for (int px : {cx - 5, cx - 1, cx + 3}) {
            c.fill(px, cy - 5, 3, 5, O);
            c.fill(px + 1, cy - 4, 1, 4, k.main);
        }
        c.pset(cx, cy + 1, k.accent);
    } else if (b == "hat_party" || b == "nightcap") {
        // Ten outline rows widen by one pixel per side every two rows, from cy-6 down to cy+3.
        for (int i = 0; i <= 9; ++i) c.hline(cx - i / 2 - 1, cx + i / 2 + 1, cy - 6 + i, O);
        for (int j = 1; j <= 8; ++j)
            c.hline(cx - j / 2, cx + j / 2, cy - 6 + j, (j == 3 || j == 6) ? k.accent : k.main);
        c.ellipse(cx, cy - 7, 2, 2, k.accent);
    } else if (b == "bow") {
        c.ellipse(cx - 3, cy, 3, 2, O);
        c.ellipse(cx + 3, cy, 3, 2, O);
        c.ellipse(cx - 3, cy, 2, 1, k.main);
        c.ellipse(cx + 3, cy, 2, 1, k.main);
        c.fill(cx - 1, cy - 1, 3, 3, k.dark);
    } else if (b == "wreath") {
        c.ellipse(cx, cy, 6, 3, k.main);
        c.pset(cx - 5, cy - 2, k.accent);
        c.pset(cx - 2, cy + 2, kPink);
        c.pset(cx - 1, cy - 2, k.accent);
        c.pset(cx + 2, cy + 2, kPink);
        c.pset(cx + 3, cy - 2, k.accent);
    } else {
        c.ellipse(cx, cy, 5, 4, O);
        c.ellipse(cx, cy, 4, 3, k.main);
        if (b == "hat_wool") {
            // The wool hat gets a narrower cuff with an accent stripe and a pompom; the other
            // domes get a 14-wide dark brim.
            c.fill(cx - 5, cy + 2, 10, 3, O);
            c.fill(cx - 4, cy + 3, 8, 1, k.accent);
            c.ellipse(cx, cy - 5, 2, 2, k.accent);
        } else {
            c.fill(cx - 7, cy + 2, 14, 3, O);
            c.fill(cx - 6, cy + 3, 12, 1, k.dark);
        }
        if (b == "hat_sun") c.fill(cx - 4, cy + 1, 8, 1, k.accent);
    }
}

void neckIcon(Canvas& c, const std::string& b, const ClothColors& k, int cx, int cy) {
    if (b == "bowtie") {
        // Four columns on each side grow in height every two steps; the outermost (i 3) is
        // outline, closing the wing.
        for (int s = -1; s <= 1; s += 2)
            for (int i = 0; i <= 3; ++i)
                c.vline(cx + s * (i + 1), cy - i / 2 - 1, cy + i / 2 + 1, i == 3 ? O : k.main);
        c.fill(cx - 1, cy - 1, 3, 3, k.dark);
        return;
    }
    // Any base other than bowtie, the bandana included, gets the scarf icon with a hanging end
    // below right.
    const bool rainbow = b == "scarf_rainbow";
    c.fill(cx - 6, cy - 2, 12, 4, O);
    c.fill(cx - 5, cy - 1, 10, 2, k.main);
    c.fill(cx + 1, cy + 1, 3, 6, O);
    c.fill(cx + 2, cy + 1, 1, 5, rainbow ? k.accent : k.main);
    if (rainbow) c.pset(cx - 2, cy - 1, k.dark);
}

// Shared by the top and jacket slots; jacket adds a dark centre seam.
void topIcon(Canvas& c, const std::string& b, const ClothColors& k, int cx, int cy, bool jacket) {
    c.fill(cx - 6, cy - 5, 12, 11, O);
    c.fill(cx - 5, cy - 4, 10, 9, k.main);
    c.fill(cx - 8, cy - 4, 3, 6, O);
    c.fill(cx + 5, cy - 4, 3, 6, O);
    // The dress and the star cape leave their sleeve boxes unfilled, so they read as sleeveless.
    if (b != "dress" && b != "cape_star") {
        c.fill(cx - 7, cy - 3, 2, 4, k.main);
        c.fill(cx + 5, cy - 3, 2, 4, k.main);
    }
    if (jacket) c.vline(cx, cy - 4, cy + 4, k.dark);
    if (b == "sweater_star" || b == "cape_star") c.pset(cx, cy, k.accent);
    if (b == "pajama")
        for (int y = cy - 3; y <= cy + 3; y += 2) c.hline(cx - 4, cx + 4, y, k.accent);
    // A dark collar line on the top edge.
    c.fill(cx - 2, cy - 5, 4, 1, k.dark);
}

void pantsIcon(Canvas& c, const std::string& b, const ClothColors& k, int cx, int cy) {
    if (b == "skirt") {
        for (int i = 0; i <= 6; ++i) c.hline(cx - 4 - i / 2, cx + 4 + i / 2, cy - 3 + i, O);
        // Odd rows are main colour and even rows accent, on a trapezoid that widens one pixel per
        // side every two rows.
        for (int j = 1; j <= 5; ++j) c.hline(cx - 3 - j / 2, cx + 3 + j / 2, cy - 3 + j, j % 2 ? k.main : k.accent);
        return;
    }
    // Shorts have legs 4 rows long against 8 for other pants.
    const int L = b == "shorts" ? 4 : 8;
    c.fill(cx - 5, cy - 4, 10, 3, O);
    c.fill(cx - 5, cy - 2, 4, L, O);
    c.fill(cx + 1, cy - 2, 4, L, O);
    c.fill(cx - 4, cy - 3, 8, 2, k.main);
    c.fill(cx - 4, cy - 2, 2, L - 1, k.main);
    c.fill(cx + 2, cy - 2, 2, L - 1, k.main);
}

void feetIcon(Canvas& c, const std::string& b, const ClothColors& k, int cx, int cy) {
    // Two feet, with left edges near cx-5 and cx+3.
    for (int x0 : {cx - 5, cx + 3}) {
        c.ellipse(x0 + 1, cy + 2, 3, 2, O);
        c.ellipse(x0 + 1, cy + 2, 2, 1, k.main);
        // Every base except shoes and slippers gets a boot shaft, shoes_glitter included; winter
        // boots fill it with the accent colour.
        if (b != "shoes" && b != "slippers") {
            c.fill(x0 - 1, cy - 3, 4, 4, O);
            c.fill(x0, cy - 2, 2, 3, b == "boots_winter" ? k.accent : k.main);
        }
        if (b == "slippers") c.pset(x0 + 1, cy + 1, k.accent);
        if (b == "shoes_glitter") c.pset(x0, cy + 1, k.accent);
    }
}

// Every face item gets the same glasses icon; only its colours differ.
void faceIcon(Canvas& c, const ClothColors& k, int cx, int cy) {
    c.fill(cx - 5, cy - 2, 5, 4, O);
    c.fill(cx - 4, cy - 1, 3, 2, k.main);
    c.fill(cx + 1, cy - 2, 5, 4, O);
    c.fill(cx + 2, cy - 1, 3, 2, k.main);
    c.hline(cx - 1, cx + 1, cy - 1, O);
}

}  // namespace

// An id that findCloth does not know draws nothing. Colours come from the full id and the shape
// from its base, so recoloured variants share one picture.
void drawClothIcon(Canvas& canvas, const std::string& id, int cx, int cy) {
    const core::ClothDef* def = core::findCloth(id);
    if (!def) return;
    const ClothColors k = clothColors(id);
    const std::string b = core::clothBase(id);
    switch (def->slot) {
        case core::Slot::Head: headIcon(canvas, b, k, cx, cy); break;
        case core::Slot::Neck: neckIcon(canvas, b, k, cx, cy); break;
        case core::Slot::Top: topIcon(canvas, b, k, cx, cy, false); break;
        case core::Slot::Jacket: topIcon(canvas, b, k, cx, cy, true); break;
        case core::Slot::Pants: pantsIcon(canvas, b, k, cx, cy); break;
        case core::Slot::Feet: feetIcon(canvas, b, k, cx, cy); break;
        case core::Slot::Face: faceIcon(canvas, k, cx, cy); break;
        default: break;  // a slot beyond the seven draws nothing
    }
}

}  // namespace gfx
