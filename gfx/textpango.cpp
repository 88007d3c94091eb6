// The font path: private fontconfig set-up, Pango layout into an A8 cairo
// surface, one bit per device pixel, and the cache of rendered texts.
#include "gfx/textpango.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/fs.h"

namespace gfx {

namespace {

struct TextBitmap {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> bits;  // w*h values 0 or 1, row-major
};

constexpr size_t kCacheLimit = 1500;

std::string g_lang = "en";
std::vector<std::string> g_report;
std::map<std::string, TextBitmap> g_cache;
PangoFontMap* g_map = nullptr;
PangoContext* g_ctx = nullptr;

void dropFonts() {
    if (g_ctx) g_object_unref(g_ctx);
    if (g_map) g_object_unref(g_map);
    g_ctx = nullptr;
    g_map = nullptr;
    g_cache.clear();
}

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Pango wants valid UTF-8; anything else becomes U+FFFD here so a broken
// text is drawn rather than dropped.
std::string validUtf8(const std::string& s) {
    const char* end = nullptr;
    if (g_utf8_validate(s.data(), static_cast<gssize>(s.size()), &end)) return s;
    std::string out;
    const char* p = s.data();
    const char* stop = s.data() + s.size();
    while (p < stop) {
        if (g_utf8_validate(p, stop - p, &end)) {
            out.append(p, stop);
            break;
        }
        out.append(p, end);
        out += "\xEF\xBF\xBD";
        p = end + 1;
    }
    return out;
}

// Script fonts carry no Latin letters (and some no digits): Noto Sans,
// drawn for the same pixel size, serves those, not Unifont at a size it is
// not made for.
std::string familyList(const std::string& family) {
    if (family.empty()) return "Unifont";
    if (family == "Unifont") return family;
    return family + ",Noto Sans";
}

bool isDigit(const std::string& s, size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

bool isAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A signed or per-cent number, such as "+25 %", runs left to right as one
// piece inside a right-to-left line, where the bidi rules alone would show
// "% 25+". Plain numbers and names such as "F11" need no help.
std::string isolateNumbers(const std::string& s) {
    static const char kLri[] = "\xE2\x81\xA6", kPdi[] = "\xE2\x81\xA9";
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const bool sign = (s[i] == '+' || s[i] == '-') && isDigit(s, i + 1);
        const bool attached = i > 0 && isAsciiAlnum(s[i - 1]);
        if ((!sign && !isDigit(s, i)) || attached) {
            out += s[i++];
            continue;
        }
        size_t j = sign ? i + 1 : i;
        for (;;) {
            while (isDigit(s, j)) ++j;
            if (j + 1 < s.size() && (s[j] == '.' || s[j] == ',' || s[j] == ':' || s[j] == '/') && isDigit(s, j + 1))
                ++j;
            else
                break;
        }
        bool percent = false;
        if (j < s.size() && s[j] == '%') {
            ++j;
            percent = true;
        } else if (j + 1 < s.size() && s[j] == ' ' && s[j + 1] == '%') {
            j += 2;
            percent = true;
        }
        if (sign || percent) out += kLri;
        out.append(s, i, j - i);
        if (sign || percent) out += kPdi;
        i = j;
    }
    return out;
}

constexpr gunichar kRightToLeftMark = 0x200F;

// Whether any character of s passes `test`.
template <class Test>
bool anyChar(const std::string& s, Test test) {
    for (const char* p = s.data(); p < s.data() + s.size(); p = g_utf8_next_char(p))
        if (test(g_utf8_get_char(p))) return true;
    return false;
}

// Only letters give a text a direction: a label of symbols, digits and
// punctuation alone ("<", "+25 %", "1/3") reads left to right in every
// language, and laid out right to left, mirroring would draw "<" as ">".
bool hasLetters(const std::string& s) { return anyChar(s, [](gunichar c) { return g_unichar_isalpha(c) != 0; }); }

// Letters, or the mark that a wrapped line without letters carries from
// the text it was cut from.
bool hasDirection(const std::string& s) {
    return anyChar(s, [](gunichar c) { return g_unichar_isalpha(c) != 0 || c == kRightToLeftMark; });
}

// A text as Pango lays it out: its paragraph direction and its characters.
struct Paragraph {
    bool rtl;
    std::string text;
};

// A text with letters runs the language's way, never the first letter's: a
// right-to-left line that begins with the pet's name keeps the name at its
// right end. Inside such a line a signed or per-cent number is one
// left-to-right piece; a text without letters is left to right as a whole.
Paragraph paragraphOf(const std::string& text) {
    std::string valid = validUtf8(text);
    const bool rtl = i18n::rightToLeft(g_lang) && hasDirection(valid);
    return {rtl, rtl ? isolateNumbers(valid) : std::move(valid)};
}

PangoLanguage* pangoLanguage() {
    return pango_language_from_string(g_lang == "zh_TW" ? "zh-tw" : g_lang.c_str());
}

PangoLayout* makeLayout(const std::string& text) {
    bool pixel = true;
    std::string family;
    int size = 16;
    i18n::languageFont(g_lang, pixel, family, size);
    pango_context_set_language(g_ctx, pangoLanguage());
    // Screens themselves are not mirrored; only the text's own order is.
    const Paragraph para = paragraphOf(text);
    pango_context_set_base_dir(g_ctx, para.rtl ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    PangoLayout* layout = pango_layout_new(g_ctx);
    pango_layout_set_auto_dir(layout, FALSE);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, familyList(family).c_str());
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, para.text.data(), static_cast<int>(para.text.size()));
    return layout;
}

// Scripts written without spaces between words. Pango has a dictionary for
// Thai only; ICU has its own for all four. Between two letters of such a
// script a line may begin only where ICU finds a word end, and for Thai
// where Pango's dictionary agrees, so no word is split when the two differ.
bool dictionaryScript(gunichar c) {
    const GUnicodeScript sc = g_unichar_get_script(c);
    return sc == G_UNICODE_SCRIPT_THAI || sc == G_UNICODE_SCRIPT_LAO || sc == G_UNICODE_SCRIPT_KHMER ||
           sc == G_UNICODE_SCRIPT_MYANMAR;
}

bool insideDictionaryRun(const std::string& s, size_t at) {
    const char* before = g_utf8_find_prev_char(s.data(), s.data() + at);
    return before && dictionaryScript(g_utf8_get_char(before)) && dictionaryScript(g_utf8_get_char(s.data() + at));
}

std::vector<size_t> icuLineStarts(const std::string& s) {
    std::vector<size_t> starts;
    UErrorCode err = U_ZERO_ERROR;
    UText* ut = utext_openUTF8(nullptr, s.data(), static_cast<int64_t>(s.size()), &err);
    UBreakIterator* bi = ubrk_open(UBRK_LINE, g_lang.c_str(), nullptr, 0, &err);
    if (U_SUCCESS(err)) ubrk_setUText(bi, ut, &err);
    if (U_SUCCESS(err))
        for (int32_t b = ubrk_next(bi); b != UBRK_DONE && static_cast<size_t>(b) < s.size(); b = ubrk_next(bi))
            starts.push_back(static_cast<size_t>(b));
    if (bi) ubrk_close(bi);
    utext_close(ut);
    return starts;
}

// Pango's positions outside such runs; inside them, ICU's (Thai: both).
std::vector<size_t> withDictionaryBreaks(const std::string& s, const std::vector<size_t>& pango) {
    bool any = false;
    for (const char* p = s.data(); p < s.data() + s.size(); p = g_utf8_next_char(p))
        any = any || dictionaryScript(g_utf8_get_char(p));
    if (!any) return pango;
    const std::vector<size_t> icu = icuLineStarts(s);
    std::vector<size_t> out;
    for (size_t at : pango)
        if (!insideDictionaryRun(s, at) || std::binary_search(icu.begin(), icu.end(), at)) out.push_back(at);
    for (size_t at : icu) {
        if (!insideDictionaryRun(s, at)) continue;
        const bool thai = g_unichar_get_script(g_utf8_get_char(s.data() + at)) == G_UNICODE_SCRIPT_THAI;
        if (!thai) out.push_back(at);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The repetition marks of Thai and Lao repeat the word before them and never
// begin a line, although the text puts a space before them.
bool repetitionMark(gunichar c) { return c == 0xE46 || c == 0xEC6; }

// Korean puts spaces between its words, and a line begins after a space,
// never inside a word as Pango's rules for Hangul allow between any two
// syllables. A word wider than a whole line is still cut by the wrapper.
bool mayBeginAt(const std::string& s, size_t at) {
    if (repetitionMark(g_utf8_get_char(s.data() + at))) return false;
    return g_lang != "ko" || (at > 0 && s[at - 1] == ' ');
}

std::vector<size_t> withoutForbiddenStarts(const std::string& s, std::vector<size_t> starts) {
    starts.erase(std::remove_if(starts.begin(), starts.end(), [&](size_t at) { return !mayBeginAt(s, at); }),
                 starts.end());
    return starts;
}

TextBitmap rasterise(const std::string& text) {
    PangoLayout* layout = makeLayout(text);
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    TextBitmap b;
    b.w = std::max(1, logical.width);
    b.h = std::max(1, logical.height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, b.w, b.h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_move_to(cr, -logical.x, -logical.y);
    pango_cairo_show_layout(cr, layout);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    b.bits.assign(static_cast<size_t>(b.w) * b.h, 0);
    if (data) {
        for (int r = 0; r < b.h; ++r)
            for (int c = 0; c < b.w; ++c) b.bits[static_cast<size_t>(r) * b.w + c] = data[r * stride + c] >= 128;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(layout);
    return b;
}

const TextBitmap& render(const std::string& text) {
    std::string key = g_lang;
    key += '\x1F';
    key += text;
    auto it = g_cache.find(key);
    if (it != g_cache.end()) return it->second;
    // Emptied whole when full: changing texts (clocks, counters) keep memory flat.
    if (g_cache.size() > kCacheLimit) g_cache.clear();
    TextBitmap b = g_ctx ? rasterise(text) : TextBitmap{};
    return g_cache.emplace(std::move(key), std::move(b)).first->second;
}

void setRenderOptions(PangoContext* ctx) {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(ctx, o);
    cairo_font_options_destroy(o);
}

}  // namespace

bool initFonts(const std::string& folder) {
    dropFonts();
    g_report.clear();
    FcConfig* config = FcConfigCreate();
    int loaded = 0;
    for (const auto& name : platform::fs::listDir(folder)) {
        if (name.size() <= 4 || !(endsWith(name, ".ttf") || endsWith(name, ".otf"))) continue;
        const std::string path = folder + "/" + name;
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
            ++loaded;
            g_report.push_back("Font: " + name);
        }
    }
    // Our own fonts are all the game draws with. Made the process's current
    // configuration before the font map starts fontconfig, the system's
    // configuration and font caches are never read: that load took longer
    // than the rest of the text set-up.
    if (loaded > 0) FcConfigSetCurrent(config);
    if (loaded > 0) g_map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!g_map) {
        FcConfigDestroy(config);
        g_report.push_back("Font: none found in " + folder + " - non-Latin text falls back to the pixel font");
        return false;
    }
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(g_map), config);
    FcConfigDestroy(config);
    g_ctx = pango_font_map_create_context(g_map);
    setRenderOptions(g_ctx);
    return true;
}

void closeFonts() {
    dropFonts();
    g_report.clear();
}

std::vector<std::string> fontReport() { return g_report; }

void setTextLanguage(const std::string& code) { g_lang = code; }
const std::string& textLanguage() { return g_lang; }

bool usePixelFont(const std::string& text) {
    if (!g_ctx) return true;
    bool pixel = true;
    std::string family;
    int size = 16;
    i18n::languageFont(g_lang, pixel, family, size);
    return pixel && pixelCoversText(text);
}

int pangoWidth(const std::string& text, int scale) { return (scale * render(text).w + 1) / 2; }

void pangoTextFine(Canvas& canvas, int X, int Y, const std::string& text, uint32_t colour, int scale) {
    const TextBitmap& b = render(text);
    if (b.w <= 0 || b.h <= 0) return;
    const int d = 22 * scale - scale * b.h;
    const int top = d > 1 ? Y + d / 2 : Y;
    for (int r = 0; r < b.h; ++r) {
        for (int c = 0; c < b.w; ++c) {
            if (!b.bits[static_cast<size_t>(r) * b.w + c]) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) canvas.put(X + c * scale + dx, top + r * scale + dy, colour);
        }
    }
}

