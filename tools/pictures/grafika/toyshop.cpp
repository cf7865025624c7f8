// A toy shop window at dusk: teddy bears, nesting dolls, tin soldiers and a
// jack-in-the-box on the top shelf, a wooden train and building blocks below,
// a rocking horse, a drum, a sailing boat and a doll's house on the floor.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

// A filled oval round (x, y).
void oval(cairo_t *cr, double x, double y, double rx, double ry, uint32_t colour, double alpha = 1.0)
{
    // The path may already hold shapes when this is called, and they are filled along with the
    // oval in the same colour. tin_soldier uses that for his cheeks, so a caller with a half-built
    // path must paint it first if it wants another colour.
    path_ellipse(cr, x, y, rx, ry);
    fill_hex(cr, colour, alpha);
}

// A straight stroke from (x0, y0) to (x1, y1).
void stroke_line(cairo_t *cr, double x0, double y0, double x1, double y1, double width, uint32_t colour,
                 double alpha = 1.0)
{
    // These two calls append to the path without clearing it, so segments a caller has already
    // laid down are stroked here too, with this width and colour. tin_soldier and marionette
    // depend on it to draw several lines in one stroke.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke_hex(cr, colour, width, alpha);
}

// A teddy bear sitting on `base`, s tall, in fur of `fur` with a ribbon.
void teddy(cairo_t *cr, double x, double base, double s, uint32_t fur, uint32_t ribbon)
{
    // Both tints are derived from the fur, so a new bear needs just a fur and a ribbon colour.
    // Here and in the toys below y grows downward, so `base - s * k` is a point k heights above
    // the surface the toy stands on.
    uint32_t line = scale_hex(fur, 0.45), pad = mix_hex(fur, 0xf4e0c0, 0.55);
    auto furry = [&](double cx, double cy, double rx, double ry) {
        path_ellipse(cr, cx, cy, rx, ry);
        fill_outlined(cr, fur, line, 1);
    };
    // Legs stretched forward with paw pads, arms at the sides.
    for (int side = -1; side <= 1; side += 2) {
        furry(x + side * s * 0.2, base - s * 0.1, s * 0.13, s * 0.1);
        oval(cr, x + side * s * 0.24, base - s * 0.1, s * 0.06, s * 0.07, pad);
    }
    // The body goes on after the legs and covers their inner ends. Arms, ears and head follow for
    // the same reason, each hiding the joint of what was painted before it.
    furry(x, base - s * 0.3, s * 0.22, s * 0.25);
    oval(cr, x, base - s * 0.28, s * 0.12, s * 0.15, pad);
    for (int side = -1; side <= 1; side += 2) {
        furry(x + side * s * 0.24, base - s * 0.32, s * 0.08, s * 0.15);
        // Ears reach from 0.73 s to 0.91 s above the base and the head's top is at 0.84 s, so the
        // head painted later hides their lower part. The bear is therefore about 0.91 s tall, or
        // 118 pixels for s = 130.
        furry(x + side * s * 0.17, base - s * 0.82, s * 0.09, s * 0.09);
        oval(cr, x + side * s * 0.17, base - s * 0.82, s * 0.045, s * 0.045, pad);
    }
    furry(x, base - s * 0.66, s * 0.2, s * 0.18);
    oval(cr, x, base - s * 0.6, s * 0.09, s * 0.07, pad);
    oval(cr, x, base - s * 0.63, s * 0.035, s * 0.025, 0x1a1010);
    for (int side = -1; side <= 1; side += 2) {
        oval(cr, x + side * s * 0.075, base - s * 0.71, s * 0.025, s * 0.028, 0x101010);
        oval(cr, x + side * s * 0.075 + s * 0.008, base - s * 0.72, s * 0.008, s * 0.008, 0xffffff);
    }
    cairo_move_to(cr, x - s * 0.03, base - s * 0.57);
    // The control points are lower on the screen than the two ends, which bends the line into a
    // smile; raising them above 0.57 s would turn it into a frown.
    cairo_curve_to(cr, x - s * 0.01, base - s * 0.55, x + s * 0.01, base - s * 0.55, x + s * 0.03, base - s * 0.57);
    stroke_hex(cr, 0x1a1010, 1);
    // A bow under the chin.
    double bow[] = {x, base - s * 0.5, x - s * 0.12, base - s * 0.55, x - s * 0.12, base - s * 0.44,
                    x, base - s * 0.5, x + s * 0.12, base - s * 0.55, x + s * 0.12, base - s * 0.44};
    // The array holds two triangles of three points, six numbers each, that meet at the knot. The
    // second starts at `bow + 6`, and both are on the path before the fill, so they take one
    // colour and one outline.
    path_polygon(cr, bow, 3);
    path_polygon(cr, bow + 6, 3);
    fill_outlined(cr, ribbon, scale_hex(ribbon, 0.5), 0.8);
}

// Nesting dolls in a row from the largest, s tall, painted in `coat`.
void nesting_dolls(cairo_t *cr, double x, double base, double s, uint32_t coat, int count)
{
    for (int k = 0; k < count; k++) {
        // Each doll is 0.78 of the height of the one before it: with s = 110 the five are about
        // 110, 86, 67, 52 and 41 high. x is the left edge of the current doll, not its middle, so
        // half the width is added to find the centre line.
        double h = s * std::pow(0.78, k), w = h * 0.62, cx = x + w * 0.5;
        cairo_move_to(cr, cx - w * 0.44, base);
        cairo_curve_to(cr, cx - w * 0.62, base - h * 0.45, cx - w * 0.3, base - h * 0.55, cx - w * 0.32, base - h * 0.68);
        // A curve stays inside its control points, so the crown does not reach 1.02 h. It peaks at
        // 0.68 + 0.75 * 0.34, or about 0.935 of h.
        cairo_curve_to(cr, cx - w * 0.42, base - h * 1.02, cx + w * 0.42, base - h * 1.02, cx + w * 0.32, base - h * 0.68);
        cairo_curve_to(cr, cx + w * 0.3, base - h * 0.55, cx + w * 0.62, base - h * 0.45, cx + w * 0.44, base);
        cairo_close_path(cr);
        // The hue steps by 20 degrees a doll. A coat of exactly 0xc02a2a starts from 0, giving 20,
        // 40, 60 and 80 for the smaller dolls; any other coat starts from 200. The largest doll
        // wears `coat` itself, but its apron edge is still tinted from c.
        uint32_t c = hsv_hex(std::fmod(360 + 20 * k + (coat == 0xc02a2a ? 0 : 200), 360), 0.75, 0.78);
        fill_outlined(cr, k ? c : coat, 0x3a1a10, 1);
        // Face in a scarf, and an apron painted with a flower.
        path_ellipse(cr, cx, base - h * 0.76, w * 0.26, h * 0.13);
        fill_outlined(cr, 0xf2d6b8, 0x5a3a2a, 0.8);
        for (int side = -1; side <= 1; side += 2) {
            oval(cr, cx + side * w * 0.1, base - h * 0.72, w * 0.05, h * 0.025, 0xe07a7a);
            oval(cr, cx + side * w * 0.08, base - h * 0.78, w * 0.025, h * 0.015, 0x1a1a2a);
        }
        path_ellipse(cr, cx, base - h * 0.32, w * 0.32, h * 0.25);
        fill_outlined(cr, 0xfaf2dc, scale_hex(c, 0.6), 0.8);
        flower(cr, cx, base - h * 0.34, w * 0.16, 5, k % 2 ? 0xe84a5a : 0xf0b030, 0x3a7a3a, k * 0.4);
        // x is this function's own copy, moved on by a little more than one width so the dolls
        // don't touch. Five dolls with s = 110 take up about 225 pixels, so the row begun at 420
        // ends near 645, short of the last teddy's leg at about 677.
        x += w * 1.02;
    }
}

// A tin soldier standing to attention, s tall, in a coat of `coat`.
void tin_soldier(cairo_t *cr, double x, double base, double s, uint32_t coat)
{
    for (int side = -1; side <= 1; side += 2) {
        // The left leg runs from -0.09 s to -0.01 s and the right one from 0.01 s to 0.09 s,
        // leaving a slit of 0.02 s between them. They stop 0.02 s above the base, where the black
        // bar of the shoes, 0.03 s high, overlaps them.
        cairo_rectangle(cr, x + (side < 0 ? -s * 0.09 : s * 0.01), base - s * 0.42, s * 0.08, s * 0.4);
        fill_outlined(cr, 0x1a2a5a, 0x0a0a1a, 0.8);
    }
    cairo_rectangle(cr, x - s * 0.11, base - s * 0.03, s * 0.22, s * 0.03);
    fill_hex(cr, 0x1a1a1a);
    cairo_rectangle(cr, x - s * 0.12, base - s * 0.72, s * 0.24, s * 0.32);
    fill_outlined(cr, coat, scale_hex(coat, 0.4), 0.8);
    // This first cross belt is only put on the path. The stroke_line call that follows adds the
    // second belt and strokes both, so nothing that paints may come between them.
    cairo_move_to(cr, x - s * 0.11, base - s * 0.71);
    cairo_line_to(cr, x + s * 0.11, base - s * 0.42);
    stroke_line(cr, x + s * 0.11, base - s * 0.71, x - s * 0.11, base - s * 0.42, s * 0.025, 0xf4f0e0);
    // The step of 0.07 gives buttons at 0.66, 0.59, 0.52 and 0.45, four in all. The limit of 0.44
    // sits just under the last so that rounding in the additions cannot drop it.
    for (double by = 0.66; by > 0.44; by -= 0.07) {
        oval(cr, x, base - s * by, s * 0.012, s * 0.012, 0xf0c040);
    }
    // The rifle at his shoulder.
    cairo_rectangle(cr, x + s * 0.14, base - s * 0.95, s * 0.03, s * 0.6);
    fill_hex(cr, 0x4a3020);
    path_ellipse(cr, x, base - s * 0.78, s * 0.08, s * 0.075);
    fill_outlined(cr, 0xf2d0b0, 0x5a3a2a, 0.8);
    // The left cheek is left on the path without a fill of its own; the oval for the right cheek
    // paints both. Giving the two cheeks different colours would need a fill here.
    path_ellipse(cr, x - s * 0.05, base - s * 0.76, s * 0.02, s * 0.015);
    oval(cr, x + s * 0.05, base - s * 0.76, s * 0.02, s * 0.015, 0xe06a6a);
    // A tall bearskin hat with a chin strap.
    path_rounded_rect(cr, x - s * 0.1, base - s * 1.05, s * 0.2, s * 0.24, s * 0.08);
    fill_outlined(cr, 0x141418, 0x000000, 0.8);
    cairo_move_to(cr, x - s * 0.08, base - s * 0.82);
    cairo_line_to(cr, x, base - s * 0.72);
    cairo_line_to(cr, x + s * 0.08, base - s * 0.82);
    stroke_hex(cr, 0xd8a830, 1);
}

