// Outlined objects of the children's scenes: nature, buildings, vehicles,
// toys and food. Each is drawn in a local frame about 100 units tall,
// standing on (0, 0), and placed by translate and scale.
#include "bajki.h"

namespace bajki {

// The star of rays is painted first and the disc second, so the disc hides the middle of the star.
// The rays' inner radius, 1.05 r, lies just outside the disc, which leaves a thin rim of the paler
// ray colour around it. Face parts are fractions of r and grow with the sun, but the smile's line
// width stays at 3 for any size.
void sun(cairo_t *cr, double x, double y, double r, uint32_t c, bool face)
{
    path_star(cr, x, y, r * 1.45, r * 1.05, 12, 0.1);
    flat(cr, lighter(c, 0.3), 2.5);
    blob(cr, x, y, r, r, c, 3);
    if (face) {
        blob(cr, x - r * 0.33, y - r * 0.15, r * 0.09, r * 0.13, ink, 0);
        blob(cr, x + r * 0.33, y - r * 0.15, r * 0.09, r * 0.13, ink, 0);
        // Angles run clockwise on screen because y grows downwards, so 0.3 to pi - 0.3 is the
        // lower part of the circle and gives a smile. A range from pi to 2 pi would give a frown.
        cairo_arc(cr, x, y + r * 0.1, r * 0.4, 0.3, M_PI - 0.3);
        set_hex(cr, ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        blob(cr, x - r * 0.55, y + r * 0.2, r * 0.14, r * 0.09, 0xff8a7a, 0);
        blob(cr, x + r * 0.55, y + r * 0.2, r * 0.14, r * 0.09, 0xff8a7a, 0);
    }
}

void moon(cairo_t *cr, double x, double y, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0.9, 2 * M_PI - 0.9 + 0.0);
    // The end angles are chosen so that the two arcs nearly meet at the horns: the outer arc stops
    // at about (0.62 r, -0.78 r) and this one starts at about (0.61 r, -0.85 r). Changing one
    // radius or shift without the other opens a visible straight edge there.
    cairo_arc_negative(cr, x + r * 0.55, y - r * 0.05, r * 0.8, 2 * M_PI - 1.5, 1.5);
    cairo_close_path(cr);
    shaded(cr, 0xfff3a0, 3);
    blob(cr, x - r * 0.45, y + r * 0.1, r * 0.12, r * 0.12, 0xe8d880, 0);
}

// Four arcs run clockwise from the lower left, over the top, to the lower right; cairo joins
// consecutive arcs with straight lines, and closing the path gives the nearly flat base. The point
// (x, y) is near the middle of the cloud, not on its base, which lies about 20 s lower.
void cloud(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    cairo_new_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - 30 * s, y, 22 * s, M_PI * 0.5, M_PI * 1.5);
    cairo_arc(cr, x - 10 * s, y - 22 * s, 24 * s, M_PI * 1.05, M_PI * 1.85);
    cairo_arc(cr, x + 18 * s, y - 16 * s, 20 * s, M_PI * 1.2, M_PI * 1.95);
    // The end angle is smaller than the start, so cairo_arc adds a full turn and sweeps from 1.5
    // pi to 2.5 pi, round the right-hand side.
    cairo_arc(cr, x + 34 * s, y, 20 * s, M_PI * 1.5, M_PI * 0.5);
    cairo_close_path(cr);
    shaded(cr, c, 2.5);
}

void star(cairo_t *cr, double x, double y, double r, uint32_t c, double turn)
{
    path_star(cr, x, y, r, r * 0.45, 5, turn);
    // Small stars get a thinner outline, since a 2 unit line would fill much of a shape 8 units or
    // less in radius.
    flat(cr, c, r > 8 ? 2 : 1);
}

// Two mirrored curves run from the tip at y + r up to the dip at y - r / 2 and back. The control
// points at 1.6 r set how far the sides bulge, so a change to one side must be repeated with the
// opposite sign on the other.
void heart(cairo_t *cr, double x, double y, double r, uint32_t c)
{
    cairo_move_to(cr, x, y + r);
    cairo_curve_to(cr, x - r * 1.6, y - r * 0.2, x - r * 0.8, y - r * 1.5, x, y - r * 0.5);
    cairo_curve_to(cr, x + r * 0.8, y - r * 1.5, x + r * 1.6, y - r * 0.2, x, y + r);
    cairo_close_path(cr);
    flat(cr, c, r > 8 ? 2 : 1.2);
}

// The origin is the foot of the stem and the head is centred at height 22. Kind 2 gives ten small
// petals, kind 0 gives five, and every other kind gives six. At scale 1 the flower is about 34
// units high, so it needs a larger scale than a tree or a house to look full size.
void flower(cairo_t *cr, double x, double y, double s, uint32_t petal, uint32_t centre, int kind)
{
    // The returned value serves as the outline width in this frame, and finer details use a
    // fraction of it. Each enter is matched by a leave before the function returns; an early
    // return between them would leave the caller's frame changed.
    double w = enter(cr, x, y, s);
    line(cr, 0, 0, 0, -18, 0x3f8f2f, 3);
    if (kind == 2) {
        // daisy: many thin petals
        for (int i = 0; i < 10; i++) {
            double a = i * M_PI / 5;
            path_ellipse(cr, 6 * std::cos(a), -22 + 6 * std::sin(a), 4, 4);
        }
        flat(cr, petal, w * 0.5);
    } else {
        int n = kind == 0 ? 5 : 6;
        for (int i = 0; i < n; i++) {
            // Petal centres are spread evenly round the head: with five petals the step is 2 pi /
            // 5, or 72 degrees. They gather in one path, so the single flat call after the loop
            // paints them together.
            double a = i * 2 * M_PI / n;
            path_ellipse(cr, 6.5 * std::cos(a), -22 + 6.5 * std::sin(a), 5.5, 5.5);
        }
        flat(cr, petal, w * 0.5);
    }
    blob(cr, 0, -22, 4, 4, centre, w * 0.4);
    leave(cr);
}

// The stem runs up to height 40, behind the cup, whose lowest point is at 32. Because the cup is
// painted later, the end of the stem is hidden.
void tulip(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    line(cr, 0, 0, 0, -40, 0x3f8f2f, 4);
    path_ellipse(cr, 8, -18, 9, 3.5);
    flat(cr, 0x5db84a, w);
    cairo_move_to(cr, -12, -52);
    cairo_line_to(cr, -6, -44);
    cairo_line_to(cr, 0, -54);
    cairo_line_to(cr, 6, -44);
    cairo_line_to(cr, 12, -52);
    cairo_curve_to(cr, 14, -34, 6, -32, 0, -32);
    // This curve ends exactly on the first point of the cup, (-12, -52), so the outline is closed
    // without a separate close call. If the starting corner moves, this end point must move with
    // it.
    cairo_curve_to(cr, -6, -32, -14, -34, -12, -52);
    shaded(cr, c, w);
    leave(cr);
}

// Kind 1 is a pine, 2 a poplar, and the others share a round crown, with red dots for 3 and pink
// for 4. The pine takes nothing from r while the others take twelve numbers, so changing a tree to
// or from a pine shifts the random choices of whatever is drawn later from the same generator.
void tree(cairo_t *cr, double x, double y, double s, uint32_t leaf, int kind, pic_rng &r)
{
    double w = enter(cr, x, y, s);
    if (kind == 1) {
        // pine: three stacked triangles
        rect(cr, -7, -18, 14, 18);
        shaded(cr, 0x8a5a34, w);
        for (int i = 0; i < 3; i++) {
            // The tiers rise by 26 but are 44 high, so each covers the tip of the one below by 18.
            // For i = 0, 1, 2 the bases lie at -14, -40 and -66, the half widths are 40, 31 and
            // 22, and the last tip is at -110.
            double b = -14 - i * 26, h = 44, hw = 40 - i * 9;
            poly(cr, {-hw, b, hw, b, 0, b - h});
            shaded(cr, i % 2 ? lighter(leaf, 0.08) : leaf, w);
        }
    } else {
        cairo_move_to(cr, -9, 0);
        cairo_line_to(cr, -6, -50);
        cairo_line_to(cr, 6, -50);
        cairo_line_to(cr, 9, 0);
        cairo_close_path(cr);
        shaded(cr, 0x8a5a34, w);
        if (kind == 2) {
            // tall poplar
            blob(cr, 0, -85, 22, 48, leaf, w);
        } else {
            blob(cr, -20, -62, 26, 22, darker(leaf, 0.05), w);
            blob(cr, 20, -64, 26, 22, darker(leaf, 0.08), w);
            // The middle puff comes last and in the plain leaf colour, in front of the two darker
            // side puffs, which gives the crown some depth.
            blob(cr, 0, -84, 32, 28, leaf, w);
        }
        // fruit or blossom dots
        for (int i = 0; i < 6; i++) {
            // Each dot is placed by angle and distance from the crown's centre, at most 18 units
            // out, which keeps its centre on the foliage. The two declarations are evaluated in
            // order, so the angle is always drawn from r before the distance.
            double a = rng_real(r, 0, 2 * M_PI), d = rng_real(r, 4, 18);
            uint32_t c = kind == 3 ? 0xe83a2a : kind == 4 ? 0xffb0d0 : lighter(leaf, 0.3);
            blob(cr, d * std::cos(a), (kind == 2 ? -85 : -75) + d * std::sin(a), 4.5, 4.5, c, w * 0.5);
        }
    }
    leave(cr);
}

void bush(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t berry)
{
    double w = enter(cr, x, y, s);
    blob(cr, -22, -16, 20, 16, darker(c, 0.05), w);
    blob(cr, 22, -16, 20, 16, darker(c, 0.1), w);
    blob(cr, 0, -26, 24, 22, c, w);
    // The five berries zigzag across the bush: x goes -24, -12, 0, 12, 24 while the height
    // alternates between 18 and 30.
    for (int i = 0; i < 5; i++)
        blob(cr, -24 + i * 12, -18 - (i % 2) * 12, 3.5, 3.5, berry, w * 0.5);
    leave(cr);
}

void mushroom(cairo_t *cr, double x, double y, double s, uint32_t cap)
{
    double w = enter(cr, x, y, s);
    cairo_move_to(cr, -12, 0);
    cairo_curve_to(cr, -10, -20, -9, -34, -8, -40);
    cairo_line_to(cr, 8, -40);
    cairo_curve_to(cr, 9, -34, 10, -20, 12, 0);
    cairo_close_path(cr);
    shaded(cr, 0xf6ead0, w);
    // The cap is painted over the stalk, whose flat top at height 40 disappears behind the cap's
    // curved lower edge.
    cairo_move_to(cr, -40, -38);
    cairo_curve_to(cr, -40, -80, 40, -80, 40, -38);
    cairo_curve_to(cr, 20, -32, -20, -32, -40, -38);
    shaded(cr, cap, w);
    blob(cr, -18, -52, 6, 5, 0xffffff, w * 0.5);
    blob(cr, 6, -62, 7, 5, 0xffffff, w * 0.5);
    blob(cr, 22, -46, 5, 4, 0xffffff, w * 0.5);
    leave(cr);
}

