// Asks the X server whether a window manager runs, as full screen is its to
// give; kept apart from the window's code, as X's headers and Allegro's clash.
#include "platform/window_manager.h"

#include <SDL.h>

#if defined(ZAMIANKA_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>

static int ignore_x_error(Display *, XErrorEvent *)
{
    return 0;
}

// The window that `on` names as the window manager's, if it names one.
static bool checked_window(Display *display, Window on, Atom check, Window &named)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    bool found = XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                                    &data) == Success &&
                 type == XA_WINDOW && format == 32 && count == 1 && data;
    if (found)
        named = Window(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return found;
}

bool window_manager_runs(SDL_Window *window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display *display = info.info.x11.display;
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    // A running window manager's window names itself too; the root's word alone
    // may be left over from one that has gone, and asking a window that is gone
    // is an X error, which must not end the game.
    XSync(display, False);
    XErrorHandler before = XSetErrorHandler(ignore_x_error);
    Window manager = 0, itself = 0;
    bool runs = checked_window(display, DefaultRootWindow(display), check, manager) &&
                checked_window(display, manager, check, itself) && itself == manager;
    XSync(display, False);
    XSetErrorHandler(before);
    return runs;
}

void window_position(SDL_Window *window, int &x, int &y)
{
    SDL_GetWindowPosition(window, &x, &y);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display *display = info.info.x11.display;
    Window child = 0;
    int root_x = 0, root_y = 0;
    if (XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &root_x, &root_y,
                              &child)) {
        x = root_x;
        y = root_y;
    }
}
#else
bool window_manager_runs(SDL_Window *)
{
    return true;
}

void window_position(SDL_Window *window, int &x, int &y)
{
    SDL_GetWindowPosition(window, &x, &y);
}
#endif
