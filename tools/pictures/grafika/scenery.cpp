// Landscapes drawn as scenes: mountains, water, forests, dunes and coasts, each
// built from the small things that belong to it (trees, rocks, reeds, boats,
// people, ripples) so that every part of the picture has its own look.
#include "grafika.h"
#include <algorithm>
#include <cmath>

namespace grafika {
namespace {

double clamp01(double v)
{
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// A fir: a dark trunk under tiers of drooping boughs, lit on the left.
void pine(cairo_t *cr, double x, double base, double h, uint32_t green, pic_rng &r)
{
    double w = h * rng_real(r, 0.28, 0.36);
    cairo_rectangle(cr, x - h * 0.03, base - h * 0.18, h * 0.06, h * 0.18);
    set_hex(cr, 0x3a2a1e);
    cairo_fill(cr);
    int tiers = h > 30 ? 5 : 3;
    for (int t = 0; t < tiers; t++) {
        double top = base - h + t * h * 0.75 / tiers, bottom = base - h * 0.12 - (tiers - 1 - t) * h * 0.12;
        double half = w * (0.35 + 0.65 * (t + 1) / tiers);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x - half * 0.4, bottom - h * 0.12, x - half * 0.8, bottom - 2, x - half, bottom + 1);
        cairo_line_to(cr, x + half, bottom + 1);
        cairo_curve_to(cr, x + half * 0.8, bottom - 2, x + half * 0.4, bottom - h * 0.12, x, top);
        set_hex(cr, scale_hex(green, 0.8 + 0.05 * t));
        cairo_fill(cr);
        // The lit side of each tier.
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x - half * 0.4, bottom - h * 0.12, x - half * 0.8, bottom - 2, x - half, bottom + 1);
        cairo_line_to(cr, x - half * 0.2, bottom);
        cairo_close_path(cr);
        set_hex(cr, mix_hex(green, 0xd8e8a0, 0.22));
        cairo_fill(cr);
    }
}

// A boulder: a rounded polygon lit from the upper left, with cracks and moss.
void boulder(cairo_t *cr, double x, double y, double w, double h, uint32_t stone, pic_rng &r)
{
    const int n = 9;
    double pts[2 * n];
    for (int i = 0; i < n; i++) {
        double a = M_PI + i * M_PI / (n - 1), k = rng_real(r, 0.82, 1.0);
        pts[2 * i] = x + std::cos(a) * w / 2 * k;
        pts[2 * i + 1] = y + std::sin(a) * h * k;
    }
    cairo_pattern_t *p = cairo_pattern_create_linear(x - w / 3, y - h, x + w / 3, y);
    add_stop(p, 0, stone, 1.25);
    add_stop(p, 0.55, stone, 0.95);
    add_stop(p, 1, stone, 0.55);
    path_polygon(cr, pts, n);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_hex(cr, scale_hex(stone, 0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int k = 0; k < 2; k++) {
        double cx = x + rng_real(r, -w / 4, w / 4), cy = y - rng_real(r, h * 0.2, h * 0.7);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + rng_real(r, -w / 6, w / 6), cy + rng_real(r, h * 0.1, h * 0.3));
        cairo_line_to(cr, cx + rng_real(r, -w / 5, w / 5), cy + rng_real(r, h * 0.3, h * 0.5));
    }
    set_hex(cr, scale_hex(stone, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int k = 0; k < 4; k++) {
        path_ellipse(cr, x + rng_real(r, -w / 3, w / 4), y - h * rng_real(r, 0.55, 0.9), rng_real(r, w * 0.05, w * 0.12),
                     rng_real(r, h * 0.05, h * 0.1));
        set_hex(cr, k % 2 ? 0x7a9a3a : 0xc8c090, 0.7);
        cairo_fill(cr);
    }
}

// A clump of reeds: thin blades swaying from `base`, some with brown heads.
void reeds(cairo_t *cr, double x, double base, double h, int blades, pic_rng &r)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < blades; i++) {
        double bx = x + rng_real(r, -h * 0.15, h * 0.15), len = h * rng_real(r, 0.5, 1.0);
        double lean = rng_real(r, -0.35, 0.25) * len;
        cairo_move_to(cr, bx, base);
        cairo_curve_to(cr, bx, base - len * 0.5, bx + lean * 0.5, base - len * 0.8, bx + lean, base - len);
        set_hex(cr, hsv_hex(rng_real(r, 65, 95), 0.6, rng_real(r, 0.35, 0.7)));
        cairo_set_line_width(cr, rng_real(r, 1.2, 2.6));
        cairo_stroke(cr);
        if (i % 4 == 0) {
            double hx = bx + lean * 0.85, hy = base - len * 0.85;
            path_ellipse(cr, hx, hy, 2.6, 8);
            set_hex(cr, 0x5a3620);
            cairo_fill(cr);
            path_ellipse(cr, hx - 0.8, hy - 2, 0.9, 4);
            set_hex(cr, 0x8a5a38);
            cairo_fill(cr);
        }
    }
}

