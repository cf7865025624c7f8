// The picture generator's drawing entry points and the small helpers that both
// picture sets share. Every picture is drawn on an 800 x 600 Cairo image surface
// that starts white; the result must be the same bytes on every run.
#pragma once
#include "cairo_kit.h"
#include "colours.h"
#include "facts/facts.h"
#include <cairo.h>
#include <cstdint>
#include <string>

// A picture covers the game's screen; each set has the game's count of them.
enum { picture_width = screen_w, picture_height = screen_h, pictures_per_set = picture_count };

// Writes the players' animals, side by side in one PNG sheet, to `path`; false
// when it cannot. Lives in bajki/players.cpp.
bool write_player_animals(const std::string &path);

// Deterministic random numbers (splitmix64): a seed gives the same sequence on
// every machine and compiler, unlike std::rand or the <random> distributions.
struct pic_rng { uint64_t state; };
pic_rng rng_make(uint64_t seed);
uint32_t rng_next(pic_rng &r);
double rng_real(pic_rng &r, double lo, double hi); // uniform in [lo, hi)
int rng_int(pic_rng &r, int lo, int hi);           // uniform in lo..hi, both included

// One picture of a set: the procedure that draws it over the whole surface,
// and the seed of the random numbers it is given. A picture may make streams
// of its own besides, for parts that must stay as they are when the rest
// changes.
struct picture_recipe {
    void (*draw)(cairo_t *cr, pic_rng &r);
    uint64_t seed;
};
// Each set's pictures 1..56 in order: bajki/bajki.cpp, grafika/grafika.cpp.
extern const picture_recipe bajki_pictures[pictures_per_set];
extern const picture_recipe grafika_pictures[pictures_per_set];
// Draws picture n (1..56) of a set's table on `cr`, over the white it starts as.
void draw_picture(cairo_t *cr, const picture_recipe *set, int n);

// Smooth value noise in -1..1 at (x, y) for a seed; features are about 1 unit
// apart, so scale the coordinates to choose their size.
double value_noise(double x, double y, uint32_t seed);
// The sum of `octaves` layers of value noise, each twice as fine and half as
// strong as the one before; also about -1..1.
double fractal_noise(double x, double y, int octaves, uint32_t seed);

// Fills the current path in a colour, or strokes it `width` pixels wide with
// the line's cap and join as they are; either consumes the path.
void fill_hex(cairo_t *cr, uint32_t rgb, double alpha = 1.0);
void stroke_hex(cairo_t *cr, uint32_t rgb, double width, double alpha = 1.0);
// A disc of radius r round (x, y), filled in a colour.
void fill_disc(cairo_t *cr, double x, double y, double r, uint32_t rgb);
// Fills the current path in a colour and keeps it as the clip for the detail
// drawn inside it (the caller saves and restores the clip).
void fill_and_clip(cairo_t *cr, uint32_t rgb);

// Fills the current path with `fill`, then strokes it with `outline`, round
// joins, `width` pixels wide; the path is consumed. The cartoon look.
void fill_outlined(cairo_t *cr, uint32_t fill, uint32_t outline = 0x222222, double width = 3.0);

// Paths (added to the current path, nothing drawn): combine with fill_outlined
// or cairo_fill. The rounded rectangle, path_rounded_rect, is the Cairo kit's.
void path_ellipse(cairo_t *cr, double cx, double cy, double rx, double ry);
// The same ellipse turned by `turn` radians round its centre.
void path_ellipse_turned(cairo_t *cr, double cx, double cy, double rx, double ry, double turn);
// A star of `points` tips at radius r_out and notches at r_in, first tip at
// angle `turn` radians (0 points right, pi/2 down).
void path_star(cairo_t *cr, double cx, double cy, double r_out, double r_in, int points, double turn);
// A closed polygon through n points given as x0, y0, x1, y1, ...
void path_polygon(cairo_t *cr, const double *xy, int n);

// Direct pixel access for per-pixel drawing (fractals, noise fields):
// shade(x, y) is called for every pixel of the 800 x 600 target and returns its
// opaque 0xRRGGBB.
uint32_t *pixels_begin(cairo_t *cr, int *stride_in_pixels); // flushes the target
void pixels_end(cairo_t *cr);                               // marks it changed
template <class F> void shade_pixels(cairo_t *cr, F shade)
{
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++)
            rows[y * stride + x] = 0xff000000u | shade(x, y);
    pixels_end(cr);
}