// A jack-in-the-box: a painted box, lid open, a clown on his spring.
void jack_in_the_box(cairo_t *cr, double x, double base, double s)
{
    // The box is half of s on each side, but clown and hat rise far above it. The bobble's top is
    // at 0.5 + 0.5 + 0.37 + 0.035, about 1.4 s, so s = 100 needs 140 pixels of room over the
    // shelf.
    double w = s * 0.5;
    cairo_rectangle(cr, x - w / 2, base - w, w, w);
    fill_outlined(cr, 0x2a6ac0, 0x10204a, 1);
    // Diamonds painted on the front.
    for (int k = 0; k < 3; k++) {
        // The centres lie a third of the box width apart and each diamond is 0.24 w wide, so with
        // w = 50 they stand about 16.7 apart, 12 wide, with nearly 5 between them.
        double cx = x - w / 3 + k * w / 3, cy = base - w / 2;
        double d[] = {cx, cy - w * 0.2, cx + w * 0.12, cy, cx, cy + w * 0.2, cx - w * 0.12, cy};
        path_polygon(cr, d, 4);
        fill_hex(cr, k == 1 ? 0xf0c030 : 0xe04a4a);
    }
    double lid[] = {x - w / 2, base - w, x - w * 0.7, base - w * 1.5, x - w * 0.55, base - w * 1.55, x - w / 2 + 2, base - w};
    path_polygon(cr, lid, 4);
    fill_outlined(cr, 0x3a7ad0, 0x10204a, 1);
    cairo_move_to(cr, x, base - w);
    // Eight zigzag steps of 0.05 s carry the spring to 0.4 s above the box. The ruff is centred at
    // that same height, because the head is at 0.5 s and the ruff 0.1 s below it, so the spring's
    // loose end is hidden. Change the number of steps and the head's height together.
    for (int k = 1; k <= 8; k++)
        cairo_line_to(cr, x + (k % 2 ? -w * 0.15 : w * 0.15), base - w - k * s * 0.05);
    stroke_hex(cr, 0xa0a0a8, 1.6);
    double hy = base - w - s * 0.5;
    // Ruff, face, red nose and a pointed hat with a bobble.
    for (int k = 0; k < 7; k++) {
        oval(cr, x - w * 0.3 + k * w * 0.1, hy + s * 0.1, w * 0.08, w * 0.06, k % 2 ? 0xf8f8f0 : 0xf0c030);
    }
    path_ellipse(cr, x, hy, s * 0.12, s * 0.12);
    fill_outlined(cr, 0xfbeee0, 0x6a4a3a, 1);
    oval(cr, x, hy + s * 0.01, s * 0.03, s * 0.03, 0xe02020);
    // Cairo's angles grow clockwise on the screen because y points down, so the arc from 0.3 to pi
    // - 0.3 is the lower part of the circle and reads as a grin.
    cairo_arc(cr, x, hy + s * 0.03, s * 0.06, 0.3, M_PI - 0.3);
    stroke_hex(cr, 0xb02020, 1.4);
    for (int side = -1; side <= 1; side += 2) {
        oval(cr, x + side * s * 0.045, hy - s * 0.04, s * 0.015, s * 0.022, 0x1a1a2a);
    }
    double hat[] = {x - s * 0.12, hy - s * 0.07, x + s * 0.05, hy - s * 0.36, x + s * 0.12, hy - s * 0.07};
    path_polygon(cr, hat, 3);
    fill_outlined(cr, 0x8a3ac0, 0x3a104a, 1);
    oval(cr, x + s * 0.05, hy - s * 0.37, s * 0.035, s * 0.035, 0xf0c030);
}

// A wooden engine and its wagons rolling left on `rail`, each wagon loaded
// with something of its own.
void wooden_train(cairo_t *cr, double x, double rail, double s, pic_rng &r)
{
    // The engine: boiler, cab, funnel with a puff, cow catcher.
    cairo_rectangle(cr, x, rail - s * 0.55, s * 0.75, s * 0.35);
    fill_outlined(cr, 0xc0302a, 0x4a1010, 1);
    // The three boiler bands are collected on one path and stroked together after the loop.
    for (int k = 1; k < 4; k++) {
        cairo_move_to(cr, x + k * s * 0.16, rail - s * 0.55);
        cairo_rel_line_to(cr, 0, s * 0.35);
    }
    stroke_hex(cr, 0xf0c040, 2);
    cairo_rectangle(cr, x + s * 0.75, rail - s * 0.85, s * 0.45, s * 0.65);
    fill_outlined(cr, 0x2a5aa8, 0x10204a, 1);
    cairo_rectangle(cr, x + s * 0.85, rail - s * 0.75, s * 0.25, s * 0.2);
    fill_outlined(cr, 0xfff0b0, 0x10204a, 1);
    cairo_rectangle(cr, x + s * 0.7, rail - s * 0.92, s * 0.55, s * 0.08);
    fill_outlined(cr, 0xf0c040, 0x5a4010, 1);
    cairo_rectangle(cr, x + s * 0.12, rail - s * 0.85, s * 0.14, s * 0.3);
    fill_outlined(cr, 0x1a1a1a, 0x000000, 1);
    for (int k = 0; k < 3; k++) {
        // Each puff lies further left and higher than the last, and is larger and fainter, with
        // opacity falling from 0.85 to 0.65 to 0.45. With many more puffs the opacity would drop
        // below zero at the sixth.
        oval(cr, x + s * (0.2 - k * 0.1), rail - s * (1.0 + k * 0.15), s * (0.1 + k * 0.04), s * (0.07 + k * 0.03), 0xf8f8f8, 0.85 - k * 0.2);
    }
    double catcher[] = {x, rail - s * 0.3, x - s * 0.15, rail - s * 0.08, x, rail - s * 0.08};
    path_polygon(cr, catcher, 3);
    fill_outlined(cr, 0x2a2a2a, 0x000000, 1);
    // Every hub on the train is placed as far above the rail as its wheel's radius, 0.14 s for the
    // small ones and 0.2 s for the one under the cab, so the rims rest on the rail. A new radius
    // needs the same change in the height.
    spoked_wheel(cr, x + s * 0.2, rail - s * 0.14, s * 0.14, 0xf0c040, 6, 0.2);
    spoked_wheel(cr, x + s * 0.55, rail - s * 0.14, s * 0.14, 0xf0c040, 6, 0.5);
    spoked_wheel(cr, x + s * 0.98, rail - s * 0.2, s * 0.2, 0xe8e8e8, 8, 0.1);
    // The wagons behind, hooked on.
    static const uint32_t paints[] = {0x3a9a4a, 0xf0a020, 0x8a4ab0, 0x2a8ab0};
    double wx = x + s * 1.3;
    for (int k = 0; k < 3; k++) {
        // Wagons 0, 1 and 2 take entries 1, 2 and 3 of the table; the remainder keeps the index in
        // range if more wagons are added.
        uint32_t paint = paints[(k + 1) % 4];
        cairo_rectangle(cr, wx - s * 0.12, rail - s * 0.28, s * 0.12, s * 0.05);
        fill_hex(cr, 0x3a2a1a);
        wood_board(cr, wx, rail - s * 0.5, s * 0.9, s * 0.32, paint, r, true);
        cairo_rectangle(cr, wx, rail - s * 0.5, s * 0.9, s * 0.32);
        stroke_hex(cr, scale_hex(paint, 0.4), 1);
        // The loads: coloured logs, round beads, a cargo of letters' blocks.
        for (int l = 0; l < 5; l++) {
            double lx = wx + s * (0.1 + l * 0.17);
            if (k == 0) {
                path_ellipse(cr, lx + s * 0.05, rail - s * 0.56, s * 0.08, s * 0.08);
                fill_outlined(cr, hsv_hex(l * 70 + 10, 0.7, 0.9), 0x3a2a2a, 0.8);
            } else if (k == 1) {
                // The extra 0.06 s for odd pieces goes into both the top edge and the height, so
                // that they grow upward while the bottom stays at 0.5 s, level with the wagon's
                // upper edge. Changing one without the other would leave pieces floating or sunk.
                cairo_rectangle(cr, lx, rail - s * (0.62 + 0.06 * (l % 2)), s * 0.13, s * (0.12 + 0.06 * (l % 2)));
                fill_outlined(cr, hsv_hex(l * 50 + 190, 0.6, 0.85), 0x2a2a3a, 0.8);
            } else {
                path_star(cr, lx + s * 0.06, rail - s * 0.58, s * 0.08, s * 0.035, 5, -M_PI / 2);
                fill_outlined(cr, hsv_hex(l * 45 + 30, 0.8, 0.95), 0x4a3010, 0.8);
            }
        }
        spoked_wheel(cr, wx + s * 0.2, rail - s * 0.14, s * 0.14, 0xf0c040, 6, k);
        spoked_wheel(cr, wx + s * 0.7, rail - s * 0.14, s * 0.14, 0xf0c040, 6, k + 0.5);
        wx += s * 1.05;
    }
}

