// A village bakery in the morning: shelves of loaves of every kind behind the
// counter, pretzels on their pole, and trays of cakes and pastries in the
// glass case in front.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

// A crust lit from the upper left: `c` in the middle, lighter and darker round it.
void crust(cairo_t *cr, double x, double y, double rx, double ry, uint32_t c)
{
    // The gradient starts from a point up and to the left, 0.35 of rx and 0.45 of ry from the
    // centre, which is still inside the ellipse. Its outer circle has 1.05 times the larger
    // radius, so the shading reaches past the rim on every side. For rx 50 and ry 32 that radius
    // is 52.5.
    path_ellipse(cr, x, y, rx, ry);
    set_radial(cr, x - rx * 0.35, y - ry * 0.45, 0, x, y, std::fmax(rx, ry) * 1.05, {{0, c, 1.3}, {0.6, c, 1.0}, {1, c, 0.6}});
    // The path has to survive the fill, because the dark outline is stroked along the same
    // ellipse.
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(c, 0.45), 1);
}

// Scatters `count` white specks evenly over an ellipse centred on x, y. Each speck takes three
// draws from r, so a different count also shifts the random choices made after it.
void flour_dust(cairo_t *cr, double x, double y, double rx, double ry, int count, pic_rng &r)
{
    for (int k = 0; k < count; k++) {
        // The square root keeps the specks from crowding the middle. A draw of 0.25 gives d = 0.5,
        // so a quarter of the specks fall within half the radius, which is a quarter of the area.
        double a = rng_real(r, 0, 2 * M_PI), d = std::sqrt(rng_real(r, 0, 1));
        fill_disc(cr, x + std::cos(a) * rx * d, y + std::sin(a) * ry * d, rng_real(r, 0.6, 1.4), 0xfbf6ea);
    }
}

