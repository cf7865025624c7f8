// The X server's screen and a player's hand for the whole-process benchmarks:
// the screen's pixels read back, the pointer moved and the left button pressed
// through XTest, and the game's window found once its menu shows.
#pragma once
#include <X11/Xlib.h>
#include <functional>
#include <vector>

// The display that everything below uses; false when there is no X server.
bool open_x_display();
void close_x_display();

// Sleeps the benchmark's own thread.
void sleep_ms(int ms);
// The pixels of a rectangle of the screen, rows top to bottom (the window sits
// at the root's top-left); empty when they cannot be read.
std::vector<unsigned long> grab(int x, int y, int w, int h);
// Milliseconds from `act` until the rectangle of the screen differs from what
// it showed before, looked at every half millisecond; -1 after `limit_ms`.
double time_to_change(int x, int y, int w, int h, const std::function<void()> &act, int limit_ms = 2000);
void move_to(int x, int y);
void button(bool down);
// A click at (x, y): the pointer waits there `settle_ms` before the press and
// after the release, and the button is held 120 ms.
void click_at(int x, int y, int settle_ms);
// Waits until the menu's panel lights the middle of the screen, then puts the
// game's 800 x 600 window at the root's top-left, where the benchmarks' coordinates
// look (with no window manager, a window may open centred). False after 10 s.
bool wait_for_menu();
