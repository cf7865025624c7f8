// The board: grid and cell formula, shuffle, drag and swap, status line,
// overlays and picture loading, driven headless on fixture pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>
#include <jpgalleg.h>
#include <SDL.h>

#include "board/board.h"
#include "core/game_state.h"
#include "core/input.h"
#include "facts/facts.h"
#include "harness.h"
#include "pictures/pictures.h"
#include "pixels.h"
#include "progress/progress.h"

// ---- working folder with fixture pictures -------------------------------------

static void write_jpg(const std::string &path, BITMAP *b)
{
    // Quality 100 without chroma subsampling keeps the loss small, so colours do not bleed between
    // neighbouring squares. JPEG still changes pixels, so the exact comparisons below are made
    // against what the game loaded and drew, not against the bitmap saved here.
    ASSERT_EQ(save_jpg_ex(path.c_str(), b, nullptr, 100, JPG_SAMPLING_444, nullptr), 0) << path;
}

// 800 x 600 and no two tiles alike at any level: each 40-pixel square (a tile of
// the finest grid once scaled) has its own red and green and a pattern inside.
static BITMAP *make_fixture_picture()
{
    BITMAP *b = create_bitmap(screen_w, screen_h);
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++)
            putpixel(b, x, y, makecol(x / 40 * 12, y / 40 * 16, (x % 40 * 3 + y % 40 * 5) % 256));
    return b;
}

// ---- what the board shows -----------------------------------------------------

// The round's background with the solved picture, as load_round_picture drew it.
static BITMAP *drawn;

// Every cell c of `b` shows tile board[c] of the solved picture; the first wrong cell otherwise.
static int first_wrong_cell(BITMAP *b)
{
    int s = game.grid.tile_size;
    for (int c = 1; c <= game.grid.tile_count; c++) {
        int t = game.grid.board[c];
        if (!same_pixels(b, game.grid.cell_x[c], game.grid.cell_y[c], drawn, game.grid.cell_x[t], game.grid.cell_y[t], s, s))
            return c;
    }
    return 0;
}

static bool is_permutation()
{
    std::vector<int> tiles(game.grid.board + 1, game.grid.board + game.grid.tile_count + 1);
    std::sort(tiles.begin(), tiles.end());
    for (int i = 0; i < game.grid.tile_count; i++)
        if (tiles[i] != i + 1)
            return false;
    return true;
}

// The board with its frame, in `b` as in the snapshot: nothing was drawn over it.
static bool board_untouched(BITMAP *b)
{
    return same_pixels(b, 36, 27, game.resources.board_snapshot, 36, 27, 728, 547);
}

// ---- rounds and frames --------------------------------------------------------

// The game loaded, the working folder holding the fixture as picture 1 of both sets.
static void start_board_tests()
{
    harness_load_game();
    harness_enter_temp_dir();
    // Folders of the test's own pictures, in place of the game's.
    for (const char *folder : {"bajki", "grafika"}) {
        // The harness's link to the data's folder (the link alone goes), or where
        // no such link can be made, its copy of the folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
    }
    BITMAP *fixture = make_fixture_picture();
    write_jpg("bajki/b1.jpg", fixture);
    write_jpg("grafika/g1.jpg", fixture);
    destroy_bitmap(fixture);
}

static void end_board_tests()
{
    if (drawn)
        destroy_bitmap(drawn);
    drawn = nullptr;
    harness_leave_temp_dir();
    harness_unload_game();
}

// The set-up above for one test, undone however the test ends, so that a failed
// assertion leaves neither the working folder nor the game state to the next.
struct board_tests_scope {
    board_tests_scope() { start_board_tests(); }
    ~board_tests_scope() { end_board_tests(); }
};

// A solved round at this tile size: grid, picture, the snapshot of the solved board.
static void start_round(int tile_size)
{
    game.grid.tile_size = tile_size;
    game.grid.level = level_of_tile_size(tile_size);
    game.course.picture_no = 1;
    setup_grid();
    std::string reason;
    load_round_picture(reason);
    if (!drawn)
        drawn = create_bitmap(screen_w, screen_h);
    blit(game.resources.buffer, drawn, 0, 0, 0, 0, screen_w, screen_h);
    blit(game.resources.buffer, game.resources.board_snapshot, 0, 0, 0, 0, screen_w, screen_h);
    game.round.move_count = 0;
    game.drag.drag_tile = 0;
    game.drag.drag_blocked = 0;
}

// Puts these pairs of tiles in each other's cells, on the board and in the snapshot.
static void arrange(const std::vector<std::pair<int, int>> &swaps)
{
    for (auto [a, b] : swaps)
        std::swap(game.grid.board[a], game.grid.board[b]);
    int s = game.grid.tile_size;
    for (int c = 1; c <= game.grid.tile_count; c++) {
        int t = game.grid.board[c];
        blit(drawn, game.resources.board_snapshot, game.grid.cell_x[t], game.grid.cell_y[t], game.grid.cell_x[c], game.grid.cell_y[c], s, s);
    }
}

static int centre_x(int c) { return game.grid.cell_x[c] + game.grid.tile_size / 2; }
static int centre_y(int c) { return game.grid.cell_y[c] + game.grid.tile_size / 2; }

// One frame of play on injected input: latch, restore, drag, status line.
static void frame(int x, int y, int buttons)
{
    mouse_x = x;
    mouse_y = y;
    mouse_b = buttons;
    latch_mouse();
    blit(game.resources.board_snapshot, game.resources.buffer, 0, 0, 0, 0, screen_w, screen_h);
    handle_drag();
    count_placed_tiles();
    draw_status_line();
}

// The chimes of tiles come home, counted by tile_sounds.
static int chimes_heard;

// The tile's ticks since the last look, which with the chimes of tiles come
// home (added to chimes_heard) must be all that was played.
static int tile_sounds()
{
    int n = count_played(game.resources.snd_tile), chimes = count_played(game.resources.snd_home);
    EXPECT_EQ(n + chimes, int(played_samples().size())) << "other sounds played";
    EXPECT_TRUE(all_played_plainly());
    played_samples().clear();
    chimes_heard += chimes;
    return n;
}

// ---- grid ---------------------------------------------------------------------

