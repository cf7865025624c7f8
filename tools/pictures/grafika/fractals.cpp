// Fractals: Mandelbrot and Julia views coloured by their own structure: bands
// of the smooth escape count cut into cells by the field lines, filaments
// outlined by the distance estimate, and the inside of a Julia set by the way
// its points fall into the attracting cycle.
#include "grafika.h"
#include <cmath>
#include <complex>
#include <vector>

namespace grafika {
namespace {

enum fractal_kind { mandelbrot, julia };

// Gold leaf on midnight blue, as on a lacquered box: the one fractal kept
// among the pictures, in a palette of its own few hues.
const uint32_t gilt[] = {0x0a1030, 0x1e3c80, 0x5a86c8, 0xd8a040, 0xfbf0c8, 0xb87a28};
const uint32_t dark_blue[] = {0x000814, 0x001d3d, 0x003566, 0x0a5c8a};

#define PAL(a) palette{a, (int)(sizeof(a) / sizeof(a[0]))}

// The attracting cycle of a Julia set, found from the orbit of 0, which every
// attracting cycle draws in: its points, and the log size and the turn of the
// multiplier a step (the cycle's multiplier shared out over its period).
struct attracting_cycle {
    int period; // 0: no attracting cycle, the inside is drawn as for Mandelbrot
    std::complex<double> at[8];
    double step_shrink, step_turn;
};

struct fractal {
    fractal_kind kind;
    double cx, cy, width, turn; // view centre, width of the picture in the plane, rotation
    double jr, ji;              // Julia constant
    int max_iter;
    palette pal;
    double density, offset; // palette cycles per unit of log escape count, and start
    int field_lines;        // field lines a turn round the set, and the
    double cell_depth;      // contrast of the cells they cut with the bands
    double band_steps;      // cells along the bands an escape step
    palette inside;         // colours inside the set
    // Inside a Julia set with an attracting cycle: palette cycles a step of
    // the fall into the cycle, and the rays round each cycle point that cut
    // those steps into cells (with a contrast of `cell_depth`).
    double inside_density;
    int inside_rays;
};

const double bailout = 1e3; // large, so that the field lines run smoothly
const double caught = 1e-3; // how near a cycle point an orbit counts as fallen in

attracting_cycle find_cycle(std::complex<double> c)
{
    attracting_cycle k{};
    std::complex<double> z = 0;
    for (int i = 0; i < 20000 && std::norm(z) < 4; i++)
        z = z * z + c;
    std::complex<double> w = z, multiplier = 1;
    for (int p = 1; p <= 8 && std::norm(z) < 4; p++) {
        k.at[p - 1] = w;
        multiplier *= 2.0 * w;
        w = w * w + c;
        if (std::abs(w - z) < 1e-9) {
            k.period = p;
            k.step_shrink = std::log(std::abs(multiplier)) / p;
            k.step_turn = std::arg(multiplier) / p;
            break;
        }
    }
    return k;
}

// Inside a Julia set: the orbit has come within `caught` of a cycle point
// after n steps, `d` away from it. The fraction of the last step still to go
// makes the count smooth; the direction of `d`, turned back by the cycle's
// turn for each step, is the same on both sides of a step and gives the rays.
uint32_t shade_inside(int n, std::complex<double> d, const fractal &f, const attracting_cycle &cycle)
{
    double left = std::log(std::abs(d) / caught) / cycle.step_shrink; // 0..1
    double mu = n - left;
    double angle = (std::arg(d) - n * cycle.step_turn) / (2 * M_PI);
    double cell = std::tanh(3 * std::sin(M_PI * mu) * std::sin(2 * M_PI * angle * f.inside_rays));
    uint32_t c = palette_at(f.inside, f.inside_density * mu);
    return scale_hex(c, 1 - f.cell_depth + f.cell_depth * cell);
}

// Colours one point of the plane; the kind is fixed at compile time, which
// keeps the inner loop tight.
template <fractal_kind kind>
uint32_t shade_point(double re, double im, double pixel, const fractal &f, const attracting_cycle &cycle)
{
    double zr = re, zi = im, cr = re, ci = im, dr = 1, di = 0;
    if (kind == julia) {
        cr = f.jr;
        ci = f.ji;
    } else {
        zr = zi = dr = 0;
    }
    double trap = 1e9, r2 = 0, saved_r = 0, saved_i = 0;
    int n = 0;
    for (; n < f.max_iter; n++) {
        // The derivative, for the distance estimate.
        double ndr = 2 * (zr * dr - zi * di), ndi = 2 * (zr * di + zi * dr);
        dr = ndr + (kind == julia ? 0 : 1);
        di = ndi;
        double sq_r = zr * zr - zi * zi, sq_i = 2 * zr * zi;
        zr = sq_r + cr;
        zi = sq_i + ci;
        r2 = zr * zr + zi * zi;
        trap = std::fmin(trap, std::fabs(r2 - 0.25));
        if (r2 > bailout * bailout)
            break;
        if (kind == julia)
            for (int k = 0; k < cycle.period; k++) {
                std::complex<double> d(zr - cycle.at[k].real(), zi - cycle.at[k].imag());
                if (std::norm(d) < caught * caught)
                    return shade_inside(n, d, f, cycle);
            }
        if (std::fabs(zr - saved_r) + std::fabs(zi - saved_i) < 1e-9 * f.width) {
            n = f.max_iter; // the orbit has closed on itself: inside
            break;
        }
        if ((n & (n - 1)) == 0) {
            saved_r = zr;
            saved_i = zi;
        }
    }
    if (n == f.max_iter)
        return palette_at(f.inside, std::sqrt(std::sqrt(trap)) * 3.0);
    double r = std::sqrt(r2);
    double frac = 1 + std::log2(std::log(bailout) / std::log(r)); // 0..1 through the last step
    double mu = n + frac;
    double dist = r * std::log(r) / std::fmax(1e-300, std::hypot(dr, di)) / pixel;
    double edge = std::tanh(std::sqrt(dist) * 0.9);
    // The field lines (the angle of z as it escapes) and the bands of the
    // escape count cut the outside into cells that shrink towards the set.
    double angle = std::atan2(zi, zr) / (2 * M_PI);
    double cell = std::tanh(3 * std::sin(M_PI * mu * f.band_steps) * std::sin(2 * M_PI * angle * f.field_lines));
    uint32_t c = palette_at(f.pal, f.offset + f.density * std::log(1 + mu));
    double k = 1 - f.cell_depth + f.cell_depth * cell;
    return scale_hex(c, (0.3 + 0.7 * edge) * k);
}

// Draws the view with one sample a pixel, then two more wherever a pixel
// stands out from its neighbours, so that the thinnest filaments stay whole
// lines rather than broken dots.
void draw_fractal(cairo_t *cr, const fractal &f)
{
    attracting_cycle cycle{};
    if (f.kind == julia)
        cycle = find_cycle({f.jr, f.ji});
    double cs = std::cos(f.turn), sn = std::sin(f.turn), pixel = f.width / picture_width;
    auto at = [&](double x, double y) {
        double u = (x - picture_width / 2.0) * pixel, v = (y - picture_height / 2.0) * pixel;
        double re = f.cx + u * cs - v * sn, im = f.cy + u * sn + v * cs;
        return f.kind == julia ? shade_point<julia>(re, im, pixel, f, cycle) : shade_point<mandelbrot>(re, im, pixel, f, cycle);
    };
    std::vector<uint32_t> first((size_t)picture_width * picture_height);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++)
            first[(size_t)y * picture_width + x] = at(x, y);
    auto diff = [](uint32_t a, uint32_t b) {
        double p[3], q[3];
        split_hex(a, p);
        split_hex(b, q);
        return std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]);
    };
    shade_pixels(cr, [&](int x, int y) {
        uint32_t c = first[(size_t)y * picture_width + x];
        double most = 0;
        if (x > 0)
            most = std::fmax(most, diff(c, first[(size_t)y * picture_width + x - 1]));
        if (x + 1 < picture_width)
            most = std::fmax(most, diff(c, first[(size_t)y * picture_width + x + 1]));
        if (y > 0)
            most = std::fmax(most, diff(c, first[(size_t)(y - 1) * picture_width + x]));
        if (y + 1 < picture_height)
            most = std::fmax(most, diff(c, first[(size_t)(y + 1) * picture_width + x]));
        if (most < 150)
            return c;
        double sum[3] = {0, 0, 0}, rgb[3];
        static const double offsets[2][2] = {{-0.3, -0.2}, {0.3, 0.2}};
        for (auto &o : offsets) {
            split_hex(at(x + o[0], y + o[1]), rgb);
            for (int i = 0; i < 3; i++)
                sum[i] += rgb[i];
        }
        split_hex(c, rgb);
        return join_hex((sum[0] + rgb[0]) / 3, (sum[1] + rgb[1]) / 3, (sum[2] + rgb[2]) / 3);
    });
}

} // namespace

// A Misiurewicz spiral of the Mandelbrot set, arms within arms.
void mandel_spiral(cairo_t *cr, pic_rng &)
{
    draw_fractal(cr, {mandelbrot, -0.77600, 0.13640, 0.0026, 0.3, 0, 0, 300, PAL(gilt), 4, 0.6, 2, 0.3, 2,
                       PAL(dark_blue), 0, 0});
}

} // namespace grafika
