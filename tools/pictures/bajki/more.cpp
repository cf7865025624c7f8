// Scenes 29..56 of the children's set.
#include "scenes.h"

namespace bajki {

namespace more {

// Paints a set of scenes, one function per picture, on a cairo surface laid out as 800 by 600
// units. Each scene works from back to front, backdrop first and figures in front last, because
// cairo keeps no depth and later paint covers earlier paint. Positions are mostly literal
// coordinates repeated between calls, so things that touch, such as a rider and its mount, have to
// be moved together. The random generator comes in by reference and is shared by the helpers, so
// adding, removing or reordering a draw changes the random choices that follow it. A few functions
// draw a single figure at a given place and are called by the scenes.
void firework(cairo_t *cr, double x, double y, double r, uint32_t c)
{
    // Twelve rays at steps of a sixth of pi, 30 degrees apart, close the full circle. Each ray
    // starts at 0.3 of the radius, which leaves the middle of the burst empty. With r = 44 a ray
    // runs from 13.2 to 44 units from the centre.
    for (int i = 0; i < 12; i++) {
        double a = i * M_PI / 6;
        line(cr, x + r * 0.3 * std::cos(a), y + r * 0.3 * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), c, 4);
        // The spark sits just past the end of its ray, at 1.12 of the radius. Its own size is a
        // fixed 3.5, so a burst of 22 and one of 44 get equally large sparks.
        path_ellipse(cr, x + r * 1.12 * std::cos(a), y + r * 1.12 * std::sin(a), 3.5, 3.5);
        fill_only(cr, lighter(c, 0.5));
    }
}

void safari(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0xffb060, 0xfff0c0, evening_clouds, 620, 200);
    hill(cr, 290, 16, 0.4, 1.3, 0xd8c070);
    // flat-topped trees of the savanna
    for (int i = 0; i < 3; i++) {
        // The trees stand at x = 120, 420 and 720, with the middle one 20 units higher so that
        // they don't form a straight row. The trunk leans 10 units to the right, and the crown is
        // centred on that leaning top, not on the foot.
        double x = 120 + i * 300, y = 330 - (i % 2) * 20;
        tube(cr, x, y, x + 10, y - 90, 0x7a5030, 7);
        blob(cr, x + 10, y - 100, 90, 22, 0x6a9a3a, 3);
    }
    keep_clear(90, 360, 300, 490);
    keep_clear(330, 440, 480, 560);
    keep_clear(540, 300, 700, 500);
    keep_clear(40, 480, 150, 600);
    // The four rectangles set above, given as left, top, right and bottom, are not passed to this
    // call, so they travel through shared state and have to be set before it. They match the
    // animals placed below: the giraffe at 620, 480 falls in the third and the zebra at 400, 540
    // in the second.
    ground(cr, r, 340, 0xc8b850, savanna);
    // The cleared areas outlive the call that uses them, so they are dropped here. Left in place,
    // they would still be set when later ground is painted, even in another scene.
    keep_clear_none();
    giraffe(cr, 620, 480, 1.5, true);
    elephant(cr, 180, 470, 1.4, 0xa8a8b8, false);
    zebra(cr, 400, 540, 1.2, false);
    sitting(cr, 90, 590, 0.9, lion_of(), false);
    car(cr, 690, 590, 0.9, 0x6a8a3a, true, 0);
    for (int i = 0; i < 3; i++) flying_bird(cr, 300 + i * 36, 120 + (i % 2) * 14, 1.5, 0x5a3a2a);
    bird(cr, 470, 440, 0.5, 0xff6a4a, 0x3a8ae0, true);
}

void fairy_house(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0xb0a0ff, 0xffe8f0, puffy_clouds);
    hill(cr, 300, 20, 0.5, 1.3, 0xa8e080);
    meadow(cr, r, 330, 0x80d060);
    // a winding path to the door
    cairo_move_to(cr, 380, 440);
    // The path is 60 units wide at the house and 140 at the bottom, which makes it seem to come
    // towards the viewer. Its lower edge lies at 610, below the picture, so that no outline shows
    // there.
    cairo_curve_to(cr, 300, 500, 500, 540, 420, 610);
    cairo_line_to(cr, 560, 610);
    cairo_curve_to(cr, 620, 540, 400, 500, 440, 440);
    cairo_close_path(cr);
    shaded(cr, 0xe8d0a0, 2.5);
    // The sine swings the stones up to 60 units to either side of x = 420 while y goes down by 18
    // each time. For i = 2 it gives about 478, and for i = 5 about 361.
    for (int i = 0; i < 8; i++) blob(cr, 420 + 60 * std::sin(i * 0.9), 460 + i * 18, 10, 6, 0xc8b080, 1.5);
    // The house is drawn after the path so that it covers the path's upper end. Both are centred
    // on x = 410, halfway between the path's top corners at 380 and 440, so they need to move
    // together.
    house(cr, 410, 440, 2.2, 0xc8844a, 0xffa0c8, 1);
    for (int i = 0; i < 6; i++) {
        // The two strings of dots mirror each other about x = 410, the middle of the house. They
        // start at 260 and 560 and draw in by 6 at each step, ending at 290 and 530.
        blob(cr, 260 + i * 6, 300 + i * 24, 10, 10, i % 2 ? 0xff5a8a : 0x60c0ff, 2);
        blob(cr, 560 - i * 6, 300 + i * 24, 10, 10, i % 2 ? 0xffe040 : 0x60e060, 2);
    }
    tree(cr, 90, 500, 1.4, 0x4aa83a, 4, r);
    tree(cr, 720, 500, 1.5, 0x3a9a3a, 3, r);
    sitting(cr, 250, 590, 0.8, bunny_of(0xffffff), false);
    sitting(cr, 640, 590, 0.8, mouse_of(), true);
    butterfly(cr, 140, 330, 0.8, 0xff80c0, 0xffe040);
    butterfly(cr, 680, 300, 0.8, 0x80c0ff, 0xff8040);
    bird(cr, 660, 210, 0.5, 0xff6a4a, 0xffd040, true);
}

void dragon_scene(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0xff9a80, 0xffe8b0, evening_clouds);
    for (int i = 0; i < 4; i++) {
        // Mountains start every 240 units but are 320 wide at the foot, so neighbours overlap by
        // 80 and leave no gap of sky between their feet. The height is drawn before the colour, an
        // order that decides which random values each of them gets.
        double x = i * 240 - 40, h = rng_real(r, 140, 220);
        cairo_move_to(cr, x - 40, 340);
        cairo_line_to(cr, x + 120, 340 - h);
        cairo_line_to(cr, x + 280, 340);
        cairo_close_path(cr);
        shaded(cr, vary(r, 0x8a7ab0, 0.15), 3);
        // The snow cap hangs from the same peak as the mountain, at x + 120 and 340 - h. Its width
        // is fixed and doesn't follow the height: the slope runs 160 units sideways over h, so the
        // outer corners, 40 out and 40 down, lie exactly on it when h is 160. The two inner points
        // at 30 and 44 give the snow a ragged lower edge.
        cairo_move_to(cr, x + 80, 340 - h + 40);
        cairo_line_to(cr, x + 120, 340 - h);
        cairo_line_to(cr, x + 160, 340 - h + 40);
        cairo_line_to(cr, x + 130, 340 - h + 30);
        cairo_line_to(cr, x + 110, 340 - h + 44);
        cairo_close_path(cr);
        flat(cr, 0xffffff, 2);
    }
    // The ground begins at 340, the height of the mountains' feet, and is painted after them so
    // that it meets their lower outline.
    ground(cr, r, 340, 0xb8a850, savanna);
    castle(cr, 640, 420, 0.9, 0xe0d0c0, 0xe8402a);
    // the friendly dragon gives a boy a ride; a girl brings it apples
    dragon(cr, 300, 520, 1.9, 0x60c060, 0xffa040, false);
    // The clip lets through only y from 200 to 388, while the child is placed at y = 400, so the
    // lowest part is cut away and the child seems to sit in the dragon's back. Saving first
    // matters, because the restore is what lifts the clip; without it everything painted later
    // would be confined to this rectangle.
    cairo_save(cr);
    rect(cr, 200, 200, 200, 188);
    cairo_clip(cr);
    kid(cr, 300, 400, 0.75, 0xe8b890, 0x2a1a10, 0x40b0ff, 0x2a3a6a, 2, arms_up);
    cairo_restore(cr);
    kid(cr, 680, 590, 0.95, 0xffd8b8, 0xffd040, 0xff80c0, 0xff80c0, 1, carrying);
    path_rounded_rect(cr, 640, 454, 80, 30, 8);
    shaded(cr, 0xc8904a, 2.5);
    // The apples come after the basket and are centred just above its top edge at 454, so they
    // look heaped up in it. Every second one is 6 units higher.
    for (int i = 0; i < 5; i++) blob(cr, 652 + i * 14, 452 - (i % 2) * 6, 9, 9, i % 2 ? 0x8ad040 : 0xe8302a, 1.5);
    sitting(cr, 570, 596, 0.6, dog_of(0xe0b070), false);
    chest(cr, 120, 590, 1.0);
    for (int i = 0; i < 4; i++) flying_bird(cr, 380 + i * 40, 100 + (i % 2) * 20, 1.2, 0x5a3a4a);
    dragon(cr, 120, 160, 0.45, 0xc070ff, 0xffe040, false);
}

