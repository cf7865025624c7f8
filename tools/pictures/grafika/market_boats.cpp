// A floating market on a canal in the morning: narrow boats heaped with
// fruit, flowers and soup pots, their sellers in straw hats, under stilt
// houses and palms along the bank.
#include "grafika.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace grafika {
namespace {

// The order matters. The first eight are the goods that heap() can draw, and boat() picks its
// third heap with a modulo of 8, so a new fruit placed among them means changing that 8, the one
// in floating_market() and the kinds table there. Soup sits just past them because it gets a pot
// and not a heap.
enum cargo { pineapples, bananas, coconuts, melons, mangoes, dragon_fruit, chillies, orchids, soup, cargoes };

// A heap of one fruit, about `w` wide, sitting on y.
void heap(cairo_t *cr, cargo c, double x, double y, double w, double s, pic_rng &r)
{
    // This is a quarter of the number of pieces drawn, with a floor of 3 for narrow heaps. With w
    // = 1.1s it is 1.1 / 0.35 = 3.14, cut to 3, so 12 pieces. The widths boat() passes come to 12
    // pieces as well.
    int n = std::max(3, (int)(w / (s * 0.35)));
    // A round basket under the heap, woven, its rim bound.
    static const uint32_t cane[] = {0x9a7038, 0xc8a060, 0x7a5a2a, 0xb88a4a};
    // The two bounds are the first and last index of the table, so a colour added there needs the
    // upper bound raised too. The same holds for the other random picks from tables below.
    uint32_t basket = cane[rng_int(r, 0, 3)];
    path_ellipse(cr, x, y - s * 0.05, w * 0.48, s * 0.24);
    cairo_save(cr);
    // Keeping the path lets the same ellipse serve as clip and as fill. The weave lines run well
    // past the basket on both sides, and the clip trims them to its shape.
    cairo_clip_preserve(cr);
    fill_hex(cr, basket);
    for (double t = -0.6; t <= 0.6; t += 0.07) {
        cairo_move_to(cr, x + t * w, y - s * 0.3);
        cairo_line_to(cr, x + t * w + s * 0.3, y + s * 0.2);
        cairo_move_to(cr, x + t * w, y - s * 0.3);
        cairo_line_to(cr, x + t * w - s * 0.3, y + s * 0.2);
    }
    stroke_hex(cr, scale_hex(basket, 0.65), 1);
    cairo_restore(cr);
    // The weave has replaced the path by now, so the ellipse is built again. It is stroked after
    // the restore because the clip would have cut away the outer half of the rim line.
    path_ellipse(cr, x, y - s * 0.05, w * 0.48, s * 0.24);
    stroke_hex(cr, 0x4a2a08, 1.2);
    // Each piece gets a random place across the heap and a height under a peaked outline. The
    // square root crowds pieces towards the top. The limit shrinks from 0.7s at the middle to 0.7
    // * (1 - 0.675) = 0.23s at the ends, so the heap slopes down to the rim. Later pieces cover
    // earlier ones.
    for (int k = 0; k < n * 4; k++) {
        double t = rng_real(r, -0.45, 0.45), fx = x + t * w, fy = y - s * 0.1 - std::sqrt(rng_real(r, 0, 1)) * s * 0.7 * (1 - std::fabs(t) * 1.5);
        // Coconuts and mangoes take further random numbers per piece and the others don't. The
        // generator is shared, so changing how many a fruit draws alters everything painted after
        // it.
        switch (c) {
        case pineapples:
            for (int l = 0; l < 5; l++) {
                cairo_move_to(cr, fx, fy - s * 0.25);
                cairo_line_to(cr, fx + (l - 2) * s * 0.08, fy - s * 0.55);
            }
            // The leaves go down before the body so that the fruit covers the point where they
            // meet.
            stroke_hex(cr, 0x3a7a2a, s * 0.06);
            path_ellipse(cr, fx, fy, s * 0.16, s * 0.26);
            fill_outlined(cr, 0xc8902a, 0x6a4a10, 0.8);
            for (int d = -1; d <= 1; d++) {
                cairo_move_to(cr, fx - s * 0.14, fy + d * s * 0.1 - s * 0.06);
                cairo_line_to(cr, fx + s * 0.14, fy + d * s * 0.1 + s * 0.06);
            }
            stroke_hex(cr, 0x8a5a1a, 0.8);
            break;
        case bananas:
            for (int f = 0; f < 5; f++) {
                // Angles grow clockwise on screen, as y points down, so this is the lower part of
                // a circle centred above the fruit and it curves like a smile. The start moves on
                // faster than the end, so the arcs shorten from 0.4 pi to 0.24 pi as the bunch
                // fans out. Each is stroked alone to alternate the two yellows.
                cairo_arc(cr, fx, fy - s * 0.5, s * 0.45, M_PI * (0.3 + f * 0.08), M_PI * (0.7 + f * 0.04));
                stroke_hex(cr, f % 2 ? 0xf8d83a : 0xe8c82a, s * 0.12);
            }
            break;
        case coconuts:
            if (k % 4 == 0) {
                // Opened for drinking, a straw in it.
                fill_disc(cr, fx, fy, s * 0.2, 0x8ab84a);
                path_ellipse(cr, fx, fy - s * 0.1, s * 0.14, s * 0.06);
                fill_hex(cr, 0xf8f8f0);
                cairo_move_to(cr, fx, fy - s * 0.1);
                cairo_line_to(cr, fx + s * 0.12, fy - s * 0.45);
                // Here k is a multiple of 4, so k % 8 is either 0 or 4. In a heap of 12, pieces 0
                // and 8 get the blue straw and piece 4 the pink one.
                stroke_hex(cr, k % 8 ? 0xe83a8a : 0x3a8ae8, s * 0.04);
            } else {
                fill_disc(cr, fx, fy, s * 0.2, rng_int(r, 0, 2) ? 0x6a4a2a : 0x7a9a3a);
                fill_disc(cr, fx - s * 0.06, fy - s * 0.06, s * 0.05, 0x9a7a4a);
            }
            break;
        case melons:
            path_ellipse(cr, fx, fy, s * 0.3, s * 0.22);
            fill_outlined(cr, 0x2a6a2a, 0x0a2a0a, 0.8);
            for (int st = -1; st <= 1; st++) {
                path_ellipse(cr, fx + st * s * 0.1, fy, s * 0.04, s * 0.2);
                fill_hex(cr, 0x8ac84a);
            }
            // Pieces 0, 5 and 10 show red flesh. The arc runs from the right end round the bottom
            // to the left, and cairo joins the starting point on the left to it with a straight
            // line, which makes the flat cut edge.
            if (k % 5 == 0) {
                cairo_move_to(cr, fx - s * 0.3, fy);
                cairo_arc(cr, fx, fy, s * 0.3, 0, M_PI);
                fill_hex(cr, 0xe83a3a);
            }
            break;
        case mangoes:
            path_ellipse_turned(cr, fx, fy, s * 0.16, s * 0.11, rng_real(r, -0.6, 0.6));
            fill_outlined(cr, mix_hex(0xf8a82a, 0xa8c83a, rng_real(r, 0, 0.6)), 0x6a4a10, 0.8);
            break;
        case dragon_fruit:
            path_ellipse(cr, fx, fy, s * 0.17, s * 0.14);
            fill_outlined(cr, 0xe83a8a, 0x7a1a4a, 0.8);
            for (int sc = 0; sc < 3; sc++) {
                cairo_move_to(cr, fx + (sc - 1) * s * 0.1, fy - s * 0.08);
                cairo_line_to(cr, fx + (sc - 1) * s * 0.14, fy - s * 0.2);
            }
            stroke_hex(cr, 0x6ac83a, 1.2);
            break;
        case chillies:
            cairo_move_to(cr, fx - s * 0.12, fy);
            cairo_curve_to(cr, fx - s * 0.05, fy - s * 0.05, fx + s * 0.05, fy - s * 0.02, fx + s * 0.14, fy + s * 0.06);
            stroke_hex(cr, k % 3 ? 0xd8181a : 0x4a9a2a, s * 0.07);
            break;
        case orchids:
            // Two tests in a row choose the petal colour. Of 12 flowers, the eight whose k is not
            // a multiple of 3 are purple, 3 and 9 are near white, and 0 and 6 are pink.
            flower(cr, fx, fy - s * 0.2, s * 0.13, 5, k % 3 ? 0xc85ad8 : k % 2 ? 0xf8f0f8 : 0xf87ab0, 0xf8e040, k);
            break;
        default: break;
        }
    }
}

// A soup boat's pot with its lid half off and the steam rising.
void soup_pot(cairo_t *cr, double x, double y, double s)
{
    path_rounded_rect(cr, x - s * 0.35, y - s * 0.45, s * 0.7, s * 0.45, s * 0.08);
    // The gradient runs only sideways, with its bright stop at 0.35, so the flat rectangle reads
    // as a round metal pot lit from the left.
    set_linear(cr, x - s * 0.35, 0, x + s * 0.35, 0, {{0, 0x7a7a80}, {0.35, 0xe0e0e8}, {1, 0x5a5a60}});
    cairo_fill(cr);
    path_ellipse(cr, x, y - s * 0.45, s * 0.35, s * 0.08);
    fill_outlined(cr, 0xc8884a, 0x5a3a1a, 1);
    for (int st = 0; st < 3; st++) {
        double sx = x + (st - 1) * s * 0.15;
        cairo_move_to(cr, sx, y - s * 0.55);
        cairo_curve_to(cr, sx - s * 0.1, y - s * 0.75, sx + s * 0.1, y - s * 0.85, sx, y - s * 1.05);
        stroke_hex(cr, 0xffffff, s * 0.05, 0.6);
    }
    // Bowls stacked beside it.
    for (int b = 0; b < 3; b++) {
        // The half circle is the lower one, so each bowl has its flat side up. They are drawn from
        // the bottom of the stack, each 0.08s higher and overlapping the one before. An arc would
        // be joined by a line to any point left in the path, so the path must be empty here.
        cairo_arc(cr, x + s * 0.55, y - b * s * 0.08, s * 0.14, 0, M_PI);
        fill_outlined(cr, 0xf4f0e8, 0x3a6ab8, 1);
    }
}

// A seller in a straw hat, sitting at the stern with the paddle.
void seller(cairo_t *cr, double x, double y, double s, uint32_t shirt, bool paddle)
{
    // The paddle comes first so that the body and arm lie over it. Its top, at (0.3s, -0.55s) from
    // the seat, is beside the end of the arm at (0.32s, -0.52s), so these two must move together
    // for the hand to stay on the shaft.
    if (paddle) {
        cairo_move_to(cr, x + s * 0.3, y - s * 0.55);
        cairo_line_to(cr, x + s * 0.9, y + s * 0.35);
        stroke_hex(cr, 0x8a6a3a, s * 0.05);
        path_ellipse_turned(cr, x + s * 0.95, y + s * 0.45, s * 0.06, s * 0.16, -0.6);
        fill_hex(cr, 0x8a6a3a);
    }
    path_rounded_rect(cr, x - s * 0.22, y - s * 0.62, s * 0.44, s * 0.62, s * 0.14);
    fill_outlined(cr, shirt, scale_hex(shirt, 0.5), 1);
    cairo_move_to(cr, x + s * 0.15, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.32, y - s * 0.52);
    stroke_hex(cr, 0xc88a5a, s * 0.08);
    fill_disc(cr, x, y - s * 0.75, s * 0.14, 0xc88a5a);
    // The hat is drawn after the head because its brim, at 0.76s, crosses the head almost at its
    // centre, at 0.75s, and hides the upper half.
    double hat[] = {x - s * 0.38, y - s * 0.76, x, y - s * 1.08, x + s * 0.38, y - s * 0.76};
    path_polygon(cr, hat, 3);
    set_linear(cr, x - s * 0.38, 0, x + s * 0.38, 0, {{0, 0xe8d8a0}, {0.5, 0xf8ecc0}, {1, 0xb8a870}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x8a7a4a, 1);
}

// The canopy is six triangles sharing a tip 1.15s above the foot of the pole. Their outer corners
// follow the upper half of a flat ellipse, from pi to 2 pi, so the rim is 0.88s up at the sides
// and 1.0s up in the middle. Even panels take b and odd ones a, three of each.
void parasol(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - s);
    stroke_hex(cr, 0x5a4a3a, 2);
    for (int panel = 0; panel < 6; panel++) {
        double a0 = M_PI + panel * M_PI / 6, a1 = a0 + M_PI / 6;
        cairo_move_to(cr, x, y - s * 1.15);
        cairo_line_to(cr, x + std::cos(a0) * s * 0.7, y - s + std::sin(a0) * s * 0.12 + s * 0.12);
        cairo_line_to(cr, x + std::cos(a1) * s * 0.7, y - s + std::sin(a1) * s * 0.12 + s * 0.12);
        cairo_close_path(cr);
        fill_outlined(cr, panel % 2 ? a : b, 0x3a3a3a, 0.8);
    }
}

// A narrow boat pointed at both ends, `len` long, seen a little from above.
void boat(cairo_t *cr, double x, double y, double len, double s, double tilt, uint32_t wood, cargo c1, cargo c2,
          uint32_t shirt, int extra, pic_rng &r)
{
    cairo_save(cr);
    // From here on the hull lies along the x axis with its middle at 0, the stern at -len / 2 and
    // the bow at +len / 2. The tilt turns the shadow, cargo and people along with the hull.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    // The boat's shadow on the water, the inside of the hull, the cargo, then
    // the near side over it with its painted band and planks.
    path_ellipse(cr, 0, s * 0.45, len * 0.5, s * 0.22);
    fill_hex(cr, 0x2a3a2a, 0.35);
    cairo_move_to(cr, -len / 2, -s * 0.1);
    cairo_curve_to(cr, -len * 0.3, -s * 0.45, len * 0.3, -s * 0.45, len / 2, -s * 0.1);
    cairo_curve_to(cr, len * 0.3, s * 0.15, -len * 0.3, s * 0.15, -len / 2, -s * 0.1);
    fill_hex(cr, scale_hex(wood, 0.7));
    // These cross pieces go in before the heaps so that the fruit lies over them.
    for (double t : {-0.2, 0.06, 0.3}) {
        cairo_move_to(cr, len * t, -s * 0.33);
        cairo_line_to(cr, len * t + s * 0.05, s * 0.1);
    }
    stroke_hex(cr, mix_hex(wood, 0xf8e0b0, 0.4), s * 0.06);
    // The third heap always differs from the first. Orchids, 7, give 10 % 8 = 2, coconuts. The
    // result can't be soup, which heap() would draw as an empty basket.
    cargo c3 = (cargo)((c1 + 3) % 8);
    heap(cr, c1, -len * 0.12, -s * 0.05, len * 0.22, s, r);
    // Soup has to be caught here, since heap() has no pieces for it. The three places along the
    // hull, at -0.12, 0.11 and 0.32 of len, keep the loads apart and leave the stern free for the
    // seller.
    if (c2 == soup)
        soup_pot(cr, len * 0.12, 0, s * 0.9);
    else
        heap(cr, c2, len * 0.11, -s * 0.05, len * 0.2, s, r);
    heap(cr, c3, len * 0.32, -s * 0.08, len * 0.14, s * 0.8, r);
    // The near side is bounded by two curves that meet at the tips, both at -0.1s. Amidships the
    // upper one passes 0.125s and the lower one 0.425s, since a curve goes only three quarters of
    // the way to its control points. It hides the feet of the heaps, so it must follow them.
    cairo_move_to(cr, -len / 2, -s * 0.1);
    cairo_curve_to(cr, -len * 0.3, s * 0.2, len * 0.3, s * 0.2, len / 2, -s * 0.1);
    cairo_curve_to(cr, len * 0.3, s * 0.6, -len * 0.3, s * 0.6, -len / 2, -s * 0.1);
    cairo_save(cr);
    // The clip keeps the painted band and plank lines inside the hull where it narrows to the
    // tips. The gunwale is stroked after the restore, because it is meant to straddle the edge.
    cairo_clip_preserve(cr);
    set_linear(cr, 0, 0, 0, s * 0.45, {{0, mix_hex(wood, 0xffffff, 0.2)}, {1, scale_hex(wood, 0.6)}});
    cairo_fill(cr);
    static const uint32_t paint[] = {0xc83a2a, 0x2a6ab8, 0x3a8a4a, 0xe8b82a, 0xf4f0e4};
    uint32_t band = paint[rng_int(r, 0, 4)];
    cairo_move_to(cr, -len / 2, -s * 0.02);
    cairo_curve_to(cr, -len * 0.3, s * 0.28, len * 0.3, s * 0.28, len / 2, -s * 0.02);
    stroke_hex(cr, band, s * 0.09);
    for (double k : {0.36, 0.46}) {
        cairo_move_to(cr, -len / 2, -s * 0.1 + k * s * 0.2);
        cairo_curve_to(cr, -len * 0.3, s * k, len * 0.3, s * k, len / 2, -s * 0.1 + k * s * 0.2);
    }
    stroke_hex(cr, scale_hex(wood, 0.45), 1);
    cairo_restore(cr);
    cairo_move_to(cr, -len / 2, -s * 0.1);
    cairo_curve_to(cr, -len * 0.3, s * 0.2, len * 0.3, s * 0.2, len / 2, -s * 0.1);
    stroke_hex(cr, mix_hex(wood, 0xf8e8c0, 0.5), s * 0.04);
    // A painted eye on the bow, for luck.
    path_ellipse(cr, len * 0.42, s * 0.03, s * 0.07, s * 0.04);
    fill_outlined(cr, 0xf8f8f0, 0x1a1a1a, 0.8);
    fill_disc(cr, len * 0.43, s * 0.03, s * 0.025, 0xd81a1a);
    // An extra of 1 adds a parasol, drawn first so that its pole stands behind the seller. With 2
    // there is a second, smaller person at the bow, who takes over the paddle from the one at the
    // stern. Any other value gives a lone seller with the paddle.
    if (extra == 1)
        parasol(cr, -len * 0.36, 0, s * 1.1, shirt, 0xf8f0e0);
    seller(cr, -len * 0.36, s * 0.05, s * 0.85, shirt, extra != 2);
    if (extra == 2)
        seller(cr, len * 0.36, s * 0.05, s * 0.75, mix_hex(shirt, 0x3a8ae8, 0.6), true);
    cairo_restore(cr);
}

// A wooden stilt house on the bank, its shop front open to the water.
void stilt_house(cairo_t *cr, double x, double w, double floor, double h, uint32_t wall, uint32_t roof, pic_rng &r)
{
    // The posts reach 40 below the floor. With the floor at 150 they end at 190, and the canal
    // painted later from 168 down covers their feet, so they seem to stand in the water.
    for (double px = x + 6; px < x + w; px += 22) {
        cairo_move_to(cr, px, floor);
        cairo_line_to(cr, px, floor + 40);
    }
    stroke_hex(cr, 0x4a3a2a, 4);
    cairo_rectangle(cr, x, floor - h, w, h);
    fill_outlined(cr, wall, 0x2a1a10, 1.5);
    for (double px = x; px < x + w; px += 9) {
        cairo_move_to(cr, px, floor - h);
        cairo_line_to(cr, px, floor);
    }
    stroke_hex(cr, scale_hex(wall, 0.75), 1);
    double rf[] = {x - 12, floor - h, x + w / 2, floor - h - w * 0.35, x + w + 12, floor - h};
    path_polygon(cr, rf, 3);
    fill_outlined(cr, roof, 0x2a1a10, 1.5);
    for (int l = 1; l < 5; l++) {
        cairo_move_to(cr, x - 12 + l * 6, floor - h - l * 4);
        cairo_line_to(cr, x + w + 12 - l * 6, floor - h - l * 4);
    }
    stroke_hex(cr, scale_hex(roof, 0.7), 1);
    // The open front: shelves of goods and a hanging lantern.
    cairo_rectangle(cr, x + w * 0.15, floor - h * 0.8, w * 0.7, h * 0.7);
    fill_hex(cr, 0x3a2418);
    // Two shelves of jars and bottles, sacks of rice below, hats hung above.
    static const uint32_t goods[] = {0xe83a3a, 0xf8d040, 0x3ab87a, 0x3a7ae8, 0xf8f0e0, 0xe87a2a};
    for (int shelf = 0; shelf < 2; shelf++) {
        double sy = floor - h * (0.62 - shelf * 0.24);
        cairo_move_to(cr, x + w * 0.15, sy);
        cairo_line_to(cr, x + w * 0.85, sy);
        stroke_hex(cr, 0x8a6a3a, 2);
        // The colour is kept from jar to jar and drawn again only when the roll is 0, which gives
        // runs of like jars. The jars are 10 high, and at the lowest wall, 55, the shelves are
        // 0.24 * 55 = 13.2 apart, so the lower row still fits.
        uint32_t c = goods[rng_int(r, 0, 5)];
        for (double gx = x + w * 0.18; gx < x + w * 0.8; gx += 8) {
            if (rng_int(r, 0, 4) == 0)
                c = goods[rng_int(r, 0, 5)];
            path_rounded_rect(cr, gx, sy - 10, 6, 10, 2);
            fill_outlined(cr, c, 0x1a1a1a, 0.6);
        }
    }
    for (int sack = 0; sack < 3; sack++) {
        static const uint32_t filled[] = {0xf4ecd8, 0xc83a1a, 0xe8b82a, 0x6a9a3a, 0x8a5a3a};
        path_rounded_rect(cr, x + w * (0.2 + sack * 0.22), floor - h * 0.3, w * 0.18, h * 0.22, 4);
        fill_outlined(cr, 0xd8c8a0, 0x6a5a3a, 0.8);
        path_ellipse(cr, x + w * (0.29 + sack * 0.22), floor - h * 0.29, w * 0.08, h * 0.04);
        fill_hex(cr, filled[rng_int(r, 0, 4)]);
    }
    fill_disc(cr, x + w * 0.5, floor - h * 0.85, 6, 0xe8302a);
    // The sill comes last to cover the tops of the posts and the lower ends of the wall planks.
    cairo_rectangle(cr, x, floor - 4, w, 6);
    fill_hex(cr, 0x6a4a2a);
}

void palm(cairo_t *cr, double x, double base, double h, pic_rng &r)
{
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x + h * 0.1, base - h * 0.4, x - h * 0.05, base - h * 0.7, x + h * 0.05, base - h);
    stroke_hex(cr, 0x7a5a3a, h * 0.05);
    for (int f = 0; f < 9; f++) {
        // Nine fronds fan out 0.42 radians apart around straight up, so the outermost, at 1.68,
        // lean slightly past level before the random shift.
        double a = -M_PI / 2 + (f - 4) * 0.42 + rng_real(r, -0.1, 0.1), len = h * rng_real(r, 0.35, 0.5);
        double tx = x + h * 0.05, ty = base - h;
        // This point only sets the direction of the frond, whose length stays len. Squashing the
        // height to 0.6 and adding 0.35 len makes the fan droop: the upright frond still points
        // up, while the outer ones hang below the crown.
        double ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len * 0.6 + len * 0.35;
        path_blade(cr, tx, ty, len, std::atan2(ey - ty, ex - tx), 0.12, 0.6, 0.08);
        fill_outlined(cr, mix_hex(0x2a7a2a, 0x5aa83a, rng_real(r, 0, 1)), 0x1a4a1a, 0.8);
    }
}

} // namespace

