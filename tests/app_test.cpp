// The shell: start-up state and failures, the mouse latch, the click latch, the
// frame's exit confirmation and finished-picture phase, and every way out.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include <SDL.h>

#include "app/main_loop.h"
#include "app/startup.h"
#include "board/board.h"
#include "core/game_state.h"
#include "core/input.h"
#include "facts/facts.h"
#include "harness.h"
#include "pixels.h"

namespace {

// Gives each test a newly loaded game and takes it down afterwards. The tests feed input straight
// into Allegro's globals (mouse_x, mouse_y, mouse_b, key) and read the outcome from the one global
// game and from pixels of screen, so a test that runs several cases must itself undo what the case
// before left behind.
class shell : public ::testing::Test {
protected:
    void SetUp() override { harness_load_game(); }
    void TearDown() override
    {
        // Ticks stop before the game is unloaded, so none arrives while its resources go. ways_out
        // stops them in its own TearDown and then comes here, so harness_stop_ticks must bear a
        // second call.
        harness_stop_ticks();
        harness_unload_game();
    }
};

} // namespace

TEST_F(shell, start_up_leaves_teal_buffer_black_sheet_and_every_handle)
{
    // A count equal to the whole area means that not one pixel has another colour.
    EXPECT_EQ(count_colour(game.resources.buffer, 0, 0, screen_w, screen_h, round_background), screen_w * screen_h);
    EXPECT_EQ(count_colour(game.resources.thumb_sheet, 0, 0, screen_w, screen_h, 0), screen_w * screen_h);
    EXPECT_EQ(game.resources.tile_buffer->w, 180);
    // The handles have different types, so each is cast to void * to let one loop check them all.
    for (void *handle : {(void *)game.resources.picture, (void *)game.resources.board_snapshot, (void *)game.resources.cursor_image,
                         (void *)game.resources.menu_image, (void *)game.resources.font_small, (void *)game.resources.font_large,
                         (void *)game.resources.snd_click, (void *)game.resources.snd_tile, (void *)game.resources.snd_bonus,
                         (void *)game.resources.snd_home})
        EXPECT_NE(handle, nullptr);
    EXPECT_FALSE(game.resources.music.empty());
    // The samples are read by the game itself before Allegro starts: they must hold sound.
    EXPECT_GT(game.resources.snd_tile->len, 100u);
    EXPECT_GT(game.resources.snd_tile->freq, 8000);
}

// Start-up as far as it goes headless: the samples read before main are
// checked as init_graphics does, then the bitmaps, fonts and images.
void start_with_the_files_there()
{
    // A sample that could not be read stays null here; the failure is raised only by the loop
    // below, which pairs each pointer with its path by index. The two arrays must therefore keep
    // the same order.
    load_samples();
    const char *sample_paths[] = {"muz/take.wav", "muz/snd1.wav", "muz/bonus.wav", "muz/home.wav"};
    SAMPLE *samples[] = {game.resources.snd_click, game.resources.snd_tile, game.resources.snd_bonus, game.resources.snd_home};
    for (int i = 0; i < 4; i++)
        if (!samples[i])
            fail_and_exit((std::string("cannot load ") + sample_paths[i]).c_str());
    create_game_resources();
    // Reached only when every file loaded. Exit code 0 then fails the test, which expects code 1.
    std::exit(0);
}

// For each file, builds a temporary folder with its own data folders, removes that one file and
// runs the start-up in a child process. The child must exit with code 1 and name the file on
// stderr; the exit does not touch the test process, which goes on to the next case.
TEST(start_up, a_missing_data_file_stops_the_game_naming_it)
{
    harness_start();
    struct case_ {
        const char *removed;
        const char *named;
    } cases[] = {
        {"muz/take.wav", "muz/take.wav"},
        {"muz/snd1.wav", "muz/snd1.wav"},
        {"muz/home.wav", "muz/home.wav"},
        {"grafika/arialbd16.pcx", "grafika/arialbd16.pcx"},
        {"grafika/kursor.png", "grafika/kursor.png"},
        {"grafika/menu2.png", "grafika/menu2.png"},
    };
    namespace fs = std::filesystem;
    for (const case_ &c : cases) {
        SCOPED_TRACE(c.removed);
        harness_enter_temp_dir();
        harness_own_data_folder("grafika", false);
        harness_own_data_folder("muz", false);
        fs::remove(c.removed);
        // The last argument is a regular expression searched for in the child's stderr, so text
        // around the file name does not matter.
        EXPECT_EXIT(start_with_the_files_there(),
                    ::testing::ExitedWithCode(1), c.named);
        harness_leave_temp_dir();
    }
}

