/* A small X helper for tools/measure_cpu.sh: finds the game's window by its
   title and focuses it, takes the focus away, unmaps it, or moves the pointer
   over it for a while (as a player would), so that CPU use can be measured on
   a bare X server without a window manager. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static Window find(Display* d, Window w, const char* title) {
    char* name = NULL;
    if (XFetchName(d, w, &name) && name) {
        int same = strcmp(name, title) == 0;
        XFree(name);
        if (same) return w;
    }
    Window root, parent, *kids = NULL;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &kids, &n))
        for (unsigned i = 0; i < n && !found; ++i) found = find(d, kids[i], title);
    if (kids) XFree(kids);
    return found;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: xwindow TITLE focus|blur|hide|show|wiggle SECONDS\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) return 1;
    Window w = find(d, DefaultRootWindow(d), argv[1]);
    if (!w) {
        fprintf(stderr, "xwindow: no window titled %s\n", argv[1]);
        return 1;
    }
    const char* what = argv[2];
    if (strcmp(what, "focus") == 0) XSetInputFocus(d, w, RevertToParent, CurrentTime);
    else if (strcmp(what, "blur") == 0) XSetInputFocus(d, PointerRoot, RevertToParent, CurrentTime);
    else if (strcmp(what, "hide") == 0) XUnmapWindow(d, w);
    else if (strcmp(what, "show") == 0) XMapWindow(d, w);
    else if (strcmp(what, "wiggle") == 0) {
        const int seconds = argc > 3 ? atoi(argv[3]) : 20;
        for (int i = 0; i < seconds * 10; ++i) {
            XWarpPointer(d, None, w, 0, 0, 0, 0, 200 + (i % 40) * 5, 300);
            XFlush(d);
            usleep(100000);
        }
    }
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