// A spinning top, s tall, in bands of two colours, leaning by `tilt`.
void spinning_top(cairo_t *cr, double x, double base, double s, uint32_t a, uint32_t b, double tilt)
{
    cairo_save(cr);
    // With the origin moved to the tip, the turn is made about the point that touches the shelf,
    // so a leaning top doesn't lift off or slide. A positive tilt leans it right, a negative one
    // left. The save and restore around the drawing keep the turn from reaching later toys.
    cairo_translate(cr, x, base);
    cairo_rotate(cr, tilt);
    // The bands are painted from the widest to the narrowest, all sharing the tip and the top
    // height, so each leaves just the rim of the one beneath in view. Counting upward instead
    // would let the last, widest band cover the others.
    for (int band = 4; band >= 0; band--) {
        double f = (band + 1) / 5.0;
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -s * 0.5 * f, -s * 0.2 * f, -s * 0.5 * f, -s * 0.45, -s * 0.3 * f, -s * 0.6);
        cairo_line_to(cr, s * 0.3 * f, -s * 0.6);
        cairo_curve_to(cr, s * 0.5 * f, -s * 0.45, s * 0.5 * f, -s * 0.2 * f, 0, 0);
        fill_hex(cr, band % 2 ? a : b);
    }
    // The half width of 0.3 s matches the top edge of the widest band, so this disc closes the
    // body exactly.
    path_ellipse(cr, 0, -s * 0.6, s * 0.3, s * 0.07);
    fill_outlined(cr, mix_hex(a, 0xffffff, 0.3), scale_hex(a, 0.5), 0.8);
    cairo_rectangle(cr, -s * 0.04, -s * 0.85, s * 0.08, s * 0.25);
    fill_outlined(cr, 0x8a5a2a, 0x3a2010, 0.8);
    cairo_restore(cr);
}

// A cube of wood, s across, seen a little from above and the right, with a
// shape painted on each visible face.
void block(cairo_t *cr, double x, double base, double s, uint32_t colour, int motif)
{
    // The depth runs d to the right and 0.6 d up. A block of 34 therefore has d = 10.2, a top face
    // 6.1 high and a full width of 44.2, which matters when blocks are set side by side; x and
    // base mark the front face's lower left corner.
    double d = s * 0.3;
    double top[] = {x, base - s, x + d, base - s - d * 0.6, x + s + d, base - s - d * 0.6, x + s, base - s};
    double side[] = {x + s, base - s, x + s + d, base - s - d * 0.6, x + s + d, base - d * 0.6, x + s, base};
    cairo_rectangle(cr, x, base - s, s, s);
    fill_outlined(cr, colour, scale_hex(colour, 0.4), 1);
    path_polygon(cr, top, 4);
    fill_outlined(cr, mix_hex(colour, 0xffffff, 0.35), scale_hex(colour, 0.4), 1);
    path_polygon(cr, side, 4);
    fill_outlined(cr, scale_hex(colour, 0.7), scale_hex(colour, 0.4), 1);
    // Odd motifs are painted light and even ones dark. The switch below only lays the shape on the
    // path, and the single fill after it paints whichever was chosen, so a new case must not fill
    // for itself.
    uint32_t paint = motif % 2 ? 0xfaf6e8 : 0x1a2a4a;
    double cx = x + s / 2, cy = base - s / 2;
    switch (motif % 4) {
    case 0:
        path_star(cr, cx, cy, s * 0.34, s * 0.15, 5, -M_PI / 2);
        break;
    case 1:
        path_ellipse(cr, cx, cy, s * 0.28, s * 0.28);
        break;
    case 2: {
        double tri[] = {cx, cy - s * 0.3, cx + s * 0.3, cy + s * 0.25, cx - s * 0.3, cy + s * 0.25};
        path_polygon(cr, tri, 3);
        break;
    }
    default:
        // A four-pointed star whose inner radius is about 0.707 of the outer has straight sides
        // and is a square. The 0.7 here comes very close to that, and the eighth of a turn sets
        // the corners on the diagonals, so the motif looks like an upright square.
        path_star(cr, cx, cy, s * 0.32, s * 0.32 * 0.7, 4, M_PI / 4);
    }
    fill_hex(cr, paint);
}

// A rocking horse, s tall, facing left: dappled body, mane and tail of
// yarn, red saddle on a blanket, curved rockers.
void rocking_horse(cairo_t *cr, double x, double base, double s, pic_rng &r)
{
    cairo_move_to(cr, x - s * 0.55, base - s * 0.12);
    // The rocker's curve is lowest in the middle, at 0.25 * 0.12 - 0.75 * 0.02 = 0.015 s above the
    // base. Half of its 0.045 s thickness then brings the wood down to about the floor.
    cairo_curve_to(cr, x - s * 0.3, base + s * 0.02, x + s * 0.3, base + s * 0.02, x + s * 0.55, base - s * 0.12);
    stroke_hex(cr, 0x7a3a1a, s * 0.045);
    stroke_line(cr, x - s * 0.3, base - s * 0.08, x + s * 0.3, base - s * 0.08, s * 0.02, 0x5a2a10);
    for (int leg = 0; leg < 4; leg++) {
        // Legs 0 and 1 are the front pair on the left, 2 and 3 the hind pair. The odd one of each
        // pair is shifted by 0.05 s and painted darker to set it apart. The tops start at 0.45 s,
        // inside the body oval, which is painted afterwards and hides them.
        double top_x = x + (leg < 2 ? -s * 0.18 : s * 0.2) + (leg % 2) * s * 0.05;
        double foot_x = x + (leg < 2 ? -s * 0.36 : s * 0.36) + (leg % 2) * s * 0.05;
        stroke_line(cr, top_x, base - s * 0.45, foot_x, base - s * 0.09, s * 0.06, leg % 2 ? 0xd8d0c0 : 0xf2ece0);
        oval(cr, foot_x, base - s * 0.09, s * 0.035, s * 0.02, 0x2a2020);
    }
    path_ellipse(cr, x, base - s * 0.52, s * 0.32, s * 0.14);
    fill_outlined(cr, 0xf2ece0, 0x6a5a4a, 1.2);
    for (int k = 0; k < 16; k++) {
        // The ranges keep the middle of every dapple on the body, whose half axes are 0.32 s and
        // 0.14 s: at the extreme corner (0.26 / 0.32)^2 + (0.08 / 0.14)^2 is about 0.99, still
        // below 1. Widening either range would put spots in the air.
        path_ellipse(cr, x + rng_real(r, -0.26, 0.26) * s, base - s * 0.52 + rng_real(r, -0.08, 0.08) * s, s * 0.025,
                     s * 0.018);
        fill_hex(cr, 0x9a8a7a, 0.6);
    }
    // Neck and head, ears pricked, the muzzle rounded.
    double ear[] = {x - s * 0.31, base - s * 0.95, x - s * 0.29, base - s * 1.06, x - s * 0.24, base - s * 0.94};
    // The ear is painted before the head so that the head's outline covers its root.
    path_polygon(cr, ear, 3);
    fill_outlined(cr, 0xe8e0d0, 0x6a5a4a, 1.2);
    // The neck's outline begins and ends at points inside the body oval, so the closing edge lies
    // on the body and no gap shows at the shoulder. It has to follow the body for that overlap to
    // work.
    cairo_move_to(cr, x - s * 0.1, base - s * 0.6);
    cairo_curve_to(cr, x - s * 0.18, base - s * 0.8, x - s * 0.24, base - s * 0.92, x - s * 0.32, base - s * 0.97);
    cairo_curve_to(cr, x - s * 0.4, base - s * 0.95, x - s * 0.48, base - s * 0.88, x - s * 0.55, base - s * 0.8);
    cairo_curve_to(cr, x - s * 0.59, base - s * 0.76, x - s * 0.57, base - s * 0.7, x - s * 0.52, base - s * 0.7);
    cairo_curve_to(cr, x - s * 0.46, base - s * 0.7, x - s * 0.4, base - s * 0.74, x - s * 0.36, base - s * 0.76);
    cairo_curve_to(cr, x - s * 0.32, base - s * 0.7, x - s * 0.3, base - s * 0.6, x - s * 0.26, base - s * 0.52);
    cairo_close_path(cr);
    fill_outlined(cr, 0xf2ece0, 0x6a5a4a, 1.2);
    oval(cr, x - s * 0.38, base - s * 0.87, s * 0.018, s * 0.022, 0x1a1010);
    oval(cr, x - s * 0.545, base - s * 0.755, s * 0.012, s * 0.008, 0x6a4a3a);
    // Bridle and reins.
    cairo_move_to(cr, x - s * 0.33, base - s * 0.94);
    cairo_line_to(cr, x - s * 0.47, base - s * 0.74);
    cairo_move_to(cr, x - s * 0.51, base - s * 0.83);
    cairo_line_to(cr, x - s * 0.47, base - s * 0.71);
    cairo_move_to(cr, x - s * 0.47, base - s * 0.74);
    // The reins end at 0.62 s near the withers, which is under the blanket painted later, so their
    // loose end is never seen.
    cairo_curve_to(cr, x - s * 0.35, base - s * 0.6, x - s * 0.2, base - s * 0.66, x - s * 0.1, base - s * 0.62);
    stroke_hex(cr, 0xa02020, 1.8);
    // The mane and tail.
    for (int k = 0; k < 14; k++) {
        // Dividing by 13 rather than 14 makes the last of the fourteen strands reach t = 1, so the
        // mane runs the full way from the poll at 0.96 s down to the withers at 0.62 s.
        double t = k / 13.0;
        double mx = x - s * (0.31 - 0.2 * t), my = base - s * (0.96 - 0.34 * t);
        cairo_move_to(cr, mx, my);
        cairo_curve_to(cr, mx + s * 0.05, my - s * 0.02, mx + s * 0.08, my + s * 0.02, mx + s * 0.1, my + s * 0.06);
    }
    for (int k = 0; k < 8; k++) {
        // All eight tail strands start at one root and fan out at the tips. They join the mane
        // strands already on the path, and the single stroke after the loop paints both in the
        // same yarn colour.
        cairo_move_to(cr, x + s * 0.3, base - s * 0.58);
        cairo_curve_to(cr, x + s * 0.42, base - s * 0.6, x + s * 0.44, base - s * (0.45 - k * 0.015),
                       x + s * (0.42 + k * 0.01), base - s * (0.3 - k * 0.01));
    }
    stroke_hex(cr, 0x5a3a2a, 2.2);
    // Blanket and saddle.
    path_rounded_rect(cr, x - s * 0.12, base - s * 0.68, s * 0.26, s * 0.22, s * 0.03);
    fill_outlined(cr, 0x2a5aa8, 0x10204a, 1);
    // Six studs are drawn, at -0.1, -0.06, -0.02, 0.02, 0.06 and 0.1 s from the middle. They sit
    // 0.02 s above the blanket's lower edge.
    for (double bx = x - s * 0.1; bx < x + s * 0.13; bx += s * 0.04) {
        oval(cr, bx, base - s * 0.48, s * 0.012, s * 0.012, 0xf0c040);
    }
    cairo_move_to(cr, x - s * 0.12, base - s * 0.68);
    cairo_curve_to(cr, x - s * 0.08, base - s * 0.62, x + s * 0.08, base - s * 0.62, x + s * 0.14, base - s * 0.7);
    cairo_line_to(cr, x + s * 0.12, base - s * 0.64);
    cairo_curve_to(cr, x + s * 0.05, base - s * 0.58, x - s * 0.08, base - s * 0.58, x - s * 0.12, base - s * 0.68);
    fill_outlined(cr, 0xb02a20, 0x4a1010, 1);
}

