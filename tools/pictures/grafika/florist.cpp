// A florist's shop front on a spring morning: tiers of zinc buckets full of
// cut flowers of every kind out on the pavement, under the striped awning.
#include "grafika.h"
#include <cmath>
#include <cstdio>

namespace grafika {
namespace {

// Paints a flower-shop front with cairo from back to front: brick and flats, name board, window,
// awning, pavement, stock, petals. Later shapes cover earlier ones, so the order of the blocks is
// part of the picture. florist places the scene in fixed coordinates, about 800 by 600, and has
// bucket_of_flowers fill the tiers; that calls bloom for its heads, as do the climbing roses and
// bouquets. They share one generator, r, so adding or dropping a draw alters the random values
// that follow. The enum order picks the rows of the colours table, and blooms, kept last, is the
// number of kinds.
enum bloom_kind { tulips, roses, sunflowers, daisies, lavender, hydrangea, gerberas, lilies, cornflowers, peonies, blooms };

// One flower head of a kind, about s across, at (x, y).
void bloom(cairo_t *cr, bloom_kind k, double x, double y, double s, uint32_t c, pic_rng &r)
{
    // Sunflowers, daisies and gerberas, lilies and cornflowers each take one draw from r for their
    // turn; the other kinds take none. Sunflowers and daisies also ignore c and use fixed colours.
    switch (k) {
    case tulips:
        cairo_move_to(cr, x - s * 0.4, y - s * 0.35);
        cairo_curve_to(cr, x - s * 0.45, y + s * 0.3, x + s * 0.45, y + s * 0.3, x + s * 0.4, y - s * 0.35);
        cairo_line_to(cr, x + s * 0.2, y - s * 0.1);
        cairo_line_to(cr, x, y - s * 0.45);
        cairo_line_to(cr, x - s * 0.2, y - s * 0.1);
        cairo_close_path(cr);
        fill_outlined(cr, c, scale_hex(c, 0.55), 1);
        cairo_move_to(cr, x - s * 0.1, y - s * 0.3);
        cairo_line_to(cr, x - s * 0.15, y + s * 0.1);
        stroke_hex(cr, mix_hex(c, 0xffffff, 0.4), 1.5);
        break;
    case roses:
        fill_disc(cr, x, y, s * 0.45, scale_hex(c, 0.8));
        // Three open arcs of shrinking radius, 0.38, 0.28 and 0.18 of s, each starting 1.7 radians
        // further round and shifted slightly up and right, so they read as a spiral of petals.
        for (int k2 = 0; k2 < 3; k2++) {
            cairo_arc(cr, x + k2 * 0.8, y - k2 * 0.6, s * (0.38 - k2 * 0.1), k2 * 1.7, k2 * 1.7 + 4.4);
            stroke_hex(cr, scale_hex(c, 0.55), 1.3);
        }
        cairo_arc(cr, x - s * 0.12, y - s * 0.14, s * 0.16, 0, 2 * M_PI);
        fill_hex(cr, mix_hex(c, 0xffffff, 0.3), 0.7);
        break;
    case sunflowers:
        flower(cr, x, y, s * 0.55, 13, 0xf8c018, 0x5a3212, rng_real(r, 0, 1));
        break;
    case daisies:
        flower(cr, x, y, s * 0.4, 11, 0xfbfaf2, 0xf0c020, rng_real(r, 0, 1));
        break;
    case lavender:
        // Seven florets run down the stalk from y - 0.5s to y + 0.28s, swaying at most 1.5 units
        // sideways and cycling through three tints.
        for (int f = 0; f < 7; f++) {
            path_ellipse(cr, x + std::sin(f * 1.3) * 1.5, y - s * 0.5 + f * s * 0.13, s * 0.11, s * 0.08);
            fill_hex(cr, mix_hex(c, 0xffffff, (f % 3) * 0.12));
        }
        break;
    case hydrangea:
        fill_disc(cr, x, y, s * 0.5, scale_hex(c, 0.8));
        for (int f = 0; f < 14; f++) {
            // Steps of 2.4 radians, close to the golden angle, keep florets from lining up in
            // spokes. The square root spreads them evenly by area instead of crowding the middle:
            // d grows from about 0.07s to 0.37s.
            double a = f * 2.4, d = s * 0.38 * std::sqrt((f + 0.5) / 14);
            path_star(cr, x + std::cos(a) * d, y + std::sin(a) * d, s * 0.13, s * 0.06, 4, a);
            fill_hex(cr, mix_hex(c, 0xffffff, 0.15 + 0.25 * ((f * 7) % 3) / 2.0));
        }
        break;
    case gerberas:
        flower(cr, x, y, s * 0.5, 18, c, 0x3a2a10, rng_real(r, 0, 1));
        break;
    case lilies:
        path_star(cr, x, y, s * 0.55, s * 0.14, 6, rng_real(r, 0, 1));
        fill_outlined(cr, c, scale_hex(c, 0.7), 1);
        // The five stamens are separate subpaths of one path, so the single stroke after the loop
        // draws them together.
        for (int f = 0; f < 5; f++) {
            double a = f * 1.25;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * s * 0.25, y + std::sin(a) * s * 0.25);
        }
        stroke_hex(cr, 0xa84a2a, 1);
        break;
    case cornflowers:
        path_star(cr, x, y, s * 0.4, s * 0.22, 9, rng_real(r, 0, 1));
        fill_outlined(cr, c, scale_hex(c, 0.6), 1);
        fill_disc(cr, x, y, s * 0.1, 0x2a2a6a);
        break;
    case peonies:
        // Seven steps of 0.9 radians make 6.3, almost exactly one full turn, so the overlapping
        // petals close the ring.
        for (int p = 0; p < 7; p++) {
            double a = p * 0.9;
            path_ellipse_turned(cr, x + std::cos(a) * s * 0.18, y + std::sin(a) * s * 0.15, s * 0.32, s * 0.24, a);
            fill_outlined(cr, mix_hex(c, 0xffffff, (p % 3) * 0.12), scale_hex(c, 0.7), 1);
        }
        fill_disc(cr, x, y, s * 0.12, mix_hex(c, 0xffffff, 0.5));
        break;
    default:
        break;
    }
}

// A zinc bucket on `base`, w wide, holding a bunch of one kind of flower with
// its price on a card.
void bucket_of_flowers(cairo_t *cr, double x, double base, double w, bloom_kind k, uint32_t c, int price, int vessel,
                       pic_rng &r)
{
    // x is the centre of the vessel and base its foot. Sizes scale with w: at w = 100 and base =
    // 400 the vessel is 80 high and its mouth lies at y = 320.
    double h = w * 0.8, top = base - h;
    // The stems and leaves, then the heads in a dome over the bucket.
    int heads = k == sunflowers ? 6 : k == hydrangea || k == peonies ? 7 : 14;
    double size = k == sunflowers ? w * 0.46 : k == hydrangea ? w * 0.5 : k == peonies ? w * 0.44 : w * 0.32;
    double rise = k == lavender ? w * 1.1 : k == sunflowers ? w * 1.0 : w * 0.75;
    // Stems start 4 below the mouth, where the vessel painted later hides their ends. Their tips
    // are random and not tied to any head, and there are four more stems than heads.
    for (int s = 0; s < heads + 4; s++) {
        double sx = x + rng_real(r, -w * 0.3, w * 0.3), tx = x + rng_real(r, -w * 0.55, w * 0.55);
        cairo_move_to(cr, sx, top + 4);
        cairo_line_to(cr, tx, top - rise * rng_real(r, 0.5, 1.0));
        stroke_hex(cr, mix_hex(0x3a7a2a, 0x6a9a3a, rng_real(r, 0, 1)), 1.6);
    }
    for (int l = 0; l < 6; l++)
        leaf(cr, x + rng_real(r, -w * 0.3, w * 0.3), top + 2, w * rng_real(r, 0.3, 0.5),
             -M_PI / 2 + rng_real(r, -1.3, 1.3), mix_hex(0x2a6a2a, 0x5a9a3a, rng_real(r, 0, 1)));
    for (int b = 0; b < heads; b++) {
        // The angle a runs from near pi down to near 0, so heads go from left to right over an
        // arch. With w = 100, top = 320 and 14 roses, rise is 75: the first head sits near y = 282
        // and the middle ones near 249, before the jitter.
        double u = (b + 0.5) / heads, a = M_PI * (1 - u);
        double bx = x + std::cos(a) * w * 0.45 + rng_real(r, -4, 4);
        double by = top - rise * (0.45 + 0.5 * std::sin(a)) + rng_real(r, -6, 6);
        bloom(cr, k, bx, by, size * rng_real(r, 0.85, 1.15), mix_hex(c, 0xffffff, rng_real(r, 0, 0.25)), r);
    }
    // What it stands in: ribbed zinc, enamel in one of three colours, a
    // wicker basket or a clay pot, lit from the left.
    static const uint32_t bodies[] = {0xb8c0c8, 0xd8402a, 0xf0ead8, 0x3a6ab0, 0xb08040, 0xc8704a};
    uint32_t body = bodies[vessel % 6];
    // A trapezoid tapering from w at the mouth to 0.8w at the foot, used first as the body and
    // again as the clip.
    double pts[] = {x - w / 2, top, x + w / 2, top, x + w * 0.4, base, x - w * 0.4, base};
    path_polygon(cr, pts, 4);
    set_linear(cr, x - w / 2, 0, x + w / 2, 0, {{0, body, 1.2}, {0.35, body, 0.95}, {1, body, 0.6}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(body, 0.4), 1.2);
    // The clip lets the weave, bands and ribs below overrun the sloping sides. A cairo clip can
    // only shrink, so the matching restore is what lifts it.
    cairo_save(cr);
    path_polygon(cr, pts, 4);
    cairo_clip(cr);
    // Odd rows start 5 further right, half the 10 step, so the strands overlap like brickwork.
    if (vessel % 6 == 4) {
        // The weave of the basket.
        for (double wy = top; wy < base; wy += 6)
            for (double wx = x - w / 2 + (int)((wy - top) / 6) % 2 * 5; wx < x + w / 2; wx += 10) {
                path_ellipse(cr, wx, wy + 3, 5, 2.6);
                fill_outlined(cr, 0xc8944a, 0x6a4a1a, 0.8);
            }
    } else if (vessel % 6 == 5) {
        cairo_rectangle(cr, x - w / 2, top, w, h * 0.22);
        fill_hex(cr, scale_hex(body, 1.15));
        for (int d = 0; d < 5; d++) {
            cairo_arc(cr, x - w * 0.3 + d * w * 0.15, top + h * 0.6, w * 0.04, 0, 2 * M_PI);
            fill_hex(cr, 0xf4e8d0);
        }
    } else {
        // Ribs at one and two thirds of the height are drawn far too wide on purpose; the clip
        // trims them to the slope.
        for (int rib = 1; rib < 3; rib++) {
            double ry = top + h * rib / 3;
            cairo_move_to(cr, x - w, ry);
            cairo_line_to(cr, x + w, ry);
            stroke_hex(cr, scale_hex(body, 0.6), 1.5);
        }
        // Vessel 0 stays plain, while 1 to 3 get a dot low enough to clear the price card. The
        // cream body, 2, takes a blue dot because the pale one would hardly show on it.
        if (vessel % 6 != 0) {
            cairo_arc(cr, x, top + h * 0.72, w * 0.1, 0, 2 * M_PI);
            fill_hex(cr, vessel % 6 == 2 ? 0x3a6ab0 : 0xf4f0e4);
        }
    }
    cairo_restore(cr);
    // The mouth is drawn after the restore because its upper half rises above top, outside the
    // clip.
    path_ellipse(cr, x, top, w / 2, w * 0.07);
    fill_outlined(cr, scale_hex(body, 0.5), scale_hex(body, 0.4), 1.2);
    // The price, chalked on a card tucked into the bucket.
    path_rounded_rect(cr, x - w * 0.22, top + h * 0.2, w * 0.44, w * 0.26, 2);
    fill_outlined(cr, 0x2a2a26, 0x8a6a3a, 1.5);
    // Twelve bytes hold any 32-bit int, sign and terminator included.
    char text[12];
    snprintf(text, sizeof text, "%d", price);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, w * 0.18);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Subtracting x_bearing as well as half the width centres the ink itself rather than the text
    // origin.
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, top + h * 0.2 + w * 0.2);
    set_hex(cr, 0xf4f0e0);
    cairo_show_text(cr, text);
}

} // namespace

