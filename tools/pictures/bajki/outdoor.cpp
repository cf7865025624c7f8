// Scenes 1..28 of the children's set, and the skies, sea floors and rooms
// that many scenes share.
#include "scenes.h"

namespace bajki {

namespace {

// A long flat cloud: a streak with a few bumps on its top, outlined a little
// darker than the sky, and a shaded underside.
void streak(cairo_t *cr, double x, double y, double len, double h, uint32_t c, uint32_t underside, uint32_t edge)
{
    // The body and the three bumps are gathered into one path, so they are outlined and filled as
    // a single shape. The stroke comes first and the fill covers its inner half, which also hides
    // the lines where bumps and body cross. With a width of 3, about 1.5 units of edge colour stay
    // visible outside.
    path_rounded_rect(cr, x - len / 2, y - h / 2, len, h, h / 2);
    // The bumps sit at 0.25 and 0.03 of the length left of the middle and 0.19 right of it. For
    // len 100 that is -25, -3 and +19, so the cloud is slightly lopsided.
    for (int i = 0; i < 3; i++) path_ellipse(cr, x - len * 0.25 + i * len * 0.22, y - h * 0.45, len * 0.12, h * 0.7);
    set_hex(cr, edge);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    set_hex(cr, c);
    cairo_fill(cr);
    // The shade spans from 0.05 h to 0.47 h below the centre line, and the body ends at 0.5 h, so
    // a thin rim of the cloud colour stays visible beneath it. The earlier fill emptied the path,
    // so only the shade is painted here.
    path_rounded_rect(cr, x - len * 0.42, y + h * 0.05, len * 0.84, h * 0.42, h * 0.2);
    fill_only(cr, underside);
}

// Places up to three birds around x, at x - 20, x + 2 and x + 24, the second one 12 units lower so
// that they do not fly in a straight row.
void bird_flock(cairo_t *cr, pic_rng &r, double x, double y, uint32_t c)
{
    for (int i = 0; i < rng_int(r, 1, 3); i++)
        flying_bird(cr, x + i * 22 - 20, y + (i % 2) * 12, rng_real(r, 0.9, 1.3), c);
}

} // namespace

// Paints from back to front: gradient, bands, sun, then the clouds and birds chosen by look. A
// negative sx means there is no sun, and sy is then ignored. horizon must be above zero, because
// some looks divide by it, and scenes are expected to paint land or water over whatever lies below
// it.
void day_sky(cairo_t *cr, pic_rng &r, double horizon, uint32_t top, uint32_t bottom, sky_look look, double sx, double sy)
{
    sky(cr, top, bottom, horizon);
    // faint wide bands give the sky a shape of its own
    for (int i = 0; i < 4; i++) {
        // The band centres lie at 0.20, 0.42, 0.64 and 0.86 of the horizon height, so for a
        // horizon of 300 they are at 60, 126, 192 and 258. They come before the sun so that they
        // do not dull its disc.
        path_ellipse(cr, rng_real(r, 0, 800), horizon * (0.2 + 0.22 * i), rng_real(r, 180, 320), 26);
        fill_only(cr, 0xffffff, 0.18);
    }
    if (sx >= 0) sun(cr, sx, sy, 46, 0xffd21a, true);
    // Measures from the sun to the centre of a cloud or bird group, not to its edge, so a long
    // cloud may still reach in front of the disc. Without a sun the test is false everywhere and
    // the whole sky may be filled.
    auto near_sun = [&](double x, double y) { return sx >= 0 && std::hypot(x - sx, y - sy) < 95; };
    // The bird colour is derived from the top of the sky, pulled towards a dark blue and darkened
    // again, so that the birds stand out while still suiting the palette of the scene.
    uint32_t bird_c = darker(mix_hex(top, 0x203050, 0.6), 0.2);
    switch (look) {
    case puffy_clouds:
        scatter(r, 0, 0, 800, horizon - 30, 104, [&](double x, double y) {
            // Leaving before any random draw means that a skipped point uses up no numbers. Moving
            // the sun therefore changes the clouds drawn after the gap as well as the ones beside
            // it.
            if (near_sun(x, y)) return;
            // A draw of 0 gives birds and any other value gives a cloud. The cloud is white with a
            // slight tint of a random candy colour.
            if (rng_int(r, 0, 2)) cloud(cr, x, y + 10, rng_real(r, 0.55, 1.0), mix_hex(0xffffff, candy(r), 0.12));
            else bird_flock(cr, r, x, y, bird_c);
        });
        break;
    case streaky_clouds:
        // high thin clouds, a few small round ones and swallows between them
        scatter(r, 0, 0, 800, horizon - 20, 96, [&](double x, double y) {
            if (near_sun(x, y)) return;
            // The kind is drawn once and kept, because a fresh draw in each branch would change
            // the odds. Values 0 and 1 give a streak, 2 a small round cloud, and anything higher
            // birds.
            int k = rng_int(r, 0, 3);
            if (k < 2) {
                // All three colours come from the sky itself: the body is white with up to a
                // quarter of the top colour, the underside leans towards the horizon colour, and
                // the edge is the top colour mixed with ink.
                uint32_t c = mix_hex(0xffffff, top, rng_real(r, 0.0, 0.25));
                streak(cr, x, y, rng_real(r, 80, 170), rng_real(r, 12, 20), c, mix_hex(c, bottom, 0.6), mix_hex(top, ink, 0.3));
            } else if (k == 2) {
                cloud(cr, x, y + 10, rng_real(r, 0.35, 0.5), mix_hex(0xffffff, candy(r), 0.1));
            } else {
                bird_flock(cr, r, x, y, bird_c);
            }
        });
        break;
    case cloud_banks: {
        // heaped clouds along the horizon, a few small ones and gulls above
        for (double x = rng_real(r, -60, 0); x < 860; x += rng_real(r, 100, 230)) {
            // One scale is shared by the large cloud and its companion, which keeps the pair
            // overlapping at any size. At s = 1.2 the companion sits 60 units to the right and is
            // drawn at 0.84.
            double s = rng_real(r, 0.8, 1.4);
            // The bank is not tested against the sun, so a low sun can be covered by it. The
            // centres lie 30 to 70 units above the horizon, and land drawn later hides their lower
            // parts.
            cloud(cr, x, horizon - rng_real(r, 30, 70), s, mix_hex(0xffffff, top, rng_real(r, 0.0, 0.3)));
            if (rng_int(r, 0, 1)) cloud(cr, x + 50 * s, horizon - rng_real(r, 20, 50), s * 0.7, mix_hex(0xffffff, bottom, 0.2));
        }
        // Stopping 110 units above the horizon leaves room for the bank. With a horizon of 300
        // these clouds and gulls end at 190, while the bank centres start at 230.
        scatter(r, 0, 0, 800, horizon - 110, 110, [&](double x, double y) {
            if (near_sun(x, y)) return;
            if (rng_int(r, 0, 1)) cloud(cr, x, y + 10, rng_real(r, 0.4, 0.7), mix_hex(0xffffff, top, 0.1));
            else bird_flock(cr, r, x, y, rng_int(r, 0, 1) ? 0xffffff : bird_c);
        });
        break;
    }
    case evening_clouds:
        // long clouds lit pink and gold from below by the low sun
        scatter(r, 0, 0, 800, horizon - 20, 92, [&](double x, double y) {
            if (near_sun(x, y)) return;
            if (rng_int(r, 0, 3)) {
                // t grows from 0 at the top of the sky towards 1 at the horizon and steers both
                // colours below: the body goes from mauve to peach and the underside from orange
                // to yellow. At y = 150 under a horizon of 300, t is 0.5, halfway between them.
                double t = y / horizon;
                uint32_t c = mix_hex(0xb8a0d8, 0xffd0b0, t + rng_real(r, -0.15, 0.15));
                streak(cr, x, y, rng_real(r, 90, 190), rng_real(r, 12, 22), c, mix_hex(0xffa070, 0xffe080, t), mix_hex(c, ink, 0.45));
            } else {
                bird_flock(cr, r, x, y, 0x4a3050);
            }
        });
        break;
    case fleecy_clouds:
        // rows of small fleecy clouds, smaller and closer towards the horizon
        for (double y = 30; y < horizon - 30; y += rng_real(r, 44, 60)) {
            // k shrinks the clouds and the gaps between them together, so a row looks further away
            // without getting thinner. With a horizon of 420, k is about 0.97 at y = 30 and about
            // 0.63 at y = 390.
            double k = 1 - 0.4 * y / horizon;
            for (double x = rng_real(r, -40, 40); x < 840; x += rng_real(r, 90, 150) * k) {
                // The continue still runs the step of the inner loop, so the row carries on past
                // the sun with its usual gaps.
                if (near_sun(x, y)) continue;
                if (rng_int(r, 0, 4) == 0) bird_flock(cr, r, x, y, bird_c);
                else cloud(cr, x, y + rng_real(r, -8, 8), rng_real(r, 0.32, 0.48) * k, mix_hex(0xffffff, top, rng_real(r, 0.0, 0.2)));
            }
        }
        break;
    case overcast:
        // layer on layer of soft grey cloud, darker underneath
        for (int layer = 0; layer < 3; layer++)
            scatter(r, 0, layer * horizon * 0.25, 800, horizon - 20, 120 - layer * 14, [&](double x, double y) {
                // The grey darkens by 0.12 with each layer. The layers start at 0, a quarter and
                // half of the horizon height and are packed more tightly each time, so the lower
                // sky is covered by all three and ends up heaviest. Nothing here keeps clear of
                // the sun.
                uint32_t c = mix_hex(0xe8eaf0, 0x9aa0b0, rng_real(r, 0.1, 0.5) + layer * 0.12);
                if (rng_int(r, 0, 2)) cloud(cr, x, y + 10, rng_real(r, 0.7, 1.2), c);
                else streak(cr, x, y, rng_real(r, 110, 200), rng_real(r, 16, 24), c, darker(c, 0.12), mix_hex(c, ink, 0.35));
            });
        // The birds have a pass of their own after the three layers. Mixed into a layer, they
        // could be painted over by the clouds of the next one.
        scatter(r, 0, 0, 800, horizon - 60, 150, [&](double x, double y) { bird_flock(cr, r, x, y, 0x3a3a4a); });
        break;
    case dawn:
        // a clear morning: thin rosy wisps low down, birds setting out
        scatter(r, 0, 0, 800, horizon - 20, 78, [&](double x, double y) {
            if (near_sun(x, y)) return;
            int k = rng_int(r, 0, 3);
            // The wisp colour is drawn before the kind is looked at, so birds use up that random
            // number too. Moving it into the branches would change the rest of the sky for the
            // same generator state.
            uint32_t c = mix_hex(0xfff4f0, 0xffc0b8, rng_real(r, 0, 0.7));
            if (k < 2)
                streak(cr, x, y, rng_real(r, 60, 130), rng_real(r, 8, 13), c, mix_hex(c, 0xffe0a0, 0.6), mix_hex(c, ink, 0.3));
            else if (k == 2)
                cloud(cr, x, y + 8, rng_real(r, 0.3, 0.45), c);
            else
                bird_flock(cr, r, x, y, bird_c);
        });
        break;
    }
}

// Night counterpart of day_sky, with the same order from back to front. A negative mx leaves out
// the moon, and my is then ignored.
void night_sky(cairo_t *cr, pic_rng &r, double horizon, uint32_t top, uint32_t bottom, double mx, double my)
{
    sky(cr, top, bottom, horizon);
    for (int i = 0; i < 4; i++) {
        path_ellipse(cr, rng_real(r, 0, 800), horizon * (0.15 + 0.22 * i), rng_real(r, 160, 300), 20);
        fill_only(cr, 0xffffff, 0.07);
    }
    // The stars come before the moon, so the disc covers the ones behind it and its glow lies over
    // those close by.
    starry(cr, r, 0, horizon, 46);
    if (mx >= 0) {
        path_ellipse(cr, mx, my, 80, 80);
        fill_only(cr, 0xfff4c0, 0.15);
        moon(cr, mx, my, 46);
    }
}

// Draws a ridge of sand at about y0 and litters it down to the bottom edge at 600. Call it after
// the water, and draw animals and weeds after it if they are to stand on the sand.
void sea_floor(cairo_t *cr, pic_rng &r, double y0, uint32_t sand_c)
{
    hill(cr, y0, 14, rng_real(r, 0, 6), 2.2, sand_c);
    scatter(r, 0, y0 + 20, 800, 600, 48, [&](double x, double y) {
        // One draw decides the kind: 0, 1 and 2 give a shell, a rock or a starfish, and the
        // remaining values give a small dark grain. The grains are a darker shade of sand_c, so
        // they suit any sand colour.
        int k = rng_int(r, 0, 5);
        if (k == 0) shell(cr, x, y, 0.8, shell_colour(r));
        else if (k == 1) rock(cr, x, y, 0.4, vary(r, 0x9a8a7a, 0.2));
        else if (k == 2) starfish(cr, x, y, 0.45, candy(r), rng_real(r, 0, 1));
        else {
            path_ellipse(cr, x, y, 3, 2.5);
            fill_only(cr, darker(sand_c, 0.3));
        }
    });
}

// Paints the wall, a plank floor from y_floor down and a skirting board over the join. It covers
// the whole canvas, so it has to come first in a scene, with furniture and figures after it.
void room(cairo_t *cr, pic_rng &r, double y_floor, uint32_t wall_c, uint32_t wood)
{
    wall(cr, r, y_floor, wall_c, wood);
    planks(cr, r, 0, y_floor, 800, 600, 34, wood);
    // The board runs from 12 above the floor line to 2 below it, which hides the seam between wall
    // and planks. Starting at -5 with a width of 810 puts its end outlines outside the 800 wide
    // canvas.
    cairo_rectangle(cr, -5, y_floor - 12, 810, 14);
    shaded(cr, lighter(wood, 0.2), 2.5);
}

void tiled_room(cairo_t *cr, pic_rng &r, double y_floor, uint32_t wall_c, uint32_t wood, uint32_t a, uint32_t b)
{
    // Same order as in room, but the floor is laid in tiles of the colours a and b, and wood only
    // colours the wall trim and the skirting board.
    wall(cr, r, y_floor, wall_c, wood);
    tiles(cr, r, 0, y_floor, 800, 600, 46, a, b);
    cairo_rectangle(cr, -5, y_floor - 12, 810, 14);
    shaded(cr, lighter(wood, 0.2), 2.5);
}

namespace outdoor {

void bubbles(cairo_t *cr, pic_rng &r, double y0, double y1, double step)
{
    // Each scattered point starts a short chain of up to three bubbles, each 7 units further right
    // and 16 higher than the last. A chain can therefore rise up to 32 units above y0, plus the
    // radius of its top bubble.
    scatter(r, 0, y0, 800, y1, step, [&](double x, double y) {
        for (int i = 0; i < rng_int(r, 1, 3); i++) bubble(cr, x + i * 7, y - i * 16, rng_real(r, 3, 8));
    });
}

// As in the other scenes, later calls paint over earlier ones, so the order runs roughly from sky
// to foreground and moving a call changes what hides what. All random choices come from the one
// generator r, so adding a draw also alters what is drawn after it.
void farm(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0x56b4f0, 0xc8ecff, puffy_clouds, 90, 80);
    hill(cr, 250, 30, 0.5, 1.2, 0x9ad860);
    hill(cr, 330, 22, 2.0, 1.6, 0x6cc24a);
    ground(cr, r, 340, 0xb89a6a, farmyard);
    barn(cr, 600, 380, 1.35, 0xd8402a);
    haystack(cr, 740, 400, 0.8);
    tree(cr, 60, 340, 1.4, 0x4aa83a, 3, r);
    fence(cr, 0, 470, 420, 56, 0xf0e0c0);
    standing(cr, 200, 520, 1.35, cow_of(), false);
    sheep(cr, 390, 440, 0.85, 0xffffff, true);
    sitting(cr, 430, 585, 0.95, pig_of(), false);
    hen(cr, 620, 560, 0.85, 0xffffff, true);
    chick(cr, 700, 580, 0.8, true);
    chick(cr, 740, 560, 0.7, false);
    sitting(cr, 80, 590, 0.8, cat_of(0xffa040), false);
    // a girl hurries out with a pail of feed, the farm dog bounding ahead
    kid(cr, 540, 590, 0.9, 0xffd8b8, 0xe8a040, 0x40b060, 0x3a5ab0, 1, running);
    // The pail is 26 units wide at the rim and centred on x = 573. The handle below uses that
    // centre and a radius of 13, so its ends meet the corners of the rim.
    poly(cr, {560, 528, 586, 528, 582, 552, 564, 552});
    shaded(cr, 0x8a9aaa, 2);
    // Starting a new sub-path stops cairo from joining an earlier current point to the start of
    // the arc with a straight line. From pi to 2 pi, with y pointing down, the arc runs over the
    // top.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 573, 528, 13, M_PI, 2 * M_PI);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    blob(cr, 573, 528, 12, 3, 0xffd040, 1);
    standing(cr, 320, 600, 0.55, dog_of(0xe0b070), true);
    speed_lines(cr, 354, 578, 30, M_PI, 0x8a6a40);
}

void sea(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 230, 0x4ab0f0, 0xd0f0ff, streaky_clouds);
    // The sky goes down to 230 and the water starts at 220, so no gap can show between them. This
    // water ends in the same blue that the deep water starts with, so the two gradients meet
    // without a jump at 300.
    water(cr, r, 220, 300, 0x40b8e8, 0x2a90d0);
    deep_water(cr, r, 300, 600, 0x2a90d0, 0x1a5aa8);
    line(cr, -10, 300, 810, 300, 0xffffff, 3);
    boat(cr, 300, 240, 1.2, 0xe8402a, 0xffffff, false);
    boat(cr, 620, 232, 0.7, 0x3a8ae0, 0xffe040, true);
    for (int i = 0; i < 3; i++) flying_bird(cr, 480 + i * 30, 120 + (i % 2) * 14, 1.2, 0x3a4a6a);
    const uint32_t fc[] = {0xffa020, 0xff5a8a, 0xffe040, 0x60e060, 0xc080ff, 0x40e0e0, 0xff7040, 0xa0ff60};
    const uint32_t sc[] = {0xffffff, 0xffe040, 0x3a80ff, 0xff5a5a, 0xffffff, 0xff80c0, 0x2a4aa0, 0xffffff};
    for (int i = 0; i < 8; i++) {
        // Two rows of four fish: columns are 200 apart, the second row is 130 lower and 90 further
        // right, and odd fish hang 30 lower. Fish 5 lands at 60 + 200 + 90 = 350 and 340 + 130 +
        // 30 = 500. Both colour tables need an entry for each of the eight.
        double x = 60 + (i % 4) * 200 + (i / 4) * 90, y = 340 + (i / 4) * 130 + (i % 2) * 30;
        fish(cr, x, y, rng_real(r, 0.8, 1.2), fc[i], sc[i], i % 3 == 0);
    }
    sea_floor(cr, r, 560, 0xf0d890);
    whale(cr, 660, 520, 0.9, 0x5a7ad0, true);
    jellyfish(cr, 250, 430, 0.6, 0xffb0e0);
    turtle(cr, 450, 530, 0.6, 0x5aa040, false);
    octopus(cr, 110, 590, 0.7, 0xff7aa0);
    seaweed(cr, 260, 600, 0.9, 0x3aa84a, 0.3);
    seaweed(cr, 420, 600, 1.1, 0x5ac060, 1.5);
    crab(cr, 350, 590, 0.7, 0xff5030);
    bubbles(cr, r, 260, 560, 140);
}

