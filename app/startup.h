// Start-up and shutdown of every resource in the game state.
#pragma once

// Loads the three samples; runs at process start, before main.
void load_samples();
// Starts opening the audio device and the music stream in the background; the
// game plays without them, silently, when there is no sound device.
void open_music();
// Starts Allegro, the window, input, sound and the 330 Hz timer, then
// create_game_resources, and applies the settings kept from the last run. Exits with status 1 and a line on stderr when the
// window or a data file cannot be had.
void init_graphics();
// Creates the bitmaps and loads the fonts and images of the game state from the
// working directory; exits with status 1 naming the first file that fails.
void create_game_resources();
// Timer handler: raises tick_count.
void on_timer_tick();
// Plays the click once more, destroys every bitmap, font and sample, closes Allegro.
void release_resources();
// Destroys every bitmap, font and sample that exists and clears their handles.
void destroy_game_resources();
// Releases what is open, prints "zamianka: <message>" on stderr and exits with status 1.
[[noreturn]] void fail_and_exit(const char *message);
// Releases what is open, the music and the device last, and ends the process at
// once with `status`.
[[noreturn]] void close_and_exit(int status);