// A snare drum, w wide: striped shell, zigzag cords, sticks crossed on top.
void drum(cairo_t *cr, double x, double base, double w)
{
    // base is the centre line of the rounded bottom, not its lowest point. A drum of width 80 has
    // a shell of 48 and ry of 12.8, so it reaches 12.8 below base.
    double h = w * 0.6, ry = w * 0.16;
    cairo_rectangle(cr, x - w / 2, base - h, w, h);
    fill_hex(cr, 0xd83a2a);
    // This oval rounds off the foot of the shell. It has the shell's red and no outline, so that
    // the two read as one surface.
    oval(cr, x, base, w / 2, ry, 0xd83a2a);
    for (int k = 0; k < 2; k++) {
        cairo_rectangle(cr, x - w / 2, base - h + k * (h - w * 0.08), w, w * 0.08);
        fill_hex(cr, 0x2a4ab0);
    }
    cairo_move_to(cr, x - w / 2, base - h + w * 0.08);
    // Eight spans alternate between the lower edge of the top hoop at even k and the upper edge of
    // the bottom hoop at odd k. Since k = 8 is even, the cord ends at the top, as it began.
    for (int k = 0; k <= 8; k++)
        cairo_line_to(cr, x - w / 2 + k * w / 8, k % 2 ? base - w * 0.08 : base - h + w * 0.08);
    stroke_hex(cr, 0xf4ecd0, 1.5);
    path_ellipse(cr, x, base - h, w / 2, ry);
    fill_outlined(cr, 0xf6f0e2, 0x8a7a5a, 1.2);
    for (int side = -1; side <= 1; side += 2) {
        // Each stick starts on one side and ends past the middle on the other, 0.35 w against 0.2
        // w, which makes the pair cross. Their thickness and knobs are fixed at 3 pixels and don't
        // grow with the drum.
        stroke_line(cr, x + side * w * 0.35, base - h - ry * 0.6, x - side * w * 0.2, base - h + ry * 0.5, 3, 0xc89a5a);
        oval(cr, x + side * w * 0.35, base - h - ry * 0.6, 3, 3, 0xf4ecd0);
    }
}

// A toy sailing boat on a little stand, s long.
void toy_sailboat(cairo_t *cr, double x, double base, double s)
{
    // x is the left end of the hull here, unlike most toys that are placed by their middle. The
    // mast reaches 1.15 s above base, so the boat is taller than it is long.
    cairo_rectangle(cr, x + s * 0.2, base - s * 0.14, s * 0.06, s * 0.14);
    cairo_rectangle(cr, x + s * 0.7, base - s * 0.14, s * 0.06, s * 0.14);
    fill_hex(cr, 0x6a4020);
    double hull[] = {x, base - s * 0.3, x + s, base - s * 0.3, x + s * 0.85, base - s * 0.12, x + s * 0.12, base - s * 0.12};
    path_polygon(cr, hull, 4);
    fill_outlined(cr, 0x1a3a7a, 0x0a1a3a, 1);
    cairo_rectangle(cr, x + s * 0.03, base - s * 0.3, s * 0.94, s * 0.05);
    fill_hex(cr, 0xf0f0f0);
    stroke_line(cr, x + s * 0.5, base - s * 0.3, x + s * 0.5, base - s * 1.15, 2.5, 0x5a3a1a);
    double main_sail[] = {x + s * 0.53, base - s * 1.1, x + s * 0.92, base - s * 0.4, x + s * 0.53, base - s * 0.4};
    path_polygon(cr, main_sail, 3);
    fill_outlined(cr, 0xfaf4e4, 0x8a7a5a, 1);
    double jib[] = {x + s * 0.47, base - s * 1.0, x + s * 0.47, base - s * 0.42, x + s * 0.1, base - s * 0.42};
    path_polygon(cr, jib, 3);
    fill_outlined(cr, 0xe84a3a, 0x6a1a10, 1);
    double pennant[] = {x + s * 0.5, base - s * 1.15, x + s * 0.66, base - s * 1.11, x + s * 0.5, base - s * 1.07};
    path_polygon(cr, pennant, 3);
    fill_hex(cr, 0xf0c030);
    for (int k = 1; k < 4; k++) {
        // Three seams start 0.17 s apart up the mast side and run down toward the foot of the
        // sail; the stroke after the loop paints them all.
        cairo_move_to(cr, x + s * 0.53, base - s * (0.4 + k * 0.17));
        cairo_line_to(cr, x + s * (0.92 - k * 0.1), base - s * (0.4 + k * 0.01));
    }
    stroke_hex(cr, 0xd8ccb0, 0.8);
}