void forest(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 220, 0x70c0f0, 0xe0f8ff, streaky_clouds);
    hill(cr, 220, 25, 0.3, 1.4, 0x7ac060);
    // Nine trees 95 units apart cover the width from 20 to 780. Odd ones stand 12 lower and have
    // another shape, and the small random shift breaks up the even spacing.
    for (int i = 0; i < 9; i++) tree(cr, 20 + i * 95 + rng_real(r, -15, 15), 300 + (i % 2) * 12, 1.0, vary(r, 0x3a8a3a, 0.2), 1 + (i % 2), r);
    hill(cr, 330, 16, 2.1, 2.0, 0x5aa848);
    ground(cr, r, 340, 0x5a9a40, forest_floor);
    tree(cr, 90, 470, 1.9, 0x4aa83a, 0, r);
    tree(cr, 730, 470, 1.8, 0x3a9a3a, 1, r);
    // The owl shares its x with the big tree on the left and comes after it, so it appears in
    // front of the crown.
    owl(cr, 90, 330, 0.5, 0xa07050);
    sitting(cr, 250, 560, 1.0, fox_of(), false);
    // the bunny hops across the clearing
    cairo_move_to(cr, 520, 520);
    // The curve traces the hop from the take-off point at 520 on the right to 440, just short of
    // where the bunny is drawn.
    cairo_curve_to(cr, 500, 460, 460, 450, 440, 470);
    set_hex(cr, 0xffffff);
    cairo_set_line_width(cr, 2.5);
    cairo_set_dash(cr, (const double[]){6, 6}, 2, 0);
    cairo_stroke(cr);
    // The dash pattern belongs to the cairo context and outlives the stroke. Without this reset,
    // outlines drawn later could come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_save(cr);
    // Moving the origin to the bunny's foot point first makes it turn about its feet instead of
    // the corner of the canvas. The negative angle of about 20 degrees tips its head to the left,
    // the way it is hopping.
    cairo_translate(cr, 420, 490);
    cairo_rotate(cr, -0.35);
    sitting(cr, 0, 0, 0.8, bunny_of(0xd8c8b8), true);
    cairo_restore(cr);
    sitting(cr, 560, 580, 1.1, bear_of(0xa06a3a), false);
    mushroom(cr, 350, 590, 0.7, 0xe8302a);
    mushroom(cr, 660, 560, 0.5, 0xff9a30);
    hedgehog(cr, 680, 600, 0.7, true);
    squirrel(cr, 200, 420, 0.7, false);
    butterfly(cr, 470, 400, 0.8, 0xff80c0, 0xffe040);
}

