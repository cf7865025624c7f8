// The board's rules on their own, apart from drawing and the game state: which
// tiles are home, what a swap does, and which cell lies under a point.
#include "board/rules.h"

#include "facts/facts.h"

void solve_board(int *board, int tile_count)
{
    for (int c = 1; c <= tile_count; c++)
        board[c] = c;
}

int count_tiles_home(const int *board, int tile_count)
{
    int home = 0;
    for (int c = 1; c <= tile_count; c++)
        home += board[c] == c;
    return home;
}

int tiles_sent_home(const int *board, int a, int b, int home_cells[2])
{
    int n = 0;
    if (a == b)
        return 0;
    // After the swap cell a holds the tile of b and cell b the tile of a.
    if (board[b] == a)
        home_cells[n++] = a;
    if (board[a] == b)
        home_cells[n++] = b;
    return n;
}

swap_result swap_tiles(int *board, int tile_count, int a, int b)
{
    swap_result done{};
    done.sent_home = tiles_sent_home(board, a, b, done.home_cells);
    int carried = board[a];
    board[a] = board[b];
    board[b] = carried;
    done.solved = count_tiles_home(board, tile_count) == tile_count;
    return done;
}

int cell_at(int x, int y, int tile_size, int grid_cols)
{
    if (!board_pointer_area.holds(x, y) || tile_size <= 0)
        return 0;
    return (y - board_area.y) / tile_size * grid_cols + (x - board_area.x) / tile_size + 1;
}
