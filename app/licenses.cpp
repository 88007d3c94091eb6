// The licences screen: a scrolling list of the open-source components the
// program loads and the fonts it ships, each with its licence.
#include <algorithm>
#include <string>

#include "app/menus.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/text.h"

namespace app {

namespace {

// Everything the program loads at run time, grouped by project, and the
// fonts it ships; the C and C++ runtimes of the system itself are left out.
constexpr Component kComponents[] = {
    {"SDL2", "zlib"},
    {"PulseAudio (client)", "LGPL-2.1+"},
    {"ALSA (libasound)", "LGPL-2.1+"},
    {"libsndfile", "LGPL-2.1+"},
    {"libogg / libvorbis", "BSD-3-Clause"},
    {"FLAC", "BSD-3-Clause"},
    {"Opus", "BSD-3-Clause"},
    {"mpg123", "LGPL-2.1"},
    {"LAME (libmp3lame)", "LGPL-2.0"},
    {"libsamplerate", "BSD-2-Clause"},
    {"libasyncns", "LGPL-2.1+"},
    {"libdecor", "MIT"},
    {"X.Org client libraries (Xlib, XCB)", "MIT / X11"},
    {"Wayland", "MIT"},
    {"libxkbcommon", "MIT"},
    {"libdrm / Mesa GBM", "MIT"},
    {"D-Bus", "AFL-2.1 / GPL-2.0+"},
    {"Cairo", "LGPL-2.1 / MPL-1.1"},
    {"Pango", "LGPL-2.1+"},
    {"GLib / GObject / GIO / GModule", "LGPL-2.1+"},
    {"FriBidi", "LGPL-2.1+"},
    {"Graphite2", "LGPL-2.1+ / MPL-1.1"},
    {"libthai / libdatrie", "LGPL-2.1+"},
    {"ICU", "MIT"},
    {"Pixman", "MIT"},
    {"libpng", "libpng"},
    {"zlib", "zlib"},
    {"Expat", "MIT"},
    {"PCRE2", "BSD-3-Clause"},
    {"libffi", "MIT"},
    {"Brotli", "MIT"},
    {"Zstandard", "BSD-3-Clause"},
    {"LZ4", "BSD-2-Clause"},
    {"XZ Utils", "Public Domain / 0BSD"},
    {"util-linux (libblkid, libmount)", "LGPL-2.1+"},
    {"libselinux", "Public Domain"},
    {"systemd (libsystemd)", "LGPL-2.1+"},
    {"libgcrypt / libgpg-error", "LGPL-2.1+"},
    {"libcap", "BSD-3-Clause / GPL-2.0"},
    {"libbsd / libmd", "BSD-style"},
    {"libsodium", "ISC"},
    {"GNU Unifont", "GPL-2.0+ font exc. / OFL-1.1"},
    {"Noto Sans (Teilschriften)", "SIL OFL 1.1"},
};
// The count comes from the array itself, so the layout constants below follow the list whenever a
// row is added or removed.
constexpr int kComponentCount = static_cast<int>(std::size(kComponents));

// These rows are drawn in grey after the main list, each with its licence right-aligned like the
// others.
constexpr Component kRuntime[] = {
    {"HarfBuzz / Fontconfig", "MIT"},
    {"FreeType", "FTL"},
};
constexpr int kRuntimeCount = static_cast<int>(std::size(kRuntime));

// The licence file name and the FreeType credit are the last two rows, both grey and with no
// licence column.
constexpr const char* kLicenceFile = "THIRD_PARTY_LICENSES.txt";
constexpr const char* kFreeTypeCredit = "Portions (C) The FreeType Project (www.freetype.org)";

using ui::kInk;
// Pink is used only for the title row, grey for the runtime rows and the two closing rows, and
// kRight for every licence name.
constexpr uint32_t kPink = 0xffd77a96;
constexpr uint32_t kGrey = 0xff6b6474;
constexpr uint32_t kRight = 0xff6a4596;

// Rows are 10 px apart; the blocks follow each other with a blank row
// between them.
constexpr int kComponentsTop = 46;
// With the 43 components listed, the runtime block starts at 46 + 430 + 10 = 486, the file row at
// 486 + 20 + 10 = 516 and the credit row at 526.
constexpr int kRuntimeTop = kComponentsTop + 10 * kComponentCount + 10;
constexpr int kFileRow = kRuntimeTop + 10 * kRuntimeCount + 10;
constexpr int kCreditRow = kFileRow + 10;
// 526 - 156 gives 370, so at full scroll the credit row is drawn at y 156, inside the visible band
// that row() keeps.
constexpr int kMaxScroll = kCreditRow - 156;

class Licenses : public Screen {
public:
    ~Licenses() override = default;
    int dragScrollStep() const override { return 12; }

    // A positive wheel value lowers scroll and moves the list up. Nothing is clamped here; draw
    // clamps scroll before any row is placed.
    void update(App& app, double) override {
        scroll -= 12 * app.wheel;
        if (app.hit(Key::Down)) scroll += 12;
        if (app.hit(Key::Up)) scroll -= 12;
    }

    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        // When the header reports its close control, the screen is popped and nothing more is
        // drawn this frame.
        if (ui::header(app, c, licensesTitle())) {
            app.pop(1);
            return;
        }
        ui::panel(c, 8, 20, 304, 156, 0xfffff7e8);
        // This clamp also bounds the 30 px jumps that the arrow buttons below make after the rows
        // are drawn. Those jumps show, already clamped, on the next frame.
        scroll = std::clamp(scroll, 0, kMaxScroll);
        drawRows(c, scroll);
        if (ui::button(app, c, 286, 22, 18, 14, "^")) scroll -= 30;
        if (ui::button(app, c, 286, 160, 18, 14, "v")) scroll += 30;
    }

    const char* name() const override { return "licenses"; }

private:
    int scroll = 0;

    // A row is drawn whole or not at all.
    static void row(gfx::Canvas& c, int y, const char* left, uint32_t colour, const char* right = nullptr) {
        // Only rows from 24 to 164 are drawn, which stays inside the panel that spans y 20 to 176.
        if (y < 24 || y > 164) return;
        gfx::text(c, 16, y, left, colour, 1);
        // The licence is right-aligned so that it ends at x 280, clear of the arrow buttons at x
        // 286.
        if (right) gfx::text(c, 280 - gfx::textWidth(right, 1), y, right, kRight, 1);
    }

    static void drawRows(gfx::Canvas& c, int s) {
        // The title sits at 26 and the first component at 46, which leaves one blank row between
        // them. The title is visible only while the scroll is 2 or less.
        row(c, 26 - s, "Tuftlet - Linux", kPink);
        for (int k = 0; k < kComponentCount; ++k)
            row(c, kComponentsTop + 10 * k - s, kComponents[k].name, kInk, kComponents[k].licence);
        for (int k = 0; k < kRuntimeCount; ++k)
            row(c, kRuntimeTop + 10 * k - s, kRuntime[k].name, kGrey, kRuntime[k].licence);
        row(c, kFileRow - s, kLicenceFile, kGrey);
        row(c, kCreditRow - s, kFreeTypeCredit, kGrey);
    }
};

}  // namespace

// count must point to writable storage. The returned array is static, so the pointer stays valid
// for the whole run.
const Component* components(int* count) {
    *count = kComponentCount;
    return kComponents;
}

const Component* runtimeComponents(int* count) {
    *count = kRuntimeCount;
    return kRuntime;
}

// With the current list this returns 370.
int licensesMaxScroll() { return kMaxScroll; }

ScreenPtr makeLicenses() { return std::make_unique<Licenses>(); }

}  // namespace app
