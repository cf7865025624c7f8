// An old sweet shop's wall: shelf on shelf of glass jars, each full of its own
// sweets (humbugs, gobstoppers, jelly beans, lollipops, liquorice, sugared
// almonds), with the brass scales and paper bags on the counter below.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

enum sweet_kind { gobstoppers, humbugs, jelly_beans, lollipops, liquorice, almonds, bonbons, sweet_kinds };

// One sweet of a kind at (x, y), about s across.
void sweet(cairo_t *cr, sweet_kind k, double x, double y, double s, pic_rng &r)
{
    switch (k) {
    case gobstoppers: {
        uint32_t c = hsv_hex(rng_real(r, 0, 360), 0.75, 0.95);
        fill_disc(cr, x, y, s * 0.5, c);
        fill_disc(cr, x - s * 0.15, y - s * 0.15, s * 0.15, mix_hex(c, 0xffffff, 0.6));
        break;
    }
    case humbugs:
        path_ellipse(cr, x, y, s * 0.5, s * 0.4);
        fill_hex(cr, 0x3a2418);
        for (int st = -1; st <= 1; st++) {
            cairo_move_to(cr, x + st * s * 0.2 - s * 0.1, y - s * 0.35);
            cairo_line_to(cr, x + st * s * 0.2 + s * 0.1, y + s * 0.35);
        }
        stroke_hex(cr, 0xf8f4e8, s * 0.1);
        break;
    case jelly_beans:
        path_ellipse_turned(cr, x, y, s * 0.45, s * 0.25, rng_real(r, 0, 3));
        fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.85, 0.9));
        break;
    case lollipops: {
        uint32_t c = hsv_hex(rng_real(r, 0, 360), 0.8, 0.95);
        fill_disc(cr, x, y, s * 0.55, c);
        cairo_new_path(cr);
        for (double t = 0; t < 4 * M_PI; t += 0.3)
            cairo_line_to(cr, x + s * 0.5 * t / (4 * M_PI) * std::cos(t), y + s * 0.5 * t / (4 * M_PI) * std::sin(t));
        stroke_hex(cr, 0xffffff, s * 0.08);
        break;
    }
    case liquorice:
        cairo_rectangle(cr, x - s * 0.4, y - s * 0.4, s * 0.8, s * 0.8);
        fill_hex(cr, 0x1a1418);
        cairo_rectangle(cr, x - s * 0.4, y - s * 0.12, s * 0.8, s * 0.24);
        fill_hex(cr, rng_int(r, 0, 1) ? 0xf8a0c0 : 0xf8e040);
        break;
    case almonds:
        path_ellipse_turned(cr, x, y, s * 0.45, s * 0.3, rng_real(r, 0, 3));
        fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.35, 1.0));
        break;
    default: // bonbons in twisted wrappers
    {
        uint32_t c = hsv_hex(rng_real(r, 0, 360), 0.7, 0.95);
        path_ellipse(cr, x, y, s * 0.32, s * 0.26);
        fill_hex(cr, c);
        for (int side = -1; side <= 1; side += 2) {
            double w[] = {x + side * s * 0.3, y, x + side * s * 0.6, y - s * 0.22, x + side * s * 0.6, y + s * 0.22};
            path_polygon(cr, w, 3);
            fill_hex(cr, mix_hex(c, 0xffffff, 0.3));
        }
        break;
    }
    }
}

