// Fractals: Mandelbrot and Julia zooms and Newton basins, coloured with smooth
// escape counts, field-line cells and orbit traps so that even the calm areas
// far from the boundary carry structure.
#include "grafika.h"
#include <cmath>
#include <complex>
#include <vector>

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
const uint32_t violet[] = {0x0a0220, 0x3c1361, 0x9b3fb5, 0xf08fc0, 0xfde6f0, 0x4fb0c6, 0x12355b};
const uint32_t ember[] = {0x050505, 0x2d0c04, 0x8a2c0a, 0xe86a17, 0xffc857, 0xf4f1de, 0x5c6f7e, 0x1d2b3a};
const uint32_t dark_blue[] = {0x000814, 0x001d3d, 0x003566, 0x0a5c8a};
const uint32_t dark_green[] = {0x001a0e, 0x0b3d22, 0x1e6b3c, 0x052412};
const uint32_t dark_gold[] = {0x1a1000, 0x4d3300, 0x8a6200, 0x2a1b00};

#define PAL(a) palette{a, (int)(sizeof(a) / sizeof(a[0]))}

} // namespace

void julia_galaxy(cairo_t *cr)
{
    draw_fractal(cr, {julia, 0, 0, 3.2, 0.4, -0.8, 0.156, 600, PAL(violet), 1.7, 0.0, 2, PAL(dark_blue), 1});
}

void julia_rabbit(cairo_t *cr)
{
    draw_fractal(cr, {julia, 0, 0, 2.6, -0.3, -0.835, -0.2321, 600, PAL(ember), 1.8, 0.4, 2, PAL(dark_gold), 4});
}

namespace {

// Drawn with the fractal's own detail and nothing laid over it: the smooth
// escape count runs the palette along the bands, the field lines cut the
// bands into cells that shrink towards the set, and the distance to the set
// outlines every filament.
struct detailed_fractal {
    fractal_kind kind;
    double cx, cy, width, turn; // view centre, width of the picture in the plane, rotation
    double jr, ji;              // Julia constant
    int max_iter;
    palette pal;
    double density, offset; // palette cycles per unit of log escape count, and start
    int field_lines;        // field lines a turn round the set, and the
    double cell_depth;      // contrast of the cells they cut with the bands
                            // (the other fields as in `fractal` above)
    palette inside;         // colours inside the set, by the closest approach to a circle
};

const double bailout = 1e3; // large, so that the field lines run smoothly

// Colours one point of the plane; the kind is fixed at compile time, which
// keeps the inner loop tight.
template <fractal_kind kind> uint32_t shade_point(double re, double im, double pixel, const detailed_fractal &f)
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
    double cell = std::tanh(3 * std::sin(M_PI * mu * 2) * std::sin(2 * M_PI * angle * f.field_lines));
    uint32_t c = palette_at(f.pal, f.offset + f.density * std::log(1 + mu));
    double k = 1 - f.cell_depth + f.cell_depth * cell;
    return scale_hex(c, (0.3 + 0.7 * edge) * k);
}

// Draws the view with one sample a pixel, then two more wherever a pixel
// stands out from its neighbours, so that the thinnest filaments stay whole
// lines rather than broken dots.
void draw_detailed(cairo_t *cr, const detailed_fractal &f)
{
    double cs = std::cos(f.turn), sn = std::sin(f.turn), pixel = f.width / picture_width;
    auto at = [&](double x, double y) {
        double u = (x - picture_width / 2.0) * pixel, v = (y - picture_height / 2.0) * pixel;
        double re = f.cx + u * cs - v * sn, im = f.cy + u * sn + v * cs;
        return f.kind == julia ? shade_point<julia>(re, im, pixel, f) : shade_point<mandelbrot>(re, im, pixel, f);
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

const uint32_t jewel[] = {0x101a4a, 0x2a8ad0, 0x9af0e0, 0xf8f0a0, 0xf08a3a, 0xc02a5a, 0x5a1a7a};

} // namespace

// A Misiurewicz spiral of the Mandelbrot set, arms within arms.
void mandel_spiral(cairo_t *cr)
{
    draw_detailed(cr, {mandelbrot, -0.77600, 0.13640, 0.0026, 0.3, 0, 0, 300, PAL(rainbow), 3.5, 0.6, 2, 0.3,
                       PAL(dark_green)});
}

// A filament of the Mandelbrot set high on the main cardioid, budding.
void mandel_filament(cairo_t *cr)
{
    draw_detailed(cr, {mandelbrot, 0.001643721971153, 0.822467633298876, 0.01, 0, 0, 0, 400, PAL(jewel), 4, 0.6, 2, 0.3,
                       PAL(dark_blue)});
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