void gnomes(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0x8ac8f0, 0xffe8d0, dawn);
    // the gnomes' wood: great old trunks with their doors and windows, the
    // canopy closing overhead
    const double trunk[] = {-20, 120, 170, 90, 330, 70, 500, 110, 690, 130};
    // The table holds pairs of left edge and width, so trunk i is read from entries 2i and 2i + 1.
    // The first trunk starts at -20 and the last ends at 820, so that both run off the picture.
    // The count of five has to match the number of pairs.
    for (int i = 0; i < 5; i++) {
        double x0 = trunk[2 * i], tw = trunk[2 * i + 1];
        // Each trunk is 16 units wider than its nominal width on either side at the foot and 10
        // narrower on either side at the top. The top lies at -10, above the picture, so its
        // closing outline isn't seen.
        cairo_move_to(cr, x0 - 16, 330);
        cairo_curve_to(cr, x0 + 6, 300, x0 + 4, 200, x0 + 10, -10);
        cairo_line_to(cr, x0 + tw - 10, -10);
        cairo_curve_to(cr, x0 + tw - 4, 200, x0 + tw - 6, 300, x0 + tw + 16, 330);
        cairo_close_path(cr);
        shaded(cr, vary(r, 0x8a5a3a, 0.12), 3);
        for (int k = 0; k < 5; k++) {
            // Five bark lines are spread evenly between insets of 16 from both edges. For the
            // trunk at 330 with a width of 70 they fall at 346, 355.5, 365, 374.5 and 384. A trunk
            // narrower than 32 would make the spacing negative.
            double bx = x0 + 16 + k * (tw - 32) / 4;
            line(cr, bx, rng_real(r, 20, 120), bx + rng_real(r, -4, 4), rng_real(r, 160, 280), 0x6a4028, 2.5);
        }
        if (i % 2 == 0) { // a round door with a lamp, up three steps
            double dx = x0 + tw / 2;
            // The corner radius of 20 is half of the door's width of 40, which rounds the top into
            // a full half circle.
            path_rounded_rect(cr, dx - 20, 262, 40, 62, 20);
            shaded(cr, i == 2 ? 0x3a7ad0 : 0xe8402a, 2.5);
            blob(cr, dx + 10, 296, 3, 3, 0xffd040, 1);
            blob(cr, dx + 30, 250, 6, 8, 0xfff080, 1.5);
        } else { // a round window with a curtain, a little balcony
            double wx = x0 + tw / 2;
            blob(cr, wx, 170, 18, 18, 0xfff2a0, 2.5);
            line(cr, wx - 18, 170, wx + 18, 170, 0x8a5a3a, 2.5);
            line(cr, wx, 152, wx, 188, 0x8a5a3a, 2.5);
            rect(cr, wx - 26, 196, 52, 8);
            flat(cr, 0xc8904a, 2);
            // Four posts 13 units apart rise from the rail to 182, reaching over the lower part of
            // the round pane, whose edge is at 188. That overlap is why the balcony comes after
            // the window.
            for (int k = 0; k < 4; k++) line(cr, wx - 20 + k * 13, 196, wx - 20 + k * 13, 182, 0xc8904a, 2);
        }
    }
    // The crowns are painted after the trunks and hide their upper ends. Centres 100 units apart
    // with a half width of 90 overlap, so the canopy closes without gaps.
    for (int i = 0; i < 9; i++) blob(cr, i * 100, rng_real(r, -20, 10), 90, 50, vary(r, 0x3a8a3a, 0.15), 3);
    for (int i = 0; i < 12; i++) leaf(cr, rng_real(r, 0, 800), rng_real(r, 40, 70), 1.2, rng_real(r, 0, 6), vary(r, 0x4aa83a, 0.2));
    for (int i = 0; i < 6; i++) {
        // A shaft of light is 50 wide at the top and 40 at the bottom and slants to the left. The
        // tops are 130 apart but the feet 140, so the slant eases across the picture: the first
        // shaft's left edge shifts by 80 units, the last one's by 30. The ground that follows
        // begins at 320, where the shafts end.
        cairo_move_to(cr, 80 + i * 130, 0);
        cairo_line_to(cr, 130 + i * 130, 0);
        cairo_line_to(cr, 40 + i * 140, 320);
        cairo_line_to(cr, 0 + i * 140, 320);
        cairo_close_path(cr);
        fill_only(cr, 0xfffff0, 0.2);
    }
    keep_clear(100, 480, 780, 640);
    ground(cr, r, 320, 0x5a9a40, forest_floor);
    keep_clear_none();
    const uint32_t caps[] = {0xe8302a, 0xff8a30, 0xc070ff, 0xe8302a, 0x40a0ff};
    // The scale cycles through 1.2, 1.6 and 2.0, so the middle mushroom, at x = 400, is the
    // largest of the row. The ladder below leans on that one and has to follow it if the spacing
    // changes.
    for (int i = 0; i < 5; i++) mushroom(cr, 80 + i * 160, 420 + (i % 2) * 50, 1.2 + (i % 3) * 0.4, caps[i]);
    for (int i = 0; i < 5; i++) mushroom(cr, 40 + i * 180 + (i % 2) * 30, 470 + (i % 3) * 12, 0.4, caps[(i + 2) % 5]);
    ladybug(cr, 712, 404, 0.8, 0.5);
    // the gnomes at work: one up a ladder to the tallest cap, one wheeling
    // a barrow of berries, two sawing a log, one with a lantern for the path
    tube(cr, 350, 472, 372, 352, 0xa87a4a, 5);
    tube(cr, 380, 476, 402, 356, 0xa87a4a, 5);
    // The rungs follow the lean of the rails. A rail moves 22 units right over a climb of 120,
    // about 4.4 for each 24 of height, and the step of 4.6 stays close to that.
    for (int i = 0; i < 5; i++) line(cr, 352 + i * 4.6, 460 - i * 24, 382 + i * 4.6, 464 - i * 24, 0xa87a4a, 4);
    gnome(cr, 378, 430, 0.7, 0xe8302a, 0x3a7ad0);
    gnome(cr, 160, 586, 1.0, 0x3a7ad0, 0x40b040);
    poly(cr, {190, 540, 290, 540, 278, 572, 204, 572});
    shaded(cr, 0xc8904a, 2.5);
    for (int i = 0; i < 7; i++) blob(cr, 208 + i * 12, 536 - (i % 2) * 5, 7, 7, i % 3 ? 0x6a2a8a : 0xe8302a, 1.2);
    wheel(cr, 282, 584, 13, 0xffc020);
    line(cr, 178, 552, 204, 560, ink, 4);
    tube(cr, 560, 586, 720, 586, 0xa86a3a, 22);
    blob(cr, 720, 586, 10, 11, 0xe8c890, 2);
    // The three rings, 3, 6 and 9 wide in half width, are gathered in one path, so the colour and
    // line width are set once and a single stroke draws them all.
    for (int i = 0; i < 3; i++) path_ellipse(cr, 720, 586, 3 + i * 3, 4 + i * 3.5);
    set_hex(cr, 0xa87a4a);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    gnome(cr, 530, 596, 1.1, 0x40b040, 0xffa020);
    gnome(cr, 760, 596, 1.0, 0xffa020, 0xe8302a);
    poly(cr, {548, 560, 742, 556, 742, 570, 548, 574});
    flat(cr, 0xc8ccd0, 1.5);
    // Fourteen teeth, each 8 wide, join edge to edge from 600 to 712 along the lower side of the
    // blade and are filled together after the loop. The factor is written 8.0 to make the values
    // doubles: an int variable inside the braces would be a narrowing conversion, which C++
    // rejects.
    for (int i = 0; i < 14; i++) poly(cr, {600 + i * 8.0, 574, 604 + i * 8.0, 580, 608 + i * 8.0, 574});
    fill_only(cr, 0x8a8e98);
    for (int i = 0; i < 6; i++) blob(cr, 640 + i * 9, 604 - (i % 2) * 4, 3, 2, 0xe8c890, 0.8);
    gnome(cr, 420, 572, 0.9, 0xc070ff, 0x3a7ad0);
    line(cr, 440, 520, 452, 500, ink, 2.5);
    blob(cr, 454, 510, 9, 11, 0xfff080, 2);
    // The glow is laid over the lantern and the gnome, so its low opacity matters; a solid fill
    // would hide them both.
    path_ellipse(cr, 454, 510, 18, 18);
    fill_only(cr, 0xfff4a0, 0.35);
    snail(cr, 60, 590, 0.6, 0xffa020, false);
    butterfly(cr, 420, 360, 0.8, 0xffe040, 0xff70b0);
}

void bakery(cairo_t *cr, pic_rng &r)
{
    room(cr, r, 380, 0xfff0d8, 0xb07a4a);
    // loaves and buns on the shelves behind the counter, each row on its shelf
    const double shelf_at[] = {30, 110, 450, 200, 30, 290};
    for (int k = 0; k < 3; k++) {
        double x = shelf_at[2 * k], y = shelf_at[2 * k + 1];
        // The loaves cover 250 units from x + 30, which keeps them inside the 320 of the shelf.
        // The kind passed to bread grows to 9 here, and to 11 in the display cases below, so bread
        // has to accept numbers in that whole range.
        for (int i = 0; i < 6; i++) bread(cr, x + 30 + i * 50, y, 0.9, i + k * 2);
        // The board comes after its loaves, so its front edge overlaps their undersides and they
        // seem to stand on it.
        shelf(cr, x, y, 320, 0x9a6a3a);
    }
    window(cr, 500, 40, 140, 110, 0xffffff, 0x9fd8ff, true);
    framed_picture(cr, 670, 40, 100, 80, 3);
    wall_clock(cr, 720, 290, 26, 0xe8402a);
    // The baker is drawn before the counter, whose top begins at the same y = 400, so whatever
    // reaches below that line is hidden. The hat that follows uses fixed coordinates, with its
    // brim 138 units above the bear's position, and doesn't move or scale with the bear.
    sitting(cr, 400, 400, 1.3, bear_of(0xb07a4a), false);
    path_ellipse(cr, 400, 262, 28, 10);
    flat(cr, 0xffffff, 2.5);
    path_rounded_rect(cr, 378, 226, 44, 36, 16);
    flat(cr, 0xffffff, 2.5);
    // the counter: cakes on top, a glass case of pastries in front
    cairo_rectangle(cr, 0, 400, 800, 60);
    shaded(cr, 0xe8c8a0, 3);
    cairo_rectangle(cr, 0, 460, 800, 140);
    shaded(cr, 0xc8945a, 3);
    for (int i = 0; i < 5; i++) {
        double x = 30 + i * 155;
        cairo_rectangle(cr, x, 476, 125, 104);
        flat(cr, 0xe8f6ff, 2);
        line(cr, x + 4, 530, x + 121, 530, 0xb0c8d8, 3);
        for (int k = 0; k < 3; k++) {
            double bx = x + 24 + k * 38;
            // Each case gets exactly one cake on its upper shelf, because i + k takes three
            // consecutive values and one of them divides by 3. Case 0 has it at k = 0, case 1 at k
            // = 2 and case 2 at k = 1. A colour is drawn from the generator only in the cake
            // branch.
            if ((i + k) % 3 == 0) cake(cr, bx, 526, 0.28, candy(r), 0);
            else bread(cr, bx, 526, 0.55, i + k);
            bread(cr, bx + 4, 576, 0.55, i * 2 + k + 1);
        }
        // The streak of light is painted after the pastries, so that it lies on the glass in front
        // of them.
        line(cr, x + 12, 484, x + 40, 512, 0xffffff, 3);
    }
    cake(cr, 130, 420, 0.9, 0xff90c0, 3);
    cake(cr, 640, 420, 0.8, 0x90d0ff, 1);
    for (int i = 0; i < 4; i++) bread(cr, 260 + i * 40, 420, 0.7, 3);
    for (int i = 0; i < 3; i++) bread(cr, 480 + i * 40, 420, 0.7, 2);
    // a basket of long loaves at the end of the counter
    for (int i = 0; i < 3; i++) {
        cairo_save(cr);
        cairo_translate(cr, 740 + i * 14, 400);
        // The loaves lean by -0.5, -0.15 and 0.2 radians, turning about a point near their lower
        // end, since each one reaches from 70 above that point to 4 below it. The fan therefore
        // opens at the top while the feet stay together. The basket drawn next hides the feet.
        cairo_rotate(cr, -0.5 + i * 0.35);
        path_rounded_rect(cr, -8, -70, 16, 74, 8);
        shaded(cr, 0xd89a50, 2);
        for (int k = 0; k < 3; k++) line(cr, -4, -58 + k * 20, 4, -50 + k * 20, 0xa86a2a, 2);
        cairo_restore(cr);
    }
    path_rounded_rect(cr, 715, 392, 80, 36, 8);
    shaded(cr, 0xc8904a, 2.5);
    for (int i = 0; i < 2; i++) line(cr, 719, 404 + i * 12, 791, 404 + i * 12, 0x9a6a30, 2);
    // two lamps hang from the ceiling
    for (int i = 0; i < 2; i++) {
        double x = 250 + i * 170;
        line(cr, x, 0, x, 34, ink, 2.5);
        // Without a new sub-path, cairo would join the current point to the start of the arc with
        // a line. With y growing downwards, going from pi to 2 pi passes over the top, so this is
        // the upper half of a circle, and closing it gives the flat rim. Its top, at 56 - 24 = 32,
        // meets the cord, which ends at 34.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 56, 24, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        shaded(cr, i ? 0x3a9a5a : 0xe8602a, 2.5);
        blob(cr, x, 58, 8, 5, 0xfff4a0, 1.5);
    }
    sitting(cr, 110, 600, 0.7, mouse_of(), false);
    sitting(cr, 720, 600, 0.8, cat_of(0xffa040), true);
}

