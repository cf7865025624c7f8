// The puzzle board: grid layout, shuffle, drag and swap, and what is drawn over
// the board while the player works.
#pragma once

// From tile_size: grid_cols, grid_rows, tile_count, cell_x/cell_y and the solved
// board (board[c] = c) for cells 1..tile_count.
void setup_grid();
// tile_count random pair swaps of board and buffer, each shown on the screen with
// a tick; then buffer is copied into board_snapshot.
void shuffle_board();
// Picks up the tile under a left press, draws the highlight, drops it on release
// over the board: swaps board entries and squares, counts the move, refreshes
// board_snapshot.
void handle_drag();
// Outlines the cell the held tile came from while the left button is held over the board.
void draw_pick_highlight();
// Counts placed_count; draws the tiles still to go, the "Ruch:" label and the
// congratulation when every tile is home.
void draw_status_line();
// While the right button alone is held: the whole picture over the board, framed.
void draw_preview();
// While Space is held (and the left button is not): the cell grid over the board.
void draw_grid_overlay();