TEST_F(shell, latch_mouse_sets_the_cell_under_the_board_point_only)
{
    // The board spans x 41 to 759 and y 31 to 569; the cell is (y - 30) / tile_size * cols + (x -
    // 40) / tile_size + 1 in whole numbers. With tile 180 the point 759,569 gives row 2, column 3:
    // 2 * 4 + 3 + 1 = 12. With tile 60 the point 100,90 gives 1 * 12 + 1 + 1 = 14. The points at x
    // 40 or 760 and y 30 or 570 are already off the board.
    struct case_ {
        int tile_size, cols, x, y, hover_before, hover_after;
    } cases[] = {
        {180, 4, 41, 31, 0, 1},     {180, 4, 759, 569, 0, 12},  {36, 20, 759, 569, 0, 300},
        {36, 20, 41, 31, 7, 1},     {180, 4, 220, 100, 0, 2},   {180, 4, 40, 100, 5, 5},
        {180, 4, 100, 30, 5, 5},    {180, 4, 760, 100, 5, 5},   {180, 4, 100, 570, 5, 5},
        {90, 8, 130, 100, 0, 2},    {60, 12, 100, 90, 0, 14},   {45, 16, 84, 74, 0, 1},
    };
    for (const case_ &c : cases) {
        SCOPED_TRACE(::testing::Message() << "tile " << c.tile_size << " at " << c.x << "," << c.y);
        game.grid.tile_size = c.tile_size;
        game.grid.grid_cols = c.cols;
        // The cases off the board start from 5 and expect 5: such a point leaves the last cell
        // standing and does not clear it to 0.
        game.pointer.hover_cell = c.hover_before;
        mouse_x = c.x;
        mouse_y = c.y;
        mouse_b = 2;
        latch_mouse();
        EXPECT_EQ(game.pointer.cur_mouse_x, c.x);
        EXPECT_EQ(game.pointer.cur_mouse_y, c.y);
        EXPECT_EQ(game.pointer.cur_mouse_b, 2);
        EXPECT_EQ(game.pointer.hover_cell, c.hover_after);
    }
}

// The pointer stays at 759,569 while the tiles shrink from 180 to 90: row 5, column 7 of 8 gives 5
// * 8 + 7 + 1 = 48. A latch that skipped its work for an unmoved pointer would keep 12.
TEST_F(shell, latch_mouse_recomputes_the_cell_when_the_grid_changes_under_a_still_pointer)
{
    mouse_x = 759;
    mouse_y = 569;
    game.grid.tile_size = 180;
    game.grid.grid_cols = 4;
    latch_mouse();
    EXPECT_EQ(game.pointer.hover_cell, 12);
    game.grid.tile_size = 90;
    game.grid.grid_cols = 8;
    latch_mouse();
    EXPECT_EQ(game.pointer.hover_cell, 48);
}

TEST_F(shell, the_click_sounds_once_until_its_latch_is_cleared)
{
    play_click_once();
    play_click_once();
    // Fatal on a mismatch, because the lines below index the first entry.
    ASSERT_EQ(played_samples().size(), 1u);
    EXPECT_EQ(played_samples()[0].sample, game.resources.snd_click);
    EXPECT_EQ(played_samples()[0].volume, 255);
    EXPECT_EQ(played_samples()[0].pan, 127);
    EXPECT_EQ(played_samples()[0].frequency, game.resources.snd_click->freq);
    // Clearing the latch by hand stands in for the code that re-arms the sound between clicks;
    // without it the third call would stay silent like the second.
    game.pointer.click_latch = 0;
    play_click_once();
    EXPECT_EQ(played_samples().size(), 2u);
}