void band(cairo_t *cr, pic_rng &r)
{
    sunburst(cr, 400, 100, 0x5a2a8a, 0x7a3aa8, 26, 420);
    for (int i = 0; i < 5; i++) {
        double x = 80 + i * 160;
        // A beam is a triangle with its tip at the ceiling and a base of 140 at the stage. The
        // bases are 160 apart, so neighbouring beams don't overlap. They are filled faintly, so
        // the rays behind them still show.
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x - 70, 420);
        cairo_line_to(cr, x + 70, 420);
        cairo_close_path(cr);
        fill_only(cr, i % 2 ? 0xfff080 : 0x80f0ff, 0.22);
    }
    bunting(cr, r, 0, 20, 800, 20, 40);
    planks(cr, r, 0, 420, 800, 600, 30, 0xc08a50);
    cairo_rectangle(cr, -5, 410, 810, 16);
    shaded(cr, 0xe8302a, 3);
    sitting(cr, 120, 450, 1.2, bear_of(0x9a6a3a), false);
    guitar(cr, 130, 430, 0.8, 0xffa020, 0.5);
    sitting(cr, 320, 450, 1.1, cat_of(0x9a9aa8), false);
    drum(cr, 320, 470, 1.4, 0xe8302a);
    sitting(cr, 500, 450, 1.1, dog_of(0xe0b070), true);
    line(cr, 480, 400, 520, 330, ink, 4);
    blob(cr, 522, 325, 8, 10, 0x3a3a3a, 2);
    sitting(cr, 680, 450, 1.2, bunny_of(0xffffff), true);
    guitar(cr, 670, 440, 0.8, 0x40b0ff, -0.5);
    // Four values for each loudspeaker: left, top, width and height. The loop reads them at 4i to
    // 4i + 3, so a third one needs four more values and a higher loop limit.
    const double box[] = {14, 190, 76, 120, 700, 120, 90, 180};
    for (int i = 0; i < 2; i++) {
        // loudspeakers, the right one taller
        double x = box[4 * i], y = box[4 * i + 1], w = box[4 * i + 2], h = box[4 * i + 3];
        path_rounded_rect(cr, x, y, w, h, 8);
        shaded(cr, i ? 0x3a3a4a : 0x4a3a5a, 3);
        for (int k = 0; k < (i ? 3 : 2); k++) {
            // The box is divided into as many equal parts as it has cones, and each cone is
            // centred in its part. The taller box has 180 for three cones, which gives 150, 210
            // and 270. The 0.5 centres the cone and also keeps the division out of integer
            // arithmetic.
            double cy = y + h * (k + 0.5) / (i ? 3 : 2);
            blob(cr, x + w / 2, cy, w * (0.36 - 0.05 * k), w * (0.36 - 0.05 * k), 0x2a2a2a, 2.5);
            blob(cr, x + w / 2, cy, w * 0.12, w * 0.12, i ? 0xffa020 : 0x40c0ff, 1.5);
        }
    }
    for (int i = 0; i < 6; i++) star(cr, 40 + i * 145, 250 + (i % 2) * 50, 14, 0xffe060, i);
    for (int i = 0; i < 10; i++) note(cr, 60 + i * 75 + rng_real(r, -15, 15), 110 + (i % 3) * 70 + rng_real(r, -15, 15), 0.7, candy(r));
    // the audience dances: some jump, some wave, one claps
    const kid_pose cheer[] = {jumping, waving, arms_up, holding, jumping};
    // One lift for each pose in the table above, added to y, so a negative value raises the
    // figure. The two jumpers, first and last, stand at 596 and 590 while the others are at 620 or
    // 626, partly below the picture's edge. The two tables have to stay in the same order and of
    // the same length.
    const double lift[] = {-24, 0, 6, 0, -30};
    for (int i = 0; i < 5; i++) {
        kid(cr, 60 + i * 170 + (i % 2) * 14, 620 + lift[i], 0.9, i % 2 ? 0xe8b890 : 0xffd8b8, candy(r), candy(r), 0x2a3a6a, i % 2,
            cheer[i]);
    }
}

void pond(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 240, 0x60c0ff, 0xe8fff0, cloud_banks);
    hill(cr, 230, 18, 0.5, 1.4, 0x9ad860);
    ground(cr, r, 250, 0x70c050, pebble_bank);
    lake(cr, r, 400, 450, 380, 120, 320, 580, 0x60c8f0, 0x2a7ac0);
    // The pads come before the frogs, and two frogs repeat the coordinates of a pad, 560, 500 and
    // 200, 430, to sit on it. If a pad moves, its frog has to move as well.
    lily_pad(cr, 200, 430, 1.2, true);
    lily_pad(cr, 560, 500, 1.4, false);
    lily_pad(cr, 350, 520, 0.9, true);
    lily_pad(cr, 660, 410, 0.9, false);
    frog(cr, 560, 500, 0.9, 0x60d060);
    frog(cr, 200, 430, 0.6, 0x90e040);
    // a third frog leaps from pad to pad
    cairo_move_to(cr, 350, 512);
    // The trail starts just above the pad at 350, 520 and ends at 262, 410, close to the point
    // around which the leaping frog is turned below.
    cairo_curve_to(cr, 330, 420, 300, 400, 262, 410);
    set_hex(cr, 0xffffff);
    cairo_set_line_width(cr, 2.5);
    // Six units drawn and six left open. Cairo copies the dash lengths, so the temporary array
    // need not live beyond this call.
    cairo_set_dash(cr, (const double[]){6, 6}, 2, 0);
    cairo_stroke(cr);
    // A dash pattern stays in the cairo context, so it is switched off again here. Otherwise later
    // strokes that don't set their own would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_save(cr);
    cairo_translate(cr, 262, 416);
    // A negative angle turns anticlockwise on the screen, because y grows downwards; 0.7 radians
    // is about 40 degrees. The frog is drawn 20 units below the turning point, so it swings around
    // its body, not its feet.
    cairo_rotate(cr, -0.7);
    frog(cr, 0, 20, 0.55, 0x70d850);
    cairo_restore(cr);
    duck(cr, 420, 420, 0.9, 0xffffff, false, true);
    duck(cr, 300, 450, 0.6, 0xffe040, false, true);
    duck(cr, 340, 460, 0.5, 0xffe040, false, true);
    for (int i = 0; i < 5; i++) reed(cr, 20 + i * 30, 600 - (i % 2) * 20, 1.1);
    for (int i = 0; i < 4; i++) reed(cr, 690 + i * 30, 560 - (i % 2) * 20, 1.0);
    duck(cr, 640, 300, 0.8, 0xd8a060, true, false);
    for (int i = 0; i < 3; i++) {
        double x = 150 + i * 250, y = 300 - (i % 2) * 30;
        blob(cr, x, y, 14, 3, 0x40c0ff, 1.5);
        // Both wings go into one path and are then filled and outlined in a single call. They
        // follow the body, so they overlap it.
        path_ellipse(cr, x - 6, y - 6, 8, 5);
        path_ellipse(cr, x + 6, y - 6, 8, 5);
        flat(cr, 0xe0f8ff, 1.5);
    }
    tree(cr, 720, 280, 1.0, 0x4aa83a, 2, r);
}

// A wild goose flying left, its neck stretched out, wings up or down.
void goose(cairo_t *cr, double x, double y, double s, bool wings_up)
{
    // From here to leave the coordinates belong to the goose, with the beak at -56 and the tail at
    // 34, both measured from the point given. The value returned is the base line width, and finer
    // or bolder outlines are taken as fractions or multiples of it. The matching leave is needed
    // before any other figure is drawn.
    double w = enter(cr, x, y, s);
    // A lowered wing is painted before the body, which covers its root, so it looks like the wing
    // on the far side. A raised one is painted after the body, at the end of the function, and
    // lies in front. Exactly one of the two is drawn.
    if (!wings_up) {
        cairo_move_to(cr, -6, 0);
        cairo_curve_to(cr, 0, 16, 10, 26, 20, 34);
        cairo_curve_to(cr, 16, 20, 14, 8, 12, 0);
        cairo_close_path(cr);
        shaded(cr, 0x8a7a68, w);
    }
    cairo_move_to(cr, 24, -2);
    cairo_curve_to(cr, 10, -10, -14, -8, -22, -4);
    cairo_line_to(cr, -42, -8);
    cairo_line_to(cr, -42, -2);
    cairo_line_to(cr, -20, 4);
    cairo_curve_to(cr, -10, 8, 14, 8, 24, -2);
    cairo_close_path(cr);
    shaded(cr, 0xb8a890, w);
    line(cr, -24, -3, -42, -5, 0x2a2a2a, w * 1.6);
    blob(cr, -44, -6, 6, 4.5, 0x2a2a2a, w * 0.6);
    blob(cr, -44, -4, 3, 2, 0xffffff, 0);
    poly(cr, {-49, -7, -56, -5, -49, -3});
    flat(cr, 0x3a3a3a, w * 0.4);
    poly(cr, {24, -2, 34, -8, 34, 4});
    flat(cr, 0x3a3a3a, w * 0.6);
    if (wings_up) {
        cairo_move_to(cr, -6, -4);
        cairo_curve_to(cr, 0, -20, 10, -30, 22, -38);
        cairo_curve_to(cr, 18, -22, 16, -12, 12, -4);
        cairo_close_path(cr);
        shaded(cr, 0x9a8a78, w);
    }
    leave(cr);
}

void autumn(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 280, 0x98a8c0, 0xf0e8d8, overcast);
    // wild geese fly south in a V over the wood
    for (int i = 0; i < 7; i++) {
        // Integer division pairs the birds: i = 0 leads with arm 0, then 1 and 2 share arm 1, 3
        // and 4 arm 2, and 5 and 6 arm 3. Odd birds go above the leader's line and even ones below
        // it, so the last pair is at 266, 36 and 266, 156. The arms open to the right because the
        // geese fly left.
        int arm = (i + 1) / 2, side = i % 2 ? -1 : 1;
        goose(cr, 110 + arm * 52, 96 + side * arm * 20, 0.8, (i + 1) % 3 != 0);
    }
    // The colours serve twice. The five trees take them in order, and the drifting leaves pick one
    // at random with 4 as the top index, so the loop limit and that bound both depend on the
    // length of this table.
    const uint32_t leaves[] = {0xff8a20, 0xe84a2a, 0xffc030, 0xc87030, 0xa0a030};
    for (int i = 0; i < 5; i++) tree(cr, 60 + i * 170, 320 + (i % 2) * 15, 1.4, leaves[i], i % 2 ? 3 : 0, r);
    keep_clear(240, 500, 620, 600);
    keep_clear(400, 360, 520, 480);
    // The season is a switch outside the call to meadow, so it is turned on just before and off
    // just after. Left on, it would carry over to meadows painted later, in other scenes too.
    meadow_season(true);
    meadow(cr, r, 330, 0xb0a040);
    meadow_season(false);
    keep_clear_none();
    // Leaves drifting down from the trees, thicker near them.
    scatter(r, 0, 120, 800, 330, 70, [&](double x, double y) { leaf(cr, x, y, rng_real(r, 0.7, 1.1), rng_real(r, 0, 6.3), leaves[rng_int(r, 0, 4)]); });
    hedgehog(cr, 300, 560, 1.5, false);
    squirrel(cr, 560, 560, 1.1, true);
    for (int i = 0; i < 4; i++) vegetable(cr, 650 + i * 40, 600 - (i % 2) * 20, 0.9, 3);
    mushroom(cr, 100, 580, 0.8, 0xa04a2a);
    mushroom(cr, 150, 595, 0.6, 0xe8302a);
    kid(cr, 460, 470, 0.9, 0xffd8b8, 0xff8a30, 0xe8402a, 0x3a5ab0, 2, arms_up);
    fruit(cr, 420, 590, 1.6, 0);
}

