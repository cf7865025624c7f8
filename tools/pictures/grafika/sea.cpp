// Under the sea: a coral reef of branching, brain and fan corals and
// anemones, with reef fish of many kinds swimming over it in shafts of light.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

// Draws one segment from (x, y), then calls itself twice from the segment's tip with depth one
// lower. The recursion ends at depth 0 alone, so the first call needs a depth of zero or more.
// Depth 4, as coral_reef passes, gives 1 + 2 + 4 + 8 + 16 = 31 segments and 16 tips. Rows grow
// downwards, so an angle of -M_PI / 2 points up.
void branch_coral(cairo_t *cr, double x, double y, double len, double angle, int depth, uint32_t colour, pic_rng &r)
{
    double ex = x + len * std::cos(angle), ey = y + len * std::sin(angle);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    // Depth also sets shade and thickness: the stem at depth 4 is scaled by 1.07 and 8.4 wide, the
    // last twigs by 0.75 and 2 wide.
    set_hex(cr, scale_hex(colour, 0.75 + 0.08 * depth));
    cairo_set_line_width(cr, 2 + depth * 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (depth == 0) {
        cairo_arc(cr, ex, ey, 2.6, 0, 2 * M_PI);
        fill_hex(cr, mix_hex(colour, 0xffffff, 0.5));
        return;
    }
    // The first child bends to one side and the second to the other, each by at least 0.25
    // radians, so the pair never falls on one line.
    for (int k = 0; k < 2; k++)
        branch_coral(cr, ex, ey, len * rng_real(r, 0.6, 0.85), angle + (k ? 1 : -1) * rng_real(r, 0.25, 0.6), depth - 1,
                     colour, r);
}

void brain_coral(cairo_t *cr, double x, double y, double rx, double ry, uint32_t colour, pic_rng &r)
{
    path_ellipse(cr, x, y, rx, ry);
    set_radial(cr, x - rx * 0.3, y - ry * 0.5, 2, x, y, rx, {{0, colour, 1.3}, {1, colour, 0.55}});
    cairo_fill(cr);
    // Its winding grooves.
    cairo_save(cr);
    // The fill used up the path, so the ellipse is laid again as a clip. Grooves start anywhere in
    // the bounding box and wander, and the clip cuts them off at the coral's edge.
    path_ellipse(cr, x, y, rx, ry);
    cairo_clip(cr);
    // The count follows the width and is cut to a whole number: rx of 22 gives 7 grooves, 40 gives
    // 13.
    for (int k = 0; k < (int)(rx / 3); k++) {
        double gx = x + rng_real(r, -rx, rx), gy = y + rng_real(r, -ry, ry), a = rng_real(r, 0, 6);
        cairo_move_to(cr, gx, gy);
        for (int s = 0; s < 6; s++) {
            // The heading changes by at most 0.9 radians a step, so a groove winds instead of
            // zigzagging. The shorter vertical step below flattens it to suit the low mound.
            a += rng_real(r, -0.9, 0.9);
            gx += 6 * std::cos(a);
            gy += 4 * std::sin(a);
            cairo_line_to(cr, gx, gy);
        }
        stroke_hex(cr, scale_hex(colour, 0.5), 1.4, 0.8);
    }
    // Drops the clip, which would otherwise confine whatever is drawn next to this one coral.
    cairo_restore(cr);
}

void fan_coral(cairo_t *cr, double x, double y, double size, uint32_t colour, pic_rng &r)
{
    for (int k = 0; k < 26; k++) {
        double a = -M_PI / 2 + rng_real(r, -1.1, 1.1), l = size * rng_real(r, 0.6, 1);
        cairo_move_to(cr, x, y);
        // The first control point goes 0.3 of the way across but 0.5 of the way up, so a rib rises
        // steeply before it leans out to its end.
        cairo_curve_to(cr, x + l * 0.3 * std::cos(a), y + l * 0.5 * std::sin(a), x + l * 0.8 * std::cos(a),
                       y + l * 0.9 * std::sin(a), x + l * std::cos(a), y + l * std::sin(a));
    }
    for (double t = 0.3; t < 1; t += 0.12) {
        // Without a new sub-path cairo would join the previous end point to the start of the arc
        // with a straight line. The loop makes six arcs, at 0.3 to 0.9 of the size, and they share
        // one stroke with the ribs.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, size * t, -M_PI / 2 - 1.1, -M_PI / 2 + 1.1);
    }
    stroke_hex(cr, colour, 1.3, 0.9);
}

void anemone(cairo_t *cr, double x, double y, double size, uint32_t colour, pic_rng &r)
{
    for (int k = 0; k < 22; k++) {
        double a = -M_PI / 2 + rng_real(r, -1.3, 1.3), l = size * rng_real(r, 0.7, 1);
        cairo_move_to(cr, x, y);
        // The random shifts touch the control points and not the end, so a tentacle sways while
        // its tip stays at distance l along angle a.
        cairo_curve_to(cr, x + l * 0.5 * std::cos(a) + rng_real(r, -6, 6), y + l * 0.5 * std::sin(a),
                       x + l * std::cos(a) + rng_real(r, -8, 8), y + l * 0.8 * std::sin(a), x + l * std::cos(a),
                       y + l * std::sin(a));
        // Tint and width differ from tentacle to tentacle, so each needs its own stroke, unlike
        // the ribs of fan_coral.
        set_hex(cr, mix_hex(colour, 0xffffff, rng_real(r, 0, 0.4)));
        cairo_set_line_width(cr, rng_real(r, 2.5, 4));
        cairo_stroke(cr);
    }
}

// coral_reef casts a random number with bounds 0 and 5 to this type, so a new kind needs that
// range widened. In fish the last branch of the body colour stands for butterflyfish, and a new
// kind would fall into it.
enum fish_kind { clown, tang, yellow_tang, angel, chromis, butterflyfish };

// The fish is built round the origin facing right, with its snout at 0.5 len and its tail tips at
// -0.62 len. The transforms then place, mirror and tilt it.
void fish(cairo_t *cr, double x, double y, double len, bool left, fish_kind kind, pic_rng &r)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Mirroring comes before the tilt, so the tilt is mirrored too: a positive angle dips the nose
    // whichever way the fish swims.
    if (left)
        cairo_scale(cr, -1, 1);
    cairo_rotate(cr, rng_real(r, -0.15, 0.15));
    // The outline built below stays within h above and below the middle, so bars drawn from -h to
    // h cross the whole body.
    double h = kind == angel || kind == butterflyfish || kind == yellow_tang ? len * 0.3 : len * 0.2;
    uint32_t body = kind == clown ? 0xf07018 : kind == tang ? 0x2050d0 : kind == yellow_tang ? 0xf8d820
                  : kind == angel ? 0xf0e8d0 : kind == chromis ? 0x40a0f0 : 0xf8f0e0;
    uint32_t fin = kind == tang ? 0xf8d020 : kind == angel ? 0x303040 : scale_hex(body, 0.8);
    // The tail's root at -0.4 len lies just inside the body, which ends at -0.42 len. Painting the
    // body afterwards hides the join, and likewise the bases of the fins.
    double tail[] = {-len * 0.4, 0, -len * 0.62, -h * 0.8, -len * 0.62, h * 0.8};
    path_polygon(cr, tail, 3);
    fill_outlined(cr, fin, 0x101018, 1);
    if (kind == angel || kind == butterflyfish || kind == yellow_tang) {
        double dorsal[] = {-len * 0.2, -h * 0.6, len * 0.05, -h * 1.3, len * 0.15, -h * 0.6};
        double ventral[] = {-len * 0.2, h * 0.6, len * 0.05, h * 1.3, len * 0.15, h * 0.6};
        path_polygon(cr, dorsal, 3);
        path_polygon(cr, ventral, 3);
        fill_outlined(cr, fin, 0x101018, 1);
    }
    // A streamlined body: a blunt snout, the deepest point a third of the
    // way back, narrowing to the root of the tail.
    auto body_path = [&]() {
        // Clears any path still pending, which would otherwise become part of the fill or the
        // clip.
        cairo_new_path(cr);
        cairo_move_to(cr, len * 0.5, h * 0.1);
        cairo_curve_to(cr, len * 0.42, -h * 1.1, -len * 0.15, -h * 1.15, -len * 0.42, -h * 0.28);
        cairo_line_to(cr, -len * 0.42, h * 0.28);
        cairo_curve_to(cr, -len * 0.15, h * 1.15, len * 0.42, h * 1.1, len * 0.5, h * 0.1);
        cairo_close_path(cr);
    };
    body_path();
    fill_outlined(cr, body, 0x101018, 1.2);
    cairo_save(cr);
    // The outline is needed a second time as a clip, so that bars, patches and gill line stop at
    // the body's edge.
    body_path();
    cairo_clip(cr);
    if (kind == clown)
        for (double bx : {len * 0.22, -len * 0.05, -len * 0.3}) {
            cairo_rectangle(cr, bx - len * 0.05, -h, len * 0.1, 2 * h);
            set_hex(cr, 0xf8f8f0);
            cairo_fill_preserve(cr);
            stroke_hex(cr, 0x101010, 1);
        }
    if (kind == angel)
        for (double bx = -len * 0.35; bx < len * 0.4; bx += len * 0.14) {
            cairo_rectangle(cr, bx, -h, len * 0.05, 2 * h);
            fill_hex(cr, 0x202030);
        }
    if (kind == butterflyfish) {
        // Yellow towards the tail, a dark bar through the eye.
        cairo_rectangle(cr, -len * 0.5, -h * 1.2, len * 0.55, h * 2.4);
        fill_hex(cr, 0xf8c820, 0.85);
        cairo_rectangle(cr, len * 0.24, -h * 1.2, len * 0.1, h * 2.4);
        fill_hex(cr, 0x1a1a1a);
    }
    if (kind == tang) {
        path_ellipse(cr, -len * 0.05, -h * 0.1, len * 0.3, h * 0.35);
        stroke_hex(cr, 0x101830, 2);
    }
    // The gill cover's edge.
    cairo_move_to(cr, len * 0.2, -h * 0.7);
    cairo_curve_to(cr, len * 0.14, -h * 0.2, len * 0.14, h * 0.2, len * 0.2, h * 0.7);
    stroke_hex(cr, scale_hex(body, 0.6), 1);
    // The clip ends here because the eye and mouth must lie over the markings, and the mouth
    // starts right on the snout's edge.
    cairo_restore(cr);
    // A small dark eye with a glint, and the mouth.
    double eye = std::fmax(1.2, len * 0.04);
    fill_disc(cr, len * 0.33, -h * 0.18, eye, 0x101010);
    fill_disc(cr, len * 0.33 + eye * 0.3, -h * 0.18 - eye * 0.35, eye * 0.35, 0xffffff);
    cairo_move_to(cr, len * 0.5, h * 0.1);
    cairo_line_to(cr, len * 0.44, h * 0.16);
    stroke_hex(cr, 0x101018, 1);
    cairo_restore(cr);
}

} // namespace

