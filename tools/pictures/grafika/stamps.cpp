// A stamp collector's album open on the desk: rows of postage stamps of every
// size and colour under their mounts, each with its own little picture, its
// value and a postmark, with the tweezers, a magnifier and loose stamps by it.
#include "grafika.h"
#include <cmath>
#include <cstdio>

namespace grafika {
namespace {

// The little picture a stamp carries, in the rectangle (x, y, w, h).
void vignette(cairo_t *cr, int kind, double x, double y, double w, double h, uint32_t ink, uint32_t ground, pic_rng &r)
{
    cairo_rectangle(cr, x, y, w, h);
    fill_hex(cr, ground);
    // The engraver's shading: a sky of fine lines, closer towards the top.
    for (double ly = y + 2; ly < y + h * 0.6; ly += 2 + (ly - y) * 0.08) {
        cairo_move_to(cr, x, ly);
        cairo_line_to(cr, x + w, ly);
    }
    stroke_hex(cr, ink, 0.7, 0.45);
    double cx = x + w / 2, cy = y + h / 2, s = std::fmin(w, h);
    switch (kind) {
    case 0: // a sailing ship
        cairo_move_to(cr, cx - s * 0.35, cy + s * 0.2);
        cairo_line_to(cr, cx + s * 0.35, cy + s * 0.2);
        cairo_line_to(cr, cx + s * 0.25, cy + s * 0.32);
        cairo_line_to(cr, cx - s * 0.25, cy + s * 0.32);
        cairo_close_path(cr);
        fill_hex(cr, ink);
        for (int m = -1; m <= 1; m++) {
            double mast[] = {cx + m * s * 0.18, cy + s * 0.18, cx + m * s * 0.18, cy - s * 0.3, cx + m * s * 0.18 + s * 0.14, cy + s * 0.1};
            path_polygon(cr, mast, 3);
            fill_hex(cr, mix_hex(ink, 0xffffff, 0.6));
        }
        break;
    case 1: // a bird on a branch
        path_ellipse(cr, cx, cy, s * 0.22, s * 0.15);
        fill_hex(cr, ink);
        fill_disc(cr, cx + s * 0.18, cy - s * 0.1, s * 0.09, ink);
        cairo_move_to(cr, cx - s * 0.4, cy + s * 0.2);
        cairo_line_to(cr, cx + s * 0.4, cy + s * 0.12);
        stroke_hex(cr, scale_hex(ink, 0.6), s * 0.05);
        break;
    case 2: // a flower
        flower(cr, cx, cy - s * 0.05, s * 0.3, 6, mix_hex(ink, 0xffffff, 0.2), 0xf8d040, rng_real(r, 0, 1));
        cairo_move_to(cr, cx, cy + s * 0.1);
        cairo_line_to(cr, cx, cy + s * 0.4);
        stroke_hex(cr, 0x3a7a3a, s * 0.04);
        break;
    case 3: // a mountain and the sun
        fill_disc(cr, cx + s * 0.2, cy - s * 0.2, s * 0.12, 0xf8c030);
        {
            double m[] = {x, y + h, cx - s * 0.1, cy - s * 0.25, cx + s * 0.15, cy + s * 0.05, cx + s * 0.3, cy - s * 0.05, x + w, y + h};
            path_polygon(cr, m, 5);
            fill_hex(cr, ink);
        }
        break;
    case 4: // a profile portrait in an oval
        path_ellipse(cr, cx, cy, w * 0.36, h * 0.38);
        fill_hex(cr, mix_hex(ground, 0xffffff, 0.5));
        fill_disc(cr, cx, cy - s * 0.08, s * 0.16, ink);
        path_ellipse(cr, cx, cy + s * 0.22, s * 0.22, s * 0.12);
        fill_hex(cr, ink);
        break;
    case 5: // a steam locomotive
        cairo_rectangle(cr, cx - s * 0.35, cy - s * 0.05, s * 0.5, s * 0.2);
        cairo_rectangle(cr, cx + s * 0.1, cy - s * 0.22, s * 0.22, s * 0.37);
        cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.22, s * 0.08, s * 0.17);
        fill_hex(cr, ink);
        for (int wh = 0; wh < 3; wh++)
            fill_disc(cr, cx - s * 0.25 + wh * s * 0.2, cy + s * 0.2, s * 0.07, scale_hex(ink, 0.6));
        break;
    case 6: // a butterfly
        for (int side = -1; side <= 1; side += 2) {
            path_ellipse(cr, cx + side * s * 0.16, cy - s * 0.08, s * 0.16, s * 0.14);
            path_ellipse(cr, cx + side * s * 0.12, cy + s * 0.12, s * 0.1, s * 0.09);
            fill_hex(cr, ink);
        }
        path_ellipse(cr, cx, cy, s * 0.03, s * 0.2);
        fill_hex(cr, 0x1a1a1a);
        break;
    default: // a castle
        cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.05, s * 0.6, s * 0.35);
        cairo_rectangle(cr, cx - s * 0.35, cy - s * 0.25, s * 0.14, s * 0.55);
        cairo_rectangle(cr, cx + s * 0.21, cy - s * 0.25, s * 0.14, s * 0.55);
        fill_hex(cr, ink);
        cairo_rectangle(cr, cx - s * 0.06, cy + s * 0.1, s * 0.12, s * 0.2);
        fill_hex(cr, ground);
        break;
    }
}