void market(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 230, 0x70c8ff, 0xfff0e0, cloud_banks);
    for (int i = 0; i < 6; i++) house(cr, 60 + i * 140, 270, 1.1, vary(r, 0xf0c090, 0.2), vary(r, 0xc04a3a, 0.2), 0);
    // the square's setts grow towards the viewer, two rows at a time, so it
    // lies flat rather than standing up like a wall
    for (double y = 270, size = 18; y < 600; size += 5) {
        // Two rows of setts take up 1.24 times their size. From y = 270 with size 18 the first
        // band is 22.32 high, the next, with size 23, is 28.52, and the eighth starts at about
        // 556.
        double rows = 2 * size * 0.62;
        // The last band would reach to about 622, so it is cut at the lower edge. The limit is
        // written 600.0 because std::min needs both arguments to be of the same type.
        cobbles(cr, r, 0, y, 800, std::min(600.0, y + rows), size, 0xd8c8a8);
        // y moves on by the height just painted before the loop raises the size, so the next band
        // begins exactly where this one ends. Using the new size here would leave gaps.
        y += rows;
    }
    line(cr, -10, 272, 810, 272, 0x8a7a68, 4); // the kerb along the house fronts
    // shadows on the cobbles under the stalls and baskets
    const double stall_x[] = {140, 440, 700}, stall_s[] = {1.4, 1.4, 1.2};
    for (int i = 0; i < 3; i++) {
        // The shadow is as wide as its stall: at scale 1.4 the half width is 196, at 1.2 it is
        // 168. The places and scales are repeated in the stall calls below and have to agree with
        // them.
        path_ellipse(cr, stall_x[i], 442, 140 * stall_s[i], 12);
        fill_only(cr, ink, 0.25);
    }
    stall(cr, 140, 440, 1.4, 0xff5a5a, 0xffffff, 0, r);
    stall(cr, 440, 440, 1.4, 0x40a0ff, 0xffffff, 1, r);
    stall(cr, 700, 440, 1.2, 0x60c060, 0xffe040, 3, r);
    sitting(cr, 140, 380, 0.8, pig_of(), false);
    sitting(cr, 440, 380, 0.8, fox_of(), false);
    sitting(cr, 700, 380, 0.65, bunny_of(0xffffff), false);
    // baskets of produce set out on the cobbles in front of the stalls
    const double basket[] = {70, 480, 250, 500, 360, 470, 600, 490, 760, 470};
    for (int i = 0; i < 5; i++) {
        double x = basket[2 * i], y = basket[2 * i + 1];
        path_ellipse(cr, x + 4, y + 1, 44, 8);
        fill_only(cr, ink, 0.3);
        // The fruit is drawn before its basket, whose front then hides the lower halves. Four
        // pieces lie 16 apart around the middle, and the kind starts one further on in each
        // basket, so that neighbours don't look the same.
        for (int k = 0; k < 4; k++) fruit(cr, x - 24 + k * 16, y - 34 - (k % 2) * 6, 1.1, (i + k) % 5);
        path_rounded_rect(cr, x - 36, y - 34, 72, 34, 8);
        shaded(cr, i % 2 ? 0xc8904a : 0xd8a860, 2.5);
        for (int k = 0; k < 2; k++) line(cr, x - 32, y - 24 + k * 11, x + 32, y - 24 + k * 11, 0x9a6a30, 2);
    }
    kid(cr, 300, 590, 1.1, 0xffd8b8, 0x6a4020, 0xffd040, 0x3a5ab0, 1, holding);
    standing(cr, 560, 590, 0.9, dog_of(0xc08050), true);
    sitting(cr, 60, 595, 0.8, cat_of(0xffa040), false);
    for (int i = 0; i < 3; i++) fruit(cr, 380 + i * 30, 590, 1.5, i + 1);
    bird(cr, 760, 590, 0.6, 0x8a8aa0, 0x6a6a80, true);
}

void lighthouse_scene(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 330, 0xff9a70, 0xfff0b0, evening_clouds, 110, 260);
    water(cr, r, 320, 600, 0x40a8e0, 0x1a4a98);
    for (int i = 0; i < 6; i++) rock(cr, 560 + i * 45, 470 + (i % 2) * 20, 1.3 + (i % 3) * 0.3, vary(r, 0x8a7a6a, 0.2));
    // the beams fade out over the sea instead of ending at an edge
    cairo_pattern_t *glow = cairo_pattern_create_radial(660, 184, 10, 660, 184, 420);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 1.0, 0.85, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 1.0, 1.0, 0.8, 0.45);
    // The outermost stop has no opacity, and cairo carries the last colour on past the end of a
    // radial gradient. Its radius of 420 equals the horizontal reach of the beams, so their far
    // edges are already fully clear.
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.97, 0.7, 0.0);
    for (int i = 0; i < 2; i++) {
        cairo_move_to(cr, 660, 184);
        // The beams run to x = 240 on the left and 1080 on the right, both starting from the lamp
        // at 660, 184. Both triangles stay in one path and share one fill. If the lamp moves, the
        // centre of the gradient has to move with it.
        cairo_line_to(cr, 660 - 420 + i * 840, 184 - 70);
        cairo_line_to(cr, 660 - 420 + i * 840, 184 + 40);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this gives up only the one taken when
    // the pattern was created. Without it the pattern would leak each time the scene is drawn.
    cairo_pattern_destroy(glow);
    lighthouse(cr, 660, 440, 1.5);
    boat(cr, 220, 420, 1.1, 0x3a8ae0, 0xffffff, false);
    boat(cr, 420, 372, 0.6, 0xe8402a, 0xffe040, true);
    ship(cr, 330, 338, 0.35, 0x8a4a20, 0xffffff, false);
    for (int i = 0; i < 5; i++) bird(cr, 560 + i * 50, 480 - (i % 2) * 14, 0.45, 0xffffff, 0xb0b0c0, i % 2);
    // two dolphins leap from the waves in front of the boats
    const double leap[] = {220, 530, -0.5, 450, 490, 0.35};
    for (int i = 0; i < 2; i++) {
        // Three values for each dolphin: x, y and the turn of its body, read at 3i to 3i + 2.
        double dx = leap[3 * i], dy = leap[3 * i + 1];
        dolphin(cr, dx, dy, 1.0 - i * 0.15, i ? 0xa0aac0 : 0x8a96b0, leap[3 * i + 2]);
        // The splash lies behind the first dolphin and ahead of the second. The term 120i moves it
        // across, so the drops begin at x = 150 for the dolphin at 220 and at 500 for the one at
        // 450.
        for (int k = 0; k < 5; k++) blob(cr, dx - 70 + k * 10 + i * 120, dy + 34 - (k % 2) * 10, 5, 6, 0xe0f4ff, 1.5);
    }
    fish(cr, 90, 560, 0.8, 0xffa020, 0xffffff, true);
    for (int i = 0; i < 4; i++) flying_bird(cr, 300 + i * 60, 150 + (i % 2) * 30, 1.4, 0x4a3a4a);
}

void kitchen(cairo_t *cr, pic_rng &r)
{
    wall(cr, r, 440, 0xfff4d0, 0xb07a4a);
    tiles(cr, r, 0, 440, 800, 600, 60, 0xf8f0e0, 0xe05a4a);
    // the fridge with drawings held up by magnets
    path_rounded_rect(cr, 20, 110, 150, 330, 16);
    shaded(cr, 0xf4f8fc, 3);
    line(cr, 22, 230, 168, 230, ink, 3);
    line(cr, 150, 150, 150, 200, 0xb0b8c0, 6);
    line(cr, 150, 250, 150, 330, 0xb0b8c0, 6);
    for (int i = 0; i < 3; i++) {
        // The sheets zigzag down the fridge: x is 36, 92 and 36 again, while y goes down by 56. A
        // sheet is 50 by 44, so they don't overlap, and all of them stay below the line that
        // divides the doors at 230.
        double x = 36 + (i % 2) * 56, y = 250 + i * 56;
        cairo_rectangle(cr, x, y, 50, 44);
        flat(cr, 0xffffff, 1.5);
        blob(cr, x + 25, y + 4, 5, 5, candy(r), 1.2);
        // One small picture for each sheet, placed relative to the sheet's corner and scaled to
        // fit in its 50 by 44. The house stands at y + 42, just above the lower edge. A fourth
        // sheet would repeat the flower, since that is the default case.
        switch (i) {
        case 0: sun(cr, x + 25, y + 24, 9, 0xffd020, false); break;
        case 1: house(cr, x + 25, y + 42, 0.26, 0xffa0a0, 0x4a8ad0, 0); break;
        default: flower(cr, x + 25, y + 40, 0.8, 0xff5a8a, 0xffd040, 0);
        }
    }
    // the window with herbs on its sill, the clock, pans on hooks
    window(cr, 300, 40, 200, 150, 0xffffff, 0x9fd8ff, true);
    cloud(cr, 360, 110, 0.5, 0xffffff);
    for (int i = 0; i < 3; i++) flying_bird(cr, 440 + i * 18, 80 + (i % 2) * 8, 0.8, 0x3a4a6a);
    for (int i = 0; i < 3; i++) {
        // Five leaves fan out around straight up, which is -pi/2 here, in steps of 0.4 radians to
        // 0.8 on either side. The pot is painted after them and covers their lower ends.
        for (int k = -2; k <= 2; k++) leaf(cr, 330 + i * 70 + k * 5, 170, 0.5, -M_PI / 2 + k * 0.4, vary(r, 0x4aa83a, 0.15));
        path_rounded_rect(cr, 316 + i * 70, 172, 30, 26, 4);
        shaded(cr, 0xd0683a, 2);
    }
    wall_clock(cr, 220, 80, 30, 0x40a0ff);
    line(cr, 540, 60, 780, 60, 0x8a8a9a, 5);
    for (int i = 0; i < 4; i++) {
        double x = 570 + i * 58;
        line(cr, x, 60, x, 84, ink, 2);
        // Odd hooks carry a pan and even ones a ladle. Both begin close to y = 84, where the hook
        // ends: the pan's upper edge is at 110 - 24 = 86.
        if (i % 2) {
            blob(cr, x, 110, 24, 24, 0x5a5a6a, 2.5);
            blob(cr, x, 110, 16, 16, 0x7a7a8a, 0);
        } else {
            tube(cr, x, 84, x, 130, 0xe8a050, 4);
            blob(cr, x, 140, 12, 14, 0xe8a050, 2);
        }
    }
    stocked_shelf(cr, r, 540, 200, 240, 0x9a6a3a);
    // the stove with a pot of soup, the counter with its sink
    cairo_rectangle(cr, 180, 300, 620, 140);
    shaded(cr, 0x70b0e0, 3);
    cairo_rectangle(cr, 175, 290, 630, 16);
    shaded(cr, 0xe8e0d0, 3);
    cairo_rectangle(cr, 200, 320, 160, 100);
    shaded(cr, 0x4a4a5a, 3);
    cairo_rectangle(cr, 216, 340, 128, 60);
    flat(cr, 0xffb060, 2);
    for (int i = 0; i < 4; i++) star(cr, 240 + i * 28, 380 - (i % 2) * 16, 9, 0xd8903a);
    for (int i = 0; i < 4; i++) blob(cr, 220 + i * 40, 312, 7, 5, 0xff5a3a, 1.5);
    pot(cr, 250, 290, 0.8, 0xe8402a);
    for (int i = 0; i < 3; i++) {
        // Each wisp of steam starts and ends at the same x. The two control points pull it 10 to
        // the left and then 10 to the right, which gives the S shape.
        cairo_move_to(cr, 236 + i * 14, 246);
        cairo_curve_to(cr, 226 + i * 14, 230, 246 + i * 14, 220, 236 + i * 14, 200);
        set_hex(cr, 0xffffff, 0.8);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 3; i++) {
        cairo_rectangle(cr, 390 + i * 136, 316, 124, 108);
        flat(cr, i % 2 ? 0x80c0ea : 0x8ac8f0, 2);
        blob(cr, 452 + i * 136, 334, 10, 4, 0xffffff, 1.5);
    }
    path_ellipse(cr, 620, 290, 60, 8);
    flat(cr, 0xb8c8d8, 2.5);
    tube(cr, 660, 290, 660, 250, 0xc8d0d8, 6);
    tube(cr, 660, 252, 636, 252, 0xc8d0d8, 6);
    path_ellipse(cr, 470, 280, 44, 12);
    shaded(cr, 0xffffff, 2.5);
    for (int i = 0; i < 5; i++) fruit(cr, 444 + i * 14, 276 - (i % 2) * 8, 1.1, i);
    // the table where the cookies are made
    cairo_rectangle(cr, 120, 470, 560, 24);
    shaded(cr, 0xc8904a, 3);
    line(cr, 160, 494, 160, 600, ink, 10);
    line(cr, 640, 494, 640, 600, ink, 10);
    path_ellipse(cr, 260, 452, 54, 22);
    shaded(cr, 0x60b0e0, 3);
    path_ellipse(cr, 260, 440, 44, 10);
    flat(cr, 0xfff4e0, 2);
    tube(cr, 320, 462, 420, 446, 0xe8c090, 10);
    const uint32_t dough = 0xe8b060;
    for (int i = 0; i < 6; i++) {
        // Three columns and two rows, the row coming from integer division by 3. Since a row has
        // an odd number of biscuits, stars and hearts also alternate downwards: i = 0 is a star at
        // 440, 477 and i = 3 is a heart right below it at 440, 488.
        double x = 440 + (i % 3) * 40, y = 477 + (i / 3) * 11;
        if (i % 2) heart(cr, x, y, 10, dough);
        else star(cr, x, y, 12, dough);
    }
    path_rounded_rect(cr, 580, 400, 60, 72, 10);
    shaded(cr, 0xf8f0e0, 2.5);
    for (int i = 0; i < 3; i++) blob(cr, 150 + i * 22, 462, 9, 12, 0xfff0d8, 2);
    kid(cr, 400, 600, 1.2, 0xffd8b8, 0x6a4020, 0xffd040, 0x3a5ab0, 2, holding);
    sitting(cr, 740, 600, 1.2, bear_of(0xb07a4a), true);
    // The hat is placed by fixed coordinates for the bear at 740, 600 and isn't part of the bear,
    // so both have to be moved together. It is drawn after the bear so that it lies on its head.
    path_ellipse(cr, 740, 462, 28, 10);
    flat(cr, 0xffffff, 2.5);
    path_rounded_rect(cr, 718, 426, 44, 36, 16);
    flat(cr, 0xffffff, 2.5);
    sitting(cr, 60, 600, 0.9, cat_of(0x3a3a3a), false);
}

