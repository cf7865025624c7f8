// Input sampling: the mouse latch with the cell under the pointer, the click
// sound guarded by its latch, and the switch between window and full screen.
#include "app/input.h"

#include "app/game_state.h"
#include "app/startup.h"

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