namespace {

// A round of level 1 laid out and in play, the pointer resting off the board.
void set_up_round_in_play()
{
    game.grid.tile_size = 180;
    game.grid.level = 1;
    setup_grid();
    // A plain colour of its own for the board's picture, so that a test can tell from one pixel
    // that the confirmation box has gone and the board shows again.
    clear_to_color(game.resources.board_snapshot, makecol(0, 99, 99));
    game.round.placed_count = 0;
    // Tiles 1 and 2 change places, so the picture is not yet solved. The other cells keep what
    // setup_grid gave them; the keyboard test relies on cell 5 holding tile 5.
    game.grid.board[1] = 2;
    game.grid.board[2] = 1;
    mouse_x = 10;
    mouse_y = 10;
    mouse_b = 0;
    // Latches the resting pointer at once, so that the next frame does not start from the position
    // or button of an earlier case. exit_pending is not set here; a test that needs it sets it
    // after this call.
    latch_mouse();
}

} // namespace

TEST_F(shell, the_exit_confirmation_answers_tak_and_nie_on_their_zones)
{
    // TAK answers from x 341 and NIE up to x 459, both down to y 309; one pixel further, at x 340
    // or y 310, the press counts for nothing and the box stays up. TAK ends the game with
    // exit_pending still 1, NIE clears it.
    struct case_ {
        const char *name;
        int x, y;
        frame_end end;
        int exit_pending_after;
    } cases[] = {
        {"TAK, left edge", 341, 291, game_over, 1},
        {"TAK, bottom right", 394, 309, game_over, 1},
        {"NIE", 430, 300, frame_goes_on, 0},
        {"NIE, right edge", 459, 309, frame_goes_on, 0},
        {"left of TAK", 340, 300, frame_goes_on, 1},
        {"between the buttons", 400, 300, frame_goes_on, 1},
        {"below NIE", 430, 310, frame_goes_on, 1},
    };
    for (const case_ &c : cases) {
        SCOPED_TRACE(c.name);
        set_up_round_in_play();
        game.shell.exit_pending = 1;
        move_and_press(c.x, c.y, 1);
        press_button_later(0, 30); // the loop holds the press until it is released
        EXPECT_EQ(play_frame(), c.end);
        EXPECT_EQ(game.shell.exit_pending, c.exit_pending_after);
        mouse_b = 0;
        // Longer than the 30 ms of the delayed release, so that it lands before the next case
        // presses; a late one would let go of the wrong press.
        sleep_ms(40);
    }
}

TEST_F(shell, the_confirmation_box_is_drawn_while_an_exit_is_pending)
{
    set_up_round_in_play();
    game.shell.exit_pending = 1;
    EXPECT_EQ(play_frame(), frame_goes_on);
    // Three points of the box: its edge, its face and the left outline of TAK, which is unlit here
    // because the pointer is elsewhere.
    EXPECT_EQ(getpixel(screen, 331, 251), makecol(222, 22, 22));
    EXPECT_EQ(getpixel(screen, 336, 256), 1040);
    EXPECT_EQ(getpixel(screen, 340, 300), 840);

    // Hovering TAK lights its outline.
    move_and_press(360, 300, 0);
    play_frame();
    EXPECT_EQ(getpixel(screen, 340, 300), 1876);
}

// The press starts outside both answers and is never released. One play_frame call must follow the
// pointer for as long as the button is down and answer as soon as it reaches TAK, 30 ms later.
TEST_F(shell, sliding_onto_tak_with_the_button_held_ends_the_game)
{
    set_up_round_in_play();
    game.shell.exit_pending = 1;
    move_and_press(200, 200, 1);
    std::thread slide([] {
        sleep_ms(30);
        mouse_x = 360;
        mouse_y = 300;
    });
    EXPECT_EQ(play_frame(), game_over);
    // A thread must be joined before its object is destroyed, or the whole test program
    // terminates.
    slide.join();
}

