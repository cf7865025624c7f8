// The children's picture set: draw_bajka picks one of the 56 scenes.
#include "bajki.h"
#include "scenes.h"

void draw_bajka(cairo_t *cr, int n)
{
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (n >= 1 && n <= 28)
        bajki::outdoor_scene(cr, n);
    else if (n >= 29 && n <= 56)
        bajki::more_scene(cr, n);
    cairo_restore(cr);
}
