// Things gathered indoors and at the market: a library wall of books, crates
// of fruit under an awning, a watch movement. Each shelf, crate and wheel
// holds many things of their own shape and colour.
#include "grafika.h"
#include <cmath>
#include <vector>

namespace grafika {

// How many random numbers a board takes depends on its length and depth. Resizing one therefore
// changes everything drawn from the same `r` after it.
void wood_board(cairo_t *cr, double x, double y, double w, double h, uint32_t colour, pic_rng &r, bool across)
{
    cairo_rectangle(cr, x, y, w, h);
    fill_hex(cr, colour);
    // Grain runs along the board: wavy lines a little darker or lighter.
    double len = across ? w : h, depth = across ? h : w;
    // About one grain line per 2.5 pixels of depth, and two at least on thin strips: a slat 13
    // deep gets 5, a plank 45 wide gets 18.
    int lines = std::max(2, (int)(depth / 2.5));
    for (int k = 0; k < lines; k++) {
        double off = (k + rng_real(r, 0.2, 0.8)) * depth / lines, phase = rng_real(r, 0, 6), amp = rng_real(r, 0.3, 1.2);
        for (double t = 0; t <= len; t += 6) {
            // The wavelength is drawn anew at each point, so the grain is fairly smooth at the
            // start and grows more irregular along the board. The swing stays within `amp`, at
            // most 1.2 pixels.
            double u = off + amp * std::sin(t / rng_real(r, 18, 40) + phase);
            if (across)
                t == 0 ? cairo_move_to(cr, x + t, y + u) : cairo_line_to(cr, x + t, y + u);
            else
                t == 0 ? cairo_move_to(cr, x + u, y + t) : cairo_line_to(cr, x + u, y + t);
        }
        stroke_hex(cr, k % 3 ? scale_hex(colour, 0.8) : mix_hex(colour, 0xffe8c0, 0.2), rng_real(r, 0.6, 1.3), 0.7);
    }
}

// Covers all that is already painted, so the drawers here call it as their last step.
void lamplight(cairo_t *cr, double x, double y, double reach, double fade, uint32_t warmth, double strength,
               double dusk)
{
    double w[3];
    // The warmth is paled half way to white before use: 0x805020 becomes roughly 0.75, 0.66, 0.56.
    split_hex(mix_hex(warmth, 0xffffff, 0.5), w);
    // The outer circle is centred 50 to the right and 60 below the lamp, so the light falls away
    // unevenly. The middle stop has alpha 0 and leaves the picture there as it is.
    set_radial_rgba(cr, x, y, 20, x + 50, y + 60, reach, {{0, w[0] / 255, w[1] / 255, w[2] / 255, strength}, {fade, 0, 0, 0, 0}, {1, 0.05, 0.02, 0, dusk}});
    cairo_paint(cr);
}

namespace {

// Callers pick an index from 0 to 15, so a change in the number of colours must be carried to each
// of those calls.
const uint32_t bindings[] = {0x9a2a22, 0x2a6a3e, 0x2a4a8a, 0x8a5a2a, 0xd8b050, 0x5a2a5a, 0xd84a32, 0x3a9a9a,
                             0xf0c860, 0x707070, 0xf4ecd8, 0x6a3a1a, 0x5a9ad0, 0xc84a7a, 0x6aa84a, 0xf08a3a};

// The foot of the spine at its left corner is (x, base). A negative `lean` tips the head to the
// left about that corner.
void book_spine(cairo_t *cr, double x, double base, double w, double h, double lean, pic_rng &r)
{
    // The binding colour is shifted by up to a quarter towards white or black, so books of the
    // same binding still differ.
    uint32_t c = mix_hex(bindings[rng_int(r, 0, 15)], rng_int(r, 0, 1) ? 0xffffff : 0x000000, rng_real(r, 0, 0.25));
    cairo_save(cr);
    // From here the foot of the book is the origin and up is negative, so the ornaments are placed
    // by plain w and h and lean along with the book.
    cairo_translate(cr, x, base);
    cairo_rotate(cr, lean);
    path_rounded_rect(cr, 0, -h, w, h, 1.5);
    // The colour is scaled by about 0.64 at the left edge, 1.16 a third of the way across and 0.77
    // at the right, which makes the flat shape look round.
    set_linear(cr, 0, 0, w, 0, {{0, c, 255.0 / 400}, {0.35, c, 255.0 / 220}, {1, c, 255.0 / 330}});
    cairo_fill(cr);
    // Three books in four have gold lettering, the fourth a pale one.
    uint32_t gold = rng_int(r, 0, 3) ? 0xd8b050 : 0xe8e0d0;
    // Raised bands, title labels and gilt ornaments along the spine, each
    // book its own way.
    for (int k = rng_int(r, 2, 4); k > 0; k--) {
        // Staying between 12 and 88 per cent of the height keeps ornaments off the ends. Places
        // are not checked against each other, so a later ornament may cover an earlier one.
        double y = -h * rng_real(r, 0.12, 0.88);
        switch (rng_int(r, 0, 3)) {
        case 0:
            cairo_rectangle(cr, 0, y, w, 2.5);
            cairo_rectangle(cr, 0, y + 5, w, 2.5);
            fill_hex(cr, scale_hex(c, 0.5));
            break;
        case 1: {
            double lh = rng_real(r, 10, 22);
            cairo_rectangle(cr, w * 0.12, y - lh / 2, w * 0.76, lh);
            fill_hex(cr, rng_int(r, 0, 1) ? 0x161210 : mix_hex(c, 0xf8f0e0, 0.75));
            // Lettering is suggested by thin bars of uneven length, 3 pixels apart. A label 16
            // high gets four of them, at y - 5, -2, +1 and +4.
            for (double ty = y - lh / 2 + 3; ty < y + lh / 2 - 2; ty += 3) {
                cairo_rectangle(cr, w * 0.25, ty, w * rng_real(r, 0.3, 0.5), 1);
                fill_hex(cr, gold);
            }
            break;
        }
        case 2: {
            // The diamond takes 35 per cent of the width to each side but stops at 6: a spine 12
            // wide gives 4.2, one 20 wide gives 6.
            double d = std::fmin(w * 0.35, 6);
            double diamond[] = {w / 2, y - d, w / 2 + d, y, w / 2, y + d, w / 2 - d, y};
            path_polygon(cr, diamond, 4);
            fill_hex(cr, gold);
            break;
        }
        default:
            cairo_rectangle(cr, 0, y, w, rng_real(r, 8, 20));
            fill_hex(cr, mix_hex(c, rng_int(r, 0, 1) ? 0xffffff : 0x000000, 0.45));
            break;
        }
    }
    // The lines near head and foot come last, so they stay whole over any label or band.
    for (double gy : {-h + 4, -7.0}) {
        cairo_rectangle(cr, 1, gy, w - 2, 1.2);
        fill_hex(cr, gold);
    }
    cairo_restore(cr);
}

// A globe on its stand, an hourglass, a potted fern or a candle: things
// standing between the books.
void shelf_ornament(cairo_t *cr, double x, double base, int kind, pic_rng &r)
{
    // `x` is the left side of the space the ornament takes and `base` the shelf it stands on. A
    // kind other than 0, 1 or 2 gives the candle.
    switch (kind) {
    case 0: {
        cairo_arc(cr, x + 22, base - 42, 19, 0, 2 * M_PI);
        fill_outlined(cr, 0x4a8ab0, 0x2a3a40, 1.5);
        for (int k = 0; k < 5; k++) {
            path_ellipse(cr, x + 22 + rng_real(r, -12, 12), base - 42 + rng_real(r, -12, 12), rng_real(r, 3, 8), rng_real(r, 2, 6));
            fill_hex(cr, hsv_hex(rng_real(r, 40, 100), 0.5, 0.7));
        }
        // A half circle 4 pixels outside the globe, running from the lower left over the top.
        // Starting at 0.6 pi rather than half pi tilts it by 18 degrees.
        cairo_arc(cr, x + 22, base - 42, 23, M_PI * 0.6, M_PI * 1.6);
        stroke_hex(cr, 0xc8a040, 2.5);
        cairo_rectangle(cr, x + 20, base - 20, 4, 14);
        cairo_rectangle(cr, x + 10, base - 6, 24, 6);
        fill_hex(cr, 0x5a3a1a);
        break;
    }
    case 1: {
        cairo_rectangle(cr, x + 4, base - 44, 26, 5);
        cairo_rectangle(cr, x + 4, base - 5, 26, 5);
        fill_hex(cr, 0x6a4020);
        // The points go round the outline: across the top, in to the waist at base - 22, across
        // the foot and back to the waist, which is 2 pixels wide. The fill is half clear, so what
        // stands behind shows through.
        double glass[] = {x + 7, base - 39, x + 27, base - 39, x + 18, base - 22, x + 27, base - 5, x + 7, base - 5, x + 16, base - 22};
        path_polygon(cr, glass, 6);
        fill_hex(cr, 0xe0f0f0, 0.5);
        double sand[] = {x + 9, base - 5, x + 25, base - 5, x + 17, base - 15};
        path_polygon(cr, sand, 3);
        fill_hex(cr, 0xe8c080);
        break;
    }
    case 2: {
        double pot[] = {x + 6, base - 22, x + 32, base - 22, x + 28, base, x + 10, base};
        path_polygon(cr, pot, 4);
        fill_outlined(cr, 0xc0603a, 0x5a2a18, 1.2);
        for (int k = 0; k < 9; k++) {
            // Fronds spread up to 1.2 radians either side of upright. The end point is lower than
            // the control point before it, so the tips droop: an upright frond with l = 30 has
            // that control 27 above the pot and its tip at 18.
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
        fill_hex(cr, 0xffc040);
        path_ellipse(cr, x + 16.5, base - 3, 14, 3);
        fill_outlined(cr, 0xc8a040, 0x6a5020, 1);
        break;
    }
    }
}

// A metal fill lit from the upper left: light at one side, dark at the other.
void metal_fill(cairo_t *cr, double x, double y, double r, uint32_t metal)
{
    // Fills and outlines the current path. x, y and r only place the gradient and need not match
    // the shape.
    set_linear(cr, x - r, y - r, x + r, y + r, {{0, metal, 255.0 / 180}, {0.5, metal}, {1, metal, 255.0 / 450}});
    // The path has to survive the fill, as the outline on the next line is drawn along it.
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(metal, 0.35), 1.2);
}

// The slot runs right across the head, so it looks the same after half a turn; callers need only
// angles from 0 to about 3.
void screw(cairo_t *cr, double x, double y, double r, double turn)
{
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    metal_fill(cr, x, y, r, 0x4a6ab8);
    cairo_move_to(cr, x - r * std::cos(turn), y - r * std::sin(turn));
    cairo_line_to(cr, x + r * std::cos(turn), y + r * std::sin(turn));
    stroke_hex(cr, 0x101828, r * 0.35);
}

// A toothed wheel with spokes cut out of it, a turned rim and a jewelled pivot.
void gear(cairo_t *cr, double x, double y, double r, int spokes, uint32_t metal, double turn, pic_rng &r_)
{
    // One tooth per 3.2 pixels of radius keeps teeth about 20 pixels apart on wheels of different
    // size: r = 150 gives 46. Wheels under about 35 fall back to ten.
    int teeth = std::max(10, (int)(r / 3.2));
    double depth = std::fmin(7.0, r * 0.12);
    // With the old path cleared, the first cairo_line_to below acts as a move, so the outline
    // starts at the first tooth.
    cairo_new_path(cr);
    for (int i = 0; i < teeth; i++) {
        // `s` is half the angle from tooth to tooth. The foot spans -0.5 s to +0.5 s and the tip
        // -0.3 s to +0.3 s, so teeth taper and the gaps at the root are as wide as the teeth.
        double a = turn + i * 2 * M_PI / teeth, s = M_PI / teeth;
        cairo_line_to(cr, x + (r - depth) * std::cos(a - s * 0.5), y + (r - depth) * std::sin(a - s * 0.5));
        cairo_line_to(cr, x + r * std::cos(a - s * 0.3), y + r * std::sin(a - s * 0.3));
        cairo_line_to(cr, x + r * std::cos(a + s * 0.3), y + r * std::sin(a + s * 0.3));
        cairo_line_to(cr, x + (r - depth) * std::cos(a + s * 0.5), y + (r - depth) * std::sin(a + s * 0.5));
    }
    cairo_close_path(cr);
    // `rim` is the inner edge of the toothed ring and `hub` the solid middle. For r = 100 the
    // depth is 7, the rim 83 and the hub 22.
    double rim = r - depth - std::fmax(3.0, r * 0.1), hub = std::fmax(5.0, r * 0.22);
    if (spokes > 0 && rim > hub + 6) {
        double gap = std::fmin(0.35, 6 / rim + 0.1);
        for (int k = 0; k < spokes; k++) {
            double a0 = turn + k * 2 * M_PI / spokes + gap, a1 = turn + (k + 1) * 2 * M_PI / spokes - gap;
            // A new subpath keeps cairo from joining this window to the shape before it with a
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, rim, a0, a1);
            cairo_arc_negative(cr, x, y, hub + 3, a1 - 0.1, a0 + 0.1);
            cairo_close_path(cr);
        }
    }
    // The windows lie inside the toothed outline, so under the even-odd rule they become holes and
    // lower wheels show through. The winding rule is put back straight after, for the fills that
    // follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    metal_fill(cr, x, y, r, metal);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Four turned rings, at 0.3, 0.53, 0.76 and 0.99 of the body radius, each pushed out by up to
    // 2 pixels.
    for (double k = 0.3; k < 1; k += 0.23) {
        cairo_arc(cr, x, y, (r - depth) * k + rng_real(r_, 0, 2), 0, 2 * M_PI);
        stroke_hex(cr, mix_hex(metal, 0xffffff, 0.35), 0.8, 0.35);
    }
    // The hub goes on after the rings and hides those that run under it; the red jewel sits in its
    // middle at 0.45 of its radius.
    cairo_arc(cr, x, y, hub, 0, 2 * M_PI);
    metal_fill(cr, x, y, hub, mix_hex(metal, 0xffffff, 0.15));
    cairo_arc(cr, x, y, hub * 0.45, 0, 2 * M_PI);
    metal_fill(cr, x, y, hub * 0.45, 0xc8203a);
}

} // namespace

