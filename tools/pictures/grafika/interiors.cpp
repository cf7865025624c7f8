// Things gathered indoors and at the market: a library wall of books, crates
// of fruit under an awning, a watch movement. Each shelf, crate and wheel
// holds many things of their own shape and colour.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

void wood_board(cairo_t *cr, double x, double y, double w, double h, uint32_t colour, pic_rng &r, bool across)
{
    cairo_rectangle(cr, x, y, w, h);
    set_hex(cr, colour);
    cairo_fill(cr);
    // Grain runs along the board: wavy lines a little darker or lighter.
    double len = across ? w : h, depth = across ? h : w;
    int lines = std::max(2, (int)(depth / 2.5));
    for (int k = 0; k < lines; k++) {
        double off = (k + rng_real(r, 0.2, 0.8)) * depth / lines, phase = rng_real(r, 0, 6), amp = rng_real(r, 0.3, 1.2);
        for (double t = 0; t <= len; t += 6) {
            double u = off + amp * std::sin(t / rng_real(r, 18, 40) + phase);
            if (across)
                t == 0 ? cairo_move_to(cr, x + t, y + u) : cairo_line_to(cr, x + t, y + u);
            else
                t == 0 ? cairo_move_to(cr, x + u, y + t) : cairo_line_to(cr, x + u, y + t);
        }
        set_hex(cr, k % 3 ? scale_hex(colour, 0.8) : mix_hex(colour, 0xffe8c0, 0.2), 0.7);
        cairo_set_line_width(cr, rng_real(r, 0.6, 1.3));
        cairo_stroke(cr);
    }
}

const uint32_t bindings[] = {0x9a2a22, 0x2a6a3e, 0x2a4a8a, 0x8a5a2a, 0xd8b050, 0x5a2a5a, 0xd84a32, 0x3a9a9a,
                             0xf0c860, 0x707070, 0xf4ecd8, 0x6a3a1a, 0x5a9ad0, 0xc84a7a, 0x6aa84a, 0xf08a3a};