void space(cairo_t *cr, pic_rng &r)
{
    // The night sky fills the canvas down to 600 because there is no ground, and the -1 leaves out
    // the moon.
    night_sky(cr, r, 600, 0x100a3a, 0x3a1a6a, -1, 0);
    planet(cr, 130, 120, 60, 0xff9a40, true);
    planet(cr, 680, 450, 80, 0x40a0ff, false);
    planet(cr, 650, 100, 30, 0xff6ab0, false);
    planet(cr, 340, 300, 22, 0x80e060, true);
    blob(cr, 120, 560, 170, 90, 0xc8c0b0, 3);
    for (int i = 0; i < 5; i++) blob(cr, 40 + i * 45, 520 + (i % 2) * 30, 14, 7, 0xa8a090, 1.5);
    rocket(cr, 430, 330, 1.5, 0xf0f0f0, 0xe8302a, 0.35);
    // an astronaut floats on her line outside the rocket, waving
    cairo_move_to(cr, 400, 300);
    cairo_curve_to(cr, 380, 360, 320, 330, 300, 380);
    set_hex(cr, 0xe8e8f0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    // The figure and her helmet share this moved and tilted frame, so they turn as one. The helmet
    // is centred 50 units above her foot point, and that distance has to change along with her
    // scale of 0.6.
    cairo_translate(cr, 290, 400);
    cairo_rotate(cr, 0.5);
    kid(cr, 0, 40, 0.6, 0xffd8b8, 0xe8a040, 0xf4f4f8, 0xf4f4f8, 1, waving);
    path_ellipse(cr, 0, -10, 17, 17); // the helmet's glass, seen through
    fill_only(cr, 0xbfe8ff, 0.35);
    path_ellipse(cr, 0, -10, 17, 17);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    path_ellipse(cr, -7, -18, 4, 2.5);
    fill_only(cr, 0xffffff, 0.7);
    cairo_restore(cr);
    alien(cr, 150, 490, 0.8, 0x60e080);
    alien(cr, 250, 520, 0.6, 0xff80c0);
    for (int i = 0; i < 3; i++) {
        // a little flying saucer
        double x = 520 + i * 90, y = 250 - i * 60;
        // The dome is drawn before the wide dish so that the dish hides its lower part.
        blob(cr, x, y - 8, 14, 12, 0xbff0ff, 2);
        blob(cr, x, y, 30, 9, candy(r), 2.5);
    }
    for (int i = 0; i < 5; i++) star(cr, 60 + i * 160, 300 + (i % 2) * 90, 16, 0xffe060, 0.3 * i);
    // a comet and two small moons
    cairo_move_to(cr, 470, 460);
    cairo_line_to(cr, 600, 420);
    cairo_line_to(cr, 480, 480);
    cairo_close_path(cr);
    flat(cr, 0xa0e0ff, 2);
    star(cr, 470, 470, 18, 0xffffff);
    planet(cr, 80, 260, 26, 0xc0a0ff, false);
    planet(cr, 740, 250, 20, 0xffd060, false);
}

void train(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0x60c0ff, 0xe8f8ff, streaky_clouds);
    hill(cr, 250, 40, 0.2, 1.3, 0xa0d870);
    for (int i = 0; i < 5; i++) tree(cr, 60 + i * 170, 270 + (i % 2) * 10, 0.7, vary(r, 0x4aa83a, 0.2), i % 3 == 0 ? 1 : 0, r);
    hill(cr, 330, 12, 1.5, 2.0, 0x7ac858);
    cairo_rectangle(cr, -5, 418, 810, 10);
    flat(cr, 0x8a6a5a, 2);
    // A sleeper every 26 units along the whole width. They start at y = 428, exactly where the
    // rail strip above ends.
    for (int x = 0; x < 800; x += 26) {
        cairo_rectangle(cr, x, 428, 14, 8);
        flat(cr, 0x7a5030, 1.5);
    }
    locomotive(cr, 640, 425, 1.2, 0xe8402a);
    // The wagons are coupled about 145 units apart, and the first sits 195 behind the engine,
    // which is longer and drawn larger. The passengers below are placed by hand, so moving a wagon
    // means moving its rider too.
    wagon(cr, 445, 425, 1.1, 0x3a8ae0);
    wagon(cr, 300, 425, 1.1, 0xffc020);
    wagon(cr, 155, 425, 1.1, 0x60c060);
    wagon(cr, 10, 425, 1.1, 0xc070e0);
    sitting(cr, 420, 360, 0.5, bear_of(0xa06a3a), false);
    sitting(cr, 470, 360, 0.45, bunny_of(0xffffff), false);
    sitting(cr, 290, 360, 0.5, pig_of(), false);
    sitting(cr, 150, 360, 0.5, lion_of(), false);
    sitting(cr, 20, 360, 0.5, cat_of(0x9a9aa8), false);
    // The field starts at 450, below the sleepers, which end at 436, so it leaves the track clear
    // and gives the front figures their own ground.
    ground(cr, r, 450, 0xa87a4a, ploughed_field);
    kid(cr, 120, 580, 0.9, 0xffd8b8, 0x6a4020, 0xff4a6a, 0x3a5ab0, 0, waving);
    sitting(cr, 560, 590, 0.8, dog_of(0xf0f0f0), false);
    standing(cr, 700, 580, 0.9, cow_of(), true);
}

void circus(cairo_t *cr, pic_rng &r)
{
    // the big top inside: stripes fanning from the top, a ring of sawdust
    sunburst(cr, 400, -60, 0xe83a4a, 0xfff0e0, 22, 380);
    bunting(cr, r, 0, 40, 800, 40, 60);
    bunting(cr, r, 0, 140, 800, 140, 50);
    sand(cr, r, 380, 600, 0xe8b070, ring_sand);
    // Only the outline of the ellipse is stroked, so the sawdust shows inside the ring. It comes
    // before the performers so that they stand in front of its kerb.
    path_ellipse(cr, 400, 520, 380, 70);
    set_hex(cr, 0xe8302a);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    // The top of the ball is at 470 - 44 = 426 and the elephant's foot point is at 430, so the
    // feet overlap the ball slightly and it seems to stand on it.
    ball(cr, 230, 470, 44, 0x3a8ae0, 0xffe040);
    elephant(cr, 230, 430, 0.9, 0xa8b0c8, false);
    path_rounded_rect(cr, 505, 510, 110, 40, 10);
    shaded(cr, 0x40a0ff, 3);
    blob(cr, 560, 512, 58, 14, 0xffd040, 3);
    sitting(cr, 560, 520, 1.1, lion_of(), true);
    clown(cr, 400, 590, 1.1, 0x60c060, 0xff6a20);
    clown(cr, 720, 590, 0.9, 0xc070e0, 0x40b0ff);
    sheep(cr, 90, 590, 0.8, 0xffe0f0, false);
    // The rope lies at y = 200, the same height as the child's foot point in the next call, so the
    // two have to move together.
    line(cr, 250, 200, 550, 200, ink, 3);
    kid(cr, 400, 200, 0.8, 0xffd8b8, 0x3a2a20, 0xff60a0, 0xff60a0, 1, balancing);
    for (int i = 0; i < 4; i++) star(cr, 100 + i * 200, 270 + (i % 2) * 40, 14, 0xffe040, i);
}

void winter(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0x7aa8e0, 0xe0ecff, cloud_banks);
    hill(cr, 260, 50, 0.7, 1.1, 0xe8f0ff);
    for (int i = 0; i < 6; i++) tree(cr, 40 + i * 140 + rng_real(r, -20, 20), 300 - (i % 2) * 20, 0.8, vary(r, 0x2a7a4a, 0.15), 1, r);
    house(cr, 640, 380, 1.2, 0xe8b070, 0xb03a2a, 0);
    snow_ground(cr, r, 380, 600);
    // Five overlapping puffs, 20 units apart from 600 to 680, lie centred over the house at 640
    // and make the snow on its roof.
    for (int i = 0; i < 5; i++) blob(cr, 600 + i * 20, 234, 18, 9, 0xffffff, 2);
    snowman(cr, 330, 560, 1.3, 0xe8302a, 0x2a2a3a);
    sitting(cr, 70, 410, 0.75, fox_of(), false);
    tree(cr, 200, 400, 0.7, 0x3a8a5a, 1, r);
    path_rounded_rect(cr, 220, 380, 60, 14, 6);
    flat(cr, 0xe8402a, 2.5);
    kid(cr, 140, 540, 1.0, 0xffd8b8, 0xffd040, 0x3a8ae0, 0x2a3a6a, 2, pointing);
    blob(cr, 230, 450, 9, 9, 0xffffff, 2); // a snowball on its way to the snowman
    speed_lines(cr, 230, 450, 30, -0.3, 0x9ab0d0);
    penguin(cr, 500, 560, 0.8, 0x40c060, false);
    sitting(cr, 620, 580, 0.9, bunny_of(0xffffff), true);
    tree(cr, 760, 560, 1.4, 0x2a7a4a, 1, r);
    // The flakes come last and cover the whole canvas, so the snow falls in front of the figures
    // as well as behind the scene's edges.
    scatter(r, 0, 0, 800, 600, 70, [&](double x, double y) { snowflake(cr, x, y, rng_real(r, 4, 8), 0xffffff); });
}

void bus_stop(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 330, 0x70c0f0, 0xe8f4ff, cloud_banks);
    const uint32_t walls[] = {0xf0c890, 0xb8d8f0, 0xf4b0b0, 0xc8e0a0, 0xe8d0f0};
    // Five houses stand 165 units apart, and a tree fills each of the four gaps close to the
    // midpoint. The test on i leaves out a fifth tree, which would stand at 822, outside the
    // canvas.
    for (int i = 0; i < 5; i++) {
        house(cr, 80 + i * 165, 340, 1.15, walls[i], vary(r, 0xc04a3a, 0.25), 0);
        if (i < 4) tree(cr, 162 + i * 165, 345, 0.75, vary(r, 0x4aa83a, 0.15), i % 2 ? 0 : 4, r);
    }
    cobbles(cr, r, 0, 340, 800, 420, 30, 0xd8d0c4);
    road(cr, 420, 560, 0x5a5a6a);
    cobbles(cr, r, 0, 560, 800, 600, 40, 0xd8d0c0);
    // a zebra crossing with a duck family on it
    for (int i = 0; i < 5; i++) {
        cairo_rectangle(cr, 40, 430 + i * 26, 150, 14);
        flat(cr, 0xf8f8f0, 1.5);
    }
    duck(cr, 90, 500, 0.7, 0xffffff, true, false);
    for (int i = 0; i < 3; i++) chick(cr, 130 + i * 30, 506 + (i % 2) * 8, 0.45, true);
    traffic_light(cr, 22, 420, 0.9);
    // the shelter at the stop
    for (int i = 0; i < 2; i++) line(cr, 230 + i * 110, 410, 230 + i * 110, 300, ink, 6);
    cairo_rectangle(cr, 234, 312, 102, 70);
    fill_only(cr, 0xd8f0ff, 0.6);
    cairo_rectangle(cr, 216, 292, 140, 16);
    shaded(cr, 0x3a8a5a, 2.5);
    cairo_rectangle(cr, 244, 370, 84, 10);
    shaded(cr, 0xc08a50, 2);
    line(cr, 380, 410, 380, 290, 0x6a6a78, 5);
    blob(cr, 380, 280, 20, 20, 0xffffff, 3);
    blob(cr, 380, 280, 14, 14, 0x3a9a5a, 0);
    rect(cr, 372, 274, 16, 10);
    flat(cr, 0xffffff, 1);
    kid(cr, 262, 412, 0.8, 0xffd8b8, 0xffd040, 0xff5a8a, 0xff5a8a, 1, waving);
    sitting(cr, 310, 410, 0.5, dog_of(0xc08050), false);
    // the bus pulls in, full of passengers
    const double bx = 420, by = 290, bw = 360, bh = 170;
    path_rounded_rect(cr, bx, by, bw, bh, 22);
    shaded(cr, 0xffc020, 3);
    cairo_rectangle(cr, bx + 2, by + 112, bw - 4, 16);
    fill_only(cr, 0xe8402a);
    const uint32_t fur[] = {0xb07a4a, 0xffffff, 0xffa040, 0x9a9aa8, 0xe0b070};
    for (int i = 0; i < 5; i++) {
        // The windows are 48 wide and 58 apart. The last one ends at bx + 296, which leaves 10
        // units before the door at bx + 306, so a sixth would run into the door.
        double wx = bx + 16 + i * 58, wy = by + 20;
        cairo_rectangle(cr, wx, wy, 48, 56);
        flat(cr, 0xbfe8ff, 2.5);
        cairo_save(cr);
        cairo_rectangle(cr, wx, wy, 48, 56);
        // The rider's foot point lies 86 below the top of a window only 56 high, so the clip cuts
        // the animal off at the sill and just its upper part looks out.
        cairo_clip(cr);
        const animal rider[] = {bear_of(fur[0]), bunny_of(fur[1]), fox_of(), cat_of(fur[3]), dog_of(fur[4])};
        sitting(cr, wx + 24, wy + 86, 0.55, rider[i], i % 2);
        line(cr, wx + 8, wy + 8, wx + 20, wy + 20, 0xffffff, 3);
        // Restoring lifts the clip before the next window is drawn. Without it the clips would
        // intersect, and the later windows would come out empty.
        cairo_restore(cr);
        // The clip used up the path, so the rectangle is built again. The frame is stroked a
        // second time because the rider may have painted over the inner half of the first line.
        cairo_rectangle(cr, wx, wy, 48, 56);
        set_hex(cr, ink);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // the open door and the driver in front
    cairo_rectangle(cr, bx + 306, by + 20, 40, 120);
    flat(cr, 0x5a6a7a, 2.5);
    cairo_rectangle(cr, bx + 310, by + 24, 14, 60);
    flat(cr, 0xbfe8ff, 1.5);
    blob(cr, bx + bw - 4, by + 150, 8, 10, 0xfff2a0, 2);
    path_rounded_rect(cr, bx + 150, by + bh - 22, 60, 16, 3);
    flat(cr, 0xffffff, 2);
    // The wheels come after the body so that they cover its lower edge. They sit 220 apart, at 490
    // and 710 for the present bx.
    for (int i = 0; i < 2; i++) wheel(cr, bx + 70 + i * 220, by + bh + 2, 30, 0xc0c0c8);
    kid(cr, 560, 595, 1.0, 0xe8b890, 0x2a1a10, 0x40b0ff, 0x2a3a6a, 2, pointing);
    sitting(cr, 660, 598, 0.7, cat_of(0x3a3a3a), true);
    flower(cr, 470, 596, 1.2, 0xff5a8a, 0xffe040, 0);
    bench(cr, 300, 600, 0.7, 0xc08a50);
    // a girl scoots along the pavement to catch the bus
    line(cr, 366, 590, 440, 590, ink, 6);
    line(cr, 366, 590, 440, 590, 0x40c0a0, 3);
    wheel(cr, 370, 594, 7, 0xdddddd);
    wheel(cr, 438, 594, 7, 0xdddddd);
    line(cr, 438, 590, 432, 524, 0x5a5a6a, 4);
    line(cr, 420, 522, 446, 526, ink, 4);
    kid(cr, 400, 584, 0.8, 0xc88a5a, 0x1a1008, 0xffd020, 0x3a5ab0, 1, pointing);
    speed_lines(cr, 368, 548, 24, 0, 0x8a8a98);
    lamp_post(cr, 760, 600, 1.2);
    // a fire hydrant and a pigeon at the kerb
    path_rounded_rect(cr, 506, 562, 22, 38, 6);
    shaded(cr, 0xe8302a, 2.5);
    blob(cr, 517, 562, 14, 6, 0xe8302a, 2.5);
    blob(cr, 504, 578, 5, 5, 0xe8302a, 2);
    blob(cr, 530, 578, 5, 5, 0xe8302a, 2);
    bird(cr, 236, 598, 0.4, 0x8a8aa0, 0x6a6a80, false);
}