// Works down the case shelf by shelf, painting back planks, then books from left to right, then
// the board they stand on. Ladder and lamplight go over the finished case.
void library_shelves(cairo_t *cr, pic_rng &r)
{
    const uint32_t oak = 0x6a4024;
    set_hex(cr, 0x201008);
    cairo_paint(cr);
    // The heights add up to 592, which with the 8 pixels at the top fills the picture's 600 rows.
    // Making one shelf taller means taking as much from another.
    const double heights[] = {112, 126, 104, 120, 130}, board = 12;
    double top = 8;
    for (int s = 0; s < 5; s++) {
        // `base` is the line the books stand on. The first shelf runs from 8 to 120: books stand
        // at 108 and the board fills the last 12 rows.
        double shelf_h = heights[s], base = top + shelf_h - board;
        // The back of the case in planks, then the books along the shelf.
        for (double px = 0; px < 800; px += 46)
            wood_board(cr, px, top, 45, shelf_h - board, mix_hex(0x4a2c18, 0x6a4428, rng_real(r, 0, 0.6)), r, false);
        top += shelf_h;
        // Starting up to 20 pixels outside the picture lets the edge cut through a book, as if the
        // shelf went on.
        double x = -rng_real(r, 0, 20);
        while (x < 800) {
            // A print or a lying stack each come up once in 31 draws. Near the right edge, where
            // they would not fit well, the draw falls through to an ordinary book.
            int what = rng_int(r, 0, 30);
            if (what == 0 && x < 730) {
                // A small framed print leans behind the ornament.
                double fh = shelf_h - board - rng_real(r, 10, 20), fw = fh * 0.8;
                cairo_rectangle(cr, x + 2, base - fh, fw, fh);
                fill_outlined(cr, 0xc89a40, 0x5a3a10, 1.5);
                cairo_rectangle(cr, x + 8, base - fh + 6, fw - 12, fh - 12);
                fill_hex(cr, hsv_hex(rng_real(r, 180, 230), 0.4, 0.8));
                cairo_move_to(cr, x + 8, base - fh * 0.45);
                cairo_curve_to(cr, x + fw * 0.4, base - fh * 0.65, x + fw * 0.6, base - fh * 0.3, x + fw - 4, base - fh * 0.5);
                cairo_line_to(cr, x + fw - 4, base - 6);
                cairo_line_to(cr, x + 8, base - 6);
                fill_hex(cr, hsv_hex(rng_real(r, 60, 130), 0.5, 0.55));
                shelf_ornament(cr, x + fw * 0.35, base, rng_int(r, 0, 3), r);
                x += fw + 6;
            } else if (what == 1 && x < 700) {
                // A stack of books lying flat.
                double y = base;
                // Piling stops once 24 pixels or less are left above the stack. On a shelf 112
                // high the last book starts under 76 and is at most 14 thick, so the pile stays
                // below 90 of the 100 open.
                while (y > base - shelf_h + board + 24) {
                    double bw = rng_real(r, 50, 70), bh = rng_real(r, 8, 14);
                    path_rounded_rect(cr, x + rng_real(r, 0, 8), y - bh, bw, bh, 1.5);
                    fill_outlined(cr, mix_hex(bindings[rng_int(r, 0, 15)], 0xffffff, rng_real(r, 0, 0.2)), 0x140a06, 1);
                    y -= bh;
                }
                // Room for the widest book, 70, at its largest shift, 8.
                x += 80;
            } else {
                // Books fill at least 0.7 of the shelf height and leave 4 pixels under the next
                // board: 78.4 to 96 on the shelf 112 high.
                double w = rng_real(r, 12, 28), h = rng_real(r, shelf_h * 0.7, shelf_h - board - 4);
                double lean = rng_int(r, 0, 12) == 0 ? -0.2 : 0;
                // A leaning book has its foot moved 10 to the right because its head swings left;
                // the next book then starts 12 further on instead of 0.5.
                book_spine(cr, x + (lean < 0 ? 10 : 0), base, w, h, lean, r);
                x += w + (lean < 0 ? 12 : 0.5);
                // Needs an upright book with more than 22 pixels free above it, enough for the
                // thickest lying book, 14. On the shelf 130 high that means books under 96. The
                // chance of one in six is drawn only when the book qualifies.
                if (lean == 0 && h < shelf_h - board - 22 && rng_int(r, 0, 5) == 0) {
                    // A book laid across the tops of its neighbours.
                    double bw = rng_real(r, 60, 90), bh = rng_real(r, 9, 14);
                    // `x` has already moved past the book, so w is taken off again to start at its
                    // left edge. Books placed afterwards are painted over the overhanging end
                    // where they are tall enough.
                    path_rounded_rect(cr, x - w - rng_real(r, 0, 10), base - h - bh, bw, bh, 1.5);
                    fill_outlined(cr, mix_hex(bindings[rng_int(r, 0, 15)], 0xffffff, rng_real(r, 0, 0.2)), 0x140a06, 1);
                }
            }
        }
        // The board covers the full width after the books are in, so it cleanly cuts off anything
        // reaching below their base line.
        wood_board(cr, 0, base, 800, board, mix_hex(oak, 0xa87040, rng_real(r, 0, 0.3)), r, true);
        cairo_rectangle(cr, 0, base + board - 3, 800, 3);
        fill_hex(cr, 0x1a0c06, 0.7);
    }
    wood_board(cr, 0, 0, 800, 9, oak, r, true);
    // A library ladder leans on the case.
    for (int side = 0; side < 2; side++) {
        // The rails move 40 to the right over the 600 rows, one pixel in 15. The rungs below use
        // the same y / 15 and must change with it: at y = 300 both rail and rung are at 580.
        cairo_move_to(cr, 560 + side * 70, 0);
        cairo_line_to(cr, 600 + side * 70, 600);
        stroke_hex(cr, 0x8a5a30, 9);
    }
    for (double y = 30; y < 600; y += 60) {
        cairo_move_to(cr, 560 + y / 15, y);
        cairo_line_to(cr, 630 + y / 15, y);
        stroke_hex(cr, 0x9a6a3a, 6);
    }
    // Lamplight falls warm on the upper left and fades into the corners.
    lamplight(cr, 230, 160, 700, 0.5, 0x805020, 0.3, 0.25);
}

} // namespace grafika