// Painting order does the joining here: wall, then chimney, then roof, then door and windows. Kind
// 1 adds sweets and icing to the same shape; other kinds give the plain house.
void house(cairo_t *cr, double x, double y, double s, uint32_t wall, uint32_t roof, int kind)
{
    double w = enter(cr, x, y, s);
    rect(cr, -50, -70, 100, 70);
    shaded(cr, wall, w);
    if (kind == 1) {
        // gingerbread: icing dots along the walls
        for (int i = 0; i < 9; i++) blob(cr, -44 + i * 11, -66, 3, 3, 0xffffff, 0);
    }
    // The chimney must come before the roof, which hides its lower end. It spans x from 26 to 40,
    // where the roof edge is at heights of about 99 and 87, so its foot at height 84 falls behind
    // the roof.
    rect(cr, 26, -118, 14, 34);
    shaded(cr, 0xb0503a, w);
    poly(cr, {-62, -68, 0, -122, 62, -68});
    shaded(cr, roof, w);
    if (kind == 1)
        for (int i = 0; i < 7; i++) blob(cr, -42 + i * 14, -74 - (i % 2) * 10, 5, 5, i % 2 ? 0xff6fa8 : 0x7fd0ff, w * 0.5);
    path_rounded_rect(cr, -12, -42, 24, 42, 10);
    shaded(cr, 0x9a5a30, w);
    blob(cr, 7, -20, 2.2, 2.2, 0xffd040, 0);
    window(cr, -38, -54, 20, 20, 0xffffff, 0x9fd8ff, false);
    window(cr, 18, -54, 20, 20, 0xffffff, 0x9fd8ff, false);
    blob(cr, 0, -88, 9, 9, 0x9fd8ff, w);
    leave(cr);
}

// The wall goes down first, then the battlements, the two towers and the gate. The tower centres
// are 75 from the middle and the towers 40 wide, so their inner edges at 55 overlap the ends of
// the wall at 60 and no gap shows.
void castle(cairo_t *cr, double x, double y, double s, uint32_t wall, uint32_t roof)
{
    double w = enter(cr, x, y, s);
    // The seed comes from the two colours, so the function needs no generator from its caller and
    // takes nothing from a shared sequence. Two castles with the same colours start from the same
    // seed.
    pic_rng r = rng_make(wall ^ roof);
    bricks(cr, r, -60, -90, 60, 0, 20, 10, wall);
    set_hex(cr, ink);
    rect(cr, -60, -90, 120, 90);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    for (int i = 0; i < 5; i++) {
        // Five battlements 16 wide at a step of 26 leave gaps of 10 and end flush with the wall:
        // the last starts at 44 and ends at 60.
        rect(cr, -60 + i * 26, -100, 16, 10);
        shaded(cr, wall, w);
    }
    // The loop runs for side = -1 and side = 1, stepping over 0, and mirrors the tower by
    // multiplying its centre by side. Both flags still fly to the right, since their width is
    // added and not multiplied.
    for (int side = -1; side <= 1; side += 2) {
        rect(cr, side * 75 - 20, -130, 40, 130);
        shaded(cr, lighter(wall, 0.08), w);
        window(cr, side * 75 - 7, -100, 14, 20, darker(wall, 0.3), 0x3a3a5a, false);
        // The 26.0 and 75.0 are written as doubles on purpose: side is an int variable, and C++
        // rejects a narrowing conversion from such an int to double inside a braced list.
        poly(cr, {side * 75 - 26.0, -130, side * 75 + 26.0, -130, side * 75.0, -185});
        shaded(cr, roof, w);
        line(cr, side * 75, -185, side * 75, -205, ink, w);
        poly(cr, {side * 75.0, -205, side * 75 + 20.0, -199, side * 75.0, -193});
        flat(cr, side < 0 ? 0xff4a6a : 0x4aa0ff, w * 0.6);
    }
    cairo_move_to(cr, -18, 0);
    cairo_line_to(cr, -18, -30);
    // With an end angle of 0, cairo_arc sweeps on from pi to 2 pi, over the top, and draws the
    // arch. The lines before and after it supply the two straight sides.
    cairo_arc(cr, 0, -30, 18, M_PI, 0);
    cairo_line_to(cr, 18, 0);
    cairo_close_path(cr);
    shaded(cr, 0x7a4a28, w);
    // The planks stop at height 40, below the arch: at x = 8 the arch is still about 46 high, so
    // the lines stay inside the gate.
    for (int i = -1; i <= 1; i++) line(cr, i * 8, -2, i * 8, -40, darker(0x7a4a28, 0.3), w * 0.6);
    window(cr, -45, -70, 14, 20, darker(wall, 0.3), 0x3a3a5a, false);
    window(cr, 31, -70, 14, 20, darker(wall, 0.3), 0x3a3a5a, false);
    leave(cr);
}

// Unlike most objects here the fence has no scale: it fills the span from x0 to x1 on the ground
// line y, with real height h. The rails are painted first so that the pickets stand in front of
// them.
void fence(cairo_t *cr, double x0, double x1, double y, double h, uint32_t c)
{
    cairo_rectangle(cr, x0, y - h * 0.75, x1 - x0, h * 0.14);
    flat(cr, darker(c, 0.1), 2);
    cairo_rectangle(cr, x0, y - h * 0.38, x1 - x0, h * 0.14);
    flat(cr, darker(c, 0.1), 2);
    // The spacing follows the height: with h = 40 the pickets are 9.6 wide and 22 apart. h must be
    // above zero, because a zero step would never bring x to x1 and the loop would not end. The
    // margin of 10 stops new pickets from starting right at the end.
    for (double x = x0 + 4; x < x1 - 10; x += h * 0.55) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - h * 0.9);
        cairo_line_to(cr, x + h * 0.12, y - h);
        cairo_line_to(cr, x + h * 0.24, y - h * 0.9);
        cairo_line_to(cr, x + h * 0.24, y);
        cairo_close_path(cr);
        shaded(cr, c, 2);
    }
}

void wheel(cairo_t *cr, double x, double y, double r, uint32_t hub)
{
    blob(cr, x, y, r, r, 0x333333, 2.5);
    blob(cr, x, y, r * 0.5, r * 0.5, hub, 2);
}

// The vehicle faces right, as the headlight at x = 50 shows, and flip is handed to enter, so the
// drawing code has no mirrored copy. Kind 1 is the bus and every other kind the small car. Wheels
// come last to cover the lower edge of the body.
void car(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip, int kind)
{
    double w = enter(cr, x, y, s, flip);
    if (kind == 1) {
        // bus
        path_rounded_rect(cr, -90, -78, 180, 66, 10);
        shaded(cr, c, w);
        // The five windows start at -80 and step by 30, so the last ends at 64, just short of the
        // windscreen that starts at 68. A sixth would run into it.
        for (int i = 0; i < 5; i++) window(cr, -80 + i * 30, -70, 24, 24, 0xffffff, 0xbfe8ff, false);
        rect(cr, 68, -70, 16, 50);
        flat(cr, 0xbfe8ff, w);
        rect(cr, -90, -30, 180, 6);
        flat(cr, 0xffffff, w * 0.6);
        wheel(cr, -55, -10, 13, 0xdddddd);
        wheel(cr, 55, -10, 13, 0xdddddd);
    } else {
        cairo_move_to(cr, -55, -14);
        cairo_line_to(cr, -55, -36);
        cairo_curve_to(cr, -50, -42, -40, -42, -32, -42);
        cairo_line_to(cr, -20, -62);
        cairo_line_to(cr, 22, -62);
        cairo_line_to(cr, 36, -42);
        cairo_curve_to(cr, 50, -42, 56, -36, 56, -26);
        cairo_line_to(cr, 56, -14);
        cairo_close_path(cr);
        shaded(cr, c, w);
        poly(cr, {-16, -56, -2, -56, -2, -42, -26, -42});
        flat(cr, 0xbfe8ff, w * 0.7);
        poly(cr, {4, -56, 18, -56, 28, -42, 4, -42});
        flat(cr, 0xbfe8ff, w * 0.7);
        blob(cr, 50, -32, 5, 4, 0xfff080, w * 0.5);
        wheel(cr, -32, -12, 12, 0xdddddd);
        wheel(cr, 32, -12, 12, 0xdddddd);
    }
    leave(cr);
}

// Kind 0 is the fire engine and any other kind a truck with a panelled load. The load body is blue
// for kind 1 and takes the cab colour c otherwise, while the cab is painted in c for every kind.
void truck(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip, int kind)
{
    double w = enter(cr, x, y, s, flip);
    // body behind, cab in front (to the right)
    rect(cr, -100, -70, 130, 56);
    shaded(cr, kind == 1 ? 0x4a7ad0 : c, w);
    path_rounded_rect(cr, 30, -80, 56, 66, 8);
    shaded(cr, c, w);
    rect(cr, 46, -74, 32, 24);
    flat(cr, 0xbfe8ff, w);
    if (kind == 0) {
        // fire engine: ladder, rolled hose, light
        rect(cr, -95, -88, 125, 10);
        flat(cr, 0xdddddd, w);
        // Ten rungs at a step of 12.5 go from -90 to 22.5, inside the ladder, which spans -95 to
        // 30.
        for (int i = 0; i < 10; i++) line(cr, -90 + i * 12.5, -88, -90 + i * 12.5, -78, ink, w * 0.6);
        blob(cr, -40, -42, 16, 16, 0xf0f0f0, w);
        blob(cr, -40, -42, 8, 8, 0xffcc00, w);
        rect(cr, 50, -92, 16, 12);
        flat(cr, 0x3aa0ff, w);
        rect(cr, -100, -40, 130, 6);
        flat(cr, 0xffe040, w * 0.6);
    } else {
        for (int i = 0; i < 4; i++) {
            rect(cr, -94 + i * 30, -64, 24, 44);
            flat(cr, lighter(0x4a7ad0, 0.15 + 0.1 * (i % 2)), w * 0.6);
        }
    }
    wheel(cr, -70, -12, 14, 0xdddddd);
    wheel(cr, -20, -12, 14, 0xdddddd);
    wheel(cr, 60, -12, 14, 0xdddddd);
    leave(cr);
}

// The two wheels differ in size but stand on the same ground: the centre of each is raised by its
// own radius, 26 at the back and 14 in front. Keep the centre height and radius equal when
// resizing a wheel.
void tractor(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    rect(cr, -40, -70, 40, 45);
    shaded(cr, c, w);
    rect(cr, -34, -64, 28, 24);
    flat(cr, 0xbfe8ff, w);
    rect(cr, -6, -50, 56, 25);
    shaded(cr, c, w);
    rect(cr, 30, -70, 7, 20);
    flat(cr, 0x555555, w);
    wheel(cr, -28, -26, 26, 0xffd030);
    wheel(cr, 36, -14, 14, 0xffd030);
    leave(cr);
}

// Mast and sails are painted before the hull, which hides the foot of the mast. The hull reaches 4
// units below y = 0, so a boat placed on a water line sits slightly in it.
void boat(cairo_t *cr, double x, double y, double s, uint32_t hull, uint32_t sail, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    line(cr, 0, -16, 0, -100, ink, w * 1.4);
    poly(cr, {4, -96, 4, -24, 48, -24});
    shaded(cr, sail, w);
    poly(cr, {-4, -86, -4, -24, -34, -24});
    shaded(cr, lighter(sail, 0.5), w);
    cairo_move_to(cr, -56, -20);
    cairo_line_to(cr, 60, -20);
    cairo_line_to(cr, 44, 4);
    cairo_line_to(cr, -42, 4);
    cairo_close_path(cr);
    shaded(cr, hull, w);
    for (int i = 0; i < 4; i++) blob(cr, -30 + i * 20, -8, 4, 4, 0xffffff, w * 0.5);
    leave(cr);
}

