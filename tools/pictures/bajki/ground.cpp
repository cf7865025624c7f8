// Fills, colours and the busy backgrounds (skies, meadows, water, walls) of
// the children's scenes. Backgrounds carry many small shapes of varied
// colour so that no part of a picture is a plain area.
#include "bajki.h"
#include <array>
#include <vector>
#include <algorithm>

namespace bajki {

// Hue is free, but saturation stays at 0.55 or more and value at 0.85 or more, so the result is a
// bright colour and not a grey or a dark one. Each call takes three numbers from r, so an added
// call shifts whatever is drawn from the same generator afterwards.
uint32_t candy(pic_rng &r)
{
    return hsv_hex(rng_real(r, 0, 360), rng_real(r, 0.55, 0.9), rng_real(r, 0.85, 1.0));
}

// The 4 is the last index of the five entries; a colour added to the table is picked only if this
// bound grows with it.
uint32_t shell_colour(pic_rng &r)
{
    const uint32_t shells[] = {0xfff0e0, 0xf8d0c0, 0xe8c8a0, 0xf0e0d0, 0xf0b8a8};
    return shells[rng_int(r, 0, 4)];
}

// One signed draw decides both direction and strength: with amount 0.22, a draw of 0.1 lightens by
// 0.1 and a draw of -0.1 darkens by 0.1. The amount has to be zero or positive to keep the range
// the right way round.
uint32_t vary(pic_rng &r, uint32_t c, double amount)
{
    double t = rng_real(r, -amount, amount);
    return t > 0 ? lighter(c, t) : darker(c, -t);
}

// Finishes the outline for shaded and flat, which fill with the path preserved. The path is used
// up either way: a zero width draws nothing, but still has to drop the path, or it would be filled
// again together with the next shape.
static void stroke_ink(cairo_t *cr, double w)
{
    if (w <= 0) {
        cairo_new_path(cr);
        return;
    }
    set_hex(cr, ink);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Works on the current path, which the caller builds first, and leaves none behind. The gradient
// is fitted to that path's own extents, so a small berry and a wide hill both run from light to
// dark over their full height.
void shaded(cairo_t *cr, uint32_t c, double w)
{
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    // The axis leans right by 30 percent of the width, which puts the light at the upper left. For
    // a shape 100 wide and 50 high at the origin it runs from (0, 0) to (30, 50).
    cairo_pattern_t *p = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.3, y1);
    uint32_t top = lighter(c, 0.35), bottom = darker(c, 0.18);
    add_stop(p, 0, top);
    add_stop(p, 0.45, c);
    add_stop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference while the pattern is its source, so only the local one
    // is given up here.
    cairo_pattern_destroy(p);
    stroke_ink(cr, w);
}

// Same contract as shaded, with one even colour: the path must be ready beforehand and is gone
// afterwards.
void flat(cairo_t *cr, uint32_t c, double w)
{
    set_hex(cr, c);
    cairo_fill_preserve(cr);
    stroke_ink(cr, w);
}

void fill_only(cairo_t *cr, uint32_t c, double alpha)
{
    set_hex(cr, c, alpha);
    cairo_fill(cr);
}

// Pass w as 0 for a shape without an ink outline, as the berries in meadow_detail do.
void blob(cairo_t *cr, double x, double y, double rx, double ry, uint32_t c, double w)
{
    path_ellipse(cr, x, y, rx, ry);
    shaded(cr, c, w);
}

// Expects no path to be pending, because the stroke would take in whatever was there along with
// this segment. The colour, width and round cap stay set on the context afterwards.
void line(cairo_t *cr, double x0, double y0, double x1, double y1, uint32_t c, double w)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set_hex(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The ink goes down first and 5 wider, so the coloured line on top leaves a rim of 2.5 on either
// side. A tube of width 10 lies on an ink line of 15.
void tube(cairo_t *cr, double x0, double y0, double x1, double y1, uint32_t c, double w)
{
    line(cr, x0, y0, x1, y1, ink, w + 5);
    line(cr, x0, y0, x1, y1, c, w);
}

static void vertical_gradient(cairo_t *cr, double y0, double y1, uint32_t top, uint32_t bottom)
{
    cairo_pattern_t *p = cairo_pattern_create_linear(0, y0, 0, y1);
    add_stop(p, 0, top);
    add_stop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, y0, 800, y1 - y0);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// n is a divisor and must be at least 1. The stripes are not clipped to y0..y1: with a stripe
// height of 70 and amp 28 the last one can reach nearly 28 below y1, so what lies beneath should
// be painted afterwards.
void bands(cairo_t *cr, pic_rng &r, double y0, double y1, uint32_t top, uint32_t bottom, int n, double amp, double contrast)
{
    // wavy stripes of alternating shade: every stretch of the area gets its own
    // pattern of edges, yet the whole still reads as one soft surface
    vertical_gradient(cr, y0, y1, top, bottom);
    double h = (y1 - y0) / n;
    for (int i = 0; i < n; i++) {
        // Two sines of different wavelength are added, one about 450 to 1050 units long and the
        // other about 210 to 370, so the wave does not visibly repeat across the 800 of the
        // picture.
        double f1 = rng_real(r, 0.006, 0.014), f2 = rng_real(r, 0.017, 0.03);
        double p1 = rng_real(r, 0, 6.3), p2 = rng_real(r, 0, 6.3);
        double yt = y0 + i * h + h * 0.15, band = h * rng_real(r, 0.45, 0.65);
        double t = (i + 0.5) / n;
        uint32_t base = mix_hex(top, bottom, t);
        // The shade is taken from the gradient's colour at the middle of this stripe, so the
        // stripes follow the gradient down. Dark ones are held weaker: contrast 0.2 lightens odd
        // stripes by 0.2 and darkens even ones by 0.12.
        uint32_t c = i % 2 ? lighter(base, contrast) : darker(base, contrast * 0.6);
        cairo_move_to(cr, -10, yt);
        for (int x = -10; x <= 810; x += 10)
            cairo_line_to(cr, x, yt + amp * std::sin(x * f1 + p1) + amp * 0.5 * std::sin(x * f2 + p2));
        // The lower edge runs back from right to left so that the outline closes without crossing
        // itself. Its shifted phases make the stripe swell and thin along its length.
        for (int x = 810; x >= -10; x -= 10)
            cairo_line_to(cr, x, yt + band + amp * std::sin(x * f1 + p1 + 1.3) + amp * 0.5 * std::sin(x * f2 + p2 + 0.7));
        cairo_close_path(cr);
        fill_only(cr, c);
    }
}

// Seeds a generator of its own from the two colours, so the same pair gives the same sky at a
// given height, and the caller's random sequence is left untouched.
void sky(cairo_t *cr, uint32_t top, uint32_t bottom, double y1)
{
    pic_rng r = rng_make(top * 31 + bottom);
    // About one stripe for each 70 units: a sky of 420 gets 6, and one of 100 would get 1 but is
    // raised to 2.
    bands(cr, r, 0, y1, top, bottom, std::max(2, (int)(y1 / 70)), 28, 0.2);
    // a warm glow on one side tells the left of the sky from the right
    cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, 800, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.85, 0.6, 0.32);
    // The warm tint has faded out by x = 480; from there a faint violet grows towards the right
    // edge.
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1.0, 0.85, 0.6, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.4, 1.0, 0.18);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, 800, y1);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Paints the strip down to y1 in colour a and lays rays of colour b over it as thin triangles from
// (cx, cy). Their length of 1500 exceeds the 1000 diagonal of an 800 by 600 picture, so from a
// centre inside it the tips stay out of sight.
void sunburst(cairo_t *cr, double cx, double cy, uint32_t a, uint32_t b, int rays, double y1)
{
    set_hex(cr, a);
    cairo_rectangle(cr, 0, 0, 800, y1);
    cairo_fill(cr);
    // A clip can only be narrowed, not widened, so the state is saved here and the restore at the
    // end lifts the clip for later drawing.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 800, y1);
    cairo_clip(cr);
    set_hex(cr, b);
    // The widths cycle through three sizes. With 12 rays the sectors are 30 degrees, and the rays
    // take 9, 12.75 and 16.5 degrees of them, so neighbours do not touch.
    for (int i = 0; i < rays; i++) {
        // rays widen a little as they turn, so no two look the same
        double a0 = 2 * M_PI * i / rays, a1 = a0 + M_PI / rays * (0.6 + 0.5 * (i % 3) / 2.0);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 1500 * std::cos(a0), cy + 1500 * std::sin(a0));
        cairo_line_to(cr, cx + 1500 * std::cos(a1), cy + 1500 * std::sin(a1));
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// waves counts the full swings across the 800 units, and a positive sine raises the ground. The
// second wave, 2.3 times as fast, breaks the regularity: with waves 1 and phase 0, the ground at x
// = 200 stands at y - 0.65 * amp instead of y - amp.
void hill(cairo_t *cr, double y, double amp, double phase, double waves, uint32_t c, double y_end)
{
    // The outline starts and ends 10 beyond the sides and 10 below y_end, which keeps the ink on
    // the straight edges out of the picture when y_end is its bottom.
    cairo_move_to(cr, -10, y_end + 10);
    for (int x = -10; x <= 810; x += 10) {
        double t = x / 800.0 * waves * 2 * M_PI + phase;
        cairo_line_to(cr, x, y - amp * std::sin(t) - amp * 0.35 * std::sin(2.3 * t + 1.0));
    }
    cairo_line_to(cr, 810, y_end + 10);
    cairo_close_path(cr);
    shaded(cr, c, 3);
}

// The places where the scene's characters will stand: meadows grow no
// flowers or tufts there, so none stand in front of a character. Like the
// season below, it belongs to the scene being drawn, and the generator draws
// two scenes at once on two threads: each thread keeps its own.
static thread_local std::vector<std::array<double, 4>> clear_areas;
// Meadows of autumn scatter fallen leaves where summer's have flowers.
static thread_local bool meadow_in_autumn = false;
// The setting holds for every later meadow on this thread until it is changed, so a scene has to
// set it before its meadow is drawn and cannot count on summer after an autumn scene.
void meadow_season(bool autumn) { meadow_in_autumn = autumn; }

// Areas add up, and must be given before the ground is painted, since they are only looked up
// while plants are being placed. The corners go smaller first: with x0 greater than x1 no point
// would match.
void keep_clear(double x0, double y0, double x1, double y1) { clear_areas.push_back({x0, y0, x1, y1}); }
// Empties the list of the calling thread only. Without it, areas of an earlier scene on that
// thread would leave bare patches in the next one.
void keep_clear_none() { clear_areas.clear(); }

// Tests only the point a plant is rooted at, edges included. A plant rooted just outside can still
// lean over the area, so areas need some margin.
static bool kept_clear(double x, double y)
{
    for (const auto &a : clear_areas)
        if (x >= a[0] && x <= a[2] && y >= a[1] && y <= a[3])
            return true;
    return false;
}

// Each scattered point draws k from 0 to 11: three values give tufts, five flowers or fallen
// leaves, one a stone, one a tulip or leaf, and two a bush with berries.
void meadow_detail(cairo_t *cr, pic_rng &r, double y0, double y1, double step, uint32_t grass)
{
    scatter(r, 0, y0, 800, y1, step, [&](double x, double y) {
        int k = rng_int(r, 0, 11);
        if (kept_clear(x, y))
            return;
        // Plants grow from 0.8 at the far edge to about 1.4 at the near one, which gives depth.
        // The added 1 keeps the division valid when y0 equals y1.
        double s = 0.8 + 0.6 * (y - y0) / (y1 - y0 + 1);
        if (k < 3) {
            // a tuft of grass
            for (int i = -2; i <= 2; i++)
                line(cr, x + i * 3 * s, y, x + i * 7 * s, y - (15 + 5 * (i & 1)) * s, darker(grass, 0.35), 2.2);
        } else if (k < 8) {
            // Petal and kind are drawn before the season is looked at, even though autumn has no
            // use for the petal. Both seasons thus take the same numbers, and the rest of the
            // picture keeps its layout when the season changes.
            uint32_t petal = candy(r);
            int kind = rng_int(r, 0, 2);
            if (meadow_in_autumn) { // fallen leaves, and now and then a toadstool
                static const uint32_t fallen[] = {0xff8a20, 0xe84a2a, 0xffc030, 0xc87030, 0xa07a30};
                // Chance is taken from the position instead of the generator, for the same reason.
                // At x = 100, y = 500 the sum is 1200, divisible by 4, so a point with k of 7 gets
                // a toadstool, with the brown cap because 100 is even.
                if (k == 7 && (int)(x * 7 + y) % 4 == 0)
                    mushroom(cr, x, y, 0.45 * s, (int)x % 2 ? 0xe8302a : 0xa85a2a);
                else
                    leaf(cr, x, y - 3, 0.9 * s, kind * 1.9 + x * 0.01, fallen[(int)(x + y) % 5]);
            } else {
                flower(cr, x, y, 1.1 * s, petal, k % 2 ? 0xffdd33 : 0xff8a3a, kind);
            }
        } else if (k < 9) {
            path_ellipse(cr, x, y, 11 * s, 6 * s);
            flat(cr, vary(r, 0xa89c8c, 0.2), 1.5);
        } else if (k < 10) {
            uint32_t petal = candy(r);
            if (meadow_in_autumn)
                leaf(cr, x, y - 3, 0.8 * s, x * 0.02, 0xd86a2a);
            else
                tulip(cr, x, y, 0.6 * s, petal);
        } else {
            blob(cr, x, y - 5 * s, 15 * s, 10 * s, mix_hex(grass, 0x2a7a2a, 0.4), 1.5);
            blob(cr, x - 5 * s, y - 8 * s, 2.5 * s, 2.5 * s, candy(r), 0);
            blob(cr, x + 6 * s, y - 6 * s, 2.5 * s, 2.5 * s, candy(r), 0);
        }
    });
}

// Rolling bands of the five tones from y0 down, each edged in `edge`: the
// lie of a field, a forest floor or a yard.
static void rolling_bands(cairo_t *cr, pic_rng &r, double y0, const uint32_t tones[5], uint32_t edge)
{
    // One band for about 45 units, at least three: a ground starting at 330 has 270 units and gets
    // 6.
    int n = std::max(3, (int)((600 - y0) / 45));
    for (int i = 0; i < n; i++) {
        double yt = y0 + (600 - y0) * i / n;
        double f1 = rng_real(r, 0.006, 0.013), f2 = rng_real(r, 0.018, 0.03), p1 = rng_real(r, 0, 6.3), p2 = rng_real(r, 0, 6.3);
        // Waves rise from 10 at the horizon to nearly 24 close by, as near ground looks rougher.
        double amp = 10 + 14 * i / (double)n;
        cairo_move_to(cr, -10, 610);
        for (int x = -10; x <= 810; x += 10)
            cairo_line_to(cr, x, yt + amp * std::sin(x * f1 + p1) + amp * 0.6 * std::sin(x * f2 + p2));
        cairo_line_to(cr, 810, 610);
        cairo_close_path(cr);
        // The index runs 1, 3, 0, 2, 4 and starts over, so all five tones are used before one
        // returns and neighbouring bands differ.
        set_hex(cr, tones[(i * 2 + 1) % 5]);
        cairo_fill_preserve(cr);
        // The filled outline is dropped and the crest alone is traced again, so that the edge
        // colour does not run down the sides and along the bottom.
        cairo_new_path(cr);
        for (int x = -10; x <= 810; x += 10)
            cairo_line_to(cr, x, yt + amp * std::sin(x * f1 + p1) + amp * 0.6 * std::sin(x * f2 + p2));
        set_hex(cr, edge);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void meadow(cairo_t *cr, pic_rng &r, double y0, uint32_t grass)
{
    const uint32_t tones[] = {grass, mix_hex(grass, 0xe8e040, 0.3), darker(grass, 0.14), mix_hex(grass, 0x2a9a7a, 0.3),
                              lighter(grass, 0.18)};
    rolling_bands(cr, r, y0, tones, darker(grass, 0.3));
    meadow_detail(cr, r, y0 + 10, 600, 44, grass);
}

// y0 must lie above 600, since the depth scale divides by the difference. Unlike meadow, this
// ground does not consult the areas given to keep_clear.
void lawn(cairo_t *cr, pic_rng &r, double y0, uint32_t grass)
{
    // mown stripes that widen towards the viewer
    vertical_gradient(cr, y0, 600, lighter(grass, 0.1), darker(grass, 0.08));
    // Ten stripes, each 70 wide at the top with a gap of 70. Distances from x = 400 grow 2.6 times
    // by the bottom, so the stripe from 400 to 470 ends at 400 to 582. Starting at -6 and going on
    // to 12 fills the width at both ends.
    for (int i = -6; i < 14; i += 2) {
        double top0 = 400 + i * 70, top1 = top0 + 70;
        cairo_move_to(cr, top0, y0);
        cairo_line_to(cr, top1, y0);
        cairo_line_to(cr, 400 + (top1 - 400) * 2.6, 600);
        cairo_line_to(cr, 400 + (top0 - 400) * 2.6, 600);
        cairo_close_path(cr);
        fill_only(cr, lighter(grass, 0.16));
    }
    line(cr, -10, y0, 810, y0, darker(grass, 0.3), 2);
    // daisies, clover, dandelions, tufts and the odd pebble
    scatter(r, 0, y0 + 12, 800, 600, 40, [&](double x, double y) {
        double s = 0.7 + 0.6 * (y - y0) / (600 - y0);
        int k = rng_int(r, 0, 7);
        if (k < 3) {
            flower(cr, x, y, 0.7 * s, 0xffffff, 0xffd020, 2);
        } else if (k == 3) {
            // Steps of 2.1 radians are close to a third of a turn, which sets the three leaves
            // evenly round the point.
            for (int i = 0; i < 3; i++) blob(cr, x + 5 * s * std::cos(i * 2.1), y - 5 * s * std::sin(i * 2.1), 4.5 * s, 4.5 * s, darker(grass, 0.25), 1);
        } else if (k == 4) {
            flower(cr, x, y, 0.6 * s, 0xffd020, 0xffb000, 1);
        } else if (k < 7) {
            for (int i = -2; i <= 2; i++)
                line(cr, x + i * 3 * s, y, x + i * 6 * s, y - (12 + 4 * (i & 1)) * s, darker(grass, 0.35), 2);
        } else {
            path_ellipse(cr, x, y, 7 * s, 4.5 * s);
            flat(cr, vary(r, 0xa89c8c, 0.2), 1.2);
        }
    });
}

// A tuft of grass blades of colour c, taller when tall.
static void tuft(cairo_t *cr, double x, double y, double s, uint32_t c, double tall)
{
    for (int i = -2; i <= 2; i++)
        line(cr, x + i * 3 * s, y, x + i * 7 * s * (0.6 + 0.2 * tall), y - (15 + 5 * (i & 1)) * s * tall, c, 2.2);
}

// A fern: a curved stem with paired leaflets getting smaller to its tip.
static void fern(cairo_t *cr, double x, double y, double s, uint32_t c, double lean)
{
    for (int side = -1; side <= 1; side += 2) {
        double bx = x, by = y;
        for (int i = 0; i < 6; i++) {
            double t = i / 6.0, nx = x + lean * 30 * s * t * t + side * 12 * s * t, ny = y - 34 * s * t;
            line(cr, bx, by, nx, ny, darker(c, 0.3), 2);
            // Leaflets shrink with 1 - t, and the added 2 keeps the last ones visible: at scale 1
            // they go from 9 long at the root to about 3.2 at the top.
            path_ellipse_turned(cr, nx + side * 7 * s * (1 - t), ny, 7 * s * (1 - t) + 2, 2.6 * s, side * 0.5);
            flat(cr, c, 1.2);
            bx = nx, by = ny;
        }
    }
}

static void pebbles(cairo_t *cr, pic_rng &r, double x, double y, double s)
{
    static const uint32_t stone[] = {0xb8b0a8, 0x9a9a9a, 0xd0c0a8, 0x8a8478, 0xc8c8d0};
    // The middle stone is larger and sits a little lower than its neighbours, so the three read as
    // a heap and not as a row.
    for (int i = 0; i < 3; i++) {
        path_ellipse(cr, x + (i - 1) * 10 * s, y + (i % 2) * 4 * s, (6 + 2 * (i % 2)) * s, 4 * s);
        flat(cr, stone[rng_int(r, 0, 4)], 1.2);
    }
}

// A ploughed field is painted in full by its own branch, which returns early. The other kinds
// share the rolling bands and differ in their tones and in what is scattered on top. y0 must lie
// above 600.
void ground(cairo_t *cr, pic_rng &r, double y0, uint32_t c, ground_kind kind)
{
    if (kind == ploughed_field) {
        // furrows running off to the horizon, a row of green shoots on each ridge
        vertical_gradient(cr, y0, 600, lighter(c, 0.08), darker(c, 0.1));
        // One shift for all furrows, up to a full spacing of 38, so that fields differ without
        // disturbing the even rows.
        double offset = rng_real(r, 0, 38);
        for (int i = -14; i <= 14; i++) {
            // Top and bottom share the same distance from x = 400, scaled by 3.2 at the bottom, so
            // all furrows seem to meet at one point beyond the horizon. With no offset, furrow 1
            // runs from 438 to 521.6.
            double top = 400 + i * 38 + offset, bottom = 400 + (i * 38 + offset) * 3.2;
            bool shoots = rng_int(r, 0, 3) > 0;
            cairo_move_to(cr, top, y0);
            cairo_line_to(cr, top + 14, y0);
            cairo_line_to(cr, bottom + 14 * 3.2, 600);
            cairo_line_to(cr, bottom, 600);
            cairo_close_path(cr);
            fill_only(cr, darker(c, 0.22));
            // The furrow takes the first 14 units of its 38, so 33 lies on the ridge beside it.
            // The bottom uses the same 3.2 as the furrow, which keeps the shoots in line with it.
            double mid = top + 33, midb = bottom + 33 * 3.2;
            for (double t = 0.06; t < 1; t += 0.09 + 0.06 * (1 - t)) {
                double x = mid + (midb - mid) * t, y = y0 + (600 - y0) * t, s = 0.5 + 0.9 * t;
                if (!shoots || x < -10 || x > 810 || kept_clear(x, y))
                    continue;
                path_ellipse_turned(cr, x - 4 * s, y - 4 * s, 5 * s, 2.4 * s, 0.6);
                flat(cr, 0x6ac040, 1);
                path_ellipse_turned(cr, x + 4 * s, y - 4 * s, 5 * s, 2.4 * s, -0.6);
                flat(cr, 0x6ac040, 1);
            }
        }
        // clods, stones and the odd cabbage left at a furrow's end
        scatter(r, 0, y0 + 16, 800, 600, 46, [&](double x, double y) {
            double s = 0.6 + 0.8 * (y - y0) / (600 - y0);
            // Values 4 and 5 leave a third of the points bare, so the furrows stay visible.
            int k = rng_int(r, 0, 5);
            if (kept_clear(x, y) || k > 3)
                return;
            if (k < 2) blob(cr, x, y, 9 * s, 5 * s, darker(c, 0.1 + 0.1 * k), 1.3);
            else if (k == 2) pebbles(cr, r, x, y, s);
            else vegetable(cr, x, y + 4 * s, 0.4 * s, 1);
        });
        line(cr, -10, y0, 810, y0, darker(c, 0.35), 2);
        return;
    }
    uint32_t tones[5];
    // The second soil colour, drawn from c so that it suits any ground: greener for a farmyard,
    // browner for the rest. The five tones below are built from c and this one, and must fill the
    // whole array that rolling_bands cycles through.
    uint32_t earth = kind == farmyard ? mix_hex(c, 0x8aa04a, 0.4) : mix_hex(c, 0x7a5a3a, 0.35);
    tones[0] = c;
    tones[1] = mix_hex(c, earth, 0.5);
    tones[2] = darker(c, kind == farmyard ? 0.16 : 0.12);
    tones[3] = kind == pebble_bank ? mix_hex(c, 0xd8c8a0, 0.35) : earth;
    tones[4] = lighter(c, 0.15);
    rolling_bands(cr, r, y0, tones, darker(c, 0.3));
    static const uint32_t litter[] = {0xc87030, 0xa06a30, 0xd8a040, 0x8a5a2a};
    scatter(r, 0, y0 + 10, 800, 600, 40, [&](double x, double y) {
        int k = rng_int(r, 0, 9);
        if (kept_clear(x, y))
            return;
        double s = 0.8 + 0.6 * (y - y0) / (600 - y0 + 1);
        // k runs from 0 to 9, so each value stands for a tenth of the points that are not kept
        // clear, and widening one range in a case takes its share from the next.
        switch (kind) {
        case forest_floor: // ferns, moss-grown stones, pine cones, twigs and old leaves
            // k - 1 gives a lean of -1, 0 or 1, so ferns bend left, stand upright or bend right.
            if (k < 3) fern(cr, x, y, s, mix_hex(c, 0x3aa040, 0.5), k - 1);
            else if (k < 5) leaf(cr, x, y - 3, 0.8 * s, k * 1.7 + x * 0.01, litter[(int)(x + y) % 4]);
            else if (k == 5) {
                path_ellipse(cr, x, y, 14 * s, 8 * s);
                flat(cr, 0x9a9a90, 1.5);
                blob(cr, x - 2 * s, y - 6 * s, 10 * s, 4 * s, 0x5aa040, 1.2);
            } else if (k == 6) {
                path_ellipse_turned(cr, x, y - 5 * s, 5 * s, 8 * s, 0.3);
                flat(cr, 0x8a5a2a, 1.5);
                for (int i = 0; i < 3; i++) line(cr, x - 4 * s, y - (2 + 4 * i) * s, x + 4 * s, y - (4 + 4 * i) * s, 0x5a3a1a, 1.2);
            } else if (k == 7) tube(cr, x - 16 * s, y, x + 16 * s, y - 5 * s, 0x9a6a3a, 5 * s);
            else if (k == 8) {
                // wood anemones, bluebells or a toadstool
                int f = rng_int(r, 0, 2);
                if (f == 2) mushroom(cr, x, y, 0.4 * s, rng_int(r, 0, 1) ? 0xe8302a : 0xd89a3a);
                else flower(cr, x, y, 0.75 * s, f ? 0x8a7aff : 0xffffff, 0xffe040, 1 + f);
            } else tuft(cr, x, y, s, darker(c, 0.3), 1);
            break;
        case savanna: // tall dry grass, boulders and bare cracked earth
            if (k < 4) tuft(cr, x, y, s * 1.1, darker(c, 0.35), 1.8);
            else if (k < 6) {
                path_ellipse(cr, x, y, 18 * s, 6 * s);
                flat(cr, lighter(mix_hex(c, 0xd8b080, 0.6), 0.1), 1.2);
                line(cr, x - 10 * s, y, x, y - 2 * s, darker(c, 0.4), 1.2);
                line(cr, x, y - 2 * s, x + 8 * s, y + 2 * s, darker(c, 0.4), 1.2);
            } else if (k == 6) rock(cr, x, y, 0.45 * s, vary(r, 0xb09a80, 0.15));
            else if (k == 7) blob(cr, x, y - 6 * s, 14 * s, 8 * s, 0x7a8a3a, 1.5);
            else tuft(cr, x, y, s * 0.8, mix_hex(c, 0xffe080, 0.4), 1.2);
            break;
        case farmyard: // trampled earth with straw, spilt grain, puddles and hen tracks
            if (k < 3) {
                for (int i = 0; i < 4; i++) {
                    double a = rng_real(r, -0.6, 0.6);
                    line(cr, x - 10 * s * std::cos(a), y - 10 * s * std::sin(a) + i * 2, x + 10 * s * std::cos(a),
                         y + 10 * s * std::sin(a) + i * 2, i % 2 ? 0xf0d060 : 0xd8b040, 2);
                }
            } else if (k == 3 && rng_int(r, 0, 2) == 0) {
                // Puddles are rare: k must be 3 and a further one-in-three draw must succeed,
                // which makes one point in thirty. The other two thirds of that k become a darker
                // patch of earth.
                path_ellipse(cr, x, y, 20 * s, 7 * s);
                flat(cr, 0x8ab0c8, 1.5);
                path_ellipse(cr, x - 6 * s, y - 2 * s, 7 * s, 2 * s);
                fill_only(cr, 0xd8f0ff);
            } else if (k == 3) {
                blob(cr, x, y, 12 * s, 6 * s, darker(c, 0.15), 1.2);
            } else if (k < 6) {
                // Two prints of three toes fanning out from one point, the second further right
                // and higher, like a step.
                for (int i = 0; i < 2; i++)
                    for (int j = -1; j <= 1; j++)
                        line(cr, x + i * 14 * s, y - i * 6 * s, x + i * 14 * s + j * 5 * s, y - i * 6 * s - 7 * s,
                             darker(c, 0.35), 1.6);
            } else if (k == 6) {
                for (int i = 0; i < 6; i++) blob(cr, x + rng_real(r, -9, 9) * s, y + rng_real(r, -4, 4) * s, 2 * s, 1.5 * s, 0xffd040, 0.8);
            } else if (k == 7) {
                pebbles(cr, r, x, y, s);
            } else if (k == 8) {
                // a dandelion or a daisy by the fence posts
                tuft(cr, x, y, s * 0.7, 0x5a9a3a, 0.8);
                flower(cr, x, y - 4 * s, 0.7 * s, rng_int(r, 0, 1) ? 0xffd020 : 0xffffff, 0xffa020, rng_int(r, 1, 2));
            } else {
                // a dropped feather, white, brown or russet
                static const uint32_t feather[] = {0xffffff, 0xc08040, 0xd05a30, 0x3a3a3a};
                path_ellipse_turned(cr, x, y - 3 * s, 9 * s, 3 * s, rng_real(r, -0.8, 0.8));
                flat(cr, feather[rng_int(r, 0, 3)], 1.2);
            }
            break;
        case pebble_bank: // a stream's bank: pebbles, reeds, forget-me-nots and tufts
            if (k < 3) pebbles(cr, r, x, y, s);
            else if (k == 3) reed(cr, x, y, 0.45 * s);
            else if (k < 6) flower(cr, x, y, 0.55 * s, 0x6a9aff, 0xffe040, 2);
            else if (k == 6) {
                path_ellipse(cr, x, y, 16 * s, 6 * s);
                flat(cr, 0xb8b4a8, 1.5);
            } else tuft(cr, x, y, s, darker(c, 0.35), 1.2);
            break;
        case jungle_floor: // broad leaves, ferns, roots and bright flowers
            if (k < 3) {
                // The paired leaves turn by opposite angles, from 0.8 either way at k = 0 down to
                // 0.2 at k = 2, so the plant is more open or more closed.
                leaf(cr, x - 6 * s, y - 4, 1.6 * s, -0.8 + k * 0.3, mix_hex(c, 0x2a8a3a, 0.4));
                leaf(cr, x + 6 * s, y - 4, 1.4 * s, 0.8 - k * 0.3, lighter(c, 0.15));
            } else if (k < 5) fern(cr, x, y, s * 1.1, lighter(c, 0.1), k - 3.5);
            else if (k == 5) tube(cr, x - 20 * s, y, x + 18 * s, y - 8 * s, 0x8a5a3a, 6 * s);
            else if (k < 8) flower(cr, x, y, 0.9 * s, k == 6 ? 0xff4a6a : 0xffa020, 0xffe040, k - 6);
            else tuft(cr, x, y, s, darker(c, 0.3), 1.4);
            break;
        // Of the kinds used here, ploughed_field has no case because it has returned above.
        default: break;
        }
    });
}

// Lets water paint a rectangle and cuts it to the ellipse. y0 and y1 have to cover the ellipse's
// height, or part of the lake stays unpainted.
void lake(cairo_t *cr, pic_rng &r, double cx, double cy, double rx, double ry, double y0, double y1, uint32_t top,
          uint32_t bottom)
{
    path_ellipse(cr, cx, cy, rx, ry);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    water(cr, r, y0, y1, top, bottom);
    cairo_restore(cr);
    // The path is built anew because the drawing in water has used up the first one. It is stroked
    // after the restore, since the clip would cut away the outer half of the ink.
    path_ellipse(cr, cx, cy, rx, ry);
    set_hex(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Ripples take their colour from the gradient at their own depth, so they stand out near the top
// and the bottom alike: half are lighter than the water there, a third darker and the rest white.
void water(cairo_t *cr, pic_rng &r, double y0, double y1, uint32_t top, uint32_t bottom)
{
    bands(cr, r, y0, y1, top, bottom, std::max(2, (int)((y1 - y0) / 60)), 14, 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    scatter(r, 0, y0 + 6, 800, y1, 36, [&](double x, double y) {
        double w = rng_real(r, 14, 30);
        double t = (y - y0) / (y1 - y0 + 1);
        uint32_t base = mix_hex(top, bottom, t);
        int k = rng_int(r, 0, 5);
        uint32_t c = k < 3 ? lighter(base, 0.5) : k < 5 ? darker(base, 0.3) : 0xffffff;
        cairo_move_to(cr, x - w, y);
        // Two arches of width w meet at (x, y). Control points 9 higher give crests of 6.75, as a
        // curve with level ends reaches three quarters of the way to them.
        cairo_curve_to(cr, x - w / 2, y - 9, x, y - 9, x, y);
        cairo_curve_to(cr, x + w / 2, y - 9, x + w, y - 9, x + w, y);
        set_hex(cr, c);
        cairo_set_line_width(cr, rng_real(r, 4, 6.5));
        cairo_stroke(cr);
    });
}

void deep_water(cairo_t *cr, pic_rng &r, double y0, double y1, uint32_t top, uint32_t bottom)
{
    bands(cr, r, y0, y1, top, bottom, std::max(2, (int)((y1 - y0) / 60)), 14, 0.1);
    // far-off shoals and strings of bubbles fill the blue
    scatter(r, 0, y0 + 10, 800, y1, 70, [&](double x, double y) {
        double t = (y - y0) / (y1 - y0 + 1);
        uint32_t shade = darker(mix_hex(top, bottom, t), 0.25);
        if (rng_int(r, 0, 2)) {
            bool left = rng_int(r, 0, 1);
            for (int i = 0; i < rng_int(r, 3, 6); i++) {
                // The direction is drawn once for the shoal, so its fish swim together. With d = 1
                // the tail lies to the left of the body and the fish faces right.
                double fx = x + rng_real(r, -26, 26), fy = y + rng_real(r, -14, 14), d = left ? -1 : 1;
                path_ellipse(cr, fx, fy, 7, 3.5);
                poly(cr, {fx - d * 6, fy, fx - d * 12, fy - 4, fx - d * 12, fy + 4});
                fill_only(cr, shade);
            }
        } else {
            for (int i = 0; i < 3; i++) bubble(cr, x + i * 4, y - i * 14, 5 - i);
        }
    });
}

// bw and bh must be positive, or the loops would not end. Odd rows start half a brick further left
// so that the joints are staggered: with x0 = 100 and bw = 40 the rows begin at 100 and 80 in
// turn, and the clip trims what sticks out.
void bricks(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double bw, double bh, uint32_t c)
{
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    int row = 0;
    for (double y = y0; y < y1; y += bh, row++)
        for (double x = x0 - (row % 2) * bw / 2; x < x1; x += bw) {
            cairo_rectangle(cr, x, y, bw, bh);
            flat(cr, vary(r, c, 0.22), 1.5);
        }
    cairo_restore(cr);
}

// Every row starts at a random distance left of the wall, so the board ends do not line up between
// rows. Grain and knot are darkened from the board's own tone and thus stay visible on light and
// dark boards. ph must be positive.
void planks(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double ph, uint32_t c)
{
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    for (double y = y0; y < y1; y += ph) {
        double x = x0 - rng_real(r, 0, 150);
        while (x < x1) {
            double w = rng_real(r, 120, 260);
            uint32_t t = vary(r, c, 0.3);
            cairo_rectangle(cr, x, y, w, ph);
            flat(cr, t, 2);
            // grain and a knot
            line(cr, x + 10, y + ph * 0.4, x + w * 0.6, y + ph * 0.45, darker(t, 0.15), 1.5);
            path_ellipse(cr, x + rng_real(r, 0.2, 0.8) * w, y + ph * 0.6, 8, 4);
            fill_only(cr, darker(t, 0.25));
            x += w;
        }
    }
    cairo_restore(cr);
}

void tiles(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double size, uint32_t a, uint32_t b)
{
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    int j = 0;
    for (double y = y0; y < y1; y += size, j++) {
        int i = 0;
        for (double x = x0; x < x1; x += size, i++) {
            cairo_rectangle(cr, x, y, size, size);
            // The sum of column and row alternates along both directions, which gives a
            // chequerboard with b in the upper left corner.
            flat(cr, vary(r, (i + j) % 2 ? a : b, 0.22), 1.5);
            // glaze catches the light along one edge
            double t = rng_real(r, 0.15, 0.45);
            // The glint starts at 15 to 45 percent of the tile and runs for 20 to 40 percent, so
            // it ends by 85 percent and stays on its own tile.
            line(cr, x + size * t, y + size * 0.14, x + size * (t + rng_real(r, 0.2, 0.4)), y + size * 0.14, 0xffffff, 2.5);
        }
    }
    cairo_restore(cr);
}

// The clip has to be in place before the paint, which would otherwise cover the whole picture with
// the joint colour. The stones then leave that colour showing between them.
void cobbles(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double size, uint32_t c)
{
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    set_hex(cr, darker(c, 0.35));
    cairo_paint(cr);
    double h = size * 0.62;
    for (double y = y0; y < y1; y += h) {
        // The step stands in the body because each stone has its own width. For size 40 the rows
        // are 24.8 high and the stones 28 to 54 wide, with gaps of 4 from the inset of 2 on each
        // side.
        for (double x = x0 - rng_real(r, 0, size); x < x1;) {
            double w = size * rng_real(r, 0.7, 1.35);
            path_rounded_rect(cr, x + 2, y + 2, w - 4, h - 4, h * 0.35);
            shaded(cr, vary(r, c, 0.2), 1.5);
            int k = rng_int(r, 0, 9);
            if (k == 0) {
                // grass in the joint
                for (int i = -1; i <= 1; i++) line(cr, x + i * 3, y + h, x + i * 6, y + h - 10, 0x4a9a3a, 2);
            } else if (k == 1) {
                path_ellipse(cr, x + w * 0.6, y + h * 0.55, 4, 3);
                flat(cr, vary(r, 0x9a9a9a, 0.2), 1);
            }
            x += w;
        }
    }
    cairo_restore(cr);
}

void wall(cairo_t *cr, pic_rng &r, double y1, uint32_t base, uint32_t wood)
{
    set_hex(cr, base);
    cairo_rectangle(cr, 0, 0, 800, y1);
    cairo_fill(cr);
    // soft wide stripes above, boarded panelling below a rail
    for (double x = rng_real(r, -40, 0); x < 800; x += 64) {
        cairo_rectangle(cr, x, 0, 26, y1);
        fill_only(cr, darker(base, 0.07));
    }
    // The panelling takes the lowest 110 units, so y1 should be well over 110.
    double dado = y1 - 110;
    for (double x = 0; x < 800; x += 40) {
        cairo_rectangle(cr, x, dado, 40, y1 - dado);
        flat(cr, vary(r, lighter(wood, 0.45), 0.06), 1.5);
    }
    // Drawn last so that it hides the upper edge of the boards, covering 8 above it and 4 below.
    // The ends reach past the picture to keep their outline out of view.
    cairo_rectangle(cr, -5, dado - 8, 810, 12);
    shaded(cr, wood, 2);
}

void sand(cairo_t *cr, pic_rng &r, double y0, double y1, uint32_t c, sand_kind kind)
{
    bands(cr, r, y0, y1, lighter(c, 0.15), darker(c, 0.1), std::max(2, (int)((y1 - y0) / 50)), 12, 0.12);
    scatter(r, 0, y0, 800, y1, 30, [&](double x, double y) {
        int k = rng_int(r, 0, 5);
        if (k < 3) {
            path_ellipse(cr, x, y, 2.5, 2);
            fill_only(cr, darker(c, 0.3));
        } else if (k == 3) {
            cairo_move_to(cr, x - 12, y);
            cairo_curve_to(cr, x - 6, y - 5, x + 6, y - 5, x + 12, y);
            set_hex(cr, darker(c, 0.15));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        } else if (k == 4) {
            // What lies on this sand: shells only on a beach.
            uint32_t shell_c = shell_colour(r);
            if (kind == beach_sand)
                shell(cr, x, y, 0.8, shell_c);
            else if (kind == desert_sand) { // a dry tuft
                // The middle blade is 9 high, its neighbours 7 and the outer ones 5, which gives a
                // rounded tuft.
                for (int b = -2; b <= 2; b++)
                    line(cr, x, y, x + b * 4, y - 9 + std::abs(b) * 2, 0xa88a4a, 1.6);
            } else if (kind == ballast) { // a sharp grey stone
                poly(cr, {x - 6, y + 2, x - 2, y - 5, x + 6, y - 2, x + 5, y + 3});
                flat(cr, vary(r, 0x8a8680, 0.15), 1.2);
            } else { // sawdust in a ring, a pebble in a sandpit
                path_ellipse(cr, x, y, 4, 2.5);
                fill_only(cr, kind == ring_sand ? 0xf8e0b0 : darker(c, 0.25));
            }
        } else if (kind == ring_sand) { // a little heap of sawdust, not a stone, in a ring
            uint32_t c_heap = vary(r, 0xf0c890, 0.2);
            path_ellipse(cr, x, y, 9, 4);
            flat(cr, c_heap, 1.2);
        } else {
            path_ellipse(cr, x, y, 9, 6);
            flat(cr, vary(r, 0xb0a090, 0.2), 1.5);
        }
    });
}

// k takes seven values: two give blue shadow curves, and one each a pine cone, a pair of prints, a
// white mound, a twig and a green star.
void snow_ground(cairo_t *cr, pic_rng &r, double y0, double y1)
{
    bands(cr, r, y0, y1, 0xf4f8ff, 0xb8cce8, std::max(2, (int)((y1 - y0) / 45)), 14, 0.14);
    scatter(r, 0, y0, 800, y1, 40, [&](double x, double y) {
        int k = rng_int(r, 0, 6);
        if (k < 2) {
            cairo_move_to(cr, x - 20, y);
            cairo_curve_to(cr, x - 8, y - 9, x + 8, y - 9, x + 20, y);
            set_hex(cr, 0x8aa4cc);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        } else if (k == 2) {
            // a pine cone
            path_ellipse(cr, x, y - 6, 5, 8);
            flat(cr, 0x8a5a30, 1.5);
            line(cr, x - 4, y - 6, x + 4, y - 8, 0x5a3a20, 1.2);
        } else if (k == 3) {
            path_ellipse(cr, x - 4, y, 4, 6);
            path_ellipse(cr, x + 6, y - 10, 4, 6);
            fill_only(cr, 0x9ab0d0);
        } else if (k == 4) {
            blob(cr, x, y, 18, 8, 0xffffff, 2);
        } else if (k == 5) {
            line(cr, x - 10, y, x + 10, y - 8, 0x6a4a2a, 3);
            line(cr, x + 2, y - 4, x + 6, y - 12, 0x6a4a2a, 2);
        } else {
            path_star(cr, x, y - 6, 10, 4, 6, 0);
            flat(cr, 0x3a8a5a, 1.5);
        }
    });
}

void starry(cairo_t *cr, pic_rng &r, double y0, double y1, double step)
{
    scatter(r, 0, y0, 800, y1, step, [&](double x, double y) {
        int k = rng_int(r, 0, 3);
        // Only about a third of the bright colour goes into the white, so the stars are tinted but
        // still pale. Half of the points become small stars, a quarter large ones and a quarter
        // dots.
        uint32_t c = mix_hex(0xffffff, candy(r), 0.35);
        if (k == 0)
            star(cr, x, y, rng_real(r, 6, 11), c, rng_real(r, 0, 6));
        else if (k == 1) {
            path_ellipse(cr, x, y, 2.5, 2.5);
            fill_only(cr, c);
        } else {
            star(cr, x, y, rng_real(r, 3, 6), c, rng_real(r, 0, 6));
        }
    });
}

// String and flags both take their points from the same function, which keeps the flags on the
// string. Ends less than 34 apart give no flags, only the string.
void bunting(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double sag)
{
    int n = (int)(std::hypot(x1 - x0, y1 - y0) / 34);
    auto at = [&](double t, double &x, double &y) {
        x = x0 + (x1 - x0) * t;
        // 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so the string hangs exactly sag
        // lower there than a straight one would.
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= 40; i++) {
        double x, y;
        at(i / 40.0, x, y);
        cairo_line_to(cr, x, y);
    }
    set_hex(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < n; i++) {
        double xa, ya, xb, yb;
        // Each flag uses the middle 80 percent of its share, leaving a gap to the next. A string
        // 340 long has 10 flags, the first from t = 0.01 to 0.09.
        at((i + 0.1) / n, xa, ya);
        at((i + 0.9) / n, xb, yb);
        cairo_move_to(cr, xa, ya);
        cairo_line_to(cr, xb, yb);
        cairo_line_to(cr, (xa + xb) / 2, (ya + yb) / 2 + 28);
        cairo_close_path(cr);
        flat(cr, candy(r), 2);
    }
}

// The road reaches 5 past both sides so that its end outlines fall outside the picture.
void road(cairo_t *cr, double y0, double y1, uint32_t c)
{
    cairo_rectangle(cr, -5, y0, 810, y1 - y0);
    shaded(cr, c, 3);
    // Dashes of 50 with gaps of 40, the first at 10 and the ninth at 730, ending at 780 within the
    // picture. They are centred between y0 and y1.
    for (double x = 10; x < 800; x += 90) {
        cairo_rectangle(cr, x, (y0 + y1) / 2 - 4, 50, 8);
        flat(cr, 0xfff4c0, 1.5);
    }
}

} // namespace bajki