// Paints from back to front, each layer covering what lies under it. The helpers share r, so one
// more or one fewer draw changes everything random that follows.
void coral_reef(cairo_t *cr, pic_rng &r)
{
    // Water darkening with depth, shafts of light slanting down through it.
    shade_pixels(cr, [](int x, int y) {
        double t = y / 600.0;
        uint32_t c = mix_hex(0x40b8e0, 0x0a3060, t);
        // Points with equal u lie on a slanting line that moves 0.35 to the left for each row
        // down, which gives the shafts their slope.
        double u = x + y * 0.35;
        double ray = std::pow(std::fabs(std::sin(u / 38.0 + 4 * value_noise(u / 90.0, 0.5, 5202))), 10) *
                     (0.5 + 0.5 * value_noise(u / 60.0, y / 300.0, 5204));
        // The light net that ripples on the surface cast through the water.
        double net = std::pow(1 - std::fabs(fractal_noise(x / 45.0, y / 22.0, 3, 5203)), 7);
        // Both lights fade with depth, down to a fifth of their strength at row 600.
        return mix_hex(c, 0xd8f8ff, (0.3 * ray + 0.8 * net) * (1 - 0.8 * t));
    });
    // Sand, then the reef heaped on it from the back row to the front.
    cairo_move_to(cr, 0, 600);
    for (int x = 0; x <= 800; x += 20)
        cairo_line_to(cr, x, 470 + 20 * std::sin(x / 90.0));
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    fill_hex(cr, 0xd8c8a0);
    const uint32_t corals[] = {0xf06a8a, 0xf0a040, 0xc060d0, 0x50c0a0, 0xf05040, 0xf0d060, 0x6080e0, 0xe07ab0};
    for (int k = 0; k < 330; k++) {
        // The base row climbs from 170 to about 581, so later corals stand nearer and overlap
        // earlier ones. The jitter of up to 30 blurs the rows, and x overruns both sides so the
        // edges are not bare.
        double x = rng_real(r, -30, 830), y = 170 + k * 1.25 + rng_real(r, 0, 30);
        uint32_t c = corals[rng_int(r, 0, 7)];
        switch (rng_int(r, 0, 3)) {
        case 0:
            branch_coral(cr, x, y + 30, rng_real(r, 14, 22), -M_PI / 2 + rng_real(r, -0.3, 0.3), 4, c, r);
            break;
        case 1:
            brain_coral(cr, x, y + 20, rng_real(r, 22, 40), rng_real(r, 14, 24), c, r);
            break;
        case 2:
            fan_coral(cr, x, y + 30, rng_real(r, 40, 70), c, r);
            break;
        default:
            anemone(cr, x, y + 25, rng_real(r, 22, 34), c, r);
            break;
        }
    }
    // Fish: schools of small ones high up, each school swimming one way,
    // and larger reef fish on their own lower down.
    for (int school = 0; school < 13; school++) {
        // Centre, spread, direction, kind and length are chosen once and shared by the school.
        // Every third school, starting with the first, is yellow_tang.
        double sx = rng_real(r, 0, 800), sy = rng_real(r, 10, 190), spread = rng_real(r, 40, 90);
        bool left = rng_int(r, 0, 1);
        fish_kind kind = school % 3 ? chromis : yellow_tang;
        double len = rng_real(r, 14, 24);
        // The count is drawn once, as the loop starts. Halving the vertical spread below makes the
        // school wider than it is tall.
        for (int k = rng_int(r, 10, 22); k > 0; k--)
            fish(cr, sx + rng_real(r, -spread, spread), sy + rng_real(r, -spread, spread) * 0.5, len * rng_real(r, 0.85, 1.15),
                 left, kind, r);
    }
    // Here direction and kind are drawn anew for each fish, and these fish cover the schools where
    // they meet.
    for (int k = 0; k < 45; k++)
        fish(cr, rng_real(r, -10, 810), rng_real(r, 120, 560), rng_real(r, 30, 60), rng_int(r, 0, 1),
             fish_kind(rng_int(r, 0, 5)), r);
    // Bubbles come last so that they lie over reef and fish alike.
    for (int k = 0; k < 60; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, 0, 600);
        cairo_arc(cr, x, y, rng_real(r, 1.5, 4), 0, 2 * M_PI);
        stroke_hex(cr, 0xf0ffff, 1, 0.6);
    }
}

} // namespace grafika