void pangoText(Canvas& canvas, int x, int y, const std::string& text, uint32_t colour, int scale) {
    pangoTextFine(canvas, 2 * x, 2 * y, text, colour, scale);
}

std::vector<size_t> lineStarts(const std::string& text) {
    std::vector<size_t> starts;
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        // Broken text: after each run of spaces, as plain word wrapping would.
        for (size_t i = 1; i < text.size(); ++i)
            if (text[i - 1] == ' ' && text[i] != ' ') starts.push_back(i);
        return starts;
    }
    const glong n = g_utf8_strlen(text.data(), static_cast<gssize>(text.size()));
    std::vector<PangoLogAttr> attrs(static_cast<size_t>(n) + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pangoLanguage(), attrs.data(), n + 1);
    const char* p = text.data();
    for (glong i = 0; i < n; ++i, p = g_utf8_next_char(p))
        if (i > 0 && attrs[static_cast<size_t>(i)].is_line_break)
            starts.push_back(static_cast<size_t>(p - text.data()));
    return withoutForbiddenStarts(text, withDictionaryBreaks(text, starts));
}

void keepTextDirection(const std::string& text, std::vector<std::string>& lines) {
    if (!g_ctx || !i18n::rightToLeft(g_lang) || !hasLetters(validUtf8(text))) return;
    char mark[8] = {};
    g_unichar_to_utf8(kRightToLeftMark, mark);
    for (std::string& line : lines)
        if (!line.empty() && !hasDirection(validUtf8(line))) line.insert(0, mark);
}

std::vector<std::pair<std::string, std::string>> fontRuns(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> runs;
    if (!g_ctx) return runs;
    PangoLayout* layout = makeLayout(text);
    const char* laid = pango_layout_get_text(layout);
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        if (!run) continue;
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        runs.emplace_back(std::string(laid + run->item->offset, static_cast<size_t>(run->item->length)),
                          pango_font_description_get_family(d));
        pango_font_description_free(d);
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    g_object_unref(layout);
    return runs;
}

int unknownGlyphs(const std::string& text) {
    if (!g_ctx) return -1;
    PangoLayout* layout = makeLayout(text);
    const int n = pango_layout_get_unknown_glyphs_count(layout);
    g_object_unref(layout);
    return n;
}

size_t textCacheSize() { return g_cache.size(); }

}  // namespace gfx
