// Animals at home and in the wild: cats on a sunny windowsill, koi in a lily
// pond, horses by a fence, parrots in the rainforest, penguins on the ice and
// a farmyard. Fur, feathers and scales are drawn stroke by stroke, so every
// animal keeps the texture of its own coat.
#include "grafika.h"
#include <cmath>
#include <vector>

namespace grafika {
namespace {

// Short strokes of fur or feathers inside the current clip, over the box
// (x0, y0)-(x1, y1): `count` strokes `len` long, leaning at `angle` with a
// little spread, half a shade darker and half lighter than `coat`.
void hair_strokes(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, int count, double len,
                  double angle, uint32_t coat)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    uint32_t seed = rng_next(r);
    for (int k = 0; k < count; k++) {
        double x = rng_real(r, x0, x1), y = rng_real(r, y0, y1), a = angle + rng_real(r, -0.35, 0.35);
        double l = len * rng_real(r, 0.6, 1.3);
        // The sheen of the coat comes and goes in locks.
        double sheen = value_noise(x / 14, y / 14, seed);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l);
        stroke_hex(cr, k % 2 ? scale_hex(coat, 0.55 + 0.3 * sheen) : mix_hex(coat, 0xf0f4ff, 0.3 + 0.3 * sheen),
                   rng_real(r, 1.2, 2.4), 0.8);
    }
}

// Fills the current path with a coat lit from the upper left, keeps it as the
// clip and covers it with fur strokes; the caller restores the clip.
void furry_fill(cairo_t *cr, pic_rng &r, uint32_t coat, double len, double angle, double density)
{
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    set_linear(cr, x0, y0, x1 * 0.3 + x0 * 0.7, y1, {{0, coat, 1.15}, {1, coat, 0.75}});
    cairo_save(cr);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    int count = (int)((x1 - x0) * (y1 - y0) * density / (len * len));
    hair_strokes(cr, r, x0, y0, x1, y1, count, len, angle, coat);
}

// A cat's coat: the fur, its markings and its white parts.
struct coat {
    // `belly` colours the chest of a cat that faces us, unless it is a calico, and the blaze,
    // muzzle and paws of a tuxedo. `marks` serves the tabby stripes and tail rings and part of the
    // calico patches.
    uint32_t fur, marks, belly, eyes;
    int pattern; // 0 plain, 1 tabby stripes, 2 patches (calico), 3 tuxedo
};

// Tabby stripes or calico patches over the current clip, in the box around
// (x, y) of size s.
void coat_marks(cairo_t *cr, pic_rng &r, const coat &c, double x, double y, double s, double lean)
{
    if (c.pattern == 1) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (double t = -0.9; t < 0.9; t += rng_real(r, 0.08, 0.14)) {
            double sx = x + t * s, w = s * rng_real(r, 0.03, 0.055);
            cairo_move_to(cr, sx - s * 0.3 * lean, y - s);
            cairo_curve_to(cr, sx + s * 0.08, y - s * 0.5, sx - s * 0.08, y - s * 0.2, sx + s * 0.3 * lean, y + s * 0.1);
            stroke_hex(cr, c.marks, w, 0.75);
        }
    } else if (c.pattern == 2) {
        for (int k = 0; k < 7; k++) {
            double px = x + rng_real(r, -0.5, 0.5) * s, py = y + rng_real(r, -0.9, 0.1) * s;
            cairo_new_path(cr);
            for (int i = 0; i < 9; i++) {
                double a = i * 2 * M_PI / 9, rad = s * rng_real(r, 0.08, 0.16);
                cairo_line_to(cr, px + std::cos(a) * rad, py + std::sin(a) * rad * 0.8);
            }
            cairo_close_path(cr);
            fill_hex(cr, k % 2 ? c.marks : 0x2a201a, 0.9);
        }
    }
}

// A cat's head at (x, y), r across: ears, cheeks, eyes (closed when asleep),
// nose and whiskers, or only the back of the head and the ears.
void cat_head(cairo_t *cr, pic_rng &r, const coat &c, double x, double y, double s, bool face, bool asleep)
{
    for (int side = -1; side <= 1; side += 2) {
        double ear[] = {x + side * s * 0.92, y - s * 0.35, x + side * s * 0.78, y - s * 1.12, x + side * s * 0.22, y - s * 0.72};
        path_polygon(cr, ear, 3);
        fill_outlined(cr, c.pattern == 3 ? c.fur : c.fur, scale_hex(c.fur, 0.45), 1.2);
        double inner[] = {x + side * s * 0.78, y - s * 0.45, x + side * s * 0.74, y - s * 0.95, x + side * s * 0.38, y - s * 0.7};
        path_polygon(cr, inner, 3);
        fill_hex(cr, face ? 0xe8a0a0 : scale_hex(c.fur, 0.8));
    }
    cairo_save(cr);
    path_ellipse(cr, x, y, s, s * 0.82);
    furry_fill(cr, r, c.fur, s * 0.12, face ? -M_PI / 2 : M_PI / 2, 1.2);
    if (c.pattern == 1 && face) {
        for (int k = -1; k <= 1; k++) {
            cairo_move_to(cr, x + k * s * 0.18, y - s * 0.82);
            cairo_line_to(cr, x + k * s * 0.12, y - s * 0.42);
        }
        stroke_hex(cr, c.marks, s * 0.07, 0.8);
    } else if (c.pattern == 2) {
        path_ellipse(cr, x - s * 0.5, y - s * 0.5, s * 0.6, s * 0.5);
        fill_hex(cr, c.marks, 0.9);
    } else if (c.pattern == 3 && face) {
        // The white blaze down the nose and round the muzzle.
        cairo_move_to(cr, x - s * 0.08, y - s * 0.5);
        cairo_curve_to(cr, x - s * 0.2, y, x - s * 0.7, y + s * 0.3, x, y + s * 0.82);
        cairo_curve_to(cr, x + s * 0.7, y + s * 0.3, x + s * 0.2, y, x + s * 0.08, y - s * 0.5);
        fill_hex(cr, c.belly);
    }
    cairo_restore(cr);
    path_ellipse(cr, x, y, s, s * 0.82);
    stroke_hex(cr, scale_hex(c.fur, 0.4), 1.2);
    if (!face)
        return;
    // Muzzle, eyes, nose and whiskers.
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse(cr, x + side * s * 0.17, y + s * 0.3, s * 0.2, s * 0.16);
        fill_hex(cr, mix_hex(c.pattern == 3 ? c.belly : c.fur, 0xffffff, 0.35));
        double ex = x + side * s * 0.4, ey = y - s * 0.1;
        if (asleep) {
            cairo_arc(cr, ex, ey - s * 0.05, s * 0.16, M_PI * 0.2, M_PI * 0.8);
            stroke_hex(cr, 0x1a1410, s * 0.04);
        } else {
            path_ellipse(cr, ex, ey, s * 0.19, s * 0.14);
            fill_outlined(cr, c.eyes, 0x1a1410, 1.2);
            path_ellipse(cr, ex, ey, s * 0.045, s * 0.12);
            fill_hex(cr, 0x0a0a0a);
            cairo_arc(cr, ex - s * 0.05, ey - s * 0.05, s * 0.035, 0, 2 * M_PI);
            fill_hex(cr, 0xffffff);
        }
        cairo_set_line_width(cr, 0.9);
        for (int k = 0; k < 3; k++) {
            cairo_move_to(cr, x + side * s * 0.25, y + s * (0.28 + k * 0.06));
            cairo_curve_to(cr, x + side * s * 0.7, y + s * (0.2 + k * 0.1), x + side * s * 1.1, y + s * (0.2 + k * 0.16),
                           x + side * s * 1.45, y + s * (0.25 + k * 0.22));
            set_hex(cr, 0xf8f4ee, 0.85);
            cairo_stroke(cr);
        }
    }
    double nose[] = {x - s * 0.11, y + s * 0.14, x + s * 0.11, y + s * 0.14, x, y + s * 0.26};
    path_polygon(cr, nose, 3);
    fill_outlined(cr, 0xd87880, 0x5a2a2a, 0.8);
    cairo_move_to(cr, x, y + s * 0.26);
    cairo_line_to(cr, x, y + s * 0.36);
    cairo_move_to(cr, x - s * 0.14, y + s * 0.42);
    cairo_curve_to(cr, x - s * 0.05, y + s * 0.45, x, y + s * 0.4, x, y + s * 0.36);
    cairo_curve_to(cr, x, y + s * 0.4, x + s * 0.05, y + s * 0.45, x + s * 0.14, y + s * 0.42);
    stroke_hex(cr, 0x3a2020, 1);
}

// A tail, a thick furry curve through four points.
void cat_tail(cairo_t *cr, pic_rng &r, const coat &c, const double *pts, double width)
{
    cairo_move_to(cr, pts[0], pts[1]);
    cairo_curve_to(cr, pts[2], pts[3], pts[4], pts[5], pts[6], pts[7]);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_hex(cr, scale_hex(c.fur, 0.45));
    cairo_set_line_width(cr, width + 2.4);
    cairo_stroke_preserve(cr);
    set_hex(cr, c.fur);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    // Rings on a tabby's tail, a darker tip on the others.
    double len = 0;
    for (int k = 0; k < 3; k++)
        len += std::hypot(pts[2 * k + 2] - pts[2 * k], pts[2 * k + 3] - pts[2 * k + 1]);
    double dashes[] = {width * 0.5, width * 0.7};
    cairo_set_dash(cr, dashes, 2, rng_real(r, 0, width));
    stroke_hex(cr, c.pattern == 1 ? c.marks : mix_hex(c.fur, 0xffffff, 0.15), width * 0.8, 0.6);
    cairo_set_dash(cr, nullptr, 0, 0);
    (void)len;
}

// A cat sitting upright on `base`, s high: facing us, or from behind with its
// tail hanging over the edge it sits on.
void sitting_cat(cairo_t *cr, pic_rng &r, const coat &c, double x, double base, double s, bool facing)
{
    if (facing) {
        double tail[] = {x + s * 0.3, base - s * 0.12, x + s * 0.52, base - s * 0.06, x + s * 0.5, base + s * 0.03,
                         x + s * 0.22, base + s * 0.02};
        cat_tail(cr, r, c, tail, s * 0.065);
    } else {
        double tail[] = {x + s * 0.05, base - s * 0.05, x + s * 0.12, base + s * 0.15, x - s * 0.06, base + s * 0.3,
                         x + s * 0.02, base + s * 0.45};
        cat_tail(cr, r, c, tail, s * 0.085);
    }
    cairo_move_to(cr, x - s * 0.15, base - s * 0.7);
    cairo_curve_to(cr, x - s * 0.34, base - s * 0.58, x - s * 0.46, base - s * 0.18, x - s * 0.36, base - s * 0.01);
    cairo_curve_to(cr, x - s * 0.2, base + s * 0.02, x + s * 0.2, base + s * 0.02, x + s * 0.36, base - s * 0.01);
    cairo_curve_to(cr, x + s * 0.46, base - s * 0.18, x + s * 0.34, base - s * 0.58, x + s * 0.15, base - s * 0.7);
    cairo_close_path(cr);
    cairo_save(cr);
    furry_fill(cr, r, c.fur, s * 0.035, M_PI / 2, 1.0);
    coat_marks(cr, r, c, x, base, s * 0.5, facing ? 1 : -1);
    if (facing && c.pattern != 2) {
        path_ellipse(cr, x, base - s * 0.45, s * 0.13, s * 0.22);
        fill_hex(cr, c.belly, 0.95);
        hair_strokes(cr, r, x - s * 0.13, base - s * 0.65, x + s * 0.13, base - s * 0.25, 60, s * 0.03, M_PI / 2, c.belly);
    }
    cairo_restore(cr);
    cairo_move_to(cr, x - s * 0.15, base - s * 0.7);
    cairo_curve_to(cr, x - s * 0.34, base - s * 0.58, x - s * 0.46, base - s * 0.18, x - s * 0.36, base - s * 0.01);
    cairo_curve_to(cr, x - s * 0.2, base + s * 0.02, x + s * 0.2, base + s * 0.02, x + s * 0.36, base - s * 0.01);
    cairo_curve_to(cr, x + s * 0.46, base - s * 0.18, x + s * 0.34, base - s * 0.58, x + s * 0.15, base - s * 0.7);
    stroke_hex(cr, scale_hex(c.fur, 0.4), 1.3);
    if (facing) {
        // Front legs and white or coloured paws.
        for (int side = -1; side <= 1; side += 2) {
            path_rounded_rect(cr, x + side * s * 0.1 - s * 0.055, base - s * 0.42, s * 0.11, s * 0.42, s * 0.05);
            cairo_save(cr);
            furry_fill(cr, r, c.fur, s * 0.03, M_PI / 2, 1.2);
            coat_marks(cr, r, c, x, base, s * 0.3, 0);
            cairo_restore(cr);
            path_rounded_rect(cr, x + side * s * 0.1 - s * 0.055, base - s * 0.42, s * 0.11, s * 0.42, s * 0.05);
            stroke_hex(cr, scale_hex(c.fur, 0.45), 1.1);
            path_ellipse(cr, x + side * s * 0.11, base - s * 0.02, s * 0.075, s * 0.04);
            fill_outlined(cr, c.pattern == 3 ? c.belly : mix_hex(c.fur, 0xffffff, 0.2), scale_hex(c.fur, 0.45), 1.1);
        }
    }
    cat_head(cr, r, c, x, base - s * 0.84, s * 0.24, facing, false);
}

// A cat lying asleep in a loaf on `base`, s long, its head to the right or left.
void lying_cat(cairo_t *cr, pic_rng &r, const coat &c, double x, double base, double s, bool right)
{
    double dir = right ? 1 : -1;
    double tail[] = {x - dir * s * 0.38, base - s * 0.1, x - dir * s * 0.3, base + s * 0.02, x + dir * s * 0.1,
                     base + s * 0.03, x + dir * s * 0.3, base - s * 0.02};
    cairo_move_to(cr, x - s * 0.45, base);
    cairo_curve_to(cr, x - s * 0.5, base - s * 0.45, x + s * 0.45, base - s * 0.5, x + s * 0.45, base);
    cairo_close_path(cr);
    cairo_save(cr);
    furry_fill(cr, r, c.fur, s * 0.03, right ? 0.1 : M_PI - 0.1, 1.0);
    coat_marks(cr, r, c, x, base, s * 0.3, dir);
    cairo_restore(cr);
    cairo_move_to(cr, x - s * 0.45, base);
    cairo_curve_to(cr, x - s * 0.5, base - s * 0.45, x + s * 0.45, base - s * 0.5, x + s * 0.45, base);
    stroke_hex(cr, scale_hex(c.fur, 0.4), 1.3);
    cat_tail(cr, r, c, tail, s * 0.06);
    for (int k = 0; k < 2; k++) {
        path_ellipse(cr, x + dir * s * (0.3 + k * 0.06), base - s * 0.02, s * 0.07, s * 0.03);
        fill_outlined(cr, mix_hex(c.fur, 0xffffff, 0.2), scale_hex(c.fur, 0.45), 1);
    }
    cat_head(cr, r, c, x + dir * s * 0.36, base - s * 0.2, s * 0.14, true, true);
}

// A ball of wool with its windings and a loose end trailing off.
void ball_of_wool(cairo_t *cr, pic_rng &r, double x, double y, double rad, uint32_t colour)
{
    path_ellipse(cr, x, y, rad, rad);
    fill_outlined(cr, colour, scale_hex(colour, 0.5), 1.2);
    cairo_save(cr);
    path_ellipse(cr, x, y, rad, rad);
    cairo_clip(cr);
    for (int k = 0; k < 14; k++) {
        double a = rng_real(r, 0, M_PI);
        path_ellipse_turned(cr, x, y, rad * rng_real(r, 0.5, 1.0), rad, a);
        stroke_hex(cr, k % 2 ? scale_hex(colour, 0.7) : mix_hex(colour, 0xffffff, 0.35), 1.3, 0.8);
    }
    cairo_restore(cr);
    cairo_move_to(cr, x + rad * 0.7, y + rad * 0.6);
    cairo_curve_to(cr, x + rad * 2, y + rad * 1.6, x + rad * 3, y + rad * 0.2, x + rad * 4.5, y + rad * 1.2);
    stroke_hex(cr, colour, 1.8);
}

// A curtain hanging in folds from x0 to x1, its print of small flowers.
void curtain(cairo_t *cr, pic_rng &r, double x0, double x1, double bottom, uint32_t cloth, uint32_t print)
{
    for (double a = x0; a < x1;) {
        double b = std::fmin(x1, a + rng_real(r, 14, 34));
        cairo_rectangle(cr, a, 0, b - a + 0.5, bottom);
        set_linear(cr, a, 0, b, 0, {{0, cloth, 0.65}, {0.45, cloth, 1.12}, {1, cloth, 0.75}});
        cairo_fill(cr);
        a = b;
    }
    int count = (int)((x1 - x0) * bottom / 330);
    for (int k = 0; k < count; k++) {
        double fx = rng_real(r, x0, x1), fy = rng_real(r, 0, bottom);
        if (rng_int(r, 0, 2) == 0)
            leaf(cr, fx, fy, rng_real(r, 7, 12), rng_real(r, 0, 6.3), 0x5a8a4a);
        else
            flower(cr, fx, fy, rng_real(r, 3.5, 7), 5, mix_hex(print, 0xffffff, rng_real(r, 0, 0.5)), 0xf0d060, rng_real(r, 0, 6));
    }
}

// A patch of a quilt, the quad (x0, y0, x1, y1 at the top; x3, x2 along the
// bottom at y3): a cotton print of its own, and the stitches round it.
void quilt_patch(cairo_t *cr, pic_rng &r, const double *q)
{
    static const uint32_t cottons[] = {0xc83a3a, 0x3a6ac8, 0xe8b830, 0x4a9a5a, 0xf0e6d0, 0x8a4a9a,
                                       0xe87a3a, 0x2a8a8a, 0xf2a0b0, 0x5a3a2a, 0xa8c8e8, 0xd8d860};
    uint32_t cloth = mix_hex(cottons[rng_int(r, 0, 11)], hsv_hex(rng_real(r, 0, 360), 0.6, 0.9), rng_real(r, 0, 0.4));
    uint32_t ink = cottons[rng_int(r, 0, 11)];
    if (ink == cloth)
        ink = mix_hex(cloth, 0xffffff, 0.6);
    path_polygon(cr, q, 4);
    set_hex(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    double x0 = std::fmin(q[0], q[6]), x1 = std::fmax(q[2], q[4]), y0 = q[1], y1 = q[5];
    double w = x1 - x0, h = y1 - y0;
    set_hex(cr, ink);
    switch (rng_int(r, 0, 4)) {
    case 0: // polka dots
        for (double y = y0 + 4; y < y1; y += 9)
            for (double x = x0 + ((int)((y - y0) / 9) % 2 ? 8 : 3); x < x1; x += 10)
                cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI), cairo_fill(cr);
        break;
    case 1: // stripes, one way or the other
        for (double t = 0; t < (w > h ? w : h) * 2; t += 9) {
            if (rng_int(r, 0, 1))
                cairo_rectangle(cr, x0 + t - h, y0, 4, h * 2);
            else
                cairo_rectangle(cr, x0, y0 + t * 0.5, w, 2.5);
        }
        cairo_fill(cr);
        break;
    case 2: // gingham
        set_hex(cr, ink, 0.45);
        for (double t = 0; t < w; t += 10)
            cairo_rectangle(cr, x0 + t, y0, 5, h);
        for (double t = 0; t < h; t += 10)
            cairo_rectangle(cr, x0, y0 + t, w, 5);
        cairo_fill(cr);
        break;
    case 3: // sprigs of flowers
        for (int k = 0; k < (int)(w * h / 200) + 1; k++)
            flower(cr, rng_real(r, x0, x1), rng_real(r, y0, y1), rng_real(r, 3, 5), 5, ink, 0xf8f0c0, rng_real(r, 0, 6));
        break;
    default: // plain, quilted in a diamond
        for (double t = -h; t < w; t += 12) {
            cairo_move_to(cr, x0 + t, y0);
            cairo_line_to(cr, x0 + t + h, y1);
            cairo_move_to(cr, x0 + t + h, y0);
            cairo_line_to(cr, x0 + t, y1);
        }
        stroke_hex(cr, scale_hex(cloth, 0.7), 1.2);
    }
    cairo_restore(cr);
    double dashes[] = {3, 2};
    cairo_set_dash(cr, dashes, 2, 0);
    stroke_hex(cr, 0xf8f4e8, 1, 0.9);
    cairo_set_dash(cr, nullptr, 0, 0);
    path_polygon(cr, q, 4);
    stroke_hex(cr, 0x3a2a20, 0.8, 0.5);
}