TEST(grid, levels_and_cell_formula)
{
    harness_load_game();
    for (const level_facts &l : level_table) {
        SCOPED_TRACE("tile_size " + std::to_string(l.tile_size));
        // Every level's grid covers the board exactly.
        EXPECT_EQ(l.cols * l.tile_size, board_area.w);
        EXPECT_EQ(l.rows * l.tile_size, board_area.h);
        game.grid.tile_size = l.tile_size;
        setup_grid();
        EXPECT_EQ(game.grid.grid_cols, l.cols);
        EXPECT_EQ(game.grid.grid_rows, l.rows);
        ASSERT_EQ(game.grid.tile_count, l.cols * l.rows);
        // Each cell's centre and its bottom-right pixel lead back to the cell, and
        // the cells run in reading order: together they tile the board.
        for (int c = 1; c <= game.grid.tile_count; c++) {
            EXPECT_EQ(game.grid.board[c], c);
            for (auto [x, y] : {std::pair{centre_x(c), centre_y(c)},
                                std::pair{game.grid.cell_x[c] + l.tile_size - 1, game.grid.cell_y[c] + l.tile_size - 1}}) {
                game.pointer.hover_cell = 0;
                mouse_x = x, mouse_y = y;
                latch_mouse();
                EXPECT_EQ(game.pointer.hover_cell, c) << "point (" << x << ", " << y << ")";
            }
        }
        EXPECT_EQ(game.grid.board[game.grid.tile_count + 1], 0) << "entries past the grid are left alone";
    }

    struct point_case { int tile_size, x, y, cell; }; // cell -1: the point gives no cell
    const point_case points[] = {
        {180, 41, 31, 1}, {90, 41, 31, 1}, {60, 41, 31, 1}, {45, 41, 31, 1}, {36, 41, 31, 1},
        {180, 759, 569, 12}, {90, 759, 569, 48}, {60, 759, 569, 108}, {45, 759, 569, 192}, {36, 759, 569, 300},
        {180, 220, 100, 2}, {180, 219, 100, 1}, {180, 100, 210, 5}, {36, 76, 66, 22},
        {180, 40, 100, -1}, {180, 100, 30, -1}, {180, 760, 100, -1}, {180, 100, 570, -1}, {36, 40, 30, -1},
    };
    for (const point_case &p : points) {
        game.grid.tile_size = p.tile_size;
        setup_grid();
        game.pointer.hover_cell = -1;
        mouse_x = p.x, mouse_y = p.y;
        latch_mouse();
        EXPECT_EQ(game.pointer.hover_cell, p.cell) << "tile_size " << p.tile_size << ", point (" << p.x << ", " << p.y << ")";
    }

    struct corner_case { int tile_size, cell, x, y; };
    const corner_case corners[] = {{180, 1, 40, 30},  {180, 4, 580, 30},  {180, 5, 40, 210},  {180, 12, 580, 390},
                                   {36, 21, 40, 66},  {36, 300, 724, 534}, {90, 48, 670, 480}, {60, 108, 700, 510},
                                   {45, 192, 715, 525}};
    for (const corner_case &k : corners) {
        game.grid.tile_size = k.tile_size;
        setup_grid();
        EXPECT_EQ(game.grid.cell_x[k.cell], k.x) << "tile_size " << k.tile_size << ", cell " << k.cell;
        EXPECT_EQ(game.grid.cell_y[k.cell], k.y) << "tile_size " << k.tile_size << ", cell " << k.cell;
    }
    harness_unload_game();
}

// ---- shuffle ------------------------------------------------------------------

TEST(shuffle, scrambles_board_and_picture_alike)
{
    board_tests_scope scope;
    std::vector<int> volumes;
    for (const level_facts &level : level_table) {
        int tile_size = level.tile_size;
        SCOPED_TRACE("tile_size " + std::to_string(tile_size));
        start_round(tile_size);
        played_samples().clear();
        std::srand(tile_size);
        shuffle_board();

        ASSERT_TRUE(is_permutation());
        int home = 0;
        for (int c = 1; c <= game.grid.tile_count; c++)
            home += game.grid.board[c] == c;
        EXPECT_LT(home, game.grid.tile_count / 2) << "the board hardly changed";
        EXPECT_EQ(first_wrong_cell(game.resources.board_snapshot), 0) << "snapshot cell does not show its tile";
        EXPECT_TRUE(same_pixels(game.resources.buffer, 0, 0, game.resources.board_snapshot, 0, 0, screen_w, screen_h));
        EXPECT_TRUE(same_pixels(screen, 40, 30, game.resources.buffer, 40, 30, 720, 540)) << "screen lags behind";
        EXPECT_EQ(count_colour(game.resources.board_snapshot, 1, 1, 200, 25, makecol(0, 99, 99)), 200 * 25);
        EXPECT_TRUE(same_pixels(game.resources.board_snapshot, 0, 26, drawn, 0, 26, screen_w, 4)) << "outside the board and corner";

        // One tick a swap, softer on the faster levels, each a little higher or
        // lower than the last ones (its loudness as mixed is audio_shuffle_test's).
        ASSERT_EQ(played_samples().size(), size_t(game.grid.tile_count));
        std::set<int> frequencies;
        for (const played_sample &p : played_samples()) {
            EXPECT_EQ(p.sample, game.resources.snd_tile);
            EXPECT_EQ(p.volume, played_samples()[0].volume);
            EXPECT_EQ(p.pan, 127);
            int speed = p.frequency * 1000 / game.resources.snd_tile->freq;
            EXPECT_GE(speed, shuffle_tick_speed - shuffle_tick_speed_spread - 1);
            EXPECT_LE(speed, shuffle_tick_speed + shuffle_tick_speed_spread);
            frequencies.insert(p.frequency);
        }
        EXPECT_GE(frequencies.size(), std::min<size_t>(played_samples().size(), 8) / 2) << "the ticks vary";
        volumes.push_back(played_samples()[0].volume);
    }
    EXPECT_EQ(volumes.front(), shuffle_tick_volume) << "the first level's ticks";
    EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend())) << "each level's ticks no louder than the last's";
    EXPECT_LT(volumes.back(), volumes.front());
}

// ---- drag and swap ------------------------------------------------------------

