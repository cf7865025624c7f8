// The board's rules on their own, apart from drawing and the game state: a
// board holds the tile standing in each cell, board[1..tile_count].
#pragma once

// The solved board: tile c in cell c, for cells 1..tile_count.
void solve_board(int *board, int tile_count);
// The tiles home on the board (tile c in cell c).
int count_tiles_home(const int *board, int tile_count);
// The cells whose tiles a swap of the tiles in cells a and b would send home,
// into home_cells; their number (0, 1 or 2). A tile that leaves home is not
// counted, and the board is left as it is.
int tiles_sent_home(const int *board, int a, int b, int home_cells[2]);

// What one swap did: the cells whose tiles it sent home (sent_home of them, in
// the order tiles_sent_home gives), and whether every tile is home after it.
struct swap_result {
    int home_cells[2];
    int sent_home;
    bool solved;
};
// One move: the tiles of cells a and b change places.
swap_result swap_tiles(int *board, int tile_count, int a, int b);

// The cell under the screen point (x, y) on the board, with tiles of tile_size
// and grid_cols of them to a row; 0 when the point is off the board (its outer
// edge belongs to no cell) or there is no grid.
int cell_at(int x, int y, int tile_size, int grid_cols);
