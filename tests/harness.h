// Headless test harness: Allegro without a display, 16-bit RGB 5-6-5 colour,
// `screen` as a memory bitmap, injected input, a ticking thread and a
// recording sound driver.
#pragma once
#include <allegro.h>
#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "harness_system.h"

// Where a program cannot start a process of its own (the browser build's test
// programs under node), a case that would end one to see how it ends is skipped there.
#if !GTEST_HAS_DEATH_TEST
#define EXPECT_EXIT(statement, predicate, matcher) GTEST_SKIP() << "no process of its own to end here"
#endif

// Starts drawing as the game does (once per process: Allegro with SYSTEM_NONE,
// 16-bit RGB 5-6-5, `screen` an 800 x 600 memory bitmap), opens the game's
// window on SDL's dummy video driver and installs the recording sound driver.
void harness_start();

// Creates the game's bitmaps and loads its fonts and images from the working
// directory (the build folder), as start-up does; empty `game` first.
void harness_load_game();
// Destroys what harness_load_game made and zeroes the game state.
void harness_unload_game();

// Raises game.pace.tick_count by one for every `period_us` microseconds, on a thread, until stopped.
void harness_start_ticks(int period_us);
void harness_stop_ticks();
// A field of the game record read on a test's thread while the game runs on
// another: an atomic load, so that a wait on it sees each value the game writes
// rather than one the compiler kept from before.
template <class T> std::remove_cv_t<T> read_beside_game(const T &field)
{
    return __atomic_load_n(&field, __ATOMIC_ACQUIRE);
}

// Every play_sample call since the last clear: the sample and its volume, pan
// and frequency (in the library's voice units: the sample's rate times freq/1000).
struct played_sample { const SAMPLE *sample; int volume, pan, frequency; };
std::vector<played_sample> &played_samples();
// How many of those were sample `s`.
int count_played(const SAMPLE *s);
// Success when every one of those played as the game plays its sounds unless
// it says otherwise: at full volume, centred, at the sample's own rate.
testing::AssertionResult all_played_plainly();

// Wakes the game thread from a sleep on input, as an input event would.
void wake_game();
// After `delay_ms` on another thread: sets mouse_b / key[k] (released by the
// caller). For releasing blocking procedures.
void press_button_later(int button_mask, int delay_ms);
void press_key_later(int scancode, int delay_ms);

// A fresh empty folder of the test's own in the system's temporary folder, its
// name beginning with zamianka-`label`; harness_remove_temp_dir removes it with
// everything in it.
std::filesystem::path harness_make_temp_dir(const char *label);
void harness_remove_temp_dir(const std::filesystem::path &dir);
// Sets (or, with a null value, removes) a variable of the test's environment,
// where both the C library and SDL read it.
void harness_set_env(const char *name, const char *value);

// Sleeps the test's own thread.
void sleep_ms(int ms);
// Puts the pointer at (x, y) with these buttons down, as the input service would.
void move_and_press(int x, int y, int buttons);
// A key event as the display sends it, queued for the game's next pumps
// (`repeat`: the keyboard's own repeat of a held key).
void send_key(SDL_Scancode code, Uint32 type, Uint8 repeat = 0);
// A key pressed and let go, both queued as the display sends them.
void type_key(SDL_Scancode code);
// A left click at (x, y) as a player makes it, for a game running on another
// thread: the pointer there, the press, the release, each held 60 ms so that
// the game's frames see every step.
void click_at(int x, int y);
// Holds these mouse buttons, Esc (when `esc`) and the Enter key `enter` (0 for
// none) down, as the input service would.
void hold_input(int buttons, int esc, int enter);

// Turns the linked data folder of the working folder into a real folder of
// links to its files, so that one of them can be removed or replaced; the
// pictures (*.jpg) are left out unless asked for.
void harness_own_data_folder(const char *folder, bool with_pictures);

// The whole of a file, none if it cannot be opened.
std::optional<std::string> read_text_file(const char *name);
// Creates or overwrites a file with `content`, byte for byte.
void write_text_file(const char *name, const std::string &content);