// Three masts with two sails each are painted from left to right, then the hull over the mast
// feet, then the details. With pirate set, the sails keep one colour, the flags and gun ports turn
// dark, and a skull is added.
void ship(cairo_t *cr, double x, double y, double s, uint32_t hull, uint32_t sail, bool pirate)
{
    double w = enter(cr, x, y, s);
    for (int m = -1; m <= 1; m++) {
        double mx = m * 50, top = m == 0 ? -190 : -150;
        line(cr, mx, -40, mx, top, 0x6a4020, w * 2);
        for (int k = 0; k < 2; k++) {
            // The upper sail starts 14 below the mast top and the lower one 52 further down, 6
            // wider on each side. On the middle mast, with its top at -190, the upper sail spans
            // -176 to -134, which is where the skull at -148 belongs.
            double y0 = top + 14 + k * 52, hw = 30 + k * 6;
            cairo_move_to(cr, mx - hw, y0);
            cairo_line_to(cr, mx + hw, y0);
            cairo_curve_to(cr, mx + hw + 6, y0 + 22, mx + hw + 6, y0 + 30, mx + hw, y0 + 42);
            cairo_line_to(cr, mx - hw, y0 + 42);
            // Both side edges bend to the right by the same 6 units, so the sail looks filled by
            // wind from the left instead of simply swollen.
            cairo_curve_to(cr, mx - hw + 6, y0 + 30, mx - hw + 6, y0 + 22, mx - hw, y0);
            cairo_close_path(cr);
            shaded(cr, k == 1 && !pirate ? lighter(sail, 0.4) : sail, w);
        }
        poly(cr, {mx, top, mx + 22, top + 5, mx, top + 10});
        flat(cr, pirate ? 0x222222 : 0xff4050, w * 0.6);
    }
    if (pirate) {
        // skull on the big sail
        blob(cr, 0, -148, 12, 11, 0xffffff, w * 0.6);
        blob(cr, -4, -149, 2.5, 3, ink, 0);
        blob(cr, 4, -149, 2.5, 3, ink, 0);
    }
    cairo_move_to(cr, -120, -50);
    cairo_line_to(cr, 110, -50);
    cairo_line_to(cr, 130, -70);
    cairo_line_to(cr, 128, -40);
    cairo_line_to(cr, 95, 0);
    cairo_line_to(cr, -95, 0);
    cairo_line_to(cr, -125, -40);
    cairo_close_path(cr);
    shaded(cr, hull, w);
    rect(cr, -110, -38, 210, 8);
    flat(cr, pirate ? 0xd8b040 : 0xffffff, w * 0.6);
    for (int i = 0; i < 6; i++) blob(cr, -80 + i * 32 + (i % 2) * 6, -18 + (i % 3) * 3, 6, 6, pirate ? 0x222222 : 0xbfe8ff, w * 0.6);
    // an anchor at the bow and a lantern at the stern
    cairo_new_sub_path(cr);
    // Only the lower part of the circle is drawn, which gives the curved arms of the anchor; the
    // two lines that follow add its shank and crossbar.
    cairo_arc(cr, 92, -22, 9, 0.2, M_PI - 0.2);
    set_hex(cr, 0x555566);
    cairo_set_line_width(cr, w * 1.6);
    cairo_stroke(cr);
    line(cr, 92, -38, 92, -13, 0x555566, w * 1.6);
    line(cr, 86, -32, 98, -32, 0x555566, w * 1.6);
    blob(cr, -112, -62, 6, 8, 0xffd040, w * 0.6);
    leave(cr);
}

// x and y mark the centre of the oval, which is 1.15 r high on each side, and the string hangs
// from its lowest point. For r = 20 and string = 60 the string runs from y + 23 to y + 83. It is
// drawn first so that the balloon and its knot cover its upper end.
void balloon(cairo_t *cr, double x, double y, double r, uint32_t c, double string)
{
    cairo_move_to(cr, x, y + r * 1.15);
    // The control points are pushed 8 to the left and 8 to the right, which makes the string a
    // gentle S while its end stays straight under the balloon.
    cairo_curve_to(cr, x - 8, y + r * 1.15 + string * 0.3, x + 8, y + r * 1.15 + string * 0.6, x, y + r * 1.15 + string);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    blob(cr, x, y, r, r * 1.15, c, 2.5);
    poly(cr, {x, y + r * 1.1, x - 5, y + r * 1.15 + 6, x + 5, y + r * 1.15 + 6});
    flat(cr, c, 2);
    blob(cr, x - r * 0.35, y - r * 0.45, r * 0.18, r * 0.28, lighter(c, 0.6), 0);
}

void hot_air_balloon(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b)
{
    // (x, y) is the bottom of the basket
    double w = enter(cr, x, y, s);
    line(cr, -12, -20, -22, -52, ink, w * 0.7);
    line(cr, 12, -20, 22, -52, ink, w * 0.7);
    rect(cr, -14, -20, 28, 20);
    shaded(cr, 0xa0703a, w);
    line(cr, -14, -10, 14, -10, darker(0xa0703a, 0.3), w * 0.5);
    // The shape is kept in a lambda because it is needed three times: plain cairo_fill, cairo_clip
    // and cairo_stroke each use up the current path, so it has to be built again for the fill, the
    // clip and the outline.
    auto envelope = [&]() {
        cairo_move_to(cr, -22, -52);
        cairo_curve_to(cr, -70, -90, -60, -170, 0, -170);
        cairo_curve_to(cr, 60, -170, 70, -90, 22, -52);
        cairo_close_path(cr);
    };
    envelope();
    flat(cr, a, 0);
    cairo_save(cr);
    envelope();
    cairo_clip(cr);
    // i takes the values -3, -1, 1 and 3, so the stripes are centred at -42, -14, 14 and 42. Each
    // is 14 wide with a 14 gap at its widest, and the clip trims whatever passes the edge of the
    // envelope.
    for (int i = -3; i <= 3; i += 2) {
        path_ellipse(cr, i * 14, -110, 7, 62);
        fill_only(cr, b);
    }
    rect(cr, -70, -128, 140, 10);
    fill_only(cr, lighter(a, 0.5));
    cairo_restore(cr);
    // The outline waits until the clip has been lifted. Drawn earlier, its inner half would be
    // covered by the stripes; drawn inside the clip, its outer half would be cut away.
    envelope();
    set_hex(cr, ink);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    leave(cr);
}

void rocket(cairo_t *cr, double x, double y, double s, uint32_t body, uint32_t fin, double tilt)
{
    double w = enter(cr, x, y, s);
    // The rotation follows the placement, so the rocket turns about (x, y), the middle of its
    // base. A positive tilt leans the nose to the right.
    cairo_rotate(cr, tilt);
    // The flames reach down to 36 below the base and are painted first, which lets the body cover
    // their flat upper edges.
    poly(cr, {-12, 0, 0, 36, 12, 0});
    flat(cr, 0xffa020, w);
    poly(cr, {-6, 0, 0, 20, 6, 0});
    flat(cr, 0xfff060, w * 0.5);
    poly(cr, {-22, -4, -40, 10, -22, -40});
    shaded(cr, fin, w);
    poly(cr, {22, -4, 40, 10, 22, -40});
    shaded(cr, fin, w);
    cairo_move_to(cr, -22, 0);
    cairo_curve_to(cr, -28, -60, -16, -100, 0, -122);
    cairo_curve_to(cr, 16, -100, 28, -60, 22, 0);
    cairo_close_path(cr);
    shaded(cr, body, w);
    blob(cr, 0, -64, 12, 12, 0x6fd0ff, w);
    blob(cr, 0, -64, 7, 7, 0xbff0ff, 0);
    // The nose is painted again over the finished body in the fin colour. Its sides run straight
    // to the body's tip at (0, -122), so both shapes end in the same point.
    cairo_move_to(cr, -12, -104);
    cairo_curve_to(cr, -6, -112, 6, -112, 12, -104);
    cairo_line_to(cr, 0, -122);
    cairo_close_path(cr);
    flat(cr, fin, w);
    leave(cr);
}

// The ring passes both behind and in front of the planet, which takes two steps: the whole ring
// goes down first, the disc hides its middle, and the front half is then drawn again on top.
void planet(cairo_t *cr, double x, double y, double r, uint32_t c, bool ring)
{
    if (ring) {
        path_ellipse(cr, x, y, r * 1.8, r * 0.45);
        flat(cr, lighter(c, 0.4), 2.5);
    }
    blob(cr, x, y, r, r, c, 3);
    cairo_save(cr);
    path_ellipse(cr, x, y, r, r);
    cairo_clip(cr);
    for (int i = -2; i <= 2; i++) {
        // The bands are wider than the disc and rely on the clip to cut them at its edge. Each
        // step moves a band down by 0.38 r and right by 0.2 r, so the five lie between -0.76 r and
        // 0.76 r.
        path_ellipse(cr, x + i * r * 0.2, y + i * r * 0.38, r * 1.1, r * 0.09);
        fill_only(cr, darker(c, 0.15));
    }
    blob(cr, x - r * 0.3, y - r * 0.3, r * 0.18, r * 0.14, lighter(c, 0.3), 0);
    cairo_restore(cr);
    if (ring) {
        cairo_save(cr);
        // The clip keeps the half below the centre line, the part of the ring nearer to the
        // viewer. The ring with its band reaches 1.8 r + 0.09 r = 1.89 r sideways, so the
        // rectangle's half width of 2 r does not cut it.
        cairo_rectangle(cr, x - 2 * r, y, 4 * r, r);
        cairo_clip(cr);
        path_ellipse(cr, x, y, r * 1.8, r * 0.45);
        set_hex(cr, lighter(c, 0.4));
        cairo_set_line_width(cr, r * 0.18);
        // The preserved path is stroked twice: a broad stroke for the band and then a thin ink
        // line along its middle.
        cairo_stroke_preserve(cr);
        set_hex(cr, ink);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void plane(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    // The wing that points down is painted before the fuselage, which covers its root. The wing
    // that points up comes last and lies over the fuselage, so one wing looks farther away than
    // the other.
    poly(cr, {-10, -30, 20, -30, -10, 10, -26, 10});
    shaded(cr, darker(c, 0.1), w);
    poly(cr, {-70, -36, -58, -70, -46, -70, -40, -36});
    shaded(cr, darker(c, 0.1), w);
    cairo_move_to(cr, -75, -40);
    cairo_curve_to(cr, -60, -52, 40, -54, 66, -44);
    cairo_curve_to(cr, 80, -38, 80, -28, 66, -24);
    cairo_curve_to(cr, 40, -18, -60, -20, -75, -30);
    cairo_close_path(cr);
    shaded(cr, c, w);
    for (int i = 0; i < 6; i++) blob(cr, -36 + i * 14, -38, 3.5, 4, 0x6fc8ff, w * 0.5);
    poly(cr, {-10, -40, 24, -40, -4, -80, -18, -80});
    shaded(cr, darker(c, 0.1), w);
    leave(cr);
}

void locomotive(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    // faces right: cab at the back (left), boiler in front
    rect(cr, -70, -100, 50, 80);
    shaded(cr, c, w);
    rect(cr, -78, -108, 66, 12);
    flat(cr, darker(c, 0.3), w);
    window(cr, -62, -90, 30, 26, 0xffffff, 0xbfe8ff, false);
    rect(cr, -20, -70, 90, 50);
    shaded(cr, lighter(c, 0.1), w);
    for (int i = 0; i < 3; i++) {
        rect(cr, -8 + i * 26, -72, 6, 54);
        flat(cr, 0xffd040, w * 0.5);
    }
    rect(cr, 40, -100, 18, 32);
    shaded(cr, 0x444444, w);
    poly(cr, {70, -20, 90, -4, 70, -4});
    flat(cr, 0xd04030, w);
    blob(cr, 70, -50, 6, 10, 0xfff080, w * 0.6);
    wheel(cr, -50, -14, 16, 0xd04030);
    wheel(cr, 0, -12, 12, 0xd04030);
    wheel(cr, 40, -12, 12, 0xd04030);
    // The rod joins the centre of the first wheel to that of the last and is painted after them,
    // so that it lies over the hubs. Its ends must follow if those wheels are moved.
    line(cr, -50, -14, 40, -12, 0x888888, w * 1.2);
    // The puffs are drawn inside the engine's own frame, so the smoke scales and moves with it.
    // The second one is higher, further on and smaller.
    cloud(cr, 62, -126, 0.45, 0xf4f4f4);
    cloud(cr, 90, -150, 0.35, 0xf4f4f4);
    leave(cr);
}

// The coupling bars end 68 units from the centre on each side, so two wagons of the same scale
// join exactly when placed 136 s apart.
void wagon(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    rect(cr, -58, -62, 116, 44);
    shaded(cr, c, w);
    rect(cr, -62, -66, 124, 8);
    flat(cr, darker(c, 0.3), w);
    line(cr, -68, -22, -58, -22, ink, w * 1.5);
    line(cr, 58, -22, 68, -22, ink, w * 1.5);
    wheel(cr, -34, -12, 12, 0xdddddd);
    wheel(cr, 34, -12, 12, 0xdddddd);
    leave(cr);
}

// The point (x, y) is the centre of the arcs, on the ground between the two feet. The bands are
// laid inwards from r, so r must be more than 6 times band: with r = 200 and band = 12 they go
// from 200 down to 128.
void rainbow(cairo_t *cr, double x, double y, double r, double band)
{
    const uint32_t c[] = {0xff4a4a, 0xff9a3a, 0xffe040, 0x5ad04a, 0x3aa0ff, 0x8a5ae0};
    for (int i = 0; i < 6; i++) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r - i * band, M_PI, 2 * M_PI);
        // Tracing the inner arc backwards and closing the path gives a half ring with flat feet. A
        // plain second arc would run the wrong way and cross the shape.
        cairo_arc_negative(cr, x, y, r - (i + 1) * band, 2 * M_PI, M_PI);
        cairo_close_path(cr);
        flat(cr, c[i], 2);
    }
}