TEST_F(shell, only_the_left_button_alone_or_enter_leaves_a_finished_picture)
{
    // Level 1 has 12 tiles, so a finished picture stands at placed_count 13, and a round that ends
    // puts it back to 0. Buttons are a bit mask: 1 left, 2 right, 3 both. A case that omits the
    // last two fields has no exit pending and expects that to stay so.
    struct case_ {
        int buttons;
        frame_end end;
        int placed_after;
        int enter;            // an Enter key down, 0 for none
        int exit_pending = 0; // the exit confirmation is up
        int exit_pending_after = exit_pending;
    } cases[] = {{0, frame_goes_on, 13, 0},         {2, frame_goes_on, 13, 0},
                 {3, frame_goes_on, 13, 0},         {1, round_over, 0, 0},
                 {0, round_over, 0, KEY_ENTER},     {0, round_over, 0, KEY_ENTER_PAD},
                 // Under the exit confirmation Enter presses its lit answer, NIE.
                 {0, frame_goes_on, 13, KEY_ENTER, 1, 0}};
    for (const case_ &c : cases) {
        SCOPED_TRACE(::testing::Message() << "buttons " << c.buttons << ", key " << c.enter << ", exit pending "
                                          << c.exit_pending);
        set_up_round_in_play();
        // One more than the number of tiles marks the picture as already shown whole, so the frame
        // waits for the player to go on and does not play the celebration.
        game.round.placed_count = game.grid.tile_count + 1;
        game.shell.exit_pending = c.exit_pending;
        move_and_press(300, 300, c.buttons);
        if (c.enter)
            key[c.enter] = 1;
        EXPECT_EQ(play_frame(), c.end);
        EXPECT_EQ(game.round.placed_count, c.placed_after);
        if (c.enter) {
            EXPECT_EQ(key[c.enter], 0) << "taken, so that the next round does not see it";
        }
        EXPECT_EQ(game.shell.exit_pending, c.exit_pending_after);
    }
}

// wait_for_press only notices Enter, while wait_for_click takes it through take_enter. If the
// first wait took the key, the click wait after it would not see it and the player would have to
// press again.
TEST_F(shell, the_press_wait_ends_on_a_button_or_enter_and_leaves_enter_to_the_click_wait)
{
    struct case_ {
        const char *name;
        int buttons, enter, esc;
        int exit_pending_after;
    } cases[] = {
        {"left button", 1, 0, 0, 0},
        {"Enter", 0, KEY_ENTER, 0, 0},
        {"keypad Enter", 0, KEY_ENTER_PAD, 0, 0},
        {"Esc", 0, 0, 1, 1},
    };
    for (const case_ &c : cases) {
        SCOPED_TRACE(c.name);
        game.shell.exit_pending = 0;
        // hold_input takes Esc before Enter, the other way round from the fields of the case.
        hold_input(c.buttons, c.esc, c.enter);
        wait_for_press();
        EXPECT_EQ(game.shell.exit_pending, c.exit_pending_after);
        if (c.enter) {
            EXPECT_EQ(key[c.enter], 1) << "left for the click wait";
        }
        // The wait leaves the input as it found it, so it is let go by hand; otherwise the next
        // case would end on the old press.
        mouse_b = 0;
        key[KEY_ESC] = 0;
        if (c.enter)
            key[c.enter] = 0;
    }
    // Nothing down yet: a later Enter ends it.
    game.shell.exit_pending = 0;
    // Here the wait begins with nothing down, which shows that it keeps reading input and does not
    // just test it once on entry.
    press_key_later(KEY_ENTER, 30);
    wait_for_press();
    EXPECT_EQ(game.shell.exit_pending, 0);
    key[KEY_ENTER] = 0;
}

// Runs frames until the game has applied every queued event (and a few more,
// for what the last one leads to), or until one ends the frame loop.
static frame_end frames_through_queued_input()
{
    frame_end end = frame_goes_on;
    // Counts frames in a row that began with an empty queue and stops after three. One key that
    // the first frame takes costs four frames: one with it queued, three without.
    for (int idle = 0; idle < 3 && end == frame_goes_on;) {
        // Peeks without removing anything, and before the frame, because the frame itself empties
        // the queue.
        bool queued = SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
        end = play_frame();
        idle = queued ? 0 : idle + 1;
    }
    return end;
}