// A glass jar of sweets standing on `base`: its shape (round, tall or
// square), the sweets heaped inside, the lid, a label with the price, and the
// light on the glass.
void jar(cairo_t *cr, double x, double base, double w, double h, int shape, sweet_kind k, pic_rng &r)
{
    double top = base - h;
    auto outline = [&] {
        if (shape == 0) {
            path_ellipse(cr, x, base - h * 0.48, w * 0.5, h * 0.48);
        } else {
            path_rounded_rect(cr, x - w / 2, top + h * 0.1, w, h * 0.9, shape == 1 ? w * 0.2 : w * 0.08);
        }
    };
    outline();
    fill_hex(cr, 0xe8f0f0, 0.35);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    double fill_top = top + h * rng_real(r, 0.15, 0.35);
    double s = std::fmax(10.0, w * 0.27);
    for (double sy = base - s * 0.4; sy > fill_top; sy -= s * 0.7)
        for (double sx = x - w / 2 + rng_real(r, 0, s * 0.5); sx < x + w / 2; sx += s * rng_real(r, 0.7, 0.95))
            sweet(cr, k, sx, sy + rng_real(r, -2, 2), s * rng_real(r, 0.85, 1.1), r);
    set_linear_rgba(cr, x - w / 2, 0, x + w / 2, 0, {{0, 1, 1, 1, 0.05}, {0.2, 1, 1, 1, 0.45}, {0.32, 1, 1, 1, 0.05}, {1, 0, 0, 0, 0.2}});
    cairo_paint(cr);
    cairo_restore(cr);
    outline();
    stroke_hex(cr, 0x5a7a7a, 1.5);
    // The lid, brass or red tin or a glass stopper.
    static const uint32_t lids[] = {0xc8a040, 0xc8302a, 0x2a6a4a, 0x3a5ab0};
    uint32_t lid = lids[rng_int(r, 0, 3)];
    if (shape == 0) {
        path_rounded_rect(cr, x - w * 0.28, top - 6, w * 0.56, 12, 4);
        fill_outlined(cr, lid, scale_hex(lid, 0.5), 1.2);
        fill_disc(cr, x, top - 9, 5, scale_hex(lid, 1.2));
    } else {
        path_rounded_rect(cr, x - w * 0.52, top + h * 0.04, w * 1.04, h * 0.1, 3);
        fill_outlined(cr, lid, scale_hex(lid, 0.5), 1.2);
    }
    // Its label, and the price chalked on it.
    path_rounded_rect(cr, x - w * 0.3, base - h * 0.42, w * 0.6, h * 0.2, 2);
    fill_outlined(cr, mix_hex(0xfbf4e0, 0xf0e0c0, rng_real(r, 0, 1)), 0x8a6a3a, 1);
    cairo_move_to(cr, x - w * 0.22, base - h * 0.33);
    cairo_rel_line_to(cr, w * rng_real(r, 0.25, 0.42), 0);
    stroke_hex(cr, 0x6a2a2a, 1.5);
    cairo_move_to(cr, x - w * 0.22, base - h * 0.27);
    cairo_rel_line_to(cr, w * rng_real(r, 0.15, 0.3), 0);
    stroke_hex(cr, 0x2a2a5a, 1.2);
}

} // namespace

