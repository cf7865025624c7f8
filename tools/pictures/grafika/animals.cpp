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
        if (k % 2)
            set_hex(cr, scale_hex(coat, 0.55 + 0.3 * sheen), 0.8);
        else
            set_hex(cr, mix_hex(coat, 0xf0f4ff, 0.3 + 0.3 * sheen), 0.8);
        cairo_set_line_width(cr, rng_real(r, 1.2, 2.4));
        cairo_stroke(cr);
    }
}

// Fills the current path with a coat lit from the upper left, keeps it as the
// clip and covers it with fur strokes; the caller restores the clip.
void furry_fill(cairo_t *cr, pic_rng &r, uint32_t coat, double len, double angle, double density)
{
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t *p = cairo_pattern_create_linear(x0, y0, x1 * 0.3 + x0 * 0.7, y1);
    add_stop(p, 0, coat, 1.15);
    add_stop(p, 1, coat, 0.75);
    cairo_set_source(cr, p);
    cairo_save(cr);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_clip(cr);
    int count = (int)((x1 - x0) * (y1 - y0) * density / (len * len));
    hair_strokes(cr, r, x0, y0, x1, y1, count, len, angle, coat);
}

// A cat's coat: the fur, its markings and its white parts.
struct coat {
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
            set_hex(cr, c.marks, 0.75);
            cairo_set_line_width(cr, w);
            cairo_stroke(cr);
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
            set_hex(cr, k % 2 ? c.marks : 0x2a201a, 0.9);
            cairo_fill(cr);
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
        set_hex(cr, face ? 0xe8a0a0 : scale_hex(c.fur, 0.8));
        cairo_fill(cr);
    }
    cairo_save(cr);
    path_ellipse(cr, x, y, s, s * 0.82);
    furry_fill(cr, r, c.fur, s * 0.12, face ? -M_PI / 2 : M_PI / 2, 1.2);
    if (c.pattern == 1 && face) {
        for (int k = -1; k <= 1; k++) {
            cairo_move_to(cr, x + k * s * 0.18, y - s * 0.82);
            cairo_line_to(cr, x + k * s * 0.12, y - s * 0.42);
        }
        set_hex(cr, c.marks, 0.8);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke(cr);
    } else if (c.pattern == 2) {
        path_ellipse(cr, x - s * 0.5, y - s * 0.5, s * 0.6, s * 0.5);
        set_hex(cr, c.marks, 0.9);
        cairo_fill(cr);
    } else if (c.pattern == 3 && face) {
        // The white blaze down the nose and round the muzzle.
        cairo_move_to(cr, x - s * 0.08, y - s * 0.5);
        cairo_curve_to(cr, x - s * 0.2, y, x - s * 0.7, y + s * 0.3, x, y + s * 0.82);
        cairo_curve_to(cr, x + s * 0.7, y + s * 0.3, x + s * 0.2, y, x + s * 0.08, y - s * 0.5);
        set_hex(cr, c.belly);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    path_ellipse(cr, x, y, s, s * 0.82);
    set_hex(cr, scale_hex(c.fur, 0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (!face)
        return;
    // Muzzle, eyes, nose and whiskers.
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse(cr, x + side * s * 0.17, y + s * 0.3, s * 0.2, s * 0.16);
        set_hex(cr, mix_hex(c.pattern == 3 ? c.belly : c.fur, 0xffffff, 0.35));
        cairo_fill(cr);
        double ex = x + side * s * 0.4, ey = y - s * 0.1;
        if (asleep) {
            cairo_arc(cr, ex, ey - s * 0.05, s * 0.16, M_PI * 0.2, M_PI * 0.8);
            set_hex(cr, 0x1a1410);
            cairo_set_line_width(cr, s * 0.04);
            cairo_stroke(cr);
        } else {
            path_ellipse(cr, ex, ey, s * 0.19, s * 0.14);
            fill_outlined(cr, c.eyes, 0x1a1410, 1.2);
            path_ellipse(cr, ex, ey, s * 0.045, s * 0.12);
            set_hex(cr, 0x0a0a0a);
            cairo_fill(cr);
            cairo_arc(cr, ex - s * 0.05, ey - s * 0.05, s * 0.035, 0, 2 * M_PI);
            set_hex(cr, 0xffffff);
            cairo_fill(cr);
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
    set_hex(cr, 0x3a2020);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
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
    set_hex(cr, c.pattern == 1 ? c.marks : mix_hex(c.fur, 0xffffff, 0.15), 0.6);
    cairo_set_line_width(cr, width * 0.8);
    cairo_stroke(cr);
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
        set_hex(cr, c.belly, 0.95);
        cairo_fill(cr);
        hair_strokes(cr, r, x - s * 0.13, base - s * 0.65, x + s * 0.13, base - s * 0.25, 60, s * 0.03, M_PI / 2, c.belly);
    }
    cairo_restore(cr);
    cairo_move_to(cr, x - s * 0.15, base - s * 0.7);
    cairo_curve_to(cr, x - s * 0.34, base - s * 0.58, x - s * 0.46, base - s * 0.18, x - s * 0.36, base - s * 0.01);
    cairo_curve_to(cr, x - s * 0.2, base + s * 0.02, x + s * 0.2, base + s * 0.02, x + s * 0.36, base - s * 0.01);
    cairo_curve_to(cr, x + s * 0.46, base - s * 0.18, x + s * 0.34, base - s * 0.58, x + s * 0.15, base - s * 0.7);
    set_hex(cr, scale_hex(c.fur, 0.4));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    if (facing) {
        // Front legs and white or coloured paws.
        for (int side = -1; side <= 1; side += 2) {
            path_rounded_rect(cr, x + side * s * 0.1 - s * 0.055, base - s * 0.42, s * 0.11, s * 0.42, s * 0.05);
            cairo_save(cr);
            furry_fill(cr, r, c.fur, s * 0.03, M_PI / 2, 1.2);
            coat_marks(cr, r, c, x, base, s * 0.3, 0);
            cairo_restore(cr);
            path_rounded_rect(cr, x + side * s * 0.1 - s * 0.055, base - s * 0.42, s * 0.11, s * 0.42, s * 0.05);
            set_hex(cr, scale_hex(c.fur, 0.45));
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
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
    set_hex(cr, scale_hex(c.fur, 0.4));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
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
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        path_ellipse(cr, 0, 0, rad * rng_real(r, 0.5, 1.0), rad);
        cairo_restore(cr);
        set_hex(cr, k % 2 ? scale_hex(colour, 0.7) : mix_hex(colour, 0xffffff, 0.35), 0.8);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_move_to(cr, x + rad * 0.7, y + rad * 0.6);
    cairo_curve_to(cr, x + rad * 2, y + rad * 1.6, x + rad * 3, y + rad * 0.2, x + rad * 4.5, y + rad * 1.2);
    set_hex(cr, colour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

// A curtain hanging in folds from x0 to x1, its print of small flowers.
void curtain(cairo_t *cr, pic_rng &r, double x0, double x1, double bottom, uint32_t cloth, uint32_t print)
{
    for (double a = x0; a < x1;) {
        double b = std::fmin(x1, a + rng_real(r, 14, 34));
        cairo_rectangle(cr, a, 0, b - a + 0.5, bottom);
        cairo_pattern_t *p = cairo_pattern_create_linear(a, 0, b, 0);
        add_stop(p, 0, cloth, 0.65);
        add_stop(p, 0.45, cloth, 1.12);
        add_stop(p, 1, cloth, 0.75);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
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
        set_hex(cr, scale_hex(cloth, 0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    double dashes[] = {3, 2};
    cairo_set_dash(cr, dashes, 2, 0);
    set_hex(cr, 0xf8f4e8, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    path_polygon(cr, q, 4);
    set_hex(cr, 0x3a2a20, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// A koi's colours: its ground, the patches laid over it and its black.
struct koi_coat {
    uint32_t ground, patch;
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
        set_hex(cr, scale_hex(c.ground, 0.6), 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    };
    // The shadow on the bottom, then fins, then the body.
    body(len * 0.06, len * 0.09);
    set_hex(cr, 0x001010, 0.3);
    cairo_fill(cr);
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
        set_hex(cr, mix_hex(c.ground, 0xffffff, 0.35), 0.6);
        cairo_fill(cr);
        for (int k = 1; k < 5; k++) {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, len * (0.2 + k * 0.012), side * len * 0.035 * k);
        }
        set_hex(cr, scale_hex(c.ground, 0.7), 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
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
        set_hex(cr, c.patch);
        cairo_fill(cr);
    }
    for (int k = 0; k < c.spots; k++) {
        int i = rng_int(r, 4, n - 4);
        double rad = len * rng_real(r, 0.015, 0.05), ox = rng_real(r, -0.9, 0.9) * w[i];
        path_ellipse(cr, px[i] - std::sin(ang[i]) * ox, py[i] + std::cos(ang[i]) * ox, rad, rad * 0.7);
        set_hex(cr, 0x141414);
        cairo_fill(cr);
    }
    // Scales in rows down the back, and the light along the spine.
    for (int i = 5; i < n - 2; i++)
        for (double u = -0.8; u <= 0.81; u += 0.4) {
            double sx = px[i] - std::sin(ang[i]) * u * w[i], sy = py[i] + std::cos(ang[i]) * u * w[i];
            double sr = len * 0.022;
            cairo_new_path(cr);
            cairo_arc(cr, sx, sy, sr, ang[i] + M_PI * 0.5 + (i % 2) * 0.2, ang[i] + M_PI * 1.5);
            set_hex(cr, 0x000000, 0.18);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
    cairo_new_path(cr);
    for (int i = 2; i < n - 3; i++)
        cairo_line_to(cr, px[i], py[i]);
    set_hex(cr, 0xffffff, 0.3);
    cairo_set_line_width(cr, len * 0.03);
    cairo_stroke(cr);
    cairo_restore(cr);
    body(0, 0);
    set_hex(cr, scale_hex(c.ground, 0.5), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        double ex = px[2] - side * std::sin(ang[2]) * w[2] * 0.7, ey = py[2] + side * std::cos(ang[2]) * w[2] * 0.7;
        path_ellipse(cr, ex, ey, len * 0.014, len * 0.014);
        set_hex(cr, 0x101010);
        cairo_fill(cr);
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
    cairo_pattern_t *p = cairo_pattern_create_radial(x - rad * 0.3, y - rad * 0.3, rad * 0.1, x, y, rad);
    add_stop(p, 0, green, 1.25);
    add_stop(p, 0.85, green, 0.95);
    add_stop(p, 1, mix_hex(green, 0xc86040, 0.4), 1.1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_hex(cr, scale_hex(green, 0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int k = 0; k < 14; k++) {
        double a = turn + 0.3 + k * (2 * M_PI - 0.6) / 13;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * rad * 0.92, y + std::sin(a) * rad * 0.92);
    }
    set_hex(cr, mix_hex(green, 0xffffc0, 0.35), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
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
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, len * 0.3, -len * 0.3, len * 0.8, -len * 0.2, len, 0);
            cairo_curve_to(cr, len * 0.8, len * 0.2, len * 0.3, len * 0.3, 0, 0);
            cairo_restore(cr);
            cairo_pattern_t *p = cairo_pattern_create_radial(x, y, 0, x, y, len);
            add_stop(p, 0, 0xfffaf0);
            add_stop(p, 1, mix_hex(0xfff4f0, tip, 0.3 + ring * 0.2));
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            set_hex(cr, scale_hex(tip, 0.7), 0.8);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    for (int k = 0; k < 16; k++) {
        double a = k * 2 * M_PI / 16;
        cairo_arc(cr, x + std::cos(a) * rad * 0.14, y + std::sin(a) * rad * 0.14, rad * 0.05, 0, 2 * M_PI);
        set_hex(cr, 0xf0b020);
        cairo_fill(cr);
    }
    path_ellipse(cr, x, y, rad * 0.1, rad * 0.1);
    set_hex(cr, 0xd08010);
    cairo_fill(cr);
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
    cairo_pattern_t *p = cairo_pattern_create_radial(x - rx * 0.35, y - ry * 0.4, 1, x, y, std::fmax(rx, ry) * 1.1);
    add_stop(p, 0, colour, 1.35);
    add_stop(p, 1, colour, 0.5);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_hex(cr, scale_hex(colour, 0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int k = 0; k < (int)(rx * 0.8); k++) {
        double a = rng_real(r, -2.8, -0.4), d = rng_real(r, 0.3, 0.95);
        path_ellipse(cr, x + std::cos(a) * rx * d, y + std::sin(a) * ry * d, rng_real(r, 2, 5), rng_real(r, 1.5, 3.5));
        set_hex(cr, hsv_hex(rng_real(r, 75, 110), 0.6, rng_real(r, 0.35, 0.65)), 0.85);
        cairo_fill(cr);
    }
}

} // namespace

void cats_windowsill(cairo_t *cr)
{
    pic_rng r = rng_make(1001);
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
        set_hex(cr, 0x4a3424);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, x, y - 16);
        cairo_curve_to(cr, x + 10, y - 14, x + 16, y + 10, x, y + 16);
        cairo_curve_to(cr, x - 16, y + 10, x - 10, y - 14, x, y - 16);
        fill_outlined(cr, mix_hex(0xc8d040, 0xe8a040, rng_real(tree, 0, 0.6)), 0x5a5a10, 1.2);
        path_ellipse(cr, x - 5, y, 3, 6);
        set_hex(cr, 0xffffff, 0.4);
        cairo_fill(cr);
    }
    // The glass catches a few pale reflections.
    for (int k = 0; k < 6; k++) {
        double x = 60 + k * 130;
        double pts[] = {x, 0, x + 40, 0, x - 60, sill, x - 100, sill};
        path_polygon(cr, pts, 4);
        set_hex(cr, 0xffffff, 0.08);
        cairo_fill(cr);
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
            set_hex(cr, 0xc8c0b0, 0.8);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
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
    cairo_pattern_t *fold = cairo_pattern_create_linear(0, edge, 0, edge + 10);
    cairo_pattern_add_color_stop_rgba(fold, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(fold, 1, 0, 0, 0, 0);
    cairo_set_source(cr, fold);
    cairo_fill(cr);
    cairo_pattern_destroy(fold);
    // Sunlight through the panes falls across the seat.
    for (int k = 0; k < 3; k++) {
        double x = 60 + k * 236;
        double pts[] = {x, sill, x + 214, sill, x + 170, edge, x - 44, edge};
        path_polygon(cr, pts, 4);
        set_hex(cr, 0xfff0b0, 0.22);
        cairo_fill(cr);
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

void koi_pond(cairo_t *cr)
{
    pic_rng r = rng_make(2001);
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
            set_hex(cr, 0xe0f4f0, 0.35 - ring * 0.05);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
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

} // namespace grafika