void florist(cairo_t *cr, pic_rng &r)
{
    // The brick of the house above, the shop's name board.
    set_hex(cr, 0xa8553a);
    cairo_paint(cr);
    // Each brick is 28 by 10 in a 30 by 12 cell, so the painted ground shows as mortar. Odd rows
    // shift by 15, and starting at column -1 fills the gap this leaves at the left edge.
    for (int row = 0; row * 12 < 130; row++)
        for (int col = -1; col * 30 < 800; col++) {
            cairo_rectangle(cr, col * 30 + (row % 2) * 15 + 1, row * 12 + 1, 28, 10);
            fill_hex(cr, mix_hex(0xb8603e, 0x8a3e2a, rng_real(r, 0, 1)));
        }
    // The flats upstairs, each window its own: curtains, a cat, a window box.
    static const uint32_t frames[] = {0xf4f0e8, 0x3a6a8a, 0xe8d8a0}, curtains[] = {0xc84a4a, 0xf0e0b0, 0x6a9a5a};
    static const uint32_t boxes[][2] = {{0xe83a4a, 0xf06a9a}, {0xf8d030, 0xfbfaf2}, {0x8a6ac8, 0xf88a3a}};
    // w picks the frame, curtains, box flowers and occupant together. The windows start at x = 50,
    // 350 and 610, the middle one being nudged by 20.
    for (int w = 0; w < 3; w++) {
        double wx = 50 + w * 280 + (w == 1 ? 20 : 0);
        cairo_rectangle(cr, wx, 0, 120, 42);
        fill_outlined(cr, 0x2a3a4a, frames[w], 5);
        cairo_rectangle(cr, wx + 4, 0, 30 + w * 8, 40);
        // Start and width change by opposite amounts, so the right curtain ends at wx + 116 in
        // each window.
        cairo_rectangle(cr, wx + 86 - w * 6, 0, 30 + w * 6, 40);
        fill_hex(cr, curtains[w]);
        if (w == 0) { // a tabby asleep on the sill
            path_ellipse(cr, wx + 62, 34, 20, 9);
            fill_outlined(cr, 0xe89a4a, 0x5a3010, 1);
            cairo_arc(cr, wx + 80, 30, 7, 0, 2 * M_PI);
            fill_outlined(cr, 0xe89a4a, 0x5a3010, 1);
        } else if (w == 1) { // someone watering the window box
            cairo_arc(cr, wx + 60, 14, 9, 0, 2 * M_PI);
            fill_hex(cr, 0xe8b890);
            path_rounded_rect(cr, wx + 48, 22, 24, 20, 6);
            fill_hex(cr, 0x3a5ab0);
            cairo_move_to(cr, wx + 70, 30);
            cairo_line_to(cr, wx + 96, 40);
            stroke_hex(cr, 0x4ab86a, 5);
        } else { // a lamp and a plant
            cairo_move_to(cr, wx + 50, 40);
            cairo_line_to(cr, wx + 62, 16);
            cairo_line_to(cr, wx + 74, 40);
            fill_hex(cr, 0xf8e0a0);
        }
        // The blossoms are centred on the top edge of the box, which is painted next and hides
        // their lower halves.
        for (int p = 0; p < 7; p++) {
            path_ellipse(cr, wx + 8 + p * 17, 45, 10, 6);
            fill_hex(cr, boxes[w][p % 2]);
        }
        cairo_rectangle(cr, wx - 6, 45, 132, 8);
        fill_hex(cr, w == 1 ? 0x3a6a3a : 0x5a3a2a);
    }
    // Baskets of trailing flowers on brackets between the windows, ivy at the corner.
    for (int b = 0; b < 2; b++) {
        double bx = 240 + b * 300;
        cairo_move_to(cr, bx - 20, 10);
        cairo_line_to(cr, bx, 10);
        cairo_line_to(cr, bx, 24);
        stroke_hex(cr, 0x1a1a1a, 2.5);
        path_ellipse(cr, bx, 36, 20, 10);
        fill_outlined(cr, 0x8a6a3a, 0x3a2a14, 1);
        for (int f = 0; f < 12; f++) {
            double fx = bx + rng_real(r, -24, 24), fy = rng_real(r, 24, 58);
            leaf(cr, fx, fy - 6, 10, M_PI / 2 + rng_real(r, -0.8, 0.8), 0x3a7a3a);
            flower(cr, fx, fy, 6, 5, b ? 0xf8f0f0 : 0x9a4ac8, 0xf0d040, f * 0.5);
        }
    }
    // Climbing roses trained up the brick from the awning.
    for (int c = 0; c < 3; c++) {
        static const double climbers[] = {200, 300, 512};
        double cx = climbers[c];
        for (int cane = 0; cane < 3; cane++) {
            double lean = (cane - 1) * 18 + rng_real(r, -6, 6);
            cairo_move_to(cr, cx, 110);
            cairo_curve_to(cr, cx + lean * 0.3, 80, cx + lean, 40, cx + lean * 1.3, 0);
            stroke_hex(cr, 0x4a5a2a, 2);
            // Leaves follow a straight line between the ends of the cane, not its curve; the
            // jitter blurs the difference. py climbs from about 102 to 8.
            for (int l = 0; l < 7; l++) {
                double t = (l + 0.5) / 7, px = cx + lean * 1.3 * t + rng_real(r, -3, 3), py = 110 - t * 110;
                leaf(cr, px, py, rng_real(r, 8, 12), rng_real(r, 0, 2 * M_PI), mix_hex(0x2a5a2a, 0x5a8a3a, rng_real(r, 0, 1)));
                // Matching parity staggers the plants: the outer two get four roses on each cane,
                // the middle one three.
                if (l % 2 == c % 2)
                    bloom(cr, roses, px + rng_real(r, -4, 4), py, rng_real(r, 12, 16), c == 1 ? 0xfbf0e8 : 0xf07a9a, r);
            }
        }
    }
    for (int l = 0; l < 40; l++) {
        // The sideways swing is multiplied by t, so the ivy hangs straight at the top and wanders
        // more the lower it gets.
        double t = l / 40.0;
        leaf(cr, 760 + 30 * std::sin(t * 9) * t, t * 110, rng_real(r, 10, 16), rng_real(r, 0, 2 * M_PI),
             mix_hex(0x2a5a2a, 0x5a8a3a, rng_real(r, 0, 1)));
    }
    // A drainpipe and the house number.
    cairo_rectangle(cr, 12, 0, 10, 110);
    fill_outlined(cr, 0x5a6a6a, 0x2a3434, 1);
    for (double by : {30.0, 74.0}) {
        cairo_rectangle(cr, 9, by, 16, 4);
        fill_hex(cr, 0x2a3434);
    }
    double hopper[] = {4, 0, 30, 0, 24, 14, 10, 14};
    path_polygon(cr, hopper, 4);
    fill_outlined(cr, 0x5a6a6a, 0x2a3434, 1);
    path_rounded_rect(cr, 40, 70, 40, 28, 4);
    fill_outlined(cr, 0x2a4a8a, 0xf4f0e8, 2);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 18);
    cairo_move_to(cr, 49, 92);
    set_hex(cr, 0xf4f0e8);
    cairo_show_text(cr, "12");
    // The board goes on after the climbers and covers their canes from y = 60 down, so they seem
    // to rise from behind it.
    path_rounded_rect(cr, 96, 60, 680, 50, 4);
    set_linear(cr, 0, 62, 0, 110, {{0, 0x2a5a3a}, {1, 0x1a3a26}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0xd8b050, 3);
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 44);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Kwiaciarnia", &e);
    // Removing the bearing puts the left edge of the first letter's ink at x = 150.
    cairo_move_to(cr, 150 - e.x_bearing, 102);
    set_hex(cr, 0xf0d070);
    cairo_show_text(cr, "Kwiaciarnia");
    // A painted posy on the right of the board, and the year the shop opened.
    for (int f = 0; f < 13; f++)
        flower(cr, 466 + f * 23, 74 + (f % 2) * 14, 9, 6, f % 3 == 0 ? 0xf06a9a : f % 3 == 1 ? 0xf0d070 : 0xf4f0e4,
               0x2a5a3a, f * 0.4);
    for (int l = 0; l < 13; l++)
        leaf(cr, 474 + l * 23, 96 - (l % 2) * 14, 12, (l % 2 ? -0.6 : 0.6), 0x6aaa5a);
    // Only the size changes; the serif italic face chosen for the shop name is still selected in
    // cr.
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, 104, 106);
    set_hex(cr, 0xd8b050);
    cairo_show_text(cr, "od 1926");
    // The shop window behind: shelves of potted plants and hanging baskets in the dim.
    cairo_rectangle(cr, 0, 130, 800, 230);
    set_linear(cr, 0, 130, 0, 360, {{0, 0x2a3a34}, {1, 0x4a5a4a}});
    cairo_fill(cr);
    for (int shelf = 0; shelf < 2; shelf++) {
        double sy = 220 + shelf * 70;
        cairo_rectangle(cr, 0, sy, 800, 6);
        fill_hex(cr, 0x8a6a4a);
        // Pots are spaced by random steps, so their number, and with it the count of later draws,
        // varies with r. Each stands with its foot on the shelf's top edge, sy.
        for (double px = rng_real(r, 5, 30); px < 800; px += rng_real(r, 40, 70)) {
            double ph = rng_real(r, 18, 28);
            cairo_move_to(cr, px - ph * 0.5, sy - ph);
            cairo_line_to(cr, px + ph * 0.5, sy - ph);
            cairo_line_to(cr, px + ph * 0.35, sy);
            cairo_line_to(cr, px - ph * 0.35, sy);
            fill_hex(cr, mix_hex(0xc8704a, 0xe8e0d0, rng_int(r, 0, 2) / 2.0));
            for (int l = 0; l < 5; l++)
                leaf(cr, px, sy - ph, rng_real(r, 12, 22), -M_PI / 2 + rng_real(r, -1.2, 1.2),
                     mix_hex(0x2a5a2a, 0x6a9a4a, rng_real(r, 0, 1)));
            // The hue range crosses 360 to take in pinks, reds and oranges at one go, so hsv_hex
            // is handed values up to 400.
            if (rng_int(r, 0, 2) == 0)
                flower(cr, px + rng_real(r, -6, 6), sy - ph - 14, 7, 5, hsv_hex(rng_real(r, 300, 400), 0.6, 0.95), 0xf0d040, 0);
        }
    }
    for (int b = 0; b < 5; b++) {
        double bx = 80 + b * 160 + rng_real(r, -20, 20);
        cairo_move_to(cr, bx, 130);
        cairo_line_to(cr, bx, 160);
        stroke_hex(cr, 0x2a2a2a, 1);
        path_ellipse(cr, bx, 168, 22, 10);
        fill_hex(cr, 0x8a6a3a);
        for (int l = 0; l < 9; l++)
            leaf(cr, bx + rng_real(r, -20, 20), 170, rng_real(r, 14, 24), M_PI / 2 + rng_real(r, -0.9, 0.9), 0x3a7a3a);
    }
    // Reflections in the glass, and the window's frame and glazing bars.
    for (int k = 0; k < 4; k++) {
        double x0 = 60 + k * 210;
        double pts[] = {x0, 130, x0 + 50, 130, x0 - 30, 360, x0 - 80, 360};
        path_polygon(cr, pts, 4);
        fill_hex(cr, 0xffffff, 0.08);
    }
    for (double bx : {0.0, 266.0, 533.0, 800.0}) {
        cairo_rectangle(cr, bx - 6, 130, 12, 230);
        fill_hex(cr, 0x2a5a3a);
    }
    // The striped awning with its scalloped edge, shading into folds where it
    // sags between its arms.
    cairo_rectangle(cr, 0, 110, 800, 44);
    fill_hex(cr, 0xf4f0e4);
    // Green stripes 23 wide repeat every 46 over the cream; the 18th runs slightly past x = 800 so
    // no gap is left.
    for (int s = 0; s < 18; s++) {
        cairo_rectangle(cr, s * 46, 110, 23, 44);
        fill_hex(cr, 0x2a7a4a);
    }
    // With y growing downward, angles 0 to pi give the lower half of the circle. Scallops are as
    // wide as a stripe, so even ones fall under green stripes and odd ones under cream, and the
    // colours must alternate in step.
    for (int s = 0; s < 35; s++) {
        cairo_arc(cr, s * 23 + 11.5, 154, 11.5, 0, M_PI);
        fill_hex(cr, s % 2 ? 0xf4f0e4 : 0x2a7a4a);
    }
    // fold stays between 0 and 1, and the last factor doubles the shade from left to right, so
    // alpha lies between 0.04 and 0.54. At x = 0, fold is about 0.74 and alpha about 0.23. The
    // strips reach y = 166, just past the scallops.
    for (int x = 0; x < 800; x += 2) {
        double fold = 0.5 + 0.25 * std::sin(x / 97.0) + 0.25 * std::sin(x / 41.0 + 1.3);
        cairo_rectangle(cr, x, 110, 2, 56);
        fill_hex(cr, 0x0a1a10, 0.04 + 0.5 * fold * (0.5 + 0.5 * x / 800.0));
    }
    cairo_rectangle(cr, 0, 110, 800, 5);
    fill_hex(cr, 0x1a4a2a);
    // The valance lettered with what the shop sells.
    cairo_rectangle(cr, 0, 132, 800, 20);
    fill_hex(cr, 0x1a4a2a);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    // cairo_show_text expects UTF-8, so these Polish letters must reach it in that encoding.
    static const char *wares[] = {"KWIATY CIĘTE", "BUKIETY", "ROŚLINY DONICZKOWE", "WIEŃCE", "ZIOŁA"};
    double tx = 12;
    // The words repeat until tx passes the right edge, and the last one may be cut off there. Each
    // turn adds the advance plus 14, and the dot sits in the middle of that gap.
    for (int k = 0; tx < 800; k++) {
        cairo_text_extents_t we;
        cairo_text_extents(cr, wares[k % 5], &we);
        cairo_move_to(cr, tx, 147);
        set_hex(cr, k % 2 ? 0xf4f0e4 : 0xf0d070);
        cairo_show_text(cr, wares[k % 5]);
        tx += we.x_advance + 14;
        fill_disc(cr, tx - 7, 142, 2.5, 0xf0d070);
    }
    // The pavement.
    cairo_rectangle(cr, 0, 360, 800, 240);
    fill_hex(cr, 0xb8b0a4);
    // Odd rows shift by half a slab, and the ninth column keeps the right edge covered when they
    // do. Each slab leaves a 4 wide joint.
    for (int row = 0; row < 6; row++)
        for (int col = 0; col < 9; col++) {
            double sx = col * 100 + (row % 2) * 50 - 50, sy = 360 + row * 40;
            cairo_rectangle(cr, sx + 2, sy + 2, 96, 36);
            fill_hex(cr, mix_hex(0xc8c0b4, 0xa8a094, rng_real(r, 0, 1)));
        }
    // Three tiers of buckets stepping down to the pavement.
    static const uint32_t colours[blooms][3] = {
        {0xe8283a, 0xf8d030, 0xe070b0}, {0xc8182a, 0xf8a0b0, 0xfbf4ea}, {0xf8c018, 0xf8c018, 0xf8c018},
        {0xfbfaf2, 0xfbfaf2, 0xfbfaf2}, {0x8a6ac8, 0x9a7ad8, 0x7a5ab8}, {0x6a8ae8, 0xe890c0, 0xb8a0e8},
        {0xf86a2a, 0xf8408a, 0xf8d020}, {0xfbf4f0, 0xf8b0c0, 0xf8e0a0}, {0x3a6ae0, 0x4a7af0, 0x3a5ad0},
        {0xf89ab8, 0xe85a8a, 0xfbe0e8}};
    // Each tier holds the y its buckets stand on, their number and a nominal width. Nearer tiers
    // have fewer, larger buckets and are painted later, so they overlap those behind.
    static const double tiers[][3] = {{320, 9, 84}, {435, 8, 100}, {566, 7, 118}};
    int n = 0;
    for (int t = 0; t < 3; t++) {
        double base = tiers[t][0], w = tiers[t][2];
        int count = (int)tiers[t][1];
        // The plank and its shadow come before the tier's own buckets, which then stand on its top
        // edge.
        cairo_rectangle(cr, 0, base, 800, 12);
        fill_outlined(cr, 0x8a6040, 0x3a2414, 1.5);
        cairo_rectangle(cr, 0, base + 12, 800, 6);
        fill_hex(cr, 0x000000, 0.2);
        for (int b = 0; b < count; b++) {
            double x = (b + 0.5) * 800.0 / count + (t % 2 ? 20 : -10);
            // n counts buckets across the tiers. As 7 shares no factor with 10 and no tier has
            // over nine buckets, no kind repeats within a tier: the first three are tulips,
            // lilies, lavender. Likewise the vessels cycle through all six, and prices, from 5 to
            // 34, start 5, 18, 31.
            bloom_kind k = (bloom_kind)((n * 7 + t * 3) % blooms);
            bucket_of_flowers(cr, x, base, w * 0.8 * rng_real(r, 0.9, 1.1), k, colours[k][rng_int(r, 0, 2)],
                              5 + (n * 13) % 30, (n * 5 + t) % 6, r);
            n++;
        }
    }
    // Bouquets wrapped in paper waiting on the pavement in front.
    for (int q = 0; q < 7; q++) {
        double qx = 20 + q * 125 + rng_real(r, -10, 10), qy = 588;
        // Each bouquet is drawn in its own axes, with the paper's point at the origin and its
        // mouth at x = 40, the blooms just beyond. The turn, from -0.5 to 0.1 radians, mostly tips
        // the heads upward. The restore stops turns from adding up.
        cairo_save(cr);
        cairo_translate(cr, qx, qy);
        cairo_rotate(cr, rng_real(r, -0.3, 0.3) - 0.2);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 40, -14);
        cairo_line_to(cr, 40, 14);
        cairo_close_path(cr);
        fill_outlined(cr, q % 2 ? 0xd8b888 : 0xf0e8f0, 0x6a5a3a, 1);
        // Steps of 3 through the ten kinds give the seven bouquets seven different flowers,
        // starting with roses, lavender and lilies.
        bloom_kind k = (bloom_kind)((q * 3 + 1) % blooms);
        for (int b = 0; b < 4; b++)
            bloom(cr, k, 44 + rng_real(r, 0, 8), rng_real(r, -12, 12), 14, colours[k][b % 3], r);
        cairo_restore(cr);
    }
    // A watering can and a few fallen petals at the front.

    for (int p = 0; p < 40; p++) {
        path_ellipse_turned(cr, rng_real(r, 140, 800), rng_real(r, 560, 600), 4, 2.5, rng_real(r, 0, 3));
        fill_hex(cr, hsv_hex(rng_real(r, 320, 400), 0.6, 0.95));
    }
}

} // namespace grafika