// Keys typed while the frames are idle, as the window delivers them (a press,
// then a release): each acts once, in the next frames.
TEST_F(shell, keys_typed_in_a_still_round_move_the_cursor_and_swap)
{
    struct case_ {
        const char *name;
        SDL_Scancode enter;
    } cases[] = {{"Enter", SDL_SCANCODE_RETURN}, {"keypad Enter", SDL_SCANCODE_KP_ENTER}};
    for (const case_ &c : cases) {
        SCOPED_TRACE(c.name);
        set_up_round_in_play();
        game.drag.drag_blocked = 0;
        // With key_cell 0 no cursor is shown yet, so the first arrow only brings it up at cell 1
        // and does not move it.
        game.pointer.key_cell = 0;
        game.round.move_count = 0;
        for (int i = 0; i < 3; i++)
            play_frame();
        // quiet_hash is not 0 once a frame has found nothing new to draw. The keys must also work
        // from that state, so the test makes sure of it first.
        ASSERT_NE(game.pace.quiet_hash, 0u) << "the round is idle";
        // Shown at the top-left, cell 1 picked up, down to cell 5, swapped with it.
        for (SDL_Scancode k : {SDL_SCANCODE_RIGHT, c.enter, SDL_SCANCODE_DOWN, c.enter}) {
            type_key(k);
            // Each key gets its own frames before the next is typed. From cell 1, Down adds the 4
            // columns and gives 5; the second Enter swaps, so tile 2 goes to cell 5 and tile 5 to
            // cell 1.
            frames_through_queued_input();
        }
        EXPECT_EQ(game.pointer.key_cell, 5);
        EXPECT_EQ(game.round.move_count, 1);
        EXPECT_EQ(game.grid.board[1], 5);
        EXPECT_EQ(game.grid.board[5], 2);
        EXPECT_EQ(getpixel(screen, game.grid.cell_x[5], game.grid.cell_y[5] + 50), makecol(0, 255, 0)) << "the cursor shows";
    }
}

