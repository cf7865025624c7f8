// Scenes of the children's set where everyone is busy: a football match, a
// rainy street, a building site and more, each with its own ground and sky.
#include "scenes.h"

namespace bajki {

void speed_lines(cairo_t *cr, double x, double y, double len, double dir, uint32_t c)
{
    for (int i = -1; i <= 1; i++) {
        double ox = x - std::sin(dir) * i * 10, oy = y + std::cos(dir) * i * 10;
        double l = len * (i == 0 ? 1.0 : 0.7);
        line(cr, ox - std::cos(dir) * 6, oy - std::sin(dir) * 6, ox - std::cos(dir) * l, oy - std::sin(dir) * l, c, 3);
    }
}

namespace {

// A football: white with black patches.
void football(cairo_t *cr, double x, double y, double r)
{
    blob(cr, x, y, r, r, 0xffffff, 2.5);
    cairo_save(cr);
    path_ellipse(cr, x, y, r, r);
    cairo_clip(cr);
    path_star(cr, x, y, r * 0.42, r * 0.3, 5, -M_PI / 2);
    fill_only(cr, ink);
    for (int i = 0; i < 5; i++) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        path_ellipse(cr, x + r * 0.95 * std::cos(a), y + r * 0.95 * std::sin(a), r * 0.28, r * 0.28);
        fill_only(cr, ink);
    }
    cairo_restore(cr);
}

// A child turned by `turn` radians round its middle: diving, sliding, tumbling.
void turned_kid(cairo_t *cr, double x, double y, double s, double turn, uint32_t skin, uint32_t hair, uint32_t shirt,
                uint32_t pants, int hair_kind, kid_pose pose)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    kid(cr, 0, 50 * s, s, skin, hair, shirt, pants, hair_kind, pose);
    cairo_restore(cr);
}

// A floodlight: a lattice mast with a bank of lamps on top.
void floodlight(cairo_t *cr, double x, double y0, double y1)
{
    line(cr, x - 10, y0, x - 4, y1 + 30, ink, 4);
    line(cr, x + 10, y0, x + 4, y1 + 30, ink, 4);
    for (double y = y0 - 20; y > y1 + 36; y -= 26) {
        line(cr, x - 9, y, x + 8, y - 26, 0x6a7080, 2);
        line(cr, x + 9, y, x - 8, y - 26, 0x6a7080, 2);
    }
    path_rounded_rect(cr, x - 34, y1, 68, 34, 5);
    shaded(cr, 0x4a5060, 2.5);
    for (int j = 0; j < 2; j++)
        for (int i = 0; i < 4; i++) blob(cr, x - 24 + i * 16, y1 + 9 + j * 16, 6, 6, 0xfff8d0, 1.5);
}

} // namespace

void football_match(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 190, 0x5ab0f0, 0xe0f4ff, fleecy_clouds);
    // a little plane pulls a banner of hearts over the ground
    plane(cr, 600, 50, 0.5, 0xffc020, true);
    line(cr, 636, 52, 660, 56, ink, 2);
    path_rounded_rect(cr, 660, 38, 130, 34, 4);
    shaded(cr, 0xffffff, 2.5);
    for (int i = 0; i < 4; i++) heart(cr, 678 + i * 31, 56, 9, i % 2 ? 0xe8302a : 0x3a6ad0);
    // balloons a fan let go of drift away
    const uint32_t gone[] = {0xe8302a, 0x3a6ad0, 0xffe040};
    for (int i = 0; i < 3; i++) balloon(cr, 150 + i * 48, 46 + (i % 2) * 26, 17, gone[i], 36);
    for (int i = 0; i < 9; i++) tree(cr, 20 + i * 96 + rng_real(r, -12, 12), 200, 0.6, vary(r, 0x3a8a3a, 0.2), i % 3 ? 0 : 1, r);
    floodlight(cr, 40, 290, 20);
    floodlight(cr, 760, 290, 30);
    // the stand: four blocks of seats, each its own colour, full of fans
    cairo_rectangle(cr, 90, 150, 620, 130);
    shaded(cr, 0x8a94a8, 3);
    poly(cr, {70, 150, 730, 150, 760, 120, 40, 120});
    shaded(cr, 0xe8402a, 3);
    for (int i = 0; i < 9; i++) {
        double x = 100 + i * 70;
        poly(cr, {x, 120, x + 30, 120, x + 24, 106});
        flat(cr, i % 2 ? 0xffffff : 0xffc020, 1.5);
    }
    const uint32_t seats[] = {0xffc020, 0x3a6ad0, 0x40b060, 0xe8402a};
    for (int b = 0; b < 4; b++)
        for (int t = 0; t < 3; t++) {
            cairo_rectangle(cr, 96 + b * 154, 186 + t * 34, 146, 8);
            flat(cr, seats[b], 1.5);
        }
    for (int b = 1; b < 4; b++) {
        cairo_rectangle(cr, 88 + b * 154, 152, 10, 128);
        flat(cr, 0xc8ccd8, 1.5);
    }
    const animal fans[] = {bear_of(0xa06a3a), bunny_of(0xffffff), cat_of(0xffa040), pig_of(), fox_of(), dog_of(0xe0b070),
                           mouse_of(), panda_of(), lion_of(), cat_of(0x9a9aa8), tiger_of(), bear_of(0xd8b890)};
    for (int b = 0; b < 4; b++)
        for (int t = 0; t < 3; t++)
            for (int i = 0; i < 4; i++) {
                double x = 116 + b * 154 + i * 36 + ((t + b) % 2) * 12, ty = t * 34;
                int k = rng_int(r, 0, 11);
                sitting(cr, x, 188 + t * 34, 0.27, fans[k], rng_int(r, 0, 1));
                int wave = rng_int(r, 0, 5);
                if (wave == 0) { // a flag waved in the team's colours
                    line(cr, x + 8, 176 + ty, x + 14, 140 + ty, ink, 2);
                    poly(cr, {x + 14, 140 + ty, x + 36, 146 + ty, x + 13, 154 + ty});
                    flat(cr, rng_int(r, 0, 1) ? 0xe8302a : 0x3a6ad0, 1.5);
                } else if (wave == 1) { // a scarf held up
                    path_rounded_rect(cr, x - 18, 148 + t * 34, 36, 8, 3);
                    flat(cr, b % 2 ? 0xe8402a : 0x3a6ad0, 1.5);
                    for (int k2 = 0; k2 < 3; k2++) rect(cr, x - 12 + k2 * 10, 149 + t * 34, 4, 6);
                    fill_only(cr, 0xffffff);
                }
            }
    // a scoreboard on the roof
    path_rounded_rect(cr, 340, 70, 120, 48, 6);
    shaded(cr, 0x2a3a4a, 3);
    for (int i = 0; i < 2; i++) {
        rect(cr, 352 + i * 56, 78, 40, 32);
        flat(cr, 0x101820, 1.5);
    }
    for (int i = 0; i < 3; i++) blob(cr, 372, 86 + i * 8, 3, 3, 0xffe040, 0);
    for (int i = 0; i < 2; i++) blob(cr, 420 + i * 16, 94, 3, 10, 0xffe040, 0);
    // the pitch, mown in stripes that widen towards us
    cairo_rectangle(cr, -5, 280, 810, 330);
    flat(cr, 0x5ab84a, 2);
    for (int i = -6; i < 12; i += 2) {
        double xt = 400 + i * 70, xb = 400 + i * 130;
        poly(cr, {xt, 280, xt + 70, 280, xb + 130, 610, xb, 610});
        fill_only(cr, 0x4aa83a);
    }
    // advertising boards along the far side
    const uint32_t boards[] = {0xffc020, 0x3a6ad0, 0xffffff, 0xe8402a, 0x40b060, 0xff80c0, 0xffffff, 0x3a6ad0};
    for (int i = 0; i < 8; i++) {
        rect(cr, i * 100, 280, 100, 16);
        flat(cr, boards[i], 1.5);
        if (i % 3 == 0) star(cr, i * 100 + 50, 288, 6, 0xe8302a);
        else if (i % 3 == 1) blob(cr, i * 100 + 50, 288, 16, 4, 0xffffff, 1);
        else football(cr, i * 100 + 50, 288, 6);
    }
    // chalk lines: the near touchline, halfway, the centre circle, the box
    line(cr, -5, 306, 805, 306, 0xffffff, 4);
    line(cr, 330, 306, 250, 610, 0xffffff, 4);
    path_ellipse(cr, 300, 440, 120, 50);
    set_hex(cr, 0xffffff);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    poly(cr, {640, 306, 560, 610, 805, 610, 805, 306});
    set_hex(cr, 0xffffff);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    blob(cr, 610, 470, 5, 3, 0xffffff, 0);
    // the goal with its net, on the right
    cairo_save(cr);
    poly(cr, {690, 306, 790, 286, 790, 470, 690, 500});
    cairo_clip_preserve(cr);
    fill_only(cr, 0xffffff, 0.25);
    for (int i = 0; i < 10; i++) line(cr, 690 + i * 11, 306 - i * 2, 690 + i * 11, 500 - i * 3.3, 0xffffff, 1.5);
    for (int i = 0; i < 14; i++) line(cr, 690, 316 + i * 14, 790, 296 + i * 13.5, 0xffffff, 1.5);
    cairo_restore(cr);
    tube(cr, 690, 500, 690, 306, 0xffffff, 8);
    tube(cr, 690, 306, 790, 286, 0xffffff, 8);
    // the corner flag, cones and a bag of spare balls
    line(cr, 70, 306, 70, 250, ink, 3);
    poly(cr, {70, 250, 100, 258, 70, 268});
    flat(cr, 0xffe040, 2);
    for (double i = 0; i < 3; i++) {
        poly(cr, {22 + i * 40, 372 + i * 10, 32 + i * 40, 346 + i * 10, 42 + i * 40, 372 + i * 10});
        flat(cr, 0xff8a20, 2);
    }
    // everyone's shadow on the grass
    const double shadow[] = {520, 470, 380, 540, 200, 430, 100, 570, 740, 590, 470, 390, 590, 560};
    for (int i = 0; i < 7; i++) {
        path_ellipse(cr, shadow[2 * i], shadow[2 * i + 1], 30, 7);
        fill_only(cr, 0x2a6a2a, 0.35);
    }
    // the goalkeeper dives, the striker has just kicked, the ball flies
    turned_kid(cr, 700, 380, 0.9, -1.25, 0xe8b890, 0x2a1a10, 0x40c060, 0x2a2a2a, 2, arms_up);
    football(cr, 640, 350, 16);
    speed_lines(cr, 640, 350, 46, -0.5, 0xffffff);
    kid(cr, 520, 470, 1.05, 0xffd8b8, 0xffd040, 0xe8302a, 0xffffff, 1, kicking);
    kid(cr, 380, 540, 1.05, 0xffd8b8, 0x6a4020, 0x3a6ad0, 0x1a2a5a, 0, running);
    speed_lines(cr, 340, 500, 40, 0, 0xffffff);
    kid(cr, 200, 430, 0.8, 0xa87050, 0x1a1008, 0xe8302a, 0xffffff, 0, running);
    kid(cr, 100, 570, 1.0, 0xffd8b8, 0xe8a040, 0x3a6ad0, 0x1a2a5a, 2, running);
    kid(cr, 470, 390, 0.65, 0xe8b890, 0x8a4a20, 0x3a6ad0, 0x1a2a5a, 1, arms_up);
    kid(cr, 590, 560, 0.95, 0xc88a5a, 0x1a1008, 0x3a6ad0, 0x1a2a5a, 0, running);
    // the referee blows the whistle, the coach's dog races along the line
    kid(cr, 740, 590, 0.95, 0xe8b890, 0x3a2a20, 0x2a2a2a, 0x2a2a2a, 0, pointing);
    blob(cr, 742, 520, 4, 3, 0xd0d0d8, 1.5);
    path_rounded_rect(cr, 776, 500, 16, 22, 2); // a yellow card held up
    flat(cr, 0xffe040, 1.5);
    standing(cr, 260, 336, 0.55, dog_of(0xc08050), true);
    speed_lines(cr, 292, 316, 36, M_PI, 0x3a7a2a);
    // the team's bench and bottles at the near side
    bench(cr, 470, 600, 0.8, 0x3a6ad0);
    for (int i = 0; i < 3; i++) {
        path_rounded_rect(cr, 520 + i * 16, 576, 10, 24, 4);
        shaded(cr, i == 1 ? 0xffa020 : 0x40b0ff, 1.5);
    }
    sitting(cr, 450, 566, 0.45, bear_of(0xb07a4a), false);
    sitting(cr, 490, 566, 0.42, bunny_of(0xd8c8b8), true);
    path_rounded_rect(cr, 190, 560, 70, 36, 12);
    shaded(cr, 0x2a3a6a, 2.5);
    for (int i = 0; i < 3; i++) football(cr, 205 + i * 20, 556, 10);
}

