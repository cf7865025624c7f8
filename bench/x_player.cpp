// A player's eyes and hand on the X server, shared by the benchmarks that time
// the real game's window.
#include "x_player.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

#include "facts/facts.h"

// Works over one X connection kept in this file: it copies pixels off the root window and fakes
// pointer motion and left-button events through XTest. open_x_display has to succeed before
// anything here except sleep_ms is used, and nothing may use the connection after close_x_display.
// The timing and the wait for the menu both poll the screen through grab.
static Display *d;

bool open_x_display()
{
    d = XOpenDisplay(nullptr);
    return d != nullptr;
}

void close_x_display()
{
    XCloseDisplay(d);
    d = nullptr;
}

void sleep_ms(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::vector<unsigned long> grab(int x, int y, int w, int h)
{
    std::vector<unsigned long> pixels;
    XImage *img = XGetImage(d, DefaultRootWindow(d), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!img)
        return pixels;
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            pixels.push_back(XGetPixel(img, i, j));
    XDestroyImage(img);
    return pixels;
}

double time_to_change(int x, int y, int w, int h, const std::function<void()> &act, int limit_ms)
{
    using clock_type = std::chrono::steady_clock;
    // Taken before the clock starts, so the first reading of the screen is not counted. The result
    // does include the time act itself takes and the grab that sees the change.
    std::vector<unsigned long> before = grab(x, y, w, h);
    auto t0 = clock_type::now();
    act();
    while (clock_type::now() - t0 < std::chrono::milliseconds(limit_ms)) {
        if (grab(x, y, w, h) != before)
            return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return -1;
}

void move_to(int x, int y)
{
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    // Xlib queues requests on the client side; without the flush the motion could stay there
    // through the sleeps that follow in click_at.
    XFlush(d);
}

void button(bool down)
{
    XTestFakeButtonEvent(d, 1, down ? True : False, CurrentTime);
    XFlush(d);
}

void click_at(int x, int y, int settle_ms)
{
    move_to(x, y);
    sleep_ms(settle_ms);
    button(true);
    sleep_ms(120);
    button(false);
    sleep_ms(settle_ms);
}

static void put_window_at_origin()
{
    Window root_back, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root_back, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; i++) {
        XWindowAttributes a;
        // Only a visible top-level window of exactly the game's size is moved, and one already at
        // the origin is left alone.
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && a.width == screen_w &&
            a.height == screen_h && (a.x != 0 || a.y != 0))
            XMoveWindow(d, children[i], 0, 0);
    }
    if (children)
        XFree(children);
    // Returns once the server has handled the moves, so the pause below starts after them.
    XSync(d, False);
    sleep_ms(300);
}

bool wait_for_menu()
{
    for (int i = 0; i < 400; i++) {
        std::vector<unsigned long> p = grab(390, 240, 1, 1);
        // Any pixel value but 0 counts as the menu showing; a failed grab is empty and simply
        // leads to another try.
        if (!p.empty() && p[0] != 0) {
            put_window_at_origin();
            return true;
        }
        sleep_ms(25);
    }
    return false;
}