void sweet_shop(cairo_t *cr, pic_rng &r)
{
    // Striped wallpaper behind the shelves, mint and cream.
    for (int x = 0; x < 800; x += 26) {
        cairo_rectangle(cr, x, 0, 13, 600);
        fill_hex(cr, 0xc8e8d8);
        cairo_rectangle(cr, x + 13, 0, 13, 600);
        fill_hex(cr, 0xf4f0e0);
        for (int y = 20 + (x / 26 % 2) * 30; y < 600; y += 60) // a sprig in the paper's pattern
            flower(cr, x + 19.5, y, 4, 5, 0xe890a8, 0xf8d040, 0.3);
    }
    // Four shelves of jars, every jar its own shape, size and sweets.
    static const double shelves[] = {112, 232, 352, 470};
    int n = 0;
    for (int sh = 0; sh < 4; sh++) {
        double base = shelves[sh];
        cairo_rectangle(cr, 0, base, 800, 12);
        fill_outlined(cr, 0x8a4a2a, 0x3a1a0a, 1.5);
        cairo_rectangle(cr, 0, base + 12, 800, 6);
        fill_hex(cr, 0x2a1408, 0.3);
        // Scalloped paper trim along the shelf's edge.
        static const uint32_t trims[] = {0xf8a8c0, 0xf8f0a0, 0xa8d8f8, 0xc8f0b0};
        for (int sc = 0; sc * 17 < 800; sc++) {
            cairo_arc(cr, sc * 17 + 8.5, base + 12, 8.5, 0, M_PI);
            fill_hex(cr, trims[(sc + sh) % 4]);
        }
        double x = rng_real(r, 2, 14);
        while (x < 800) {
            int shape = (n * 5 + sh) % 3;
            double w = shape == 0 ? rng_real(r, 62, 80) : rng_real(r, 50, 70);
            double h = shape == 1 ? rng_real(r, 96, 108) : rng_real(r, 72, 94);
            jar(cr, x + w / 2, base, w, h, shape, (sweet_kind)((n * 3 + sh) % sweet_kinds), r);
            x += w + rng_real(r, 2, 8);
            n++;
        }
    }
    // The counter: polished wood, brass scales with a heap of sweets on the
    // pan, striped paper bags ready, and a row of lollipops in a jar.
    cairo_rectangle(cr, 0, 488, 800, 112);
    set_linear(cr, 0, 488, 0, 600, {{0, 0xa8683a}, {1, 0x6a3a1a}});
    cairo_fill(cr);
    // The counter's glass front: trays of fudge, chocolates and bonbons.
    cairo_rectangle(cr, 10, 504, 780, 90);
    set_linear(cr, 0, 504, 800, 594, {{0, 0xf8f0e0}, {1, 0xe0d4c0}});
    cairo_fill(cr);
    for (int tray = 0; tray < 2; tray++) {
        double ty = 522 + tray * 44;
        cairo_rectangle(cr, 14, ty + 14, 772, 4);
        fill_hex(cr, 0xb8c0c8);
        // Each tray holds its goods in runs of one kind, on doilies.
        double tx = 26 + tray * 15 + rng_real(r, 0, 8);
        for (int run = 0; tx < 786; run++) {
            int kind = (run * 3 + tray) % 5, count = rng_int(r, 2, 4);
            for (int c = 0; c < count && tx < 786; c++, tx += rng_real(r, 26, 32)) {
                fill_disc(cr, tx, ty + 2, 13, 0xfbfaf4);
                if (kind == 0) { // squares of fudge
                    cairo_rectangle(cr, tx - 10, ty - 8, 20, 18);
                    fill_outlined(cr, mix_hex(0xe8c890, 0x8a5a2a, rng_real(r, 0, 1)), 0x5a3a1a, 1);
                } else if (kind == 1) { // chocolates with a swirl
                    fill_disc(cr, tx, ty, 10.5, mix_hex(0x5a2a14, 0x2a140a, rng_real(r, 0, 1)));
                    cairo_arc(cr, tx, ty - 1, 5, M_PI, 2 * M_PI);
                    stroke_hex(cr, 0xe8c8a0, 1.5);
                } else if (kind == 2) { // liquorice allsorts
                    sweet(cr, liquorice, tx, ty, 22, r);
                } else {
                    sweet(cr, kind == 3 ? bonbons : lollipops, tx, ty, 24, r);
                }
            }
            tx += 10;
        }
    }
    for (int g = 0; g < 5; g++) {
        double gx = 60 + g * 170;
        double pts[] = {gx, 504, gx + 30, 504, gx - 10, 594, gx - 40, 594};
        path_polygon(cr, pts, 4);
        fill_hex(cr, 0xffffff, 0.18);
    }
    cairo_rectangle(cr, 10, 504, 780, 90);
    stroke_hex(cr, 0x3a1a0a, 3);
    cairo_rectangle(cr, 0, 484, 800, 8);
    fill_hex(cr, 0x5a2a10);
    // Scales.
    cairo_rectangle(cr, 140, 440, 80, 44);
    fill_outlined(cr, 0xd8b040, 0x6a4a10, 1.5);
    path_ellipse(cr, 180, 436, 56, 10);
    fill_outlined(cr, 0xe8c860, 0x6a4a10, 1.5);
    for (int k = 0; k < 14; k++)
        sweet(cr, (sweet_kind)(k % sweet_kinds), 150 + (k % 7) * 10, 428 - (k / 7) * 8, 10, r);
    fill_disc(cr, 270, 470, 22, 0xf8f4e8);
    cairo_arc(cr, 270, 470, 22, 0, 2 * M_PI);
    stroke_hex(cr, 0x6a4a10, 2);
    cairo_move_to(cr, 270, 470);
    cairo_line_to(cr, 282, 456);
    stroke_hex(cr, 0xc8302a, 2);
    // Paper bags.
    for (int b = 0; b < 3; b++) {
        double bx = 330 + b * 40;
        cairo_move_to(cr, bx, 484);
        cairo_line_to(cr, bx + 4, 430);
        cairo_line_to(cr, bx + 30, 430);
        cairo_line_to(cr, bx + 34, 484);
        cairo_close_path(cr);
        fill_outlined(cr, 0xf8f4ea, 0x8a7a5a, 1);
        for (int st = 0; st < 4; st++) {
            cairo_rectangle(cr, bx + 6 + st * 7, 432, 3, 50);
            fill_hex(cr, b == 1 ? 0x3a8ad8 : 0xe8402a);
        }
    }
    // A jar of lollipops on the counter, their sticks up.
    for (int l = 0; l < 7; l++) {
        double lx = 560 + l * 14 + rng_real(r, -3, 3), ly = 400 + (l % 3) * 8;
        cairo_move_to(cr, lx, ly);
        cairo_line_to(cr, 590 + l * 4, 470);
        stroke_hex(cr, 0xf8f8f0, 2.5);
        sweet(cr, lollipops, lx, ly, 22, r);
    }
    path_rounded_rect(cr, 570, 440, 60, 46, 8);
    fill_hex(cr, 0xe8f0f0, 0.45);
    cairo_rectangle(cr, 570, 440, 60, 46);
    stroke_hex(cr, 0x5a7a7a, 1.5);
    // A stack of chocolate bars in their wrappers by the bell.
    static const uint32_t wrappers[] = {0x7a2a8a, 0xd8302a, 0x2a5ab0, 0xf0b020};
    for (int b = 0; b < 4; b++) {
        path_rounded_rect(cr, 66 + (b % 2) * 6, 474 - b * 9, 62, 10, 2);
        fill_outlined(cr, wrappers[b], 0x1a1a1a, 1);
        cairo_rectangle(cr, 88 + (b % 2) * 6, 474 - b * 9, 14, 10);
        fill_hex(cr, 0xd8c8a0);
    }
    // A bowl of wrapped toffees and the shop bell on the counter.
    path_ellipse(cr, 510, 478, 40, 12);
    fill_outlined(cr, 0x3a6ab0, 0x1a2a5a, 1.5);
    for (int t = 0; t < 9; t++)
        sweet(cr, bonbons, 482 + (t % 5) * 14, 470 - (t / 5) * 9, 16, r);
    cairo_arc(cr, 40, 476, 12, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fill_outlined(cr, 0xd8b040, 0x5a3a10, 1.2);
    fill_disc(cr, 40, 461, 3, 0x5a3a10);
    // The till.
    path_rounded_rect(cr, 680, 420, 100, 66, 6);
    fill_outlined(cr, 0x3a4a3a, 0x1a1a1a, 1.5);
    for (int k = 0; k < 12; k++)
        fill_disc(cr, 696 + (k % 4) * 22, 440 + (k / 4) * 14, 5, k % 5 ? 0xf4f0e0 : 0xd8302a);
    cairo_rectangle(cr, 690, 404, 80, 16);
    fill_outlined(cr, 0x2a2a2a, 0x1a1a1a, 1);
}

} // namespace grafika