void kite(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b)
{
    double w = enter(cr, x, y, s);
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, 20, 60, -20, 80, 10, 100);
    set_hex(cr, ink);
    cairo_set_line_width(cr, w * 0.6);
    cairo_stroke(cr);
    for (int i = 0; i < 3; i++) {
        // Three bows hang along the tail 16 units apart, each moved 2 to the right. The colours
        // begin with b, so the first and third match and the middle one takes a.
        poly(cr, {-2.0 + i * 2, 55.0 + i * 16, 8.0 + i * 2, 60.0 + i * 16, -2.0 + i * 2, 65.0 + i * 16});
        flat(cr, i % 2 ? a : b, w * 0.5);
    }
    poly(cr, {0, -40, 28, 0, 0, 40, -28, 0});
    shaded(cr, a, w);
    // The diamond is already filled with a. Covering the upper right and lower left quarters with
    // b gives the chequered sail, with the outlines of the quarters serving as the crossed sticks.
    poly(cr, {0, -40, 28, 0, 0, 0});
    flat(cr, b, w);
    poly(cr, {0, 40, -28, 0, 0, 0});
    flat(cr, b, w);
    leave(cr);
}

void present(cairo_t *cr, double x, double y, double s, uint32_t box, uint32_t ribbon)
{
    double w = enter(cr, x, y, s);
    rect(cr, -30, -50, 60, 50);
    shaded(cr, box, w);
    rect(cr, -6, -50, 12, 50);
    flat(cr, ribbon, w * 0.7);
    blob(cr, -10, -56, 10, 6, ribbon, w * 0.7);
    blob(cr, 10, -56, 10, 6, ribbon, w * 0.7);
    leave(cr);
}

void cake(cairo_t *cr, double x, double y, double s, uint32_t icing, int candles)
{
    double w = enter(cr, x, y, s);
    path_ellipse(cr, 0, 0, 70, 10);
    flat(cr, 0xffffff, w);
    rect(cr, -55, -40, 110, 38);
    shaded(cr, 0xf4c8a0, w);
    rect(cr, -40, -72, 80, 32);
    shaded(cr, 0xf4c8a0, w);
    cairo_move_to(cr, -56, -40);
    // The zigzag is the dripping lower edge of the icing. Nine points at a step of 14 go from -56
    // to 56, one unit past the cake on each side, with heights alternating between 26 and 32.
    for (int i = 0; i <= 8; i++) cairo_line_to(cr, -56 + i * 14, -26 - (i % 2) * 6);
    cairo_line_to(cr, 56, -42);
    cairo_close_path(cr);
    flat(cr, icing, w);
    cairo_move_to(cr, -41, -72);
    for (int i = 0; i <= 8; i++) cairo_line_to(cr, -41 + i * 10.25, -60 - (i % 2) * 5);
    cairo_line_to(cr, 41, -74);
    cairo_close_path(cr);
    flat(cr, lighter(icing, 0.3), w);
    for (int i = 0; i < 6; i++) blob(cr, -45 + i * 18, -14, 4, 4, i % 2 ? 0xff4060 : 0x40b0ff, w * 0.5);
    for (int i = 0; i < candles; i++) {
        // The candles are spread evenly from -28 to 28; five stand at -28, -14, 0, 14 and 28. A
        // single candle is handled apart because candles - 1 would be a division by zero, and with
        // none the loop does not run.
        double cx = candles == 1 ? 0 : -28 + i * 56.0 / (candles - 1);
        rect(cr, cx - 3, -92, 6, 20);
        flat(cr, i % 2 ? 0x80d0ff : 0xff90c0, w * 0.6);
        blob(cr, cx, -98, 4, 6, 0xffb020, w * 0.5);
    }
    leave(cr);
}

void ball(cairo_t *cr, double x, double y, double r, uint32_t a, uint32_t b)
{
    blob(cr, x, y, r, r, a, 2.5);
    cairo_save(cr);
    path_ellipse(cr, x, y, r, r);
    cairo_clip(cr);
    // The stripe is taller than the ball, 1.1 r, so that it reaches the rim and is cut by the
    // clip. It covers part of the ball's outline there, which is why the outline is stroked again
    // after the restore.
    path_ellipse(cr, x, y, r * 0.35, r * 1.1);
    flat(cr, b, 2);
    cairo_restore(cr);
    path_ellipse(cr, x, y, r, r);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void umbrella(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b)
{
    double w = enter(cr, x, y, s);
    line(cr, 0, 0, 0, -100, 0x704a2a, w * 1.5);
    // Six wedges of 30 degrees fill the upper half circle. Starting each path at the hub makes
    // cairo draw a line from there to the start of the arc, and closing it draws the line back.
    // The wedge for i = 2, for example, spans 240 to 270 degrees.
    for (int i = 0; i < 6; i++) {
        double a0 = M_PI + i * M_PI / 6, a1 = a0 + M_PI / 6;
        cairo_move_to(cr, 0, -100);
        cairo_arc(cr, 0, -100, 70, a0, a1);
        cairo_close_path(cr);
        flat(cr, i % 2 ? a : b, w);
    }
    leave(cr);
}

void tent(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b)
{
    double w = enter(cr, x, y, s);
    poly(cr, {-70, 0, 0, -90, 70, 0});
    shaded(cr, a, w);
    poly(cr, {-20, 0, 0, -60, 20, 0});
    flat(cr, darker(a, 0.45), w);
    line(cr, 0, -90, 0, 0, b, w);
    leave(cr);
}

void lighthouse(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    for (int i = 0; i < 4; i++) {
        // Each band is as wide at its top as the next one is at its base, so the tower tapers
        // without steps: the half widths go 34, 30, 26, 22 and 18. Four bands of 40 bring the top
        // to height 160, where the lantern room starts.
        double y0 = -i * 40, y1 = y0 - 40, h0 = 34 - i * 4, h1 = 34 - (i + 1) * 4;
        poly(cr, {-h0, y0, h0, y0, h1, y1, -h1, y1});
        shaded(cr, i % 2 ? 0xffffff : 0xe8382a, w);
    }
    rect(cr, -24, -182, 48, 22);
    flat(cr, 0xfff27a, w);
    line(cr, 0, -182, 0, -160, ink, w * 0.6);
    cairo_move_to(cr, -28, -182);
    cairo_curve_to(cr, -28, -205, 28, -205, 28, -182);
    cairo_close_path(cr);
    shaded(cr, 0xe8382a, w);
    rect(cr, -30, -162, 60, 6);
    flat(cr, 0x444444, w);
    path_rounded_rect(cr, -8, -26, 16, 26, 7);
    flat(cr, 0x6a4020, w);
    window(cr, -6, -100, 12, 16, 0x444444, 0x9fd8ff, false);
    leave(cr);
}

void palm(cairo_t *cr, double x, double y, double s, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    for (int i = 0; i < 7; i++) {
        // The trunk bends along a parabola, x0 = 0.7 i squared. The next section starts 1.4 i +
        // 0.7 further on, and the top of this one is shifted by 1.4 i, so the sections line up to
        // within 0.7. They are 24 high at a step of 22, and the overlap hides the joints.
        double y0 = -i * 22, x0 = i * i * 0.7;
        poly(cr, {x0 - 10.0, y0, x0 + 10.0, y0, x0 + 9.0 + i * 1.4, y0 - 24, x0 - 9.0 + i * 1.4, y0 - 24});
        shaded(cr, i % 2 ? 0xb07a44 : 0x9a6636, w);
    }
    // The crown is a fixed point near the top of the last section, which ends at about (33.6,
    // -156). It has to be moved by hand if the number or the bend of the sections changes.
    double tx = 36, ty = -154;
    const double ang[] = {-2.8, -2.2, -1.5, -0.9, -0.3, 0.3};
    for (double a : ang) {
        // The tips lie on a flattened circle lowered by 30, which makes the fronds droop. For the
        // angle -0.3 the tip is at about (122, -142), lower than the crown at -154, while the one
        // for -1.5 stands almost upright.
        double ex = tx + 90 * std::cos(a), ey = ty + 60 * std::sin(a) + 30;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + 40 * std::cos(a), ty + 50 * std::sin(a) - 30, ex, ey - 20, ex, ey);
        cairo_curve_to(cr, ex - 10, ey - 6, tx + 30 * std::cos(a), ty + 30 * std::sin(a) - 4, tx, ty);
        shaded(cr, 0x3aa83a, w);
    }
    blob(cr, tx - 8, ty + 6, 8, 8, 0x7a4a20, w);
    blob(cr, tx + 8, ty + 8, 8, 8, 0x6a3a18, w);
    leave(cr);
}

void volcano(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    poly(cr, {-160, 0, -40, -150, 40, -150, 160, 0});
    shaded(cr, c, w);
    cairo_move_to(cr, -40, -150);
    cairo_curve_to(cr, -30, -120, -50, -100, -36, -80);
    cairo_curve_to(cr, -20, -100, -10, -110, 0, -90);
    cairo_curve_to(cr, 10, -120, 30, -110, 40, -150);
    cairo_close_path(cr);
    flat(cr, 0xff6020, w);
    // The smoke puffs grow and turn paler as they rise, with half widths of 26, 32 and 36, which
    // makes them seem to spread in the air.
    blob(cr, -10, -180, 26, 22, 0x9a9a9a, w);
    blob(cr, 20, -215, 32, 26, 0xb0b0b0, w);
    blob(cr, -14, -250, 36, 28, 0xc8c8c8, w);
    leave(cr);
}

