// The family line (suitors, partner, nest egg), names, dressing and the album.
#include "core/family.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/clothes.h"
#include "core/game.h"
#include "core/rng.h"

namespace core {

namespace {

// makeSuitor indexes both lists with a value capped at 5, so each list must keep six names.
constexpr const char* kSuitorsFemale[] = {"Lotti", "Fini", "Tilda", "Wilma", "Flori", "Momo"};
constexpr const char* kSuitorsMale[] = {"Moppel", "Schnuffi", "Pauli", "Rudi", "Kasimir", "Ole"};

// Non-ASCII UTF-8 characters that a typed name may contain, one character per entry; extraAllowed
// still refuses two of them.
constexpr const char* kExtraChars[] = {
    "Ä", "Ö", "Ü", "ä", "ö", "ü", "ß", "é", "è", "ê", "á", "à", "â", "í", "ó", "ô", "ú", "û", "ç",
    "ñ", "É", "È", "Á", "À", "Ç", "Ñ", "ë", "ï", "å", "Å", "ø", "Ø", "æ", "Æ", "œ", "ì", "ò", "ù",
    "î", "Ê", "Ô", "Í", "Ó", "Ú", "¿", "¡", "€", "°", "Â", "Î", "Ì", "Ò", "Õ", "Ý", "ã", "õ", "ý",
    "Ā", "ā", "Ē", "ē", "ī", "ū", "Ū", "Ī", "ă", "Ă", "ğ", "Ğ", "ą", "ę", "į", "Į", "ų", "Ą", "Ę",
    "ć", "ń", "ś", "ź", "ŕ", "Ć", "Ń", "Ś", "Ź", "č", "Č", "ď", "ě", "ň", "ř", "Ř", "š", "Š", "ť",
    "ž", "Ž", "ľ", "Ě", "Ď", "Ť", "Ň", "ė", "ż", "Ż", "İ", "Ė", "ő", "ű", "Ő", "Ű", "ş", "Ş", "ģ",
    "ķ", "Ķ", "ļ", "Ļ", "ņ", "Ņ", "ș", "Ș", "ț", "Ț", "ů", "Ů", "ł", "Ł", "đ", "Đ", "ð", "Þ", "þ",
    "ə", "Ə", "ı", "ʻ", "©", "·",
};

static_assert(std::size(kExtraChars) == 139);

// Maps u in [0, 1) to 0..n-1 and clamps stray values: u 0.6 with n 4 gives 2, and u 1.0 gives 3.
int pick(double u, int n) { return std::clamp(static_cast<int>(u * n), 0, n - 1); }

// The suitor's body variations come from its name and two of the rolls.
uint32_t suitorVary(const std::string& name, double a, double c) {
    // The name is hashed, and the two rolls, scaled to integers and xored, are mixed in by
    // multiply and shift-xor rounds, so nearby rolls give unrelated bits.
    uint64_t h = fnv1a64(name, 0x84222325cbf29ce4ULL);
    const uint64_t mix = static_cast<uint64_t>(static_cast<int64_t>(a * 1e9)) ^
                         static_cast<uint64_t>(static_cast<int64_t>(c * 1e9));
    h = (h ^ mix) * kFnvPrime;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 29;
    // Setting the low bit keeps the result nonzero, unlike the 0 that layNestEgg gives every egg.
    return static_cast<uint32_t>(h) | 1u;
}

// The lead byte gives the sequence length, e.g. 0xC3 gives 2; a continuation byte, or 0xF8 and
// above, gives 0.
int utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xe0) == 0xc0) return 2;
    if ((lead & 0xf0) == 0xe0) return 3;
    if ((lead & 0xf8) == 0xf0) return 4;
    return 0;  // cannot start a character
}

bool asciiAllowed(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '!' ||
           c == '\'' || c == '-' || c == '.';
}

// "€" and "°" are drawn by the font but would look odd in a name.
bool extraAllowed(std::string_view ch) {
    if (ch == "€" || ch == "°") return false;
    for (const char* e : kExtraChars)
        if (ch == e) return true;
    return false;
}

bool keepChar(std::string_view ch, const std::string& out) {
    if (ch.size() > 1) return extraAllowed(ch);
    // A space is kept only after a kept non-space character, so a name never starts with a space
    // or holds two in a row.
    if (ch[0] == ' ') return !out.empty() && out.back() != ' ';
    return asciiAllowed(ch[0]);
}

}  // namespace

Partner makeSuitor(const Look& petLook, double a, double b, double c, double e) {
    Partner p;
    p.present = true;
    // Six equal slices of a; the cap keeps a roll of 1.0 inside the list, and max below covers a
    // negative roll.
    const int i = std::min(static_cast<int>(6 * a), 5);
    if (petLook.gender == 1) {
        p.look.gender = 0;
        p.name = kSuitorsMale[std::max(i, 0)];
    } else {
        p.look.gender = 1;
        p.name = kSuitorsFemale[std::max(i, 0)];
    }
    // Rolls below 0.67 keep the pet's species; above that, b spreads over species 0..4, e.g. b 0.9
    // gives 3.
    p.look.species = b < 0.67 ? petLook.species : std::clamp(static_cast<int>((b - 0.67) / 0.33 * 5), 0, 4);
    const int k = pick(c, 4);
    // A suitor of the pet's species never shares its colour: a clash moves to the next colour,
    // with 3 wrapping to 0.
    p.look.colour = (p.look.species == petLook.species && k == petLook.colour) ? (k + 1) % 4 : k;
    p.look.pattern = pick(e, 4);
    // Pattern and variant both come from e; the + 3 keeps the result in 0..2 even for a negative
    // product, e.g. e 0.5 gives 0.
    p.look.variant = (static_cast<int>(7 * e) % 3 + 3) % 3;
    p.look.vary = suitorVary(p.name, a, c);
    return p;
}