TEST(drag, drop_swaps_counts_and_sounds)
{
    board_tests_scope scope;
    struct drop_case {
        const char *name;
        std::vector<std::pair<int, int>> swaps; // arrangement before the drag
        int from, to;
        int pick_sounds, drop_sounds, moves, chimes;
    };
    // The swap that solves the picture leaves the saying to the solved picture's screens: no chime.
    const drop_case cases[] = {
        {"home tile back on its own cell", {}, 5, 5, 1, 0, 0, 0},
        {"home tile moved onto another home tile", {}, 1, 2, 1, 0, 1, 0},
        {"tile dropped into its home, the picture whole", {{1, 2}}, 2, 1, 0, 1, 1, 0},
        {"away tile back on its own cell", {{1, 2}}, 1, 1, 0, 0, 0, 0},
        {"only the other tile lands home", {{1, 2}, {2, 3}}, 3, 2, 0, 0, 1, 1},
        {"both land home, others still away: one chime", {{1, 2}, {3, 4}}, 1, 2, 0, 1, 1, 1},
        {"neither tile lands home", {{1, 2}, {3, 4}}, 1, 3, 0, 0, 1, 0},
        {"first and last exchanged back", {{1, 12}}, 12, 1, 0, 1, 1, 0},
    };
    for (const drop_case &k : cases) {
        SCOPED_TRACE(k.name);
        start_round(180);
        arrange(k.swaps);
        std::vector<int> expected(game.grid.board, game.grid.board + 13);
        std::swap(expected[k.from], expected[k.to]);
        played_samples().clear();
        chimes_heard = 0;

        frame(centre_x(k.from), centre_y(k.from), 0);
        frame(centre_x(k.from), centre_y(k.from), 1);
        EXPECT_EQ(game.drag.drag_tile, game.grid.board[k.from]);
        EXPECT_EQ(tile_sounds(), k.pick_sounds) << "at the pick-up";
        // Carried over another cell on the way: a drop back on its own cell is a drag, not a click.
        frame(centre_x(6), centre_y(6), 1);
        frame(centre_x(k.to), centre_y(k.to), 1);
        BITMAP *before = copy_of(game.resources.board_snapshot);
        frame(centre_x(k.to), centre_y(k.to), 0);

        EXPECT_EQ(tile_sounds(), k.drop_sounds) << "at the drop";
        EXPECT_EQ(chimes_heard, k.chimes);
        EXPECT_EQ(game.drag.glow_step, k.chimes) << "a glow starts with the chime";
        EXPECT_EQ(game.round.move_count, k.moves);
        EXPECT_EQ(game.drag.drag_tile, 0);
        EXPECT_EQ(std::vector<int>(game.grid.board, game.grid.board + 13), expected);
        EXPECT_EQ(first_wrong_cell(game.resources.board_snapshot), 0);
        EXPECT_EQ(first_wrong_cell(game.resources.buffer), 0);
        if (k.moves == 1) {
            EXPECT_TRUE(text_centre_shown(game.resources.board_snapshot, game.resources.font_small, 745, 6, makecol(180, 180, 60), " 1 ", 812))
                << "the number on its background";
        } else {
            EXPECT_TRUE(same_pixels(before, 0, 0, game.resources.board_snapshot, 0, 0, screen_w, 30)) << "no move number";
        }
        destroy_bitmap(before);
    }
}

TEST(drag, what_picks_up_and_drops)
{
    board_tests_scope scope;
    start_round(90);
    int cx = centre_x(10), cy = centre_y(10), x_on_line = game.grid.cell_x[10], y_on_line = game.grid.cell_y[10];

    struct press_case { const char *name; int x, y, buttons; bool picks; };
    const press_case presses[] = {
        {"both buttons", cx, cy, 3, false},       {"right button", cx, cy, 2, false},
        {"on the board's left column", 40, cy, 1, false}, {"on the board's top row", cx, 30, 1, false},
        {"off the board", 770, cy, 1, false},      {"on a cell's first column", x_on_line, cy, 1, true},
        {"on a cell's first row", cx, y_on_line, 1, true},
        {"left button over a cell", cx, cy, 1, true},
    };
    for (const press_case &p : presses) {
        game.drag.drag_tile = 0;
        frame(cx, cy, 0); // the pointer was over cell 10 just before
        frame(p.x, p.y, p.buttons);
        EXPECT_EQ(game.drag.drag_tile, p.picks ? game.grid.board[10] : 0) << p.name;
    }

    // A release outside the board puts the held tile back: coming back over the
    // board with no button held swaps nothing.
    struct release_case { const char *name; int x, y, buttons; };
    const release_case outside[] = {
        {"on the board's left column", 40, cy, 0}, {"on the board's top row", cx, 30, 0},
        {"below the board", cx, 570, 0},           {"right of the board", 760, cy, 0},
    };
    for (const release_case &r : outside) {
        game.drag.drag_tile = 0;
        frame(cx, cy, 0);
        frame(cx, cy, 1);
        frame(centre_x(11), cy, 1);
        ASSERT_EQ(game.drag.drag_tile, 10) << r.name;
        frame(r.x, r.y, r.buttons);
        EXPECT_EQ(game.drag.drag_tile, 0) << r.name;
        frame(centre_x(11), cy, 0);
        frame(centre_x(12), cy, 0);
        EXPECT_EQ(game.grid.board[10], 10) << r.name;
        EXPECT_EQ(game.grid.board[11], 11) << r.name;
        EXPECT_EQ(game.round.move_count, 0) << r.name;
    }

    // With tile 10 held: what keeps it held, then a release that drops it on cell 11.
    const release_case kept[] = {
        {"both buttons over a cell", centre_x(11), cy, 3}, {"left pressed again", centre_x(11), cy, 1},
    };
    frame(cx, cy, 0);
    frame(cx, cy, 1);
    for (const release_case &r : kept) {
        frame(centre_x(11), cy, 1); // so that a cell is latched when the button goes up
        frame(r.x, r.y, r.buttons);
        EXPECT_EQ(game.drag.drag_tile, 10) << r.name;
        EXPECT_EQ(game.drag.drag_from_cell, 10) << r.name;
        EXPECT_EQ(game.grid.board[10], 10) << r.name;
    }
    frame(centre_x(11), cy, 0);
    EXPECT_EQ(game.drag.drag_tile, 0);
    EXPECT_EQ(game.drag.drop_cell, 11);
    EXPECT_EQ(game.grid.board[11], 10);
    EXPECT_EQ(game.grid.board[10], 11);
    EXPECT_EQ(game.round.move_count, 1);
}

TEST(drag, press_from_before_the_round_is_ignored_until_released)
{
    board_tests_scope scope;
    start_round(180);
    game.drag.drag_blocked = 1;
    struct step { const char *name; int cell, buttons; bool blocked_after; int held_after; };
    const step steps[] = {
        {"held left press", 5, 1, true, 0},
        {"still held, moved", 6, 1, true, 0},
        {"right button", 6, 2, true, 0},
        {"released", 6, 0, false, 0},
        {"a fresh press", 6, 1, false, 6},
    };
    played_samples().clear();
    for (const step &s : steps) {
        frame(centre_x(s.cell), centre_y(s.cell), s.buttons);
        EXPECT_EQ(game.drag.drag_blocked, s.blocked_after ? 1 : 0) << s.name;
        EXPECT_EQ(game.drag.drag_tile, s.held_after) << s.name;
        if (s.held_after == 0) {
            EXPECT_TRUE(board_untouched(game.resources.buffer)) << s.name << ": no highlight";
            EXPECT_EQ(tile_sounds(), 0) << s.name;
        }
    }
}