// A loaf (or a few) of one kind standing on a shelf at `base`, about w wide.
void loaf(cairo_t *cr, int kind, double x, double base, double w, pic_rng &r)
{
    // Each kind builds upward from `base`, since y grows downward, and scales nearly everything by
    // w. The caller passes a number from 0 to 7, so 7 is the one that reaches the default case.
    switch (kind) {
    case 0: { // a round country loaf, scored in a cross and dusted with flour
        // Placing the centre at base - ry rests the crust's lowest point on the shelf. With w =
        // 100 the loaf is 64 high.
        double ry = w * 0.32;
        crust(cr, x, base - ry, w * 0.5, ry, 0xc8803a);
        // The sign of k flips the slope: -1 runs from upper left to lower right and 1 from lower
        // left to upper right, so the two strokes cross.
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, x - w * 0.3, base - ry + k * ry * 0.25);
            cairo_curve_to(cr, x - w * 0.1, base - ry - k * ry * 0.25, x + w * 0.1, base - ry + k * ry * 0.1, x + w * 0.3, base - ry - k * ry * 0.3);
            stroke_hex(cr, 0xf0d098, 2.5);
        }
        flour_dust(cr, x, base - ry * 1.2, w * 0.35, ry * 0.5, 30, r);
        break;
    }
    case 1: // baguettes standing in a wicker basket
        // The feet are raised by 0.3w and h is shortened by the same amount, so an upright loaf
        // ends 60 to 70 above the shelf whatever w is. The board above and its shadow end 72 above
        // it.
        for (int b = 0; b < 6; b++) {
            // Tall, but clear of the shelf above.
            double bx = x - w * 0.35 + b * w * 0.14, h = 70 - w * 0.3 - rng_real(r, 0, 10), lean = (b - 2.5) * 0.06;
            cairo_save(cr);
            // Moving the origin to the foot makes the loaf lean about its foot. The lean runs from
            // -0.15 to 0.15 radians, so the bunch fans outward from the middle.
            cairo_translate(cr, bx, base - w * 0.3);
            cairo_rotate(cr, lean);
            path_rounded_rect(cr, -w * 0.06, -h, w * 0.12, h, w * 0.06);
            uint32_t bake = mix_hex(0xd08a40, 0xa86a2a, rng_real(r, 0, 1));
            set_linear(cr, -w * 0.06, 0, w * 0.06, 0, {{0, bake, 1.15}, {0.5, bake}, {1, bake, 0.7}});
            cairo_fill(cr);
            for (int s = 0; s < 5; s++) {
                cairo_move_to(cr, -w * 0.04, -h + (s + 0.6) * h / 6);
                cairo_line_to(cr, w * 0.04, -h + (s + 0.2) * h / 6);
                stroke_hex(cr, 0xf0d098, 1.6);
            }
            cairo_restore(cr);
        }
        // The weave is drawn after the loaves and starts at 0.32w, just above their feet at 0.3w,
        // to hide them. The row number is negative and truncates toward zero, so its remainder is
        // 0 or -1 and alternate rows move left by 4, half the spacing. With w = 100 the first rows
        // give -6 and -5, shifts of 0 and -4.
        for (double wy = base - w * 0.32; wy < base; wy += 5)
            for (double wx = x - w * 0.45 + ((int)((wy - base) / 5) % 2) * 4; wx < x + w * 0.45; wx += 8) {
                path_ellipse(cr, wx, wy + 2.5, 4, 2.2);
                fill_outlined(cr, mix_hex(0xc8944a, 0xa87030, rng_real(r, 0, 1)), 0x6a4a1a, 0.7);
            }
        break;
    case 2: // a plaited loaf glazed and seeded
        // Neighbouring strands differ in height by 0.05w and tilt opposite ways. They are wider
        // than their spacing of 0.16w, so each one overlaps the strand before it and the row reads
        // as a plait.
        for (int p = 0; p < 6; p++) {
            double px = x - w * 0.4 + p * w * 0.16;
            path_ellipse_turned(cr, px, base - w * 0.18 - (p % 2) * w * 0.05, w * 0.13, w * 0.09, p % 2 ? 0.6 : -0.6);
            set_radial(cr, px - w * 0.04, base - w * 0.24, 0, px, base - w * 0.18, w * 0.14, {{0, 0xe8a050, 1.2}, {1, 0xa85a20}});
            cairo_fill_preserve(cr);
            stroke_hex(cr, 0x6a3010, 1);
            // Seeding inside the strand loop lets the next strand cover some of the seeds, as if
            // they lay on the lower one.
            for (int s = 0; s < 4; s++)
                fill_disc(cr, px + rng_real(r, -w * 0.06, w * 0.06),
                          base - w * 0.2 + rng_real(r, -w * 0.05, w * 0.05), 1, 0xfbf0d0);
        }
        break;
    case 3: // dark rye loaves, long, with caraway
        // The right-hand loaf is drawn second and 4 higher, so it overlaps the left one.
        for (int l = 0; l < 2; l++) {
            double lx = x + (l ? w * 0.18 : -w * 0.18), ry = w * 0.2;
            crust(cr, lx, base - ry - l * 4, w * 0.32, ry, 0x6a3a1e);
            for (int s = 0; s < 14; s++)
                fill_disc(cr, lx + rng_real(r, -w * 0.25, w * 0.25),
                          base - ry - l * 4 + rng_real(r, -ry * 0.6, ry * 0.4), 1.1, 0x3a1e0a);
        }
        break;
    case 4: // a pile of crusty rolls, each marked with its star
        for (int k = 0; k < 6; k++) {
            // Rolls 0 to 2 make the bottom row. Rolls 3 to 5 sit 0.2w higher and half a step
            // along, and are drawn later so that they lie over the lower ones.
            double rx = x + (k < 3 ? (k - 1) * w * 0.3 : (k - 3.5) * w * 0.3), ry = base - w * 0.14 - (k < 3 ? 0 : w * 0.2);
            crust(cr, rx, ry, w * 0.16, w * 0.13, 0xd8903e);
            for (int s = 0; s < 5; s++) {
                // Adding k turns each star by a further radian, so neighbouring rolls do not carry
                // the same mark.
                double a = s * 2 * M_PI / 5 + k;
                cairo_move_to(cr, rx, ry);
                cairo_line_to(cr, rx + std::cos(a) * w * 0.12, ry + std::sin(a) * w * 0.1);
            }
            stroke_hex(cr, 0x8a4a1a, 1);
        }
        break;
    case 5: { // a tin loaf, its top risen high over the tin's edge
        double h = w * 0.45;
        path_rounded_rect(cr, x - w * 0.42, base - h * 0.7, w * 0.84, h * 0.7, 3);
        set_linear(cr, x - w * 0.42, 0, x + w * 0.42, 0, {{0, 0xe8b070}, {1, 0xb87a3a}});
        cairo_fill(cr);
        // The dome starts at 0.65h, a little below the top of the block at 0.7h, so no gap shows
        // between them. With both control points at 1.25h the curve peaks at 0.65h + 0.75 * 0.6h =
        // 1.1h, which is where its gradient begins.
        cairo_move_to(cr, x - w * 0.45, base - h * 0.65);
        cairo_curve_to(cr, x - w * 0.45, base - h * 1.25, x + w * 0.45, base - h * 1.25, x + w * 0.45, base - h * 0.65);
        cairo_close_path(cr);
        set_linear(cr, 0, base - h * 1.1, 0, base - h * 0.6, {{0, 0x9a5220}, {1, 0xd08a40}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x5a2a0a, 1);
        break;
    }
    case 6: // croissants heaped on a board
        for (int c = 0; c < 5; c++) {
            // The heap goes two, two, one: odd numbers go right, even ones left, and the last in
            // the middle. Integer division in c / 2 gives levels 0, 0, 1, 1, 2, each 0.15w above
            // the one before.
            double cx = x + (c == 4 ? 0 : c % 2 ? w * 0.22 : -w * 0.22) + rng_real(r, -4, 4);
            double cy = base - w * 0.1 - (c / 2) * w * 0.15 + rng_real(r, -3, 3);
            uint32_t bake = mix_hex(0xf0b060, 0xc87a30, rng_real(r, 0, 1));
            cairo_save(cr);
            // Moving to the centre, turning and moving back rotates the croissant about its own
            // middle, while the segments below can still use shelf coordinates.
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, rng_real(r, -0.4, 0.4));
            cairo_translate(cr, -cx, -cy);
            for (int s = 0; s < 5; s++) {
                // t takes the values -1, -0.5, 0, 0.5 and 1. The term 1 - t * t lifts the middle
                // segment by 0.05w and leaves the ends down, while the widths shrink from 0.09w to
                // 0.07w, which makes the crescent.
                double t = (s - 2) / 2.0;
                path_ellipse_turned(cr, cx + t * w * 0.13, cy - (1 - t * t) * w * 0.05, w * (0.09 - 0.02 * std::fabs(t)),
                                    w * (0.06 - 0.01 * std::fabs(t)), t * 0.6);
                set_radial(cr, cx + t * w * 0.13, cy - w * 0.08, 0, cx + t * w * 0.13, cy - w * 0.04, w * 0.1, {{0, bake, 1.15}, {1, bake, 0.7}});
                cairo_fill_preserve(cr);
                stroke_hex(cr, 0x6a3a10, 0.8);
            }
            cairo_restore(cr);
        }
        break;
    default: { // a seeded wholemeal loaf, oval
        double ry = w * 0.26;
        crust(cr, x, base - ry, w * 0.46, ry, 0x9a6a3a);
        // Every third seed is dark: 14 of the 40, with 26 pale.
        for (int s = 0; s < 40; s++)
            fill_disc(cr, x + rng_real(r, -w * 0.38, w * 0.38), base - ry + rng_real(r, -ry * 0.8, ry * 0.3), 1.3,
                      s % 3 ? 0xe8d8a0 : 0x3a2a1a);
        break;
    }
    }
}

