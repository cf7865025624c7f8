// Input sampling: the mouse latch with the cell under the pointer, the click
// sound guarded by its latch, and the switch between window and full screen.
#include "app/input.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "app/game_state.h"
#include "app/startup.h"

// The input wake-up: Allegro's input thread writes a byte here whenever the
// mouse or a key changes; -1 until installed (never, headless).
static int wakeup_pipe[2] = {-1, -1};

static void signal_input()
{
    char byte = 1;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] ssize_t written = write(wakeup_pipe[1], &byte, 1);
}

static void on_mouse_change(int) { signal_input(); }
static void on_key_change(int) { signal_input(); }

void install_input_wakeup()
{
    if (wakeup_pipe[0] >= 0 || pipe2(wakeup_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    mouse_callback = on_mouse_change;
    keyboard_lowlevel_callback = on_key_change;
}

void rest_until_input(int ms)
{
    if (wakeup_pipe[0] < 0) {
        rest(1);
        return;
    }
    pollfd p{wakeup_pipe[0], POLLIN, 0};
    if (poll(&p, 1, ms) > 0) {
        char drain[64];
        while (read(wakeup_pipe[0], drain, sizeof drain) > 0) {
        }
    }
}

void latch_mouse()
{
    if (mouse_x != game.cur_mouse_x || mouse_y != game.cur_mouse_y || mouse_b != game.cur_mouse_b) {
        game.cur_mouse_x = mouse_x;
        game.cur_mouse_y = mouse_y;
        game.cur_mouse_b = mouse_b;
    }
    int x = game.cur_mouse_x, y = game.cur_mouse_y;
    if (x >= 41 && x <= 759 && y >= 31 && y <= 569 && game.tile_size > 0)
        game.hover_cell = (y - 30) / game.tile_size * game.grid_cols + (x - 40) / game.tile_size + 1;
}

void play_click_once()
{
    if (game.click_latch == 1)
        return;
    play_sample(game.snd_click, 255, 127, 1000, 0);
    game.click_latch = 1;
}

static int set_mode(int mode)
{
    return set_gfx_mode(mode == 0 ? GFX_AUTODETECT_WINDOWED : GFX_AUTODETECT, 800, 600, 0, 0);
}

void toggle_window_mode()
{
    if (!key[KEY_F11])
        return;
    int previous = game.window_mode;
    game.window_mode = previous + 1 > 1 ? 0 : previous + 1;
    int switched = set_mode(game.window_mode);
    // The release of F11 can be lost while the old window goes away, and the
    // game would then switch in every frame for good; a key still held comes
    // back with the keyboard's repeat.
    key[KEY_F11] = 0;
    if (switched == 0)
        return;
    // The frame loop needs a screen: go back to the mode we had.
    game.window_mode = previous;
    if (set_mode(previous) != 0)
        fail_and_exit("the graphics mode was lost while switching between window and full screen");
}
