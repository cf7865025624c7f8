// Christmas Eve in the sitting room: the tree hung with baubles, lights,
// candy canes and a star, presents heaped under it, stockings over the fire
// and snow falling past the window.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

// A glass bauble hanging from its cap, lit from the upper left.
void bauble(cairo_t *cr, double x, double y, double rad, uint32_t c, int pattern)
{
    cairo_move_to(cr, x, y - rad - 6);
    cairo_line_to(cr, x, y - rad);
    stroke_hex(cr, 0xd8b040, 1);
    cairo_rectangle(cr, x - rad * 0.3, y - rad - 3, rad * 0.6, 4);
    fill_hex(cr, 0xd8b040);
    cairo_arc(cr, x, y, rad, 0, 2 * M_PI);
    // The gradient's inner point sits about 0.57 of the radius from the centre, up and to the
    // left. It has to stay inside the outer circle for the colour to spread over the whole ball.
    set_radial(cr, x - rad * 0.4, y - rad * 0.4, 0, x, y, rad, {{0, c, 1.6}, {0.5, c}, {1, c, 0.5}});
    cairo_fill(cr);
    // Any pattern other than 1 or 2 leaves the glass plain; callers pass a counter modulo 3. The
    // band is a plain rectangle as wide as the ball, so its corners would stick out past the curve
    // without the clip.
    if (pattern == 1) {
        cairo_save(cr);
        cairo_arc(cr, x, y, rad, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_rectangle(cr, x - rad, y - rad * 0.15, rad * 2, rad * 0.3);
        fill_hex(cr, 0xf8e8b0);
        cairo_restore(cr);
    } else if (pattern == 2) {
        // A step of 1.26 radians is close to a fifth of a full turn, which spaces the five dots
        // evenly.
        for (int d = 0; d < 5; d++)
            fill_disc(cr, x + std::cos(d * 1.26) * rad * 0.55, y + std::sin(d * 1.26) * rad * 0.55, rad * 0.12, 0xffffff);
    }
    // The highlight goes on last so that it lies over the band or dots.
    fill_disc(cr, x - rad * 0.35, y - rad * 0.35, rad * 0.2, 0xffffff);
}

// A wrapped present standing on `base`, with its ribbon and bow.
void present(cairo_t *cr, double x, double base, double w, double h, uint32_t paper, uint32_t ribbon, int print)
{
    cairo_rectangle(cr, x - w / 2, base - h, w, h);
    fill_outlined(cr, paper, scale_hex(paper, 0.5), 1.5);
    // The print is clipped to the box because stripes, dots and stars run over its sides. A clip
    // can only be narrowed, so the save and restore are what remove it before the bow is drawn
    // above the lid.
    cairo_save(cr);
    cairo_rectangle(cr, x - w / 2, base - h, w, h);
    cairo_clip(cr);
    if (print == 2) {
        // Stripes rise at 45 degrees, moving h to the right on the way up, so the first must start
        // h to the left of the box. For a box 90 wide and 40 high at x = 400 it runs from 315 at
        // the base to 355 at the top, exactly the upper left corner.
        for (double px = x - w / 2 - h; px < x + w / 2; px += 12) {
            cairo_move_to(cr, px, base);
            cairo_line_to(cr, px + h, base - h);
        }
        stroke_hex(cr, 0xffffff, 3, 0.7);
    } else {
        for (double px = x - w / 2 + 6; px < x + w / 2; px += 12)
            for (double py = base - h + 6; py < base; py += 12) {
                if (print == 0) {
                    fill_disc(cr, px, py, 2.2, 0xffffff);
                } else {
                    path_star(cr, px, py, 4, 1.8, 5, -M_PI / 2);
                    fill_hex(cr, 0xf8e060);
                }
            }
    }
    cairo_restore(cr);
    cairo_rectangle(cr, x - 4, base - h, 8, h);
    // The cross ribbon is centred at 0.55 of the height, slightly above the middle.
    cairo_rectangle(cr, x - w / 2, base - h * 0.55 - 4, w, 8);
    fill_hex(cr, ribbon);
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse_turned(cr, x + side * 9, base - h - 5, 10, 5, side * 0.5);
        fill_outlined(cr, ribbon, scale_hex(ribbon, 0.5), 1);
    }
}

} // namespace