// A doll's house with its front open at night: rooms lit within, each with its
// wallpaper and furniture, under a tiled roof with a chimney.
void dolls_house(cairo_t *cr, double x, double base, double w, double h, pic_rng &r)
{
    cairo_rectangle(cr, x, base - h, w, h);
    fill_outlined(cr, 0xf0e0c0, 0x5a4030, 1.5);
    static const uint32_t papers[] = {0xf0c8c8, 0xc8e0f0, 0xe8f0c0, 0xf8e0b0, 0xd8c8f0, 0xc8f0e0};
    int floors = 3, rooms = 2;
    // Six pixels are kept as a wall on each side. For w = 220 and h = 255 that gives storeys of 81
    // and rooms 104 wide.
    double fh = (h - 12) / floors, rw = (w - 12) / rooms;
    for (int f = 0; f < floors; f++)
        for (int k = 0; k < rooms; k++) {
            double rx = x + 6 + k * rw, ry = base - h + 6 + f * fh;
            // Counting across and then down, with f = 0 at the top, gives each of the six rooms
            // its own number from 0 to 5. The same number picks the wallpaper here and the
            // furniture in the switch below, so bed and rose paper go together on the top floor's
            // left.
            uint32_t paper = papers[(f * rooms + k) % 6];
            cairo_rectangle(cr, rx + 2, ry + 2, rw - 4, fh - 4);
            fill_hex(cr, paper);
            // Wallpaper sprigs, a floor of boards, a window onto the dark.
            for (double py = ry + 8; py < ry + fh - 16; py += 9)
                for (double px = rx + 6 + std::fmod(py, 18.0) * 0.4; px < rx + rw - 6; px += 12) {
                    // Rows are 9 apart and the shift uses the remainder by 18, so neighbouring
                    // rows are offset by 9 * 0.4 = 3.6 pixels and the sprigs don't line up in
                    // columns. The rows stop 16 above the room's lower edge, clear of the 12 taken
                    // by the floor boards.
                    oval(cr, px, py, 1.4, 1.4, scale_hex(paper, 0.7));
                }
            wood_board(cr, rx + 2, ry + fh - 12, rw - 4, 10, 0xa06a3a, r, true);
            cairo_rectangle(cr, rx + rw * 0.55, ry + 10, rw * 0.3, fh * 0.35);
            fill_outlined(cr, 0x1a2a4a, 0xf8f8f0, 2);
            // The glazing bar stands at 0.7 rw, the middle of a window that spans 0.55 to 0.85 rw.
            cairo_move_to(cr, rx + rw * 0.7, ry + 10);
            cairo_rel_line_to(cr, 0, fh * 0.35);
            stroke_hex(cr, 0xf8f8f0, 1.5);
            // fy is the upper edge of the floor boards. Furniture is measured up from it, so the
            // pieces stay on the floor if the storey height changes; their own sizes are mostly
            // fixed pixels.
            double fy = ry + fh - 12;
            switch ((f * rooms + k) % 6) {
            case 0: // a bed with a patchwork cover
                cairo_rectangle(cr, rx + 8, fy - 16, rw * 0.45, 12);
                fill_outlined(cr, 0xe84a6a, 0x5a1a2a, 1);
                cairo_rectangle(cr, rx + 6, fy - 26, 5, 26);
                fill_outlined(cr, 0x8a5a2a, 0x3a2010, 1);
                oval(cr, rx + 18, fy - 18, 7, 4, 0xffffff);
                break;
            case 1: // a table laid for tea
                cairo_rectangle(cr, rx + 10, fy - 18, rw * 0.4, 4);
                fill_hex(cr, 0x8a5a2a);
                cairo_rectangle(cr, rx + 12, fy - 14, 3, 14);
                cairo_rectangle(cr, rx + 6 + rw * 0.4, fy - 14, 3, 14);
                // A plain cairo_fill uses the colour the context still holds, so the table legs
                // depend on the fill of the table top just before them. Any colour set in between
                // would change the legs.
                cairo_fill(cr);
                path_ellipse(cr, rx + 22, fy - 22, 5, 4);
                fill_outlined(cr, 0x4a8ad0, 0x1a3a6a, 1);
                break;
            case 2: // a stove with a kettle
                cairo_rectangle(cr, rx + 8, fy - 24, 22, 24);
                fill_outlined(cr, 0x2a2a2a, 0x000000, 1);
                path_ellipse(cr, rx + 19, fy - 28, 6, 4);
                fill_outlined(cr, 0xc0c0c8, 0x3a3a3a, 1);
                cairo_rectangle(cr, rx + 12, fy - 14, 14, 8);
                fill_hex(cr, 0xe86a20);
                break;
            case 3: // an armchair and a lamp
                path_rounded_rect(cr, rx + 8, fy - 22, 24, 22, 5);
                fill_outlined(cr, 0x3a8a5a, 0x1a3a2a, 1);
                stroke_line(cr, rx + 40, fy, rx + 40, fy - 30, 1.5, 0x3a3a3a);
                {
                    // The inner braces are needed: C++ does not let a switch jump to a later case
                    // past an initialised variable in the same scope.
                    double shade[] = {rx + 34, fy - 28, rx + 46, fy - 28, rx + 43, fy - 36, rx + 37, fy - 36};
                    path_polygon(cr, shade, 4);
                    fill_outlined(cr, 0xf8d870, 0x8a6a20, 1);
                }
                break;
            case 4: // a cradle
                // An arc from 0 to pi is the lower half of a circle, and the fill closes it with a
                // straight line across the top, giving the bowl of the cradle.
                cairo_arc(cr, rx + 22, fy - 14, 12, 0, M_PI);
                fill_outlined(cr, 0xf0d0e0, 0x7a4a5a, 1);
                break;
            default: // a piano
                cairo_rectangle(cr, rx + 8, fy - 26, 34, 26);
                fill_outlined(cr, 0x1a1010, 0x000000, 1);
                cairo_rectangle(cr, rx + 10, fy - 16, 30, 4);
                fill_hex(cr, 0xf8f8f0);
            }
        }
    // Floors and walls between the rooms.
    for (int f = 1; f < floors; f++) {
        // Wallpaper stops 2 pixels inside each room, which leaves a 4-pixel gap between storeys,
        // and this beam fills it exactly. With storeys of 81, the upper paper ends at 85 below the
        // house's top and the next begins at 89. The upright wall after the loop closes the gap
        // between left and right rooms in the same way.
        cairo_rectangle(cr, x + 4, base - h + 4 + f * fh, w - 8, 4);
        fill_hex(cr, 0x8a5a3a);
    }
    cairo_rectangle(cr, x + w / 2 - 2, base - h + 4, 4, h - 8);
    fill_hex(cr, 0xe8d8b8);
    // The roof of little red tiles in courses.
    double roof[] = {x - 14, base - h, x + w / 2, base - h - w * 0.42, x + w + 14, base - h};
    path_polygon(cr, roof, 3);
    fill_outlined(cr, 0xb04a30, 0x4a1a10, 1.5);
    cairo_save(cr);
    path_polygon(cr, roof, 3);
    // Tiles are laid in full rows across the whole width, and the clip trims them to the slopes.
    // The restore after the loops must come before the chimney, dormer and cat, or they would be
    // cut off at the roof's edge too.
    cairo_clip(cr);
    for (int row = 0; row < 12; row++) {
        // Twelve courses 0.036 w apart nearly fill the roof's height of 0.42 w. For w = 220 the
        // last one starts 5.3 above the eaves, and its scallops of radius 6 reach down past them.
        double ty = base - h - w * 0.42 + row * w * 0.036;
        // Odd courses are shifted by 6, half a tile, so that the joints are staggered. Courses run
        // from the ridge down, each overlapping the one above.
        for (double tx = x - 14 + (row % 2) * 6; tx < x + w + 14; tx += 12) {
            // Each tile fired a shade of its own.
            cairo_arc(cr, tx + 6, ty, 6, 0, M_PI);
            // A shade is drawn for clipped tiles as well, so the number of random draws depends on
            // the house's width. Changing it also alters the marbles, which take their numbers
            // from the same generator later.
            set_hex(cr, mix_hex(0xc85a3a, 0x8a3020, rng_real(r, 0, 1)));
            cairo_fill_preserve(cr);
            stroke_hex(cr, 0x6a2a18, 1);
        }
    }
    cairo_restore(cr);
    cairo_rectangle(cr, x + w * 0.7, base - h - w * 0.4, w * 0.1, w * 0.2);
    fill_outlined(cr, 0xa85a3a, 0x3a1a10, 1);
    path_ellipse(cr, x + w / 2, base - h - w * 0.2, w * 0.07, w * 0.07);
    fill_outlined(cr, 0xf8e890, 0x4a1a10, 1.5);
    // A dormer on the left slope, its lamp lit.
    double dx = x + w * 0.2, dy = base - h - w * 0.08;
    double gable[] = {dx - 16, dy - 20, dx, dy - 34, dx + 16, dy - 20};
    // The dormer's place follows w but its size is in fixed pixels, as is the cat's. The gable is
    // painted last so that it overlaps the walls and window below.
    cairo_rectangle(cr, dx - 13, dy - 20, 26, 22);
    fill_outlined(cr, 0xf0e0c0, 0x5a4030, 1);
    cairo_rectangle(cr, dx - 7, dy - 15, 14, 13);
    fill_outlined(cr, 0xf8d870, 0xf8f8f0, 1.5);
    path_polygon(cr, gable, 3);
    fill_outlined(cr, 0xa04028, 0x4a1a10, 1);
    // A ginger cat asleep on the right slope, tail hanging over the eave.
    double cx = x + w * 0.8, cy = base - h - w * 0.1;
    // The tail starts at 16 from the cat's centre, within the body's half width of 19, and is
    // painted first so that the body hides its root.
    cairo_move_to(cr, cx + 16, cy + 2);
    cairo_curve_to(cr, cx + 26, cy + 12, cx + 22, cy + 26, cx + 30, cy + 30);
    stroke_hex(cr, 0xd87a2a, 4);
    path_ellipse(cr, cx, cy, 19, 11);
    fill_outlined(cr, 0xe88a3a, 0x5a2a10, 1);
    for (int k = 0; k < 3; k++) {
        cairo_move_to(cr, cx - 6 + k * 7, cy - 10);
        cairo_rel_line_to(cr, 2, 7);
    }
    stroke_hex(cr, 0xb85a1a, 2);
    path_ellipse(cr, cx - 17, cy - 3, 9, 8);
    fill_outlined(cr, 0xe88a3a, 0x5a2a10, 1);
    for (int side = -1; side <= 1; side += 2) {
        double ear_tip[] = {cx - 17 + side * 7, cy - 8, cx - 17 + side * 6, cy - 16, cx - 17 + side * 1, cy - 10};
        path_polygon(cr, ear_tip, 3);
        fill_outlined(cr, 0xe88a3a, 0x5a2a10, 1);
        cairo_move_to(cr, cx - 17 + side * 4 - 2, cy - 3);
        cairo_rel_line_to(cr, 3, 0);
    }
    stroke_hex(cr, 0x3a1a10, 1.2);
}

// A biplane hanging on threads from the top of the window.
void hanging_biplane(cairo_t *cr, double x, double y, double s)
{
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x + side * s * 0.3, y - s * 0.2);
        // The threads run to y = 0, the top of the picture, whatever y the plane is given, so
        // raising or lowering it only changes their length.
        cairo_line_to(cr, x + side * s * 0.05, 0);
    }
    stroke_hex(cr, 0xe8e0d0, 0.8, 0.8);
    for (int wing = 0; wing < 2; wing++) {
        path_rounded_rect(cr, x - s * 0.5, y - s * 0.22 + wing * s * 0.22, s, s * 0.07, s * 0.03);
        fill_outlined(cr, 0xe8b020, 0x5a4010, 1);
    }
    for (int side = -1; side <= 1; side += 2) {
        // The struts span 0.15 s above y to y itself, which are the lower edge of the upper wing
        // and the upper edge of the lower one.
        cairo_move_to(cr, x + side * s * 0.35, y - s * 0.15);
        cairo_line_to(cr, x + side * s * 0.35, y);
    }
    stroke_hex(cr, 0x5a4010, 1.2);
    path_ellipse(cr, x, y - s * 0.02, s * 0.12, s * 0.09);
    fill_outlined(cr, 0xc02a2a, 0x4a1010, 1);
    oval(cr, x, y + s * 0.0, s * 0.05, s * 0.15, 0x6a5040, 0.5);
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse(cr, x + side * s * 0.1, y + s * 0.1, s * 0.04, s * 0.04);
        fill_outlined(cr, 0x2a2a2a, 0x000000, 0.8);
    }
}

// A ball in coloured segments, r across, its highlight up and left.
void ball(cairo_t *cr, double x, double y, double r, double turn, int segments)
{
    for (int k = 0; k < segments; k++) {
        double a0 = turn + k * 2 * M_PI / segments, a1 = a0 + 2 * M_PI / segments;
        // Starting from the centre makes each arc a wedge rather than a sliver cut by a chord. r
        // is the radius, so r = 24 gives a ball 48 wide.
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, r, a0, a1);
        cairo_close_path(cr);
        // The hues divide the circle evenly, with turn shifting them all. For eight segments and a
        // turn of 1.1 the last is 315 + 44 = 359, so a larger turn with that many segments goes
        // past 360.
        fill_hex(cr, hsv_hex(k * 360.0 / segments + turn * 40, 0.75, 0.92));
    }
    path_ellipse(cr, x, y, r, r);
    stroke_hex(cr, 0x3a2a2a, 1);
    oval(cr, x - r * 0.35, y - r * 0.4, r * 0.22, r * 0.14, 0xffffff, 0.6);
}

