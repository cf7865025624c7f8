// A walled kitchen garden in high summer, seen down its middle path: beds of
// lettuces, cabbages, carrots, beans, tomatoes, pumpkins and strawberries
// running back to the door in the old wall, and the gardener at work among them.
#include "grafika.h"
#include <algorithm>
#include <cmath>

namespace grafika {
namespace {


// Paints a kitchen garden on a cairo surface, later shapes covering earlier ones, so the order of
// the calls is the order of depth. The scenery behind comes first, then the ground and the beds,
// then the plants, then the figures and things set among them. One pair of functions turns a
// garden position and a row of the picture into a place and a scale, which keeps beds, paving and
// plants in the same perspective. Plants are gathered while the beds are laid and drawn afterwards
// from the farthest row to the nearest. A single random stream runs through it all, so an extra
// draw anywhere shifts everything after it.
enum crop { lettuce, red_cabbage, carrots, beans, tomatoes, pumpkins, strawberries, onions, crops };

// One plant of a crop at (x, base), s its size at this distance.
void plant(cairo_t *cr, crop c, double x, double base, double s, pic_rng &r)
{
    // All sizes are fractions of s and heights are taken off `base`, since y grows downwards; that
    // is why the same code serves a full plant in a bed and the tiny one on a seed packet. In each
    // crop the parts are painted from the back forwards, so moving a fruit or a heart above its
    // leaves in the code would hide it.
    switch (c) {
    case lettuce:
        // Nine leaves fan out from straight up: l - 4 runs from -4 to 4, so the angle reaches 1.52
        // radians to either side, just short of level. The pale heart is drawn after them and
        // covers the point where they meet.
        for (int l = 0; l < 9; l++) {
            double a = -M_PI / 2 + (l - 4) * 0.38;
            path_ellipse_turned(cr, x + std::cos(a) * s * 0.3, base - s * 0.25 + std::sin(a) * s * 0.2, s * 0.32, s * 0.2, a);
            fill_outlined(cr, mix_hex(0x7ac84a, 0xb8e07a, rng_real(r, 0, 1)), 0x3a6a1a, 0.8);
        }
        fill_disc(cr, x, base - s * 0.28, s * 0.16, 0xd8f0a0);
        break;
    case red_cabbage:
        // Seven leaves spread up to 1.65 radians from the vertical, a little past level, so the
        // outermost pair droops slightly and cups the head painted over them.
        for (int l = 0; l < 7; l++) {
            double a = -M_PI / 2 + (l - 3) * 0.55;
            path_ellipse_turned(cr, x + std::cos(a) * s * 0.32, base - s * 0.22 + std::sin(a) * s * 0.18, s * 0.3, s * 0.2, a);
            fill_outlined(cr, mix_hex(0x6a7a9a, 0x8a6a9a, rng_real(r, 0, 1)), 0x2a2a4a, 0.8);
        }
        fill_disc(cr, x, base - s * 0.3, s * 0.24, 0x7a2a6a);
        cairo_arc(cr, x - s * 0.06, base - s * 0.34, s * 0.12, M_PI, 2 * M_PI);
        stroke_hex(cr, 0xb86aa8, 1);
        break;
    case carrots:
        // Five stalks spread 0.6 radians to either side of upright. Along the 0.6 s of a stalk the
        // tufts sit at 0.15, 0.3 and 0.45 s, a quarter, a half and three quarters of the way up,
        // lifted a little so that they sit on its upper side.
        for (int f = 0; f < 5; f++) {
            double a = -M_PI / 2 + (f - 2) * 0.3;
            cairo_move_to(cr, x, base - s * 0.05);
            cairo_line_to(cr, x + std::cos(a) * s * 0.6, base + std::sin(a) * s * 0.6);
            stroke_hex(cr, 0x3a8a2a, 1.2);
            for (int k = 1; k < 4; k++)
                fill_disc(cr, x + std::cos(a) * s * 0.15 * k, base + std::sin(a) * s * 0.15 * k - s * 0.05, s * 0.06, 0x5aaa3a);
        }
        path_ellipse(cr, x, base - s * 0.02, s * 0.09, s * 0.06);
        fill_hex(cr, 0xf0802a);
        break;
    case beans: {
        // A bamboo cane with the bean twining up it, red flowers and pods.
        double h = s * 2.6;
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x + s * 0.1, base - h);
        stroke_hex(cr, 0xc8a870, 2);
        // t is the middle of one ninth of the cane, and s * 0.1 * t follows the cane's lean, so
        // the leaves stay attached to it. Odd leaves go right and even ones left; lx is the point
        // on that same side where a flower (leaves 1, 4, 7) or a pod (2, 5, 8) hangs. The lowest
        // pod ends about 0.37 s above the ground.
        for (int l = 0; l < 9; l++) {
            double t = (l + 0.5) / 9, ly = base - h * t, lx = x + s * 0.1 * t + (l % 2 ? s * 0.18 : -s * 0.18);
            leaf(cr, x + s * 0.1 * t, ly, s * 0.35, l % 2 ? -0.3 : M_PI + 0.3, mix_hex(0x3a7a2a, 0x5a9a3a, rng_real(r, 0, 1)));
            if (l % 3 == 1)
                fill_disc(cr, lx, ly - s * 0.1, s * 0.08, 0xe8302a);
            if (l % 3 == 2) {
                cairo_move_to(cr, lx, ly);
                cairo_line_to(cr, lx + s * 0.04, ly + s * 0.35);
                stroke_hex(cr, 0x4a8a2a, s * 0.06);
            }
        }
        break;
    }
    case tomatoes: {
        double h = s * 1.7;
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x, base - h);
        stroke_hex(cr, 0xa88a5a, 2);
        for (int l = 0; l < 7; l++)
            leaf(cr, x, base - h * (l + 0.5) / 7, s * 0.35, l % 2 ? -0.5 : M_PI + 0.5, mix_hex(0x3a6a2a, 0x5a8a3a, rng_real(r, 0, 1)));
        for (int t = 0; t < 5; t++) {
            double tx = x + rng_real(r, -s * 0.25, s * 0.25), ty = base - h * rng_real(r, 0.2, 0.8);
            // With t from 0 to 4 the test holds for t = 3 alone, so a plant has one fruit still
            // orange among four red ones.
            fill_disc(cr, tx, ty, s * 0.11, t % 4 == 3 ? 0xe8a02a : 0xd8281a);
            fill_disc(cr, tx - s * 0.03, ty - s * 0.03, s * 0.03, 0xffb0a0);
        }
        break;
    }
    case pumpkins:
        for (int l = 0; l < 4; l++) {
            // The four leaves start at the left and go over the top to the right in steps of 0.9
            // radians, and the jitter of 0.2 is too small for two neighbours to change places.
            double a = -M_PI + l * 0.9 + rng_real(r, -0.2, 0.2);
            path_ellipse_turned(cr, x + std::cos(a) * s * 0.5, base - s * 0.3 + std::sin(a) * s * 0.25, s * 0.4, s * 0.3, a);
            fill_outlined(cr, mix_hex(0x3a7a2a, 0x6a9a3a, rng_real(r, 0, 1)), 0x1a4a10, 1);
        }
        path_ellipse(cr, x, base - s * 0.22, s * 0.36, s * 0.24);
        // The inner centre of the gradient lies up and to the left of the fruit's own, which puts
        // the light on that side. The fill keeps the path because the outline below strokes the
        // same ellipse.
        set_radial(cr, x - s * 0.12, base - s * 0.32, 0, x, base - s * 0.22, s * 0.38, {{0, 0xf8a040}, {1, 0xc8601a}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x7a3a0a, 1);
        for (int k = -1; k <= 1; k++) {
            path_ellipse(cr, x + k * s * 0.14, base - s * 0.22, s * 0.08, s * 0.22);
            stroke_hex(cr, 0xa84a10, 0.8);
        }
        // The stalk starts 0.44 s up, just inside the top of the fruit at 0.46 s, so no gap shows
        // between them.
        cairo_move_to(cr, x, base - s * 0.44);
        cairo_line_to(cr, x + s * 0.05, base - s * 0.54);
        stroke_hex(cr, 0x5a4a1a, 2.5);
        break;
    case strawberries:
        path_ellipse(cr, x, base - s * 0.05, s * 0.45, s * 0.12);
        fill_hex(cr, 0xe8d080);
        for (int l = 0; l < 5; l++) {
            double a = -M_PI / 2 + (l - 2) * 0.6;
            path_ellipse_turned(cr, x + std::cos(a) * s * 0.22, base - s * 0.15 + std::sin(a) * s * 0.12, s * 0.17, s * 0.12, a);
            fill_outlined(cr, 0x3a8a3a, 0x1a4a1a, 0.8);
        }
        for (int b = 0; b < 3; b++) {
            // The berries are small triangles pointing down, a quarter of s apart. Their tips
            // reach 0.06 s below `base`, still inside the straw, which ends at 0.07 s; the middle
            // one is left pale, not yet ripe.
            double bx = x + (b - 1) * s * 0.25, by = base - s * 0.04;
            cairo_move_to(cr, bx - s * 0.07, by - s * 0.05);
            cairo_line_to(cr, bx + s * 0.07, by - s * 0.05);
            cairo_line_to(cr, bx, by + s * 0.1);
            cairo_close_path(cr);
            fill_hex(cr, b == 1 ? 0xf0f0c0 : 0xd8101a);
        }
        break;
    default: // onions, their tops bent over
        path_ellipse(cr, x, base - s * 0.1, s * 0.16, s * 0.13);
        fill_outlined(cr, mix_hex(0xd8a860, 0xa85a2a, rng_real(r, 0, 1)), 0x6a3a10, 0.8);
        for (int t = 0; t < 3; t++) {
            // t - 1 is -1, 0 or 1, so the outer tops arch over to left and right and come down
            // again, while the middle one has all its points on one vertical and stands straight.
            cairo_move_to(cr, x, base - s * 0.2);
            cairo_curve_to(cr, x + (t - 1) * s * 0.1, base - s * 0.6, x + (t - 1) * s * 0.3, base - s * 0.6, x + (t - 1) * s * 0.45,
                           base - s * 0.35);
            stroke_hex(cr, 0x6a9a3a, 1.4);
        }
        break;
    }
}

// The gardener hoeing, bent to the work, seen from the side.
void gardener(cairo_t *cr, double x, double feet, double s)
{
    // Round ends make the thick strokes read as limbs and close the joints between them. The cap
    // is part of the cairo state and outlives this function, so it is put back to butt at the end;
    // otherwise later strokes would grow by half their width at both ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int leg = -1; leg <= 1; leg += 2) {
        cairo_move_to(cr, x, feet - s * 0.5);
        cairo_line_to(cr, x + leg * s * 0.12, feet);
        stroke_hex(cr, 0x3a4a6a, s * 0.1);
        path_ellipse(cr, x + leg * s * 0.12 + s * 0.04, feet, s * 0.07, s * 0.03);
        fill_hex(cr, 0x2a3a1a);
    }
    cairo_move_to(cr, x, feet - s * 0.5);
    cairo_line_to(cr, x + s * 0.12, feet - s * 0.85);
    stroke_hex(cr, 0xc83a2a, s * 0.2);
    cairo_move_to(cr, x - s * 0.5, feet + s * 0.02);
    cairo_line_to(cr, x + s * 0.35, feet - s * 0.95);
    stroke_hex(cr, 0xa8804a, s * 0.03);
    cairo_move_to(cr, x - s * 0.58, feet);
    cairo_line_to(cr, x - s * 0.42, feet + s * 0.04);
    stroke_hex(cr, 0x6a6a6a, s * 0.05);
    // The arms go on after the hoe so that they lie over its shaft. The last point is the hand: at
    // x + 0.2 s the shaft passes 0.78 s above the feet and the hand is at 0.75 s, so the two
    // touch. Changing the slope of the hoe means moving this point too.
    cairo_move_to(cr, x + s * 0.12, feet - s * 0.8);
    cairo_line_to(cr, x + s * 0.1, feet - s * 0.55);
    cairo_line_to(cr, x + s * 0.2, feet - s * 0.75);
    stroke_hex(cr, 0xe8b890, s * 0.06);
    fill_disc(cr, x + s * 0.18, feet - s * 1.0, s * 0.1, 0xe8b890);
    path_ellipse(cr, x + s * 0.18, feet - s * 1.07, s * 0.2, s * 0.05);
    fill_hex(cr, 0xe8d07a);
    path_ellipse(cr, x + s * 0.18, feet - s * 1.1, s * 0.1, s * 0.07);
    fill_hex(cr, 0xe8d07a);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Where a point of the beds lands: u runs across the garden (0 the middle of
// the path, about +-1 the edges of the picture near the viewer) at row y.
double ground_k(double y) { return (y - 95) / 505; }
// The scale `ground_k` is 0 at row 95, the vanishing line, and 1 at row 600, the bottom of the
// picture; it is negative above 95. Here u = 0.5 lands at x = 710 on row 600 but at about 451 on
// row 178, at the foot of the wall. Lines of constant u therefore run together at x = 400.
double ground_x(double u, double y) { return 400 + u * 620 * ground_k(y); }

// Leaves a four-cornered path for the caller to fill or stroke. The sides are straight because
// `ground_x` is linear in y, so the two end rows are enough.
void bed_shape(cairo_t *cr, double u0, double u1, double y0, double y1)
{
    double xy[] = {ground_x(u0, y0), y0, ground_x(u1, y0), y0, ground_x(u1, y1), y1, ground_x(u0, y1), y1};
    path_polygon(cr, xy, 4);
}

// A plant waiting to be drawn: y is the row it stands on, which also decides its turn, and s
// already includes the perspective.
struct placed {
    double y, x, s;
    crop c;
};

// Apple trees of the orchard over the wall: a crown of leaves with fruit.
void crown(cairo_t *cr, double x, double y, double w, uint32_t green, pic_rng &r)
{
    // The number of leaves grows with the width, 64 for w = 40 and 96 for w = 60. The square root
    // of the random radius spreads them evenly over the crown; a plain random radius would crowd
    // them in the middle. The factor 0.6 flattens the circle.
    for (int l = 0; l < (int)(w * 1.6); l++) {
        double a = rng_real(r, 0, 2 * M_PI), d = std::sqrt(rng_real(r, 0, 1));
        leaf(cr, x + std::cos(a) * d * w, y + std::sin(a) * d * w * 0.6, rng_real(r, 8, 13), rng_real(r, 0, 2 * M_PI),
             mix_hex(green, scale_hex(green, 1.5), rng_real(r, 0, 1)));
    }
    for (int a = 0; a < (int)(w / 6); a++)
        fill_disc(cr, x + rng_real(r, -w, w) * 0.8, y + rng_real(r, -w, w) * 0.45, 4, a % 3 ? 0xd8342a : 0xe8c83a);
}

// A scarecrow in an old coat and hat, arms out on its cross-stick.
void scarecrow(cairo_t *cr, double x, double feet, double s)
{
    // Pole and cross-stick are gathered in one path and stroked together; the coat drawn next
    // covers the place where they cross.
    cairo_move_to(cr, x, feet);
    cairo_line_to(cr, x, feet - s);
    cairo_move_to(cr, x - s * 0.42, feet - s * 0.7);
    cairo_line_to(cr, x + s * 0.42, feet - s * 0.72);
    stroke_hex(cr, 0x7a5a3a, s * 0.05);
    double coat[] = {x - s * 0.2, feet - s * 0.78, x + s * 0.2, feet - s * 0.78, x + s * 0.24, feet - s * 0.32,
                     x - s * 0.24, feet - s * 0.32};
    path_polygon(cr, coat, 4);
    fill_outlined(cr, 0x3a5a8a, 0x1a2a3a, 1.2);
    // `side` mirrors the sleeves, but a rectangle starts at its left edge, so the two need
    // different starting points: 0.18 s on the right, -0.42 s on the left. The straws begin at the
    // cuff, 0.42 s out, and fan from just above the stick to just below it.
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, side > 0 ? x + s * 0.18 : x - s * 0.42, feet - s * 0.77, s * 0.24, s * 0.12);
        fill_outlined(cr, 0x3a5a8a, 0x1a2a3a, 1);
        for (int t = 0; t < 4; t++) {
            cairo_move_to(cr, x + side * s * 0.42, feet - s * 0.72);
            cairo_line_to(cr, x + side * s * (0.5 + 0.03 * t), feet - s * (0.78 - 0.04 * t));
        }
        stroke_hex(cr, 0xe8c860, 1.2);
    }
    cairo_rectangle(cr, x - s * 0.08, feet - s * 0.62, s * 0.1, s * 0.1);
    fill_hex(cr, 0xc83a2a);
    fill_disc(cr, x, feet - s * 0.9, s * 0.12, 0xe8d8a0);
    fill_disc(cr, x - s * 0.04, feet - s * 0.92, s * 0.02, 0x2a2a2a);
    fill_disc(cr, x + s * 0.04, feet - s * 0.92, s * 0.02, 0x2a2a2a);
    path_ellipse(cr, x, feet - s * 1.0, s * 0.22, s * 0.04);
    fill_hex(cr, 0x5a3a1a);
    cairo_rectangle(cr, x - s * 0.11, feet - s * 1.12, s * 0.22, s * 0.12);
    fill_hex(cr, 0x5a3a1a);
}

} // namespace

