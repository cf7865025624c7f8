// The game's window and what passes through it, over SDL2: `screen` shown
// scaled and letterboxed, input events turned into Allegro's mouse and key
// variables, the close button, the exit signals, the tick and the samples.
#pragma once
#include <string>

#include "audio/audio_stream.h"

struct BITMAP;

// Starts Allegro without a system driver for drawing only, in 16-bit RGB 5-6-5,
// with `screen` an 800 x 600 memory bitmap. Harmless when called again.
void start_drawing();

// Opens the window titled and classed "zamianka" with the icon (none when
// null; the caller keeps it), at `scale` times 800 x 600 (any fraction; made
// smaller, with a line on stderr, where it does not fit the usable desktop), or
// with scale 0 at the size the game chooses for the desktop
// (opening_window_size). False, with the reason, when it cannot. However the
// window is sized later, the picture is shown as large as fits it, keeping 4:3.
bool open_window(double scale, BITMAP *icon, std::string &reason);
// Closes the window and SDL's video; `screen` stays a memory bitmap.
void close_window();

// Shows `screen` in the window when it differs from what is shown.
void present_screen();
// Lays a copy of `image` (16-bit, as `screen`) over the picture the window
// shows, at (x, y), for `ms` milliseconds; `screen` itself is left as it is, so
// what lies under the image is shown again when it goes. The waits wake when it
// is due to go. A later call replaces it; a null image takes it away.
void show_overlay(BITMAP *image, int x, int y, int ms);
// 1: full screen at the desktop's own resolution, with or without a window
// manager, the picture as large as fits, letterboxed; 0: a window. False when
// the system refuses.
bool set_full_screen(int full);
// Shows or hides the system pointer over the window.
void show_window_pointer(int shown);

// Applies queued input to mouse_x, mouse_y, mouse_b and key[] in the order it
// came, stopping after each press or release so that every one is seen by the
// game for at least one pass; runs the exit handler after an exit signal.
void pump_input();
// Presents, then sleeps until input is queued or `ms` milliseconds pass (-1: no
// limit). Without a real display (SDL's dummy or offscreen driver) it rests 1 ms.
void wait_for_input(int ms);
// Presents, then sleeps `ms` milliseconds; input stays queued for later passes.
void rest_ms(int ms);

// Calls `handler` once for every 1/hz s that passes, whenever the game waits or
// pumps; nothing runs while the game sleeps on input.
void install_tick(void (*handler)(), int hz);
// Runs the ticks that are due; milliseconds until the next one (-1 without a tick).
int run_due_ticks();

// Runs `handler` each time the key (an Allegro KEY_ code) goes down, as soon as
// the display's events are read, whatever the game is doing; the key still
// reaches key[] as every other.
void set_key_handler(int allegro_key, void (*handler)());

// The first file of the last drop of files on the window (SDL's drop events,
// which X and Wayland both deliver), once; false when none came since the last
// call. The drop is applied with the rest of the input, by pump_input.
bool take_dropped_file(std::string &path);

// True once for every close request of the window (its close button, the window manager).
bool take_close_request();
// Blocks SIGTERM, SIGINT, SIGHUP and SIGQUIT in the process, before any thread starts;
// once the window is open they are taken by a thread of their own and the game
// thread runs `handler` at its next pump. Also has the C library give a large
// picture's memory back once it is read, whichever thread read it.
void block_exit_signals();
void set_exit_handler(void (*handler)());
// Runs `keep` when the system ends the session while the game reads its
// events, and may end the process as soon as it returns (a logoff or shutdown
// on Windows): it keeps what is to be kept at once, without waiting for anything.
void set_session_end_handler(void (*keep)());
// Shows a failure that ends the game where a player sees it, beyond the error
// stream: a message box on Windows, where a game started from the desktop has
// no console.
void show_failure(const std::string &message);

// Where the game is at home beyond the system: a computer, or a browser's page
// whose data comes from the site and whose player's files are kept in its own
// storage. On a computer fetching and keeping do nothing.
// Brings the data file `name` that is not here (a picture) from where the game
// was loaded, into the file system at `path`; false when there is none to bring.
bool fetch_missing_file(const char *name, const char *path);
// Starts bringing a data file the game will soon need, returning at once.
void fetch_ahead(const char *path);
// Keeps the player's file at `path` (written or removed) where it outlasts the
// program, before returning.
void keep_player_file(const char *path);
// Tells where the game is at home which picture the round in play shows, by
// its name: a page lets a parent put a photo of their own in its place.
void picture_in_play(const char *name);
// Whether the game may read files on threads of its own: on a computer, yes; in
// the browser no, as it runs on the page's one thread and its files come through it.
bool threads_of_our_own();
// Has the calling thread, one of the game's own, give way to the others (the
// game's, the sound's) whenever they have work: for reading done ahead of need.
void give_way_to_the_game();
// Ends the program with `status` once the game has let everything go. A page
// does not end: it starts the game afresh at the menu, or after a failure stays
// showing it.
[[noreturn]] void end_program(int status);

// Plays Allegro samples (play_sample) on the music's output device, with their
// volume, pan and speed. False, sounds off, for an empty device.
bool install_mixer_sound(const audio_device_ref &output);
// Lets the device go; Allegro's sound goes too.
void remove_mixer_sound();