void toy_shop(cairo_t *cr, pic_rng &r)
{
    tiled_room(cr, r, 420, 0xfff0d8, 0xc08a50, 0xf4e8d0, 0x8ab8d8);
    bunting(cr, r, 0, 6, 800, 6, 30);
    // a toy plane and a toy rocket hang from the ceiling
    line(cr, 300, 0, 300, 38, ink, 1.5);
    plane(cr, 300, 52, 0.45, 0xff8a30, false);
    balloon(cr, 560, 50, 18, 0xff5a8a, 0);
    balloon(cr, 120, 56, 16, 0x40b0ff, 0);
    // two shelf units full of toys, a toy for every slot
    for (int unit = 0; unit < 2; unit++)
        for (int row = 0; row < 3; row++) {
            // The units begin at x = 20 and 440, and their shelves lie at y = 120, 215 and 310.
            // The five toys are 70 apart, with the last one 316 from the left end of a 360 board.
            double x0 = 20 + unit * 420, y = 120 + row * 95;
            for (int slot = 0; slot < 5; slot++) {
                double x = x0 + 36 + slot * 70;
                // Each row shifts the choice by 2 and each unit by 3, so no two rows of a unit
                // begin with the same toy. Unit 1, row 2, slot 4 gives 4 + 4 + 3 = 11, which wraps
                // to 1, a robot. The left unit reaches only 8, so presents, the default, appear
                // only on the right. The cases use the generator differently, so changing one
                // alters the colours that come after it.
                switch ((slot + row * 2 + unit * 3) % 10) {
                case 0: sitting(cr, x, y, 0.42, bear_of(vary(r, 0xb07a4a, 0.3)), slot % 2); break;
                case 1: robot(cr, x, y, 0.42, candy(r), row % 2); break;
                case 2: ball(cr, x, y - 20, 19, candy(r), 0xffffff); break;
                // The commas join the three calls into one statement before the break. Two blocks
                // stand side by side, 22 apart, and the third lies across them 20 higher.
                case 3: block(cr, x - 11, y, 0.5, candy(r)), block(cr, x + 11, y, 0.5, candy(r)), block(cr, x, y - 20, 0.5, candy(r)); break;
                case 4: car(cr, x, y, 0.38, candy(r), slot % 2, 0); break;
                case 5: drum(cr, x, y, 0.6, candy(r)); break;
                case 6: duck(cr, x, y, 0.45, 0xffe040, slot % 2, false); break;
                case 7: rocket(cr, x, y, 0.32, 0xf0f0f0, candy(r), 0); break;
                case 8: sitting(cr, x, y, 0.4, bunny_of(vary(r, 0xf0e0e8, 0.1)), slot % 2); break;
                default: present(cr, x, y, 0.6, candy(r), 0xffffff);
                }
            }
            shelf(cr, x0, y, 360, 0x9a6a3a);
        }
    // the counter with a till, a fox behind it, a child choosing
    cairo_rectangle(cr, 500, 440, 280, 130);
    shaded(cr, 0xe8a050, 3);
    for (int i = 0; i < 4; i++) {
        cairo_rectangle(cr, 512 + i * 66, 456, 58, 98);
        flat(cr, i % 2 ? 0xf0b868 : 0xf4c47a, 2);
    }
    // The fox goes between the front of the counter and its top. It is painted over the front, and
    // the board that follows, from 430 to 444, covers the place where it sits at 440, so it seems
    // to stand behind the counter.
    sitting(cr, 700, 440, 0.9, fox_of(), true);
    cairo_rectangle(cr, 495, 430, 290, 14);
    shaded(cr, 0xb07040, 3);
    path_rounded_rect(cr, 540, 384, 70, 46, 6);
    shaded(cr, 0x40a0ff, 2.5);
    for (int i = 0; i < 6; i++) blob(cr, 554 + (i % 3) * 20, 400 + (i / 3) * 14, 5, 4, i % 2 ? 0xffe040 : 0xffffff, 1.2);
    horse(cr, 130, 560, 0.8, 0xffffff, 0xff7a3a, false, false);
    cairo_move_to(cr, 70, 560);
    cairo_curve_to(cr, 100, 580, 170, 580, 200, 560);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 9);
    // The curve is stroked twice, 9 wide in ink and then 5 wide in red, which leaves an outline 2
    // wide on each side. Keeping the path is essential, as a plain stroke would clear it and the
    // second one would have nothing to draw.
    cairo_stroke_preserve(cr);
    set_hex(cr, 0xc0402a);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    rug(cr, 340, 560, 120, 26, 0x60b0ff, 0xffe060);
    kid(cr, 300, 590, 1.1, 0xffd8b8, 0x6a4020, 0xff8a30, 0x3a5ab0, 0, pointing);
    kid(cr, 410, 595, 1.0, 0xe8b890, 0x2a1a10, 0xc070e0, 0xc070e0, 1, holding);
    sitting(cr, 410, 560, 0.3, bear_of(0xc08040), false);
    house(cr, 70, 420, 0.55, 0xffd0e0, 0xd84a6a, 0);
    // a box so full of toys that they stick out of it
    sitting(cr, 210, 380, 0.45, panda_of(), false);
    ball(cr, 262, 352, 18, 0xff5a5a, 0xffffff);
    tube(cr, 300, 380, 316, 326, 0xffd040, 4);
    star(cr, 318, 322, 14, 0xffd040);
    // The box is painted over the panda, the ball and the wand, so only the parts above its edge
    // at 360 remain visible.
    cairo_rectangle(cr, 170, 360, 160, 60);
    shaded(cr, 0x5ab0e0, 3);
    for (int i = 0; i < 3; i++) star(cr, 200 + i * 50, 392, 10, i == 1 ? 0xffffff : 0xffe040);
    sitting(cr, 440, 420, 0.75, bear_of(0xd89a5a), false);
    ball(cr, 470, 580, 16, 0xffd040, 0x3a8ae0);
}

void library(cairo_t *cr, pic_rng &r)
{
    wall(cr, r, 440, 0xf0e0c8, 0xa06a3a);
    planks(cr, r, 0, 440, 800, 600, 32, 0xb88050);
    // tall bookcases on both sides, an arched window between them
    for (int unit = 0; unit < 2; unit++) {
        // The two cases mirror each other: 10 to 250 and 550 to 790, each 10 from the side of the
        // picture. The arched window stands in the free space between them.
        double x0 = unit ? 550 : 10, x1 = x0 + 240;
        cairo_rectangle(cr, x0, 10, x1 - x0, 430);
        shaded(cr, 0x8a5a34, 3);
        cairo_rectangle(cr, x0 + 10, 20, x1 - x0 - 20, 410);
        flat(cr, 0x5a3a20, 2);
        for (int k = 0; k < 5; k++) {
            // Shelves lie at 100, 182, 264, 346 and 428. The last board ends at 436, still inside
            // the case, whose foot is at 440. The books are placed first and the board is then
            // drawn along their lower edge.
            double y = 100 + k * 82;
            books(cr, r, x0 + 12, x1 - 12, y);
            cairo_rectangle(cr, x0 + 8, y, x1 - x0 - 16, 8);
            shaded(cr, 0xa06a3a, 2);
        }
    }
    cairo_new_sub_path(cr);
    // The arc covers the upper half of a circle from 310, 130 over the top to 490, 130. The two
    // lines add the straight sides and the sill, and closing the path draws the left side. The
    // highest point, 130 - 90 = 40, is where the upright glazing bar begins.
    cairo_arc(cr, 400, 130, 90, M_PI, 2 * M_PI);
    cairo_line_to(cr, 490, 300);
    cairo_line_to(cr, 310, 300);
    cairo_close_path(cr);
    flat(cr, 0xa8dcff, 4);
    cloud(cr, 370, 120, 0.6, 0xffffff);
    for (int i = 0; i < 3; i++) flying_bird(cr, 420 + i * 18, 180 + (i % 2) * 8, 0.8, 0x3a4a6a);
    line(cr, 400, 40, 400, 300, 0xffffff, 5);
    line(cr, 310, 200, 490, 200, 0xffffff, 5);
    cairo_rectangle(cr, 296, 296, 208, 14);
    shaded(cr, 0xa06a3a, 2.5);
    owl(cr, 450, 296, 0.5, 0xa07050);
    // the globe and a lamp on a table
    cairo_rectangle(cr, 300, 370, 200, 14);
    shaded(cr, 0xa06a3a, 2.5);
    line(cr, 320, 384, 320, 440, ink, 6);
    line(cr, 480, 384, 480, 440, ink, 6);
    blob(cr, 350, 336, 26, 26, 0x3a8ad0, 2.5);
    blob(cr, 342, 330, 10, 13, 0x5ac05a, 0);
    blob(cr, 360, 346, 8, 6, 0x5ac05a, 0);
    line(cr, 350, 362, 350, 370, ink, 4);
    books(cr, r, 400, 470, 370);
    // readers on the rug, a ladder, books on the floor
    rug(cr, 400, 540, 260, 50, 0xd84a4a, 0xffd060);
    kid(cr, 330, 580, 1.1, 0xffd8b8, 0xffd040, 0x60c060, 0x3a5ab0, 0, holding);
    open_book(cr, 330, 548, 0.8, 0xe8402a);
    sitting(cr, 480, 575, 0.9, bunny_of(0xffffff), false);
    open_book(cr, 480, 555, 0.7, 0x3a6ac8);
    sitting(cr, 620, 590, 0.9, cat_of(0x9a9aa8), true);
    line(cr, 690, 120, 640, 560, ink, 6);
    line(cr, 760, 120, 710, 560, ink, 6);
    // The rungs lean with the rails, which move 50 to the left over 440 of height, about 5.2 for
    // each step of 46. They stay 70 long, the distance between the rails.
    for (int i = 0; i < 9; i++) line(cr, 686 - i * 5.2, 150 + i * 46, 756 - i * 5.2, 150 + i * 46, 0xc08a50, 5);
    kid(cr, 730, 330, 0.8, 0xe8b890, 0x2a1a10, 0xff8a30, 0x2a3a6a, 2, pointing);
    for (int i = 0; i < 4; i++) {
        // Each book is 14 thick and lies 14 above the one before, so the pile has no gaps. The
        // shift of 3 to the left makes it slightly untidy.
        path_rounded_rect(cr, 90 - i * 3, 590 - i * 14, 90, 14, 3);
        shaded(cr, candy(r), 2);
    }
    sitting(cr, 200, 590, 0.8, dog_of(0xe0b070), false);
}

