// A rock pool at low tide, seen from above: weed, barnacles and limpets on the
// rocks round it, and in the clear water anemones, starfish, crabs, an urchin
// and little fish, with a child's bucket and net on the edge.
#include "grafika.h"
#include <cmath>
#include <vector>

namespace grafika {
namespace {

// A rounded blob of `n` points round (x, y), radii varied by `wobble`.
void path_blob(cairo_t *cr, double x, double y, double rx, double ry, int n, double wobble, pic_rng &r)
{
    // One radius factor is drawn for each corner before any point is worked out, because a corner
    // is asked for twice, once as the end of one side and once as the start of the next. Drawing
    // it inside `at` would give the two uses different places. `n` must be above zero, since `at`
    // takes i % n.
    std::vector<double> rad(n);
    for (double &v : rad)
        v = 1 + rng_real(r, -wobble, wobble);
    // The angle may run past a full turn while the radius index wraps, so at(n) lands on corner 0
    // and at(n + 1) on corner 1. The loop below counts on this to close the outline without a
    // seam.
    auto at = [&](int i, double &px, double &py) {
        double a = 2 * M_PI * i / n;
        px = x + std::cos(a) * rx * rad[i % n];
        py = y + std::sin(a) * ry * rad[i % n];
    };
    double x0, y0, x1, y1;
    at(0, x0, y0);
    at(1, x1, y1);
    // The outline starts halfway between corners 0 and 1 and goes from midpoint to midpoint. With
    // both control points on the corner, a curve leaves and arrives along the sides, so neighbours
    // join smoothly. Its middle comes three quarters of the way from the chord towards the corner.
    // The last curve, at i = n, bends round corner 0 and ends on the starting midpoint. The path
    // is left on the context for the caller to fill, stroke or clip.
    cairo_move_to(cr, (x0 + x1) / 2, (y0 + y1) / 2);
    for (int i = 1; i <= n; i++) {
        double ax, ay, bx, by;
        at(i, ax, ay);
        at(i + 1, bx, by);
        cairo_curve_to(cr, ax, ay, ax, ay, (ax + bx) / 2, (ay + by) / 2);
    }
    cairo_close_path(cr);
}

// Scatters `count` shells over a box `spread` to either side and 0.7 of that up and down, as if
// the patch were seen at a slant. Later shells cover earlier ones. Each takes four numbers from
// `r`, so another count shifts all that is drawn from the same generator afterwards.
void barnacles(cairo_t *cr, double x, double y, double spread, int count, pic_rng &r)
{
    for (int b = 0; b < count; b++) {
        double bx = x + rng_real(r, -spread, spread), by = y + rng_real(r, -spread, spread) * 0.7, s = rng_real(r, 2.5, 5);
        fill_disc(cr, bx, by, s, mix_hex(0xd8d4c8, 0xb8b0a0, rng_real(r, 0, 1)));
        fill_disc(cr, bx + 0.3, by + 0.3, s * 0.4, 0x5a5448);
    }
}

// Stacks four ellipses, from full size down to 1 - 3 * 0.24 = 0.28 of it, each moved a little up
// and to the left and paler than the one under it, so that the flat rings read as a cone.
void limpet(cairo_t *cr, double x, double y, double s)
{
    for (int ring = 0; ring < 4; ring++) {
        double k = 1 - ring * 0.24;
        path_ellipse(cr, x - ring * s * 0.05, y - ring * s * 0.06, s * k, s * 0.85 * k);
        fill_outlined(cr, mix_hex(0x8a7a62, 0xe0d4bc, ring / 3.0), 0x5a4a3a, 0.7);
    }
    // The rays start at x - 0.15s, y - 0.18s, which is the centre of the topmost ring: 3 * 0.05
    // and 3 * 0.06. Change the ring offsets and this point must follow. All nine go into one path
    // and are stroked once.
    for (int ray = 0; ray < 9; ray++) {
        double a = ray * 2 * M_PI / 9;
        cairo_move_to(cr, x - s * 0.15, y - s * 0.18);
        cairo_line_to(cr, x + std::cos(a) * s * 0.95, y + std::sin(a) * s * 0.8);
    }
    stroke_hex(cr, 0x6a5a48, 0.6);
}

void mussels(cairo_t *cr, double x, double y, int count, pic_rng &r)
{
    for (int m = 0; m < count; m++) {
        double mx = x + rng_real(r, -22, 22), my = y + rng_real(r, -14, 14), a = rng_real(r, 0, 2 * M_PI);
        path_ellipse_turned(cr, mx, my, 11, 5, a);
        fill_outlined(cr, mix_hex(0x1a2238, 0x2a3a5a, rng_real(r, 0, 1)), 0x0a0e18, 0.8);
        // The pale gleam is moved three pixels back along the shell's own axis and turned by the
        // same angle, so it stays on the same end of the shell whichever way the shell lies.
        path_ellipse_turned(cr, mx - std::cos(a) * 3, my - std::sin(a) * 3, 4, 1.5, a);
        fill_hex(cr, 0x6a7a9a);
    }
}

// A frond of bladderwrack: forked olive ribbons with paired bladders.
void wrack(cairo_t *cr, double x, double y, double len, double angle, int depth, pic_rng &r)
{
    // Draws one ribbon from (x, y) to its tip, then calls itself twice from that tip with three
    // quarters of the length and one depth less. The call with depth 0 draws its ribbon and stops.
    // Started at depth 3 it makes 1 + 2 + 4 + 8 = 15 ribbons, their widths falling from 7.8 to 3.
    double ex = x + std::cos(angle) * len, ey = y + std::sin(angle) * len;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + std::cos(angle + 0.3) * len * 0.5, y + std::sin(angle + 0.3) * len * 0.5,
                   ex - std::cos(angle - 0.3) * len * 0.3, ey - std::sin(angle - 0.3) * len * 0.3, ex, ey);
    stroke_hex(cr, depth > 1 ? 0x6a5a1a : 0x8a7a2a, 3 + depth * 1.6);
    if (depth > 0) {
        for (int side = -1; side <= 1; side += 2) {
            // A point 0.6 of the way along the straight line to the tip, then four pixels off at a
            // right angle, once to each side. The ribbon itself bends, so the bladders sit beside
            // it rather than exactly on its edge.
            double bx = x + std::cos(angle) * len * 0.6 + std::cos(angle + side * M_PI / 2) * 4;
            double by = y + std::sin(angle) * len * 0.6 + std::sin(angle + side * M_PI / 2) * 4;
            path_ellipse_turned(cr, bx, by, 4, 2.6, angle);
            fill_outlined(cr, 0xa89a3a, 0x5a4a10, 0.7);
        }
        wrack(cr, ex, ey, len * 0.75, angle + rng_real(r, 0.25, 0.5), depth - 1, r);
        wrack(cr, ex, ey, len * 0.75, angle - rng_real(r, 0.25, 0.5), depth - 1, r);
    }
}

void sea_lettuce(cairo_t *cr, double x, double y, double s, pic_rng &r)
{
    path_blob(cr, x, y, s, s * 0.7, 11, 0.35, r);
    fill_outlined(cr, mix_hex(0x4a9a3a, 0x7ab84a, rng_real(r, 0, 1)), 0x2a5a2a, 1);
    cairo_move_to(cr, x - s * 0.6, y);
    cairo_curve_to(cr, x - s * 0.2, y - s * 0.3, x + s * 0.2, y + s * 0.2, x + s * 0.6, y - s * 0.1);
    stroke_hex(cr, 0x3a9a3a, 0.8);
}

// A beadlet anemone open under water: a ring of tentacles round the mouth.
void anemone(cairo_t *cr, double x, double y, double s, uint32_t body, uint32_t tips)
{
    // Odd tentacles reach the full `s` and even ones 0.8 of it. Their roots start 0.3s from the
    // middle and are hidden by the body disc of 0.42s painted afterwards. The tips are turned 0.1
    // radian further than the roots, which gives the ring a slight twist.
    for (int t = 0; t < 24; t++) {
        double a = t * 2 * M_PI / 24, len = s * (t % 2 ? 1.0 : 0.8);
        cairo_move_to(cr, x + std::cos(a) * s * 0.3, y + std::sin(a) * s * 0.3);
        cairo_line_to(cr, x + std::cos(a + 0.1) * len, y + std::sin(a + 0.1) * len);
        stroke_hex(cr, body, s * 0.16);
        fill_disc(cr, x + std::cos(a + 0.1) * len, y + std::sin(a + 0.1) * len, s * 0.07, tips);
    }
    fill_disc(cr, x, y, s * 0.42, scale_hex(body, 0.8));
    fill_disc(cr, x, y, s * 0.16, scale_hex(body, 0.45));
    // Beads on the rim of the body disc, 1.05 radians apart, so six of them make 6.3, about one
    // full turn.
    for (int b = 0; b < 6; b++)
        fill_disc(cr, x + std::cos(b * 1.05) * s * 0.42, y + std::sin(b * 1.05) * s * 0.42, s * 0.06, 0x3a8ae8);
}

// A snakelocks anemone: long green arms with violet tips, waving.
void snakelocks(cairo_t *cr, double x, double y, double s, pic_rng &r)
{
    // The control point lies at 0.55 of the length and is turned by half the bend, the tip by the
    // whole of it, so an arm leaves the middle fairly straight and curls towards its end. The disc
    // drawn last hides where the arms meet.
    for (int t = 0; t < 16; t++) {
        double a = t * 2 * M_PI / 16 + rng_real(r, -0.1, 0.1), len = s * rng_real(r, 0.8, 1.1), bend = rng_real(r, -0.6, 0.6);
        double mx = x + std::cos(a + bend * 0.5) * len * 0.55, my = y + std::sin(a + bend * 0.5) * len * 0.55;
        double ex = x + std::cos(a + bend) * len, ey = y + std::sin(a + bend) * len;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, mx, my, mx, my, ex, ey);
        stroke_hex(cr, 0x7ac86a, s * 0.09);
        fill_disc(cr, ex, ey, s * 0.06, 0xc86ae0);
    }
    fill_disc(cr, x, y, s * 0.15, 0x4a8a4a);
}

