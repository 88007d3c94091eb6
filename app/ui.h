// Immediate-mode widgets. The coordinate globals that the frame loop sets
// every frame live here with the widgets that read them.
#pragma once

namespace gfx { struct Canvas; }

namespace app::ui {

void setView(int viewOx);
void setViewY(int viewOy);
void origin(gfx::Canvas& c, int ox);
void originY(gfx::Canvas& c, int oy);
int viewOx();
int viewOy();
int curOx();
int curOy();

}  // namespace app::ui