NestEgg layNestEgg(const Look& pet, Trait trait, const Look& partner, double a, double b, double c, double e,
                   double f) {
    NestEgg egg;
    egg.present = true;
    egg.look.species = a < 0.5 ? pet.species : partner.species;
    // b below 0.1 gives a colour of the egg's own, int(b * 50) in 0..4 (b 0.05 gives 2); up to
    // 0.55 it takes the pet's colour, and above that the partner's.
    if (b < 0.1)
        egg.look.colour = std::clamp(static_cast<int>(b * 50), 0, 4);
    else
        egg.look.colour = b < 0.55 ? pet.colour : partner.colour;
    egg.look.pattern = c < 0.5 ? pet.pattern : partner.pattern;
    egg.look.variant = e < 0.5 ? pet.variant : partner.variant;
    // Gender reuses c through the parity of int(c * 1024): c 0.3 gives 307, which is odd, so 1.
    egg.look.gender = static_cast<int>(c * 1024) % 2 == 0 ? 0 : 1;
    egg.look.vary = 0;
    // Rolls below 0.67 inherit the trait; above that, one of eight traits is drawn, e.g. f 0.9
    // gives 5.
    egg.trait = f < 0.67 ? trait : static_cast<Trait>(std::clamp(static_cast<int>((f - 0.67) / 0.33 * 8), 0, 7));
    return egg;
}

bool breakUp(Game& game, int64_t now) {
    // The egg goes only when the partner had moved in; the partner is cleared either way, and max
    // below keeps any longer single period already set.
    const bool took = game.nest.present && game.partner.movedIn != 0;
    game.partner = Partner{};
    if (took) game.nest = NestEgg{};
    game.singleUntil = std::max(game.singleUntil, now + 259200);
    return took;
}

bool isFemaleSuitorName(std::string_view name) {
    return std::find(std::begin(kSuitorsFemale), std::end(kSuitorsFemale), name) != std::end(kSuitorsFemale);
}

const char* const* extraChars(int* count) {
    if (count) *count = static_cast<int>(std::size(kExtraChars));
    return kExtraChars;
}

std::string typedName(const std::string& text) {
    std::string out;
    int kept = 0;
    size_t i = 0;
    while (i < text.size() && kept < 12) {
        const int len = utf8Length(static_cast<unsigned char>(text[i]));
        // Bytes that cannot start a character, and a sequence cut off at the end, are skipped one
        // byte at a time; the limit of 12 counts kept characters, not bytes.
        if (len == 0 || i + len > text.size()) {
            ++i;
            continue;
        }
        const std::string_view ch(text.data() + i, len);
        i += len;
        if (!keepChar(ch, out)) continue;
        out.append(ch);
        ++kept;
    }
    return out;
}

std::string cleanName(const std::string& text) {
    std::string out = typedName(text);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Looks in the decor store, in every room's placed pieces and in every parcel still holding a
// positive count.
bool ownsOrOrdered(const Game& game, const std::string& decorId) {
    if (countOf(game.decor, decorId) >= 1) return true;
    for (const auto& [room, pieces] : game.house)
        for (const Placed& p : pieces)
            if (p.id == decorId) return true;
    for (const Parcel& parcel : game.parcel) {
        const auto it = parcel.decor.find(decorId);
        if (it != parcel.decor.end() && it->second > 0) return true;
    }
    return false;
}

bool putOn(Game& game, const std::string& clothId) {
    const ClothDef* def = findCloth(clothId);
    if (!def || countOf(game.wardrobe, clothId) <= 0) return false;
    const int slot = static_cast<int>(def->slot);
    if (slot < 0 || slot >= kWearSlots) return false;
    takeItem(game.wardrobe, clothId);
    std::string& worn = game.pet.wear[slot];
    // The piece already in that slot goes back to the wardrobe, so a swap leaves the wardrobe's
    // total unchanged.
    if (!worn.empty()) addItem(game.wardrobe, worn, 1);
    worn = clothId;
    return true;
}

bool takeOff(Game& game, int slot) {
    if (slot < 0 || slot >= kWearSlots) return false;
    std::string& worn = game.pet.wear[slot];
    if (worn.empty()) return false;
    addItem(game.wardrobe, worn, 1);
    worn.clear();
    return true;
}

void undress(Game& game) {
    for (int slot = 0; slot < kWearSlots; ++slot) takeOff(game, slot);
}

// Only species and colour form the key, so pets that differ only in pattern or variant share an
// album entry.
std::string albumKey(const Look& look) {
    return std::string(speciesId(look.species)) + ":" + std::to_string(look.colour);
}

void fillAlbum(Game& game) {
    // An unhatched egg is left out, while every grave is added.
    if (game.hasPet && game.pet.stage != Stage::Egg) game.album.insert(albumKey(game.pet.look));
    for (const Grave& g : game.grave) game.album.insert(albumKey(g.look));
}

bool countHatching(Game& game, Stage stageBefore) {
    // Counts only the step out of the egg stage with a birth time set, so a repeated call after
    // hatching returns false.
    if (stageBefore != Stage::Egg || game.pet.stage == Stage::Egg || game.pet.born == 0) return false;
    if (game.petsRaised < 2000000000) ++game.petsRaised;
    game.album.insert(albumKey(game.pet.look));
    return true;
}

}  // namespace core