void starfish(cairo_t *cr, double x, double y, double s, double turn, uint32_t colour)
{
    // The star is laid twice. The first is filled and becomes the clip that keeps the dots inside
    // the arms; the second is stroked after the restore, so that the clip doesn't cut off the
    // outer half of the outline.
    path_star(cr, x, y, s, s * 0.36, 5, turn);
    cairo_save(cr);
    fill_and_clip(cr, colour);
    for (int arm = 0; arm < 5; arm++) {
        double a = turn + arm * 2 * M_PI / 5;
        // Five dots go out along each arm, shrinking as they go: the first is 0.06s in radius, the
        // fifth 0.02s and 0.77 of the way to the tip.
        for (int k = 1; k < 6; k++) {
            double d = s * k / 6.5;
            fill_disc(cr, x + std::cos(a) * d, y + std::sin(a) * d, s * 0.05 * (7 - k) / 5, mix_hex(colour, 0xfff0d0, 0.55));
        }
    }
    cairo_restore(cr);
    path_star(cr, x, y, s, s * 0.36, 5, turn);
    stroke_hex(cr, scale_hex(colour, 0.55), 1.2);
}

void urchin(cairo_t *cr, double x, double y, double s)
{
    // All forty spines run from the centre in a single path, alternately 1.1s and 1.3s long. The
    // body of 0.8s is filled over them, so just the outer 0.3s or 0.5s shows.
    for (int sp = 0; sp < 40; sp++) {
        double a = sp * 2 * M_PI / 40;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * s * (sp % 2 ? 1.3 : 1.1), y + std::sin(a) * s * (sp % 2 ? 1.3 : 1.1));
    }
    stroke_hex(cr, 0x5a2a5a, 1.4);
    set_radial(cr, x - s * 0.3, y - s * 0.3, 0, x, y, s * 0.8, {{0, 0xc87ac8}, {1, 0x5a1a5a}});
    cairo_arc(cr, x, y, s * 0.8, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A shore crab from above, claws raised, legs splayed.
void crab(cairo_t *cr, double x, double y, double s, double turn, uint32_t shell)
{
    // Moves the origin to the crab and turns the axes, so everything below is written for a crab
    // at (0, 0) with its claws towards negative y. Legs and claw arms come before the carapace
    // because their inner ends lie under it. The restore also puts back the line cap.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        for (int leg = 0; leg < 4; leg++) {
            double a = side * (0.5 + leg * 0.32);
            cairo_move_to(cr, side * s * 0.4, s * (0.05 + leg * 0.1));
            cairo_line_to(cr, side * s * 0.9, s * (0.1 + leg * 0.2) + std::sin(a) * 2);
            cairo_line_to(cr, side * s * 1.15, s * (0.35 + leg * 0.22));
        }
        stroke_hex(cr, scale_hex(shell, 0.7), s * 0.1);
        cairo_move_to(cr, side * s * 0.3, -s * 0.3);
        cairo_line_to(cr, side * s * 0.6, -s * 0.7);
        stroke_hex(cr, scale_hex(shell, 0.7), s * 0.14);
        path_ellipse_turned(cr, side * s * 0.62, -s * 0.86, s * 0.24, s * 0.15, side * 0.8);
        fill_outlined(cr, shell, scale_hex(shell, 0.45), 1);
    }
    // Six corners as x, y pairs, going round the shell. path_polygon is given the number of
    // points, 6, not the number of values, 12.
    double carapace[] = {-s * 0.62, -s * 0.2, -s * 0.3, -s * 0.5, s * 0.3, -s * 0.5, s * 0.62, -s * 0.2, s * 0.4, s * 0.42, -s * 0.4, s * 0.42};
    path_polygon(cr, carapace, 6);
    set_radial(cr, -s * 0.15, -s * 0.2, 0, 0, 0, s * 0.7, {{0, mix_hex(shell, 0xffffff, 0.35)}, {1, shell}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(shell, 0.45), 1.2);
    for (int side = -1; side <= 1; side += 2)
        fill_disc(cr, side * s * 0.16, -s * 0.5, s * 0.06, 0x1a1a1a);
    cairo_restore(cr);
}

