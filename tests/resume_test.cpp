// The board kept in board.txt: kept at every way out of a round, put back
// after the intro of the same level and picture, and a board that does not
// match, or a damaged or hostile file, never put back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <SDL.h>

#include "app/main_loop.h"
#include "app/startup.h"
#include "board/board.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "harness.h"
#include "pictures/pictures.h"
#include "pixels.h"
#include "platform/platform.h"
#include "progress/progress.h"
#include "screens/screens.h"

namespace fs = std::filesystem;

namespace {

void write_board_file(const std::string &text) { write_text_file("board.txt", text); }

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    return text.replace(text.find(from), from.size(), to);
}

// board.txt as the README describes it, for a board of `cols` columns.
std::string board_file(int level, int picture, int moves, const std::vector<int> &tiles, int cols)
{
    std::ostringstream s;
    s << "zamianka board 1\nlevel " << level << "\npicture " << picture << "\nmoves " << moves << "\ntiles\n";
    for (size_t i = 0; i < tiles.size(); i++)
        s << tiles[i] << ((i + 1) % cols == 0 ? "\n" : " ");
    return s.str();
}

// The round in the game state, as board.txt should hold it.
std::string board_file_of_game()
{
    return board_file(game.grid.level, game.course.picture_no, game.round.move_count,
                      std::vector<int>(game.grid.board + 1, game.grid.board + 1 + game.grid.tile_count), game.grid.grid_cols);
}

// A drag from the middle of one level-1 cell to the middle of another, with
// pauses that let the frames latch every step.
void drag_cells(int from, int to)
{
    auto centre_x = [](int c) { return 40 + (c - 1) % 4 * 180 + 90; };
    auto centre_y = [](int c) { return 30 + (c - 1) / 4 * 180 + 90; };
    move_and_press(centre_x(from), centre_y(from), 0);
    sleep_ms(60);
    mouse_b = 1;
    sleep_ms(60);
    mouse_x = centre_x(to);
    mouse_y = centre_y(to);
    sleep_ms(60);
    mouse_b = 0;
    sleep_ms(60);
}

void push_close_request()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

class resume : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness_load_game();
        harness_enter_temp_dir();
    }
    void TearDown() override
    {
        harness_stop_ticks();
        harness_leave_temp_dir();
        harness_unload_game();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
};

// Plays from the menu: level 1 chosen, two swaps made once the round is in
// play, what board.txt should then hold written to expected.txt, then `leave`.
void play_two_swaps_then(void (*leave)())
{
    harness_start_ticks(5);
    move_and_press(390, 433, 1); // the level-1 entry; the held press passes the intro's click wait
    std::thread player([leave] {
        while (read_beside_game(game.round.round_in_play) == 0 || read_beside_game(game.pace.quiet_hash) == 0)
            sleep_ms(5);
        // Let go off the board: the tile under the menu's press, if it was picked up, goes back.
        move_and_press(795, 5, 0);
        sleep_ms(100);
        drag_cells(1, 2);
        drag_cells(7, 12);
        write_text_file("expected.txt", board_file_of_game());
        leave();
    });
    play_game();
    player.join();
}

} // namespace

