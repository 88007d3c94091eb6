// Shelves and placement rules for the Room's edit mode and the shop.
#include "core/shelves.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "core/decor.h"
#include "core/plants_farm.h"

namespace core {

namespace {

// Returns true at the first match, scanning the list in order; an id matching none of the entries
// gives false.
bool oneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    for (std::string_view s : ids)
        if (id == s) return true;
    return false;
}

// Pieces that may stand only in outdoor rooms: the fixed list plus every id that isBush accepts.
// fitsRoom and placeHint both branch on this.
bool outdoorOnly(std::string_view id) {
    return oneOf(id, {"tree_spot", "garden_bed", "raised_bed", "fence", "tree", "flowers",
                      "birdbath", "sandbox", "tulips", "sunflowers", "rosebush", "lavender",
                      "daisies", "fountain", "scarecrow", "well", "snowman"}) ||
           isBush(id);
}

// Pieces allowed outside as well as inside. Any decor mounted as kAnimal qualifies before the list
// is checked; an id unknown to findDecor is judged by the list and isPlayground alone.
bool alsoOutdoor(std::string_view id) {
    const DecorDef* d = findDecor(id);
    if (d && d->mount == kAnimal) return true;
    return oneOf(id, {"ball", "toybox", "plant", "table", "trophy", "flowerpot", "bike", "easel",
                      "telescope", "golden_statue", "beanbag", "xmas_tree", "xmas_tree_deco",
                      "hoop"}) ||
           isPlayground(id);
}

bool isLiftId(std::string_view id) {
    return id == "elevator" || id == "stairs" || id == "stairs_up";
}

// The piece's y must equal the board exactly, and its x may lie up to half either side of the
// owner's x, inclusive: owner.x 100 with half 20 takes x from 80 to 120.
bool onSurface(const Placed& piece, const Placed& owner, const ShelfSurface& s) {
    return piece.y == s.y && std::abs(piece.x - owner.x) <= s.half;
}

// The buffer holds kMaxSurfaces entries and shelfSurfaces writes at most two; an owner without
// surfaces gives n = 0 and so false.
bool onAnySurface(const Placed& piece, const Placed& owner) {
    ShelfSurface s[kMaxSurfaces];
    const int n = shelfSurfaces(owner, s);
    for (int i = 0; i < n; ++i)
        if (onSurface(piece, owner, s[i])) return true;
    return false;
}

// A surface with limited head room takes only pieces that fit under it.
bool surfaceTakes(const ShelfSurface& s, int w, int h) {
    // A clear of 0 takes any piece without checking its size. A limited board must fit both height
    // and width: the vitrine's lower board (clear 26, half 19) refuses a piece 30 high or 40 wide.
    return !(s.clear > 0 && (s.clear < h || 2 * s.half < w));
}

// reach is how far the piece's centre may move while staying on the board: half 19 and w 10 give
// reach 14, so x is held within owner.x ± 14. A piece as wide as the board or wider is centred on
// the owner.
int clampToSurface(int x, const Placed& owner, const ShelfSurface& s, int w) {
    const int reach = s.half - w / 2;
    if (reach <= 0) return owner.x;
    return std::clamp(x, owner.x - reach, owner.x + reach);
}

}  // namespace

// Only these ids ever come to rest on a surface; any other id makes findShelfSpot fail and
// vitrineOf return -1.
bool fitsShelf(std::string_view id) {
    return oneOf(id, {"snowglobe", "musicbox", "lavalamp", "globe", "plush", "flowerpot", "trophy",
                      "golden_statue", "advent_wreath", "gingerbread", "doll", "ball", "duck_toy",
                      "spintop", "rings", "blocks", "trumpet", "cactus", "candle", "hourglass",
                      "sailboat", "fishbowl", "crystal", "star_projector"});
}

// Surfaces come from the decor's size, with 2 pixels trimmed from each side of a shelf or table
// top. The shelf's board lies 18 pixels past its own y, and a table-like top lies the decor height
// before it. A vitrine has two fixed boards, each with limited clearance. An unknown or unlisted
// id has no surfaces.
int shelfSurfaces(const Placed& piece, ShelfSurface out[kMaxSurfaces]) {
    const DecorDef* d = findDecor(piece.id);
    if (!d) return 0;
    if (piece.id == "shelf") {
        out[0] = {piece.y + 18, d->width / 2 - 2, 0};
        return 1;
    }
    if (oneOf(piece.id, {"table", "counter", "bookshelf", "fridge", "coffee_table", "dining_table",
                         "side_table"})) {
        out[0] = {piece.y - d->height, d->width / 2 - 2, 0};
        return 1;
    }
    if (piece.id == "vitrine") {
        out[0] = {piece.y - 8, 19, 26};
        out[1] = {piece.y - 36, 19, 24};
        return 2;
    }
    return 0;
}