// A cake or pastry on a tray, seen a little from above, about s across.
void pastry(cairo_t *cr, int kind, double x, double y, double s, pic_rng &r)
{
    // Here y lies near the middle of the cake, not at its foot as in `loaf`. Only kinds 4 and 5
    // draw from r; the rest depend on position and size alone.
    switch (kind) {
    case 0: // a doughnut with icing and candied orange peel
        crust(cr, x, y, s * 0.5, s * 0.38, 0xc8803a);
        // The icing is smaller than the dough and set a little higher, so a rim of crust stays
        // visible, widest at the front.
        path_ellipse(cr, x, y - s * 0.08, s * 0.42, s * 0.22);
        fill_hex(cr, 0xfaf0e0);
        for (int p = 0; p < 4; p++)
            fill_disc(cr, x + (p - 1.5) * s * 0.16, y - s * 0.1 + (p % 2) * s * 0.06, s * 0.05, 0xe87a1a);
        break;
    case 1: // an éclair under chocolate
        path_rounded_rect(cr, x - s * 0.55, y - s * 0.14, s * 1.1, s * 0.3, s * 0.15);
        fill_outlined(cr, 0xe0b070, 0x7a4a1a, 1);
        path_rounded_rect(cr, x - s * 0.52, y - s * 0.16, s * 1.04, s * 0.16, s * 0.08);
        fill_hex(cr, 0x4a2410);
        cairo_move_to(cr, x - s * 0.4, y - s * 0.12);
        cairo_line_to(cr, x + s * 0.3, y - s * 0.12);
        stroke_hex(cr, 0x8a5a3a, 1.2);
        break;
    case 2: // a fruit tart
        crust(cr, x, y, s * 0.5, s * 0.34, 0xd8a050);
        path_ellipse(cr, x, y - s * 0.03, s * 0.42, s * 0.26);
        fill_hex(cr, 0xf8e8a0);
        for (int f = 0; f < 9; f++) {
            // The ninth fruit gets d = 0 and lands in the centre, while the others lie on a ring.
            // The ring is flattened by 0.6 to suit the tart's tilted view, giving 0.26s across and
            // 0.156s down.
            double a = f * 2 * M_PI / 9, d = f == 8 ? 0 : s * 0.26;
            uint32_t fruit = f % 3 == 0 ? 0xd8202a : f % 3 == 1 ? 0x5aa83a : 0x3a3a9a;
            fill_disc(cr, x + std::cos(a) * d, y - s * 0.03 + std::sin(a) * d * 0.6, s * 0.08, fruit);
        }
        break;
    case 3: { // a slice of cheesecake
        double pts[] = {x - s * 0.5, y + s * 0.2, x + s * 0.5, y + s * 0.2, x + s * 0.35, y - s * 0.25, x - s * 0.2, y - s * 0.25};
        path_polygon(cr, pts, 4);
        fill_outlined(cr, 0xf8e8b0, 0x9a7a3a, 1);
        cairo_rectangle(cr, x - s * 0.5, y + s * 0.12, s, s * 0.1);
        fill_hex(cr, 0x9a5a2a);
        cairo_move_to(cr, x - s * 0.2, y - s * 0.25);
        cairo_line_to(cr, x + s * 0.35, y - s * 0.25);
        stroke_hex(cr, 0xd89a4a, 3);
        break;
    }
    case 4: // a cream puff dusted with sugar
        crust(cr, x, y, s * 0.42, s * 0.36, 0xd89a4a);
        path_ellipse(cr, x, y - s * 0.05, s * 0.4, s * 0.1);
        fill_hex(cr, 0xfbfaf4);
        flour_dust(cr, x, y - s * 0.2, s * 0.3, s * 0.14, 20, r);
        break;
    case 5: // a chocolate-chip biscuit
        crust(cr, x, y, s * 0.42, s * 0.3, 0xe0a860);
        for (int c = 0; c < 7; c++)
            fill_disc(cr, x + rng_real(r, -s * 0.3, s * 0.3), y + rng_real(r, -s * 0.2, s * 0.2), s * 0.045, 0x3a1a0a);
        break;
    case 6: { // a slice of poppy-seed roll, its spiral showing
        crust(cr, x, y, s * 0.4, s * 0.4, 0xc8803a);
        path_ellipse(cr, x, y, s * 0.34, s * 0.34);
        fill_hex(cr, 0xf4e4c0);
        // With no current point, the first cairo_line_to acts as a move. A leftover point would be
        // joined to the centre of the spiral by a stray line.
        cairo_new_path(cr);
        // Three turns, with the radius growing in step with t: about 0.107s after one turn and
        // nearly 0.32s at the end, just within the 0.34s disc of dough.
        for (double t = 0; t < 6 * M_PI; t += 0.2)
            cairo_line_to(cr, x + s * 0.32 * t / (6 * M_PI) * std::cos(t), y + s * 0.32 * t / (6 * M_PI) * std::sin(t));
        stroke_hex(cr, 0x2a2430, s * 0.06);
        break;
    }
    default: { // a cupcake with a swirl of cream and a cherry
        static const uint32_t creams[] = {0xf8b0c8, 0xb8e0f8, 0xf8f0d0, 0xc8e8a8};
        double cw = s * 0.4;
        double cup[] = {x - cw, y - s * 0.05, x + cw, y - s * 0.05, x + cw * 0.75, y + s * 0.35, x - cw * 0.75, y + s * 0.35};
        path_polygon(cr, cup, 4);
        fill_outlined(cr, 0xe84a6a, 0x8a1a3a, 1);
        // The cream tiers narrow from 0.42s to 0.22s as they rise. The top one ends at 0.44s and
        // the cherry's lower edge is at 0.41s, so the cherry sinks slightly into it.
        for (int p = 0; p < 3; p++) {
            path_ellipse(cr, x, y - s * 0.1 - p * s * 0.12, s * (0.42 - p * 0.1), s * 0.1);
            // The colour comes from the position, so all three tiers match and no random draw is
            // used. A sum of 474.9 truncates to 474, and 474 % 4 = 2 picks the third cream. x + y
            // must not be negative, or the index would be too.
            fill_outlined(cr, creams[(int)(x + y) % 4], 0xa89aa0, 0.8);
        }
        fill_disc(cr, x, y - s * 0.48, s * 0.07, 0xc8101a);
        break;
    }
    }
}

} // namespace

