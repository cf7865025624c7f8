// Drawing helpers shared by the two picture sets: random numbers, noise,
// filled and outlined shapes and pixel access (the colours are colours.cpp's).
#include "pictures.h"
#include <cmath>

// Scrambles the seed and discards the first output. Equal seeds give equal sequences, so a picture
// repeats only while its draw function asks for its numbers in the same order.
pic_rng rng_make(uint64_t seed)
{
    pic_rng r{seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull};
    rng_next(r);
    return r;
}

// The state moves by a fixed odd step, so it visits all 2^64 values before repeating; the mixing
// works on a copy.
uint32_t rng_next(pic_rng &r)
{
    uint64_t z = (r.state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return (uint32_t)((z ^ (z >> 31)) >> 32);
}

// Divides by 2^32: for 0 to 1 the largest result is 4294967295/4294967296, just short of hi.
double rng_real(pic_rng &r, double lo, double hi)
{
    return lo + (hi - lo) * (rng_next(r) / 4294967296.0);
}

// Both ends are included: 1 to 6 takes the remainder by 6, giving 0 to 5, then adds 1. hi must not
// be below lo, as hi = lo - 1 divides by zero.
int rng_int(pic_rng &r, int lo, int hi)
{
    return lo + (int)(rng_next(r) % (uint32_t)(hi - lo + 1));
}

void draw_picture(cairo_t *cr, const picture_recipe *set, int n)
{
    if (n < 1 || n > pictures_per_set)
        return;
    const picture_recipe &picture = set[n - 1];
    pic_rng r = rng_make(picture.seed);
    picture.draw(cr, r);
}

static double lattice(int x, int y, uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates hash as well as positive
    // ones.
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return h / 2147483648.0 - 1.0;
}

double value_noise(double x, double y, uint32_t seed)
{
    // floor, unlike a plain cast, keeps cells even across zero: -0.25 falls in cell -1 with a
    // fraction of 0.75.
    double fx = std::floor(x), fy = std::floor(y);
    int ix = (int)fx, iy = (int)fy;
    double tx = x - fx, ty = y - fy;
    // Eases the fraction so the slope is zero at cell edges and no crease shows there: 0.25
    // becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double fractal_noise(double x, double y, int octaves, uint32_t seed)
{
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; i++) {
        sum += weight * value_noise(x, y, seed + 101u * i);
        total += weight;
        x *= 2.03;
        y *= 2.03;
        weight *= 0.5;
    }
    // Dividing by the summed weights keeps the result within -1 to 1 for any octave count from 1
    // up; 0 octaves would be 0/0.
    return sum / total;
}

void fill_hex(cairo_t *cr, uint32_t rgb, double alpha)
{
    set_hex(cr, rgb, alpha);
    cairo_fill(cr);
}

void fill_disc(cairo_t *cr, double x, double y, double r, uint32_t rgb)
{
    // cairo_arc draws a line from any current point, so call this with an empty path.
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fill_hex(cr, rgb);
}

void stroke_hex(cairo_t *cr, uint32_t rgb, double width, double alpha)
{
    set_hex(cr, rgb, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The clip outlives the call; callers bracket it with cairo_save and cairo_restore to end it.
void fill_and_clip(cairo_t *cr, uint32_t rgb)
{
    set_hex(cr, rgb);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
}

void fill_outlined(cairo_t *cr, uint32_t fill, uint32_t outline, double width)
{
    set_hex(cr, fill);
    cairo_fill_preserve(cr);
    set_hex(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void path_ellipse(cairo_t *cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // Restoring before the caller strokes keeps the line width even, while the path keeps its
    // scaled shape.
    cairo_restore(cr);
}

void path_ellipse_turned(cairo_t *cr, double cx, double cy, double rx, double ry, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    path_ellipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
}

void path_star(cairo_t *cr, double cx, double cy, double r_out, double r_in, int points, double turn)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; i++) {
        double a = turn + i * M_PI / points, r = i % 2 ? r_in : r_out;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void path_polygon(cairo_t *cr, const double *xy, int n)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; i++)
        cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

uint32_t *pixels_begin(cairo_t *cr, int *stride_in_pixels)
{
    cairo_surface_t *s = cairo_get_target(cr);
    // Cairo must finish pending drawing before the pixels are touched directly; pixels_end then
    // tells it they changed.
    cairo_surface_flush(s);
    *stride_in_pixels = cairo_image_surface_get_stride(s) / 4;
    return (uint32_t *)cairo_image_surface_get_data(s);
}

void pixels_end(cairo_t *cr)
{
    cairo_surface_mark_dirty(cairo_get_target(cr));
}
