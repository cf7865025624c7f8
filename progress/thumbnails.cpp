// The thumbnail sheet: a framed 8 x 7 grid of the level's pictures, filled as
// they are solved, and the picture counter and level name of the round screen.
#include "progress/progress.h"

#include "app/game_state.h"
#include "platform/platform.h"

enum { sheet_cols = 8, sheet_rows = 7, last_picture = 56, caption_y = 28 };

// Scales picture into the next slot of the sheet, moving to the next row after
// a full one.
static void put_picture_in_slot()
{
    if (game.thumb_col == sheet_cols) {
        game.thumb_col = 0;
        game.thumb_row += 1;
    }
    stretch_blit(game.picture, game.thumb_sheet, 0, 0, 800, 600,
                 5 + 94 * game.thumb_col, 52 + 70 * game.thumb_row, 91, 67);
    game.thumb_col += 1;
}

void clear_sheet_header()
{
    // Down to the lowest row of the caption, drawn with font_small at row 28.
    int bottom = caption_y + text_height(game.font_small) - 1;
    rectfill(game.thumb_sheet, 0, 0, game.thumb_sheet->w - 1, bottom, makecol(0, 0, 0));
}

static const char *sheet_caption()
{
    switch (game.tile_size) {
    case 180: return "Poziom - DLA NAJMŁODSZYCH ";
    case 90: return "Poziom - DLA DZIECI ";
    case 60: return "Poziom - NORMALNY ";
    case 45: return "Poziom - TRUDNY ";
    case 36: return "Poziom - BARDZO TRUDNY ";
    }
    return nullptr;
}

struct level_name { const char *text; int r, g, b; };
static const level_name level_names[] = {
    {" DLA NAJMŁODSZYCH ", 100, 200, 100},
    {" DLA DZIECI ", 180, 180, 80},
    {" NORMALNY ", 200, 200, 100},
    {" TRUDNY ", 220, 220, 120},
    {" BARDZO TRUDNY ", 240, 240, 140},
};

// Background of the round screen's top line and bottom captions: RGB 5-6-5 (0, 25, 12).
static const int caption_background = 812;

void add_thumbnail()
{
    BITMAP *sheet = game.thumb_sheet;
    put_picture_in_slot();

    clear_sheet_header();
    textprintf_centre_ex(sheet, game.font_large, 400, 0, makecol(155, 155, 100), -1,
                         "Poniżej miniaturki ułożonych już obrazków");
    if (const char *caption = sheet_caption())
        textprintf_centre_ex(sheet, game.font_small, 400, caption_y, makecol(66, 99, 99), -1, "%s", caption);

    // Every frame and number is redrawn, so slots not yet reached always show their number.
    int grid_colour = makecol(66, 99, 99);
    for (int r = 0; r < sheet_rows; r++)
        for (int c = 0; c < sheet_cols; c++) {
            int s = sheet_cols * r + c + 1;
            rect(sheet, 3 + 94 * c, 50 + 70 * r, 97 + 94 * c, 120 + 70 * r, grid_colour);
            if (s > game.picture_no)
                textprintf_centre_ex(sheet, game.font_large, 46 + 94 * c, 76 + 70 * r, grid_colour, -1, " %d", s);
        }

    if (game.picture_no < last_picture)
        textprintf_ex(game.buffer, game.font_small, 360, 6, makecol(160, 160, 60), caption_background,
                      "Poziom %d/56", game.picture_no);
    else if (game.picture_no == last_picture)
        textprintf_ex(game.buffer, game.font_small, 360, 6, makecol(50, 180, 50), caption_background,
                      "Poziom OSTATNI");
    if (game.level >= 1 && game.level <= 5) {
        const level_name &name = level_names[game.level - 1];
        textprintf_centre_ex(game.buffer, game.font_small, 400, 575, makecol(name.r, name.g, name.b),
                             caption_background, "%s", name.text);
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
    game.thumb_col = (p - 1) % 8;
    game.thumb_row = (p - 1) / 8;
    game.level_changed = 0;
}
