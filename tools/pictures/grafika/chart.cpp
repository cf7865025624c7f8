// An old sea chart on stained parchment: coasts ringed with water lines,
// lands in their colours with hills, woods and towns, ships and a compass
// rose whose rhumb lines cross the whole sea.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

// Positive values are land, zero and below are sea. The pixel shading, the coastline, the hills,
// the waves and the ships all test this one function, so a changed constant moves the coasts and
// the marks together. The bias added to the noise is 0.22 at x = 430 and falls evenly to both
// sides, reaching 0.10 at x = 30, which favours land in the middle and sea at the sides.
double land_height(double x, double y)
{
    return fractal_noise(x / 230.0, y / 200.0, 6, 4101) + 0.22 - 0.12 * std::fabs(x - 430) / 400.0;
}

void hill(cairo_t *cr, double x, double y, double s)
{
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x - s * 0.1, y - s * 1.2);
    cairo_line_to(cr, x + s, y);
    set_hex(cr, 0xb89868);
    // The outline has no base line: filling closes it by itself, while the stroke draws just the
    // two slopes.
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x4a3420, 1.2);
    for (double k = 0.2; k < 0.9; k += 0.2) {
        // Hatching starts slightly inside the right slope, so it does not cross the outline. At k
        // = 0.2 it starts at x + 0.08 s, where the slope lies at x + 0.12 s.
        cairo_move_to(cr, x - s * 0.1 + s * k * 0.9, y - s * 1.2 * (1 - k));
        cairo_line_to(cr, x + s * k * 0.6, y - 1);
    }
    stroke_hex(cr, 0x4a3420, 0.8, 0.7);
}

void tree_mark(cairo_t *cr, double x, double y, double s)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - s);
    stroke_hex(cr, 0x3a2a18, 1);
    cairo_arc(cr, x, y - s, s * 0.55, 0, 2 * M_PI);
    fill_outlined(cr, 0x6a8a3a, 0x2a3a18, 0.8);
}

void town_mark(cairo_t *cr, double x, double y, pic_rng &r)
{
    for (int k = 0; k < 3; k++) {
        // Houses five wide at steps of six fill x - 9 to x + 8. Each height is drawn from r, so a
        // town uses up three random numbers.
        double bx = x + k * 6 - 9, h = rng_real(r, 6, 11);
        cairo_rectangle(cr, bx, y - h, 5, h);
        fill_outlined(cr, 0xe8d8b8, 0x3a2418, 0.8);
        double roof[] = {bx - 0.5, y - h, bx + 2.5, y - h - 4, bx + 5.5, y - h};
        path_polygon(cr, roof, 3);
        fill_outlined(cr, 0xa83a28, 0x3a2418, 0.8);
    }
    cairo_arc(cr, x, y + 4, 3, 0, 2 * M_PI);
    fill_outlined(cr, 0xb02a20, 0x3a1410, 1);
}

void sailing_ship(cairo_t *cr, double x, double y, double s, bool left)
{
    // The ship is drawn about the origin, so a negative x scale mirrors it on the spot; the
    // restore undoes both the move and the mirror for the next caller.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (left)
        cairo_scale(cr, -1, 1);
    cairo_move_to(cr, -s, -s * 0.2);
    cairo_line_to(cr, s, -s * 0.2);
    cairo_curve_to(cr, s * 0.8, s * 0.2, -s * 0.6, s * 0.25, -s, -s * 0.2);
    fill_outlined(cr, 0x7a4a24, 0x2a1a0c, 1.2);
    for (double m : {-0.4, 0.2}) {
        cairo_move_to(cr, s * m, -s * 0.2);
        cairo_line_to(cr, s * m, -s * 1.3);
        stroke_hex(cr, 0x2a1a0c, 1.2);
        // Each sail hangs 0.36 s down from t, so the upper covers -1.2 to -0.84 and the lower
        // -0.75 to -0.39, clear of the deck at -0.2. Sails reach 0.3 s either side of masts 0.6 s
        // apart, so the two masts' sails just meet.
        for (double t : {-1.2, -0.75}) {
            cairo_move_to(cr, s * m - s * 0.3, s * t);
            cairo_curve_to(cr, s * m, s * t + s * 0.12, s * m + s * 0.1, s * t + s * 0.12, s * m + s * 0.3, s * t);
            cairo_line_to(cr, s * m + s * 0.3, s * t + s * 0.36);
            cairo_line_to(cr, s * m - s * 0.3, s * t + s * 0.36);
            cairo_close_path(cr);
            fill_outlined(cr, 0xf4ecd8, 0x4a3a28, 0.9);
        }
    }
    cairo_move_to(cr, -s * 0.4, -s * 1.3);
    cairo_line_to(cr, -s * 0.15, -s * 1.38);
    cairo_line_to(cr, -s * 0.4, -s * 1.45);
    fill_hex(cr, 0xb02a20);
    cairo_restore(cr);
}

