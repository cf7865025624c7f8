// Scenes of the children's set where everyone is busy: a football match, a
// rainy street, a building site and more, each with its own ground and sky.
#include "scenes.h"

namespace bajki {

namespace {

// Short strokes behind something moving fast, pointing away from `dir`.
void speed_lines(cairo_t *cr, double x, double y, double len, double dir, uint32_t c)
{
    for (int i = -1; i <= 1; i++) {
        double ox = x - std::sin(dir) * i * 10, oy = y + std::cos(dir) * i * 10;
        double l = len * (i == 0 ? 1.0 : 0.7);
        line(cr, ox - std::cos(dir) * 6, oy - std::sin(dir) * 6, ox - std::cos(dir) * l, oy - std::sin(dir) * l, c, 3);
    }
}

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

} // namespace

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

// Drops thrown up round a foot landing in a puddle.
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
    // the street: a café with an awning, houses, a flower shop
    const uint32_t walls[] = {0xf0c890, 0xb8d8f0, 0xf4b0b0, 0xc8e0a0, 0xe8d0f0};
    for (int i = 0; i < 5; i++) house(cr, 80 + i * 160, 330, 1.45, walls[i], vary(r, 0xa04a3a, 0.25), 0);
    // faces at the windows, watching the rain
    const animal at_window[] = {cat_of(0x9a9aa8), bunny_of(0xffffff), dog_of(0xe0b070), bear_of(0xa06a3a), mouse_of()};
    for (int i = 0; i < 5; i++) {
        double wx = 80 + i * 160 + (i % 2 ? -38 : 38) * 1.45 + (i % 2 ? 14 : -14);
        cairo_save(cr);
        rect(cr, wx - 14, 252, 28, 28);
        cairo_clip(cr);
        sitting(cr, wx, 300, 0.3, at_window[i], i % 2);
        cairo_restore(cr);
    }
    for (int i = 0; i < 5; i += 2) {
        // striped awnings over the shop doors
        double ax = 80 + i * 160;
        poly(cr, {ax - 50, 262, ax + 50, 262, ax + 60, 290, ax - 60, 290});
        shaded(cr, i == 2 ? 0x40a060 : 0xe8402a, 2.5);
        for (int k = 0; k < 5; k++) {
            poly(cr, {ax - 48 + k * 20, 262, ax - 38 + k * 20, 262, ax - 44 + k * 24, 290, ax - 56 + k * 24, 290});
            fill_only(cr, 0xffffff);
        }
    }
    // drainpipes spilling onto the pavement
    for (int i = 0; i < 4; i++) {
        double px = 160 + i * 160;
        line(cr, px, 230, px, 326, 0x6a7a88, 6);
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
    // a lamp post and a bench, a cat keeping dry under the café's awning
    lamp_post(cr, 330, 380, 1.1);
    sitting(cr, 80, 330, 0.45, cat_of(0xffa040), false);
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

} // namespace bajki
