/* A small X helper for tools/measure_cpu.sh and the window tests: finds the
   game's window by its title and focuses it, takes the focus away, unmaps
   it, moves the pointer over it for a while (as a player would), presses a
   key in it, or prints its size and place as the X server has them
   (WxH+X+Y), on a bare X server without a window manager. */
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
        fprintf(stderr, "usage: xwindow TITLE focus|blur|hide|show|wiggle SECONDS|key KEYSYM|geometry\n");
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
    else if (strcmp(what, "key") == 0 && argc > 3) {
        /* Sent to the window, as the server would after a press and release. */
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
        XKeyEvent k;
        memset(&k, 0, sizeof k);
        k.display = d;
        k.window = w;
        k.root = DefaultRootWindow(d);
        k.time = CurrentTime;
        k.same_screen = True;
        k.keycode = XKeysymToKeycode(d, XStringToKeysym(argv[3]));
        k.type = KeyPress;
        XSendEvent(d, w, True, KeyPressMask, (XEvent*)&k);
        k.type = KeyRelease;
        XSendEvent(d, w, True, KeyReleaseMask, (XEvent*)&k);
    } else if (strcmp(what, "geometry") == 0) {
        Window root, child;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry(d, w, &root, &x, &y, &width, &height, &border, &depth);
        XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child);
        printf("%ux%u+%d+%d\n", width, height, x, y);
    } else if (strcmp(what, "wiggle") == 0) {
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