namespace {

// A child holding an umbrella tilted over its head in its raised hand.
void kid_with_umbrella(cairo_t *cr, double x, double y, double s, uint32_t skin, uint32_t hair, uint32_t coat,
                       uint32_t pants, int hair_kind, uint32_t a, uint32_t b, bool flip)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (flip) cairo_scale(cr, -1, 1);
    kid(cr, 0, 0, s, skin, hair, coat, pants, hair_kind, waving);
    cairo_translate(cr, 31 * s, -97 * s);
    cairo_rotate(cr, -0.35);
    umbrella(cr, 0, 40 * s, s * 0.72, a, b);
    blob(cr, 1, 0, 5 * s, 5 * s, skin, 2); // the hand round the handle
    cairo_restore(cr);
}

// A bicycle leaning on its stand, (x, y) under its middle.
void bicycle(cairo_t *cr, double x, double y, double s, uint32_t frame)
{
    double w = enter(cr, x, y, s);
    for (int i = -1; i <= 1; i += 2) {
        blob(cr, i * 34, -22, 22, 22, 0x3a3a3a, w);
        blob(cr, i * 34, -22, 16, 16, 0xd8dce0, w * 0.6);
        for (int k = 0; k < 4; k++) {
            double a = k * M_PI / 4;
            line(cr, i * 34 - 16 * std::cos(a), -22 - 16 * std::sin(a), i * 34 + 16 * std::cos(a), -22 + 16 * std::sin(a), 0x8a8a90, 1);
        }
    }
    cairo_move_to(cr, -34, -22);
    cairo_line_to(cr, -6, -22);
    cairo_line_to(cr, 22, -50);
    cairo_line_to(cr, -14, -50);
    cairo_close_path(cr);
    cairo_move_to(cr, -6, -22);
    cairo_line_to(cr, -16, -56);
    cairo_move_to(cr, 22, -50);
    cairo_line_to(cr, 34, -22);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    set_hex(cr, frame);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    path_rounded_rect(cr, -26, -62, 22, 7, 3);
    flat(cr, 0x3a3a3a, w);
    line(cr, 22, -50, 18, -64, ink, 4);
    line(cr, 12, -66, 28, -64, ink, 4);
    path_rounded_rect(cr, 20, -76, 26, 18, 4); // a basket on the front
    shaded(cr, 0xc8904a, w);
    leave(cr);
}

// A puddle on the ground: the sky in it, rings where drops fall.
void puddle(cairo_t *cr, pic_rng &r, double x, double y, double rx, double ry)
{
    path_ellipse(cr, x, y, rx, ry);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fill_only(cr, 0x9ab8d8);
    path_ellipse(cr, x - rx * 0.2, y - ry * 0.2, rx * 0.6, ry * 0.45);
    fill_only(cr, 0xc8dcf0);
    for (int i = 0; i < (int)(rx / 22) + 1; i++) {
        double px = x + rng_real(r, -0.6, 0.6) * rx, py = y + rng_real(r, -0.4, 0.4) * ry, pr = rng_real(r, 6, 12);
        path_ellipse(cr, px, py, pr, pr * 0.4);
        set_hex(cr, 0xffffff);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    set_hex(cr, 0x5a6a80);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

} // namespace

void splash(cairo_t *cr, double x, double y, double s)
{
    for (int i = 0; i < 7; i++) {
        double a = M_PI + (i + 0.5) * M_PI / 7;
        double d = s * (26 + (i % 2) * 14);
        path_ellipse(cr, x + std::cos(a) * d * 1.4, y + std::sin(a) * d, 4 * s, 6 * s);
        flat(cr, 0xc8e4ff, 1.5);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 30 * s, M_PI * 1.1, M_PI * 1.9);
    set_hex(cr, 0xffffff);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void rainy_day(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 250, 0x8a98b0, 0xd8e0e8, overcast);
    // the old town's street: tall narrow houses with stepped gables, shops
    // below with striped awnings, neighbours watching the rain from above
    const uint32_t walls[] = {0xf0c890, 0xb8d8f0, 0xf4b0b0, 0xc8e0a0, 0xe8d0f0};
    const uint32_t awning[] = {0xe8402a, 0x3a6ad0, 0x40a060, 0xffa020, 0xc050a0};
    const animal at_window[] = {cat_of(0x9a9aa8), bunny_of(0xffffff), dog_of(0xe0b070), bear_of(0xa06a3a), mouse_of()};
    for (int i = 0; i < 5; i++) {
        double x0 = i * 160, top = 90 + (i % 2) * 30 + (i == 2 ? -20 : 0);
        // the stepped gable
        poly(cr, {x0, 330, x0, top + 60, x0 + 20, top + 60, x0 + 20, top + 36, x0 + 44, top + 36, x0 + 44, top + 12,
                  x0 + 116, top + 12, x0 + 116, top + 36, x0 + 140, top + 36, x0 + 140, top + 60, x0 + 160, top + 60,
                  x0 + 160, 330});
        shaded(cr, walls[i], 3);
        blob(cr, x0 + 80, top + 34, 12, 12, 0xfff4d0, 2);
        // two storeys of tall windows with flower boxes
        for (int j = 0; j < 2; j++)
            for (int k = 0; k < 2; k++) {
                double wx = x0 + 30 + k * 66, wy = top + 70 + j * 62;
                if (wy + 46 > 262) continue;
                cairo_rectangle(cr, wx, wy, 34, 44);
                flat(cr, 0x9fc8e8, 2.5);
                if ((i + j + k) % 3 == 0) { // a neighbour at the window
                    cairo_save(cr);
                    cairo_rectangle(cr, wx, wy, 34, 44);
                    cairo_clip(cr);
                    sitting(cr, wx + 17, wy + 64, 0.36, at_window[(i + k) % 5], k);
                    cairo_restore(cr);
                }
                line(cr, wx + 17, wy, wx + 17, wy + 44, 0xffffff, 2.5);
                line(cr, wx, wy + 20, wx + 34, wy + 20, 0xffffff, 2.5);
                cairo_rectangle(cr, wx, wy, 34, 44);
                set_hex(cr, ink);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
                rect(cr, wx - 3, wy + 44, 40, 8);
                flat(cr, 0xa0603a, 1.5);
                for (int f = 0; f < 3; f++) blob(cr, wx + 6 + f * 11, wy + 42, 4, 4, f % 2 ? 0xff5a8a : 0xffe040, 1);
            }
        // the shop: its window of goods and a door, the awning over them
        rect(cr, x0 + 14, 280, 84, 50);
        flat(cr, 0xd8ecf8, 2.5);
        for (int g = 0; g < 4; g++) {
            uint32_t c = candy(r);
            if (i == 0) cake(cr, x0 + 28 + g * 20, 324, 0.16, c, 0);
            else if (i == 2) flower(cr, x0 + 26 + g * 20, 322, 0.9, c, 0xffe040, g % 3);
            else if (i == 3) bread(cr, x0 + 26 + g * 20, 324, 0.45, g);
            else {
                path_rounded_rect(cr, x0 + 20 + g * 20, 300, 14, 22, 3);
                shaded(cr, c, 1.5);
            }
        }
        path_rounded_rect(cr, x0 + 110, 272, 36, 58, 4);
        shaded(cr, darker(walls[i], 0.45), 2.5);
        blob(cr, x0 + 140, 302, 2.5, 2.5, 0xffd040, 0);
        poly(cr, {x0 + 6, 262, x0 + 154, 262, x0 + 162, 286, x0 - 2, 286});
        shaded(cr, awning[i], 2.5);
        for (int k = 0; k < 7; k += 2) {
            poly(cr, {x0 + 6 + k * 21, 262, x0 + 27 + k * 21, 262, x0 + 27 + k * 22.6, 286, x0 - 2 + k * 22.6, 286});
            fill_only(cr, 0xffffff);
        }
        for (int k = 0; k < 8; k++) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x0 + 8 + k * 20.6, 286, 10, 0, M_PI);
            cairo_close_path(cr);
            flat(cr, k % 2 ? 0xffffff : awning[i], 1.5);
        }
    }
    // drainpipes spilling onto the pavement
    for (int i = 0; i < 4; i++) {
        double px = 160 + i * 160;
        line(cr, px, 150, px, 326, 0x6a7a88, 6);
        line(cr, px, 326, px + 10, 330, 0x6a7a88, 6);
        for (int k = 0; k < 3; k++) blob(cr, px + 16 + k * 6, 334 + k * 5, 3, 4, 0xc8e4ff, 1);
    }
    // the wet pavement: slabs growing towards us, with shine and puddles
    cairo_rectangle(cr, -5, 330, 810, 280);
    flat(cr, 0x9aa0a8, 2);
    int row = 0;
    for (double y = 330, h = 34; y < 600; y += h, h *= 1.22, row++) {
        line(cr, -5, y, 805, y, 0x6a707a, 2.5);
        for (double x = (row % 2) * h * 1.1; x < 820; x += h * 2.2) line(cr, x, y, x - (x - 400) * 0.12, y + h, 0x6a707a, 2.5);
    }
    for (int i = 0; i < 12; i++) {
        double x = 30 + i * 66 + rng_real(r, -20, 20), y = rng_real(r, 345, 590);
        line(cr, x - 16, y, x + 16, y, 0xd0d8e0, 3);
    }
    // tubs of flowers by the doors
    for (int i = 0; i < 5; i++) {
        double tx = 80 + i * 160 + 44;
        path_rounded_rect(cr, tx - 14, 320, 28, 20, 4);
        shaded(cr, i % 2 ? 0xc86a3a : 0x6a8aa0, 2);
        for (int k = -1; k <= 1; k++) flower(cr, tx + k * 9, 322, 0.55, i % 2 ? 0xff5a8a : 0xffe040, 0xffffff, 0);
    }
    puddle(cr, r, 240, 540, 120, 34);
    puddle(cr, r, 600, 470, 90, 22);
    puddle(cr, r, 90, 420, 60, 14);
    puddle(cr, r, 700, 575, 80, 20);
    // a lamp post and a bench, a cat keeping dry under an awning
    lamp_post(cr, 330, 380, 1.1);
    sitting(cr, 248, 332, 0.45, cat_of(0xffa040), false);
    bench(cr, 470, 380, 0.9, 0x3a8a5a);
    bicycle(cr, 740, 440, 0.9, 0x40b0ff);
    // the post box, and wellies left by the door
    path_rounded_rect(cr, 456, 420, 36, 64, 10);
    shaded(cr, 0xe8302a, 2.5);
    rect(cr, 462, 436, 24, 5);
    fill_only(cr, ink);
    for (int i = 0; i < 2; i++) {
        path_rounded_rect(cr, 30 + i * 24, 330, 16, 26, 4);
        shaded(cr, 0x40b060, 2);
        path_rounded_rect(cr, 30 + i * 24, 348, 24, 10, 4);
        shaded(cr, 0x40b060, 2);
    }
    // the paper boat sails a puddle, ducks love the weather
    poly(cr, {576, 466, 624, 466, 614, 478, 586, 478});
    flat(cr, 0xffffff, 2);
    poly(cr, {592, 466, 600, 444, 608, 466});
    flat(cr, 0xf4f4f4, 2);
    duck(cr, 700, 578, 0.55, 0xffffff, true, true);
    for (int i = 0; i < 3; i++) chick(cr, 640 + i * 26, 590 + (i % 2) * 6, 0.4, true);
    frog(cr, 66, 436, 0.5, 0x60d060);
    snail(cr, 296, 372, 0.45, 0xffa020, true);
    // a bear waddles by under a big umbrella
    sitting(cr, 170, 500, 0.55, bear_of(0xa06a3a), false);
    umbrella(cr, 177, 490, 0.62, 0x3a6ad0, 0xffe040);
    blob(cr, 177, 484, 5, 6, 0xa06a3a, 2); // its paw round the handle
    // a girl jumps into the big puddle, her brother runs under his umbrella,
    // a boy with a green umbrella chases the paper boat, the dog shakes itself
    kid(cr, 240, 480, 1.05, 0xffd8b8, 0xe8a040, 0xffd020, 0xffd020, 1, jumping);
    splash(cr, 240, 540, 1.3);
    kid_with_umbrella(cr, 400, 570, 1.0, 0xe8b890, 0x2a1a10, 0x3a6ad0, 0x2a3a6a, 0, 0xe8302a, 0xffffff, false);
    kid_with_umbrella(cr, 560, 420, 0.8, 0xffd8b8, 0x6a4020, 0x40b060, 0x2a3a6a, 2, 0xffe040, 0x40b060, true);
    kid(cr, 80, 600, 0.95, 0xc88a5a, 0x1a1008, 0xff5a8a, 0x3a3a6a, 1, running);
    standing(cr, 540, 600, 0.6, dog_of(0xc08050), false);
    for (int i = 0; i < 6; i++) {
        double a = i * M_PI / 3;
        line(cr, 540 + 36 * std::cos(a), 560 + 18 * std::sin(a), 540 + 52 * std::cos(a), 560 + 26 * std::sin(a), 0x9ad0ff, 3);
    }
    // and the rain over everything
    scatter(r, 0, 0, 800, 600, 34, [&](double x, double y) { line(cr, x, y, x - 6, y + 16, rng_int(r, 0, 1) ? 0xe0ecff : 0x8ab0e0, 2.5); });
}