// A rowing boat of planks seen from the side, a rower in it pulling the oars.
void rowing_boat(cairo_t *cr, double x, double y, double len, uint32_t hull, uint32_t coat, pic_rng &r)
{
    double h = len * 0.16;
    // The mirror image, darker, then the boat itself.
    for (int pass = 0; pass < 2; pass++) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (pass == 0)
            cairo_scale(cr, 1, -0.7);
        cairo_move_to(cr, -len / 2, -h * 1.25);
        cairo_curve_to(cr, -len * 0.2, -h * 0.9, len * 0.2, -h * 0.9, len / 2, -h * 1.35);
        cairo_curve_to(cr, len * 0.42, -h * 0.3, len * 0.3, 0, len * 0.1, 0);
        cairo_line_to(cr, -len * 0.3, 0);
        cairo_curve_to(cr, -len * 0.42, -h * 0.2, -len * 0.48, -h * 0.7, -len / 2, -h * 1.25);
        cairo_close_path(cr);
        if (pass == 0) {
            set_hex(cr, scale_hex(hull, 0.5), 0.55);
            cairo_fill(cr);
            cairo_restore(cr);
            continue;
        }
        fill_outlined(cr, hull, scale_hex(hull, 0.4), 1.2);
        // Planks along the hull and the painted gunwale.
        for (int k = 1; k < 4; k++) {
            double t = k / 4.0;
            cairo_move_to(cr, -len * (0.5 - 0.12 * t), -h * (1.2 - t));
            cairo_curve_to(cr, -len * 0.2, -h * (0.85 - t * 0.8), len * 0.2, -h * (0.85 - t * 0.8),
                           len * (0.5 - 0.15 * t), -h * (1.3 - t));
        }
        set_hex(cr, scale_hex(hull, 0.65));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_move_to(cr, -len / 2, -h * 1.25);
        cairo_curve_to(cr, -len * 0.2, -h * 0.9, len * 0.2, -h * 0.9, len / 2, -h * 1.35);
        set_hex(cr, 0xf0ead8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The rower: body leaning back, arms forward to the oar handles.
        double s = len / 100;
        cairo_move_to(cr, -4 * s, -h);
        cairo_curve_to(cr, -6 * s, -h - 10 * s, -3 * s, -h - 18 * s, 1 * s, -h - 20 * s);
        cairo_line_to(cr, 7 * s, -h - 18 * s);
        cairo_curve_to(cr, 7 * s, -h - 10 * s, 6 * s, -h - 4 * s, 6 * s, -h);
        cairo_close_path(cr);
        fill_outlined(cr, coat, scale_hex(coat, 0.45), 1);
        cairo_arc(cr, 3 * s, -h - 25 * s, 4.5 * s, 0, 2 * M_PI);
        fill_outlined(cr, 0xe8b890, 0x6a4030, 0.8);
        cairo_arc(cr, 3 * s, -h - 26.5 * s, 4.8 * s, M_PI, 2 * M_PI);
        set_hex(cr, rng_int(r, 0, 1) ? 0x2a4a8a : 0xe8d040);
        cairo_fill(cr);
        // Oars: from the hands across the gunwale into the water.
        for (int side = 0; side < 2; side++) {
            double ox = side ? 12 * s : 8 * s;
            cairo_move_to(cr, ox, -h - 12 * s);
            cairo_line_to(cr, -30 * s + side * 8 * s, h * 0.4);
            set_hex(cr, side ? 0xc8a070 : 0x9a7048);
            cairo_set_line_width(cr, 2 * s);
            cairo_stroke(cr);
            path_ellipse(cr, -30 * s + side * 8 * s, h * 0.35, 7 * s, 2 * s);
            set_hex(cr, 0xb08858);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Rings spreading from the oar blades.
    for (int k = 1; k <= 3; k++) {
        path_ellipse(cr, x - len * 0.26, y + h * 0.4, 6 + k * 9, 2 + k * 2.2);
        set_hex(cr, 0xe8f0f0, 0.5 - k * 0.12);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// Mountains as a painted range: each peak `at` x rises to `top`, the flanks lit
// on the sunny left, scored with gullies, snow down to a line that follows the
// rock; pixels below the range are left as they are.
struct peak {
    double at, top, slope;
};

double range_top(const peak *peaks, int count, double x, uint32_t seed)
{
    double y = 1e9;
    for (int i = 0; i < count; i++)
        y = std::min(y, peaks[i].top + peaks[i].slope * std::fabs(x - peaks[i].at));
    return y + 14 * fractal_noise(x / 40.0, 0.5, 4, seed) + 5 * value_noise(x / 6.0, 1.5, seed + 9);
}

void mountain_range(cairo_t *cr, const peak *peaks, int count, double foot, double snowline, uint32_t rock,
                    uint32_t snow, uint32_t haze, double haze_share, uint32_t seed)
{
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int x = 0; x < picture_width; x++) {
        double top = range_top(peaks, count, x, seed);
        double slope = range_top(peaks, count, x + 2, seed) - range_top(peaks, count, x - 2, seed);
        int nearest = 0;
        for (int i = 1; i < count; i++)
            if (std::fabs(x - peaks[i].at) - peaks[i].top * 0 < std::fabs(x - peaks[nearest].at))
                nearest = i;
        double side = x < peaks[nearest].at ? -1 : 1;
        for (int y = std::max(0, (int)top); y < (int)foot && y < picture_height; y++) {
            double depth = y - top;
            // Gullies run down the fall line, which leans away from the peak.
            double g = fractal_noise((x - side * depth * 0.6) / 14.0, y / 70.0, 3, seed + 3);
            double strata = value_noise(x / 30.0, y / 5.0, seed + 5);
            // Ribs between the gullies catch the light on their left.
            double ga = fractal_noise((x - 2 - side * depth * 0.6) / 14.0, y / 70.0, 3, seed + 3);
            double gb = fractal_noise((x + 2 - side * depth * 0.6) / 14.0, y / 70.0, 3, seed + 3);
            double lit = clamp01(0.5 - side * 0.22 - slope * 0.03 + g * 0.2 + (gb - ga) * 5);
            uint32_t stone = mix_hex(scale_hex(rock, 0.55), mix_hex(rock, 0xffffff, 0.25), lit);
            stone = mix_hex(stone, scale_hex(rock, 0.4), clamp01(strata - 0.4) * 0.8);
            double snow_here = clamp01((snowline - y + 30 * g + 18 * fractal_noise(x / 20.0, y / 20.0, 2, seed + 7)) / 8);
            uint32_t white = mix_hex(mix_hex(snow, 0x6a7cb0, 0.6), snow, lit);
            uint32_t c = mix_hex(stone, white, snow_here);
            c = mix_hex(c, haze, haze_share * clamp01(1 - depth / 160.0) * 0.3 + haze_share * 0.5);
            rows[y * stride + x] = 0xff000000u | c;
        }
    }
    pixels_end(cr);
}

// A slope of conifers between `y0` and `y1`, drawn back to front, smaller and
// hazier with distance: dark spruces in stands, golden larches in groves and
// pale birches, as the ground under them changes.
void fir_slope(cairo_t *cr, double x0, double x1, double y0, double y1, int count, uint32_t haze, uint32_t seed,
               pic_rng &r)
{
    for (int i = 0; i < count; i++) {
        double t = (double)i / count, y = y0 + (y1 - y0) * t + rng_real(r, -4, 4);
        double x = rng_real(r, x0, x1);
        double stand = fractal_noise(x / 70.0, y / 40.0, 2, seed);
        uint32_t green;
        if (stand > 0.28)
            green = hsv_hex(rng_real(r, 38, 50), 0.75, rng_real(r, 0.7, 0.9)); // larch
        else if (stand < -0.3)
            green = hsv_hex(rng_real(r, 150, 175), 0.55, rng_real(r, 0.25, 0.4)); // spruce
        else
            green = hsv_hex(rng_real(r, 95, 130), 0.6, rng_real(r, 0.35, 0.6));
        green = mix_hex(green, haze, 0.45 * (1 - t));
        double h = (14 + 26 * t) * rng_real(r, 0.75, 1.35);
        if (rng_int(r, 0, 9) == 0) {
            // A birch: white trunk with dark marks under a round crown.
            cairo_rectangle(cr, x - 1.2, y - h * 0.7, 2.4, h * 0.7);
            set_hex(cr, 0xe8e4d8);
            cairo_fill(cr);
            for (int k = 0; k < 3; k++) {
                cairo_rectangle(cr, x - 1.2, y - h * rng_real(r, 0.1, 0.6), 2.4, 1);
                set_hex(cr, 0x2a2a2a);
                cairo_fill(cr);
            }
            uint32_t leaves = mix_hex(hsv_hex(rng_real(r, 48, 85), 0.7, 0.7), haze, 0.4 * (1 - t));
            for (int k = 0; k < 6; k++) {
                path_ellipse(cr, x + rng_real(r, -h * 0.16, h * 0.16), y - h * rng_real(r, 0.55, 0.95), h * 0.1,
                             h * 0.08);
                set_hex(cr, scale_hex(leaves, rng_real(r, 0.75, 1.15)));
                cairo_fill(cr);
            }
            continue;
        }
        pine(cr, x, y, h, green, r);
    }
}

// A log cabin on posts over the water: logs with their ends, a shingled roof,
// a window, a door onto a jetty and a smoking chimney.
void boathouse(cairo_t *cr, double x, double base, double w, double h, pic_rng &r)
{
    // Posts into the water, the jetty and the cabin's log walls.
    for (double px = x - 50; px < x + w; px += 14) {
        cairo_rectangle(cr, px, base - 4, 4, 16);
        set_hex(cr, 0x3a2818);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x - 54, base - 6, 60, 4);
    set_hex(cr, 0x8a6440);
    cairo_fill(cr);
    for (double px = x - 54; px < x; px += 6) {
        cairo_move_to(cr, px, base - 6);
        cairo_line_to(cr, px, base - 2);
    }
    set_hex(cr, 0x4a3020);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    double log = 5;
    for (double y = base - log; y > base - h; y -= log) {
        cairo_rectangle(cr, x, y, w, log);
        set_hex(cr, mix_hex(0x8a5a34, 0x6a4024, rng_real(r, 0, 1)));
        cairo_fill(cr);
        cairo_move_to(cr, x, y + log - 0.5);
        cairo_line_to(cr, x + w, y + log - 0.5);
        set_hex(cr, 0x3a2414);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int side = 0; side < 2; side++) {
            cairo_arc(cr, side ? x + w + 1 : x - 1, y + log / 2, log / 2, 0, 2 * M_PI);
            set_hex(cr, 0xc89a68);
            cairo_fill(cr);
        }
    }
    // Gable roof of shingles.
    double ridge_y = base - h - h * 0.55;
    double roof[] = {x - 8, base - h + 2, x + w / 2, ridge_y, x + w + 8, base - h + 2};
    path_polygon(cr, roof, 3);
    set_hex(cr, 0x4a3a34);
    cairo_fill(cr);
    cairo_save(cr);
    path_polygon(cr, roof, 3);
    cairo_clip(cr);
    for (double y = ridge_y; y < base - h + 2; y += 4)
        for (double sx = x - 8 + ((int)(y / 4) % 2) * 3; sx < x + w + 8; sx += 6) {
            cairo_rectangle(cr, sx, y, 5.4, 3.4);
            set_hex(cr, mix_hex(0x6a5a50, 0x3a2e2a, rng_real(r, 0, 1)));
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // The gable end boards, window with a lamp in it, the door.
    cairo_rectangle(cr, x + w * 0.15, base - h * 0.75, w * 0.22, h * 0.35);
    fill_outlined(cr, 0xf8d070, 0xf0ece0, 2);
    cairo_move_to(cr, x + w * 0.26, base - h * 0.75);
    cairo_line_to(cr, x + w * 0.26, base - h * 0.4);
    set_hex(cr, 0xf0ece0);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + w * 0.55, base - h * 0.8, w * 0.3, h * 0.8);
    fill_outlined(cr, 0x2a1a10, 0x6a4a30, 1.5);
    cairo_rectangle(cr, x + w * 0.7, base - h - h * 0.95, 7, h * 0.5);
    set_hex(cr, 0x6a5a50);
    cairo_fill(cr);
    for (int k = 0; k < 6; k++) {
        cairo_arc(cr, x + w * 0.7 + 4 + k * 5 + k * k, base - h - h * 1.05 - k * 7, 3 + k * 1.2, 0, 2 * M_PI);
        set_hex(cr, 0xe8ecf0, 0.5 - k * 0.06);
        cairo_fill(cr);
    }
}

// Short bright and dark dashes on open water, longer and further apart nearer
// the viewer.
void ripples(cairo_t *cr, double y0, double y1, int count, uint32_t light, uint32_t dark, pic_rng &r)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; i++) {
        double y = rng_real(r, y0, y1), t = (y - y0) / (y1 - y0), x = rng_real(r, 0, picture_width);
        double len = 4 + 22 * t * rng_real(r, 0.5, 1.2);
        cairo_move_to(cr, x - len / 2, y);
        cairo_curve_to(cr, x - len / 4, y - 1 - t * 2, x + len / 4, y - 1 - t * 2, x + len / 2, y);
        bool bright = rng_int(r, 0, 2) > 0;
        set_hex(cr, bright ? light : dark, bright ? 0.55 : 0.45);
        cairo_set_line_width(cr, 0.8 + t * 1.6);
        cairo_stroke(cr);
    }
}

