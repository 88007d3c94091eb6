// Widget coordinate state shared by the frame loop and the widgets.
#include "app/ui.h"

#include "gfx/canvas.h"

namespace app::ui {

namespace {
int g_viewOx = 0;
int g_viewOy = 0;
int g_curOx = 0;
int g_curOy = 0;
}  // namespace

void setView(int v) { g_viewOx = v; }
void setViewY(int v) { g_viewOy = v; }
void origin(gfx::Canvas& c, int ox) {
    c.ox = ox;
    g_curOx = ox;
}
void originY(gfx::Canvas& c, int oy) {
    c.oy = oy;
    g_curOy = oy;
}
int viewOx() { return g_viewOx; }
int viewOy() { return g_viewOy; }
int curOx() { return g_curOx; }
int curOy() { return g_curOy; }

}  // namespace app::ui