void beach(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 220, 0x40b0ff, 0xd8f4ff, puffy_clouds, 110, 70);
    water(cr, r, 210, 330, 0x3ac0e8, 0x1a8ad0);
    boat(cr, 580, 260, 0.7, 0xffffff, 0xff5a5a, true);
    cairo_move_to(cr, -5, 330);
    // The foam edge is a sine wave 6 units high, sampled every 20 units, and one full wave is
    // about 126 units long. The strip is closed at y = 345, exactly where the sand begins, so no
    // water shows between them.
    for (int x = 0; x <= 810; x += 20) cairo_line_to(cr, x, 330 + 6 * std::sin(x * 0.05));
    cairo_line_to(cr, 810, 345);
    cairo_line_to(cr, -5, 345);
    cairo_close_path(cr);
    flat(cr, 0xffffff, 2);
    sand(cr, r, 345, 600, 0xf4d890, beach_sand);
    umbrella(cr, 160, 480, 1.4, 0xff4a5a, 0xffffff);
    path_rounded_rect(cr, 80, 470, 150, 40, 8);
    shaded(cr, 0x40b0ff, 2.5);
    sandcastle(cr, 420, 500, 1.2);
    crab(cr, 300, 560, 0.8, 0xff5a3a);
    ball(cr, 600, 420, 30, 0xffe040, 0xff5a8a);
    kid(cr, 560, 590, 1.0, 0xe8b890, 0x2a1a10, 0xffa020, 0x3a8ae0, 0, pointing);
    // his sister jumps the waves where they run up the sand
    kid(cr, 300, 332, 0.7, 0xffd8b8, 0xe8a040, 0xff5a8a, 0xff5a8a, 1, jumping);
    splash(cr, 300, 344, 0.8);
    starfish(cr, 720, 560, 0.9, 0xff8a40, 0.2);
    shell(cr, 250, 590, 1.0, 0xffb0c8);
    palm(cr, 740, 420, 1.3, true);
}

void dinosaurs(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0xffb070, 0xfff0c0, evening_clouds);
    volcano(cr, 620, 300, 1.2, 0x8a6a5a);
    hill(cr, 300, 20, 0.4, 1.5, 0xa0c860);
    palm(cr, 60, 380, 1.2, false);
    ground(cr, r, 320, 0xc8b060, savanna);
    dino(cr, 300, 470, 1.5, 0x60c080, 0x3a8a5a, 0, false);
    dino(cr, 600, 560, 1.2, 0xff8a50, 0xffe040, 1, true);
    dino(cr, 120, 590, 0.6, 0xc080ff, 0x8a50c0, 1, false);
    // Three eggs side by side, 26 units apart, with the middle one blue.
    for (int i = 0; i < 3; i++) blob(cr, 420 + i * 26, 580, 12, 15, i == 1 ? 0xa0e0ff : 0xfff0d0, 2.5);
    // a pterosaur glides over the plain, its crest and wings spread
    cairo_save(cr);
    // The pterosaur is drawn around its own origin, so it can be moved, or tilted about its body,
    // by changing only this line and the next.
    cairo_translate(cr, 380, 64);
    cairo_rotate(cr, -0.12);
    // Both wings are closed shapes in one path and mirror each other about x = 0, so they are
    // painted together in one colour. A change to one wing has to be repeated with the signs of x
    // reversed in the other.
    cairo_move_to(cr, -8, 0);
    cairo_curve_to(cr, -40, -30, -80, -34, -110, -20);
    cairo_curve_to(cr, -80, -10, -50, 4, -8, 10);
    cairo_close_path(cr);
    cairo_move_to(cr, 8, 0);
    cairo_curve_to(cr, 40, -30, 80, -34, 110, -20);
    cairo_curve_to(cr, 80, -10, 50, 4, 8, 10);
    cairo_close_path(cr);
    shaded(cr, 0xc86a50, 2.5);
    // The body covers the wing roots, and further down the head covers the inner ends of crest and
    // beak, which is why these parts are drawn in this order.
    path_ellipse(cr, 0, 4, 12, 16);
    shaded(cr, 0xd88a60, 2.5);
    poly(cr, {8, -26, 34, -40, 14, -16});
    shaded(cr, 0xffc040, 2);
    poly(cr, {-4, -24, -44, -14, -4, -12});
    shaded(cr, 0xffe0a0, 2);
    blob(cr, 2, -18, 11, 10, 0xd88a60, 2.5);
    blob(cr, -1, -21, 2.5, 2.5, ink, 0);
    cairo_restore(cr);
    flying_bird(cr, 470, 130, 1.6, 0x6a3a3a);
    palm(cr, 760, 480, 1.1, true);
}

void balloons(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 420, 0x80d0ff, 0xfff8e0, fleecy_clouds);
    for (int i = 0; i < 7; i++) {
        double x = 40 + i * 120, h = rng_real(r, 130, 200);
        // The scale follows the random height: 130 gives 1.04 and 200 gives 1.6, so the roofs end
        // at different levels while all the houses keep their feet at 500.
        house(cr, x, 500, h / 125, candy(r), vary(r, 0xc04a3a, 0.2), 0);
    }
    lawn(cr, r, 500, 0x7ac858);
    cairo_rectangle(cr, -5, 500, 810, 6);
    flat(cr, 0x6aa848, 1.5);
    kid(cr, 400, 590, 1.2, 0xffd8b8, 0xff8a30, 0x60c060, 0x3a5ab0, 1, arms_up);
    for (int i = 0; i < 22; i++) {
        // Multiplying by 151 and wrapping at 720 spreads the balloons across the width without
        // putting two on the same base x: 0, 151, 302, 453, 604, then 35. The heights step through
        // six rows 62 apart, and the random part hides the pattern.
        double x = 40 + (i * 151) % 720 + rng_real(r, -20, 20), y = 60 + (i % 6) * 62 + rng_real(r, -15, 15);
        balloon(cr, x, y, rng_real(r, 22, 32), candy(r), rng_real(r, 40, 80));
    }
}