// A price ticket on a thread, hanging below (x, y).
void ticket(cairo_t *cr, double x, double y, double tilt)
{
    cairo_save(cr);
    // The origin is moved to the thread's upper end before turning, so a tilted ticket swings from
    // its fixing. The squiggle stands for the written price.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    stroke_line(cr, 0, 0, 0, 8, 0.8, 0xd8d0c0);
    path_rounded_rect(cr, -9, 8, 18, 11, 2);
    fill_outlined(cr, 0xfbf6e8, 0x8a7a5a, 0.8);
    cairo_move_to(cr, -5, 14);
    cairo_curve_to(cr, -3, 11, -1, 17, 1, 13);
    cairo_curve_to(cr, 2, 11, 4, 16, 6, 13);
    stroke_hex(cr, 0x2a2a6a, 1);
    cairo_restore(cr);
}

// Bunting of cloth pennants along a sagging cord from (x0, y0) to (x1, y0).
void bunting(cairo_t *cr, double x0, double x1, double y0, double sag, int flags)
{
    // The curve is a parabola that adds nothing at t = 0 and t = 1 and exactly `sag` at the
    // middle: y0 = 4 with a sag of 26 hangs to 30. The cord and the pennants both read it, so the
    // cloth stays attached when the sag changes.
    auto cord = [&](double t) { return y0 + 4 * sag * t * (1 - t); };
    cairo_move_to(cr, x0, y0);
    for (int k = 1; k <= 40; k++)
        cairo_line_to(cr, x0 + (x1 - x0) * k / 40.0, cord(k / 40.0));
    stroke_hex(cr, 0x8a7a5a, 1.2);
    static const uint32_t cloth[] = {0xd8343a, 0xf0b428, 0x2a7ac8, 0x3aa85a, 0xe86aa0, 0x8a4ab8, 0xf07a2a};
    for (int k = 0; k < flags; k++) {
        // Each pennant fills the middle eight tenths of its share of the cord. Nine over 380
        // pixels have 42.2 each, so a pennant is 33.8 wide with 8.4 to the next.
        double ta = (k + 0.1) / flags, tb = (k + 0.9) / flags, tm = (ta + tb) / 2;
        double flag[] = {x0 + (x1 - x0) * ta, cord(ta), x0 + (x1 - x0) * tb, cord(tb), x0 + (x1 - x0) * tm,
                         cord(tm) + 34 + 6 * std::sin(k * 1.7)};
        path_polygon(cr, flag, 3);
        // Stepping by 3 through seven colours visits all of them before repeating, in the order 0,
        // 3, 6, 2, 5, 1, 4. A step or table size with a common factor would leave some out.
        uint32_t c = cloth[(k * 3) % 7];
        fill_outlined(cr, c, scale_hex(c, 0.5), 0.8);
        // Polka dots or a stripe on every other pennant.
        if (k % 2)
            for (int d = 0; d < 3; d++) {
                // flag[4] is the x of the pennant's point, so the dots lie at -5, 0 and 5 from its
                // middle, with the centre one 8 lower to follow the narrowing cloth.
                oval(cr, flag[4] + (d - 1) * 5, cord(tm) + 8 + (d % 2) * 8, 2, 2, 0xfaf4e4);
            }
        else {
            stroke_line(cr, flag[0] + 6, cord(ta) + 9, flag[2] - 6, cord(tb) + 9, 3, 0xfaf4e4);
        }
    }
}

// A yo-yo hanging on its string from `top`, r across.
void yo_yo(cairo_t *cr, double x, double top, double drop, double r, uint32_t colour)
{
    // The string ends where the disc's rim begins, because the disc is centred a radius below top
    // + drop. The whole toy thus reaches top + drop + 2 r.
    stroke_line(cr, x, top, x, top + drop, 0.8, 0xf4f0e0);
    path_ellipse(cr, x, top + drop + r, r, r);
    fill_outlined(cr, colour, scale_hex(colour, 0.45), 1);
    oval(cr, x, top + drop + r, r * 0.55, r * 0.55, mix_hex(colour, 0xffffff, 0.4));
    oval(cr, x, top + drop + r, r * 0.15, r * 0.15, scale_hex(colour, 0.4));
}

// A paper lantern hanging `drop` below `top`: ribbed globe, caps, tassel.
void lantern(cairo_t *cr, double x, double top, double drop, double r, uint32_t colour)
{
    double cy = top + drop + r;
    // The string stops r above the centre although the globe is only 0.85 r high; the 3-pixel cap
    // bridges the difference. That holds while 0.15 r is at most 3, so up to r = 20. The largest
    // lantern hung here has 18.
    stroke_line(cr, x, top, x, cy - r, 0.8, 0x4a3a2a);
    path_ellipse(cr, x, cy, r, r * 0.85);
    fill_outlined(cr, colour, scale_hex(colour, 0.5), 1);
    for (int k = 1; k < 4; k++) {
        // Ellipses of equal height and a quarter, half and three quarters of the width look like
        // the ribs of a round globe seen from the side.
        path_ellipse(cr, x, cy, r * k / 4.0, r * 0.85);
        stroke_hex(cr, scale_hex(colour, 0.7), 0.8, 0.8);
    }
    oval(cr, x - r * 0.3, cy - r * 0.3, r * 0.3, r * 0.25, 0xffffff, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        // The upper cap is moved up by its own thickness so that both caps lie just outside the
        // globe rather than one of them covering it.
        cairo_rectangle(cr, x - r * 0.4, cy + side * r * 0.85 - (side < 0 ? 3 : 0), r * 0.8, 3);
        fill_hex(cr, 0x2a2a2a);
    }
    stroke_line(cr, x, cy + r * 0.85 + 3, x, cy + r * 0.85 + 3 + r * 0.8, 2.5, 0xf0c030);
}

// A wind-up tin robot, s tall: riveted body with dials, a lamp on its head
// and the key in its back.
void tin_robot(cairo_t *cr, double x, double base, double s)
{
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, x + side * s * 0.12 - s * 0.06, base - s * 0.3, s * 0.12, s * 0.3);
        fill_outlined(cr, 0x8a9aa8, 0x2a3038, 1);
        cairo_rectangle(cr, x + side * s * 0.12 - s * 0.09, base - s * 0.05, s * 0.18, s * 0.05);
        fill_outlined(cr, 0x3a4048, 0x1a1a1a, 0.8);
        cairo_rectangle(cr, x + side * s * 0.3 - s * 0.05, base - s * 0.68, s * 0.1, s * 0.26);
        fill_outlined(cr, 0x8a9aa8, 0x2a3038, 1);
        path_ellipse(cr, x + side * s * 0.3, base - s * 0.4, s * 0.06, s * 0.04);
        fill_outlined(cr, 0xc0303a, 0x3a1010, 0.8);
    }
    // The key comes after the arms and so shows in front of the right one. The body is painted
    // next and covers the tops of the legs, which reach 0.02 s into it.
    cairo_rectangle(cr, x + s * 0.25, base - s * 0.6, s * 0.12, s * 0.04);
    fill_hex(cr, 0xd8b040);
    cairo_rectangle(cr, x - s * 0.25, base - s * 0.72, s * 0.5, s * 0.44);
    fill_outlined(cr, 0xb8c4cc, 0x2a3038, 1.2);
    for (int k = 0; k < 3; k++) {
        path_ellipse(cr, x - s * 0.12 + k * s * 0.12, base - s * 0.58, s * 0.045, s * 0.045);
        fill_outlined(cr, k == 1 ? 0xf0c030 : 0x3a8ad0, 0x1a1a1a, 0.8);
    }
    cairo_rectangle(cr, x - s * 0.16, base - s * 0.46, s * 0.32, s * 0.1);
    fill_outlined(cr, 0x2a2a2a, 0x101010, 0.8);
    for (int k = 0; k < 5; k++) {
        cairo_rectangle(cr, x - s * 0.14 + k * s * 0.06, base - s * 0.44, s * 0.03, s * 0.06);
        fill_hex(cr, k % 2 ? 0x40d060 : 0xe04040);
    }
    cairo_rectangle(cr, x - s * 0.17, base - s * 1.0, s * 0.34, s * 0.26);
    fill_outlined(cr, 0xc8d2da, 0x2a3038, 1.2);
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse(cr, x + side * s * 0.08, base - s * 0.89, s * 0.045, s * 0.045);
        fill_outlined(cr, 0xf8e070, 0x3a3010, 0.8);
    }
    cairo_rectangle(cr, x - s * 0.08, base - s * 0.8, s * 0.16, s * 0.03);
    fill_hex(cr, 0x2a3038);
    stroke_line(cr, x, base - s * 1.0, x, base - s * 1.12, 1.5, 0x2a3038);
    path_ellipse(cr, x, base - s * 1.14, s * 0.04, s * 0.04);
    fill_outlined(cr, 0xe03030, 0x3a1010, 0.8);
}