// A knight on his horse with a lance levelled, charging to the right (or to
// the left when flip); s is the horse's scale.
void charging_knight(cairo_t *cr, double x, double y, double s, uint32_t coat, uint32_t plume, uint32_t shield,
                     uint32_t cloth, bool flip)
{
    // Two levels of saved state are used here, an outer one for place and direction and an inner
    // one for the lance, and each has its own restore at the end.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Mirroring comes after the move, so it turns the figure about its own x and leaves it in
    // place. All the parts below are therefore written for a knight riding to the right.
    if (flip) cairo_scale(cr, -1, 1);
    // dust thrown up behind the hooves
    for (int i = 0; i < 3; i++) cloud(cr, (-100 - i * 34) * s / 1.8, (-4 - (i % 2) * 16) * s / 1.8, (0.5 - i * 0.1) * s / 1.8, 0xf0e4cc);
    // The scale is multiplied into the coordinates and not set on the context, because cairo would
    // scale line widths as well. The outlines of the cloth and the lance thus stay 2 wide at any
    // s.
    horse(cr, 0, 0, s, coat, 0x2a1a1a, false, false);
    // The offsets follow the horse's scale, while the knight's own scale is s / 1.8, so he is full
    // size when s is 1.8. For the nearer knight, with s = 1.5, he is about 0.83 of that and sits
    // 81.6 above the ground point.
    knight(cr, -10 * s, -54.4 * s, s / 1.8, plume, shield);
    // The cloth is drawn after the knight and covers the join between him and the horse. It spans
    // -72s to -55s, and the gold dots below are centred on that lower edge.
    path_rounded_rect(cr, -36 * s, -72 * s, 54 * s, 17 * s, 8);
    flat(cr, cloth, 2);
    for (int i = 0; i < 4; i++) blob(cr, (-30 + i * 13) * s, -55 * s, 3 * s, 3 * s, 0xffd040, 1.5);
    // the lance, striped, held under the arm
    cairo_save(cr);
    cairo_translate(cr, 0, -80 * s);
    // A small negative turn lifts the tip: at 110s from the hand it is about 8.8s higher.
    cairo_rotate(cr, -0.08);
    poly(cr, {-20 * s, -4 * s, 110 * s, -1.5 * s, 110 * s, 1.5 * s, -20 * s, 4 * s});
    shaded(cr, 0xffffff, 2);
    for (int i = 0; i < 5; i++) {
        // The stripes start at -10, 14, 38, 62 and 86, each 10 long, so the last one ends at 96,
        // short of the tip at 110.
        double a = -10 + i * 24;
        poly(cr, {a * s, -3.5 * s, (a + 10) * s, -3 * s, (a + 10) * s, 3 * s, a * s, 3.5 * s});
        fill_only(cr, plume);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

// A round striped pavilion with a pennant on its pole.
void pavilion(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b)
{
    double w = enter(cr, x, y, s);
    rect(cr, -50, -70, 100, 70);
    shaded(cr, a, w);
    // Steps of two leave out every other panel. The cloth in colour b covers -50 to -30, -10 to 10
    // and 30 to 50, and colour a shows between them.
    for (int i = 0; i < 5; i += 2) {
        rect(cr, -50 + i * 20, -70, 20, 70);
        fill_only(cr, b);
    }
    // The stripes have painted over the inner half of the wall's outline, so the same rectangle is
    // stroked once more on top of them.
    rect(cr, -50, -70, 100, 70);
    set_hex(cr, ink);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    poly(cr, {-14, 0, 0, -50, 14, 0});
    flat(cr, darker(a, 0.4), w);
    poly(cr, {-58, -66, 0, -120, 58, -66});
    shaded(cr, a, w);
    for (int i = 0; i < 6; i++) {
        cairo_new_sub_path(cr);
        // Going from 0 to pi passes through the bottom, since y grows downwards, so the scallops
        // hang from the roof. Six of them with a radius of 9.6 at steps of 19.2 touch each other
        // and span -57.6 to 57.6, nearly the roof's full width of 116. The new sub-path prevents a
        // line from leading into the arc.
        cairo_arc(cr, -48 + i * 19.2, -66, 9.6, 0, M_PI);
        cairo_close_path(cr);
        flat(cr, i % 2 ? a : b, w * 0.6);
    }
    line(cr, 0, -120, 0, -146, ink, w);
    poly(cr, {0, -146, 26, -140, 0, -132});
    flat(cr, b, w * 0.6);
    leave(cr);
}

void knight_scene(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 300, 0x70b8ff, 0xf0f8ff, puffy_clouds);
    hill(cr, 280, 20, 1.0, 1.3, 0x9ad860);
    keep_clear(60, 380, 760, 640);
    ground(cr, r, 320, 0xc8a070, farmyard);
    keep_clear_none();
    // the pavilions of the two sides, and a stand of cheering animals
    pavilion(cr, 70, 330, 1.0, 0xe8302a, 0xffffff);
    pavilion(cr, 190, 320, 0.8, 0xffd040, 0x3a6ae0);
    pavilion(cr, 730, 330, 1.0, 0x3a6ae0, 0xffffff);
    rect(cr, 300, 230, 330, 100);
    shaded(cr, 0xb08050, 3);
    poly(cr, {290, 230, 640, 230, 620, 200, 310, 200});
    shaded(cr, 0x8a3ac0, 3);
    for (int i = 0; i < 7; i++) {
        // Seven pennons of 48 run edge to edge from 300 to 636 under the roof. The factor is 48.0
        // so that the values in the braces are doubles, as the list requires without a narrowing
        // conversion.
        poly(cr, {300 + i * 48.0, 230, 348 + i * 48.0, 230, 324 + i * 48.0, 250});
        flat(cr, i % 2 ? 0xffd040 : 0x8a3ac0, 1.5);
    }
    const animal fans[] = {bear_of(0xa06a3a), bunny_of(0xffffff), pig_of(), fox_of(), cat_of(0x9a9aa8), mouse_of(), dog_of(0xe0b070)};
    for (int t = 0; t < 2; t++) {
        rect(cr, 300, 290 + t * 34, 330, 8);
        flat(cr, 0x8a5a30, 1.5);
        // The second row starts 3 further on in the list, with the fox, and is shifted 20 to the
        // right, so the same animal doesn't appear directly below itself. The remainder by 7 has
        // to match the number of fans.
        for (int i = 0; i < 7; i++) sitting(cr, 330 + i * 45 + t * 20, 292 + t * 34, 0.3, fans[(i + t * 3) % 7], (i + t) % 2);
    }
    for (int i = 0; i < 4; i++) {
        // banners hung along the front of the stand
        double bx = 320 + i * 84;
        poly(cr, {bx, 334, bx + 40, 334, bx + 40, 360, bx + 20, 372, bx, 360});
        flat(cr, i % 2 ? 0x3a6ae0 : 0xe8302a, 2);
        star(cr, bx + 20, 350, 8, 0xffd040);
    }
    // the far knight charges along the barrier towards the near one
    charging_knight(cr, 600, 420, 1.1, 0xf4f0e8, 0x3a6ae0, 0x3a6ae0, 0xffd040, true);
    // the barrier between them
    for (int i = 0; i < 14; i++) {
        // Fourteen panels of 52 reach from 40 to 768, and the posts stand at every second joint,
        // 104 apart, ending at the same 768. The barrier is painted after the far knight and
        // before the near one, and this order alone puts it between them.
        rect(cr, 40 + i * 52, 410, 52, 22);
        flat(cr, i % 2 ? 0xffffff : 0xe8302a, 2);
    }
    for (int i = 0; i < 8; i++) line(cr, 40 + i * 104, 432, 40 + i * 104, 456, ink, 5);
    charging_knight(cr, 280, 560, 1.5, 0x8a5a3a, 0xe8302a, 0xe8302a, 0x3a6ae0, false);
    // a herald with a trumpet, the squire running with a spare lance, a
    // girl waving her scarf, a dog that wants to join in
    kid(cr, 720, 590, 1.0, 0xffd8b8, 0x6a4020, 0x8a3ac0, 0xffd040, 2, pointing);
    poly(cr, {762, 520, 800, 508, 800, 530});
    flat(cr, 0xffd040, 2);
    line(cr, 740, 522, 764, 520, 0xffd040, 4);
    kid(cr, 520, 590, 0.9, 0xe8b890, 0x2a1a10, 0x3a6ae0, 0x2a3a6a, 0, running);
    tube(cr, 470, 548, 600, 500, 0xffffff, 4);
    kid(cr, 80, 590, 0.95, 0xffd8b8, 0xffd040, 0xc070ff, 0xc070ff, 1, waving);
    line(cr, 110, 500, 114, 440, ink, 3);
    cairo_move_to(cr, 114, 440);
    cairo_curve_to(cr, 130, 432, 140, 452, 160, 444);
    cairo_line_to(cr, 156, 466);
    cairo_curve_to(cr, 140, 474, 130, 454, 113, 462);
    cairo_close_path(cr);
    flat(cr, 0xe8302a, 2);
    standing(cr, 640, 480, 0.5, dog_of(0xe0b070), true);
}

void cat_family(cairo_t *cr, pic_rng &r)
{
    room(cr, r, 380, 0xffe0e8, 0xb88858);
    stocked_shelf(cr, r, 360, 120, 380, 0x9a6a3a);
    framed_picture(cr, 290, 20, 100, 76, 1);
    wall_clock(cr, 700, 60, 28, 0xe8402a);
    window(cr, 80, 60, 170, 150, 0xffffff, 0x9fd8ff, true);
    moon(cr, 200, 110, 24);
    star(cr, 120, 90, 8, 0xfff080);
    // sofa
    path_rounded_rect(cr, 330, 190, 420, 130, 30);
    shaded(cr, 0x5a9ae0, 3);
    path_rounded_rect(cr, 310, 290, 460, 90, 30);
    shaded(cr, 0x4a8ad0, 3);
    for (int i = 0; i < 3; i++) {
        path_rounded_rect(cr, 350 + i * 130, 300, 120, 40, 16);
        flat(cr, i % 2 ? 0x7ab8f0 : 0x6aaae8, 2);
    }
    sitting(cr, 420, 310, 1.3, cat_of(0xffa040), false);
    sitting(cr, 640, 310, 1.2, cat_of(0x9a9aa8), true);
    sitting(cr, 530, 320, 0.7, cat_of(0xffffff), false);
    rug(cr, 420, 520, 330, 60, 0xffd060, 0xff8a8a);
    sitting(cr, 260, 560, 0.8, cat_of(0x3a3a3a), false);
    // a kitten pounces on the green ball, its wool unrolled behind it
    cairo_move_to(cr, 560, 560);
    // The thread starts at 560, 560, the centre of the third ball below, and has that ball's
    // green. The ball is painted later and hides the start. If the spacing of the balls changes,
    // this point has to follow.
    cairo_curve_to(cr, 500, 600, 460, 540, 400, 590);
    set_hex(cr, 0x60d060);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    standing(cr, 494, 588, 0.55, cat_of(0xd8a060), false);
    speed_lines(cr, 462, 560, 26, 0, 0xc08a50);
    const uint32_t y[] = {0xff5a8a, 0x40b0ff, 0x60d060, 0xffd040};
    for (int i = 0; i < 4; i++) {
        // The balls lie at x = 100, 300, 560 and 760. The comparison counts as 1 from the third
        // ball on and adds 60, which opens a wider gap in the middle for the thread and the
        // kitten. The name y is taken by the table of colours, so the height is yy.
        double x = 100 + i * 200 + (i > 1) * 60, yy = 560 + (i % 2) * 20;
        blob(cr, x, yy, 22, 20, y[i], 3);
        for (int k = -1; k <= 1; k++) line(cr, x - 14, yy + k * 8, x + 14, yy + k * 8 - 6, darker(y[i], 0.3), 1.5);
    }
    path_rounded_rect(cr, 20, 440, 130, 50, 16);
    shaded(cr, 0xc8904a, 3);
    blob(cr, 85, 442, 55, 12, 0xff90b0, 2.5);
    sitting(cr, 85, 470, 0.45, cat_of(0xffa040), false);
    path_rounded_rect(cr, 60, 290, 90, 90, 8);
    shaded(cr, 0xc08a50, 3);
    tulip(cr, 105, 290, 1.0, 0xff5a8a);
    // a fish bowl on a little stool
    path_rounded_rect(cr, 690, 460, 60, 16, 5);
    shaded(cr, 0xc08a50, 2.5);
    blob(cr, 720, 425, 36, 32, 0xb8e8ff, 3);
    fish(cr, 718, 432, 0.45, 0xffa020, 0xffffff, false);
    bubble(cr, 735, 410, 4);
}

void dog_park(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 260, 0x70c0ff, 0xf0fff0, streaky_clouds);
    for (int i = 0; i < 5; i++) tree(cr, 60 + i * 175, 300 + (i % 2) * 12, 1.2, vary(r, 0x4aa83a, 0.15), i % 2 ? 4 : 0, r);
    lawn(cr, r, 300, 0x70c050);
    cairo_move_to(cr, -5, 420);
    // The path starts at -5 and ends at 805, beyond both sides of the picture, so that its end
    // outlines stay out of sight.
    cairo_curve_to(cr, 200, 380, 500, 470, 805, 400);
    cairo_line_to(cr, 805, 450);
    cairo_curve_to(cr, 500, 520, 200, 430, -5, 470);
    cairo_close_path(cr);
    shaded(cr, 0xe8d0a0, 2.5);
    // a duck pond behind the path
    lake(cr, r, 150, 362, 100, 24, 330, 390, 0x6ad0f8, 0x3a9ad8);
    duck(cr, 110, 362, 0.45, 0xffffff, false, true);
    duck(cr, 200, 368, 0.4, 0xc08a50, true, true);
    bench(cr, 620, 420, 1.0, 0xc08a50);
    lamp_post(cr, 480, 420, 0.9);
    // a girl walking her puppy along the path on a lead
    kid(cr, 720, 450, 0.8, 0xe8b890, 0x2a1a10, 0xff6a8a, 0xff6a8a, 1, holding);
    // The lead joins two fixed points, one near the girl at 720, 450 and one near the puppy at
    // 630, 462. It doesn't follow either of them if they are moved.
    line(cr, 700, 412, 640, 452, 0xe8302a, 2);
    standing(cr, 630, 462, 0.5, dog_of(0xf0e0c0), true);
    standing(cr, 150, 560, 1.2, dog_of(0xe0b070), false);
    sitting(cr, 330, 540, 1.0, dog_of(0xffffff), false);
    standing(cr, 560, 590, 1.1, dog_of(0x8a5a3a), true);
    sitting(cr, 720, 570, 0.9, dog_of(0x3a3a3a), true);
    ball(cr, 420, 580, 18, 0xff5a5a, 0xffffff);
    kid(cr, 260, 440, 0.9, 0xffd8b8, 0xffd040, 0x40b0ff, 0x2a3a6a, 1, waving);
    kite(cr, 300, 140, 0.8, 0xff5a5a, 0xffe040);
    line(cr, 290, 352, 300, 172, ink, 1.5);
    bush(cr, 40, 330, 0.9, 0x3a9a3a, 0xff5a8a);
    bush(cr, 770, 336, 0.7, 0x4aa83a, 0xffe040);
    bird(cr, 620, 360, 0.5, 0xff6a4a, 0x6a3a2a, true);
    // a frisbee flying towards the brown dog
    path_ellipse_turned(cr, 455, 462, 22, 7, -0.2);
    shaded(cr, 0xffa020, 2);
    squirrel(cr, 415, 330, 0.45, true);
    hedgehog(cr, 40, 598, 0.5, false);
    butterfly(cr, 520, 320, 0.5, 0xffd040, 0xff6a2a);
    butterfly(cr, 80, 430, 0.45, 0x8a6aff, 0xff8ad0);
}