void floating_market(cairo_t *cr, pic_rng &r)
{
    // Morning haze over the far bank, palms and houses along it.
    set_linear(cr, 0, 0, 0, 150, {{0, 0xa8d0e8}, {1, 0xf0e8c8}});
    cairo_paint(cr);
    // The temple's gilded spires behind the bank, and its red roofs.
    for (int t = 0; t < 2; t++) {
        // Each temple is 84 high at the foot of its spire, and th is the height of the spire above
        // that. Both tips, at -66 and -36, run off the top of the picture.
        double tx = t ? 640 : 330, th = t ? 120 : 150;
        double roof[] = {tx - 70, 110, tx - 40, 80, tx + 40, 80, tx + 70, 110};
        path_polygon(cr, roof, 4);
        fill_outlined(cr, 0xb83a2a, 0x5a1a0a, 1.2);
        double spire[] = {tx - 20, 84, tx - 8, 84 - th * 0.5, tx, 84 - th, tx + 8, 84 - th * 0.5, tx + 20, 84};
        path_polygon(cr, spire, 5);
        set_linear(cr, tx - 20, 0, tx + 20, 0, {{0, 0xb8862a}, {0.4, 0xf8e08a}, {1, 0x9a6a1a}});
        cairo_fill(cr);
        for (int ring = 1; ring < 5; ring++) {
            // The rings climb the lower half of the spire, where its half width narrows from 20 to
            // 8. The division in 12 * ring / 5 is in whole numbers and gives 2, 4, 7 and 9, so the
            // rings are 18, 16, 13 and 11 to either side.
            double ry = 84 - th * 0.5 * ring / 5;
            cairo_move_to(cr, tx - 20 + 12 * ring / 5, ry);
            cairo_line_to(cr, tx + 20 - 12 * ring / 5, ry);
        }
        stroke_hex(cr, 0x8a5a10, 1.2);
    }
    for (int b = 0; b < 7; b++) {
        double bx = 60 + b * 110 + rng_real(r, -30, 30), by = rng_real(r, 14, 50);
        cairo_move_to(cr, bx - 6, by - 2);
        cairo_curve_to(cr, bx - 3, by - 5, bx - 1, by - 4, bx, by);
        cairo_curve_to(cr, bx + 1, by - 4, bx + 3, by - 5, bx + 6, by - 2);
        stroke_hex(cr, 0x3a3a4a, 1.3);
    }
    for (int p = 0; p < 9; p++)
        palm(cr, 20 + p * 95 + rng_real(r, -20, 20), 150, rng_real(r, 110, 150), r);
    static const uint32_t walls[] = {0x9a6a3a, 0x5a8a9a, 0xb8884a, 0x7a5a3a, 0xc89a6a, 0x6a7a5a};
    static const uint32_t roofs[] = {0x8a8a90, 0xa84a2a, 0x6a6a70, 0xb86a3a, 0x5a6a7a, 0x9a3a2a};
    double x = -20;
    // The row starts and ends beyond the picture so that no gap shows at its edges. Wall colours
    // repeat after six houses, while the roof index goes 1, 3, 5 and round again. Gaps can be as
    // small as 12 and each roof overhangs by 12 on both sides, so a house may cover part of the
    // one before.
    for (int h = 0; x < 820; h++) {
        double w = rng_real(r, 90, 130);
        stilt_house(cr, x, w, 150, rng_real(r, 55, 75), walls[h % 6], roofs[(h * 2 + 1) % 6], r);
        x += w + rng_real(r, 12, 30);
    }
    // Houses take a varying number of random numbers, depending on their width. As r is a
    // reference, the caller's generator is replaced as well and carries on from this seed after
    // the return.
    r = rng_make(3302); // the canal's own, so the bank may change without moving the boats
    // The canal, greener nearer, catching the light in ripples.
    cairo_rectangle(cr, 0, 168, 800, 432);
    set_linear(cr, 0, 168, 0, 600, {{0, 0x8a9a7a}, {1, 0x4a6a4a}});
    cairo_fill(cr);
    for (int k = 0; k < 320; k++) {
        // Sizes on the water grow with the distance below the bank line at 168, and 432 is the
        // depth of the canal down to 600. A ripple at 172 has a half width of about 6 and one at
        // 600 has 26. The plants below use the same rule.
        double y = rng_real(r, 172, 600), w = 6 + 20 * (y - 168) / 432;
        double xx = rng_real(r, 0, 800);
        cairo_move_to(cr, xx - w, y);
        cairo_curve_to(cr, xx - w / 3, y - 2, xx + w / 3, y + 2, xx + w, y);
        stroke_hex(cr, k % 3 ? 0xb8c8a0 : 0x3a5a3a, 1.2, 0.7);
    }
    // Water hyacinths drifting by.
    for (int k = 0; k < 40; k++) {
        double hx = rng_real(r, 0, 800), hy = rng_real(r, 180, 590), s = 6 + 14 * (hy - 168) / 432;
        for (int l = 0; l < 5; l++)
            leaf(cr, hx, hy, s, -M_PI / 2 + (l - 2) * 0.7, 0x3a8a3a);
        flower(cr, hx, hy - s * 0.8, s * 0.35, 6, 0xb89ae8, 0xf8e040, k);
    }
    // Lotus pads in the slack water, a flower open on some.
    for (int k = 0; k < 60; k++) {
        double lx = rng_real(r, 0, 800), ly = rng_real(r, 190, 600), s = 6 + 26 * (ly - 168) / 432, a = rng_real(r, 0, 6.3);
        cairo_move_to(cr, lx, ly);
        // The arc leaves out 0.6 radians around the direction a. Starting from the centre and
        // closing there turns that gap into the notch of the pad.
        cairo_arc(cr, lx, ly, s, a + 0.3, a + 2 * M_PI - 0.3);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_scale(cr, 1, 1);
        fill_outlined(cr, mix_hex(0x3a7a2a, 0x6aa83a, rng_real(r, 0, 1)), 0x1a4a1a, 0.8);
        cairo_restore(cr);
        if (k % 3 == 0) {
            for (int petal = 0; petal < 6; petal++)
                path_blade(cr, lx, ly - s * 0.2, s * 0.6, -M_PI / 2 + (petal - 2.5) * 0.35, 0.3, 0.6, 0.2);
            fill_outlined(cr, 0xf8a0c0, 0xb84a7a, 0.8);
        }
    }
    // The boats, far ones first.
    static const uint32_t woods[] = {0x6a3a1a, 0x8a5a2a, 0x5a3a2a, 0x9a6a3a, 0x4a3a2a};
    static const uint32_t shirts[] = {0x2a5ab8, 0xd83a3a, 0x3a9a5a, 0xe8a02a, 0x8a3ab8, 0x2a8ab8, 0xe86a9a, 0x6a4a2a};
    static const cargo kinds[] = {pineapples, bananas, coconuts, melons, mangoes, dragon_fruit, chillies, orchids};
    int boat_no = 0;
    // Each row is drawn over the one above it, and both size and spacing grow: s is 33.6 at 196,
    // so the next row is at about 236. The rows go on past the lower edge at 600 because the
    // sellers stand well above their hulls. At 680 a hat would still reach up to about 596.
    for (double y = 196; y < 680; boat_no++) {
        double s = 30 + 0.13 * (y - 168), len = s * rng_real(r, 4.6, 5.6);
        // The row starts with a boat partly off the left edge, by a different share each time, so
        // that the boats don't line up from row to row. Here x is the left end of a boat, and the
        // call below passes its middle.
        double x0 = -rng_real(r, 0.1, 0.45) * len;
        for (double x = x0; x < 800 + len * 0.4; x += len * rng_real(r, 0.9, 1.05)) {
            int k = rng_int(r, 0, 7), extra = rng_int(r, 0, 3);
            // The offset of 2 to 6 is never a multiple of 8, so the second load differs from the
            // first. It can equal the third, when the offset is 3.
            cargo second = rng_int(r, 0, 4) == 0 ? soup : kinds[(k + rng_int(r, 2, 6)) % 8];
            boat(cr, x + len / 2, y + rng_real(r, -s * 0.15, s * 0.15), len, s, rng_real(r, -0.05, 0.05),
                 woods[rng_int(r, 0, 4)], kinds[k], second, shirts[rng_int(r, 0, 7)], extra == 3 ? 0 : extra, r);
        }
        y += s * 1.2;
    }
    // A tourist boat's bow coming in at the corner, a camera raised.
    double bow[] = {800, 520, 700, 600, 800, 600};
    path_polygon(cr, bow, 3);
    fill_outlined(cr, 0xe8e4d8, 0x4a4a4a, 1.5);
    cairo_move_to(cr, 800, 540);
    cairo_line_to(cr, 730, 600);
    stroke_hex(cr, 0x2a6ab8, 4);
}

} // namespace grafika