// A koi's colours: its ground, the patches laid over it and its black.
struct koi_coat {
    uint32_t ground, patch;
    // Both are counts and may be 0, which skips their loop. The spots have a fixed near-black
    // colour, so a white koi with `patches` 0 and 7 spots is purely black and white.
    int patches, spots;
};

// A koi seen from above, head at (x, y), swimming towards `heading`, its body
// bent by `bend`, `len` long: shadow, fins, scaled body with its patches.
void koi(cairo_t *cr, pic_rng &r, double x, double y, double heading, double bend, double len, const koi_coat &c)
{
    const int n = 24;
    double px[n + 1], py[n + 1], ang[n + 1], w[n + 1];
    px[0] = x;
    py[0] = y;
    for (int i = 0; i <= n; i++) {
        double t = (double)i / n;
        ang[i] = heading + bend * t * t * 1.5;
        w[i] = len * (0.02 + 0.11 * std::pow(std::sin(M_PI * std::fmin(1.0, t * 0.8 + 0.2)), 0.9));
        if (i < n) {
            px[i + 1] = px[i] - len / n * std::cos(ang[i]);
            py[i + 1] = py[i] - len / n * std::sin(ang[i]);
        }
    }
    auto body = [&](double dx, double dy) {
        cairo_new_path(cr);
        for (int i = 0; i <= n; i++)
            cairo_line_to(cr, dx + px[i] - std::sin(ang[i]) * w[i], dy + py[i] + std::cos(ang[i]) * w[i]);
        for (int i = n; i >= 0; i--)
            cairo_line_to(cr, dx + px[i] + std::sin(ang[i]) * w[i], dy + py[i] - std::cos(ang[i]) * w[i]);
        // The rounded snout.
        cairo_save(cr);
        cairo_translate(cr, dx + px[0], dy + py[0]);
        cairo_rotate(cr, ang[0]);
        cairo_scale(cr, 1.4, 1);
        cairo_arc(cr, 0, 0, w[0], -M_PI / 2, M_PI / 2);
        cairo_restore(cr);
        cairo_close_path(cr);
    };
    auto fin = [&](int i, double side, double size, double sweep) {
        double a = ang[i] + M_PI - side * sweep;
        double bx = px[i] - side * std::sin(ang[i]) * w[i] * 0.8, by = py[i] + side * std::cos(ang[i]) * w[i] * 0.8;
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, size * 0.4, -size * 0.5 * side, size, -size * 0.4 * side, size, 0);
        cairo_curve_to(cr, size * 0.8, size * 0.2 * side, size * 0.3, size * 0.1 * side, 0, 0);
        cairo_restore(cr);
        set_hex(cr, mix_hex(c.ground, 0xffffff, 0.4), 0.55);
        cairo_fill_preserve(cr);
        stroke_hex(cr, scale_hex(c.ground, 0.6), 0.8, 0.6);
    };
    // The shadow on the bottom, then fins, then the body.
    body(len * 0.06, len * 0.09);
    fill_hex(cr, 0x001010, 0.3);
    for (int side = -1; side <= 1; side += 2) {
        fin(5, side, len * 0.24, 1.25);
        fin(13, side, len * 0.1, 0.8);
    }
    // The tail: two flowing lobes with their rays.
    double tx = px[n], ty = py[n], ta = ang[n];
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_rotate(cr, ta + M_PI);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len * 0.1, side * len * 0.02, len * 0.22, side * len * 0.14, len * 0.32, side * len * 0.17);
        cairo_curve_to(cr, len * 0.2, side * len * 0.05, len * 0.18, 0, len * 0.2, 0);
        cairo_close_path(cr);
        fill_hex(cr, mix_hex(c.ground, 0xffffff, 0.35), 0.6);
        for (int k = 1; k < 5; k++) {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, len * (0.2 + k * 0.012), side * len * 0.035 * k);
        }
        stroke_hex(cr, scale_hex(c.ground, 0.7), 0.8, 0.5);
        cairo_restore(cr);
    }
    body(0, 0);
    set_hex(cr, c.ground);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Red or gold patches, then black spots.
    for (int k = 0; k < c.patches; k++) {
        int i = rng_int(r, 3, n - 6);
        double rad = len * rng_real(r, 0.07, 0.13), ox = rng_real(r, -0.5, 0.5) * w[i];
        cairo_new_path(cr);
        for (int j = 0; j < 10; j++) {
            double a = j * M_PI / 5;
            double rr = rad * rng_real(r, 0.75, 1.2);
            cairo_line_to(cr, px[i] + ox * std::sin(ang[i]) + std::cos(a) * rr * 1.4, py[i] + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        fill_hex(cr, c.patch);
    }
    for (int k = 0; k < c.spots; k++) {
        int i = rng_int(r, 4, n - 4);
        double rad = len * rng_real(r, 0.015, 0.05), ox = rng_real(r, -0.9, 0.9) * w[i];
        path_ellipse(cr, px[i] - std::sin(ang[i]) * ox, py[i] + std::cos(ang[i]) * ox, rad, rad * 0.7);
        fill_hex(cr, 0x141414);
    }
    // Scales in rows down the back, and the light along the spine.
    for (int i = 5; i < n - 2; i++)
        for (double u = -0.8; u <= 0.81; u += 0.4) {
            double sx = px[i] - std::sin(ang[i]) * u * w[i], sy = py[i] + std::cos(ang[i]) * u * w[i];
            double sr = len * 0.022;
            cairo_new_path(cr);
            cairo_arc(cr, sx, sy, sr, ang[i] + M_PI * 0.5 + (i % 2) * 0.2, ang[i] + M_PI * 1.5);
            stroke_hex(cr, 0x000000, 0.9, 0.18);
        }
    cairo_new_path(cr);
    for (int i = 2; i < n - 3; i++)
        cairo_line_to(cr, px[i], py[i]);
    stroke_hex(cr, 0xffffff, len * 0.03, 0.3);
    cairo_restore(cr);
    body(0, 0);
    stroke_hex(cr, scale_hex(c.ground, 0.5), 1, 0.8);
    for (int side = -1; side <= 1; side += 2) {
        double ex = px[2] - side * std::sin(ang[2]) * w[2] * 0.7, ey = py[2] + side * std::cos(ang[2]) * w[2] * 0.7;
        path_ellipse(cr, ex, ey, len * 0.014, len * 0.014);
        fill_hex(cr, 0x101010);
    }
}

// A lily pad, its notch turned to `turn`: veins from the middle, a paler rim.
void lily_pad(cairo_t *cr, pic_rng &r, double x, double y, double rad, double turn)
{
    uint32_t green = hsv_hex(rng_real(r, 85, 120), rng_real(r, 0.5, 0.75), rng_real(r, 0.4, 0.7));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, rad, turn + 0.18, turn + 2 * M_PI - 0.18);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 4, 5);
    set_hex(cr, 0x001010, 0.3);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, rad, turn + 0.18, turn + 2 * M_PI - 0.18);
    cairo_close_path(cr);
    set_radial(cr, x - rad * 0.3, y - rad * 0.3, rad * 0.1, x, y, rad, {{0, green, 1.25}, {0.85, green, 0.95}, {1, mix_hex(green, 0xc86040, 0.4), 1.1}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(green, 0.45), 1.2);
    for (int k = 0; k < 14; k++) {
        double a = turn + 0.3 + k * (2 * M_PI - 0.6) / 13;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * rad * 0.92, y + std::sin(a) * rad * 0.92);
    }
    stroke_hex(cr, mix_hex(green, 0xffffc0, 0.35), 1, 0.7);
    // A drop of water shining on some pads.
    if (rng_int(r, 0, 2) == 0) {
        double a = rng_real(r, 0, 6.3), d = rng_real(r, 0.3, 0.7) * rad;
        path_ellipse(cr, x + std::cos(a) * d, y + std::sin(a) * d, 3.5, 2.5);
        fill_outlined(cr, 0xc8e8f0, 0x3a6a6a, 0.8);
    }
}

// A water lily in flower: rings of pointed petals round golden stamens.
void water_lily(cairo_t *cr, pic_rng &r, double x, double y, double rad, uint32_t tip)
{
    for (int ring = 0; ring < 3; ring++) {
        int petals = 10 - ring * 2;
        double len = rad * (1 - ring * 0.25), turn = rng_real(r, 0, 1);
        for (int k = 0; k < petals; k++) {
            double a = turn + k * 2 * M_PI / petals;
            path_blade(cr, x, y, len, a, 0.3, 0.8, 0.2);
            set_radial(cr, x, y, 0, x, y, len, {{0, 0xfffaf0}, {1, mix_hex(0xfff4f0, tip, 0.3 + ring * 0.2)}});
            cairo_fill_preserve(cr);
            stroke_hex(cr, scale_hex(tip, 0.7), 0.8, 0.8);
        }
    }
    for (int k = 0; k < 16; k++) {
        double a = k * 2 * M_PI / 16;
        cairo_arc(cr, x + std::cos(a) * rad * 0.14, y + std::sin(a) * rad * 0.14, rad * 0.05, 0, 2 * M_PI);
        fill_hex(cr, 0xf0b020);
    }
    path_ellipse(cr, x, y, rad * 0.1, rad * 0.1);
    fill_hex(cr, 0xd08010);
}

// A rounded stone, lit from the upper left, with moss on its top.
void stone(cairo_t *cr, pic_rng &r, double x, double y, double rx, double ry, uint32_t colour)
{
    cairo_new_path(cr);
    for (int k = 0; k < 12; k++) {
        double a = k * M_PI / 6, f = rng_real(r, 0.85, 1.08);
        cairo_line_to(cr, x + std::cos(a) * rx * f, y + std::sin(a) * ry * f);
    }
    cairo_close_path(cr);
    set_radial(cr, x - rx * 0.35, y - ry * 0.4, 1, x, y, std::fmax(rx, ry) * 1.1, {{0, colour, 1.35}, {1, colour, 0.5}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(colour, 0.35), 1.2);
    for (int k = 0; k < (int)(rx * 0.8); k++) {
        double a = rng_real(r, -2.8, -0.4), d = rng_real(r, 0.3, 0.95);
        path_ellipse(cr, x + std::cos(a) * rx * d, y + std::sin(a) * ry * d, rng_real(r, 2, 5), rng_real(r, 1.5, 3.5));
        fill_hex(cr, hsv_hex(rng_real(r, 75, 110), 0.6, rng_real(r, 0.35, 0.65)), 0.85);
    }
}

// A closed curve rounded through the midpoints between n points (x, y pairs):
// the soft outline of a body drawn from a few points.
void path_rounded_through(cairo_t *cr, const double *xy, int n)
{
    cairo_new_path(cr);
    double sx = (xy[2 * (n - 1)] + xy[0]) / 2, sy = (xy[2 * (n - 1) + 1] + xy[1]) / 2;
    cairo_move_to(cr, sx, sy);
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        double px = xy[2 * i], py = xy[2 * i + 1], mx = (px + xy[2 * j]) / 2, my = (py + xy[2 * j + 1]) / 2;
        cairo_curve_to(cr, sx + 2.0 / 3 * (px - sx), sy + 2.0 / 3 * (py - sy), mx + 2.0 / 3 * (px - mx),
                       my + 2.0 / 3 * (py - my), mx, my);
        sx = mx;
        sy = my;
    }
    cairo_close_path(cr);
}

// A limb down n joints (x, y pairs), `width[i]` across at each: both sides
// rounded at the joints, as a closed path. The normal at a joint halves the
// turn between the bones that meet there, so a bent knee keeps its thickness.
void path_limb(cairo_t *cr, const double *xy, const double *width, int n)
{
    double sides[4 * 12];
    for (int i = 0; i < n; i++) {
        int a = i > 0 ? i - 1 : i, b = i < n - 1 ? i + 1 : i;
        double dx = xy[2 * b] - xy[2 * a], dy = xy[2 * b + 1] - xy[2 * a + 1], len = std::hypot(dx, dy);
        double nx = -dy / len * width[i] / 2, ny = dx / len * width[i] / 2;
        sides[2 * i] = xy[2 * i] + nx;
        sides[2 * i + 1] = xy[2 * i + 1] + ny;
        sides[2 * (2 * n - 1 - i)] = xy[2 * i] - nx;
        sides[2 * (2 * n - 1 - i) + 1] = xy[2 * i + 1] - ny;
    }
    path_rounded_through(cr, sides, 2 * n);
}

// How a leg stands: `swing` turns it at the top (radians, forward positive),
// `bend` turns the cannon at the knee or hock; a planted leg is moved up or
// down until its hoof stands on the ground, a lifted one hangs from the body.
struct leg_pose {
    double swing, bend;
    bool planted;
};

// A horse's coat: body, mane and tail, lower legs, and its markings.
struct horse_coat {
    uint32_t body, mane, stockings;
    int marks; // 0 none, 1 dapples, 2 white patches, 3 a blaze and white socks, 4 a spotted white blanket
};