TEST(drag, highlight_marks_the_origin_while_left_is_held_over_the_board)
{
    board_tests_scope scope;
    start_round(90);
    int from = 19; // column 2, row 2: all three rings lie inside the board
    frame(centre_x(from), centre_y(from), 0);
    struct frame_case { const char *name; int x, y, buttons; bool highlight; };
    const frame_case frames[] = {
        {"picked up", centre_x(from), centre_y(from), 1, true},
        {"dragged over another cell", centre_x(30), centre_y(30), 1, true},
        {"dragged off the board", 790, 300, 1, false},
        {"dragged onto the top row", 300, 30, 1, false},
        {"both buttons", centre_x(30), centre_y(30), 3, false},
        {"right button", centre_x(30), centre_y(30), 2, false},
        {"left again over a cell", centre_x(40), centre_y(40), 1, true},
    };
    int x0 = game.grid.cell_x[from], y0 = game.grid.cell_y[from], s = 90;
    for (const frame_case &f : frames) {
        frame(f.x, f.y, f.buttons);
        ASSERT_EQ(game.drag.drag_tile, from) << f.name;
        if (f.highlight) {
            EXPECT_TRUE(outline_is(game.resources.buffer, x0, y0, s, s, makecol(0, 255, 0))) << f.name;
            EXPECT_TRUE(outline_is(game.resources.buffer, x0 - 1, y0 - 1, s + 2, s + 2, makecol(0, 180, 0))) << f.name;
            EXPECT_TRUE(outline_is(game.resources.buffer, x0 - 2, y0 - 2, s + 4, s + 4, makecol(0, 100, 0))) << f.name;
            EXPECT_TRUE(same_pixels(game.resources.buffer, x0 + 1, y0 + 1, drawn, x0 + 1, y0 + 1, s - 2, s - 2)) << f.name;
            EXPECT_TRUE(same_pixels(game.resources.buffer, x0 + s + 2, 30, drawn, x0 + s + 2, 30, 20, 540)) << f.name;
        } else {
            EXPECT_TRUE(board_untouched(game.resources.buffer)) << f.name;
        }
    }
}

// ---- clicks and keys ----------------------------------------------------------

// A point off the board, right of it.
enum { off_board = 0 };
static void frame_at(int cell, int buttons)
{
    // Cells count from 1, so 0 can stand for the point off the board, and a table of steps needs
    // just one number for a place.
    if (cell == off_board)
        frame(790, 300, buttons);
    else
        frame(centre_x(cell), centre_y(cell), buttons);
}

// The pick-up frame round cell c, and whether the ring inside it marks a picked-up tile.
static bool pick_frame_at(BITMAP *b, int c)
{
    int x0 = game.grid.cell_x[c], y0 = game.grid.cell_y[c], s = game.grid.tile_size;
    return outline_is(b, x0, y0, s, s, makecol(0, 255, 0)) &&
           outline_is(b, x0 - 1, y0 - 1, s + 2, s + 2, makecol(0, 180, 0)) &&
           outline_is(b, x0 - 2, y0 - 2, s + 4, s + 4, makecol(0, 100, 0));
}
static bool held_ring_at(BITMAP *b, int c)
{
    int x0 = game.grid.cell_x[c], y0 = game.grid.cell_y[c], s = game.grid.tile_size;
    return outline_is(b, x0 + 1, y0 + 1, s - 2, s - 2, makecol(255, 230, 0));
}

TEST(tap, clicks_pick_up_swap_and_put_back)
{
    board_tests_scope scope;
    struct tap_case {
        const char *name;
        std::vector<std::pair<int, int>> swaps; // arrangement before
        std::vector<std::pair<int, int>> steps; // frames: cell (or off_board), buttons
        std::vector<std::pair<int, int>> swapped; // what the steps swap, in order
        int held, sounds;
    };
    const tap_case cases[] = {
        {"tap, tap: the carried tile lands home", {{1, 2}}, {{1, 1}, {1, 0}, {2, 1}, {2, 0}}, {{1, 2}}, 0, 1},
        {"tap, tap: neither lands home", {{1, 2}, {3, 4}}, {{1, 1}, {1, 0}, {3, 1}, {3, 0}}, {{1, 3}}, 0, 0},
        {"a tap picks up; a home tile ticks", {}, {{5, 1}, {5, 0}}, {}, 5, 1},
        {"tap, the same tile: put back", {{1, 2}}, {{1, 1}, {1, 0}, {1, 1}, {1, 0}}, {}, 0, 0},
        {"tap, off the board: put back, the next tap picks up",
         {{1, 2}}, {{1, 1}, {1, 0}, {off_board, 1}, {off_board, 0}, {2, 1}, {2, 0}}, {}, 2, 0},
        {"tap, tap, tap: the third picks up again",
         {{1, 2}}, {{1, 1}, {1, 0}, {2, 1}, {2, 0}, {7, 1}, {7, 0}}, {{1, 2}}, 7, 2},
        {"tap, right button: still held", {{1, 2}}, {{1, 1}, {1, 0}, {2, 2}, {2, 0}}, {}, 1, 0},
        {"a drag still swaps", {{1, 2}}, {{1, 1}, {2, 1}, {2, 0}}, {{1, 2}}, 0, 1},
        {"a drag off its cell and back is no click", {{1, 2}}, {{1, 1}, {2, 1}, {1, 1}, {1, 0}}, {}, 0, 0},
        {"tap, then a drag of two others: they swap, the first is put back",
         {{1, 2}, {3, 4}}, {{1, 1}, {1, 0}, {3, 1}, {4, 1}, {4, 0}}, {{3, 4}}, 0, 1},
        {"tap, then the same tile dragged away", {{1, 2}}, {{1, 1}, {1, 0}, {1, 1}, {2, 1}, {2, 0}}, {{1, 2}}, 0, 1},
        {"tap, then a drag let go off the board: both put back",
         {{1, 2}}, {{1, 1}, {1, 0}, {3, 1}, {off_board, 1}, {off_board, 0}, {3, 0}}, {}, 0, 1},
    };
    for (const tap_case &k : cases) {
        SCOPED_TRACE(k.name);
        start_round(180);
        arrange(k.swaps);
        std::vector<int> expected(game.grid.board, game.grid.board + 13);
        for (auto [a, b] : k.swapped)
            std::swap(expected[a], expected[b]);
        frame_at(off_board, 0);
        played_samples().clear();
        for (auto [cell, buttons] : k.steps)
            frame_at(cell, buttons);

        EXPECT_EQ(std::vector<int>(game.grid.board, game.grid.board + 13), expected);
        EXPECT_EQ(game.round.move_count, int(k.swapped.size()));
        EXPECT_EQ(game.drag.tap_cell, k.held);
        EXPECT_EQ(tile_sounds(), k.sounds);
        EXPECT_EQ(first_wrong_cell(game.resources.board_snapshot), 0);
        if (k.held) {
            EXPECT_TRUE(pick_frame_at(game.resources.buffer, k.held));
            EXPECT_TRUE(held_ring_at(game.resources.buffer, k.held));
            int s = game.grid.tile_size, x0 = game.grid.cell_x[k.held], y0 = game.grid.cell_y[k.held];
            EXPECT_TRUE(same_pixels(game.resources.buffer, x0 + 3, y0 + 3, game.resources.board_snapshot, x0 + 3, y0 + 3, s - 6, s - 6));
        } else {
            EXPECT_TRUE(board_untouched(game.resources.buffer)) << "no highlight left";
        }
    }
}

