// The puzzle board: grid layout, shuffle, drag and swap, and what is drawn over
// the board while the player works.
#pragma once

// Its rules, on the board alone, are in board/rules.h.
#include "board/rules.h"

// From tile_size: grid_cols, grid_rows, tile_count, cell_x/cell_y and the solved
// board (board[c] = c) for cells 1..tile_count; nothing picked up by a click and
// the keyboard's cursor hidden, no glow.
void setup_grid();
// tile_count random pair swaps of board and buffer, each shown on the screen with
// a tick; then buffer is copied into board_snapshot.
void shuffle_board();
// Picks up the tile under a left press and lets it go at the release. Released
// over another cell (a drag), the two swap: board entries and squares, the move
// counted, board_snapshot refreshed; a tile the swap sends home, unless the
// picture is then whole, chimes (once for the swap) and starts its glow. Released on its own cell without having
// left it (a click), the tile is picked up (tap_cell) until the next click: on
// another cell the two swap, on the same tile or off the board it is put back.
// A release off the board puts the tile back. Then draws the highlights.
void handle_drag();
// No tile is picked up until the buttons held now are let go (drag_blocked,
// which handle_drag clears then): a press from before the round is no drag.
void block_drag();
// The keyboard's cursor: an arrow moves it a cell (within the board), Enter
// clicks the cell under it. The first key only shows it, on the tile picked
// up, else under the pointer, else at the top-left. Keys pressed while a mouse
// button is held are taken and do nothing.
void handle_board_keys();
// Outlines the cell the held tile came from while the left button is held over
// the board, the tile picked up by a click (with a ring inside), and the
// keyboard's cursor.
void draw_pick_highlight();
// The move count at the right end of the top line, over its caption background.
void draw_move_count();
// placed_count from the board: the tiles at home this frame.
void count_placed_tiles();
// The tiles still to go by placed_count, the "Ruch:" label and the
// congratulation when every tile is home.
void draw_status_line();
// While the right button alone is held: the whole picture over the board, framed.
void draw_preview();
// While Space is held (and the left button is not): the cell grid over the board.
void draw_grid_overlay();
// Fades the glow of the tiles the last swap sent home as tick_count rises (it
// was set to 0 when the glow started), and ends it after home_glow_ticks.
void fade_home_glow();
// The glow round each tile the last swap sent home, while it stays there.
void draw_home_glow();
// While H is held (and the preview is not shown): a check mark in the top-right
// corner of every tile that is home.
void draw_home_marks();