// A horse standing side on, its hooves on `base`, h high at the withers,
// facing right or left; `graze` lowers its head towards the grass (radians),
// and `legs` says how the far fore, far hind, near fore and near hind stand.
void horse(cairo_t *cr, pic_rng &r, double x, double base, double h, bool right, double graze, const horse_coat &c,
           const leg_pose (&legs)[4])
{
    double dir = right ? 1 : -1;
    // Points in the horse's own units: u forward, v up from the ground (negative).
    auto at = [&](double u, double v, double &ox, double &oy) {
        ox = x + dir * u * h;
        oy = base + v * h;
    };
    // The neck turns round its base and stretches as it reaches down; the
    // head turns round the poll by only half as much, so a grazing horse's
    // face hangs down to the grass instead of folding back along its neck.
    enum part { trunk, neck_part, skull };
    double pu = 0.3, pv = -0.9, cg = std::cos(graze), sg = std::sin(graze), reach = 1 + 0.3 * std::fabs(graze);
    double ch = std::cos(graze * 0.5), sh = std::sin(graze * 0.5), qu = 0.58, qv = -1.3;
    auto neck_at = [&](double u, double v, double &ou, double &ov) {
        double du = (u - pu) * reach, dv = (v - pv) * reach;
        ou = pu + du * cg - dv * sg;
        ov = pv + du * sg + dv * cg;
    };
    auto head_at = [&](double u, double v, double &ox, double &oy) {
        double nu, nv;
        neck_at(u, v, nu, nv);
        at(nu, nv, ox, oy);
    };
    auto skull_at = [&](double u, double v, double &ox, double &oy) {
        double pollu, pollv, du = u - qu, dv = v - qv;
        neck_at(qu, qv, pollu, pollv);
        at(pollu + du * ch - dv * sh, pollv + du * sh + dv * ch, ox, oy);
    };
    auto place = [&](const double *pts, int n, part which, double *xy) {
        for (int i = 0; i < n; i++)
            if (which == skull)
                skull_at(pts[2 * i], pts[2 * i + 1], xy[2 * i], xy[2 * i + 1]);
            else if (which == neck_part)
                head_at(pts[2 * i], pts[2 * i + 1], xy[2 * i], xy[2 * i + 1]);
            else
                at(pts[2 * i], pts[2 * i + 1], xy[2 * i], xy[2 * i + 1]);
    };
    auto shape = [&](const double *pts, int n, part which) {
        double xy[40];
        place(pts, n, which, xy);
        path_polygon(cr, xy, n);
    };
    auto smooth = [&](const double *pts, int n, part which) {
        double xy[40];
        place(pts, n, which, xy);
        path_rounded_through(cr, xy, n);
    };
    uint32_t outline = scale_hex(c.body, 0.35), far = scale_hex(c.body, 0.7);
    // A leg of three bones below the body: forearm, cannon and pastern in
    // front; gaskin, cannon and pastern behind, where the hock bends the
    // other way. Then the hoof, its wall along the pastern.
    auto leg = [&](double u0, bool hind, bool near, const leg_pose &pose) {
        const double lengths[3] = {hind ? 0.27 : 0.28, hind ? 0.24 : 0.2, 0.075};
        const double turns[3] = {pose.swing - (hind ? 0.38 : 0), pose.bend + (hind ? 0.43 : 0), 0.6};
        const double widths[4] = {hind ? 0.17 : 0.13, 0.082, 0.07, 0.058};
        double uv[14] = {u0, hind ? -0.63 : -0.65};
        double a = 0;
        for (int i = 0; i < 3; i++) {
            a += turns[i];
            uv[2 * i + 2] = uv[2 * i] + std::sin(a) * lengths[i];
            uv[2 * i + 3] = uv[2 * i + 1] + std::cos(a) * lengths[i];
        }
        double au = std::sin(a), av = std::cos(a), nu = av, nv = -au;
        // Toe and heel: the sole lies flat on a planted hoof.
        uv[8] = uv[6] + nu * 0.04 + au * 0.08;
        uv[9] = uv[7] + nv * 0.04 + av * 0.08;
        uv[10] = uv[6] - nu * 0.036 + au * 0.035;
        uv[11] = pose.planted ? uv[9] : uv[7] - nv * 0.036 + av * 0.035;
        uv[12] = uv[6] - nu * 0.036;
        uv[13] = uv[7] - nv * 0.036;
        double drop = pose.planted || uv[9] > 0 ? -std::fmax(uv[9], uv[11]) : 0;
        double xy[14], w[4];
        for (int i = 0; i < 7; i++)
            at(uv[2 * i], uv[2 * i + 1] + drop, xy[2 * i], xy[2 * i + 1]);
        for (int i = 0; i < 4; i++)
            w[i] = widths[i] * h;
        uint32_t coat = near ? c.body : far;
        path_limb(cr, xy, w, 4);
        cairo_save(cr);
        furry_fill(cr, r, coat, h * 0.035, M_PI / 2 + dir * (a - 0.6), 0.22);
        // Socks or dark points from halfway down the cannon.
        double sx = xy[2] + (xy[4] - xy[2]) * 0.45, sy = xy[3] + (xy[5] - xy[3]) * 0.45;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, xy[4], xy[5]);
        cairo_line_to(cr, xy[6], xy[7]);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        stroke_hex(cr, near ? c.stockings : scale_hex(c.stockings, 0.8), h * 0.2);
        // The tendon behind the cannon and the knee or hock in front catch
        // the light and the shade.
        cairo_move_to(cr, xy[2] - dir * w[1] * 0.3, xy[3] + h * 0.02);
        cairo_line_to(cr, xy[4] - dir * w[2] * 0.3, xy[5] - h * 0.02);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke_hex(cr, scale_hex(coat, 0.55), h * 0.008, 0.6);
        path_ellipse(cr, xy[2] + dir * w[1] * 0.15, xy[3], w[1] * 0.35, w[1] * 0.45);
        fill_hex(cr, mix_hex(coat, 0xffffff, 0.3), 0.35);
        cairo_restore(cr);
        path_limb(cr, xy, w, 4);
        stroke_hex(cr, outline, 1.2);
        // The hoof, horn-dark with a paler band where it grows from the coronet.
        double hoof[8] = {xy[6] * 2 - xy[12], xy[7] * 2 - xy[13], xy[8], xy[9], xy[10], xy[11], xy[12], xy[13]};
        path_polygon(cr, hoof, 4);
        set_linear(cr, hoof[0], hoof[1], hoof[2], hoof[3], {{0, 0x5a4a3a}, {1, 0x2a2018}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x140c08, 1);
        cairo_move_to(cr, hoof[0], hoof[1]);
        cairo_line_to(cr, hoof[6], hoof[7]);
        stroke_hex(cr, mix_hex(c.stockings, 0x8a7a60, 0.5), h * 0.012);
    };
    // Far legs, tail, body, near legs, neck and head, mane.
    leg(0.3, false, false, legs[0]);
    leg(-0.42, true, false, legs[1]);
    leg(0.36, false, true, legs[2]);
    leg(-0.36, true, true, legs[3]);
    // The tail: a full switch of hair from the dock, swinging a little, its
    // strands parting towards the end.
    double sway = rng_real(r, -0.08, 0.08);
    const double tail_uv[8] = {-0.6, -0.94, -0.71, -0.84, -0.73 + sway * 0.4, -0.6, -0.69 + sway, -0.3};
    const double tail_w[4] = {0.05 * h, 0.1 * h, 0.12 * h, 0.05 * h};
    double tail[8];
    place(tail_uv, 4, trunk, tail);
    path_limb(cr, tail, tail_w, 4);
    fill_outlined(cr, c.mane, scale_hex(c.mane, 0.5), 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 36; k++) {
        double f = rng_real(r, -0.45, 0.45), tip = rng_real(r, 0, 0.09) * h;
        double px[4], py[4];
        for (int i = 0; i < 4; i++) {
            px[i] = tail[2 * i] + f * tail_w[i] * (i == 3 ? 1.6 : 1.0);
            py[i] = tail[2 * i + 1];
        }
        cairo_move_to(cr, px[0], py[0]);
        cairo_curve_to(cr, px[1], py[1], px[2], py[2], px[3] + f * tip, py[3] + tip);
        stroke_hex(cr, k % 2 ? scale_hex(c.mane, 0.7) : mix_hex(c.mane, 0xffffff, 0.3), h * rng_real(r, 0.006, 0.014));
    }
    // Withers over a deep chest, a back that dips a little to the loins, the
    // croup rounding down to the quarters, the belly tucking up at the flank.
    const double body[] = {0.28, -1.03, 0.05, -0.95, -0.25, -0.96, -0.48, -1.01, -0.67, -0.9, -0.64, -0.7,
                           -0.5, -0.62, -0.34, -0.63, -0.1, -0.52, 0.18, -0.46, 0.5, -0.66, 0.47, -0.93};
    smooth(body, 12, trunk);
    cairo_save(cr);
    furry_fill(cr, r, c.body, h * 0.05, 0, 0.3);
    // Sleek muscle over shoulder and quarters catches the light.
    for (double mu : {0.3, -0.42}) {
        double ox, oy;
        at(mu, -0.86, ox, oy);
        set_radial_rgba(cr, ox, oy - h * 0.04, 0, ox, oy, h * 0.2, {{0, 1, 1, 0.95, 0.3}, {1, 1, 1, 0.95, 0}});
        cairo_paint(cr);
    }
    if (c.marks == 1)
        for (int k = 0; k < 40; k++) {
            double ox, oy;
            at(rng_real(r, -0.65, 0.45), rng_real(r, -1.0, -0.5), ox, oy);
            path_ellipse(cr, ox, oy, h * 0.03, h * 0.026);
            fill_hex(cr, mix_hex(c.body, 0xffffff, 0.5), 0.5);
        }
    if (c.marks == 2)
        for (int k = 0; k < 4; k++) {
            double ox, oy;
            at(-0.5 + k * 0.28 + rng_real(r, -0.05, 0.05), rng_real(r, -0.85, -0.6), ox, oy);
            cairo_new_path(cr);
            double size = h * rng_real(r, 0.1, 0.15), p1 = rng_real(r, 0, 6.3), p2 = rng_real(r, 0, 6.3);
            for (int i = 0; i < 32; i++) {
                double a = i * 2 * M_PI / 32, rr = size * (1 + 0.25 * std::sin(3 * a + p1) + 0.12 * std::sin(5 * a + p2));
                cairo_line_to(cr, ox + std::cos(a) * rr, oy + std::sin(a) * rr * 1.2);
            }
            cairo_close_path(cr);
            fill_hex(cr, 0xf4f0e8);
        }
    if (c.marks == 4) {
        double ox, oy;
        at(-0.45, -0.85, ox, oy);
        path_ellipse(cr, ox, oy, h * 0.3, h * 0.22);
        fill_hex(cr, 0xf4f0e8);
        for (int k = 0; k < 26; k++) {
            at(rng_real(r, -0.7, -0.15), rng_real(r, -1.0, -0.65), ox, oy);
            path_ellipse(cr, ox, oy, h * rng_real(r, 0.012, 0.03), h * rng_real(r, 0.012, 0.025));
            fill_hex(cr, scale_hex(c.body, 0.7));
        }
    }
    // Shoulder, ribs, flank and hip under the skin: the lines of the muscles.
    const double lines[][8] = {{0.42, -0.92, 0.3, -0.8, 0.24, -0.7, 0.3, -0.56},  {0.22, -0.96, 0.18, -0.85, 0.2, -0.7, 0.12, -0.58},
                               {-0.05, -0.72, 0.0, -0.64, 0.08, -0.6, 0.1, -0.55}, {-0.3, -0.96, -0.22, -0.85, -0.25, -0.72, -0.32, -0.6},
                               {-0.5, -0.98, -0.4, -0.9, -0.36, -0.78, -0.42, -0.62}, {-0.18, -0.58, -0.12, -0.66, -0.02, -0.7, 0.1, -0.68}};
    for (const auto &l : lines) {
        double ax, ay, bx1, by1, cx1, cy1, dx1, dy1;
        at(l[0], l[1], ax, ay);
        at(l[2], l[3], bx1, by1);
        at(l[4], l[5], cx1, cy1);
        at(l[6], l[7], dx1, dy1);
        cairo_move_to(cr, ax, ay);
        cairo_curve_to(cr, bx1, by1, cx1, cy1, dx1, dy1);
        stroke_hex(cr, scale_hex(c.body, 0.6), h * 0.012, 0.4);
        cairo_move_to(cr, ax - h * 0.012, ay - h * 0.01);
        cairo_curve_to(cr, bx1 - h * 0.012, by1 - h * 0.01, cx1 - h * 0.012, cy1 - h * 0.01, dx1 - h * 0.012, dy1 - h * 0.01);
        stroke_hex(cr, mix_hex(c.body, 0xffffff, 0.35), h * 0.01, 0.45);
    }
    // The light along the back and the shadow of the belly.
    double bx, by;
    at(0, -0.5, bx, by);
    cairo_rectangle(cr, bx - h, by - h * 0.08, 2 * h, h * 0.1);
    fill_hex(cr, 0x000000, 0.15);
    cairo_restore(cr);
    smooth(body, 12, trunk);
    stroke_hex(cr, outline, 1.3);
    const double neck[] = {0.18, -0.98, 0.36, -1.1, 0.5, -1.3, 0.6, -1.36, 0.64, -1.2, 0.52, -1.0, 0.47, -0.78, 0.36, -0.72};
    smooth(neck, 8, neck_part);
    cairo_save(cr);
    furry_fill(cr, r, c.body, h * 0.045, right ? -1.2 : -1.9, 0.3);
    cairo_restore(cr);
    const double head[] = {0.55, -1.4, 0.64, -1.36, 0.8, -1.18, 0.86, -1.08, 0.82, -1.03, 0.74, -1.05, 0.62, -1.12, 0.56, -1.24};
    smooth(head, 8, skull);
    cairo_save(cr);
    furry_fill(cr, r, c.body, h * 0.035, right ? 0.8 : M_PI - 0.8, 0.3);
    if (c.marks == 3 || c.marks == 2) {
        const double blaze[] = {0.62, -1.34, 0.66, -1.33, 0.82, -1.1, 0.78, -1.08};
        smooth(blaze, 4, skull);
        fill_hex(cr, 0xf4f0e8);
    }
    cairo_restore(cr);
    smooth(head, 8, skull);
    stroke_hex(cr, outline, 1.2);
    // Ears, eye and nostril.
    for (int k = 0; k < 2; k++) {
        const double ear[] = {0.54 + k * 0.04, -1.37, 0.55 + k * 0.04, -1.5, 0.6 + k * 0.04, -1.38};
        shape(ear, 3, skull);
        fill_outlined(cr, k ? c.body : far, outline, 1);
    }
    double ex, ey;
    skull_at(0.63, -1.29, ex, ey);
    path_ellipse(cr, ex, ey, h * 0.022, h * 0.018);
    fill_hex(cr, 0x120c08);
    cairo_arc(cr, ex - h * 0.006, ey - h * 0.006, h * 0.006, 0, 2 * M_PI);
    fill_hex(cr, 0xffffff, 0.8);
    skull_at(0.81, -1.1, ex, ey);
    path_ellipse(cr, ex, ey, h * 0.014, h * 0.01);
    fill_hex(cr, 0x1a1010, 0.8);
    // The mane lies along the crest and falls in locks down the near side of
    // the neck, longest halfway; the forelock falls over the brow.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto lock = [&](double ox, double oy, double ex, double ey, double width, double lean) {
        double mx = (ox + ex) / 2 + lean, my = (oy + ey) / 2;
        cairo_move_to(cr, ox - width / 2, oy);
        cairo_curve_to(cr, mx - width * 0.4, my, ex - lean * 0.5, ey - width, ex, ey);
        cairo_curve_to(cr, ex - lean * 0.5 + width * 0.3, ey - width, mx + width * 0.5, my, ox + width / 2, oy);
        cairo_close_path(cr);
        fill_outlined(cr, c.mane, scale_hex(c.mane, 0.5), 0.8);
        cairo_move_to(cr, ox, oy + width * 0.3);
        cairo_curve_to(cr, mx, my, mx, my, ex, ey - width * 0.5);
        stroke_hex(cr, mix_hex(c.mane, 0xffffff, 0.3), width * 0.18, 0.7);
    };
    const int locks = 22;
    for (int k = 0; k < locks; k++) {
        double t = (double)k / (locks - 1), ox, oy;
        head_at(0.2 + t * 0.38, -1.0 - t * 0.36, ox, oy);
        double len = h * (0.08 + 0.08 * std::sin(M_PI * (0.2 + 0.7 * t)) + rng_real(r, 0, 0.03));
        double back = -dir * h * rng_real(r, 0.0, 0.05), width = h * rng_real(r, 0.035, 0.055);
        lock(ox, oy - h * 0.01, ox + back, oy + len, width, dir * h * rng_real(r, -0.02, 0.02));
    }
    double px, py, fx, fy;
    skull_at(0.6, -1.37, px, py);
    skull_at(0.7, -1.22, fx, fy);
    for (int k = 0; k < 3; k++)
        lock(px, py, px + (fx - px) * (0.8 + k * 0.15) + dir * h * (k - 1) * 0.015, py + (fy - py) * (0.8 + k * 0.15),
             h * 0.03, dir * h * 0.01);
}

// A post-and-rail fence from (x0, base0) to (x1, base1), its posts `h0` high
// at the near end and `h1` at the far one.
void rail_fence(cairo_t *cr, pic_rng &r, double x0, double base0, double h0, double x1, double base1, double h1, int posts)
{
    for (int rail = 0; rail < 3; rail++) {
        double f = 0.25 + rail * 0.3;
        double pts[] = {x0, base0 - h0 * (f + 0.6 * 0.1 + 0.06), x1, base1 - h1 * (f + 0.1), x1, base1 - h1 * (f + 0.02),
                        x0, base0 - h0 * (f + 0.02)};
        path_polygon(cr, pts, 4);
        set_linear(cr, 0, pts[1], 0, pts[7], {{0, 0xb09068}, {1, 0x6a5038}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x3a2818, 1);
        for (int k = 0; k < 4; k++) {
            double t0 = rng_real(r, 0, 0.8), t1 = t0 + rng_real(r, 0.05, 0.2), g = rng_real(r, 0.3, 0.7);
            auto px = [&](double t) { return x0 + (x1 - x0) * t; };
            auto py = [&](double t) { return pts[1] + (pts[3] - pts[1]) * t + g * ((pts[7] - pts[1]) * (1 - t) + (pts[5] - pts[3]) * t); };
            cairo_move_to(cr, px(t0), py(t0));
            cairo_line_to(cr, px(t1), py(t1));
            stroke_hex(cr, 0x4a3422, 1, 0.7);
        }
    }
    for (int k = 0; k < posts; k++) {
        double t = (double)k / (posts - 1), x = x0 + (x1 - x0) * t, base = base0 + (base1 - base0) * t;
        double h = h0 + (h1 - h0) * t, w = h * 0.11;
        wood_board(cr, x - w / 2, base - h, w, h, mix_hex(0x8a6a48, 0x6a5038, rng_real(r, 0, 1)), r, false);
        cairo_rectangle(cr, x - w / 2, base - h, w, h);
        stroke_hex(cr, 0x2a1c10, 1);
        path_ellipse(cr, x, base - h, w / 2, w * 0.2);
        fill_outlined(cr, 0xa88a68, 0x2a1c10, 1);
        for (int g = 0; g < 5; g++) {
            cairo_move_to(cr, x + rng_real(r, -w, w), base + 2);
            cairo_line_to(cr, x + rng_real(r, -w, w), base - rng_real(r, 0.1, 0.25) * h);
            stroke_hex(cr, hsv_hex(rng_real(r, 80, 110), 0.6, rng_real(r, 0.4, 0.7)), 1.5);
        }
    }
}

// Grass blades and meadow flowers between rows y0 and y1, growing larger
// towards the front.
void meadow(cairo_t *cr, pic_rng &r, double y0, double y1, int blades, int flowers)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < blades; k++) {
        double y = rng_real(r, y0, y1), x = rng_real(r, -10, 810), near = (y - y0) / (y1 - y0);
        double len = 5 + near * 26 * rng_real(r, 0.6, 1.2), lean = rng_real(r, -0.5, 0.5);
        // Shadowed roots between the blades.
        if (k % 5 == 0) {
            path_ellipse(cr, x, y, len * 0.3, len * 0.1);
            fill_hex(cr, 0x1a3a10, 0.35);
        }
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - len * 0.5, x + lean * len * 0.5, y - len * 0.8, x + lean * len, y - len);
        stroke_hex(cr, hsv_hex(rng_real(r, 70, 115), rng_real(r, 0.45, 0.75), rng_real(r, 0.35, 0.85)), 0.8 + near * 1.6);
    }
    for (int k = 0; k < flowers; k++) {
        double y = rng_real(r, y0, y1), x = rng_real(r, 0, 800), near = (y - y0) / (y1 - y0), size = 2 + near * 8;
        switch (rng_int(r, 0, 3)) {
        case 0:
            flower(cr, x, y, size, 8, 0xfaf8f0, 0xf0c020, rng_real(r, 0, 6));
            break;
        case 1:
            flower(cr, x, y, size * 0.8, 5, 0xf8d820, 0xe0a010, rng_real(r, 0, 6));
            break;
        case 2:
            for (int b = 0; b < 6; b++) {
                path_ellipse(cr, x + rng_real(r, -0.4, 0.4) * size, y + rng_real(r, -0.4, 0.4) * size, size * 0.3, size * 0.3);
                fill_hex(cr, mix_hex(0xd870a8, 0xf4c0d8, rng_real(r, 0, 1)));
            }
            break;
        default:
            flower(cr, x, y, size * 0.9, 4, 0x8a70e0, 0xf8f0a0, rng_real(r, 0, 6));
        }
    }
}

// A sky of summer cumulus over the top `bottom` rows: the clouds' shaded
// bellies and bright tops keep every part of it different.
uint32_t summer_sky(int x, int y, double bottom, uint32_t seed)
{
    // The added term falls from 0.3 at the top to -0.2 at `bottom`, so clouds are thick overhead
    // and thin out towards the horizon. Passing the row as an argument allows the density above
    // and below the pixel to be sampled further down.
    auto density = [&](double yy) { return fractal_noise(x / 110.0, yy / 45.0, 5, seed) + 0.3 - 0.5 * yy / bottom; };
    double n = density(y);
    uint32_t sky = mix_hex(0x3a7ad0, 0xb8d8f0, y / bottom);
    if (n < 0)
        return sky;
    // Lit where the cloud thins upwards, grey in its belly.
    double lit = density(y + 7) - density(y - 7) + 0.12 * fractal_noise(x / 14.0, y / 9.0, 3, seed + 2);
    uint32_t cloud = mix_hex(0x8a98b4, 0xffffff, std::fmax(0.0, std::fmin(1.0, 0.45 + lit * 5)));
    // The cloud covers the sky fully once the density reaches 0.125 and is blended in below that,
    // which softens its edge. This joins smoothly with the early return at negative density.
    return mix_hex(sky, cloud, std::fmin(1.0, n * 8));
}

// A heaped cumulus cloud about w wide sitting on y: puffs with grey-blue
// bellies and sunlit tops.
void cumulus(cairo_t *cr, pic_rng &r, double x, double y, double w)
{
    int n = (int)(w / 9) + 4;
    std::vector<double> px(n), py(n), pr(n);
    for (int k = 0; k < n; k++) {
        double u = rng_real(r, -0.5, 0.5);
        pr[k] = w * rng_real(r, 0.08, 0.16) * (1.2 - std::fabs(u));
        px[k] = x + u * w;
        py[k] = y - pr[k] * 0.5 - rng_real(r, 0, 0.35) * w * (0.5 - std::fabs(u));
    }
    for (int k = 0; k < n; k++) {
        path_ellipse(cr, px[k], py[k], pr[k], pr[k]);
        fill_hex(cr, 0x9aa6c0);
    }
    for (int k = 0; k < n; k++) {
        set_radial_rgba(cr, px[k] - pr[k] * 0.3, py[k] - pr[k] * 0.4, 0, px[k], py[k], pr[k], {{0, 1, 1, 1, 1}, {0.7, 0.93, 0.95, 0.98, 0.9}, {1, 0.75, 0.8, 0.88, 0}});
        path_ellipse(cr, px[k] - pr[k] * 0.12, py[k] - pr[k] * 0.15, pr[k] * 0.9, pr[k] * 0.9);
        cairo_fill(cr);
    }
}

// A round tree crown of leaves on its trunk, rooted at (x, base).
void leafy_tree(cairo_t *cr, pic_rng &r, double x, double base, double h, double hue)
{
    cairo_move_to(cr, x - h * 0.05, base);
    cairo_line_to(cr, x - h * 0.03, base - h * 0.5);
    cairo_line_to(cr, x + h * 0.03, base - h * 0.5);
    cairo_line_to(cr, x + h * 0.05, base);
    fill_outlined(cr, 0x4a3424, 0x2a1c10, 1);
    // The number of leaves grows with the square of the height, like the area of the crown: 62 for
    // a tree 50 high and 2102 for one 290 high. The cost of a large tree rises accordingly.
    int n = (int)(h * h / 40);
    for (int k = 0; k < n; k++) {
        // The square root spreads the leaves evenly over the disc; without it they would crowd in
        // the middle. The crown has a radius of 0.38 h around a point 0.62 h above the base,
        // flattened to 0.85, and hides the upper end of the trunk.
        double a = rng_real(r, 0, 6.3), d = std::sqrt(rng_real(r, 0, 1)) * h * 0.38;
        double lx = x + std::cos(a) * d, ly = base - h * 0.62 + std::sin(a) * d * 0.85;
        // The light is strongest at the rim in the direction of -2.2 radians, up and to the left,
        // and falls to 0 at the opposite rim. The middle of the crown gets 0.5.
        double lit = 0.5 + 0.5 * std::cos(a + 2.2) * d / (h * 0.38);
        leaf(cr, lx, ly, h * 0.07 + 3, rng_real(r, 0, 6.3), hsv_hex(hue + rng_real(r, -12, 12), 0.6, 0.25 + 0.5 * lit * rng_real(r, 0.7, 1)));
    }
}

