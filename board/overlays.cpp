// The status line with the move count, the picture preview and the grid overlay.
#include "board/board.h"

#include "core/game_state.h"
#include "facts/facts.h"

// Draws text and overlays into the shared buffer, reading the round, the grid and the held buttons
// and changing none of them. The move count is drawn apart from the status line because a swap
// draws it just before copying the buffer into board_snapshot. The status line relies on
// placed_count, so count_placed_tiles has to run first.
void draw_move_count()
{
    textprintf_centre_ex(game.resources.buffer, game.resources.font_small, 745, 6, move_count_colour, caption_background, " %d ",
                         game.round.move_count);
}

void draw_status_line()
{
    BITMAP *b = game.resources.buffer;
    // The count below is drawn with a transparent background (-1), so the old digits must be
    // cleared first.
    rectfill(b, 1, 1, 200, 25, round_background);
    textprintf_ex(b, game.resources.font_small, 680, 6, top_label_colour, caption_background, "Ruch:");
    int to_go = game.grid.tile_count - game.round.placed_count;
    textprintf_ex(b, game.resources.font_large, 51, 0, to_go_shadow, -1, "Jeszcze %d", to_go);
    textprintf_ex(b, game.resources.font_large, 50, 2, to_go_colour, -1, "Jeszcze %d", to_go);
    if (game.round.placed_count == game.grid.tile_count)
        textprintf_ex(b, game.resources.font_large, 250, 0, congratulation_colour, caption_background, "G R A T U L A C J E");
}

void draw_preview()
{
    // The buttons are bits, 1 for left and 2 for right: both held give 3, which shows no preview.
    if (game.pointer.cur_mouse_b != 2)
        return;
    BITMAP *b = game.resources.buffer;
    const area &a = board_area;
    stretch_sprite(b, game.resources.picture, a.x, a.y, a.w, a.h);
    // Three nested one-pixel outlines: two in the frame colour, one outside the board's edge and
    // one on it, then a black one inside.
    rect(b, a.x - 1, a.y - 1, a.right() + 1, a.bottom() + 1, preview_frame_colour);
    rect(b, a.x, a.y, a.right(), a.bottom(), preview_frame_colour);
    rect(b, a.x + 1, a.y + 1, a.right() - 1, a.bottom() - 1, black_colour);
    // The caption box covers the level label in the middle of the bottom bar.
    rectfill(b, 300, 572, 500, 598, caption_background);
    textprintf_centre_ex(b, game.resources.font_small, 400, 574, caption_text_colour, -1, " Podgląd obrazka ");
}

void draw_grid_overlay()
{
    if (!key[KEY_SPACE] || game.pointer.cur_mouse_b == 1)
        return;
    int colour;
    // Over the preview the grid takes the colour of its frame; any other button combination, such
    // as both at once, draws no grid.
    if (game.pointer.cur_mouse_b == 0)
        colour = grid_overlay_colour;
    else if (game.pointer.cur_mouse_b == 2)
        colour = preview_frame_colour;
    else
        return;
    int s = game.grid.tile_size;
    // Each outline reaches into the next cells, so neighbours share their lines.
    for (int j = 0; j < game.grid.grid_rows; j++)
        for (int i = 0; i < game.grid.grid_cols; i++) {
            int x = board_area.x + i * s, y = board_area.y + j * s;
            rect(game.resources.buffer, x, y, x + s, y + s, colour);
        }
}
