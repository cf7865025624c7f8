// A tile that comes home says so: its glow after the swap, and the check marks
// on every tile at home while H is held.
#include "board/board.h"

#include <algorithm>

#include "core/game_state.h"
#include "facts/facts.h"

void fade_home_glow()
{
    if (game.drag.glow_step == 0)
        return;
    int step = 1 + game.pace.tick_count.load() * home_glow_steps / home_glow_ticks;
    if (step > home_glow_steps) {
        game.drag.glow_step = 0;
        game.drag.glow_cells[0] = game.drag.glow_cells[1] = 0;
        return;
    }
    game.drag.glow_step = step;
}

// The glow inside one cell's edge: strongest at the edge, fading inwards; at
// full strength for the first half of its time, then fading step by step.
static void draw_glow_in(int cell)
{
    int x0 = game.grid.cell_x[cell], y0 = game.grid.cell_y[cell], s = game.grid.tile_size;
    int width = std::max(3, s / 24);
    int half = home_glow_steps / 2;
    int strength = game.drag.glow_step <= half ? 255 : 255 * (home_glow_steps - game.drag.glow_step + 1) / (half + 1);
    for (int k = 0; k < width; k++) {
        int alpha = strength * (width - k) / width;
        if (alpha >= 255) {
            solid_mode();
        } else {
            set_trans_blender(0, 0, 0, alpha);
            drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
        }
        rect(game.resources.buffer, x0 + k, y0 + k, x0 + s - 1 - k, y0 + s - 1 - k, home_glow_colour);
    }
    solid_mode();
}

void draw_home_glow()
{
    if (game.drag.glow_step == 0)
        return;
    for (int cell : game.drag.glow_cells)
        if (cell > 0 && game.grid.board[cell] == cell)
            draw_glow_in(cell);
}

// A white check mark on a green badge, in the top-right corner of the cell.
static void draw_mark_on(int cell)
{
    int s = game.grid.tile_size;
    int d = std::clamp(s / 4, 14, 30);
    int cx = game.grid.cell_x[cell] + s - 3 - d / 2, cy = game.grid.cell_y[cell] + 2 + d / 2, r = d / 2;
    BITMAP *b = game.resources.buffer;
    circlefill(b, cx, cy, r, home_mark_colour);
    circlefill(b, cx, cy, r - 1, home_mark_badge);
    // The mark's two strokes, thickened by drawing them a pixel apart.
    int ax = cx - r * 5 / 10, ay = cy, mx = cx - r / 8, my = cy + r * 4 / 10, bx = cx + r * 5 / 10, by = cy - r * 4 / 10;
    int thick = std::max(2, d / 8);
    for (int t = 0; t < thick; t++) {
        line(b, ax, ay + t - thick / 2, mx, my + t - thick / 2, home_mark_colour);
        line(b, mx, my + t - thick / 2, bx, by + t - thick / 2, home_mark_colour);
    }
}

void draw_home_marks()
{
    if (!key[KEY_H] || game.pointer.cur_mouse_b == 2)
        return;
    for (int c = 1; c <= game.grid.tile_count; c++)
        if (game.grid.board[c] == c)
            draw_mark_on(c);
}