// A penguin standing on `base`, s tall, turned left (-1), to us (0) or right
// (1): an emperor with golden ear patches, an Adelie with its white eye ring,
// or a grey fluffy chick.
enum penguin_kind { emperor, adelie, chick };
void penguin(cairo_t *cr, pic_rng &r, double x, double base, double s, int facing, penguin_kind kind)
{
    uint32_t back = kind == chick ? 0x8a8c94 : 0x1a1e2a, front = kind == chick ? 0xd8d8dc : 0xf6f4ee;
    double w = kind == chick ? s * 0.34 : s * 0.27, f = facing;
    // A soft shadow on the snow.
    path_ellipse(cr, x + s * 0.15, base, s * 0.35, s * 0.07);
    fill_hex(cr, 0x5a7aa8, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse(cr, x + side * s * 0.08 + f * s * 0.05, base - s * 0.015, s * 0.08, s * 0.03);
        fill_outlined(cr, kind == emperor ? 0x3a3a3a : 0xe89a8a, 0x2a1a1a, 0.8);
    }
    // Body: a tall egg.
    cairo_move_to(cr, x, base - s * 0.02);
    cairo_curve_to(cr, x - w * 1.25, base - s * 0.02, x - w * 1.1, base - s * 0.7, x - w * 0.1, base - s * 0.8);
    cairo_curve_to(cr, x + w * 1.1, base - s * 0.7, x + w * 1.25, base - s * 0.02, x, base - s * 0.02);
    cairo_close_path(cr);
    cairo_save(cr);
    set_linear(cr, x - w, 0, x + w, 0, {{0, back, 0.9}, {0.35 - f * 0.15, mix_hex(back, 0x8aa0c8, 0.45)}, {1, back, 0.8}});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // The white front, turned with the bird.
    path_ellipse(cr, x + f * w * 0.45, base - s * 0.33, w * (facing ? 0.7 : 0.82), s * 0.32);
    set_linear(cr, x - w, 0, x + w, 0, {{0, front, 0.85}, {0.5, front, 1}, {1, front, 0.82}});
    cairo_fill(cr);
    if (kind == emperor) {
        path_ellipse(cr, x + f * w * 0.45, base - s * 0.58, w * 0.55, s * 0.1);
        fill_hex(cr, 0xf8e0a0, 0.8);
    }
    if (kind == chick)
        hair_strokes(cr, r, x - w, base - s * 0.8, x + w, base, (int)(s * 1.5), s * 0.05, M_PI / 2, 0xb8b8c0);
    cairo_restore(cr);
    cairo_move_to(cr, x, base - s * 0.02);
    cairo_curve_to(cr, x - w * 1.25, base - s * 0.02, x - w * 1.1, base - s * 0.7, x - w * 0.1, base - s * 0.8);
    cairo_curve_to(cr, x + w * 1.1, base - s * 0.7, x + w * 1.25, base - s * 0.02, x, base - s * 0.02);
    stroke_hex(cr, 0x0a0c12, 1);
    // Flippers held a little out from the body.
    for (int side = -1; side <= 1; side += 2) {
        if (facing == side)
            continue;
        double fx = x + side * w * 0.95 - f * w * 0.2;
        cairo_move_to(cr, fx, base - s * 0.55);
        cairo_curve_to(cr, fx + side * w * 0.45, base - s * 0.45, fx + side * w * 0.5, base - s * 0.25, fx + side * w * 0.35,
                       base - s * 0.2);
        cairo_curve_to(cr, fx + side * w * 0.2, base - s * 0.3, fx, base - s * 0.4, fx, base - s * 0.55);
        fill_outlined(cr, scale_hex(back, 1.3), 0x0a0c12, 1);
    }
    // Head, eye and beak.
    double hx = x + f * w * 0.25, hy = base - s * 0.8, hr = s * (kind == chick ? 0.2 : 0.16);
    path_ellipse(cr, hx, hy, hr, hr * 0.95);
    fill_outlined(cr, kind == chick ? 0xf0f0f2 : back, 0x0a0c12, 1);
    if (kind == chick) {
        // The chick's dark cap and its down.
        cairo_arc(cr, hx, hy, hr, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fill_hex(cr, 0x2a2c34);
    }
    if (kind == emperor)
        for (int side = -1; side <= 1; side += 2) {
            if (facing == -side)
                continue;
            path_ellipse(cr, hx + side * hr * 0.75, hy + hr * 0.45, hr * 0.35, hr * 0.55);
            fill_hex(cr, 0xf8b830);
        }
    for (int side = -1; side <= 1; side += 2) {
        if (facing == -side)
            continue;
        double ex = hx + (facing ? side * hr * 0.45 : side * hr * 0.4), ey = hy - hr * 0.1;
        if (kind == adelie) {
            path_ellipse(cr, ex, ey, hr * 0.22, hr * 0.22);
            fill_hex(cr, 0xffffff);
        }
        path_ellipse(cr, ex, ey, hr * 0.1, hr * 0.1);
        fill_hex(cr, kind == chick ? 0x1a1a1a : 0x3a2a1a);
    }
    double bx = hx + f * hr * 0.9, by = hy + hr * 0.2, bl = hr * (kind == emperor ? 0.9 : 0.55);
    double beak[] = {bx, by - hr * 0.18, bx + (facing ? f * bl : 0), by + (facing ? hr * 0.05 : bl * 0.8), bx + (facing ? 0 : hr * 0.14),
                     by + hr * 0.15};
    if (!facing)
        beak[0] = bx - hr * 0.14;
    path_polygon(cr, beak, 3);
    fill_outlined(cr, kind == emperor ? 0x2a2a2a : 0x1a1a1a, 0x0a0a0a, 0.8);
    if (kind == emperor) {
        cairo_move_to(cr, beak[0] + f * bl * 0.2, by + hr * 0.05);
        cairo_line_to(cr, beak[2] - f * bl * 0.2, by + hr * 0.08);
        stroke_hex(cr, 0xf08a40, hr * 0.12);
    }
}

// A Weddell seal lying on the ice, s long: a plump grey body dappled with
// silver, fore-flippers, whiskers and the tail flippers lifted.
void weddell_seal(cairo_t *cr, pic_rng &r, double x, double y, double s, bool right)
{
    double d = right ? 1 : -1;
    path_ellipse(cr, x, y + s * 0.02, s * 0.5, s * 0.08);
    fill_hex(cr, 0x5a7aa8, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x - d * s * 0.45, y - s * 0.05);
        cairo_line_to(cr, x - d * s * 0.62, y - s * 0.1 + side * s * 0.06);
        cairo_line_to(cr, x - d * s * 0.6, y + side * s * 0.02);
        fill_outlined(cr, 0x4a4e5a, 0x1a1c22, 1);
    }
    cairo_move_to(cr, x - d * s * 0.48, y - s * 0.02);
    cairo_curve_to(cr, x - d * s * 0.3, y - s * 0.2, x + d * s * 0.2, y - s * 0.24, x + d * s * 0.42, y - s * 0.12);
    cairo_curve_to(cr, x + d * s * 0.5, y - s * 0.06, x + d * s * 0.45, y + s * 0.02, x + d * s * 0.3, y + s * 0.02);
    cairo_line_to(cr, x - d * s * 0.4, y + s * 0.02);
    cairo_close_path(cr);
    set_linear(cr, 0, y - s * 0.22, 0, y + s * 0.02, {{0, 0x6a7080}, {1, 0x3a3e4a}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int k = 0; k < 40; k++) {
        path_ellipse(cr, x + rng_real(r, -0.45, 0.4) * s, y - rng_real(r, 0, 0.2) * s, rng_real(r, 2, 6), rng_real(r, 1.5, 4));
        fill_hex(cr, k % 3 ? 0xb0b8c8 : 0x2a2c34, 0.7);
    }
    cairo_restore(cr);
    stroke_hex(cr, 0x1a1c22, 1.2);
    double fx = x + d * s * 0.15;
    cairo_move_to(cr, fx, y - s * 0.04);
    cairo_curve_to(cr, fx + d * s * 0.05, y, fx + d * s * 0.1, y + s * 0.02, fx + d * s * 0.14, y + s * 0.02);
    stroke_hex(cr, 0x2a2c34, s * 0.03);
    double hx = x + d * s * 0.4, hy = y - s * 0.1;
    path_ellipse(cr, hx - d * s * 0.02, hy - s * 0.02, s * 0.025, s * 0.02);
    fill_hex(cr, 0x0a0a0c);
    for (int k = 0; k < 4; k++) {
        cairo_move_to(cr, hx + d * s * 0.04, hy + s * 0.02);
        cairo_line_to(cr, hx + d * s * 0.14, hy - s * 0.01 + k * s * 0.02);
    }
    stroke_hex(cr, 0xe0e4ec, 0.8, 0.9);
}

// An ice floe with its top at (x, y), rx by ry: the wet blue side above and
// below the water, the snow on top with drifts and cracks.
void ice_floe(cairo_t *cr, pic_rng &r, double x, double y, double rx, double ry, double thick)
{
    double p1 = rng_real(r, 0, 6.3), p2 = rng_real(r, 0, 6.3);
    auto outline = [&](double dy, double grow) {
        cairo_new_path(cr);
        for (int k = 0; k < 48; k++) {
            double a = k * 2 * M_PI / 48, f = 1 + 0.12 * std::sin(3 * a + p1) + 0.07 * std::sin(7 * a + p2);
            cairo_line_to(cr, x + std::cos(a) * rx * f * grow, y + dy + std::sin(a) * ry * f * grow);
        }
        cairo_close_path(cr);
    };
    outline(thick * 1.6, 1.04);
    fill_hex(cr, 0x5ac8d8, 0.35);
    outline(thick, 1.0);
    set_linear(cr, 0, y, 0, y + ry + thick, {{0, 0x8adcf0}, {1, 0x2a8ab0}});
    cairo_fill_preserve(cr);
    // Layers and runnels in the ice of its wet side.
    cairo_save(cr);
    cairo_clip(cr);
    for (int k = 0; k < (int)(rx / 4); k++) {
        double sx = x + rng_real(r, -1.1, 1.1) * rx;
        cairo_move_to(cr, sx, y);
        cairo_line_to(cr, sx + rng_real(r, -3, 3), y + ry * 1.2 + thick);
        set_hex(cr, k % 2 ? 0xd8f4fc : 0x1a6a98, rng_real(r, 0.4, 0.9));
        cairo_set_line_width(cr, rng_real(r, 1, 4));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    outline(0, 1.0);
    set_linear(cr, x - rx, y - ry, x + rx * 0.5, y + ry, {{0, 0xffffff}, {1, 0xc8dcf0}});
    cairo_fill_preserve(cr);
    set_hex(cr, 0x6a9ac0);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Hummocks of pressed snow, each with its blue shadow.
    for (int k = 0; k < (int)(rx * ry / 350); k++) {
        double hx = x + rng_real(r, -rx, rx), hy = y + rng_real(r, -ry, ry), hw = rng_real(r, 8, 26), hh = hw * rng_real(r, 0.25, 0.45);
        path_ellipse(cr, hx + hw * 0.2, hy + hh * 0.5, hw, hh);
        fill_hex(cr, 0x7a9ccc, 0.45);
        path_ellipse(cr, hx, hy, hw * 0.9, hh * 0.8);
        fill_hex(cr, 0xffffff, 0.9);
    }
    // Wind-carved drifts, cracks, and the prints of many small feet.
    for (int k = 0; k < (int)(rx * ry / 220); k++) {
        double dx = rng_real(r, -rx, rx), dy = rng_real(r, -ry, ry), len = rng_real(r, 15, 50);
        cairo_move_to(cr, x + dx, y + dy);
        cairo_curve_to(cr, x + dx + len * 0.3, y + dy - 4, x + dx + len * 0.7, y + dy - 4, x + dx + len, y + dy);
        stroke_hex(cr, k % 2 ? 0x98b4dc : 0xffffff, rng_real(r, 1.5, 4), 0.9);
    }
    for (int k = 0; k < (int)(rx / 40) + 1; k++) {
        double cx = x + rng_real(r, -rx, rx), cy = y + rng_real(r, -ry, ry);
        cairo_move_to(cr, cx, cy);
        for (int j = 0; j < 6; j++) {
            cx += rng_real(r, -14, 14);
            cy += rng_real(r, -6, 6);
            cairo_line_to(cr, cx, cy);
        }
        stroke_hex(cr, 0x4a7aa8, 1.2, 0.7);
    }
    for (int t = 0; t < 3; t++) {
        double fx = x + rng_real(r, -rx, rx), fy = y + rng_real(r, -ry, ry), a = rng_real(r, 0, 6.3);
        for (int k = 0; k < 14; k++) {
            fx += std::cos(a) * 6;
            fy += std::sin(a) * 2.5;
            a += rng_real(r, -0.3, 0.3);
            path_ellipse(cr, fx + (k % 2 ? 2 : -2), fy, 1.5, 1);
            fill_hex(cr, 0x7a9ac8, 0.8);
        }
    }
    cairo_restore(cr);
}

// A hen (or with `rooster`, a cock) standing side on, feet on `base`, s high,
// pecking when `peck`: scalloped feathers, comb, wattle and yellow legs.
void hen(cairo_t *cr, double x, double base, double s, bool right, bool peck, bool rooster, uint32_t plumage)
{
    double d = right ? 1 : -1;
    auto X = [&](double u) { return x + d * u * s; };
    auto Y = [&](double v) { return base + v * s; };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, X(k * 0.06), Y(-0.3));
        cairo_line_to(cr, X(k * 0.06 + 0.02), Y(-0.02));
        cairo_move_to(cr, X(k * 0.06 - 0.08), Y(0));
        cairo_line_to(cr, X(k * 0.06 + 0.12), Y(0));
        stroke_hex(cr, 0xe0a020, s * 0.035);
    }
    if (rooster)
        for (int k = 0; k < 7; k++) {
            cairo_move_to(cr, X(-0.35), Y(-0.55));
            cairo_curve_to(cr, X(-0.5 - k * 0.03), Y(-1.1 + k * 0.05), X(-0.85 - k * 0.02), Y(-0.95 + k * 0.06), X(-0.8 - k * 0.03),
                           Y(-0.4 + k * 0.04));
            stroke_hex(cr, k % 2 ? 0x1a4a3a : 0x2a2a5a, s * 0.05);
        }
    cairo_move_to(cr, X(0.3), Y(-0.5));
    cairo_curve_to(cr, X(0.15), Y(-0.72), X(-0.3), Y(-0.7), X(-0.45), Y(rooster ? -0.7 : -0.88));
    cairo_curve_to(cr, X(-0.55), Y(-0.6), X(-0.5), Y(-0.35), X(-0.3), Y(-0.25));
    cairo_curve_to(cr, X(-0.1), Y(-0.15), X(0.3), Y(-0.2), X(0.3), Y(-0.5));
    cairo_close_path(cr);
    cairo_save(cr);
    set_linear(cr, 0, Y(-0.8), 0, Y(-0.2), {{0, plumage, 1.15}, {1, plumage, 0.75}});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Rows of scalloped feathers.
    for (double v = -0.85; v < -0.15; v += 0.07)
        for (double u = -0.55 + (int)(v * 100) % 2 * 0.03; u < 0.35; u += 0.07) {
            cairo_new_path(cr);
            cairo_arc(cr, X(u), Y(v), s * 0.045, 0.2, M_PI - 0.2);
            stroke_hex(cr, scale_hex(plumage, 0.6), s * 0.012 + 0.5, 0.7);
        }
    // The folded wing.
    cairo_move_to(cr, X(0.15), Y(-0.55));
    cairo_curve_to(cr, X(-0.05), Y(-0.62), X(-0.35), Y(-0.55), X(-0.42), Y(-0.42));
    cairo_curve_to(cr, X(-0.2), Y(-0.32), X(0.05), Y(-0.35), X(0.15), Y(-0.55));
    set_hex(cr, scale_hex(plumage, 0.8));
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(plumage, 0.45), 1);
    cairo_restore(cr);
    cairo_move_to(cr, X(0.3), Y(-0.5));
    cairo_curve_to(cr, X(0.15), Y(-0.72), X(-0.3), Y(-0.7), X(-0.45), Y(rooster ? -0.7 : -0.88));
    cairo_curve_to(cr, X(-0.55), Y(-0.6), X(-0.5), Y(-0.35), X(-0.3), Y(-0.25));
    cairo_curve_to(cr, X(-0.1), Y(-0.15), X(0.3), Y(-0.2), X(0.3), Y(-0.5));
    stroke_hex(cr, scale_hex(plumage, 0.4), 1.1);
    // Neck and head, lowered when pecking.
    double hu = peck ? 0.48 : 0.32, hv = peck ? -0.2 : -0.78, hr = 0.12;
    cairo_move_to(cr, X(0.1), Y(-0.55));
    cairo_line_to(cr, X(hu), Y(hv));
    stroke_hex(cr, rooster ? 0xe08a30 : plumage, s * 0.18);
    path_ellipse(cr, X(hu), Y(hv), s * hr, s * hr);
    fill_outlined(cr, rooster ? 0xe08a30 : plumage, scale_hex(plumage, 0.4), 1);
    for (int k = 0; k < (rooster ? 5 : 3); k++) {
        path_ellipse(cr, X(hu - 0.08 + k * 0.05), Y(hv - hr - 0.03), s * 0.04, s * (rooster ? 0.07 : 0.045));
        fill_hex(cr, 0xd82a20);
    }
    path_ellipse(cr, X(hu + 0.08), Y(hv + hr + 0.02), s * 0.03, s * 0.06);
    fill_hex(cr, 0xd82a20);
    double beak[] = {X(hu + hr - 0.01), Y(hv - 0.03), X(hu + hr + 0.1), Y(hv + 0.01), X(hu + hr - 0.01), Y(hv + 0.04)};
    path_polygon(cr, beak, 3);
    fill_outlined(cr, 0xf0b030, 0x6a4a10, 0.8);
    path_ellipse(cr, X(hu + 0.04), Y(hv - 0.02), s * 0.022, s * 0.022);
    fill_hex(cr, 0x101010);
}

