// Nature up close: a honeycomb, a meadow of poppies, a sunflower with its
// bees, autumn leaves, songbirds, and a greenhouse seen down its aisle. Each
// is packed with many objects of their own shape, size and colour.
#include "grafika.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace grafika {

// Traces an outline that starts at its root (x, y) and runs len along angle, adding to the path
// without painting it. The path stays in place after cairo_restore, which brings back the
// transform but not the path, so the caller fills or strokes afterwards. The widths are control
// heights as a share of len, not the true width: with 0.35 and 0.3 the edge at mid-curve is 3/8 *
// (0.35 + 0.3) * len, about 0.24 len, from the axis.
void path_blade(cairo_t *cr, double x, double y, double len, double angle, double width, double far_at, double far_width)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * width, len * far_at, -len * far_width, len, 0);
    cairo_curve_to(cr, len * far_at, len * far_width, len * 0.3, len * width, 0, 0);
    cairo_restore(cr);
}

// The coloured blade goes down first, then the midrib and veins as one path in the same turned
// coordinates. They are stroked in a single call after the restore, in a paler mix of the leaf's
// colour, so they have to follow the blade or it would cover them.
void leaf(cairo_t *cr, double x, double y, double len, double angle, uint32_t colour)
{
    path_blade(cr, x, y, len, angle, 0.35, 0.75, 0.3);
    fill_outlined(cr, colour, scale_hex(colour, 0.5), 1.5);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.95, 0);
    // Runs through k = 0.2, 0.37, 0.54, 0.71 and 0.88, giving five pairs of veins that slant
    // towards the tip. Each vein restarts from the midrib with its own move_to, so the two sides
    // are not joined.
    for (double k = 0.2; k < 0.9; k += 0.17) {
        cairo_move_to(cr, len * k, 0);
        cairo_line_to(cr, len * (k + 0.12), -len * 0.15);
        cairo_move_to(cr, len * k, 0);
        cairo_line_to(cr, len * (k + 0.12), len * 0.15);
    }
    cairo_restore(cr);
    stroke_hex(cr, mix_hex(colour, 0xffffff, 0.4), 1.2, 0.8);
}

// Petals are ellipses pointing outwards, centred half of r from the middle and 0.55 r in
// half-length. They therefore reach 1.05 r, and their inner ends cross slightly past the centre,
// where the disc drawn last hides the overlap. The division by petals sits inside the loop, so a
// count of zero draws just the middle.
void flower(cairo_t *cr, double x, double y, double r, int petals, uint32_t petal, uint32_t middle, double turn)
{
    for (int k = 0; k < petals; k++) {
        double a = turn + k * 2 * M_PI / petals;
        path_ellipse_turned(cr, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5, r * 0.55, r * 0.3, a);
        // The share of white cycles through 0, 0.1 and 0.2, so neighbouring petals can be told
        // apart where a later one lies over an earlier one.
        fill_outlined(cr, mix_hex(petal, 0xffffff, 0.1 * (k % 3)), scale_hex(petal, 0.6), 1.2);
    }
    path_ellipse(cr, x, y, r * 0.28, r * 0.28);
    fill_outlined(cr, middle, scale_hex(middle, 0.5), 1.2);
}

