// Small Cairo helpers shared by the asset, icon and picture generators.
#include "cairo_kit.h"

#include <cmath>

// Colours travel as `rgb` values with channels in 0..1, and the helpers either set the context's
// source, fill a shape at once, or only extend the current path for the caller to paint.
rgb c8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

rgb mix_rgb(rgb a, rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void set_rgb(cairo_t *cr, rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void set_linear_rgb(cairo_t *cr, double x0, double y0, double x1, double y1, rgb from, rgb to, double to_at)
{
    cairo_pattern_t *p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(p, to_at, to.r, to.g, to.b);
    // The source keeps its own reference.
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void fill_rect(cairo_t *cr, double x, double y, double w, double h, rgb c)
{
    set_rgb(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void fill_disc(cairo_t *cr, double cx, double cy, double r, rgb c)
{
    // The fill helpers leave their colour as the source, and `cairo_fill` also paints and clears
    // any path already pending.
    set_rgb(cr, c);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

void path_rounded_rect(cairo_t *cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    // Angles grow clockwise with y pointing down, so the corners run from top right round to top
    // left; `cairo_arc` draws the straight edges by joining each arc to the last point.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}