namespace grafika {

// Builds the movement from the bottom up: plate, wheels in layers, balance wheel, bridges, loose
// screws and last the light. The wheels are planned before any is drawn, because their order of
// placing is not their order of painting.
void clockwork(cairo_t *cr, pic_rng &r)
{
    // The main plate, finished with overlapping circular grain.
    set_hex(cr, 0xb8a070);
    cairo_paint(cr);
    // Discs of radius 9 set 11 and 9 apart overlap like scales, each covering part of those before
    // it. Odd rows shift by half a step, and the loops run past the picture so that its edges are
    // covered too.
    for (int j = 0; j * 9 < 620; j++)
        for (int i = 0; i * 11 < 820; i++) {
            double x = i * 11 + (j % 2) * 5.5, y = j * 9;
            set_radial_rgba(cr, x - 2, y - 2, 0, x, y, 9, {{0, 1, 0.96, 0.85, 0.7}, {1, 0.3, 0.22, 0.1, 0.5}});
            cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    const uint32_t metals[] = {0xd8b058, 0xc89a48, 0xd89a78, 0xc8c8c8, 0xe0c070, 0xb87848};
    // Wheels in layers: the big ones are placed first but drawn last, above
    // smaller ones set wherever the plate would still show. Each casts its
    // shadow to the lower right and shows what lies beneath through its spokes.
    enum { cell = 20, cols = 40, rows = 30 };
    // One flag per 20-pixel cell of the 800 by 600 plate, true once a wheel lies over the middle
    // of the cell. It steers the placing alone and has no part in the drawing.
    std::vector<bool> covered(cols * rows, false);
    struct wheel_at { double x, y, rad; };
    std::vector<wheel_at> wheels;
    // Adds a wheel and marks the cells whose middle lies within 0.85 of its radius, so places
    // under the toothed edge still count as open.
    auto place = [&](double x, double y, double rad) {
        wheels.push_back({x, y, rad});
        for (int j = 0; j < rows; j++)
            for (int i = 0; i < cols; i++)
                if (std::hypot(i * cell + cell / 2 - x, j * cell + cell / 2 - y) < rad * 0.85)
                    covered[j * cols + i] = true;
    };
    for (int k = 0; k < 16; k++)
        place(rng_real(r, -20, 820), rng_real(r, -20, 620), k < 7 ? rng_real(r, 100, 150) : rng_real(r, 45, 80));
    // Marks the border in `wheels`: indices below it are the sixteen placed freely, those from it
    // on are the fillers.
    size_t big = wheels.size();
    // Each filler marks its cells at once, so later cells in this scan see it and are skipped. Its
    // own cell is sure to be covered: the middle is at most 14.2 away and the smallest filler
    // reaches 0.85 * 22 = 18.7.
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++)
            if (!covered[j * cols + i])
                place(i * cell + rng_real(r, 0, cell), j * cell + rng_real(r, 0, cell), rng_real(r, 22, 44));
    std::vector<size_t> order;
    for (size_t k = big; k < wheels.size(); k++)
        order.push_back(k);
    // Counts down to and including 0; the test comes before the decrement because an unsigned
    // index cannot go below zero. The seven largest wheels, placed first, thus end on top.
    for (size_t k = big; k-- > 0;)
        order.push_back(k);
    for (size_t k : order) {
        const wheel_at &w = wheels[k];
        // The shadow is drawn just before its own wheel, so it falls on the wheels already there
        // and not on those still to come.
        cairo_arc(cr, w.x + 6, w.y + 8, w.rad, 0, 2 * M_PI);
        fill_hex(cr, 0x201408, 0.35);
        int spokes = w.rad < 26 ? 0 : rng_int(r, 3, 7);
        gear(cr, w.x, w.y, w.rad, spokes, mix_hex(metals[rng_int(r, 0, 5)], 0xffffff, rng_real(r, 0, 0.15)),
             rng_real(r, 0, 6), r);
        // Solid wheels, those under 26, all get a pinion without a draw; of the spoked ones, one
        // in three does.
        if (spokes == 0 || rng_int(r, 0, 2) == 0)
            // A pinion on the same arbor.
            gear(cr, w.x, w.y, std::fmax(8.0, w.rad * 0.4), 0, 0xd0d0d8, rng_real(r, 0, 6), r);
    }
    // The balance wheel with its blued hairspring.
    double bx = 660, by = 420;
    cairo_arc(cr, bx, by, 78, 0, 2 * M_PI);
    fill_hex(cr, 0x201408, 0.5);
    // The inner circle runs the other way round, so under the winding rule the shape is a ring 8
    // wide with an open middle.
    cairo_arc(cr, bx, by, 70, 0, 2 * M_PI);
    cairo_arc_negative(cr, bx, by, 62, 2 * M_PI, 0);
    metal_fill(cr, bx, by, 70, 0xd8b058);
    // The arms reach from 8 to 64, two pixels past the ring's inner edge at 62, so no gap shows at
    // the joint.
    for (int a = 0; a < 3; a++) {
        double t = a * 2 * M_PI / 3 + 0.3;
        cairo_move_to(cr, bx + 8 * std::cos(t), by + 8 * std::sin(t));
        cairo_line_to(cr, bx + 64 * std::cos(t), by + 64 * std::sin(t));
        stroke_hex(cr, 0xb08a40, 6);
    }
    for (int a = 0; a < 16; a++) {
        double t = a * 2 * M_PI / 16;
        cairo_arc(cr, bx + 70 * std::cos(t), by + 70 * std::sin(t), 3.2, 0, 2 * M_PI);
        metal_fill(cr, bx + 70 * std::cos(t), by + 70 * std::sin(t), 3.2, 0xe8d090);
    }
    cairo_move_to(cr, bx, by);
    // Twelve turns in steps of 0.1 radian. The radius grows from 4 to about 51, leaving the spring
    // clear of the ring, and neighbouring turns lie about 3.9 apart.
    for (double t = 0; t < 12 * 2 * M_PI; t += 0.1)
        cairo_line_to(cr, bx + (4 + t * 0.62) * std::cos(t), by + (4 + t * 0.62) * std::sin(t));
    stroke_hex(cr, 0x2a4aa8, 1.1);
    // Bridges across the wheels, held by blued screws and set with rubies.
    const double bridges[][4] = {{130, 180, 380, 300}, {470, 120, 780, 200}, {60, 470, 330, 560}};
    // Each row holds the two end points, x and y of one and then of the other. The bridge reaches
    // 20 pixels beyond both.
    for (const auto &b : bridges) {
        double len = std::hypot(b[2] - b[0], b[3] - b[1]), ang = std::atan2(b[3] - b[1], b[2] - b[0]);
        cairo_save(cr);
        cairo_translate(cr, b[0], b[1]);
        cairo_rotate(cr, ang);
        path_rounded_rect(cr, -20, -16, len + 40, 32, 16);
        // The path keeps its turned shape after the restore, while the gradient set next follows
        // the picture's axes. So the bridges are lit from the same side whatever their angle.
        cairo_restore(cr);
        metal_fill(cr, b[0] + 20, b[1] + 20, 60, 0xc8c8cc);
        cairo_save(cr);
        cairo_translate(cr, b[0], b[1]);
        cairo_rotate(cr, ang);
        // The slanting strokes are gathered into one path and stroked once, so the faint white
        // does not build up where they touch.
        for (double u = 0; u < len; u += 9) {
            cairo_move_to(cr, u, -13);
            cairo_line_to(cr, u + 5, 13);
        }
        stroke_hex(cr, 0xffffff, 3, 0.18);
        cairo_restore(cr);
        // Screws go at both ends and the jewel in its setting at the middle. Comparing with 0.5 is
        // exact here because the values are taken straight from this list.
        for (double t : {0.0, 0.5, 1.0}) {
            double x = b[0] + t * (b[2] - b[0]), y = b[1] + t * (b[3] - b[1]);
            if (t == 0.5) {
                cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
                metal_fill(cr, x, y, 9, 0xe8d090);
                cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
                metal_fill(cr, x, y, 5, 0xd02040);
            } else {
                screw(cr, x, y, 8, rng_real(r, 0, 3));
            }
        }
    }
    for (int s = 0; s < 10; s++)
        screw(cr, rng_real(r, 20, 780), rng_real(r, 20, 580), rng_real(r, 5, 8), rng_real(r, 0, 3));
    // A lamp over the movement: bright on the upper left, dim in the far corner.
    lamplight(cr, 260, 180, 750, 0.4, 0xcca060, 0.3, 0.45);
}

namespace {

// One fruit of a kind, about `s` pixels across, lit from the upper left.
void fruit(cairo_t *cr, int kind, double x, double y, double s, pic_rng &r)
{
    // x and y are captured by reference, not copied. Pears and cherries rely on this: they change
    // x and y for a moment to set a ball elsewhere and then put them back.
    auto ball = [&](double rx, double ry, uint32_t c) {
        path_ellipse(cr, x, y, rx, ry);
        set_radial(cr, x - rx * 0.35, y - ry * 0.4, rx * 0.1, x, y, rx * 1.05, {{0, c, 255.0 / 170}, {0.6, c}, {1, c, 255.0 / 500}});
        cairo_fill(cr);
    };
    auto stalk = [&](double len, double lean) {
        cairo_move_to(cr, x, y - s * 0.4);
        cairo_line_to(cr, x + lean, y - s * 0.4 - len);
        stroke_hex(cr, 0x4a3018, 1.6);
    };
    // `s` is the full width of the fruit, and the shapes below are measured in its half.
    double h = s / 2;
    // These numbers are shared with fruit_crate, which picks size and flesh by them, and with the
    // table in fruit_market. Cherries, number 8, are the default.
    switch (kind) {
    case 0: // red apples, streaked with yellow
        ball(h, h * 0.92, mix_hex(0xc81e1e, 0xe8b030, rng_real(r, 0, 0.6)));
        for (int k = 0; k < 4; k++) {
            // Angles from -2.6 to -0.6 point upwards, so the streaks stay on the upper half of the
            // apple.
            double a = rng_real(r, -2.6, -0.6);
            cairo_move_to(cr, x + h * 0.2 * std::cos(a), y + h * 0.2 * std::sin(a));
            cairo_line_to(cr, x + h * 0.85 * std::cos(a), y + h * 0.8 * std::sin(a));
        }
        stroke_hex(cr, 0xf0c040, 1.2, 0.35);
        stalk(h * 0.4, rng_real(r, -3, 3));
        break;
    case 1: // green apples
        ball(h, h * 0.92, mix_hex(0x8ac83a, 0xd8e060, rng_real(r, 0, 0.4)));
        stalk(h * 0.4, rng_real(r, -3, 3));
        break;
    case 2: // oranges with their dimpled peel
        ball(h, h, mix_hex(0xe87008, 0xf8b030, rng_real(r, 0, 1)));
        // The dimples fall in a square of 0.7 h to each side; its corners are 0.99 h from the
        // middle, still within the peel.
        for (int k = 0; k < 10; k++) {
            cairo_arc(cr, x + rng_real(r, -h * 0.7, h * 0.7), y + rng_real(r, -h * 0.7, h * 0.7), 0.8, 0, 2 * M_PI);
            fill_hex(cr, 0xb85a08, 0.5);
        }
        cairo_arc(cr, x + h * 0.1, y - h * 0.1, 1.5, 0, 2 * M_PI);
        fill_hex(cr, 0x5a7a20);
        break;
    case 3: { // lemons, pointed at both ends
        double t = rng_real(r, -0.5, 0.5);
        cairo_save(cr);
        // Moving to the centre, turning and moving back turns the lemon about itself, while `ball`
        // can go on using the plain x and y.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, t);
        cairo_translate(cr, -x, -y);
        ball(h * 1.1, h * 0.8, mix_hex(0xf0d820, 0xf8e860, rng_real(r, 0, 1)));
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, x + side * h * 1.1, y, h * 0.16, 0, 2 * M_PI);
            fill_hex(cr, 0xd8c018);
        }
        cairo_restore(cr);
        break;
    }
    case 4: // plums with a dusty bloom
        ball(h * 0.85, h * 0.8, mix_hex(0x4a1a5a, 0x8a2a6a, rng_real(r, 0, 1)));
        path_ellipse(cr, x - h * 0.2, y - h * 0.1, h * 0.4, h * 0.3);
        fill_hex(cr, 0xc0b0e0, 0.25);
        cairo_move_to(cr, x, y - h * 0.8);
        cairo_curve_to(cr, x - h * 0.3, y - h * 0.2, x - h * 0.3, y + h * 0.3, x, y + h * 0.8);
        stroke_hex(cr, 0x2a0a30, 1, 0.5);
        break;
    case 5: { // tomatoes with a green star on top
        ball(h, h * 0.85, mix_hex(0xd81e14, 0xf08a20, rng_real(r, 0, 0.7)));
        path_star(cr, x, y - h * 0.55, h * 0.45, h * 0.15, 5, rng_real(r, 0, 6));
        fill_hex(cr, 0x3a7a20);
        break;
    }
    case 6:
    case 9: { // a bunch of black or white grapes
        uint32_t c = kind == 6 ? 0x5a2a6a : 0xa8c850;
        // Rows of 5, 4, 3, 2 and 1 make fifteen berries in a triangle pointing down. Each row is
        // centred on x and overlaps the one above.
        for (int row = 0; row < 5; row++)
            for (int k = 0; k <= 4 - row; k++) {
                double gx = x + (k - (4 - row) / 2.0) * h * 0.42 + rng_real(r, -1, 1), gy = y - h * 0.8 + row * h * 0.38;
                cairo_pattern_t *p = cairo_pattern_create_radial(gx - 1.5, gy - 1.5, 0.5, gx, gy, h * 0.26);
                uint32_t berry = mix_hex(c, 0xffffff, rng_real(r, 0, 0.15));
                add_stop(p, 0, berry, 255.0 / 150);
                add_stop(p, 1, berry, 255.0 / 400);
                cairo_arc(cr, gx, gy, h * 0.24, 0, 2 * M_PI);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                // cairo holds its own reference to the source, so this releases only the one made
                // by the create call.
                cairo_pattern_destroy(p);
            }
        break;
    }
    case 7: { // pears
        uint32_t c = mix_hex(0xc8c040, 0xa8b838, rng_real(r, 0, 1));
        // The pear is two balls, a wide one low and a small one above it, placed by moving y. It
        // is set back before the blush is drawn, which counts from the true centre.
        double save_y = y;
        y = save_y + h * 0.25;
        ball(h * 0.8, h * 0.7, c);
        y = save_y - h * 0.35;
        ball(h * 0.5, h * 0.5, c);
        y = save_y - h * 0.4;
        stalk(h * 0.35, 2);
        y = save_y;
        cairo_arc(cr, x + h * 0.3, y + h * 0.3, h * 0.2, 0, 2 * M_PI);
        fill_hex(cr, 0xc86a30, 0.35);
        break;
    }
    default: { // cherries in pairs
        for (int side = -1; side <= 1; side += 2) {
            double cx = x + side * h * 0.4, cy = y + rng_real(r, -1, 2);
            cairo_move_to(cr, cx, cy - h * 0.3);
            cairo_curve_to(cr, cx, cy - h * 0.8, x, y - h * 1.1, x + 2, y - h * 1.2);
            stroke_hex(cr, 0x3a6a20, 1.3);
            // The centre is moved to one cherry for `ball` and then restored, since the second
            // cherry and both stalks are placed from the middle of the pair.
            double sx = x, sy = y;
            x = cx;
            y = cy;
            ball(h * 0.5, h * 0.47, mix_hex(0x9a0a1a, 0xd01a2a, rng_real(r, 0, 1)));
            x = sx;
            y = sy;
        }
        break;
    }
    }
}