void bath_time(cairo_t *cr, pic_rng &r)
{
    tiles(cr, r, 0, 0, 800, 470, 50, 0xd8f4f4, 0xb8e4ec);
    tiles(cr, r, 0, 470, 800, 600, 65, 0xffe0a0, 0xf0c880);
    // a mirror over a shelf of bottles, a small frosted window
    path_rounded_rect(cr, 50, 40, 150, 120, 20);
    shaded(cr, 0xc8e8f8, 3);
    line(cr, 80, 70, 120, 110, 0xffffff, 6);
    line(cr, 110, 60, 160, 110, 0xffffff, 4);
    for (int i = 0; i < 5; i++) {
        double x = 50 + i * 34, h = rng_real(r, 34, 52);
        // The top is set to 220 - h and the height to h, so each bottle ends at 220, on the shelf,
        // however tall it is. The cap reaches 2 units into the bottle so that no gap shows.
        path_rounded_rect(cr, x, 220 - h, 24, h, 7);
        shaded(cr, candy(r), 2);
        rect(cr, x + 7, 214 - h, 10, 8);
        flat(cr, vary(r, 0xffffff, 0.1), 1.5);
    }
    shelf(cr, 30, 220, 200, 0xf0f0f0);
    window(cr, 600, 40, 140, 110, 0xffffff, 0xe0f0ff, false);
    // a towel on its rail, a toothbrush cup
    line(cr, 610, 210, 760, 210, 0xb0b8c0, 7);
    // The towels start 4 units above the rail and are drawn after it, so they seem to hang over
    // it.
    path_rounded_rect(cr, 624, 206, 60, 120, 6);
    shaded(cr, 0xff8a8a, 2.5);
    for (int i = 0; i < 3; i++) line(cr, 628, 300 + i * 8, 680, 300 + i * 8, 0xffffff, 3);
    path_rounded_rect(cr, 696, 206, 50, 90, 6);
    shaded(cr, 0x60b0ff, 2.5);
    path_rounded_rect(cr, 250, 180, 30, 40, 6);
    shaded(cr, 0xffd040, 2);
    line(cr, 258, 184, 252, 150, 0x40c060, 4);
    line(cr, 270, 184, 278, 154, 0xff5a8a, 4);
    shelf(cr, 236, 220, 60, 0xf0f0f0);
    // the child in the tub, behind its front
    // a row of darker tiles runs round the room
    for (int i = 0; i < 16; i++) {
        cairo_rectangle(cr, i * 50, 250, 50, 25);
        flat(cr, i % 2 ? 0x3a9ab0 : 0x5ab8c8, 1.5);
    }
    // ducks and a plant on a high shelf, a lamp
    for (int i = 0; i < 4; i++) duck(cr, 330 + i * 52, 110, 0.45 - i * 0.04, i == 2 ? 0xff8ab0 : 0xffe040, i % 2, false);
    // Five leaves fan out around straight up, which is -pi/2 here because y points down, to 0.8
    // radians on either side. The pot is drawn after them and covers their stems.
    for (int i = -2; i <= 2; i++) leaf(cr, 532 + i * 6, 78, 0.7, -M_PI / 2 + i * 0.4, 0x4aa83a);
    path_rounded_rect(cr, 518, 82, 28, 28, 5);
    shaded(cr, 0xd0683a, 2);
    shelf(cr, 310, 110, 250, 0xf0f0f0);
    // a laundry basket and a step stool with folded towels
    path_rounded_rect(cr, 690, 390, 90, 90, 10);
    shaded(cr, 0xd8b070, 3);
    for (int i = 0; i < 5; i++) line(cr, 694, 404 + i * 15, 776, 404 + i * 15, 0xb08a50, 2);
    blob(cr, 715, 390, 20, 10, 0xff80b0, 2);
    blob(cr, 752, 386, 18, 12, 0x80e0a0, 2);
    cairo_rectangle(cr, 20, 420, 100, 16);
    shaded(cr, 0xe8a050, 2.5);
    line(cr, 32, 436, 32, 480, ink, 6);
    line(cr, 108, 436, 108, 480, ink, 6);
    const uint32_t folded[] = {0xffd040, 0x60b0ff, 0xff8a8a};
    for (int i = 0; i < 3; i++) {
        // Each towel is 16 high and lies 16 above the last. The lowest spans 404 to 420, exactly
        // down to the top of the stool.
        path_rounded_rect(cr, 30, 404 - i * 16, 80, 16, 5);
        shaded(cr, folded[i], 2);
    }
    // The child is drawn before the tub so that the front of the tub hides everything below the
    // rim. The clothes have the colour of the skin, which makes the child look undressed for the
    // bath.
    kid(cr, 400, 372, 1.25, 0xffd8b8, 0x6a4020, 0xffd8b8, 0xffd8b8, 0, arms_up);
    // This only builds the outline and paints nothing. It is needed twice, once to paint the tub
    // and once to clip the wave, because cairo drops the path after it has been used.
    auto tub = [&] {
        cairo_move_to(cr, 150, 330);
        cairo_line_to(cr, 650, 330);
        cairo_curve_to(cr, 650, 440, 610, 480, 560, 480);
        cairo_line_to(cr, 240, 480);
        cairo_curve_to(cr, 190, 480, 150, 440, 150, 330);
        cairo_close_path(cr);
    };
    tub();
    shaded(cr, 0xffffff, 3);
    // a painted wave along the tub, and fish stickers
    cairo_save(cr);
    tub();
    cairo_clip(cr);
    cairo_move_to(cr, 140, 420);
    // The wave runs from 140 to 660 and down to 490, past the tub on all three sides, so its
    // straight edges are cut away by the clip and it follows the curved outline of the tub.
    for (int x = 140; x <= 660; x += 10) cairo_line_to(cr, x, 410 + 10 * std::sin(x * 0.04));
    cairo_line_to(cr, 660, 490);
    cairo_line_to(cr, 140, 490);
    cairo_close_path(cr);
    flat(cr, 0x7ac8f0, 2.5);
    cairo_restore(cr);
    const uint32_t sticker[] = {0xff8a30, 0xff5a8a, 0x60d060, 0xc070ff};
    for (int i = 0; i < 4; i++) fish(cr, 230 + i * 110, 372 + (i % 2) * 66, 0.5, sticker[i], 0xffffff, i % 2);
    star(cr, 580, 372, 14, 0xffd040);
    // The rim is drawn after the wave and stickers and is 10 units wider than the tub at each end,
    // so it covers the tub's top edge.
    path_rounded_rect(cr, 140, 318, 520, 20, 10);
    shaded(cr, 0xf4f4f8, 3);
    for (int i = 0; i < 2; i++) {
        path_ellipse(cr, 230 + i * 340, 494, 16, 12);
        shaded(cr, 0xffd040, 2.5);
    }
    // the tap and its handles
    tube(cr, 640, 318, 640, 270, 0xc8d0d8, 7);
    tube(cr, 640, 272, 612, 272, 0xc8d0d8, 7);
    blob(cr, 660, 260, 9, 6, 0xff5a5a, 2);
    blob(cr, 620, 254, 9, 6, 0x40a0ff, 2);
    // foam heaped on the water, toys afloat on it
    for (int i = 0; i < 22; i++) {
        double x = 170 + (i * 137) % 460, y = 318 - (i % 4) * 9 - rng_real(r, 0, 8);
        // Leaves a gap around x = 400, where the child sits, so the foam does not cover the face.
        // If the child is moved, this centre has to follow.
        if (std::fabs(x - 400) < 36) continue;
        blob(cr, x, y, rng_real(r, 14, 24), rng_real(r, 10, 16), mix_hex(0xffffff, 0xd8eeff, rng_real(r, 0, 0.6)), 2);
    }
    duck(cr, 250, 310, 0.55, 0xffe040, false, true);
    duck(cr, 540, 306, 0.45, 0xffa020, true, true);
    boat(cr, 330, 306, 0.35, 0x40a0ff, 0xffffff, false);
    for (int i = 0; i < 12; i++) bubble(cr, 200 + (i * 71) % 420 + rng_real(r, -10, 10), 120 + (i * 53) % 150, rng_real(r, 6, 14));
    // on the floor: a mat, slippers, a cat and a bucket of toys
    path_rounded_rect(cr, 250, 520, 300, 60, 20);
    shaded(cr, 0x80d080, 2.5);
    for (int i = 0; i < 7; i++) line(cr, 270 + i * 40, 532, 270 + i * 40, 568, 0xb0f0b0, 4);
    for (int i = 0; i < 2; i++) blob(cr, 600 + i * 40, 566, 16, 8, 0xff80b0, 2);
    sitting(cr, 90, 590, 1.0, cat_of(0xffa040), false);
    cairo_move_to(cr, 690, 520);
    cairo_line_to(cr, 770, 520);
    cairo_line_to(cr, 760, 590);
    cairo_line_to(cr, 700, 590);
    cairo_close_path(cr);
    shaded(cr, 0x40a0ff, 2.5);
    ball(cr, 715, 510, 16, 0xff5a5a, 0xffffff);
    fish(cr, 750, 516, 0.4, 0xffa020, 0xffffff, true);
}

void jungle(cairo_t *cr, pic_rng &r)
{
    sky(cr, 0x9ae0a0, 0x3a8a4a, 600);
    for (int i = 0; i < 14; i++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, 0, 300);
        leaf(cr, x, y, rng_real(r, 2.5, 4.0), rng_real(r, 0, 6), vary(r, 0x3aa04a, 0.25));
    }
    for (int i = 0; i < 5; i++) {
        double x = 80 + i * 160;
        // The vine starts above the canvas so that its end does not show. The path is stroked
        // twice, 7 wide in ink and then 4 wide in green, which leaves an outline of 1.5 on each
        // side.
        cairo_move_to(cr, x, -10);
        cairo_curve_to(cr, x + 40, 120, x - 40, 200, x + 10, 330);
        set_hex(cr, ink);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        set_hex(cr, 0x7a9a30);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        for (int k = 0; k < 4; k++) leaf(cr, x + rng_real(r, -20, 20), 60 + k * 70, 0.9, rng_real(r, 0, 6), 0x6ac048);
    }
    for (int i = 0; i < 7; i++) leaf(cr, 300 + i * 70, 350 + (i % 3) * 12, 2.2, -0.6 + i * 0.35, vary(r, 0x5ab84a, 0.25));
    // The bushes come before the hill and the ground, which then cover their lower parts and make
    // them look rooted behind the rise.
    for (int i = 0; i < 9; i++) bush(cr, 20 + i * 95, 440, 1.3, vary(r, 0x3a8a3a, 0.2), candy(r));
    hill(cr, 420, 20, 1.0, 2.0, 0x4a9a3a);
    ground(cr, r, 430, 0x3a8a3a, jungle_floor);
    monkey(cr, 210, 340, 1.2, false);
    monkey(cr, 640, 330, 0.8, true);
    for (int i = 0; i < 6; i++) flower(cr, 330 + i * 50, 392 - (i % 2) * 14, 1.4, candy(r), 0xffe040, 1);
    parrot(cr, 560, 200, 1.2, 0xe8302a, false);
    parrot(cr, 700, 120, 0.9, 0x40b0ff, true);
    standing(cr, 560, 580, 1.4, tiger_of(), true);
    frog(cr, 100, 590, 0.9, 0x60d060);
    butterfly(cr, 380, 470, 0.9, 0x40c0ff, 0xffe040);
    snail(cr, 330, 590, 0.6, 0xff8a40, true);
    elephant(cr, 90, 460, 0.8, 0xa8b0c8, false);
}

void city(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 330, 0x70c0ff, 0xe8f4ff, streaky_clouds);
    const uint32_t bc[] = {0xf0a070, 0x80b0e0, 0xe0d070, 0xc090d0, 0x90d090, 0xf08080, 0xa0c0c0};
    double x = -10;
    // The loop is driven by x and not by i, which only picks a colour. With widths from 90 to 130
    // and gaps of 6, it takes six to nine buildings to pass the right edge, so the index has to
    // wrap around the seven colours.
    for (int i = 0; x < 800; i++) {
        double w = rng_real(r, 90, 130), h = rng_real(r, 170, 290);
        building(cr, r, x, 420, w, h, bc[i % 7]);
        x += w + 6;
    }
    cairo_rectangle(cr, -5, 420, 810, 28);
    shaded(cr, 0xc8c8c8, 2.5);
    road(cr, 448, 560, 0x5a5a6a);
    cobbles(cr, r, 0, 560, 800, 600, 40, 0xd0c8b8);
    traffic_light(cr, 60, 440, 0.9);
    lamp_post(cr, 330, 440, 0.9);
    tree(cr, 560, 440, 0.9, 0x4aa83a, 0, r);
    // Cars in the far lane at 500 are drawn unflipped and those in the near lane at 545 are
    // flipped, so the two lanes run in opposite directions. The near lane comes later and passes
    // in front.
    car(cr, 160, 500, 1.0, 0xe8302a, false, 0);
    car(cr, 430, 500, 1.1, 0xffc020, false, 1);
    car(cr, 690, 545, 1.0, 0x3a8ae0, true, 0);
    car(cr, 260, 545, 0.9, 0x60c060, true, 0);
    kid(cr, 760, 600, 0.7, 0xffd8b8, 0x6a4020, 0xff60a0, 0x3a5ab0, 1, running);
    standing(cr, 690, 600, 0.45, dog_of(0xd8a060), true); // racing her along the pavement
    speed_lines(cr, 722, 578, 26, M_PI, 0x8a8a98);
    plane(cr, 300, 90, 0.8, 0xffffff, false);
}