namespace {

// The order is part of the data: the values index the four colour tables in songbird and are also
// made by casting a random number from 0 to 6. A new kind needs an entry at the same place in each
// table and a wider range at that cast.
enum bird_kind { robin, blue_tit, goldfinch, bullfinch, kingfisher, sparrow, great_tit };

// A songbird perched at (x, y) on its feet, facing left or right: breast,
// back, cap, wing and tail in its kind's colours.
void songbird(cairo_t *cr, double x, double y, double s, bool left, bird_kind kind)
{
    // Backs, breasts, caps and faces are parallel tables with one column for each bird_kind, in
    // the order of the enum.
    static const uint32_t backs[] = {0x8a6a48, 0x5a8a9a, 0xb89a6a, 0x6a6a78, 0x2a8ac0, 0x8a6040, 0x6a8a4a};
    static const uint32_t breasts[] = {0xf07030, 0xf0d840, 0xe8d8b8, 0xf08890, 0xf09040, 0xd8c8a8, 0xf0d030};
    static const uint32_t caps[] = {0x8a6a48, 0x3a80d8, 0x1a1a1a, 0x151515, 0x2a8ac0, 0x7a7a80, 0x151515};
    static const uint32_t faces[] = {0xf07030, 0xf4f4f0, 0xd82a20, 0x151515, 0xf09040, 0xb8a890, 0xf4f4f0};
    cairo_save(cr);
    // From here the feet are at the origin and up is negative y. The bird is drawn facing right,
    // and a mirrored x axis turns it left, so the parts below need no second set of coordinates.
    // The mirror has scale 1, so line widths stay as they are.
    cairo_translate(cr, x, y);
    if (left)
        cairo_scale(cr, -1, 1);
    cairo_set_line_width(cr, 1.2);
    // The legs start at 0.15 s above the feet, while the body's ellipse reaches down to 0.1 s at
    // its lowest, so the body painted later covers their tops. The tail likewise goes in before
    // the body to be overlapped at its root.
    for (double fx : {-0.08, 0.1}) {
        cairo_move_to(cr, s * fx, -s * 0.15);
        cairo_line_to(cr, s * fx, 0);
        set_hex(cr, 0x4a3a30);
        cairo_stroke(cr);
    }
    double tail[] = {-s * 0.3, -s * 0.35, -s * 0.8, -s * 0.05, -s * 0.72, s * 0.05, -s * 0.25, -s * 0.22};
    path_polygon(cr, tail, 4);
    fill_outlined(cr, scale_hex(backs[kind], 0.7), 0x1a1410, 1);
    path_ellipse(cr, 0, -s * 0.4, s * 0.42, s * 0.3);
    fill_outlined(cr, backs[kind], 0x1a1410, 1.2);
    path_ellipse(cr, s * 0.1, -s * 0.32, s * 0.3, s * 0.22);
    fill_hex(cr, breasts[kind]);
    // The wing, with a bar across it on the finches and tits.
    cairo_move_to(cr, s * 0.15, -s * 0.52);
    cairo_curve_to(cr, -s * 0.1, -s * 0.6, -s * 0.45, -s * 0.45, -s * 0.55, -s * 0.3);
    cairo_curve_to(cr, -s * 0.3, -s * 0.28, 0, -s * 0.3, s * 0.15, -s * 0.52);
    fill_outlined(cr, scale_hex(backs[kind], 0.8), 0x1a1410, 1);
    if (kind == goldfinch || kind == blue_tit || kind == great_tit || kind == bullfinch) {
        cairo_move_to(cr, -s * 0.05, -s * 0.5);
        cairo_line_to(cr, -s * 0.35, -s * 0.38);
        stroke_hex(cr, kind == goldfinch ? 0xf8d820 : 0xf4f4f0, s * 0.06);
    }
    if (kind == sparrow)
        for (int k = 0; k < 4; k++) {
            cairo_move_to(cr, -s * (0.05 + k * 0.1), -s * 0.55);
            cairo_line_to(cr, -s * (0.12 + k * 0.1), -s * 0.42);
            stroke_hex(cr, 0x3a2818, 1.5);
        }
    cairo_arc(cr, s * 0.35, -s * 0.68, s * 0.2, 0, 2 * M_PI);
    fill_outlined(cr, faces[kind], 0x1a1410, 1.2);
    // With y pointing down, the arc from 1.05 pi to 1.95 pi runs over the top of the head circle.
    // Closing it with a straight chord makes a cap that leaves the face colour showing below.
    cairo_arc(cr, s * 0.35, -s * 0.68, s * 0.2, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    fill_hex(cr, caps[kind]);
    if (kind == great_tit) {
        cairo_rectangle(cr, s * 0.12, -s * 0.5, s * 0.08, s * 0.35);
        fill_hex(cr, 0x151515);
    }
    // The beak starts at 0.52 s in either case. Its tip at 0.85 s gives the kingfisher a bill 0.33
    // s long, against 0.14 s for the others.
    double beak[] = {s * 0.52, -s * 0.72, s * (kind == kingfisher ? 0.85 : 0.66), -s * 0.67, s * 0.52, -s * 0.62};
    path_polygon(cr, beak, 3);
    fill_outlined(cr, kind == bullfinch || kind == great_tit ? 0x2a2a2a : 0xc8a060, 0x1a1410, 0.8);
    cairo_arc(cr, s * 0.42, -s * 0.72, s * 0.04, 0, 2 * M_PI);
    fill_hex(cr, 0x0a0a0a);
    cairo_restore(cr);
}

} // namespace

// Lays pointed-top hexagons in staggered rows, then scatters bees over them. The cells follow
// picture_width and picture_height, but the bees use fixed ranges that fit an 800 by 600 canvas.
void nature_honeycomb(cairo_t *cr, pic_rng &r)
{
    set_hex(cr, 0x3a2408);
    cairo_paint(cr);
    // Here size is the distance from centre to corner, so columns lie sqrt(3) * 27, about 46.8,
    // apart and rows 40.5 apart. Those two spacings, with odd rows moved by half a column, make
    // the hexagons mesh. Both loops start at -1 so that the left and top edges are covered too.
    double size = 27, w = std::sqrt(3.0) * size, h = 1.5 * size;
    for (int j = -1; j * h < picture_height + size; j++)
        for (int i = -1; i * w < picture_width + w; i++) {
            double cx = i * w + (j & 1 ? w / 2 : 0), cy = j * h;
            // The random part differs from cell to cell, while the noise changes slowly over about
            // 150 pixels, so low values tend to gather in patches. The sum is used twice: it sets
            // the brightness, capped at 1, and below 0.25 it selects the pale disc instead of a
            // glint.
            double fill = rng_real(r, 0, 1) + 0.4 * value_noise(cx / 150, cy / 150, 302);
            // The corners are added with line_to alone. On an empty path the first of these acts
            // as a move_to, whereas a leftover current point would be joined to the cell by a
            // stray line.
            cairo_new_path(cr);
            for (int k = 0; k < 6; k++) {
                double a = M_PI / 6 + k * M_PI / 3;
                // Taking 3 off the radius leaves 46.8 - 2 * 24 * cos(30 degrees), about 5.2
                // pixels, between facing sides. The stroke of width 3 puts 1.5 into that gap from
                // either side, and roughly 2 pixels of the dark ground remain as a seam.
                cairo_line_to(cr, cx + (size - 3) * std::cos(a), cy + (size - 3) * std::sin(a));
            }
            cairo_close_path(cr);
            uint32_t honey = hsv_hex(12 + 40 * rng_real(r, 0, 1) + cx * 0.02, rng_real(r, 0.6, 1), 0.35 + 0.6 * std::fmin(1.0, fill));
            // The inner circle is shifted up and to the left, which moves the bright spot off
            // centre and makes the cell look hollow. A channel of 160 gives 0.8 there and 0.4 at
            // the rim, so the rim has half the light unless the bright end is capped.
            cairo_pattern_t *p = cairo_pattern_create_radial(cx - 6, cy - 8, 2, cx, cy, size);
            double rgb[3];
            split_hex(honey, rgb);
            cairo_pattern_add_color_stop_rgb(p, 0, std::fmin(1.0, rgb[0] / 200), std::fmin(1.0, rgb[1] / 200),
                                             std::fmin(1.0, rgb[2] / 200));
            cairo_pattern_add_color_stop_rgb(p, 1, rgb[0] / 400, rgb[1] / 400, rgb[2] / 400);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            // The context holds its own reference to its source, so the one from the create call
            // can be dropped here. Without this, a pattern would leak for every cell.
            cairo_pattern_destroy(p);
            stroke_hex(cr, 0xe8b040, 3);
            if (fill < 0.25) {
                path_ellipse(cr, cx, cy, size * 0.5, size * 0.5);
                fill_hex(cr, 0xf2d9a0);
            } else {
                path_ellipse(cr, cx + rng_real(r, -10, 10), cy + rng_real(r, -10, 10), rng_real(r, 3, 9), rng_real(r, 2, 5));
                fill_hex(cr, 0xfff4c8, 0.8);
            }
        }
    for (int k = 0; k < 14; k++) {
        double x = rng_real(r, 40, 760), y = rng_real(r, 40, 560), a = rng_real(r, 0, 2 * M_PI);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        // The wings come before the body, whose ellipse then covers their inner edges.
        for (int side = -1; side <= 1; side += 2) {
            path_ellipse(cr, -4, side * 12, 12, 7);
            fill_hex(cr, 0xe8f4ff, 0.75);
        }
        path_ellipse(cr, 0, 0, 18, 10);
        fill_outlined(cr, 0xf2b418, 0x1a1208, 2);
        for (int s = -1; s <= 1; s++) {
            cairo_rectangle(cr, s * 7 - 2, -10, 4, 20);
            fill_hex(cr, 0x1a1208);
        }
        cairo_restore(cr);
    }
}

// Builds the meadow from the ground up: a noisy green, 3500 short strokes of grass, then 700
// flowers. Later flowers fall on top of earlier ones in random order, with no sorting by height.
void nature_poppy_field(cairo_t *cr, pic_rng &r)
{
    shade_pixels(cr, [](int x, int y) {
        return hsv_hex(95 + 30 * fractal_noise(x / 90.0, y / 90.0, 4, 304) + x * 0.03, 0.7, 0.35 + 0.2 * y / 600.0);
    });
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 3500; k++) {
        // Angles are measured with y pointing down, so -pi/2 is straight up and the blades lean up
        // to half a radian to either side of it.
        double x = rng_real(r, 0, 800), y = rng_real(r, 0, 620), a = -M_PI / 2 + rng_real(r, -0.5, 0.5), l = rng_real(r, 8, 22);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + l * std::cos(a), y + l * std::sin(a));
        cairo_set_line_width(cr, rng_real(r, 1.5, 3));
        set_hex(cr, hsv_hex(rng_real(r, 70, 140), 0.7, rng_real(r, 0.3, 0.8)));
        cairo_stroke(cr);
    }
    for (int k = 0; k < 700; k++) {
        double x = rng_real(r, -10, 810), y = rng_real(r, -10, 610), s = rng_real(r, 9, 22);
        // Values 0 to 4 give red flowers of five petals, 5 to 7 white ones of twelve, and the rest
        // blue to violet ones of six. The red hues run from -8 to 12 across the zero point, so
        // this depends on hsv_hex accepting a negative hue.
        int kind = rng_int(r, 0, 9);
        if (kind < 5)
            flower(cr, x, y, s, 5, hsv_hex(rng_real(r, -8, 12), 0.9, rng_real(r, 0.8, 1)), 0x1a1010, rng_real(r, 0, 6));
        else if (kind < 8)
            flower(cr, x, y, s * 0.8, 12, 0xfafafa, 0xf2c21a, rng_real(r, 0, 6));
        else
            flower(cr, x, y, s * 0.7, 6, hsv_hex(rng_real(r, 220, 280), 0.6, 0.95), 0xfff0a0, rng_real(r, 0, 6));
    }
}

// A honeybee from above, `s` long, heading at `angle`.
static void honeybee(cairo_t *cr, double x, double y, double s, double angle)
{
    // The head lies towards positive x, so turning by angle makes the bee face that way. It runs
    // from -0.52 s at the tail to 0.41 s at the front of the head: for s = 44, about 41 pixels.
    // The origin is thus a little ahead of its middle. The wings go first to lie under the body.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse_turned(cr, -s * 0.05, side * s * 0.3, s * 0.34, s * 0.16, side * 0.5);
        fill_outlined(cr, 0xe8f0f8, 0x6a7a8a, 0.8);
    }
    path_ellipse(cr, -s * 0.2, 0, s * 0.32, s * 0.17);
    fill_outlined(cr, 0xe8a82a, 0x2a1a0a, 1);
    for (int band = 0; band < 3; band++) {
        cairo_rectangle(cr, -s * 0.42 + band * s * 0.13, -s * 0.16, s * 0.05, s * 0.32);
        fill_hex(cr, 0x2a1a0a);
    }
    fill_disc(cr, s * 0.16, 0, s * 0.12, 0x5a3a1a);
    fill_disc(cr, s * 0.32, 0, s * 0.09, 0x2a1a0a);
    cairo_restore(cr);
}