// A duck swimming left or right, its wake spreading behind it.
void duck(cairo_t *cr, double x, double y, double s, bool left, pic_rng &r)
{
    double d = left ? -1 : 1;
    for (int k = 1; k <= 3; k++) {
        cairo_move_to(cr, x - d * (s + k * s * 1.4), y - k * s * 0.5);
        cairo_line_to(cr, x - d * s * 0.6, y + 0.5);
        cairo_line_to(cr, x - d * (s + k * s * 1.4), y + k * s * 0.5 + 1);
    }
    set_hex(cr, 0xe8f0f4, 0.45);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    path_ellipse(cr, x, y - s * 0.35, s, s * 0.42);
    bool drake = rng_int(r, 0, 1);
    set_hex(cr, drake ? 0x8a7a6a : 0x8a6a48);
    cairo_fill(cr);
    path_ellipse(cr, x - d * s * 0.2, y - s * 0.45, s * 0.5, s * 0.2);
    set_hex(cr, 0x5a4a3a);
    cairo_fill(cr);
    cairo_arc(cr, x + d * s * 0.8, y - s * 0.95, s * 0.3, 0, 2 * M_PI);
    set_hex(cr, drake ? 0x1e6a3a : 0x7a5a38);
    cairo_fill(cr);
    cairo_move_to(cr, x + d * s * 1.0, y - s * 1.0);
    cairo_line_to(cr, x + d * s * 1.4, y - s * 0.9);
    cairo_line_to(cr, x + d * s * 1.0, y - s * 0.82);
    set_hex(cr, 0xe8b030);
    cairo_fill(cr);
}

