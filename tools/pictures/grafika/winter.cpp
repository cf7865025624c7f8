// A mountain village on a winter evening: skaters on the frozen pond, chalets
// with lit windows under heavy snow, a church, firs and the peaks behind in
// the last light. Every skater, roof and tree is placed and dressed on its own.
#include "grafika.h"
#include <cmath>
#include <initializer_list>

namespace grafika {
namespace {

const double ridge_base = 250; // where the mountains meet the forest

void oval(cairo_t *cr, double x, double y, double rx, double ry, uint32_t colour, double alpha = 1.0)
{
    path_ellipse(cr, x, y, rx, ry);
    fill_hex(cr, colour, alpha);
}

void box(cairo_t *cr, double x, double y, double w, double h, uint32_t colour)
{
    cairo_rectangle(cr, x, y, w, h);
    fill_hex(cr, colour);
}

// Straight strokes of one colour and width, each given as x0, y0, x1, y1.
void strokes(cairo_t *cr, std::initializer_list<double> xy, double width, uint32_t colour)
{
    const double *p = xy.begin();
    for (size_t i = 0; i + 3 < xy.size(); i += 4) {
        cairo_move_to(cr, p[i], p[i + 1]);
        cairo_line_to(cr, p[i + 2], p[i + 3]);
    }
    stroke_hex(cr, colour, width);
}

// A summit: its top at (x, top), its flanks reaching the valley `half` to
// either side.
struct summit {
    double x, top, half;
};
const summit far_range[] = {{40, 120, 200}, {240, 66, 240}, {420, 104, 190}, {590, 58, 250}, {800, 100, 210}};
const summit near_range[] = {{130, 168, 150}, {350, 150, 160}, {520, 182, 130}, {730, 160, 150}};

// The skyline of a range at column x, roughened, and which summit makes it.
template <int n> double skyline(const summit (&range)[n], double x, int *which)
{
    double best = ridge_base;
    for (int k = 0; k < n; k++) {
        double y = range[k].top + (ridge_base - range[k].top) * std::fabs(x - range[k].x) / range[k].half +
                   7 * fractal_noise(x / 16.0, k * 3.0, 3, 7101);
        if (y < best) {
            best = y;
            *which = k;
        }
    }
    return best;
}

// How thickly the thin evening clouds cover the sky at (x, y), 0..0.85.
double cloud_cover(double x, double y)
{
    return std::fmin(0.85, std::fmax(0.0, (fractal_noise(x / 110.0, y / 11.0, 4, 7103) + 0.1) * 2.5));
}

// Starlight at pixel (x, y): one star in some cells of a 10-pixel grid,
// placed and sized by the cell's own numbers.
double star_light(int x, int y)
{
    int cx = x / 10, cy = y / 10;
    pic_rng h = rng_make(7113u + (uint32_t)cx * 131u + (uint32_t)cy * 7919u);
    if (rng_next(h) % 5 < 2)
        return 0;
    double sx = cx * 10 + rng_real(h, 2.5, 7.5), sy = cy * 10 + rng_real(h, 2.5, 7.5), size = rng_real(h, 0.3, 1.4);
    return std::exp(-((x - sx) * (x - sx) + (y - sy) * (y - sy)) / (size * size));
}

// Dusk from a deep blue overhead to a rose glow low down, then the peaks: a
// rocky face seamed with snow gullies, lit pink on the west slopes; below,
// the snowfield in soft drifts with blue hollows.
void sky_and_peaks(cairo_t *cr)
{
    shade_pixels(cr, [&](int x, int y) {
        if (y > ridge_base - 20) {
            double drift = fractal_noise(x / 60.0, y / 12.0, 4, 7106);
            double hollow = fractal_noise(x / 19.0, y / 5.0, 3, 7107);
            uint32_t snow = mix_hex(0x9098d0, 0xf6f8ff, std::fmin(1.0, std::fmax(0.0, 0.45 + 1.3 * drift + 0.4 * hollow)));
            // The pond: black ice where the wind swept it, grey-white where
            // frost and powder lie on it.
            double px = (x - 400) / 390.0, py = (y - 455) / 78.0;
            if (px * px + py * py < 1) {
                double frost = fractal_noise(x / 45.0, y / 9.0, 5, 7109);
                double sheen = fractal_noise(x / 120.0, y / 30.0, 2, 7110);
                snow = mix_hex(mix_hex(0x3a4a88, 0x7a98d0, 0.5 + sheen), 0xdce6fa, std::fmax(0.0, std::fmin(0.9, 0.3 + 1.6 * frost)));
            }
            return snow;
        }
        int far_k = 0, near_k = 0;
        double ridge = skyline(far_range, x, &far_k), front = skyline(near_range, x, &near_k);
        if (y < ridge && y < front) {
            double t = y / ridge_base;
            uint32_t sky = mix_hex(mix_hex(0x1a2250, 0x5a4a8a, t), 0xf0a0a0, std::fmax(0.0, t - 0.45) * 1.6);
            // The afterglow lingers in the west, to the left.
            sky = mix_hex(sky, 0xe08a9a, 0.5 * (1 - x / 800.0) * (0.3 + t));
            // Thin clouds lit from below by the set sun.
            double cover = cloud_cover(x, y);
            if (cover > 0)
                sky = mix_hex(sky, mix_hex(0xffc8a8, 0x8a6aa8, 0.4 + 0.9 * fractal_noise(x / 40.0, y / 8.0, 3, 7108)),
                              cover);
            // Stars where the sky is clear, fainter towards the glow.
            return mix_hex(sky, 0xfff8e0, star_light(x, y) * std::fmax(0.0, 1 - 3 * cover) * (1 - t));
        }
        bool far = y < front;
        const summit &peak = far ? far_range[far_k] : near_range[near_k];
        // Gullies and rock ribs fan out from the summit; snow lies in the
        // gullies. The west face takes the afterglow, the east is in shade.
        double dx = x - peak.x, dy = y - peak.top + 12;
        double gully = fractal_noise(dx / dy * 8, dy / 28.0, 5, (far ? 7104 : 7105) + (far ? far_k : near_k));
        // Cliff bands cross the ribs where the rock steepens.
        gully -= 0.35 * std::fmax(0.0, fractal_noise(x / 30.0, y / 6.0, 3, 7112) - 0.2);
        bool west = dx + 9 * fractal_noise(dy / 14.0, far_k + near_k * 5.0, 2, 7111) < 0;
        uint32_t snow = west ? mix_hex(0xe8c0d0, 0xfff0f0, 0.5 + gully) : mix_hex(0x5a62a0, 0x9096c8, 0.5 + gully);
        uint32_t rock = west ? 0x6a4a5a : 0x2a2840;
        uint32_t c = mix_hex(rock, snow, std::fmin(1.0, std::fmax(0.0, (gully + 0.12) * 5)));
        return mix_hex(c, far ? 0x8a8ab8 : 0x50507a, std::fmin(0.4, dy / 600.0) + (far ? 0.2 : 0));
    });
}

// A fir laden with snow, its foot at (x, base), h high: tiers of dark
// branches, each with a cap of snow along its top edge.
void snowy_fir(cairo_t *cr, double x, double base, double h, uint32_t green, pic_rng &r)
{
    box(cr, x - h * 0.04, base - h * 0.12, h * 0.08, h * 0.12, 0x3a2a20);
    int tiers = 4 + (int)(h / 40);
    for (int i = 0; i < tiers; i++) {
        double t = (double)i / tiers, y = base - h * 0.1 - t * h * 0.85, w = h * 0.38 * (1 - t * 0.8);
        double tip = y - h * 0.28;
        cairo_move_to(cr, x - w, y);
        cairo_line_to(cr, x, tip);
        cairo_line_to(cr, x + w, y);
        cairo_close_path(cr);
        fill_hex(cr, mix_hex(green, 0x000000, rng_real(r, 0, 0.3)));
        // The snow lies on the upper slope of each tier, thicker to the left.
        cairo_move_to(cr, x - w * 0.9, y - 1);
        cairo_line_to(cr, x, tip);
        cairo_line_to(cr, x + w * 0.6, y - h * 0.1);
        cairo_curve_to(cr, x + w * 0.2, y - h * 0.05, x - w * 0.3, y + 2, x - w * 0.9, y - 1);
        fill_hex(cr, mix_hex(0xe8ecf8, 0xffffff, rng_real(r, 0, 1)));
    }
}

// A chalet with its front at x, w wide, standing on `base`: log walls, a
// steep roof under a deep cushion of snow with icicles, lit windows with
// shutters and a chimney smoking into the dusk.
void chalet(cairo_t *cr, double x, double base, double w, uint32_t wood, uint32_t shutter, pic_rng &r)
{
    double h = w * 0.55, eave = base - h, ridge = eave - w * 0.42;
    // Logs, one by one, each with its lit upper edge.
    for (double y = eave; y < base; y += 7) {
        uint32_t log = mix_hex(wood, 0x000000, rng_real(r, 0, 0.25));
        path_rounded_rect(cr, x, y, w, 7, 3);
        fill_hex(cr, log);
        box(cr, x + 2, y + 1, w - 4, 1.5, mix_hex(log, 0xffd8a0, 0.3));
    }
    // Windows glowing warm, each with its own curtain and its shutters.
    int windows = w > 110 ? 3 : 2;
    for (int i = 0; i < windows; i++) {
        double wx = x + w * (i + 0.5) / windows - 11, wy = eave + h * 0.25;
        set_hex(cr, shutter);
        cairo_rectangle(cr, wx - 9, wy - 2, 8, 30);
        cairo_rectangle(cr, wx + 23, wy - 2, 8, 30);
        cairo_fill(cr);
        set_radial(cr, wx + 11, wy + 13, 2, wx + 11, wy + 13, 20,
                   {{0, 0xfff2b0}, {1, rng_int(r, 0, 1) ? 0xe88a2au : 0xd86a3au}});
        cairo_rectangle(cr, wx, wy, 22, 26);
        cairo_fill(cr);
        set_hex(cr, rng_int(r, 0, 1) ? 0xb03030 : 0x3a6a3a, 0.8);
        cairo_move_to(cr, wx, wy);
        cairo_curve_to(cr, wx + 6, wy + 8, wx + 3, wy + 18, wx, wy + 26);
        cairo_fill(cr);
        cairo_rectangle(cr, wx, wy, 22, 26);
        strokes(cr, {wx + 11, wy, wx + 11, wy + 26, wx, wy + 13, wx + 22, wy + 13}, 2, 0x3a2418);
        // A drift of snow on the sill.
        oval(cr, wx + 11, wy + 27, 15, 3.5, 0xf4f6ff);
    }
    // A door with a wreath on the widest houses.
    if (windows == 3) {
        box(cr, x + w * 0.5 - 9, base - 32, 18, 32, 0x5a2a1a);
        cairo_arc(cr, x + w * 0.5, base - 22, 5, 0, 2 * M_PI);
        stroke_hex(cr, 0x2a7a3a, 3);
    }
    // The chimney, then the roof's snow cushion with its shadowed underside.
    double cx = x + w * rng_real(r, 0.2, 0.75);
    box(cr, cx, ridge + w * 0.08, 12, w * 0.22, 0x7a5a4a);
    for (int k = 0; k < 6; k++) {
        oval(cr, cx + 6 + k * 5 + k * k * 1.5, ridge + w * 0.04 - k * 9, 4 + k * 2, 3 + k * 1.5, 0xc8c0d8, 0.5 - k * 0.07);
    }
    cairo_move_to(cr, x - 14, eave + 4);
    cairo_line_to(cr, x + w * 0.5, ridge);
    cairo_line_to(cr, x + w + 14, eave + 4);
    cairo_close_path(cr);
    fill_hex(cr, 0x3a2a24);
    cairo_move_to(cr, x - 18, eave - 2);
    cairo_curve_to(cr, x + w * 0.2, ridge + w * 0.2, x + w * 0.4, ridge - 6, x + w * 0.5, ridge - 7);
    cairo_curve_to(cr, x + w * 0.6, ridge - 6, x + w * 0.8, ridge + w * 0.2, x + w + 18, eave - 2);
    cairo_curve_to(cr, x + w + 20, eave + 6, x + w * 0.5, eave + 10, x - 18, eave + 5);
    cairo_close_path(cr);
    set_linear(cr, x, ridge, x + w, eave,
               {{0, mix_hex(0xfff0f4, 0xffe0c8, rng_real(r, 0, 1))},
                {0.5, 0xe8e8f8},
                {1, mix_hex(0x9aa0d4, 0xb8b0dc, rng_real(r, 0, 1))}});
    cairo_fill_preserve(cr);
    // Ripples the wind has combed into the snow, along the slope.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.3);
    for (int k = 0; k < 14; k++) {
        double t = rng_real(r, 0.1, 0.95), side = rng_int(r, 0, 1) ? 1 : -1;
        double sx = x + w * 0.5 + side * t * (w * 0.5 + 16), sy = ridge + t * (eave - ridge);
        double len = rng_real(r, 10, 30);
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx + side * len * 0.3, sy + 4, sx + side * len * 0.6, sy - 3, sx + side * len, sy + len * 0.3);
        set_hex(cr, rng_int(r, 0, 2) ? 0x9098c8 : 0xffffff, 0.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // Lumps where the snow slid and heaped, each with its blue shadow.
    for (int k = 0; k < 10; k++) {
        double lx = x + rng_real(r, 0, w), dy = std::fabs(lx - x - w * 0.5) / (w * 0.5);
        double ly = ridge + (eave - ridge) * dy * rng_real(r, 0.5, 1.0);
        oval(cr, lx, ly + 3, rng_real(r, 6, 16), rng_real(r, 2, 5), 0x8a90c8, 0.6);
        oval(cr, lx - 2, ly, rng_real(r, 5, 13), rng_real(r, 2, 4), 0xfff8fa);
    }
    // Icicles along the eave, of every length.
    for (double ix = x - 12; ix < x + w + 12; ix += rng_real(r, 4, 9)) {
        double len = rng_real(r, 3, 16);
        cairo_move_to(cr, ix - 2, eave + 5);
        cairo_line_to(cr, ix, eave + 5 + len);
        cairo_line_to(cr, ix + 2, eave + 5);
        fill_hex(cr, 0xdceaff, 0.9);
    }
}

// A church: white walls, a tall steeple with a clock and an onion dome, the
// nave's windows lit for evensong.
void church(cairo_t *cr, double x, double base, pic_rng &r)
{
    // Walls of dressed stone, course by course, every block its own tint.
    for (double y = base - 150; y < base; y += 9) {
        double row = (y - base + 150) / 9, left = y < base - 90 ? x + 120 : x;
        for (double bx = left - (int)row % 2 * 9; bx < x + 164; bx += rng_real(r, 14, 24)) {
            cairo_rectangle(cr, std::fmax(bx, left), y, 18, 9);
            set_hex(cr, mix_hex(0xb8aebc, 0xe8e0ec, rng_real(r, 0, 1)));
            cairo_fill_preserve(cr);
            stroke_hex(cr, 0x8a8098, 0.8);
        }
    }
    for (int i = 0; i < 3; i++) {
        double wx = x + 18 + i * 34;
        cairo_move_to(cr, wx, base - 30);
        cairo_line_to(cr, wx, base - 62);
        cairo_arc(cr, wx + 8, base - 62, 8, M_PI, 2 * M_PI);
        cairo_line_to(cr, wx + 16, base - 30);
        cairo_close_path(cr);
        fill_hex(cr, i == 1 ? 0xf0c060 : 0xe8a850);
    }
    // The clock face, its hands at a quarter to six.
    cairo_arc(cr, x + 142, base - 118, 13, 0, 2 * M_PI);
    set_hex(cr, 0xf8f0d0);
    cairo_fill_preserve(cr);
    cairo_move_to(cr, x + 142, base - 118);
    cairo_line_to(cr, x + 142, base - 108);
    strokes(cr, {x + 142, base - 118, x + 134, base - 120}, 2, 0x3a3048);
    // Roofs under snow, the bulb of the dome and its spire.
    cairo_move_to(cr, x - 10, base - 86);
    cairo_line_to(cr, x + 60, base - 130);
    cairo_line_to(cr, x + 124, base - 86);
    cairo_close_path(cr);
    fill_hex(cr, 0xf0eef8);
    oval(cr, x + 142, base - 170, 26, 24, 0x4a6a5a);
    oval(cr, x + 136, base - 180, 16, 12, 0xf4f0fa);
    cairo_move_to(cr, x + 136, base - 190);
    cairo_line_to(cr, x + 142, base - 230);
    cairo_line_to(cr, x + 148, base - 190);
    fill_hex(cr, 0x3a5a4a);
    strokes(cr, {x + 142, base - 232, x + 142, base - 250, x + 135, base - 243, x + 149, base - 243}, 2.5, 0xd8b050);
}

// A skater at (x, foot), s tall, leaning by `lean` and gliding left (-1) or
// right (1): coat, scarf flying behind, bobble hat over `hair`, arms out or
// behind the back, one leg pushing off.
void skater(cairo_t *cr, double x, double foot, double s, double lean, int dir, uint32_t coat, uint32_t scarf,
            uint32_t hat, uint32_t hair, bool arms_out)
{
    cairo_save(cr);
    cairo_translate(cr, x, foot);
    cairo_rotate(cr, lean * dir);
    cairo_scale(cr, dir * s / 100, s / 100);
    // Shadow and reflection on the ice.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Legs: one on the ice, the other swung back, each with its blade.
    strokes(cr, {0, -48, 2, -4, -2, -48, -22, -16}, 9, 0x2a2a3a);
    strokes(cr, {-4, -1, 10, -1, -30, -14, -16, -10}, 4, 0xf4f4f4);
    strokes(cr, {-6, 2, 14, 2}, 1.5, 0xb0b8c8);
    // Coat, belted, flaring to the knees.
    cairo_move_to(cr, -12, -90);
    cairo_line_to(cr, 12, -90);
    cairo_line_to(cr, 17, -44);
    cairo_line_to(cr, -17, -44);
    cairo_close_path(cr);
    fill_hex(cr, coat);
    box(cr, -15, -62, 30, 4, mix_hex(coat, 0x000000, 0.35));
    // Arms.
    if (arms_out)
        strokes(cr, {-10, -84, -34, -72, 10, -84, 34, -92}, 8, mix_hex(coat, 0x000000, 0.15));
    else
        strokes(cr, {-10, -84, -18, -62, 10, -84, -6, -64}, 8, mix_hex(coat, 0x000000, 0.15));
    set_hex(cr, scarf);
    if (arms_out) {
        cairo_arc(cr, -36, -71, 5, 0, 2 * M_PI);
        cairo_arc(cr, 36, -93, 5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Head, scarf with a flying end, and a hat with its bobble.
    fill_disc(cr, 0, -102, 11, 0xf0c8a8);
    // Hair at the nape under the hat, an eye, a red cheek from the cold, a nose.
    cairo_move_to(cr, -11, -104);
    cairo_curve_to(cr, -13, -96, -8, -93, -4, -95);
    cairo_line_to(cr, -3, -104);
    cairo_close_path(cr);
    fill_hex(cr, hair);
    fill_disc(cr, 5, -104, 1.6, 0x2a2020);
    fill_disc(cr, 4, -99, 2.5, 0xe88a80);
    fill_disc(cr, 10.5, -101, 2, 0xe8b090);
    box(cr, -10, -93, 20, 6, scarf);
    cairo_move_to(cr, -8, -92);
    cairo_curve_to(cr, -20, -94, -26, -86, -36, -90);
    cairo_line_to(cr, -34, -82);
    cairo_curve_to(cr, -24, -80, -18, -86, -6, -86);
    cairo_fill(cr);
    cairo_move_to(cr, -11, -104);
    cairo_curve_to(cr, -11, -120, 11, -120, 11, -104);
    cairo_close_path(cr);
    fill_hex(cr, hat);
    box(cr, -12, -107, 24, 4, mix_hex(hat, 0xffffff, 0.4));
    fill_disc(cr, 0, -121, 5, 0xfafafa);
    cairo_restore(cr);
}

// A snowman with a carrot nose, coal buttons, a scarf and a battered hat.
void snowman(cairo_t *cr, double x, double base, double s, pic_rng &rng)
{
    const double r[3] = {0.45 * s, 0.33 * s, 0.24 * s};
    double y = base;
    for (int i = 0; i < 3; i++) {
        y -= r[i];
        set_radial(cr, x - r[i] * 0.4, y - r[i] * 0.4, 1, x, y, r[i], {{0, 0xffffff}, {1, 0xa8b0d8}});
        cairo_arc(cr, x, y, r[i], 0, 2 * M_PI);
        cairo_fill(cr);
        // The seams the ball picked up as it was rolled, and bits of leaf.
        cairo_set_line_width(cr, 1.5);
        for (int k = 0; k < 6; k++) {
            double a = rng_real(rng, 0, 2 * M_PI), rr = r[i] * rng_real(rng, 0.75, 0.95);
            cairo_arc(cr, x, y, rr, a, a + rng_real(rng, 0.3, 0.8));
            set_hex(cr, 0x8a94c8, 0.6);
            cairo_stroke(cr);
        }
        for (int k = 0; k < 3; k++) {
            oval(cr, x + rng_real(rng, -0.7, 0.7) * r[i], y + rng_real(rng, -0.6, 0.7) * r[i], 2.5, 1.5, 0x7a5a30);
        }
        if (i == 1)
            for (int k = -1; k <= 1; k++) {
                fill_disc(cr, x, y + k * r[i] * 0.4, s * 0.025, 0x1a1a22);
            }
        y -= r[i] * 0.8;
    }
    double head = y + r[2] * 0.8;
    set_hex(cr, 0x1a1a22);
    cairo_arc(cr, x - r[2] * 0.35, head - r[2] * 0.2, s * 0.025, 0, 2 * M_PI);
    cairo_arc(cr, x + r[2] * 0.35, head - r[2] * 0.2, s * 0.025, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, x, head - r[2] * 0.05);
    cairo_line_to(cr, x + r[2] * 1.2, head + r[2] * 0.1);
    cairo_line_to(cr, x, head + r[2] * 0.2);
    fill_hex(cr, 0xf07a20);
    set_hex(cr, 0xc02a3a);
    cairo_rectangle(cr, x - r[2], head + r[2] * 0.7, r[2] * 2, r[2] * 0.35);
    cairo_rectangle(cr, x + r[2] * 0.4, head + r[2] * 0.8, r[2] * 0.35, r[2] * 1.1);
    cairo_fill(cr);
    set_hex(cr, 0x2a2a30);
    cairo_rectangle(cr, x - r[2] * 0.9, head - r[2] * 0.85, r[2] * 1.8, r[2] * 0.18);
    cairo_rectangle(cr, x - r[2] * 0.6, head - r[2] * 1.7, r[2] * 1.2, r[2] * 0.9);
    cairo_fill(cr);
    // Stick arms.
    double mid = base - 2 * r[0] - r[1] * 0.8;
    strokes(cr, {x - r[1], mid, x - r[1] * 2.2, mid - r[1] * 0.9, x - r[1] * 2.2, mid - r[1] * 0.9, x - r[1] * 2.5,
                 mid - r[1] * 1.3, x + r[1], mid, x + r[1] * 2.1, mid - r[1] * 0.3},
            2.5, 0x4a3020);
}

// A wooden sledge, its runners curled at the front.
void sledge(cairo_t *cr, double x, double base, double w, uint32_t paint)
{
    set_hex(cr, 0x3a2a24);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x + w, base);
    cairo_curve_to(cr, x + w + 14, base, x + w + 14, base - 14, x + w + 4, base - 12);
    cairo_stroke(cr);
    for (int k = 0; k < 3; k++) {
        cairo_move_to(cr, x + 8 + k * (w - 16) / 2, base);
        cairo_line_to(cr, x + 8 + k * (w - 16) / 2, base - 10);
    }
    cairo_stroke(cr);
    for (int k = 0; k < 4; k++) {
        path_rounded_rect(cr, x + 2 + k * (w - 4) / 4, base - 16, (w - 4) / 4 - 2, 7, 2);
        fill_hex(cr, mix_hex(paint, 0x000000, 0.08 * k));
    }
}

// A street lamp on the snow, its warm pool of light.
void street_lamp(cairo_t *cr, double x, double base, double h)
{
    cairo_pattern_t *pool = cairo_pattern_create_radial(x, base - h, 4, x, base - h, h * 0.9);
    cairo_pattern_add_color_stop_rgba(pool, 0, 1, 0.9, 0.6, 0.55);
    cairo_pattern_add_color_stop_rgba(pool, 1, 1, 0.8, 0.5, 0);
    cairo_set_source(cr, pool);
    cairo_arc(cr, x, base - h, h * 0.9, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pool);
    box(cr, x - 2.5, base - h, 5, h, 0x1e1e2a);
    cairo_move_to(cr, x - 9, base - h);
    cairo_line_to(cr, x + 9, base - h);
    cairo_line_to(cr, x + 6, base - h - 18);
    cairo_line_to(cr, x - 6, base - h - 18);
    cairo_close_path(cr);
    set_hex(cr, 0xffe8a0);
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x1e1e2a, 2);
    oval(cr, x, base - h - 20, 11, 4, 0xf4f6ff);
}

} // namespace

void winter_village(cairo_t *cr, pic_rng &r)
{
    sky_and_peaks(cr);
    // The new moon in its halo.
    cairo_pattern_t *halo = cairo_pattern_create_radial(640, 48, 10, 640, 48, 70);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.8, 0.4);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.8, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, 640, 48, 70, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    // The crescent: the moon's disc less the dark part of it.
    cairo_save(cr);
    cairo_arc(cr, 640, 48, 16, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, 640, 48, 16, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 647, 43, 14, 0, 2 * M_PI);
    fill_hex(cr, 0xfff4d0);
    cairo_restore(cr);
    // Forest rows, far to near, each tree its own size and shade.
    for (int row = 0; row < 3; row++)
        for (double x = rng_real(r, -20, 0); x < 820; x += rng_real(r, 14, 30) + row * 6) {
            double base = 262 + row * 12 + rng_real(r, -4, 4);
            snowy_fir(cr, x, base, rng_real(r, 34, 58) + row * 10, mix_hex(0x1a3a3a, 0x2a4a3a, row / 2.0), r);
        }
    church(cr, 520, 340, r);
    const uint32_t woods[] = {0x8a5a3a, 0x6a4a32, 0x9a6a40, 0x7a4a2a, 0x8a6040};
    const uint32_t shutters[] = {0x2a5a3a, 0xa02a2a, 0x2a4a7a, 0x6a3a6a, 0x3a6a5a};
    const double houses[][3] = {{20, 352, 120}, {175, 338, 96}, {300, 356, 130}, {455, 346, 60}, {700, 350, 104}};
    for (int i = 0; i < 5; i++)
        chalet(cr, houses[i][0], houses[i][1], houses[i][2], woods[i], shutters[i], r);
    // Snow banked along the village street, then the frozen pond.
    for (int k = 0; k < 40; k++) {
        oval(cr, k * 21 + rng_real(r, -8, 8), 360 + rng_real(r, -4, 4), rng_real(r, 16, 34), rng_real(r, 6, 12), mix_hex(0xc8cef0, 0xffffff, rng_real(r, 0, 1)));
    }
    cairo_save(cr);
    path_ellipse(cr, 400, 455, 390, 78);
    cairo_clip(cr);
    // The glow of the windows mirrored in the ice, and the marks of blades.
    for (int i = 0; i < 5; i++) {
        double wx = houses[i][0] + houses[i][2] / 2;
        cairo_save(cr);
        cairo_translate(cr, wx, 385);
        cairo_scale(cr, houses[i][2] * 0.4, 80);
        cairo_pattern_t *g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.75, 0.4, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.75, 0.4, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, 1, 0, M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
    // Powder blown across the ice in patches, and cracks in the dark ice.
    for (int k = 0; k < 70; k++) {
        double cx = rng_real(r, 20, 780), cy = rng_real(r, 380, 530);
        oval(cr, cx, cy, rng_real(r, 8, 40), rng_real(r, 2, 7), 0xf0f4ff, rng_real(r, 0.15, 0.5));
    }
    for (int k = 0; k < 24; k++) {
        // A star of cracks where something struck the ice, flattened by
        // the slant we see it at.
        double cx = rng_real(r, 30, 770), cy = rng_real(r, 385, 525);
        int rays = rng_int(r, 3, 5);
        for (int j = 0; j < rays; j++) {
            double a = 2 * M_PI * (j + rng_real(r, 0, 0.6)) / rays, b = a + rng_real(r, -0.5, 0.5);
            double half = rng_real(r, 5, 18), kx = cx + half * std::cos(a), ky = cy + half * 0.35 * std::sin(a);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, kx, ky);
            cairo_line_to(cr, kx + half * std::cos(b), ky + half * 0.35 * std::sin(b));
        }
        stroke_hex(cr, 0x2a3a70, 1.2, 0.6);
    }
    cairo_set_line_width(cr, 1);
    for (int k = 0; k < 260; k++) {
        double cx = rng_real(r, 40, 760), cy = rng_real(r, 390, 520), rx = rng_real(r, 20, 90);
        double a = rng_real(r, 0, 2 * M_PI);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, rx, a, a + rng_real(r, 0.6, 2.2));
        cairo_restore(cr);
        set_hex(cr, rng_int(r, 0, 1) ? 0xf0f4ff : 0x4a5a90, rng_real(r, 0.3, 0.7));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The pond's rim of snow.
    path_ellipse(cr, 400, 455, 390, 78);
    stroke_hex(cr, 0xf4f6ff, 5);
    // Skaters, each dressed and posed on their own.
    const uint32_t coats[] = {0xc0302a, 0x2a5aa8, 0x3a8a4a, 0xe0a020, 0x7a3a8a, 0x2a3a5a, 0xd06a8a, 0x8a4a2a, 0x1a7a8a};
    const uint32_t hairs[] = {0x4a2a18, 0xc89a50, 0x1a1410, 0x8a3a1a};
    const uint32_t scarves[] = {0xf0e0a0, 0xe03a3a, 0xf0f0f0, 0x2a6ac0, 0xf0a040, 0xe05a9a, 0x3ab0a0, 0xf0d020, 0xc03a5a};
    const double skaters[][4] = {{250, 505, 66, 1},  {180, 475, 74, -1}, {265, 420, 56, 1},
                                 {360, 500, 84, 1}, {430, 432, 58, -1}, {520, 470, 72, -1},
                                 {600, 428, 54, 1}, {670, 492, 80, -1}, {730, 450, 62, -1}};
    for (int i = 0; i < 9; i++) {
        double x = skaters[i][0], y = skaters[i][1], s = skaters[i][2];
        oval(cr, x + 6, y + 2, s * 0.22, s * 0.05, 0x3a4a80, 0.35);
        skater(cr, x, y, s, rng_real(r, 0.05, 0.25), (int)skaters[i][3], coats[i], scarves[i], coats[(i + 4) % 9],
               hairs[i % 4], i % 3 != 1);
    }
    // The near bank: a snowman, a sledge, lamps and a fence half buried.
    for (int x = 10; x < 800; x += 34) {
        double y = 560 + 6 * std::sin(x * 0.03);
        box(cr, x, y - 30, 6, 34, 0x5a4030);
        oval(cr, x + 3, y - 31, 6, 3, 0xf8f8ff);
    }
    set_hex(cr, 0x5a4030);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 0, 545);
    for (int x = 0; x <= 800; x += 20)
        cairo_line_to(cr, x, 545 + 6 * std::sin(x * 0.03));
    cairo_stroke(cr);
    snowman(cr, 120, 590, 110, r);
    sledge(cr, 600, 588, 70, 0xb02a2a);
    street_lamp(cr, 40, 600, 150);
    street_lamp(cr, 770, 600, 140);
    snowy_fir(cr, 250, 610, 90, 0x1a4a3a, r);
    snowy_fir(cr, 700, 612, 70, 0x1a4032, r);
    // Drifts in the front, with the blue shade of their hollows.
    for (int k = 0; k < 14; k++) {
        double x = rng_real(r, 0, 800);
        oval(cr, x, 600, rng_real(r, 30, 70), rng_real(r, 8, 18), rng_int(r, 0, 1) ? 0xf8f8ff : 0xc8d0ec);
    }
}

} // namespace grafika
