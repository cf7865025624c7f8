// The players' animals for the "Kto gra?" screen: a cat, a dog, a rabbit and a
// bear, each sitting large on a round patch of its own colour, side by side in
// one sheet, as the game cuts them out.
#include "bajki.h"

#include <string>

#include "facts/facts.h"

using namespace bajki;

bool write_player_animals(const std::string &path)
{
    const int side = player_animal_side;
    cairo_surface_t *sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side * 4, side);
    cairo_t *cr = cairo_create(sheet);
    // The screen behind them is black; each patch is a soft colour of its own.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    const uint32_t patch[4] = {0xffe7a8, 0xcdeaff, 0xd9f5c8, 0xffd2dc};
    const animal kinds[4] = {cat_of(0xf2a040), dog_of(0xc8925a), bunny_of(0xe8e4e0), bear_of(0x9a6436)};
    for (int k = 0; k < 4; k++) {
        double cx = side * k + side / 2.0, cy = side / 2.0;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, side * 0.47, 0, 2 * 3.141592653589793);
        fill_hex(cr, patch[k]);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, side * 0.47, 0, 2 * 3.141592653589793);
        stroke_hex(cr, mix_hex(patch[k], 0x000000, 0.35), 3);
        // Sitting, the animal stands about 120 units tall from its feet.
        double s = side * 0.0058;
        sitting(cr, cx, cy + side * 0.38, s, kinds[k], k % 2 == 1);
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    bool written = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written;
}
