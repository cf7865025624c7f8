// The spine of the game: menu, thumbnail sheet and progress, then rounds made of
// frames, with the exit confirmation laid over them.
#include "app/main_loop.h"

#include <string>

#include "app/photo_drop.h"
#include "app/startup.h"
#include "board/board.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/players.h"
#include "core/present.h"
#include "facts/facts.h"
#include "pictures/pictures.h"
#include "platform/platform.h"
#include "progress/progress.h"
#include "screens/screens.h"

static void frame(const area &a, int colour)
{
    rect(game.resources.buffer, a.x, a.y, a.right(), a.bottom(), colour);
}

static void fill(const area &a, int colour)
{
    rectfill(game.resources.buffer, a.x, a.y, a.right(), a.bottom(), colour);
}

// The answers' outlines, the lit one brighter: what Enter would press.
static void draw_exit_answers()
{
    frame(tak_frame, game.exit_box.exit_tak_lit ? exit_answer_frame_lit : exit_answer_frame);
    frame(nie_frame, game.exit_box.exit_tak_lit ? exit_answer_frame : exit_answer_frame_lit);
}

static void draw_exit_box()
{
    BITMAP *b = game.resources.buffer;
    fill(exit_box, exit_box_rim);
    frame(exit_box, 0);
    fill(exit_box_face, exit_box_face_colour);
    frame(exit_box_face, 0);
    textprintf_centre_ex(b, game.resources.font_small, 400, 265, exit_question_colour, -1, "Na pewno?");
    textprintf_ex(b, game.resources.font_small, 350, 291, exit_answer_label, -1, "TAK");
    textprintf_ex(b, game.resources.font_small, 420, 291, exit_answer_label, -1, "NIE");
    draw_exit_answers();
}

// Moves the light to TAK (1) or NIE (0) and shows it.
static void light_exit_answer(int tak)
{
    if (game.exit_box.exit_tak_lit == tak)
        return;
    game.exit_box.exit_tak_lit = tak;
    draw_exit_answers();
    show_buffer();
}

// The box closes on NIE; the next one opens with NIE lit again.
static void answer_nie()
{
    stay_in_game();
    game.exit_box.exit_tak_lit = 0;
}

// Left and Right move the light, Enter presses the lit answer, Esc is NIE; the
// pointer lights the answer under it, and every left press is held until it is
// released. True when the player chose TAK or asked to close the window once more.
static bool run_exit_confirmation()
{
    for (;;) {
        if (take_close_request())
            return true;
        bool left = take_key(KEY_LEFT), right = take_key(KEY_RIGHT);
        if (left != right)
            light_exit_answer(left ? 1 : 0);
        bool esc = take_key(KEY_ESC), enter = take_enter();
        if (enter && !esc && game.exit_box.exit_tak_lit)
            return true;
        if (enter || esc) {
            answer_nie();
            return false;
        }
        if (pointer_in(tak_zone)) {
            light_exit_answer(1);
            if (game.pointer.cur_mouse_b == 1)
                return true;
        }
        if (pointer_in(nie_zone)) {
            light_exit_answer(0);
            if (game.pointer.cur_mouse_b == 1)
                answer_nie();
        }
        if (game.pointer.cur_mouse_b != 1)
            return false;
        rest_ms(11);
        latch_mouse();
    }
}

