// The grid of a tile size: cell coordinates, the solved board, and the count
// of the tiles at home.
#include "board/board.h"

#include "core/game_state.h"
#include "facts/facts.h"

void setup_grid()
{
    for (const level_facts &shape : level_table) {
        if (shape.tile_size != game.tile_size)
            continue;
        game.grid_cols = shape.cols;
        game.grid_rows = shape.rows;
        game.tile_count = shape.cols * shape.rows;
    }
    for (int j = 0; j < game.grid_rows; j++) {
        for (int i = 0; i < game.grid_cols; i++) {
            int c = j * game.grid_cols + i + 1;
            game.cell_x[c] = board_area.x + i * game.tile_size;
            game.cell_y[c] = board_area.y + j * game.tile_size;
        }
    }
    solve_board(game.board, game.tile_count);
    game.tap_cell = 0;
    game.key_cell = 0;
    game.glow_cells[0] = game.glow_cells[1] = 0;
    game.glow_step = 0;
}

void count_placed_tiles()
{
    game.placed_count = count_tiles_home(game.board, game.tile_count);
}
