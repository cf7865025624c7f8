// Input sampling: the mouse latch with the cell under the pointer, key presses
// taken one at a time, the click sound guarded by its latch, and the switch
// between window and full screen.
#include "core/input.h"

#include "board/rules.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "platform/platform.h"

void rest_until_input(int ms)
{
    wait_for_input(ms);
}

void wait_for_ticks(int ticks)
{
    for (;;) {
        // Input keeps being applied as it comes, as it was while the game did not look.
        pump_input();
        int ms = run_due_ticks();
        int needed = ticks - game.pace.tick_count.load();
        if (needed <= 0)
            return;
        // One rest up to the tick waited for, as nothing is drawn before it.
        // Without the window's tick (headless) the ticks come from elsewhere at their own pace.
        rest_ms(ms < 0 ? 0 : ms + (needed - 1) * 1000 / ticks_per_second);
    }
}

void wait_for_press()
{
    for (;;) {
        if (mouse_b != 0 || key[KEY_ENTER] || key[KEY_ENTER_PAD])
            return;
        if (key[KEY_ESC] || take_close_request()) {
            ask_to_leave();
            return;
        }
        wait_for_input(-1);
        pump_input();
    }
}

void latch_mouse()
{
    pump_input();
    if (mouse_x != game.pointer.cur_mouse_x || mouse_y != game.pointer.cur_mouse_y || mouse_b != game.pointer.cur_mouse_b) {
        game.pointer.cur_mouse_x = mouse_x;
        game.pointer.cur_mouse_y = mouse_y;
        game.pointer.cur_mouse_b = mouse_b;
        // The mouse is back in use: the keyboard's cursor gives way to the pointer.
        game.pointer.key_cell = 0;
    }
    int cell = cell_at(game.pointer.cur_mouse_x, game.pointer.cur_mouse_y, game.grid.tile_size, game.grid.grid_cols);
    if (cell > 0)
        game.pointer.hover_cell = cell;
}

bool pointer_in(const area &a)
{
    return a.holds(game.pointer.cur_mouse_x, game.pointer.cur_mouse_y);
}

bool take_key(int k)
{
    if (!key[k])
        return false;
    key[k] = 0;
    return true;
}

bool take_enter()
{
    bool main = take_key(KEY_ENTER);
    bool pad = take_key(KEY_ENTER_PAD);
    return main || pad;
}

void release_click_latch()
{
    game.pointer.click_latch = 0;
}

void ask_to_leave()
{
    game.shell.exit_pending = 1;
}

void stay_in_game()
{
    game.shell.exit_pending = 0;
}

void play_click_once()
{
    if (game.pointer.click_latch == 1)
        return;
    play_sample(game.resources.snd_click, 255, 127, 1000, 0);
    game.pointer.click_latch = 1;
}

bool toggle_window_mode()
{
    if (!key[KEY_F11])
        return true;
    int previous = game.shell.window_mode;
    game.shell.window_mode = previous + 1 > 1 ? 0 : previous + 1;
    bool switched = set_full_screen(game.shell.window_mode);
    // The key is taken: the switch happens once for each press.
    key[KEY_F11] = 0;
    if (switched)
        return true;
    // The frame loop needs a screen: go back to the mode we had.
    game.shell.window_mode = previous;
    return set_full_screen(previous);
}