frame_end play_frame()
{
    // A frame that starts in the state in which the last one started and ended
    // would draw exactly what the screen shows: it only polls.
    fade_home_glow();
    unsigned long long start_hash = state_hash();
    bool quiet = start_hash == game.pace.quiet_hash;

    if (game.round.placed_count < game.grid.tile_count) {
        if (!quiet) {
            int moves = game.round.move_count;
            blit(game.resources.board_snapshot, game.resources.buffer, 0, 0, 0, 0, screen_w, screen_h);
            // Under the exit confirmation the keys answer it.
            if (game.shell.exit_pending == 0)
                handle_board_keys();
            handle_drag();
            // Kept after every move: a power cut, or a browser's tab closed, warns no one.
            if (game.round.move_count != moves)
                save_board();
            count_placed_tiles();
            draw_status_line();
            draw_preview();
            draw_grid_overlay();
            draw_home_glow();
            draw_home_marks();
            handle_bottom_bar();
            if (game.shell.exit_pending == 1)
                draw_exit_box();
        }
    }
    if (!quiet)
        masked_blit(game.resources.cursor_image, game.resources.buffer, 0, 0, game.pointer.cur_mouse_x, game.pointer.cur_mouse_y, 18, 22);

    // On a finished picture nothing restores the buffer, so the box asked for in
    // a completion click wait is drawn over a saved copy of what lies under it.
    // It is drawn in quiet frames too: the exit confirmation shows the buffer
    // whenever the pointer rests on TAK or NIE, and the box must be in it.
    bool box_over_finished = game.round.placed_count > game.grid.tile_count && game.shell.exit_pending == 1;
    if (box_over_finished) {
        blit(game.resources.buffer, game.resources.tile_buffer, exit_box.x, exit_box.y, 0, 0, exit_box.w, exit_box.h);
        draw_exit_box();
    }
    // An idle frame sleeps until input comes, and the latch then takes it in:
    // the next frame starts from the new state and draws it.
    // While a glow fades, only until its next step is due.
    if (quiet)
        rest_until_input(game.drag.glow_step > 0 ? 1000 * home_glow_ticks / home_glow_steps / ticks_per_second : -1);
    latch_mouse();
    // The window's close button asks as WYJSCIE does; asked again, it leaves.
    if (game.shell.exit_pending != 1 && take_close_request())
        ask_to_leave();
    if (game.shell.exit_pending == 1 && run_exit_confirmation())
        return game_over;
    // A photo dropped on the window in play becomes the picture, and the round
    // starts again with it; dropped at any other moment, it does nothing.
    std::string dropped;
    if (take_dropped_file(dropped) && game.round.placed_count < game.grid.tile_count && game.shell.exit_pending == 0 &&
        take_dropped_photo(dropped))
        return round_over;
    // Enter goes on from a finished picture as a left press does. In play it is
    // left for the board's keys in the next frame, and under the exit
    // confirmation that box has taken it.
    bool finished = game.round.placed_count > game.grid.tile_count;
    bool enter = finished && game.shell.exit_pending == 0 && take_enter();
    if (finished && (game.pointer.cur_mouse_b == 1 || enter)) {
        game.round.placed_count = 0;
        return round_over;
    }
    if (!quiet) {
        show_buffer();
        present_screen();
    }
    if (box_over_finished)
        blit(game.resources.tile_buffer, game.resources.buffer, 0, 0, exit_box.x, exit_box.y, exit_box.w, exit_box.h);
    std::string reason;
    if (!check_picture_done(reason))
        fail_and_exit(reason.c_str());
    if (!toggle_window_mode())
        fail_and_exit("the window was lost while switching between window and full screen");
    game.pace.quiet_hash = state_hash() == start_hash ? start_hash : 0;
    return frame_goes_on;
}

void set_up_round()
{
    game.round.round_in_play = 0;
    setup_grid();
    std::string reason;
    if (!load_round_picture(reason) || !add_thumbnail(reason))
        fail_and_exit(reason.c_str());
    play_round_intro();
    // While the round is played, whatever thumbnails a sheet to come lacks.
    read_thumbnails_ahead();
    draw_bottom_bar();
    // A board left unfinished at this level and picture comes back instead of a shuffle.
    if (!restore_board()) {
        shuffle_board();
        game.round.move_count = 0;
    }
    game.round.round_in_play = 1;
    game.pace.quiet_hash = 0;
    // Whatever button started this round must be let go before a tile can be
    // picked up. The latch takes the button as it is now: the menu lets go of
    // the press it chose with, though it may still be held.
    block_drag();
    latch_mouse();
    // Files dropped before the round was in play (on the menu, in the intro) are passed over.
    std::string dropped;
    take_dropped_file(dropped);
}

// Rounds after rounds until Esc, the exit entry of the menu or TAK.
static void play_rounds()
{
    while (!key[KEY_ESC]) {
        if (game.shell.exit_pending == 1)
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
    if (game.players.players_unready)
        tell_players_not_ready();
    // Once there is a second player, the game asks who plays.
    if (game.players.player_count > 1)
        run_players_screen(0);
    if (game.shell.exit_pending == 1)
        return;
    // Whichever level is chosen, its picture is on its way while the menu shows.
    fetch_round_pictures_ahead();
    run_menu();
    show_window_pointer(0);
    // The rebuild reads the first round's picture ahead while its steps go on.
    std::string reason;
    if (!rebuild_thumb_sheet(reason))
        fail_and_exit(reason.c_str());
    load_progress();
    play_rounds();
    // Whichever way the player left, a board in the middle of its round is
    // kept, and so are the thumbnails read ahead.
    save_board();
    stop_reading_thumbnails_ahead();
    keep_thumbnails();
}

// A solved picture was saved the moment it was solved; the board in the middle
// of its round is kept as by any way out.
void leave_on_signal()
{
    save_board();
    stop_reading_thumbnails_ahead();
    close_and_exit(0);
}
