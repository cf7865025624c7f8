// The spine of the game: menu, thumbnail sheet and progress, then rounds made of
// frames, with the exit confirmation laid over them.
#include "app/main_loop.h"

#include "app/game_state.h"
#include "app/input.h"
#include "app/present.h"
#include "board/board.h"
#include "platform/platform.h"
#include "progress/progress.h"
#include "screens/screens.h"

// The exit confirmation's box and its buttons (inclusive corners).
enum { box_x = 330, box_y = 250, box_w = 141, box_h = 71 };

static void draw_exit_box()
{
    BITMAP *b = game.buffer;
    rectfill(b, 330, 250, 470, 320, makecol(222, 22, 22));
    rect(b, 330, 250, 470, 320, 0);
    rectfill(b, 335, 255, 465, 315, 1040);
    rect(b, 335, 255, 465, 315, 0);
    textprintf_centre_ex(b, game.font_small, 400, 265, 3987, -1, "Na pewno?");
    rect(b, 340, 290, 394, 310, 840);
    textprintf_ex(b, game.font_small, 350, 291, 1987, -1, "TAK");
    rect(b, 405, 290, 460, 310, 840);
    textprintf_ex(b, game.font_small, 420, 291, 1987, -1, "NIE");
}

static bool pointer_in(int x0, int x1, int y0, int y1)
{
    return game.cur_mouse_x >= x0 && game.cur_mouse_x <= x1 && game.cur_mouse_y >= y0 && game.cur_mouse_y <= y1;
}

// Holds every left press until it is released; true when the player chose TAK
// or asked to close the window once more.
static bool run_exit_confirmation()
{
    do {
        if (close_requested())
            return true;
        latch_mouse();
        if (pointer_in(341, 394, 291, 309)) {
            rect(game.buffer, 340, 290, 394, 310, 1876);
            show_buffer();
            if (game.cur_mouse_b == 1)
                return true;
        }
        if (pointer_in(406, 459, 291, 309)) {
            rect(game.buffer, 405, 290, 460, 310, 1876);
            show_buffer();
            if (game.cur_mouse_b == 1)
                game.exit_pending = 0;
        }
        if (game.cur_mouse_b == 1)
            rest_ms(11);
    } while (game.cur_mouse_b == 1);
    return false;
}

frame_end play_frame()
{
    // A frame that starts in the state in which the last one started and ended
    // would draw exactly what the screen shows: it only polls.
    unsigned long long start_hash = state_hash();
    bool quiet = start_hash == game.quiet_hash;

    if (game.placed_count < game.tile_count) {
        if (!quiet) {
            blit(game.board_snapshot, game.buffer, 0, 0, 0, 0, 800, 600);
            handle_board_keys();
            handle_drag();
            draw_status_line();
            draw_preview();
            draw_grid_overlay();
            handle_bottom_bar();
            if (game.exit_pending == 1)
                draw_exit_box();
        }
    }
    if (!quiet)
        masked_blit(game.cursor_image, game.buffer, 0, 0, game.cur_mouse_x, game.cur_mouse_y, 18, 22);

    // On a finished picture nothing restores the buffer, so the box asked for in
    // a completion click wait is drawn over a saved copy of what lies under it.
    // It is drawn in quiet frames too: the exit confirmation shows the buffer
    // whenever the pointer rests on TAK or NIE, and the box must be in it.
    bool box_over_finished = game.placed_count > game.tile_count && game.exit_pending == 1;
    if (box_over_finished) {
        blit(game.buffer, game.tile_buffer, box_x, box_y, 0, 0, box_w, box_h);
        draw_exit_box();
    }
    // An idle frame sleeps until input comes, and the latch then takes it in:
    // the next frame starts from the new state and draws it.
    if (quiet)
        rest_until_input(-1);
    latch_mouse();
    // The window's close button asks as WYJSCIE does; asked again, it leaves.
    if (game.exit_pending != 1 && close_requested())
        game.exit_pending = 1;
    if (game.exit_pending == 1 && run_exit_confirmation())
        return game_over;
    // Enter goes on from a finished picture as a left press does; under the exit
    // confirmation it does nothing, as a press off its buttons.
    bool enter = take_enter() && game.exit_pending == 0;
    if (game.placed_count > game.tile_count && (game.cur_mouse_b == 1 || enter)) {
        game.placed_count = 0;
        return round_over;
    }
    if (!quiet) {
        show_buffer();
        present_screen();
    }
    if (box_over_finished)
        blit(game.tile_buffer, game.buffer, 0, 0, box_x, box_y, box_w, box_h);
    check_picture_done();
    toggle_window_mode();
    game.quiet_hash = state_hash() == start_hash ? start_hash : 0;
    return frame_goes_on;
}

void set_up_round()
{
    game.round_in_play = 0;
    setup_grid();
    load_round_picture();
    add_thumbnail();
    play_round_intro();
    draw_bottom_bar();
    // A board left unfinished at this level and picture comes back instead of a shuffle.
    if (!restore_board()) {
        shuffle_board();
        game.move_count = 0;
    }
    game.round_in_play = 1;
    game.quiet_hash = 0;
    // Whatever button started this round must be let go before a tile can be picked up.
    game.drag_blocked = 1;
}

// Rounds after rounds until Esc, the exit entry of the menu or TAK.
static void play_rounds()
{
    while (!key[KEY_ESC]) {
        if (game.exit_pending == 1)
            return;
        set_up_round();
        frame_end end = frame_goes_on;
        while (end == frame_goes_on && !key[KEY_ESC])
            end = play_frame();
        if (end == game_over)
            return;
    }
}

void play_game()
{
    show_window_pointer(1);
    run_menu();
    show_window_pointer(0);
    rebuild_thumb_sheet();
    load_progress();
    play_rounds();
    // Whichever way the player left, a board in the middle of its round is kept.
    save_board();
}