namespace {

// A hard hat over the head of a child of scale s standing at (x, y).
void hard_hat(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -94, 21, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    shaded(cr, c, w);
    path_rounded_rect(cr, -27, -97, 54, 7, 3);
    shaded(cr, c, w);
    line(cr, 0, -114, 0, -97, darker(c, 0.2), w * 1.2);
    leave(cr);
}

// A builder: a child in a high-visibility vest and a hard hat.
void builder(cairo_t *cr, double x, double y, double s, uint32_t skin, uint32_t hair, uint32_t vest, uint32_t hat,
             int hair_kind, kid_pose pose)
{
    kid(cr, x, y, s, skin, hair, vest, 0x3a5a9a, hair_kind == 1 ? 0 : hair_kind, pose);
    line(cr, x - 15 * s, y - 46 * s, x + 15 * s, y - 46 * s, 0xf0f0f0, 4 * s);
    hard_hat(cr, x, y, s, hat);
}

// A digger on its tracks, the arm raised with a bucket of earth.
void digger(cairo_t *cr, double x, double y, double s, uint32_t c, const animal &driver)
{
    double w = enter(cr, x, y, s);
    path_rounded_rect(cr, -80, -34, 150, 34, 16);
    shaded(cr, 0x4a4a52, w);
    for (int i = 0; i < 5; i++) blob(cr, -62 + i * 31, -17, 10, 10, 0x8a8a90, w * 0.7);
    rect(cr, -70, -70, 120, 36);
    shaded(cr, c, w);
    // the cab with its driver
    path_rounded_rect(cr, -20, -130, 64, 62, 6);
    shaded(cr, c, w);
    rect(cr, -12, -122, 48, 38);
    flat(cr, 0xbfe8ff, w * 0.7);
    cairo_save(cr);
    rect(cr, -12, -122, 48, 38);
    cairo_clip(cr);
    sitting(cr, 12, -64, 0.45, driver, false);
    cairo_restore(cr);
    line(cr, -8, -118, 6, -104, 0xffffff, w);
    // the boom, the dipper and the bucket
    tube(cr, 40, -96, 110, -170, c, 16);
    tube(cr, 110, -170, 150, -100, c, 13);
    blob(cr, 110, -170, 8, 8, 0x4a4a52, w);
    cairo_move_to(cr, 130, -106);
    cairo_line_to(cr, 176, -102);
    cairo_line_to(cr, 172, -70);
    cairo_curve_to(cr, 160, -64, 140, -70, 130, -106);
    cairo_close_path(cr);
    shaded(cr, 0x6a6a72, w);
    blob(cr, 152, -108, 22, 10, 0x9a6a3a, w);
    for (int i = 0; i < 3; i++) blob(cr, 140 + i * 12, -116 - (i % 2) * 4, 5, 4, 0x7a5030, w * 0.6);
    leave(cr);
}

// A cement mixer on wheels, its drum striped so it is seen to turn.
void cement_mixer(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    line(cr, -40, -20, 30, -20, ink, w * 2);
    wheel(cr, -30, -14, 14, 0xdddddd);
    wheel(cr, 30, -14, 14, 0xdddddd);
    cairo_save(cr);
    cairo_translate(cr, 0, -62);
    cairo_rotate(cr, -0.5);
    poly(cr, {-46, -30, 30, -36, 44, -14, 44, 14, 30, 36, -46, 30});
    shaded(cr, 0xff8a20, w);
    for (int i = 0; i < 3; i++) line(cr, -30 + i * 24, -32, -20 + i * 24, 32, 0xffffff, w * 1.5);
    blob(cr, 44, 0, 8, 14, 0x5a5a60, w);
    cairo_restore(cr);
    leave(cr);
}

} // namespace