void seaweed(cairo_t *cr, double x, double y, double s, uint32_t c, double phase)
{
    double w = enter(cr, x, y, s);
    cairo_move_to(cr, -8, 0);
    for (int i = 0; i <= 10; i++) cairo_line_to(cr, -6 + 12 * std::sin(i * 0.9 + phase), -i * 11);
    // The right edge is traced back down with the same sine as the left, so both sides sway
    // together. The subtracted i * 0.5 narrows the blade from 12 units at the root to 7 at the
    // tip. A different phase gives neighbouring plants different waves.
    for (int i = 10; i >= 0; i--) cairo_line_to(cr, 6 + 12 * std::sin(i * 0.9 + phase) - i * 0.5, -i * 11);
    cairo_close_path(cr);
    shaded(cr, c, w);
    leave(cr);
}

void shell(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 16, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    shaded(cr, c, w);
    // The ribs are measured from the vertical, hence sine for x and minus cosine for y. They open
    // to 1 radian on either side, inside the fan, whose edges are at about 1.41, and are 14 long
    // against its radius of 16.
    for (int i = -2; i <= 2; i++) line(cr, 0, 0, 14 * std::sin(i * 0.5), -14 * std::cos(i * 0.5), darker(c, 0.3), w * 0.5);
    leave(cr);
}

void rock(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    poly(cr, {-40, 0, -34, -24, -10, -38, 18, -34, 38, -16, 42, 0});
    shaded(cr, c, w);
    line(cr, -10, -24, 4, -14, darker(c, 0.25), w * 0.6);
    leave(cr);
}

void bubble(cairo_t *cr, double x, double y, double r)
{
    path_ellipse(cr, x, y, r, r);
    set_hex(cr, 0xffffff, 0.25);
    // The fill keeps the path so that the same circle can be stroked next. Both use partly
    // transparent white, so the scenery behind the bubble shows through.
    cairo_fill_preserve(cr);
    set_hex(cr, 0xffffff, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    path_ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.25);
    fill_only(cr, 0xffffff);
}

