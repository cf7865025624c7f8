// Space: a ringed planet in turbulent gas, a moonscape and an aurora. The gas
// is drawn from layered noise whose filaments vary at every scale down to a
// few pixels, with stars on top.
#include "grafika.h"
#include <cmath>

namespace grafika {

// Glowing gas: a palette run by one noise field, brightened along the ridges
// of another, so the cloud is laced with filaments and dark lanes.
uint32_t gas(double x, double y, uint32_t seed, const palette &pal, double scale)
{
    double warp = fractal_noise(x / scale, y / scale, 3, seed + 7) * 1.5;
    double n = fractal_noise(x / scale + warp, y / scale - warp, 6, seed);
    double ridge = 1 - std::fabs(fractal_noise(x / (scale * 0.6) - warp, y / (scale * 0.6), 6, seed + 3));
    double light = std::pow(ridge, 3) * 1.4 + 0.15 * (n + 1);
    uint32_t c = palette_at(pal, 0.5 + 0.8 * n + 0.1 * x / picture_width);
    return scale_hex(c, light);
}

void star_field(cairo_t *cr, uint32_t seed, int count)
{
    pic_rng r = rng_make(seed);
    for (int i = 0; i < count; i++) {
        double x = rng_real(r, 0, picture_width), y = rng_real(r, 0, picture_height);
        double s = std::pow(rng_real(r, 0, 1), 6) * 4 + 0.6;
        uint32_t c = mix_hex(0xffffff, hsv_hex(rng_real(r, 0, 360), 1, 1), rng_real(r, 0, 0.4));
        if (s > 2.5) {
            set_radial_rgba(cr, x, y, 0, x, y, s * 4, {{0, 1, 1, 1, 0.8}, {1, 1, 1, 1, 0}});
            cairo_arc(cr, x, y, s * 4, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        set_hex(cr, c, rng_real(r, 0.6, 1));
        cairo_arc(cr, x, y, s, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

namespace {

const uint32_t nebula_teal[] = {0x03121c, 0x0f4c5c, 0x2fa39a, 0xc8f0d8, 0xf5d06a, 0xb0466b, 0x2b1848};
const uint32_t aurora_pal[] = {0x021a16, 0x0a6b4f, 0x3df2a2, 0xc6ffe8, 0x9a6bf2, 0x3a1f7a};

#define PAL(a) palette{a, (int)(sizeof(a) / sizeof(a[0]))}

} // namespace

void space_ringed_planet(cairo_t *cr)
{
    palette p = PAL(nebula_teal);
    shade_pixels(cr, [&](int x, int y) { return gas(x, y, 21, p, 140); });
    star_field(cr, 22, 600);
    double cx = 320, cy = 300, r = 135;
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            double dx = (x - cx) / r, dy = (y - cy) / r;
            double d2 = dx * dx + dy * dy;
            if (d2 >= 1)
                continue;
            double z = std::sqrt(1 - d2);
            double lat = dy * 0.95 + dx * 0.3;
            double band = lat * 9 + 1.6 * fractal_noise(dx * 5, lat * 12, 6, 23);
            uint32_t c = hsv_hex(25 + 30 * std::sin(band * 2.1) + 60 * dx, 0.45 + 0.35 * std::sin(band * 3.7), 0.95);
            double light = 0.25 + 0.85 * std::fmax(0.0, -0.5 * dx - 0.4 * dy + 0.75 * z);
            double edge = std::fmin(1.0, (1 - d2) * 30);
            uint32_t &dst = rows[y * stride + x];
            dst = 0xff000000u | mix_hex(dst & 0xffffff, scale_hex(c, light), edge);
        }
    pixels_end(cr);
    // Rings: many thin ellipses of varied tone, hidden behind the planet at the back.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.32);
    cairo_scale(cr, 1, 0.28);
    pic_rng rr = rng_make(24);
    for (double rad = r * 1.25; rad < r * 2.1; rad += rng_real(rr, 3, 9)) {
        cairo_new_path(cr);
        double a0 = rng_real(rr, -0.3, 0.3);
        cairo_arc(cr, 0, 0, rad, a0, a0 + rng_real(rr, 1.5, 3.4));
        cairo_set_line_width(cr, rng_real(rr, 2, 6) / 0.28);
        set_hex(cr, hsv_hex(rng_real(rr, 0, 60), rng_real(rr, 0.2, 0.8), rng_real(rr, 0.4, 1)), rng_real(rr, 0.5, 0.9));
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // Two moons.
    path_ellipse(cr, 640, 140, 36, 36);
    fill_hex(cr, 0xc9d4e0);
    path_ellipse(cr, 700, 460, 22, 22);
    fill_hex(cr, 0xe0a878);
}

void space_moon_earthrise(cairo_t *cr)
{
    palette p = PAL(nebula_teal);
    shade_pixels(cr, [&](int x, int y) { return scale_hex(gas(x, y, 51, p, 120), 0.85); });
    star_field(cr, 52, 1100);
    // The earth, with noise continents and clouds.
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            double dx = (x - 560) / 120.0, dy = (y - 170) / 120.0, d2 = dx * dx + dy * dy;
            uint32_t &dst = rows[y * stride + x];
            if (d2 < 1) {
                double land = fractal_noise(dx * 2.5, dy * 2.5, 6, 53), cloud = fractal_noise(dx * 4, dy * 6, 5, 54);
                uint32_t c = land > 0.05 ? mix_hex(0x3f7a3a, 0xc8a86a, land * 2) : mix_hex(0x0b3d91, 0x2a7fd4, land + 0.5);
                if (cloud > 0.15)
                    c = mix_hex(c, 0xffffff, std::fmin(1.0, (cloud - 0.15) * 4));
                double light = std::fmax(0.0, 0.7 * dx - 0.3 * dy + 0.6 * std::sqrt(1 - d2));
                dst = 0xff000000u | mix_hex(dst & 0xffffff, scale_hex(c, 0.15 + light), std::fmin(1.0, (1 - d2) * 40));
            }
            // The moon's surface: rolling ground with craters.
            double ground = 380 + 40 * fractal_noise(x / 200.0, 0, 4, 55);
            if (y > ground) {
                double depth = (y - ground) / (picture_height - ground + 1);
                double n = fractal_noise(x / 40.0, y / 16.0, 6, 56);
                uint32_t soil = mix_hex(0x8f9fb8, 0xc9a27a, x / 800.0 + 0.4 * n);
                dst = 0xff000000u | scale_hex(soil, 0.3 + 0.9 * (n + 0.5) * (0.6 + 0.6 * depth));
            }
        }
    pixels_end(cr);
    pic_rng r = rng_make(57);
    for (int i = 0; i < 420; i++) {
        double y = rng_real(r, 390, 640), x = rng_real(r, -20, 820), s = (y - 360) / 240.0 * rng_real(r, 6, 40);
        path_ellipse(cr, x, y, s, s * 0.35);
        fill_hex(cr, 0x16140f, 0.7);
        path_ellipse(cr, x + s * 0.1, y + s * 0.06, s * 0.85, s * 0.28);
        fill_hex(cr, 0xd8d2c6, 0.5);
    }
}

void space_aurora(cairo_t *cr)
{
    palette p = PAL(aurora_pal);
    shade_pixels(cr, [&](int x, int y) {
        double base = 0.15 + 0.12 * fractal_noise(x / 90.0, y / 90.0, 4, 61);
        double curtain = 0;
        for (int k = 0; k < 3; k++) {
            double line = 150 + k * 90 + 70 * fractal_noise(x / 260.0, k, 3, 62 + k);
            double dy = y - line;
            double rays = 0.5 + 0.5 * std::sin(x * 0.22 + 6 * fractal_noise(x / 40.0, k, 3, 70 + k));
            if (dy < 0)
                curtain += std::exp(dy / (60 + 40 * rays)) * rays;
            else
                curtain += std::exp(-dy / 8);
        }
        uint32_t sky = scale_hex(gas(x, y, 66, palette{nebula_teal, 7}, 110), 0.45 + base);
        uint32_t glow = palette_at(p, 0.25 + 0.2 * curtain + 0.3 * y / 600.0 + 0.1 * x / 800.0);
        return mix_hex(sky, glow, std::fmin(0.85, curtain * 0.7));
    });
    star_field(cr, 63, 900);
    // Snowy hills lit by the aurora, with dark fir trees.
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++)
            if (y > 470 - 50 * fractal_noise(x / 180.0, 0, 4, 64)) {
                double n = fractal_noise(x / 25.0, y / 10.0, 4, 67), m = fractal_noise(x / 90.0, y / 40.0, 3, 68);
                rows[y * stride + x] = 0xff000000u | hsv_hex(160 + 120 * m + x * 0.1, 0.35 + 0.3 * n, 0.45 + 0.5 * (n + 0.5));
            }
    pixels_end(cr);
    pic_rng r = rng_make(65);
    for (int i = 0; i < 70; i++) {
        double x = rng_real(r, -10, 810), y = rng_real(r, 460, 620), h = 20 + (y - 460) * 0.6 * rng_real(r, 0.7, 1.2);
        double pts[6] = {x, y - h, x - h * 0.3, y, x + h * 0.3, y};
        path_polygon(cr, pts, 3);
        fill_hex(cr, hsv_hex(rng_real(r, 120, 220), 0.6, rng_real(r, 0.1, 0.4)));
        set_hex(cr, 0xdfe8f5, 0.8);
        path_ellipse(cr, x + rng_real(r, -h * 0.2, h * 0.2), y - h * rng_real(r, 0.2, 0.6), h * 0.12, h * 0.04);
        cairo_fill(cr);
    }
}

} // namespace grafika
