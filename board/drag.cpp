// Picking up, highlighting and dropping tiles.
#include "board/board.h"

#include "app/game_state.h"

// The bounds of the cell formula: the board's first pixel column and row are outside.
static bool pointer_over_board()
{
    return game.cur_mouse_x > 40 && game.cur_mouse_x <= 759 && game.cur_mouse_y > 30 && game.cur_mouse_y <= 569;
}

void handle_drag()
{
    // A press held over from before the round picks nothing up until it is let go.
    if (game.cur_mouse_b == 0)
        game.drag_blocked = 0;
    if (game.drag_blocked == 1)
        return;

    int s = game.tile_size;
    if (game.hover_cell > 0 && game.cur_mouse_b == 1 && game.drag_tile == 0 && pointer_over_board()) {
        game.drag_from_cell = game.hover_cell;
        game.drag_tile = game.board[game.drag_from_cell];
        game.hover_cell = 0;
        if (game.drag_tile == game.drag_from_cell)
            play_sample(game.snd_tile, 255, 127, 1000, 0);
        // buffer holds nothing but the restored snapshot yet, so the square is clean.
        blit(game.buffer, game.tile_buffer, game.cell_x[game.drag_from_cell], game.cell_y[game.drag_from_cell],
             0, 0, s, s);
    }

    draw_pick_highlight();

    // A release outside the board puts the tile back: a swap happens only at a
    // release over a cell, never later when the pointer comes back with no button held.
    if (game.cur_mouse_b == 0 && game.drag_tile > 0 && !pointer_over_board())
        game.drag_tile = 0;

    if (game.hover_cell > 0 && game.cur_mouse_b == 0 && game.drag_tile > 0 && pointer_over_board()) {
        int from = game.drag_from_cell;
        int to = game.drop_cell = game.hover_cell;
        game.board[from] = game.board[to];
        game.board[to] = game.drag_tile;
        blit(game.buffer, game.buffer, game.cell_x[to], game.cell_y[to], game.cell_x[from], game.cell_y[from], s, s);
        blit(game.tile_buffer, game.buffer, 0, 0, game.cell_x[to], game.cell_y[to], s, s);
        // Only the held tile is listened for; a drop back on its own cell is silent.
        if (to != from && game.board[to] == to)
            play_sample(game.snd_tile, 255, 127, 1000, 0);
        game.drag_tile = 0;
        if (to != from) {
            game.move_count++;
            textprintf_centre_ex(game.buffer, game.font_small, 745, 6, makecol(180, 180, 60), 812, " %d ",
                                 game.move_count);
        }
        // The swapped board and the move number carry over into every later frame.
        blit(game.buffer, game.board_snapshot, 0, 0, 0, 0, 800, 600);
    }
}

void draw_pick_highlight()
{
    if (game.cur_mouse_b != 1 || !pointer_over_board())
        return;
    int x0 = game.cell_x[game.drag_from_cell], y0 = game.cell_y[game.drag_from_cell], s = game.tile_size;
    rect(game.buffer, x0, y0, x0 + s - 1, y0 + s - 1, makecol(0, 255, 0));
    rect(game.buffer, x0 - 1, y0 - 1, x0 + s, y0 + s, makecol(0, 180, 0));
    rect(game.buffer, x0 - 2, y0 - 2, x0 + s + 1, y0 + s + 1, makecol(0, 100, 0));
}
