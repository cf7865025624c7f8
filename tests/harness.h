// Headless test harness: Allegro without a display, 16-bit RGB 5-6-5 colour,
// `screen` as a memory bitmap, injected input, a ticking thread and a
// recording sound driver.
#pragma once
#include <allegro.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// Starts drawing as the game does (once per process: Allegro with SYSTEM_NONE,
// 16-bit RGB 5-6-5, `screen` an 800 x 600 memory bitmap), opens the game's
// window on SDL's dummy video driver and installs the recording sound driver.
void harness_start();

// Creates the game's bitmaps and loads its fonts and images from the working
// directory (the build folder), as start-up does; empty `game` first.
void harness_load_game();
// Destroys what harness_load_game made and zeroes the game state.
void harness_unload_game();

// Raises game.tick_count by one for every `period_us` microseconds, on a thread, until stopped.
void harness_start_ticks(int period_us);
void harness_stop_ticks();

// Every play_sample call since the last clear: the sample and its volume, pan
// and frequency (in the library's voice units: the sample's rate times freq/1000).
struct played_sample { const SAMPLE *sample; int volume, pan, frequency; };
std::vector<played_sample> &played_samples();

// Wakes the game thread from a sleep on input, as an input event would.
void wake_game();
// After `delay_ms` on another thread: sets mouse_b / key[k] (released by the
// caller). For releasing blocking procedures.
void press_button_later(int button_mask, int delay_ms);
void press_key_later(int scancode, int delay_ms);

// Makes a fresh temporary folder holding links to the build folder's grafika/,
// bajki/ and muz/ (when they exist), and makes it the working directory; returns
// its path. harness_leave_temp_dir goes back and removes it.
std::string harness_enter_temp_dir();
void harness_leave_temp_dir();

// Success when two w x h regions hold the same pixels; else the first pixel where they differ.
testing::AssertionResult same_pixels(BITMAP *a, int ax, int ay, BITMAP *b, int bx, int by, int w, int h);

// The whole of a file, none if it cannot be opened.
std::optional<std::string> read_text_file(const char *name);