// A wooden crate heaped with one kind of fruit, with a slate price tag.
void fruit_crate(cairo_t *cr, double x, double y, double w, double h, int kind, pic_rng &r)
{
    // Built from back to front: dark inside, heaped fruit under a clip, then slats, posts, mark
    // and slate over it. x, y, w and h give the inside; the woodwork stands out a little beyond.
    cairo_rectangle(cr, x, y, w, h);
    fill_hex(cr, 0x2a1a0e);
    double s = kind == 6 || kind == 9 ? 34 : kind == 8 ? 26 : kind == 3 ? 28 : kind == 4 ? 24 : 30;
    cairo_save(cr);
    // The clip is as wide as the front slats but ends at y, so the raised heap is cut off at the
    // crate's upper edge and does not spill over its surroundings.
    cairo_rectangle(cr, x - 4, y, w + 8, h);
    cairo_clip(cr);
    // Rows 0.62 s apart overlap, the nearer ones covering those behind: 18.6 pixels for fruit of
    // 30. The sine lifts the middle of a row by up to 8 pixels, which heaps the fruit.
    for (double fy = y - s * 0.2; fy < y + h - s * 0.2; fy += s * 0.62)
        for (double fx = x + rng_real(r, 0, s * 0.5); fx < x + w; fx += s * rng_real(r, 0.72, 0.9))
            fruit(cr, kind, fx + rng_real(r, -2, 2), fy + rng_real(r, -3, 3) - 8 * std::sin((fx - x) / w * M_PI), s, r);
    // Leaves left on the citrus, and one fruit cut open on top of the heap.
    for (int k = 0; k < 4 && (kind == 2 || kind == 3); k++) {
        // The loop condition also does the choosing: four leaves for oranges and lemons, none for
        // other kinds.
        double lx = x + rng_real(r, 10, w - 10), ly = y + rng_real(r, 10, h - 40), a = rng_real(r, 0, 6);
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 8, -9, 20, -8, 26, 0);
        cairo_curve_to(cr, 20, 8, 8, 9, 0, 0);
        // Restored before filling, so the leaf keeps its turned shape but is outlined in the
        // picture's own scale.
        cairo_restore(cr);
        fill_outlined(cr, hsv_hex(rng_real(r, 100, 130), 0.7, rng_real(r, 0.35, 0.55)), 0x143010, 1);
    }
    // The place is drawn for all kinds, even those that show no cut fruit. `cs` is a radius, so
    // the cut face is wider than the fruit round it: 18.6 against 15 for a size of 30.
    double cx = x + rng_real(r, 25, w - 25), cy = y + rng_real(r, 20, h - 60), cs = s * 0.62;
    uint32_t flesh = kind == 2 ? 0xf8a030 : kind == 3 ? 0xf8f080 : kind == 5 ? 0xf04030 : kind == 7 ? 0xf4f0c8
                   : kind == 4 ? 0xe8c040 : 0xf8f0d0;
    // Grapes and cherries are left out, being too small to show a cut face.
    if (kind != 6 && kind != 8 && kind != 9) {
        cairo_arc(cr, cx, cy, cs, 0, 2 * M_PI);
        fill_outlined(cr, flesh, kind == 0 ? 0xc81e1e : kind == 1 ? 0x8ac83a : scale_hex(flesh, 0.7), 2.5);
        // Citrus gets ten dividing lines; apples get ten pips, and the remaining kinds five, set
        // in a ring at 0.35 of the radius.
        for (int k = 0; k < (kind <= 3 ? 10 : 5); k++) {
            double a = k * 2 * M_PI / (kind <= 3 ? 10 : 5);
            if (kind == 2 || kind == 3) {
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + cs * 0.9 * std::cos(a), cy + cs * 0.9 * std::sin(a));
                stroke_hex(cr, 0xfff8e0, 1, 0.8);
            } else {
                path_ellipse(cr, cx + cs * 0.35 * std::cos(a), cy + cs * 0.35 * std::sin(a), 2, 1.2);
                fill_hex(cr, kind == 5 ? 0xf8e080 : 0x3a2410);
            }
        }
    }
    // The heap lies in the crate's shade at the back.
    set_linear_rgba(cr, 0, y - 20, 0, y + h * 0.5, {{0, 0.1, 0.05, 0, 0.3}, {1, 0.1, 0.05, 0, 0}});
    // The paint is held to the crate by the clip, which must still be in force here.
    cairo_paint(cr);
    // Lifts the clip so that the posts can rise 6 pixels above the crate and the last slat reach
    // below it.
    cairo_restore(cr);
    uint32_t crate = mix_hex(0xb8844a, 0x8a5a30, rng_real(r, 0, 1));
    // Two slats of 13 cover the lowest 26 pixels, with a gap of one between them. The posts come
    // after and hide their ends.
    wood_board(cr, x - 4, y + h - 26, w + 8, 13, crate, r, true);
    wood_board(cr, x - 4, y + h - 12, w + 8, 13, scale_hex(crate, 0.9), r, true);
    for (double bx : {x - 4, x + w - 6}) {
        wood_board(cr, bx, y - 6, 10, h + 7, scale_hex(crate, 0.75), r, false);
    }
    // The grower's mark stencilled on the front.
    double mx = x + rng_real(r, 14, w - 40), my = y + h - 19;
    uint32_t ink = hsv_hex(rng_real(r, 0, 360), 0.7, 0.45);
    if (rng_int(r, 0, 1))
        path_star(cr, mx + 10, my, 9, 4, 5, rng_real(r, 0, 1));
    else
        path_ellipse(cr, mx + 12, my, 13, 7);
    // Outlines whichever of star or oval was chosen above.
    stroke_hex(cr, ink, 2, 0.8);
    for (int k = 0; k < 3; k++) {
        cairo_rectangle(cr, mx + 28 + k * 7, my - 4, 4, 8);
        fill_hex(cr, ink, 0.7);
    }
    // The price on a slate, written in chalk.
    double tx = x + w * rng_real(r, 0.25, 0.6), ty = y + h - 44;
    // The slate hangs against the fruit, with its lower 4 pixels over the upper slat.
    cairo_rectangle(cr, tx, ty, 34, 22);
    fill_outlined(cr, 0x2a2e2c, 0x8a6a3a, 2.5);
    cairo_move_to(cr, tx + 5, ty + 15);
    // Five strokes of 2 to 5 pixels from tx + 5 end at tx + 30 at most, inside the slate's width
    // of 34.
    for (int k = 0; k < 5; k++)
        cairo_rel_line_to(cr, rng_real(r, 2, 5), rng_real(r, -8, 8) * (k % 2 ? 1 : -1) * 0.6);
    stroke_hex(cr, 0xf0f0e8, 1.6);
    cairo_arc(cr, tx + 27, ty + 11, 3.5, 0, 2 * M_PI);
    stroke_hex(cr, 0xf0f0e8, 1.4);
}

} // namespace