// Paints from back to front: sky, leaves, petals, disc, seeds, then the insects. The insects have
// fixed positions chosen around the centre at (430, 320), so moving the flower means moving them
// too.
void nature_sunflower(cairo_t *cr, pic_rng &r)
{
    // Behind it the summer sky between the leaves of the patch.
    set_linear(cr, 0, 0, 0, 600, {{0, 0x4a88d0}, {1, 0xa8d0e8}});
    cairo_paint(cr);
    for (int k = 0; k < 420; k++)
        leaf(cr, rng_real(r, -40, 840), rng_real(r, -40, 640), rng_real(r, 40, 110), rng_real(r, 0, 6.3),
             hsv_hex(rng_real(r, 85, 130), 0.7, rng_real(r, 0.3, 0.75)));
    double cx = 430, cy = 320;
    for (int ring = 0; ring < 3; ring++)
        for (int k = 0; k < 34; k++) {
            // Petals are 2 pi / 34, about 0.185 radians, apart, and a ring is turned by about half
            // of that against the one before, so its petals fall in the gaps. Rings shrink from
            // 260 to 230 and the inner ones are painted over the outer. Petal centres less their
            // half-length of 70 lie well within 236, so the disc hides the inner ends.
            double a = k * 2 * M_PI / 34 + ring * 0.09 + rng_real(r, -0.04, 0.04);
            path_ellipse_turned(cr, cx + std::cos(a) * (260 - ring * 15), cy + std::sin(a) * (260 - ring * 15), 70, 20, a);
            fill_outlined(cr, hsv_hex(rng_real(r, 25, 58), rng_real(r, 0.7, 1), rng_real(r, 0.6, 1)), 0x8a5a0a, 1.5);
        }
    set_radial(cr, cx, cy, 0, cx, cy, 236, {{0, 0x8aa83a}, {0.35, 0x6a7a2a}, {0.6, 0x5a3a12}, {1, 0x2a1a08}});
    cairo_arc(cr, cx, cy, 236, 0, 2 * M_PI);
    cairo_fill(cr);
    // Seeds are set by the golden angle, 2.39996323 radians, with the radius growing as the square
    // root of i. That gives each seed the same share of area, so the spacing stays even from
    // centre to rim. The last has radius 5.6 * sqrt(1700), about 231, just inside the disc of 236.
    // Counting down paints the rim first, and the inner seeds overlap the outer ones.
    for (int i = 1700; i >= 1; i--) {
        double a = i * 2.39996323, rad = 5.6 * std::sqrt((double)i);
        double x = cx + rad * std::cos(a), y = cy + rad * std::sin(a);
        double s = 3 + rad / 60;
        path_ellipse(cr, x, y, s, s);
        double hue = 32 + 20 * std::sin(a * 0.5 + rad / 40) + (x - cx) * 0.05 + rng_real(r, -6, 6);
        // The brightness term joins the angle with the radius, so light and dark follow curved
        // arms instead of rings. The sine is brought into 0 to 1 first, which keeps the value
        // between 0.22 and 0.82.
        fill_outlined(cr, hsv_hex(hue, 0.8, 0.22 + 0.6 * (0.5 + 0.5 * std::sin(rad / 13 + a))), 0x1a0c02, 1);
    }
    // Bees at work on the disc, a ladybird climbing a petal.
    honeybee(cr, 500, 180, 44, 0.9);
    honeybee(cr, 340, 500, 40, -2.3);
    honeybee(cr, 460, 462, 36, 2.8);
    honeybee(cr, 380, 180, 30, -0.6);
    honeybee(cr, 582, 300, 34, 1.6);
    honeybee(cr, 448, 528, 32, -1.2);
    honeybee(cr, 262, 418, 32, 0.3);
    path_ellipse(cr, 150, 330, 12, 10);
    fill_outlined(cr, 0xd8201a, 0x1a0a0a, 1);
    cairo_move_to(cr, 150, 320);
    cairo_line_to(cr, 150, 340);
    stroke_hex(cr, 0x1a0a0a, 1.2);
    // The remainder picks the left or right column and the integer division the row, placing the
    // four spots at x = 145 or 155 and y = 326 or 333.
    for (int spot = 0; spot < 4; spot++)
        fill_disc(cr, 150 + (spot % 2 ? 5 : -5), 326 + (spot / 2) * 7, 2, 0x1a0a0a);
    fill_disc(cr, 150, 318, 5, 0x1a0a0a);
}

// Piles 1300 leaves on a dark, mottled ground, with no order but that of drawing. Roots may lie up
// to 40 pixels beyond the frame so that the edges are cut through leaves instead of thinning out.
// The x term raises the hue by up to about 17 degrees towards the right.
void nature_autumn_leaves(cairo_t *cr, pic_rng &r)
{
    shade_pixels(cr, [](int x, int y) {
        return hsv_hex(25 + 20 * fractal_noise(x / 40.0, y / 40.0, 4, 313), 0.7, 0.15 + 0.25 * (0.5 + 0.5 * fractal_noise(x / 12.0, y / 12.0, 3, 314)));
    });
    for (int k = 0; k < 1300; k++) {
        double x = rng_real(r, -40, 840), y = rng_real(r, -40, 640);
        leaf(cr, x, y, rng_real(r, 35, 75), rng_real(r, 0, 6.3),
             hsv_hex(rng_real(r, 0, 55) + x * 0.02, rng_real(r, 0.6, 0.95), rng_real(r, 0.45, 1)));
    }
}


// Branches are grown before the blossom and the places to perch are kept in a list, so that the
// birds can be drawn last with no flower or leaf over them.
void nature_songbirds(cairo_t *cr, pic_rng &r)
{
    // Leaves deep in the tree, then branches in blossom, then the birds.
    shade_pixels(cr, [](int x, int y) {
        return hsv_hex(100 + 30 * fractal_noise(x / 60.0, y / 60.0, 4, 316), 0.5, 0.25 + 0.2 * (0.5 + 0.5 * fractal_noise(x / 15.0, y / 15.0, 3, 317)));
    });
    for (int k = 0; k < 500; k++)
        leaf(cr, rng_real(r, -40, 840), rng_real(r, -40, 640), rng_real(r, 25, 55), rng_real(r, 0, 6.3),
             hsv_hex(rng_real(r, 80, 130), 0.55, rng_real(r, 0.3, 0.7)));
    struct perch { double x, y; };
    std::vector<perch> perches;
    for (int b = 0; b < 7; b++) {
        // Even branches enter from the left edge and odd ones from the right, 85 pixels apart in
        // height before the random shift, and dir makes them grow inwards.
        double x = b % 2 ? 820 : -20, y = 40 + b * 85 + rng_real(r, -20, 20), dir = b % 2 ? -1 : 1;
        double w = 16;
        // The width falls by 12 percent a step, and at the fourteenth it is still 16 * 0.88^13,
        // about 3. With these numbers the step count ends the branch, and the test on w would
        // matter only for a thinner start or a faster taper.
        for (int step = 0; step < 14 && w > 2; step++) {
            double nx = x + dir * rng_real(r, 40, 70), ny = y + rng_real(r, -20, 20);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, nx, ny);
            set_hex(cr, 0x4a3020);
            cairo_set_line_width(cr, w);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            // A paler streak along the upper side. It is centred 0.3 w above the middle and 0.25 w
            // wide, so it stays within the half-width of 0.5 w.
            cairo_move_to(cr, x, y - w * 0.3);
            cairo_line_to(cr, nx, ny - w * 0.3);
            stroke_hex(cr, 0x8a6a50, w * 0.25, 0.6);
            // Odd steps give seven perches a branch. The point is halfway along the segment and
            // raised by half the branch's width, which sets the bird's feet on its upper edge. It
            // must be taken before x, y and w move on to the next segment.
            if (step % 2)
                perches.push_back({(x + nx) / 2, (y + ny) / 2 - w / 2});
            x = nx;
            y = ny;
            w *= 0.88;
        }
    }
    for (int k = 0; k < 600; k++) {
        double x = rng_real(r, -10, 810), y = rng_real(r, -10, 610);
        if (k % 3 == 0)
            leaf(cr, x, y, rng_real(r, 18, 34), rng_real(r, 0, 6.3), hsv_hex(rng_real(r, 85, 120), 0.6, rng_real(r, 0.5, 0.85)));
        else
            flower(cr, x, y, rng_real(r, 7, 13), 5, mix_hex(0xf8f0f4, 0xf080a8, rng_real(r, 0, 0.8)), 0xd89a40, rng_real(r, 0, 6));
    }
    // Takes every second perch across the whole list, not afresh for each branch. Having seven
    // apiece, the first branch gets birds at 0, 2, 4 and 6 and the second at 8, 10 and 12. The 49
    // perches make 25 birds, some of which may stand beyond the frame.
    for (size_t k = 0; k < perches.size(); k += 2)
        songbird(cr, perches[k].x, perches[k].y, rng_real(r, 44, 64), rng_int(r, 0, 1), bird_kind(rng_int(r, 0, 6)));
}

