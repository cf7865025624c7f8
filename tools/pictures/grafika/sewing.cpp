// A sewing box open on the table, seen from above: compartments of buttons,
// reels of thread and skeins of silk, a tomato pincushion, scissors, a tape
// measure, and an embroidery hoop with its flowers half stitched.
#include "grafika.h"
#include <cmath>
#include <cstdio>

namespace grafika {
namespace {

// A button: rim and face of its colour, two or four holes, sometimes a shank.
void button(cairo_t *cr, double x, double y, double rad, uint32_t c, int holes)
{
    fill_disc(cr, x + 1.5, y + 1.5, rad, 0x2a1a10);
    fill_disc(cr, x, y, rad, scale_hex(c, 0.8));
    fill_disc(cr, x - rad * 0.05, y - rad * 0.05, rad * 0.78, c);
    if (holes == 0) {
        fill_disc(cr, x - rad * 0.25, y - rad * 0.25, rad * 0.25, mix_hex(c, 0xffffff, 0.5));
        return;
    }
    for (int h = 0; h < holes; h++) {
        double a = M_PI / 4 + h * 2 * M_PI / holes;
        fill_disc(cr, x + std::cos(a) * rad * 0.3, y + std::sin(a) * rad * 0.3, rad * 0.12, scale_hex(c, 0.45));
    }
}

// A reel of thread from above: the wound thread in rings round the wooden core.
void reel(cairo_t *cr, double x, double y, double rad, uint32_t thread)
{
    fill_disc(cr, x + 2, y + 2, rad, 0x2a1a10);
    fill_disc(cr, x, y, rad, 0xd8b888);
    fill_disc(cr, x, y, rad * 0.85, thread);
    for (int ring = 1; ring < 5; ring++) {
        cairo_arc(cr, x, y, rad * (0.4 + ring * 0.1), 0, 2 * M_PI);
        stroke_hex(cr, scale_hex(thread, ring % 2 ? 0.8 : 1.15), 0.8);
    }
    fill_disc(cr, x, y, rad * 0.35, 0xe8d0a0);
    fill_disc(cr, x, y, rad * 0.14, 0x3a2a1a);
}

// A skein of embroidery silk: a loop of strands with its two paper bands.
void skein(cairo_t *cr, double x, double y, double len, double turn, uint32_t c)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    path_rounded_rect(cr, -len / 2, -9, len, 18, 9);
    fill_hex(cr, c);
    for (int st = -3; st <= 3; st++) {
        cairo_move_to(cr, -len / 2 + 6, st * 2.2);
        cairo_line_to(cr, len / 2 - 6, st * 2.2);
    }
    stroke_hex(cr, scale_hex(c, 0.8), 0.7);
    for (int b = -1; b <= 1; b += 2) {
        cairo_rectangle(cr, b * len * 0.22 - 5, -10, 10, 20);
        fill_hex(cr, b < 0 ? 0xf8f4e8 : 0x2a3a6a);
    }
    cairo_restore(cr);
}

} // namespace

