// An old sweet shop's counter seen from above: the pick-and-mix tray, an open
// jar of gobstoppers, the brass scales heaped with humbugs, paper bags and
// cones spilling their sweets, chocolates in their cases and fudge on its
// board, lollipops, coins and the shop bell.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

enum sweet_kind { gobstoppers, humbugs, jelly_beans, lollipops, liquorice, almonds, bonbons, sweet_kinds };

// One sweet of a kind at (x, y), about s across, of a colour near `hue`
// (degrees), or of any colour when it is below 0.
void sweet(cairo_t *cr, sweet_kind k, double x, double y, double s, pic_rng &r, double hue = -1)
{
    auto colour = [&](double sat, double val) {
        return hsv_hex(hue < 0 ? rng_real(r, 0, 360) : std::fmod(hue + rng_real(r, -18, 18) + 360, 360), sat, val);
    };
    switch (k) {
    case gobstoppers: {
        uint32_t c = colour(0.75, 0.95);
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
        fill_hex(cr, colour(0.85, 0.9));
        break;
    case lollipops: {
        uint32_t c = colour(0.8, 0.95);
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
        fill_hex(cr, colour(0.35, 1.0));
        break;
    default: // bonbons in twisted wrappers
    {
        uint32_t c = colour(0.7, 0.95);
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

// A board of oak along the counter, x..x+w by y..y+h: the broad flame of
// its figure in waves of darker and lighter wood running along it.
void oak_board(cairo_t *cr, double x, double y, double w, double h, uint32_t oak, pic_rng &r)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    fill_hex(cr, oak);
    int bands = 2 + (int)(h / 12);
    for (int k = 0; k < bands; k++) {
        double off = y + (k + rng_real(r, 0, 1)) * h / bands, amp = rng_real(r, 4, 12);
        double wave = rng_real(r, 14, 40), phase = rng_real(r, 0, 6), thick = rng_real(r, 3, 8);
        for (double t = x; t <= x + w + 6; t += 6) {
            double u = off + amp * std::sin((t - x) / wave + phase) + 0.4 * amp * std::sin((t - x) / (wave * 0.37) + k);
            t == x ? cairo_move_to(cr, t, u) : cairo_line_to(cr, t, u);
        }
        stroke_hex(cr, k % 2 ? scale_hex(oak, 0.72) : mix_hex(oak, 0xffe0b0, 0.25), thick, 0.75);
    }
    cairo_restore(cr);
}

// Sweets heaped loosely over the current path, which is cleared: rows of
// `kind` about s across, jostled, with a shadow beneath each.
void heap_in_path(cairo_t *cr, sweet_kind kind, double x0, double y0, double x1, double y1, double s, double hue, pic_rng &r)
{
    cairo_save(cr);
    cairo_clip(cr);
    for (double y = y0 + s * 0.3; y < y1 + s * 0.5; y += s * 0.72)
        for (double x = x0 + rng_real(r, -s * 0.5, 0); x < x1 + s * 0.5; x += s * rng_real(r, 0.68, 0.9)) {
            double sx = x + rng_real(r, -3, 3), sy = y + rng_real(r, -3, 3), sz = s * rng_real(r, 0.85, 1.1);
            fill_disc(cr, sx + 2, sy + 2.5, sz * 0.45, 0x1a0a04);
            sweet(cr, kind, sx, sy, sz, r, hue);
        }
    cairo_restore(cr);
}

// A sweet lying loose on the counter with its small shadow.
void loose_sweet(cairo_t *cr, double x, double y, double s, pic_rng &r)
{
    sweet_kind k = (sweet_kind)rng_int(r, 0, sweet_kinds - 1);
    if (k == lollipops)
        k = gobstoppers;
    fill_disc(cr, x + 2, y + 3, s * 0.42, 0x3a1a08);
    sweet(cr, k, x, y, s, r);
}

// A paper cone lying on the counter from its point at (x, y) towards `turn`,
// striped in `stripe`, its sweets spilling out of the open end.
void paper_cone(cairo_t *cr, double x, double y, double turn, uint32_t stripe, sweet_kind k, double hue, pic_rng &r)
{
    double len = 120, half = 38;
    double c = std::cos(turn), sn = std::sin(turn);
    auto at = [&](double u, double v, double &px, double &py) {
        px = x + u * c - v * sn;
        py = y + u * sn + v * c;
    };
    double pts[6];
    at(0, 0, pts[0], pts[1]);
    at(len, -half, pts[2], pts[3]);
    at(len, half, pts[4], pts[5]);
    double sh[6] = {pts[0] + 4, pts[1] + 5, pts[2] + 4, pts[3] + 5, pts[4] + 4, pts[5] + 5};
    path_polygon(cr, sh, 3);
    fill_hex(cr, 0x2a1206, 0.35);
    path_polygon(cr, pts, 3);
    fill_hex(cr, 0xf8f2e4);
    cairo_save(cr);
    path_polygon(cr, pts, 3);
    cairo_clip(cr);
    for (int st = 0; st < 7; st++) {
        double q[8];
        at(st * 18 + 6, -60, q[0], q[1]);
        at(st * 18 + 15, -60, q[2], q[3]);
        at(st * 18 + 15 - 20, 60, q[4], q[5]);
        at(st * 18 + 6 - 20, 60, q[6], q[7]);
        path_polygon(cr, q, 4);
        fill_hex(cr, stripe);
    }
    cairo_restore(cr);
    path_polygon(cr, pts, 3);
    stroke_hex(cr, 0x8a7a5a, 1.2);
    // The mouth, and the sweets run out of it in a fan.
    double mx, my;
    at(len, 0, mx, my);
    path_ellipse_turned(cr, mx, my, 9, half, turn);
    fill_outlined(cr, 0x5a3a1a, 0x8a7a5a, 1.2);
    for (int k2 = 0; k2 < 16; k2++) {
        double u = len + 10 + std::pow(rng_real(r, 0, 1), 0.7) * 70, v = rng_real(r, -1, 1) * (half + (u - len) * 0.5);
        double px, py;
        at(u, v, px, py);
        fill_disc(cr, px + 2, py + 3, 8, 0x3a1a08);
        sweet(cr, k, px, py, rng_real(r, 17, 21), r, hue);
    }
}

} // namespace

void sweet_shop(cairo_t *cr, pic_rng &r)
{
    // The counter: oak boards of many widths, butted end to end at joints
    // that never line up, with the odd knot, in the light of the shop window
    // on the left.
    for (double y = -10; y < 600;) {
        double h = rng_real(r, 28, 64);
        for (double x = -rng_real(r, 0, 300); x < 800;) {
            double w = rng_real(r, 180, 460);
            uint32_t oak = mix_hex(0xc88c50, 0x7a4a22, rng_real(r, 0, 1));
            oak_board(cr, x, y, w, h - 1.5, oak, r);
            cairo_rectangle(cr, x + w - 1.5, y, 1.5, h);
            fill_hex(cr, 0x3a1a08, 0.8);
            if (rng_int(r, 0, 2) == 0) {
                double kx = x + rng_real(r, 20, w - 20), ky = y + h * rng_real(r, 0.3, 0.7);
                for (int ring = 3; ring >= 0; ring--) {
                    path_ellipse(cr, kx, ky, 4 + ring * 5, 2.5 + ring * 1.8);
                    stroke_hex(cr, scale_hex(oak, 0.6 + ring * 0.08), 1.2);
                }
                path_ellipse(cr, kx, ky, 4, 2.5);
                fill_hex(cr, scale_hex(oak, 0.45));
            }
            x += w;
        }
        cairo_rectangle(cr, 0, y + h - 1.5, 800, 1.5);
        fill_hex(cr, 0x3a1a08, 0.8);
        y += h;
    }
    cairo_rectangle(cr, 0, 0, 800, 600);
    set_radial_rgba(cr, -100, 300, 50, -100, 300, 1000, {{0, 1, 0.95, 0.8, 0.22}, {0.5, 1, 0.9, 0.7, 0}, {1, 0.1, 0.05, 0.0, 0.35}});
    cairo_fill(cr);

    // Bootlaces of liquorice, black and strawberry, left lying in loops
    // below the tray.
    for (int lace = 0; lace < 2; lace++) {
        double y0 = 190 + lace * 16, ph = lace * 2.2;
        for (int pass = 0; pass < 2; pass++) {
            for (double x = 10; x <= 620; x += 5) {
                double y = y0 + 9 * std::sin(x / 23.0 + ph) + 5 * std::sin(x / 9.0 + ph * 3);
                x == 10 ? cairo_move_to(cr, x + (pass ? 0 : 2), y + (pass ? 0 : 3)) : cairo_line_to(cr, x + (pass ? 0 : 2), y + (pass ? 0 : 3));
            }
            stroke_hex(cr, pass ? (lace ? 0xd8303a : 0x1a1418) : 0x2a1206, 5, pass ? 1.0 : 0.35);
        }
    }
    // The pick-and-mix tray along the back: two rows of compartments, each
    // with its own sweets, and a scoop left in two of them.
    path_rounded_rect(cr, 24, -12, 760, 190, 12);
    fill_hex(cr, 0x2a1206, 0.35);
    path_rounded_rect(cr, 16, -20, 760, 190, 12);
    fill_outlined(cr, 0xe8ecec, 0x8a9a9a, 2);
    static const sweet_kind tray_kinds[] = {jelly_beans, humbugs, gobstoppers, almonds, liquorice, bonbons, gobstoppers,
                                            bonbons, almonds, jelly_beans, liquorice, gobstoppers, humbugs, almonds};
    static const double tray_hues[] = {-1, 0, 350, 190, 0, 45, 120, 280, 60, 20, 0, 50, 0, 320};
    for (int c = 0; c < 14; c++) {
        double w = c % 7 == 6 ? 100 : 106, x = 26 + (c % 7) * 107, y = (c / 7) * 81 - 2;
        path_rounded_rect(cr, x, y, w, 72, 6);
        fill_hex(cr, 0xc8d0d0);
        path_rounded_rect(cr, x + 2, y + 2, w - 4, 68, 5);
        heap_in_path(cr, tray_kinds[c], x, y, x + w, y + 72, c % 3 ? 20 : 24, tray_hues[c], r);
        path_rounded_rect(cr, x, y, w, 72, 6);
        stroke_hex(cr, 0x9aa8a8, 2);
    }
    // A price ticket clipped to the tray's front under every compartment,
    // the price in red ink and the name in blue.
    static const uint32_t cards[] = {0xfbf8ee, 0xf8e8a0, 0xf8c8d8, 0xc8ecd0, 0xc8dcf8, 0xfbf8ee, 0xf8d0a0};
    for (int c = 0; c < 7; c++) {
        double tw = rng_real(r, 40, 60), th = rng_real(r, 26, 36);
        double tx = 30 + c * 107 + rng_real(r, 0, 100 - tw), ty = rng_real(r, 160, 170), turn = rng_real(r, -0.3, 0.3);
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_rotate(cr, turn);
        cairo_rectangle(cr, 3, 4, tw, th);
        fill_hex(cr, 0x2a1206, 0.35);
        cairo_rectangle(cr, 0, 0, tw, th);
        fill_outlined(cr, cards[c], 0x8a7a5a, 1);
        if (c % 2) {
            cairo_rectangle(cr, 0, 0, tw, 6);
            fill_hex(cr, c % 4 == 1 ? 0xc8302a : 0x2a6a4a);
        }
        cairo_move_to(cr, 6, 13);
        cairo_rel_line_to(cr, rng_real(r, 0.4, 0.8) * tw, 0);
        stroke_hex(cr, 0x2a3a8a, 2);
        cairo_move_to(cr, 8, th - 7);
        for (int d = 0; d < 1 + c % 3; d++)
            cairo_rel_curve_to(cr, 2, -7, 7, -7, 8, 0);
        stroke_hex(cr, 0xc8302a, 2.5);
        fill_disc(cr, tw / 2, 0, 3, 0x8a9a9a);
        cairo_restore(cr);
    }
    for (int sc = 0; sc < 2; sc++) {
        double x = sc ? 560 : 160, y = sc ? 130 : 42;
        path_ellipse(cr, x, y, 20, 14);
        fill_outlined(cr, 0xd8dcdc, 0x6a7a7a, 1.5);
        cairo_move_to(cr, x + 18, y + 4);
        cairo_line_to(cr, x + 60, y + 22);
        stroke_hex(cr, 0x6a7a7a, 7);
        cairo_move_to(cr, x + 18, y + 4);
        cairo_line_to(cr, x + 60, y + 22);
        stroke_hex(cr, 0xc8cccc, 4);
    }

    // The shopkeeper's pencil.
    cairo_move_to(cr, 600, 196);
    cairo_line_to(cr, 700, 186);
    stroke_hex(cr, 0x2a1206, 8, 0.35);
    cairo_move_to(cr, 598, 192);
    cairo_line_to(cr, 690, 182);
    stroke_hex(cr, 0x3a6a3a, 7);
    cairo_move_to(cr, 690, 182);
    cairo_line_to(cr, 704, 181);
    stroke_hex(cr, 0xe8c890, 5);
    // An open jar of gobstoppers, its lid beside it.
    fill_disc(cr, 128, 336, 98, 0x2a1206);
    cairo_arc(cr, 122, 330, 96, 0, 2 * M_PI);
    fill_hex(cr, 0xd8e8e8);
    cairo_arc(cr, 122, 330, 84, 0, 2 * M_PI);
    heap_in_path(cr, gobstoppers, 38, 246, 206, 414, 26, -1, r);
    cairo_arc(cr, 122, 330, 84, 0, 2 * M_PI);
    stroke_hex(cr, 0x8aa0a0, 3);
    cairo_arc(cr, 122, 330, 96, 0, 2 * M_PI);
    stroke_hex(cr, 0x6a8a8a, 2);
    cairo_arc(cr, 122, 330, 92, 3.6, 4.6);
    stroke_hex(cr, 0xffffff, 4, 0.8);
    fill_disc(cr, 262, 248, 44, 0x2a1206);
    fill_disc(cr, 258, 244, 42, 0xc8302a);
    cairo_arc(cr, 258, 244, 34, 0, 2 * M_PI);
    stroke_hex(cr, 0x8a1a14, 2);
    fill_disc(cr, 258, 244, 12, 0xd8b040);
    cairo_arc(cr, 254, 240, 30, 3.4, 4.4);
    stroke_hex(cr, 0xf8a090, 3);

    // The brass scales: the pan heaped with humbugs, the dial beside it,
    // and the weights in a row.
    // The base stands a little askew, its maker's plate at one corner.
    cairo_save(cr);
    cairo_translate(cr, 397, 341);
    cairo_rotate(cr, 0.14);
    path_rounded_rect(cr, -79, -79, 170, 170, 10);
    fill_hex(cr, 0x2a1206, 0.35);
    path_rounded_rect(cr, -85, -85, 170, 170, 10);
    set_linear(cr, -85, -85, 85, 85, {{0, 0xd8b048}, {0.5, 0xa88028}, {1, 0x8a6a20}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x5a4010, 2);
    path_rounded_rect(cr, -78, 56, 60, 22, 3);
    fill_outlined(cr, 0xf0e4c0, 0x5a4010, 1);
    cairo_move_to(cr, -72, 67);
    cairo_rel_line_to(cr, 48, 0);
    stroke_hex(cr, 0x2a2a2a, 2);
    fill_disc(cr, 70, -70, 4, 0x5a4010);
    fill_disc(cr, 70, 70, 4, 0x5a4010);
    cairo_restore(cr);
    cairo_arc(cr, 397, 341, 78, 0, 2 * M_PI);
    set_radial(cr, 380, 320, 4, 397, 341, 78, {{0, 0xf8e090}, {0.7, 0xd8b040}, {1, 0x9a7020}});
    cairo_fill(cr);
    // A quarter of humbugs, and the bonbons on top of them still to weigh.
    cairo_arc(cr, 397, 341, 62, 0, 2 * M_PI);
    heap_in_path(cr, humbugs, 335, 279, 459, 403, 22, -1, r);
    for (int b = 0; b < 9; b++) {
        double a = rng_real(r, 0, 2 * M_PI), d = std::sqrt(rng_real(r, 0, 1)) * 48;
        double bx = 397 + d * std::cos(a), by = 341 + d * std::sin(a);
        fill_disc(cr, bx + 2, by + 3, 8, 0x1a0a04);
        sweet(cr, b % 3 ? bonbons : gobstoppers, bx, by, 24, r);
    }
    cairo_arc(cr, 397, 341, 78, 0, 2 * M_PI);
    stroke_hex(cr, 0x6a4a10, 2);
    fill_disc(cr, 532, 292, 34, 0x5a4010);
    fill_disc(cr, 530, 290, 32, 0xf8f4e8);
    for (int t = 0; t < 12; t++) {
        double a = t * M_PI / 6;
        cairo_move_to(cr, 530 + 26 * std::cos(a), 290 + 26 * std::sin(a));
        cairo_line_to(cr, 530 + 30 * std::cos(a), 290 + 30 * std::sin(a));
    }
    stroke_hex(cr, 0x2a2a2a, 1.5);
    cairo_move_to(cr, 530, 290);
    cairo_line_to(cr, 548, 276);
    stroke_hex(cr, 0xc8302a, 2.5);
    for (int w = 0; w < 5; w++) {
        double wr = 16 - w * 2.5, wx = 506 + w * 26 + (w ? 6 : 0), wy = 352;
        fill_disc(cr, wx + 2, wy + 3, wr, 0x2a1206);
        fill_disc(cr, wx, wy, wr, 0xc8a040);
        cairo_arc(cr, wx, wy, wr * 0.6, 0, 2 * M_PI);
        stroke_hex(cr, 0x8a6a20, 1.2);
        fill_disc(cr, wx, wy, wr * 0.25, 0xe8d080);
    }

    // Paper cones spilling jelly beans and bonbons, and three bags.
    paper_cone(cr, 620, 214, 2.1, 0xe8402a, jelly_beans, -1, r);
    paper_cone(cr, 790, 420, 3.6, 0x3a8ad8, bonbons, 200, r);
    for (int b = 0; b < 3; b++) {
        double bx = 650 + b * 44, by = 228 + (b % 2) * 14;
        path_rounded_rect(cr, bx + 4, by + 5, 38, 70, 3);
        fill_hex(cr, 0x2a1206, 0.3);
        path_rounded_rect(cr, bx, by, 38, 70, 3);
        fill_outlined(cr, 0xf8f4ea, 0x8a7a5a, 1);
        for (int st = 0; st < 4; st++) {
            cairo_rectangle(cr, bx + 4 + st * 9, by + 2, 4, 66);
            fill_hex(cr, b == 1 ? 0x2a9a5a : 0xd83a6a);
        }
        cairo_rectangle(cr, bx, by, 38, 10);
        fill_hex(cr, 0xe8dcc0);
    }

    // In front: chocolates in fluted cases on a tray, fudge on its board,
    // lollipops, coins and the bell.
    path_rounded_rect(cr, 26, 462, 300, 160, 8);
    fill_hex(cr, 0x2a1206, 0.35);
    path_rounded_rect(cr, 20, 456, 300, 160, 8);
    fill_outlined(cr, 0x3a5a8a, 0x1a2a4a, 2);
    for (int c = 0; c < 24; c++) {
        double cx = 46 + (c % 6) * 48 + (c / 6 % 2) * 12 + rng_real(r, -6, 6), cy = 482 + (c / 6) * 37 + rng_real(r, -5, 5);
        if (c == 4 || c == 15)
            continue; // already sold
        for (int f = 0; f < 14; f++) {
            double a = f * M_PI / 7;
            cairo_line_to(cr, cx + (f % 2 ? 18 : 16) * std::cos(a), cy + (f % 2 ? 16 : 14.5) * std::sin(a));
        }
        cairo_close_path(cr);
        fill_hex(cr, rng_int(r, 0, 2) ? 0x8a2a2a : 0xc8a040);
        int kind = rng_int(r, 0, 3);
        uint32_t choc = kind == 2 ? 0xe8dcc4 : mix_hex(0x5a2a14, 0x2a140a, rng_real(r, 0, 1));
        if (kind == 3) {
            cairo_rectangle(cr, cx - 10, cy - 9, 20, 18);
            fill_hex(cr, choc);
        } else {
            fill_disc(cr, cx, cy, 12, choc);
        }
        if (kind == 0) {
            cairo_arc(cr, cx, cy, 6, 0.3, 5.5);
            stroke_hex(cr, 0xe8c8a0, 1.5);
        } else if (kind == 1) {
            fill_disc(cr, cx, cy, 4, 0xc8302a);
        } else {
            cairo_move_to(cr, cx - 7, cy - 2);
            cairo_line_to(cr, cx + 7, cy + 2);
            stroke_hex(cr, kind == 2 ? 0x5a2a14 : 0xe8dcc4, 2);
        }
    }
    // The fudge board, the slab half cut: pieces of vanilla, chocolate,
    // walnut and rum-and-raisin, the knife beside them.
    // The box's ribbon, untied and lying across one corner, its bow beside.
    cairo_move_to(cr, 14, 560);
    cairo_curve_to(cr, 90, 520, 150, 470, 250, 448);
    stroke_hex(cr, 0x2a1206, 14, 0.35);
    cairo_move_to(cr, 10, 554);
    cairo_curve_to(cr, 86, 514, 146, 464, 246, 442);
    stroke_hex(cr, 0xc8202a, 12);
    cairo_move_to(cr, 10, 550);
    cairo_curve_to(cr, 86, 510, 146, 460, 246, 438);
    stroke_hex(cr, 0xf06a6a, 2.5);
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse_turned(cr, 250 + side * 16, 440, 16, 9, side * 0.5);
        fill_outlined(cr, 0xc8202a, 0x7a1010, 1.2);
    }
    fill_disc(cr, 250, 440, 7, 0xa81a20);
    path_rounded_rect(cr, 356, 470, 196, 150, 6);
    fill_hex(cr, 0x2a1206, 0.35);
    path_rounded_rect(cr, 350, 464, 196, 150, 6);
    fill_outlined(cr, 0xd8b088, 0x7a4a2a, 1.5);
    for (int f = 0; f < 13; f++) {
        double fx = 360 + (f % 5) * 36 + (f / 5 % 2) * 10 + rng_real(r, -4, 4), fy = 476 + (f / 5) * 40 + rng_real(r, -3, 3);
        double fw = rng_real(r, 24, 32), fh = rng_real(r, 26, 34);
        int kind = (f * 3 + rng_int(r, 0, 1)) % 5;
        static const uint32_t fudges[] = {0xf0dcb0, 0x5a2e16, 0xd8b078, 0xc89a6a, 0xfbf4f0};
        uint32_t fudge = fudges[kind];
        cairo_rectangle(cr, fx + 2, fy + 3, fw, fh);
        fill_hex(cr, 0x5a3a1a, 0.5);
        cairo_rectangle(cr, fx, fy, fw, fh);
        fill_outlined(cr, fudge, scale_hex(fudge, 0.7), 1);
        if (kind == 2) { // a walnut half on top
            path_ellipse(cr, fx + fw / 2, fy + fh / 2, 8, 6);
            fill_outlined(cr, 0x8a5a2a, 0x4a2a10, 1);
        } else if (kind == 3) { // raisins
            for (int k = 0; k < 4; k++)
                fill_disc(cr, fx + rng_real(r, 5, fw - 5), fy + rng_real(r, 5, fh - 5), 2.5, 0x3a1a2a);
        } else if (kind == 4) { // coconut ice, its pink half on the white
            cairo_rectangle(cr, fx, fy + fh / 2, fw, fh / 2);
            fill_outlined(cr, 0xf8a0b8, 0xc87088, 1);
        } else {
            cairo_move_to(cr, fx + 4, fy + 6);
            cairo_line_to(cr, fx + fw - 4, fy + 8);
            stroke_hex(cr, mix_hex(fudge, 0xffffff, 0.4), 1.5);
        }
    }
    cairo_rectangle(cr, 482, 560, 58, 50);
    fill_outlined(cr, 0xe0c890, 0x8a6a3a, 1);
    cairo_move_to(cr, 470, 600);
    cairo_line_to(cr, 530, 540);
    stroke_hex(cr, 0x3a2a1a, 9);
    cairo_move_to(cr, 530, 540);
    cairo_line_to(cr, 575, 500);
    stroke_hex(cr, 0xd0d4d8, 11);
    cairo_move_to(cr, 532, 541);
    cairo_line_to(cr, 575, 503);
    stroke_hex(cr, 0xf4f6f8, 3);
    for (int l = 0; l < 5; l++) {
        double lx = 590 + l * 38, ly = 480 + (l % 2) * 30, a = 1.2 + l * 0.25;
        cairo_move_to(cr, lx + 3, ly + 4);
        cairo_line_to(cr, lx + 3 + 80 * std::cos(a), ly + 4 + 80 * std::sin(a));
        stroke_hex(cr, 0x2a1206, 5, 0.35);
        cairo_move_to(cr, lx, ly);
        cairo_line_to(cr, lx + 80 * std::cos(a), ly + 80 * std::sin(a));
        stroke_hex(cr, 0xf8f8f0, 4);
        fill_disc(cr, lx + 3, ly + 4, 24, 0x2a1206);
        sweet(cr, lollipops, lx, ly, 44, r, l * 72.0);
    }
    // The big scoop, put down by the scales.
    path_ellipse_turned(cr, 398, 452, 34, 14, -0.08);
    fill_hex(cr, 0x2a1206, 0.35);
    path_ellipse_turned(cr, 394, 448, 34, 14, -0.08);
    fill_outlined(cr, 0xd8dcdc, 0x6a7a7a, 1.5);
    path_ellipse_turned(cr, 390, 446, 26, 9, -0.08);
    fill_hex(cr, 0xa8b0b0);
    cairo_move_to(cr, 428, 445);
    cairo_line_to(cr, 480, 440);
    stroke_hex(cr, 0x3a2a1a, 9);
    // The bell, and the coins a child has counted out.
    fill_disc(cr, 272, 425, 26, 0x2a1206);
    fill_disc(cr, 268, 420, 25, 0xc8a040);
    cairo_arc(cr, 268, 420, 17, 0, 2 * M_PI);
    stroke_hex(cr, 0x8a6a20, 2);
    fill_disc(cr, 268, 420, 7, 0xf8e8a0);
    for (int c = 0; c < 6; c++) {
        double cx = 582 + c * 22 + rng_real(r, -4, 4), cy = 414 + (c % 2) * 16;
        uint32_t metal = c % 3 ? 0xc8c8c0 : 0xc89a40;
        fill_disc(cr, cx + 2, cy + 2, 10, 0x2a1206);
        fill_disc(cr, cx, cy, 10, metal);
        cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
        stroke_hex(cr, scale_hex(metal, 0.7), 1);
    }
    // Sweets dropped here and there on the boards.
    static const double dropped[][2] = {{236, 312}, {300, 200}, {210, 440}, {560, 250}, {470, 450}, {332, 440}, {566, 470},
                                        {760, 590}, {570, 580}, {48, 440}, {528, 420}, {700, 330}, {30, 214},
                                        {118, 222}, {186, 205}, {520, 212}, {708, 218}, {776, 240}, {446, 226},
                                        {268, 392}, {340, 452}, {760, 300}};
    for (const auto &d : dropped)
        loose_sweet(cr, d[0], d[1], 18, r);
}

} // namespace grafika