namespace {

// A flower pot standing on `base`, centred on x: terracotta or glazed, with
// its rim and the light on its left side.
void flower_pot(cairo_t *cr, double x, double base, double w, double h, uint32_t clay, pic_rng &r)
{
    // The wall narrows from w at the top to 0.72 w at the base. The band widths below are worked
    // out from the same slope.
    double pts[8] = {x - w / 2, base - h, x + w / 2, base - h, x + w * 0.36, base, x - w * 0.36, base};
    path_polygon(cr, pts, 4);
    set_linear(cr, x - w / 2, 0, x + w / 2, 0, {{0, clay, 0.8}, {0.3, clay, 1.15}, {1, clay, 0.6}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(clay, 0.4), 1);
    // Painted bands, dots or a zigzag, in a colour of its own.
    uint32_t paint = hsv_hex(rng_real(r, 0, 360), rng_real(r, 0.3, 0.8), rng_real(r, 0.5, 1));
    int motif = rng_int(r, 0, 3);
    // Bands begin 0.3 h below the top, clear of the rim, and stop 4 pixels short of the base. A
    // pot 45 high gets three, at 31.5, 21.6 and 11.7 above the base. One so small that 0.7 h is
    // not more than 4 gets none.
    for (double y = base - h * 0.7; y < base - 4; y += h * 0.22) {
        // Half the pot's width at this height, less a margin of 2. The slope takes off 0.14 w from
        // top to base, matching the corners at 0.36 w. For w = 55 and h = 45 the first band lies
        // 13.5 down, so half is 27.5 - 2.3 - 2, about 23.2.
        double half = w / 2 - (y - base + h) / h * w * 0.14 - 2;
        if (motif == 0) {
            cairo_rectangle(cr, x - half, y, 2 * half, h * 0.08);
            fill_hex(cr, paint);
        } else if (motif == 1) {
            for (double dx = -half + 4; dx < half - 2; dx += 7) {
                cairo_arc(cr, x + dx, y + 2, 2, 0, 2 * M_PI);
                fill_hex(cr, paint);
            }
        } else if (motif == 2) {
            for (double dx = -half; dx < half - 5; dx += 6) {
                cairo_move_to(cr, x + dx, y + 4);
                cairo_line_to(cr, x + dx + 3, y);
                cairo_line_to(cr, x + dx + 6, y + 4);
            }
            stroke_hex(cr, paint, 1.6);
        } else {
            // Old clay, whitened by lime in patches.
            path_ellipse(cr, x + rng_real(r, -half, half) * 0.7, y + 3, rng_real(r, 3, 8), rng_real(r, 2, 5));
            fill_hex(cr, 0xf0ece0, 0.5);
        }
    }
    // The rim comes last and reaches 2 pixels past the wall on either side and above it. It hides
    // the top edge of the wall and whatever the plant has left hanging below the rim.
    cairo_rectangle(cr, x - w / 2 - 2, base - h - 2, w + 4, h * 0.2 + 2);
    fill_outlined(cr, scale_hex(clay, 1.05), scale_hex(clay, 0.4), 1);
}

} // namespace

// One potted plant of the given kind, its pot standing on `base`.
void potted_plant(cairo_t *cr, int kind, double x, double base, double s, pic_rng &r)
{
    static const uint32_t clays[] = {0xc0643a, 0xb85a34, 0xd07a4a, 0x2a5a9a, 0xe8e4d8, 0x3a7a5a, 0xa04a2a, 0xd8a040};
    // A base clay is tinted by up to 35 percent with a random hue and then lightened or darkened,
    // so pots sharing a table entry still differ. The index range has to match the eight entries.
    uint32_t clay = scale_hex(mix_hex(clays[rng_int(r, 0, 7)], hsv_hex(rng_real(r, 0, 360), 0.6, 0.8), rng_real(r, 0, 0.35)),
                              rng_real(r, 0.7, 1.2));
    double pw = s * 0.55, ph = s * 0.45, top = base - ph;
    switch (kind) {
    case 0: { // a round cactus with its ribs, spines and a pink flower
        double rad = s * 0.3;
        // The centre is 0.8 of the radius above the rim, so the lowest fifth of a radius sinks
        // into the pot. At s = 100 the radius is 30 and the ball goes 6 pixels below the rim,
        // where the pot covers it.
        path_ellipse(cr, x, top - rad * 0.8, rad, rad);
        uint32_t body = hsv_hex(rng_real(r, 95, 130), 0.55, 0.55);
        set_radial(cr, x - rad * 0.4, top - rad * 1.2, 1, x, top - rad * 0.8, rad, {{0, body, 1.5}, {1, body, 0.6}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x1a3a1a, 1.2);
        for (int k = -2; k <= 2; k++) {
            path_ellipse(cr, x + k * rad * 0.36, top - rad * 0.8, rad * 0.07 + 0.5, rad * 0.95);
            fill_hex(cr, 0x1a4a22, 0.5);
        }
        for (int k = 0; k < 60; k++) {
            double a = rng_real(r, 0, 2 * M_PI), d = rng_real(r, 0.2, 0.95) * rad;
            cairo_arc(cr, x + std::cos(a) * d, top - rad * 0.8 + std::sin(a) * d, 0.9, 0, 2 * M_PI);
            fill_hex(cr, 0xf4f0d0);
        }
        if (rng_int(r, 0, 1)) {
            path_star(cr, x + rng_real(r, -5, 5), top - rad * 1.7, rad * 0.4, rad * 0.15, 7, 0.3);
            fill_outlined(cr, hsv_hex(rng_real(r, 320, 360), 0.6, 1), 0x8a2a4a, 1);
        }
        break;
    }
    case 1: // a fern: arching fronds of little leaflets
        for (int f = 0; f < 9; f++) {
            double a = -M_PI / 2 + rng_real(r, -1.3, 1.3), len = s * rng_real(r, 0.6, 0.95);
            // The tip and the control point of a curve that leaves the rim, climbs and droops. For
            // a frond going straight up, the control point is 0.8 len above the rim and the tip
            // 0.55 len, and that difference makes the arch.
            double ex = x + std::cos(a) * len, ey = top + std::sin(a) * len * 0.9 + len * 0.35;
            double mx = x + std::cos(a) * len * 0.5, my = top + std::sin(a) * len * 0.7 - len * 0.1;
            uint32_t green = hsv_hex(rng_real(r, 85, 110), 0.7, rng_real(r, 0.45, 0.7));
            // Steps along the quadratic curve and puts a small cross at each of twelve points,
            // shrinking from 0.09 s near the pot to about 0.01 s at the tip. The curve itself is
            // not drawn. The crosses gather in one path and are stroked together below.
            for (double t = 0.1; t < 1; t += 0.08) {
                double u = 1 - t;
                double px = u * u * x + 2 * u * t * mx + t * t * ex, py = u * u * top + 2 * u * t * my + t * t * ey;
                double l = s * 0.09 * (1.1 - t);
                cairo_move_to(cr, px - l, py - l * 0.6);
                cairo_line_to(cr, px + l, py + l * 0.6);
                cairo_move_to(cr, px - l, py + l * 0.6);
                cairo_line_to(cr, px + l, py - l * 0.6);
            }
            stroke_hex(cr, green, 2.2);
        }
        break;
    case 2: { // a geranium: round zoned leaves and heads of flowers
        for (int k = 0; k < 9; k++) {
            double lx = x + rng_real(r, -s * 0.4, s * 0.4), ly = top - rng_real(r, 0, s * 0.45), lr = s * 0.13;
            path_ellipse(cr, lx, ly, lr, lr * 0.85);
            fill_outlined(cr, hsv_hex(rng_real(r, 95, 115), 0.6, 0.55), 0x1a3a1a, 1);
            path_ellipse(cr, lx, ly, lr * 0.55, lr * 0.45);
            fill_hex(cr, 0x3a2a1a, 0.35);
        }
        // One hue is drawn for the plant and shared by its three heads, with florets straying by
        // no more than 8 from it. It may be negative, as with the poppies.
        double hue = rng_real(r, -20, 20);
        for (int h = 0; h < 3; h++) {
            double hx = x + rng_real(r, -s * 0.35, s * 0.35), hy = top - s * rng_real(r, 0.45, 0.75);
            for (int k = 0; k < 12; k++) {
                path_ellipse(cr, hx + rng_real(r, -s * 0.1, s * 0.1), hy + rng_real(r, -s * 0.08, s * 0.08), 2.6, 2.6);
                fill_hex(cr, hsv_hex(hue + rng_real(r, -8, 8), 0.8, rng_real(r, 0.75, 1)));
            }
        }
        break;
    }
    case 3: // a succulent rosette of pointed blue-green leaves
        for (int ring = 0; ring < 3; ring++)
            for (int k = 0; k < 9; k++) {
                // Nine leaves are about 0.7 radians apart, so a turn of 0.35 for each ring sets
                // its leaves between those of the ring before. Lengths go from 0.32 s to 0.24 s
                // and 0.16 s, and the smaller, lighter rings land on top.
                double a = k * 2 * M_PI / 9 + ring * 0.35, len = s * (0.32 - ring * 0.08);
                double cx = x, cy = top - s * 0.12;
                double pts[6] = {cx + std::cos(a + 0.3) * len * 0.3, cy + std::sin(a + 0.3) * len * 0.2,
                                 cx + std::cos(a) * len, cy + std::sin(a) * len * 0.55 - len * 0.1,
                                 cx + std::cos(a - 0.3) * len * 0.3, cy + std::sin(a - 0.3) * len * 0.2};
                path_polygon(cr, pts, 3);
                fill_outlined(cr, hsv_hex(150 + ring * 12, 0.35, 0.55 + ring * 0.12), 0x2a4a3a, 1);
            }
        break;
    case 4: // a snake plant: upright banded swords edged in yellow
        for (int k = 0; k < 6; k++) {
            double lx = x + (k - 2.5) * s * 0.08, lh = s * rng_real(r, 0.6, 1.05), lean = rng_real(r, -0.15, 0.15) * s;
            cairo_move_to(cr, lx - s * 0.05, top);
            cairo_curve_to(cr, lx - s * 0.06, top - lh * 0.5, lx + lean, top - lh * 0.8, lx + lean, top - lh);
            cairo_curve_to(cr, lx + lean + s * 0.02, top - lh * 0.8, lx + s * 0.06, top - lh * 0.5, lx + s * 0.05, top);
            cairo_close_path(cr);
            fill_outlined(cr, hsv_hex(rng_real(r, 100, 140), 0.55, rng_real(r, 0.3, 0.5)), 0xd8c848, 1.6);
            // The bands climb 7 pixels at a time to 0.8 of the sword's height. Their right ends
            // shift with the lean in proportion to height. The spacing is in pixels and not scaled
            // by s, so distant plants carry few bands or none.
            for (double by = top - 6; by > top - lh * 0.8; by -= 7) {
                cairo_move_to(cr, lx - s * 0.04, by);
                cairo_line_to(cr, lx + s * 0.04 + lean * (top - by) / lh, by - 2);
            }
            stroke_hex(cr, 0x8ab07a, 1.4, 0.6);
        }
        break;
    // Takes any kind without a case of its own, including the 5 that greenhouse passes for its
    // seedlings.
    default: // tomato seedlings: a few leaves and the first red fruit
        for (int k = 0; k < 7; k++)
            leaf(cr, x + rng_real(r, -4, 4), top - rng_real(r, 0, s * 0.4), s * rng_real(r, 0.25, 0.4),
                 -M_PI / 2 + rng_real(r, -1.4, 1.4), hsv_hex(rng_real(r, 90, 120), 0.6, 0.55));
        for (int k = 0; k < 3; k++) {
            path_ellipse(cr, x + rng_real(r, -s * 0.3, s * 0.3), top - rng_real(r, s * 0.1, s * 0.5), s * 0.08, s * 0.08);
            fill_outlined(cr, hsv_hex(rng_real(r, 0, 30), 0.85, 0.9), 0x6a1a10, 1);
        }
        break;
    }
    flower_pot(cr, x, base, pw, ph, clay, r);
}

// Where a point inside the glasshouse lands: u across from the middle of
// the aisle, h up from the floor, z away from the viewer, in metres.
namespace {
struct glass_view {
    double x, y;
};
// A plain perspective with the eye 2.1 m above the floor, a scale of 300 pixels for a metre at z =
// 1, and the vanishing point at (400, 230). For example, u = 0.6, h = 0.9, z = 1.5 lands at (520,
// 470). The depth must be above zero, since it is divided by. Sizes elsewhere use the same 300 /
// z, so a change of scale has to be made there too.
glass_view seen(double u, double h, double z)
{
    return {400 + 300 * u / z, 230 + 300 * (2.1 - h) / z};
}
// The corners must go round the shape in order, since the polygon joins them as given. Swapping
// two neighbours would cross the sides.
void quad(cairo_t *cr, glass_view a, glass_view b, glass_view c, glass_view d)
{
    double xy[] = {a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y};
    path_polygon(cr, xy, 4);
}
struct potted {
    double z, u;
    int kind;
};
} // namespace

// There is no depth buffer, so the scene depends on painting order: the outside world, the back
// wall and floor, benches, sorted pots, the frame, then things close to the viewer. Moving a block
// changes what it hides and also which random numbers it gets from r.
void greenhouse(cairo_t *cr, pic_rng &r)
{
    // Measurements in metres for seen. The wall value is half the width of the house, as the walls
    // stand at plus and minus 1.9. The side walls at near fall outside the frame, about 496 pixels
    // from the middle, so the viewer seems to stand within.
    const double near = 1.15, far = 12, eave = 2.2, ridge = 3.3, wall = 1.9, bench = 0.9;
    // Outside: sky and the garden's trees, seen through the glass.
    set_linear(cr, 0, 0, 0, 300, {{0, 0x7ab0e0}, {1, 0xd8ecf4}});
    cairo_paint(cr);
    for (int t = 0; t < 260; t++) {
        // The squared term lowers the foliage by nothing at the middle and by 60 pixels at the
        // left and right edges, which leaves open sky above the aisle.
        double x = rng_real(r, -40, 840), y = rng_real(r, -40, 200) + 60 * std::pow(std::fabs(x - 400) / 400, 2);
        leaf(cr, x, y, rng_real(r, 16, 30), rng_real(r, 0, 6.3), hsv_hex(rng_real(r, 80, 125), 0.55, rng_real(r, 0.35, 0.7)));
    }
    {
        // The boughs hang lowest over the corners of the roof.
        pic_rng canopy = rng_make(1405);
        // These leaves take their numbers from a generator of their own, so this loop can be
        // changed without shifting the sequence of r for what follows. The block with the washing
        // line does the same with yard.
        for (int t = 0; t < 140; t++) {
            double x = rng_real(canopy, -30, 830), y = rng_real(canopy, -30, 70);
            leaf(cr, x, y, rng_real(canopy, 16, 28), rng_real(canopy, 0, 6.3),
                 hsv_hex(rng_real(canopy, 70, 125), 0.6, rng_real(canopy, 0.3, 0.75)));
        }
    }
    // The garden beyond the side walls: lawn, a hedge, fruit trees, the
    // cottage on one side and a shed with a bicycle on the other.
    cairo_rectangle(cr, 0, 230, 800, 370);
    fill_hex(cr, 0x7ab04a);
    for (int k = 0; k < 24; k++) {
        double x = k * 36 + rng_real(r, -10, 10);
        for (int b = 0; b < 5; b++)
            fill_disc(cr, x + rng_real(r, -14, 14), 232 - rng_real(r, 0, 22), rng_real(r, 10, 16), mix_hex(0x2e5a24, 0x4a7a30, rng_real(r, 0, 1)));
    }
    for (int t = 0; t < 5; t++) {
        // Two trees stand at 40 and 150 and three at 560, 650 and 740, leaving the middle free for
        // the back wall and its door.
        double tx = t < 2 ? 40 + t * 110 : 560 + (t - 2) * 90, ty = 300 + (t % 2) * 20;
        cairo_move_to(cr, tx, ty + 70);
        cairo_line_to(cr, tx, ty);
        stroke_hex(cr, 0x5a3a24, 6);
        for (int l = 0; l < 26; l++) {
            // The square root spreads the leaves evenly over the crown. A plain random radius
            // would crowd them at the centre, as the inner rings have less area.
            double a = rng_real(r, 0, 6.3), d = std::sqrt(rng_real(r, 0, 1)) * 40;
            leaf(cr, tx + std::cos(a) * d, ty - 20 + std::sin(a) * d * 0.7, 12, rng_real(r, 0, 6.3), mix_hex(0x3a7a2a, 0x6aa83a, rng_real(r, 0, 1)));
        }
        for (int f = 0; f < 7; f++)
            fill_disc(cr, tx + rng_real(r, -30, 30), ty - 20 + rng_real(r, -22, 22), 4 + (t == 3 ? 1 : 0),
                      t == 3 ? 0x6a2a7a : t % 2 ? 0xd8342a : t == 2 ? 0xf08a2a : 0xe8c83a);
    }
    cairo_rectangle(cr, -10, 330, 90, 80);
    fill_outlined(cr, 0xf0e0c8, 0x5a4a3a, 1.5);
    double roof_c[] = {-20, 332, 35, 290, 90, 332};
    path_polygon(cr, roof_c, 3);
    fill_outlined(cr, 0xb2452e, 0x5a2010, 1.5);
    cairo_rectangle(cr, 20, 350, 22, 22);
    fill_outlined(cr, 0x9ac8e0, 0xf8f8f0, 2);
    cairo_rectangle(cr, 720, 320, 90, 90);
    fill_outlined(cr, 0x3a6a8a, 0x1a2a3a, 1.5);
    for (double px = 720; px < 810; px += 10) {
        cairo_move_to(cr, px, 320);
        cairo_line_to(cr, px, 410);
    }
    stroke_hex(cr, 0x2a4a6a, 1);
    // The window, its box and the door go over the boards, whose lines run the full height of the
    // shed.
    cairo_rectangle(cr, 748, 334, 34, 26);
    fill_outlined(cr, 0xf8e8a0, 0xf4f4ee, 3);
    cairo_rectangle(cr, 744, 362, 42, 8);
    fill_hex(cr, 0x8a5a2a);
    for (int k = 0; k < 5; k++)
        flower(cr, 750 + k * 8, 360, 4, 5, k % 2 ? 0xe83a3a : 0xf8f0f0, 0xf8e060, k);
    cairo_rectangle(cr, 760, 380, 14, 30);
    fill_outlined(cr, 0x2a4a6a, 0x1a2a3a, 1);
    spoked_wheel(cr, 700, 395, 16, 0x2a2a2a, 12, 0);
    spoked_wheel(cr, 650, 395, 16, 0x2a2a2a, 12, 0.3);
    cairo_move_to(cr, 650, 395);
    cairo_line_to(cr, 668, 372);
    cairo_line_to(cr, 692, 372);
    cairo_line_to(cr, 700, 395);
    cairo_move_to(cr, 668, 372);
    cairo_line_to(cr, 676, 395);
    stroke_hex(cr, 0xd83a2a, 3);
    {
        // Washing on the line by the cottage, beehives by the shed, borders.
        pic_rng yard = rng_make(1406);
        cairo_move_to(cr, 60, 286);
        cairo_curve_to(cr, 120, 300, 180, 300, 240, 286);
        stroke_hex(cr, 0x5a5a5a, 1.2);
        static const uint32_t wash[] = {0xe84a4a, 0xf8f4f0, 0x3a7ae8, 0xf8d040, 0x8a4ac8, 0x3ab87a};
        for (int k = 0; k < 7; k++) {
            // The sine roughly follows the sag of the line drawn above: 292 at the first piece,
            // near 296 in the middle and about 294 at the last. Changing the curve means changing
            // this as well.
            double wx = 70 + k * 24, wy = 292 + 4 * std::sin(k * 0.45);
            if (k % 2)
                path_rounded_rect(cr, wx - 9, wy, 18, 26, 3);
            else {
                double shirt[] = {wx - 10, wy, wx + 10, wy, wx + 12, wy + 8, wx + 7, wy + 8, wx + 7, wy + 24, wx - 7, wy + 24, wx - 7, wy + 8, wx - 12, wy + 8};
                path_polygon(cr, shirt, 8);
            }
            fill_outlined(cr, wash[k % 6], 0x3a3a3a, 0.8);
        }
        // A bird table with its visitor, and a sunshade over a garden table.
        cairo_move_to(cr, 140, 300);
        cairo_line_to(cr, 140, 262);
        stroke_hex(cr, 0x6a4a2a, 3);
        cairo_rectangle(cr, 126, 256, 28, 6);
        fill_outlined(cr, 0x8a5a2a, 0x3a2a1a, 1);
        double bt_roof[] = {122, 250, 140, 238, 158, 250};
        path_polygon(cr, bt_roof, 3);
        fill_outlined(cr, 0xb2452e, 0x5a2010, 1);
        path_ellipse(cr, 136, 252, 5, 3.5);
        fill_hex(cr, 0x3a6ab8);
        fill_disc(cr, 140, 250, 2.5, 0x3a6ab8);
        cairo_move_to(cr, 660, 300);
        cairo_line_to(cr, 660, 262);
        stroke_hex(cr, 0xe8e8e8, 2);
        for (int panel = 0; panel < 6; panel++) {
            // The six panels share the half turn from pi to 2 pi. One panel's end angle is the
            // next one's start, so they meet without gaps along the flattened rim.
            double a0 = M_PI + panel * M_PI / 6, a1 = a0 + M_PI / 6;
            cairo_move_to(cr, 660, 252);
            cairo_line_to(cr, 660 + std::cos(a0) * 34, 266 + std::sin(a0) * 6);
            cairo_line_to(cr, 660 + std::cos(a1) * 34, 266 + std::sin(a1) * 6);
            cairo_close_path(cr);
            fill_outlined(cr, panel % 2 ? 0xe83a3a : 0xf8f4f0, 0x5a5a5a, 0.8);
        }
        cairo_rectangle(cr, 640, 290, 40, 5);
        fill_hex(cr, 0xf4f4ee);
        for (int h = 0; h < 3; h++) {
            double hx = 600 + h * 34, hy = 400;
            cairo_rectangle(cr, hx - 12, hy - 30, 24, 30);
            fill_outlined(cr, h == 1 ? 0xf8d040 : h ? 0x7ac0e8 : 0xf4f0e4, 0x4a3a2a, 1);
            double lid[] = {hx - 15, hy - 30, hx, hy - 40, hx + 15, hy - 30};
            path_polygon(cr, lid, 3);
            fill_outlined(cr, 0x8a5a3a, 0x3a2a1a, 1);
        }
        for (int f = 0; f < 90; f++) {
            double fx = rng_real(yard, 0, 800), fy = rng_real(yard, 300, 440);
            // Leaves out the strip behind the aisle. The two positions have been drawn from yard
            // by then and f still advances, so the colours and places of the later flowers do not
            // depend on how this test turns out beyond the size draw it skips.
            if (fx > 250 && fx < 550)
                continue;
            for (int l = 0; l < 3; l++)
                leaf(cr, fx, fy + 4, 9, -M_PI / 2 + (l - 1) * 0.7, 0x3a7a2a);
            flower(cr, fx, fy, rng_real(yard, 4, 7), 5, wash[f % 6], 0xf8e060, f);
        }
    }
    for (int f = 0; f < 60; f++) {
        double fx = rng_real(r, 0, 800), fy = rng_real(r, 410, 460);
        flower(cr, fx, fy, rng_real(r, 3, 6), 5, f % 3 ? 0xf8f0f8 : f % 2 ? 0xe84a8a : 0xf8c83a, 0xf8e060, f);
    }
    // The back wall with its door open on the garden.
    glass_view bl = seen(-wall, 0, far), br = seen(wall, 0, far), tl = seen(-wall, eave, far), tr = seen(wall, eave, far);
    // At z = 12 a metre is 25 pixels, so the wall covers x from 352.5 to 447.5 and y from 227.5 to
    // 282.5. It is filled at 0.35 opacity to let the garden show through.
    quad(cr, bl, br, tr, tl);
    fill_hex(cr, 0xe8f0e8, 0.35);
    glass_view dl = seen(-0.45, 0, far), dr = seen(0.45, 0, far), dtl = seen(-0.45, 2, far), dtr = seen(0.45, 2, far);
    quad(cr, dl, dr, dtr, dtl);
    fill_outlined(cr, 0x8ab86a, 0xf4f4ee, 2);
    // The floor: the brick aisle and the dark ground under the benches.
    quad(cr, seen(-wall * 2, 0, near * 0.4), seen(wall * 2, 0, near * 0.4), br, bl);
    fill_hex(cr, 0x4a3a2a);
    quad(cr, seen(-0.55, 0, near * 0.5), seen(0.55, 0, near * 0.5), seen(0.55, 0, far), seen(-0.55, 0, far));
    fill_hex(cr, 0xa85a3a);
    // Dividing the depth by a fixed factor makes the rows of bricks grow steadily on the screen as
    // they approach. The lines also thicken with 1 / z, so the far rows do not merge into a solid
    // patch.
    for (double z = far; z > near * 0.6; z /= 1.06) {
        glass_view a = seen(-0.55, 0, z), b = seen(0.55, 0, z);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        stroke_hex(cr, 0xd8c0a8, 0.6 + 6 / z);
        int n = 4;
        for (int k = 1; k < n; k++) {
            // The logarithm counts rows, as it drops by one for each division by 1.06. Odd rows
            // move their joints back by half a brick: from z = 12 the count goes 42, 41, and the
            // first joint lies at -0.275 and then at -0.4125.
            double u = -0.55 + 1.1 * (k - 0.5 * (((int)(std::log(z) / std::log(1.06))) % 2)) / n;
            glass_view p = seen(u, 0, z), q = seen(u, 0, z / 1.06);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, q.x, q.y);
        }
        stroke_hex(cr, 0xd8c0a8, 0.4 + 4 / z);
    }
    // Under the benches: sacks of compost, stacks of pots, a coiled hose.
    for (int side = -1; side <= 1; side += 2)
        for (double z = near * 1.1; z < 5; z *= 1.45) {
            glass_view at = seen(side * 1.2, 0, z);
            double s = 300 / z;
            // Picks a sack, pots or a hose from depth and side without using random numbers. With
            // depths of 1.265, 1.83, 2.66 and 3.86, the left side gets hose, pots, sack, pots and
            // the right gets pots, sack, hose, sack. Changing near or the step reshuffles them.
            int what = (int)(z * 3 + side) % 3;
            if (what == 0) {
                path_rounded_rect(cr, at.x - 0.3 * s, at.y - 0.45 * s, 0.6 * s, 0.45 * s, 0.08 * s);
                fill_outlined(cr, side > 0 ? 0x3a7a3a : 0xd8c8a0, 0x2a2a1a, 1);
                cairo_rectangle(cr, at.x - 0.2 * s, at.y - 0.32 * s, 0.4 * s, 0.12 * s);
                fill_hex(cr, side > 0 ? 0xf8e060 : 0xc83a2a);
            } else if (what == 1) {
                for (int k = 0; k < 5; k++) {
                    double pw = 0.28 * s, py = at.y - k * 0.07 * s;
                    double xy[] = {at.x - pw / 2, py - 0.12 * s, at.x + pw / 2, py - 0.12 * s, at.x + pw * 0.36, py, at.x - pw * 0.36, py};
                    path_polygon(cr, xy, 4);
                    fill_outlined(cr, 0xc0643a, 0x5a2a10, 1);
                }
            } else {
                for (int k = 0; k < 4; k++) {
                    path_ellipse(cr, at.x, at.y - 0.2 * s, (0.28 - k * 0.05) * s, (0.18 - k * 0.03) * s);
                    stroke_hex(cr, 0x2a8a3a, 0.05 * s);
                }
            }
        }
    // The benches: slatted tops on legs down both sides.
    for (int side = -1; side <= 1; side += 2) {
        // Multiplying by side mirrors the bench, with u0 its edge on the aisle and u1 the one at
        // the wall. The legs are set 0.05 m in from both, and come before the top so that it
        // covers their upper ends.
        double u0 = side * 0.6, u1 = side * wall;
        for (double z = near * 1.2; z < far; z *= 1.35) {
            for (double u : {u0 + side * 0.05, u1 - side * 0.05}) {
                glass_view top = seen(u, bench, z), foot = seen(u, 0, z);
                cairo_move_to(cr, top.x, top.y);
                cairo_line_to(cr, foot.x, foot.y);
                stroke_hex(cr, 0x6a4a2a, 1 + 14 / z);
            }
        }
        // Starting at 0.85 of near puts the front edge at y of about 598, close to the bottom of a
        // 600 pixel frame, so the bench seems to run on past the viewer.
        quad(cr, seen(u0, bench, near * 0.85), seen(u1, bench, near * 0.85), seen(u1, bench, far), seen(u0, bench, far));
        fill_hex(cr, 0x9a7048);
        for (int slat = 0; slat <= 8; slat++) {
            double u = u0 + (u1 - u0) * slat / 8;
            glass_view p = seen(u, bench, near * 0.85), q = seen(u, bench, far);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, q.x, q.y);
        }
        stroke_hex(cr, 0x5a3a1a, 1.2);
        // An upright strip 0.08 m deep along the aisle edge, which gives the top its thickness.
        glass_view e0 = seen(u0, bench, near * 0.85), e1 = seen(u0, bench, far), e2 = seen(u0, bench - 0.08, far),
                   e3 = seen(u0, bench - 0.08, near * 0.85);
        quad(cr, e0, e1, e2, e3);
        fill_outlined(cr, 0x7a5432, 0x3a2410, 1);
    }
    // Pots on the benches in rows, the far ones first.
    std::vector<potted> pots;
    // Depth grows by 8 to 16 percent a pot, redrawn at each step, so the gaps look natural and
    // widen with distance. Rows lie closer together below 2.5 m: 0.75, 0.97 and 1.19 from the
    // middle, against 0.75, 1.17 and 1.59 farther off. With the jitter of 0.05 they stay short of
    // the wall at 1.9.
    for (int side = -1; side <= 1; side += 2)
        for (int row = 0; row < 3; row++)
            for (double z = near * 0.8 + rng_real(r, 0, 0.1); z < far - 0.3; z *= rng_real(r, 1.08, 1.16))
                pots.push_back({z, side * (0.75 + row * (z < 2.5 ? 0.22 : 0.42)) + rng_real(r, -0.05, 0.05), rng_int(r, 0, 5)});
    // Pots were added row by row, so their depths are mixed. Sorting by falling z lets nearer
    // plants cover those behind them, on both benches together.
    std::sort(pots.begin(), pots.end(), [](const potted &a, const potted &b) { return a.z > b.z; });
    for (const potted &p : pots) {
        glass_view at = seen(p.u, bench, p.z);
        // Leaves out pots well past either side, with 80 pixels to spare for foliage that reaches
        // into the frame. A skipped pot takes no numbers from r.
        if (at.x < -80 || at.x > 880)
            continue;
        // The plant's s stands for about half a metre, so one at z = 1.5 gets 100 pixels, give or
        // take 15 percent.
        potted_plant(cr, p.kind, at.x, at.y, 300 * 0.5 / p.z * rng_real(r, 0.85, 1.15), r);
    }
    // The frame: glazing bars of the side walls and the roof running to the
    // far end, and the white-painted frames across them.
    for (double z = near; z <= far; z *= 1.28) {
        glass_view w0 = seen(-wall, bench, z), w1 = seen(-wall, eave, z), w2 = seen(0, ridge, z), w3 = seen(wall, eave, z),
                   w4 = seen(wall, bench, z);
        cairo_move_to(cr, w0.x, w0.y);
        cairo_line_to(cr, w1.x, w1.y);
        cairo_line_to(cr, w2.x, w2.y);
        cairo_line_to(cr, w3.x, w3.y);
        cairo_line_to(cr, w4.x, w4.y);
        stroke_hex(cr, 0xf4f4ee, 1 + 18 / z);
    }
    // Walks thirteen bars around the same outline as the arches: the first quarter of t climbs the
    // left wall, the middle half crosses the roof, and the last descends the right wall. The parts
    // meet at the corners: k = 3 gives the left eave, k = 6 the ridge and k = 9 the right eave.
    for (int k = 0; k <= 12; k++) {
        double t = k / 12.0, u, h;
        if (t < 0.25) {
            u = -wall;
            h = bench + (eave - bench) * t / 0.25;
        } else if (t < 0.75) {
            double q = (t - 0.25) / 0.5;
            u = -wall + 2 * wall * q;
            h = eave + (ridge - eave) * (1 - std::fabs(2 * q - 1));
        } else {
            u = wall;
            h = bench + (eave - bench) * (1 - t) / 0.25;
        }
        glass_view p = seen(u, h, near * 0.5), q = seen(u, h, far);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, q.x, q.y);
        stroke_hex(cr, 0xeef0ea, 2.5);
    }
    // Hanging baskets from the roof over the aisle, trailing fuchsias.
    for (double z : {1.7, 2.6, 4.0, 6.2}) {
        for (int side = -1; side <= 1; side += 2) {
            glass_view hook = seen(side * 0.9, 2.7, z), pot = seen(side * 0.9, 2.3, z);
            double s = 300 / z;
            cairo_move_to(cr, hook.x, hook.y);
            cairo_line_to(cr, pot.x, pot.y);
            stroke_hex(cr, 0x3a3a3a, 1);
            for (int t = 0; t < 7; t++) {
                double tx = pot.x + rng_real(r, -0.25, 0.25) * s, len = rng_real(r, 0.2, 0.45) * s;
                // Follows a trail down from the basket in steps of 0.03 m at its depth, swaying a
                // little, with leaves pointing to alternate sides of straight down. A draw of 0
                // from 0 to 3 adds a flower. The basket is painted afterwards to cover the tops of
                // the trails.
                for (double d = 0; d < len; d += 0.03 * s) {
                    leaf(cr, tx + 0.02 * s * std::sin(d / (0.04 * s) + t), pot.y + d, 0.035 * s, M_PI / 2 + (((int)(d / (0.03 * s))) % 2 ? 0.8 : -0.8),
                         hsv_hex(rng_real(r, 85, 120), 0.6, rng_real(r, 0.4, 0.7)));
                    if (rng_int(r, 0, 3) == 0)
                        flower(cr, tx, pot.y + d, 0.02 * s, 4, side > 0 ? 0xd82a6a : 0xa83ad8, 0xf8e0f0, d);
                }
            }
            path_ellipse(cr, pot.x, pot.y, 0.12 * s, 0.05 * s);
            fill_outlined(cr, 0x8a6a3a, 0x3a2a1a, 1);
        }
    }
    // Pots of geraniums and seedlings stood on the floor along the benches.
    for (int side = -1; side <= 1; side += 2)
        for (double z = near * 1.0 + (side > 0 ? 0.15 : 0); z < 7; z *= 1.3) {
            glass_view at = seen(side * 0.47, 0, z);
            potted_plant(cr, side > 0 ? 2 : 5, at.x, at.y, 300 * 0.4 / z, r);
        }
    // A hose snaking down the aisle, leaves and petals dropped on the bricks.
    cairo_move_to(cr, seen(-0.4, 0, near * 0.6).x, seen(-0.4, 0, near * 0.6).y);
    // One path runs from near to far, swinging 0.3 m to either side. It is stroked once, so its
    // width of 9 does not shrink with distance.
    for (double z = near * 0.6; z < 6; z *= 1.08) {
        glass_view p = seen(0.3 * std::sin(z * 2.2), 0, z);
        cairo_line_to(cr, p.x, p.y);
    }
    stroke_hex(cr, 0x2a8a3a, 9);
    for (int k = 0; k < 40; k++) {
        // The exponential spreads depth evenly in ratio, from 1.15 to about 5.7 m, so more of the
        // litter lies close by than an even spread would give. Sizes divide by z to match.
        double z = near * std::exp(rng_real(r, 0, 1.6)), u = rng_real(r, -0.5, 0.5);
        glass_view p = seen(u, 0, z);
        if (k % 2)
            leaf(cr, p.x, p.y, 60 / z, rng_real(r, 0, 6.3), hsv_hex(rng_real(r, 40, 110), 0.6, 0.6));
        else
            flower(cr, p.x, p.y, 14 / z, 5, k % 4 ? 0xe8304a : 0xf8c83a, 0xf8f0a0, k);
    }
    // Gloves and a trowel on the near bench, labels in the near pots.
    glass_view glove = seen(-0.75, bench, 1.05);
    // From here on, most objects have one anchor point from seen and are then drawn with offsets
    // in pixels. Changing an anchor's depth moves the object but does not resize it.
    path_rounded_rect(cr, glove.x - 60, glove.y - 16, 60, 26, 10);
    fill_outlined(cr, 0xe8a82a, 0x6a4a1a, 1.2);
    for (int f = 0; f < 4; f++) {
        path_rounded_rect(cr, glove.x - 4, glove.y - 16 + f * 6, 22, 6, 3);
        fill_outlined(cr, 0xe8a82a, 0x6a4a1a, 0.8);
    }
    glass_view trowel = seen(0.72, bench, 1.0);
    cairo_move_to(cr, trowel.x, trowel.y);
    cairo_line_to(cr, trowel.x + 60, trowel.y - 10);
    stroke_hex(cr, 0x8a5a2a, 8);
    double blade[] = {trowel.x + 60, trowel.y - 18, trowel.x + 110, trowel.y - 22, trowel.x + 118, trowel.y - 10, trowel.x + 62, trowel.y - 2};
    path_polygon(cr, blade, 4);
    fill_outlined(cr, 0xb8c0c8, 0x4a4a5a, 1.2);
    // Tools hung from the benches' edges: shears on the left, a hand brush
    // and a dibber on the right.
    glass_view hook_l = seen(-0.6, bench - 0.04, 1.25), hook_r = seen(0.6, bench - 0.04, 1.3);
    for (int blade_side = -1; blade_side <= 1; blade_side += 2) {
        cairo_move_to(cr, hook_l.x, hook_l.y);
        cairo_line_to(cr, hook_l.x + blade_side * 10, hook_l.y + 40);
        stroke_hex(cr, 0xb8c0c8, 4);
        cairo_move_to(cr, hook_l.x + blade_side * 2, hook_l.y - 2);
        cairo_line_to(cr, hook_l.x + blade_side * 16, hook_l.y - 34);
        stroke_hex(cr, 0xd83a2a, 7);
    }
    path_rounded_rect(cr, hook_r.x - 8, hook_r.y, 16, 34, 4);
    fill_outlined(cr, 0x2a5ab8, 0x1a2a4a, 1);
    // The bristles leave the brush 2.8 pixels apart and end 3.2 apart, so they fan out from 14 to
    // 16 pixels in width.
    for (int b = 0; b < 6; b++) {
        cairo_move_to(cr, hook_r.x - 7 + b * 2.8, hook_r.y + 34);
        cairo_line_to(cr, hook_r.x - 8 + b * 3.2, hook_r.y + 52);
    }
    stroke_hex(cr, 0xe8d8a0, 2);
    cairo_move_to(cr, hook_r.x + 24, hook_r.y);
    cairo_line_to(cr, hook_r.x + 26, hook_r.y + 44);
    stroke_hex(cr, 0xc89a5a, 5);
    // The cat asleep among the pots on the right bench.
    glass_view cat = seen(0.72, bench, 1.22);
    path_ellipse(cr, cat.x, cat.y - 16, 34, 17);
    fill_outlined(cr, 0x3a3a3a, 0x101010, 1.2);
    for (int st = 0; st < 4; st++) {
        cairo_arc(cr, cat.x - 4, cat.y - 14, 24 - st * 5, M_PI * 1.1, M_PI * 1.6);
        stroke_hex(cr, 0x5a5a5a, 2);
    }
    fill_disc(cr, cat.x + 28, cat.y - 20, 13, 0x3a3a3a);
    // Both ears are one shape of five points, with the middle point forming the dip between them.
    // They share the head's colour and have no outline, so they merge into it.
    double ears[] = {cat.x + 19, cat.y - 28, cat.x + 22, cat.y - 40, cat.x + 28, cat.y - 31, cat.x + 33, cat.y - 41, cat.x + 38, cat.y - 27};
    path_polygon(cr, ears, 5);
    fill_hex(cr, 0x3a3a3a);
    path_ellipse(cr, cat.x + 34, cat.y - 16, 5, 4);
    fill_hex(cr, 0xf4f0e8);
    cairo_move_to(cr, cat.x + 22, cat.y - 21);
    cairo_line_to(cr, cat.x + 28, cat.y - 20);
    cairo_move_to(cr, cat.x + 30, cat.y - 21);
    cairo_line_to(cr, cat.x + 36, cat.y - 20);
    stroke_hex(cr, 0xb8c83a, 1.5);
    cairo_move_to(cr, cat.x - 30, cat.y - 8);
    cairo_curve_to(cr, cat.x - 20, cat.y + 6, cat.x + 10, cat.y + 4, cat.x + 20, cat.y - 4);
    stroke_hex(cr, 0x3a3a3a, 6);
    // Seed packets and a ball of twine at the near end of the right bench.
    glass_view twine = seen(1.3, bench, 1.08);
    fill_disc(cr, twine.x, twine.y - 22, 22, 0xc8a870);
    // Six arcs of 2.3 radians shrink from radius 20 to 5, and each starts a radian farther round,
    // which suggests thread wound in several directions.
    for (int k = 0; k < 6; k++) {
        cairo_arc(cr, twine.x, twine.y - 22, 20 - k * 3, 0.3 + k, 2.6 + k);
        stroke_hex(cr, 0x8a6a3a, 1.2);
    }
    static const uint32_t packet[] = {0xe84a3a, 0x3a8ae8, 0xf8c83a};
    for (int k = 0; k < 3; k++) {
        glass_view pk = seen(0.95 + k * 0.12, bench, 1.12 + k * 0.05);
        // The origin moves to the packet's middle before the turn, so the card, its label and its
        // flower tilt together. The restore keeps these turns from adding up from one packet to
        // the next.
        cairo_save(cr);
        cairo_translate(cr, pk.x, pk.y - 10);
        cairo_rotate(cr, -0.3 + k * 0.25);
        cairo_rectangle(cr, -18, -24, 36, 48);
        fill_outlined(cr, packet[k], 0x2a2a2a, 1);
        cairo_rectangle(cr, -13, -18, 26, 22);
        fill_hex(cr, 0xfaf8f0);
        // Takes the colour of the next packet, wrapping at three, so the flower differs from the
        // card it is printed on.
        flower(cr, 0, -7, 8, 6, packet[(k + 1) % 3], 0xf8e060, k);
        cairo_restore(cr);
    }
    // In the aisle: a watering can, a trug of seedlings and the robin.
    glass_view can = seen(-0.2, 0, 1.6);
    path_rounded_rect(cr, can.x - 40, can.y - 60, 80, 60, 8);
    set_linear(cr, can.x - 40, 0, can.x + 40, 0, {{0, 0x3a6a8a}, {0.35, 0x9ac8e0}, {1, 0x2a4a6a}});
    cairo_fill(cr);
    cairo_move_to(cr, can.x + 38, can.y - 44);
    cairo_line_to(cr, can.x + 96, can.y - 84);
    stroke_hex(cr, 0x3a6a8a, 8);
    cairo_arc(cr, can.x, can.y - 62, 30, M_PI, 2 * M_PI);
    stroke_hex(cr, 0x2a4a6a, 5);
    glass_view tray = seen(0.25, 0, 2.3);
    cairo_rectangle(cr, tray.x - 50, tray.y - 26, 100, 26);
    fill_outlined(cr, 0x2a2a2a, 0x0a0a0a, 1);
    for (int k = 0; k < 18; k++)
        leaf(cr, tray.x - 44 + (k % 9) * 11, tray.y - 24 + (k / 9) * 10, 12, -M_PI / 2 + rng_real(r, -0.6, 0.6), 0x6ab83a);
    // This local hides the bird_kind value of the same name for the rest of the function. The bird
    // is built from plain shapes here, not by songbird. Its anchor is 0.1 m above the bench top
    // and 0.45 from the middle, so it is over the aisle side of the bench edge.
    glass_view robin = seen(0.45, bench + 0.1, 1.5);
    path_ellipse(cr, robin.x, robin.y - 14, 14, 11);
    fill_outlined(cr, 0x8a6a4a, 0x3a2a1a, 1);
    path_ellipse(cr, robin.x + 6, robin.y - 11, 8, 8);
    fill_hex(cr, 0xe8602a);
    fill_disc(cr, robin.x + 10, robin.y - 24, 7, 0x8a6a4a);
    fill_disc(cr, robin.x + 12, robin.y - 25, 1.6, 0x1a1a1a);
    cairo_move_to(cr, robin.x + 16, robin.y - 24);
    cairo_line_to(cr, robin.x + 23, robin.y - 23);
    stroke_hex(cr, 0x3a2a1a, 2);
}

} // namespace grafika