void building_site(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0x66b8f0, 0xe8f4ff, fleecy_clouds);
    // the town behind the fence
    const uint32_t far[] = {0xc8d8e8, 0xe8d0c0, 0xd0e0c8, 0xe0d0e8, 0xf0e0b8};
    for (int i = 0; i < 6; i++) building(cr, r, 440 + i * 62, 300, 58, rng_real(r, 90, 150) + i * 14, far[i % 5]);
    for (int i = 0; i < 4; i++) tree(cr, 30 + i * 110, 300, 0.7, vary(r, 0x4aa83a, 0.15), i % 2 ? 0 : 4, r);
    // the earth of the site: bands of dug ground with tyre tracks
    bands(cr, r, 290, 600, 0xc8a070, 0x9a7048, 6, 10, 0.12);
    for (int i = 0; i < 2; i++) {
        cairo_move_to(cr, -5, 560 - i * 22);
        cairo_curve_to(cr, 240, 500 - i * 22, 520, 520 - i * 22, 805, 430 - i * 22);
        set_hex(cr, 0x7a5434);
        cairo_set_line_width(cr, 12);
        cairo_set_dash(cr, (const double[]){10, 8}, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    scatter(r, 0, 320, 800, 600, 44, [&](double x, double y) {
        int k = rng_int(r, 0, 5);
        if (k == 0) rock(cr, x, y, 0.3, vary(r, 0x9a8a7a, 0.2));
        else if (k == 1) {
            path_ellipse(cr, x, y, 5, 3.5);
            flat(cr, 0x8a6a4a, 1.2);
        } else if (k == 2) {
            path_ellipse(cr, x, y, 3, 2);
            fill_only(cr, 0x6a4a2a);
        }
    });
    // the site fence and its sign
    for (int i = 0; i < 14; i++) {
        rect(cr, i * 60, 280, 56, 30);
        flat(cr, i % 2 ? 0xf0f0f0 : 0xe8402a, 1.5);
    }
    // the tower crane: mast, jib, counterweight, and a load of planks on its hook
    for (int k = 0; k < 2; k++) line(cr, 92 + k * 28, 300, 92 + k * 28, 40, ink, 5);
    for (int k = 0; k < 2; k++) line(cr, 92 + k * 28, 300, 92 + k * 28, 40, 0xffc020, 3);
    for (double y = 300; y > 50; y -= 28) {
        line(cr, 92, y, 120, y - 28, 0xffc020, 3);
        line(cr, 92, y - 28, 120, y - 28, 0xffc020, 2);
    }
    line(cr, 30, 40, 560, 40, ink, 8);
    line(cr, 30, 40, 560, 40, 0xffc020, 5);
    for (double x = 130; x < 560; x += 30) line(cr, x, 40, x + 15, 52, 0xffc020, 2);
    line(cr, 130, 52, 560, 46, ink, 2);
    poly(cr, {106, 40, 106, 14, 130, 40});
    flat(cr, 0xffc020, 2);
    rect(cr, 26, 44, 50, 30);
    shaded(cr, 0x7a7a80, 2.5);
    path_rounded_rect(cr, 120, 56, 40, 34, 5);
    shaded(cr, 0x3a6ad0, 2.5);
    rect(cr, 128, 62, 24, 16);
    flat(cr, 0xbfe8ff, 1.5);
    rect(cr, 360, 36, 22, 14);
    flat(cr, 0x5a5a60, 2);
    line(cr, 371, 50, 371, 100, ink, 2);
    line(cr, 371, 100, 336, 120, ink, 1.5);
    line(cr, 371, 100, 406, 120, ink, 1.5);
    for (int i = 0; i < 3; i++) {
        rect(cr, 320, 120 + i * 10, 102, 10);
        shaded(cr, vary(r, 0xd8a860, 0.1), 1.5);
    }
    plane(cr, 700, 70, 0.45, 0xffffff, true);
    // the new house: brick walls going up inside scaffolding
    bricks(cr, r, 230, 250, 470, 470, 30, 14, 0xd0704a);
    set_hex(cr, ink);
    cairo_rectangle(cr, 230, 250, 240, 220);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 2; i++) {
        rect(cr, 260 + i * 120, 300, 60, 60);
        flat(cr, 0x3a3028, 2.5);
        line(cr, 262 + i * 120, 330, 318 + i * 120, 330, 0x9a7048, 3);
    }
    rect(cr, 320, 400, 60, 70);
    flat(cr, 0x3a3028, 2.5);
    for (int k = 0; k < 4; k++) {
        double px = 216 + k * 88;
        line(cr, px, 480, px, 220, 0x8a8a9a, 5);
    }
    for (int k = 0; k < 3; k++) {
        rect(cr, 206, 240 + k * 80, 288, 10);
        shaded(cr, 0xe8b060, 2);
    }
    // builders at work: one lays bricks up top, one climbs the ladder,
    // one carries a plank over her head, one wheels a barrow of sand
    builder(cr, 300, 240, 0.62, 0xffd8b8, 0x6a4020, 0xff8a20, 0xffd020, 0, holding);
    for (int i = 0; i < 3; i++) {
        rect(cr, 250 + i * 16, 228, 14, 12);
        flat(cr, 0xd0704a, 1.5);
    }
    builder(cr, 440, 238, 0.62, 0xe8b890, 0x2a1a10, 0xffd020, 0xff8a20, 0, pointing);
    for (int k = 0; k < 2; k++) line(cr, 510 + k * 36, 480, 510 + k * 36, 230, 0x9a6a3a, 5);
    for (double y = 470; y > 236; y -= 26) line(cr, 510, y, 546, y, 0x9a6a3a, 4);
    builder(cr, 528, 392, 0.72, 0xffd8b8, 0xe8a040, 0xff8a20, 0xffffff, 1, climbing);
    // in front
    builder(cr, 160, 520, 0.95, 0xc88a5a, 0x1a1008, 0xffd020, 0xffd020, 1, carrying);
    rect(cr, 90, 414, 140, 14);
    shaded(cr, 0xe8b060, 2);
    builder(cr, 380, 580, 1.0, 0xffd8b8, 0x3a2a20, 0xff8a20, 0xff8a20, 0, holding);
    // the wheelbarrow in front of him
    poly(cr, {400, 520, 500, 520, 486, 556, 418, 556});
    shaded(cr, 0x40a060, 2.5);
    blob(cr, 450, 520, 44, 9, 0xe8c880, 2);
    wheel(cr, 490, 570, 16, 0xffc020);
    line(cr, 395, 540, 486, 566, ink, 4);
    // a dumper is loaded by the digger
    poly(cr, {700, 470, 800, 470, 800, 420, 690, 420});
    shaded(cr, 0xe8402a, 2.5);
    blob(cr, 750, 420, 48, 12, 0xc8a070, 2);
    wheel(cr, 730, 486, 20, 0xffc020);
    digger(cr, 600, 560, 1.05, 0xffc020, bear_of(0xa06a3a));
    cement_mixer(cr, 60, 600, 0.9);
    // the site hut, a pallet of bricks and a bucket with a trowel
    rect(cr, 0, 300, 80, 70);
    shaded(cr, 0x3a8a5a, 2.5);
    rect(cr, 12, 314, 30, 22);
    flat(cr, 0xbfe8ff, 2);
    path_rounded_rect(cr, 50, 320, 22, 50, 3);
    flat(cr, 0x2a6a4a, 2);
    rect(cr, 100, 370, 90, 8);
    flat(cr, 0xb08050, 1.5);
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 4 - j; i++) {
            rect(cr, 104 + i * 21 + j * 10, 356 - j * 13, 21, 13);
            flat(cr, vary(r, 0xd0704a, 0.08), 1.5);
        }
    poly(cr, {300, 560, 330, 560, 326, 592, 304, 592});
    shaded(cr, 0x8a9aaa, 2);
    blob(cr, 315, 560, 15, 4, 0x9a9a9a, 1.5);
    line(cr, 318, 560, 336, 536, 0x9a6a3a, 4);
    poly(cr, {336, 536, 350, 520, 356, 530});
    flat(cr, 0xc8ccd0, 1.5);

    // sand to be mixed, and a pup digging in it
    cairo_move_to(cr, 470, 600);
    cairo_curve_to(cr, 490, 560, 560, 560, 580, 600);
    cairo_close_path(cr);
    shaded(cr, 0xf0d890, 2.5);
    sitting(cr, 250, 600, 0.55, dog_of(0xe0b070), false);
    for (int i = 0; i < 4; i++) {
        double cx = 690 + i * 28;
        poly(cr, {cx - 9, 360, cx, 334, cx + 9, 360});
        flat(cr, 0xff8a20, 1.8);
        line(cr, cx - 5, 350, cx + 5, 350, 0xffffff, 3);
    }
    // pipes stacked by the fence, a cat asleep on them
    for (int i = 0; i < 3; i++) {
        double py = 336 - (i == 2 ? 18 : 0), px = 590 + (i == 2 ? 24 : i * 48);
        blob(cr, px, py, 24, 24, 0x8a9aaa, 2.5);
        blob(cr, px, py, 14, 14, 0x4a5a6a, 2);
    }
    sitting(cr, 614, 304, 0.35, cat_of(0x9a9aa8), false);
}

namespace {

// A shelf of the vet's medicines: bottles, jars and boxes of many shapes.
void medicine_shelf(cairo_t *cr, pic_rng &r, double x, double y, double w)
{
    for (double at = x + 8; at < x + w - 28;) {
        int k = rng_int(r, 0, 3);
        uint32_t c = candy(r);
        if (k == 0) { // a bottle with a label
            double h = rng_real(r, 30, 46);
            path_rounded_rect(cr, at, y - h, 22, h, 6);
            shaded(cr, mix_hex(c, 0x8a5a2a, 0.4), 1.5);
            rect(cr, at + 3, y - h * 0.7, 16, h * 0.35);
            flat(cr, 0xffffff, 1);
            rect(cr, at + 6, y - h - 8, 10, 9);
            flat(cr, 0xf0f0f0, 1.5);
            at += 30;
        } else if (k == 1) { // a box of plasters with a cross
            rect(cr, at, y - 26, 40, 26);
            shaded(cr, lighter(c, 0.5), 1.5);
            rect(cr, at + 16, y - 22, 8, 18);
            fill_only(cr, 0xe8302a);
            rect(cr, at + 11, y - 17, 18, 8);
            fill_only(cr, 0xe8302a);
            at += 48;
        } else if (k == 2) { // a jar of treats
            path_rounded_rect(cr, at, y - 36, 30, 36, 8);
            flat(cr, 0xe8f4f8, 1.5);
            for (int i = 0; i < 4; i++) blob(cr, at + 8 + (i % 2) * 13, y - 9 - (i / 2) * 11, 5, 3.5, 0xb8784a, 1);
            rect(cr, at - 1, y - 42, 32, 7);
            flat(cr, c, 1.5);
            at += 40;
        } else { // a small potted plant
            for (int i = -2; i <= 2; i++) leaf(cr, at + 14 + i * 5, y - 22, 0.45, -M_PI / 2 + i * 0.45, vary(r, 0x4aa83a, 0.15));
            poly(cr, {at + 2, y - 20, at + 26, y - 20, at + 22, y, at + 6, y});
            shaded(cr, 0xd0683a, 1.5);
            at += 36;
        }
    }
    shelf(cr, x, y, w, 0xf0f0f0);
}

// A stethoscope hanging from a neck at (x, y) down to its disc at (dx, dy).
void stethoscope(cairo_t *cr, double x, double y, double dx, double dy, double s)
{
    cairo_move_to(cr, x - 12 * s, y);
    cairo_curve_to(cr, x - 14 * s, y + 30 * s, x + 14 * s, y + 30 * s, x + 12 * s, y);
    cairo_move_to(cr, x, y + 22 * s);
    cairo_curve_to(cr, x + 10 * s, y + 60 * s, dx - 30 * s, dy, dx, dy);
    set_hex(cr, 0x3a3a4a);
    cairo_set_line_width(cr, 3.5 * s);
    cairo_stroke(cr);
    blob(cr, dx, dy, 7 * s, 7 * s, 0xc8ccd8, 2);
}

} // namespace

