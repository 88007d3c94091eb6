// The settings screen (language, volume, full screen, music) and the
// language picker that pages through every language under its own name.
#include <algorithm>
#include <vector>

#include "app/menus.h"
#include "app/screens.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using i18n::T;
using sound::Sfx;

using ui::kInk;
// Colour of the full-screen key hint drawn under the settings panel.
constexpr uint32_t kHint = 0xff6b6474;
constexpr uint32_t kBarOn = 0xffd77a96;
constexpr uint32_t kBarOff = 0xffd7d2dc;
constexpr uint32_t kDotShown = 0xfff7d154;
constexpr uint32_t kDotOther = 0xffd7d2dc;
// Three columns of nine rows: drawEntries puts entry i at column i % 3 and row i / 3, so the ninth
// row starts at y 140 and ends at 154, just above the paging buttons at 160.
constexpr int kPerPage = 27;

// The click was used to open a screen; nothing below may take it again.
void swallowClick(App& app) {
    // Clearing both flags keeps the buttons drawn later in the same frame (the volume, full-screen
    // and music rows) from reacting to the click that opened the picker.
    app.pressed = false;
    app.clicked = false;
}

// Draws with the text language switched for this one call.
template <typename Draw>
// A language's own name in its own font; a name the pixel font covers is
// drawn in the pixel font, whatever its language, so that the Latin names
// of a page share one size.
void inLanguage(const std::string& code, const std::string& name, Draw draw) {
    // The language in force is restored after the single draw, so only this button is measured and
    // drawn in the other script.
    const std::string kept = gfx::textLanguage();
    gfx::setTextLanguage(gfx::pixelCoversText(name) ? std::string("en") : code);
    draw();
    gfx::setTextLanguage(kept);
}

// ---- Language picker ---------------------------------------------------

class LangPick : public Screen {
public:
    struct E {
        std::string code;
        std::string name;
    };

    LangPick() {
        buildList();
        // Opens on the page that holds the current language; the empty code matches the leading
        // automatic entry, which is on page 0.
        page = pageOf(store::settings().lang);
    }
    ~LangPick() override = default;

    void update(App& app, double) override {
        // Wraps both ways: with 3 pages, going back from page 0 gives (0 + 3 - 1) % 3 = 2; a wheel
        // turned up goes back, turned down goes forward.
        if (app.hit(Key::Left) || app.wheel > 0) page = (page + pages() - 1) % pages();
        if (app.hit(Key::Right) || app.wheel < 0) page = (page + 1) % pages();
    }

    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        if (ui::header(app, c, T("settings.language"))) {
            app.pop(1);
            return;
        }
        // A chosen entry has already popped this screen, so the paging and the dots are not drawn
        // or clicked on it.
        if (drawEntries(app, c)) return;
        drawPaging(app, c);
        drawDots(app, c);
    }

    const char* name() const override { return "langpick"; }

private:
    std::vector<E> list;
    int page = 0;

    // Own names in plain byte order puts Latin first and the CJK names last;
    // the automatic choice leads.
    void buildList() {
        for (const i18n::Language& l : i18n::languages()) list.push_back({l.code, l.name});
        std::sort(list.begin(), list.end(), [](const E& a, const E& b) { return a.name < b.name; });
        // The empty entry is inserted after sorting so the automatic choice stays first; its empty
        // code is what settings.lang holds for it.
        list.insert(list.begin(), E{});
    }

    int pageOf(const std::string& code) const {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].code == code) return static_cast<int>(i) / kPerPage;
        return 0;
    }

    int pages() const {
        const int n = static_cast<int>(list.size());
        // Rounds up: 28 entries give (28 + 26) / 27 = 2 pages, and any count up to 27 gives 1, so
        // pages() is never 0 and the modulo in the paging stays defined.
        return n <= kPerPage ? 1 : (n + kPerPage - 1) / kPerPage;
    }

    // True when an entry was chosen and the picker closed.
    bool drawEntries(App& app, gfx::Canvas& c) {
        const std::string& current = store::settings().lang;
        for (int i = 0; i < kPerPage; ++i) {
            const size_t index = static_cast<size_t>(page * kPerPage + i);
            if (index >= list.size()) break;
            const E& e = list[index];
            // Columns start at x 6, 110 and 214 with 101-wide buttons; rows are 15 apart for
            // 14-high buttons.
            const int x = (i % 3) * 104 + 6, y = (i / 3) * 15 + 20;
            bool chosen = false;
            // The automatic entry gets its label in the interface language; every other entry
            // shows its own name drawn in its own language.
            if (e.code.empty())
                chosen = ui::button(app, c, x, y, 101, 14, T("settings.system"), true, e.code == current);
            else
                inLanguage(e.code, e.name,
                           [&] { chosen = ui::button(app, c, x, y, 101, 14, e.name, true, e.code == current); });
            if (chosen) {
                choose(app, e.code);
                return true;
            }
        }
        return false;
    }

    // The setting is stored and the interface language switched before saving and closing, so the
    // next frame already draws in the new language.
    void choose(App& app, const std::string& code) {
        store::settings().lang = code;
        i18n::setLanguage(code);
        store::saveSettings();
        playSfx(Sfx::Success, 1, 0);
        app.pop(1);
    }

    void drawPaging(App& app, gfx::Canvas& c) {
        if (ui::button(app, c, 6, 160, 22, 16, "<")) page = (page + pages() - 1) % pages();
        if (ui::button(app, c, 292, 160, 22, 16, ">")) page = (page + 1) % pages();
    }

    void drawDots(App& app, gfx::Canvas& c) {
        const int n = pages();
        for (int p = 0; p < n; ++p) {
            // The row of dots is centred on x 160: with 3 pages they sit at x 142, 154 and 166, 12
            // apart and 8 wide.
            const int x = 160 - 6 * n + 12 * p;
            c.fill(x, 165, 8, 8, kInk);
            c.fill(x + 1, 166, 6, 6, p == page ? kDotShown : kDotOther);
            // Each dot answers to a 12 by 12 area, 2 pixels larger than the dot on every side.
            if (app.clicked && ui::inside(app, x - 2, 163, 12, 12)) page = p;
        }
    }
};