// A winkle or a whelk shell, a spiral on a cone; with a hermit crab peeping.
void shell(cairo_t *cr, double x, double y, double s, double turn, uint32_t colour, bool hermit)
{
    // The animal is drawn for a shell lying along x, with the hermit crab looking out at the
    // negative end. Its legs start at -0.9s, inside the shell's ellipse, so they must be painted
    // before the shell to seem to come out of it.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    if (hermit) {
        for (int leg = 0; leg < 3; leg++) {
            cairo_move_to(cr, -s * 0.9, 0);
            cairo_line_to(cr, -s * 1.4, (leg - 1) * s * 0.35);
        }
        stroke_hex(cr, 0xd8603a, s * 0.12);
        path_ellipse(cr, -s * 1.15, -s * 0.35, s * 0.28, s * 0.16);
        fill_outlined(cr, 0xe8703a, 0x7a2a0a, 0.8);
    }
    path_ellipse(cr, 0, 0, s, s * 0.7);
    fill_outlined(cr, colour, scale_hex(colour, 0.5), 1);
    cairo_new_path(cr);
    // Two turns of a shrinking spiral round a point 0.25s to the right. The radius falls from
    // 0.85s to about 0.1s, since exp(-4π / 6) is 0.12. The path is emptied first because
    // cairo_line_to with no current point acts as a move; with one left over it would draw a stray
    // line to the spiral.
    for (double t = 0; t < 4 * M_PI; t += 0.2) {
        double rr = s * 0.85 * std::exp(-t / 6.0);
        cairo_line_to(cr, s * 0.25 + std::cos(t) * rr * 0.8, std::sin(t) * rr * 0.6);
    }
    stroke_hex(cr, scale_hex(colour, 0.55), 1);
    cairo_restore(cr);
}

