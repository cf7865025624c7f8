// Landscapes: each scene is drawn smooth first, then laid out in pieces
// (stained glass, tiles, tesserae, triangles or brush dabs) that give every
// part of it, even the sky, its own texture.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

// Paints the whole canvas with a vertical gradient whose stops are spread evenly from the top edge
// down to bottom. Positions are index / (n - 1), so three stops land at 0, 0.5 and 1, and the list
// must hold at least two. Below bottom the last colour carries on.
void sky(cairo_t *cr, std::initializer_list<uint32_t> stops, double bottom = picture_height)
{
    cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, 0, bottom);
    int i = 0, n = (int)stops.size();
    for (uint32_t c : stops) {
        cairo_pattern_add_color_stop_rgb(p, (double)i++ / (n - 1), ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                         (c & 255) / 255.0);
    }
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void terraces_base(cairo_t *cr)
{
    sky(cr, {0xb9dcee, 0xe6f2e0}, 160);
    // Hills go from back to front: each is filled from its crest down to the bottom edge, so the
    // next, with a baseline 24 lower, hides all but a strip of it. Baselines run from 90 to 90 +
    // 21 * 24 = 594.
    for (int i = 0; i < 22; i++) {
        double y = 90 + i * 24;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, picture_height);
        for (int x = 0; x <= picture_width; x += 4)
            cairo_line_to(cr, x, y + 30 * std::sin(x / 110.0 + i * 0.5) + 12 * value_noise(x / 60.0, i, 5));
        cairo_line_to(cr, picture_width, picture_height);
        cairo_close_path(cr);
        set_hex(cr, hsv_hex(70 + 40 * std::sin(i * 0.9), 0.55 + 0.3 * std::sin(i * 1.7), 0.55 + 0.35 * std::cos(i * 0.6)));
        cairo_fill(cr);
    }
}


} // namespace

// The text given as how is pasted in as code, so it can use cr and base from this body, and its
// commas must stay inside parentheses.
#define SCENE(name, base_fn, how)                                                                        \
    void name(cairo_t *cr)                                                                               \
    {                                                                                                    \
        cairo_t *canvas = scratch_canvas();                                                              \
        base_fn(canvas);                                                                                 \
        base_picture base = take_canvas(canvas);                                                         \
        how;                                                                                             \
    }

SCENE(land_rice_terraces, terraces_base, render_dabs(cr, base, 12, 109, 0.32, 0.8))

} // namespace grafika
