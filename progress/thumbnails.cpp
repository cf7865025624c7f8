// The thumbnail sheet: a framed 8 x 7 grid of the level's pictures, filled as
// they are solved, and the picture counter and level name of the round screen.
#include "progress/progress.h"

#include "app/game_state.h"
#include "facts/facts.h"
#include "pictures/pictures.h"
#include "platform/platform.h"

enum { sheet_cols = 8, sheet_rows = 7, caption_y = 28 };
static_assert(sheet_cols * sheet_rows == picture_count, "a slot for every picture of the series");

// Scales picture into the next slot of the sheet, moving to the next row after
// a full one.
static void put_picture_in_slot()
{
    if (game.thumb_col == sheet_cols) {
        game.thumb_col = 0;
        game.thumb_row += 1;
    }
    stretch_blit(game.picture, game.thumb_sheet, 0, 0, screen_w, screen_h,
                 5 + 94 * game.thumb_col, 52 + 70 * game.thumb_row, 91, 67);
    game.thumb_col += 1;
}

void clear_sheet_header()
{
    // Down to the lowest row of the caption, drawn with font_small at row 28.
    int bottom = caption_y + text_height(game.font_small) - 1;
    rectfill(game.thumb_sheet, 0, 0, game.thumb_sheet->w - 1, bottom, makecol(0, 0, 0));
}

void add_thumbnail()
{
    BITMAP *sheet = game.thumb_sheet;
    put_picture_in_slot();

    clear_sheet_header();
    textprintf_centre_ex(sheet, game.font_large, 400, 0, sheet_title_colour, -1,
                         "Poniżej miniaturki ułożonych już obrazków");
    // The caption names the level of the tiles in play.
    if (int level = level_of_tile_size(game.tile_size))
        textprintf_centre_ex(sheet, game.font_small, 400, caption_y, sheet_grid_colour, -1, "Poziom -%s",
                             facts_of_level(level).name);

    // Every frame and number is redrawn, so slots not yet reached always show their number.
    for (int r = 0; r < sheet_rows; r++)
        for (int c = 0; c < sheet_cols; c++) {
            int s = sheet_cols * r + c + 1;
            rect(sheet, 3 + 94 * c, 50 + 70 * r, 97 + 94 * c, 120 + 70 * r, sheet_grid_colour);
            if (s > game.picture_no)
                textprintf_centre_ex(sheet, game.font_large, 46 + 94 * c, 76 + 70 * r, sheet_grid_colour, -1, " %d", s);
        }

    if (game.picture_no < picture_count)
        textprintf_ex(game.buffer, game.font_small, 360, 6, top_label_colour, caption_background,
                      "Poziom %d/%d", game.picture_no, picture_count);
    else if (game.picture_no == picture_count)
        textprintf_ex(game.buffer, game.font_small, 360, 6, makecol(50, 180, 50), caption_background,
                      "Poziom OSTATNI");
    if (game.level >= 1 && game.level <= level_count) {
        const level_facts &facts = facts_of_level(game.level);
        textprintf_centre_ex(game.buffer, game.font_small, 400, 575, makecol(facts.name_r, facts.name_g, facts.name_b),
                             caption_background, "%s", facts.name);
    }
}

void rebuild_thumb_sheet()
{
    load_progress();
    game.thumb_col = 0;
    game.thumb_row = 0;
    int p = game.picture_no;
    if (p > 1)
        for (int v = 1; v <= p; v++) {
            load_picture(picture_path(game.level, v));
            put_picture_in_slot();
            // The progress goes straight onto whatever the screen shows (the
            // menu, or the level-finished notice) and stays until the next full copy.
            textprintf_ex(screen, game.font_small, 380, 380, makecol(50, 150, 150), 0, " %d ", v);
            rectfill(screen, 382 + 10 * v - 5 * p, 402, 390 + 10 * v - 5 * p, 408, makecol(50, 150, 50));
            rest_ms(50);
        }
    // The current picture's own slot: the round draws it again there and the
    // following pictures continue after it.
    game.thumb_col = (p - 1) % sheet_cols;
    game.thumb_row = (p - 1) / sheet_cols;
    game.level_changed = 0;
}