// A goby or a blenny, mottled brown, resting on the sand.
void little_fish(cairo_t *cr, double x, double y, double s, double turn, uint32_t colour)
{
    // Drawn with the head towards positive x and turned afterwards. The tail goes first, so that
    // the body, which reaches back to -s, covers the tail's point at -0.9s.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    double tail[] = {-s * 0.9, 0, -s * 1.3, -s * 0.28, -s * 1.3, s * 0.28};
    path_polygon(cr, tail, 3);
    fill_hex(cr, scale_hex(colour, 0.8));
    path_ellipse(cr, 0, 0, s, s * 0.28);
    fill_outlined(cr, colour, scale_hex(colour, 0.5), 0.8);
    for (int spot = 0; spot < 4; spot++)
        fill_disc(cr, -s * 0.5 + spot * s * 0.3, 0, s * 0.08, scale_hex(colour, 0.6));
    fill_disc(cr, s * 0.65, -s * 0.1, s * 0.09, 0x1a1a1a);
    cairo_restore(cr);
}

void shrimp(cairo_t *cr, double x, double y, double s, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    // With y growing downwards, the sweep from 0.9π to 2.1π passes over the top, so the thick
    // stroke becomes an arched back of 216 degrees. The head is at the right end, where the
    // feelers and the eye are placed.
    cairo_arc(cr, 0, 0, s, M_PI * 0.9, M_PI * 2.1);
    stroke_hex(cr, 0xe8c8b0, s * 0.35, 0.8);
    for (int f = 0; f < 2; f++) {
        cairo_move_to(cr, s * 0.95, -s * 0.1);
        cairo_curve_to(cr, s * 1.6, -s * 0.6, s * 2.2, -s * (0.2 + f * 0.4), s * 2.6, -s * (0.1 + f * 0.6));
    }
    stroke_hex(cr, 0xc8a890, 0.7);
    fill_disc(cr, s * 0.9, -s * 0.15, s * 0.12, 0x1a1a1a);
    cairo_restore(cr);
}

} // namespace

