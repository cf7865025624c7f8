// The pictures' colours, all 0xRRGGBB, for both sets: mixing, brightness,
// channels, cyclic palettes, the source colour and gradients of Cairo.
#pragma once
#include <cairo.h>
#include <cstdint>
#include <initializer_list>

// HSV has h in degrees (any value, wraps), s and v in 0..1.
uint32_t hsv_hex(double h, double s, double v);
uint32_t mix_hex(uint32_t a, uint32_t b, double t); // t = 0 gives a, t = 1 gives b
// A colour mixed by t towards white, or towards black.
uint32_t lighter(uint32_t c, double t);
uint32_t darker(uint32_t c, double t);
void set_hex(cairo_t *cr, uint32_t rgb, double alpha = 1.0);

// A cyclic palette: `count` colour stops, evenly spaced over t = 0..1.
struct palette {
    const uint32_t *stops;
    int count;
};
// Smoothly interpolated colour at t (wraps round, any real value).
uint32_t palette_at(const palette &p, double t);

// Colour channels of 0xRRGGBB as 0..255 doubles, and back (clamped).
void split_hex(uint32_t c, double rgb[3]);
uint32_t join_hex(double r, double g, double b);
// Multiplies a colour by `k` (brightness), clamped.
uint32_t scale_hex(uint32_t c, double k);
// Adds a colour stop of `colour` times `brightness` (clamped) to a gradient.
void add_stop(cairo_pattern_t *p, double offset, uint32_t colour, double brightness = 1.0);
// A gradient's colour stop, as add_stop takes it.
struct stop {
    double offset;
    uint32_t colour;
    double brightness = 1.0;
};
// Makes a linear gradient from (x0, y0) to (x1, y1), or a radial one between
// two circles, through `stops` the source for what is filled or painted next.
void set_linear(cairo_t *cr, double x0, double y0, double x1, double y1, std::initializer_list<stop> stops);
void set_radial(cairo_t *cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                std::initializer_list<stop> stops);
// The same with stops of their own colour and opacity, channels 0..1: for
// light and shade laid over what is drawn.
struct rgba_stop {
    double offset, red, green, blue, alpha;
};
void set_linear_rgba(cairo_t *cr, double x0, double y0, double x1, double y1, std::initializer_list<rgba_stop> stops);
void set_radial_rgba(cairo_t *cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                     std::initializer_list<rgba_stop> stops);