void fire_engine(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 330, 0x80c8ff, 0xfff0d0, cloud_banks);
    house(cr, 600, 420, 1.9, 0xf0d890, 0x5a7ad0, 0);
    for (int i = 0; i < 4; i++) {
        // a little fire in a window
        double fx = 555 + (i % 2) * 95, fy = 320 + (i / 2) * 10;
        cairo_move_to(cr, fx - 14, fy);
        cairo_curve_to(cr, fx - 18, fy - 24, fx - 4, fy - 24, fx, fy - 40);
        cairo_curve_to(cr, fx + 4, fy - 24, fx + 18, fy - 24, fx + 14, fy);
        cairo_close_path(cr);
        flat(cr, i % 2 ? 0xff7020 : 0xffb020, 2);
    }
    hill(cr, 420, 6, 0, 1, 0x7ac858);
    meadow_detail(cr, r, 430, 470, 36, 0x7ac858);
    road(cr, 470, 600, 0x5a5a6a);
    bush(cr, 240, 425, 1.0, 0x4aa83a, 0xff5a8a);
    bush(cr, 450, 425, 0.9, 0x3a9a3a, 0xffe040);
    tree(cr, 150, 425, 0.8, 0x5ab84a, 2, r);
    truck(cr, 250, 570, 1.5, 0xe8302a, false, 0);
    // The jet curves from 350, 430 to 560, 290 by the burning windows. The firefighter is drawn
    // after it, so the lower end of the water lies behind the figure's hands and body.
    cairo_move_to(cr, 350, 430);
    cairo_curve_to(cr, 420, 300, 500, 260, 560, 290);
    set_hex(cr, 0x6ad0ff);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    for (int i = 0; i < 8; i++) blob(cr, 540 + rng_real(r, -20, 30), 280 + rng_real(r, -30, 30), 6, 6, 0xbff0ff, 1.5);
    kid(cr, 350, 470, 0.9, 0xffd8b8, 0x3a2a20, 0xffd040, 0x2a3a6a, 2, holding);
    sitting(cr, 520, 590, 0.9, dog_of(0xffffff), false);
    kid(cr, 700, 590, 1.0, 0xe8b890, 0x2a1a10, 0xffd040, 0x2a3a6a, 2, pointing);
    tree(cr, 60, 440, 1.3, 0x4aa83a, 0, r);
}

void pirates(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 330, 0x5ab8f0, 0xfff0c0, fleecy_clouds);
    // The island's flat base is at 330, and the water drawn afterwards starts at 320, so the sea
    // covers the straight edge.
    cairo_move_to(cr, 560, 330);
    cairo_curve_to(cr, 600, 280, 760, 280, 820, 330);
    cairo_close_path(cr);
    flat(cr, 0xf0d890, 2.5);
    palm(cr, 680, 310, 0.8, false);
    water(cr, r, 320, 600, 0x3ab0e0, 0x1a4a98);
    ship(cr, 320, 460, 1.5, 0x8a4a20, 0xf8f0e0, true);
    parrot(cr, 300, 250, 0.6, 0x60d040, false);
    path_rounded_rect(cr, 222, 468, 44, 36, 10);
    shaded(cr, 0xb07a3a, 3);
    line(cr, 224, 478, 264, 478, 0x5a3a1a, 3);
    line(cr, 224, 494, 264, 494, 0x5a3a1a, 3);
    chest(cr, 700, 560, 1.1);
    blob(cr, 700, 565, 80, 14, 0xf0d890, 2.5);
    chest(cr, 700, 560, 1.1);
    fish(cr, 100, 540, 0.9, 0xffa020, 0xffffff, false);
    // two young pirates row for the treasure, a flag at the stern
    line(cr, 452, 540, 452, 490, ink, 3);
    poly(cr, {452, 490, 484, 498, 452, 508});
    flat(cr, 0x2a2a2a, 1.5);
    blob(cr, 462, 498, 3, 3, 0xffffff, 0);
    const uint32_t shirt[] = {0xe8302a, 0xffffff};
    for (int i = 0; i < 2; i++) {
        double kx = 500 + i * 60;
        cairo_save(cr);
        // The clip ends at 420 + 122 = 542, just under the top edge of the boat at 540. The legs
        // are cut off there, and the hull painted afterwards hides the cut.
        rect(cr, kx - 60, 420, 120, 122);
        cairo_clip(cr);
        kid(cr, kx, 562, 0.8, i ? 0xe8b890 : 0xffd8b8, 0x2a1a10, shirt[i], 0x2a2a4a, 2, holding);
        cairo_restore(cr);
    }
    cairo_move_to(cr, 440, 540);
    cairo_line_to(cr, 610, 540);
    cairo_curve_to(cr, 600, 566, 580, 572, 560, 572);
    cairo_line_to(cr, 470, 572);
    cairo_curve_to(cr, 456, 572, 444, 560, 440, 540);
    cairo_close_path(cr);
    shaded(cr, 0xa86a34, 2.5);
    line(cr, 446, 552, 604, 552, 0x7a4a20, 2);
    // The oars need a second loop because they have to lie over the hull, while the rowers sit
    // behind it. kx must be worked out as in the first loop so that each oar stays with its rower.
    for (int i = 0; i < 2; i++) {
        double kx = 500 + i * 60;
        tube(cr, kx - 4, 530, kx - 30 + i * 4, 584, 0xc8904a, 5);
        blob(cr, kx - 32 + i * 4, 588, 9, 4, 0xe0f4ff, 1.5);
    }
    for (int i = 0; i < 2; i++) flying_bird(cr, 480 + i * 34, 200 + i * 12, 1.3, 0x3a4a6a);
}

void tractor_farm(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 260, 0x9ad0f0, 0xffe0c0, dawn, 700, 110);
    // striped fields, each stripe its own colour
    const uint32_t fc[] = {0xe8c050, 0x9ad060, 0xd0a040, 0x70b850, 0xf0d870, 0x8ac858, 0xc89a40, 0xa0d070};
    for (int i = 0; i < 8; i++) {
        // The square term narrows the stripes towards the front, from a step of about 45 to one of
        // about 36, and the last starts near 533. Each stripe is filled down to 605 and the next
        // paints over it, so they have to be drawn from back to front.
        double y0 = 250 + i * 46 - i * i * 0.8;
        cairo_move_to(cr, -5, y0 + 10);
        cairo_curve_to(cr, 260, y0 - 20, 540, y0 + 30, 805, y0);
        cairo_line_to(cr, 805, 605);
        cairo_line_to(cr, -5, 605);
        cairo_close_path(cr);
        shaded(cr, fc[i], 2.5);
        // crops along the stripe: sprouts, wheat ears, cabbages or flowers
        for (int k = 0; k < 16; k++) {
            // Odd stripes are shifted by half a step, so the plants of neighbouring rows do not
            // line up.
            double x = k * 52 + (i % 2) * 26 + rng_real(r, -10, 10), t = x / 800.0;
            // This is the height of the Bézier edge drawn above, plus 22 to set the plant below
            // it, so a change to that curve has to be made here too. Using x / 800 as t works
            // because the inner control points lie close to a third and two thirds of the width.
            // At t = 0.5 the result is y0 + 5 + 22.
            double u = 1 - t, y = u * u * u * (y0 + 10) + 3 * u * u * t * (y0 - 20) + 3 * u * t * t * (y0 + 30) + t * t * t * y0 + 22;
            // k / 5 changes after every five plants, so a crop grows in runs of five, and adding i
            // makes each stripe start with the next kind. Stripe 2, plant 7 gives (2 + 1) % 4 = 3.
            switch ((i + k / 5) % 4) {
            case 0: line(cr, x, y, x + 4, y - 14, darker(fc[i], 0.35), 3); blob(cr, x + 4, y - 16, 3, 6, 0xf0c040, 1); break;
            case 1: vegetable(cr, x, y + 4, 0.5 + i * 0.06, 1); break;
            case 2: flower(cr, x, y + 4, 0.8 + i * 0.08, candy(r), 0xffe040, 2); break;
            default: line(cr, x - 6, y, x + 6, y - 6, darker(fc[i], 0.3), 3.5);
            }
        }
    }
    // Barn, tree and haystack have to come after the fields, because each stripe is filled down to
    // the bottom of the canvas and would cover them.
    barn(cr, 120, 300, 0.8, 0x3a7ad0);
    tree(cr, 260, 280, 0.8, 0x4aa83a, 3, r);
    haystack(cr, 720, 320, 0.7);
    tractor(cr, 420, 460, 1.6, 0x40b040, false);
    // the farmer's boy drives, his dog rides on the bonnet
    cairo_save(cr);
    // The clip is the window of the cab, from 358 to 396. The boy's foot point is at 440, so only
    // his upper part shows, and both have to move with the tractor.
    rect(cr, 366, 358, 44, 38);
    cairo_clip(cr);
    kid(cr, 388, 440, 0.75, 0xffd8b8, 0x6a4020, 0xe8402a, 0x3a5ab0, 2, waving);
    cairo_restore(cr);
    sitting(cr, 470, 384, 0.5, dog_of(0xe0b070), false);
    scarecrow(cr, 680, 500, 1.1);
    sheep(cr, 120, 560, 0.9, 0xffffff, false);
    sheep(cr, 260, 600, 0.8, 0xe8e0d0, false);
    chick(cr, 560, 590, 0.8, true);
    hen(cr, 620, 600, 0.7, 0xd07030, true);
    vegetable(cr, 720, 590, 1.2, 3);
    vegetable(cr, 770, 560, 0.9, 3);
    sitting(cr, 480, 595, 0.6, bunny_of(0xd8c8b8), true);
}

void zoo(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 260, 0x70c8ff, 0xf0f8e0, cloud_banks);
    hill(cr, 250, 15, 0.5, 2, 0xb0d870);
    for (int i = 0; i < 3; i++) {
        // an enclosure with bars
        double x0 = 10 + i * 265;
        // The enclosures are 250 wide and repeat every 265 units. The bars and rails further down
        // repeat the same numbers, so a change of width or spacing has to be made in all three
        // loops.
        cairo_rectangle(cr, x0, 250, 250, 210);
        shaded(cr, i == 1 ? 0xe8d090 : 0xa8d878, 3);
    }
    hot_air_balloon(cr, 200, 190, 0.5, 0xff5a8a, 0xffe040);
    giraffe(cr, 110, 440, 1.1, false);
    elephant(cr, 400, 440, 1.2, 0xa8b0c8, true);
    sitting(cr, 670, 440, 1.1, lion_of(), false);
    palm(cr, 210, 440, 0.9, true);
    rock(cr, 560, 440, 1.1, 0xb0a090);
    // The bars come after the animals so that these stand behind them. The nine bars run from 12
    // to 244 units inside each enclosure.
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 9; k++) line(cr, 22 + i * 265 + k * 29, 250, 22 + i * 265 + k * 29, 460, 0x5a5a6a, 2.5);
    for (int i = 0; i < 3; i++) {
        // The rail overlaps the top of the bars by 2 units, which covers their ends and the upper
        // edge of the enclosure.
        cairo_rectangle(cr, 10 + i * 265, 236, 250, 16);
        flat(cr, 0x5a5a6a, 2.5);
    }
    cobbles(cr, r, 0, 460, 800, 600, 46, 0xd8c0a0);
    kid(cr, 150, 590, 1.0, 0xffd8b8, 0xffd040, 0xff5a8a, 0x3a5ab0, 1, pointing);
    kid(cr, 240, 595, 1.1, 0xe8b890, 0x2a1a10, 0x40b0ff, 0x2a3a6a, 0, waving);
    balloon(cr, 276, 402, 20, 0xff4a4a, 66);
    // the keeper throws a fish and a penguin jumps for it
    kid(cr, 380, 596, 0.95, 0xffd8b8, 0x6a4020, 0x3a8a4a, 0x5a4a3a, 2, pointing);
    path_rounded_rect(cr, 330, 560, 30, 30, 5);
    shaded(cr, 0x8a9aaa, 2);
    fish(cr, 450, 500, 0.45, 0x9ab0c8, 0xffffff, false);
    speed_lines(cr, 440, 500, 30, 0.3, 0x8a7a68);
    penguin(cr, 480, 570, 0.7, 0xffd040, false);
    penguin(cr, 540, 600, 0.6, 0, true);
    monkey(cr, 700, 600, 0.9, true);
}