void vet(cairo_t *cr, pic_rng &r)
{
    tiled_room(cr, r, 400, 0xdaf0ea, 0x7aa898, 0xffffff, 0xa8d8e0);
    // a border of paw prints along the top of the wall
    for (int i = 0; i < 20; i++) {
        double px = 20 + i * 40, py = 18 + (i % 2) * 8;
        blob(cr, px, py, 6, 5, 0x7aa898, 0);
        for (int k = 0; k < 3; k++) blob(cr, px - 6 + k * 6, py - 8, 2.5, 2.5, 0x7aa898, 0);
    }
    window(cr, 30, 50, 160, 130, 0xffffff, 0xa8e0ff, true);
    tree(cr, 90, 180, 0.5, 0x4aa83a, 0, r);
    cloud(cr, 150, 84, 0.4, 0xffffff);
    medicine_shelf(cr, r, 230, 100, 250);
    medicine_shelf(cr, r, 230, 190, 250);
    wall_clock(cr, 530, 64, 28, 0x3a9a8a);
    // certificates and a poster of how to care for a pet
    for (int i = 0; i < 2; i++) {
        rect(cr, 500 + i * 50, 110, 40, 52);
        shaded(cr, 0xc89040, 2);
        rect(cr, 505 + i * 50, 115, 30, 42);
        flat(cr, 0xfffbe8, 1);
        for (int k = 0; k < 3; k++) line(cr, 509 + i * 50, 124 + k * 8, 531 + i * 50, 124 + k * 8, 0x9a9a9a, 1.5);
        blob(cr, 526 + i * 50, 150, 5, 5, 0xe8302a, 1);
    }
    rect(cr, 610, 100, 80, 100);
    shaded(cr, 0xfffbe8, 2.5);
    sitting(cr, 632, 176, 0.32, cat_of(0x9a9aa8), false);
    heart(cr, 670, 126, 10, 0xff5a7a);
    for (int i = 0; i < 4; i++) blob(cr, 662 + i * 7, 170 - (i % 3 ? 5 : 0), 3, 3, 0x8a5a3a, 0);
    blob(cr, 672, 182, 8, 6, 0x8a5a3a, 0);
    // an x-ray of a dog on a lightbox: its bones and a swallowed sock
    rect(cr, 330, 214, 150, 84);
    shaded(cr, 0xd8dce4, 2.5);
    rect(cr, 338, 220, 134, 72);
    flat(cr, 0x2a3a5a, 1.5);
    line(cr, 356, 250, 440, 250, 0xe8f0ff, 4);
    for (int i = 0; i < 6; i++) line(cr, 372 + i * 10, 242, 372 + i * 10, 262, 0xe8f0ff, 2.5);
    blob(cr, 450, 244, 12, 9, 0xe8f0ff, 0);
    for (int i = 0; i < 4; i++) line(cr, 366 + (i % 2) * 8 + (i / 2) * 60, 254, 362 + (i % 2) * 8 + (i / 2) * 60, 284, 0xe8f0ff, 3);
    line(cr, 356, 250, 344, 236, 0xe8f0ff, 3);
    path_rounded_rect(cr, 396, 262, 18, 10, 4);
    fill_only(cr, 0xff8ab0, 0.8);
    // a calendar with the day ringed, and a radiator under the window
    rect(cr, 20, 210, 70, 80);
    shaded(cr, 0xffffff, 2);
    rect(cr, 20, 210, 70, 18);
    flat(cr, 0xe8402a, 2);
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 5; i++) blob(cr, 30 + i * 12.5, 238 + j * 13, 2.5, 2.5, 0x8a8a9a, 0);
    path_ellipse(cr, 55, 251, 8, 7);
    set_hex(cr, 0xe8302a);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 6; i++) {
        path_rounded_rect(cr, 104 + i * 14, 222, 12, 56, 5);
        shaded(cr, 0xf4f4f4, 1.5);
    }
    // the vet's sign, and a plant trailing from a high shelf
    path_rounded_rect(cr, 640, 34, 60, 50, 8);
    shaded(cr, 0x40b060, 2.5);
    rect(cr, 662, 42, 16, 34);
    fill_only(cr, 0xffffff);
    rect(cr, 652, 52, 36, 14);
    fill_only(cr, 0xffffff);
    shelf(cr, 720, 60, 80, 0xf0f0f0);
    poly(cr, {736, 36, 772, 36, 766, 60, 742, 60});
    shaded(cr, 0xd0683a, 2);
    for (int i = 0; i < 5; i++) {
        cairo_move_to(cr, 744 + i * 6, 60);
        cairo_curve_to(cr, 740 + i * 10, 80, 730 + i * 14, 90, 734 + i * 12, 96 + i * 10);
        set_hex(cr, 0x3a8a3a);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        leaf(cr, 734 + i * 12, 96 + i * 10, 0.4, 1.6, vary(r, 0x4aa83a, 0.15));
        leaf(cr, 740 + i * 10, 76, 0.35, 0.6 + i * 0.3, vary(r, 0x4aa83a, 0.15));
    }
    // a hamster's cage on the sill
    rect(cr, 200, 236, 100, 60);
    fill_only(cr, 0xfff8e0, 0.6);
    for (int i = 0; i < 9; i++) line(cr, 202 + i * 12, 236, 202 + i * 12, 296, 0x8a8a9a, 1.5);
    rect(cr, 196, 292, 108, 10);
    flat(cr, 0xe8402a, 2);
    blob(cr, 270, 276, 14, 14, 0xffd040, 2);
    sitting(cr, 230, 292, 0.25, mouse_of(), false);
    line(cr, 196, 302, 304, 302, ink, 2);
    rect(cr, 190, 302, 120, 8);
    flat(cr, 0xb0d8cc, 1.5);
    // a birdcage on its stand
    line(cr, 750, 400, 750, 220, ink, 4);
    path_ellipse(cr, 750, 402, 30, 6);
    flat(cr, 0x8a8a9a, 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 750, 150, 40, M_PI, 2 * M_PI);
    cairo_line_to(cr, 790, 220);
    cairo_line_to(cr, 710, 220);
    cairo_close_path(cr);
    fill_only(cr, 0xfff8e0, 0.6);
    parrot(cr, 750, 206, 0.5, 0x40c060, false);
    for (int i = 0; i < 7; i++) {
        double bx = 714 + i * 12;
        double top = 150 - std::sqrt(std::max(0.0, 40 * 40 - (bx - 750) * (bx - 750)));
        line(cr, bx, top, bx, 220, 0xc8a040, 2);
    }
    rect(cr, 704, 216, 92, 8);
    flat(cr, 0xc8a040, 2);
    // the waiting bench: a dog in a cone collar, a cat in its basket
    bench(cr, 640, 400, 1.1, 0xc08a50);
    // seen from the front the cone is a clear ring round the dog's face
    blob(cr, 600, 292, 38, 36, 0xf0f8ff, 2);
    blob(cr, 600, 292, 30, 28, 0xe0f0fa, 0);
    sitting(cr, 600, 340, 0.6, dog_of(0x8a5a3a), false);
    path_rounded_rect(cr, 650, 300, 64, 40, 8);
    shaded(cr, 0xc8904a, 2.5);
    for (int i = 0; i < 2; i++) line(cr, 654, 312 + i * 12, 710, 312 + i * 12, 0x9a6a30, 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 682, 300, 24, M_PI, 2 * M_PI);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    sitting(cr, 682, 314, 0.3, cat_of(0x3a3a3a), false);
    // the vet, behind the table, listens to a puppy's heart
    kid(cr, 500, 470, 1.3, 0xe8b890, 0x3a2a20, 0xffffff, 0x5a9ad0, 0, holding);
    rect(cr, 250, 416, 290, 16);
    shaded(cr, 0xd8dce4, 2.5);
    rect(cr, 262, 432, 266, 110);
    shaded(cr, 0xb8d8e8, 2.5);
    for (int i = 0; i < 2; i++) {
        rect(cr, 274 + i * 130, 444, 118, 86);
        flat(cr, 0xc8e4f0, 1.5);
        blob(cr, 333 + i * 130, 456, 12, 4, 0x8a8e9a, 1.5);
    }
    path_rounded_rect(cr, 262, 408, 250, 12, 5);
    flat(cr, 0xa8d8f0, 2);
    standing(cr, 360, 414, 0.9, dog_of(0xffffff), false);
    stethoscope(cr, 500, 394, 402, 376, 1.1);
    // the nurse winds a bandage round a teddy-bear's paw
    rect(cr, 40, 440, 120, 12);
    shaded(cr, 0x3a9a8a, 2);
    for (int i = 0; i < 2; i++) line(cr, 52 + i * 96, 452, 52 + i * 96, 530, ink, 5);
    sitting(cr, 96, 444, 0.75, bear_of(0xc08a50), false);
    path_rounded_rect(cr, 98, 404, 24, 20, 6);
    flat(cr, 0xffffff, 2);
    for (int i = 0; i < 2; i++) line(cr, 100, 410 + i * 8, 120, 410 + i * 8, 0xd0d8e0, 2);
    kid(cr, 180, 570, 1.15, 0xffd8b8, 0xe8a040, 0xff90b0, 0xff90b0, 1, holding);
    cairo_move_to(cr, 172, 520);
    cairo_curve_to(cr, 150, 500, 136, 450, 120, 424);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    set_hex(cr, 0xffffff);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    blob(cr, 174, 524, 12, 10, 0xffffff, 2); // the roll of bandage
    // the scales, with a rabbit hopping on to be weighed
    rect(cr, 560, 566, 110, 18);
    shaded(cr, 0xd8dce4, 2.5);
    blob(cr, 615, 552, 20, 13, 0xffffff, 2);
    line(cr, 615, 552, 626, 544, 0xe8302a, 2);
    sitting(cr, 592, 572, 0.5, bunny_of(0xd8c8b8), false);
    // a boy runs in with his kitten, a tortoise plods to the door
    kid(cr, 740, 600, 0.95, 0xc88a5a, 0x1a1008, 0x40a0ff, 0x2a3a6a, 2, running);
    sitting(cr, 762, 532, 0.35, cat_of(0xffa040), true);
    turtle(cr, 460, 596, 0.55, 0x5aa040, true);
    // a bowl of water, a ball and a bone on the floor
    path_ellipse(cr, 330, 582, 34, 10);
    shaded(cr, 0x3a8ae0, 2);
    path_ellipse(cr, 330, 580, 26, 6);
    fill_only(cr, 0xbfe8ff);
    ball(cr, 60, 586, 14, 0xffd040, 0xe8302a);
    for (int i = 0; i < 2; i++) blob(cr, 396 + i * 40, 560, 8, 7, 0xfff4e0, 2);
    rect(cr, 400, 556, 32, 8);
    flat(cr, 0xfff4e0, 0);
}

