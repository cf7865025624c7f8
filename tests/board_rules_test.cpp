// The board's rules on the board alone, without the graphics library or the
// game state: tiles home, what a swap does, the cell under a point.
#include <gtest/gtest.h>

#include <vector>

#include "board/rules.h"
#include "facts/facts.h"

TEST(rules, tiles_a_swap_sends_home)
{
    // Cells 1..4 hold 2 1 4 3; cell 5 holds 5.
    const int board[] = {0, 2, 1, 4, 3, 5};
    struct swap_case { int a, b; std::vector<int> home; };
    const swap_case cases[] = {
        {1, 2, {1, 2}}, {2, 1, {2, 1}}, {1, 3, {}}, {1, 1, {}}, {5, 1, {}}, {4, 1, {}}, {3, 4, {3, 4}},
    };
    for (const swap_case &c : cases) {
        int home[2] = {-1, -1};
        int n = tiles_sent_home(board, c.a, c.b, home);
        EXPECT_EQ(std::vector<int>(home, home + n), c.home) << c.a << " with " << c.b;
    }
    EXPECT_EQ(count_tiles_home(board, 5), 1);
    const int board_2[] = {0, 1, 3, 2};
    int home[2];
    ASSERT_EQ(tiles_sent_home(board_2, 3, 2, home), 2);
    EXPECT_EQ(count_tiles_home(board_2, 3), 1) << "the board is left as it was";
}

TEST(rules, a_swap_moves_two_tiles_and_tells_what_came_home)
{
    struct swap_case {
        const char *name;
        std::vector<int> before; // cells 1..n
        int a, b;
        std::vector<int> after, home;
        bool solved;
    };
    const swap_case cases[] = {
        {"two tiles home, the board whole", {2, 1, 3}, 1, 2, {1, 2, 3}, {1, 2}, true},
        {"one tile home, another away", {3, 1, 2}, 1, 3, {2, 1, 3}, {3}, false},
        {"the last tile home", {1, 3, 2, 4}, 3, 2, {1, 2, 3, 4}, {3, 2}, true},
        {"a tile leaves home", {1, 2, 4, 3}, 1, 2, {2, 1, 4, 3}, {}, false},
        {"a cell with itself", {2, 1}, 2, 2, {2, 1}, {}, false},
        {"a whole board with itself stays whole", {1, 2}, 1, 1, {1, 2}, {}, true},
    };
    for (const swap_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> board = {0};
        board.insert(board.end(), c.before.begin(), c.before.end());
        int n = int(c.before.size());
        swap_result done = swap_tiles(board.data(), n, c.a, c.b);
        EXPECT_EQ(std::vector<int>(board.begin() + 1, board.end()), c.after);
        EXPECT_EQ(std::vector<int>(done.home_cells, done.home_cells + done.sent_home), c.home);
        EXPECT_EQ(done.solved, c.solved);
        EXPECT_EQ(count_tiles_home(board.data(), n) == n, c.solved);
    }
}

TEST(rules, the_cell_under_a_point)
{
    struct point_case { int tile_size, cols, x, y, cell; };
    const point_case points[] = {
        // The corners of the board inside its outer edge, at the coarsest and the finest grid.
        {180, 4, 41, 31, 1}, {180, 4, 759, 31, 4}, {180, 4, 41, 569, 9}, {180, 4, 759, 569, 12},
        {36, 20, 41, 31, 1}, {36, 20, 759, 569, 300},
        // Either side of a line between cells.
        {180, 4, 219, 100, 1}, {180, 4, 220, 100, 2}, {90, 8, 100, 119, 1}, {90, 8, 100, 120, 9},
        // The outer edge and beyond belong to no cell; nor does any point without a grid.
        {180, 4, 40, 100, 0}, {180, 4, 100, 30, 0}, {180, 4, 760, 100, 0}, {180, 4, 100, 570, 0},
        {180, 4, 0, 0, 0}, {0, 0, 100, 100, 0},
    };
    for (const point_case &p : points)
        EXPECT_EQ(cell_at(p.x, p.y, p.tile_size, p.cols), p.cell)
            << "tile_size " << p.tile_size << ", point (" << p.x << ", " << p.y << ")";
}