// Painted from the back forward: crates, then what hangs before them, then the awning, which hides
// the upper ends of the strings.
void fruit_market(cairo_t *cr, pic_rng &r)
{
    set_hex(cr, 0x3a2818);
    cairo_paint(cr);
    // Three tiers of crates, the back ones higher and smaller.
    const int kinds[3][5] = {{6, 3, 0, 7, 4}, {2, 5, 1, 8, 3}, {0, 7, 9, 2, 5}};
    // The tiers start at 58, 240 and 422; with a height of 178 the last one ends exactly at 600,
    // and 4 pixels are left between tiers.
    for (int tier = 0; tier < 3; tier++) {
        double y = 58 + tier * 182, h = 178;
        // The first crate starts outside the picture, so the row looks cut off rather than lined
        // up with the edge.
        double x = -rng_real(r, 10, 60);
        for (int k = 0; x < 800; k++) {
            double w = rng_real(r, 150, 200);
            // A row of narrow crates can need a sixth, and the remainder then starts the list of
            // kinds again.
            fruit_crate(cr, x, y, w, h, kinds[tier][k % 5], r);
            x += w + 4;
        }
    }
    // Bunches of bananas and strings of chillies hang under the awning.
    for (double hx = rng_real(r, 20, 70); hx < 800; hx += rng_real(r, 110, 170)) {
        double len = rng_real(r, 30, 70);
        cairo_move_to(cr, hx, 40);
        cairo_line_to(cr, hx, 70 + len);
        stroke_hex(cr, 0x5a4a30, 1.5);
        if (rng_int(r, 0, 1)) {
            // Seven bananas fan out from one point at angles from -0.9 to 0.9, every other one set
            // 5 lower so that they do not line up.
            for (int k = 0; k < 7; k++) {
                double a = -0.9 + k * 0.3, bx = hx + 4 * std::sin(a), by = 75 + len + k % 2 * 5;
                cairo_move_to(cr, hx, 70 + len);
                cairo_curve_to(cr, bx + 20 * std::sin(a), by + 10, bx + 28 * std::sin(a), by + 28, bx + 20 * std::sin(a) + 6, by + 38);
                stroke_hex(cr, mix_hex(0xf0d030, 0x9ab830, rng_real(r, 0, 0.5)), 7);
            }
        } else {
            for (double cy = 70 + len; cy < 70 + len + 60; cy += 6) {
                // cy grows by 6 each time, so its remainder by 12 falls in the lower and upper
                // half by turns and the pods hang left and right of the string.
                double side = ((int)cy % 12) < 6 ? -1 : 1;
                path_ellipse(cr, hx + side * 4, cy + 3, 3, 7);
                fill_hex(cr, mix_hex(0xd0140c, 0xf04010, rng_real(r, 0, 1)));
            }
        }
    }
    // The striped awning, seen from below so its stripes fan out.
    for (int k = -14; k < 14; k++) {
        // Stripes of equal angle widen towards the sides through the tangent. The outermost angle
        // is 14 * 0.11 = 1.54, just short of a quarter turn (1.571); a fifteenth stripe on a side
        // would pass it and the tangent would change sign.
        double a0 = k * 0.11, a1 = (k + 1) * 0.11;
        cairo_move_to(cr, 400 + 1200 * std::sin(a0) * 0.06, -40);
        cairo_line_to(cr, 400 + 900 * std::tan(a0), 44);
        // The lower edge sags by 14 pixels in the middle of each stripe, making the scallops. The
        // limit a little above 1 makes up for rounding in the sum, so the last point is not lost.
        for (double t = 0; t <= 1.0001; t += 0.1) {
            double a = a0 + (a1 - a0) * t;
            cairo_line_to(cr, 400 + 900 * std::tan(a), 44 + 14 * std::sin(t * M_PI));
        }
        cairo_line_to(cr, 400 + 1200 * std::sin(a1) * 0.06, -40);
        cairo_close_path(cr);
        uint32_t c = (k & 1) ? 0xf4eee0 : 0x2a7a4a;
        set_linear(cr, 0, 0, 0, 60, {{0, c, 255.0 / 420}, {1, c}});
        cairo_fill(cr);
    }
}

} // namespace grafika