// A stamp with perforated edges at (x, y), w x h: its border, picture,
// value, country name in a band, and sometimes a wavy postmark over it.
void stamp(cairo_t *cr, double x, double y, double w, double h, int n, pic_rng &r, bool mounted)
{
    // Hues a golden angle apart and pictures in turn, so that no two stamps
    // near each other are alike.
    uint32_t frame = hsv_hex(std::fmod(n * 137.5, 360.0), rng_real(r, 0.45, 0.85), rng_real(r, 0.55, 0.95));
    uint32_t ground = mix_hex(frame, 0xfbf6e8, rng_real(r, 0.3, 0.65));
    if (mounted) {
        cairo_rectangle(cr, x - 3, y - 3, w + 6, h + 6);
        fill_hex(cr, 0x1a1a1a, 0.15);
    }
    cairo_rectangle(cr, x, y, w, h);
    fill_hex(cr, 0xfbfaf4);
    for (double px = x; px <= x + w; px += 5) {
        fill_disc(cr, px, y, 1.6, 0xe8e0c8);
        fill_disc(cr, px, y + h, 1.6, 0xe8e0c8);
    }
    for (double py = y; py <= y + h; py += 5) {
        fill_disc(cr, x, py, 1.6, 0xe8e0c8);
        fill_disc(cr, x + w, py, 1.6, 0xe8e0c8);
    }
    double m = 5;
    cairo_rectangle(cr, x + m, y + m, w - 2 * m, h - 2 * m);
    fill_hex(cr, frame);
    vignette(cr, (n * 3) % 8, x + m + 3, y + m + 3, w - 2 * m - 6, h - 2 * m - 16, scale_hex(frame, 0.4), ground, r);
    char value[8];
    snprintf(value, sizeof value, "%d", rng_int(r, 1, 60));
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 9);
    cairo_move_to(cr, x + m + 3, y + h - m - 3);
    set_hex(cr, 0xfbfaf4);
    cairo_show_text(cr, value);
    cairo_rectangle(cr, x + w / 2 - 2, y + h - m - 10, w / 2 - m - 2, 6);
    fill_hex(cr, 0xfbfaf4, 0.7);
    if (rng_int(r, 0, 2) == 0) {
        double ox = x + w * rng_real(r, 0.2, 0.8), oy = y + h * rng_real(r, 0.2, 0.8);
        cairo_arc(cr, ox, oy, 14, 0, 2 * M_PI);
        stroke_hex(cr, 0x2a2a3a, 1.2, 0.7);
        for (int l = 0; l < 4; l++) {
            cairo_move_to(cr, ox + 16, oy - 6 + l * 4);
            for (double t = 0; t < 40; t += 4)
                cairo_line_to(cr, ox + 16 + t, oy - 6 + l * 4 + 2 * std::sin(t / 4));
        }
        stroke_hex(cr, 0x2a2a3a, 1, 0.6);
    }
}

} // namespace

void stamp_album(cairo_t *cr, pic_rng &r)
{
    // The desk's green leather, the album's two pages and its spine.
    set_hex(cr, 0x2a4a3a);
    cairo_paint(cr);
    int count = 0;
    for (int page = 0; page < 2; page++) {
        double px = page * 404;
        cairo_rectangle(cr, px, 0, 396, 600);
        fill_hex(cr, 0xf4eedc);
        // Faint quadrille ruling on the page.
        for (double gx = px + 7; gx < px + 396; gx += 11) {
            cairo_move_to(cr, gx, 0);
            cairo_line_to(cr, gx, 600);
        }
        for (double gy = 7; gy < 600; gy += 11) {
            cairo_move_to(cr, px, gy);
            cairo_line_to(cr, px + 396, gy);
        }
        stroke_hex(cr, 0xd8d0b8, 0.5);
        // Rows of stamps, each row of its own height, each stamp its own width.
        double y = 8;
        while (y < 570) {
            double h = rng_real(r, 54, 72);
            if (y + h > 594)
                h = 594 - y;
            if (h < 40)
                break;
            double x = px + rng_real(r, 4, 10);
            while (x < px + 380) {
                double w = rng_real(r, 0, 1) < 0.25 ? h * rng_real(r, 1.15, 1.35) : h * rng_real(r, 0.72, 0.86);
                // The row's last stamp reaches the page's edge: no bare strip.
                if (x + w > px + 392 || px + 392 - (x + w + 8) < 44)
                    w = px + 392 - x;
                if (w < 34)
                    break;
                stamp(cr, x, y, w, h, count++, r, true);
                x += w + rng_real(r, 5, 10);
            }
            y += h + rng_real(r, 8, 12);
        }
    }
    cairo_rectangle(cr, 396, 0, 8, 600);
    set_linear(cr, 396, 0, 404, 0, {{0, 0xb8a888}, {0.5, 0x6a5a3a}, {1, 0xb8a888}});
    cairo_fill(cr);
    // Tweezers holding a stamp over the right page, and the magnifier.
    cairo_save(cr);
    cairo_translate(cr, 640, 430);
    cairo_rotate(cr, -0.4);
    stamp(cr, -30, -40, 60, 74, count, r, false);
    for (int arm = -1; arm <= 1; arm += 2) {
        cairo_move_to(cr, 0, -20 + arm * 3);
        cairo_line_to(cr, 150, -30 + arm * 9);
    }
    stroke_hex(cr, 0xc8ccd4, 4);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 170, 470);
    cairo_arc(cr, 0, 0, 60, 0, 2 * M_PI);
    set_hex(cr, 0xe0f0f8, 0.25);
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x1a1a1a, 8);
    cairo_rotate(cr, 0.7);
    path_rounded_rect(cr, 62, -8, 90, 16, 6);
    fill_outlined(cr, 0x6a2a1a, 0x2a0a04, 1.5);
    cairo_restore(cr);
    cairo_arc(cr, 150, 450, 24, M_PI, 1.5 * M_PI);
    stroke_hex(cr, 0xffffff, 3, 0.7);
}

} // namespace grafika
