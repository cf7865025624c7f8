// Screen transitions that bring the back buffer up from the middle, and the
// click wait with its blinking prompt; all three draw straight onto the screen.
#include "screens/screens.h"

#include "app/game_state.h"
#include "app/input.h"
#include "app/present.h"
#include "progress/progress.h"

// Spins until the timer has raised tick_count to `ticks`; reloaded on every check.
static void wait_ticks(int ticks)
{
    while (game.tick_count.load() < ticks) {
    }
}

void reveal_from_centre_x()
{
    for (int k = 0; k <= 400; k++) {
        wait_ticks(4);
        blit(game.buffer, screen, 400 - k, 0, 400 - k, 0, 2 * k, 600);
        game.tick_count.store(0);
    }
}

void reveal_from_centre_y()
{
    game.tick_count.store(0);
    for (int k = 0; k <= 300; k++) {
        wait_ticks(3);
        blit(game.buffer, screen, 0, 300 - k, 0, 300 - k, 800, 2 * k);
        game.tick_count.store(0);
    }
}

void wait_for_click()
{
    show_save_notice();
    if (game.window_mode == 0)
        show_mouse(screen);
    // Blink phase: one phase is 31 ticks; the prompt shows in phases 11 to 20.
    int phase = 0;
    // What the screen holds, so that a pass draws only what is not there yet.
    enum { screen_unknown, screen_plain, screen_prompt } shown = screen_unknown;
    for (;;) {
        if (mouse_b != 0)
            break;
        if (phase > 30)
            phase = 0;
        if (game.tick_count.load() > 30) {
            phase++;
            game.tick_count.store(0);
        }
        bool drew = false;
        if ((phase < 10 || phase > 20) && shown != screen_plain) {
            show_buffer();
            shown = screen_plain;
            drew = true;
        }
        if (phase >= 11 && phase <= 19 && shown != screen_prompt) {
            masked_blit(game.menu_image, screen, 180, 397, 300, 280, 200, 25);
            shown = screen_prompt;
            drew = true;
        }
        // Between two phases only a button or Esc can end the wait: the pass
        // sleeps until input comes or until about a tick before the next phase.
        int ticks_left = 31 - game.tick_count.load();
        if (!drew && ticks_left > 2)
            rest_until_input((ticks_left - 1) * 3);
        else
            rest(1);
        if (key[KEY_ESC]) {
            game.exit_pending = 1;
            break;
        }
    }
    if (game.window_mode == 0)
        show_mouse(nullptr);
}