void playground(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 280, 0x60c0ff, 0xe8fff0, streaky_clouds);
    tree(cr, 420, 300, 1.0, 0x4aa83a, 0, r);
    tree(cr, 760, 300, 1.2, 0x3a9a3a, 4, r);
    hill(cr, 290, 10, 0.5, 1.5, 0x8ad860);
    lawn(cr, r, 300, 0x7ac858);
    swing(cr, 170, 470, 1.3, 0x3a8ae0);
    kid(cr, 170, 420, 0.75, 0xffd8b8, 0xff8a30, 0xffe040, 0x3a5ab0, 1, arms_up);
    slide(cr, 500, 470, 1.3, 0xff5a4a);
    kid(cr, 460, 310, 0.7, 0xe8b890, 0x2a1a10, 0x60c060, 0x2a3a6a, 0, arms_up);
    path_rounded_rect(cr, 80, 510, 220, 70, 10);
    shaded(cr, 0xc07a3a, 3);
    cairo_save(cr);
    // The sand call takes only a top and a bottom and would fill the whole width, so it is clipped
    // to the inside of the box. The clip leaves 12 units of wood at the sides and 10 above and
    // below.
    cairo_rectangle(cr, 92, 520, 196, 50);
    cairo_clip(cr);
    sand(cr, r, 520, 570, 0xf4d890, pit_sand);
    cairo_restore(cr);
    // The outline of the box is drawn again without a fill, so the frame is crisp after the sand
    // has been painted.
    path_rounded_rect(cr, 80, 510, 220, 70, 10);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    block(cr, 140, 560, 0.7, 0xff5a8a);
    ball(cr, 250, 545, 16, 0x40c0ff, 0xffffff);
    sitting(cr, 400, 580, 0.8, dog_of(0xc08050), false);
    ball(cr, 700, 560, 26, 0xffd040, 0xe8302a);
    // a bunny and a bear on the seesaw, the bear the heavier
    poly(cr, {700, 452, 680, 482, 720, 482});
    shaded(cr, 0x3a8ae0, 2.5);
    cairo_save(cr);
    // The plank turns about the tip of the support at 700, 452. The positive angle lowers the
    // right end: 74 units to the left it is about 16 higher, and 72 to the right about 16 lower.
    // The foot points of the bunny and the bear are set to match, so a new angle needs new heights
    // for both.
    cairo_translate(cr, 700, 452);
    cairo_rotate(cr, 0.22);
    path_rounded_rect(cr, -100, -8, 200, 12, 5);
    shaded(cr, 0xffc030, 2.5);
    cairo_restore(cr);
    sitting(cr, 626, 432, 0.55, bunny_of(0xffffff), false);
    sitting(cr, 772, 470, 0.65, bear_of(0xa06a3a), true);
    // a bucket and spade in the sandpit
    poly(cr, {196, 528, 226, 528, 222, 556, 200, 556});
    shaded(cr, 0xe8402a, 2);
    tube(cr, 274, 562, 286, 526, 0x3aa04a, 3);
    kid(cr, 640, 590, 1.0, 0xffd8b8, 0x6a4020, 0xc070e0, 0xc070e0, 1, waving);
    // a sandcastle half built, a boy halfway down the slide, another running
    // for the ball, and a cat watching from the bench
    sandcastle(cr, 112, 566, 0.3);
    cairo_save(cr);
    // The boy's foot point becomes the origin, so he leans back about his feet by roughly 34
    // degrees and stays at the same spot on the slide.
    cairo_translate(cr, 575, 408);
    cairo_rotate(cr, -0.6);
    kid(cr, 0, 0, 0.6, 0xffd8b8, 0xe8c040, 0x3a8ae0, 0x2a3a6a, 2, arms_up);
    cairo_restore(cr);
    kid(cr, 320, 470, 0.8, 0xa87050, 0x1a1008, 0xff7a3a, 0x3a7a4a, 0, pointing);
    bench(cr, 330, 345, 0.8, 0xc08a50);
    sitting(cr, 350, 320, 0.4, cat_of(0x9a9aa8), true);
    butterfly(cr, 290, 320, 0.45, 0xffd040, 0xff6a2a);
    butterfly(cr, 600, 330, 0.4, 0x8a6aff, 0xff8ad0);
}


void birthday(cairo_t *cr, pic_rng &r)
{
    room(cr, r, 400, 0xfff0c8, 0xc89060);
    stocked_shelf(cr, r, 570, 272, 190, 0x9a6a3a);
    framed_picture(cr, 30, 210, 110, 80, 3);
    framed_picture(cr, 400, 60, 90, 110, 2);
    window(cr, 560, 70, 160, 140, 0xffffff, 0x9fd8ff, true);
    // The cloud is drawn after the window, so it lies over the glass and gives a view outside.
    cloud(cr, 620, 140, 0.6, 0xffffff);
    bunting(cr, r, 0, 20, 800, 20, 70);
    for (int i = 0; i < 7; i++) balloon(cr, 40 + i * 70 + (i % 2) * 10, 120 + (i % 3) * 40, 26, candy(r), 60);
    path_rounded_rect(cr, 160, 380, 480, 30, 8);
    shaded(cr, 0xff90b0, 3);
    for (int i = 0; i < 8; i++) {
        cairo_new_sub_path(cr);
        // Eight half circles with a radius of 30 and centres 60 apart touch each other and span
        // 160 to 640, the exact width of the table. From 0 to pi, with y pointing down, they hang
        // below its edge.
        cairo_arc(cr, 190 + i * 60, 410, 30, 0, M_PI);
        cairo_close_path(cr);
        flat(cr, i % 2 ? 0xffffff : 0xffd0e0, 2);
    }
    cake(cr, 400, 380, 1.5, 0xff80b0, 5);
    sitting(cr, 110, 420, 1.0, bear_of(0xb07a4a), false);
    // The hats are placed by hand above each head, here 108 units over the bear's foot point, so
    // moving or scaling a guest means moving the hat as well.
    party_hat(cr, 110, 312, 1.0, 0x40b0ff, 0xffe040);
    sitting(cr, 690, 420, 1.0, bunny_of(0xffffff), true);
    party_hat(cr, 690, 330, 1.0, 0xff5a8a, 0x60e060);
    present(cr, 220, 560, 1.2, 0x40c0ff, 0xffe040);
    present(cr, 330, 580, 0.9, 0xff5a5a, 0xffffff);
    present(cr, 600, 580, 1.1, 0xb070ff, 0xff90c0);
    kid(cr, 470, 595, 1.2, 0xffd8b8, 0x6a4020, 0xffe040, 0x3a5ab0, 0, arms_up);
    party_hat(cr, 470, 474, 1.0, 0x60e060, 0xff5a5a);
    sitting(cr, 720, 590, 0.9, cat_of(0x3a3a3a), true);
    fruit(cr, 70, 590, 2, 0);
    ball(cr, 140, 560, 24, 0xffd040, 0x3a8ae0);
}

void unicorn(cairo_t *cr, pic_rng &r)
{
    sky(cr, 0xc8a0ff, 0xffe0f0, 600);
    rainbow(cr, 400, 420, 330, 22);
    scatter(r, 0, 0, 800, 330, 110, [&](double x, double y) {
        if (rng_int(r, 0, 2)) star(cr, x, y, rng_real(r, 9, 15), candy(r), rng_real(r, 0, 6));
        else heart(cr, x, y, rng_real(r, 8, 13), mix_hex(candy(r), 0xff60a0, 0.4));
    });
    // Two clouds low on either side are drawn after the rainbow, and the hill and meadow follow,
    // so its lower ends are softened and then buried.
    cloud(cr, 110, 400, 1.6, 0xffffff);
    cloud(cr, 700, 400, 1.5, 0xfff0ff);
    cloud(cr, 400, 120, 0.9, 0xffffff);
    hill(cr, 420, 24, 0.5, 1.5, 0xa0e880);
    meadow(cr, r, 440, 0x90d870);
    horse(cr, 380, 560, 1.7, 0xffffff, 0xc070ff, true, false);
    butterfly(cr, 120, 470, 1.0, 0xff80c0, 0x80c0ff);
    butterfly(cr, 660, 480, 0.9, 0xffe040, 0xff8040);
    sitting(cr, 700, 590, 0.8, bunny_of(0xffe0f0), true);
    kid(cr, 120, 590, 1.0, 0xffd8b8, 0xffd040, 0xc070ff, 0xc070ff, 1, running); // running to meet it
}

void bees(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 280, 0x80d8ff, 0xfffbe0, puffy_clouds, 700, 70);
    tree(cr, 140, 330, 2.0, 0x4aa83a, 0, r);
    line(cr, 170, 180, 170, 210, ink, 2);
    hive(cr, 170, 290, 1.0);
    hill(cr, 300, 14, 1.2, 1.5, 0x9ad860);
    meadow(cr, r, 320, 0x80c850);
    for (int i = 0; i < 6; i++) {
        double x = 330 + i * 80, y = 470 + (i % 2) * 60;
        double h = 100 + (i % 3) * 30;
        line(cr, x, y, x, y - h, 0x3a8a2a, 5);
        // The colour is picked once per flower, since its eight petals are collected into one path
        // and painted together.
        uint32_t pc = candy(r);
        for (int k = 0; k < 8; k++) {
            // The petals stand 45 degrees apart on a circle of 22 around the flower head, so k = 0
            // lies to the right and k = 2 straight below. The centre, with a radius of 15, is
            // painted last and covers their inner ends.
            double a = k * M_PI / 4;
            path_ellipse(cr, x + 22 * std::cos(a), y - h + 22 * std::sin(a), 14, 14);
        }
        flat(cr, pc, 2.5);
        blob(cr, x, y - h, 15, 15, 0xffc020, 2.5);
    }
    // The multipliers spread the bees over the picture in a fixed, irregular looking pattern: bee
    // 1 is at 253, 157 and bee 2 at 426, 224. Only their size is random.
    for (int i = 0; i < 9; i++) bee(cr, 80 + (i * 173) % 700, 90 + (i * 67) % 330, rng_real(r, 0.7, 1.2), i % 2);
    path_rounded_rect(cr, 40, 520, 110, 60, 20);
    shaded(cr, 0xffb020, 3);
    blob(cr, 95, 522, 55, 10, 0xffd040, 2.5);
    butterfly(cr, 260, 420, 0.9, 0xff70b0, 0x80c0ff);
    sitting(cr, 240, 590, 0.9, bear_of(0xc08040), false);
}