// A little tin car, s long, facing left, parked on `base`.
void tin_car(cairo_t *cr, double x, double base, double s, uint32_t paint)
{
    // The outline begins low at the front on the left, goes over bonnet, roof and boot, and is
    // closed along the underside at 0.14 s. The wheels, painted last, reach up to 0.24 s and cover
    // parts of that edge.
    cairo_move_to(cr, x, base - s * 0.14);
    cairo_curve_to(cr, x, base - s * 0.3, x + s * 0.15, base - s * 0.3, x + s * 0.25, base - s * 0.3);
    cairo_curve_to(cr, x + s * 0.35, base - s * 0.52, x + s * 0.7, base - s * 0.52, x + s * 0.78, base - s * 0.32);
    cairo_curve_to(cr, x + s * 0.95, base - s * 0.3, x + s, base - s * 0.25, x + s, base - s * 0.14);
    cairo_close_path(cr);
    fill_outlined(cr, paint, scale_hex(paint, 0.4), 1);
    cairo_move_to(cr, x + s * 0.32, base - s * 0.31);
    cairo_curve_to(cr, x + s * 0.38, base - s * 0.46, x + s * 0.66, base - s * 0.46, x + s * 0.72, base - s * 0.31);
    cairo_close_path(cr);
    fill_outlined(cr, 0xb8d8e8, 0x3a3a4a, 0.8);
    stroke_line(cr, x + s * 0.52, base - s * 0.44, x + s * 0.52, base - s * 0.31, 1.2, 0x3a3a4a);
    oval(cr, x + s * 0.04, base - s * 0.22, s * 0.03, s * 0.03, 0xf8f0b0);
    spoked_wheel(cr, x + s * 0.22, base - s * 0.12, s * 0.12, 0xd8d8d8, 5, 0.3);
    spoked_wheel(cr, x + s * 0.78, base - s * 0.12, s * 0.12, 0xd8d8d8, 5, 0.9);
}

// A wooden marionette of a clown hanging slack from its cross of strings
// below `top`, s tall.
void marionette(cairo_t *cr, double x, double top, double s)
{
    double head_y = top + s * 0.38;
    // The crossbar waits on the path for the stroke_line below, which adds the upright and paints
    // the two as one wooden cross.
    cairo_move_to(cr, x - s * 0.2, top + s * 0.12);
    cairo_line_to(cr, x + s * 0.2, top + s * 0.12);
    stroke_line(cr, x, top + s * 0.04, x, top + s * 0.2, 3, 0x8a5a2a);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, top + s * 0.05);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x + side * s * 0.2, top + s * 0.12);
        // The strings must end where the limbs do: 0.15 s out and 0.3 s below the head for the
        // hands, 0.07 s and 0.62 s for the feet. The limb strokes further down repeat these
        // numbers, so change them in both places. Limbs are painted later and cover the string
        // ends.
        cairo_line_to(cr, x + side * s * 0.15, head_y + s * 0.3);
        cairo_move_to(cr, x + side * s * 0.1, top + s * 0.12);
        cairo_line_to(cr, x + side * s * 0.07, head_y + s * 0.62);
    }
    // This adds the head string and paints all of them at once, thin and slightly transparent.
    stroke_line(cr, x, top + s * 0.2, x, head_y - s * 0.06, 0.7, 0xe8e0d0, 0.8);
    // Dangling legs and arms, then a body in harlequin diamonds.
    for (int side = -1; side <= 1; side += 2) {
        stroke_line(cr, x + side * s * 0.05, head_y + s * 0.35, x + side * s * 0.07, head_y + s * 0.62, s * 0.06, side < 0 ? 0x2a6ac0 : 0xd83a3a);
        oval(cr, x + side * s * 0.09, head_y + s * 0.64, s * 0.05, s * 0.025, 0x2a2020);
        stroke_line(cr, x + side * s * 0.08, head_y + s * 0.1, x + side * s * 0.15, head_y + s * 0.3, s * 0.05, side < 0 ? 0xf0c030 : 0x3aa85a);
    }
    cairo_rectangle(cr, x - s * 0.09, head_y + s * 0.08, s * 0.18, s * 0.28);
    fill_outlined(cr, 0xf0c030, 0x5a4010, 1);
    for (int k = 0; k < 3; k++) {
        double dy = head_y + s * (0.13 + k * 0.09);
        double d[] = {x, dy - s * 0.045, x + s * 0.05, dy, x, dy + s * 0.045, x - s * 0.05, dy};
        path_polygon(cr, d, 4);
        fill_hex(cr, k % 2 ? 0x2a6ac0 : 0xd83a3a);
    }
    path_ellipse(cr, x, head_y, s * 0.08, s * 0.08);
    fill_outlined(cr, 0xfbeee0, 0x6a4a3a, 1);
    oval(cr, x, head_y + s * 0.01, s * 0.02, s * 0.02, 0xe02020);
    double hat[] = {x - s * 0.08, head_y - s * 0.05, x, head_y - s * 0.2, x + s * 0.08, head_y - s * 0.05};
    path_polygon(cr, hat, 3);
    fill_outlined(cr, 0x3aa85a, 0x1a4a2a, 1);
}

// A glass marble, r across, with a twist of colour inside.
void marble(cairo_t *cr, double x, double y, double r, uint32_t twist)
{
    oval(cr, x, y, r, r, mix_hex(twist, 0xd8ecf0, 0.6));
    cairo_move_to(cr, x - r * 0.7, y + r * 0.2);
    cairo_curve_to(cr, x - r * 0.2, y - r * 0.6, x + r * 0.2, y + r * 0.6, x + r * 0.7, y - r * 0.2);
    // The thickness of the twist is tied to r, so small marbles keep the same proportions as large
    // ones.
    stroke_hex(cr, twist, r * 0.35);
    oval(cr, x - r * 0.35, y - r * 0.4, r * 0.22, r * 0.15, 0xffffff, 0.85);
}

// A diamond kite pinned to the wall, s tall, with its bowed tail.
void wall_kite(cairo_t *cr, double x, double y, double s)
{
    double body[] = {x, y - s / 2, x + s * 0.36, y - s * 0.12, x, y + s / 2, x - s * 0.36, y - s * 0.12};
    static const uint32_t quarters[] = {0xe83a3a, 0xf0c030, 0x2a8ad0, 0x3aa85a};
    for (int k = 0; k < 4; k++) {
        // Each quarter is a triangle from the point where the spars cross to two neighbouring
        // corners. The remainder by 8 brings the last one, k = 3, back from corner 3 to corner 0.
        double q[] = {x, y - s * 0.12, body[2 * k], body[2 * k + 1], body[(2 * k + 2) % 8], body[(2 * k + 3) % 8]};
        path_polygon(cr, q, 3);
        fill_hex(cr, quarters[k]);
    }
    path_polygon(cr, body, 4);
    stroke_hex(cr, 0x4a3a2a, 1.2);
    cairo_move_to(cr, x, y + s / 2);
    cairo_curve_to(cr, x + s * 0.3, y + s * 0.7, x - s * 0.3, y + s * 0.9, x + s * 0.1, y + s * 1.1);
    stroke_hex(cr, 0x6a5a4a, 1);
    for (int k = 1; k <= 4; k++) {
        // The heights go evenly from the kite's lower corner at 0.5 s to the tail's end at 1.1 s.
        // With t at 0.2, 0.4, 0.6 and 0.8, no bow sits on either end.
        double t = k / 5.0, bx = x + s * 0.25 * std::sin(t * 5), by = y + s * (0.5 + 0.6 * t);
        // The corners are listed so that two edges cross in the middle, which makes the four
        // points a bow tie instead of a rectangle.
        double bow[] = {bx - 6, by - 4, bx + 6, by + 4, bx + 6, by - 4, bx - 6, by + 4};
        path_polygon(cr, bow, 4);
        fill_hex(cr, quarters[k % 4]);
    }
}

// The stock at the back of the shop: rows of boxes of every size, each in
// its maker's colours with a label and a picture on the end.
void stock_wall(cairo_t *cr, pic_rng &r)
{
    static const uint32_t boards[] = {0xc83a30, 0x2a6ab0, 0xe8a830, 0x3a8a4a, 0x7a4aa0, 0xe86a2a,
                                      0x2a9a9a, 0xd85a8a, 0x8a6a3a, 0xf0e0b0, 0x4a4a7a, 0xa8c040};
    // This covers the whole picture, so the wall has to be painted before anything else.
    cairo_rectangle(cr, 0, 0, picture_width, picture_height);
    fill_hex(cr, 0x1c1610);
    for (double y = 0; y < picture_height;) {
        // Each shelf takes 36 to 54 pixels, the last 5 of them for its board. The loop has no step
        // of its own and relies on y += shelf at the end, so the lower bound must stay above zero.
        double shelf = rng_real(r, 36, 54), floor = y + shelf - 5;
        // Starting up to 40 pixels left of the picture cuts off the first box at a different place
        // on each shelf, so the rows don't share a straight left edge.
        for (double x = rng_real(r, -40, 0); x < picture_width;) {
            // A box is at most shelf - 7 high and stands 5 above the shelf's lower end, so at
            // least 2 pixels stay free above it.
            double w = rng_real(r, 26, 84), h = (shelf - 7) * rng_real(r, 0.55, 1.0);
            // The bounds 0 and 11 match the twelve colours of the table and must follow its size.
            // Darkening and mixing with brown keep the stock dim behind the toys.
            uint32_t c = mix_hex(scale_hex(boards[rng_int(r, 0, 11)], rng_real(r, 0.45, 0.7)), 0x2a2018, 0.3);
            cairo_rectangle(cr, x + 1, floor - h, w - 2, h);
            fill_outlined(cr, c, 0x1a1410, 1.5);
            // A label, and a star, ring or stripe printed on the box end.
            uint32_t ink = mix_hex(scale_hex(boards[rng_int(r, 0, 11)], 0.7), 0x2a2018, 0.3);
            // The upper limits stay above the lower limit of 4 even for the smallest box: 26 wide
            // gives 10.4, and about 16 high gives 8. Both positions are drawn before the kind of
            // mark is chosen, so each box makes the same random calls, even for the stripe that
            // ignores them.
            double lx = x + rng_real(r, 4, w * 0.4), ly = floor - h + rng_real(r, 4, h * 0.5);
            switch (rng_int(r, 0, 3)) {
            case 0:
                cairo_rectangle(cr, lx, ly, w * 0.45, h * 0.3);
                fill_hex(cr, scale_hex(0xf4ead0, 0.55));
                break;
            case 1:
                path_star(cr, lx + h * 0.2, ly + h * 0.2, h * 0.2, h * 0.09, 5, -M_PI / 2);
                fill_hex(cr, ink);
                break;
            case 2:
                path_ellipse(cr, lx + h * 0.18, ly + h * 0.18, h * 0.16, h * 0.16);
                stroke_hex(cr, ink, 3);
                break;
            default:
                cairo_rectangle(cr, x + 1, floor - h * 0.45, w - 2, h * 0.18);
                fill_hex(cr, ink);
            }
            x += w;
        }
        wood_board(cr, 0, floor, picture_width, 5, 0x5a3a20, r, true);
        y += shelf;
    }
}

} // namespace

