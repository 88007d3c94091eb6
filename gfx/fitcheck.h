// The canvas side of the layout-fit checker: design-area coordinates of the
// watched canvas become device pixels for kalayout. While the checker is
// off every hook is one flag test, inlined at the caller.
#pragma once
#include <string>

namespace gfx {

struct Canvas;

extern bool gFitCheck;          // the checker is on
extern bool gInk;               // a text is being drawn while it is on
extern std::string gFitScreen;  // the top screen's name, set by the frame loop

// Switches the checker on for the rest of the run.
void fitEnable();
// Off again, with every finding forgotten (tests start from a fresh run).
void fitDisable();
// Makes the canvas the watched one; while on, starts the checker's frame.
void fitReset(const Canvas& canvas);
// True when the checker is on and the canvas is the watched one.
bool fitWatched(const Canvas& canvas);

namespace detail {
void fitFrameOn(const Canvas& canvas, int x, int y, int w, int h);
void fitCoverOn(const Canvas& canvas, int x, int y, int w, int h);
void fitItemOn(const Canvas& canvas, int x, int y, int w, int h, const char* kind, const std::string& label);
void fitCutOn(const std::string& label, int width, int room, const char* kind);
void fitIconOn(const Canvas& canvas, int x, int y, int w, int h, const std::string& label);
void inkBeginOn(const std::string& label);
void inkEndOn();
void inkMarkOn(const Canvas& canvas, int x, int y, int w, int h);
}  // namespace detail

// A card, an opaque rectangle and a picture or text, in design-area pixels.
inline void fitFrame(const Canvas& canvas, int x, int y, int w, int h) {
    if (gFitCheck) detail::fitFrameOn(canvas, x, y, w, h);
}
inline void fitCover(const Canvas& canvas, int x, int y, int w, int h) {
    if (gFitCheck) detail::fitCoverOn(canvas, x, y, w, h);
}
inline void fitItem(const Canvas& canvas, int x, int y, int w, int h, const char* kind, const std::string& label) {
    if (gFitCheck) detail::fitItemOn(canvas, x, y, w, h, kind, label);
}

// A label cut to fit: it is width logical pixels wide, room are free. A
// name of a thing is reported as a name, apart from labels and sentences.
inline void fitCut(const std::string& label, int width, int room, const char* kind = "text") {
    if (gFitCheck) detail::fitCutOn(label, width, room, kind);
}

// An icon that stands beside texts, in design-area pixels: a text touching
// its box is reported as touching another text.
inline void fitIcon(const Canvas& canvas, int x, int y, int w, int h, const std::string& label) {
    if (gFitCheck) detail::fitIconOn(canvas, x, y, w, h, label);
}

// Brackets the drawing of one text; inkMark passes what the painting
// primitives paint meanwhile, already in device pixels of the store.
inline void inkBegin(const std::string& label) {
    if (gFitCheck) detail::inkBeginOn(label);
}
inline void inkEnd() {
    if (gInk) detail::inkEndOn();
}
inline void inkMark(const Canvas& canvas, int x, int y, int w, int h) {
    if (gInk) detail::inkMarkOn(canvas, x, y, w, h);
}

}  // namespace gfx