void hen_house(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 280, 0x9ad0f0, 0xffe0c8, dawn, 120, 230);
    hill(cr, 280, 16, 0.3, 1.3, 0xb0e080);
    // where the children, the hens and the nest will be
    keep_clear(30, 400, 260, 640);
    keep_clear(330, 440, 460, 640);
    keep_clear(480, 400, 800, 640);
    // The ground comes after the three clear areas are set and before they are dropped. They keep
    // the farmyard's details from lying under the children, the running hens and the nest.
    ground(cr, r, 300, 0xc0a070, farmyard);
    keep_clear_none();
    // the coop on legs with a ramp
    for (int i = 0; i < 2; i++) line(cr, 170 + i * 160, 420, 170 + i * 160, 340, ink, 8);
    cairo_rectangle(cr, 150, 230, 200, 120);
    shaded(cr, 0xe8b040, 3);
    // The boards stay 2 units inside the wall on every side, so they don't cover its outline.
    planks(cr, r, 152, 232, 348, 348, 24, 0xe8b040);
    cairo_move_to(cr, 135, 235);
    cairo_line_to(cr, 250, 160);
    cairo_line_to(cr, 365, 235);
    cairo_close_path(cr);
    shaded(cr, 0xd8402a, 3);
    cairo_rectangle(cr, 225, 290, 50, 60);
    flat(cr, 0x5a3a20, 3);
    // the ramp up to the door, with slats for the hens' feet
    tube(cr, 240, 350, 330, 440, 0xc89050, 10);
    // The ramp goes down at 45 degrees, so equal steps of 15 in x and y keep the slats on its
    // middle line, from 255, 365 to 315, 425. Each slat runs 5 out in both directions at right
    // angles to the ramp.
    for (int i = 1; i < 6; i++) line(cr, 240 + i * 15 - 5, 350 + i * 15 + 5, 240 + i * 15 + 5, 350 + i * 15 - 5, 0x7a5030, 3);
    hen(cr, 250, 240, 0.7, 0xffffff, false);
    fence(cr, 420, 800, 380, 50, 0xf0e0c0);
    // the cockerel crows from the fence post, a chick climbs the ramp
    hen(cr, 468, 336, 0.8, 0xe86a2a, true);
    note(cr, 418, 282, 0.7, 0x3a3a5a);
    note(cr, 392, 262, 0.55, 0x3a3a5a);
    chick(cr, 290, 392, 0.55, true);
    // a barn and a water trough behind the fence, the farm cat watching
    barn(cr, 690, 360, 0.6, 0xd8402a);
    rect(cr, 560, 410, 110, 30);
    shaded(cr, 0x8a9aaa, 2.5);
    rect(cr, 566, 414, 98, 8);
    fill_only(cr, 0x8ad0ff);
    sitting(cr, 610, 386, 0.4, cat_of(0x3a3a3a), false);
    // a boy scatters grain and the hens come running, wings up; a girl
    // gathers the eggs from the nest into her basket
    kid(cr, 390, 560, 1.0, 0xe8b890, 0x2a1a10, 0x40b060, 0x3a5ab0, 2, pointing);
    for (int i = 0; i < 14; i++) {
        // gy uses gx, so gx has to be drawn first. The grain falls lower the further it is thrown:
        // at gx = 440 it lands between 486 and 560, and at 550 between 530 and 604.
        double gx = 440 + rng_real(r, 0, 110), gy = 500 + rng_real(r, -14, 60) + (gx - 440) * 0.4;
        blob(cr, gx, gy, 2.5, 2, 0xffd040, 0.8);
    }
    // Four values for each hen: x, y, scale and direction, the last kept as 0 or 1 among doubles
    // and read as true when above zero. The feathers below follow the same order.
    const double hens[] = {70, 600, 1.1, 0, 600, 590, 1.1, 1, 720, 530, 1.2, 1, 540, 470, 0.8, 1};
    const uint32_t feathers[] = {0xd07030, 0xffffff, 0x8a5a3a, 0xffffff};
    for (int i = 0; i < 4; i++) {
        double hx = hens[4 * i], hy = hens[4 * i + 1], hs = hens[4 * i + 2];
        bool flip = hens[4 * i + 3] > 0;
        hen(cr, hx, hy, hs, feathers[i], flip);
        // The first hen gets no lines, as she isn't running. For a hen turned left they start on
        // her right, 40 times her scale behind her. For the hen at 720, 530 with scale 1.2 that is
        // 768, 494.
        if (i) speed_lines(cr, hx + (flip ? 40 : -40) * hs, hy - 30 * hs, 30, flip ? M_PI : 0, 0x8a6a40);
    }
    for (int i = 0; i < 5; i++) chick(cr, 470 + i * 44 + rng_real(r, -10, 10), 596 - (i % 2) * 24, 0.7, true);
    path_ellipse(cr, 100, 470, 60, 24);
    shaded(cr, 0xd8a050, 3);
    for (int i = 0; i < 3; i++) blob(cr, 74 + i * 22, 458, 10, 13, 0xfff0d8, 2);
    kid(cr, 200, 600, 1.05, 0xffd8b8, 0xe8a040, 0xff90b0, 0x3a5ab0, 1, holding);
    path_rounded_rect(cr, 172, 540, 60, 30, 8);
    shaded(cr, 0xc8904a, 2.5);
    for (int i = 0; i < 3; i++) blob(cr, 186 + i * 16, 538, 7, 9, i == 1 ? 0xe8c8a0 : 0xfff0d8, 1.5);
    bird(cr, 760, 372, 0.5, 0x40b0ff, 0x2a7ad0, true);
}

void carousel_scene(cairo_t *cr, pic_rng &r)
{
    night_sky(cr, r, 340, 0x2a2a7a, 0xc070c0, 100, 80);
    for (int i = 0; i < 3; i++) {
        double x = i * 300 + 100;
        cairo_move_to(cr, x, 340);
        cairo_line_to(cr, x + 40, 250);
        cairo_line_to(cr, x + 80, 340);
        flat(cr, 0x6a5a9a, 2);
    }
    // the square's setts grow towards the viewer so it lies flat
    for (double y = 340, size = 16; y < 600; size += 6) {
        // Two rows are 1.24 times the size of a sett, starting at 19.84 high for size 16. Since
        // the size grows by 6, seven bands reach the bottom, and the last is cut at 600.
        double rows = 2 * size * 0.62;
        cobbles(cr, r, 0, y, 800, std::min(600.0, y + rows), size, 0x9a8aa8);
        y += rows;
    }
    line(cr, -10, 341, 810, 341, 0x5a4a6a, 3);
    // confetti from the fair on the setts, under everyone's feet
    for (int i = 0; i < 10; i++) blob(cr, 40 + i * 80, 600 - 8 - (i % 3) * 14, 5, 5, candy(r), 1.5);
    firework(cr, 560, 70, 44, 0xff5a8a);
    firework(cr, 720, 130, 36, 0x60e0ff);
    firework(cr, 300, 60, 30, 0xffe040);
    firework(cr, 760, 40, 22, 0x80ff80);
    bunting(cr, r, 0, 160, 220, 120, 40);
    bunting(cr, r, 580, 120, 800, 160, 40);
    carousel(cr, 400, 520, 1.3, r);
    for (int i = 0; i < 2; i++) lamp_post(cr, 40 + i * 720, 560, 1.2);
    kid(cr, 110, 590, 1.0, 0xffd8b8, 0xffd040, 0xff5a8a, 0xff5a8a, 1, arms_up);
    balloon(cr, 150, 380, 24, 0x40c0ff, 70);
    kid(cr, 690, 590, 1.0, 0xe8b890, 0x2a1a10, 0x60c060, 0x2a3a6a, 0, running);
    balloon(cr, 650, 400, 24, 0xffe040, 70);
    sitting(cr, 210, 595, 0.6, dog_of(0xffffff), false);
    // a spilt box of popcorn, and a cat after a ball that rolled away
    poly(cr, {430, 596, 470, 590, 474, 560, 428, 566});
    shaded(cr, 0xffffff, 2);
    for (int i = 0; i < 3; i++) line(cr, 436 + i * 13, 594, 436 + i * 13, 564, 0xe8302a, 4);
    // The remainder scatters the popcorn without using the generator, so it lies the same way
    // every time. The x offsets run 0, 17, 34, 51, 8, 25, 42, 59 and 16. From the seventh piece
    // on, 34 is added to y, which puts those on the ground beside the box.
    for (int i = 0; i < 9; i++) blob(cr, 440 + (i * 17) % 60, 560 - (i % 3) * 6 + (i > 5 ? 34 : 0), 6, 5, 0xfff4c0, 1.2);
    standing(cr, 330, 596, 0.42, cat_of(0xffa040), false);
    ball(cr, 372, 584, 10, 0x40c0ff, 0xffffff);
}