// Coordinates are fixed pixels for a picture of 800 by 600. A new object belongs in the sequence
// by its distance from the viewer, not by its kind. Separate lines are often added to one path and
// stroked once at the end of a loop, so a stroke in another colour must not be slipped in between.
void kitchen_garden(cairo_t *cr, pic_rng &r)
{
    // The sky and the orchard over the wall.
    set_linear(cr, 0, 0, 0, 70, {{0, 0x6aa8e0}, {1, 0xc8e0f0}});
    // This paints the whole surface, not the sky alone; the wall and the ground cover the lower
    // part later.
    cairo_paint(cr);
    cloud(cr, 120, 30, 150, 30, 0xffffff, 0xc8d4e4, r);
    cloud(cr, 560, 26, 120, 24, 0xffffff, 0xc8d4e4, r);
    for (int t = 0; t < 9; t++)
        crown(cr, 20 + t * 95 + rng_real(r, -20, 20), rng_real(r, 30, 55), rng_real(r, 40, 60),
              t % 3 == 1 ? 0x3a6a2a : t % 3 ? 0x2a5a24 : 0x4a7a30, r);
    // The old brick wall, its top of weathered coping, the door in its middle.
    double wall_top = 90, wall_foot = 178;
    cairo_rectangle(cr, 0, wall_top, 800, wall_foot - wall_top);
    fill_hex(cr, 0xb86a4a);
    // Bricks are 22 by 8 in cells of 24 by 10, so the fill beneath shows through as mortar. Odd
    // rows move right by half a brick, and the columns start at -1 so that those rows have a half
    // brick at the left edge instead of a gap.
    for (int row = 0; wall_top + row * 10 < wall_foot; row++)
        for (int col = -1; col * 24 < 800; col++) {
            cairo_rectangle(cr, col * 24 + (row % 2) * 12 + 1, wall_top + row * 10 + 1, 22, 8);
            fill_hex(cr, mix_hex(mix_hex(0xc87a52, 0x9a5238, rng_real(r, 0, 1)), 0xe8c8a0, 0.2 * (col % 7) / 7.0));
        }
    cairo_rectangle(cr, 0, wall_top - 6, 800, 8);
    fill_outlined(cr, 0x9a8a7a, 0x5a4a3a, 1);
    // Pears and a fig trained flat against the warm bricks.
    for (int t = 0; t < 3; t++) {
        static const double trained[] = {80, 262, 560};
        double tx = trained[t];
        cairo_move_to(cr, tx, wall_foot);
        cairo_line_to(cr, tx, wall_top + 14);
        for (int tier = 0; tier < 3; tier++) {
            // The tiers are at rows 156, 130 and 104, the last being exactly the top of the trunk,
            // and they reach 60, 52 and 44 pixels to either side. The leaves and pears below
            // repeat the 26-pixel spacing to pick a tier at random, so it has to change in all
            // three places.
            double ty = wall_foot - 22 - tier * 26;
            cairo_move_to(cr, tx - 60 + tier * 8, ty);
            cairo_line_to(cr, tx + 60 - tier * 8, ty);
        }
        stroke_hex(cr, 0x5a3a1a, 3);
        for (int l = 0; l < 30; l++) {
            double lx = tx + rng_real(r, -60, 60), ly = wall_foot - 22 - rng_int(r, 0, 2) * 26 + rng_real(r, -8, 4);
            leaf(cr, lx, ly, rng_real(r, 9, 13), rng_real(r, 0, 2 * M_PI), mix_hex(0x3a6a2a, 0x6a9a3a, rng_real(r, 0, 1)));
        }
        for (int p = 0; p < 6; p++) {
            double px = tx + rng_real(r, -54, 54), py = wall_foot - 18 - rng_int(r, 0, 2) * 26;
            path_ellipse(cr, px, py + 5, 5, 7);
            fill_outlined(cr, mix_hex(0xc8c83a, 0xe8a83a, rng_real(r, 0, 1)), 0x6a5a1a, 0.8);
        }
    }
    // The arched green door the path leads to, under ivy and a rose.
    cairo_move_to(cr, 372, wall_foot);
    cairo_line_to(cr, 372, 126);
    // Because y grows downwards, going from pi to 2 pi passes over the top, from (372, 126) to
    // (428, 126), and joins the two straight sides without a break.
    cairo_arc(cr, 400, 126, 28, M_PI, 2 * M_PI);
    cairo_line_to(cr, 428, wall_foot);
    cairo_close_path(cr);
    fill_outlined(cr, 0x2a6a4a, 0x1a2a1a, 2.5);
    for (double px = 382; px < 428; px += 10) {
        cairo_move_to(cr, px, 100);
        cairo_line_to(cr, px, wall_foot);
    }
    stroke_hex(cr, 0x1a4a34, 1.2);
    fill_disc(cr, 420, 148, 3, 0xd8b040);
    for (int l = 0; l < 26; l++) {
        // Dividing by 25 for 26 leaves puts one at each end of the arch. They follow a circle of
        // radius 32 round the door's own of 28, so they cover its edge.
        double a = M_PI + l * M_PI / 25;
        leaf(cr, 400 + std::cos(a) * 32, 126 + std::sin(a) * 32, rng_real(r, 8, 12), rng_real(r, 0, 2 * M_PI),
             mix_hex(0x2a5a2a, 0x5a8a3a, rng_real(r, 0, 1)));
        if (l % 4 == 1)
            flower(cr, 400 + std::cos(a) * 36, 126 + std::sin(a) * 36, 5, 5, 0xf06a8a, 0xf8d040, l);
    }
    // Hanging baskets trailing flowers, and the tap with its hose.
    for (int h = 0; h < 2; h++) {
        double hx = h ? 470 : 330, hy = 116;
        cairo_move_to(cr, hx - 14, hy);
        cairo_line_to(cr, hx, hy - 26);
        cairo_line_to(cr, hx + 14, hy);
        stroke_hex(cr, 0x3a3a3a, 1);
        cairo_arc(cr, hx, hy, 15, 0, M_PI);
        fill_outlined(cr, 0x6a4a2a, 0x3a2a1a, 1);
        for (int f = 0; f < 12; f++) {
            double fx = hx + rng_real(r, -18, 18), fy = hy + rng_real(r, -4, 30);
            leaf(cr, fx, fy, 7, rng_real(r, 0, 6.3), 0x3a7a2a);
            flower(cr, fx, fy + 3, 4, 5, h ? 0x8a4ae8 : 0xe83a6a, 0xf8f0a0, f);
        }
    }
    cairo_move_to(cr, 140, 120);
    cairo_line_to(cr, 152, 120);
    cairo_line_to(cr, 152, 128);
    stroke_hex(cr, 0x9a9aa0, 4);
    fill_disc(cr, 140, 116, 5, 0xc83a2a);
    cairo_move_to(cr, 152, 128);
    cairo_curve_to(cr, 150, 170, 110, 150, 112, 130);
    cairo_curve_to(cr, 114, 110, 170, 120, 168, 150);
    cairo_curve_to(cr, 166, 175, 130, 178, 120, 172);
    stroke_hex(cr, 0x2a8a3a, 3.5);
    // A bird box, and the cat asleep on the coping.
    cairo_rectangle(cr, 194, 106, 22, 26);
    fill_outlined(cr, 0xd8a85a, 0x5a3a1a, 1.2);
    double box_roof[] = {190, 108, 205, 94, 220, 108};
    path_polygon(cr, box_roof, 3);
    fill_outlined(cr, 0xb8402a, 0x5a1a0a, 1.2);
    fill_disc(cr, 205, 117, 4, 0x2a1a0a);
    path_ellipse(cr, 300, wall_top - 14, 22, 10);
    fill_outlined(cr, 0xe8903a, 0x6a3a10, 1.2);
    fill_disc(cr, 320, wall_top - 18, 8, 0xe8903a);
    // Both ears are one five-pointed outline like a letter M, its middle point dipping back into
    // the head.
    double ears[] = {314, wall_top - 24, 316, wall_top - 31, 320, wall_top - 25, 322, wall_top - 31, 326, wall_top - 23};
    path_polygon(cr, ears, 5);
    fill_hex(cr, 0xe8903a);
    cairo_move_to(cr, 280, wall_top - 10);
    cairo_curve_to(cr, 266, wall_top - 6, 262, wall_top + 8, 268, wall_top + 16);
    stroke_hex(cr, 0xe8903a, 4);
    // The potting shed against the wall on the right, its door open.
    cairo_rectangle(cr, 640, 70, 160, 128);
    fill_outlined(cr, 0x3a7a6a, 0x1a3a34, 2);
    for (double px = 640; px < 800; px += 12) {
        cairo_move_to(cr, px, 74);
        cairo_line_to(cr, px, 198);
    }
    stroke_hex(cr, 0x2a5a4e, 1);
    double roof[] = {630, 74, 800, 48, 800, 78, 630, 88};
    path_polygon(cr, roof, 4);
    fill_outlined(cr, 0x4a4a4a, 0x1a1a1a, 1.5);
    cairo_rectangle(cr, 660, 100, 50, 98);
    fill_hex(cr, 0x2a1e14);
    for (int tool = 0; tool < 3; tool++) {
        double tx = 670 + tool * 14;
        cairo_move_to(cr, tx, 106);
        cairo_line_to(cr, tx, 170);
        stroke_hex(cr, 0xa8804a, 2.5);
        cairo_rectangle(cr, tx - 5, 170, 10, tool % 2 ? 16 : 9);
        fill_hex(cr, 0x8a8e94);
    }
    cairo_rectangle(cr, 730, 104, 48, 34);
    fill_outlined(cr, 0xa8c8d8, 0xf4f0e4, 3);
    for (int pot = 0; pot < 4; pot++) {
        double px = 736 + pot * 12;
        cairo_move_to(cr, px - 5, 138);
        cairo_line_to(cr, px + 5, 138);
        cairo_line_to(cr, px + 4, 148);
        cairo_line_to(cr, px - 4, 148);
        fill_hex(cr, 0xc8704a);
    }
    // The water butt by the shed and a ladder against its wall.
    path_rounded_rect(cr, 722, 140, 54, 62, 6);
    // The gradient runs across the butt in absolute coordinates, and its light band at a third of
    // the width makes the flat shape look round. Its ends, 722 and 776, are the sides of the butt
    // and must move with it.
    set_linear(cr, 722, 0, 776, 0, {{0, 0x1a4a6a}, {0.35, 0x4a8ab8}, {1, 0x1a3a5a}});
    cairo_fill(cr);
    for (double hoop : {150.0, 172.0, 194.0}) {
        cairo_move_to(cr, 722, hoop);
        cairo_line_to(cr, 776, hoop);
    }
    stroke_hex(cr, 0x0a2a3a, 2);
    cairo_move_to(cr, 752, 110);
    cairo_line_to(cr, 752, 140);
    stroke_hex(cr, 0x6a6a6a, 4);
    for (int side = 0; side < 2; side++) {
        cairo_move_to(cr, 700 + side * 18, 198);
        cairo_line_to(cr, 690 + side * 18, 96);
    }
    for (double rung = 108; rung < 196; rung += 14) {
        // The share of the way down the ladder, whose rails go from row 96 to row 198 while
        // leaning 10 pixels. Multiplied by 10 it gives the rails' shift at this rung: on row 122,
        // t is about 0.25 and the rung starts at x = 692.5.
        double t = (rung - 96) / 102;
        cairo_move_to(cr, 690 + 10 * t, rung);
        cairo_line_to(cr, 708 + 10 * t, rung);
    }
    stroke_hex(cr, 0xc8a060, 3);
    // Sunflowers and hollyhocks along the foot of the wall.
    for (int f = 0; f < 7; f++) {
        static const double spots[] = {28, 175, 210, 330, 470, 505, 610};
        double fx = spots[f], fy = wall_top + rng_real(r, 0, 40);
        // The stem begins four pixels below the wall's foot, and the ground painted later cuts it
        // off cleanly there. Odd spots become hollyhocks with five blooms down the stem, even ones
        // sunflowers with a single large head.
        cairo_move_to(cr, fx, wall_foot + 4);
        cairo_line_to(cr, fx + rng_real(r, -6, 6), fy);
        stroke_hex(cr, 0x4a7a2a, 3);
        leaf(cr, fx, wall_foot - 40, 16, -0.4, 0x4a8a2a);
        leaf(cr, fx, wall_foot - 20, 16, M_PI + 0.4, 0x3a7a2a);
        if (f % 2)
            for (int b = 0; b < 5; b++)
                flower(cr, fx + (b % 2 ? 3 : -3), fy + b * 14, 7, 5, f == 3 ? 0xe85a9a : 0xf4f0f4, 0xf8e070, b);
        else
            flower(cr, fx, fy, 16, 13, 0xf8c018, 0x5a3212, f * 0.4);
    }

    // The ground: grass between the beds, the gravel path down the middle.
    cairo_rectangle(cr, 0, wall_foot, 800, 600 - wall_foot);
    // This fill is opaque and hides whatever was drawn below the wall's foot so far, so things
    // that stand on the ground have to come after it.
    fill_hex(cr, 0x6a9a3a);
    for (int t = 0; t < 900; t++) {
        double y = rng_real(r, wall_foot, 600), x = rng_real(r, 0, 800), k = ground_k(y);
        cairo_move_to(cr, x, y);
        // Blades shrink with distance: 4 to 9 pixels tall at the front, but about 0.7 to 1.5 at
        // the wall.
        cairo_rel_line_to(cr, rng_real(r, -2, 2) * k, -rng_real(r, 4, 9) * k);
        stroke_hex(cr, rng_int(r, 0, 1) ? 0x8ab84a : 0x4a7a2a, 1.2);
    }
    // The path of crazy paving down the middle, moss between the stones.
    bed_shape(cr, -0.14, 0.14, wall_foot, 640);
    // The moss is a plain fill under the stones and shows wherever they leave a gap.
    fill_hex(cr, 0x5a7a3a);
    {
        static const uint32_t stone[] = {0xd8c8a0, 0xc8b088, 0xb8a890, 0xe0d4b8, 0xa89878, 0xd0b890, 0xbcb4a4};
        double v = 0;
        for (int band = 0; v < 1.2; band++) {
            double step = 0.045 + 0.02 * rng_real(r, 0, 1);
            // v counts evenly while the power 1.6 stretches the rows towards the viewer: a step of
            // 0.055 is about 4 pixels deep at the wall and some 37 near the bottom. The lower edge
            // of one band is the upper edge of the next. Running v on to 1.2 carries the paving
            // past the bottom of the picture.
            double ya = wall_foot + (600 - wall_foot) * std::pow(v, 1.6), yb = wall_foot + (600 - wall_foot) * std::pow(v + step, 1.6);
            double u = -0.14;
            while (u < 0.14) {
                // The last stone of a band is cut at 0.14, which keeps it off the grass and also
                // ends the loop, since u then equals 0.14. j is the share of the joint taken from
                // either side of a stone, and the random factors on it make the corners uneven.
                double w = rng_real(r, 0.06, 0.13), u1 = std::fmin(0.14, u + w), j = 0.012;
                double xy[] = {ground_x(u + j, ya + 2), ya + 2,
                               ground_x(u1 - j * rng_real(r, 0.5, 1.5), ya + rng_real(r, 1, 4)), ya + 2,
                               ground_x(u1 - j, yb - 2), yb - 2,
                               ground_x(u + j * rng_real(r, 0.5, 1.5), yb - rng_real(r, 1, 4)), yb - 2};
                path_polygon(cr, xy, 4);
                fill_outlined(cr, stone[rng_int(r, 0, 6)], 0x6a6a5a, 0.8);
                u = u1;
            }
            v += step;
        }
    }
    // The beds on either side, a crop and a mulch to each.
    static const double across[][2] = {{-4.0, -2.3}, {-2.22, -1.34}, {-1.26, -0.62}, {-0.56, -0.18},
                                       {0.18, 0.56}, {0.62, 1.26}, {1.34, 2.22}, {2.3, 4.0}};
    // Rows where the beds begin and end, each deeper than the one behind it to suit the
    // perspective. The outermost columns go out to 4 because at row 182 the picture is about 3.7
    // wide on either side; at the front the edges are already at 0.65.
    static const double along[] = {wall_foot + 4, 228, 290, 372, 478, 640};
    // The first index goes from the wall to the viewer and the second from left to right, matching
    // `along` and `across`; the path lies between columns 3 and 4.
    static const crop plan[5][8] = {
        {tomatoes, lettuce, beans, tomatoes, beans, pumpkins, tomatoes, beans},
        {beans, carrots, pumpkins, beans, pumpkins, tomatoes, lettuce, red_cabbage},
        {strawberries, onions, red_cabbage, carrots, onions, strawberries, carrots, lettuce},
        {red_cabbage, lettuce, pumpkins, lettuce, red_cabbage, carrots, pumpkins, onions},
        {pumpkins, carrots, strawberries, red_cabbage, lettuce, pumpkins, strawberries, red_cabbage},
    };
    static const uint32_t mulch[] = {0x4a2e1a, 0xd8b860, 0x8a4a24, 0x5a3a22, 0xc8a858};
    // The plants are only collected while the beds are laid; drawn at once, those that hang over a
    // bed's edge would be covered by the soil of the next.
    std::vector<placed> plants;
    for (int d = 0; d < 5; d++)
        for (int a = 0; a < 8; a++) {
            // Both ends are pulled in by 8 pixels times the scale, which leaves a strip of grass
            // between two beds that narrows with distance, about 6 pixels at row 290.
            double y0 = along[d] + 8 * ground_k(along[d]), y1 = along[d + 1] - 8 * ground_k(along[d + 1]);
            double u0 = across[a][0], u1 = across[a][1];
            // One bed to the right adds 2 and one bed nearer adds 3, neither a multiple of 5, so
            // beds side by side or one behind the other differ in mulch. The packets below use the
            // same sum modulo 7 to the same end.
            uint32_t ground = mulch[(d * 3 + a * 2) % 5];
            bed_shape(cr, u0, u1, y0, y1);
            fill_hex(cr, ground);
            for (int fleck = 0; fleck < 60; fleck++) {
                double fy = rng_real(r, y0, y1), fu = rng_real(r, u0, u1), k = ground_k(fy);
                cairo_move_to(cr, ground_x(fu, fy), fy);
                cairo_rel_line_to(cr, rng_real(r, -5, 5) * k, rng_real(r, -1.5, 1.5) * k);
                stroke_hex(cr, scale_hex(ground, rng_real(r, 0.6, 1.4)), 1.4);
            }
            // The flecks have used up the path, so the shape is built again for the edging, which
            // also covers fleck ends that stick out over the border.
            bed_shape(cr, u0, u1, y0, y1);
            stroke_hex(cr, 0xa8804a, 2 + 5 * ground_k(y1));
            crop c = plan[d][a];
            // About one row for each 0.12 of width, but at least three: the bed from 0.18 to 0.56
            // gets 3 and the one from 0.62 to 1.26 gets 5. Half a row is left free at either side
            // by the 0.5 in u.
            int rows = std::max(3, (int)((u1 - u0) / 0.12));
            for (int row = 0; row < rows; row++) {
                double u = u0 + (u1 - u0) * (row + 0.5) / rows;
                // The step comes from the plant's own size, so the spacing tightens with distance
                // without a count. At row 300 the scale is 0.41, s about 32 and the next plant
                // about 20 pixels nearer. A bed must start below row 95, where the scale is 0, or
                // y would not advance and the loop would not end.
                for (double y = y0 + 10 * ground_k(y0); y < y1;) {
                    double s = 78 * ground_k(y) * rng_real(r, 0.85, 1.1);
                    double x = ground_x(u + rng_real(r, -0.02, 0.02), y);
                    // The wide beds run far outside the picture; the margin of 60 pixels keeps
                    // plants whose leaves still reach in.
                    if (x > -60 && x < 860)
                        plants.push_back({y, x, s, c});
                    y += s * ((c == beans || c == tomatoes) ? 0.55 : 0.62) * rng_real(r, 0.8, 1.25);
                }
            }
            // The seed packet on a stick at the bed's head.
            double lx = ground_x(u0 + (u1 - u0) * 0.5, y0), k0 = ground_k(y0);
            // The packet stands on the bed's far edge and rises over the bed behind, which is
            // already painted because the outer loop goes from the wall forwards.
            static const uint32_t packet[] = {0xe84a3a, 0x3a8ae8, 0xf8c83a, 0x8a4ac8, 0x3ab87a, 0xf08ab8, 0xf4f0e4};
            cairo_move_to(cr, lx, y0 + 4 * k0);
            cairo_line_to(cr, lx, y0 - 16 * k0);
            stroke_hex(cr, 0xc8a870, 1.5);
            cairo_rectangle(cr, lx - 11 * k0, y0 - 36 * k0, 22 * k0, 26 * k0);
            fill_outlined(cr, packet[(d * 3 + a * 2) % 7], 0x3a3a3a, 0.8);
            cairo_rectangle(cr, lx - 8 * k0, y0 - 30 * k0, 16 * k0, 12 * k0);
            fill_hex(cr, 0xfaf8f0);
            // The picture on the packet is the crop itself at size 12, standing just above the
            // lower edge of the white label, so it follows the plan without a table of its own.
            plant(cr, c, lx, y0 - 19 * k0, 12 * k0, r);
        }
    // The order is by row over all the beds together, so a nearer plant covers a farther one even
    // across the border of two beds.
    std::sort(plants.begin(), plants.end(), [](const placed &p, const placed &q) { return p.y < q.y; });
    for (const placed &p : plants) {
        plant(cr, p.c, p.x, p.y, p.s, r);
        // Marigolds and nasturtiums sown here and there among the crops.
        if (rng_int(r, 0, 9) == 0) {
            // About one plant in ten gets three flowers. They are drawn right after it and sized
            // by it, so plants nearer the viewer can still cover them.
            bool marigold = rng_int(r, 0, 1);
            for (int f = 0; f < 3; f++)
                flower(cr, p.x + rng_real(r, -0.3, 0.3) * p.s, p.y - rng_real(r, 0.05, 0.3) * p.s, p.s * 0.12, marigold ? 9 : 5,
                       marigold ? 0xf89a1a : rng_int(r, 0, 1) ? 0xe8341a : 0xf8c81a, marigold ? 0xc8501a : 0x8a2a0a, f);
        }
    }
    // Cabbage whites over the beds.
    for (int b = 0; b < 14; b++) {
        // Drawn after the plants, so they fly over them all; the scale of their row makes those
        // higher up smaller.
        double bx = rng_real(r, 20, 780), by = rng_real(r, 200, 560), k = ground_k(by) * 1.3;
        // Fore and hind wings raised in a V, black tips, a dark body.
        for (int side = -1; side <= 1; side += 2) {
            path_ellipse_turned(cr, bx + side * 5 * k, by - 5 * k, 6 * k, 3.5 * k, side * 0.9);
            fill_outlined(cr, 0xfaf8f0, 0x8a8a80, 0.5);
            path_ellipse_turned(cr, bx + side * 3.5 * k, by + 1 * k, 3.5 * k, 2.5 * k, side * 0.4);
            fill_outlined(cr, 0xf0eee0, 0x8a8a80, 0.5);
            fill_disc(cr, bx + side * 8.5 * k, by - 8.5 * k, 1.4 * k, 0x2a2a2a);
        }
        path_ellipse(cr, bx, by - 1 * k, 0.9 * k, 4.5 * k);
        fill_hex(cr, 0x3a3a30);
    }
    // A scarecrow among the cabbages and a cold frame of lettuces.
    scarecrow(cr, ground_x(-0.4, 360), 360, 120);
    double frame_y = 560;
    // The back edge takes its x from row 490 and the front from row 560, but they are drawn 20 and
    // 10 pixels higher, which lifts the glass off the soil. The bars below use the same rows and
    // offsets and have to change with the corners.
    double glass[] = {ground_x(0.66, frame_y - 70), frame_y - 90, ground_x(1.2, frame_y - 70), frame_y - 90,
                      ground_x(1.2, frame_y), frame_y - 10, ground_x(0.66, frame_y), frame_y - 10};
    path_polygon(cr, glass, 4);
    fill_outlined(cr, 0xb8d8d8, 0x7a5a3a, 5);
    for (int bar = 1; bar < 4; bar++) {
        double u = 0.66 + 0.54 * bar / 4;
        cairo_move_to(cr, ground_x(u, frame_y - 70), frame_y - 90);
        cairo_line_to(cr, ground_x(u, frame_y), frame_y - 10);
    }
    stroke_hex(cr, 0x7a5a3a, 3);
    for (int s = 0; s < 14; s++)
        plant(cr, s % 2 ? lettuce : red_cabbage, ground_x(0.72 + 0.034 * s, frame_y - 30), frame_y - 28 - (s % 3) * 12, 34, r);
    // The day's picking in a wooden trug at the front, pots stacked by it.
    {
        double tx = 20, ty = 470;
        static const uint32_t picked[] = {0xf0802a, 0xd8281a, 0x7a1a4a, 0xe8d8a0, 0x8ac84a, 0xf8a040};
        for (int v = 0; v < 26; v++) {
            // The last term lowers a vegetable by a fifth of its distance from the middle of the
            // heap, up to 9.6 pixels at the ends, which rounds the top. The trug is painted
            // afterwards and hides the lower part.
            double vx = tx + 12 + rng_real(r, 0, 96), vy = ty + 6 - rng_real(r, 0, 22) + std::fabs(vx - tx - 60) * 0.2;
            int kind = rng_int(r, 0, 5);
            if (kind == 0) {
                path_ellipse_turned(cr, vx, vy, 18, 4, rng_real(r, -0.5, 0.5));
                fill_outlined(cr, picked[0], 0x8a3a0a, 0.8);
                cairo_move_to(cr, vx - 18, vy);
                cairo_rel_line_to(cr, -8, -6);
                stroke_hex(cr, 0x4a9a2a, 2);
            } else {
                fill_disc(cr, vx, vy, kind == 4 ? 12 : 8, picked[kind]);
                cairo_arc(cr, vx, vy, kind == 4 ? 12 : 8, 0, 2 * M_PI);
                stroke_hex(cr, scale_hex(picked[kind], 0.5), 0.8);
                fill_disc(cr, vx - 2.5, vy - 2.5, 2, mix_hex(picked[kind], 0xffffff, 0.5));
            }
        }
        double trug[] = {tx, ty, tx + 130, ty, tx + 118, ty + 44, tx + 12, ty + 44};
        path_polygon(cr, trug, 4);
        // The clip keeps the rectangular boards inside the sloping sides. Without the matching
        // restore, everything drawn later would be cut to the trug as well. Cairo's save does not
        // keep the path, so the outline is built again after it.
        cairo_save(cr);
        fill_and_clip(cr, 0xb8884a);
        for (int board = 0; board < 3; board++)
            wood_board(cr, tx, ty + board * 15, 130, 15, board == 1 ? 0x8a5a2a : 0xc8985a, r, true);
        cairo_restore(cr);
        path_polygon(cr, trug, 4);
        stroke_hex(cr, 0x5a3a1a, 2);
        cairo_rectangle(cr, tx + 40, ty + 16, 50, 13);
        fill_outlined(cr, 0xf4ecd8, 0x5a3a1a, 1);
        fill_disc(cr, tx + 50, ty + 22, 3, 0xd8281a);
        fill_disc(cr, tx + 65, ty + 22, 3, 0xf0802a);
        fill_disc(cr, tx + 80, ty + 22, 3, 0x4a9a2a);
        // The sides slope in by 12 pixels over a depth of 44, so 3 pixels for each 11 down puts
        // the ends of the slats right on them.
        for (int slat = 1; slat < 4; slat++) {
            cairo_move_to(cr, tx + 3 * slat, ty + slat * 11);
            cairo_line_to(cr, tx + 130 - 3 * slat, ty + slat * 11);
        }
        stroke_hex(cr, 0x7a5a2a, 1.2);
        cairo_move_to(cr, tx + 10, ty);
        cairo_curve_to(cr, tx + 30, ty - 60, tx + 100, ty - 60, tx + 120, ty);
        stroke_hex(cr, 0x8a6a3a, 5);
        for (int pot = 0; pot < 4; pot++) {
            // The stack is drawn from the bottom up, each pot 12 pixels higher and over the one
            // before, so the lower ones show just their lowest 12 pixels. Dividing by 3.0 and not
            // 3 gives the shades in between.
            double px = 170, py = 540 - pot * 12;
            double xy[] = {px - 22, py - 20, px + 22, py - 20, px + 16, py + 12, px - 16, py + 12};
            path_polygon(cr, xy, 4);
            fill_outlined(cr, mix_hex(0xc8704a, 0xe09060, pot / 3.0), 0x6a2a10, 1.2);
            cairo_rectangle(cr, px - 24, py - 24, 48, 7);
            fill_outlined(cr, 0xd8805a, 0x6a2a10, 1);
        }
    }
    // The gardener hoeing in the path, the barrow beside; the can; the robin.
    gardener(cr, 430, 300, 120);
    // The plants come after the tray with their feet 6 pixels below its rim, so they seem to stand
    // inside it.
    path_rounded_rect(cr, 330, 350, 84, 34, 6);
    fill_outlined(cr, 0x3a6a9a, 0x1a3a5a, 1.5);
    for (int v = 0; v < 7; v++)
        plant(cr, v % 2 ? lettuce : carrots, 340 + v * 11, 356, 24, r);
    spoked_wheel(cr, 340, 392, 14, 0x2a2a2a, 8, 0.2);
    cairo_move_to(cr, 414, 366);
    cairo_line_to(cr, 450, 392);
    cairo_move_to(cr, 400, 384);
    cairo_line_to(cr, 402, 402);
    stroke_hex(cr, 0x5a3a1a, 4);
    path_rounded_rect(cr, 470, 510, 70, 50, 8);
    set_linear(cr, 470, 0, 540, 0, {{0, 0x3a6a3a}, {0.3, 0x9ac89a}, {0.45, 0x6a9a6a}, {1, 0x2a5a2a}});
    cairo_fill(cr);
    // `cairo_fill` above has cleared the path, so the same rectangle is made once more for the
    // outline.
    path_rounded_rect(cr, 470, 510, 70, 50, 8);
    stroke_hex(cr, 0x1a3a1a, 2);
    for (double band : {522.0, 548.0}) {
        cairo_move_to(cr, 471, band);
        cairo_line_to(cr, 539, band);
    }
    stroke_hex(cr, 0x2a4a2a, 2);
    // The rose is drawn before the spout, whose thick end then covers the join.
    path_ellipse_turned(cr, 594, 498, 6, 9, -0.45);
    fill_outlined(cr, 0x9aa0a0, 0x3a3a3a, 1);
    cairo_move_to(cr, 538, 526);
    cairo_line_to(cr, 590, 500);
    stroke_hex(cr, 0x5a8a5a, 7);
    cairo_arc(cr, 505, 508, 26, M_PI, 2 * M_PI);
    stroke_hex(cr, 0x1a3a1a, 4);
    cairo_move_to(cr, 300, 590);
    cairo_line_to(cr, 306, 470);
    stroke_hex(cr, 0xa8804a, 6);
    path_rounded_rect(cr, 292, 460, 28, 12, 5);
    fill_outlined(cr, 0xa8804a, 0x5a3a1a, 1);
    // The body's lowest point is row 458, two pixels above the grip at 460, so the bird seems to
    // perch on it. The breast goes over the body and the head over both.
    path_ellipse(cr, 308, 448, 13, 10);
    fill_outlined(cr, 0x8a6a4a, 0x3a2a1a, 1);
    path_ellipse(cr, 314, 451, 7, 7);
    fill_hex(cr, 0xe8602a);
    fill_disc(cr, 318, 439, 6, 0x8a6a4a);
    fill_disc(cr, 320, 438, 1.5, 0x1a1a1a);
    cairo_move_to(cr, 324, 439);
    cairo_line_to(cr, 330, 440);
    stroke_hex(cr, 0x3a2a1a, 2);
}

} // namespace grafika