// The scene is laid out in fixed coordinates for an 800 by 600 picture and painted back to front,
// so moving a block changes what hides what. The wall comes first, then window, fireplace, floor,
// tree and ornaments, with the presents and cat at the very front. All the random variation comes
// from r in drawing order, so one draw added early alters the details after it.
void christmas_tree(cairo_t *cr, pic_rng &r)
{
    // The room: red-and-gold damask on the walls, warm in the firelight.
    set_hex(cr, 0x8a2a2a);
    cairo_paint(cr);
    // Block-printed by hand, so no two motifs are quite alike: stars, sprigs
    // and dots in gold, cream and rose on the red.
    static const uint32_t inks[] = {0xd8a050, 0xe8c890, 0xc86040, 0xf0b070, 0x6a1a1a};
    for (int row = 0; row < 17; row++)
        for (int col = 0; col < 20; col++) {
            // Odd rows shift by 21.5, half the column step of 43, so the motifs sit like bricks.
            // The grid spans 860 by 646, enough to fill the wall even with the shake of 5 each
            // way.
            double dx = col * 43 + (row % 2) * 21.5 + rng_real(r, -5, 5), dy = row * 38 + rng_real(r, -5, 5);
            // The upper bound 4 is the last index of inks and has to change with the length of
            // that table.
            uint32_t ink = inks[rng_int(r, 0, 4)];
            switch (rng_int(r, 0, 2)) {
            case 0:
                path_star(cr, dx, dy, rng_real(r, 14, 24), 6, 4, rng_real(r, -0.4, 0.4));
                fill_hex(cr, ink, 0.9);
                break;
            case 1:
                for (int l = 0; l < 3; l++)
                    leaf(cr, dx, dy + 8, rng_real(r, 14, 20), -M_PI / 2 + (l - 1) * 0.7, ink);
                break;
            default:
                for (int d = 0; d < 3; d++)
                    fill_disc(cr, dx + (d - 1) * 9, dy + (d % 2) * 7, rng_real(r, 4, 7), ink);
                break;
            }
        }
    // The window on the left with snow falling past and the village beyond.
    cairo_rectangle(cr, 20, 60, 150, 260);
    fill_outlined(cr, 0x1a2a5a, 0xf4f0e4, 10);
    // The frame's stroke of 10 is centred on its rectangle, so 5 of it lies inside and the glass
    // runs from 25 to 165 across and 65 to 315 down. The snow fills exactly that width and ends at
    // the lower edge.
    cairo_rectangle(cr, 25, 240, 140, 75);
    fill_hex(cr, 0xe8f0f8);
    for (int h = 0; h < 4; h++) {
        // Odd houses start 10 lower and are 10 shorter, so all four stand on the same line at y =
        // 244, just below the top of the snow.
        cairo_rectangle(cr, 32 + h * 34, 214 + (h % 2) * 10, 26, 30 - (h % 2) * 10);
        fill_hex(cr, 0x3a2a4a);
        cairo_rectangle(cr, 40 + h * 34, 222 + (h % 2) * 10, 8, 8);
        fill_hex(cr, 0xf8d070);
    }
    // A snowman in the garden and a fir by it, and the snow falling.
    fill_disc(cr, 60, 290, 14, 0xffffff);
    fill_disc(cr, 60, 268, 10, 0xffffff);
    cairo_rectangle(cr, 80, 296, 34, 6);
    fill_hex(cr, 0xd8302a);
    for (int f = 0; f < 8; f++)
        fill_disc(cr, 30 + f * 17, 306 - (f % 2) * 4, 2.5, 0xa8b8d0);
    cairo_rectangle(cr, 52, 252, 16, 8);
    fill_hex(cr, 0x1a1a1a);
    double fir[] = {130, 310, 145, 250, 160, 310};
    path_polygon(cr, fir, 3);
    fill_hex(cr, 0x1a4a2a);
    // The crescent is a pale disc partly covered by a second one in the night sky's colour, so the
    // colour on the next line must match the window's fill.
    fill_disc(cr, 136, 92, 13, 0xfff4d0);
    fill_disc(cr, 142, 88, 11, 0x1a2a5a);
    // The stars are gathered into one path and painted by the single fill after the loop.
    for (int k = 0; k < 30; k++)
        path_star(cr, rng_real(r, 26, 164), rng_real(r, 66, 200), rng_real(r, 1.5, 3), 0.8, 4, 0);
    fill_hex(cr, 0xfff8e0);
    for (int k = 0; k < 160; k++)
        fill_disc(cr, rng_real(r, 26, 164), rng_real(r, 66, 312), rng_real(r, 1, 3.2), 0xffffff);
    for (int c = 0; c < 4; c++) { // frost in the corners of the panes
        // c holds the corner as two choices: c % 2 picks the right side and c / 2 the bottom. The
        // signs below then turn the strokes inwards, so c = 3 starts at (160, 305) and runs left
        // and up.
        double fx = c % 2 ? 160 : 30, fy = c / 2 ? 305 : 70;
        for (int f = 0; f < 8; f++) {
            // Each relative line moves the current point, so the corner is set again for every
            // stroke.
            cairo_move_to(cr, fx, fy);
            cairo_rel_line_to(cr, (c % 2 ? -1 : 1) * rng_real(r, 8, 22), (c / 2 ? -1 : 1) * rng_real(r, 2, 16));
        }
        stroke_hex(cr, 0xe8f4ff, 1.2, 0.8);
    }
    // The glazing bars cross at the window's middle, x = 95 and y = 190, and are drawn after the
    // snow so that it falls behind them.
    cairo_move_to(cr, 95, 60);
    cairo_line_to(cr, 95, 320);
    cairo_move_to(cr, 20, 190);
    cairo_line_to(cr, 170, 190);
    stroke_hex(cr, 0xf4f0e4, 6);
    // A holly wreath with a red bow, and two framed portraits on the wall.
    for (int l = 0; l < 26; l++) {
        // Leaves stand evenly round a ring of radius 40, each turned 1.2 radians from the outward
        // direction so that they lie slantwise along the ring. Every fourth gets a berry, set
        // slightly further in at 34.
        double a = l * 2 * M_PI / 26;
        leaf(cr, 250 + std::cos(a) * 40, 130 + std::sin(a) * 40, 18, a + 1.2, l % 2 ? 0x2a6a2a : 0x3a8a3a);
        if (l % 4 == 0)
            fill_disc(cr, 250 + std::cos(a) * 34, 130 + std::sin(a) * 34, 4, 0xd8202a);
    }
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse_turned(cr, 250 + side * 12, 88, 12, 7, side * 0.4);
        fill_outlined(cr, 0xd8202a, 0x6a0a0a, 1);
    }
    static const double frames[][4] = {{520, 70, 70, 90}, {620, 110, 60, 70}};
    for (int f = 0; f < 2; f++) {
        // A row of the table holds left, top, width and height. The sitter is placed by fractions
        // of the frame, so a resized frame keeps its proportions: the first head is centred at 70
        // + 90 * 0.45 = 110.5.
        double fx = frames[f][0], fy = frames[f][1], fw = frames[f][2], fh = frames[f][3];
        cairo_rectangle(cr, fx, fy, fw, fh);
        fill_outlined(cr, 0xd8a840, 0x5a3a10, 6);
        cairo_rectangle(cr, fx + 8, fy + 8, fw - 16, fh - 16);
        fill_hex(cr, f ? 0x6a8ab0 : 0x8aa86a);
        path_ellipse(cr, fx + fw / 2, fy + fh * 0.45, fw * 0.18, fh * 0.16);
        fill_hex(cr, 0xe8c8a0);
        path_ellipse(cr, fx + fw / 2, fy + fh * 0.8, fw * 0.3, fh * 0.16);
        fill_hex(cr, f ? 0x2a2a4a : 0x6a2a2a);
    }
    // The fireplace on the right, its fire, the stockings and the clock.
    cairo_rectangle(cr, 600, 300, 200, 300);
    fill_outlined(cr, 0xe8dcc8, 0x5a4a3a, 2);
    // Its stones, each its own shade.
    for (int row = 0; row < 12; row++)
        for (double sx = 600 + (row % 2) * 17; sx < 800; sx += 34) {
            // Stones of 32 by 18 sit in cells of 34 by 20, which leaves two units of the chimney's
            // own colour between them as mortar. Odd rows shift by half a cell.
            cairo_rectangle(cr, sx + 1, 310 + row * 20 + 1, 32, 18);
            fill_hex(cr, mix_hex(0xe8dcc8, 0xb8a890, rng_real(r, 0, 1)));
        }
    cairo_rectangle(cr, 586, 290, 214, 20);
    fill_outlined(cr, 0x6a3a1a, 0x2a1408, 1.5);
    // The opening is painted over the finished stonework, and the fire, kettle and logs then go on
    // top of it.
    cairo_rectangle(cr, 640, 380, 130, 150);
    set_radial(cr, 705, 510, 10, 705, 480, 130, {{0, 0xa83a10}, {0.5, 0x5a1a08}, {1, 0x1a0e08}});
    cairo_fill(cr);
    for (int b = 0; b < 12; b++) {
        cairo_rectangle(cr, 642 + (b % 6) * 22 + (b / 6) * 11, 384 + (b / 6) * 12, 20, 10);
        fill_hex(cr, mix_hex(0x8a3a18, 0x3a1008, rng_real(r, 0, 1)));
    }
    // Sparks rising from the fire.
    for (int k = 0; k < 24; k++)
        fill_disc(cr, rng_real(r, 650, 760), rng_real(r, 400, 470), rng_real(r, 1, 2.4), mix_hex(0xffd060, 0xff7020, rng_real(r, 0, 1)));
    static const uint32_t flames[] = {0xd83a10, 0xf07a18, 0xf8c040, 0xfff0a0};
    for (int layer = 0; layer < 4; layer++)
        for (int k = 0; k < 5 - layer; k++) {
            // Four layers share the base line at 520, each narrower, shorter and paler than the
            // one before, so the bright heart lies on top. Every layer has one flame fewer, and
            // its shift of 11 keeps it roughly centred. The tallest flame, 84 * 1.35 = 113, ends
            // near y = 407, below the top of the opening at 380.
            double fx = 656 + k * 24 + layer * 11 + rng_real(r, -6, 6), fw = (14 - layer * 3) * rng_real(r, 0.8, 1.3);
            double fh = (84 - layer * 16) * rng_real(r, 0.7, 1.35);
            cairo_move_to(cr, fx - fw, 520);
            cairo_curve_to(cr, fx - fw, 520 - fh * 0.5, fx + rng_real(r, -6, 6), 520 - fh * 0.7, fx, 520 - fh);
            cairo_curve_to(cr, fx + fw * 0.6, 520 - fh * 0.5, fx + fw, 520 - fh * 0.3, fx + fw, 520);
            cairo_close_path(cr);
            fill_hex(cr, flames[layer], 0.9);
        }
    // A copper kettle hung over the fire on its crane.
    cairo_move_to(cr, 768, 384);
    cairo_line_to(cr, 720, 384);
    cairo_line_to(cr, 720, 392);
    stroke_hex(cr, 0x1a1a1a, 3);
    path_ellipse(cr, 720, 408, 20, 15);
    set_radial(cr, 712, 400, 0, 720, 408, 20, {{0, 0xf0a060}, {1, 0x8a3a10}});
    // The path is kept after the fill so that the rim can be stroked along the same ellipse.
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x3a1a08, 1.5);
    cairo_move_to(cr, 738, 404);
    cairo_line_to(cr, 752, 394);
    stroke_hex(cr, 0xb8602a, 4);
    // With y growing downwards, the arc from half a turn to a full turn is the upper half of the
    // circle, which makes the handle stand up.
    cairo_arc(cr, 720, 398, 12, M_PI, 2 * M_PI);
    stroke_hex(cr, 0x3a1a08, 2);
    for (int l = 0; l < 3; l++) {
        // The logs come after the flames and reach up to y = 517, so they hide the flat feet of
        // the fire at 520.
        path_ellipse(cr, 680 + l * 26, 524, 16, 7);
        fill_outlined(cr, 0x6a3a1a, 0x2a1408, 1);
    }
    // Holly along the mantel shelf, and the Christmas cards stood on it.
    for (int h = 0; h < 22; h++) {
        // Even and odd leaves point to opposite sides, both tipped 0.4 radians downwards, so the
        // row reads as a garland along the shelf.
        leaf(cr, 592 + h * 10, 292 + (h % 2) * 4, 12, h % 2 ? 0.4 : M_PI - 0.4, h % 3 ? 0x2a6a2a : 0x3a8a3a);
        if (h % 3 == 0)
            fill_disc(cr, 594 + h * 10, 296, 3, 0xd8202a);
    }
    static const uint32_t card_colours[] = {0xf8f4e8, 0x2a5a9a, 0xd8302a, 0x2a7a4a};
    for (int c = 0; c < 4; c++) {
        double cx = 620 + c * 48 - (c > 1 ? 0 : 0);
        if (c == 1 || c == 2)
            cx += c == 1 ? 90 : 80;
        // The top edge is moved 4 to the right of the bottom one, which makes the card lean. The
        // star's centre, cx + 13 and 276, is the middle of that slanted shape.
        double card[] = {cx, 290, cx + 22, 290, cx + 26, 262, cx + 4, 262};
        path_polygon(cr, card, 4);
        fill_outlined(cr, card_colours[c], 0x3a3a3a, 1);
        path_star(cr, cx + 13, 276, 6, 2.5, 5, -M_PI / 2);
        fill_hex(cr, c % 2 ? 0xf8e060 : 0xd8302a);
    }
    static const uint32_t socks[] = {0xd8302a, 0x2a8a4a, 0xf4f0e4};
    for (int s = 0; s < 3; s++) {
        double sx = 622 + s * 58;
        // The outline is an L: a leg 16 wide and a foot reaching 26, its upper side at y = 330.
        // The white cuff is drawn afterwards and covers the top edge where the sock meets the
        // mantel.
        cairo_move_to(cr, sx, 310);
        cairo_line_to(cr, sx, 350);
        cairo_line_to(cr, sx + 26, 350);
        cairo_line_to(cr, sx + 26, 330);
        cairo_line_to(cr, sx + 16, 330);
        cairo_line_to(cr, sx + 16, 310);
        cairo_close_path(cr);
        fill_outlined(cr, socks[s], 0x2a1a1a, 1.2);
        cairo_rectangle(cr, sx - 2, 306, 20, 9);
        fill_outlined(cr, 0xf8f8f4, 0x8a8a8a, 1);
    }
    // The case ends at y = 290, the top of the mantel shelf, and the candles below end there too;
    // all of them have to move with the shelf.
    path_rounded_rect(cr, 660, 230, 60, 60, 10);
    fill_outlined(cr, 0x6a3a1a, 0x2a1408, 1.5);
    fill_disc(cr, 690, 258, 20, 0xf8f4e8);
    // Both hands start again from the centre of the dial and are stroked together as one path.
    cairo_move_to(cr, 690, 258);
    cairo_line_to(cr, 690, 244);
    cairo_move_to(cr, 690, 258);
    cairo_line_to(cr, 700, 262);
    stroke_hex(cr, 0x1a1a1a, 2);
    for (int c = 0; c < 2; c++) {
        cairo_rectangle(cr, 610 + c * 160, 250, 10, 40);
        fill_outlined(cr, 0xf8f4e8, 0x8a8a8a, 1);
        path_ellipse(cr, 615 + c * 160, 244, 4, 7);
        fill_hex(cr, 0xf8c040);
    }
    // The floor of boards, each its own shade, and a rug under the tree.
    for (int b = 0; b < 14; b++) {
        // x1 is taken from the shaken x0, so a board keeps its width of 61 wherever it starts. All
        // lean 36 to the left towards the viewer, and they cover the foot of the fireplace, which
        // was drawn down to 600.
        double x0 = b * 61 - 30 + rng_real(r, -8, 8), x1 = x0 + 61;
        double q[] = {x0, 540, x1, 540, x1 - 36, 600, x0 - 36, 600};
        path_polygon(cr, q, 4);
        fill_outlined(cr, mix_hex(0x7a4a26, 0x5a3418, rng_real(r, 0, 1)), 0x3a2010, 1.5);
    }
    // A basket of logs by the hearth and a pair of slippers on the boards.
    path_rounded_rect(cr, 700, 548, 90, 44, 8);
    fill_outlined(cr, 0xb8844a, 0x5a3a14, 1.5);
    for (int l = 0; l < 5; l++) {
        // The log ends are drawn after the basket and centred on or above its rim at 548, so they
        // show heaped over the edge.
        path_ellipse(cr, 712 + l * 17, 548 - (l % 2) * 6, 9, 8);
        fill_outlined(cr, 0xc89a6a, 0x4a2a14, 1);
    }
    for (int sl = 0; sl < 2; sl++) {
        path_ellipse_turned(cr, 50 + sl * 26, 590, 10, 22, 1.4 + sl * 0.2);
        fill_outlined(cr, 0x3a6ab0, 0x1a2a5a, 1);
    }
    // The near edge is 550 wide and the far one 470, which lays the rug flat on the floor in
    // perspective.
    double rug[] = {150, 548, 620, 548, 660, 600, 110, 600};
    path_polygon(cr, rug, 4);
    fill_outlined(cr, 0x2a4a7a, 0x1a2a4a, 2);
    static const uint32_t rug_wool[] = {0xd8a040, 0xc8402a, 0xf4f0e4, 0x4a9a5a};
    for (int m = 0; m < 12; m++) {
        path_star(cr, 140 + m * 43 + rng_real(r, -6, 6), 578 + (m % 2) * 8, rng_real(r, 9, 14), 4, 6 + m % 3 * 2, 0.2 * m);
        // Stepping by 3 through four wools still visits all of them, in the order 0, 3, 2, 1,
        // while the star's points go through 6, 8 and 10.
        fill_hex(cr, rug_wool[(m * 3) % 4]);
    }
    cairo_move_to(cr, 150, 552);
    cairo_line_to(cr, 618, 552);
    stroke_hex(cr, 0xd8a040, 2);
    // The tree: tiers of boughs from the top to the floor.
    const double tx = 380, top = 40, foot = 520;
    cairo_rectangle(cr, tx - 16, foot - 10, 32, 30);
    fill_hex(cr, 0x4a2a14);
    for (int tier = 0; tier < 7; tier++) {
        // Each tier is 110 deep but starts only 62 below the last, so neighbours overlap by 48 and
        // no wall shows between them. The lowest ends near y = 522 and hides the top of the trunk,
        // which is painted first.
        double ty0 = top + tier * 62, ty1 = ty0 + 110, half = 50 + tier * 40;
        cairo_move_to(cr, tx, ty0);
        for (int sc = 0; sc <= 8; sc++) {
            double t = sc / 8.0, sx = tx - half + 2 * half * t;
            // t * 8 pi is sc * pi, so the sine changes sign at every step and the hem zigzags. In
            // tier 1 it swings about 6.7 above and below ty1; in tier 0 the sine is zero and the
            // hem is level.
            double sy = ty1 - 8 * std::sin(t * M_PI * 8 + tier);
            cairo_line_to(cr, sx, sy);
        }
        cairo_close_path(cr);
        set_linear(cr, tx - half, 0, tx + half, 0, {{0, 0x2a6a3a}, {0.5, 0x1a5a30}, {1, 0x0a3a20}});
        cairo_fill(cr);
        for (int n = 0; n < (40 + tier * 10) * 3; n++) {
            // The root spreads needles evenly over a triangle, which has more room lower down. A t
            // of 0.25 lands halfway down the tier, where w, the half width of the tier at that
            // height, is half of its full value.
            double t = rng_real(r, 0, 1), yy = ty0 + (ty1 - ty0) * std::sqrt(t), w = (yy - ty0) / (ty1 - ty0) * half;
            double xx = tx + rng_real(r, -w, w);
            cairo_move_to(cr, xx, yy);
            cairo_rel_line_to(cr, rng_real(r, -8, 8), rng_real(r, 4, 9));
            stroke_hex(cr, mix_hex(0x4a9a5a, 0x0a3a1a, rng_real(r, 0, 1)), 1.5);
        }
    }
    // Strings of lights looping round it, then baubles, canes and the star.
    static const uint32_t bulbs[] = {0xf8d040, 0xe8402a, 0x3a8ae8, 0x4ac85a, 0xf88ac0};
    for (int loop = 0; loop < 7; loop++) {
        double y0 = 96 + loop * 64, half = 64 + loop * 40;
        cairo_move_to(cr, tx - half, y0);
        cairo_curve_to(cr, tx - half * 0.4, y0 + 40, tx + half * 0.4, y0 + 20, tx + half, y0 + 30);
        stroke_hex(cr, 0x1a2a1a, 1.2);
        // Silver tinsel below each string of lights.
        cairo_move_to(cr, tx - half, y0 + 12);
        cairo_curve_to(cr, tx - half * 0.4, y0 + 56, tx + half * 0.4, y0 + 36, tx + half, y0 + 44);
        stroke_hex(cr, 0xd8dce8, 3, 0.7);
        for (int b = 0; b < 9 + loop * 2; b++) {
            // The half step centres each bulb in its share of the string, so none sits on the very
            // end.
            double t = (b + 0.5) / (9 + loop * 2);
            // This follows the wire only loosely. Halfway along, the bulb is 33 below y0 and the
            // wire about 26, so the bulbs hang slightly under it, while the two agree at the ends.
            double bx = tx - half + 2 * half * t, by = y0 + 30 * t + 18 * std::sin(t * M_PI);
            // The glow fades to nothing at radius 10, the radius of the arc that is filled, so it
            // leaves no visible rim. The bulb follows on top.
            set_radial_rgba(cr, bx, by, 0, bx, by, 10, {{0, 1, 1, 0.8, 0.6}, {1, 1, 1, 0.8, 0}});
            cairo_arc(cr, bx, by, 10, 0, 2 * M_PI);
            cairo_fill(cr);
            fill_disc(cr, bx, by, 3.5, bulbs[(b + loop) % 5]);
        }
    }
    static const uint32_t glass[] = {0xd8302a, 0xd8a030, 0x3a6ad8, 0x8a3ac8, 0xc8c8d8, 0x2aa86a, 0xf07a2a};
    for (int k = 0; k < 86; k++) {
        // Spread by area, so the wide lower boughs carry as many as the top.
        double t = std::sqrt(rng_real(r, 0.004, 1)), by = top + 40 + (foot - top - 70) * t, half = (36 + 300 * t) * 0.85;
        // half narrows the scatter to the tree's width at that height. A draw of 0.25 gives t =
        // 0.5, so the bauble hangs at y = 285 and within 158 of the trunk.
        double bx = tx + rng_real(r, -half, half);
        // Colours repeat every 7 and patterns every 3, so a pairing comes back only after 21
        // baubles.
        bauble(cr, bx, by, rng_real(r, 8, 15), glass[k % 7], k % 3);
    }
    for (int k = 0; k < 8; k++) {
        double t = rng_real(r, 0.2, 0.95), cy = top + 40 + (foot - top - 70) * t, half = (30 + 260 * t) * 0.8;
        double cx = tx + rng_real(r, -half, half);
        cairo_move_to(cr, cx, cy + 24);
        cairo_line_to(cr, cx, cy);
        // The arc begins at (cx, cy), exactly where the stem ends, so stem and hook join into one
        // stroke.
        cairo_arc(cr, cx + 6, cy, 6, M_PI, 2 * M_PI);
        stroke_hex(cr, 0xf8f4f0, 5);
        for (int st = 0; st < 4; st++) {
            // Each red stripe climbs 3 while crossing the cane's full width of 5, and the stripes
            // stay on the straight stem.
            cairo_move_to(cr, cx - 2.5, cy + 4 + st * 5);
            cairo_line_to(cr, cx + 2.5, cy + 1 + st * 5);
        }
        stroke_hex(cr, 0xd8302a, 2);
    }
    // The small baubles of the top boughs, and a bird of spun glass.
    static const double top_baubles[][2] = {{372, 76}, {392, 100}, {360, 118}, {400, 132}, {378, 146}};
    for (int k = 0; k < 5; k++)
        bauble(cr, top_baubles[k][0], top_baubles[k][1], 6 + k % 2 * 2, glass[(k * 2 + 1) % 7], k % 3);
    path_ellipse(cr, 344, 420, 14, 7);
    fill_outlined(cr, 0xe8f0f8, 0x6a7a8a, 1);
    fill_disc(cr, 356, 414, 5, 0xe8f0f8);
    cairo_move_to(cr, 330, 420);
    cairo_line_to(cr, 318, 412);
    cairo_line_to(cr, 320, 426);
    fill_hex(cr, 0xd8a840);
    // Little wooden toys hung on the lowest boughs: drums, horses and stars.
    for (int k = 0; k < 12; k++) {
        // k % 3 sets the height as well as the kind of toy, so the drums hang round y = 418, the
        // stars round 440 and the oval-bodied ones round 462, each shaken by up to 6.
        double hx = tx - 250 + k * 44 + rng_real(r, -8, 8), hy = 418 + (k % 3) * 22 + rng_real(r, -6, 6);
        cairo_move_to(cr, hx, hy - 14);
        cairo_line_to(cr, hx, hy - 6);
        stroke_hex(cr, 0xd8202a, 1);
        switch (k % 3) {
        case 0:
            cairo_rectangle(cr, hx - 8, hy - 6, 16, 14);
            fill_outlined(cr, glass[k % 7], 0x2a1a10, 1);
            cairo_move_to(cr, hx - 8, hy - 6);
            cairo_line_to(cr, hx + 8, hy + 8);
            cairo_move_to(cr, hx + 8, hy - 6);
            cairo_line_to(cr, hx - 8, hy + 8);
            stroke_hex(cr, 0xf0c040, 1.2);
            break;
        case 1:
            path_star(cr, hx, hy + 2, 10, 4, 5, -M_PI / 2);
            fill_outlined(cr, 0xe8c060, 0x6a4a10, 1);
            break;
        default:
            path_ellipse(cr, hx, hy + 2, 10, 6);
            fill_outlined(cr, 0xf4f0e4, 0x2a1a10, 1);
            fill_disc(cr, hx + 8, hy - 4, 4, 0xf4f0e4);
            break;
        }
    }
    // The star is centred just above the tip of the top tier and painted after the boughs, so its
    // lower points overlap them.
    path_star(cr, tx, top - 4, 26, 11, 5, -M_PI / 2);
    set_radial(cr, tx - 6, top - 10, 0, tx, top - 4, 26, {{0, 0xfff8c0}, {1, 0xe8b020}});
    cairo_fill(cr);
    // A little table below the window with milk and biscuits left out for
    // Father Christmas, and mistletoe hanging by the fireplace.
    cairo_rectangle(cr, 20, 440, 110, 12);
    fill_outlined(cr, 0x6a3a1a, 0x2a1408, 1.5);
    for (int leg = 0; leg < 2; leg++) {
        cairo_rectangle(cr, 28 + leg * 86, 452, 8, 90);
        fill_outlined(cr, 0x5a3014, 0x2a1408, 1);
    }
    path_ellipse(cr, 60, 436, 30, 7);
    fill_outlined(cr, 0xf8f4f0, 0x8a8a8a, 1);
    for (int b = 0; b < 4; b++) {
        // The biscuits are 9 apart but 14 across, so each overlaps the one before.
        fill_disc(cr, 46 + b * 9, 432 - (b % 2) * 3, 7, 0xd8a050);
        fill_disc(cr, 44 + b * 9, 430 - (b % 2) * 3, 1.5, 0x3a1a0a);
        fill_disc(cr, 48 + b * 9, 433 - (b % 2) * 3, 1.5, 0x3a1a0a);
    }
    path_rounded_rect(cr, 98, 400, 18, 38, 3);
    fill_hex(cr, 0xe8f0f4, 0.8);
    // The milk sits 2 inside the glass on each side and starts 10 below the rim, which leaves the
    // top of the glass empty.
    cairo_rectangle(cr, 100, 410, 14, 26);
    fill_hex(cr, 0xfbfbf8);
    cairo_rectangle(cr, 38, 470, 76, 60);
    fill_outlined(cr, 0x2a6a3a, 0x1a3a20, 1.5);
    path_star(cr, 76, 500, 18, 8, 6, 0);
    fill_hex(cr, 0xf0c040);
    cairo_move_to(cr, 760, 0);
    cairo_line_to(cr, 760, 150);
    stroke_hex(cr, 0xd8202a, 2);
    for (int m = 0; m < 16; m++) {
        double a = m * 2 * M_PI / 16;
        // Sixteen leaves share one root and point all round it, and the berries then cover the
        // root in a row of four and a row of three.
        leaf(cr, 760, 170, 22, a, m % 2 ? 0x6a9a4a : 0x4a7a3a);
    }
    for (int b = 0; b < 7; b++)
        fill_disc(cr, 752 + (b % 4) * 5, 168 + (b / 4) * 6, 3.5, 0xf8f8f0);
    for (int side = -1; side <= 1; side += 2) {
        path_ellipse_turned(cr, 760 + side * 10, 150, 10, 6, side * 0.4);
        fill_outlined(cr, 0xd8202a, 0x6a0a0a, 1);
    }
    // A nutcracker soldier as tall as a child, standing guard by the tree.
    {
        // nb is the floor under the boots and nh the scale for heights: parts are placed at
        // fractions of nh above nb. The hat reaches 1.08 nh, so the figure stands somewhat taller
        // than nh.
        const double nx = 190, nb = 548, nh = 190;
        for (int leg = -1; leg <= 1; leg += 2) {
            cairo_rectangle(cr, nx + leg * 12 - 7, nb - nh * 0.35, 14, nh * 0.33);
            fill_outlined(cr, 0xf4f0e4, 0x2a2a2a, 1.2);
            // The legs stop at 0.02 of nh above the floor, and the boots cover that gap.
            cairo_rectangle(cr, nx + leg * 12 - 8, nb - nh * 0.05, 16, nh * 0.05);
            fill_hex(cr, 0x1a1a1a);
        }
        // The coat reaches down to 0.32 of nh, over the leg tops at 0.35. Head and hat likewise
        // overlap the part below them, so the order from the feet up hides the joins.
        path_rounded_rect(cr, nx - 26, nb - nh * 0.72, 52, nh * 0.4, 6);
        fill_outlined(cr, 0xd8202a, 0x4a0a0a, 1.5);
        for (int b = 0; b < 4; b++)
            fill_disc(cr, nx, nb - nh * 0.68 + b * 14, 2.5, 0xf0c040);
        cairo_rectangle(cr, nx - 26, nb - nh * 0.4, 52, 8);
        fill_hex(cr, 0x1a1a1a);
        for (int arm = -1; arm <= 1; arm += 2) {
            cairo_rectangle(cr, nx + arm * 30 - 6, nb - nh * 0.7, 12, nh * 0.3);
            fill_outlined(cr, 0xd8202a, 0x4a0a0a, 1.2);
            fill_disc(cr, nx + arm * 30, nb - nh * 0.38, 6, 0xf4d8b8);
        }
        path_rounded_rect(cr, nx - 20, nb - nh * 0.92, 40, nh * 0.22, 8);
        fill_outlined(cr, 0xf4d8b8, 0x2a2a2a, 1.2);
        cairo_rectangle(cr, nx - 22, nb - nh * 1.08, 44, nh * 0.18);
        fill_outlined(cr, 0x1a1a2a, 0x0a0a0a, 1.2);
        cairo_rectangle(cr, nx - 22, nb - nh * 0.95, 44, 5);
        fill_hex(cr, 0xf0c040);
        fill_disc(cr, nx - 8, nb - nh * 0.84, 2.5, 0x1a1a1a);
        fill_disc(cr, nx + 8, nb - nh * 0.84, 2.5, 0x1a1a1a);
        cairo_rectangle(cr, nx - 12, nb - nh * 0.77, 24, 6);
        fill_hex(cr, 0xf8f8f4);
        cairo_move_to(cr, nx + 36, nb - nh * 0.38);
        cairo_line_to(cr, nx + 40, nb - nh * 1.1);
        stroke_hex(cr, 0xc8ccd4, 3);
    }
    // An advent calendar of little numbered doors, a stitched sampler wishing
    // a merry Christmas, a candle sconce and a paper star by the treetop.
    cairo_rectangle(cr, 536, 196, 66, 72);
    fill_outlined(cr, 0x2a5a3a, 0x1a2a1a, 2);
    for (int d = 0; d < 24; d++) {
        // Six doors to a row and four rows: d = 23 falls in column 5, row 3, at x = 592.5 and y =
        // 251, and still fits the panel. That last door is left pale.
        double ax = 540 + (d % 6) * 10.5, ay = 200 + (d / 6) * 17;
        cairo_rectangle(cr, ax, ay, 9, 14);
        fill_hex(cr, d < 23 ? hsv_hex(d * 37.0, 0.6, 0.9) : 0xf8f0e0);
    }
    cairo_rectangle(cr, 36, 336, 110, 56);
    fill_outlined(cr, 0xf4ecd8, 0x6a3a1a, 5);
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 14);
    cairo_move_to(cr, 46, 358);
    set_hex(cr, 0xb8202a);
    // cairo_show_text expects UTF-8, so the Polish letters depend on the source keeping that
    // encoding. The text is placed by its baseline, not by its top.
    cairo_show_text(cr, "Wesołych");
    cairo_move_to(cr, 58, 378);
    set_hex(cr, 0x2a6a3a);
    cairo_show_text(cr, "Świąt!");
    for (int h = 0; h < 3; h++)
        leaf(cr, 126 + h * 4, 382 - h * 8, 8, -0.6, 0x2a6a3a);
    cairo_rectangle(cr, 204, 236, 8, 26);
    fill_outlined(cr, 0xf8f4e8, 0x8a8a8a, 1);
    path_ellipse(cr, 208, 230, 4, 7);
    fill_hex(cr, 0xf8c040);
    path_ellipse(cr, 208, 264, 16, 5);
    fill_outlined(cr, 0xd8a840, 0x5a3a10, 1);
    cairo_move_to(cr, 432, 40);
    cairo_line_to(cr, 432, 70);
    stroke_hex(cr, 0xd8202a, 1);
    // The star's centre lies its own radius of 16 below the end of the thread at y = 70, so its
    // upper point just touches it.
    path_star(cr, 432, 86, 16, 7, 5, -M_PI / 2);
    fill_outlined(cr, 0xf8f0c0, 0xa88020, 1);
    // Paper chains the children made, hung from the swag down the walls.
    static const uint32_t papers_c[] = {0xd8302a, 0xf0c040, 0x2a8a4a, 0x3a6ad8, 0xf4f0e4};
    for (int ch = 0; ch < 2; ch++) {
        double cx = ch ? 705 : 188, len = ch ? 180 : 190;
        // Links are 13 apart for as long as they start within len, which gives 15 on the left and
        // 14 on the right. Wide and narrow ovals alternate to show links face on and edge on, and
        // at 16 tall each overlaps the next.
        for (int link = 0; link * 13 < len; link++) {
            double ly = 30 + link * 13;
            path_ellipse(cr, cx + (link % 2) * 2, ly, link % 2 ? 4 : 7, 8);
            stroke_hex(cr, papers_c[(link * 2 + ch) % 5], 3.5);
        }
    }
    // A gingerbread man hung at the end of the chain.
    {
        double gx = 182, gy = 262;
        fill_disc(cr, gx, gy - 16, 8, 0xb8702a);
        path_rounded_rect(cr, gx - 9, gy - 9, 18, 24, 6);
        fill_hex(cr, 0xb8702a);
        for (int l = -1; l <= 1; l += 2) {
            cairo_move_to(cr, gx + l * 6, gy - 4);
            cairo_line_to(cr, gx + l * 16, gy - 10);
            cairo_move_to(cr, gx + l * 4, gy + 12);
            cairo_line_to(cr, gx + l * 10, gy + 26);
        }
        // The limbs are thick strokes in the dough's own colour, so they merge with the body. The
        // buttons and face must come after them.
        stroke_hex(cr, 0xb8702a, 7);
        for (int b = 0; b < 3; b++)
            fill_disc(cr, gx, gy - 4 + b * 7, 1.8, b == 1 ? 0xd8202a : 0xf8f8f0);
        fill_disc(cr, gx - 3, gy - 18, 1.3, 0x1a1a1a);
        fill_disc(cr, gx + 3, gy - 18, 1.3, 0x1a1a1a);
        // Angles grow clockwise on the screen, so this arc passes through the lowest point of the
        // circle and curves as a smile.
        cairo_arc(cr, gx, gy - 15, 3.5, 0.3, M_PI - 0.3);
        stroke_hex(cr, 0xf8f8f0, 1.2);
    }
    // An evergreen swag along the top of the walls, caught up with red bows,
    // baubles and pine cones hanging from it.
    for (int sw = 0; sw < 6; sw++) {
        double x0 = sw * 140 - 20, x1 = x0 + 140;
        for (int n = 0; n < 30; n++) {
            // Dividing by 29 puts the first and last of the 30 leaves exactly on the ends of the
            // swag. The sine lets it sag from y = 8 at the ends to 42 in the middle.
            double t = n / 29.0, gx = x0 + (x1 - x0) * t, gy = 8 + 34 * std::sin(t * M_PI);
            leaf(cr, gx + rng_real(r, -6, 6), gy + rng_real(r, -6, 6), rng_real(r, 12, 18), rng_real(r, 0, 2 * M_PI),
                 mix_hex(0x1a4a2a, 0x3a7a3a, rng_real(r, 0, 1)));
        }
        // The bauble hangs under the lowest point of the swag, with a radius of 10, 12 or 14 in
        // turn.
        bauble(cr, x0 + 70, 64, 10 + sw % 3 * 2, glass[(sw * 3) % 7], sw % 3);
        path_ellipse(cr, x0 + 40, 44, 5, 8);
        fill_outlined(cr, 0x8a5a2a, 0x3a2010, 1);
        for (int side = -1; side <= 1; side += 2) {
            // Each bow sits at the left end of its swag, over the join with the one before. The
            // six swags run from -20 to 820 and so reach past both sides of the picture.
            path_ellipse_turned(cr, x0 + side * 10, 8, 12, 7, side * 0.4);
            fill_outlined(cr, 0xd8202a, 0x6a0a0a, 1);
        }
    }
    // Presents heaped under the tree, and the cat asleep by them.
    static const double gifts[][4] = {{250, 70, 50, 0}, {320, 56, 64, 1}, {400, 90, 40, 2}, {470, 60, 56, 0},
                                      {540, 50, 44, 1}, {200, 46, 36, 2}, {440, 40, 30, 1}, {360, 36, 28, 0}};
    static const uint32_t papers[] = {0x2a6ad8, 0xd8302a, 0x2a8a4a, 0x8a3ac8, 0xf0b020, 0xd83a8a, 0x1a9ab8, 0xf07a2a};
    static const uint32_t ribbons[] = {0xf8d040, 0xf4f0e4, 0xd8302a, 0xf8d040, 0x2a6ad8, 0xf8f4e8, 0xd8302a, 0x2a8a4a};
    for (int g = 0; g < 8; g++)
        present(cr, gifts[g][0], 560 + (g % 3) * 10, gifts[g][1], gifts[g][2], papers[g], ribbons[g], (int)gifts[g][3]);
    path_ellipse(cr, 130, 560, 46, 20);
    fill_outlined(cr, 0xe8903a, 0x5a2a0a, 1.5);
    fill_disc(cr, 166, 552, 16, 0xe8903a);
    for (int e = -1; e <= 1; e += 2) {
        // Multiplying by e mirrors one ear into the other, with the tip 6 above the top of the
        // head. The 166.0 has to stay a floating-point number, because braces do not allow a
        // computed int to be narrowed to double.
        double ear[] = {166.0 + e * 10, 542, 166.0 + e * 4, 530, 166.0 + e * 1, 544};
        path_polygon(cr, ear, 3);
        fill_outlined(cr, 0xe8903a, 0x5a2a0a, 1);
    }
    for (int s = 0; s < 4; s++) {
        cairo_move_to(cr, 100 + s * 14, 546);
        cairo_line_to(cr, 104 + s * 14, 556);
        stroke_hex(cr, 0xb86020, 2.5);
    }
    // Two short strokes sloping down and outwards from the middle of the face make the closed
    // eyes.
    cairo_move_to(cr, 160, 554);
    cairo_line_to(cr, 166, 552);
    cairo_move_to(cr, 170, 552);
    cairo_line_to(cr, 176, 554);
    stroke_hex(cr, 0x2a1a0a, 1.5);
}

} // namespace grafika