void aquarium(cairo_t *cr, pic_rng &r)
{
    room(cr, r, 440, 0xd8f0e0, 0xb07a4a);
    stocked_shelf(cr, r, 30, 130, 220, 0x9a6a3a);
    stocked_shelf(cr, r, 10, 250, 130, 0x9a6a3a);
    window(cr, 600, 60, 150, 150, 0xffffff, 0xa0e0ff, true);
    cloud(cr, 690, 120, 0.5, 0xffffff);
    framed_picture(cr, 370, 30, 130, 100, 0);
    wall_clock(cr, 550, 96, 30, 0x40a0ff);
    framed_picture(cr, 690, 226, 92, 66, 1);
    path_rounded_rect(cr, 700, 360, 70, 60, 10);
    shaded(cr, 0xe87a4a, 3);
    tulip(cr, 720, 362, 1.2, 0xff4a7a);
    tulip(cr, 750, 362, 1.0, 0xffd040);
    // the tank on a cabinet
    cairo_rectangle(cr, 150, 420, 500, 120);
    shaded(cr, 0x9a6a3a, 3);
    const uint32_t door[] = {0xffb0c8, 0xa0e0a0, 0xa0d0ff};
    for (int i = 0; i < 3; i++) {
        cairo_rectangle(cr, 166 + i * 158, 436, 150, 88);
        flat(cr, door[i], 2);
        blob(cr, 190 + i * 158 + i * 40, 480, 6, 6, 0xffd040, 1.5);
    }
    star(cr, 270, 480, 22, 0xffe040);
    fish(cr, 400, 470, 0.7, 0xffa020, 0xffffff, false);
    heart(cr, 560, 480, 18, 0xff5a7a);
    cairo_save(cr);
    // Water and sand are drawn across the full width, so the clip keeps them, the weeds and the
    // fish inside the glass.
    cairo_rectangle(cr, 170, 220, 460, 200);
    cairo_clip(cr);
    deep_water(cr, r, 220, 420, 0x7ae0ff, 0x2a8ad0);
    hill(cr, 400, 8, 0, 3, 0xf0d890, 420);
    for (int i = 0; i < 5; i++) seaweed(cr, 190 + i * 100, 420, 0.8, vary(r, 0x3aa84a, 0.2), i);
    for (int i = 0; i < 6; i++) fish(cr, 220 + (i * 83) % 380, 260 + (i * 37) % 120, 0.6, candy(r), candy(r), i % 2);
    chest(cr, 560, 418, 0.5);
    cairo_restore(cr);
    // The frame is stroked after the restore. Inside the clip, the outer half of its line would be
    // cut off.
    cairo_rectangle(cr, 170, 220, 460, 200);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 160, 206, 480, 16);
    flat(cr, 0x4a6a8a, 3);
    sitting(cr, 90, 590, 1.4, cat_of(0xffa040), false);
    sitting(cr, 720, 590, 1.0, dog_of(0xd8b080), true);
    rug(cr, 420, 570, 200, 30, 0x60b0ff, 0xffe060);
    ball(cr, 560, 570, 18, 0xff5a5a, 0xffffff);
}

void balloon_fest(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 420, 0xff9a70, 0xfff0b0, evening_clouds, 640, 360);
    hill(cr, 400, 40, 0.5, 1.0, 0x9ad070);
    hill(cr, 460, 30, 2.2, 1.6, 0x6ab850);
    ground(cr, r, 500, 0xa87a4a, ploughed_field);
    const uint32_t a[] = {0xff4a5a, 0x40b0ff, 0xffd040, 0x60d060, 0xc070ff, 0xff8a30, 0xff70c0};
    for (int i = 0; i < 7; i++) {
        double x = 70 + i * 110 + rng_real(r, -20, 20), y = 190 + (i % 3) * 80 + rng_real(r, -30, 30);
        // The second colour is taken three places further on in a table of seven, so a balloon
        // does not get the same colour twice.
        hot_air_balloon(cr, x, y, rng_real(r, 0.6, 0.95), a[i], a[(i + 3) % 7]);
    }
    house(cr, 90, 560, 0.7, 0xfff0c0, 0xe85a4a, 0);
    tree(cr, 720, 560, 1.0, 0x3a9a3a, 0, r);
    kid(cr, 380, 590, 0.9, 0xffd8b8, 0x6a4020, 0x40b0ff, 0x2a3a6a, 0, waving);
    sitting(cr, 450, 595, 0.6, dog_of(0xe0b070), false);
}

void treehouse(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 330, 0x70c8ff, 0xe8fff0, cloud_banks);
    hill(cr, 330, 16, 0.5, 1.4, 0x9ad860);
    lawn(cr, r, 350, 0x70c050);
    // a big trunk with a house in its crown
    cairo_move_to(cr, 330, 560);
    cairo_curve_to(cr, 360, 450, 360, 300, 370, 200);
    cairo_line_to(cr, 440, 200);
    cairo_curve_to(cr, 440, 300, 450, 450, 490, 560);
    cairo_close_path(cr);
    shaded(cr, 0x8a5a34, 3);
    for (int i = 0; i < 9; i++) {
        // Nine outlined blobs stand on an ellipse around the crown. The plain blob drawn over them
        // hides their inner outlines, so only a scalloped edge remains.
        double a = i * 2 * M_PI / 9;
        blob(cr, 405 + 190 * std::cos(a), 150 + 100 * std::sin(a), 80, 60, vary(r, 0x4aa83a, 0.15), 3);
    }
    blob(cr, 405, 150, 200, 110, 0x4aa83a, 0);
    // The fruit comes after the leaves but before the platform and the house, which may cover some
    // of it.
    for (int i = 0; i < 12; i++) blob(cr, 405 + rng_real(r, -250, 250), 150 + rng_real(r, -110, 110), 7, 7, 0xe8302a, 1.5);
    cairo_rectangle(cr, 300, 250, 220, 14);
    shaded(cr, 0xa07040, 3);
    house(cr, 410, 250, 0.95, 0xf0c080, 0x3a8ae0, 0);
    for (int i = 0; i < 7; i++) {
        // The seven rungs lie 40 apart from 270 to 510, and the rails drawn after them cover their
        // ends.
        cairo_rectangle(cr, 540, 270 + i * 40, 40, 8);
        flat(cr, 0xc08a50, 2);
    }
    line(cr, 540, 264, 540, 560, ink, 3);
    line(cr, 580, 264, 580, 560, ink, 3);
    kid(cr, 330, 250, 0.7, 0xffd8b8, 0xffd040, 0xff5a8a, 0xff5a8a, 1, waving);
    kid(cr, 560, 478, 0.8, 0xe8b890, 0x2a1a10, 0x60c060, 0x2a3a6a, 0, climbing); // up the ladder to his sister
    squirrel(cr, 250, 200, 0.6, false);
    bird(cr, 600, 110, 0.6, 0x40b0ff, 0x2a7ad0, true);
    sitting(cr, 160, 580, 0.9, dog_of(0xc08050), false);
    swing(cr, 720, 560, 0.8, 0xff8a30);
}

void owl_night(cairo_t *cr, pic_rng &r)
{
    night_sky(cr, r, 400, 0x1a1a5a, 0x5a4a9a, 640, 100);
    hill(cr, 380, 30, 0.2, 1.2, 0x2a5a4a);
    for (int i = 0; i < 7; i++) tree(cr, 40 + i * 125, 430 + (i % 2) * 20, 1.2, vary(r, 0x2a6a4a, 0.2), 1, r);
    ground(cr, r, 450, 0x3a6a40, forest_floor);
    // a big old tree with owls on its branches
    cairo_rectangle(cr, 200, 150, 50, 420);
    shaded(cr, 0x6a4a34, 3);
    // Both branches start at 225, the middle of the trunk. The owls are placed by hand just above
    // their lines: at x = 340 the right branch is at about 240 and the owl's foot point at 232.
    tube(cr, 225, 260, 400, 230, 0x6a4a34, 10);
    tube(cr, 225, 360, 80, 320, 0x6a4a34, 10);
    blob(cr, 225, 200, 14, 20, 0x2a1a10, 2);
    owl(cr, 340, 232, 0.8, 0xa07050);
    owl(cr, 120, 322, 0.65, 0xc89060);
    owl(cr, 225, 150, 0.5, 0x9a9ab0);
    scatter(r, 0, 180, 800, 600, 90, [&](double x, double y) {
        // Each firefly is a faint wide glow with a small solid core on top. They come before the
        // animals, so none of them hides a face.
        path_ellipse(cr, x, y, 9, 9);
        fill_only(cr, 0xfff080, 0.35);
        blob(cr, x, y, 3.5, 3.5, 0xfff080, 0);
    });
    sitting(cr, 560, 590, 0.9, fox_of(), false);
    hedgehog(cr, 700, 600, 0.7, true);
    mushroom(cr, 420, 590, 0.6, 0xe8302a);
    sitting(cr, 330, 590, 0.7, bunny_of(0xd8c8b8), false);
    // a mouse peeps out among the ferns, a snail takes the night path
    sitting(cr, 150, 486, 0.4, mouse_of(), false);
    snail(cr, 352, 470, 0.5, 0xc89050, true);
}

void penguins(cairo_t *cr, pic_rng &r)
{
    sky(cr, 0x3a5aa8, 0xa8d0f0, 300);
    for (int i = 0; i < 3; i++) {
        cairo_move_to(cr, 0, 80 + i * 40);
        // Three wavy ribbons 40 units apart, each swinging 30 up and down. The shift of 1.3 per
        // ribbon keeps the waves from running in parallel, and the partly clear colour lets the
        // sky show through.
        for (int x = 0; x <= 800; x += 20) cairo_line_to(cr, x, 80 + i * 40 + 30 * std::sin(x * 0.012 + i * 1.3));
        set_hex(cr, i == 1 ? 0x80ffb0 : 0x60e0d0, 0.45);
        cairo_set_line_width(cr, 18);
        cairo_stroke(cr);
    }
    starry(cr, r, 0, 200, 80);
    moon(cr, 720, 60, 30);
    for (int i = 0; i < 6; i++) star(cr, 40 + i * 115 + (i % 2) * 20, 30 + (i % 3) * 26, 10 + (i % 3) * 3, mix_hex(0xffffff, candy(r), 0.4), i);
    cloud(cr, 300, 60, 0.6, 0xd8c8f0);
    flying_bird(cr, 150, 60, 1.5, 0xffffff);
    flying_bird(cr, 185, 75, 1.2, 0xffffff);
    // The icebergs come before the water, which starts at 310 and covers their bases at 320, so
    // they seem to float.
    iceberg(cr, 150, 320, 260, 160);
    iceberg(cr, 620, 320, 340, 200);
    water(cr, r, 310, 420, 0x3a8ad0, 0x1a4a98);
    snow_ground(cr, r, 420, 600);
    cairo_move_to(cr, -5, 420);
    // x / 40 % 2 is whole number arithmetic and alternates between 0 and 1, so the edge of the ice
    // zigzags between 420 and 430.
    for (int x = 0; x <= 810; x += 40) cairo_line_to(cr, x, 420 + (x / 40 % 2) * 10);
    cairo_line_to(cr, 810, 440);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const uint32_t sc[] = {0xff4a5a, 0x40c060, 0xffd040, 0, 0x40b0ff, 0xc070ff};
    for (int i = 0; i < 6; i++) {
        double px = 70 + i * 130, py = 520 + (i % 2) * 60, ps = 0.8 + (i % 3) * 0.2;
        if (i == 2) { // this one toboggans on its tummy
            cairo_save(cr);
            cairo_translate(cr, px, py - 20);
            // The turn of about 83 degrees lays the penguin flat with its head to the left. Its
            // foot point is set 40 * ps below the origin, 48 at this size, so it turns about the
            // middle of the body and not about its feet.
            cairo_rotate(cr, -1.45);
            penguin(cr, 0, 40 * ps, ps, sc[i], false);
            cairo_restore(cr);
            speed_lines(cr, px + 70, py - 20, 40, M_PI, 0x9ab0d0);
        } else {
            penguin(cr, px, py, ps, sc[i], i % 2);
        }
    }
    // and one dives off the ice into the sea
    cairo_save(cr);
    cairo_translate(cr, 446, 318);
    // About 155 degrees turns the penguin almost upside down, so it goes in head first. The splash
    // is drawn afterwards and lies over it where they meet.
    cairo_rotate(cr, 2.7);
    penguin(cr, 0, 30, 0.5, 0x40b0ff, false);
    cairo_restore(cr);
    splash(cr, 436, 352, 0.6);
    seal(cr, 620, 320, 0.9, true);
    penguin(cr, 160, 200, 0.6, 0xff8a30, false);
    fish(cr, 400, 370, 0.6, 0xffa020, 0xffffff, false);
    for (int i = 0; i < 3; i++) snowflake(cr, 300 + i * 90, 250 + (i % 2) * 30, 8, 0xffffff);
}

} // namespace outdoor

} // namespace bajki