// Paints from back to front on a fixed 800 by 600 layout, so the order of the blocks decides what
// hides what. The planks run to y = 344 and the sacks to 346, and the counter, painted later from
// y = 340, covers their lower ends.
void bakery(cairo_t *cr, pic_rng &r)
{
    // Behind the counter, shelving of old planks painted duck-egg blue,
    // lighter where the window's light falls from the left.
    for (int p = 0; p < 20; p++)
        wood_board(cr, p * 40, 0, 40, 344, mix_hex(mix_hex(0xc8e0e4, 0x8ab0bc, p / 19.0), 0xa8c8d0, rng_real(r, 0, 0.5)), r,
                   false);
    // Four shelves of bread, each loaf its own kind.
    for (int shelf = 0; shelf < 4; shelf++) {
        // The shelves stand at 82, 168, 254 and 340. The board of the last lies where the counter
        // begins and is painted over, so its loaves seem to stand behind the counter top.
        double base = 82 + shelf * 86;
        cairo_rectangle(cr, 0, base, 590, 9);
        fill_outlined(cr, 0xf4f0e4, 0x6a7a80, 1.5);
        cairo_rectangle(cr, 0, base + 9, 590, 5);
        fill_hex(cr, 0x2a3a40, 0.3);
        // Paper bunting strung under the shelf above, for the harvest festival.
        {
            static const uint32_t flags[] = {0xe83a3a, 0xf8d030, 0x3a8ae8, 0x4ab84a, 0xf88ac0, 0xf8f4e8, 0xf08a2a};
            // Below another shelf the bunting hangs from the underside of that shelf's 9 + 5 deep
            // board and shadow. The first string hangs from the picture's top edge, and its 33
            // flags span the full width instead of just the shelves.
            double top = shelf ? base - 86 + 14 : 0;
            for (int f = 0; f < (shelf ? 24 : 33); f++) {
                // The string sags in half-sine arcs 120 long: 0 at the ends and 5 in the middle,
                // at fx = 60. Odd shelves start 12 further along, so their flags are out of step
                // with the rows above and below.
                double fx = f * 25 + (shelf % 2) * 12, sag = 5 * std::sin(std::fmod(fx, 120.0) / 120 * M_PI);
                cairo_move_to(cr, fx, top + sag);
                cairo_line_to(cr, fx + 20, top + sag);
                cairo_line_to(cr, fx + 10, top + sag + 18);
                cairo_close_path(cr);
                // Steps of 3 through seven colours visit all of them before one repeats: 0, 3, 6,
                // 2, 5, 1, 4.
                fill_outlined(cr, flags[(f * 3 + shelf) % 7], 0x3a3a3a, 0.6);
            }
        }
        double x = 4 + rng_real(r, 0, 12);
        // k goes up by 3 per loaf, and 3 shares no factor with 8, so no kind comes twice within
        // eight loaves. The first shelf runs 0, 3, 6, 1, 4, and each shelf starts at a different
        // kind.
        int k = shelf * 3;
        while (x < 560) {
            double w = rng_real(r, 88, 112);
            // x is the left edge here, so a loaf that would pass 586 ends the row before anything
            // is drawn, keeping bread off the end of the 590 wide board.
            if (x + w > 586)
                break;
            loaf(cr, k % 8, x + w / 2, base, w, r);
            // Its price on a card clipped to the shelf's edge.
            static const uint32_t cards[] = {0xf8f0d8, 0xf8c8d0, 0xf8e080, 0xc8e8b0, 0xf8f8f8};
            path_rounded_rect(cr, x + w / 2 - 12, base + 2, 24, 13, 2);
            fill_outlined(cr, cards[(k + shelf) % 5], 0x5a4a3a, 0.8);
            cairo_move_to(cr, x + w / 2 - 7, base + 9);
            cairo_rel_line_to(cr, 6 + (k % 3) * 3, 0);
            stroke_hex(cr, 0x3a2a1a, 1.5);
            x += w + rng_real(r, 0, 4);
            k += 3;
            // Now and then a jar of jam or honey, or a striped paper bag, between the loaves.
            int extra = (k + shelf * 2) % 4;
            // k has already moved on to the next loaf. On the first shelf it is 3, 6, 9, 12 after
            // the successive loaves, so extra is 3, 2, 1, 0: nothing, a bag, a jar, a jar. The
            // width test keeps even the bag, which reaches x + 32, on the board.
            if (extra != 3 && x + 30 < 586) {
                static const uint32_t jams[] = {0xb01a2a, 0xe89a1a, 0x5a1a5a};
                static const uint32_t lids[] = {0xe83a3a, 0x3a6ab0, 0xf8f0e0};
                if (extra < 2) {
                    path_rounded_rect(cr, x + 2, base - 34, 26, 34, 5);
                    // k is a multiple of 3 throughout, so it is divided by 3 first; k % 3 alone
                    // would pick the same jam each time.
                    fill_outlined(cr, jams[(k / 3) % 3], 0x2a1010, 1);
                    cairo_rectangle(cr, x + 6, base - 24, 18, 12);
                    fill_hex(cr, 0xf8f0d8);
                    cairo_move_to(cr, x, base - 34);
                    cairo_line_to(cr, x + 30, base - 34);
                    cairo_line_to(cr, x + 26, base - 44);
                    cairo_line_to(cr, x + 4, base - 44);
                    cairo_close_path(cr);
                    fill_outlined(cr, lids[(k / 3 + shelf) % 3], 0x2a1010, 1);
                    path_rounded_rect(cr, x + 6, base - 30, 5, 20, 2);
                    fill_hex(cr, 0xffffff, 0.35);
                } else {
                    cairo_move_to(cr, x + 2, base);
                    cairo_line_to(cr, x + 4, base - 52);
                    cairo_line_to(cr, x + 30, base - 52);
                    cairo_line_to(cr, x + 32, base);
                    cairo_close_path(cr);
                    fill_outlined(cr, 0xf4ead8, 0x8a7a5a, 1);
                    for (int st = 0; st < 4; st++) {
                        cairo_rectangle(cr, x + 7 + st * 6, base - 50, 3, 48);
                        fill_hex(cr, shelf % 2 ? 0x3a6ab0 : 0xd83a3a);
                    }
                }
                // The bag is the wider of the two and ends at x + 32, so 36 leaves a small gap
                // before the next loaf.
                x += 36;
            }
        }
    }
    // A tall basket of long loaves standing on the floor at the shelves' end.
    for (int b = 0; b < 7; b++) {
        // The feet stand at y = 300, and the weave drawn afterwards from y = 290 covers them. The
        // tops reach up to 160 higher, in front of the shelves' right-hand end.
        double bx = 556 + b * 10, h = rng_real(r, 120, 160), lean = (b - 3) * 0.05;
        cairo_save(cr);
        cairo_translate(cr, bx, 300);
        cairo_rotate(cr, lean);
        path_rounded_rect(cr, -6, -h, 12, h, 6);
        set_linear(cr, -6, 0, 6, 0, {{0, 0xe8a860}, {0.5, 0xd08a40}, {1, 0x9a5a22}});
        cairo_fill(cr);
        for (int sl = 0; sl < 7; sl++) {
            cairo_move_to(cr, -4, -h + (sl + 0.6) * h / 8);
            cairo_line_to(cr, 4, -h + (sl + 0.2) * h / 8);
            stroke_hex(cr, 0xf0d098, 1.6);
        }
        cairo_restore(cr);
    }
    for (double wy = 290; wy < 344; wy += 6)
        for (double wx = 548 + ((int)(wy / 6) % 2) * 5; wx < 628; wx += 10) {
            path_ellipse(cr, wx, wy + 3, 5, 2.6);
            fill_outlined(cr, mix_hex(0xd8a45a, 0x9a6a2a, rng_real(r, 0, 1)), 0x6a4a1a, 0.8);
        }
    // Pretzels hung on a pole, and the chalkboard of the day's bread.
    cairo_move_to(cr, 600, 10);
    cairo_line_to(cr, 600, 190);
    stroke_hex(cr, 0x6a4a2a, 6);
    for (int p = 0; p < 5; p++) {
        // Even pretzels hang left of the pole at x = 588 and odd ones right at 630, 34 apart in
        // height. They are painted after the pole and so lie over it.
        double py = 30 + p * 34, px = 606 + (p % 2 ? 24 : -18);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_move_to(cr, -14, 10);
        cairo_curve_to(cr, -22, -14, 0, -18, 6, 4);
        cairo_curve_to(cr, 10, 14, 16, 4, 12, -6);
        cairo_curve_to(cr, 8, -16, -10, -10, -2, 6);
        cairo_curve_to(cr, 2, 12, 10, 12, 14, 10);
        stroke_hex(cr, 0x7a3a10, 7);
        // Only the first of the four curves is repeated, thinner and lighter over the dark dough,
        // as a shine on the upper arch.
        cairo_move_to(cr, -14, 10);
        cairo_curve_to(cr, -22, -14, 0, -18, 6, 4);
        stroke_hex(cr, 0xa85a20, 3);
        for (int s = 0; s < 6; s++)
            fill_disc(cr, rng_real(r, -14, 14), rng_real(r, -12, 10), 1.2, 0xfbfaf4);
        cairo_restore(cr);
    }
    path_rounded_rect(cr, 646, 14, 148, 142, 4);
    fill_outlined(cr, 0x2a2e2a, 0x8a5a34, 6);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
    // cairo_show_text takes UTF-8, so this source must stay in that encoding for the Polish
    // letters to come out. The menu, its prices and the chalk colours are matched by index, and a
    // new row needs an entry in the first two.
    static const char *menu[] = {"Chleb wiejski", "Chałka", "Razowy", "Rogale", "Makowiec"};
    static const uint32_t chalk[] = {0xf4f4ec, 0xf8e0a0, 0xa8d8f0, 0xf8b0c0, 0xc8f0a8};
    for (int m = 0; m < 5; m++) {
        cairo_set_font_size(cr, 14);
        cairo_move_to(cr, 656 + (m % 2) * 10, 40 + m * 24);
        set_hex(cr, chalk[m]);
        cairo_show_text(cr, menu[m]);
        cairo_move_to(cr, 656 + (m % 2) * 10, 45 + m * 24);
        cairo_rel_line_to(cr, 40 + m * 14, 0);
        // The offsets 2 and 3 into the five chalks give the name, its underline and its price
        // three different colours in every row.
        stroke_hex(cr, chalk[(m + 2) % 5], 1.2, 0.7);
        static const char *prices[] = {"6", "9", "7", "2", "12"};
        cairo_set_font_size(cr, 15);
        cairo_move_to(cr, 770 - (m % 3) * 14, 40 + m * 24 + (m % 3));
        set_hex(cr, chalk[(m + 3) % 5]);
        cairo_show_text(cr, prices[m]);
    }
    // A harvest wreath of plaited bread hung on the wall, with a red ribbon.
    for (int p = 0; p < 12; p++) {
        // Twelve pieces sit 30 degrees apart on a circle of radius 17. That puts them about 9
        // apart while each is 16 long, so they overlap, and the alternating tilt of 0.7 makes the
        // plait.
        double a = p * M_PI / 6, wx = 774 + std::cos(a) * 17, wy = 200 + std::sin(a) * 17;
        path_ellipse_turned(cr, wx, wy, 8, 5.5, a + (p % 2 ? 0.7 : -0.7));
        set_radial(cr, wx - 2, wy - 2, 0, wx, wy, 8, {{0, 0xe8a050, 1.2}, {1, 0xa85a20}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x6a3010, 0.8);
    }
    cairo_move_to(cr, 774, 176);
    cairo_line_to(cr, 764, 168);
    cairo_line_to(cr, 784, 168);
    cairo_close_path(cr);
    fill_hex(cr, 0xd82a2a);
    for (int e = 0; e < 5; e++) {
        cairo_move_to(cr, 774 + (e - 2) * 3, 226);
        cairo_line_to(cr, 774 + (e - 2) * 7, 250);
        stroke_hex(cr, 0xd8b050, 1.5);
        path_ellipse(cr, 774 + (e - 2) * 7, 252, 2.5, 6);
        fill_hex(cr, 0xd8a840);
    }
    // The wall clock over the flour sacks.
    fill_disc(cr, 712, 194, 30, 0x3a2414);
    fill_disc(cr, 712, 194, 25, 0xfbf6ea);
    for (int h = 0; h < 12; h++) {
        double a = h * M_PI / 6;
        // The marks only gather in one path here; a single stroke after the loop draws all twelve.
        cairo_move_to(cr, 712 + std::cos(a) * 20, 194 + std::sin(a) * 20);
        cairo_line_to(cr, 712 + std::cos(a) * 23, 194 + std::sin(a) * 23);
    }
    stroke_hex(cr, 0x2a2a2a, 1.5);
    cairo_move_to(cr, 712, 194);
    // Angles run from three o'clock and negative ones go upward, so -2.2 radians points up and to
    // the left, near eleven. The other hand, 19 long against 12, points straight up.
    cairo_line_to(cr, 712 + 12 * std::cos(-2.2), 194 + 12 * std::sin(-2.2));
    cairo_move_to(cr, 712, 194);
    cairo_line_to(cr, 712, 175);
    stroke_hex(cr, 0x1a1a1a, 2);
    // Sacks of flour against the wall on the right, a loaf on each shelf edge.
    for (int s = 0; s < 3; s++) {
        double sx = 604 + s * 64, top = 232 + (s % 2) * 14;
        // The height is measured back from 346, so the middle sack, whose top is 14 lower, still
        // ends level with its neighbours.
        path_rounded_rect(cr, sx, top, 58, 346 - top, 12);
        // Dividing by 2.0 gives 0, 0.5 and 1; whole-number division would give the middle sack the
        // first one's colour.
        fill_outlined(cr, mix_hex(0xe8dcc0, 0xd8c8a0, s / 2.0), 0x8a7a5a, 1.5);
        cairo_move_to(cr, sx + 6, top + 8);
        cairo_line_to(cr, sx + 48, top + 8);
        stroke_hex(cr, 0x8a7a5a, 2);
        // The mill's mark: a sheaf of wheat over the name, in its own colour.
        uint32_t ink = s == 1 ? 0xc83a2a : s == 0 ? 0x3a6aa8 : 0x3a8a4a;
        // The stalks share one foot and spread by 5 each at the top. The ears spread by 5.5 and
        // turn with e, so the sheaf opens outward evenly on both sides.
        for (int e = -2; e <= 2; e++) {
            cairo_move_to(cr, sx + 29, top + 70);
            cairo_line_to(cr, sx + 29 + e * 5, top + 30);
            stroke_hex(cr, ink, 1.5);
            path_ellipse_turned(cr, sx + 29 + e * 5.5, top + 28, 2.5, 7, e * 0.12);
            fill_hex(cr, ink);
        }
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 13);
        cairo_move_to(cr, sx + 8, top + 90 + s * 6);
        set_hex(cr, ink);
        cairo_show_text(cr, "MĄKA");
        if (s == 1) { // the open sack with its scoop in the flour
            path_ellipse(cr, sx + 29, top + 4, 24, 7);
            fill_outlined(cr, 0xfbf8f0, 0x8a7a5a, 1);
            cairo_move_to(cr, sx + 20, top + 2);
            cairo_line_to(cr, sx + 6, top - 22);
            stroke_hex(cr, 0x8a5a34, 4);
        }
    }
    // The counter: a glass case of cakes and pastries on three trays.
    cairo_rectangle(cr, 0, 340, 800, 260);
    fill_hex(cr, 0x6a4228);
    cairo_rectangle(cr, 10, 350, 780, 246);
    set_linear(cr, 0, 350, 800, 596, {{0, 0xfaf4e8}, {0.5, 0xf0e4d0}, {1, 0xd8c8b0}});
    cairo_fill(cr);
    // Four trays, 60 apart, at ty = 382, 442, 502 and 562. Each tray is painted before its cakes,
    // so their lower edges overlap it.
    for (int t = 0; t < 4; t++) {
        double ty = 382 + t * 60;
        cairo_rectangle(cr, 14, ty + 10, 772, 6);
        fill_hex(cr, 0xb8c0c8);
        // Here x is the middle of a cake. The extra 18 on odd trays keeps the cakes from lining up
        // in columns.
        double x = 30 + rng_real(r, 0, 10) + (t % 2) * 18;
        int k = t * 5;
        while (x < 790) {
            double s = rng_real(r, 50, 60);
            pastry(cr, k % 8, x, ty - s * 0.15, s, r);
            x += s * rng_real(r, 0.92, 1.05);
            // The step depends on k, so the trays follow different sequences. The first goes 0, 1,
            // 3, 4, 6, 7; the second starts at 5 and steps by 3 each time, giving kinds 5, 0, 3,
            // 6.
            k += (k % 3) + 1;
        }
    }
    // The name cards of the day's specials, on the tray edges.
    static const double specials[][2] = {{742, 436}, {536, 556}, {120, 496}};
    // Each card's y is 6 above the ty of a tray: 436 for 442, 556 for 562 and 496 for 502. These
    // are fixed numbers, so moving the trays means moving the cards too.
    for (int c = 0; c < 3; c++) {
        double cx = specials[c][0], cy = specials[c][1];
        path_rounded_rect(cr, cx - 22, cy - 8, 44, 16, 3);
        fill_outlined(cr, c == 1 ? 0xf8d8e0 : 0xfbf6e4, 0x8a5a3a, 1);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 10);
        cairo_move_to(cr, cx - 18, cy + 4);
        set_hex(cr, 0x8a2a2a);
        static const char *names[] = {"pączki", "ptysie", "ciastka"};
        cairo_show_text(cr, names[c]);
    }
    // Light on the glass, the brass rail and the wooden front below.
    for (int g = 0; g < 5; g++) {
        // The glare is laid over the finished cakes at low opacity so that they show through. Each
        // band is 40 wide and slants 60 to the left on its way down.
        double gx = 60 + g * 170;
        double pts[] = {gx, 350, gx + 40, 350, gx - 20, 550, gx - 60, 550};
        path_polygon(cr, pts, 4);
        fill_hex(cr, 0xffffff, 0.16);
    }
    cairo_rectangle(cr, 10, 350, 780, 246);
    stroke_hex(cr, 0x3a2414, 3);
    // The rail comes last and covers the join between counter top and glass, including most of the
    // frame's upper edge at y = 350.
    cairo_rectangle(cr, 0, 344, 800, 7);
    set_linear(cr, 0, 344, 0, 351, {{0, 0xf0d070}, {1, 0xa8802a}});
    cairo_fill(cr);
}

} // namespace grafika