namespace {

// A fir with snow on its boughs.
void snowy_fir(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    rect(cr, -6, -16, 12, 16);
    shaded(cr, 0x7a4a2a, w);
    for (int i = 0; i < 3; i++) {
        double b = -12 - i * 24, hw = 38 - i * 10;
        poly(cr, {-hw, b, hw, b, 0, b - 42});
        shaded(cr, i % 2 ? lighter(c, 0.08) : c, w);
        cairo_move_to(cr, -hw * 0.8, b - 4);
        cairo_curve_to(cr, -hw * 0.4, b - 12, hw * 0.4, b - 12, hw * 0.8, b - 4);
        cairo_line_to(cr, hw * 0.3, b - 16);
        cairo_line_to(cr, -hw * 0.3, b - 16);
        cairo_close_path(cr);
        flat(cr, 0xffffff, w * 0.6);
    }
    leave(cr);
}

// A child on skis going down a slope that falls `tilt` radians to the left,
// poles out, or on a snowboard when `board`.
void skier(cairo_t *cr, double x, double y, double s, double tilt, uint32_t skin, uint32_t hair, uint32_t coat,
           uint32_t pants, uint32_t hat, int hair_kind, bool board)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -tilt);
    if (!board)
        for (int i = -1; i <= 1; i += 2) line(cr, i * 40 * s, -40 * s, i * 54 * s, 6 * s, 0x5a5a6a, 3 * s);
    kid(cr, 0, 0, s, skin, hair, coat, pants, hair_kind, board ? balancing : arms_down);
    // a bobble hat
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -92 * s, 19 * s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    shaded(cr, hat, 2.5);
    blob(cr, 0, -113 * s, 6 * s, 6 * s, 0xffffff, 2);
    rect(cr, -19 * s, -96 * s, 38 * s, 7 * s);
    flat(cr, lighter(hat, 0.4), 2);
    if (board) {
        path_rounded_rect(cr, -44 * s, -4 * s, 88 * s, 10 * s, 5 * s);
        shaded(cr, 0x40c0a0, 2.5);
    } else {
        for (int i = -1; i <= 1; i += 2) {
            cairo_move_to(cr, i * 9 * s - 50 * s, 2 * s);
            cairo_line_to(cr, i * 9 * s + 40 * s, 2 * s);
            cairo_curve_to(cr, i * 9 * s + 50 * s, 2 * s, i * 9 * s + 54 * s, -6 * s, i * 9 * s + 52 * s, -10 * s);
            cairo_line_to(cr, i * 9 * s + 44 * s, 7 * s);
            cairo_line_to(cr, i * 9 * s - 50 * s, 7 * s);
            cairo_close_path(cr);
            flat(cr, i < 0 ? 0xe8302a : darker(0xe8302a, 0.15), 2);
        }
    }
    // a spray of snow thrown up behind
    for (int i = 0; i < 5; i++) blob(cr, 58 * s + i * 7 * s, -4 * s - (i % 3) * 8 * s, (6 - i) * s, (6 - i) * s, 0xffffff, 1.5);
    cairo_restore(cr);
}

// A chair of the ski lift hanging from its cable at (x, y), with a rider.
void lift_chair(cairo_t *cr, double x, double y, const animal &rider, bool flip)
{
    line(cr, x, y, x, y + 52, ink, 3);
    sitting(cr, x, y + 84, 0.42, rider, flip);
    path_rounded_rect(cr, x - 26, y + 80, 52, 8, 3);
    shaded(cr, 0x3a6ad0, 2);
    line(cr, x - 24, y + 52, x + 24, y + 52, ink, 3);
    line(cr, x + 24, y + 52, x + 24, y + 84, ink, 3);
}

} // namespace

void skiing(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 260, 0x4aa0f0, 0xe0f0ff, dawn, 120, 70);
    // the mountains, their peaks under snow
    const double peaks[] = {-60, 190, 150, 90, 360, 150, 560, 70, 790, 140};
    for (int i = 0; i < 5; i++) {
        double px = peaks[2 * i], py = peaks[2 * i + 1];
        poly(cr, {px - 220, 320, px, py, px + 220, 320});
        shaded(cr, vary(r, 0x7a8ab8, 0.1), 3);
        poly(cr, {px - 60, py + 52, px, py, px + 60, py + 52, px + 30, py + 44, px + 10, py + 60, px - 20, py + 42});
        flat(cr, 0xffffff, 2);
    }
    snow_ground(cr, r, 300, 600);
    // the piste runs down from the top right
    auto piste = [&] {
        cairo_move_to(cr, 805, 260);
        cairo_curve_to(cr, 560, 300, 300, 400, -5, 470);
        cairo_line_to(cr, -5, 605);
        cairo_line_to(cr, 805, 605);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    piste();
    cairo_clip(cr);
    // groomed snow: soft bands, moguls, the tracks of skis and boots, sparkle
    bands(cr, r, 260, 600, 0xf8fbff, 0xc8d8f0, 7, 12, 0.14);
    scatter(r, 0, 260, 800, 600, 46, [&](double x, double y) {
        int k = rng_int(r, 0, 5);
        if (k < 2) {
            blob(cr, x, y, rng_real(r, 16, 26), rng_real(r, 6, 9), 0xffffff, 0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y - 2, 20, 0.3, M_PI - 0.3);
            set_hex(cr, 0xa8bcdc);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        } else if (k == 2) {
            for (int i = 0; i < 2; i++) {
                cairo_move_to(cr, x + 18 + i * 6, y - 10);
                cairo_curve_to(cr, x + 6 + i * 6, y, x - 6 + i * 6, y - 4, x - 18 + i * 6, y + 8);
                set_hex(cr, 0xb8cce8);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        } else if (k == 3) {
            path_star(cr, x, y, 5, 1.5, 4, 0);
            fill_only(cr, 0xffffff);
        } else if (k == 4) {
            for (int i = 0; i < 3; i++) {
                path_ellipse(cr, x - 10 + i * 10, y + (i % 2) * 6, 3, 4.5);
                fill_only(cr, 0xa8bcdc);
            }
        }
    });
    cairo_restore(cr);
    piste();
    set_hex(cr, 0x8aa4cc);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 8; i++) {
        // tracks left by the skis
        double x0 = 760 - i * 70, y0 = 300 + i * 22;
        cairo_move_to(cr, x0, y0 + rng_real(r, 10, 60));
        cairo_curve_to(cr, x0 - 40, y0 + 70, x0 - 80, y0 + 40, x0 - 130, y0 + 120);
        set_hex(cr, 0xc8d8f0);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // the chalet with smoke from its chimney, icicles on its eaves
    rect(cr, 30, 300, 170, 110);
    shaded(cr, 0xb0703a, 3);
    for (int i = 0; i < 5; i++) line(cr, 30, 318 + i * 20, 200, 318 + i * 20, 0x8a5020, 2);
    window(cr, 50, 330, 40, 40, 0xffffff, 0xfff0a0, false);
    window(cr, 140, 330, 40, 40, 0xffffff, 0xfff0a0, false);
    rect(cr, 100, 350, 30, 60);
    shaded(cr, 0x7a3a1a, 2.5);
    rect(cr, 150, 224, 22, 50);
    shaded(cr, 0x9a5a3a, 2.5);
    for (int i = 0; i < 3; i++) blob(cr, 168 + i * 14, 210 - i * 22, 12 + i * 3, 9 + i * 2, 0xe8eef8, 2);
    poly(cr, {10, 304, 115, 236, 220, 304});
    shaded(cr, 0xe8402a, 3);
    cairo_move_to(cr, 10, 304);
    cairo_line_to(cr, 115, 236);
    cairo_line_to(cr, 220, 304);
    cairo_line_to(cr, 200, 300);
    cairo_line_to(cr, 115, 250);
    cairo_line_to(cr, 30, 300);
    cairo_close_path(cr);
    flat(cr, 0xffffff, 2);
    for (int i = 0; i < 8; i++) poly(cr, {24 + i * 24.0, 304, 32 + i * 24.0, 304, 28 + i * 24.0, 318 + (i % 3) * 5.0});
    fill_only(cr, 0xd8f0ff);
    // firs along the piste
    const double firs[] = {250, 330, 0.8, 310, 300, 0.6, 700, 360, 0.9, 760, 400, 1.1, 620, 330, 0.6, 40, 480, 1.2};
    for (int i = 0; i < 6; i++) snowy_fir(cr, firs[3 * i], firs[3 * i + 1], firs[3 * i + 2], vary(r, 0x2a7a4a, 0.15));
    // the ski lift climbs over the piste, animals riding its chairs
    const double towers[] = {330, 440, 640, 250};
    for (int i = 0; i < 2; i++) {
        double tx = towers[2 * i], ty = towers[2 * i + 1];
        rect(cr, tx - 6, ty - 190, 12, 190);
        shaded(cr, 0x8a8e9a, 2.5);
        rect(cr, tx - 30, ty - 196, 60, 10);
        shaded(cr, 0x5a5e6a, 2.5);
    }
    auto cable_y = [](double x) { return 244 - (x - 330) * 0.62; };
    line(cr, 100, cable_y(100), 800, cable_y(800), ink, 2.5);
    const animal riders[] = {bear_of(0xa06a3a), bunny_of(0xffffff), fox_of(), panda_of()};
    for (int i = 0; i < 4; i++) {
        double cx = 200 + i * 150;
        lift_chair(cr, cx, cable_y(cx), riders[i], i % 2);
    }
    // slalom flags down the piste
    for (int i = 0; i < 4; i++) {
        double fx = 480 + i * 90, fy = 420 - i * 26;
        line(cr, fx, fy, fx, fy - 50, ink, 3);
        poly(cr, {fx, fy - 50, fx + 26, fy - 42, fx, fy - 32});
        flat(cr, i % 2 ? 0x3a6ad0 : 0xe8302a, 1.5);
    }
    // the skiers: one racing down, one on a snowboard
    skier(cr, 420, 470, 1.0, 0.28, 0xffd8b8, 0xe8a040, 0xe8302a, 0x2a3a6a, 0x3a6ad0, 1, false);
    skier(cr, 640, 360, 0.75, 0.2, 0xe8b890, 0x2a1a10, 0x40b060, 0x2a2a2a, 0xffd020, 0, true);
    // a boy pulls his dog up the hill on the sledge
    poly(cr, {150, 560, 290, 530, 296, 548, 156, 578});
    shaded(cr, 0xc8803a, 2.5);
    line(cr, 140, 590, 300, 556, ink, 4);
    line(cr, 300, 556, 312, 540, ink, 4);
    sitting(cr, 220, 556, 0.55, dog_of(0xe0b070), true);
    kid(cr, 370, 560, 0.85, 0xffd8b8, 0x6a4020, 0xff8a20, 0x2a3a6a, 2, running);
    cairo_move_to(cr, 312, 540);
    cairo_curve_to(cr, 330, 560, 340, 540, 354, 526);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // a snowball fight by the chalet
    kid(cr, 100, 590, 0.9, 0xffd8b8, 0xffd040, 0x40b0ff, 0xff5a8a, 1, pointing);
    blob(cr, 160, 518, 10, 10, 0xffffff, 2);
    speed_lines(cr, 160, 518, 34, 0, 0xa8c0e0);
    penguin(cr, 740, 590, 0.7, 0xe8302a, true);
    // a girl makes a snow angel, a boy rolls a snowball bigger than himself
    path_ellipse(cr, 470, 566, 66, 22);
    fill_only(cr, 0xc8d8f0);
    cairo_save(cr);
    cairo_translate(cr, 470, 566);
    cairo_rotate(cr, -M_PI / 2);
    kid(cr, 0, 42, 0.8, 0xffd8b8, 0x6a4020, 0xff5a8a, 0x3a3a6a, 1, arms_up);
    cairo_restore(cr);
    kid(cr, 600, 570, 0.8, 0xe8b890, 0x2a1a10, 0x3a6ad0, 0x2a2a2a, 2, running);
    blob(cr, 664, 540, 42, 38, 0xffffff, 2.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 664, 540, 28, 0.2, 2.2);
    set_hex(cr, 0xc8d8f0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // skis stuck upright in the snow beside a rucksack, the piste signpost
    for (int i = 0; i < 2; i++) {
        path_rounded_rect(cr, 226 + i * 16, 380, 10, 80, 5);
        flat(cr, i ? 0x3a6ad0 : 0x40b0ff, 2);
    }
    path_rounded_rect(cr, 260, 430, 34, 36, 10);
    shaded(cr, 0xe8402a, 2.5);
    rect(cr, 266, 440, 22, 10);
    flat(cr, 0xff8a70, 1.5);
    line(cr, 760, 520, 760, 430, 0x7a4a2a, 5);
    const uint32_t grade[] = {0x3a6ad0, 0xe8302a, 0x2a2a2a};
    for (int i = 0; i < 3; i++) {
        poly(cr, {722, 424 + i * 26.0, 792, 424 + i * 26.0, 800, 434 + i * 26.0, 792, 444 + i * 26.0, 722, 444 + i * 26.0});
        flat(cr, 0xf4e8d0, 2);
        blob(cr, 736, 434 + i * 26, 6, 6, grade[i], 1.5);
    }
    // far up the slope, small skiers among the firs
    for (int i = 0; i < 3; i++) snowy_fir(cr, 410 + i * 70, 300 - i * 8, 0.4, 0x2a7a4a);
    skier(cr, 450, 330, 0.35, 0.25, 0xffd8b8, 0x2a1a10, 0xffd020, 0x2a2a2a, 0xe8302a, 0, false);
    skier(cr, 530, 300, 0.3, 0.25, 0xe8b890, 0xe8a040, 0xc070e0, 0x2a2a2a, 0x40b060, 1, false);
}

namespace {

// A watering can held by its handle at (x, y), tipped so water pours left.
void watering_can(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    cairo_rotate(cr, -0.35);
    path_rounded_rect(cr, -30, 0, 44, 36, 6);
    shaded(cr, c, w);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -8, 2, 16, M_PI, 2 * M_PI);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 4 * w / 2.8 + 1);
    cairo_stroke(cr);
    poly(cr, {-30, 26, -64, 0, -60, -6, -30, 16});
    shaded(cr, c, w);
    path_ellipse(cr, -64, -4, 5, 9);
    flat(cr, darker(c, 0.2), w);
    leave(cr);
}

// Bean canes tied in a wigwam, beans climbing them.
void bean_wigwam(cairo_t *cr, pic_rng &r, double x, double y, double s)
{
    for (int i = 0; i < 4; i++) {
        double bx = x + (i - 1.5) * 30 * s;
        line(cr, bx, y, x, y - 150 * s, 0x9a7a4a, 4);
        for (int k = 0; k < 6; k++) {
            double t = (k + 0.5) / 6, lx = bx + (x - bx) * t, ly = y - 150 * s * t;
            leaf(cr, lx + (k % 2 ? 6 : -6), ly, 0.5 * s, k % 2 ? 0.4 : 2.7, vary(r, 0x4aa83a, 0.15));
            if (k % 3 == 1) {
                path_ellipse_turned(cr, lx + 4, ly + 10, 2.5, 10 * s, 0.2);
                flat(cr, 0x6ac040, 1.2);
            }
        }
    }
    line(cr, x - 8, y - 144 * s, x + 8, y - 144 * s, 0x9a7a4a, 3);
}

// A sunflower of height h, its face turned a little.
void sunflower(cairo_t *cr, double x, double y, double h, double s)
{
    line(cr, x, y, x + 4, y - h, 0x3a8a2a, 5);
    leaf(cr, x + 2, y - h * 0.4, 0.8 * s, 0.2, 0x4aa83a);
    leaf(cr, x + 2, y - h * 0.6, 0.8 * s, 2.9, 0x4aa83a);
    for (int i = 0; i < 12; i++) {
        double a = i * M_PI / 6;
        path_ellipse_turned(cr, x + 4 + 22 * s * std::cos(a), y - h + 22 * s * std::sin(a), 12 * s, 5 * s, a);
        flat(cr, 0xffc820, 1.5);
    }
    blob(cr, x + 4, y - h, 14 * s, 14 * s, 0x7a4a20, 2);
    for (int i = 0; i < 5; i++) blob(cr, x - 2 + (i % 3) * 6 * s, y - h - 4 + (i / 3) * 7 * s, 1.6, 1.6, 0x4a2a10, 0);
}

} // namespace