// One frame on a key press, the pointer where it was: the key is taken.
static void key_frame(int k)
{
    key[k] = 1;
    latch_mouse();
    blit(game.resources.board_snapshot, game.resources.buffer, 0, 0, 0, 0, screen_w, screen_h);
    handle_board_keys();
    handle_drag();
    count_placed_tiles();
    draw_status_line();
    EXPECT_EQ(key[k], 0) << "key " << k << " taken";
}

TEST(keys, cursor_stays_on_the_board_and_enter_clicks)
{
    board_tests_scope scope;
    start_round(90); // 8 x 6
    arrange({{10, 11}});
    frame_at(off_board, 0);
    EXPECT_TRUE(board_untouched(game.resources.buffer)) << "no cursor before a key";

    struct step { const char *name; int key, cursor, held, moves; };
    const step steps[] = {
        {"the first key shows the cursor at the top-left", KEY_RIGHT, 1, 0, 0},
        {"left edge", KEY_LEFT, 1, 0, 0},
        {"top edge", KEY_UP, 1, 0, 0},
        {"right", KEY_RIGHT, 2, 0, 0},
        {"down", KEY_DOWN, 10, 0, 0},
        {"Enter picks up", KEY_ENTER, 10, 10, 0},
        {"the picked tile stays while the cursor moves", KEY_RIGHT, 11, 10, 0},
        {"keypad Enter swaps", KEY_ENTER_PAD, 11, 0, 1},
        {"down", KEY_DOWN, 19, 0, 1}, {"down", KEY_DOWN, 27, 0, 1}, {"down", KEY_DOWN, 35, 0, 1},
        {"down", KEY_DOWN, 43, 0, 1},
        {"bottom edge", KEY_DOWN, 43, 0, 1},
        {"Enter picks up", KEY_ENTER, 43, 43, 1},
        {"Enter on the same tile puts it back", KEY_ENTER, 43, 0, 1},
    };
    for (const step &s : steps) {
        key_frame(s.key);
        EXPECT_EQ(game.pointer.key_cell, s.cursor) << s.name;
        EXPECT_EQ(game.drag.tap_cell, s.held) << s.name;
        EXPECT_EQ(game.round.move_count, s.moves) << s.name;
        EXPECT_TRUE(pick_frame_at(game.resources.buffer, s.cursor)) << s.name << ": the cursor is the pick-up frame";
        EXPECT_EQ(held_ring_at(game.resources.buffer, s.cursor), s.held == s.cursor) << s.name;
    }
    EXPECT_EQ(game.grid.board[10], 10);
    EXPECT_EQ(game.grid.board[11], 11);
    for (int n = 0; n < 8; n++)
        key_frame(KEY_RIGHT);
    EXPECT_EQ(game.pointer.key_cell, 48) << "right edge";
}

TEST(keys, where_the_cursor_shows_and_when_it_hides)
{
    board_tests_scope scope;
    start_round(180);
    // Under the pointer when it rests on the board.
    frame_at(6, 0);
    key_frame(KEY_DOWN);
    EXPECT_EQ(game.pointer.key_cell, 6);
    // The mouse moving hides it; nothing of it is drawn then.
    frame(centre_x(6) + 5, centre_y(6), 0);
    EXPECT_EQ(game.pointer.key_cell, 0);
    EXPECT_TRUE(board_untouched(game.resources.buffer));
    // On the tile picked up by a click, wherever the pointer is.
    frame_at(3, 1);
    frame_at(3, 0);
    frame_at(off_board, 0);
    key_frame(KEY_LEFT);
    EXPECT_EQ(game.pointer.key_cell, 3);
    EXPECT_EQ(game.drag.tap_cell, 3);
    // A button pressed hides it as well; keys pressed while it is held are taken and do nothing.
    mouse_b = 2;
    key_frame(KEY_RIGHT);
    key_frame(KEY_ENTER);
    EXPECT_EQ(game.pointer.key_cell, 0);
    EXPECT_EQ(game.drag.tap_cell, 3);
    mouse_b = 0;
    // Enter alone first shows the cursor; the next one clicks.
    key_frame(KEY_ENTER);
    EXPECT_EQ(game.pointer.key_cell, 3);
    key_frame(KEY_RIGHT);
    key_frame(KEY_ENTER);
    EXPECT_EQ(game.round.move_count, 1);
    EXPECT_EQ(game.grid.board[4], 3);
    EXPECT_EQ(game.grid.board[3], 4);
    // A new round starts with no cursor and nothing picked up.
    key_frame(KEY_ENTER);
    EXPECT_EQ(game.drag.tap_cell, 4);
    setup_grid();
    EXPECT_EQ(game.pointer.key_cell, 0);
    EXPECT_EQ(game.drag.tap_cell, 0);
}

// ---- status line and overlays -------------------------------------------------

TEST(status_line, counts_tiles_to_go_and_congratulates)
{
    board_tests_scope scope;
    struct status_case { int tile_size; std::vector<std::pair<int, int>> swaps; int to_go; };
    const status_case cases[] = {
        {180, {}, 0}, {180, {{1, 12}}, 2}, {36, {}, 0}, {36, {{1, 300}}, 2}, {60, {{1, 2}, {2, 3}, {50, 60}}, 5},
    };
    for (const status_case &k : cases) {
        start_round(k.tile_size);
        arrange(k.swaps);
        std::string name = "tile_size " + std::to_string(k.tile_size) + ", " + std::to_string(k.to_go) + " to go";
        frame(500, 590, 0);
        EXPECT_EQ(game.round.placed_count, game.grid.tile_count - k.to_go) << name;
        std::string count = "Jeszcze " + std::to_string(k.to_go);
        EXPECT_TRUE(text_shown(game.resources.buffer, game.resources.font_large, 50, 2, makecol(200, 200, 100), count)) << name;
        EXPECT_GT(count_colour(game.resources.buffer, 51, 0, 150, 26, makecol(0, 88, 88)), 0) << name << ": shadow";
        EXPECT_TRUE(text_shown(game.resources.buffer, game.resources.font_small, 680, 6, makecol(160, 160, 60), "Ruch:", 812)) << name;
        bool solved = k.to_go == 0;
        if (solved) {
            EXPECT_TRUE(text_shown(game.resources.buffer, game.resources.font_large, 250, 0, makecol(255, 255, 100), "G R A T U L A C J E"))
                << name;
        } else {
            EXPECT_EQ(count_colour(game.resources.buffer, 201, 0, 479, 28, makecol(255, 255, 100)), 0) << name;
        }
        EXPECT_EQ(getpixel(game.resources.buffer, 250, 0) == 812, solved) << name << ": congratulation background";
        EXPECT_TRUE(same_pixels(game.resources.buffer, 0, 30, game.resources.board_snapshot, 0, 30, screen_w, 570)) << name;
    }
}

