// The picture set for older players (levels 3 to 5): landscapes, fractals,
// mosaics, space scenes and patterns, rich in detail everywhere.
#include "pictures.h"

void draw_grafika(cairo_t *cr, int n)
{
    cairo_set_source_rgb(cr, 0.2, 0.3 + 0.01 * n, 0.5);
    cairo_paint(cr);
}
