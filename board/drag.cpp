// Picking up, highlighting and dropping tiles: by dragging, by a click on one
// tile and then on another, and by the keyboard's cursor with Enter.
#include "board/board.h"

#include "core/game_state.h"
#include "core/input.h"
#include "facts/facts.h"

static void play_tile_sound()
{
    play_sample(game.resources.snd_tile, 255, 127, 1000, 0);
}

// A press on `cell`: its tile is held. A tile already at home says so.
static void pick_up(int cell)
{
    game.drag.drag_from_cell = cell;
    game.drag.drag_tile = game.grid.board[cell];
    game.drag.drag_moved = 0;
    if (game.drag.drag_tile == cell)
        play_tile_sound();
}

// Tiles a swap sent home: one chime for the swap, and their glow from full strength.
static void welcome_home(const swap_result &done)
{
    play_sample(game.resources.snd_home, 255, 127, 1000, 0);
    game.drag.glow_cells[0] = done.home_cells[0];
    game.drag.glow_cells[1] = done.sent_home > 1 ? done.home_cells[1] : 0;
    game.drag.glow_step = 1;
    game.pace.tick_count.store(0);
}

// The two squares of a swap change places in the picture, and the move number
// with them; board_snapshot still shows both as they were.
static void draw_swap(int from, int to)
{
    int s = game.grid.tile_size;
    blit(game.resources.board_snapshot, game.resources.buffer, game.grid.cell_x[to], game.grid.cell_y[to], game.grid.cell_x[from], game.grid.cell_y[from], s, s);
    blit(game.resources.board_snapshot, game.resources.buffer, game.grid.cell_x[from], game.grid.cell_y[from], game.grid.cell_x[to], game.grid.cell_y[to], s, s);
    draw_move_count();
    // The swapped board and the move number carry over into every later frame.
    blit(game.resources.buffer, game.resources.board_snapshot, 0, 0, 0, 0, screen_w, screen_h);
}

// What a swap sounds like: the tick of the carried tile when it lands home
// (only it is listened for), and the welcome of the tiles sent home, which the
// last swap leaves to the solved picture's own sounds and screens.
static void sound_swap(int to, const swap_result &done)
{
    if (game.grid.board[to] == to)
        play_tile_sound();
    if (done.sent_home > 0 && !done.solved)
        welcome_home(done);
}

// The tile of `from` goes to `to` and the one there to `from`, on the board and
// in the picture; one move.
static void swap_cells(int from, int to)
{
    swap_result done = swap_tiles(game.grid.board, game.grid.tile_count, from, to);
    game.round.move_count++;
    draw_swap(from, to);
    sound_swap(to, done);
}

// The release of the held tile over cell `to`. On another cell it is a drag,
// which swaps the two; on the cell it was pressed on, without having left it, a
// click: the first picks the tile up, the next swaps it with the tile clicked
// then, or puts it back when that is the same tile. A drag puts back a tile
// picked up by a click.
static void release_on(int to)
{
    int from = game.drag.drag_from_cell;
    game.drag.drop_cell = to;
    game.drag.drag_tile = 0;
    int picked = game.drag.tap_cell;
    game.drag.tap_cell = 0;
    if (to != from)
        swap_cells(from, to);
    else if (game.drag.drag_moved == 0 && picked == 0)
        game.drag.tap_cell = to;
    else if (game.drag.drag_moved == 0 && picked != to)
        swap_cells(picked, to);
}

// The pick-up frame round a cell, also the keyboard's cursor.
static void draw_pick_frame(int cell)
{
    int x0 = game.grid.cell_x[cell], y0 = game.grid.cell_y[cell], s = game.grid.tile_size;
    rect(game.resources.buffer, x0, y0, x0 + s - 1, y0 + s - 1, pick_frame_inner);
    rect(game.resources.buffer, x0 - 1, y0 - 1, x0 + s, y0 + s, pick_frame_middle);
    rect(game.resources.buffer, x0 - 2, y0 - 2, x0 + s + 1, y0 + s + 1, pick_frame_outer);
}