// Reports only the first surface, which for a vitrine is the lower board at y - 8. Null pointers
// are skipped, so a caller can ask whether a surface exists at all.
bool shelfTop(const Placed& piece, int* y, int* half) {
    ShelfSurface s[kMaxSurfaces];
    if (shelfSurfaces(piece, s) == 0) return false;
    if (y) *y = s[0].y;
    if (half) *half = s[0].half;
    return true;
}

// The first vitrine in list order wins. The address test skips the piece only when it is an
// element of the list itself.
int vitrineOf(const std::vector<Placed>& pieces, const Placed& piece) {
    if (!fitsShelf(piece.id)) return -1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Placed& o = pieces[i];
        if (&o != &piece && o.id == "vitrine" && onAnySurface(piece, o)) return static_cast<int>(i);
    }
    return -1;
}

// Unlike vitrineOf, this does not require a shelf piece, and any owner that has surfaces counts.
bool standsOnShelf(const std::vector<Placed>& pieces, const Placed& piece) {
    for (const Placed& o : pieces)
        if (&o != &piece && onAnySurface(piece, o)) return true;
    return false;
}

// Tries every surface of every piece. The dropped x may overhang by half the piece's width and is
// pulled back by clampToSurface. best starts at 13 and must strictly shrink, so among equally
// close surfaces the first one found stays. For a drop at y 100 with boards at 95 and 108, 95 wins
// at distance 5. The outputs are rewritten on each improvement and are untouched when the result
// is false.
bool findShelfSpot(const std::vector<Placed>& pieces, std::string_view id, int x, int y, int* outX,
                   int* outY) {
    const DecorDef* d = findDecor(id);
    if (!d || !fitsShelf(id)) return false;
    const int w = d->width, h = d->height;
    int best = 13;
    bool found = false;
    for (const Placed& o : pieces) {
        ShelfSurface s[kMaxSurfaces];
        const int n = shelfSurfaces(o, s);
        for (int i = 0; i < n; ++i) {
            if (s[i].half + w / 2 < std::abs(x - o.x)) continue;
            if (!surfaceTakes(s[i], w, h)) continue;
            const int dist = std::abs(y - s[i].y);
            if (dist >= best) continue;
            if (outY) *outY = s[i].y;
            if (outX) *outX = clampToSurface(x, o, s[i], w);
            best = dist;
            found = true;
        }
    }
    return found;
}

// The order of the tests matters: the street takes nothing, the stable takes only its own list,
// and ponies go nowhere else. A room that findRoom does not know counts as indoor and not below
// ground.
bool fitsRoom(std::string_view id, std::string_view room) {
    if (room == "street") return false;
    if (room == "pony_stable")
        return oneOf(id, {"pony_blonde", "pony_black", "trough", "barn_lantern", "radiator"});
    if (isPony(id)) return false;

    const RoomDef* r = findRoom(room);
    const bool outdoor = r && r->outdoor;
    const bool below = r && r->level < 0;

    // Outdoors, ordinary furniture may stand on a terrace, and seats and
    // tables anywhere; other pieces fall through to the rules below.
    const DecorDef* d = findDecor(id);
    if (outdoor && d && d->mount == kFloor && !isLivestock(id) && id != "trough" && !isLiftId(id) &&
        !outdoorOnly(id) && (isTerrace(room) || isSeat(id) || isTable(id)))
        return true;

    // Livestock and troughs are allowed only below ground, stairs_up only there, stairs only in
    // indoor rooms at ground level or above, and the elevator in any indoor room. Outdoors the two
    // outdoor lists decide; indoors anything that is not outdoor-only is allowed.
    if (isLivestock(id) || id == "trough") return below;
    if (id == "elevator") return !outdoor;
    if (id == "stairs") return !outdoor && !below;
    if (id == "stairs_up") return below;
    if (outdoor) return outdoorOnly(id) || alsoOutdoor(id);
    return !outdoorOnly(id);
}

// The hint follows the branches of fitsRoom without knowing the room; stairs and the elevator fall
// through to edit.only_inside.
const char* placeHint(std::string_view id) {
    if (isLivestock(id) || id == "trough" || id == "stairs_up") return "edit.only_cellar";
    if (outdoorOnly(id)) return "edit.only_outside";
    if (alsoOutdoor(id) && id != "stairs" && id != "elevator") return "edit.not_here";
    return "edit.only_inside";
}

}  // namespace core