// ---- Settings ----------------------------------------------------------

// The own name of the chosen language, or empty for the automatic choice
// and for a code that names no language.
std::string ownName(const std::string& code) {
    if (code.empty()) return {};
    for (const i18n::Language& l : i18n::languages())
        if (l.code == code) return l.name;
    return {};
}

class Settings : public Screen {
public:
    ~Settings() override = default;
    // All input here comes through the buttons drawn in draw.
    void update(App&, double) override {}

    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        // Leaving saves again even though each row saves its own change.
        if (ui::header(app, c, T("settings.title"))) {
            store::saveSettings();
            app.pop(1);
            return;
        }
        ui::panel(c, 40, 22, 240, 122, 0xfffff7e8);
        languageRow(app, c);
        volumeRow(app, c);
        fullscreenRow(app, c);
        musicRow(app, c);
        gfx::textCentered(c, 160, 132, T("settings.f11"), kHint, 1);
    }

    const char* name() const override { return "settings"; }

private:
    static const char* onOff(bool on) { return on ? T("settings.on") : T("settings.off"); }

    void languageRow(App& app, gfx::Canvas& c) {
        gfx::text(c, 50, 36, T("settings.language"), kInk, 1);
        const std::string& code = store::settings().lang;
        const std::string own = ownName(code);
        bool clicked = false;
        if (code.empty())
            clicked = ui::button(app, c, 170, 32, 100, 16, T("settings.system"));
        else
            inLanguage(code, own, [&] {
                // A stored code that names no language has an empty own name and falls back to the
                // automatic label.
                clicked = ui::button(app, c, 170, 32, 100, 16, own.empty() ? std::string(T("settings.system")) : own);
            });
        if (!clicked) return;
        swallowClick(app);
        app.push(makeLangPick());
    }

    void volumeRow(App& app, gfx::Canvas& c) {
        core::Settings& s = store::settings();
        gfx::text(c, 50, 62, T("settings.volume"), kInk, 1);
        const bool down = ui::button(app, c, 170, 58, 18, 16, "-");
        // Bar i is lit when i < volume / 10: a volume of 70 lights bars 0 to 6. The bars grow one
        // pixel taller each, with their bottoms all at y 73.
        for (int i = 0; i < 10; ++i) c.fill(192 + 6 * i, 70 - i, 5, i + 3, i < s.volume / 10 ? kBarOn : kBarOff);
        const bool up = ui::button(app, c, 252, 58, 18, 16, "+");
        if (!down && !up) return;
        // Steps of 10 held to 0..100; at 100 the plus button leaves the volume unchanged but still
        // plays the coin sound and saves.
        s.volume = std::clamp(s.volume + (down ? -10 : 10), 0, 100);
        sound::setVolume(s.volume);
        playSfx(Sfx::Coin, 1, 0);
        store::saveSettings();
    }

    void fullscreenRow(App& app, gfx::Canvas& c) {
        core::Settings& s = store::settings();
        gfx::text(c, 50, 88, T("settings.fullscreen"), kInk, 1);
        if (!ui::button(app, c, 170, 84, 100, 16, onOff(s.fullscreen))) return;
        s.fullscreen = !s.fullscreen;
        // The window itself changes in the frame loop, which sees this flag and applies the stored
        // setting.
        app.toggleFullscreen = true;
        store::saveSettings();
    }

    void musicRow(App& app, gfx::Canvas& c) {
        core::Settings& s = store::settings();
        gfx::text(c, 50, 112, T("settings.music"), kInk, 1);
        if (!ui::button(app, c, 170, 108, 100, 16, onOff(s.music))) return;
        s.music = !s.music;
        // Music follows the switch at once, not only on the next start.
        sound::setMusic(s.music);
        store::saveSettings();
    }
};

}  // namespace

ScreenPtr makeLangPick() { return std::make_unique<LangPick>(); }
ScreenPtr makeSettings() { return std::make_unique<Settings>(); }

}  // namespace app