namespace grafika {
namespace {

// A plate standing on its edge against the back of the dresser: a rim
// pattern and a painted middle, each plate its own set.
void standing_plate(cairo_t *cr, double x, double base, double r, pic_rng &r_)
{
    // The centre is one radius above `base`, so plates of different size all stand on the same
    // line.
    double y = base - r;
    static const uint32_t glazes[] = {0x2a4a9a, 0x3a7a4a, 0xb03a2a, 0xd8a030, 0x6a3a8a, 0x2a8a9a};
    uint32_t glaze = glazes[rng_int(r_, 0, 5)];
    cairo_arc(cr, x + 3, y + 3, r, 0, 2 * M_PI);
    fill_hex(cr, 0x1a1008, 0.35);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fill_outlined(cr, 0xf6f2e8, 0x8a8478, 1);
    // Rim style, middle motif and glaze are drawn separately: 3 * 3 * 6 = 54 different plates
    // before size is counted.
    int style = rng_int(r_, 0, 2);
    // The rim: a band of scallops, dots or a plain ring.
    for (int k = 0; k < 16; k++) {
        // Sixteen places round the rim. Scallops use them all, stars only the even ones, so eight;
        // the plain ring takes none and is drawn after the loop.
        double a = k * M_PI / 8;
        if (style == 0) {
            cairo_arc(cr, x + r * 0.84 * std::cos(a), y + r * 0.84 * std::sin(a), r * 0.1, 0, 2 * M_PI);
            fill_hex(cr, glaze);
        } else if (style == 1 && k % 2 == 0) {
            path_star(cr, x + r * 0.82 * std::cos(a), y + r * 0.82 * std::sin(a), r * 0.12, r * 0.05, 4, a);
            fill_hex(cr, glaze);
        }
    }
    if (style == 2) {
        cairo_arc(cr, x, y, r * 0.84, 0, 2 * M_PI);
        stroke_hex(cr, glaze, r * 0.16);
    }
    // The middle: a flower, a bird or a little house.
    int motif = rng_int(r_, 0, 2);
    if (motif == 0) {
        for (int k = 0; k < 6; k++) {
            double a = k * M_PI / 3;
            path_ellipse(cr, x + r * 0.22 * std::cos(a), y + r * 0.22 * std::sin(a), r * 0.14, r * 0.14);
            fill_hex(cr, glaze);
        }
        cairo_arc(cr, x, y, r * 0.1, 0, 2 * M_PI);
        fill_hex(cr, 0xe8b030);
    } else if (motif == 1) {
        path_ellipse(cr, x, y, r * 0.3, r * 0.16);
        fill_hex(cr, glaze);
        double wing[] = {x - r * 0.1, y - r * 0.05, x + r * 0.15, y - r * 0.35, x + r * 0.2, y};
        path_polygon(cr, wing, 3);
        // No colour is set here: wing and head rely on the glaze still being cairo's source from
        // the body. The roof of the house does the same.
        cairo_fill(cr);
        cairo_arc(cr, x - r * 0.3, y - r * 0.08, r * 0.1, 0, 2 * M_PI);
        cairo_fill(cr);
    } else {
        cairo_rectangle(cr, x - r * 0.25, y - r * 0.1, r * 0.5, r * 0.35);
        fill_hex(cr, glaze);
        double roof[] = {x - r * 0.35, y - r * 0.1, x, y - r * 0.4, x + r * 0.35, y - r * 0.1};
        path_polygon(cr, roof, 3);
        cairo_fill(cr);
    }
}

// `x` is the middle of the jug, and all other measures are shares of `h`, so one shape serves for
// each size.
void jug(cairo_t *cr, double x, double base, double h, uint32_t glaze)
{
    cairo_move_to(cr, x - h * 0.25, base);
    cairo_curve_to(cr, x - h * 0.45, base - h * 0.5, x - h * 0.2, base - h * 0.7, x - h * 0.2, base - h);
    // The mouth reaches 0.25 h to the right but 0.2 h to the left; the extra bit is the spout,
    // opposite the handle.
    cairo_line_to(cr, x + h * 0.25, base - h);
    cairo_line_to(cr, x + h * 0.2, base - h * 0.85);
    cairo_curve_to(cr, x + h * 0.2, base - h * 0.6, x + h * 0.45, base - h * 0.5, x + h * 0.25, base);
    cairo_close_path(cr);
    set_linear(cr, x - h * 0.4, 0, x + h * 0.4, 0, {{0, glaze, 1.25}, {1, glaze, 0.55}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(glaze, 0.4), 1.2);
    cairo_move_to(cr, x - h * 0.3, base - h * 0.8);
    cairo_curve_to(cr, x - h * 0.6, base - h * 0.75, x - h * 0.6, base - h * 0.35, x - h * 0.33, base - h * 0.35);
    stroke_hex(cr, glaze, h * 0.07);
    cairo_rectangle(cr, x - h * 0.3, base - h * 0.55, h * 0.6, h * 0.08);
    fill_hex(cr, 0xf6f0e0, 0.8);
}

// Here `x` is the left edge, whereas jug takes the middle.
void preserve_jar(cairo_t *cr, double x, double base, double w, double h, uint32_t fill)
{
    path_rounded_rect(cr, x, base - h, w, h, w * 0.2);
    set_hex(cr, fill);
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0xffffff, 2, 0.25);
    cairo_rectangle(cr, x + w * 0.15, base - h * 0.7, w * 0.1, h * 0.5);
    fill_hex(cr, 0xffffff, 0.35);
    // A gingham cover tied over the lid, and a paper label.
    path_rounded_rect(cr, x - 3, base - h - 6, w + 6, 9, 3);
    // The amber filling gets a blue cover, others a red one. The test is for the exact colour
    // kitchen_dresser passes, so the two must be changed together.
    fill_hex(cr, fill == 0xe8a030 ? 0x3a6ab0 : 0xc82a2a);
    // Half-clear white stripes, 2 wide and 4 apart, let the cover's colour through as a check.
    for (double gx = x - 2; gx < x + w + 3; gx += 4) {
        cairo_rectangle(cr, gx, base - h - 6, 2, 9);
        fill_hex(cr, 0xffffff, 0.5);
    }
    cairo_rectangle(cr, x + w * 0.2, base - h * 0.5, w * 0.6, h * 0.25);
    fill_outlined(cr, 0xf4ecd0, 0x8a7a5a, 0.8);
}

// (x, y) is the hook, not the cup. The cup hangs below it and mostly to the left, with its handle
// on the hook's side.
void cup_on_hook(cairo_t *cr, double x, double y, double s, uint32_t glaze)
{
    cairo_move_to(cr, x, y - 6);
    cairo_line_to(cr, x, y);
    cairo_arc_negative(cr, x + 3, y, 3, M_PI, 0);
    stroke_hex(cr, 0xb89040, 1.5);
    // The handle is drawn before the cup, so the cup's body covers the ends where it joins.
    cairo_arc(cr, x + 3, y + s * 0.35, s * 0.22, -M_PI / 2, M_PI / 2);
    stroke_hex(cr, glaze, 2.5);
    cairo_move_to(cr, x + 3 - s * 0.55, y + s * 0.05);
    cairo_line_to(cr, x + 3 - s * 0.05, y + s * 0.05);
    cairo_curve_to(cr, x + 3, y + s * 0.6, x - s * 0.2, y + s * 0.75, x + 3 - s * 0.3, y + s * 0.75);
    cairo_curve_to(cr, x - s * 0.6, y + s * 0.75, x - s * 0.6, y + s * 0.6, x + 3 - s * 0.55, y + s * 0.05);
    fill_outlined(cr, glaze, scale_hex(glaze, 0.45), 1);
    cairo_rectangle(cr, x + 3 - s * 0.55, y + s * 0.2, s * 0.5, s * 0.08);
    fill_hex(cr, 0xf6f0e0);
}

} // namespace

// Each shelf is painted from back to front: plates, hanging cups and pans, jugs and jars, board,
// towels. Going from the top shelf down, things on the next shelf cover the ends of towels hanging
// into it.
void kitchen_dresser(cairo_t *cr, pic_rng &r)
{
    static const uint32_t glazes[] = {0x2a4a9a, 0x3a7a4a, 0xb03a2a, 0xd8a030, 0x6a3a8a, 0x2a8a9a, 0xe8e0d0, 0x8a4a2a};
    const double shelf_tops[] = {0, 120, 240, 360, 480, 600};
    for (double px = 0; px < 800; px += 50)
        wood_board(cr, px, 0, 49, 600, mix_hex(0x6a8a9a, 0x5a7a8a, rng_real(r, 0, 1)), r, false);
    for (int s = 0; s < 5; s++) {
        // The list holds one value more than there are shelves, so that s + 1 gives the lower
        // edge. The board takes the last 14 rows: the first shelf is open from 0 to 106.
        double top = shelf_tops[s], base = shelf_tops[s + 1] - 14;
        // Plates standing at the back, jugs and jars in front.
        for (double x = rng_real(r, 0, 30); x < 830; x += rng_real(r, 60, 86))
            standing_plate(cr, x, base - 4, rng_real(r, 32, 44), r);
        // Cups and pans hung from hooks under the shelf above, in front of the plates.
        for (double hx = rng_real(r, 10, 30); hx < 800; hx += rng_real(r, 42, 62)) {
            if (rng_int(r, 0, 9) == 0) {
                // A copper pan hung by its handle.
                double pr = rng_real(r, 16, 22), py = top + 30 + pr;
                // The handle runs from top + 8 to the pan's upper edge, which lies at top + 30
                // whatever the radius.
                cairo_move_to(cr, hx, top + 8);
                cairo_line_to(cr, hx, py - pr);
                stroke_hex(cr, 0x5a3a20, 4);
                cairo_arc(cr, hx, py, pr, 0, 2 * M_PI);
                set_radial(cr, hx - pr * 0.4, py - pr * 0.4, 2, hx, py, pr, {{0, 0xf0b080}, {1, 0xa05a2a}});
                cairo_fill(cr);
                // A pan takes 10 pixels more than a cup. `continue` still runs the loop's own
                // step, so this comes on top of the usual 42 to 62.
                hx += 10;
                continue;
            }
            cup_on_hook(cr, hx, top + rng_real(r, 4, 14), rng_real(r, 30, 44), glazes[rng_int(r, 0, 7)]);
        }
        // The spacing is drawn again after each piece, from 45 to 90, so the front row has gaps
        // through which the plates show.
        for (double x = rng_real(r, 0, 40); x < 800; x += rng_real(r, 45, 90)) {
            if (rng_int(r, 0, 1))
                jug(cr, x, base, rng_real(r, 36, 54), glazes[rng_int(r, 0, 7)]);
            else
                preserve_jar(cr, x, base, rng_real(r, 22, 32), rng_real(r, 28, 40),
                             rng_int(r, 0, 2) == 0 ? 0xe8a030 : rng_int(r, 0, 1) ? 0x8a1a3a : 0xc83a2a);
        }
        // The board goes over the feet of what stands on it, and the dark strip along its lower
        // edge gives it thickness.
        wood_board(cr, 0, base, 800, 14, 0x7a9aaa, r, true);
        cairo_rectangle(cr, 0, base + 11, 800, 3);
        fill_hex(cr, 0x2a3a44, 0.6);
        // Tea towels hung over the shelf's edge, striped in their colours.
        for (double tx = rng_real(r, 0, 120); tx < 780; tx += rng_real(r, 120, 220)) {
            double tw = rng_real(r, 40, 70), drop = rng_real(r, 25, 45);
            uint32_t cloth = hsv_hex(rng_real(r, 0, 360), rng_real(r, 0.4, 0.7), rng_real(r, 0.6, 0.9));
            cairo_rectangle(cr, tx, base - 2, tw, drop);
            fill_hex(cr, 0xf4f0e6);
            // Widths and distances are drawn anew for each stripe, so no two towels share a
            // pattern. The upright stripes are partly clear and darken where they cross the
            // others.
            for (double sy = base + rng_real(r, 2, 8); sy < base + drop - 3; sy += rng_real(r, 7, 14)) {
                cairo_rectangle(cr, tx, sy, tw, rng_real(r, 2, 5));
                fill_hex(cr, cloth);
            }
            for (double sx = tx + rng_real(r, 3, 9); sx < tx + tw - 2; sx += rng_real(r, 9, 16)) {
                cairo_rectangle(cr, sx, base - 2, 2, drop);
                fill_hex(cr, cloth, 0.6);
            }
        }
    }
    lamplight(cr, 200, 100, 800, 0.5, 0xe0a050, 0.25, 0.3);
}

} // namespace grafika