void compass_rose(cairo_t *cr, double x, double y, double size)
{
    cairo_arc(cr, x, y, size * 0.75, 0, 2 * M_PI);
    fill_outlined(cr, 0xf0e4c4, 0x4a3420, 1.5);
    cairo_arc(cr, x, y, size * 0.68, 0, 2 * M_PI);
    stroke_hex(cr, 0x4a3420, 0.8);
    for (int k = 0; k < 32; k++) {
        // Subtracting a quarter turn puts k = 0 at the top, as y grows downwards; the star points
        // below use the same start.
        double a = k * M_PI / 16 - M_PI / 2;
        cairo_move_to(cr, x + size * 0.68 * std::cos(a), y + size * 0.68 * std::sin(a));
        cairo_line_to(cr, x + size * 0.75 * std::cos(a), y + size * 0.75 * std::sin(a));
    }
    cairo_stroke(cr);
    // Sixteen points in three lengths, each half light and half dark.
    for (int k = 0; k < 16; k++) {
        // The four main points reach the full size, past the outer ring at 0.75. The four
        // diagonals end at 0.7, between the two rings, and the eight odd ones at 0.5, inside both.
        double a = k * M_PI / 8 - M_PI / 2, len = size * (k % 4 == 0 ? 1.0 : k % 2 == 0 ? 0.7 : 0.5);
        double w = size * (k % 4 == 0 ? 0.13 : 0.09);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + len * std::cos(a), y + len * std::sin(a));
            cairo_line_to(cr, x + w * std::cos(a + side * M_PI / 2), y + w * std::sin(a + side * M_PI / 2));
            cairo_close_path(cr);
            uint32_t c = k % 4 == 0 ? (side < 0 ? 0xb02a20 : 0x5a1410) : k % 2 == 0 ? (side < 0 ? 0x2a4a7a : 0x12243a)
                                                                          : (side < 0 ? 0xd8b050 : 0x7a5a20);
            fill_outlined(cr, c, 0x2a1a0c, 0.8);
        }
    }
    cairo_arc(cr, x, y, size * 0.06, 0, 2 * M_PI);
    fill_outlined(cr, 0xd8b050, 0x2a1a0c, 1);
    // The fleur-de-lis that marks north.
    double n = y - size * 1.08;
    // For the rose at y = 470 and size 85, n is 378.2 and the lily ends at 384.2, just above the
    // north point's tip at 385.
    cairo_move_to(cr, x, n - 12);
    cairo_curve_to(cr, x + 8, n - 4, x + 4, n + 2, x, n + 6);
    cairo_curve_to(cr, x - 4, n + 2, x - 8, n - 4, x, n - 12);
    fill_outlined(cr, 0xb02a20, 0x2a1a0c, 1);
}

} // namespace