// Here (x, y) is the top left corner of the pane, not a point on the ground. It can be called in
// scene units or between enter and leave, where its sizes and line widths scale with the object
// around it.
void window(cairo_t *cr, double x, double y, double w, double h, uint32_t frame, uint32_t view, bool curtains)
{
    // The line width is a tenth of the pane's width, held between 1.2 and 3. A pane 14 wide gets
    // 1.4, one 40 wide gets 3, and very narrow ones stay at 1.2 so that their lines remain
    // visible.
    double lw = std::fmax(1.2, std::fmin(3.0, w / 10));
    cairo_rectangle(cr, x, y, w, h);
    flat(cr, view, lw);
    path_ellipse(cr, x + w * 0.3, y + h * 0.3, w * 0.12, h * 0.08);
    fill_only(cr, 0xffffff, 0.7);
    line(cr, x + w / 2, y, x + w / 2, y + h, frame, lw * 1.2);
    line(cr, x, y + h / 2, x + w, y + h / 2, frame, lw * 1.2);
    // The border is stroked again because the ends of the two glazing bars lie on top of the first
    // one.
    cairo_rectangle(cr, x, y, w, h);
    set_hex(cr, ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    if (curtains) {
        // The curtains are two mirrored triangles that start 4 units outside the pane and end at
        // 0.3 and 0.7 of its width, leaving the middle of the top edge free.
        poly(cr, {x - 4, y - 4, x + w * 0.3, y - 4, x - 4, y + h * 0.8});
        flat(cr, 0xff7a8a, lw);
        poly(cr, {x + w + 4, y - 4, x + w * 0.7, y - 4, x + w + 4, y + h * 0.8});
        flat(cr, 0xff7a8a, lw);
    }
}

void shelf(cairo_t *cr, double x, double y, double w, uint32_t c)
{
    cairo_rectangle(cr, x, y, w, 10);
    shaded(cr, c, 2.5);
    poly(cr, {x + 10, y + 10, x + 24, y + 10, x + 10, y + 26});
    flat(cr, darker(c, 0.2), 2);
    poly(cr, {x + w - 10, y + 10, x + w - 24, y + 10, x + w - 10, y + 26});
    flat(cr, darker(c, 0.2), 2);
}

// Books of random width and height are set side by side on the line y, from x0 towards x1, until 8
// units or less remain. The caller's generator advances with every book, so the width of the gap
// also affects later random choices.
void books(cairo_t *cr, pic_rng &r, double x0, double x1, double y)
{
    const uint32_t covers[] = {0xc83a3a, 0x3a6ac8, 0x3a9a5a, 0xe8a030, 0x8a4ab0, 0x2a8a9a, 0xe86a8a, 0x6a4a3a, 0xf0d060};
    for (double x = x0; x < x1 - 8;) {
        double w = rng_real(r, 9, 17), h = rng_real(r, 30, 48);
        uint32_t c = vary(r, covers[rng_int(r, 0, 8)], 0.12);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // A book may lean if there is room for it and 14 units more. The room is tested first, so
        // no random number is used up for the lean near the end of the row.
        if (x + w + 14 < x1 && rng_int(r, 0, 6) == 0) {
            cairo_rotate(cr, 0.3);
            // Leaning turns the book about its lower left corner, which pushes the lower right one
            // under the shelf line by about 0.3 of the width. Lifting by a tenth of the height
            // roughly makes up for that: a book 12 wide dips by 3.5 and, if 40 high, is lifted by
            // about 4.
            cairo_translate(cr, 2, -h * 0.1);
            // This extra step leaves room for the leaning top of the book. It does not move the
            // present book, whose position was fixed by the translate before it.
            x += 8;
        }
        cairo_rectangle(cr, 0, -h, w, h);
        shaded(cr, c, 1.5);
        line(cr, 1.5, -h * 0.8, w - 1.5, -h * 0.8, lighter(c, 0.55), 2);
        line(cr, 1.5, -h * 0.25, w - 1.5, -h * 0.25, lighter(c, 0.55), 2);
        cairo_restore(cr);
        x += w + 1;
    }
}

void open_book(cairo_t *cr, double x, double y, double s, uint32_t cover)
{
    double w = enter(cr, x, y, s);
    poly(cr, {-34, -4, 0, 0, 34, -4, 34, -40, 0, -36, -34, -40});
    flat(cr, cover, w);
    // Both pages come from the same numbers, mirrored by side. They end at 30, inside the cover's
    // 34, so a strip of the cover shows at the outer edges.
    for (int side = -1; side <= 1; side += 2) {
        poly(cr, {0, -4, side * 30.0, -8, side * 30.0, -42, 0, -38});
        flat(cr, 0xfffaf0, w * 0.7);
        for (int i = 0; i < 4; i++) line(cr, side * 6.0, -30.0 + i * 6, side * 24.0, -33.0 + i * 6, 0x9a9aa8, w * 0.5);
    }
    leave(cr);
}

// The shelf is filled from left to right with random items that stand on y, the top of the board,
// and the board is drawn last, over their lower outlines. Every branch must move at forward, or
// the loop would never end.
void stocked_shelf(cairo_t *cr, pic_rng &r, double x, double y, double w, uint32_t c)
{
    double at = x + 8;
    // A new item starts only when more than 30 units remain. That holds the single items: the
    // jar's lid ends at 27 units from at, the pot's rim at 28 and the cup's handle at 27.
    while (at < x + w - 30) {
        int k = rng_int(r, 0, 5);
        if (k < 2) {
            // The row of books is cut off 6 units before the end of the shelf. As more than 30
            // units are left at this point, end is always beyond at and the loop moves on.
            double end = std::fmin(x + w - 6, at + rng_real(r, 50, 110));
            books(cr, r, at, end, y);
            at = end + 6;
        } else if (k == 2) {
            // a jar of sweets or buttons
            path_rounded_rect(cr, at, y - 34, 26, 34, 6);
            flat(cr, 0xe8f4f8, 1.5);
            // The remainder and quotient by 3 place the sweets in rows, three at the bottom and
            // two above. For i = 4 the sweet is at at + 13 and y - 15.
            for (int i = 0; i < 5; i++) blob(cr, at + 7 + (i % 3) * 6, y - 7 - (i / 3) * 8, 3.5, 3.5, candy(r), 0.8);
            rect(cr, at - 1, y - 40, 28, 7);
            flat(cr, vary(r, 0xd85a3a, 0.2), 1.5);
            at += 36;
        } else if (k == 3) {
            // a plant in a pot
            for (int i = -2; i <= 2; i++) leaf(cr, at + 16 + i * 5, y - 26, 0.5, -M_PI / 2 + i * 0.45, vary(r, 0x4aa83a, 0.15));
            cairo_move_to(cr, at + 4, y - 24);
            cairo_line_to(cr, at + 28, y - 24);
            cairo_line_to(cr, at + 24, y);
            cairo_line_to(cr, at + 8, y);
            cairo_close_path(cr);
            shaded(cr, 0xd0683a, 1.5);
            at += 40;
        } else if (k == 4) {
            // a cup
            path_rounded_rect(cr, at, y - 22, 20, 22, 4);
            shaded(cr, candy(r), 1.5);
            cairo_arc(cr, at + 22, y - 12, 5, -M_PI / 2, M_PI / 2);
            set_hex(cr, ink);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            at += 34;
        } else {
            block(cr, at + 12, y, 0.55, candy(r));
            at += 30;
        }
    }
    shelf(cr, x, y, w, c);
}

void framed_picture(cairo_t *cr, double x, double y, double w, double h, int kind)
{
    cairo_rectangle(cr, x, y, w, h);
    shaded(cr, 0xc89040, 2.5);
    // The frame takes 7 units on each side, so w and h must both be over 14 for a picture to
    // remain. A frame 114 wide leaves 100 for the scene, whose parts are all given as fractions of
    // pw and ph.
    double px = x + 7, py = y + 7, pw = w - 14, ph = h - 14;
    cairo_save(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    cairo_clip(cr);
    // Taking the remainder lets a caller pass a running number: kind 6 gives 2, the vase. Anything
    // that is not 0, 1 or 2 after this, negative remainders included, ends up at the cottage.
    switch (kind % 4) {
    case 0: // a hill with a tree
        cairo_rectangle(cr, px, py, pw, ph);
        flat(cr, 0xbfe6ff, 0);
        // The hill is the top of a large ellipse centred below the picture, at 1.15 ph. Its crest
        // is at 0.6 ph and the clip removes the rest. At the tree's x the slope lies at about 0.62
        // ph, where the trunk begins.
        blob(cr, px + pw * 0.4, py + ph * 1.15, pw * 0.8, ph * 0.55, 0x6ac050, 1.5);
        line(cr, px + pw * 0.6, py + ph * 0.62, px + pw * 0.6, py + ph * 0.4, 0x7a5030, 3);
        blob(cr, px + pw * 0.6, py + ph * 0.33, pw * 0.14, ph * 0.16, 0x3a9a3a, 1.5);
        break;
    case 1: // a sailing boat
        cairo_rectangle(cr, px, py, pw, ph);
        flat(cr, 0xd8f0ff, 0);
        cairo_rectangle(cr, px, py + ph * 0.65, pw, ph * 0.35);
        flat(cr, 0x3a8ad0, 1.5);
        poly(cr, {px + pw * 0.3, py + ph * 0.65, px + pw * 0.7, py + ph * 0.65, px + pw * 0.62, py + ph * 0.75,
                  px + pw * 0.38, py + ph * 0.75});
        flat(cr, 0xc83a2a, 1.5);
        poly(cr, {px + pw * 0.5, py + ph * 0.2, px + pw * 0.5, py + ph * 0.62, px + pw * 0.72, py + ph * 0.62});
        flat(cr, 0xffffff, 1.5);
        break;
    case 2: // flowers in a vase
        cairo_rectangle(cr, px, py, pw, ph);
        flat(cr, 0xfff4d8, 0);
        // The flowers are drawn before the vase, whose rim is level with the feet of the outer
        // stems and hides the foot of the middle one only if it is lowered. That middle flower, i
        // = 0, is raised by 0.1 ph and is yellow.
        for (int i = -1; i <= 1; i++)
            flower(cr, px + pw * (0.5 + 0.18 * i), py + ph * (0.55 - 0.1 * (i == 0)), pw / 90.0, i ? 0xff6a8a : 0xffd040,
                   0xffa020, 0);
        path_rounded_rect(cr, px + pw * 0.36, py + ph * 0.55, pw * 0.28, ph * 0.35, 4);
        shaded(cr, 0x4a8ad0, 1.5);
        break;
    default: // a cottage
        cairo_rectangle(cr, px, py, pw, ph);
        flat(cr, 0xffe0c0, 0);
        cairo_rectangle(cr, px, py + ph * 0.8, pw, ph * 0.2);
        flat(cr, 0x8ad060, 1.5);
        rect(cr, px + pw * 0.3, py + ph * 0.45, pw * 0.4, ph * 0.36);
        flat(cr, 0xfff8f0, 1.5);
        poly(cr, {px + pw * 0.24, py + ph * 0.46, px + pw * 0.5, py + ph * 0.2, px + pw * 0.76, py + ph * 0.46});
        flat(cr, 0xd84a3a, 1.5);
        rect(cr, px + pw * 0.45, py + ph * 0.6, pw * 0.1, ph * 0.2);
        flat(cr, 0x8a5a30, 1);
    }
    cairo_restore(cr);
    // The inner border is stroked after the restore because the clip would have cut off the outer
    // half of its line.
    cairo_rectangle(cr, px, py, pw, ph);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void wall_clock(cairo_t *cr, double x, double y, double r, uint32_t rim)
{
    blob(cr, x, y, r + 5, r + 5, rim, 3);
    blob(cr, x, y, r, r, 0xfffaf0, 2);
    for (int i = 0; i < 12; i++) blob(cr, x + r * 0.8 * std::cos(i * M_PI / 6), y + r * 0.8 * std::sin(i * M_PI / 6), 2, 2, ink, 0);
    // The longer hand points straight up to the 12. The shorter one, about 0.49 r long, points
    // about 24 degrees below the horizontal, close to the 4.
    line(cr, x, y, x, y - r * 0.65, ink, 3);
    line(cr, x, y, x + r * 0.45, y + r * 0.2, ink, 3);
}

// The remainder by 5 picks the plant, so any running number from 0 up can be used. The shapes
// stand on y = 0 except for the roots: the carrot reaches 26 below the ground line and the
// beetroot 7, so leave soil there.
void vegetable(cairo_t *cr, double x, double y, double s, int kind)
{
    double w = enter(cr, x, y, s);
    switch (kind % 5) {
    case 0: // carrot, in the ground with leaves
        for (int i = -1; i <= 1; i++) {
            path_ellipse(cr, i * 7, -18, 4, 14);
            flat(cr, 0x4ab83a, w * 0.6);
        }
        poly(cr, {-10, -4, 10, -4, 0, 26});
        shaded(cr, 0xff8a20, w);
        break;
    case 1: // cabbage
        blob(cr, 0, -16, 22, 17, 0x8ad860, w);
        blob(cr, 0, -18, 13, 11, 0xb8f090, w * 0.7);
        line(cr, 0, -28, 0, -8, 0x5aa040, w * 0.6);
        break;
    case 2: // tomato plant
        line(cr, 0, 0, 0, -50, 0x3a8a2a, w * 1.5);
        // The three tomatoes sit at (-12, -20), (0, -38) and (12, -20): the odd one in the middle
        // is raised by 18.
        for (int i = 0; i < 3; i++) blob(cr, (i - 1) * 12, -20 - (i % 2) * 18, 8, 8, 0xe83a2a, w * 0.7);
        break;
    case 3: // pumpkin
        blob(cr, -12, -16, 14, 16, 0xff9a2a, w);
        blob(cr, 12, -16, 14, 16, 0xff9a2a, w);
        blob(cr, 0, -17, 14, 17, 0xffaa3a, w);
        line(cr, 0, -32, 3, -42, 0x4a8a2a, w * 1.5);
        break;
    default: // beetroot
        for (int i = -1; i <= 1; i++) {
            path_ellipse(cr, i * 8, -22, 5, 14);
            flat(cr, 0x6ac04a, w * 0.6);
        }
        blob(cr, 0, -4, 12, 11, 0xa02060, w);
    }
    leave(cr);
}

// The fruits are about 20 units high at scale 1, much smaller than most objects here, and rest on
// or near y = 0. As with the vegetables, the remainder by 5 picks the shape.
void fruit(cairo_t *cr, double x, double y, double s, int kind)
{
    double w = enter(cr, x, y, s);
    switch (kind % 5) {
    case 0:
        blob(cr, 0, -10, 10, 10, 0xe8302a, w);
        line(cr, 0, -20, 2, -25, 0x6a4020, w);
        break;
    case 1:
        blob(cr, 0, -10, 10, 10, 0xffa020, w);
        break;
    case 2:
        cairo_move_to(cr, -14, -14);
        cairo_curve_to(cr, -10, -2, 10, -2, 16, -16);
        cairo_curve_to(cr, 8, -8, -6, -8, -14, -14);
        shaded(cr, 0xffe040, w);
        break;
    case 3:
        // The six berries form two rows of three, 7 apart, with the middle column lowered by 2 so
        // that the bunch does not look like a grid.
        for (int i = 0; i < 6; i++) blob(cr, -6 + (i % 3) * 6, -18 + (i / 3) * 7 + (i % 3 == 1 ? 2 : 0), 4.5, 4.5, 0x8a3ac0, w * 0.6);
        break;
    default:
        blob(cr, 0, -10, 11, 10, 0x8ad040, w);
    }
    leave(cr);
}

void bread(cairo_t *cr, double x, double y, double s, int kind)
{
    double w = enter(cr, x, y, s);
    switch (kind % 4) {
    case 0:
        cairo_move_to(cr, -30, 0);
        cairo_curve_to(cr, -32, -30, 32, -30, 30, 0);
        cairo_close_path(cr);
        shaded(cr, 0xd89040, w);
        for (int i = -1; i <= 1; i++) line(cr, i * 12 - 4, -10, i * 12 + 4, -18, darker(0xd89040, 0.3), w * 0.7);
        break;
    case 1: // croissant
        cairo_move_to(cr, -30, -4);
        cairo_curve_to(cr, -20, -30, 20, -30, 30, -4);
        // The lower edge is curved upwards as well, which hollows the shape into a crescent and
        // leaves its tips on the start and end points.
        cairo_curve_to(cr, 14, -12, -14, -12, -30, -4);
        shaded(cr, 0xe8a850, w);
        break;
    case 2: // doughnut
        blob(cr, 0, -14, 20, 14, 0xd89040, w);
        blob(cr, 0, -16, 16, 10, 0xff90c0, w * 0.7);
        blob(cr, 0, -16, 5, 3, 0xd89040, w * 0.5);
        break;
    default: // cupcake
        poly(cr, {-14, 0, 14, 0, 18, -18, -18, -18});
        shaded(cr, 0x70b8ff, w);
        blob(cr, 0, -24, 20, 11, 0xfff0f8, w);
        blob(cr, 0, -36, 4, 4, 0xe8302a, w * 0.6);
    }
    leave(cr);
}

// The origin is beside the left note head, not at the bottom of the drawing. The right head is 6
// higher and its stem also ends 6 higher, so the beam that joins the stem tops slopes upwards.
void note(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    blob(cr, -8, 0, 9, 7, c, w);
    blob(cr, 22, -6, 9, 7, c, w);
    rect(cr, -1, -40, 4, 40);
    flat(cr, c, w * 0.5);
    rect(cr, 29, -46, 4, 40);
    flat(cr, c, w * 0.5);
    poly(cr, {-1, -40, 33, -46, 33, -38, -1, -32});
    flat(cr, c, w * 0.5);
    leave(cr);
}

// The leaf is centred on (x, y) and turns about its own middle. With turn 0 it lies flat and its
// vein starts at the left end, so -pi / 2 makes it stand upright with that end at the bottom.
void leaf(cairo_t *cr, double x, double y, double s, double turn, uint32_t c)
{
    double w = enter(cr, x, y, s);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, -16, 0);
    cairo_curve_to(cr, -6, -12, 8, -10, 16, 0);
    cairo_curve_to(cr, 8, 10, -6, 12, -16, 0);
    cairo_close_path(cr);
    shaded(cr, c, w * 0.6);
    line(cr, -16, 0, 12, 0, darker(c, 0.3), w * 0.5);
    leave(cr);
}

void block(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    rect(cr, -20, -40, 40, 40);
    shaded(cr, c, w);
    rect(cr, -12, -32, 24, 24);
    flat(cr, lighter(c, 0.4), w * 0.6);
    leave(cr);
}

void snowflake(cairo_t *cr, double x, double y, double r, uint32_t c)
{
    for (int i = 0; i < 3; i++) {
        // Three full diameters, 60 degrees apart, give the six arms, so a half turn would only
        // repeat the same lines.
        double a = i * M_PI / 3;
        line(cr, x - r * std::cos(a), y - r * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), c, 2.2);
    }
    path_ellipse(cr, x, y, r * 0.25, r * 0.25);
    fill_only(cr, c);
}

void lamp_post(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    rect(cr, -4, -110, 8, 110);
    shaded(cr, 0x3a4a5a, w);
    path_ellipse(cr, 0, 0, 12, 4);
    flat(cr, 0x3a4a5a, w);
    blob(cr, 0, -122, 12, 14, 0xfff2a0, w);
    // The cap is painted after the lamp and covers its top, which reaches height 136 while the cap
    // begins at 132.
    poly(cr, {-14, -132, 14, -132, 0, -144});
    flat(cr, 0x3a4a5a, w);
    leave(cr);
}

void bench(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    rect(cr, -46, -30, 6, 30);
    flat(cr, 0x444444, w);
    rect(cr, 40, -30, 6, 30);
    flat(cr, 0x444444, w);
    for (int i = 0; i < 2; i++) {
        rect(cr, -55, -36 - i * 22, 110, 9);
        shaded(cr, c, w);
    }
    rect(cr, -55, -66, 110, 9);
    shaded(cr, c, w);
    leave(cr);
}

void traffic_light(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    rect(cr, -3, -80, 6, 80);
    flat(cr, 0x555555, w);
    path_rounded_rect(cr, -12, -130, 24, 56, 6);
    shaded(cr, 0x333333, w);
    // The upper lamp has a bright colour and the two below it dark ones, so the signal is drawn
    // showing red.
    blob(cr, 0, -118, 7, 7, 0xff3030, w * 0.5);
    blob(cr, 0, -102, 7, 7, 0x704a10, w * 0.5);
    blob(cr, 0, -86, 7, 7, 0x206020, w * 0.5);
    leave(cr);
}

// The point (x, y) is the lower left corner and the house rises to y - h. The windows take one
// random number each, so a change of size alters how many are drawn from r and with it everything
// chosen later.
void building(cairo_t *cr, pic_rng &r, double x, double y, double w, double h, uint32_t c)
{
    cairo_rectangle(cr, x, y - h, w, h);
    shaded(cr, c, 3);
    // Each window has a cell of 24 by 30, and the casts drop any part of a cell that does not fit.
    // A width of 130 gives 120 / 24 = 5 columns. A width under 34 or a height under 60 gives none,
    // and the loops simply do not run.
    int cols = (int)((w - 10) / 24), rows = (int)((h - 30) / 30);
    // Half of the spare width goes to the left, and the 4 centres a 16 wide window in its 24 wide
    // cell. With w = 130 and 5 columns, gx is 9, the last window ends at 121, and 9 units remain
    // on the right.
    double gx = (w - cols * 24) / 2 + 4;
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++) {
            bool lit = rng_int(r, 0, 3) == 0;
            window(cr, x + gx + i * 24, y - h + 14 + j * 30, 16, 20, lighter(c, 0.3), lit ? 0xfff2a0 : 0x9fd8ff, false);
        }
    cairo_rectangle(cr, x - 4, y - h - 8, w + 8, 10);
    flat(cr, darker(c, 0.25), 2.5);
}