// A goat standing side on, hooves on `base`, s high at the shoulder: a deep
// barrel on jointed legs with cloven hooves, a short tail cocked up, the long
// face with its beard, ears held out sideways, and horns swept back in rings.
// `marks` other than the coat give the dark or pale stripe down the back, the
// stockings and the stripes down the face.
void goat(cairo_t *cr, pic_rng &r, double x, double base, double s, bool right, uint32_t coat, uint32_t marks, bool horns)
{
    double d = right ? 1 : -1;
    auto put = [&](const double *uv, int n, double *xy) {
        for (int i = 0; i < n; i++) {
            xy[2 * i] = x + d * uv[2 * i] * s;
            xy[2 * i + 1] = base + uv[2 * i + 1] * s;
        }
    };
    uint32_t line = scale_hex(coat, 0.4), far = scale_hex(coat, 0.72);
    bool marked = marks != coat;
    auto leg = [&](double u, bool hind, bool near, double lean) {
        const double front[8] = {u, -0.64, u + 0.015 + lean, -0.34, u + lean * 1.6, -0.09, u + 0.03 + lean * 1.6, -0.035};
        const double back[8] = {u, -0.7, u - 0.09 + lean, -0.36, u - 0.035 + lean * 1.6, -0.09, u + lean * 1.6, -0.035};
        const double widths[4] = {(hind ? 0.2 : 0.14) * s, 0.07 * s, 0.055 * s, 0.05 * s};
        double xy[8];
        put(hind ? back : front, 4, xy);
        uint32_t fur = near ? coat : far;
        path_limb(cr, xy, widths, 4);
        cairo_save(cr);
        furry_fill(cr, r, fur, s * 0.04, M_PI / 2, 0.2);
        if (marked) {
            cairo_move_to(cr, (xy[0] + xy[2]) / 2, (xy[1] + xy[3]) / 2 + s * 0.05);
            cairo_line_to(cr, xy[2], xy[3]);
            cairo_line_to(cr, xy[6], xy[7]);
            stroke_hex(cr, near ? marks : scale_hex(marks, 0.8), s * 0.16);
        }
        cairo_restore(cr);
        path_limb(cr, xy, widths, 4);
        stroke_hex(cr, line, 1);
        // The cloven hoof: two toes with the cleft between.
        for (int toe = 0; toe < 2; toe++) {
            double tx = xy[6] + d * s * (toe ? 0.022 : -0.018), ty = xy[7];
            double pts[8] = {tx - s * 0.022, ty - s * 0.012, tx + s * 0.018, ty - s * 0.012, tx + d * s * 0.03, base, tx - s * 0.024, base};
            path_polygon(cr, pts, 4);
            fill_outlined(cr, toe ? 0x3a3028 : 0x2a2018, 0x100a06, 0.8);
        }
    };
    leg(0.3, false, false, 0.03);
    leg(-0.36, true, false, -0.02);
    // The tail, short and cocked up.
    const double tail_uv[6] = {-0.46, -0.96, -0.53, -1.06, -0.58, -1.12};
    const double tail_w[3] = {0.08 * s, 0.06 * s, 0.02 * s};
    double tail[6];
    put(tail_uv, 3, tail);
    path_limb(cr, tail, tail_w, 3);
    fill_outlined(cr, marked ? marks : coat, line, 1);
    // The barrel: deep at the girth, the spine nearly straight, the hip bones
    // and the rump a little above it.
    const double body_uv[] = {0.32, -1.0, 0.05, -0.97, -0.2, -0.98, -0.36, -1.03, -0.48, -0.97, -0.54, -0.8,
                              -0.46, -0.62, -0.26, -0.55, 0.05, -0.5, 0.3, -0.56, 0.44, -0.72, 0.44, -0.92};
    double body[24];
    put(body_uv, 12, body);
    path_rounded_through(cr, body, 12);
    cairo_save(cr);
    furry_fill(cr, r, coat, s * 0.06, right ? 0.25 : M_PI - 0.25, 0.22);
    if (marked) {
        // The stripe down the spine and the darker underline.
        cairo_move_to(cr, x + d * 0.4 * s, base - 0.99 * s);
        cairo_curve_to(cr, x, base - 0.96 * s, x - d * 0.3 * s, base - 1.04 * s, x - d * 0.5 * s, base - 0.98 * s);
        stroke_hex(cr, marks, s * 0.07, 0.9);
        cairo_move_to(cr, x + d * 0.35 * s, base - 0.52 * s);
        cairo_curve_to(cr, x, base - 0.47 * s, x - d * 0.3 * s, base - 0.5 * s, x - d * 0.5 * s, base - 0.62 * s);
        stroke_hex(cr, marks, s * 0.08, 0.6);
    }
    // The ribs and the point of the hip show through the coat.
    for (int k = 0; k < 3; k++) {
        cairo_move_to(cr, x + d * (0.06 - k * 0.08) * s, base - 0.88 * s);
        cairo_curve_to(cr, x + d * (0.02 - k * 0.08) * s, base - 0.75 * s, x + d * (0.04 - k * 0.08) * s,
                       base - 0.65 * s, x + d * (0.07 - k * 0.08) * s, base - 0.58 * s);
        stroke_hex(cr, scale_hex(coat, 0.6), s * 0.015, 0.35);
    }
    path_ellipse(cr, x - d * 0.33 * s, base - 0.92 * s, s * 0.06, s * 0.04);
    fill_hex(cr, mix_hex(coat, 0xffffff, 0.35), 0.4);
    cairo_restore(cr);
    path_rounded_through(cr, body, 12);
    stroke_hex(cr, line, 1.2);
    leg(0.38, false, true, -0.02);
    leg(-0.3, true, true, 0.03);
    // The neck, then the long face: brow, nose and the soft muzzle.
    const double neck_uv[] = {0.2, -0.98, 0.38, -1.14, 0.47, -1.3, 0.58, -1.3, 0.6, -1.1, 0.5, -0.82, 0.36, -0.74};
    double neck[14];
    put(neck_uv, 7, neck);
    path_rounded_through(cr, neck, 7);
    cairo_save(cr);
    furry_fill(cr, r, coat, s * 0.05, right ? -1.1 : M_PI + 1.1, 0.22);
    cairo_restore(cr);
    path_rounded_through(cr, neck, 7);
    stroke_hex(cr, line, 1.1);
    const double head_uv[] = {0.5, -1.39, 0.6, -1.43, 0.71, -1.34, 0.79, -1.22, 0.8, -1.14,
                              0.74, -1.1, 0.63, -1.15, 0.53, -1.23, 0.47, -1.31};
    double head[18];
    put(head_uv, 9, head);
    path_rounded_through(cr, head, 9);
    cairo_save(cr);
    furry_fill(cr, r, coat, s * 0.035, right ? 0.7 : M_PI - 0.7, 0.25);
    if (marked)
        // Two stripes down the face from the horns to the muzzle.
        for (int k = 0; k < 2; k++) {
            cairo_move_to(cr, x + d * (0.57 + k * 0.01) * s, base - (1.41 - k * 0.08) * s);
            cairo_line_to(cr, x + d * (0.77 - k * 0.02) * s, base - (1.2 - k * 0.05) * s);
            stroke_hex(cr, marks, s * 0.022, 0.8);
        }
    cairo_restore(cr);
    path_rounded_through(cr, head, 9);
    stroke_hex(cr, line, 1.1);
    // The ear held out sideways, its inside pink.
    cairo_save(cr);
    cairo_translate(cr, x + d * 0.53 * s, base - 1.33 * s);
    cairo_rotate(cr, right ? 0.35 : M_PI - 0.35);
    cairo_scale(cr, -1, 1);
    cairo_move_to(cr, 0, -s * 0.03);
    cairo_curve_to(cr, s * 0.08, -s * 0.06, s * 0.16, -s * 0.03, s * 0.19, 0);
    cairo_curve_to(cr, s * 0.14, s * 0.04, s * 0.06, s * 0.04, 0, s * 0.03);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_outlined(cr, scale_hex(coat, 0.9), line, 1);
    if (horns)
        // Each horn sweeps back from the brow, ringed as it grows, the far one behind.
        for (int k = 0; k < 2; k++) {
            const double horn_uv[8] = {0.55 + k * 0.04, -1.4, 0.51 + k * 0.03, -1.57, 0.4 + k * 0.02, -1.67, 0.3 + k * 0.02, -1.61};
            const double horn_w[4] = {0.075 * s, 0.06 * s, 0.04 * s, 0.012 * s};
            double horn[8];
            put(horn_uv, 4, horn);
            path_limb(cr, horn, horn_w, 4);
            set_linear(cr, horn[0], horn[1], horn[6], horn[7], {{0, k ? 0x9a8a70u : 0x7a6a54u}, {1, k ? 0x5a4a38u : 0x3a3024u}});
            cairo_fill_preserve(cr);
            stroke_hex(cr, 0x2a2018, 0.8);
            for (int ring = 1; ring < 7; ring++) {
                double t = ring / 7.0, bx, by, ax, ay;
                int i = std::min(2, (int)(t * 3));
                double f = t * 3 - i;
                bx = horn[2 * i] + (horn[2 * i + 2] - horn[2 * i]) * f;
                by = horn[2 * i + 1] + (horn[2 * i + 3] - horn[2 * i + 1]) * f;
                double w = (horn_w[i] + (horn_w[i + 1] - horn_w[i]) * f) / 2;
                ax = horn[2 * i + 3] - horn[2 * i + 1];
                ay = -(horn[2 * i + 2] - horn[2 * i]);
                double len = std::hypot(ax, ay);
                cairo_move_to(cr, bx + ax / len * w, by + ay / len * w);
                cairo_line_to(cr, bx - ax / len * w, by - ay / len * w);
                stroke_hex(cr, 0x2a2018, 0.8, 0.6);
            }
        }
    // The beard from the chin, in strands.
    const double beard_uv[6] = {0.74, -1.12, 0.73, -1.03, 0.71, -0.95};
    const double beard_w[3] = {0.06 * s, 0.05 * s, 0.012 * s};
    double beard[6];
    put(beard_uv, 3, beard);
    uint32_t hair = marked ? marks : mix_hex(coat, 0x8a8070, 0.35);
    path_limb(cr, beard, beard_w, 3);
    fill_outlined(cr, hair, line, 0.8);
    for (int k = 0; k < 5; k++) {
        double f = (k - 2) * 0.008 * s;
        cairo_move_to(cr, beard[0] + f, beard[1]);
        cairo_line_to(cr, beard[4] + f * 0.4, beard[5] - s * 0.01);
        stroke_hex(cr, scale_hex(hair, 0.7), 0.7, 0.7);
    }
    // The eye, amber with its long pupil; nostril and mouth.
    path_ellipse(cr, x + d * 0.61 * s, base - 1.34 * s, s * 0.028, s * 0.021);
    fill_outlined(cr, 0xd8a838, 0x101010, 1);
    cairo_rectangle(cr, x + d * 0.61 * s - s * 0.02, base - 1.345 * s, s * 0.04, s * 0.01);
    fill_hex(cr, 0x101010);
    path_ellipse(cr, x + d * 0.775 * s, base - 1.2 * s, s * 0.012, s * 0.008);
    fill_hex(cr, 0x1a1010, 0.8);
    cairo_move_to(cr, x + d * 0.8 * s, base - 1.13 * s);
    cairo_curve_to(cr, x + d * 0.77 * s, base - 1.12 * s, x + d * 0.75 * s, base - 1.13 * s, x + d * 0.73 * s, base - 1.14 * s);
    stroke_hex(cr, 0x2a1a14, 0.8);
}

// A bale of straw, w by h, its stalks in strokes and its binding twine.
void straw_bale(cairo_t *cr, pic_rng &r, double x, double y, double w, double h)
{
    path_rounded_rect(cr, x, y, w, h, 4);
    fill_outlined(cr, 0xd8b860, 0x7a6020, 1.2);
    path_rounded_rect(cr, x + w * 0.78, y, w * 0.22, h, 4);
    fill_hex(cr, 0x000000, 0.15);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < (int)(w * h / 18); k++) {
        double sx = x + rng_real(r, 2, w - 2), sy = y + rng_real(r, 2, h - 2), a = rng_real(r, -0.5, 0.5) + (k % 4 ? 0 : 1.5);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + std::cos(a) * 8, sy + std::sin(a) * 8);
        stroke_hex(cr, k % 2 ? 0xf4dc90 : 0xa88a38, 1.2, 0.8);
    }
    for (double t : {0.3, 0.7}) {
        cairo_move_to(cr, x + w * t, y);
        cairo_line_to(cr, x + w * t, y + h);
        stroke_hex(cr, 0x3a6aa0, 1.6);
    }
}