void airport(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 340, 0x60b0f0, 0xe8f4ff, streaky_clouds);
    plane(cr, 330, 150, 1.3, 0xffffff, false);
    plane(cr, 620, 250, 0.6, 0xff8a30, true);
    // the tower and the terminal
    cairo_rectangle(cr, 60, 170, 40, 180);
    shaded(cr, 0xd8d8e0, 3);
    path_rounded_rect(cr, 30, 130, 100, 50, 10);
    shaded(cr, 0x60b0ff, 3);
    for (int i = 0; i < 4; i++) window(cr, 40 + i * 22, 140, 18, 24, 0xffffff, 0xbfe8ff, false);
    building(cr, r, 140, 350, 360, 110, 0xe8e0d0);
    hill(cr, 350, 4, 0, 1, 0x8ac858);
    lawn(cr, r, 355, 0x7ac050);
    road(cr, 420, 560, 0x6a6a78);
    for (int i = 0; i < 6; i++) {
        // The third term adds 0, 17 or 34, which breaks up the even spacing: the cones stand at
        // 60, 217, 374, 480, 637 and 794. Each also places a light 50 to its right, on the far
        // side of the road.
        double x = 60 + i * 140 + (i % 3) * 17;
        cairo_move_to(cr, x - 10, 552);
        cairo_line_to(cr, x, 526);
        cairo_line_to(cr, x + 10, 552);
        cairo_close_path(cr);
        flat(cr, 0xff8a20, 2);
        blob(cr, x + 50, 436, 6, 6, i % 2 ? 0x60ff60 : 0xffe040, 1.5);
    }
    plane(cr, 440, 520, 2.0, 0x40a0ff, false);
    car(cr, 700, 480, 0.55, 0xffd040, true, 1);
    sitting(cr, 545, 598, 0.5, dog_of(0xe0b070), false);
    path_rounded_rect(cr, 318, 560, 40, 34, 6);
    shaded(cr, 0xe8402a, 2.5);
    line(cr, 330, 560, 330, 550, ink, 3);
    line(cr, 346, 560, 346, 550, ink, 3);
    line(cr, 330, 550, 346, 550, ink, 3);
    for (int i = 0; i < 3; i++) present(cr, 660 + i * 34, 436, 0.45, candy(r), 0xffffff);
    truck(cr, 120, 580, 0.6, 0xffd040, false, 1);
    car(cr, 720, 590, 0.6, 0xe8302a, true, 0);
    for (int i = 0; i < 3; i++) present(cr, 200 + i * 40, 600, 0.5, candy(r), 0xffffff);
    kid(cr, 650, 600, 0.8, 0xffd8b8, 0x6a4020, 0xff8a30, 0x3a5ab0, 2, waving);
}

void camping(cairo_t *cr, pic_rng &r)
{
    night_sky(cr, r, 300, 0x1a2a6a, 0x8a6ab0, 660, 90);
    for (int i = 0; i < 4; i++) {
        // The mountains are 320 wide and 230 apart, so their feet overlap by 90. As the peak is at
        // x + 60 and the feet at x - 100 and x + 220, both slopes are equally steep.
        double x = i * 230 + 20, h = rng_real(r, 110, 170);
        cairo_move_to(cr, x - 100, 310);
        cairo_line_to(cr, x + 60, 310 - h);
        cairo_line_to(cr, x + 220, 310);
        cairo_close_path(cr);
        shaded(cr, vary(r, 0x4a4a8a, 0.15), 3);
        cairo_move_to(cr, x + 30, 310 - h + 30);
        cairo_line_to(cr, x + 60, 310 - h);
        cairo_line_to(cr, x + 90, 310 - h + 30);
        cairo_line_to(cr, x + 70, 310 - h + 22);
        cairo_line_to(cr, x + 55, 310 - h + 36);
        cairo_close_path(cr);
        flat(cr, 0xe8f0ff, 2);
    }
    for (int i = 0; i < 7; i++) tree(cr, 420 + i * 60, 300 - (i % 3) * 14, 0.5, vary(r, 0x2a5a4a, 0.2), 1, r);
    path_ellipse(cr, 620, 360, 200, 50);
    // The clip holds the band of water, which runs from 300 to 420, inside the ellipse. It has to
    // be lifted again before the ground is painted, since that covers more than the pond.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    water(cr, r, 300, 420, 0x4a6ab0, 0x2a3a7a);
    cairo_restore(cr);
    ground(cr, r, 330, 0x3a7a4a, pebble_bank);
    lake(cr, r, 620, 370, 200, 40, 320, 420, 0x5a7ac0, 0x2a3a7a);
    for (int i = 0; i < 4; i++) tree(cr, 30 + i * 70, 380 + (i % 2) * 20, 1.2, vary(r, 0x2a6a4a, 0.2), 1, r);
    tent(cr, 260, 520, 1.6, 0xff8a30, 0xffe040);
    campfire(cr, 460, 560, 1.1);
    // The firelight goes over the fire, the tent's edge and the ground, but is painted before the
    // bear and the child, so their colours stay as they are.
    path_ellipse(cr, 460, 520, 110, 70);
    fill_only(cr, 0xffc040, 0.15);
    sitting(cr, 580, 580, 1.1, bear_of(0xa06a3a), true);
    kid(cr, 370, 590, 0.9, 0xffd8b8, 0x6a4020, 0x40b0ff, 0x2a3a6a, 2, holding);
    // toasting a marshmallow over the fire, and the bear would like one too
    line(cr, 378, 552, 446, 516, 0x9a6a3a, 3);
    blob(cr, 450, 513, 7, 6, 0xfff4e8, 1.5);
    sitting(cr, 80, 590, 0.8, fox_of(), false);
    owl(cr, 740, 590, 0.6, 0xa07050);
    for (int i = 0; i < 6; i++) blob(cr, 100 + i * 130, 470 - (i % 2) * 40, 3.5, 3.5, 0xfff080, 0);
    // a shooting star
    cairo_move_to(cr, 80, 70);
    // The tail is a wedge that narrows to a point at 200, 30. The star is painted last at 80, 76
    // and covers the wide end, whose corners are at 80, 70 and 86, 84.
    cairo_line_to(cr, 200, 30);
    cairo_line_to(cr, 86, 84);
    cairo_close_path(cr);
    flat(cr, 0xc0e8ff, 2);
    star(cr, 80, 76, 14, 0xfff080);
}

void desert(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 280, 0x50a8f0, 0xfff0c0, streaky_clouds, 680, 80);
    for (int i = 0; i < 3; i++) pyramid(cr, 120 + i * 170, 300, 0.9 + (i % 2) * 0.4);
    // The sand begins at 290, above the pyramids' base line of 300, and is painted after them, so
    // their feet seem to sink into it.
    sand(cr, r, 290, 600, 0xf0c870, desert_sand);
    for (int i = 0; i < 3; i++) {
        // The ridges run from -5 to 805, past both sides, and each has the same shape 80 lower.
        // With starts at 360, 440 and 520 they divide the sand into bands.
        cairo_move_to(cr, -5, 360 + i * 80);
        cairo_curve_to(cr, 250, 320 + i * 80, 500, 400 + i * 80, 805, 350 + i * 80);
        set_hex(cr, 0xc89a50);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // an oasis with palms
    lake(cr, r, 640, 380, 120, 30, 350, 410, 0x50c8f0, 0x2a8ad0);
    palm(cr, 560, 390, 1.0, false);
    palm(cr, 740, 380, 1.2, true);
    camel(cr, 300, 520, 1.5, false);
    camel(cr, 110, 560, 1.0, false);
    cactus(cr, 470, 560, 1.0);
    cactus(cr, 760, 590, 0.7);
    sitting(cr, 600, 590, 0.8, fox_of(), true);
    snail(cr, 400, 595, 0.5, 0xffa020, false);
    kid(cr, 310, 400, 0.6, 0xe8b890, 0x2a1a10, 0xffffff, 0x3a5ab0, 2, arms_up);
}

void picnic(cairo_t *cr, pic_rng &r)
{
    day_sky(cr, r, 260, 0x70c8ff, 0xfffbe0, puffy_clouds, 700, 80);
    hill(cr, 260, 24, 1.5, 1.2, 0xa0e080);
    tree(cr, 120, 340, 2.0, 0x4aa83a, 3, r);
    keep_clear(640, 330, 780, 420);
    keep_clear(230, 340, 360, 420);
    // The two areas set above keep the lawn's details away from the child at 720, 410 and the dog
    // at 290, 410, and are cleared right afterwards.
    lawn(cr, r, 320, 0x7ac858);
    keep_clear_none();
    // A kite flown from the far side of the lawn, a dog racing for its ball,
    // and a wheelbarrow of flowers under the tree.
    kite(cr, 560, 120, 1.1, 0xff5a8a, 0xffe040);
    cairo_move_to(cr, 560, 150);
    cairo_curve_to(cr, 600, 260, 690, 300, 712, 352);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    kid(cr, 720, 410, 0.75, 0xc88a5a, 0x2a1a1a, 0x3ab0e0, 0x2a3a6a, 2, arms_up);
    standing(cr, 290, 410, 0.6, dog_of(0x8a5a3a), false);
    ball(cr, 350, 380, 13, 0xe8302a, 0xffffff);
    for (int i = 0; i < 3; i++) line(cr, 330 - i * 10, 372 + i * 6, 310 - i * 10, 372 + i * 6, ink, 2);
    // the checked blanket
    cairo_save(cr);
    cairo_move_to(cr, 200, 420);
    cairo_line_to(cr, 640, 400);
    cairo_line_to(cr, 740, 560);
    cairo_line_to(cr, 160, 580);
    cairo_close_path(cr);
    // The clip keeps the checks inside the slanted blanket. It uses up the current path and
    // remains in force until the restore.
    cairo_clip(cr);
    for (int j = 0; j < 8; j++)
        for (int i = 0; i < 14; i++) {
            // Fourteen by eight checks cover 150 to 780 and 395 to 595. That is a little more than
            // the blanket, whose corners lie between 160 and 740 and between 400 and 580, so no
            // corner stays bare.
            cairo_rectangle(cr, 150 + i * 45, 395 + j * 25, 45, 25);
            fill_only(cr, (i + j) % 2 ? 0xffffff : 0xe8402a);
        }
    cairo_restore(cr);
    // The outline is built again because clipping cleared the path. It is stroked only after the
    // restore, since inside the clip the outer half of the line would be cut off. The four corners
    // have to match those used for the clip.
    cairo_move_to(cr, 200, 420);
    cairo_line_to(cr, 640, 400);
    cairo_line_to(cr, 740, 560);
    cairo_line_to(cr, 160, 580);
    cairo_close_path(cr);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // basket
    path_rounded_rect(cr, 380, 420, 110, 70, 10);
    shaded(cr, 0xc8904a, 3);
    cairo_new_sub_path(cr);
    // The upper half of a circle around 435, the middle of the basket. It is left open and only
    // stroked, so there is no line across its ends at y = 425.
    cairo_arc(cr, 435, 425, 45, M_PI, 2 * M_PI);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    for (int i = 0; i < 4; i++) line(cr, 385, 435 + i * 14, 485, 435 + i * 14, 0x9a6a30, 2);
    sitting(cr, 290, 540, 1.0, bear_of(0xa06a3a), false);
    sitting(cr, 600, 540, 1.0, bunny_of(0xffffff), true);
    kid(cr, 470, 590, 1.0, 0xffd8b8, 0xff8a30, 0xffe040, 0x3a5ab0, 1, arms_down);
    for (int i = 0; i < 4; i++) fruit(cr, 345 + i * 26, 566, 1.2, i);
    bread(cr, 560, 470, 0.8, 3);
    cake(cr, 660, 480, 0.45, 0xff90c0, 1);
    for (int i = 0; i < 5; i++) blob(cr, 700 + i * 12, 590 - i * 4, 3, 2.5, ink, 0);
    butterfly(cr, 420, 330, 0.9, 0xff70b0, 0xffe040);
    butterfly(cr, 770, 300, 0.7, 0x70c0ff, 0xff8040);
    bee(cr, 560, 360, 0.8, true);
    sitting(cr, 60, 590, 0.8, dog_of(0xe0b070), false);
}

} // namespace more

} // namespace bajki