TEST(overlays, preview_and_grid_by_buttons_and_space)
{
    board_tests_scope scope;
    start_round(180);
    arrange({{1, 12}, {5, 6}});
    int grey = makecol(200, 200, 200), green = makecol(55, 200, 55);
    struct overlay_case { const char *name; bool space; int buttons; bool preview; int grid; };
    const overlay_case cases[] = {
        {"Space alone", true, 0, false, grey},       {"Space and right button", true, 2, true, green},
        {"Space and left button", true, 1, false, 0}, {"Space and both buttons", true, 3, false, 0},
        {"right button alone", false, 2, true, 0},
    };
    for (const overlay_case &k : cases) {
        SCOPED_TRACE(k.name);
        key[KEY_SPACE] = k.space;
        frame(790, 300, k.buttons);
        draw_preview();
        draw_grid_overlay();

        BITMAP *under = game.resources.board_snapshot;
        if (k.preview) {
            // The solved picture inside the frame (and the grid): cells 1 and 12 show their own tiles again.
            EXPECT_TRUE(same_pixels(game.resources.buffer, 42, 32, drawn, 42, 32, 170, 170));
            EXPECT_TRUE(same_pixels(game.resources.buffer, 582, 392, drawn, 582, 392, 170, 170));
            if (!k.grid) {
                EXPECT_TRUE(outline_is(game.resources.buffer, 41, 31, 718, 538, 0));
            }
            EXPECT_EQ(getpixel(game.resources.buffer, 301, 597), 812);
            EXPECT_TRUE(text_centre_shown(game.resources.buffer, game.resources.font_small, 400, 574, makecol(222, 222, 200),
                                          " Podgląd obrazka "));
            under = drawn;
        } else {
            EXPECT_TRUE(same_pixels(game.resources.buffer, 0, 572, game.resources.board_snapshot, 0, 572, screen_w, 28)) << "no caption box";
        }
        // Which columns of one row and which rows of one column differ from what lies under the overlay.
        std::vector<int> xs, ys;
        for (int x = 0; x < screen_w; x++)
            if (getpixel(game.resources.buffer, x, 100) != getpixel(under, x, 100))
                xs.push_back(x);
        for (int y = 26; y < screen_h; y++) // below the status line
            if (getpixel(game.resources.buffer, 100, y) != getpixel(under, 100, y))
                ys.push_back(y);
        std::vector<int> want_xs, want_ys;
        if (k.preview)
            want_xs = {39, 40, 41, 758, 759, 760}, want_ys = {29, 30, 31, 568, 569, 570};
        if (k.grid) {
            want_xs.insert(want_xs.end(), {220, 400, 580});
            want_ys.insert(want_ys.end(), {210, 390});
            if (!k.preview)
                want_xs.insert(want_xs.end(), {40, 760}), want_ys.insert(want_ys.end(), {30, 570});
            EXPECT_EQ(getpixel(game.resources.buffer, 220, 100), k.grid);
            EXPECT_EQ(getpixel(game.resources.buffer, 100, 390), k.grid);
            EXPECT_EQ(getpixel(game.resources.buffer, 760, 570), k.grid);
        }
        std::sort(want_xs.begin(), want_xs.end());
        std::sort(want_ys.begin(), want_ys.end());
        EXPECT_EQ(xs, want_xs);
        EXPECT_EQ(ys, want_ys);
    }
}

// ---- tiles that come home -----------------------------------------------------

// H as the keyboard sends it, applied by the next latch.
static void send_h(Uint32 type)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = SDL_SCANCODE_H;
    SDL_PushEvent(&e);
}

// A frame of play as the main loop draws it over the board, the pointer off it:
// the glow fades, the board is restored, the overlays drawn.
static void overlay_frame(int buttons = 0)
{
    fade_home_glow();
    frame(790, 300, buttons);
    draw_preview();
    draw_grid_overlay();
    draw_home_glow();
    draw_home_marks();
}

// A drag from one cell to another, frame by frame.
static void drag_frames(int from, int to)
{
    frame(centre_x(from), centre_y(from), 0);
    frame(centre_x(from), centre_y(from), 1);
    frame(centre_x(to), centre_y(to), 1);
    frame(centre_x(to), centre_y(to), 0);
}

TEST(home, a_swap_home_chimes_once_and_glows_for_half_a_second)
{
    board_tests_scope scope;
    start_round(90);
    arrange({{1, 2}, {3, 4}, {10, 30}});
    int s = game.grid.tile_size;
    auto glowing = [&](int c) { return outline_is(game.resources.buffer, game.grid.cell_x[c], game.grid.cell_y[c], s, s, home_glow_colour); };
    auto untouched = [&](int c) {
        return same_pixels(game.resources.buffer, game.grid.cell_x[c], game.grid.cell_y[c], game.resources.board_snapshot, game.grid.cell_x[c],
                           game.grid.cell_y[c], s, s);
    };

    // Both tiles home in one swap: one chime with the carried tile's tick, and both glow.
    played_samples().clear();
    chimes_heard = 0;
    drag_frames(1, 2);
    EXPECT_EQ(tile_sounds(), 1);
    EXPECT_EQ(chimes_heard, 1);
    overlay_frame();
    EXPECT_TRUE(glowing(1));
    EXPECT_TRUE(glowing(2));
    EXPECT_TRUE(untouched(3)) << "a tile still away has no glow";
    int inside = game.grid.cell_x[1] + s / 2;
    EXPECT_EQ(getpixel(game.resources.buffer, inside, game.grid.cell_y[1] + s / 2), getpixel(game.resources.board_snapshot, inside, game.grid.cell_y[1] + s / 2))
        << "the tile itself shows through";
    EXPECT_TRUE(first_wrong_cell(game.resources.board_snapshot) == 0) << "the glow is never in the snapshot";

    // Still whole at a quarter of its time, fainter at three quarters, after half a second gone.
    game.pace.tick_count.store(home_glow_ticks / 4);
    overlay_frame();
    EXPECT_TRUE(glowing(1));
    game.pace.tick_count.store(home_glow_ticks * 3 / 4);
    overlay_frame();
    int edge = getpixel(game.resources.buffer, game.grid.cell_x[1], game.grid.cell_y[1] + s / 2);
    EXPECT_NE(edge, home_glow_colour);
    EXPECT_NE(edge, getpixel(game.resources.board_snapshot, game.grid.cell_x[1], game.grid.cell_y[1] + s / 2));
    game.pace.tick_count.store(home_glow_ticks + 1);
    overlay_frame();
    EXPECT_EQ(game.drag.glow_step, 0);
    EXPECT_TRUE(board_untouched(game.resources.buffer));

    // One home: its glow only. A glowing tile taken away again stops glowing.
    drag_frames(3, 4);
    tile_sounds();
    EXPECT_EQ(chimes_heard, 2);
    overlay_frame();
    EXPECT_TRUE(glowing(3));
    EXPECT_TRUE(glowing(4));
    drag_frames(4, 5);
    overlay_frame();
    EXPECT_TRUE(glowing(3));
    EXPECT_TRUE(untouched(4));
    EXPECT_TRUE(untouched(5));
    drag_frames(5, 4);

    // The last swap: the tick, no chime and no glow; the solved picture's screens take over.
    played_samples().clear();
    chimes_heard = 0;
    game.pace.tick_count.store(home_glow_ticks + 1);
    overlay_frame();
    drag_frames(10, 30);
    EXPECT_EQ(game.round.placed_count, game.grid.tile_count);
    EXPECT_EQ(tile_sounds(), 1);
    EXPECT_EQ(chimes_heard, 0);
    EXPECT_EQ(game.drag.glow_step, 0);
}

