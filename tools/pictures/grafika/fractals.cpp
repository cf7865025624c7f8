// Fractals: Mandelbrot and Julia zooms, the burning ship and Newton basins,
// coloured with smooth escape counts, field-line cells and orbit traps so that
// even the calm areas far from the boundary carry structure.
#include "grafika.h"
#include <cmath>
#include <complex>

namespace grafika {
namespace {

enum fractal_kind { mandelbrot, julia, ship };

struct fractal {
    fractal_kind kind;
    double cx, cy, width, turn; // view centre, width of the picture in the plane, rotation
    double jr, ji;              // Julia constant
    int max_iter;
    palette pal;
    double density, offset; // palette cycles per unit of log escape count, and start
    double stripe;          // field-line cells round each band
    palette inside;         // colours inside the set, by the closest approach to 0
    int style;              // how the picture is laid out: see draw_fractal
};

// Colours one point. Outside the set, the palette runs along the equipotential
// bands of the smooth escape count, and a soft checker of those bands with the
// field lines (the angle of z at escape) tiles the plane into cells that shrink
// towards the boundary. Inside, the closest approach of the orbit to a circle.
uint32_t shade_fractal(int px, int py, const fractal &f)
{
    double u = (px - picture_width / 2.0) / picture_width * f.width;
    double v = (py - picture_height / 2.0) / picture_width * f.width;
    double cs = std::cos(f.turn), sn = std::sin(f.turn);
    double re = f.cx + u * cs - v * sn, im = f.cy + u * sn + v * cs;
    double zr = re, zi = im, cr = re, ci = im;
    if (f.kind == julia) {
        cr = f.jr;
        ci = f.ji;
    } else {
        zr = zi = 0;
    }
    double trap = 1e9, r2 = 0, saved_r = 0, saved_i = 0;
    int n = 0;
    for (; n < f.max_iter; n++) {
        if (f.kind == ship) {
            zr = std::fabs(zr);
            zi = std::fabs(zi);
        }
        double t = zr * zr - zi * zi + cr;
        zi = 2 * zr * zi + ci;
        zr = t;
        r2 = zr * zr + zi * zi;
        trap = std::fmin(trap, std::fabs(r2 - 0.25));
        if (r2 > 1e6)
            break;
        if (std::fabs(zr - saved_r) + std::fabs(zi - saved_i) < 1e-13) {
            n = f.max_iter; // the orbit has closed on itself: inside
            break;
        }
        if ((n & (n - 1)) == 0) {
            saved_r = zr;
            saved_i = zi;
        }
    }
    if (n == f.max_iter)
        return palette_at(f.inside, std::sqrt(std::sqrt(trap)) * 6.0);
    double mu = n + 1 - std::log(std::log(std::sqrt(r2))) / std::log(2.0);
    uint32_t c = palette_at(f.pal, f.offset + f.density * std::log(1 + mu));
    double angle = std::atan2(zi, zr) / (2 * M_PI);
    double cell = std::sin(M_PI * mu * 2) * std::sin(2 * M_PI * angle * f.stripe);
    return scale_hex(c, 0.8 + 0.28 * std::tanh(2 * cell));
}

void draw_fractal(cairo_t *cr, const fractal &f)
{
    cairo_t *canvas = scratch_canvas();
    shade_pixels(canvas, [&](int x, int y) { return shade_fractal(x, y, f); });
    base_picture base = take_canvas(canvas);
    switch (f.style) {
    case 0: render_glass(cr, base, 19, 11, 0.5, 0x1a1a1a, 2.0); break;
    case 1: render_hexagons(cr, base, 11, 12, 0.4, 0x202020); break;
    case 2: render_tesserae(cr, base, 11, 13, 0.5, 0x3a3530); break;
    case 3: render_triangles(cr, base, 17, 14, 0.45); break;
    default: render_dabs(cr, base, 10, 15, 0.5, 1.0); break;
    }
}

const uint32_t ocean[] = {0x021024, 0x0a4d68, 0x05bfdb, 0xd8f6ff, 0x088395, 0xe8a33d, 0x3b1f2b};
const uint32_t rainbow[] = {0x2b0f54, 0xab1f65, 0xff4f3b, 0xffd23f, 0x4ece83, 0x1e90c8, 0x5d3ea8};
const uint32_t gold[] = {0x0b0b0b, 0x3d2b1f, 0xa5672b, 0xf5c04b, 0xfff5d6, 0x7a8b99, 0x24344d};
const uint32_t violet[] = {0x0a0220, 0x3c1361, 0x9b3fb5, 0xf08fc0, 0xfde6f0, 0x4fb0c6, 0x12355b};
const uint32_t ice[] = {0x030a1a, 0x1c3f7a, 0x4aa3df, 0xdff6ff, 0x9ad0c2, 0x6a4c93, 0x1b1035};
const uint32_t ember[] = {0x050505, 0x2d0c04, 0x8a2c0a, 0xe86a17, 0xffc857, 0xf4f1de, 0x5c6f7e, 0x1d2b3a};
const uint32_t pearl[] = {0x16141f, 0x44415a, 0x9d8cb5, 0xf0e6f5, 0xf2c4ce, 0x7ab8b1, 0x2d5f6b};
const uint32_t dark_blue[] = {0x000814, 0x001d3d, 0x003566, 0x0a5c8a};
const uint32_t dark_green[] = {0x001a0e, 0x0b3d22, 0x1e6b3c, 0x052412};
const uint32_t wine[] = {0x5a1030, 0xb03858, 0x7a2048, 0xd06a7a};
const uint32_t dark_gold[] = {0x1a1000, 0x4d3300, 0x8a6200, 0x2a1b00};

#define PAL(a) palette{a, (int)(sizeof(a) / sizeof(a[0]))}

} // namespace

void mandel_spiral(cairo_t *cr)
{
    draw_fractal(cr, {mandelbrot, -0.761574, -0.0847596, 0.0028, 0.9, 0, 0, 1400, PAL(rainbow), 2.4, 0.6, 2,
                      PAL(dark_green), 3});
}

void mandel_minibrot(cairo_t *cr)
{
    draw_fractal(cr, {mandelbrot, -0.7435669, 0.1314023, 0.0022, 0.5, 0, 0, 1000, PAL(gold), 2.2, 0.0, 2,
                      PAL(dark_blue), 4});
}

void mandel_pearls(cairo_t *cr)
{
    draw_fractal(cr, {mandelbrot, -0.1011, 0.9563, 0.02, 1.2, 0, 0, 900, PAL(pearl), 2.0, 0.2, 2, PAL(dark_gold), 0});
}

void julia_galaxy(cairo_t *cr)
{
    draw_fractal(cr, {julia, 0, 0, 3.2, 0.4, -0.8, 0.156, 600, PAL(violet), 1.7, 0.0, 2, PAL(dark_blue), 1});
}

void julia_rabbit(cairo_t *cr)
{
    draw_fractal(cr, {julia, 0, 0, 2.6, -0.3, -0.835, -0.2321, 600, PAL(ember), 1.8, 0.4, 2, PAL(dark_gold), 4});
}

void tricorn_lace(cairo_t *cr)
{
    draw_fractal(cr, {julia, 0, 0, 3.0, 0, -0.4, 0.6, 600, PAL(rainbow), 1.5, 0.4, 3, PAL(dark_blue), 1});
}

// Newton's method on z^k - 1, relaxed so that the basins fill with rings of
// slowing convergence; each root has its own palette run.
namespace {
struct newton_view {
    int degree;
    double cx, cy, width, turn, relax;
    palette pal;
    double bands;
};

uint32_t shade_newton(int px, int py, const newton_view &f)
{
    typedef std::complex<double> cplx;
    double u = (px - picture_width / 2.0) / picture_width * f.width;
    double v = (py - picture_height / 2.0) / picture_width * f.width;
    cplx z(f.cx + u * std::cos(f.turn) - v * std::sin(f.turn), f.cy + u * std::sin(f.turn) + v * std::cos(f.turn));
    int n = 0;
    cplx d;
    for (; n < 200; n++) {
        cplx zk1 = 1;
        for (int k = 1; k < f.degree; k++)
            zk1 *= z;
        d = (zk1 * z - 1.0) / (double(f.degree) * zk1);
        z -= f.relax * d;
        if (std::norm(d) < 1e-12)
            break;
    }
    double root = std::arg(z) / (2 * M_PI) * f.degree;
    int which = ((int)std::lround(root) % f.degree + f.degree) % f.degree;
    // Convergence is geometric, so the log of the last step counts rings
    // smoothly; the direction of the last step splits them into sectors.
    double smooth = n - std::log(std::abs(d) / 1e-6) / std::log(1.0 / (1 - f.relax));
    double sector = std::arg(d) / (2 * M_PI);
    double t = (double)which / f.degree + smooth * f.bands;
    uint32_t c = palette_at(f.pal, t);
    double cell = std::sin(M_PI * smooth) * std::sin(2 * M_PI * sector * 3);
    return scale_hex(c, 0.75 + 0.3 * std::tanh(3 * cell));
}
} // namespace

void newton_quintic(cairo_t *cr)
{
    newton_view f{5, 0.3, 0.25, 1.6, -0.4, 0.6, PAL(ocean), 0.03};
    cairo_t *canvas = scratch_canvas();
    shade_pixels(canvas, [&](int x, int y) { return shade_newton(x, y, f); });
    render_triangles(cr, take_canvas(canvas), 17, 17, 0.4);
}

} // namespace grafika