// Paints the whole scene back to front, since later shapes simply cover earlier ones: stock,
// shelves, hanging things, shelf toys, floor toys, then light and glass. Moving a call changes
// what stands in front. All random choices come from r in sequence, so adding or removing a draw
// also changes those after it. Toys are placed at fixed pixel positions.
void toy_shop_window(cairo_t *cr, pic_rng &r)
{
    // Behind the display the shop's stock, boxed games and toys stacked to
    // the ceiling in the half dark.
    stock_wall(cr, r);

    // Two shelves: the top one the whole width, the lower one left of the
    // doll's house; their brackets under them.
    double top_shelf = 205, low_shelf = 380;
    // A shelf's number is the upper edge of its board, where toys stand; things hung below start
    // at + 14, the board's thickness. The lower board ends at 520 because the doll's house, with
    // eaves from 546 and a ridge near 228, rises past its level.
    wood_board(cr, 0, top_shelf, picture_width, 14, 0x9a6a3a, r, true);
    wood_board(cr, 0, low_shelf, 520, 14, 0x9a6a3a, r, true);
    for (double bx : {60.0, 400.0, 740.0}) {
        double br[] = {bx, top_shelf + 14, bx + 16, top_shelf + 14, bx + 3, top_shelf + 36};
        path_polygon(cr, br, 3);
        fill_outlined(cr, 0x7a4a24, 0x3a2010, 1);
    }
    for (double bx : {60.0, 440.0}) {
        double br[] = {bx, low_shelf + 14, bx + 16, low_shelf + 14, bx + 3, low_shelf + 36};
        path_polygon(cr, br, 3);
        fill_outlined(cr, 0x7a4a24, 0x3a2010, 1);
    }
    // The window's floor, draped in green felt.
    cairo_rectangle(cr, 0, 560, picture_width, 40);
    fill_hex(cr, 0x2a6a4a);
    // Its folds fall unevenly, lit on one side and shaded on the other.
    for (double x = 0; x < picture_width;) {
        double w = rng_real(r, 10, 34), sway = rng_real(r, -6, 6);
        cairo_move_to(cr, x, 560);
        // A fold runs down one wavy edge and back up the same curve half its spacing to the right.
        // The other half keeps the darker felt, which gives the light and shade.
        cairo_curve_to(cr, x + sway, 575, x - sway, 588, x + sway * 0.5, 600);
        cairo_line_to(cr, x + w * 0.5 + sway * 0.5, 600);
        cairo_curve_to(cr, x + w * 0.5 - sway, 588, x + w * 0.5 + sway, 575, x + w * 0.5, 560);
        cairo_close_path(cr);
        fill_hex(cr, 0x3a8a5a, 0.7);
        x += w;
    }

    // Hung from above: bunting, a biplane and a string of paper stars.
    bunting(cr, 430, 810, 4, 26, 9);
    hanging_biplane(cr, 540, 70, 120);
    cairo_move_to(cr, 0, 18);
    cairo_curve_to(cr, 150, 70, 300, 70, 420, 22);
    stroke_hex(cr, 0xc8b890, 1);
    for (int k = 0; k < 9; k++) {
        // Each star hangs on a short thread from its place on the string.
        double t = (k + 0.5) / 9, a = (1 - t) * (1 - t) * (1 - t), b = 3 * t * (1 - t) * (1 - t),
               c = 3 * t * t * (1 - t), d = t * t * t;
        // These are the weights of a cubic curve applied to the string's own four points, so each
        // star hangs exactly from it. At k = 4, t is 0.5 and the place is (221.25, 57.5). The
        // first point has x = 0, hence no term for it. If the string's curve is changed, change
        // these numbers too.
        double sx = 150 * b + 300 * c + 420 * d, sy = 18 * a + 70 * b + 70 * c + 22 * d;
        stroke_line(cr, sx, sy, sx, sy + 8, 0.8, 0xc8b890);
        path_star(cr, sx, sy + 17, 11, 5, 5, -M_PI / 2 + k * 0.2);
        fill_outlined(cr, hsv_hex(k * 40, 0.7, 0.95), 0x4a3a2a, 0.8);
    }

    // The top shelf.
    teddy(cr, 70, top_shelf, 130, 0xb07a40, 0xc02a3a);
    teddy(cr, 175, top_shelf, 95, 0xe0c8a0, 0x2a6ac0);
    // A soldier with his rifle is about 23 wide at this size, so 28 between them leaves a small
    // gap.
    tin_soldier(cr, 240, top_shelf, 78, 0xc0202a);
    tin_soldier(cr, 268, top_shelf, 78, 0xc0202a);
    tin_soldier(cr, 296, top_shelf, 78, 0x2a5ab0);
    jack_in_the_box(cr, 355, top_shelf, 100);
    nesting_dolls(cr, 420, top_shelf, 110, 0xc02a2a, 5);
    teddy(cr, 716, top_shelf, 118, 0x6a4a34, 0xf0c030);
    ticket(cr, 120, top_shelf + 14, 0.15);
    ticket(cr, 450, top_shelf + 14, -0.1);

    // Paper lanterns hung under the top shelf.
    static const uint32_t papers[] = {0xe84a3a, 0xf0b030, 0x3a9ad0, 0xe86aa0, 0x5ab04a, 0xf07a2a, 0x8a5ac0};
    // Each row holds the middle x, the drop below the shelf and the radius. The loop runs over
    // seven rows and seven colours, so both tables and the count must change together.
    static const double lanterns[][3] = {{30, 6, 16}, {95, 30, 13}, {160, 12, 18}, {225, 36, 12},
                                         {342, 20, 15}, {425, 4, 13}, {505, 26, 11}};
    for (int k = 0; k < 7; k++)
        lantern(cr, lanterns[k][0], top_shelf + 14, lanterns[k][1], lanterns[k][2], papers[k]);

    // The lower shelf.
    wooden_train(cr, 30, low_shelf, 90, r);
    ticket(cr, 200, low_shelf + 14, 0.1);
    block(cr, 420, low_shelf, 34, 0xd83a3a, 0);
    block(cr, 458, low_shelf, 34, 0x3a8ad8, 1);
    // The third block rests on the front edges of the two below, 34 up, and is painted after them
    // to cover their top faces. The spinning top at - 70 then stands on its upper face, which
    // spans 68 to about 74 above the shelf.
    block(cr, 437, low_shelf - 34, 34, 0xf0b020, 2);
    spinning_top(cr, 456, low_shelf - 70, 50, 0xe84a9a, 0xf8f0e0, 0.0);
    wall_kite(cr, 300, 262, 56);
    spinning_top(cr, 395, low_shelf, 40, 0x3a9ad0, 0xf0c030, -0.2);

    // Yo-yos hung under the lower shelf on strings of different lengths.
    static const uint32_t yo_colours[] = {0xe83a3a, 0x2a8ad0, 0xf0c030, 0x3aa85a, 0x9a4ac0, 0xf07a2a};
    // Multiplying by 5 and taking the remainder by 6 gives each length once, in mixed order: 14,
    // 129, 106, 83, 60 and 37. The longest ends at 394 + 129 + 18 = 541, still above the felt at
    // 560.
    for (int k = 0; k < 6; k++)
        yo_yo(cr, 250 + k * 24 + (k % 2) * 4, low_shelf + 14, 14 + 23 * ((k * 5) % 6), 9, yo_colours[k]);

    // With s = 150 the feet come down to about 551, just short of the felt, so the puppet hangs
    // free.
    marionette(cr, 38, low_shelf + 14, 150);

    // The floor: rocking horse, drum, boat, balls and the doll's house.
    rocking_horse(cr, 150, 570, 200, r);
    drum(cr, 330, 575, 80);
    toy_sailboat(cr, 375, 575, 120);
    ball(cr, 290, 585, 18, 0.3, 6);
    ball(cr, 505, 578, 24, 1.1, 8);
    block(cr, 20, 585, 30, 0xa04ad0, 1);
    block(cr, 250, 590, 26, 0x3ac0a0, 0);
    tin_robot(cr, 528, 588, 78);
    dolls_house(cr, 560, 575, 220, 255, r);
    // The car's base of 599 is nearer the viewer than the house's 575, so it has to be painted
    // after the house.
    tin_car(cr, 668, 599, 66, 0x2a8ac8);
    for (int k = 0; k < 4; k++)
        marble(cr, 600 + k * 50 + rng_real(r, -10, 10), rng_real(r, 582, 594), 5.5, hsv_hex(k * 90 + 20, 0.8, 0.85));
    // These marbles may land in front of any toy on the floor, since they are scattered over
    // nearly the full width after the rest.
    for (int k = 0; k < 14; k++)
        marble(cr, rng_real(r, 10, 790), rng_real(r, 578, 596), rng_real(r, 4, 6.5), hsv_hex(rng_real(r, 0, 360), 0.8, 0.8));

    // Light from a lamp high in the shop, dusk at the corners, and the
    // street's reflection gliding across the glass.
    lamplight(cr, 360, 40, 820, 0.45, 0xffd090, 0.35, 0.55);
    for (int k = 0; k < 3; k++) {
        double x0 = 80 + k * 260;
        // Top and bottom edges have the same width, 40 + 10 k, so each streak is a slanted band
        // with parallel sides, leaning left on its way down.
        double streak[] = {x0, 0, x0 + 40 + k * 10, 0, x0 - 160, picture_height, x0 - 200 - k * 10, picture_height};
        path_polygon(cr, streak, 4);
        fill_hex(cr, 0xffffff, 0.07);
    }
}

} // namespace grafika