void vegetable_garden(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 250, 0x60b8f0, 0xf0f8ff, puffy_clouds, 700, 70);
    hill(cr, 220, 18, 1.2, 1.4, 0xa8d880);
    house(cr, 110, 260, 1.5, 0xfff0d0, 0xc04a3a, 0);
    for (int i = 0; i < 3; i++) tree(cr, 300 + i * 200, 250, 0.9, vary(r, 0x4aa83a, 0.15), i == 1 ? 3 : 0, r);
    // the hedge and the picket fence, sunflowers leaning over it
    for (int i = 0; i < 18; i++) blob(cr, i * 48, 252, 34, 26, vary(r, 0x3a8a3a, 0.1), 2.5);
    cairo_rectangle(cr, -5, 250, 810, 360);
    flat(cr, 0x7ac050, 2);
    fence(cr, 0, 800, 290, 44, 0xfff8e8);
    const double sun_at[] = {250, 120, 300, 150, 350, 110, 560, 140};
    for (int i = 0; i < 4; i++) sunflower(cr, sun_at[2 * i], 300, sun_at[2 * i + 1], 0.9);
    // the greenhouse, tomatoes inside its panes
    poly(cr, {620, 300, 620, 200, 700, 160, 780, 200, 780, 300});
    fill_only(cr, 0xe0f4ff, 0.8);
    for (int i = 0; i < 4; i++) vegetable(cr, 640 + i * 40, 296, 0.9, 2);
    poly(cr, {620, 300, 620, 200, 700, 160, 780, 200, 780, 300});
    set_hex(cr, 0xe8f0f0);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 1; i < 4; i++) line(cr, 620 + i * 40, 300, 620 + i * 40, 180 + std::abs(i - 2) * 20.0, 0xe8f0f0, 4);
    line(cr, 620, 240, 780, 240, 0xe8f0f0, 4);
    // four beds of dark earth with grass paths between, nearer ones larger
    const double bed_y[] = {320, 370, 440, 530, 610};
    // each bed grows three crops in turn, a seed packet on a stick marking each
    const int crops[4][3] = {{0, 2, 4}, {1, 0, 1}, {4, 1, 0}, {3, 1, 3}};
    for (int b = 0; b < 4; b++) {
        double y0 = bed_y[b] + 4, y1 = bed_y[b + 1] - 8 - b * 2;
        rect(cr, -5, y0, 810, y1 - y0);
        shaded(cr, 0x7a5034, 2.5);
        for (int k = 0; k < 6; k++) {
            path_ellipse(cr, rng_real(r, 0, 800), rng_real(r, y0 + 4, y1 - 4), 4, 3);
            fill_only(cr, 0x5a3a24);
        }
        double sc = 0.6 + b * 0.22, step = 46 + b * 16, mid = (y0 + y1) / 2 + 6 * sc;
        int n = 0, group = rng_int(r, 0, 2);
        for (double x = 20 + (b % 2) * step / 2; x < 800; x += step, n++) {
            if (b == 2 && x > 300 && x < 420) continue; // where the big carrot is pulled
            if (n % 4 == 0) {
                group = (group + 1) % 3;
                double px = x - step * 0.45;
                line(cr, px, mid + 4, px, mid - 30 * sc, 0x9a7a4a, 3);
                rect(cr, px - 9 * sc, mid - 46 * sc, 18 * sc, 22 * sc);
                flat(cr, 0xfff4e0, 1.5);
                blob(cr, px, mid - 36 * sc, 5 * sc, 5 * sc, crops[b][group] == 0 ? 0xff8a20 : crops[b][group] == 4 ? 0xa02060 : crops[b][group] == 3 ? 0xff9a2a : 0x8ad860, 1);
            }
            vegetable(cr, x + rng_real(r, -6, 6), mid + rng_real(r, -3, 3), sc * rng_real(r, 0.85, 1.1), crops[b][group]);
        }
    }
    // a hose snakes across the beds from the tap by the shed
    cairo_move_to(cr, 92, 280);
    cairo_curve_to(cr, 260, 330, 120, 420, 300, 380);
    cairo_curve_to(cr, 420, 350, 380, 300, 460, 330);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    set_hex(cr, 0x40c060);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    bean_wigwam(cr, r, 520, 430, 1.0);
    // the shed and its tools, a compost heap
    rect(cr, 0, 150, 90, 140);
    shaded(cr, 0x8a6a4a, 3);
    for (int i = 0; i < 4; i++) line(cr, 22 * i + 4, 150, 22 * i + 4, 290, 0x6a4a2a, 2);
    poly(cr, {-10, 156, 45, 120, 100, 156});
    shaded(cr, 0x5a7a4a, 3);
    sitting(cr, 50, 140, 0.4, cat_of(0x3a3a3a), false);
    // a girl waters the cabbages, a boy pulls up an enormous carrot,
    // his sister carries a basket of tomatoes, a rabbit runs off with a carrot
    kid(cr, 170, 430, 1.0, 0xffd8b8, 0xe8a040, 0xff90b0, 0xff90b0, 1, pointing);
    cairo_save(cr);
    cairo_translate(cr, 218, 360);
    cairo_scale(cr, -1, 1);
    watering_can(cr, 0, 0, 0.9, 0x40a0e0);
    cairo_restore(cr);
    for (int i = 0; i < 6; i++) line(cr, 276 + i * 4, 346 + i * 3, 282 + i * 6, 384 + i * 3, 0x8ad0ff, 2.5);
    kid(cr, 330, 560, 1.1, 0xe8b890, 0x2a1a10, 0x40b060, 0x3a5ab0, 2, arms_up);
    cairo_save(cr);
    cairo_translate(cr, 376, 470);
    cairo_rotate(cr, 0.4);
    for (int i = -2; i <= 2; i++) {
        path_ellipse_turned(cr, i * 9, -40, 6, 22, i * 0.25);
        flat(cr, 0x4ab83a, 1.5);
    }
    poly(cr, {-22, -18, 22, -18, 0, 70});
    shaded(cr, 0xff8a20, 2.5);
    for (int i = 0; i < 3; i++) line(cr, -10 + i * 5, i * 16, 4 - i * 2, i * 16 + 3, 0xd86a10, 2);
    cairo_restore(cr);
    kid(cr, 650, 600, 1.05, 0xffd8b8, 0x6a4020, 0xffd020, 0x3a5ab0, 1, carrying);
    path_rounded_rect(cr, 610, 468, 80, 30, 8);
    shaded(cr, 0xc8904a, 2.5);
    for (int i = 0; i < 5; i++) blob(cr, 622 + i * 14, 466 - (i % 2) * 6, 9, 9, 0xe83a2a, 1.5);
    standing(cr, 500, 600, 0.55, bunny_of(0xd8c8b8), true);
    vegetable(cr, 450, 560, 0.7, 0);
    speed_lines(cr, 540, 570, 34, M_PI, 0x3a5a2a);
    // a wheelbarrow of pumpkins and a spade stuck in the earth
    poly(cr, {30, 520, 140, 520, 126, 560, 46, 560});
    shaded(cr, 0xe8402a, 2.5);
    for (int i = 0; i < 3; i++) vegetable(cr, 58 + i * 30, 526, 0.6, 3);
    wheel(cr, 136, 572, 16, 0xffc020);
    line(cr, 26, 540, 10, 590, ink, 4);
    line(cr, 760, 360, 752, 440, 0x9a6a3a, 5);
    poly(cr, {744, 436, 762, 436, 764, 470, 742, 470});
    flat(cr, 0xb0b8c0, 2);
    butterfly(cr, 430, 260, 0.6, 0xff80c0, 0xffe040);
    butterfly(cr, 720, 380, 0.5, 0x80c0ff, 0xffffff);
    snail(cr, 270, 600, 0.5, 0xffa020, false);
    bird(cr, 330, 290, 0.45, 0xe8604a, 0x8a5a3a, false);
}

