// A street in the old town: houses with shutters and balconies over a café,
// a bakery and a flower shop under striped awnings, bicycles leaning along
// the cobbled pavement between the café tables.
#include "grafika.h"
#include <cmath>
#include <vector>

namespace grafika {
namespace {

// A facade `w` wide from x, from the eaves at `top` down to `bottom`: rendered
// walls with a cornice, rows of shuttered windows with flower boxes, and a
// balcony with iron railings on the first floor.
void house_front(cairo_t *cr, double x, double w, double top, double bottom, uint32_t wall, uint32_t shutter,
                 pic_rng &r)
{
    // Only houses with their bottom at the shop-front line leave no gap: the three callers pass 0
    // and 300, and the shop fronts start at 300. The path survives the change of source on the
    // next line, so the gradient fills this rectangle.
    cairo_rectangle(cr, x, top, w, bottom - top);
    set_linear(cr, x, top, x + w, bottom, {{0, wall, 1.08}, {1, wall, 0.88}});
    cairo_fill(cr);
    // Patches where the render has worn to the bricks beneath.
    for (int k = 0; k < 12; k++) {
        // The margins keep a patch inside the wall. A patch is at most 34 wide and 22.5 tall, so
        // its far corner stays 16 short of the right edge and 17.5 above the bottom. Windows are
        // painted later and cover the patches they land on.
        double px = x + rng_real(r, 10, w - 50), py = rng_real(r, top + 20, bottom - 40);
        for (int row = 0; row < 4; row++)
            for (int col = 0; col < 3 - row % 2; col++) {
                // Even rows hold three bricks and odd rows two, shifted by 6, which gives a
                // staggered bond. Each brick is 10 wide on a pitch of 12, so 2 units of wall
                // colour are left as the joint.
                cairo_rectangle(cr, px + col * 12 + (row % 2) * 6, py + row * 6, 10, 4.5);
                fill_hex(cr, mix_hex(0xa8553a, 0xc87a5a, rng_real(r, 0, 1)), 0.8);
            }
    }
    // The cornice juts out 3 on each side. Between adjoining houses this overhang is hidden by the
    // 6 wide strips that cafe_bicycles paints over the seams afterwards.
    cairo_rectangle(cr, x - 3, top, w + 6, 10);
    fill_hex(cr, scale_hex(wall, 0.75));
    for (double dx = x; dx < x + w; dx += 9) {
        cairo_rectangle(cr, dx, top + 10, 5, 5);
        fill_hex(cr, scale_hex(wall, 0.8));
    }
    // Folded shutters reach from wx - 31 to wx + 31, so a column needs at least 62. The cast
    // rounds down and the slack is shared out: 290 / 62 gives 4 columns with a step of 72.5. A
    // front narrower than 62 gets no columns and so no windows.
    int cols = (int)(w / 62);
    double step = w / cols;
    static const uint32_t geraniums[] = {0xe02a3a, 0xf06a9a, 0xf8f0f0, 0xe8582a};
    // With top 0 and bottom 300 the rows start at 30, 122 and 214; the next, 306, fails the test
    // against 240.
    for (double wy = top + 30; wy < bottom - 60; wy += 92) {
        // True for each row after the top one at these sizes: 122 and 214 pass the test against
        // 100, while 30 does not.
        bool balcony = wy > top + 100;
        for (int c = 0; c < cols; c++) {
            double wx = x + step * (c + 0.5);
            // Window: frame, panes with a reflection of the sky, curtains;
            // each home keeps its shutters and curtains its own way.
            int state = rng_int(r, 0, 5);
            // The state decides both what shows in the glass and how the shutters hang: 1 is
            // closed, 2 has lace, 3 has a person, 4 has curtains with the right shutter ajar, and
            // 0 and 5 have curtains with both shutters folded back.
            cairo_rectangle(cr, wx - 16, wy, 32, 50);
            fill_hex(cr, 0xf4f0e8);
            cairo_rectangle(cr, wx - 13, wy + 3, 26, 44);
            set_linear(cr, wx - 14, wy, wx + 14, wy + 48, {{0, 0xa8c8e0}, {0.5, 0x3a5068}, {1, 0x5a7a94}});
            cairo_fill(cr);
            static const uint32_t curtains[] = {0xf0e8d0, 0xe8c8a0, 0xc84a4a, 0x4a7ab0, 0xf4f4f4, 0xd8b040, 0x8ab070};
            // Drawn for each window, even in states that don't use it. All the random choices come
            // from the one generator in sequence, so adding, removing or moving a draw changes
            // what everything painted later receives.
            uint32_t curtain = curtains[rng_int(r, 0, 6)];
            if (state == 2) {
                // Lace across the lower half.
                cairo_rectangle(cr, wx - 13, wy + 24, 26, 23);
                fill_hex(cr, 0xf8f6f0);
                // y grows downward, so an arc from 0 to M_PI is the lower half of the circle and
                // forms a hanging scallop. Five of them fit, from wx - 11 to wx + 9.
                for (double lx = wx - 11; lx < wx + 12; lx += 5) {
                    cairo_arc(cr, lx, wy + 26, 2, 0, M_PI);
                    stroke_hex(cr, 0xc8c0b0, 0.8);
                }
            } else if (state == 3) {
                // Someone looking out, a pot on the sill.
                cairo_arc(cr, wx + 3, wy + 20, 6, 0, 2 * M_PI);
                fill_hex(cr, rng_int(r, 0, 1) ? 0xe8b890 : 0xa8704a);
                // The upper half circle, slightly wider than the head and centred 3 higher, covers
                // its crown as hair.
                cairo_arc(cr, wx + 3, wy + 17, 6.5, M_PI, 2 * M_PI);
                fill_hex(cr, rng_int(r, 0, 1) ? 0x3a2414 : 0xc8a050);
                path_rounded_rect(cr, wx - 5, wy + 27, 16, 20, 4);
                // Starting at index 2 leaves out the two palest cloths at the front of the table.
                fill_hex(cr, curtains[rng_int(r, 2, 6)]);
            } else if (state != 1) {
                // The widest pair is 11 + 9 = 20 of the 26 units of glass, so the curtains never
                // meet and at least 6 units stay open.
                double left = rng_real(r, 5, 11), right = rng_real(r, 3, 9);
                cairo_rectangle(cr, wx - 13, wy + 3, left, 44);
                cairo_rectangle(cr, wx + 13 - right, wy + 3, right, 44);
                fill_hex(cr, curtain);
            }
            // The glazing bars come after the curtains, lace and person so that all of these
            // appear to be behind the window.
            cairo_rectangle(cr, wx - 1, wy + 3, 2, 44);
            cairo_rectangle(cr, wx - 13, wy + 22, 26, 2);
            fill_hex(cr, 0xf4f0e8);
            // Shutters: folded back, or closed over the window, or one ajar.
            for (int side = -1; side <= 1; side += 2) {
                // Folded back, each leaf starts at the outer edge of the frame, 16 from the
                // centre, and leaves the glass clear.
                double sx = side < 0 ? wx - 31 : wx + 16, sw = 15;
                // Closed leaves meet at wx and together cover 30 of the frame's 32 units, hiding
                // the glass; that is why state 1 draws no curtains. The ajar leaf is narrowed to 9
                // and darkened to look turned away from the viewer.
                if (state == 1)
                    sx = side < 0 ? wx - 15 : wx;
                else if (state == 4 && side > 0)
                    sx = wx + 8, sw = 9;
                cairo_rectangle(cr, sx, wy, sw, 50);
                fill_hex(cr, state == 4 && side > 0 ? scale_hex(shutter, 0.75) : shutter);
                for (double ly = wy + 3; ly < wy + 48; ly += 3.5) {
                    cairo_rectangle(cr, sx + 2, ly, sw - 4, 1.2);
                    fill_hex(cr, scale_hex(shutter, 0.7));
                }
            }
            // A flower box under the window, or a balcony on the first floor.
            if (balcony) {
                // The slab is 60 wide, just under the minimum column step of 62, so balconies on
                // neighbouring windows stay apart.
                cairo_rectangle(cr, wx - 30, wy + 50, 60, 5);
                fill_hex(cr, scale_hex(wall, 0.7));
                // The bars and the top rail gather in one path and are stroked together below;
                // each cairo_move_to starts a separate piece, so no line joins one bar to the
                // next.
                for (double bx = wx - 28; bx <= wx + 28; bx += 5) {
                    cairo_move_to(cr, bx, wy + 50);
                    cairo_line_to(cr, bx, wy + 30);
                }
                cairo_move_to(cr, wx - 30, wy + 30);
                cairo_line_to(cr, wx + 30, wy + 30);
                stroke_hex(cr, 0x2a2a2a, 1.3);
                for (int k = -1; k <= 1; k += 2) {
                    cairo_arc(cr, wx + k * 14, wy + 40, 5, 0, 2 * M_PI);
                    stroke_hex(cr, 0x2a2a2a, 1);
                }
                // What each household keeps out on its balcony.
                switch (rng_int(r, 0, 3)) {
                case 0: // a lemon tree in a tub
                    cairo_rectangle(cr, wx + 14, wy + 38, 12, 12);
                    fill_hex(cr, 0xb8643a);
                    // Fourteen steps of 0.45 radians end at 5.85, just short of a full turn, so
                    // the leaves form a round crown. Dividing by 2.0 keeps the blend fractional
                    // (0, 0.5, 1); integer division would lose the middle shade.
                    for (int k = 0; k < 14; k++)
                        leaf(cr, wx + 20, wy + 22, 9, k * 0.45, mix_hex(0x2a6a2a, 0x5a9a3a, (k % 3) / 2.0));
                    for (int k = 0; k < 5; k++) {
                        cairo_arc(cr, wx + 14 + k * 3, wy + 18 + (k % 2) * 7, 2.2, 0, 2 * M_PI);
                        fill_hex(cr, 0xf8d820);
                    }
                    break;
                case 1: // ivy trailing over the railing
                    for (int k = 0; k < 16; k++)
                        leaf(cr, wx - 28 + k * 3.6, wy + 30 + (k % 4) * 7, 6, M_PI / 2 + (k % 3 - 1) * 0.6,
                             mix_hex(0x2a5a2a, 0x6a9a3a, (k % 4) / 3.0));
                    break;
                case 2: { // washing hung out to dry
                    static const uint32_t washing[] = {0xf4f4f0, 0xd83a4a, 0x4a8ad0, 0xf0c030, 0x8ac06a};
                    // The line runs 6 above the railing. Garments are 10 to 16 long, so they hang
                    // down past the rail but stop short of the slab at wy + 50.
                    cairo_move_to(cr, wx - 28, wy + 24);
                    cairo_line_to(cr, wx + 28, wy + 24);
                    stroke_hex(cr, 0x6a6a6a, 0.8);
                    for (int k = 0; k < 4; k++) {
                        cairo_rectangle(cr, wx - 26 + k * 14, wy + 24, 11, rng_real(r, 10, 16));
                        fill_hex(cr, washing[rng_int(r, 0, 4)]);
                    }
                    break;
                }
                default: // a cat on the railing
                    path_ellipse(cr, wx - 12, wy + 26, 9, 5);
                    set_hex(cr, rng_int(r, 0, 1) ? 0xe89a4a : 0x3a3a3a);
                    // The body stays in the path after this fill, and the head is added to it, so
                    // the second fill paints both in the one coat colour chosen above.
                    cairo_fill_preserve(cr);
                    cairo_arc(cr, wx - 3, wy + 22, 4, 0, 2 * M_PI);
                    cairo_fill(cr);
                    break;
                }
            }
            // This lies outside the balcony branch, so each window gets a box; on a balcony it is
            // painted over the middle of the slab.
            cairo_rectangle(cr, wx - 18, wy + 50, 36, 8);
            fill_hex(cr, 0x8a4a2a);
            // Chosen once per box, so its nine blooms share a colour while their heights and sizes
            // vary.
            uint32_t bloom = geraniums[rng_int(r, 0, 3)];
            for (int k = 0; k < 9; k++) {
                double fx = wx - 16 + k * 4, fy = wy + 49 - rng_real(r, 0, 6);
                leaf(cr, fx, wy + 52, 6, -M_PI / 2 + rng_real(r, -0.8, 0.8), 0x3a7a2a);
                cairo_arc(cr, fx, fy, rng_real(r, 2, 3.2), 0, 2 * M_PI);
                fill_hex(cr, bloom);
            }
        }
    }
}

// A striped awning over a shop front, with its scalloped valance and the
// shop's name in letters along it.
void awning(cairo_t *cr, double x, double w, double y, uint32_t a, uint32_t b, int letters)
{
    double depth = 46;
    // Each stripe is 14 wide at the top and shifted 6 to the right at the bottom, which gives the
    // slanted view. The loop doesn't trim the last stripe: with w = 284 the 21st ends 10 past the
    // right edge.
    for (double sx = x; sx < x + w; sx += 14) {
        double q[] = {sx, y, sx + 14, y, sx + 14 + 6, y + depth, sx + 6, y + depth};
        path_polygon(cr, q, 4);
        fill_hex(cr, (int)((sx - x) / 14) % 2 ? a : b);
    }
    cairo_rectangle(cr, x, y, w + 6, depth);
    // A translucent wash from white at the top to black at the bottom shades all the stripes at
    // once. It must follow them, and is 6 wider than w to take in the slant.
    set_linear_rgba(cr, 0, y, 0, y + depth, {{0, 1, 1, 1, 0.25}, {1, 0, 0, 0, 0.2}});
    cairo_fill(cr);
    for (double sx = x + 6; sx < x + w + 6; sx += 14) {
        cairo_move_to(cr, sx, y + depth);
        // Going backwards from M_PI to 0 passes through M_PI / 2, which points down here, so the
        // curve bulges below the awning's edge.
        cairo_arc_negative(cr, sx + 7, y + depth, 7, M_PI, 0);
        cairo_close_path(cr);
        fill_hex(cr, (int)((sx - x - 6) / 14) % 2 ? a : b);
    }
    cairo_rectangle(cr, x + 6, y + depth - 2, w, 14);
    fill_hex(cr, a);
    // The letters argument is only a count: the name is a row of outlined boxes, 12 apart. Half
    // the row's width is letters * 6, so five letters on x = -10, w = 284 start at 102.
    double lx = x + w / 2 - letters * 6;
    for (int k = 0; k < letters; k++) {
        cairo_rectangle(cr, lx + k * 12 + 2, y + depth + 1, 7, 10);
        stroke_hex(cr, b, 2);
    }
}

// A bicycle standing side on with its wheels on `ground`, front to the
// right when `facing` is 1: frame in `paint`, saddle, bars, maybe a basket.
void bicycle(cairo_t *cr, double x, double ground, uint32_t paint, int facing, int basket, pic_rng &r)
{
    const double rad = 27, base = 62;
    // Every horizontal offset from here on is multiplied by facing, so it must be 1 or -1; 0 would
    // put both wheels at x. With x = 180 and facing -1 the rear hub is at 211 and the front one at
    // 149. The hub sits one radius above the ground.
    double rear = x - facing * base / 2, front = x + facing * base / 2, hub = ground - rad;
    spoked_wheel(cr, rear, hub, rad, 0xc8ccd0, 16, rng_real(r, 0, 1));
    spoked_wheel(cr, front, hub, rad, 0xc8ccd0, 16, rng_real(r, 0, 1));
    double crank_x = x - facing * 4, crank_y = hub + 2;
    double seat_x = x - facing * 12, seat_y = hub - 38, head_x = front - facing * 10, head_y = hub - 34;
    // Three pieces share this path: the rear triangle, the top and down tubes, and the fork with
    // its stub above the head. One stroke gives them the same paint and width.
    cairo_move_to(cr, rear, hub);
    cairo_line_to(cr, crank_x, crank_y);
    cairo_line_to(cr, seat_x, seat_y);
    cairo_line_to(cr, rear, hub);
    cairo_move_to(cr, seat_x, seat_y);
    cairo_line_to(cr, head_x, head_y);
    cairo_line_to(cr, crank_x, crank_y);
    cairo_move_to(cr, head_x, head_y - 8);
    cairo_line_to(cr, front, hub);
    set_hex(cr, paint);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, crank_x, crank_y, 6, 0, 2 * M_PI);
    stroke_hex(cr, 0x4a4a4a, 1.5);
    // The chain is stroked without setting a colour, so it relies on the grey left by the
    // chainring and must stay right after it.
    cairo_move_to(cr, crank_x, crank_y);
    cairo_line_to(cr, rear, hub);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Saddle, handlebars and a mudguard over each wheel.
    cairo_move_to(cr, seat_x, seat_y);
    cairo_line_to(cr, seat_x - facing * 2, seat_y - 7);
    stroke_hex(cr, 0x9a9ea4, 2);
    path_ellipse(cr, seat_x - facing * 2, seat_y - 9, 9, 3);
    fill_hex(cr, 0x5a3a22);
    cairo_move_to(cr, head_x, head_y - 8);
    // The bars curve back towards the saddle, and the grip below is centred on the curve's end
    // point; move both together.
    cairo_curve_to(cr, head_x + facing * 2, head_y - 20, head_x - facing * 10, head_y - 18, head_x - facing * 14,
                   head_y - 16);
    stroke_hex(cr, 0xb8bcc0, 2.2);
    cairo_arc(cr, head_x - facing * 14, head_y - 16, 2.5, 0, 2 * M_PI);
    fill_hex(cr, 0x2a2a2a);
    for (double wx : {rear, front}) {
        // The two angle ranges are mirror images: reflecting an angle a gives M_PI - a, which
        // turns 1.1 to 1.8 into 1.2 to 1.9 times M_PI. The radius is 3 more than the wheel's,
        // leaving a gap above the tyre.
        cairo_arc(cr, wx, hub, rad + 3, facing > 0 ? M_PI * 1.1 : M_PI * 1.2, facing > 0 ? M_PI * 1.8 : M_PI * 1.9);
        stroke_hex(cr, scale_hex(paint, 0.85), 2.5);
    }
    // 0 means no basket, 1 a basket of baguettes, and other values a basket of flowers.
    if (basket) {
        double bx = front - facing * 4, by = head_y - 14;
        double q[] = {bx - 14, by, bx + 14, by, bx + 11, by + 18, bx - 11, by + 18};
        path_polygon(cr, q, 4);
        fill_hex(cr, 0xb88a4a);
        for (int k = 0; k < 4; k++) {
            // Each strand is shortened by 1 at both ends as k grows, following the basket's
            // tapering sides.
            cairo_move_to(cr, bx - 13 + k, by + 4 + k * 4);
            cairo_line_to(cr, bx + 13 - k, by + 4 + k * 4);
        }
        stroke_hex(cr, 0x7a5a2a, 1);
        if (basket == 1) {
            // Baguettes sticking out of the basket.
            for (int k = 0; k < 3; k++) {
                cairo_move_to(cr, bx - 6 + k * 5, by + 8);
                cairo_line_to(cr, bx - 12 + k * 9, by - 22 + k * 3);
            }
            set_hex(cr, 0xd89a4a);
            cairo_set_line_width(cr, 5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            // The cap style belongs to the cairo context, not to the path, so it is put back or
            // later strokes could inherit the round ends.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        } else {
            for (int k = 0; k < 6; k++)
                flower(cr, bx - 10 + k * 4, by - 3 - (k % 2) * 4, 3.5, 5, k % 2 ? 0xf8d030 : 0xe84a6a, 0x7a4a1a, k);
        }
    }
}

// A round café table with its cups, and a bistro chair either side.
void cafe_table(cairo_t *cr, double x, double ground, uint32_t seat, uint32_t cloth, pic_rng &r)
{
    for (int side = -1; side <= 1; side += 2) {
        // The chairs are mirrored by side, with their backs leaning away from the table. They are
        // drawn first, so the table top covers the inner edge of each seat.
        double cx = x + side * 34;
        cairo_move_to(cr, cx - side * 12, ground);
        cairo_line_to(cr, cx - side * 10, ground - 30);
        cairo_move_to(cr, cx + side * 10, ground);
        cairo_line_to(cr, cx + side * 8, ground - 30);
        cairo_move_to(cr, cx + side * 8, ground - 30);
        cairo_line_to(cr, cx + side * 12, ground - 62);
        stroke_hex(cr, 0x2a2a2a, 2.2);
        path_ellipse(cr, cx, ground - 30, 15, 4);
        fill_hex(cr, seat);
        for (int k = 0; k < 4; k++) {
            cairo_move_to(cr, cx + side * (9 + k * 0.8), ground - 36 - k * 6);
            cairo_line_to(cr, cx + side * (13 + k * 0.8), ground - 36 - k * 6);
        }
        stroke_hex(cr, seat, 2.5);
    }
    cairo_move_to(cr, x, ground);
    cairo_line_to(cr, x, ground - 44);
    cairo_move_to(cr, x - 14, ground);
    cairo_line_to(cr, x + 14, ground);
    stroke_hex(cr, 0x2a2a2a, 3);
    path_ellipse(cr, x, ground - 46, 28, 7);
    set_hex(cr, cloth);
    cairo_fill_preserve(cr);
    // Clips in cairo only ever shrink, so the save and restore are needed: without them the cups
    // and everything painted afterwards would be confined to this table top.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double cx = x - 28; cx < x + 28; cx += 7) {
        cairo_rectangle(cr, cx, ground - 54, 3.5, 16);
    }
    fill_hex(cr, 0xffffff, 0.5);
    cairo_restore(cr);
    // The ellipse is built again because the fill above used up the path, and cairo_restore
    // doesn't bring a path back.
    path_ellipse(cr, x, ground - 46, 28, 7);
    stroke_hex(cr, 0x6a6a6a, 1);
    for (int k = -1; k <= 1; k += 2) {
        cairo_rectangle(cr, x + k * 10 - 4, ground - 56, 8, 8);
        // The left cup is plain white, so only the right one takes a random hue, one draw per
        // table. The handle below is stroked in whatever colour this fill leaves set.
        fill_hex(cr, k < 0 ? 0xf8f8f8 : hsv_hex(rng_real(r, 0, 360), 0.5, 0.85));
        cairo_arc(cr, x + k * 10 + 5, ground - 52, 2.5, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

} // namespace

void cafe_bicycles(cairo_t *cr, pic_rng &r)
{
    // Things are painted from back to front, so the order of the blocks decides what hides what:
    // houses, shops, awnings, pavement, then street furniture and bicycles. This value is the
    // height where the shop fronts meet the pavement, and most things outdoors are placed relative
    // to it.
    const double street = 420;
    // Three houses side by side over their shops.
    house_front(cr, -10, 290, 0, 300, 0xf0dcb0, 0x2a6a5a, r);
    // Each house starts where the last one ends: -10 + 290 = 280, and 280 + 250 = 530. The same
    // numbers recur in the seam strips and the shop arrays below, and must change together.
    house_front(cr, 280, 250, 0, 300, 0xd88a5a, 0x3a4a7a, r);
    house_front(cr, 530, 280, 0, 300, 0xb8c8a8, 0x8a3a2a, r);
    for (double x : {280.0, 530.0}) {
        cairo_rectangle(cr, x - 3, 0, 6, street);
        fill_hex(cr, 0x6a5a4a);
    }
    // Pigeons along the cornices, a few to a house, each its own way round.
    static const double pigeons[][2] = {{52, 1}, {188, -1}, {330, 1}, {366, -1}, {452, 1}, {600, -1}, {742, 1}};
    for (const auto &p : pigeons) {
        // Only horizontal offsets use d, so -1 mirrors the bird: its beak tip lies at px + 15 or
        // px - 15.
        double px = p[0], d = p[1], py = 18;
        path_ellipse(cr, px, py, 9, 5.5);
        fill_outlined(cr, 0x8a909a, 0x3a3e46, 1);
        cairo_move_to(cr, px - d * 7, py - 2);
        cairo_line_to(cr, px - d * 15, py + 1);
        cairo_line_to(cr, px - d * 8, py + 3);
        fill_outlined(cr, 0x5a606a, 0x3a3e46, 1);
        path_ellipse(cr, px + d * 2, py - 1, 5, 3);
        fill_hex(cr, 0x6a9a8a);
        cairo_arc(cr, px + d * 8, py - 5, 4, 0, 2 * M_PI);
        fill_outlined(cr, 0x7a808a, 0x3a3e46, 1);
        cairo_arc(cr, px + d * 9, py - 6, 1, 0, 2 * M_PI);
        fill_hex(cr, 0xe8602a);
        cairo_move_to(cr, px + d * 11.5, py - 5);
        cairo_line_to(cr, px + d * 15, py - 4);
        stroke_hex(cr, 0xe8b070, 1.6);
    }
    // Shop fronts: the café's windows show its shelves and lamps.
    const uint32_t fronts[] = {0x2a4a3a, 0x6a2a2a, 0x2a3a5a};
    // Parallel to fronts and indexed by the same k; the values repeat the x and width given to
    // house_front.
    const double shop_x[] = {-10, 280, 530}, shop_w[] = {290, 250, 280};
    for (int k = 0; k < 3; k++) {
        double x = shop_x[k], w = shop_w[k];
        cairo_rectangle(cr, x + 4, 300, w - 8, street - 300);
        fill_hex(cr, fronts[k]);
        // The three fronts get 3, 2 and 3 windows. In the first they start at 4, 94 and 184, and
        // the door, painted after them from 228, covers the right part of the last.
        for (double wx = x + 14; wx < x + w - 60; wx += 90) {
            cairo_rectangle(cr, wx, 330, 70, street - 340);
            set_linear(cr, 0, 330, 0, street - 8, {{0, 0xf8d890}, {1, 0x8a5a2a}});
            cairo_fill(cr);
            // Behind the glass: bottles and jars in the café, loaves in one
            // bakery window and iced cakes in the other, pots of flowers.
            int window = (int)((wx - x) / 90), show = k * 2 + window % 2;
            static const uint32_t wares[][3] = {{0x3a7a3a, 0x8a2a2a, 0xd8b050}, {0xe8e0c8, 0x4a6ab0, 0xc87a3a},
                                                {0xc8823a, 0xe8b060, 0xa8602a}, {0xf8c8d8, 0xfff4e8, 0x9a5a3a},
                                                {0xe84a6a, 0xf8d030, 0x8a4ab0}, {0x4aa8e0, 0xf8f0f0, 0xf0803a}};
            // Shelves fall at 350, 372 and 394. The value show selects both the shape and the row
            // of colours: k gives the shop and window % 2 alternates within it, so the bakery's
            // second window is 1 * 2 + 1 = 3, the cakes. It runs from 0 to 5, matching the six
            // rows of wares.
            for (double sy = 350; sy < street - 15; sy += 22) {
                cairo_rectangle(cr, wx, sy, 70, 2.5);
                fill_hex(cr, 0x5a3a1e);
                for (double ox = wx + 3; ox < wx + 66; ox += rng_real(r, 7, 11)) {
                    // Drawn for each item although loaves and cakes ignore it. The minimum of 8
                    // matters for show 1, whose jars are h - 4 tall.
                    double h = rng_real(r, 8, 17);
                    if (show == 0 || show == 1)
                        path_rounded_rect(cr, ox, sy - h, 5 + show * 2, h - show * 4, 2);
                    else if (show == 2)
                        path_ellipse(cr, ox + 3, sy - 4, 5, 4);
                    else if (show == 3)
                        path_rounded_rect(cr, ox, sy - 10, 8, 10, 3);
                    else
                        cairo_arc(cr, ox + 3, sy - h + 3, 3.5, 0, 2 * M_PI);
                    fill_hex(cr, wares[show][rng_int(r, 0, 2)]);
                }
            }
            // The frame goes on after the goods so that it overlaps their edges, and the centre
            // bar then reuses its colour.
            cairo_rectangle(cr, wx, 330, 70, street - 340);
            stroke_hex(cr, 0x1a1a1a, 3);
            cairo_move_to(cr, wx + 35, 330);
            cairo_line_to(cr, wx + 35, street - 10);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        // The door at the end of each front.
        path_rounded_rect(cr, x + w - 52, 322, 38, street - 322, 4);
        fill_hex(cr, scale_hex(fronts[k], 0.7));
        cairo_rectangle(cr, x + w - 46, 330, 26, 40);
        fill_hex(cr, 0xe8c880);
    }
    // Painted after the shops, each awning hangs from 296 to 354, hiding the join between wall and
    // shop at 300 and the window tops at 330.
    awning(cr, -10, 284, 296, 0xc8283a, 0xf4f0e8, 5);
    awning(cr, 282, 240, 296, 0x2a6a4a, 0xf0e4c0, 6);
    awning(cr, 532, 266, 296, 0x2a4a8a, 0xf8e8b0, 7);
    // The cobbled pavement, each stone laid on its own.
    cairo_rectangle(cr, 0, street, picture_width, picture_height - street);
    // This dark base remains visible between the stones as their joints.
    fill_hex(cr, 0x5a5450);
    cairo_rectangle(cr, 0, street, picture_width, 8);
    fill_hex(cr, 0xa8a098);
    // The header adds nothing because the step is the row's own height, added at the end of the
    // body once the stones are laid. Heights start at 7.48 and grow with y, so nearer rows look
    // larger and the loop always advances.
    for (double y = street + 8; y < picture_height; y += 0) {
        double h = 7 + (y - street) * 0.06;
        // Starting up to one and a half heights left of the edge staggers the rows and leaves no
        // bare strip at the side.
        for (double x = -rng_real(r, 0, h * 1.5); x < picture_width; x += h * rng_real(r, 1.1, 1.6)) {
            path_ellipse(cr, x + h * 0.6, y + h * 0.5, h * rng_real(r, 0.5, 0.75), h * 0.42);
            fill_hex(cr, mix_hex(0x8a8278, 0xc8beb0, rng_real(r, 0, 1)));
        }
        y += h;
    }
    // Flower buckets outside the flower shop.
    for (int k = 0; k < 5; k++) {
        double bx = 560 + k * 34, by = street + 30 + (k % 2) * 6;
        cairo_rectangle(cr, bx - 12, by - 22, 24, 22);
        fill_hex(cr, 0x8a9098);
        // Steps of 67 spread the five hues over the colour wheel: 10, 77, 144, 211 and 278.
        uint32_t bloom = hsv_hex(k * 67 + 10, 0.7, 0.95);
        for (int f = 0; f < 8; f++) {
            double fx = bx + rng_real(r, -12, 12), fy = by - 28 - rng_real(r, 0, 18);
            leaf(cr, bx, by - 20, 14, -M_PI / 2 + rng_real(r, -0.7, 0.7), 0x3a7a2a);
            flower(cr, fx, fy, 5, 6, bloom, 0xf8e070, f);
        }
    }
    // The café's board with today's menu chalked on it, and bay trees in tubs.
    double board[] = {300, street + 62, 318, street + 2, 336, street + 62};
    cairo_move_to(cr, board[0], board[1]);
    cairo_line_to(cr, board[2], board[3]);
    cairo_line_to(cr, board[4], board[5]);
    stroke_hex(cr, 0x6a4a2a, 3);
    cairo_rectangle(cr, 303, street + 10, 30, 40);
    fill_hex(cr, 0x1e2a24);
    for (int k = 0; k < 6; k++) {
        // The chalk marks of all six lines collect in one path and are filled together after the
        // loop.
        for (double tx = 306; tx < 330; tx += rng_real(r, 3, 6))
            cairo_rectangle(cr, tx, street + 14 + k * 6, rng_real(r, 1.5, 3.5), 2);
    }
    fill_hex(cr, 0xf0f0e8, 0.85);
    for (double tx : {20.0, 268.0, 505.0}) {
        cairo_rectangle(cr, tx - 12, street + 4, 24, 22);
        fill_hex(cr, 0x3a4a5a);
        cairo_rectangle(cr, tx - 1.5, street - 40, 3, 46);
        fill_hex(cr, 0x5a3a1e);
        for (int k = 0; k < 30; k++) {
            // An angle and a distance place each leaf within 20 of the crown's centre. An even
            // spread of distances crowds leaves towards the middle, so the crown looks denser
            // there.
            double a = rng_real(r, 0, 2 * M_PI), d = rng_real(r, 0, 20);
            leaf(cr, tx + d * std::cos(a), street - 62 + d * std::sin(a), 8, rng_real(r, 0, 6.3),
                 mix_hex(0x2a5a2a, 0x5a8a3a, rng_real(r, 0, 1)));
        }
    }
    // Tables outside the café, bicycles along the kerb, and a lamp post.
    cafe_table(cr, 80, street + 72, 0xb8863a, 0xc83a3a, r);
    cafe_table(cr, 215, street + 60, 0x3a7a5a, 0x3a6ab0, r);
    cafe_table(cr, 410, street + 70, 0x8a3a2a, 0xe8c040, r);
    // The café's dog, waiting by the first table.
    path_ellipse(cr, 140, street - 36 + 66, 16, 8);
    fill_hex(cr, 0xc8964a);
    cairo_arc(cr, 156, street - 36 + 56, 7, 0, 2 * M_PI);
    // The head uses the body colour still set from the fill above, so no other colour may be set
    // in between.
    cairo_fill(cr);
    path_ellipse(cr, 160, street - 36 + 52, 3, 6);
    fill_hex(cr, 0x8a5a2a);
    for (int k = 0; k < 4; k++) {
        cairo_rectangle(cr, 128 + k * 7, street - 36 + 70, 3, 10);
        fill_hex(cr, 0xc8964a);
    }
    cairo_move_to(cr, 124, street - 36 + 62);
    cairo_curve_to(cr, 116, street - 36 + 54, 118, street - 36 + 48, 122, street - 36 + 46);
    stroke_hex(cr, 0xc8964a, 3);
    // A crate of oranges set out under the café window.
    wood_board(cr, 36, street - 14, 52, 22, 0xa87a48, r, true);
    for (int k = 0; k < 9; k++) {
        cairo_arc(cr, 42 + k * 5.2, street - 16 - (k % 2) * 3, 4.5, 0, 2 * M_PI);
        fill_hex(cr, k % 3 ? 0xf08a20 : 0xf8a838);
    }
    // One paint per entry in spots, taken by the shared index i; the two lists must stay the same
    // length.
    const uint32_t paints[] = {0x2a6ab0, 0xd83a3a, 0x2a8a5a, 0xf0c030, 0x1a1a1a, 0xe87aa0};
    // Each entry holds the centre x, the ground line and the facing, which is stored as a double
    // and cast back to 1 or -1.
    const double spots[][3] = {{60, 590, 1}, {180, 585, -1}, {300, 592, 1}, {455, 586, 1}, {610, 594, -1},
                               {730, 588, 1}};
    int i = 0;
    for (auto &b : spots) {
        // The basket argument cycles through 1, 2 and 0 as i goes up, so baguettes, flowers and no
        // basket each occur twice among the six.
        bicycle(cr, b[0], b[1], paints[i], (int)b[2], i % 3 == 2 ? 0 : i % 3 + 1, r);
        i++;
    }
    // The height is written as foot minus top, so the post runs from 150 to 540. Post, lantern and
    // cap are all centred on x = 523.
    cairo_rectangle(cr, 520, 150, 6, street + 120 - 150);
    fill_hex(cr, 0x1e1e22);
    double lantern[] = {510, 150, 536, 150, 532, 118, 514, 118};
    path_polygon(cr, lantern, 4);
    set_hex(cr, 0xf8e8a0);
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x1e1e22, 2);
    double cap[] = {506, 118, 540, 118, 523, 104};
    path_polygon(cr, cap, 3);
    // The cap takes the dark colour left by the lantern's outline.
    cairo_fill(cr);
}

} // namespace grafika