// A far bird in flight: two arched wings.
void soaring_bird(cairo_t *cr, double x, double y, double s, uint32_t colour)
{
    cairo_move_to(cr, x - s, y - s * 0.1);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.55, x - s * 0.25, y - s * 0.45, x, y);
    cairo_curve_to(cr, x + s * 0.25, y - s * 0.45, x + s * 0.6, y - s * 0.55, x + s, y - s * 0.1);
    set_hex(cr, colour);
    cairo_set_line_width(cr, std::max(1.0, s * 0.14));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

void land_lake_reflection(cairo_t *cr)
{
    pic_rng r = rng_make(901);
    const double shore = 318;
    sky_with_clouds(cr, shore, 0x2f6aac, 0xd8e6ee, 0xffffff, 0x8c9cba, 902);
    static const peak far[] = {{-30, 120, 0.6}, {100, 150, 0.55}, {300, 95, 0.8}, {520, 48, 0.75}, {720, 110, 0.7}};
    mountain_range(cr, far, 5, shore, 175, 0x8a8682, 0xf6f8fc, 0x9ab0cc, 0.25, 903);
    static const peak near[] = {{-40, 185, 0.45}, {190, 215, 0.5}, {640, 200, 0.45}, {860, 170, 0.5}};
    mountain_range(cr, near, 4, shore, 190, 0x6a6258, 0xe8eef4, 0x5a6a7a, 0.05, 904);
    for (int k = 0; k < 5; k++)
        soaring_bird(cr, 120 + k * 140 + rng_real(r, -30, 30), 40 + rng_real(r, 0, 60), rng_real(r, 5, 9), 0x2a2a30);
    // Forest on both shores, thinning towards the middle of the lake.
    fir_slope(cr, -10, 330, 238, shore + 4, 230, 0x7a8a9a, 906, r);
    fir_slope(cr, 470, 810, 236, shore + 4, 230, 0x7a8a9a, 907, r);
    fir_slope(cr, 300, 500, 290, shore + 2, 50, 0x7a8a9a, 908, r);
    cairo_rectangle(cr, 0, shore - 2, picture_width, 4);
    set_hex(cr, 0x5a5448);
    cairo_fill(cr);
    for (int k = 0; k < 70; k++) {
        path_ellipse(cr, rng_real(r, 0, 800), shore + rng_real(r, -1, 2), rng_real(r, 2, 6), rng_real(r, 1.2, 2.5));
        set_hex(cr, mix_hex(0x8a8278, 0x4a443c, rng_real(r, 0, 1)));
        cairo_fill(cr);
    }
    boathouse(cr, 600, shore + 2, 70, 34, r);
    water_mirror(cr, shore + 3, 0x1e4a5e, 0.3, 905);
    ripples(cr, shore + 4, picture_height, 700, 0xe8f4f8, 0x0e2a3a, r);
    rowing_boat(cr, 340, 430, 110, 0xb84a2a, 0x2a6a9a, r);
    // Rings where fish rise, and ducks paddling about.
    for (int k = 0; k < 8; k++) {
        double x = rng_real(r, 60, 760), y = rng_real(r, 360, 540);
        for (int ring = 1; ring <= 3; ring++) {
            path_ellipse(cr, x, y, ring * (3 + y / 90), ring * (1 + y / 300));
            set_hex(cr, 0xe8f4f8, 0.55 - ring * 0.12);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    static const double ducks[][2] = {{480, 372}, {500, 380}, {520, 376}, {170, 455}, {205, 462}, {640, 500}};
    for (int k = 0; k < 6; k++)
        duck(cr, ducks[k][0], ducks[k][1], 2 + ducks[k][1] / 80, k < 3 || k == 5, r);
    // The near shore: boulders half in the water, reeds between them.
    for (int k = 0; k < 12; k++) {
        double x = k < 6 ? rng_real(r, -20, 250) : rng_real(r, 540, 820);
        boulder(cr, x, rng_real(r, 550, 615), rng_real(r, 50, 130), rng_real(r, 30, 70),
                mix_hex(0x8a8478, 0x6a6a72, rng_real(r, 0, 1)), r);
    }
    for (int k = 0; k < 12; k++) {
        double x = k < 6 ? rng_real(r, 0, 260) : rng_real(r, 540, 800);
        reeds(cr, x, rng_real(r, 560, 610), rng_real(r, 70, 150), 14, r);
    }
    for (int k = 0; k < 10; k++)
        boulder(cr, rng_real(r, 220, 580), rng_real(r, 500, 600), rng_real(r, 14, 40), rng_real(r, 6, 16),
                mix_hex(0x7a7468, 0x5a6068, rng_real(r, 0, 1)), r);
}

} // namespace grafika