void sewing_box(cairo_t *cr, pic_rng &r)
{
    // The table under the box: old pine, lit from the upper left.
    for (int p = 0; p < 8; p++)
        wood_board(cr, 0, p * 75, 800, 75, mix_hex(0xc89a62, 0xb0824e, rng_real(r, 0, 1)), r, true);
    // Fat quarters of printed cotton folded in a pile at the top of the table.
    static const uint32_t cottons[] = {0xe85a6a, 0x4a8ad8, 0xf0c030, 0x5ab86a, 0xb86ad8, 0xf08a3a};
    for (int f = 0; f < 6; f++) {
        double fx = 572 + f * 36, fy = 2 + (f % 2) * 6;
        cairo_save(cr);
        cairo_rectangle(cr, fx, fy, 40, 64);
        cairo_clip_preserve(cr);
        fill_hex(cr, cottons[f]);
        for (int d = 0; d < 14; d++) {
            double dx = fx + (d % 3) * 14 + (d / 3 % 2) * 7 + 4, dy = fy + (d / 3) * 13 + 6;
            if (f % 3 == 0)
                fill_disc(cr, dx, dy, 3, 0xf8f4ea);
            else if (f % 3 == 1)
                flower(cr, dx, dy, 5, 5, 0xf8f4ea, 0xf8d040, d);
            else {
                cairo_move_to(cr, dx - 5, dy);
                cairo_line_to(cr, dx + 5, dy);
                stroke_hex(cr, 0xf8f4ea, 2);
            }
        }
        cairo_restore(cr);
        cairo_rectangle(cr, fx, fy, 40, 64);
        stroke_hex(cr, 0x2a1a10, 1);
    }
    // Pins dropped by the box.
    for (int p = 0; p < 10; p++) {
        double py = 30 + p * 56 + rng_real(r, -10, 10), px = rng_real(r, 2, 16);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + rng_real(r, -4, 4), py + 18);
        stroke_hex(cr, 0xc8ccd4, 1.2);
        fill_disc(cr, px, py, 2.5, hsv_hex(p * 47.0, 0.8, 0.9));
    }
    // The box, and its compartments of unequal sizes, filling the left of the
    // picture to its edges.
    cairo_save(cr);
    cairo_scale(cr, 572.0 / 540, 600.0 / 560);
    cairo_translate(cr, -20, -20);
    cairo_rectangle(cr, 20, 20, 540, 560);
    fill_outlined(cr, 0x6a3a1e, 0x2a1408, 3);
    struct bay {
        double x, y, w, h;
        int holds; // 0 buttons, 1 reels, 2 skeins, 3 pins and needles, 4 big buttons
    };
    static const bay bays[] = {{34, 34, 250, 170, 0}, {294, 34, 252, 120, 1}, {294, 164, 252, 130, 2},
                               {34, 214, 120, 170, 3}, {164, 214, 120, 170, 4}, {294, 304, 252, 130, 0},
                               {34, 394, 250, 172, 1}, {294, 444, 252, 122, 4}};
    for (const bay &b : bays) {
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        set_linear(cr, b.x, b.y, b.x + b.w, b.y + b.h, {{0, 0x9a2a3a}, {1, 0x6a1a2a}}); // the box's velvet lining
        cairo_fill(cr);
        cairo_save(cr);
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        cairo_clip(cr);
        switch (b.holds) {
        case 0:
        case 4: {
            double step = b.holds == 4 ? 30 : 19;
            for (double y = b.y + step * 0.5; y < b.y + b.h; y += step * 0.82)
                for (double x = b.x + step * 0.5 + rng_real(r, -4, 4); x < b.x + b.w; x += step * rng_real(r, 0.8, 1.0))
                    button(cr, x + rng_real(r, -3, 3), y + rng_real(r, -3, 3), step * rng_real(r, 0.38, 0.52),
                           hsv_hex(rng_real(r, 0, 360), rng_real(r, 0.3, 0.9), rng_real(r, 0.5, 1.0)),
                           rng_int(r, 0, 2) == 0 ? 0 : rng_int(r, 0, 1) ? 2 : 4);
            break;
        }
        case 1:
            for (double y = b.y + 26; y < b.y + b.h; y += 46)
                for (double x = b.x + 26 + rng_real(r, -3, 3); x < b.x + b.w; x += 48)
                    reel(cr, x, y + rng_real(r, -3, 3), rng_real(r, 19, 23), hsv_hex(rng_real(r, 0, 360), 0.7, 0.9));
            break;
        case 2:
            for (int k = 0; k < 14; k++)
                skein(cr, b.x + 20 + (k % 4) * 62 + rng_real(r, -6, 6), b.y + 18 + (k / 4) * 34 + rng_real(r, -4, 4),
                      rng_real(r, 60, 80), rng_real(r, -0.3, 0.3), hsv_hex(k * 26.0, 0.65, 0.95));
            break;
        default: // pins in a tomato cushion, needles, a thimble
            fill_disc(cr, b.x + 60, b.y + 60, 44, 0xd82a2a);
            for (int seg = 0; seg < 6; seg++) {
                cairo_move_to(cr, b.x + 60, b.y + 60);
                cairo_line_to(cr, b.x + 60 + 44 * std::cos(seg * M_PI / 3), b.y + 60 + 44 * std::sin(seg * M_PI / 3));
            }
            stroke_hex(cr, 0x8a1010, 1.5);
            path_star(cr, b.x + 60, b.y + 60, 12, 5, 5, 0);
            fill_hex(cr, 0x3a8a2a);
            for (int p = 0; p < 16; p++) {
                double a = rng_real(r, 0, 2 * M_PI), d = rng_real(r, 8, 38);
                fill_disc(cr, b.x + 60 + std::cos(a) * d, b.y + 60 + std::sin(a) * d, 3.5,
                          hsv_hex(rng_real(r, 0, 360), 0.8, 0.95));
            }
            for (int n = 0; n < 4; n++) {
                cairo_move_to(cr, b.x + 14 + n * 10, b.y + 118);
                cairo_line_to(cr, b.x + 30 + n * 10, b.y + 160);
                stroke_hex(cr, 0xc8ccd4, 1.6);
            }
            // Pins stuck in the velvet down the side, and a little bobbin.
            for (int pn = 0; pn < 6; pn++) {
                double py = b.y + 10 + pn * 17 + (pn % 2) * 5;
                cairo_move_to(cr, b.x + 4, py);
                cairo_line_to(cr, b.x + 14, py + 8);
                stroke_hex(cr, 0xc8ccd4, 1.2);
                fill_disc(cr, b.x + 4, py, 3, hsv_hex(pn * 70.0, 0.85, 0.95));
            }
            fill_disc(cr, b.x + 10, b.y + 128 + 20, 8, 0xf0b020);
            fill_disc(cr, b.x + 10, b.y + 148, 3, 0x3a2a1a);
            // Safety pins, a cake of tailor's chalk, a bobbin of elastic.
            for (int sp = 0; sp < 4; sp++) {
                double sx = b.x + 14 + sp * 26, sy = b.y + 108;
                path_rounded_rect(cr, sx, sy, 8, 26, 4);
                stroke_hex(cr, 0xc8ccd4, 1.5);
                fill_disc(cr, sx + 4, sy, 3, 0xd8b040);
            }
            cairo_rectangle(cr, b.x + 70, b.y + 20, 36, 14);
            fill_outlined(cr, 0x3a8ad8, 0x1a3a6a, 1);
            fill_disc(cr, b.x + 20, b.y + 22, 10, 0xf8f4ea);
            fill_disc(cr, b.x + 20, b.y + 22, 4, 0x6a4a2a);
            fill_disc(cr, b.x + 92, b.y + 138, 14, 0xa8acb4);
            for (int d = 0; d < 12; d++)
                fill_disc(cr, b.x + 88 + (d % 4) * 3, b.y + 132 + (d / 4) * 4, 0.8, 0x4a4a52);
            break;
        }
        cairo_restore(cr);
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        stroke_hex(cr, 0x3a1a0a, 4);
    }
    cairo_restore(cr);
    // The embroidery hoop on the table, its flowers half stitched, the
    // needle left in with its thread.
    const double hx = 680, hy = 190, hr = 105;
    fill_disc(cr, hx + 4, hy + 5, hr + 8, 0x2a1a10);
    fill_disc(cr, hx, hy, hr + 6, 0xd8b078);
    fill_disc(cr, hx, hy, hr, 0xf8f4ea);
    for (int k = 0; k < 7; k++) {
        double a = k * 2 * M_PI / 7, fx = hx + std::cos(a) * 54, fy = hy + std::sin(a) * 54;
        uint32_t petal = k % 3 == 0 ? 0xe8406a : k % 3 == 1 ? 0x4a7ad8 : 0xf0b020;
        if (k < 5)
            flower(cr, fx, fy, 18, 6, petal, 0xf8d040, a);
        else
            for (int d = 0; d < 6; d++) { // still only drawn in pencil
                double b = d * M_PI / 3;
                path_ellipse_turned(cr, fx + std::cos(b) * 9, fy + std::sin(b) * 9, 9, 5, b);
                stroke_hex(cr, 0x9a9a9a, 0.8);
            }
        cairo_move_to(cr, hx + std::cos(a) * 30, hy + std::sin(a) * 30);
        cairo_line_to(cr, fx, fy);
        stroke_hex(cr, 0x3a8a3a, 2.5);
        leaf(cr, hx + std::cos(a) * 38, hy + std::sin(a) * 38, 12, a + 0.8, 0x4a9a3a);
    }
    fill_disc(cr, hx, hy, 16, 0xf0b020);
    // A ring of French knots and a stitched border near the hoop's edge.
    for (int k = 0; k < 36; k++) {
        double a = k * 2 * M_PI / 36;
        fill_disc(cr, hx + std::cos(a) * 88, hy + std::sin(a) * 88, 3,
                  k % 3 == 0 ? 0xe8406a : k % 3 == 1 ? 0x4a9a3a : 0xf0b020);
    }
    for (int k = 0; k < 7; k++) {
        double a = (k + 0.5) * 2 * M_PI / 7;
        leaf(cr, hx + std::cos(a) * 24, hy + std::sin(a) * 24, 14, a, 0x6ab84a);
    }
    cairo_arc(cr, hx, hy, hr + 3, 0, 2 * M_PI);
    stroke_hex(cr, 0x8a6a3a, 2);
    cairo_rectangle(cr, hx - 8, hy - hr - 16, 16, 14);
    fill_outlined(cr, 0xb8b8c0, 0x4a4a52, 1);
    cairo_move_to(cr, hx + 60, hy + 40);
    cairo_line_to(cr, hx + 96, hy + 96);
    stroke_hex(cr, 0xd8dce4, 2);
    cairo_move_to(cr, hx + 60, hy + 40);
    cairo_curve_to(cr, hx + 40, hy + 120, hx + 110, hy + 140, hx + 80, hy + 210);
    stroke_hex(cr, 0xe8406a, 1.5);
    // Scissors, open, their handles painted black.
    cairo_save(cr);
    cairo_translate(cr, 650, 420);
    cairo_rotate(cr, -0.5);
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_rotate(cr, s * 0.18);
        double blade[] = {0, -4, 120, 0, 0, 4};
        path_polygon(cr, blade, 3);
        fill_outlined(cr, 0xc8ccd4, 0x4a4a52, 1.2);
        cairo_arc(cr, -26, s * 14, 14, 0, 2 * M_PI);
        stroke_hex(cr, 0x1a1a1a, 6);
        cairo_restore(cr);
    }
    fill_disc(cr, 0, 0, 4, 0x6a6a72);
    cairo_restore(cr);
    // The tape measure, a coil of yellow with its end unrolled.
    fill_disc(cr, 640, 530, 36, 0x3a8ad8);
    fill_disc(cr, 640, 530, 26, 0xf8d030);
    for (int ring = 1; ring < 5; ring++) {
        cairo_arc(cr, 640, 530, 6 + ring * 5, 0, 2 * M_PI);
        stroke_hex(cr, 0xc8a020, 0.8);
    }
    cairo_move_to(cr, 676, 530);
    cairo_curve_to(cr, 720, 520, 760, 560, 790, 500);
    stroke_hex(cr, 0xf8d030, 14);
    for (int m = 0; m < 14; m++) {
        double t = m / 13.0;
        double px = 676 + (790 - 676) * t, py = 530 + (500 - 530) * t + 20 * std::sin(t * M_PI);
        cairo_move_to(cr, px, py - 6);
        cairo_line_to(cr, px, py - (m % 2 ? 2 : 0));
        stroke_hex(cr, 0x1a1a1a, 1);
    }
    // Buttons and reels spilled over the table, a thimble, a ribbon unwound.
    reel(cr, 600, 320, 22, 0x2a8a4a);
    reel(cr, 760, 330, 20, 0xd8302a);
    reel(cr, 740, 455, 18, 0x7a4ab0);
    for (int k = 0; k < 42; k++)
        button(cr, 585 + (k % 7) * 31 + rng_real(r, -10, 10), 300 + (k / 7) * 45 + rng_real(r, 0, 30), rng_real(r, 7, 12),
               hsv_hex(rng_real(r, 0, 360), 0.7, 0.9), k % 3 ? 4 : 2);
    cairo_move_to(cr, 580, 600);
    cairo_curve_to(cr, 620, 560, 600, 470, 660, 470);
    cairo_curve_to(cr, 720, 470, 700, 400, 790, 390);
    stroke_hex(cr, 0x3ab0c8, 8);
    // A ball of wool with its knitting needles through it.
    fill_disc(cr, 676, 574, 24, 0x9ac84a);
    for (int w = 0; w < 7; w++) {
        cairo_arc(cr, 676, 574, 22, w * 0.9, w * 0.9 + 1.8);
        stroke_hex(cr, 0x6a9a2a, 1.5);
        cairo_move_to(cr, 656 + w * 6, 556);
        cairo_curve_to(cr, 660 + w * 6, 570, 652 + w * 6, 584, 664 + w * 6, 594);
        stroke_hex(cr, 0xb8e070, 1.2);
    }
    cairo_move_to(cr, 640, 546);
    cairo_line_to(cr, 716, 596);
    cairo_move_to(cr, 650, 600);
    cairo_line_to(cr, 712, 540);
    stroke_hex(cr, 0xd8a040, 3);
    // A tin of pins and a pair of spectacles left by the box.
    fill_disc(cr, 752, 566, 30, 0x6a6a72);
    fill_disc(cr, 752, 566, 26, 0xc8a040);
    for (int p = 0; p < 18; p++) {
        double a = p * 2.4, d = 4 + (p % 5) * 4;
        fill_disc(cr, 752 + std::cos(a) * d, 566 + std::sin(a) * d, 2.5, hsv_hex(p * 40.0, 0.8, 0.95));
    }
    for (int lens = 0; lens < 2; lens++) {
        cairo_arc(cr, 628 + lens * 40, 250, 15, 0, 2 * M_PI);
        fill_hex(cr, 0xe0f0f8, 0.35);
        cairo_arc(cr, 628 + lens * 40, 250, 15, 0, 2 * M_PI);
        stroke_hex(cr, 0x3a2a1a, 2.5);
    }
    cairo_move_to(cr, 643, 250);
    cairo_line_to(cr, 653, 250);
    cairo_move_to(cr, 613, 248);
    cairo_line_to(cr, 590, 236);
    cairo_move_to(cr, 683, 248);
    cairo_line_to(cr, 706, 236);
    stroke_hex(cr, 0x3a2a1a, 2.5);
}

} // namespace grafika
