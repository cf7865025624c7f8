// Screen transitions that bring the back buffer up from the middle, and the
// click wait with its blinking prompt; all three draw straight onto the screen.
#include "screens/screens.h"

#include "core/game_state.h"
#include "core/input.h"
#include "core/present.h"
#include "facts/facts.h"
#include "platform/platform.h"
#include "progress/progress.h"

void reveal_from_centre_x()
{
    for (int k = 0; k <= screen_w / 2; k++) {
        wait_for_ticks(4);
        blit(game.resources.buffer, screen, screen_w / 2 - k, 0, screen_w / 2 - k, 0, 2 * k, screen_h);
        game.pace.tick_count.store(0);
    }
}

void reveal_from_centre_y()
{
    game.pace.tick_count.store(0);
    for (int k = 0; k <= screen_h / 2; k++) {
        wait_for_ticks(3);
        blit(game.resources.buffer, screen, 0, screen_h / 2 - k, 0, screen_h / 2 - k, screen_w, 2 * k);
        game.pace.tick_count.store(0);
    }
}

void wait_for_click()
{
    show_save_notice();
    if (game.shell.window_mode == 0)
        show_window_pointer(1);
    // Blink phase: one phase is 31 ticks, 31 phases a round; the prompt shows
    // in phases 11 to 20.
    int phase = 0;
    // What the screen holds, so that a pass draws only what is not there yet.
    enum { screen_unknown, screen_plain, screen_prompt } shown = screen_unknown;
    for (;;) {
        // Enter goes on as a click does; it is taken, so that it does nothing more.
        if (mouse_b != 0 || take_enter())
            break;
        int ticks = game.pace.tick_count.load();
        if (ticks > 30) {
            phase = (phase + ticks / 31) % 31;
            game.pace.tick_count.store(ticks % 31);
        }
        bool prompt = phase >= 11 && phase <= 20;
        if (!prompt && shown != screen_plain) {
            show_buffer();
            shown = screen_plain;
        }
        if (prompt && shown != screen_prompt) {
            masked_blit(game.resources.menu_image, screen, 180, 397, 300, 280, 200, 25);
            shown = screen_prompt;
        }
        // Only a button, a key or the blink's next change can change the screen:
        // the pass sleeps until input comes or the change is due.
        int phases_left = ((prompt ? 21 : 11) - phase + 31) % 31;
        int ticks_left = phases_left * 31 - game.pace.tick_count.load() % 31;
        rest_until_input(ticks_left > 0 ? ticks_left * 1000 / 330 + 1 : 1);
        // Esc, or the window's close button, asks to leave.
        if (key[KEY_ESC] || take_close_request()) {
            ask_to_leave();
            break;
        }
        // The next press or release, seen at the top of the next pass.
        pump_input();
    }
    if (game.shell.window_mode == 0)
        show_window_pointer(0);
}
