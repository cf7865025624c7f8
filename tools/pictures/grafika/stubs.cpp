// temporary
#include "grafika.h"
namespace grafika {
static void stub(cairo_t *cr, double h) { set_hex(cr, hsv_hex(h, 0.5, 0.7)); cairo_paint(cr); }
void space_nebula(cairo_t *cr) { stub(cr, 10); }
void space_ringed_planet(cairo_t *cr) { stub(cr, 10); }
void space_galaxy(cairo_t *cr) { stub(cr, 10); }
void space_moon_earthrise(cairo_t *cr) { stub(cr, 10); }
void space_aurora(cairo_t *cr) { stub(cr, 10); }
void glass_voronoi(cairo_t *cr) { stub(cr, 10); }
void glass_rose_window(cairo_t *cr) { stub(cr, 10); }
void mosaic_roman(cairo_t *cr) { stub(cr, 10); }
void mosaic_hexagons(cairo_t *cr) { stub(cr, 10); }
void mosaic_low_poly(cairo_t *cr) { stub(cr, 10); }
void mosaic_rhombs(cairo_t *cr) { stub(cr, 10); }
void pattern_islamic_eight(cairo_t *cr) { stub(cr, 10); }
void pattern_islamic_six(cairo_t *cr) { stub(cr, 10); }
void pattern_truchet_arcs(cairo_t *cr) { stub(cr, 10); }
void pattern_truchet_triangles(cairo_t *cr) { stub(cr, 10); }
void pattern_kaleidoscope(cairo_t *cr) { stub(cr, 10); }
void pattern_op_rings(cairo_t *cr) { stub(cr, 10); }
void pattern_op_checker(cairo_t *cr) { stub(cr, 10); }
void pattern_azulejos(cairo_t *cr) { stub(cr, 10); }
void pattern_weave(cairo_t *cr) { stub(cr, 10); }
void pattern_circle_packing(cairo_t *cr) { stub(cr, 10); }
void pattern_spirograph(cairo_t *cr) { stub(cr, 10); }
void pattern_patchwork(cairo_t *cr) { stub(cr, 10); }
void pattern_maze(cairo_t *cr) { stub(cr, 10); }
void pattern_flow_lines(cairo_t *cr) { stub(cr, 10); }
void pattern_marble(cairo_t *cr) { stub(cr, 10); }
void pattern_seigaiha(cairo_t *cr) { stub(cr, 10); }
void nature_honeycomb(cairo_t *cr) { stub(cr, 10); }
void nature_poppy_field(cairo_t *cr) { stub(cr, 10); }
void nature_sunflower(cairo_t *cr) { stub(cr, 10); }
void nature_mandala_flower(cairo_t *cr) { stub(cr, 10); }
void nature_butterflies(cairo_t *cr) { stub(cr, 10); }
void nature_pebbles(cairo_t *cr) { stub(cr, 10); }
void nature_autumn_leaves(cairo_t *cr) { stub(cr, 10); }
}
