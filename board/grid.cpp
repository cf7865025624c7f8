// The grid of a tile size: cell coordinates, the solved board, and the count
// of the tiles at home.
#include "board/board.h"

#include "core/game_state.h"
#include "facts/facts.h"

// Lays out the board for the tile size already chosen: the matching entry of level_table gives
// columns and rows, and the cell corners and the solved board follow from them. count_placed_tiles
// later recounts the tiles at home on that same board.
void setup_grid()
{
    for (const level_facts &shape : level_table) {
        if (shape.tile_size != game.grid.tile_size)
            continue;
        game.grid.grid_cols = shape.cols;
        game.grid.grid_rows = shape.rows;
        game.grid.tile_count = shape.cols * shape.rows;
    }
    for (int j = 0; j < game.grid.grid_rows; j++) {
        for (int i = 0; i < game.grid.grid_cols; i++) {
            // Cells count from 1, row by row, leaving 0 for no cell: with 4 columns, i = 2 and j =
            // 1 give 7.
            int c = j * game.grid.grid_cols + i + 1;
            game.grid.cell_x[c] = board_area.x + i * game.grid.tile_size;
            game.grid.cell_y[c] = board_area.y + j * game.grid.tile_size;
        }
    }
    solve_board(game.grid.board, game.grid.tile_count);
    game.drag.tap_cell = 0;
    game.pointer.key_cell = 0;
    game.drag.glow_cells[0] = game.drag.glow_cells[1] = 0;
    game.drag.glow_step = 0;
}

void count_placed_tiles()
{
    game.round.placed_count = count_tiles_home(game.grid.board, game.grid.tile_count);
}
