// Small Cairo helpers that every generator in tools/ draws with: colours given
// as 8-bit channels, and the rounded rectangle.
#pragma once
#include <cairo.h>

struct rgb {
    double r, g, b;
};

// A colour from 0..255 channels.
rgb c8(int r, int g, int b);
// `a` blended towards `b` by t (0 keeps a, 1 gives b).
rgb mix_rgb(rgb a, rgb b, double t);
void set_rgb(cairo_t *cr, rgb c, double alpha = 1.0);

// Makes a linear gradient the source: `from` at (x0, y0), `to` from `to_at`
// of the way towards (x1, y1) onwards.
void set_linear_rgb(cairo_t *cr, double x0, double y0, double x1, double y1, rgb from, rgb to, double to_at = 1.0);

// A rectangle or a disc filled in one colour.
void fill_rect(cairo_t *cr, double x, double y, double w, double h, rgb c);
void fill_disc(cairo_t *cr, double cx, double cy, double r, rgb c);

// A rectangle with corners of radius r, added to the current path as a sub-path
// of its own (nothing is drawn).
void path_rounded_rect(cairo_t *cr, double x, double y, double w, double h, double r);