void book_spine(cairo_t *cr, double x, double base, double w, double h, double lean, pic_rng &r)
{
    uint32_t c = mix_hex(bindings[rng_int(r, 0, 15)], rng_int(r, 0, 1) ? 0xffffff : 0x000000, rng_real(r, 0, 0.25));
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_rotate(cr, lean);
    cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, w, 0);
    double a[3];
    split_hex(c, a);
    cairo_pattern_add_color_stop_rgb(p, 0, a[0] / 400, a[1] / 400, a[2] / 400);
    cairo_pattern_add_color_stop_rgb(p, 0.35, std::fmin(1.0, a[0] / 220), std::fmin(1.0, a[1] / 220), std::fmin(1.0, a[2] / 220));
    cairo_pattern_add_color_stop_rgb(p, 1, a[0] / 330, a[1] / 330, a[2] / 330);
    path_rounded_rect(cr, 0, -h, w, h, 1.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    uint32_t gold = rng_int(r, 0, 3) ? 0xd8b050 : 0xe8e0d0;
    // Raised bands, title labels and gilt ornaments along the spine, each
    // book its own way.
    for (int k = rng_int(r, 2, 4); k > 0; k--) {
        double y = -h * rng_real(r, 0.12, 0.88);
        switch (rng_int(r, 0, 3)) {
        case 0:
            cairo_rectangle(cr, 0, y, w, 2.5);
            cairo_rectangle(cr, 0, y + 5, w, 2.5);
            set_hex(cr, scale_hex(c, 0.5));
            cairo_fill(cr);
            break;
        case 1: {
            double lh = rng_real(r, 10, 22);
            cairo_rectangle(cr, w * 0.12, y - lh / 2, w * 0.76, lh);
            set_hex(cr, rng_int(r, 0, 1) ? 0x161210 : mix_hex(c, 0xf8f0e0, 0.75));
            cairo_fill(cr);
            for (double ty = y - lh / 2 + 3; ty < y + lh / 2 - 2; ty += 3) {
                cairo_rectangle(cr, w * 0.25, ty, w * rng_real(r, 0.3, 0.5), 1);
                set_hex(cr, gold);
                cairo_fill(cr);
            }
            break;
        }
        case 2: {
            double d = std::fmin(w * 0.35, 6);
            double diamond[] = {w / 2, y - d, w / 2 + d, y, w / 2, y + d, w / 2 - d, y};
            path_polygon(cr, diamond, 4);
            set_hex(cr, gold);
            cairo_fill(cr);
            break;
        }
        default:
            cairo_rectangle(cr, 0, y, w, rng_real(r, 8, 20));
            set_hex(cr, mix_hex(c, rng_int(r, 0, 1) ? 0xffffff : 0x000000, 0.45));
            cairo_fill(cr);
            break;
        }
    }
    for (double gy : {-h + 4, -7.0}) {
        cairo_rectangle(cr, 1, gy, w - 2, 1.2);
        set_hex(cr, gold);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A globe on its stand, an hourglass, a potted fern or a candle: things
// standing between the books.
void shelf_ornament(cairo_t *cr, double x, double base, int kind, pic_rng &r)
{
    switch (kind) {
    case 0: {
        cairo_arc(cr, x + 22, base - 42, 19, 0, 2 * M_PI);
        fill_outlined(cr, 0x4a8ab0, 0x2a3a40, 1.5);
        for (int k = 0; k < 5; k++) {
            path_ellipse(cr, x + 22 + rng_real(r, -12, 12), base - 42 + rng_real(r, -12, 12), rng_real(r, 3, 8), rng_real(r, 2, 6));
            set_hex(cr, hsv_hex(rng_real(r, 40, 100), 0.5, 0.7));
            cairo_fill(cr);
        }
        cairo_arc(cr, x + 22, base - 42, 23, M_PI * 0.6, M_PI * 1.6);
        set_hex(cr, 0xc8a040);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_rectangle(cr, x + 20, base - 20, 4, 14);
        cairo_rectangle(cr, x + 10, base - 6, 24, 6);
        set_hex(cr, 0x5a3a1a);
        cairo_fill(cr);
        break;
    }
    case 1: {
        cairo_rectangle(cr, x + 4, base - 44, 26, 5);
        cairo_rectangle(cr, x + 4, base - 5, 26, 5);
        set_hex(cr, 0x6a4020);
        cairo_fill(cr);
        double glass[] = {x + 7, base - 39, x + 27, base - 39, x + 18, base - 22, x + 27, base - 5, x + 7, base - 5, x + 16, base - 22};
        path_polygon(cr, glass, 6);
        set_hex(cr, 0xe0f0f0, 0.5);
        cairo_fill(cr);
        double sand[] = {x + 9, base - 5, x + 25, base - 5, x + 17, base - 15};
        path_polygon(cr, sand, 3);
        set_hex(cr, 0xe8c080);
        cairo_fill(cr);
        break;
    }
    case 2: {
        double pot[] = {x + 6, base - 22, x + 32, base - 22, x + 28, base, x + 10, base};
        path_polygon(cr, pot, 4);
        fill_outlined(cr, 0xc0603a, 0x5a2a18, 1.2);
        for (int k = 0; k < 9; k++) {
            double a = -M_PI / 2 + rng_real(r, -1.2, 1.2), l = rng_real(r, 20, 36);
            cairo_move_to(cr, x + 19, base - 22);
            cairo_curve_to(cr, x + 19 + l * 0.3 * std::cos(a), base - 22 + l * 0.8 * std::sin(a),
                           x + 19 + l * std::cos(a), base - 22 + l * std::sin(a) * 0.9,
                           x + 19 + l * 1.1 * std::cos(a), base - 22 + l * 0.6 * std::sin(a));
            set_hex(cr, hsv_hex(rng_real(r, 90, 130), 0.7, rng_real(r, 0.35, 0.65)));
            cairo_set_line_width(cr, rng_real(r, 3, 5));
            cairo_stroke(cr);
        }
        break;
    }
    default: {
        cairo_rectangle(cr, x + 12, base - 40, 9, 34);
        fill_outlined(cr, 0xf4ecd8, 0x8a8070, 1);
        path_ellipse(cr, x + 16.5, base - 47, 3, 6);
        set_hex(cr, 0xffc040);
        cairo_fill(cr);
        path_ellipse(cr, x + 16.5, base - 3, 14, 3);
        fill_outlined(cr, 0xc8a040, 0x6a5020, 1);
        break;
    }
    }
}

} // namespace

void library_shelves(cairo_t *cr)
{
    pic_rng r = rng_make(1301);
    const uint32_t oak = 0x6a4024;
    set_hex(cr, 0x201008);
    cairo_paint(cr);
    const double heights[] = {112, 126, 104, 120, 130}, board = 12;
    double top = 8;
    for (int s = 0; s < 5; s++) {
        double shelf_h = heights[s], base = top + shelf_h - board;
        // The back of the case in planks, then the books along the shelf.
        for (double px = 0; px < 800; px += 46)
            wood_board(cr, px, top, 45, shelf_h - board, mix_hex(0x4a2c18, 0x6a4428, rng_real(r, 0, 0.6)), r, false);
        top += shelf_h;
        double x = -rng_real(r, 0, 20);
        while (x < 800) {
            int what = rng_int(r, 0, 30);
            if (what == 0 && x < 730) {
                // A small framed print leans behind the ornament.
                double fh = shelf_h - board - rng_real(r, 10, 20), fw = fh * 0.8;
                cairo_rectangle(cr, x + 2, base - fh, fw, fh);
                fill_outlined(cr, 0xc89a40, 0x5a3a10, 1.5);
                cairo_rectangle(cr, x + 8, base - fh + 6, fw - 12, fh - 12);
                set_hex(cr, hsv_hex(rng_real(r, 180, 230), 0.4, 0.8));
                cairo_fill(cr);
                cairo_move_to(cr, x + 8, base - fh * 0.45);
                cairo_curve_to(cr, x + fw * 0.4, base - fh * 0.65, x + fw * 0.6, base - fh * 0.3, x + fw - 4, base - fh * 0.5);
                cairo_line_to(cr, x + fw - 4, base - 6);
                cairo_line_to(cr, x + 8, base - 6);
                set_hex(cr, hsv_hex(rng_real(r, 60, 130), 0.5, 0.55));
                cairo_fill(cr);
                shelf_ornament(cr, x + fw * 0.35, base, rng_int(r, 0, 3), r);
                x += fw + 6;
            } else if (what == 1 && x < 700) {
                // A stack of books lying flat.
                double y = base;
                while (y > base - shelf_h + board + 24) {
                    double bw = rng_real(r, 50, 70), bh = rng_real(r, 8, 14);
                    path_rounded_rect(cr, x + rng_real(r, 0, 8), y - bh, bw, bh, 1.5);
                    fill_outlined(cr, mix_hex(bindings[rng_int(r, 0, 15)], 0xffffff, rng_real(r, 0, 0.2)), 0x140a06, 1);
                    y -= bh;
                }
                x += 80;
            } else {
                double w = rng_real(r, 12, 28), h = rng_real(r, shelf_h * 0.7, shelf_h - board - 4);
                double lean = rng_int(r, 0, 12) == 0 ? -0.2 : 0;
                book_spine(cr, x + (lean < 0 ? 10 : 0), base, w, h, lean, r);
                x += w + (lean < 0 ? 12 : 0.5);
                if (lean == 0 && h < shelf_h - board - 22 && rng_int(r, 0, 5) == 0) {
                    // A book laid across the tops of its neighbours.
                    double bw = rng_real(r, 60, 90), bh = rng_real(r, 9, 14);
                    path_rounded_rect(cr, x - w - rng_real(r, 0, 10), base - h - bh, bw, bh, 1.5);
                    fill_outlined(cr, mix_hex(bindings[rng_int(r, 0, 15)], 0xffffff, rng_real(r, 0, 0.2)), 0x140a06, 1);
                }
            }
        }
        wood_board(cr, 0, base, 800, board, mix_hex(oak, 0xa87040, rng_real(r, 0, 0.3)), r, true);
        cairo_rectangle(cr, 0, base + board - 3, 800, 3);
        set_hex(cr, 0x1a0c06, 0.7);
        cairo_fill(cr);
    }
    wood_board(cr, 0, 0, 800, 9, oak, r, true);
    // A library ladder leans on the case.
    for (int side = 0; side < 2; side++) {
        cairo_move_to(cr, 560 + side * 70, 0);
        cairo_line_to(cr, 600 + side * 70, 600);
        set_hex(cr, 0x8a5a30);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    for (double y = 30; y < 600; y += 60) {
        cairo_move_to(cr, 560 + y / 15, y);
        cairo_line_to(cr, 630 + y / 15, y);
        set_hex(cr, 0x9a6a3a);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    // Lamplight falls warm on the upper left and fades into the corners.
    cairo_pattern_t *glow = cairo_pattern_create_radial(230, 160, 20, 300, 260, 700);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.5, 0.3);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.05, 0.02, 0, 0.25);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

} // namespace grafika