TEST(home, h_held_marks_exactly_the_tiles_at_home)
{
    board_tests_scope scope;
    for (const level_facts &l : level_table) {
        SCOPED_TRACE("tile_size " + std::to_string(l.tile_size));
        start_round(l.tile_size);
        int n = l.cols * l.rows;
        arrange({{1, n}, {2, 3}, {n / 2, n / 2 + 1}});
        int s = l.tile_size, d = std::clamp(s / 4, 14, 30);
        // The badge's top, above the check mark: green on every tile at home, and
        // elsewhere what lies under it (the board, or the picture of the preview).
        auto marks = [&](BITMAP *under) {
            std::vector<int> marked;
            for (int c = 1; c <= n; c++) {
                int x = game.grid.cell_x[c] + s - 3 - d / 2, y = game.grid.cell_y[c] + 2 + 2;
                int p = getpixel(game.resources.buffer, x, y);
                if (p == home_mark_badge && p != getpixel(under, x, y))
                    marked.push_back(c);
                else
                    EXPECT_EQ(p, getpixel(under, x, y)) << "cell " << c;
            }
            return marked;
        };
        std::vector<int> home;
        for (int c = 1; c <= n; c++)
            if (game.grid.board[c] == c)
                home.push_back(c);
        ASSERT_EQ(int(home.size()), n - 6);

        send_h(SDL_KEYDOWN);
        overlay_frame();
        EXPECT_EQ(marks(game.resources.board_snapshot), home);
        overlay_frame(2);
        EXPECT_TRUE(marks(drawn).empty()) << "over the preview, which shows the whole picture";
        overlay_frame();
        EXPECT_EQ(marks(game.resources.board_snapshot), home) << "while held";
        send_h(SDL_KEYUP);
        overlay_frame();
        EXPECT_TRUE(board_untouched(game.resources.buffer)) << "gone once H is let go";
    }
}

// ---- pictures -----------------------------------------------------------------

// A w x h picture: red in the top-left 800 x 600, blue to its right, green below.
static BITMAP *make_sized_picture(int w, int h)
{
    BITMAP *b = create_bitmap(w, h);
    clear_to_color(b, makecol(0, 200, 0));
    if (w > screen_w)
        rectfill(b, screen_w, 0, w - 1, h - 1, makecol(0, 0, 200));
    rectfill(b, 0, 0, std::min(w, int(screen_w)) - 1, std::min(h, int(screen_h)) - 1, makecol(200, 0, 0));
    return b;
}

static bool near_colour(int pixel, int r, int g, int b)
{
    // The tolerance of 30 in each channel absorbs what JPEG and 16-bit pixels take away; the
    // colours compared in these tests lie further apart.
    return std::abs(getr(pixel) - r) < 30 && std::abs(getg(pixel) - g) < 30 && std::abs(getb(pixel) - b) < 30;
}

TEST(picture, paths_and_round_background)
{
    board_tests_scope scope;
    struct path_case { int level, n; const char *path; };
    const path_case paths[] = {{1, 7, "bajki/b7.jpg"}, {2, 10, "bajki/b10.jpg"}, {3, 10, "grafika/g10.jpg"},
                               {5, 56, "grafika/g56.jpg"}, {1, 1, "bajki/b1.jpg"}};
    for (const path_case &p : paths)
        EXPECT_EQ(picture_path(p.level, p.n), p.path);

    // Each file its own colour, so the loaded one can be told.
    struct round_case { int level, picture_no, picture_after, r, g, b; };
    const round_case rounds[] = {
        {2, 10, 10, 250, 250, 0}, {3, 10, 10, 0, 250, 250}, {1, 57, 1, 200, 60, 250}, {4, 57, 1, 250, 120, 0},
    };
    std::pair<const char *, int> files[] = {{"bajki/b10.jpg", makecol(250, 250, 0)},
                                            {"grafika/g10.jpg", makecol(0, 250, 250)},
                                            {"bajki/b1.jpg", makecol(200, 60, 250)},
                                            {"grafika/g1.jpg", makecol(250, 120, 0)}};
    BITMAP *plain = create_bitmap(screen_w, screen_h);
    for (auto [path, colour] : files) {
        clear_to_color(plain, colour);
        putpixel(plain, 0, 0, 0);
        write_jpg(path, plain);
    }
    destroy_bitmap(plain);
    for (const round_case &k : rounds) {
        std::string name = "level " + std::to_string(k.level) + ", picture " + std::to_string(k.picture_no);
        game.grid.level = k.level;
        game.course.picture_no = k.picture_no;
        clear_to_color(game.resources.buffer, makecol(255, 255, 255));
        std::string reason;
        load_round_picture(reason);
        EXPECT_EQ(game.course.picture_no, k.picture_after) << name;
        EXPECT_TRUE(near_colour(getpixel(game.resources.picture, 400, 300), k.r, k.g, k.b)) << name;
        EXPECT_EQ(getpixel(game.resources.buffer, 40, 30), getpixel(game.resources.picture, 0, 0)) << name;
        EXPECT_EQ(getpixel(game.resources.buffer, 759, 569), getpixel(game.resources.picture, 799, 599)) << name;
        EXPECT_TRUE(outline_is(game.resources.buffer, 0, 0, 800, 600, 0)) << name;
        EXPECT_TRUE(outline_is(game.resources.buffer, 38, 28, 724, 544, 0)) << name;
        EXPECT_TRUE(outline_is(game.resources.buffer, 39, 29, 722, 542, makecol(0, 99, 99))) << name;
        EXPECT_EQ(count_colour(game.resources.buffer, 1, 1, 798, 27, makecol(0, 99, 99)), 798 * 27) << name;
    }
}