// Paints back to front on an 800 by 600 area. The coasts come from land_height, which takes no r;
// the generator only places and varies the marks, so an extra draw from it shifts the marks that
// follow.
void sea_chart(cairo_t *cr, pic_rng &r)
{
    // Parchment, stained and darkened towards its edges; the sea tinted and
    // ringed with water lines along every coast; the lands in pale colours.
    shade_pixels(cr, [](int x, int y) {
        double stain = fractal_noise(x / 160.0, y / 160.0, 5, 4102);
        // Distance to the nearest edge in units of 60 pixels. At 30 pixels it is 0.5, which takes
        // 0.1 off the brightness below; from 60 pixels inwards nothing is taken off.
        double edge = std::fmin(std::fmin(x, 800 - x), std::fmin(y, 600 - y)) / 60.0;
        double age = 0.9 + 0.1 * stain - 0.2 * std::fmax(0.0, 1 - edge);
        double h = land_height(x, y);
        uint32_t c;
        if (h > 0) {
            // Land tinted by height, from green lowlands to brown and white
            // peaks, with its hills shaded from the north-west.
            static const uint32_t heights[] = {0x8ab060, 0xc8c870, 0xe0b060, 0xb87848, 0x8a5a40, 0xf0ece0};
            double relief = h + 0.12 * (1 - std::fabs(fractal_noise(x / 40.0, y / 40.0, 4, 4105)));
            // The cap keeps i at 4 or less, so heights[i + 1] stays inside the table. A relief of
            // 0.32 gives t = 2.88: colour 2 mixed 0.88 of the way to colour 3.
            double t = std::fmin(4.99, relief * 9);
            int i = (int)t;
            c = mix_hex(heights[i], heights[i + 1], t - i);
            double slope = land_height(x + 3, y + 3) - h +
                           0.3 * (std::fabs(fractal_noise((x + 2) / 40.0, (y + 2) / 40.0, 4, 4105)) -
                                  std::fabs(fractal_noise(x / 40.0, y / 40.0, 4, 4105)));
            c = scale_hex(c, 1 - slope * 12);
        } else {
            // The sea in bands, paler over the shallows, with a line at
            // each depth.
            static const uint32_t depths[] = {0xc8e8e8, 0x9ad0e0, 0x70b8d8, 0x58a0c8, 0x4888b8, 0x3a70a8, 0x2a5a98};
            // h is zero or negative here, so the root is valid, and the cap of 6 is the last index
            // of depths. The root crowds the bands near the shore: they change at h of about
            // -0.008, -0.033 and -0.074.
            double d = std::fmin(6.0, std::sqrt(-h) * 11);
            c = depths[(int)d];
            if (d - (int)d < 0.1)
                c = scale_hex(c, 0.6);
        }
        uint32_t paper = mix_hex(0xf0e0b8, 0xb08850, 0.5 - 0.5 * stain);
        return scale_hex(mix_hex(c, paper, h > 0 ? 0.2 : 0.3), age);
    });
    // The coastline itself, traced where the land begins.
    for (int y = 0; y < 600; y += 2)
        for (int x = 0; x < 800; x += 2) {
            double h = land_height(x, y);
            // A land sample counts as coast when a neighbour two pixels away is sea. The squares
            // are 2.5 wide on a grid of 2, so adjoining ones overlap into an unbroken line.
            if (h > 0 && (land_height(x + 2, y) <= 0 || land_height(x, y + 2) <= 0 || land_height(x - 2, y) <= 0 ||
                          land_height(x, y - 2) <= 0)) {
                cairo_rectangle(cr, x - 1, y - 1, 2.5, 2.5);
            }
        }
    fill_hex(cr, 0x3a2818);
    // Rhumb lines from the compass rose and from points round the sea.
    for (int hub = 0; hub <= 8; hub++) {
        // Hubs 0 to 7 lie on an ellipse round the middle of the picture. Hub 8 must match the
        // position given to compass_rose below, or its lines no longer meet in the rose.
        double hx = hub == 8 ? 660 : 400 + 330 * std::cos(hub * M_PI / 4 + 0.3);
        double hy = hub == 8 ? 470 : 300 + 260 * std::sin(hub * M_PI / 4 + 0.3);
        for (int k = 0; k < 16; k++) {
            double a = k * M_PI / 8;
            cairo_move_to(cr, hx, hy);
            // 1200 is longer than the picture's diagonal of 1000, so a line from a hub inside it
            // reaches the edge in any direction.
            cairo_line_to(cr, hx + 1200 * std::cos(a), hy + 1200 * std::sin(a));
            stroke_hex(cr, k % 4 == 0 ? 0x8a2a20 : k % 2 == 0 ? 0x2a4a3a : 0x7a6a40, 1, 0.7);
        }
    }
    // Hills, woods and towns on the land.
    for (int k = 0; k < 2600; k++) {
        double x = rng_real(r, 20, 780), y = rng_real(r, 30, 580), h = land_height(x, y);
        // The margin of 0.05 above sea level keeps marks back from the shore. A rejected try has
        // already used two random numbers.
        if (h < 0.05)
            continue;
        // Noise sorts the land into patches: hills above 0.05, trees below -0.05, bare ground
        // between. Every 61st try makes a town whatever the patch.
        double kind = fractal_noise(x / 90.0, y / 90.0, 2, 4104);
        if (k % 61 == 0) {
            town_mark(cr, x, y, r);
            // The town's name, in a hand too small to read.
            cairo_move_to(cr, x + 12, y + 2);
            for (int c = 0; c < 10; c++)
                cairo_rel_curve_to(cr, 1.5, -4, 3, 4, 4, rng_real(r, -1, 1));
            stroke_hex(cr, 0x2a1a0c, 1);
        } else if (kind > 0.05) {
            hill(cr, x, y, rng_real(r, 6, 11));
        } else if (kind < -0.05) {
            tree_mark(cr, x, y, rng_real(r, 4, 7));
        }
    }
    // Waves drawn in the open sea.
    for (int k = 0; k < 1800; k++) {
        double x = rng_real(r, 10, 790), y = rng_real(r, 10, 590);
        // Waves start near the third depth band, leaving the ringed shallows clear.
        if (land_height(x, y) > -0.03)
            continue;
        cairo_move_to(cr, x, y);
        cairo_rel_curve_to(cr, 3, -4, 6, -4, 8, 0);
        cairo_rel_curve_to(cr, 3, -4, 6, -4, 8, 0);
        stroke_hex(cr, k % 3 ? 0x1a3a5a : 0xf0f8f8, 1.6, 0.9);
    }
    // Ships under sail and a whale, out at sea.
    for (int k = 0; k < 90; k++) {
        double x = rng_real(r, 30, 770), y = rng_real(r, 40, 570);
        // Testing 30 units to each side as well keeps the hull, at most 16 either way, off the
        // land.
        if (land_height(x, y) > -0.1 || land_height(x + 30, y) > -0.1 || land_height(x - 30, y) > -0.1)
            continue;
        if (k % 5 == 4) {
            path_ellipse(cr, x, y, 22, 8);
            fill_outlined(cr, 0x4a5a6a, 0x1a2028, 1);
            double tail[] = {x - 20, y, x - 32, y - 8, x - 30, y + 6};
            path_polygon(cr, tail, 3);
            fill_outlined(cr, 0x4a5a6a, 0x1a2028, 1);
            cairo_move_to(cr, x + 14, y - 8);
            cairo_line_to(cr, x + 12, y - 18);
            cairo_move_to(cr, x + 14, y - 8);
            cairo_line_to(cr, x + 18, y - 17);
            set_hex(cr, 0x4a6a8a);
            cairo_stroke(cr);
        } else {
            sailing_ship(cr, x, y, rng_real(r, 10, 16), k % 2);
        }
    }
    // Drawn after the marks, so that no hill, wave or ship covers the rose.
    compass_rose(cr, 660, 470, 85);
    // A border of degrees, black and white.
    for (int side = 0; side < 4; side++)
        for (int k = 0; k < 40; k++) {
            double t = k * 20.0;
            if (side < 2 && t >= 800)
                break;
            if (side >= 2 && t >= 600)
                break;
            if (side == 0)
                cairo_rectangle(cr, t, 0, 20, 7);
            else if (side == 1)
                cairo_rectangle(cr, t, 593, 20, 7);
            else if (side == 2)
                cairo_rectangle(cr, 0, t, 7, 20);
            else
                cairo_rectangle(cr, 793, t, 7, 20);
            fill_hex(cr, k % 2 ? 0x2a1a0c : 0xf0e4c4);
        }
}

} // namespace grafika
