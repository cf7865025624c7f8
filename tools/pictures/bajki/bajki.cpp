// Cartoon scenes for the children's picture set (levels 1 and 2).
#include <cairo.h>

void draw_bajka(cairo_t *cr, int n)
{
    cairo_set_source_rgb(cr, 0.5 + 0.008 * n, 0.8, 1.0);
    cairo_paint(cr);
}