// A macaw perched side on, its feet at (x, y), s from crown to tail tip:
// scalloped body feathers, a wing of coverts over long flight feathers, the
// hooked beak and the bare face of its kind.
struct macaw_colours {
    uint32_t body, breast, coverts, flight, tail, face, crown;
};
void macaw(cairo_t *cr, double x, double y, double s, bool right, const macaw_colours &c)
{
    double d = right ? 1 : -1;
    auto X = [&](double u) { return x + d * u * s; };
    auto Y = [&](double v) { return y + v * s; };
    // The long tail hangs behind the branch.
    for (int k = 0; k < 5; k++) {
        double spread = (k - 2) * 0.025;
        cairo_move_to(cr, X(-0.06 + spread), Y(-0.05));
        cairo_line_to(cr, X(-0.14 + spread * 2), Y(0.6));
        cairo_line_to(cr, X(-0.1 + spread * 2), Y(0.62));
        cairo_line_to(cr, X(-0.02 + spread), Y(-0.05));
        cairo_close_path(cr);
        set_linear(cr, 0, Y(0), 0, Y(0.62), {{0, c.tail}, {1, c.flight}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x101018, 0.8, 0.8);
    }
    // Body leaning forward a little, breast to the front.
    path_ellipse_turned(cr, X(0), Y(-0.2), s * 0.13, s * 0.22, d * 0.25);
    set_linear(cr, X(-0.13), 0, X(0.13), 0, {{0, c.body, 0.8}, {1, c.breast, 1.05}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double v = -0.38; v < 0.0; v += 0.035)
        for (double u = -0.12; u < 0.14; u += 0.04) {
            cairo_new_path(cr);
            cairo_arc(cr, X(u + (int)(v * 100) % 2 * 0.02), Y(v), s * 0.02, 0.3, M_PI - 0.3);
            stroke_hex(cr, 0x000000, 1, 0.25);
        }
    cairo_restore(cr);
    stroke_hex(cr, scale_hex(c.body, 0.4), 1.2);
    // The wing: rows of coverts, then the flight feathers to its tip.
    for (int k = 0; k < 6; k++) {
        cairo_move_to(cr, X(-0.02 - k * 0.012), Y(-0.3 + k * 0.04));
        cairo_curve_to(cr, X(-0.1), Y(-0.15 + k * 0.03), X(-0.12), Y(0.0 + k * 0.02), X(-0.1 - k * 0.008), Y(0.12 + k * 0.015));
        stroke_hex(cr, k % 2 ? c.flight : scale_hex(c.flight, 0.75), s * 0.035);
    }
    cairo_move_to(cr, X(0.06), Y(-0.36));
    cairo_curve_to(cr, X(-0.06), Y(-0.36), X(-0.12), Y(-0.2), X(-0.08), Y(-0.06));
    cairo_curve_to(cr, X(0.0), Y(-0.1), X(0.07), Y(-0.22), X(0.06), Y(-0.36));
    cairo_close_path(cr);
    set_hex(cr, c.coverts);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double v = -0.36; v < -0.05; v += 0.03)
        for (double u = -0.12; u < 0.08; u += 0.03) {
            cairo_new_path(cr);
            cairo_arc(cr, X(u), Y(v), s * 0.017, 0.2, M_PI - 0.2);
            stroke_hex(cr, scale_hex(c.coverts, 0.55), 1, 0.8);
        }
    cairo_restore(cr);
    stroke_hex(cr, scale_hex(c.coverts, 0.4), 1);
    // Head, bare face with its lines, the eye, and the great hooked beak.
    double hx = X(0.06), hy = Y(-0.44), hr = s * 0.085;
    path_ellipse(cr, hx, hy, hr, hr * 0.95);
    fill_outlined(cr, c.crown, scale_hex(c.crown, 0.4), 1.2);
    path_ellipse(cr, hx + d * hr * 0.35, hy + hr * 0.15, hr * 0.5, hr * 0.45);
    fill_hex(cr, c.face);
    for (int k = 0; k < 3; k++) {
        cairo_move_to(cr, hx + d * hr * 0.1, hy + hr * (0.05 + k * 0.15));
        cairo_line_to(cr, hx + d * hr * 0.5, hy + hr * (0.1 + k * 0.15));
    }
    stroke_hex(cr, scale_hex(c.body, 0.5), 0.8, 0.7);
    path_ellipse(cr, hx + d * hr * 0.3, hy - hr * 0.1, hr * 0.16, hr * 0.16);
    fill_outlined(cr, 0xf8f0a0, 0x101010, 1);
    path_ellipse(cr, hx + d * hr * 0.3, hy - hr * 0.1, hr * 0.07, hr * 0.07);
    fill_hex(cr, 0x101010);
    cairo_move_to(cr, hx + d * hr * 0.75, hy - hr * 0.35);
    cairo_curve_to(cr, hx + d * hr * 1.6, hy - hr * 0.4, hx + d * hr * 1.7, hy + hr * 0.5, hx + d * hr * 1.2, hy + hr * 0.9);
    cairo_curve_to(cr, hx + d * hr * 1.25, hy + hr * 0.4, hx + d * hr * 1.0, hy + hr * 0.2, hx + d * hr * 0.75, hy + hr * 0.3);
    cairo_close_path(cr);
    fill_outlined(cr, c.face == 0xf4f0e8 && c.crown == c.body ? 0xe8e0d0 : 0x2a2a2a, 0x101010, 1);
    path_ellipse(cr, hx + d * hr * 0.85, hy + hr * 0.5, hr * 0.3, hr * 0.22);
    fill_outlined(cr, 0x2a2a2a, 0x101010, 0.8);
    // Grey toes round the branch.
    for (int k = -1; k <= 1; k += 2) {
        path_ellipse(cr, X(0.02 * k), Y(0.0), s * 0.025, s * 0.018);
        fill_outlined(cr, 0x6a6a70, 0x202024, 0.8);
    }
}

// A toucan perched side on, feet at (x, y), s from crown to tail: black with
// a white bib, blue eye skin, and the great orange bill with its black tip.
void toucan(cairo_t *cr, double x, double y, double s, bool right)
{
    double d = right ? 1 : -1;
    auto X = [&](double u) { return x + d * u * s; };
    auto Y = [&](double v) { return y + v * s; };
    cairo_move_to(cr, X(-0.08), Y(-0.1));
    cairo_line_to(cr, X(-0.14), Y(0.3));
    cairo_line_to(cr, X(-0.04), Y(0.3));
    cairo_line_to(cr, X(0.0), Y(-0.1));
    fill_outlined(cr, 0x141418, 0x000000, 1);
    path_ellipse_turned(cr, X(0), Y(-0.22), s * 0.13, s * 0.22, d * 0.2);
    set_linear(cr, X(-0.13), 0, X(0.13), 0, {{0, 0x0a0a0e}, {1, 0x3a3a48}});
    cairo_fill(cr);
    path_ellipse(cr, X(0.08), Y(-0.34), s * 0.07, s * 0.1);
    fill_hex(cr, 0xf8f0d8);
    path_ellipse(cr, X(0.07), Y(-0.24), s * 0.07, s * 0.02);
    fill_hex(cr, 0xd82a20);
    cairo_move_to(cr, X(-0.06), Y(-0.34));
    cairo_curve_to(cr, X(-0.12), Y(-0.2), X(-0.1), Y(-0.05), X(-0.06), Y(0.02));
    stroke_hex(cr, 0x24242c, s * 0.05);
    double hx = X(0.05), hy = Y(-0.44), hr = s * 0.08;
    path_ellipse(cr, hx, hy, hr, hr);
    fill_outlined(cr, 0x0e0e12, 0x000000, 1);
    path_ellipse(cr, hx + d * hr * 0.35, hy - hr * 0.05, hr * 0.35, hr * 0.32);
    fill_hex(cr, 0x6ad0e0);
    path_ellipse(cr, hx + d * hr * 0.35, hy - hr * 0.05, hr * 0.14, hr * 0.14);
    fill_hex(cr, 0x101010);
    // The bill, nearly as long as the bird.
    cairo_move_to(cr, hx + d * hr * 0.7, hy - hr * 0.6);
    cairo_curve_to(cr, hx + d * hr * 2.5, hy - hr * 1.0, hx + d * hr * 4.5, hy - hr * 0.2, hx + d * hr * 5.0, hy + hr * 0.7);
    cairo_curve_to(cr, hx + d * hr * 3.8, hy + hr * 0.6, hx + d * hr * 2.0, hy + hr * 0.8, hx + d * hr * 0.7, hy + hr * 0.6);
    cairo_close_path(cr);
    set_linear(cr, hx, hy - hr, hx, hy + hr, {{0, 0xf8c030}, {0.5, 0xf08020}, {1, 0xd83a18}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x3a1a08, 1);
    cairo_move_to(cr, hx + d * hr * 4.3, hy - hr * 0.15);
    cairo_curve_to(cr, hx + d * hr * 4.7, hy + hr * 0.1, hx + d * hr * 4.9, hy + hr * 0.4, hx + d * hr * 5.0, hy + hr * 0.7);
    cairo_line_to(cr, hx + d * hr * 4.2, hy + hr * 0.65);
    cairo_close_path(cr);
    fill_hex(cr, 0x141414);
    cairo_move_to(cr, hx + d * hr * 0.8, hy + hr * 0.1);
    cairo_curve_to(cr, hx + d * hr * 2.5, hy + hr * 0.1, hx + d * hr * 3.8, hy + hr * 0.4, hx + d * hr * 4.8, hy + hr * 0.65);
    stroke_hex(cr, 0x7a2a10, 1, 0.8);
}

// A big tropical leaf from its stalk at (x, y), `len` long, pointing at
// `angle`: split like a monstera's or ribbed and torn like a banana's.
void jungle_leaf(cairo_t *cr, pic_rng &r, double x, double y, double len, double angle, uint32_t green, bool split)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    double w = split ? len * 0.42 : len * 0.2;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.2, -w, len * 0.8, -w, len, 0);
    cairo_curve_to(cr, len * 0.8, w, len * 0.2, w, 0, 0);
    cairo_close_path(cr);
    set_linear(cr, 0, -w, 0, w, {{0, green, 1.25}, {0.5, green, 1.0}, {1, green, 0.65}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(green, 0.4), 1.2);
    // The midrib and the side veins; the monstera's slits and holes, the
    // banana leaf's tears.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.97, 0);
    stroke_hex(cr, mix_hex(green, 0xf0f0a0, 0.4), 2);
    int veins = split ? 7 : 14;
    for (int k = 1; k < veins; k++) {
        double t = (double)k / veins;
        for (int side = -1; side <= 1; side += 2) {
            double ew = w * std::sin(M_PI * std::fmin(1.0, t + 0.1)) * 0.95;
            cairo_move_to(cr, len * t, 0);
            cairo_curve_to(cr, len * (t + 0.03), side * ew * 0.5, len * (t + 0.08), side * ew * 0.8, len * (t + 0.1), side * ew);
            if (split && k % 2 == 0) {
                set_hex(cr, 0x0a1a0c);
                cairo_set_line_width(cr, len * 0.025);
            } else {
                set_hex(cr, scale_hex(green, 0.7), 0.8);
                cairo_set_line_width(cr, 1);
            }
            cairo_stroke(cr);
            if (split && k % 3 == 1) {
                path_ellipse(cr, len * (t + 0.04), side * ew * 0.45, len * 0.025, len * 0.04);
                fill_hex(cr, 0x0a1a0c);
            }
        }
    }
    if (!split)
        for (int k = 0; k < 4; k++) {
            double t = rng_real(r, 0.2, 0.9), side = rng_int(r, 0, 1) ? 1 : -1;
            cairo_move_to(cr, len * t, side * w * 0.2);
            cairo_line_to(cr, len * (t + 0.06), side * w);
            stroke_hex(cr, 0x0a1a0c, 2);
        }
    cairo_restore(cr);
}

// A hanging heliconia, the lobster claw: boat-shaped bracts, crimson at the
// stem, scarlet and then yellow to their tips with a green lip, alternating
// down a zigzag stem and smaller towards its end, small flowers peeping out.
void heliconia(cairo_t *cr, pic_rng &r, double x, double y, double s)
{
    for (int side = -1; side <= 1; side += 2) {
        double spread = rng_real(r, 0.35, 0.65), len = s * rng_real(r, 1.1, 1.4);
        jungle_leaf(cr, r, x, y - s * 0.1, len, -M_PI / 2 + side * spread, 0x3a8a3a, false);
    }
    const int bracts = 8;
    double nx[bracts], ny[bracts];
    for (int k = 0; k < bracts; k++) {
        nx[k] = x + (k % 2 ? s * 0.05 : -s * 0.05);
        ny[k] = y + k * s * (0.17 - k * 0.006);
    }
    // The stalk the cluster hangs from, then the zigzag between the bracts.
    cairo_move_to(cr, x + s * 0.03, y - s * 0.18);
    cairo_curve_to(cr, x + s * 0.02, y - s * 0.1, x, y - s * 0.05, nx[0], ny[0]);
    for (int k = 1; k < bracts; k++)
        cairo_line_to(cr, nx[k], ny[k]);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke_hex(cr, 0xb82a28, s * 0.035);
    for (int k = 0; k < bracts; k++) {
        double side = k % 2 ? 1 : -1, grow = (1 - k * 0.08) * rng_real(r, 0.9, 1.08);
        double len = s * 0.42 * grow, deep = s * 0.13 * grow, lift = s * 0.15 * grow;
        double bx = nx[k], by = ny[k];
        // The claw: a straight-ish upper lip rising to the tip, a full keel below.
        double tx = bx + side * len, ty = by - lift;
        cairo_move_to(cr, bx, by - deep * 0.55);
        cairo_curve_to(cr, bx + side * len * 0.4, by - deep * 0.7, bx + side * len * 0.8, ty + deep * 0.1, tx, ty);
        cairo_curve_to(cr, bx + side * len * 0.85, ty + deep * 0.9, bx + side * len * 0.45, by + deep * 1.1, bx, by + deep * 0.6);
        cairo_close_path(cr);
        set_linear(cr, bx, by, tx, ty, {{0, 0xa01028}, {0.45, 0xe02a2a}, {0.8, 0xf04a2a}, {1, 0xf8d040}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x5a0a10, 1);
        // The keel, shaded below and lit along its ridge.
        cairo_move_to(cr, bx + side * len * 0.1, by + deep * 0.45);
        cairo_curve_to(cr, bx + side * len * 0.45, by + deep * 0.6, bx + side * len * 0.8, ty + deep * 0.5, tx, ty);
        stroke_hex(cr, 0x7a0a18, std::fmax(1.0, deep * 0.12), 0.7);
        cairo_move_to(cr, bx + side * len * 0.12, by + deep * 0.1);
        cairo_curve_to(cr, bx + side * len * 0.45, by + deep * 0.15, bx + side * len * 0.75, ty + deep * 0.3, tx - side * len * 0.06, ty + deep * 0.05);
        stroke_hex(cr, 0xff8a6a, std::fmax(1.0, deep * 0.1), 0.6);
        // The open lip, edged green, with the yellow flowers inside it.
        cairo_move_to(cr, bx + side * len * 0.05, by - deep * 0.58);
        cairo_curve_to(cr, bx + side * len * 0.4, by - deep * 0.72, bx + side * len * 0.8, ty + deep * 0.12, tx, ty);
        stroke_hex(cr, 0x4a9a3a, std::fmax(1.2, deep * 0.14));
        for (int f = 0; f < 2; f++) {
            double fx = bx + side * len * (0.18 + f * 0.12), fy = by - deep * (0.62 + f * 0.05);
            cairo_move_to(cr, fx, fy);
            cairo_line_to(cr, fx + side * deep * 0.3, fy - deep * 0.55);
            stroke_hex(cr, f ? 0xe8e060 : 0xc8d850, std::fmax(1.0, deep * 0.14));
        }
    }
}

} // namespace

void cats_windowsill(cairo_t *cr, pic_rng &r)
{
    const double sill = 420, edge = 520;
    // The garden beyond the glass: sky between the boughs of a pear tree,
    // a hedge and a border in flower, in the bright light of noon.
    shade_pixels(cr, [](int x, int y) {
        double cloud = fractal_noise(x / 90.0, y / 45.0, 5, 1003);
        uint32_t sky = mix_hex(0x5a9ae0, 0xc8e4f8, y / 220.0);
        sky = mix_hex(sky, 0xffffff, std::fmax(0.0, std::fmin(1.0, cloud * 3 + 0.3)));
        double hedge = 205 + 25 * fractal_noise(x / 80.0, 0, 3, 1002);
        if (y < hedge)
            return sky;
        return hsv_hex(110, 0.6, 0.18 + 0.2 * (fractal_noise(x / 20.0, y / 20.0, 3, 1004) + 1));
    });
    pic_rng tree = rng_make(1006);
    for (int k = 0; k < 1100; k++) {
        double x = rng_real(tree, 0, 800), y = rng_real(tree, -20, 400);
        double top = 180 + 60 * value_noise(x / 90, 0, 1007);
        if (y < top && value_noise(x / 60, y / 40, 1008) < -0.15)
            continue; // a gap where the sky shows
        if (y < top)
            leaf(cr, x, y, rng_real(tree, 16, 30), rng_real(tree, 0, 6.3),
                 hsv_hex(rng_real(tree, 85, 125), 0.6, rng_real(tree, 0.35, 0.8)));
        else if (y < 300)
            for (int h = 0; h < 3; h++)
                leaf(cr, x + rng_real(tree, -20, 20), y + rng_real(tree, -20, 20), rng_real(tree, 9, 16), rng_real(tree, 0, 6.3),
                     hsv_hex(rng_real(tree, 70, 150), 0.6, rng_real(tree, 0.25, 0.75)));
        else {
            double sz = 4 + (y - 300) * 0.06;
            if (k % 3 == 0)
                leaf(cr, x, y + sz, sz * 2.2, rng_real(tree, -2.8, -0.3), hsv_hex(rng_real(tree, 90, 130), 0.6, 0.5));
            else
                flower(cr, x, y, sz * rng_real(tree, 0.8, 1.3), 5, hsv_hex(rng_real(tree, -50, 60), rng_real(tree, 0.3, 0.8), 1), 0xf8e070,
                       rng_real(tree, 0, 6));
        }
    }
    for (int k = 0; k < 9; k++) {
        double x = rng_real(tree, 60, 740), y = rng_real(tree, 30, 170);
        cairo_move_to(cr, x, y - 14);
        cairo_line_to(cr, x + 3, y - 24);
        stroke_hex(cr, 0x4a3424, 2);
        cairo_move_to(cr, x, y - 16);
        cairo_curve_to(cr, x + 10, y - 14, x + 16, y + 10, x, y + 16);
        cairo_curve_to(cr, x - 16, y + 10, x - 10, y - 14, x, y - 16);
        fill_outlined(cr, mix_hex(0xc8d040, 0xe8a040, rng_real(tree, 0, 0.6)), 0x5a5a10, 1.2);
        path_ellipse(cr, x - 5, y, 3, 6);
        fill_hex(cr, 0xffffff, 0.4);
    }
    // The glass catches a few pale reflections.
    for (int k = 0; k < 6; k++) {
        double x = 60 + k * 130;
        double pts[] = {x, 0, x + 40, 0, x - 60, sill, x - 100, sill};
        path_polygon(cr, pts, 4);
        fill_hex(cr, 0xffffff, 0.08);
    }
    // The window frame, painted white, its paint worn along the grain.
    auto frame_bar = [&](double x, double y, double w, double h) {
        cairo_rectangle(cr, x, y, w, h);
        fill_outlined(cr, 0xf2efe6, 0x8a8478, 1.2);
        bool across = w > h;
        for (int k = 0; k < 5; k++) {
            double u = rng_real(r, 0.2, 0.8), a = rng_real(r, 0, 0.6), b = a + rng_real(r, 0.1, 0.4);
            if (across) {
                cairo_move_to(cr, x + w * a, y + h * u);
                cairo_line_to(cr, x + w * b, y + h * u);
            } else {
                cairo_move_to(cr, x + w * u, y + h * a);
                cairo_line_to(cr, x + w * u, y + h * b);
            }
            stroke_hex(cr, 0xc8c0b0, 0.8, 0.8);
        }
    };
    frame_bar(40, 0, 720, 16);
    frame_bar(40, 196, 720, 14);
    frame_bar(40, sill - 18, 720, 18);
    for (double x : {40.0, 274.0, 512.0, 744.0})
        frame_bar(x, 0, 16, sill - 10);
    // Curtains on both sides.
    curtain(cr, r, 0, 92, sill, 0xd8c890, 0xc84a4a);
    curtain(cr, r, 712, 800, sill, 0xd8c890, 0xc84a4a);
    // The window seat under a patchwork quilt: its top seen from a little
    // above, then its front falling to the floor.
    for (int row = 0; row < 3; row++) {
        double ya = sill - 6 + row * (edge - sill + 6) / 3.0, yb = ya + (edge - sill + 6) / 3.0;
        double spread_a = 1 + (ya - sill) / 700, spread_b = 1 + (yb - sill) / 700;
        for (int col = -1; col < 12; col++) {
            double xa = 400 + (col * 68 - 400 + row * 22) * spread_a, xb = 400 + ((col + 1) * 68 - 400 + row * 22) * spread_a;
            double xc = 400 + ((col + 1) * 68 - 400 + row * 22) * spread_b, xd = 400 + (col * 68 - 400 + row * 22) * spread_b;
            double q[] = {xa, ya, xb, ya, xc, yb, xd, yb};
            quilt_patch(cr, r, q);
        }
    }
    for (int row = 0; row < 2; row++)
        for (double x = -rng_real(r, 0, 40); x < 800;) {
            double w = rng_real(r, 36, 70), y = edge + row * 42;
            double q[] = {x, y, x + w, y, x + w, y + 42, x, y + 42};
            quilt_patch(cr, r, q);
            x += w;
        }
    cairo_rectangle(cr, 0, edge, 800, 10);
    set_linear_rgba(cr, 0, edge, 0, edge + 10, {{0, 0, 0, 0, 0.35}, {1, 0, 0, 0, 0}});
    cairo_fill(cr);
    // Sunlight through the panes falls across the seat.
    for (int k = 0; k < 3; k++) {
        double x = 60 + k * 236;
        double pts[] = {x, sill, x + 214, sill, x + 170, edge, x - 44, edge};
        path_polygon(cr, pts, 4);
        fill_hex(cr, 0xfff0b0, 0.22);
    }
    // On the sill: pots, wool, and the cats.
    potted_plant(cr, 1, 130, 470, 110, r);
    potted_plant(cr, 0, 40, 450, 70, r);
    const coat ginger{0xe08a3a, 0xa04a18, 0xf8e8d0, 0x9ac040, 1};
    const coat tuxedo{0x2c2a2a, 0x101010, 0xf4f2ec, 0xe8c030, 3};
    const coat grey{0x9a9ca4, 0x4a4c54, 0xe0e0e4, 0x70b0a0, 1};
    const coat calico{0xf4ece0, 0xd88a3a, 0xfaf6f0, 0xc8a030, 2};
    sitting_cat(cr, r, grey, 250, 470, 200, false);
    potted_plant(cr, 2, 350, 446, 90, r);
    sitting_cat(cr, r, ginger, 470, 492, 210, true);
    potted_plant(cr, 3, 566, 444, 56, r);
    lying_cat(cr, r, tuxedo, 660, 480, 170, false);
    potted_plant(cr, 4, 772, 462, 100, r);
    sitting_cat(cr, r, calico, 330, 506, 120, true);
    ball_of_wool(cr, r, 575, 508, 16, 0x3a7ac8);
    ball_of_wool(cr, r, 60, 500, 14, 0xd84a6a);
}

void koi_pond(cairo_t *cr, pic_rng &r)
{
    // Green water over a pebbled bottom, laced with the sun's caustics.
    shade_pixels(cr, [](int x, int y) {
        double warp = fractal_noise(x / 120.0, y / 120.0, 3, 2002);
        double depth = fractal_noise(x / 160.0, y / 160.0, 3, 2003);
        double pebble = value_noise(x / 9.0, y / 9.0, 2004);
        double caustic = std::pow(1 - std::fabs(fractal_noise(x / 38.0 + warp, y / 38.0 - warp, 3, 2005)), 7);
        uint32_t water = mix_hex(0x0a3034, 0x2a6a58, 0.5 + 0.5 * depth);
        water = mix_hex(water, 0x4a5a40, 0.15 + 0.12 * pebble);
        water = mix_hex(water, 0xa8e8c8, std::fmin(0.75, caustic * 0.9));
        return mix_hex(water, 0xc0dce8, std::fmax(0.0, (x - y * 0.6 - 380) / 900.0));
    });
    // Rings where a fish has just risen.
    for (int k = 0; k < 5; k++) {
        double x = rng_real(r, 100, 700), y = rng_real(r, 80, 520);
        for (int ring = 1; ring < 6; ring++) {
            path_ellipse(cr, x, y, ring * 11.0, ring * 8.0);
            stroke_hex(cr, 0xe0f4f0, 1.5, 0.35 - ring * 0.05);
        }
    }
    const koi_coat coats[] = {
        {0xf8f4ec, 0xe0401c, 3, 0},  // red and white
        {0xf8f4ec, 0xd83a1a, 2, 6},  // red, white and black
        {0x1c1a1a, 0xe04a20, 3, 0},  // black with red
        {0xf0b838, 0xf8d060, 1, 0},  // gold
        {0xe86a20, 0xf8a040, 1, 0},  // orange
        {0x8a9ab0, 0xe0702a, 2, 0},  // blue-grey with orange
        {0xf8f4ec, 0x1a1a1a, 0, 7},  // white with black
        {0x8a6038, 0xa87848, 1, 0},  // brown
    };
    struct fish { double x, y, heading, bend, len; int coat; };
    const fish school[] = {
        {180, 140, 0.3, 0.6, 170, 0},  {420, 220, 2.6, -0.5, 160, 1}, {620, 130, 1.9, 0.7, 150, 3},
        {300, 380, -0.4, -0.6, 180, 2}, {560, 420, 3.4, 0.5, 165, 4}, {120, 470, -1.2, 0.4, 130, 5},
        {700, 300, 1.3, -0.8, 140, 0},  {460, 560, -2.8, 0.6, 150, 6}, {260, 270, 3.0, 0.8, 120, 7},
        {760, 520, 2.2, -0.4, 130, 1},  {80, 300, -0.2, 0.9, 120, 3},  {380, 60, -0.5, -0.5, 130, 4},
        {620, 250, 0.2, 0.5, 110, 6},
    };
    for (const fish &f : school)
        koi(cr, r, f.x, f.y, f.heading, f.bend, f.len, coats[f.coat]);
    // Lily pads in three beds, some in flower, and fallen blossom afloat.
    const double beds[][3] = {{90, 90, 110}, {640, 330, 120}, {330, 520, 110}, {520, 40, 70}};
    for (const auto &b : beds)
        for (int k = 0; k < 9; k++) {
            double a = rng_real(r, 0, 6.3), d = std::sqrt(rng_real(r, 0, 1)) * b[2];
            lily_pad(cr, r, b[0] + std::cos(a) * d, b[1] + std::sin(a) * d * 0.8, rng_real(r, 22, 42), rng_real(r, 0, 6.3));
        }
    for (const auto &b : beds)
        for (int k = 0; k < 2; k++)
            water_lily(cr, r, b[0] + rng_real(r, -0.6, 0.6) * b[2], b[1] + rng_real(r, -0.5, 0.5) * b[2], rng_real(r, 18, 26),
                       k ? 0xe870a0 : 0xf0c0d0);
    for (int k = 0; k < 220; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, 0, 600), a = rng_real(r, 0, 6.3);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_move_to(cr, -5, 0);
        cairo_curve_to(cr, -2, -4, 3, -4, 5, -1);
        cairo_line_to(cr, 3.5, 0);
        cairo_line_to(cr, 5, 1);
        cairo_curve_to(cr, 3, 4, -2, 4, -5, 0);
        cairo_restore(cr);
        fill_outlined(cr, mix_hex(0xfff0f4, 0xf0a0c0, rng_real(r, 0, 0.8)), 0xc06080, 0.6);
    }
    // Mossy stones and iris leaves at two corners of the pond.
    for (int k = 0; k < 9; k++)
        stone(cr, r, rng_real(r, -20, 160) - k * 4, 600 - rng_real(r, 0, 120) + k * 4, rng_real(r, 30, 55), rng_real(r, 22, 38),
              mix_hex(0x8a8478, 0xa89a80, rng_real(r, 0, 1)));
    for (int k = 0; k < 7; k++)
        stone(cr, r, 800 - rng_real(r, 0, 140), rng_real(r, -10, 90), rng_real(r, 28, 50), rng_real(r, 20, 34),
              mix_hex(0x7a7a80, 0xa89a80, rng_real(r, 0, 1)));
    for (int k = 0; k < 14; k++) {
        double x = rng_real(r, 0, 130), y = 600 - rng_real(r, 30, 110), h = rng_real(r, 80, 150), lean = rng_real(r, -0.3, 0.5);
        cairo_move_to(cr, x - 4, y);
        cairo_curve_to(cr, x, y - h * 0.5, x + lean * h * 0.5, y - h * 0.8, x + lean * h, y - h);
        cairo_curve_to(cr, x + lean * h * 0.5 + 3, y - h * 0.7, x + 4, y - h * 0.4, x + 5, y);
        cairo_close_path(cr);
        fill_outlined(cr, hsv_hex(rng_real(r, 95, 125), 0.6, rng_real(r, 0.4, 0.7)), 0x1a3a1a, 1);
        if (k % 4 == 0) {
            double fx = x + lean * h, fy = y - h;
            flower(cr, fx, fy, 12, 3, 0x6a4ac8, 0xf0d040, -M_PI / 2);
            flower(cr, fx, fy + 3, 8, 3, 0x8a6ae0, 0xf0d040, M_PI / 2);
        }
    }
}