void barn(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    poly(cr, {-80, 0, -80, -80, -50, -120, 50, -120, 80, -80, 80, 0});
    shaded(cr, c, w);
    for (int i = -7; i <= 7; i++) line(cr, i * 10, -2, i * 10, -78, darker(c, 0.15), w * 0.5);
    poly(cr, {-90, -78, -54, -128, 54, -128, 90, -78, 80, -74, 50, -116, -50, -116, -80, -74});
    flat(cr, 0x555566, w);
    rect(cr, -30, -66, 60, 66);
    flat(cr, darker(c, 0.15), w);
    line(cr, -30, -66, 30, 0, 0xffffff, w * 1.5);
    line(cr, 30, -66, -30, 0, 0xffffff, w * 1.5);
    // The white frame of the door is stroked after the crossed boards, so it covers their ends at
    // the corners.
    cairo_rectangle(cr, -30, -66, 60, 66);
    set_hex(cr, 0xffffff);
    cairo_set_line_width(cr, w * 1.5);
    cairo_stroke(cr);
    window(cr, -12, -108, 24, 22, 0xffffff, 0xffe080, false);
    leave(cr);
}

void haystack(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    cairo_move_to(cr, -50, 0);
    cairo_curve_to(cr, -50, -70, 50, -70, 50, 0);
    cairo_close_path(cr);
    shaded(cr, 0xf0c850, w);
    for (int i = 0; i < 7; i++) line(cr, -36 + i * 12, -6 - (i % 3) * 10, -30 + i * 12, -18 - (i % 3) * 10, 0xc89a30, w * 0.6);
    leave(cr);
}

void swing(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    // Each pole is drawn twice, a wide ink line and then a narrower coloured one on top. The
    // difference, 3.2 w against 1.8 w, leaves an ink edge of 0.7 w on each side, which gives a
    // plain line the outlined look of the other shapes.
    line(cr, -60, 0, -40, -140, ink, w * 3.2);
    line(cr, -60, 0, -40, -140, c, w * 1.8);
    line(cr, 60, 0, 40, -140, ink, w * 3.2);
    line(cr, 60, 0, 40, -140, c, w * 1.8);
    line(cr, -46, -140, 46, -140, ink, w * 3.4);
    line(cr, -46, -140, 46, -140, c, w * 2);
    line(cr, -14, -140, -14, -40, ink, w * 0.8);
    line(cr, 14, -140, 14, -40, ink, w * 0.8);
    rect(cr, -20, -42, 40, 7);
    flat(cr, 0xff5a4a, w);
    leave(cr);
}

void slide(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    line(cr, -40, 0, -40, -120, 0x888888, w * 1.6);
    line(cr, -10, 0, -10, -120, 0x888888, w * 1.6);
    // The rungs start at i = 1, so the lowest is 20 above the ground and the highest at 100, below
    // the platform.
    for (int i = 1; i < 6; i++) line(cr, -40, -i * 20, -10, -i * 20, 0x888888, w * 1.2);
    rect(cr, -44, -126, 38, 8);
    flat(cr, c, w);
    cairo_move_to(cr, -10, -126);
    cairo_curve_to(cr, 30, -120, 40, -10, 90, -4);
    cairo_line_to(cr, 90, 6);
    cairo_curve_to(cr, 36, 0, 24, -104, -10, -112);
    cairo_close_path(cr);
    shaded(cr, c, w);
    leave(cr);
}

void pyramid(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    poly(cr, {-100, 0, 0, -110, 100, 0});
    shaded(cr, 0xe8c070, w);
    // The shaded side is a triangle laid over the right part of the whole pyramid. It shares the
    // tip and the right corner, and its edge to (30, 0) is the corner between the two visible
    // faces.
    poly(cr, {0, -110, 100, 0, 30, 0});
    flat(cr, 0xc89a50, w);
    // The courses are fitted to the lit face. At height 22 i its left edge is at -100 + 20 i and
    // the corner edge at 30 - 6 i, so i = 2 gives a line from -60 to 18 at height 44. New side
    // coordinates need new factors here.
    for (int i = 1; i < 5; i++) line(cr, -100 + i * 20, -i * 22, 30 - i * 6, -i * 22, 0xb88a40, w * 0.5);
    leave(cr);
}

void cactus(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    path_rounded_rect(cr, -12, -100, 24, 100, 12);
    shaded(cr, 0x4ab050, w);
    path_rounded_rect(cr, -34, -70, 12, 36, 6);
    shaded(cr, 0x4ab050, w);
    // The joint overlaps both the trunk and the arm and is filled with line width 0, so it paints
    // over the outlines between them and the arm seems to grow out of the trunk. It must come
    // after both.
    rect(cr, -30, -40, 20, 10);
    flat(cr, 0x4ab050, 0);
    path_rounded_rect(cr, 22, -80, 12, 40, 6);
    shaded(cr, 0x4ab050, w);
    rect(cr, 10, -50, 18, 10);
    flat(cr, 0x4ab050, 0);
    blob(cr, 0, -104, 7, 6, 0xff60a0, w * 0.6);
    leave(cr);
}

void campfire(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    // The logs use the same double stroke as the poles of the swing: ink at 4.2 w under colour at
    // 3 w leaves an edge of 0.6 w. They come before the flames, which rise in front of them.
    line(cr, -30, 0, 30, -10, ink, w * 4.2);
    line(cr, -30, 0, 30, -10, 0x8a5a34, w * 3);
    line(cr, 30, 0, -30, -10, ink, w * 4.2);
    line(cr, 30, 0, -30, -10, 0x9a6a44, w * 3);
    cairo_move_to(cr, -22, -6);
    cairo_curve_to(cr, -30, -40, -6, -40, 0, -70);
    cairo_curve_to(cr, 8, -44, 30, -40, 22, -6);
    cairo_close_path(cr);
    shaded(cr, 0xff7020, w);
    cairo_move_to(cr, -10, -6);
    cairo_curve_to(cr, -14, -24, 0, -30, 2, -44);
    cairo_curve_to(cr, 8, -28, 16, -24, 10, -6);
    cairo_close_path(cr);
    flat(cr, 0xffe040, w * 0.6);
    leave(cr);
}

void chest(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    for (int i = 0; i < 7; i++) blob(cr, -30 + i * 10, -40 - (i % 3) * 4, 6, 6, 0xffd030, w * 0.6);
    rect(cr, -40, -36, 80, 36);
    shaded(cr, 0x9a5a2a, w);
    cairo_move_to(cr, -40, -36);
    cairo_curve_to(cr, -40, -50, -36, -54, -34, -56);
    cairo_line_to(cr, 34, -66);
    cairo_curve_to(cr, 40, -60, 40, -50, 40, -36);
    cairo_close_path(cr);
    flat(cr, 0x8a4a20, 0);
    rect(cr, -40, -36, 80, 6);
    flat(cr, 0xd8b040, w * 0.6);
    rect(cr, -6, -30, 12, 14);
    flat(cr, 0xd8b040, w * 0.6);
    leave(cr);
}

void drum(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    rect(cr, -30, -40, 60, 36);
    shaded(cr, c, w);
    for (int i = 0; i < 5; i++) line(cr, -30 + i * 15, -40, -22 + i * 15, -4, 0xffe060, w * 0.8);
    path_ellipse(cr, 0, -4, 30, 7);
    flat(cr, darker(c, 0.2), w);
    path_ellipse(cr, 0, -40, 30, 7);
    flat(cr, 0xf8f0e0, w);
    leave(cr);
}

void guitar(cairo_t *cr, double x, double y, double s, uint32_t c, double turn)
{
    double w = enter(cr, x, y, s);
    // The guitar turns about (x, y), near the bottom of its body, so with a changed turn the neck
    // swings while the body stays almost in place.
    cairo_rotate(cr, turn);
    rect(cr, -4, -90, 8, 60);
    flat(cr, 0x6a4020, w);
    rect(cr, -7, -100, 14, 12);
    flat(cr, 0x4a2a10, w);
    blob(cr, 0, -16, 20, 18, c, w);
    blob(cr, 0, -40, 15, 14, c, w);
    // The lower part of the body is filled once more with line width 0 to remove the piece of the
    // upper part's outline that crosses it. The two ovals then read as one body.
    path_ellipse(cr, 0, -16, 20, 18);
    flat(cr, c, 0);
    blob(cr, 0, -30, 6, 6, 0x3a2010, w * 0.5);
    leave(cr);
}

void pot(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    rect(cr, -30, -40, 60, 40);
    shaded(cr, c, w);
    rect(cr, -36, -46, 72, 8);
    flat(cr, darker(c, 0.2), w);
    line(cr, -36, -34, -46, -36, ink, w * 1.4);
    line(cr, 36, -34, 46, -36, ink, w * 1.4);
    blob(cr, 0, -50, 8, 4, darker(c, 0.3), w);
    leave(cr);
}

void rug(cairo_t *cr, double x, double y, double rx, double ry, uint32_t a, uint32_t b)
{
    for (int i = 0; i < 4; i++) {
        // The rings shrink by 0.22 each time, to 1, 0.78, 0.56 and 0.34 of the full size, and are
        // painted from the largest to the smallest so that each leaves a border of the one before.
        path_ellipse(cr, x, y, rx * (1 - i * 0.22), ry * (1 - i * 0.22));
        flat(cr, i % 2 ? b : a, 2.5);
    }
}