TEST(picture, odd_sizes_and_unreadable_files)
{
    board_tests_scope scope;
    BITMAP *larger = make_sized_picture(1000, 700), *smaller = make_sized_picture(400, 300);
    write_jpg("bajki/b2.jpg", larger);
    write_jpg("bajki/b3.jpg", smaller);
    destroy_bitmap(larger);
    destroy_bitmap(smaller);
    FILE *f = std::fopen("bajki/b4.jpg", "wb");
    std::fputs("this is no picture", f);
    std::fclose(f);
    // JPEGs cut short: within the tables, within the start of scan, halfway through the image data.
    std::vector<char> whole(1 << 22);
    f = std::fopen("bajki/b1.jpg", "rb");
    whole.resize(std::fread(whole.data(), 1, whole.size(), f));
    std::fclose(f);
    size_t scan = std::string(whole.begin(), whole.end()).find("\xFF\xDA");
    ASSERT_GT(scan, size_t(600));
    for (auto [path, size] : {std::pair{"bajki/b5.jpg", size_t(600)}, std::pair{"bajki/b6.jpg", whole.size() / 2},
                              std::pair{"bajki/b7.jpg", scan + 6}}) {
        f = std::fopen(path, "wb");
        std::fwrite(whole.data(), 1, size, f);
        std::fclose(f);
    }

    struct file_case { const char *path; bool stand_in; };
    const file_case files[] = {{"bajki/b2.jpg", false}, {"bajki/b3.jpg", false}, {"bajki/b4.jpg", true},
                               {"bajki/b9.jpg", true},  {"grafika/g33.jpg", true}, {"bajki/b5.jpg", true},
                               {"bajki/b6.jpg", true}, {"bajki/b7.jpg", true}};
    for (const file_case &k : files) {
        SCOPED_TRACE(k.path);
        testing::internal::CaptureStderr();
        load_picture(k.path);
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_NE(game.resources.picture, nullptr);
        EXPECT_EQ(game.resources.picture->w, screen_w);
        EXPECT_EQ(game.resources.picture->h, screen_h);
        if (!k.stand_in) {
            EXPECT_EQ(err, "");
            EXPECT_TRUE(near_colour(getpixel(game.resources.picture, 10, 10), 200, 0, 0));
        }
        if (std::string(k.path) == "bajki/b2.jpg") { // larger: scaled to cover, cut to the centre
            EXPECT_TRUE(near_colour(getpixel(game.resources.picture, 795, 595), 0, 0, 200));
            EXPECT_TRUE(near_colour(getpixel(game.resources.picture, 640, 500), 200, 0, 0));
        }
        if (std::string(k.path) == "bajki/b3.jpg") { // smaller: enlarged to cover the whole picture
            for (auto [x, y] : {std::pair{395, 295}, {401, 100}, {100, 301}, {799, 599}})
                EXPECT_TRUE(near_colour(getpixel(game.resources.picture, x, y), 200, 0, 0));
        }
        if (k.stand_in) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(k.path), std::string::npos) << err;
        }
    }
}

TEST(picture, stand_in_tiles_differ_at_every_level_and_name_the_file)
{
    board_tests_scope scope;
    for (const level_facts &level : level_table) {
        int tile_size = level.tile_size;
        game.grid.tile_size = tile_size;
        game.grid.level = level_of_tile_size(tile_size);
        game.course.picture_no = 40; // no such file
        setup_grid();
        testing::internal::CaptureStderr();
        std::string reason;
        load_round_picture(reason);
        testing::internal::GetCapturedStderr();
        int s = tile_size;
        for (int a = 1; a <= game.grid.tile_count; a++)
            for (int b = a + 1; b <= game.grid.tile_count; b++)
                ASSERT_FALSE(same_pixels(game.resources.buffer, game.grid.cell_x[a], game.grid.cell_y[a], game.resources.buffer, game.grid.cell_x[b],
                                         game.grid.cell_y[b], s, s))
                    << "tile_size " << s << ": tiles " << a << " and " << b << " alike";
    }

    // Two missing files: the same picture but for the name in the middle.
    testing::internal::CaptureStderr();
    load_picture("bajki/b7.jpg");
    BITMAP *first = copy_of(game.resources.picture);
    load_picture("grafika/g56.jpg");
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(same_pixels(first, 0, 0, game.resources.picture, 0, 0, screen_w, 230));
    EXPECT_TRUE(same_pixels(first, 0, 370, game.resources.picture, 0, 370, screen_w, 230));
    EXPECT_FALSE(same_pixels(first, 200, 250, game.resources.picture, 200, 250, 400, 100));
    destroy_bitmap(first);
}

// ---- a whole game -------------------------------------------------------------

TEST(game, solved_by_dragging_frame_by_frame)
{
    board_tests_scope scope;
    start_round(90);
    std::srand(7);
    shuffle_board();
    game.round.move_count = 0;
    // As after the shuffle in play: the press that started the round is still down.
    game.drag.drag_blocked = 1;
    frame(400, 300, 1);
    ASSERT_EQ(game.drag.drag_tile, 0);

    int moves = 0;
    for (int home = 1; home <= game.grid.tile_count; home++) {
        if (game.grid.board[home] == home)
            continue;
        int from = std::find(game.grid.board + 1, game.grid.board + game.grid.tile_count + 1, home) - game.grid.board;
        frame(centre_x(from), centre_y(from), 0);
        frame(centre_x(from) + 3, centre_y(from) - 5, 1);
        frame(400, 590, 1); // dragged across the bottom bar
        frame(centre_x(home), centre_y(home), 1);
        played_samples().clear();
        frame(centre_x(home) - 20, centre_y(home) + 20, 0);
        moves++;

        ASSERT_TRUE(is_permutation());
        ASSERT_EQ(game.grid.board[home], home);
        ASSERT_EQ(game.round.move_count, moves);
        ASSERT_EQ(tile_sounds(), 1) << "tile " << home << " came home";
        ASSERT_EQ(first_wrong_cell(game.resources.buffer), 0) << "after move " << moves;
        ASSERT_EQ(first_wrong_cell(game.resources.board_snapshot), 0) << "after move " << moves;
    }
    EXPECT_GT(moves, 0);
    EXPECT_EQ(game.round.placed_count, game.grid.tile_count);
    EXPECT_TRUE(text_shown(game.resources.buffer, game.resources.font_large, 250, 0, makecol(255, 255, 100), "G R A T U L A C J E"));
    std::string number = " " + std::to_string(moves) + " ";
    EXPECT_TRUE(text_centre_shown(game.resources.buffer, game.resources.font_small, 745, 6, makecol(180, 180, 60), number));
}
