// The level table, cell coordinates and the solved board.
#include "board/board.h"

#include "app/game_state.h"

// Tile size, columns and rows of each level; every grid covers the 720 x 540 board.
struct grid_shape { int tile_size, cols, rows; };
static const grid_shape level_table[] = {
    {180, 4, 3}, {90, 8, 6}, {60, 12, 9}, {45, 16, 12}, {36, 20, 15},
};

void setup_grid()
{
    for (const grid_shape &shape : level_table) {
        if (shape.tile_size != game.tile_size)
            continue;
        game.grid_cols = shape.cols;
        game.grid_rows = shape.rows;
        game.tile_count = shape.cols * shape.rows;
    }
    for (int j = 0; j < game.grid_rows; j++) {
        for (int i = 0; i < game.grid_cols; i++) {
            int c = j * game.grid_cols + i + 1;
            game.cell_x[c] = 40 + i * game.tile_size;
            game.cell_y[c] = 30 + j * game.tile_size;
            game.board[c] = c;
        }
    }
    game.tap_cell = 0;
    game.key_cell = 0;
}