void rock_pool(cairo_t *cr, pic_rng &r)
{
    // The rocks: slabs of slate, granite and sandstone with dark clefts.
    set_hex(cr, 0x2e2822);
    cairo_paint(cr);
    static const uint32_t stone[] = {0x8a7e70, 0xa08a68, 0x6e7278, 0x9a8070, 0x7a6a5a, 0xb09a7a};
    // Rows 86 apart and columns 100 apart, odd rows moved by half a column so the joints don't
    // line up. Later slabs overlap earlier ones, and the dark ground painted first shows through
    // wherever they leave a gap.
    for (int j = 0; j < 8; j++)
        for (int i = 0; i < 9; i++) {
            double x = i * 100 + (j % 2) * 50 + rng_real(r, -25, 25), y = j * 86 + rng_real(r, -15, 15);
            double rx = rng_real(r, 52, 78), ry = rng_real(r, 42, 62);
            // Picks stone so that close neighbours differ. One column on adds 2 and one row down
            // adds 3, and the random 0 or 1 can change that step by one at most, so the index
            // differs by 1 to 4 and never by a multiple of 6.
            uint32_t c = stone[(i * 2 + j * 3 + rng_int(r, 0, 1)) % 6];
            path_blob(cr, x, y, rx, ry, 9, 0.22, r);
            set_linear(cr, x - rx, y - ry, x + rx, y + ry, {{0, mix_hex(c, 0xfff4e0, 0.35)}, {0.55, c}, {1, scale_hex(c, 0.62)}});
            cairo_fill_preserve(cr);
            stroke_hex(cr, 0x3a322a, 2);
            // A crack or two across the slab.
            for (int k = 0; k < 2; k++) {
                // The two ends lie opposite each other across the slab's middle, so half a turn of
                // angles covers all directions. The middle point is pushed aside by up to ten
                // pixels, which puts a kink in the crack.
                double a = rng_real(r, 0, M_PI), len = rng_real(r, 20, 45);
                cairo_move_to(cr, x - std::cos(a) * len, y - std::sin(a) * len);
                cairo_line_to(cr, x + rng_real(r, -10, 10), y + rng_real(r, -10, 10));
                cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
                stroke_hex(cr, scale_hex(c, 0.5), 1.4);
            }
        }
    // What lives on the rocks above the water.
    for (int k = 0; k < 420; k++) {
        // The places are spread over the whole picture, the middle included. What falls where the
        // pool will be is covered when the pool is filled later on.
        double x = rng_real(r, -20, 820), y = rng_real(r, -20, 620);
        switch (k % 7) {
        case 0: barnacles(cr, x, y, 24, 26, r); break;
        case 1: limpet(cr, x, y, rng_real(r, 9, 14)); break;
        // Steps of seven change the parity of k, so this case takes turns: k = 2 gives barnacles,
        // k = 9 mussels, k = 16 barnacles again.
        case 2: if (k % 2) mussels(cr, x, y, 9, r); else barnacles(cr, x, y, 20, 18, r); break;
        case 3: sea_lettuce(cr, x, y, rng_real(r, 16, 26), r); break;
        case 4:
            path_blob(cr, x, y, rng_real(r, 14, 26), rng_real(r, 10, 18), 8, 0.3, r);
            fill_outlined(cr, mix_hex(0xc8809a, 0xb890b0, rng_real(r, 0, 1)), 0x7a4a5a, 0.8);
            break;
        case 5:
            for (int w = 0; w < 5; w++)
                shell(cr, x + rng_real(r, -20, 20), y + rng_real(r, -14, 14), rng_real(r, 4, 6), rng_real(r, 0, 6.3),
                      w % 2 ? 0xc8a030 : 0x5a3a2a, false);
            break;
        default: wrack(cr, x, y, rng_real(r, 22, 30), rng_real(r, 0, 2 * M_PI), 3, r); break;
        }
    }

    // The pool itself: sand and pebbles under clear water, deeper in the middle.
    auto pool = [&](pic_rng &shape) { path_blob(cr, 410, 320, 300, 205, 22, 0.08, shape); };
    // path_blob uses up random numbers, so the same generator would give another outline on the
    // next call. `keep` holds the state from before the first one and is put back before each
    // further call to `pool`; the dark rim, the clip and the last edge line therefore follow one
    // and the same shore.
    pic_rng shape = rng_make(3402), keep = shape;
    r = rng_make(3403); // the pool's own, so the rocks may change without moving it
    pool(shape);
    // Stroked before the water is filled. The fill then covers the inner half of this ten-pixel
    // line and leaves about five pixels of dark edge outside.
    stroke_hex(cr, 0x2a2018, 10);
    shape = keep;
    pool(shape);
    cairo_save(cr);
    set_radial(cr, 410, 330, 20, 410, 320, 300, {{0, 0x2a7a8a}, {0.6, 0x5a9a98}, {1, 0xb8b48a}});
    cairo_fill_preserve(cr);
    // From here to the matching restore everything is cut to the pool, so pebbles, weed and
    // animals may be placed without checking whether they cross the shore.
    cairo_clip(cr);
    // Ripple marks in the sand.
    for (int band = 0; band < 30; band++) {
        double y = 120 + band * 14 + rng_real(r, -3, 3);
        cairo_move_to(cr, 100, y);
        for (double x = 100; x <= 720; x += 20)
            cairo_line_to(cr, x, y + 4 * std::sin(x / 37.0 + band));
        stroke_hex(cr, 0xc8e0d0, 1.5, 0.35);
    }
    static const uint32_t pebble[] = {0xe8e0d0, 0x8a8078, 0xc8a888, 0x6a7a8a, 0xd8d0b0, 0xa8684a};
    for (int p = 0; p < 160; p++) {
        double x = rng_real(r, 110, 710), y = rng_real(r, 120, 520), s = rng_real(r, 4, 13);
        uint32_t c = pebble[rng_int(r, 0, 5)];
        path_ellipse_turned(cr, x, y, s, s * rng_real(r, 0.6, 0.9), rng_real(r, 0, 3.1));
        set_radial(cr, x - s * 0.4, y - s * 0.4, 0, x, y, s, {{0, mix_hex(c, 0xffffff, 0.4)}, {1, c}});
        cairo_fill(cr);
    }
    // Stones on the bottom, crusted pink or grown over with weed.
    static const uint32_t crust[] = {0xd87a9a, 0x6a7a3a, 0x5a5a62, 0xb89a6a, 0xe0a0b8, 0x3a5a3a, 0x8a6a5a};
    for (int b = 0; b < 56; b++) {
        // The square root spreads the stones evenly over the area; a plain random radius would
        // crowd them in the middle. Starting from 0.05 keeps them at least 0.22 of the way out.
        double a = rng_real(r, 0, 2 * M_PI), d = std::sqrt(rng_real(r, 0.05, 1));
        double x = 410 + std::cos(a) * d * 270, y = 320 + std::sin(a) * d * 180, s = rng_real(r, 16, 38);
        uint32_t c = crust[b % 7];
        path_blob(cr, x, y, s, s * 0.75, 9, 0.25, r);
        set_linear(cr, x - s, y - s, x + s, y + s, {{0, mix_hex(c, 0xffffff, 0.3)}, {1, scale_hex(c, 0.6)}});
        cairo_fill(cr);
        if (b % 3 == 0)
            barnacles(cr, x, y, s * 0.6, 8, r);
    }
    // Kelp and thongweed reaching in from the rim, laid flat by the water.
    for (int k = 0; k < 9; k++) {
        // Nine plants about 40 degrees apart, rooted just inside the rim. Adding π to the root's
        // angle turns `dir` back towards the middle of the pool, and the three straps fan out 0.18
        // radian apart.
        double a = k * 2 * M_PI / 9 + rng_real(r, -0.2, 0.2);
        double x = 410 + std::cos(a) * 290, y = 320 + std::sin(a) * 195;
        double len = rng_real(r, 90, 140), dir = a + M_PI + rng_real(r, -0.4, 0.4);
        for (int strap = 0; strap < 3; strap++) {
            double d = dir + (strap - 1) * 0.18, bend = rng_real(r, -0.5, 0.5);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + std::cos(d) * len * 0.4, y + std::sin(d) * len * 0.4,
                           x + std::cos(d + bend) * len * 0.7, y + std::sin(d + bend) * len * 0.7,
                           x + std::cos(d + bend * 1.5) * len, y + std::sin(d + bend * 1.5) * len);
            stroke_hex(cr, k % 3 ? 0x7a6a22 : 0x4a6a2a, k % 3 ? 7 : 4);
        }
    }
    // The pool's people.
    static const struct {
        double x, y;
    } anemones[] = {{200, 200}, {240, 420}, {560, 170}, {640, 380}, {470, 470}, {330, 150}};
    // Matched by index with the positions above. The two lists and the loop's 6 must grow
    // together.
    static const uint32_t anemone_colour[] = {0xc8202a, 0x8a1a2a, 0xe85a3a, 0x3a8a3a, 0xb8302a, 0xd8702a};
    for (int a = 0; a < 6; a++)
        anemone(cr, anemones[a].x, anemones[a].y, rng_real(r, 18, 26), anemone_colour[a], mix_hex(anemone_colour[a], 0xffffff, 0.5));
    snakelocks(cr, 370, 250, 40, r);
    snakelocks(cr, 600, 280, 34, r);
    starfish(cr, 300, 340, 44, 0.3, 0xe86a2a);
    starfish(cr, 520, 230, 30, 1.1, 0x8a3a9a);
    starfish(cr, 420, 420, 26, 2.0, 0xe8a03a);
    urchin(cr, 180, 310, 22);
    urchin(cr, 660, 230, 16);
    crab(cr, 470, 330, 34, 0.4, 0x4a6a2a);
    crab(cr, 260, 470, 22, -0.6, 0xc8502a);
    shell(cr, 560, 440, 14, 0.8, 0xd8c0a0, true);
    shell(cr, 330, 230, 12, -1.2, 0xe8a060, true);
    little_fish(cr, 390, 180, 24, 0.2, 0x9a7a4a);
    little_fish(cr, 610, 330, 20, 2.6, 0x8a8a5a);
    little_fish(cr, 210, 370, 18, -0.9, 0xa86a3a);
    shell(cr, 385, 138, 13, 2.6, 0xb8a0d0, true);
    anemone(cr, 425, 498, 17, 0xa8182a, 0xf0a0a0);
    little_fish(cr, 470, 150, 17, 3.0, 0x7a6a4a);
    starfish(cr, 350, 470, 20, 0.7, 0xd84a5a);
    shrimp(cr, 520, 380, 9, 0.5);
    shrimp(cr, 430, 270, 8, -2.2);
    shrimp(cr, 250, 260, 7, 1.6);
    // The water over it all: a cool tint, deeper at the rim's shadow, and
    // the sky's light lying on the surface.
    set_radial_rgba(cr, 410, 320, 60, 410, 320, 320, {{0, 0.05, 0.3, 0.45, 0.12}, {0.8, 0.05, 0.3, 0.4, 0.1}, {1, 0.05, 0.15, 0.2, 0.55}});
    // A paint has no path of its own and fills the whole clip, so it is the pool's clip that keeps
    // the tint off the rocks.
    cairo_paint(cr);
    for (int g = 0; g < 14; g++) {
        double x = rng_real(r, 160, 640), y = rng_real(r, 140, 500), w = rng_real(r, 30, 80);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w * 0.3, y - 6, x + w * 0.7, y + 6, x + w, y);
        stroke_hex(cr, 0xffffff, rng_real(r, 1.5, 3), 0.45);
    }
    // Lifts the clip, so that the shore line can be stroked at its full width and the things on
    // the rim drawn outside the pool.
    cairo_restore(cr);
    shape = keep;
    pool(shape);
    stroke_hex(cr, 0x4a3e30, 3);

    // A crab out on the rocks, a gull's feather and a piece of sea glass.
    crab(cr, 66, 262, 20, -0.3, 0x6a5a2a);
    cairo_move_to(cr, 66, 596);
    cairo_curve_to(cr, 80, 570, 120, 556, 156, 566);
    cairo_curve_to(cr, 124, 578, 96, 590, 66, 596);
    fill_outlined(cr, 0xf0f0ec, 0x9a9a98, 1);
    cairo_move_to(cr, 60, 600);
    cairo_curve_to(cr, 90, 580, 120, 568, 156, 566);
    stroke_hex(cr, 0x8a8a88, 1.5);
    for (double t : {0.3, 0.5, 0.7}) {
        double fx = 66 + 90 * t, fy = 594 - 28 * t;
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx - 4, fy - 9);
    }
    stroke_hex(cr, 0x7a7a78, 1);
    path_blob(cr, 30, 420, 10, 7, 6, 0.3, r);
    fill_outlined(cr, 0x7ac8b8, 0x3a8a7a, 1);
    // The child's things on the rim: a red bucket with a crab in it, the net
    // laid across the rocks, a spade.
    double bx = 700, by = 520;
    // The outer disc is 52 in radius and the water 42, leaving a ten-pixel wall. The handle's
    // control points are 80 above the bucket's middle, which brings the curve itself 60 above it.
    cairo_arc(cr, bx, by, 52, 0, 2 * M_PI);
    fill_outlined(cr, 0xd82a2a, 0x6a0a0a, 2);
    cairo_arc(cr, bx, by, 42, 0, 2 * M_PI);
    set_radial(cr, bx - 10, by - 10, 0, bx, by, 42, {{0, 0x8ac8c8}, {1, 0x3a7a8a}});
    cairo_fill(cr);
    crab(cr, bx + 4, by + 4, 16, 2.2, 0x5a7a2a);
    cairo_move_to(cr, bx - 52, by);
    cairo_curve_to(cr, bx - 60, by - 80, bx + 60, by - 80, bx + 52, by);
    stroke_hex(cr, 0xe8e8e8, 3);
    cairo_move_to(cr, 40, 90);
    cairo_line_to(cr, 180, 160);
    stroke_hex(cr, 0xd8b860, 6);
    cairo_arc(cr, 205, 172, 30, 0, 2 * M_PI);
    cairo_save(cr);
    // The circle becomes the clip and also stays as the path, so the next stroke draws the hoop,
    // of which the inner half shows. The mesh lines then run past the circle on all sides and are
    // cut off by it.
    cairo_clip_preserve(cr);
    stroke_hex(cr, 0x2a8ae8, 4);
    for (double t = -40; t < 40; t += 6) {
        cairo_move_to(cr, 205 + t, 140);
        cairo_line_to(cr, 205 + t, 205);
        cairo_move_to(cr, 170, 172 + t);
        cairo_line_to(cr, 240, 172 + t);
    }
    stroke_hex(cr, 0xf8e050, 1.2);
    cairo_restore(cr);
    cairo_move_to(cr, 90, 560);
    cairo_line_to(cr, 150, 480);
    stroke_hex(cr, 0xe8e0d0, 7);
    double blade[] = {140, 470, 172, 430, 196, 452, 162, 494};
    path_polygon(cr, blade, 4);
    fill_outlined(cr, 0x2a9ae8, 0x0a4a8a, 1.5);
}

} // namespace grafika