TEST_F(resume, a_board_in_play_is_kept_at_every_way_out)
{
    struct way_out {
        std::string name;
        void (*leave)();
        bool request; // the way out is the system's request to end: the game ends in the handler
    };
    std::vector<way_out> ways = {
        {"Esc", [] { key[KEY_ESC] = 1; }, false},
        {"WYJSCIE, TAK",
         [] {
             click_at(715, 585);
             click_at(360, 300);
         },
         false},
        {"the close button twice",
         [] {
             push_close_request();
             sleep_ms(200);
             push_close_request();
         },
         false},
    };
    for (const exit_request &r : harness_exit_requests())
        ways.push_back({r.name, r.send, true});
    for (const way_out &w : ways) {
        SCOPED_TRACE(w.name);
        harness_load_game(); // a fresh game state for each
        fs::remove("board.txt");
        fs::remove("expected.txt");
        if (!w.request) {
            play_two_swaps_then(w.leave);
        } else {
            // The request ends the process, so the game runs in another of its own;
            // as at start-up, the requests are taken before any thread starts.
            long other;
            if (harness_start_other_game(other)) {
                harness_end_after(60);
                block_exit_signals();
                set_exit_handler(leave_on_signal);
                // The ticking thread must be joined before the process ends.
                std::atexit(harness_stop_ticks);
                play_two_swaps_then(w.leave);
                std::_Exit(3); // the request did not end it
            }
            EXPECT_EQ(harness_wait_other_game(other), 0);
        }
        std::optional<std::string> expected = read_text_file("expected.txt");
        EXPECT_TRUE(expected) << "the two swaps were not made";
        if (expected) {
            EXPECT_NE(expected->find("\nmoves 2\n"), std::string::npos) << *expected;
            EXPECT_EQ(read_text_file("board.txt"), expected);
        }
        harness_stop_ticks();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

namespace {

// A level-1 round of picture 1 set up as the main loop does, its intro passed
// by a held press.
void set_up_level_1_round()
{
    harness_start_ticks(5);
    game.grid.tile_size = 180;
    game.grid.level = 1;
    load_progress();
    mouse_b = 1;
    played_samples().clear();
    set_up_round();
    mouse_b = 0;
}

int shuffle_ticks()
{
    int n = 0;
    for (const played_sample &p : played_samples())
        n += p.sample == game.resources.snd_tile && p.volume == 55;
    return n;
}

const std::vector<int> kept_tiles = {5, 2, 12, 1, 9, 6, 3, 8, 11, 10, 7, 4};

} // namespace

TEST_F(resume, the_kept_board_comes_back_after_the_intro_with_its_moves)
{
    write_text_file("board.txt", board_file(1, 1, 17, kept_tiles, 4));
    // The solved picture as the round draws it, for the tiles' squares.
    game.grid.tile_size = 180;
    game.grid.level = 1;
    load_progress();
    setup_grid();
    std::string reason;
    load_round_picture(reason);
    BITMAP *solved = copy_of(game.resources.buffer);

    set_up_level_1_round();
    EXPECT_EQ(shuffle_ticks(), 0) << "no shuffle";
    EXPECT_EQ(std::vector<int>(game.grid.board + 1, game.grid.board + 13), kept_tiles);
    EXPECT_EQ(game.round.move_count, 17);
    EXPECT_EQ(game.round.round_in_play, 1);
    for (int c = 1; c <= 12; c++) {
        int t = kept_tiles[size_t(c - 1)];
        EXPECT_TRUE(same_pixels(game.resources.board_snapshot, game.grid.cell_x[c], game.grid.cell_y[c], solved, game.grid.cell_x[t],
                                game.grid.cell_y[t], 180, 180))
            << "cell " << c << " shows tile " << t;
    }
    EXPECT_TRUE(same_pixels(screen, 40, 30, game.resources.board_snapshot, 40, 30, 720, 540)) << "the board is shown";
    // The move number stands in the top line as after a move.
    int ink = 0;
    for (int y = 6; y < 20; y++)
        for (int x = 725; x < 765; x++)
            ink += getpixel(game.resources.board_snapshot, x, y) == makecol(180, 180, 60);
    EXPECT_GT(ink, 10);
    EXPECT_TRUE(fs::exists("board.txt")) << "kept until the picture is solved";
    destroy_bitmap(solved);

    // Played on, the next move counts from there: a drag from cell 1 to cell 2,
    // each step latched at the end of a frame and handled in the next.
    for (int step : {0, 1, 2, 3}) {
        mouse_x = step < 2 ? 130 : 310;
        mouse_y = 120;
        mouse_b = step == 1 || step == 2;
        play_frame();
        play_frame();
    }
    EXPECT_EQ(game.round.move_count, 18);
    // Kept by the move itself, not only on the way out.
    EXPECT_EQ(read_text_file("board.txt"), board_file_of_game());
}

// As some editors on Windows save it: a byte order mark first, CR LF line ends.
TEST_F(resume, a_board_saved_by_an_editor_comes_back)
{
    std::string text = board_file(1, 1, 17, kept_tiles, 4);
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, "\r");
    write_text_file("board.txt", "\xEF\xBB\xBF" + text);
    set_up_level_1_round();
    EXPECT_EQ(shuffle_ticks(), 0) << "no shuffle";
    EXPECT_EQ(std::vector<int>(game.grid.board + 1, game.grid.board + 13), kept_tiles);
    EXPECT_EQ(game.round.move_count, 17);
}

// Why the last file planted could not be made on this system, or null.
static const char *not_made;

TEST_F(resume, a_board_that_does_not_match_or_cannot_be_read_is_not_put_back)
{
    const std::string good = board_file(1, 1, 9, kept_tiles, 4);
    std::vector<int> twice = kept_tiles, eleven, level_2_tiles;
    for (int t = 48; t >= 1; t--)
        level_2_tiles.push_back(t);
    for (int t = 11; t >= 1; t--)
        eleven.push_back(t);
    twice[0] = twice[1];
    struct row {
        const char *name;
        void (*plant)(const std::string &text);
        std::string text;
        bool stays; // the file is still there after the round's setup
    } rows[] = {
        {"another picture of this level", write_board_file, board_file(1, 2, 9, kept_tiles, 4), false},
        {"another tile count at this level", write_board_file, board_file(1, 1, 9, eleven, 4), false},
        {"a board of another level waits for it", write_board_file, board_file(2, 1, 9, level_2_tiles, 8), true},
        {"no file", [](const std::string &) {}, "", false},
        {"empty", write_board_file, "", true},
        {"another first line", write_board_file, "zamianka board 2" + good.substr(16), true},
        {"a tile twice", write_board_file, board_file(1, 1, 9, twice, 4), true},
        {"a tile out of range", write_board_file, board_file(1, 1, 9, {13, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}, 4), true},
        {"a negative move count", write_board_file, board_file(1, 1, -9, kept_tiles, 4), true},
        {"a move count past 32 bits", write_board_file, replaced(good, "moves 9", "moves 99999999999"), true},
        {"a signed move count", write_board_file, replaced(good, "moves 9", "moves +9"), true},
        {"cut short", write_board_file, good.substr(0, good.size() - 8), true},
        {"binary", write_board_file, std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), true},
        {"longer than any board", write_board_file, good + std::string(5000, ' '), true},
        {"a folder", [](const std::string &) { fs::create_directory("board.txt"); }, "", true},
        {"a pipe no one writes to", [](const std::string &) { not_made = harness_make_pipe("board.txt"); }, "", true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fs::remove_all("board.txt");
        not_made = nullptr;
        r.plant(r.text);
        if (not_made) {
            std::printf("%s: not tried, %s\n", r.name, not_made);
            continue;
        }
        set_up_level_1_round();
        EXPECT_EQ(shuffle_ticks(), 12) << "a fresh shuffle";
        EXPECT_EQ(game.round.move_count, 0);
        EXPECT_EQ(game.round.round_in_play, 1);
        bool there = fs::exists(fs::symlink_status("board.txt"));
        EXPECT_EQ(there, r.stays);
        if (there && fs::is_regular_file("board.txt")) {
            EXPECT_EQ(read_text_file("board.txt"), r.text) << "left as it was";
        }
        harness_stop_ticks();
    }
}

TEST_F(resume, a_solved_picture_removes_its_board_and_leaves_nothing_to_keep)
{
    struct row {
        int file_level;
        bool stays;
    } rows[] = {{1, false}, {3, true}};
    for (const row &r : rows) {
        SCOPED_TRACE(::testing::Message() << "a board of level " << r.file_level);
        std::vector<int> tiles(size_t(12 * r.file_level * r.file_level));
        for (size_t i = 0; i < tiles.size(); i++)
            tiles[i] = int(i + 1);
        write_text_file("board.txt", board_file(r.file_level, 1, 3, tiles, 4 * r.file_level));
        harness_start_ticks(20);
        mouse_b = 1; // every click wait ends at once
        game.grid.level = 1;
        game.grid.tile_size = 180;
        setup_grid();
        game.course.picture_no = 1;
        game.round.round_in_play = 1;
        game.round.placed_count = game.grid.tile_count;
        load_picture(picture_path(1, 1));
        std::string reason;
        check_picture_done(reason);
        EXPECT_EQ(fs::exists("board.txt"), r.stays);
        // Left on the finished picture: there is no board in play to keep.
        fs::remove("board.txt");
        save_board();
        EXPECT_FALSE(fs::exists("board.txt"));
        harness_stop_ticks();
        mouse_b = 0;
    }
}