namespace {

// A child in the water up to the chest at (x, y), rings spreading round it.
void swimmer(cairo_t *cr, double x, double y, double s, uint32_t skin, uint32_t hair, uint32_t suit, int hair_kind,
             kid_pose pose)
{
    cairo_save(cr);
    rect(cr, x - 80 * s, y - 140 * s, 160 * s, 140 * s);
    cairo_clip(cr);
    kid(cr, x, y + 44 * s, s, skin, hair, suit, suit, hair_kind, pose);
    cairo_restore(cr);
    for (int i = 0; i < 2; i++) {
        path_ellipse(cr, x, y, (26 + i * 14) * s, (6 + i * 3) * s);
        set_hex(cr, 0xffffff, 0.9 - i * 0.3);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// A rubber ring of two colours lying flat on the water.
void rubber_ring(cairo_t *cr, double x, double y, double rx, uint32_t a, uint32_t b)
{
    path_ellipse(cr, x, y, rx, rx * 0.42);
    shaded(cr, a, 2.5);
    for (int i = 0; i < 4; i++) {
        double t = i * M_PI / 2 + 0.4;
        path_ellipse(cr, x + rx * 0.75 * std::cos(t), y + rx * 0.32 * std::sin(t), rx * 0.22, rx * 0.14);
        fill_only(cr, b);
    }
    path_ellipse(cr, x, y, rx * 0.5, rx * 0.2);
    flat(cr, 0x3ab0e0, 2);
}

} // namespace

void swimming_pool(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 200, 0x4ab0f8, 0xe0f8ff, cloud_banks, 110, 60);
    for (int i = 0; i < 7; i++) tree(cr, 40 + i * 120, 210, 0.8, vary(r, 0x4aa83a, 0.2), i % 2 ? 0 : 2, r);
    // the changing rooms with a striped roof, an ice-cream kiosk
    rect(cr, 300, 150, 240, 70);
    shaded(cr, 0xf0f0f8, 3);
    for (int i = 0; i < 4; i++) {
        path_rounded_rect(cr, 314 + i * 56, 166, 40, 54, 4);
        flat(cr, i % 2 ? 0x40b0ff : 0xff8ab0, 2);
    }
    for (int i = 0; i < 8; i++) {
        poly(cr, {290 + i * 32.5, 150, 322.5 + i * 32.5, 150, 318 + i * 32.5, 134, 294 + i * 32.5, 134});
        flat(cr, i % 2 ? 0xffffff : 0x3a8ae0, 2);
    }
    // the deck of warm tiles round the pool
    tiles(cr, r, 0, 220, 800, 600, 44, 0xf8ecd8, 0xe8d8c0);
    // the pool, its water, lane ropes of floats
    auto pool = [&] {
        cairo_move_to(cr, 90, 290);
        cairo_line_to(cr, 700, 290);
        cairo_line_to(cr, 770, 540);
        cairo_line_to(cr, 30, 540);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    pool();
    cairo_clip(cr);
    bands(cr, r, 290, 540, 0x6ad8f8, 0x2a98d8, 6, 8, 0.1);
    scatter(r, 0, 300, 800, 540, 40, [&](double x, double y) {
        cairo_move_to(cr, x - 12, y);
        cairo_curve_to(cr, x - 6, y - 4, x + 6, y + 4, x + 12, y);
        set_hex(cr, 0xd8f8ff);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
    const double rope_y[] = {350, 420, 490};
    for (int k = 0; k < 3; k++)
        for (double x = 0; x < 800; x += 18 + k * 3) {
            path_ellipse(cr, x, rope_y[k], 8 + k, 4 + k * 0.6);
            flat(cr, ((int)(x / 18) / 3) % 2 ? 0xffffff : (k == 1 ? 0xe8302a : 0x3a6ad0), 1.2);
        }
    cairo_restore(cr);
    pool();
    set_hex(cr, 0xffffff);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // the slide: its ladder, the chute, and a boy whooshing down it
    for (int k = 0; k < 2; k++) line(cr, 30 + k * 34, 330, 30 + k * 34, 130, 0x9aa0aa, 5);
    for (double y = 320; y > 140; y -= 24) line(cr, 30, y, 64, y, 0x9aa0aa, 4);
    cairo_move_to(cr, 36, 130);
    cairo_curve_to(cr, 120, 140, 100, 300, 190, 330);
    cairo_line_to(cr, 196, 306);
    cairo_curve_to(cr, 130, 290, 140, 120, 60, 114);
    cairo_close_path(cr);
    shaded(cr, 0xffc020, 2.5);
    turned_kid(cr, 120, 216, 0.6, -0.9, 0xffd8b8, 0x6a4020, 0x40b060, 0x40b060, 0, arms_up);
    splash(cr, 200, 330, 1.0);
    // the diving board and a girl leaping off it
    rect(cr, 730, 230, 20, 70);
    shaded(cr, 0xb0b8c0, 2.5);
    path_rounded_rect(cr, 610, 224, 150, 12, 5);
    shaded(cr, 0x3a8ae0, 2.5);
    kid(cr, 590, 190, 0.75, 0xe8b890, 0x2a1a10, 0xff5a8a, 0xff5a8a, 1, jumping);
    // swimmers: a ring, a race, a ball thrown up, a dog paddling
    swimmer(cr, 300, 380, 0.8, 0xffd8b8, 0xe8a040, 0xffd020, 1, waving);
    rubber_ring(cr, 300, 382, 40, 0xff5a5a, 0xffffff);
    swimmer(cr, 480, 450, 0.85, 0xc88a5a, 0x1a1008, 0x3a6ad0, 0, arms_up);
    ball(cr, 480, 350, 20, 0xffe040, 0x40b0ff);
    swimmer(cr, 640, 510, 0.9, 0xffd8b8, 0x6a4020, 0xe8402a, 2, balancing);
    swimmer(cr, 180, 480, 0.75, 0xe8b890, 0x3a2a20, 0xc070e0, 1, pointing);
    cairo_save(cr);
    rect(cr, 340, 440, 120, 80);
    cairo_clip(cr);
    sitting(cr, 390, 540, 0.6, dog_of(0xe0b070), false);
    cairo_restore(cr);
    path_ellipse(cr, 390, 522, 34, 8);
    set_hex(cr, 0xffffff);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    duck(cr, 560, 330, 0.8, 0xffe040, true, true);
    // the lifeguard's chair with a bear on watch
    for (int k = 0; k < 2; k++) line(cr, 740 + k * 40, 420, 748 + k * 24, 300, 0xffffff, 6);
    rect(cr, 736, 290, 56, 12);
    shaded(cr, 0xe8302a, 2.5);
    sitting(cr, 764, 292, 0.6, bear_of(0xa06a3a), true);
    blob(cr, 752, 262, 4, 3, 0xd0d0d8, 1.5);
    umbrella(cr, 764, 230, 0.5, 0xe8302a, 0xffffff);
    // on the deck: a sunbed and a cat in the shade, towels, an ice cream
    umbrella(cr, 110, 600, 0.9, 0x40b060, 0xffffff);
    poly(cr, {40, 580, 210, 580, 220, 560, 60, 560});
    shaded(cr, 0x40b0ff, 2.5);
    sitting(cr, 150, 572, 0.45, cat_of(0x9a9aa8), false);
    path_rounded_rect(cr, 260, 560, 110, 36, 6);
    shaded(cr, 0xff8ab0, 2.5);
    for (int i = 0; i < 3; i++) line(cr, 264, 568 + i * 10, 366, 568 + i * 10, 0xffffff, 3);
    kid(cr, 520, 600, 0.85, 0xffd8b8, 0xffd040, 0x40b0ff, 0x40b0ff, 0, running);
    poly(cr, {552, 536, 566, 536, 559, 560});
    flat(cr, 0xe8b060, 1.5);
    blob(cr, 559, 532, 9, 8, 0xff90c0, 1.5);
    for (int i = 0; i < 2; i++) blob(cr, 640 + i * 26, 584, 10, 6, 0xffd020, 2);
    path_rounded_rect(cr, 700, 548, 70, 40, 8);
    shaded(cr, 0xffffff, 2.5);
    for (int i = 0; i < 3; i++) blob(cr, 716 + i * 18, 546, 9, 9, i ? 0xffb0c8 : 0x8a5a3a, 1.5);
}

} // namespace bajki