// The exit confirmation answered from the keyboard alone: NIE is lit as the box
// opens, Left and Right move the light, Enter presses the lit answer, Esc is NIE.
TEST_F(shell, the_keys_answer_the_exit_confirmation)
{
    // The light does not wrap round: Left twice still rests on TAK. In the hammered case the first
    // Enter closes the box and the rest fall to the board, where they swap nothing. tak_lit_after
    // is checked after a closed box as well.
    struct case_ {
        const char *name;
        std::vector<SDL_Scancode> keys;
        frame_end end;
        int exit_pending_after;
        int tak_lit_after;
    } cases[] = {
        {"Enter at once: NIE", {SDL_SCANCODE_RETURN}, frame_goes_on, 0, 0},
        {"Enter hammered: NIE, then the board's", {SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER},
         frame_goes_on, 0, 0},
        {"Esc: NIE", {SDL_SCANCODE_ESCAPE}, frame_goes_on, 0, 0},
        {"Left, Enter: TAK", {SDL_SCANCODE_LEFT, SDL_SCANCODE_RETURN}, game_over, 1, 1},
        {"Left, keypad Enter: TAK", {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_ENTER}, game_over, 1, 1},
        {"Left twice, Enter: TAK", {SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT, SDL_SCANCODE_RETURN}, game_over, 1, 1},
        {"Left, Right, Enter: NIE", {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RETURN}, frame_goes_on, 0, 0},
        {"Left, Esc: NIE", {SDL_SCANCODE_LEFT, SDL_SCANCODE_ESCAPE}, frame_goes_on, 0, 0},
        {"Left: TAK lit, the box stays", {SDL_SCANCODE_LEFT}, frame_goes_on, 1, 1},
        {"Left, Right: NIE lit, the box stays", {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, frame_goes_on, 1, 0},
        {"Up and Down do nothing", {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN}, frame_goes_on, 1, 0},
    };
    for (const case_ &c : cases) {
        SCOPED_TRACE(c.name);
        set_up_round_in_play();
        game.shell.exit_pending = 1;
        game.exit_box.exit_tak_lit = 0; // as every box opens, whatever the case before left
        // Draws the box once before any key, so that the light it opens with can be checked.
        play_frame();
        EXPECT_EQ(getpixel(screen, nie_frame.x, 300), exit_answer_frame_lit) << "NIE is lit first";
        EXPECT_EQ(getpixel(screen, tak_frame.x, 300), exit_answer_frame);
        // All keys of the case are queued at once, so the frames must take them one by one and in
        // order.
        for (SDL_Scancode k : c.keys)
            type_key(k);
        EXPECT_EQ(frames_through_queued_input(), c.end);
        EXPECT_EQ(game.shell.exit_pending, c.exit_pending_after);
        EXPECT_EQ(game.round.move_count, 0) << "no key reached the board under the box";
        // The outlines can be read only while the box is up; after an answer the frame loop has
        // ended or the board shows there.
        if (c.end == frame_goes_on && c.exit_pending_after == 1) {
            EXPECT_EQ(getpixel(screen, tak_frame.x, 300),
                      c.tak_lit_after ? exit_answer_frame_lit : exit_answer_frame);
            EXPECT_EQ(getpixel(screen, nie_frame.x, 300),
                      c.tak_lit_after ? exit_answer_frame : exit_answer_frame_lit);
        }
        if (c.exit_pending_after == 0) {
            EXPECT_EQ(getpixel(screen, 331, 251), makecol(0, 99, 99)) << "the box is gone";
        }
        EXPECT_EQ(game.exit_box.exit_tak_lit, c.tak_lit_after);
        // An answer that ends the game stops the frames at once and may leave events queued; they
        // must not reach the next case.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

TEST_F(shell, a_finished_picture_shows_the_pending_exit_box_and_gets_its_pixels_back_on_nie)
{
    set_up_round_in_play();
    game.round.placed_count = game.grid.tile_count + 1;
    // A plain green buffer plays the solved picture; its colour shows where the box covers it and
    // where it is given back.
    clear_to_color(game.resources.buffer, makecol(10, 200, 30));
    game.shell.exit_pending = 1;
    move_and_press(600, 500, 0);
    latch_mouse();
    play_frame();
    EXPECT_EQ(getpixel(screen, 331, 251), makecol(222, 22, 22)) << "the box is shown";

    move_and_press(430, 300, 1);
    press_button_later(0, 30);
    EXPECT_EQ(play_frame(), frame_goes_on);
    EXPECT_EQ(game.shell.exit_pending, 0);
    mouse_b = 0;
    sleep_ms(40);
    // Takes the pointer off the box with the button up, so that the next frame neither lights an
    // answer nor counts as a click that leaves the picture.
    move_and_press(700, 500, 0);
    play_frame();
    EXPECT_EQ(getpixel(screen, 331, 251), makecol(10, 200, 30)) << "the box is gone after NIE";
    // The point lies inside the box, so the back buffer must hold the picture there too; a box
    // left in it would return with the next copy to the screen.
    EXPECT_EQ(getpixel(game.resources.buffer, 400, 300), makecol(10, 200, 30));
}

// The box stays whole while the pointer rests on TAK or NIE over a finished
// picture, frame after frame.
TEST_F(shell, the_exit_box_over_a_finished_picture_stays_whole_under_the_pointer)
{
    for (int x : {360, 430}) {
        SCOPED_TRACE(x == 360 ? "TAK" : "NIE");
        set_up_round_in_play();
        game.round.placed_count = game.grid.tile_count + 1;
        clear_to_color(game.resources.buffer, makecol(10, 200, 30));
        game.shell.exit_pending = 1;
        move_and_press(x, 300, 0);
        latch_mouse();
        // Several frames, because damage from redrawing a lit answer would show only after the
        // first one.
        for (int frame = 0; frame < 4; frame++)
            play_frame();
        EXPECT_EQ(getpixel(screen, 331, 251), makecol(222, 22, 22)) << "the box's edge";
        EXPECT_EQ(getpixel(screen, 400, 258), 1040) << "the box's face";
        game.shell.exit_pending = 0;
    }
}

// The whole game from the menu on: every way out returns from play_game, after
// which main releases the resources once.
class ways_out : public shell {
protected:
    void SetUp() override
    {
        // The game is loaded first and only then moves to a temporary folder, where the tests look
        // for data.txt. Ticks are started because the screens pace themselves by tick_count.
        // TearDown undoes the three steps in reverse.
        shell::SetUp();
        harness_enter_temp_dir();
        harness_start_ticks(5);
    }
    void TearDown() override
    {
        harness_stop_ticks();
        harness_leave_temp_dir();
        shell::TearDown();
    }
};

TEST_F(ways_out, esc_in_the_menu_ends_the_game_without_writing_progress)
{
    // Set before play_game, which runs until the game ends, so the menu finds Esc already down. In
    // the other tests a second thread plays while this one is inside the call.
    key[KEY_ESC] = 1;
    play_game();
    EXPECT_EQ(game.shell.exit_pending, 1);
    EXPECT_EQ(game.course.picture_no, 1) << "the progress is still read after the menu";
    EXPECT_FALSE(std::filesystem::exists("data.txt"));
}

TEST_F(ways_out, esc_during_play_ends_the_game)
{
    // A click in the menu chooses level 3; the held button passes the intro's click wait.
    move_and_press(5, 5, 1);
    std::thread player([] {
        // tile_count stays 0 until the grid is set up. read_beside_game is used for fields that
        // the game's thread may be changing at that moment.
        while (read_beside_game(game.grid.tile_count) == 0)
            sleep_ms(5);
        sleep_ms(300);
        key[KEY_ESC] = 1;
    });
    play_game();
    player.join();
    EXPECT_EQ(game.grid.level, 3);
    // Esc during play leaves exit_pending at 0, unlike Esc in the menu, which sets it.
    EXPECT_EQ(game.shell.exit_pending, 0);
}

TEST_F(ways_out, wyjscie_nie_wyjscie_tak_ends_the_game)
{
    move_and_press(5, 5, 1);
    bool saw_nie_clear = false;
    std::thread player([&saw_nie_clear] {
        // The round is in play once a frame has found nothing new to draw.
        while (read_beside_game(game.pace.quiet_hash) == 0)
            sleep_ms(5);
        click_at(715, 585); // WYJSCIE
        click_at(430, 300); // NIE
        // Read between the two presses of WYJSCIE, since the second sets exit_pending again and
        // would hide whether NIE had cleared it.
        saw_nie_clear = read_beside_game(game.shell.exit_pending) == 0;
        click_at(715, 585);
        click_at(360, 300); // TAK
    });
    play_game();
    // After the join nothing else writes saw_nie_clear, so it can be read without a lock.
    player.join();
    EXPECT_TRUE(saw_nie_clear);
    EXPECT_EQ(game.shell.exit_pending, 1);
}

// The press that chose a level in the menu, lying over the board and held
// through the intro and the shuffle, picks up no tile until it is let go.
TEST_F(ways_out, the_press_that_chose_the_level_picks_up_no_tile_while_held)
{
    move_and_press(390, 433, 1); // the easiest level's entry, over the board's third row
    // Starts at -1, so that a thread that never took its reading cannot pass for the expected 0.
    int picked_while_held = -1;
    std::thread player([&picked_while_held] {
        while (read_beside_game(game.pace.quiet_hash) == 0)
            sleep_ms(5);
        sleep_ms(100);
        // Moves to another cell, from 10 to 7, with the button still down; a tile picked up by the
        // old press would show in drag_tile.
        move_and_press(400, 300, 1);
        sleep_ms(150);
        picked_while_held = read_beside_game(game.drag.drag_tile);
        // Lets go and gives the frames a moment to see it before Esc ends the game.
        move_and_press(400, 300, 0);
        sleep_ms(60);
        key[KEY_ESC] = 1;
    });
    play_game();
    player.join();
    EXPECT_EQ(game.grid.level, 1);
    EXPECT_EQ(picked_while_held, 0);
}

TEST_F(shell, a_frame_with_nothing_new_draws_nothing_and_any_change_draws_again)
{
    set_up_round_in_play();
    for (int i = 0; i < 3; i++)
        play_frame();
    // Painted straight onto the screen: it survives only as long as no frame copies the buffer
    // over it.
    putpixel(screen, 5, 5, makecol(255, 0, 0));
    play_frame();
    EXPECT_EQ(getpixel(screen, 5, 5), makecol(255, 0, 0)) << "a still frame copies nothing";

    struct case_ {
        const char *name;
        void (*change)();
    } cases[] = {
        {"the pointer moves", [] { mouse_x += 3; }},
        {"Space goes down", [] { key[KEY_SPACE] = 1; }},
        {"the right button goes down", [] { mouse_b = 2; }},
        {"an exit is asked for", [] { game.shell.exit_pending = 1; }},
    };
    for (const case_ &c : cases) {
        SCOPED_TRACE(c.name);
        // The reset at the end of the case before is itself a change, so the frames must settle
        // again before the pixel is painted.
        for (int i = 0; i < 3; i++)
            play_frame();
        putpixel(screen, 5, 5, makecol(255, 0, 0));
        c.change();
        play_frame();
        play_frame(); // an input is latched at the end of a frame and drawn in the next
        EXPECT_NE(getpixel(screen, 5, 5), makecol(255, 0, 0));
        key[KEY_SPACE] = 0;
        mouse_b = 0;
        game.shell.exit_pending = 0;
    }
}