void horses_meadow(cairo_t *cr, pic_rng &r)
{
    const double horizon = 170;
    // Summer sky, then the meadow rising to far hedges.
    shade_pixels(cr, [&](int x, int y) {
        if (y < horizon)
            return summer_sky(x, y, horizon, 3102);
        double near = (y - horizon) / (600 - horizon);
        double n = fractal_noise(x / (15.0 + 40 * near), y / (5.0 + 15 * near), 4, 3103);
        return hsv_hex(80 + 25 * n, 0.55 + 0.1 * near, 0.4 + 0.3 * n + 0.15 * near);
    });
    // Far trees along the skyline.
    for (double x = -20; x < 830; x += rng_real(r, 30, 70))
        leafy_tree(cr, r, x, horizon + rng_real(r, 0, 14), rng_real(r, 50, 90), rng_real(r, 85, 125));
    // A hawthorn hedge in flower along the far edge of the field.
    for (int k = 0; k < 700; k++) {
        double x = rng_real(r, 0, 800), y = horizon + rng_real(r, -6, 26) + 8 * std::sin(x / 60);
        if (k % 4 == 0)
            flower(cr, x, y, rng_real(r, 2.5, 4), 5, 0xf8f4f0, 0xe8d070, rng_real(r, 0, 6));
        else
            leaf(cr, x, y, rng_real(r, 7, 11), rng_real(r, 0, 6.3), hsv_hex(rng_real(r, 90, 130), 0.6, rng_real(r, 0.2, 0.6)));
    }
    meadow(cr, r, horizon, 330, 2500, 260);
    // Standing square, walking with a fore leg lifted, resting a hind leg,
    // and grazing in a stride: far fore, far hind, near fore, near hind.
    const leg_pose square[4] = {{0.03, 0, true}, {-0.02, 0, true}, {-0.03, 0, true}, {0.04, 0, true}};
    const leg_pose walking[4] = {{-0.14, 0, true}, {0.12, 0.05, true}, {0.35, -1.1, false}, {-0.14, 0.04, true}};
    const leg_pose resting[4] = {{0.02, 0, true}, {-0.04, 0, true}, {-0.02, 0, true}, {0.14, 0.32, false}};
    const leg_pose grazing[4] = {{-0.08, 0, true}, {0.08, 0, true}, {0.2, 0, true}, {-0.1, 0.03, true}};
    horse(cr, r, 650, 292, 78, true, 1.5, {0xd8a858, 0xf4ecd8, 0xd8a858, 0}, grazing);
    horse(cr, r, 110, 300, 88, false, 0.0, {0x2a2624, 0x141010, 0x2a2624, 3}, square);
    meadow(cr, r, 300, 370, 1200, 120);
    // The fence runs from the near left to the far right.
    rail_fence(cr, r, -30, 600, 230, 820, 330, 60, 7);
    horse(cr, r, 420, 395, 150, false, -0.05, {0xc8c8c4, 0x7a7a7a, 0x9a9a98, 1}, resting);
    meadow(cr, r, 370, 470, 2000, 150);
    horse(cr, r, 210, 470, 140, true, 1.45, {0xa0582a, 0xc87a40, 0xa0582a, 4}, grazing);
    meadow(cr, r, 460, 540, 2000, 120);
    horse(cr, r, 590, 575, 175, false, 0.05, {0x6a3a1c, 0x1a1410, 0xf4f0e8, 2}, walking);
    horse(cr, r, 345, 585, 115, false, -0.1, {0x7a3e1c, 0x1a1410, 0x1a1410, 3}, resting);
    meadow(cr, r, 560, 615, 1200, 80);
    // The boughs of an old oak overhead, on a seed of their own so that they
    // keep their place whatever is drawn below them.
    r = rng_make(3104);
    for (int k = 0; k < 260; k++) {
        double x = rng_real(r, 0, 820), y = rng_real(r, -20, 30 + 40 * std::sin(x / 130.0) * std::sin(x / 130.0));
        leaf(cr, x, y, rng_real(r, 18, 30), rng_real(r, 0.6, 2.6), hsv_hex(rng_real(r, 85, 125), 0.6, rng_real(r, 0.3, 0.75)));
    }
}

void penguins_ice(cairo_t *cr, pic_rng &r)
{
    const double horizon = 175;
    struct mountain { double x, h, w; };
    const int peaks = 9;
    mountain peak[peaks];
    for (int k = 0; k < peaks; k++)
        peak[k] = {rng_real(r, -40, 840), rng_real(r, 135, 192), rng_real(r, 120, 190)};
    // A pale polar sky with long bands of cloud, then the dark sea in ripples
    // that grow towards us.
    shade_pixels(cr, [&](int x, int y) {
        if (y < horizon) {
            // Mountains across the bay: the front-most slope at this column,
            // snow lit on the left faces and shaded on the right, dark rock
            // in the gullies that fan out from each summit.
            int best = -1;
            double top = horizon;
            for (int k = 0; k < peaks; k++) {
                double h = peak[k].h * (1 - std::fabs(x - peak[k].x) / peak[k].w) + 5 * fractal_noise(x / 14.0, k, 3, 4909);
                if (h > 0 && horizon - h < top + (k > 0 && best >= 0 ? 0 : 0)) {
                    top = horizon - h;
                    best = k;
                }
            }
            if (best < 0 || y < top)
                return summer_sky(x, y, horizon, 4902);
            const auto &pk = peak[best];
            double drop = y - (horizon - pk.h) + 8;
            double ray = fractal_noise((x - pk.x) / std::pow(drop, 0.3) * 0.9, drop / 30.0, 5, 4910 + best);
            bool lit = x < pk.x + 4 * fractal_noise(y / 10.0, best, 2, 4911);
            uint32_t snow = lit ? mix_hex(0xe4eefa, 0xffffff, 0.5 + 0.5 * ray) : mix_hex(0x7a96cc, 0xa8bee4, 0.5 + 0.5 * ray);
            if (ray > 0.12)
                snow = mix_hex(lit ? 0x6a6670 : 0x3a3a4a, snow, std::fmax(0.0, 0.27 - ray) * 6);
            return mix_hex(snow, 0xc8dcf0, 0.15 * (y - top) / (horizon - top + 1));
        }
        double near = (y - horizon) / (600 - horizon);
        double swell = fractal_noise(x / (40 + 120 * near), y / (4 + 14 * near), 4, 4903);
        return mix_hex(0x0a2a58, 0x2a5a96, std::fmax(0.0, std::fmin(1.0, 0.45 + 0.6 * swell + 0.2 * near)));
    });
    // Wavelets, small and close-packed far off, broad near the front: a lit
    // crest over a shadowed trough.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 6000; k++) {
        double y = rng_real(r, horizon, 610), near = (y - horizon) / (600 - horizon), x = rng_real(r, -20, 820);
        double w = (10 + 36 * near) * rng_real(r, 0.6, 1.4), h = 1.5 + 3.5 * near;
        cairo_move_to(cr, x - w, y + h);
        cairo_curve_to(cr, x - w * 0.4, y, x + w * 0.4, y, x + w, y + h);
        stroke_hex(cr, mix_hex(0x04142c, 0x0a2a58, rng_real(r, 0, 0.5)), 0.8 + 2.2 * near, 0.7);
        cairo_move_to(cr, x - w * 0.7, y + h * 0.3 - 1 - near * 2);
        cairo_curve_to(cr, x - w * 0.3, y - h * 0.4 - 1 - near * 2, x + w * 0.3, y - h * 0.4 - 1 - near * 2, x + w * 0.7, y + h * 0.3 - 1 - near * 2);
        stroke_hex(cr, mix_hex(0x6aa0d8, 0xe8f4ff, rng_real(r, 0, 1)), 0.6 + 1.6 * near, rng_real(r, 0.4, 0.9));
    }
    // Brash ice afloat all over the bay.
    for (int k = 0; k < 420; k++) {
        double y = k % 3 ? rng_real(r, horizon + 4, 600) : rng_real(r, horizon + 4, 300), near = (y - horizon) / (600 - horizon), x = rng_real(r, 0, 800);
        double size = 2 + 12 * near * rng_real(r, 0.4, 1.3);
        cairo_new_path(cr);
        for (int i = 0; i < 7; i++) {
            double a = i * 2 * M_PI / 7, d = size * rng_real(r, 0.6, 1.2);
            cairo_line_to(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.4);
        }
        cairo_close_path(cr);
        fill_outlined(cr, mix_hex(0xffffff, 0xa8d0ec, rng_real(r, 0, 0.6)), 0x3a7ab0, 0.8);
    }
    // Icebergs with sunlit and shaded faces.
    for (int k = 0; k < 4; k++) {
        double x = 80 + k * 200 + rng_real(r, -40, 40), y = horizon + 12 + rng_real(r, 0, 10), w = rng_real(r, 40, 80), h = rng_real(r, 30, 60);
        double top[] = {x - w, y, x - w * 0.8, y - h * 0.8, x - w * 0.3, y - h, x + w * 0.4, y - h * 0.9, x + w * 0.9, y - h * 0.5, x + w, y};
        path_polygon(cr, top, 6);
        fill_hex(cr, 0xf4f8fc);
        double face[] = {x - w * 0.3, y - h, x + w * 0.4, y - h * 0.9, x + w * 0.9, y - h * 0.5, x + w, y, x, y};
        path_polygon(cr, face, 5);
        fill_hex(cr, 0x9ac4e4);
        // Streaks of old blue ice and cracks down both faces.
        for (int g = 0; g < 30; g++) {
            double gx = x - w + rng_real(r, 0.05, 0.95) * 2 * w;
            double gy = y - h * (1 - std::fabs(gx - x + w * 0.3) / (w * 1.3));
            cairo_move_to(cr, gx, gy + rng_real(r, 2, 8));
            cairo_line_to(cr, gx + rng_real(r, -3, 3), y - rng_real(r, 0, 10));
            set_hex(cr, g % 3 ? mix_hex(0x3a8ac8, 0x8ac8e8, rng_real(r, 0, 1)) : 0xffffff, 0.85);
            cairo_set_line_width(cr, rng_real(r, 1.5, 5));
            cairo_stroke(cr);
        }
        double foot[] = {x - w, y, x + w, y, x + w * 0.8, y + 5, x - w * 0.9, y + 5};
        path_polygon(cr, foot, 4);
        fill_hex(cr, 0x4ab0d0);
        // Its reflection, broken by the ripples.
        for (double ry = y + 6; ry < y + h * 0.8; ry += 3) {
            double half = w * (1 - (ry - y) / h) * rng_real(r, 0.7, 1.1);
            cairo_rectangle(cr, x - half + rng_real(r, -4, 4), ry, 2 * half, 1.6);
        }
        fill_hex(cr, 0xc8dcf0, 0.35);
    }
    // Floes from the far ones to the near, each with its company.
    struct floe { double x, y, rx, ry, thick; };
    const floe floes[] = {{160, 250, 150, 34, 8}, {560, 232, 110, 22, 6}, {690, 350, 190, 58, 14}, {220, 470, 280, 90, 22}};
    pic_rng birds = rng_make(4905);
    for (int i = 0; i < 4; i++) {
        const floe &f = floes[i];
        ice_floe(cr, r, f.x, f.y, f.rx, f.ry, f.thick);
        double s = 26 + f.ry * 0.75;
        int count = i == 3 ? 17 : i == 2 ? 10 : 6;
        std::vector<double> xs, ys;
        for (int k = 0; k < count; k++) {
            xs.push_back(f.x + rng_real(birds, -0.85, 0.8) * f.rx);
            ys.push_back(f.y + rng_real(birds, -0.65, 0.8) * f.ry);
        }
        // The farthest back are drawn first.
        for (int a = 0; a < count; a++)
            for (int b = a + 1; b < count; b++)
                if (ys[b] < ys[a]) {
                    std::swap(ys[a], ys[b]);
                    std::swap(xs[a], xs[b]);
                }
        for (int k = 0; k < count; k++) {
            int pick = rng_int(birds, 0, 9);
            penguin_kind kind = pick < 4 ? emperor : pick < 8 ? adelie : chick;
            double size = s * (kind == emperor ? 1.25 : kind == adelie ? 0.85 : 0.65) * (0.9 + 0.2 * (ys[k] - f.y + f.ry) / (2 * f.ry));
            penguin(cr, birds, xs[k], ys[k], size, rng_int(birds, -1, 1), kind);
        }
    }
    // Snow petrels on the wind.
    pic_rng flock = rng_make(4912);
    for (int k = 0; k < 26; k++) {
        pic_rng &g = k < 14 ? r : flock;
        double x = rng_real(g, 20, 780), y = k < 14 ? rng_real(g, 12, 70) : rng_real(g, 6, 34), s = rng_real(g, 7, 13), tilt = rng_real(g, -0.3, 0.3);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, tilt);
        cairo_move_to(cr, -s * 1.6, -s * 0.3);
        cairo_curve_to(cr, -s * 0.8, -s * 0.6, -s * 0.3, -s * 0.1, 0, 0);
        cairo_curve_to(cr, s * 0.3, -s * 0.1, s * 0.8, -s * 0.6, s * 1.6, -s * 0.3);
        cairo_curve_to(cr, s * 0.8, -s * 0.2, s * 0.3, s * 0.25, 0, s * 0.2);
        cairo_curve_to(cr, -s * 0.3, s * 0.25, -s * 0.8, -s * 0.2, -s * 1.6, -s * 0.3);
        cairo_restore(cr);
        fill_outlined(cr, 0xfafcff, 0x5a6a80, 1);
        path_ellipse(cr, x + s * 0.15, y - s * 0.02, s * 0.05 + 0.6, s * 0.05 + 0.6);
        fill_hex(cr, 0x101010);
    }
    // Seals asleep on the ice.
    weddell_seal(cr, r, 120, 528, 150, false);
    weddell_seal(cr, r, 640, 405, 110, true);
    // Swimmers: heads above the water and the wakes behind them.
    for (int k = 0; k < 7; k++) {
        double x = rng_real(r, 480, 780), y = rng_real(r, 450, 590), s = 18 + (y - 400) * 0.08, dir = k % 2 ? 1 : -1;
        for (int w = 1; w < 5; w++) {
            cairo_move_to(cr, x - dir * w * s * 0.8, y - w * s * 0.25);
            cairo_line_to(cr, x + dir * s * 0.3, y);
            cairo_line_to(cr, x - dir * w * s * 0.8, y + w * s * 0.25);
        }
        stroke_hex(cr, 0xd8ecfc, 1.5, 0.5);
        path_ellipse(cr, x - dir * s * 0.3, y, s * 0.8, s * 0.28);
        fill_outlined(cr, 0x1a1e2a, 0x04060a, 1);
        path_ellipse(cr, x + dir * s * 0.35, y - s * 0.25, s * 0.35, s * 0.3);
        fill_outlined(cr, 0x1a1e2a, 0x04060a, 1);
        path_ellipse(cr, x + dir * s * 0.4, y - s * 0.3, s * 0.08, s * 0.08);
        fill_hex(cr, 0xffffff);
        double beak[] = {x + dir * s * 0.65, y - s * 0.3, x + dir * s * 0.95, y - s * 0.2, x + dir * s * 0.62, y - s * 0.15};
        path_polygon(cr, beak, 3);
        fill_hex(cr, 0x2a2a2a);
    }
}