// The platform and the pole come first, then the horses on their poles, and the roof last, so that
// it covers the pole tops. One colour is taken from r for each horse, four in all.
void carousel(cairo_t *cr, double x, double y, double s, pic_rng &r)
{
    double w = enter(cr, x, y, s);
    path_ellipse(cr, 0, -10, 160, 22);
    shaded(cr, 0xc04050, w);
    line(cr, 0, -20, 0, -210, 0xd8b040, w * 3);
    // The loop below reads one entry for each of its four horses, so the table and the loop count
    // must change together.
    const uint32_t horses[] = {0xffffff, 0xffd0e8, 0xd0e8ff, 0xfff0b0};
    for (int i = 0; i < 4; i++) {
        double hx = -120 + i * 80, hy = -40 - (i % 2) * 30;
        line(cr, hx, -200, hx, -10, 0xd8b040, w * 1.5);
        horse(cr, hx, hy, 0.45, horses[i], candy(r), false, i % 2);
    }
    cairo_move_to(cr, -175, -200);
    cairo_line_to(cr, 0, -280);
    cairo_line_to(cr, 175, -200);
    cairo_close_path(cr);
    shaded(cr, 0xff5a6a, w);
    for (int i = 0; i < 7; i++) {
        // The white stripes are 25 wide at the eaves and start every 50, so stripes of the red
        // roof of equal width remain between them. All of them meet at the tip of the roof.
        double x0 = -175 + i * 50;
        cairo_move_to(cr, x0, -200);
        cairo_line_to(cr, 0, -280);
        cairo_line_to(cr, x0 + 25, -200);
        cairo_close_path(cr);
        flat(cr, 0xffffff, w * 0.6);
    }
    for (int i = 0; i < 7; i++) {
        cairo_new_sub_path(cr);
        // Seven half circles of radius 25, centred from -150 to 150, hang exactly across the eaves
        // from -175 to 175. The new sub-path before each keeps cairo from joining it to an earlier
        // point.
        cairo_arc(cr, -150 + i * 50, -200, 25, 0, M_PI);
        cairo_close_path(cr);
        flat(cr, i % 2 ? 0xffd040 : 0x40b0ff, w);
    }
    star(cr, 0, -290, 16, 0xffd040);
    leave(cr);
}

void hive(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    for (int i = 0; i < 4; i++) {
        // The rings are widest a little above the base: the half widths are 29.2, 38.2, 32.8 and
        // 23.8 from the bottom up. They are 24 high at a step of 20, so each overlaps the one
        // below by 4.
        double hw = 40 - std::abs(i - 1.2) * 9;
        path_rounded_rect(cr, -hw, -24 - i * 20, 2 * hw, 24, 11);
        shaded(cr, i % 2 ? 0xf0b030 : 0xe8a020, w);
    }
    blob(cr, 0, -18, 9, 8, 0x3a2010, w);
    leave(cr);
}

void sandcastle(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    const uint32_t c = 0xe8c070;
    rect(cr, -50, -40, 100, 40);
    shaded(cr, c, w);
    for (int i = -1; i <= 1; i += 2) {
        rect(cr, i * 40 - 14, -76, 28, 76);
        shaded(cr, c, w);
        for (int k = 0; k < 3; k++) {
            // Three teeth 8 wide at a step of 10 span 28 units, exactly the width of the tower.
            rect(cr, i * 40 - 14 + k * 10, -84, 8, 8);
            flat(cr, c, w * 0.7);
        }
    }
    cairo_move_to(cr, -10, 0);
    cairo_arc(cr, 0, -14, 10, M_PI, 0);
    cairo_line_to(cr, 10, 0);
    cairo_close_path(cr);
    flat(cr, 0x8a6a3a, w);
    line(cr, 40, -84, 40, -110, ink, w * 0.8);
    poly(cr, {40, -110, 58, -104, 40, -98});
    flat(cr, 0xff4a4a, w * 0.6);
    leave(cr);
}

void scarecrow(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    line(cr, 0, 0, 0, -120, 0x8a5a34, w * 2.5);
    line(cr, -50, -86, 50, -86, 0x8a5a34, w * 2.5);
    poly(cr, {-22, -94, 22, -94, 28, -40, -28, -40});
    shaded(cr, 0x4a7ad0, w);
    rect(cr, -10, -80, 8, 8);
    flat(cr, 0xff6a4a, w * 0.5);
    // Three straws leave the end of the arm and fan out downwards, ending at -80, -75 and -70. The
    // next line mirrors them for the other hand.
    for (int i = 0; i < 3; i++) line(cr, -50 - i * 2, -86, -58, -80 + i * 5, 0xf0c850, w);
    for (int i = 0; i < 3; i++) line(cr, 50 + i * 2, -86, 58, -80 + i * 5, 0xf0c850, w);
    blob(cr, 0, -110, 16, 16, 0xf0d890, w);
    blob(cr, -6, -112, 2.5, 2.5, ink, 0);
    blob(cr, 6, -112, 2.5, 2.5, ink, 0);
    cairo_arc(cr, 0, -108, 7, 0.4, M_PI - 0.4);
    set_hex(cr, ink);
    cairo_set_line_width(cr, w * 0.6);
    cairo_stroke(cr);
    path_ellipse(cr, 0, -124, 30, 5);
    flat(cr, 0xa07040, w);
    path_rounded_rect(cr, -14, -146, 28, 24, 5);
    flat(cr, 0xa07040, w);
    leave(cr);
}

void submarine(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    // The tower is painted before the hull, which covers its lower edge and makes the two look
    // joined.
    rect(cr, -20, -80, 40, 26);
    shaded(cr, c, w);
    line(cr, 6, -80, 6, -104, ink, w * 1.2);
    line(cr, 6, -104, 20, -104, ink, w * 1.2);
    blob(cr, 0, -30, 90, 32, c, w);
    for (int i = 0; i < 3; i++) {
        blob(cr, -40 + i * 36, -32, 11, 11, 0xdddddd, w);
        blob(cr, -40 + i * 36, -32, 7, 7, 0x6fd0ff, w * 0.5);
    }
    poly(cr, {-88, -30, -108, -54, -108, -6});
    shaded(cr, darker(c, 0.15), w);
    for (int i = 0; i < 3; i++) {
        double a = i * 2 * M_PI / 3;
        // The three blades are 120 degrees apart, but on a circle squeezed from 10 to 6 in width,
        // so the propeller seems to be seen from the side. They share one path and are painted
        // together after the loop.
        path_ellipse(cr, -114 + 6 * std::cos(a), -30 + 10 * std::sin(a), 4, 9);
    }
    flat(cr, 0xb0b0b0, w * 0.6);
    leave(cr);
}

// The iceberg takes real sizes instead of a scale: x is its middle, y its base line, and w and h
// its full width and height.
void iceberg(cairo_t *cr, double x, double y, double w, double h)
{
    double pts[] = {x - w / 2, y, x - w * 0.38, y - h * 0.6, x - w * 0.15, y - h * 0.75, x, y - h,
                    x + w * 0.2, y - h * 0.8, x + w * 0.4, y - h * 0.5, x + w / 2, y};
    // The last argument counts points, not numbers: pts holds 14 values for 7 points. The same
    // holds for the 5 points of the shaded side.
    path_polygon(cr, pts, 7);
    shaded(cr, 0xe8f4ff, 3);
    // The shaded side reuses the last four points of the outline, from the peak down to the right
    // corner, so its edge matches exactly. Changes to those points in pts must be copied here.
    double shade[] = {x, y - h, x + w * 0.2, y - h * 0.8, x + w * 0.4, y - h * 0.5, x + w / 2, y, x + w * 0.1, y};
    path_polygon(cr, shade, 5);
    flat(cr, 0xb0d4f0, 2);
}

void lily_pad(cairo_t *cr, double x, double y, double s, bool flower)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The pad is a circle squeezed to 0.4 of its height, as if seen at a low angle. The arc leaves
    // out half a radian on the right, and the lines to the centre turn that gap into the notch.
    cairo_scale(cr, s, s * 0.4);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 40, 0.3, 2 * M_PI - 0.2);
    cairo_close_path(cr);
    // The frame is restored before painting on purpose. Cairo keeps the finished path through a
    // restore, but the pen follows the scale at the time of stroking, so painting earlier would
    // squeeze the outline as well.
    cairo_restore(cr);
    shaded(cr, 0x4ab83a, 2.5);
    line(cr, x, y, x - 30 * s, y - 6 * s, 0x2a7a2a, 1.5);
    line(cr, x, y, x + 10 * s, y + 12 * s, 0x2a7a2a, 1.5);
    if (flower) {
        // Inside this function the name flower means the bool parameter and hides the function
        // flower, so the blossom is built here from its own petals.
        double w = enter(cr, x, y, s);
        for (int i = 0; i < 6; i++) {
            // Subtracting 2.5 centres the six petals on the upright direction: the angles go from
            // 1.125 radians on one side of it to 1.125 on the other.
            double a = -M_PI / 2 + (i - 2.5) * 0.45;
            cairo_move_to(cr, 0, -4);
            cairo_line_to(cr, 22 * std::cos(a) - 5, -4 + 22 * std::sin(a));
            cairo_line_to(cr, 26 * std::cos(a), -4 + 26 * std::sin(a));
            cairo_line_to(cr, 22 * std::cos(a) + 5, -4 + 22 * std::sin(a));
            cairo_close_path(cr);
            flat(cr, 0xffa0c8, w * 0.7);
        }
        blob(cr, 0, -8, 6, 5, 0xffe040, w * 0.5);
        leave(cr);
    }
}

void reed(cairo_t *cr, double x, double y, double s)
{
    double w = enter(cr, x, y, s);
    line(cr, 0, 0, 4, -110, 0x4a8a2a, w * 1.5);
    path_ellipse(cr, 4, -100, 6, 18);
    shaded(cr, 0x7a4a20, w);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -10, -40, -20, -60, -30, -80);
    cairo_curve_to(cr, -14, -60, -6, -40, 4, 0);
    flat(cr, 0x5aa03a, w * 0.7);
    leave(cr);
}

// The goods are 0 for fruit, 1 for vegetables, 2 for bread, and anything else for flowers. Only
// fruit and flowers take numbers from r, so the kind of stall affects what is chosen after it. The
// posts are painted first and the awning last, over their tops.
void stall(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b, int goods, pic_rng &r)
{
    double w = enter(cr, x, y, s);
    line(cr, -80, 0, -80, -150, 0x8a5a34, w * 2.2);
    line(cr, 80, 0, 80, -150, 0x8a5a34, w * 2.2);
    rect(cr, -90, -60, 180, 60);
    shaded(cr, 0xc08a50, w);
    for (int i = 0; i < 4; i++) line(cr, -90, -45 + i * 13, 90, -45 + i * 13, darker(0xc08a50, 0.2), w * 0.5);
    for (int i = 0; i < 9; i++) {
        // Nine places at a step of 19.5 run from -78 to 78, inside the counter, which is 90 wide
        // on each side. The goods rest on its upper edge at height 60.
        double fx = -78 + i * 19.5;
        if (goods == 0) fruit(cr, fx, -58, 0.95, rng_int(r, 0, 4));
        else if (goods == 1) vegetable(cr, fx, -60, 0.55, (i % 2) ? 1 : 3);
        else if (goods == 2) bread(cr, fx, -60, 0.5, i);
        else flower(cr, fx, -60, 1.2, candy(r), 0xffe040, i % 3);
    }
    for (int i = 0; i < 8; i++) {
        rect(cr, -100 + i * 25, -170, 25, 30);
        flat(cr, i % 2 ? a : b, w);
    }
    for (int i = 0; i < 8; i++) {
        cairo_new_sub_path(cr);
        // Each half circle hangs under the strip with the same i: strips 25 wide from -100 have
        // their centres at -87.5 and onwards, and the colour test is the same, so every strip
        // seems to end in a rounded flap.
        cairo_arc(cr, -87.5 + i * 25, -140, 12.5, 0, M_PI);
        cairo_close_path(cr);
        flat(cr, i % 2 ? a : b, w);
    }
    leave(cr);
}

} // namespace bajki