// A tile picked up by a click or Enter keeps the frame and gets a yellow ring
// inside it, which tells it from the cursor.
static void draw_held_ring(int cell)
{
    int x0 = game.grid.cell_x[cell], y0 = game.grid.cell_y[cell], s = game.grid.tile_size;
    rect(game.resources.buffer, x0 + 1, y0 + 1, x0 + s - 2, y0 + s - 2, held_ring_colour);
    rect(game.resources.buffer, x0 + 2, y0 + 2, x0 + s - 3, y0 + s - 3, held_ring_shade);
}

static void follow_mouse()
{
    bool over = pointer_in(board_pointer_area);
    if (game.pointer.hover_cell > 0 && game.pointer.cur_mouse_b == 1 && game.drag.drag_tile == 0 && over) {
        pick_up(game.pointer.hover_cell);
        game.pointer.hover_cell = 0;
    }
    bool off_its_cell = !over || (game.pointer.hover_cell > 0 && game.pointer.hover_cell != game.drag.drag_from_cell);
    if (game.drag.drag_tile > 0 && game.pointer.cur_mouse_b != 0 && off_its_cell)
        game.drag.drag_moved = 1;

    // A click outside the board puts back a tile picked up by a click.
    if (game.pointer.cur_mouse_b == 1 && !over)
        game.drag.tap_cell = 0;
    // A release outside the board puts the tile back: a swap happens only at a
    // release over a cell, never later when the pointer comes back with no button held.
    if (game.pointer.cur_mouse_b == 0 && game.drag.drag_tile > 0 && !over) {
        game.drag.drag_tile = 0;
        game.drag.tap_cell = 0;
    }
    if (game.pointer.hover_cell > 0 && game.pointer.cur_mouse_b == 0 && game.drag.drag_tile > 0 && over)
        release_on(game.pointer.hover_cell);
}

void block_drag()
{
    game.drag.drag_blocked = 1;
}

void handle_drag()
{
    // A press held over from before the round picks nothing up until it is let go.
    if (game.pointer.cur_mouse_b == 0)
        game.drag.drag_blocked = 0;
    if (game.drag.drag_blocked == 0)
        follow_mouse();
    // Drawn last: the swaps above take their squares from a clean buffer.
    draw_pick_highlight();
}

void handle_board_keys()
{
    // Every press is taken, also those that act on nothing, so none acts later.
    int dx = int(take_key(KEY_RIGHT)) - int(take_key(KEY_LEFT));
    int dy = int(take_key(KEY_DOWN)) - int(take_key(KEY_UP));
    bool enter = take_enter();
    if ((dx == 0 && dy == 0 && !enter) || game.pointer.cur_mouse_b != 0 || game.drag.drag_tile != 0)
        return;
    // The first key shows the cursor where play is: on the tile picked up, under
    // the pointer, or at the top-left.
    if (game.pointer.key_cell == 0) {
        if (game.drag.tap_cell > 0)
            game.pointer.key_cell = game.drag.tap_cell;
        else if (pointer_in(board_pointer_area) && game.pointer.hover_cell > 0)
            game.pointer.key_cell = game.pointer.hover_cell;
        else
            game.pointer.key_cell = 1;
        return;
    }
    int col = (game.pointer.key_cell - 1) % game.grid.grid_cols + dx, row = (game.pointer.key_cell - 1) / game.grid.grid_cols + dy;
    col = col < 0 ? 0 : col >= game.grid.grid_cols ? game.grid.grid_cols - 1 : col;
    row = row < 0 ? 0 : row >= game.grid.grid_rows ? game.grid.grid_rows - 1 : row;
    game.pointer.key_cell = row * game.grid.grid_cols + col + 1;
    // Enter is a click on the cell under the cursor.
    if (enter) {
        pick_up(game.pointer.key_cell);
        release_on(game.pointer.key_cell);
    }
}

void draw_pick_highlight()
{
    if (game.drag.tap_cell > 0) {
        draw_pick_frame(game.drag.tap_cell);
        draw_held_ring(game.drag.tap_cell);
    }
    if (game.drag.drag_tile > 0 && game.pointer.cur_mouse_b == 1 && pointer_in(board_pointer_area))
        draw_pick_frame(game.drag.drag_from_cell);
    if (game.pointer.key_cell > 0)
        draw_pick_frame(game.pointer.key_cell);
}
