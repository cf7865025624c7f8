// temporary
#include "grafika.h"
namespace grafika {
// Floods the whole current clip with one flat colour, since cairo_paint ignores any path; at half
// saturation and 0.7 value, hue 10 gives a dull brick red.
static void stub(cairo_t *cr, double h) { set_hex(cr, hsv_hex(h, 0.5, 0.7)); cairo_paint(cr); }
// All the pictures below pass the same hue, so their outputs can't be told apart.
void glass_voronoi(cairo_t *cr) { stub(cr, 10); }
void glass_rose_window(cairo_t *cr) { stub(cr, 10); }
void mosaic_roman(cairo_t *cr) { stub(cr, 10); }
void mosaic_hexagons(cairo_t *cr) { stub(cr, 10); }
void mosaic_low_poly(cairo_t *cr) { stub(cr, 10); }
void mosaic_rhombs(cairo_t *cr) { stub(cr, 10); }
void nature_honeycomb(cairo_t *cr) { stub(cr, 10); }
void nature_poppy_field(cairo_t *cr) { stub(cr, 10); }
void nature_sunflower(cairo_t *cr) { stub(cr, 10); }
void nature_mandala_flower(cairo_t *cr) { stub(cr, 10); }
void nature_butterflies(cairo_t *cr) { stub(cr, 10); }
void nature_pebbles(cairo_t *cr) { stub(cr, 10); }
void nature_autumn_leaves(cairo_t *cr) { stub(cr, 10); }
}