void farmyard(cairo_t *cr, pic_rng &r)
{
    const double yard = 330;
    // Sky over green hills, then the trodden yard of earth and straw.
    shade_pixels(cr, [&](int x, int y) {
        double hill = 110 - 40 * fractal_noise(x / 200.0, 0, 3, 5302);
        if (y < hill)
            return summer_sky(x, y, hill, 5303);
        if (y < yard) {
            // A patchwork of fields: pasture, ripe wheat and ploughland in
            // strips that narrow into the distance, hedges between them.
            double v = (y - hill) / (yard - hill), wob = 12 * fractal_noise(x / 70.0, y / 30.0, 2, 5304);
            double row = std::pow(v, 0.7) * 6 + wob / 40, col = (x + wob * 3) / (90 + 120 * v) + row * 0.37;
            double fr = row - std::floor(row), fc = col - std::floor(col);
            if (fr < 0.08 || fc < 0.03)
                return hsv_hex(110, 0.6, 0.22 + 0.1 * value_noise(x / 3.0, y / 3.0, 5305));
            uint32_t h = (uint32_t)(std::floor(row) * 7 + std::floor(col) * 13 + 1000) % 5;
            static const uint32_t crops[] = {0x6a9a3a, 0xd8b850, 0x8a6040, 0x4a8a3a, 0xb8c860};
            double stripe = std::sin((x * (0.3 + 0.15 * h) + y * (1.2 - 0.2 * h)) / (1.2 + 2.5 * v));
            return scale_hex(crops[h], 0.85 + 0.15 * stripe + 0.05 * value_noise(x / 5.0, y / 5.0, 5306));
        }
        double n = fractal_noise(x / 30.0, y / 12.0, 4, 5306), fine = value_noise(x / 4.0, y / 3.0, 5307);
        return mix_hex(0x7a5a38, 0xb09068, 0.5 + 0.4 * n + 0.15 * fine);
    });
    // Fair-weather clouds heaped over the hills.
    for (int k = 0; k < 12; k++)
        cumulus(cr, r, k * 70 + rng_real(r, -20, 20), rng_real(r, 40, 110), rng_real(r, 90, 160));
    // Far hedgerows and an orchard on the hill.
    for (double x = 380; x < 830; x += rng_real(r, 45, 80))
        leafy_tree(cr, r, x, 130 - 10 * value_noise(x / 80, 0, 5308) + rng_real(r, 0, 90), rng_real(r, 45, 80), rng_real(r, 85, 120));
    // The barn: plank walls, a shingled roof, the loft door open on hay.
    const double bx = 20, bw = 360, wall = 160, ground = 400;
    for (double x = bx; x < bx + bw;) {
        double w = rng_real(r, 12, 26);
        w = std::fmin(w, bx + bw - x);
        wood_board(cr, x, wall, w, ground - wall, mix_hex(0x902a20, 0xd05a38, rng_real(r, 0, 1)), r, false);
        cairo_move_to(cr, x, wall);
        cairo_line_to(cr, x, ground);
        stroke_hex(cr, 0x3a1008, 1.6);
        x += w;
    }
    cairo_rectangle(cr, bx, 292, bw, 10);
    fill_outlined(cr, 0xf4f0e4, 0x6a5a48, 1);
    double gable[] = {bx - 20, wall, bx + bw / 2, 40, bx + bw + 20, wall};
    path_polygon(cr, gable, 3);
    fill_hex(cr, 0x9a2a20);
    cairo_save(cr);
    path_polygon(cr, gable, 3);
    cairo_clip(cr);
    for (double y = 40; y < wall; y += 14)
        for (double x = bx - 20 - rng_real(r, 0, 20); x < bx + bw + 20;) {
            double w = rng_real(r, 14, 30);
            path_rounded_rect(cr, x, y, w - 1, 16, 3);
            uint32_t slate = mix_hex(0x4a3e40, 0x9a7a60, rng_real(r, 0, 1));
            if (value_noise(x / 40, y / 25, 5309) > 0.35)
                slate = mix_hex(slate, 0x6a8a3a, 0.5); // moss
            fill_outlined(cr, slate, 0x2a1a18, 1);
            x += w;
        }
    cairo_restore(cr);
    path_polygon(cr, gable, 3);
    stroke_hex(cr, 0xf4f0e4, 7);
    // The loft door with hay spilling out, the hoist beam above it.
    path_rounded_rect(cr, bx + bw / 2 - 35, 100, 70, 60, 4);
    fill_outlined(cr, 0x3a2a18, 0xf4f0e4, 5);
    for (int k = 0; k < 60; k++) {
        double hx = bx + bw / 2 + rng_real(r, -32, 32), hy = rng_real(r, 125, 160);
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, hx + rng_real(r, -8, 8), hy + rng_real(r, -6, 8));
        stroke_hex(cr, k % 2 ? 0xe8c870 : 0xb89840, 1.5);
    }
    cairo_rectangle(cr, bx + bw / 2 - 4, 70, 8, 30);
    fill_outlined(cr, 0x6a4a2a, 0x2a1a10, 1);
    // Big doors with their white cross braces, one open into the dark.
    for (int k = 0; k < 2; k++) {
        double dx = bx + bw / 2 - 80 + k * 80;
        cairo_rectangle(cr, dx, 230, 80, ground - 230);
        if (k) {
            // Inside in the gloom: a lantern's glow, a ladder to the loft,
            // sacks and a heap of hay.
            fill_hex(cr, 0x2a1a10);
            cairo_save(cr);
            cairo_rectangle(cr, dx, 230, 80, ground - 230);
            cairo_clip(cr);
            set_radial_rgba(cr, dx + 55, 262, 2, dx + 55, 262, 60, {{0, 1, 0.8, 0.4, 0.7}, {1, 1, 0.8, 0.4, 0}});
            cairo_paint(cr);
            path_rounded_rect(cr, dx + 50, 254, 10, 16, 2);
            fill_outlined(cr, 0xf8d870, 0x2a1a10, 1.2);
            for (int side = 0; side < 2; side++) {
                cairo_move_to(cr, dx + 8 + side * 22, ground);
                cairo_line_to(cr, dx + 18 + side * 22, 230);
            }
            for (double y = 240; y < ground; y += 16) {
                double t = (ground - y) / (ground - 230);
                cairo_move_to(cr, dx + 8 + t * 10, y);
                cairo_line_to(cr, dx + 30 + t * 10, y);
            }
            stroke_hex(cr, 0x8a6a40, 3);
            for (int k2 = 0; k2 < 2; k2++) {
                path_rounded_rect(cr, dx + 44 + k2 * 16, 330 - k2 * 6, 18, 34 + k2 * 6, 5);
                fill_outlined(cr, k2 ? 0xc8b088 : 0xa89068, 0x3a2a18, 1);
            }
            for (int k2 = 0; k2 < 120; k2++) {
                double hx = dx + rng_real(r, 0, 80), hy = ground - rng_real(r, 0, 30) * (1 - std::fabs(hx - dx - 40) / 60);
                cairo_move_to(cr, hx, hy);
                cairo_line_to(cr, hx + rng_real(r, -8, 8), hy + rng_real(r, -5, 5));
                stroke_hex(cr, k2 % 2 ? 0xe8c870 : 0xa88a38, 1.4);
            }
            cairo_restore(cr);
            continue;
        }
        cairo_stroke_preserve(cr);
        stroke_hex(cr, 0xf4f0e4, 6);
        cairo_move_to(cr, dx, 230);
        cairo_line_to(cr, dx + 80, ground);
        cairo_move_to(cr, dx + 80, 230);
        cairo_line_to(cr, dx, ground);
        cairo_stroke(cr);
    }
    for (double wx : {bx + 40, bx + bw - 90}) {
        cairo_rectangle(cr, wx, 210, 50, 50);
        fill_outlined(cr, 0x2a3a48, 0xf4f0e4, 5);
        cairo_move_to(cr, wx + 25, 210);
        cairo_line_to(cr, wx + 25, 260);
        cairo_move_to(cr, wx, 235);
        cairo_line_to(cr, wx + 50, 235);
        cairo_stroke(cr);
    }
    // A weathervane cockerel on the ridge.
    cairo_move_to(cr, bx + bw / 2, 40);
    cairo_line_to(cr, bx + bw / 2, 12);
    stroke_hex(cr, 0x2a2a2a, 2);
    hen(cr, bx + bw / 2, 14, 22, true, false, true, 0x2a2a2a);
    // Weathered boards: the red worn to grey wood in patches, nail heads,
    // knots; tools hung by the door and roses up the corner.
    for (int k = 0; k < 70; k++) {
        double px = rng_real(r, bx, bx + bw), py = rng_real(r, wall + 5, ground - 10);
        if (px > bx + bw / 2 - 85 && px < bx + bw / 2 + 85 && py > 225)
            continue;
        cairo_new_path(cr);
        for (int i = 0; i < 8; i++) {
            double a = i * M_PI / 4, rr = rng_real(r, 3, 9);
            cairo_line_to(cr, px + std::cos(a) * rr * 0.6, py + std::sin(a) * rr * 1.5);
        }
        cairo_close_path(cr);
        fill_hex(cr, mix_hex(0x9a8a78, 0xc8b8a0, rng_real(r, 0, 1)), 0.85);
    }
    for (double x = bx + 9; x < bx + bw; x += 18)
        for (double y : {wall + 12, 300.0, ground - 12}) {
            cairo_arc(cr, x - 3, y, 1.4, 0, 2 * M_PI);
            cairo_arc(cr, x + 3, y + 1, 1.4, 0, 2 * M_PI);
            fill_hex(cr, 0x2a2a2a);
        }
    {
        double tx = bx + 20;
        cairo_move_to(cr, tx, 280);
        cairo_line_to(cr, tx, 395);
        stroke_hex(cr, 0x8a6a40, 4);
        for (int k = -1; k <= 1; k++) {
            cairo_move_to(cr, tx + k * 6, 280);
            cairo_line_to(cr, tx + k * 6, 255);
        }
        cairo_move_to(cr, tx - 6, 282);
        cairo_line_to(cr, tx + 6, 282);
        stroke_hex(cr, 0x6a6a70, 2);
        path_ellipse(cr, bx + 335, 290, 14, 18);
        stroke_hex(cr, 0xc8a868, 3);
        path_ellipse(cr, bx + 335, 290, 9, 13);
        cairo_stroke(cr);
        cairo_arc(cr, bx + bw / 2, 212, 9, 0.3, M_PI - 0.3);
        stroke_hex(cr, 0x5a5a60, 3.5);
    }
    for (int k = 0; k < 90; k++) {
        double y = rng_real(r, 180, 400), x = bx + 4 + (400 - y) * 0.12 * rng_real(r, 0, 1);
        if (k % 3 == 0)
            flower(cr, x, y, rng_real(r, 4, 6.5), 5, mix_hex(0xe83a5a, 0xf8a0b8, rng_real(r, 0, 1)), 0xf8e070, rng_real(r, 0, 6));
        else
            leaf(cr, x, y, rng_real(r, 8, 13), rng_real(r, 0, 6.3), hsv_hex(rng_real(r, 90, 130), 0.6, rng_real(r, 0.3, 0.6)));
    }
    // Swallows wheeling round the barn.
    for (int k = 0; k < 16; k++) {
        double x = rng_real(r, 20, 780), y = rng_real(r, 10, 130), sw = rng_real(r, 8, 14), tilt = rng_real(r, -0.5, 0.5);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, tilt);
        cairo_move_to(cr, -sw * 1.5, -sw * 0.4);
        cairo_curve_to(cr, -sw * 0.6, -sw * 0.3, -sw * 0.3, 0, 0, 0);
        cairo_curve_to(cr, sw * 0.3, 0, sw * 0.6, -sw * 0.3, sw * 1.5, -sw * 0.4);
        cairo_curve_to(cr, sw * 0.6, sw * 0.1, sw * 0.2, sw * 0.2, sw * 0.15, sw * 0.3);
        cairo_line_to(cr, sw * 0.3, sw * 0.9);
        cairo_line_to(cr, 0, sw * 0.45);
        cairo_line_to(cr, -sw * 0.3, sw * 0.9);
        cairo_line_to(cr, -sw * 0.15, sw * 0.3);
        cairo_curve_to(cr, -sw * 0.2, sw * 0.2, -sw * 0.6, sw * 0.1, -sw * 1.5, -sw * 0.4);
        cairo_restore(cr);
        fill_hex(cr, 0x1a1e30);
        path_ellipse(cr, x, y + sw * 0.12, sw * 0.12, sw * 0.1);
        fill_hex(cr, 0xc04a2a);
    }
    // Straw and earth underfoot: stalks, pebbles and tufts of grass.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 2600; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, yard, 605), a = rng_real(r, -0.6, 0.6) + (k % 3 ? 0 : 1.2);
        double len = 7 + (y - yard) * 0.035;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len * 0.6);
        stroke_hex(cr, k % 2 ? 0xf0d888 : 0xc0a050, 1 + (y - yard) * 0.004, 0.9);
    }
    // Puddles with the sky in them, mud, stones and clumps of trodden straw.
    for (int k = 0; k < 9; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, 420, 600), w = rng_real(r, 25, 55);
        path_ellipse(cr, x, y, w, w * 0.22);
        fill_outlined(cr, 0x5a4028, 0x3a2818, 1);
        path_ellipse(cr, x, y - 1, w * 0.85, w * 0.16);
        fill_hex(cr, mix_hex(0x8ab8e0, 0xe0ecf8, rng_real(r, 0, 0.6)));
    }
    for (int k = 0; k < 40; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, yard + 20, 600), w = rng_real(r, 10, 26);
        for (int b = 0; b < 40; b++) {
            double a = rng_real(r, 0, 6.3), l = rng_real(r, 3, w * 0.5);
            double sx = x + rng_real(r, -w, w) * 0.6, sy = y + rng_real(r, -w, w) * 0.25;
            cairo_move_to(cr, sx, sy);
            cairo_line_to(cr, sx + std::cos(a) * l, sy + std::sin(a) * l * 0.5);
            stroke_hex(cr, b % 3 ? 0xf0d070 : 0x8a6a28, 1.6);
        }
    }
    for (int k = 0; k < 380; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, yard, 600), s = (2 + (y - yard) * 0.02) * rng_real(r, 0.6, 1.6);
        path_ellipse(cr, x + s * 0.3, y + s * 0.3, s, s * 0.6);
        fill_hex(cr, 0x2a1a0a, 0.4);
        path_ellipse(cr, x, y, s, s * 0.7);
        fill_outlined(cr, mix_hex(0x7a746a, 0xd8d0c0, rng_real(r, 0, 1)), 0x3a3428, 0.8);
    }
    for (int k = 0; k < 110; k++) {
        double x = rng_real(r, 0, 800), y = k < 50 ? rng_real(r, yard + 2, yard + 40) : rng_real(r, yard + 10, 600), s = 6 + (y - yard) * 0.05;
        for (int b = 0; b < 7; b++) {
            cairo_move_to(cr, x + b - 3, y);
            cairo_line_to(cr, x + (b - 3) * 2.2, y - s * rng_real(r, 0.6, 1.2));
        }
        stroke_hex(cr, hsv_hex(rng_real(r, 80, 110), 0.6, rng_real(r, 0.35, 0.6)), 1.5);
    }
    // Sheep grazing in the paddock beyond the fence.
    for (int k = 0; k < 10; k++) {
        double x = 540 + k * 28 + rng_real(r, -10, 10), y = 280 + rng_real(r, -12, 22), s = 11 + (y - 270) * 0.25;
        for (int b = 0; b < 7; b++) {
            path_ellipse(cr, x + rng_real(r, -0.6, 0.6) * s, y - s * 0.5 + rng_real(r, -0.3, 0.2) * s, s * 0.45, s * 0.4);
            fill_outlined(cr, mix_hex(0xf4f0e4, 0xd8d0c0, rng_real(r, 0, 1)), 0x8a8070, 0.8);
        }
        double d = k % 2 ? 1 : -1;
        path_ellipse(cr, x + d * s * 0.9, y - s * 0.45, s * 0.3, s * 0.22);
        fill_hex(cr, 0x2a2420);
        for (int l = -1; l <= 1; l += 2) {
            cairo_move_to(cr, x + l * s * 0.4, y - s * 0.2);
            cairo_line_to(cr, x + l * s * 0.4, y + s * 0.1);
        }
        stroke_hex(cr, 0x2a2420, 2);
    }
    // An old apple tree behind the yard, in fruit.
    leafy_tree(cr, r, 440, 330, 290, 100);
    for (int k = 0; k < 40; k++) {
        double a = rng_real(r, 0, 6.3), d = std::sqrt(rng_real(r, 0, 1)) * 100;
        path_ellipse(cr, 440 + std::cos(a) * d, 150 + std::sin(a) * d * 0.85, 6, 6);
        fill_outlined(cr, mix_hex(0xd82a20, 0xe8c040, rng_real(r, 0, 0.4)), 0x5a1010, 1);
    }
    // A paddock fence on the right with the cock crowing on it.
    rail_fence(cr, r, 420, 345, 80, 820, 330, 70, 6);
    // Bales stacked by the barn, a water trough, and the animals.
    straw_bale(cr, r, 300, 356, 90, 46);
    straw_bale(cr, r, 390, 362, 90, 46);
    straw_bale(cr, r, 340, 312, 90, 46);
    goat(cr, r, 385, 314, 55, false, 0xf4f0e8, 0xf4f0e8, false);
    const double trough[] = {600, 400, 740, 400, 730, 440, 610, 440};
    path_polygon(cr, trough, 4);
    fill_outlined(cr, 0x7a8088, 0x2a2e34, 1.5);
    path_ellipse(cr, 670, 402, 68, 6);
    fill_hex(cr, 0x6aa0c8);
    goat(cr, r, 560, 452, 90, true, 0x8a5a30, 0x1a1410, true);
    goat(cr, r, 720, 500, 100, false, 0xf4f0e8, 0xf4f0e8, true);
    goat(cr, r, 470, 430, 60, true, 0x3a3030, 0xf4f0e8, false);
    hen(cr, 520, 330, 70, false, false, true, 0xa8502a);
    const uint32_t plumes[] = {0xa8602a, 0xf4f0e8, 0x2a2a30, 0xc8783a, 0x8a6a4a, 0xf0e0c0};
    struct bird { double x, y, s; bool right, peck; };
    const bird hens[] = {{90, 470, 70, true, true},   {200, 440, 60, false, false}, {300, 520, 75, true, false},
                         {150, 560, 80, false, true}, {420, 500, 64, true, true},   {380, 590, 85, false, false},
                         {620, 560, 72, true, true},  {260, 600, 80, true, true},   {540, 600, 78, false, false},
                         {790, 590, 72, false, true}, {70, 420, 50, false, false}, {700, 440, 55, true, true},
                         {330, 450, 58, false, true}, {470, 560, 66, true, false}, {30, 520, 70, true, false},
                         {640, 475, 56, false, false}};
    for (int k = 0; k < 16; k++)
        hen(cr, hens[k].x, hens[k].y, hens[k].s, hens[k].right, hens[k].peck, false, plumes[k % 6]);
    // Chicks following their mothers.
    for (int k = 0; k < 14; k++) {
        double x = rng_real(r, 60, 760), y = rng_real(r, 430, 590), s = 8 + (y - 400) * 0.04;
        path_ellipse(cr, x, y - s, s, s * 0.8);
        fill_outlined(cr, 0xf8dc50, 0x8a6a10, 1);
        path_ellipse(cr, x + s * 0.7, y - s * 1.6, s * 0.55, s * 0.55);
        fill_outlined(cr, 0xf8e060, 0x8a6a10, 1);
        double beak[] = {x + s * 1.2, y - s * 1.7, x + s * 1.55, y - s * 1.55, x + s * 1.2, y - s * 1.45};
        path_polygon(cr, beak, 3);
        fill_hex(cr, 0xe08a20);
        path_ellipse(cr, x + s * 0.85, y - s * 1.7, s * 0.1, s * 0.1);
        fill_hex(cr, 0x101010);
    }
}

void rainforest_parrots(cairo_t *cr, pic_rng &r)
{
    // Misty depths of the forest, shafts of sun falling through them.
    shade_pixels(cr, [](int x, int y) {
        double depth = fractal_noise(x / 70.0, y / 90.0, 4, 4302);
        double shaft = std::pow(std::fmax(0.0, std::sin((x + y * 0.35) / 55.0)), 12) * (1 - y / 700.0);
        uint32_t c = mix_hex(0x1a3a2a, 0x7aa88a, 0.45 + 0.45 * depth);
        return mix_hex(c, 0xd8f0c0, shaft * 0.5);
    });
    // Far trunks and lianas in the haze.
    for (int k = 0; k < 9; k++) {
        double x = rng_real(r, 0, 800), w = rng_real(r, 14, 40);
        cairo_rectangle(cr, x, 0, w, 600);
        fill_hex(cr, mix_hex(0x2a3a2a, 0x5a6a50, rng_real(r, 0, 1)), 0.7);
        for (int b = 0; b < 12; b++) {
            double by = rng_real(r, 0, 600);
            path_ellipse(cr, x + w / 2, by, w * 0.45, 3);
            fill_hex(cr, 0x1a2a1a, 0.5);
        }
    }
    for (int k = 0; k < 14; k++) {
        double x = rng_real(r, 0, 800), sag = rng_real(r, 40, 160);
        cairo_move_to(cr, x, -10);
        cairo_curve_to(cr, x + sag * 0.3, 200, x - sag * 0.4, 400, x + sag * 0.2, 620);
        stroke_hex(cr, 0x3a4a2a, rng_real(r, 2, 5));
    }
    // Layers of great leaves, back to front.
    for (int k = 0; k < 110; k++) {
        double x = rng_real(r, -60, 860), y = rng_real(r, -40, 640), len = rng_real(r, 90, 190);
        uint32_t green = hsv_hex(rng_real(r, 75, 150), rng_real(r, 0.45, 0.85), rng_real(r, 0.3, 0.8));
        jungle_leaf(cr, r, x, y, len, rng_real(r, 0, 6.3), green, k % 3 == 0);
    }
    // Ferns and small leaves filling every gap.
    for (int k = 0; k < 560; k++)
        leaf(cr, rng_real(r, -10, 810), rng_real(r, -10, 610), rng_real(r, 16, 30), rng_real(r, 0, 6.3),
             hsv_hex(rng_real(r, 80, 140), 0.6, rng_real(r, 0.3, 0.8)));
    // Branches for the birds, mossy and hung with orchids.
    struct bough { double x0, y0, x1, y1; };
    const bough boughs[] = {{-20, 250, 470, 215}, {330, 470, 820, 430}, {-20, 520, 300, 545}, {560, 150, 820, 170}};
    for (const bough &b : boughs) {
        cairo_move_to(cr, b.x0, b.y0);
        cairo_curve_to(cr, (b.x0 * 2 + b.x1) / 3, b.y0 + 15, (b.x0 + b.x1 * 2) / 3, b.y1 - 15, b.x1, b.y1);
        set_hex(cr, 0x4a3424);
        cairo_set_line_width(cr, 18);
        cairo_stroke_preserve(cr);
        stroke_hex(cr, 0x7a5a3a, 6, 0.6);
        for (int k = 0; k < 30; k++) {
            double t = rng_real(r, 0, 1), mx = b.x0 + (b.x1 - b.x0) * t, my = b.y0 + (b.y1 - b.y0) * t - 8;
            path_ellipse(cr, mx, my, rng_real(r, 3, 7), rng_real(r, 2, 4));
            fill_hex(cr, hsv_hex(rng_real(r, 70, 110), 0.6, rng_real(r, 0.4, 0.7)));
        }
        for (int k = 0; k < 3; k++) {
            double t = rng_real(r, 0.1, 0.9), mx = b.x0 + (b.x1 - b.x0) * t, my = b.y0 + (b.y1 - b.y0) * t + 8;
            flower(cr, mx, my + 6, 9, 5, 0xe070c0, 0xf8e060, rng_real(r, 0, 6));
            flower(cr, mx + 14, my + 14, 7, 5, 0xf0a0e0, 0xf8e060, rng_real(r, 0, 6));
        }
    }
    const double stems[][3] = {{250, 300, 110}, {560, 60, 100}, {590, 300, 90}, {60, 380, 100}, {760, 230, 95}, {380, 520, 80}};
    for (const auto &h : stems)
        heliconia(cr, r, h[0], h[1], h[2]);
    // The birds.
    const macaw_colours scarlet{0xd8281c, 0xe83a28, 0xf0c020, 0x2a5ad8, 0xc8281c, 0xf4f0e8, 0xe03020};
    const macaw_colours blue_gold{0x2a7ad8, 0xf4b820, 0x2a6ac8, 0x1a4aa8, 0x2a6ac8, 0xf4f0e8, 0x3aa84a};
    const macaw_colours hyacinth{0x2a3aa8, 0x3a4ab8, 0x3040b0, 0x1a2a88, 0x2a3aa8, 0xf8d820, 0x2a3aa8};
    const macaw_colours military{0x4a9a3a, 0x5aaa48, 0x4a9a3a, 0x2a6ac8, 0xc84a2a, 0xf4e0d8, 0xd83a2a};
    macaw(cr, 120, 242, 190, true, scarlet);
    macaw(cr, 330, 225, 170, false, blue_gold);
    macaw(cr, 470, 458, 180, true, hyacinth);
    macaw(cr, 690, 440, 190, false, scarlet);
    macaw(cr, 160, 530, 150, true, military);
    toucan(cr, 640, 165, 150, false);
    toucan(cr, 250, 530, 120, true);
}

} // namespace grafika
