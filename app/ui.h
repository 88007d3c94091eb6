// Immediate-mode widgets: each call paints its widget for this frame and
// returns what the pointer did to it. The coordinate globals that the frame
// loop sets every frame live here with the widgets that read them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/icons.h"

namespace gfx { struct Canvas; }
namespace sound { enum class Sfx : int; }

namespace app {
struct Input;
class App;
}  // namespace app

namespace app::ui {

constexpr uint32_t kInk = gfx::kOutline;
constexpr uint32_t kLight = 0xfffff7e8;
constexpr uint32_t kGrey = 0xffa8a2b0;

// ---- Coordinate state --------------------------------------------------

void setView(int viewOx);
void setViewY(int viewOy);
// Both view offsets and the drawing origin back to the design area (tests).
void resetView();
void origin(gfx::Canvas& c, int ox);
void originY(gfx::Canvas& c, int oy);
int viewOx();
int viewOy();
int curOx();
int curOy();

// ---- Hit test, buttons and short texts ---------------------------------

// The pointer lies in the rectangle given in the current local coordinates.
bool inside(const Input& in, int x, int y, int w, int h);
// A text button; true when clicked this frame.
bool button(App& app, gfx::Canvas& c, int x, int y, int w, int h, const std::string& label, bool enabled = true,
            bool primary = false);
// A picture button; blink makes it flash gold, flat drops the raised look.
bool iconButton(App& app, gfx::Canvas& c, int x, int y, int w, int h, gfx::Icon icon, bool enabled = true,
                bool blink = false, bool flat = false);
// The title bar of a full screen; true when back was asked for.
bool header(App& app, gfx::Canvas& c, const std::string& title);
// A row of sell buttons right-aligned at xRight; the amount clicked, else 0.
int sellAmounts(App& app, gfx::Canvas& c, int xLeft, int xRight, int y, int have);
// Five hearts for a value 0..100.
void hearts(gfx::Canvas& c, int x, int y, double value);
// A coin and its amount; ink draws plain text, any other colour shadowed.
void coins(gfx::Canvas& c, int x, int y, int amount, uint32_t colour);
// The text, shortened with ".." to maxWidth when wider.
std::string fitText(const std::string& text, int maxWidth);
// The same for names of things and pets, which may be shortened where no
// second line serves: the fit checker reports them as names, apart.
std::string fitName(const std::string& text, int maxWidth);
// A name on at most n lines of maxWidth; when even they cannot hold it, the
// last ends in ".." and the cut is reported as a name's.
std::vector<std::string> nameLines(const std::string& name, int maxWidth, size_t n);
// Wrapped lines cut to at most n, the last one ending in ".." when more
// followed, so a long translation cannot push a panel's buttons away.
void keepLines(std::vector<std::string>& lines, size_t n, int maxWidth);
// German compound names without their break hyphens; others unchanged.
std::string oneLineName(std::string name);
// The text without its last UTF-8 character (the back-space of a name field).
std::string dropLastChar(const std::string& s);
// A short text for a large number: 999, 1,2k, 12M.
std::string amount(int64_t n);

// ---- Panels, bubbles, toasts and backdrops -----------------------------

struct Grid {
    int x = 0, y = 0;  // top-left corner of the first card
    int cols = 0, rows = 0;
    int cellW = 0, cellH = 0;
    int gapX = 6, gapY = 0;
};

void panel(gfx::Canvas& c, int x, int y, int w, int h, uint32_t fill);
// A speech bubble whose tail points down at (x, y); its text wraps at
// wrapWidth.
void bubble(gfx::Canvas& c, int x, int y, const std::string& text, int wrapWidth = 180);
// The App's toast in a bubble, popping in and sliding out.
void toast(App& app, gfx::Canvas& c, int x, int y, int wrapWidth = 180);
// The same with the box's top edge at top, whatever its number of lines.
void toastFromTop(App& app, gfx::Canvas& c, int x, int top, int wrapWidth);
// A page of cards across the whole canvas width; computes only.
Grid grid(const gfx::Canvas& c, int y, int rows, int cellH, int gapY, int minCellW, int minCols, int maxCols);
// One shadowed line confined to x0..x1, scrolling by the screen's clock t
// (seconds) when it does not fit.
void marquee(gfx::Canvas& c, int x0, int x1, int y, const std::string& text, uint32_t colour, double t);
// A name on a card's one line of room pixels from (x, y), after a prefix
// such as a count ("3x "). What fits is drawn as one text; a longer name
// slides within the room the prefix leaves, still at each end for a moment,
// so the player reads all of it over t seconds and the prefix never leaves
// its place. The fit checker sees the name still and shortened, as a slot.
void slidingName(gfx::Canvas& c, int x, int y, int room, const std::string& prefix, const std::string& name,
                 uint32_t colour, double t);
// The menu wallpaper of the design area, animated by t seconds.
void backdrop(gfx::Canvas& c, double t);
// Continues the design area's edge colours into the side margins.
void wideBackdrop(gfx::Canvas& c);

// Where the widgets' sounds go: sound::play unless a test listens.
using SoundSink = void (*)(sound::Sfx effect);
void setSoundSink(SoundSink sink);

}  // namespace app::ui
