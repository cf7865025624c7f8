// Landscapes drawn as scenes: mountains, water, forests, dunes and coasts, each
// built from the small things that belong to it (trees, rocks, reeds, boats,
// people, ripples) so that every part of the picture has its own look.
#include "grafika.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace grafika {
namespace {

// Turns an open-ended value into a share from 0 to 1, mostly for mix_hex. The scenes lean on it
// for soft edges: a distance divided by the width of the edge, then clamped.
double clamp01(double v)
{
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// A fir: a dark trunk under tiers of drooping boughs, lit on the left.
void pine(cairo_t *cr, double x, double base, double h, uint32_t green, pic_rng &r)
{
    // The tiers are painted from the top down, each over the hem of the one above and a little
    // lighter. For h = 40 with five tiers the first spans 40 to 24 above the base at 0.48 of the
    // full width; the last spans 16 to 4.8 at the full width.
    double w = h * rng_real(r, 0.28, 0.36);
    cairo_rectangle(cr, x - h * 0.03, base - h * 0.18, h * 0.06, h * 0.18);
    fill_hex(cr, 0x3a2a1e);
    // Small trees get three tiers, as five would run together at that size.
    int tiers = h > 30 ? 5 : 3;
    for (int t = 0; t < tiers; t++) {
        double top = base - h + t * h * 0.75 / tiers, bottom = base - h * 0.12 - (tiers - 1 - t) * h * 0.12;
        double half = w * (0.35 + 0.65 * (t + 1) / tiers);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x - half * 0.4, bottom - h * 0.12, x - half * 0.8, bottom - 2, x - half, bottom + 1);
        cairo_line_to(cr, x + half, bottom + 1);
        cairo_curve_to(cr, x + half * 0.8, bottom - 2, x + half * 0.4, bottom - h * 0.12, x, top);
        fill_hex(cr, scale_hex(green, 0.8 + 0.05 * t));
        // The lit side of each tier.
        cairo_move_to(cr, x, top);
        // Repeats the curve of the tier's left edge exactly, so the highlight ends on the
        // silhouette, then comes back to a line just left of the trunk.
        cairo_curve_to(cr, x - half * 0.4, bottom - h * 0.12, x - half * 0.8, bottom - 2, x - half, bottom + 1);
        cairo_line_to(cr, x - half * 0.2, bottom);
        cairo_close_path(cr);
        fill_hex(cr, mix_hex(green, 0xd8e8a0, 0.22));
    }
}

// A boulder: a rounded polygon lit from the upper left, with cracks and moss.
void boulder(cairo_t *cr, double x, double y, double w, double h, uint32_t stone, pic_rng &r)
{
    // Nine points over half a turn from π to 2π. As y grows downwards this goes from the left end
    // over the top to the right end, and both ends have a sine of zero, so the boulder sits flat
    // on `y`. The random factor stays at or below 1, so the stone keeps within `w` and `h`.
    const int n = 9;
    double pts[2 * n];
    for (int i = 0; i < n; i++) {
        double a = M_PI + i * M_PI / (n - 1), k = rng_real(r, 0.82, 1.0);
        pts[2 * i] = x + std::cos(a) * w / 2 * k;
        pts[2 * i + 1] = y + std::sin(a) * h * k;
    }
    path_polygon(cr, pts, n);
    set_linear(cr, x - w / 3, y - h, x + w / 3, y, {{0, stone, 1.25}, {0.55, stone, 0.95}, {1, stone, 0.55}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(stone, 0.4), 1.2);
    // Two cracks of three points each, starting in the upper part and working downwards. They
    // share a path and are stroked together after the loop.
    for (int k = 0; k < 2; k++) {
        double cx = x + rng_real(r, -w / 4, w / 4), cy = y - rng_real(r, h * 0.2, h * 0.7);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + rng_real(r, -w / 6, w / 6), cy + rng_real(r, h * 0.1, h * 0.3));
        cairo_line_to(cr, cx + rng_real(r, -w / 5, w / 5), cy + rng_real(r, h * 0.3, h * 0.5));
    }
    stroke_hex(cr, scale_hex(stone, 0.45), 1);
    for (int k = 0; k < 4; k++) {
        path_ellipse(cr, x + rng_real(r, -w / 3, w / 4), y - h * rng_real(r, 0.55, 0.9), rng_real(r, w * 0.05, w * 0.12),
                     rng_real(r, h * 0.05, h * 0.1));
        fill_hex(cr, k % 2 ? 0x7a9a3a : 0xc8c090, 0.7);
    }
}

// A clump of reeds: thin blades swaying from `base`, some with brown heads.
void reeds(cairo_t *cr, double x, double base, double h, int blades, pic_rng &r)
{
    // There is no save here, so the round cap stays set on the context after the call and holds
    // for later strokes until something changes it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < blades; i++) {
        // The first control point is straight above the root, so a blade rises upright and sways
        // in its upper part. The lean runs from -0.35 to 0.25 of the length, so more blades bend
        // left than right.
        double bx = x + rng_real(r, -h * 0.15, h * 0.15), len = h * rng_real(r, 0.5, 1.0);
        double lean = rng_real(r, -0.35, 0.25) * len;
        cairo_move_to(cr, bx, base);
        cairo_curve_to(cr, bx, base - len * 0.5, bx + lean * 0.5, base - len * 0.8, bx + lean, base - len);
        set_hex(cr, hsv_hex(rng_real(r, 65, 95), 0.6, rng_real(r, 0.35, 0.7)));
        cairo_set_line_width(cr, rng_real(r, 1.2, 2.6));
        cairo_stroke(cr);
        // Every fourth blade carries a head, placed at 0.85 of both its height and its lean. A
        // clump of 14 blades gets four, at i = 0, 4, 8 and 12.
        if (i % 4 == 0) {
            double hx = bx + lean * 0.85, hy = base - len * 0.85;
            path_ellipse(cr, hx, hy, 2.6, 8);
            fill_hex(cr, 0x5a3620);
            path_ellipse(cr, hx - 0.8, hy - 2, 0.9, 4);
            fill_hex(cr, 0x8a5a38);
        }
    }
}

// A rowing boat of planks seen from the side, a rower in it pulling the oars.
void rowing_boat(cairo_t *cr, double x, double y, double len, uint32_t hull, uint32_t coat, pic_rng &r)
{
    // (x, y) is the middle of the hull at the waterline: the keel is at 0 and everything above has
    // negative y. All heights come from `len`, so one number sizes the whole boat.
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
        // The first pass has the y axis turned over and squeezed to 0.7, so the hull hangs below
        // the waterline as its own reflection. It leaves the loop early and must therefore do its
        // own restore; without it the second pass would be drawn upside down as well.
        if (pass == 0) {
            fill_hex(cr, scale_hex(hull, 0.5), 0.55);
            cairo_restore(cr);
            continue;
        }
        fill_outlined(cr, hull, scale_hex(hull, 0.4), 1.2);
        // Planks along the hull and the painted gunwale.
        for (int k = 1; k < 4; k++) {
            // The planks follow the curve of the gunwale, lower and with their ends further in as
            // t grows, because the hull narrows towards the keel.
            double t = k / 4.0;
            cairo_move_to(cr, -len * (0.5 - 0.12 * t), -h * (1.2 - t));
            cairo_curve_to(cr, -len * 0.2, -h * (0.85 - t * 0.8), len * 0.2, -h * (0.85 - t * 0.8),
                           len * (0.5 - 0.15 * t), -h * (1.3 - t));
        }
        stroke_hex(cr, scale_hex(hull, 0.65), 0.8);
        cairo_move_to(cr, -len / 2, -h * 1.25);
        cairo_curve_to(cr, -len * 0.2, -h * 0.9, len * 0.2, -h * 0.9, len / 2, -h * 1.35);
        stroke_hex(cr, 0xf0ead8, 2);
        // The rower: body leaning back, arms forward to the oar handles.
        double s = len / 100;
        // The rower is measured in hundredths of the boat's length and starts at the gunwale
        // height -h, so the figure keeps its proportion to a boat of any size.
        cairo_move_to(cr, -4 * s, -h);
        cairo_curve_to(cr, -6 * s, -h - 10 * s, -3 * s, -h - 18 * s, 1 * s, -h - 20 * s);
        cairo_line_to(cr, 7 * s, -h - 18 * s);
        cairo_curve_to(cr, 7 * s, -h - 10 * s, 6 * s, -h - 4 * s, 6 * s, -h);
        cairo_close_path(cr);
        fill_outlined(cr, coat, scale_hex(coat, 0.45), 1);
        cairo_arc(cr, 3 * s, -h - 25 * s, 4.5 * s, 0, 2 * M_PI);
        fill_outlined(cr, 0xe8b890, 0x6a4030, 0.8);
        cairo_arc(cr, 3 * s, -h - 26.5 * s, 4.8 * s, M_PI, 2 * M_PI);
        fill_hex(cr, rng_int(r, 0, 1) ? 0x2a4a8a : 0xe8d040);
        // Oars: from the hands across the gunwale into the water.
        for (int side = 0; side < 2; side++) {
            double ox = side ? 12 * s : 8 * s;
            // The near end of the oar is at the rower's hands and the blade 0.4h below the
            // waterline, at -30s or -22s. The second oar is lighter and painted over the first.
            cairo_move_to(cr, ox, -h - 12 * s);
            cairo_line_to(cr, -30 * s + side * 8 * s, h * 0.4);
            stroke_hex(cr, side ? 0xc8a070 : 0x9a7048, 2 * s);
            path_ellipse(cr, -30 * s + side * 8 * s, h * 0.35, 7 * s, 2 * s);
            fill_hex(cr, 0xb08858);
        }
        cairo_restore(cr);
    }
    // Rings spreading from the oar blades.
    for (int k = 1; k <= 3; k++) {
        // Centred 0.26 of the length to the left, midway between the two blades at 0.30 and 0.22.
        // The rings fade as they widen, from 0.38 to 0.14.
        path_ellipse(cr, x - len * 0.26, y + h * 0.4, 6 + k * 9, 2 + k * 2.2);
        stroke_hex(cr, 0xe8f0f0, 1.2, 0.5 - k * 0.12);
    }
}

// Mountains as a painted range: each peak `at` x rises to `top`, the flanks lit
// on the sunny left, scored with gullies, snow down to a line that follows the
// rock; pixels below the range are left as they are.
struct peak {
    // `at` and `top` are picture coordinates, so a smaller `top` is a higher peak. `slope` is how
    // many pixels the flank drops for each pixel sideways: {520, 48, 0.75} is at row 48 + 75 = 123
    // a hundred pixels from its summit, before the noise.
    double at, top, slope;
};

// Gives the row of the skyline at column x. The smallest y among the peaks' flanks wins, since the
// highest rock is what shows. The noise depends on nothing but x and the seed, so asking again for
// a column gives the same row; mountain_range needs that when it compares columns beside each
// other.
double range_top(const peak *peaks, int count, double x, uint32_t seed)
{
    double y = 1e9;
    for (int i = 0; i < count; i++)
        y = std::min(y, peaks[i].top + peaks[i].slope * std::fabs(x - peaks[i].at));
    return y + 14 * fractal_noise(x / 40.0, 0.5, 4, seed) + 5 * value_noise(x / 6.0, 1.5, seed + 9);
}

// Works column by column straight on the picture's pixels: find the skyline, then colour each
// pixel below it down to `foot` from rock, light, strata, snow and haze in that order. A range
// replaces what was there before, so the far one must be drawn first. `peaks` needs at least one
// entry, as the nearest peak is read without a check.
void mountain_range(cairo_t *cr, const peak *peaks, int count, double foot, double snowline, uint32_t rock,
                    uint32_t snow, uint32_t haze, double haze_share, uint32_t seed)
{
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int x = 0; x < picture_width; x++) {
        double top = range_top(peaks, count, x, seed);
        // The drop of the skyline over four columns. It is positive where the land falls to the
        // right, which lowers the light, and negative where it climbs, so slopes facing the sun on
        // the left come out brighter.
        double slope = range_top(peaks, count, x + 2, seed) - range_top(peaks, count, x - 2, seed);
        int nearest = 0;
        for (int i = 1; i < count; i++)
            if (std::fabs(x - peaks[i].at) - peaks[i].top * 0 < std::fabs(x - peaks[nearest].at))
                nearest = i;
        double side = x < peaks[nearest].at ? -1 : 1;
        // A skyline above the picture starts at row 0 and a foot below it stops at the last row,
        // which keeps the writes inside the pixel buffer.
        for (int y = std::max(0, (int)top); y < (int)foot && y < picture_height; y++) {
            double depth = y - top;
            // Gullies run down the fall line, which leans away from the peak.
            double g = fractal_noise((x - side * depth * 0.6) / 14.0, y / 70.0, 3, seed + 3);
            // Stretched six times more across than down, so the noise forms flat layers that pass
            // for beds in the rock.
            double strata = value_noise(x / 30.0, y / 5.0, seed + 5);
            // Ribs between the gullies catch the light on their left.
            double ga = fractal_noise((x - 2 - side * depth * 0.6) / 14.0, y / 70.0, 3, seed + 3);
            // The gully noise two pixels to the right, against `ga` two to the left. Their
            // difference tells which way a rib faces. The shift by side * depth * 0.6 slants the
            // pattern outwards: a hundred rows down on the right flank it has moved 60 pixels
            // right.
            double gb = fractal_noise((x + 2 - side * depth * 0.6) / 14.0, y / 70.0, 3, seed + 3);
            // Starts from 0.5 and gives 0.22 to the left flank or takes it from the right. On
            // level ground with no noise that makes 0.72 on the lit side and 0.28 on the other,
            // before the ribs are added.
            double lit = clamp01(0.5 - side * 0.22 - slope * 0.03 + g * 0.2 + (gb - ga) * 5);
            uint32_t stone = mix_hex(scale_hex(rock, 0.55), mix_hex(rock, 0xffffff, 0.25), lit);
            stone = mix_hex(stone, scale_hex(rock, 0.4), clamp01(strata - 0.4) * 0.8);
            // Snow comes in over eight rows. Without noise and with the line at 175, row 167 is
            // all snow, row 171 half and row 175 bare. The gully noise moves that edge up and
            // down, so snow lies lower along some gullies and higher along others.
            double snow_here = clamp01((snowline - y + 30 * g + 18 * fractal_noise(x / 20.0, y / 20.0, 2, seed + 7)) / 8);
            // Snow in shade turns bluish, not grey: the dark end is the snow colour mixed 0.6
            // towards a blue, and `lit` chooses between the two.
            uint32_t white = mix_hex(mix_hex(snow, 0x6a7cb0, 0.6), snow, lit);
            uint32_t c = mix_hex(stone, white, snow_here);
            // Haze is thickest at the skyline and thins over the first 160 rows. With a share of
            // 0.25 it covers 0.2 at the ridge and 0.125 from there down.
            c = mix_hex(c, haze, haze_share * clamp01(1 - depth / 160.0) * 0.3 + haze_share * 0.5);
            // `stride` counts pixels here, not bytes, because `rows` is a pointer to 32-bit
            // values. The top byte is the alpha and must be full for the pixel to be opaque.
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
    // The index sets the distance: t runs from 0 at y0 to just under 1 at y1, so later trees stand
    // lower, are bigger and cover the earlier ones. The jitter of four rows breaks up the lines
    // without upsetting that order much.
    for (int i = 0; i < count; i++) {
        double t = (double)i / count, y = y0 + (y1 - y0) * t + rng_real(r, -4, 4);
        double x = rng_real(r, x0, x1);
        // The kind of tree comes from smooth noise over the ground, not from a separate throw for
        // each tree, so neighbours tend to be alike and form stands.
        double stand = fractal_noise(x / 70.0, y / 40.0, 2, seed);
        uint32_t green;
        if (stand > 0.28)
            green = hsv_hex(rng_real(r, 38, 50), 0.75, rng_real(r, 0.7, 0.9)); // larch
        else if (stand < -0.3)
            green = hsv_hex(rng_real(r, 150, 175), 0.55, rng_real(r, 0.25, 0.4)); // spruce
        else
            green = hsv_hex(rng_real(r, 95, 130), 0.6, rng_real(r, 0.35, 0.6));
        // The farthest trees take 0.45 of the haze colour, the nearest almost none.
        green = mix_hex(green, haze, 0.45 * (1 - t));
        double h = (14 + 26 * t) * rng_real(r, 0.75, 1.35);
        // About one tree in ten becomes a birch in place of the conifer. Its green has been chosen
        // already by then, so the numbers drawn up to this point are the same for both.
        if (rng_int(r, 0, 9) == 0) {
            // A birch: white trunk with dark marks under a round crown.
            cairo_rectangle(cr, x - 1.2, y - h * 0.7, 2.4, h * 0.7);
            fill_hex(cr, 0xe8e4d8);
            for (int k = 0; k < 3; k++) {
                cairo_rectangle(cr, x - 1.2, y - h * rng_real(r, 0.1, 0.6), 2.4, 1);
                fill_hex(cr, 0x2a2a2a);
            }
            uint32_t leaves = mix_hex(hsv_hex(rng_real(r, 48, 85), 0.7, 0.7), haze, 0.4 * (1 - t));
            // The crown is six overlapping ellipses at random places round the top of the trunk,
            // each a little darker or lighter than the next, which gives it some depth.
            for (int k = 0; k < 6; k++) {
                path_ellipse(cr, x + rng_real(r, -h * 0.16, h * 0.16), y - h * rng_real(r, 0.55, 0.95), h * 0.1,
                             h * 0.08);
                fill_hex(cr, scale_hex(leaves, rng_real(r, 0.75, 1.15)));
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
        // Posts every 14 pixels under both jetty and cabin, from 4 above `base` to 12 below it, so
        // they stand out under the floor.
        cairo_rectangle(cr, px, base - 4, 4, 16);
        fill_hex(cr, 0x3a2818);
    }
    cairo_rectangle(cr, x - 54, base - 6, 60, 4);
    fill_hex(cr, 0x8a6440);
    for (double px = x - 54; px < x; px += 6) {
        cairo_move_to(cr, px, base - 6);
        cairo_line_to(cr, px, base - 2);
    }
    stroke_hex(cr, 0x4a3020, 0.8);
    double log = 5;
    // Logs are laid from the bottom up, `log` pixels at a time, for as long as the top of a log is
    // still below the eaves. Each has its own shade, a dark seam on its lower edge and a round end
    // at both sides.
    for (double y = base - log; y > base - h; y -= log) {
        cairo_rectangle(cr, x, y, w, log);
        fill_hex(cr, mix_hex(0x8a5a34, 0x6a4024, rng_real(r, 0, 1)));
        cairo_move_to(cr, x, y + log - 0.5);
        cairo_line_to(cr, x + w, y + log - 0.5);
        stroke_hex(cr, 0x3a2414, 1);
        for (int side = 0; side < 2; side++) {
            cairo_arc(cr, side ? x + w + 1 : x - 1, y + log / 2, log / 2, 0, 2 * M_PI);
            fill_hex(cr, 0xc89a68);
        }
    }
    // Gable roof of shingles.
    double ridge_y = base - h - h * 0.55;
    double roof[] = {x - 8, base - h + 2, x + w / 2, ridge_y, x + w + 8, base - h + 2};
    path_polygon(cr, roof, 3);
    fill_hex(cr, 0x4a3a34);
    cairo_save(cr);
    path_polygon(cr, roof, 3);
    cairo_clip(cr);
    // Every second row is moved by 3, half a shingle, as the step of 4 makes y / 4 change parity
    // from one row to the next. The rows run past the slanting sides and are trimmed by the clip
    // on the gable.
    for (double y = ridge_y; y < base - h + 2; y += 4)
        for (double sx = x - 8 + ((int)(y / 4) % 2) * 3; sx < x + w + 8; sx += 6) {
            cairo_rectangle(cr, sx, y, 5.4, 3.4);
            fill_hex(cr, mix_hex(0x6a5a50, 0x3a2e2a, rng_real(r, 0, 1)));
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
    fill_hex(cr, 0x6a5a50);
    // The smoke leans further with height: the sideways steps add up to 0, 6, 14, 24, 36 and 50,
    // while each puff rises by 7. The puffs grow from 3 to 9 in radius and fade from 0.5 to 0.2.
    for (int k = 0; k < 6; k++) {
        cairo_arc(cr, x + w * 0.7 + 4 + k * 5 + k * k, base - h - h * 1.05 - k * 7, 3 + k * 1.2, 0, 2 * M_PI);
        fill_hex(cr, 0xe8ecf0, 0.5 - k * 0.06);
    }
}

// Short bright and dark dashes on open water, longer and further apart nearer
// the viewer.
void ripples(cairo_t *cr, double y0, double y1, int count, uint32_t light, uint32_t dark, pic_rng &r)
{
    // Sets a round cap on the context and leaves it set, which softens the ends of these dashes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; i++) {
        // t is the nearness of the dash, 0 at y0 and 1 at y1, so the two rows must differ. It sets
        // length and width: about 4 pixels long and 0.8 thick at the far edge, up to 30 long and
        // 2.4 thick at the near one.
        double y = rng_real(r, y0, y1), t = (y - y0) / (y1 - y0), x = rng_real(r, 0, picture_width);
        double len = 4 + 22 * t * rng_real(r, 0.5, 1.2);
        cairo_move_to(cr, x - len / 2, y);
        cairo_curve_to(cr, x - len / 4, y - 1 - t * 2, x + len / 4, y - 1 - t * 2, x + len / 2, y);
        // Two dashes in three are light.
        bool bright = rng_int(r, 0, 2) > 0;
        stroke_hex(cr, bright ? light : dark, 0.8 + t * 1.6, bright ? 0.55 : 0.45);
    }
}

// A duck swimming left or right, its wake spreading behind it.
void duck(cairo_t *cr, double x, double y, double s, bool left, pic_rng &r)
{
    // `d` mirrors the bird: every sideways offset is multiplied by it, and the bill, head and wake
    // change sides together.
    double d = left ? -1 : 1;
    // Three open chevrons, with the point just behind the bird's middle and the arms longer and
    // wider each time. They are stroked before the body, which hides the point.
    for (int k = 1; k <= 3; k++) {
        cairo_move_to(cr, x - d * (s + k * s * 1.4), y - k * s * 0.5);
        cairo_line_to(cr, x - d * s * 0.6, y + 0.5);
        cairo_line_to(cr, x - d * (s + k * s * 1.4), y + k * s * 0.5 + 1);
    }
    stroke_hex(cr, 0xe8f0f4, 0.9, 0.45);
    path_ellipse(cr, x, y - s * 0.35, s, s * 0.42);
    bool drake = rng_int(r, 0, 1);
    fill_hex(cr, drake ? 0x8a7a6a : 0x8a6a48);
    path_ellipse(cr, x - d * s * 0.2, y - s * 0.45, s * 0.5, s * 0.2);
    fill_hex(cr, 0x5a4a3a);
    cairo_arc(cr, x + d * s * 0.8, y - s * 0.95, s * 0.3, 0, 2 * M_PI);
    fill_hex(cr, drake ? 0x1e6a3a : 0x7a5a38);
    cairo_move_to(cr, x + d * s * 1.0, y - s * 1.0);
    cairo_line_to(cr, x + d * s * 1.4, y - s * 0.9);
    cairo_line_to(cr, x + d * s * 1.0, y - s * 0.82);
    fill_hex(cr, 0xe8b030);
}

// A far bird in flight: two arched wings.
void soaring_bird(cairo_t *cr, double x, double y, double s, uint32_t colour)
{
    cairo_move_to(cr, x - s, y - s * 0.1);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.55, x - s * 0.25, y - s * 0.45, x, y);
    cairo_curve_to(cr, x + s * 0.25, y - s * 0.45, x + s * 0.6, y - s * 0.55, x + s, y - s * 0.1);
    set_hex(cr, colour);
    // The line never gets thinner than one pixel. A bird of size 5 would have 0.7 and almost
    // vanish against the sky.
    cairo_set_line_width(cr, std::max(1.0, s * 0.14));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

void land_lake_reflection(cairo_t *cr, pic_rng &r)
{
    const double shore = 318;
    // The picture is built from back to front: sky, two ranges, birds, forest and boathouse down
    // to the shore line, then the water, and on it the boat, the ducks and the near bank. What
    // stands on the far shore has to come before water_mirror; the boat comes after it and brings
    // its own reflection.
    sky_with_clouds(cr, shore, 0x2f6aac, 0xd8e6ee, 0xffffff, 0x8c9cba, 902);
    static const peak far[] = {{-30, 120, 0.6}, {100, 150, 0.55}, {300, 95, 0.8}, {520, 48, 0.75}, {720, 110, 0.7}};
    mountain_range(cr, far, 5, shore, 175, 0x8a8682, 0xf6f8fc, 0x9ab0cc, 0.25, 903);
    // The near range has its summits lower in the picture than the far one, so the far peaks stay
    // in sight above it. The peaks at -40 and 860 lie outside the frame, which lets the skyline
    // run off both sides.
    static const peak near[] = {{-40, 185, 0.45}, {190, 215, 0.5}, {640, 200, 0.45}, {860, 170, 0.5}};
    mountain_range(cr, near, 4, shore, 190, 0x6a6258, 0xe8eef4, 0x5a6a7a, 0.05, 904);
    for (int k = 0; k < 5; k++)
        soaring_bird(cr, 120 + k * 140 + rng_real(r, -30, 30), 40 + rng_real(r, 0, 60), rng_real(r, 5, 9), 0x2a2a30);
    // Forest on both shores, thinning towards the middle of the lake.
    fir_slope(cr, -10, 330, 238, shore + 4, 230, 0x7a8a9a, 906, r);
    fir_slope(cr, 470, 810, 236, shore + 4, 230, 0x7a8a9a, 907, r);
    // The middle of the shore gets 50 trees in a strip starting at row 290, where each side has
    // 230 starting higher up. The strip overlaps both sides, so the forest dips here without a
    // gap.
    fir_slope(cr, 300, 500, 290, shore + 2, 50, 0x7a8a9a, 908, r);
    cairo_rectangle(cr, 0, shore - 2, picture_width, 4);
    fill_hex(cr, 0x5a5448);
    for (int k = 0; k < 70; k++) {
        path_ellipse(cr, rng_real(r, 0, 800), shore + rng_real(r, -1, 2), rng_real(r, 2, 6), rng_real(r, 1.2, 2.5));
        fill_hex(cr, mix_hex(0x8a8278, 0x4a443c, rng_real(r, 0, 1)));
    }
    boathouse(cr, 600, shore + 2, 70, 34, r);
    water_mirror(cr, shore + 3, 0x1e4a5e, 0.3, 905);
    ripples(cr, shore + 4, picture_height, 700, 0xe8f4f8, 0x0e2a3a, r);
    rowing_boat(cr, 340, 430, 110, 0xb84a2a, 0x2a6a9a, r);
    // Rings where fish rise, and ducks paddling about.
    for (int k = 0; k < 8; k++) {
        double x = rng_real(r, 60, 760), y = rng_real(r, 360, 540);
        for (int ring = 1; ring <= 3; ring++) {
            // Rings nearer the viewer are larger: at y = 360 the first is 7 by 2.2, at y = 540 it
            // is 9 by 2.8.
            path_ellipse(cr, x, y, ring * (3 + y / 90), ring * (1 + y / 300));
            stroke_hex(cr, 0xe8f4f8, 1, 0.55 - ring * 0.12);
        }
    }
    // Places as x, y. The size follows from y as 2 + y / 80, so the duck at row 372 is 6.65 and
    // the one at row 500 is 8.25. The first three and the last swim left.
    static const double ducks[][2] = {{480, 372}, {500, 380}, {520, 376}, {170, 455}, {205, 462}, {640, 500}};
    for (int k = 0; k < 6; k++)
        duck(cr, ducks[k][0], ducks[k][1], 2 + ducks[k][1] / 80, k < 3 || k == 5, r);
    // The near shore: boulders half in the water, reeds between them.
    for (int k = 0; k < 12; k++) {
        // The first six boulders go to the left bank and the rest to the right. The middle stays
        // open for the smaller stones set there afterwards.
        double x = k < 6 ? rng_real(r, -20, 250) : rng_real(r, 540, 820);
        boulder(cr, x, rng_real(r, 550, 615), rng_real(r, 50, 130), rng_real(r, 30, 70),
                mix_hex(0x8a8478, 0x6a6a72, rng_real(r, 0, 1)), r);
    }
    for (int k = 0; k < 12; k++) {
        double x = k < 6 ? rng_real(r, 0, 260) : rng_real(r, 540, 800);
        // Reeds are drawn after the boulders, so their blades pass in front of the stones.
        reeds(cr, x, rng_real(r, 560, 610), rng_real(r, 70, 150), 14, r);
    }
    for (int k = 0; k < 10; k++)
        boulder(cr, rng_real(r, 220, 580), rng_real(r, 500, 600), rng_real(r, 14, 40), rng_real(r, 6, 16),
                mix_hex(0x7a7468, 0x5a6068, rng_real(r, 0, 1)), r);
}

namespace {

// Bars of cloud about `length` pixels long and `thickness` high across the sky
// between rows `y0` and `y1`: dark against the light, with bright rims on
// their undersides.
void cloud_bars(cairo_t *cr, double y0, double y1, double length, double thickness, uint32_t dark, uint32_t rim,
                uint32_t seed)
{
    // Mixes into the pixels already there, so the sky has to be painted first and anything that
    // should stand clear of the bars afterwards. Rows above the picture are skipped, but `y1` is
    // taken as it is and must lie within the picture.
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = std::max(0, (int)y0); y < (int)y1; y++) {
        // The bars come in over the first 30 rows and go out over the last 6, so the band has no
        // hard edge at either end.
        double fade = clamp01((y - y0) / 30.0) * clamp01((y1 - y) / 6.0);
        for (int x = 0; x < picture_width; x++) {
            double n = fractal_noise(x / length, y / thickness, 4, seed);
            // The same noise two rows higher up. Where it is larger than `n` the cloud is thinning
            // out downwards, and that is its underside, which gets the bright rim.
            double below = fractal_noise(x / length, (y - 2) / thickness, 4, seed);
            // Noise below -0.08 leaves the sky clear and from 0.17 up the bar is full; between
            // them it fades, so 0.045 gives half.
            double bar = clamp01((n + 0.08) * 4) * fade;
            uint32_t c = rows[y * stride + x] & 0xffffff;
            c = mix_hex(c, dark, bar * 0.8);
            c = mix_hex(c, rim, clamp01((below - n) * 8) * bar);
            rows[y * stride + x] = 0xff000000u | c;
        }
    }
    pixels_end(cr);
}

} // namespace

// Open sea from `horizon` down: a swell that grows towards the viewer, each
// wave a lit face over a dark trough, and glints on the path under the sun
// at `sun_x`.
void open_sea(cairo_t *cr, double horizon, uint32_t far, uint32_t near, uint32_t glitter, double sun_x, uint32_t seed,
              pic_rng &r)
{
    // Works in two steps. First a shaded ground is written straight into the pixels from the
    // horizon to the bottom edge, then separate waves are drawn on it row by row. pixels_end comes
    // between them, so that no drawing goes on while the pixels are held.
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = (int)horizon; y < picture_height; y++) {
        double d = (y - horizon) / (picture_height - horizon);
        for (int x = 0; x < picture_width; x++) {
            // The noise cells grow with nearness, from 60 by 4 at the horizon to 260 by 34 at the
            // bottom, so the swell seems to lie flat and recede.
            double n = fractal_noise(x / (60.0 + 200 * d), (y - horizon) / (4.0 + 30 * d), 3, seed);
            uint32_t c = mix_hex(far, near, d);
            rows[y * stride + x] = 0xff000000u | mix_hex(c, scale_hex(c, 0.55), clamp01(n * 1.6 + 0.4));
        }
    }
    pixels_end(cr);
    // The step is taken at the end of the body because it depends on how near the row is: 2.5
    // pixels at the horizon and 28.5 at the bottom edge. The rows go 20 past that edge, so that
    // crests of waves below the frame still rise into it.
    for (double y = horizon + 3; y < picture_height + 20;) {
        double d = (y - horizon) / (picture_height - horizon), len = 10 + 110 * d, lift = 1.5 + 14 * d;
        uint32_t body = mix_hex(far, near, d);
        for (double x = -rng_real(r, 0, len); x < picture_width + len; x += len * rng_real(r, 0.55, 0.9)) {
            double yy = y + rng_real(r, -lift, lift) * 0.4, w = len * rng_real(r, 0.7, 1.1);
            // How much a wave lies on the sun's path: 1 right under the sun, falling off as a bell
            // curve whose width grows from 30 pixels at the horizon to 150 at the bottom. At one
            // such width to the side it is 0.37.
            double path = std::exp(-std::pow((x - sun_x) / (30 + 120 * d), 2));
            // The wave's back, its lit face and the trough line under it.
            cairo_move_to(cr, x - w / 2, yy);
            cairo_curve_to(cr, x - w / 5, yy - lift, x + w / 5, yy - lift, x + w / 2, yy);
            cairo_close_path(cr);
            // Slow noise shared by neighbouring waves, so they brighten in groups; the small
            // random part added below it sets the single waves apart.
            double group = fractal_noise(x / 90.0, y / 22.0, 2, seed + 2);
            fill_hex(cr, mix_hex(mix_hex(body, 0x9ad0d8, clamp01(0.35 + group * 0.9 + rng_real(r, 0, 0.15))), glitter, path * 0.6));
            // Runs between the same two ends as the lit face but sags below them, so the dark line
            // lies right under the wave.
            cairo_move_to(cr, x - w / 2, yy);
            cairo_curve_to(cr, x - w / 5, yy + lift * 0.25, x + w / 5, yy + lift * 0.25, x + w / 2, yy);
            stroke_hex(cr, scale_hex(body, 0.5), 0.6 + d * 1.5, 0.8);
        }
        y += 2.5 + 20 * d * d + 6 * d;
    }
}

// Crests of foam on the sea, larger towards the viewer.
void whitecaps(cairo_t *cr, double horizon, int count, pic_rng &r)
{
    for (int i = 0; i < count; i++) {
        // The exponent below 1 pushes the values up, 0.5 to 0.57, so there are somewhat more
        // crests near the viewer. The same `d` sets the length, which keeps distant foam small.
        double d = std::pow(rng_real(r, 0, 1), 0.8), y = horizon + 4 + d * (picture_height - horizon);
        double x = rng_real(r, -20, picture_width + 20), len = 4 + d * rng_real(r, 14, 40);
        // A curl of foam on the crest and a trail of lace behind it.
        cairo_move_to(cr, x - len / 2, y);
        cairo_curve_to(cr, x - len / 6, y - len * 0.12, x + len / 4, y - len * 0.1, x + len / 2, y + len * 0.03);
        cairo_curve_to(cr, x + len / 5, y - len * 0.02, x - len / 6, y - len * 0.02, x - len / 2, y);
        fill_hex(cr, 0xf4fbfb, rng_real(r, 0.6, 0.9));
        for (int k = 0; k < 3; k++) {
            cairo_arc(cr, x - len * rng_real(r, 0.1, 0.6), y + d * rng_real(r, 1, 4), 0.4 + d * 1.2, 0, 2 * M_PI);
            fill_hex(cr, 0xe8f4f4, 0.6);
        }
    }
}

namespace {

// A gull gliding: grey wings with black tips, white body, yellow beak.
void gull(cairo_t *cr, double x, double y, double s, double tilt)
{
    // The bird is written for a wing 20 units long, so `s` is half its span. Because of the
    // scaling the outline gets thinner with distance too.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, s / 20, s / 20);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 6, -8, side * 12, -9, side * 20, -4);
        cairo_curve_to(cr, side * 13, -3, side * 7, 0, side * 2, 3);
        cairo_close_path(cr);
        set_hex(cr, 0xb8c0c8);
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x50585e, 0.8);
        cairo_move_to(cr, side * 15, -6.5);
        cairo_line_to(cr, side * 20, -4);
        cairo_line_to(cr, side * 15, -3.8);
        fill_hex(cr, 0x202020);
    }
    // Drawn after the wings, whose roots meet in the middle, so that the body covers the join.
    path_ellipse(cr, 0, 1, 3, 6);
    fill_hex(cr, 0xfafafa);
    cairo_move_to(cr, -1, 6.5);
    cairo_line_to(cr, 0, 9.5);
    cairo_line_to(cr, 1, 6.5);
    fill_hex(cr, 0xe8b020);
    cairo_restore(cr);
}

// A sailing boat: hull, mainsail and jib, a pennant; its reflection below.
void sailing_boat(cairo_t *cr, double x, double y, double s, uint32_t hull, uint32_t sail)
{
    // Written for a boat about 100 units long, with the origin at the foot of the mast on the
    // water; `s` is the length in the picture. sail_shading repeats the outlines of the two sails
    // given here, so a change to either must be made in both places.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s / 100, s / 100);
    cairo_move_to(cr, -48, -10);
    cairo_line_to(cr, 50, -12);
    cairo_curve_to(cr, 42, 0, 30, 4, 10, 4);
    cairo_line_to(cr, -34, 4);
    cairo_close_path(cr);
    fill_outlined(cr, hull, scale_hex(hull, 0.4), 1.5);
    cairo_move_to(cr, -46, -7);
    cairo_line_to(cr, 47, -9);
    stroke_hex(cr, 0xf0e8d0, 2);
    cairo_move_to(cr, 0, -12);
    cairo_line_to(cr, 0, -118);
    stroke_hex(cr, 0x4a3a2a, 2.5);
    cairo_move_to(cr, -3, -114);
    cairo_curve_to(cr, -22, -80, -34, -40, -40, -16);
    cairo_line_to(cr, -3, -16);
    cairo_close_path(cr);
    fill_outlined(cr, sail, scale_hex(sail, 0.6), 1.2);
    cairo_move_to(cr, 3, -108);
    cairo_curve_to(cr, 18, -80, 30, -45, 42, -16);
    cairo_line_to(cr, 3, -16);
    cairo_close_path(cr);
    fill_outlined(cr, mix_hex(sail, 0xd8c8a0, 0.3), scale_hex(sail, 0.6), 1.2);
    for (int k = 1; k < 4; k++) {
        cairo_move_to(cr, -3, -16 - k * 24);
        cairo_line_to(cr, -40 + k * 8, -16 - k * 22);
    }
    stroke_hex(cr, scale_hex(sail, 0.75), 0.8);
    cairo_move_to(cr, 0, -118);
    cairo_line_to(cr, 16, -114);
    cairo_line_to(cr, 0, -110);
    fill_hex(cr, 0xd83a2a);
    cairo_restore(cr);
}

// A tapered lighthouse standing on `base`: white with red bands, windows up
// the stair, a railed gallery, the lit lantern and its red cap.
void lighthouse(cairo_t *cr, double x, double base, double h, double w)
{
    // All heights are counted down from `base` to `top`. The order goes from the wall to the
    // fittings: bands, windows and door on the body, then gallery, lantern and cap above it.
    double top_w = w * 0.7, top = base - h;
    // The colours change only from left to right, which makes the flat shape look round.
    // cairo_set_source takes its own reference to the pattern, so the one held here is released
    // once the body is filled.
    cairo_pattern_t *p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    add_stop(p, 0, 0xfffaf0);
    add_stop(p, 0.6, 0xf0ebe0);
    add_stop(p, 1, 0xa8a8b8);
    double body[] = {x - w / 2, base, x + w / 2, base, x + top_w / 2, top, x - top_w / 2, top};
    path_polygon(cr, body, 4);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    path_polygon(cr, body, 4);
    // Cutting to the body lets the bands be plain rectangles twice as wide as the tower and still
    // narrow with it.
    cairo_clip(cr);
    for (int k = 0; k < 2; k++) {
        // Bands at 0.18 and 0.54 of the height, each 0.17 high. On a tower of 190 they start 34
        // and 103 below the top and are 32 deep.
        double y0 = top + h * (0.18 + k * 0.36);
        cairo_rectangle(cr, x - w, y0, 2 * w, h * 0.17);
        set_linear(cr, x - w / 2, 0, x + w / 2, 0, {{0, 0xe04030}, {0.6, 0xc02a22}, {1, 0x701a18}});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    for (int k = 0; k < 4; k++) {
        double wy = top + h * (0.1 + k * 0.22);
        path_rounded_rect(cr, x - 3, wy, 6, 10, 3);
        fill_outlined(cr, 0x2a3a4a, 0x404040, 1);
    }
    cairo_rectangle(cr, x - 6, base - 18, 12, 18);
    fill_outlined(cr, 0x3a5a4a, 0x202020, 1);
    // Gallery, lantern and cap.
    cairo_rectangle(cr, x - top_w / 2 - 6, top - 4, top_w + 12, 5);
    fill_outlined(cr, 0x303438, 0x101010, 1);
    // The posts and the rail above them are gathered in one path and stroked together after the
    // rail is added.
    for (double rx = x - top_w / 2 - 5; rx <= x + top_w / 2 + 5; rx += 3.5) {
        cairo_move_to(cr, rx, top - 4);
        cairo_line_to(cr, rx, top - 12);
    }
    cairo_move_to(cr, x - top_w / 2 - 6, top - 12);
    cairo_line_to(cr, x + top_w / 2 + 6, top - 12);
    stroke_hex(cr, 0x202428, 1);
    cairo_rectangle(cr, x - top_w * 0.35, top - 28, top_w * 0.7, 24);
    fill_outlined(cr, 0xfff0a0, 0x303438, 1.5);
    path_ellipse(cr, x, top - 16, top_w * 0.2, 8);
    fill_hex(cr, 0xffffff);
    // Two bars at one third and two thirds of the lantern's width divide its glass into three
    // panes.
    for (int k = 1; k < 3; k++) {
        cairo_move_to(cr, x - top_w * 0.35 + k * top_w * 0.7 / 3, top - 28);
        cairo_line_to(cr, x - top_w * 0.35 + k * top_w * 0.7 / 3, top - 4);
    }
    stroke_hex(cr, 0x303438, 1.2);
    cairo_move_to(cr, x - top_w * 0.45, top - 28);
    cairo_curve_to(cr, x - top_w * 0.3, top - 44, x + top_w * 0.3, top - 44, x + top_w * 0.45, top - 28);
    cairo_close_path(cr);
    fill_outlined(cr, 0xc02a22, 0x501010, 1.2);
    cairo_arc(cr, x, top - 42, 3, 0, 2 * M_PI);
    fill_outlined(cr, 0x303438, 0x101010, 1);
}

// A whitewashed cottage with a tiled roof, chimney, windows and a door.
void cottage(cairo_t *cr, double x, double base, double w, double h, pic_rng &r)
{
    cairo_rectangle(cr, x, base - h, w, h);
    fill_outlined(cr, 0xf4efe4, 0x8a8070, 1);
    // Faint stains on the whitewash, their middles kept 3 or 4 pixels in from the edges, so `w`
    // and `h` must be larger than twice that.
    for (int k = 0; k < 8; k++) {
        path_ellipse(cr, x + rng_real(r, 4, w - 4), base - rng_real(r, 3, h - 3), rng_real(r, 3, 7), rng_real(r, 2, 4));
        fill_hex(cr, 0xb0a890, 0.18);
    }
    // The chimney stands from 1.25h to 1.75h above the ground and the ridge is at 1.6h. It is
    // drawn before the roof, which hides its foot and leaves 0.15h in sight.
    cairo_rectangle(cr, x + w * 0.72, base - h - h * 0.75, 8, h * 0.5);
    fill_outlined(cr, 0xe8e0d0, 0x6a6050, 1);
    double roof[] = {x - 6, base - h + 1, x + w * 0.2, base - h - h * 0.6, x + w * 0.8, base - h - h * 0.6,
                     x + w + 6, base - h + 1};
    path_polygon(cr, roof, 4);
    fill_hex(cr, 0x5a3028);
    cairo_save(cr);
    path_polygon(cr, roof, 4);
    cairo_clip(cr);
    // Rows of tiles 4.5 apart, every other one moved by 3.5, half a tile. They overrun the roof's
    // slanting ends and the clip trims them.
    for (double y = base - h - h * 0.6; y < base - h + 1; y += 4.5)
        for (double tx = x - 6 + ((int)(y / 4.5) % 2) * 3.5; tx < x + w + 6; tx += 7) {
            cairo_rectangle(cr, tx, y, 6.4, 3.8);
            fill_hex(cr, mix_hex(0xb04a30, 0x7a3020, rng_real(r, 0, 1)));
        }
    cairo_restore(cr);
    for (int k = 0; k < 3; k++) {
        double wx = x + w * (0.1 + k * 0.3);
        // The middle opening is the door: it reaches the ground and has no glazing bar, so it
        // skips the rest of the body.
        if (k == 1) {
            cairo_rectangle(cr, wx + 2, base - h * 0.7, w * 0.14, h * 0.7);
            fill_outlined(cr, 0x2a5a7a, 0x1a2a3a, 1);
            continue;
        }
        cairo_rectangle(cr, wx, base - h * 0.72, w * 0.17, h * 0.4);
        fill_outlined(cr, 0x3a5068, 0xf8f8f0, 1.6);
        cairo_move_to(cr, wx + w * 0.085, base - h * 0.72);
        cairo_line_to(cr, wx + w * 0.085, base - h * 0.32);
        stroke_hex(cr, 0xf8f8f0, 1);
    }
}

// Flowers dotted in grass: clumps of pink thrift, yellow gorse and daisies.
void wild_flowers(cairo_t *cr, double x0, double x1, double y0, double y1, int count, pic_rng &r)
{
    for (int i = 0; i < count; i++) {
        // Flowers grow from 1 to almost 2.5 times their size towards y1. The added 1 keeps the
        // divisor above zero when the band has no height.
        double x = rng_real(r, x0, x1), y = rng_real(r, y0, y1), s = 1 + (y - y0) / (y1 - y0 + 1) * 1.5;
        int kind = rng_int(r, 0, 3);
        uint32_t c = kind == 0 ? 0xf08ab8 : kind == 1 ? 0xf8d030 : kind == 2 ? 0xffffff : 0xa070e0;
        for (int k = 0; k < 4; k++) {
            cairo_arc(cr, x + rng_real(r, -3, 3) * s, y + rng_real(r, -2, 2) * s, rng_real(r, 1, 1.8) * s, 0, 2 * M_PI);
            fill_hex(cr, c);
        }
        // Just the white ones get a yellow eye, placed last so that it lies on the petals.
        if (kind == 2) {
            cairo_arc(cr, x, y, 0.8 * s, 0, 2 * M_PI);
            fill_hex(cr, 0xe8b020);
        }
    }
}

// Blades of grass in tufts along a band, lighter at their tips.
void grass_tufts(cairo_t *cr, double x0, double x1, double y0, double y1, int count, uint32_t green, pic_rng &r)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; i++) {
        // Tufts lower in the band are taller, by one part in 200 for each pixel. In a band 32
        // pixels deep that comes to 16 per cent.
        double x = rng_real(r, x0, x1), y = rng_real(r, y0, y1), h = rng_real(r, 5, 12) * (1 + (y - y0) / 200);
        uint32_t c = mix_hex(green, rng_int(r, 0, 1) ? 0xe8e070 : 0x1a3a10, rng_real(r, 0, 0.4));
        // Five blades rooted one pixel apart, fanned up to 0.6 radian to either side of upright.
        // They form one path and so have one colour and one stroke for the whole tuft.
        for (int k = 0; k < 5; k++) {
            double a = -M_PI / 2 + rng_real(r, -0.6, 0.6);
            cairo_move_to(cr, x + k - 2, y);
            cairo_line_to(cr, x + k - 2 + std::cos(a) * h, y + std::sin(a) * h);
        }
        stroke_hex(cr, c, 1.1);
    }
}

// Spray where a wave hits a rock: a white burst of blobs and flying drops.
void spray(cairo_t *cr, double x, double y, double s, pic_rng &r)
{
    for (int k = 0; k < 14; k++) {
        // Negative angles point upwards here, and leaving out the last bit at both sides keeps the
        // burst off the water. The distance is random from zero, which packs the blobs thickest at
        // the middle.
        double a = rng_real(r, -M_PI * 0.95, -M_PI * 0.05), d = rng_real(r, 0, s);
        path_ellipse(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.8, rng_real(r, 3, 8) * s / 40,
                     rng_real(r, 3, 7) * s / 40);
        fill_hex(cr, mix_hex(0xffffff, 0xb8d8e0, rng_real(r, 0, 0.4)), 0.85);
    }
    for (int k = 0; k < 20; k++) {
        // The flying drops start where the burst thins out, at 0.8s, and go to 1.4s. Their size is
        // not tied to `s`, unlike the blobs'.
        double a = rng_real(r, -M_PI, 0), d = rng_real(r, s * 0.8, s * 1.4);
        cairo_arc(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.8, rng_real(r, 0.8, 2), 0, 2 * M_PI);
        fill_hex(cr, 0xffffff, 0.8);
    }
}

} // namespace

void coast_lighthouse(cairo_t *cr, pic_rng &r)
{
    // The scene goes from far to near: sky, sun and sea, headland and island, boats, then the
    // cliff with its buildings, and at the end the surf and the gulls. `sun_x` places both the
    // sun's disc and the shining path on the water, so they stay in line.
    const double horizon = 300, sun_x = 170;
    sky_with_clouds(cr, horizon, 0x2e4e90, 0xf8c890, 0xffd0a8, 0x7a5a88, 5002, 0.6);
    cloud_bars(cr, 150, horizon - 2, 170, 6, 0x6a4a6a, 0xffe0a0, 5009);
    cairo_arc(cr, sun_x, 262, 22, 0, 2 * M_PI);
    fill_hex(cr, 0xfff4d8);
    open_sea(cr, horizon, 0x5a7a98, 0x1a4a62, 0xfff0c0, sun_x, 5003, r);
    whitecaps(cr, horizon, 260, r);
    // A far headland with fields and a white village, an island in the haze.
    cairo_save(cr);
    cairo_move_to(cr, 0, horizon + 1);
    // The land slopes gently down to x = 100 and then falls away quickly by a further 0.8 for each
    // pixel, which makes the point of the headland.
    for (int x = 0; x <= 150; x += 5)
        cairo_line_to(cr, x, horizon - 40 + x * 0.15 - 8 * fractal_noise(x / 25.0, 0.5, 3, 5007) + (x > 100 ? (x - 100) * 0.8 : 0));
    cairo_line_to(cr, 150, horizon + 1);
    cairo_close_path(cr);
    fill_and_clip(cr, 0x7a7a96);
    // Fields and houses may run over the edge of the land; the clip set just before holds until
    // the restore and cuts them to it.
    for (int k = 0; k < 30; k++) {
        double fx = rng_real(r, 0, 140), fy = rng_real(r, horizon - 36, horizon - 2);
        cairo_rectangle(cr, fx, fy, rng_real(r, 8, 20), rng_real(r, 3, 6));
        fill_hex(cr, mix_hex(0x7a7a96, rng_int(r, 0, 1) ? 0xc8b080 : 0x5a7a6a, rng_real(r, 0.25, 0.5)));
    }
    for (int k = 0; k < 9; k++) {
        double hx = 40 + k * 8 + rng_real(r, -3, 3), hy = horizon - 14 + rng_real(r, -4, 4);
        cairo_rectangle(cr, hx, hy, 5, 4);
        fill_hex(cr, 0xf0e0d0);
        cairo_rectangle(cr, hx, hy - 1.5, 5, 1.5);
        fill_hex(cr, 0xa05a48);
    }
    cairo_restore(cr);
    cairo_move_to(cr, 380, horizon);
    // Half a sine wave across a hundred columns: the island meets the horizon at 380 and 480 and
    // rises 18 pixels in the middle, with a little noise on top.
    for (int x = 380; x <= 480; x += 4)
        cairo_line_to(cr, x, horizon - 18 * std::sin((x - 380) / 100.0 * M_PI) - 4 * fractal_noise(x / 12.0, 0.5, 2, 5008));
    cairo_close_path(cr);
    fill_hex(cr, 0x8a86a0);
    // Glints on the path of the sun.
    for (int k = 0; k < 160; k++) {
        // Squaring `d` crowds the glints towards the horizon: a value of 0.5 lies 77 pixels below
        // it, not 152. The path widens by the same square, from 20 to 140 to either side, and the
        // glints grow as well.
        double d = rng_real(r, 0, 1), y = horizon + 2 + d * d * 300;
        double x = sun_x + rng_real(r, -1, 1) * (20 + 120 * d * d) * rng_real(r, 0.2, 1);
        cairo_rectangle(cr, x, y, 3 + d * 14 * rng_real(r, 0.3, 1), 1 + d * 1.5);
        fill_hex(cr, 0xfff4c8, rng_real(r, 0.5, 0.95));
    }
    // A fishing boat with its wheelhouse and a buoy.
    const double hull[] = {400, 334, 446, 332, 440, 342, 406, 342};
    path_polygon(cr, hull, 4);
    fill_outlined(cr, 0x2a6a5a, 0x1a2a2a, 1);
    cairo_rectangle(cr, 424, 322, 12, 11);
    fill_outlined(cr, 0xf0ece0, 0x3a3a3a, 1);
    cairo_move_to(cr, 412, 334);
    cairo_line_to(cr, 412, 312);
    cairo_line_to(cr, 430, 322);
    stroke_hex(cr, 0x3a3028, 1.2);
    path_ellipse(cr, 330, 470, 6, 8);
    fill_outlined(cr, 0xe04a2a, 0x3a1a10, 1.2);
    cairo_rectangle(cr, 324, 468, 12, 3);
    fill_hex(cr, 0xf8f8f0);
    // A steamer far out and a yacht nearer in.
    // A steamer on the horizon, its smoke trailing back over the glow.
    for (int k = 0; k < 26; k++) {
        // t follows the smoke from the funnel, 0, to its far end, 1. Over that way it drifts 150
        // right and 46 up, swells from 3 to 12 and thins from 0.75 to 0.35. The ship is painted
        // afterwards, over the start of the trail.
        double t = k / 25.0;
        cairo_arc(cr, 322 + 6 * std::sin(k * 0.9) + t * 150, horizon - 16 - t * 46 - 5 * std::sin(k * 1.3), 3 + t * 9, 0,
                  2 * M_PI);
        fill_hex(cr, mix_hex(0x4a4050, 0x9a8a98, t), 0.75 - t * 0.4);
    }
    cairo_move_to(cr, 296, horizon - 7);
    cairo_line_to(cr, 348, horizon - 7);
    cairo_line_to(cr, 344, horizon - 1);
    cairo_line_to(cr, 300, horizon - 1);
    cairo_close_path(cr);
    // The cabin and the funnel join the hull's path, so that the single fill after them gives the
    // whole ship one colour.
    cairo_rectangle(cr, 306, horizon - 12, 26, 5);
    cairo_rectangle(cr, 318, horizon - 20, 6, 8);
    fill_hex(cr, 0x3a3848);
    cairo_rectangle(cr, 318, horizon - 20, 6, 2.5);
    fill_hex(cr, 0xc03a2a);
    // Geese flying home low over the sea.
    for (int k = 0; k < 9; k++)
        soaring_bird(cr, 190 + k * 9, 236 + std::abs(k - 4) * 6.0, 4.5, 0x3a3040);
    sailing_boat(cr, 250, 392, 70, 0x2a3a5a, 0xf6f0e0);
    for (int k = 0; k < 3; k++) {
        cairo_move_to(cr, 225 - k * 18, 394 + k * 3);
        cairo_line_to(cr, 285 - k * 6, 394 + k * 1.5);
    }
    stroke_hex(cr, 0xf0f8f8, 1.4, 0.6);
    // The cliff: layers of rock blocks, lit on their left, under a grassy top.
    cairo_save(cr);
    cairo_move_to(cr, 800, 600);
    cairo_line_to(cr, 380, 600);
    // The seaward face leans inland as it rises, from about x = 470 at the foot to 512 at row 250,
    // with noise to roughen it.
    for (int y = 600; y >= 250; y -= 6)
        cairo_line_to(cr, 470 + (600 - y) * 0.12 + 16 * fractal_noise(y / 30.0, 0.5, 3, 5004), y);
    cairo_line_to(cr, 560, 238);
    cairo_line_to(cr, 800, 226);
    cairo_close_path(cr);
    // Both the ground colour of the cliff and the clip for all that is built on it: the beds reach
    // from 360 to 800 and are trimmed to the rock's outline.
    fill_and_clip(cr, 0x6a5a4a);
    // Beds of rock dipping gently inland, split by joints into slabs.
    static const uint32_t beds[] = {0xc8b494, 0x7a6a66, 0xb89468, 0x5e5252, 0xa49888, 0x94704e};
    double y = 226;
    // Each turn lays one bed between `y` and `y + thick` and moves y on at the end. A bed is at
    // least 16 thick, so the loop is sure to pass 620.
    for (int bed = 0; y < 620; bed++) {
        double thick = rng_real(r, 16, 38);
        uint32_t rock = beds[bed % 6];
        // One bedding line: the row `yy`, dipping 7 pixels in 100 to the right, with a slight
        // waver. It depends on its two arguments alone, so the lower edge of a bed and the upper
        // edge of the next are the same line and leave no gap.
        auto line_at = [&](double yy, double x) { return yy + 0.07 * (x - 400) + 5 * value_noise(x / 30.0, yy, 5006); };
        cairo_move_to(cr, 360, line_at(y, 360));
        for (int x = 360; x <= 800; x += 10)
            cairo_line_to(cr, x, line_at(y, x));
        for (int x = 800; x >= 360; x -= 10)
            cairo_line_to(cr, x, line_at(y + thick, x));
        cairo_close_path(cr);
        set_linear(cr, 0, y, 0, y + thick + 30, {{0, rock, 1.15}, {1, rock, 0.75}});
        cairo_fill(cr);
        // Walks along the bed from joint to joint. The width of a slab, 14 to 55, is also the step
        // to the next one, so the slabs meet side by side.
        for (double x = 360 + rng_real(r, 0, 30); x < 800;) {
            double lean = rng_real(r, -5, 5), t0 = line_at(y, x), t1 = line_at(y + thick, x + lean);
            double w = rng_real(r, 14, 55);
            // Each slab weathers on its own: some paler, some darker, some
            // crusted with orange and grey-green lichen.
            double slab[] = {x, t0, x + w, line_at(y, x + w), x + w + lean, line_at(y + thick, x + w + lean), x + lean, t1};
            path_polygon(cr, slab, 4);
            fill_hex(cr, rng_int(r, 0, 1) ? 0xfff0d8 : 0x201010, rng_real(r, 0, 0.25));
            // The count is drawn from -3 to 3 and the loop runs for positive values only, so four
            // slabs in seven stay bare and the others get one to three patches.
            for (int k = rng_int(r, -3, 3); k > 0; k--) {
                path_ellipse(cr, x + rng_real(r, 3, w - 3), rng_real(r, t0 + 3, t1 - 2), rng_real(r, 2, 6), rng_real(r, 1.5, 4));
                fill_hex(cr, rng_int(r, 0, 2) ? 0xe89030 : 0xb0b890, 0.8);
            }
            // A pale line just right of the joint, then the dark joint itself: the left edge of
            // the slab catches the light.
            cairo_move_to(cr, x + 1.5, t0 + 2);
            cairo_line_to(cr, x + lean + 1.5, t1);
            stroke_hex(cr, mix_hex(rock, 0xffffff, 0.35), 1.2);
            cairo_move_to(cr, x, t0);
            cairo_line_to(cr, x + lean, t1);
            stroke_hex(cr, 0x2e2420, 1.6);
            if (rng_int(r, 0, 4) == 0) {
                // A fallen corner leaves a dark hollow.
                path_ellipse(cr, x + rng_real(r, 6, 14), t0 + thick * rng_real(r, 0.4, 0.7), rng_real(r, 3, 7), 2.5);
                fill_hex(cr, 0x2a2020, 0.7);
            }
            x += w;
        }
        // The overhang of each bed casts a shadow on the next; tufts of
        // thrift and nesting birds on the ledges.
        cairo_move_to(cr, 360, line_at(y + thick, 360));
        // Follows the lower edge of the bed once more. It is stroked after the slabs, so the
        // shadow isn't broken at the joints.
        for (int x = 360; x <= 800; x += 10)
            cairo_line_to(cr, x, line_at(y + thick, x));
        stroke_hex(cr, 0x241c1a, 2.4);
        for (int k = 0; k < 3; k++) {
            double x = rng_real(r, 420, 790), ly = line_at(y + thick, x);
            if (k == 0) {
                path_ellipse(cr, x, ly - 3, 3, 3.5);
                fill_hex(cr, 0xf4f4f0);
                cairo_arc(cr, x + 1.5, ly - 7, 1.8, 0, 2 * M_PI);
                // There is no new colour here: the head takes the white still set from filling the
                // body.
                cairo_fill(cr);
            } else
                grass_tufts(cr, x - 6, x + 6, ly - 1, ly, 3, 0x5a7a3a, r);
        }
        y += thick;
    }
    // Shade falls on the sea-facing cliff from the low sun behind it.
    set_linear_rgba(cr, 400, 0, 800, 0, {{0, 0.1, 0.05, 0.15, 0.0}, {1, 0.1, 0.05, 0.15, 0.2}});
    cairo_paint(cr);
    cairo_restore(cr);
    // The grassy top, overhanging the edge in tufts.
    cairo_move_to(cr, 520, 250);
    // The upper edge climbs slowly inland. The way back below it wavers with noise, so that the
    // turf hangs unevenly over the rock.
    for (int x = 520; x <= 800; x += 8)
        cairo_line_to(cr, x, 236 - (x - 520) * 0.05 + 3 * std::sin(x * 0.3));
    cairo_line_to(cr, 800, 262);
    for (int x = 800; x >= 520; x -= 8)
        cairo_line_to(cr, x, 262 - (x - 520) * 0.02 + 5 * value_noise(x / 12.0, 0.5, 5005));
    cairo_close_path(cr);
    set_linear(cr, 0, 226, 0, 266, {{0, 0x8ab84a}, {1, 0x4a7a2a}});
    cairo_fill(cr);
    lighthouse(cr, 620, 244, 190, 46);
    cottage(cr, 680, 238, 90, 36, r);
    // A picket fence and the path to the door.
    for (double fx = 668; fx < 800; fx += 6) {
        cairo_move_to(cr, fx, 252);
        cairo_line_to(cr, fx, 242);
    }
    cairo_move_to(cr, 666, 246);
    cairo_line_to(cr, 800, 246);
    stroke_hex(cr, 0xf8f4ea, 1.6);
    // Drawn after the buildings and the fence, so that grass grows in front of their feet.
    grass_tufts(cr, 515, 800, 236, 268, 260, 0x5a8a2a, r);
    wild_flowers(cr, 525, 800, 246, 266, 70, r);
    // Rocks at the cliff foot with the surf breaking on them.
    for (int k = 0; k < 12; k++) {
        // Adding k * 4 moves later rocks slightly to the right. The spray is thrown for even k,
        // right after its own rock, so rocks that follow may stand in front of it.
        double x = rng_real(r, 330, 560) + k * 4, y = rng_real(r, 500, 610);
        boulder(cr, x, y, rng_real(r, 40, 100), rng_real(r, 20, 50), mix_hex(0x5a5048, 0x3a3a40, rng_real(r, 0, 1)), r);
        if (k % 2 == 0)
            spray(cr, x + rng_real(r, -20, 0), y - rng_real(r, 20, 40), rng_real(r, 25, 45), r);
    }
    for (int k = 0; k < 60; k++) {
        double x = rng_real(r, 300, 600), y = rng_real(r, 470, 600);
        path_ellipse(cr, x, y, rng_real(r, 6, 22), rng_real(r, 1.5, 3.5));
        fill_hex(cr, 0xf0f8f8, 0.6);
    }
    // Each row is x, y and half the span. The tilt is drawn at random when the bird is painted.
    static const double gulls[][3] = {{90, 80, 26},  {300, 140, 18}, {420, 60, 30},  {520, 190, 16}, {700, 100, 22},
                                      {150, 210, 14}, {760, 150, 14}, {380, 420, 24}, {575, 178, 15}, {665, 150, 13}};
    for (int k = 0; k < 10; k++)
        gull(cr, gulls[k][0], gulls[k][1], gulls[k][2], rng_real(r, -0.3, 0.3));
}

namespace {

// The great wave as a curved tube along a spine through `points`, thick at its
// foot and thin at the curling lip; `at` gives the spine point and the unit
// normal towards the hollow under the lip, `width` the thickness.
struct wave_spine {
    // The points are borrowed, not copied, so the array must live as long as the spine is used.
    // They go from the foot of the wave to its lip.
    const double (*points)[2];
    // At least 2. With fewer there is no stretch between two points for spine_at to work on.
    int count;
};

// Takes t from 0 at the foot to 1 at the lip and gives the point and the unit normal there. The
// curve passes through every point, and each stretch between two points takes the same share of t
// however long it is.
void spine_at(const wave_spine &w, double t, double *x, double *y, double *nx, double *ny)
{
    // Catmull-Rom through the points.
    double f = t * (w.count - 1);
    // Capping the index lets t = 1 work: with 8 points f is then 7, the stretch stays at 6 and u
    // becomes 1, the end of the last stretch. For t = 0.5, f = 3.5, halfway between points 3 and
    // 4.
    int i = std::min(w.count - 2, (int)f);
    double u = f - i;
    // A stretch needs one point before and one after it. Past either end the first or last point
    // is taken again, so no extra points have to be given.
    auto pt = [&](int k, int c) { return w.points[std::max(0, std::min(w.count - 1, k))][c]; };
    double xy[2], d[2];
    for (int c = 0; c < 2; c++) {
        double p0 = pt(i - 1, c), p1 = pt(i, c), p2 = pt(i + 1, c), p3 = pt(i + 2, c);
        xy[c] = 0.5 * (2 * p1 + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u + (-p0 + 3 * p1 - 3 * p2 + p3) * u * u * u);
        d[c] = 0.5 * ((-p0 + p2) + 2 * (2 * p0 - 5 * p1 + 4 * p2 - p3) * u + 3 * (-p0 + 3 * p1 - 3 * p2 + p3) * u * u);
    }
    // The normal is the direction of travel turned by a quarter: (-dy, dx). On the way up and to
    // the right it points right and down, and past the crest it points back to the left, so it
    // looks into the hollow all along. The length must not be zero, so neighbouring points should
    // differ.
    double len = std::hypot(d[0], d[1]);
    *x = xy[0];
    *y = xy[1];
    *nx = -d[1] / len;
    *ny = d[0] / len;
}

// Thickness at full size: 310 at the foot, about 132 halfway and 10 at the lip. t must not go
// above 1, where the power of a negative number is not defined.
double wave_width(double t)
{
    return 300 * std::pow(1 - t, 1.3) + 10;
}

// One finger of foam: a tapering hook from (x, y) pointing at `angle`.
void foam_finger(cairo_t *cr, double x, double y, double len, double angle, double curl, uint32_t outline)
{
    // The tip is reached by going 0.7 of the length along `angle` and then 0.4 along the direction
    // turned by `curl`. The two sides start a little to either side of the root and meet in that
    // tip, the inner one cut closer, which gives the hook.
    double c = std::cos(angle), s = std::sin(angle), pc = std::cos(angle + curl), ps = std::sin(angle + curl);
    double tip_x = x + c * len * 0.7 + pc * len * 0.4, tip_y = y + s * len * 0.7 + ps * len * 0.4;
    double w = len * 0.22;
    cairo_move_to(cr, x - s * w, y + c * w);
    cairo_curve_to(cr, x + c * len * 0.5 - s * w * 0.6, y + s * len * 0.5 + c * w * 0.6, tip_x - pc * len * 0.1,
                   tip_y - ps * len * 0.1, tip_x, tip_y);
    cairo_curve_to(cr, x + c * len * 0.45 + s * w * 0.3, y + s * len * 0.45 - c * w * 0.3, x + c * len * 0.2 + s * w,
                   y + s * len * 0.2 - c * w, x + s * w, y - c * w);
    cairo_close_path(cr);
    fill_outlined(cr, 0xfbf8ee, outline, 1.1);
}

// A long fishing boat pitched at `tilt` with its rowers crouched over the oars.
void fishing_skiff(cairo_t *cr, double x, double y, double len, double tilt, int rowers, pic_rng &r)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    for (int k = 0; k < rowers; k++) {
        // Spreads the rowers from -0.38 to 0.34 of the length; eight in a boat of 200 sit about
        // 20.6 apart. The max keeps the divisor at 1 when there is a single rower, who then sits
        // at the left end.
        double px = -len * 0.38 + k * len * 0.72 / std::max(1, rowers - 1);
        // Oar, bent back, body and round head under a kerchief.
        cairo_move_to(cr, px, -10);
        cairo_line_to(cr, px - 16, 10);
        stroke_hex(cr, 0x5a4a30, 1.4);
        cairo_move_to(cr, px - 5, -4);
        cairo_curve_to(cr, px - 6, -12, px - 1, -17, px + 4, -15);
        cairo_line_to(cr, px + 4, -4);
        cairo_close_path(cr);
        fill_outlined(cr, k % 2 ? 0x2a4a7a : 0x3a5a8a, 0x101828, 0.9);
        cairo_arc(cr, px + 4, -18, 3.4, 0, 2 * M_PI);
        fill_outlined(cr, 0xe8c8a0, 0x3a2a20, 0.8);
        cairo_arc(cr, px + 4, -19, 3.6, M_PI * 1.05, M_PI * 1.95);
        fill_hex(cr, rng_int(r, 0, 1) ? 0xf0ece0 : 0x3a5aa0);
    }
    // The hull comes after the crew and covers the lower part of their bodies, so they sit in the
    // boat and not on it.
    cairo_move_to(cr, -len / 2, -7);
    cairo_curve_to(cr, -len * 0.2, -3, len * 0.2, -3, len / 2 + 8, -12);
    cairo_line_to(cr, len * 0.44, 2);
    cairo_line_to(cr, -len * 0.46, 2);
    cairo_close_path(cr);
    fill_outlined(cr, 0xe8d8a8, 0x3a2a18, 1.4);
    cairo_move_to(cr, -len * 0.48, -3);
    cairo_curve_to(cr, -len * 0.2, 0, len * 0.2, 0, len * 0.48, -6);
    stroke_hex(cr, 0x8a6a40, 1.2);
    cairo_restore(cr);
}

// A small breaking wave in front: a hump with a fringe of foam fingers.
void small_breaker(cairo_t *cr, double x, double base, double w, double h, pic_rng &r)
{
    cairo_move_to(cr, x - w / 2, base);
    cairo_curve_to(cr, x - w * 0.3, base - h * 0.6, x - w * 0.05, base - h, x + w * 0.15, base - h);
    cairo_curve_to(cr, x + w * 0.3, base - h, x + w * 0.35, base - h * 0.6, x + w / 2, base);
    cairo_close_path(cr);
    set_linear(cr, 0, base - h, 0, base, {{0, 0x3a78a8}, {1, 0x16305a}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x0a1a30, 1.4);
    // Eleven lines of water from the foot up towards the crest. They take turns in dark and wide,
    // light blue, and pale.
    for (int k = 1; k < 12; k++) {
        cairo_move_to(cr, x - w / 2 + k * w * 0.06, base);
        cairo_curve_to(cr, x - w * 0.25 + k * w * 0.02, base - h * (0.6 - k * 0.04), x + k * w * 0.015,
                       base - h * (0.95 - k * 0.07), x + w * (0.12 + k * 0.02), base - h * (0.95 - k * 0.075));
        stroke_hex(cr, k % 3 == 0 ? 0x0c1e40 : k % 3 == 1 ? 0x8ab8d8 : 0xc8e0f0, k % 3 == 0 ? 2.4 : 1.4);
    }
    for (int k = 0; k < 40; k++) {
        double t = rng_real(r, 0, 1);
        // The sine is low at both ends and 1 in between, so the foam dots keep roughly to the
        // shape of the hump.
        cairo_arc(cr, x - w * 0.3 + t * w * 0.55, base - h * rng_real(r, 0.3, 0.9) * std::sin(0.3 + t * 2.6),
                  rng_real(r, 1, 3), 0, 2 * M_PI);
        fill_outlined(cr, 0xf4f8fa, 0x1a3a6a, 0.6);
    }
    for (int k = 0; k < 9; k++) {
        double t = k / 8.0;
        // Nine fingers along the crest, from 0.75h at the ends to the full height in the middle.
        // Their angle turns from 0.3 to 1.2 radians, so they point more steeply down towards the
        // breaking side.
        double fx = x - w * 0.2 + t * w * 0.42, fy = base - h * (0.75 + 0.25 * std::sin(t * M_PI));
        foam_finger(cr, fx, fy, h * rng_real(r, 0.2, 0.35), 0.3 + t * 0.9, 1.6, 0x1a3a6a);
    }
}

// The great wave as a tube along its spine, `scale` times the full size: its
// body, the lines of water running up it, foam on its crest, fingers of foam
// clawing down from the lip and spray flung from it.
void great_wave(cairo_t *cr, const wave_spine &w, double scale, pic_rng &r)
{
    // The wave is painted in layers, and their order matters: body, lines of water, lace, crest
    // foam, fingers, claws, spray. All of them find their place through spine_at and wave_width.
    // `scale` changes thickness and foam but not the spine, so a smaller wave must also be given
    // points that lie closer together.
    const int steps = 160;
    cairo_new_path(cr);
    for (int i = 0; i <= steps; i++) {
        double t = (double)i / steps, x, y, nx, ny;
        spine_at(w, t, &x, &y, &nx, &ny);
        cairo_line_to(cr, x - nx * wave_width(t) * scale / 2, y - ny * wave_width(t) * scale / 2);
    }
    // Goes back from the lip to the foot on the other side of the spine. Together with the way up
    // it makes one closed outline, half the width to either side.
    for (int i = steps; i >= 0; i--) {
        double t = (double)i / steps, x, y, nx, ny;
        spine_at(w, t, &x, &y, &nx, &ny);
        cairo_line_to(cr, x + nx * wave_width(t) * scale / 2, y + ny * wave_width(t) * scale / 2);
    }
    cairo_close_path(cr);
    set_linear(cr, 100, 100, 400, 500, {{0, 0x2a5a90}, {1, 0x102a58}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x08142a, 2);
    for (int line = 1; line < 40; line++) {
        // s is the line's place across the wave, from -0.475 to 0.475 of the width. Lines near the
        // edges end sooner: the middle one runs to about t = 0.98 and the outermost to about 0.74,
        // each moved a little by noise.
        double s = line / 40.0 - 0.5, t_end = 0.98 - std::fabs(s) * 0.5 - 0.1 * value_noise(line, 0.5, 2906);
        double t_start = 0.08 * (0.5 + 0.5 * value_noise(line * 0.7, 2.5, 2907));
        cairo_new_path(cr);
        for (int i = (int)(steps * t_start); i <= steps * t_end; i++) {
            double t = (double)i / steps, x, y, nx, ny;
            spine_at(w, t, &x, &y, &nx, &ny);
            // As the offset is a share of the width, the lines draw together towards the lip. The
            // sine makes them waver, and `line * 0.7` keeps neighbours out of step.
            double off = s * wave_width(t) * scale + 5 * scale * std::sin(t * 21 + line * 0.7);
            cairo_line_to(cr, x + nx * off, y + ny * off);
        }
        int kind = line % 4;
        stroke_hex(cr, kind == 0 ? 0x0c1e40 : kind == 2 ? 0xc8e0f0 : mix_hex(0x4a80b8, 0x8ab8e0, (line % 3) / 2.0), (kind == 0 ? 3.2 : kind == 2 ? 1.2 : 2.2) * (0.5 + scale * 0.5));
    }
    // A lace of foam over the upper part of the wave.
    for (int k = 0; k < (int)(300 * scale); k++) {
        double t = rng_real(r, 0.35, 0.95), x, y, nx, ny;
        spine_at(w, t, &x, &y, &nx, &ny);
        // Negative, so the lace lies on the back of the wave, from near the spine out to the edge.
        double off = -wave_width(t) * scale * rng_real(r, 0.1, 0.5);
        cairo_arc(cr, x + nx * off, y + ny * off, rng_real(r, 1.2, 3.5) * scale, 0, 2 * M_PI);
        fill_outlined(cr, 0xf4f8fa, 0x1a3a6a, 0.6);
    }
    // Foam along the crest, thickening towards the lip.
    for (int i = (int)(steps * 0.42); i <= steps; i++) {
        double t = (double)i / steps, x, y, nx, ny;
        spine_at(w, t, &x, &y, &nx, &ny);
        // Foam grows along the crest from 4 at t = 0.42 to about 19 at the lip, and its discs are
        // set slightly inside the edge so that they overlap it.
        double edge = wave_width(t) * scale / 2, foam = (4 + 26 * (t - 0.42)) * scale;
        cairo_arc(cr, x - nx * (edge - foam * 0.3), y - ny * (edge - foam * 0.3), foam * 0.45 + rng_real(r, 0, 3), 0,
                  2 * M_PI);
        fill_hex(cr, i % 4 ? 0xfbf8ee : 0xd8e8f0);
    }
    for (int i = (int)(steps * 0.45); i <= steps; i += 3) {
        double t = (double)i / steps, x, y, nx, ny;
        spine_at(w, t, &x, &y, &nx, &ny);
        // Turns the normal back into the direction of the spine, heading for the lip. The fingers
        // start from that heading and are swung a further 27 degrees and a random bit, so they
        // reach forward along the crest.
        double edge = wave_width(t) * scale / 2, along = std::atan2(-nx, ny);
        for (int f = 0; f < 3; f++)
            foam_finger(cr, x - nx * edge + rng_real(r, -3, 3), y - ny * edge + rng_real(r, -3, 3),
                        (8 + 26 * (t - 0.4)) * scale * rng_real(r, 0.6, 1.2), along + rng_real(r, -0.5, 0.2) + M_PI * 0.15,
                        1.4 + rng_real(r, 0, 0.6), 0x1a3a6a);
    }
    // Claws hanging from the lip over the hollow.
    for (int k = 0; k < (int)(26 * scale) + 4; k++) {
        double t = rng_real(r, 0.72, 1.0), x, y, nx, ny;
        spine_at(w, t, &x, &y, &nx, &ny);
        // Here the plus side of the normal is used, the side of the hollow, and the fingers point
        // along the normal itself, so they hang inwards from the lip.
        double edge = wave_width(t) * scale / 2;
        foam_finger(cr, x + nx * edge * 0.6, y + ny * edge * 0.6, rng_real(r, 14, 30) * scale, std::atan2(ny, nx) + rng_real(r, -0.4, 0.4),
                    rng_real(r, 1.0, 1.8), 0x1a3a6a);
    }
    // Spray flung from the crest, falling like snow over the hollow.
    double lip_x, lip_y, nx0, ny0;
    spine_at(w, 0.93, &lip_x, &lip_y, &nx0, &ny0);
    for (int k = 0; k < (int)(420 * scale); k++) {
        double x = lip_x + rng_real(r, -240, 200) * scale, y = lip_y + rng_real(r, -130, 250) * scale;
        // The count above is the number of tries, not of drops. A drop is kept with a chance of
        // 1.4 * near, which is certain up to about 54 pixels from the lip at full size and falls
        // off beyond, so the spray thins out with distance.
        double near = std::exp(-std::hypot(x - lip_x, y - lip_y) / (160.0 * scale));
        if (rng_real(r, 0, 1) > near * 1.4)
            continue;
        cairo_arc(cr, x, y, rng_real(r, 1.2, 4.2), 0, 2 * M_PI);
        fill_outlined(cr, 0xfbf8ee, 0x3a5a7a, 0.6);
    }
}

} // namespace

void land_great_wave(cairo_t *cr, pic_rng &r)
{
    // Paper-coloured sky, darker at the top as in a print, with banks of cloud.
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            // The x term tilts the shading, so the dark part of the sky lies towards the upper
            // left. The full paper colour is reached where y + x / 4 is 250.
            double t = (y + 0.25 * x) / 600.0;
            uint32_t c = mix_hex(0x8a8478, 0xf0e4c8, clamp01(t * 2.4));
            rows[y * stride + x] = 0xff000000u | c;
        }
    pixels_end(cr);
    // Long bands of mist across the sky, overlapping, each outlined, then
    // a few heaped clouds with rounded lobes.
    for (int k = 0; k < 40; k++) {
        double y = 2 + k * 8 + rng_real(r, -6, 6), len = rng_real(r, 80, 300), h = rng_real(r, 10, 24);
        double x = rng_real(r, 80, 900) - len / 2;
        path_rounded_rect(cr, x, y, len, h, h / 2);
        static const uint32_t tones[] = {0xe8d8c0, 0xc8b8a0, 0xf0c8b0, 0xb8bcc0, 0xf4ecd8};
        uint32_t tone = tones[rng_int(r, 0, 4)];
        fill_outlined(cr, mix_hex(tone, 0xffffff, rng_real(r, 0, 0.3)), 0x7a7060, 1.6);
        // Two streaks at one third and two thirds of the band's height, their ends drawn in at
        // random from the rounded ends.
        for (int l = 1; l < 3; l++) {
            cairo_move_to(cr, x + h / 2 + rng_real(r, 0, len * 0.3), y + h * l / 3.0);
            cairo_line_to(cr, x + len - h / 2 - rng_real(r, 0, len * 0.4), y + h * l / 3.0);
        }
        stroke_hex(cr, scale_hex(tone, 0.75), 1.2);
    }
    static const double banks[][4] = {{560, 90, 240, 24}, {730, 200, 180, 20}, {420, 230, 170, 16}, {150, 22, 150, 14}, {730, 26, 130, 14}};
    for (const auto &b : banks) {
        // All lobes of a bank are outlined in the first pass and filled in the second. The fills
        // cover the outlines inside the bank, so just the common contour is left and the lobes
        // read as one cloud.
        for (int pass = 0; pass < 2; pass++)
            for (int k = 0; k < 7; k++) {
                // Seven lobes across the width b[2], rising and falling a little. Width and height
                // of the lobes follow cycles of three and two, so that the row doesn't look
                // regular.
                double lx = b[0] - b[2] / 2 + k * b[2] / 6, ly = b[1] + 4 * std::sin(k * 1.7);
                double rx = b[2] / 7 + (k % 3) * 6, ry = b[3] * (0.7 + 0.3 * ((k + 1) % 2));
                path_ellipse(cr, lx, ly, rx, ry);
                if (pass == 0) {
                    stroke_hex(cr, 0x6a6258, 3);
                } else {
                    fill_hex(cr, mix_hex(0xf4ecd8, 0xd8c8b0, (k % 3) / 3.0));
                    path_ellipse(cr, lx, ly + ry * 0.35, rx * 0.7, ry * 0.4);
                    fill_hex(cr, 0xc0b498, 0.7);
                    path_ellipse(cr, lx, ly - ry * 0.1, rx * 0.55, ry * 0.55);
                    stroke_hex(cr, 0x8a8070, 1);
                }
            }
    }
    for (int k = 0; k < 16; k++)
        soaring_bird(cr, 560 + rng_real(r, -180, 230), rng_real(r, 60, 300), rng_real(r, 4, 8), 0x3a3430);
    // The grain of the printing block shows through the sky: wavy lines that
    // swirl round the knots.
    rows = pixels_begin(cr, &stride);
    // Changes the pixels already there, down to the row where the sea begins. It comes after
    // clouds and birds, which therefore get the grain, and before the mountain, which stays
    // smooth.
    for (int y = 0; y < 332; y++)
        for (int x = 0; x < picture_width; x++) {
            double warp = 30 * fractal_noise(x / 160.0, y / 70.0, 3, 2904);
            // A wave of 17 rows, bent by the two noises. The result goes from -1 to 1 and is
            // brought to a share from 0 to 1 of the darker tone.
            double grain = std::sin((y + warp) * 2 * M_PI / 17.0 + 2 * value_noise(x / 40.0, y / 20.0, 2905));
            uint32_t &p = rows[y * stride + x];
            p = 0xff000000u | mix_hex(p & 0xffffff, scale_hex(p & 0xffffff, 0.72), 0.5 + 0.5 * grain);
        }
    pixels_end(cr);
    // The far mountain with snow on its shoulders, small under the wave.
    cairo_save(cr);
    // Moves the mountain up by 100, so its foot at 440 comes out at row 340. The sea, painted from
    // row 332 on, then covers the foot.
    cairo_translate(cr, -10, -100);
    cairo_move_to(cr, 470, 440);
    cairo_curve_to(cr, 540, 420, 580, 380, 600, 360);
    cairo_line_to(cr, 620, 360);
    cairo_curve_to(cr, 640, 380, 690, 420, 760, 440);
    cairo_close_path(cr);
    fill_outlined(cr, 0x2a4a78, 0x101828, 1.4);
    cairo_move_to(cr, 568, 386);
    // The lower edge of the snow as a zigzag of 13 points, 7 apart: odd ones hang 8 lower than
    // even ones, and the middle three a further 6.
    for (int k = 0; k <= 12; k++)
        cairo_line_to(cr, 568 + k * 7, 386 + (k % 2 ? 10 : 2) + (k > 4 && k < 8 ? 6 : 0));
    cairo_line_to(cr, 620, 360);
    cairo_line_to(cr, 600, 360);
    cairo_close_path(cr);
    fill_outlined(cr, 0xf8f4ea, 0x101828, 1.2);
    cairo_restore(cr);
    // The open sea: rows of small peaked waves with white tips.
    cairo_rectangle(cr, 0, 332, picture_width, picture_height - 332);
    fill_hex(cr, 0x2a4a78);
    // Rows and waves both grow towards the viewer. At row 334 the next row is 6 on and the waves
    // are sized from 5; three hundred pixels lower these are 24 and 53.
    for (double row_y = 334; row_y < 640; row_y += 6 + (row_y - 334) * 0.06) {
        double row = 5 + (row_y - 334) * 0.16;
        for (double x = -rng_real(r, 0, row); x < 820; x += row * rng_real(r, 0.9, 1.9)) {
            double size = row * rng_real(r, 0.6, 1.5), y = row_y + rng_real(r, -0.15, 0.15) * row;
            cairo_move_to(cr, x - size, y + size * 0.4);
            cairo_curve_to(cr, x - size * 0.5, y + size * 0.2, x - size * 0.3, y - size * 0.2, x, y - size * 0.25);
            cairo_curve_to(cr, x + size * 0.3, y - size * 0.2, x + size * 0.5, y + size * 0.2, x + size, y + size * 0.4);
            cairo_close_path(cr);
            fill_outlined(cr, mix_hex(0x2a5a8a, 0x6a9ac0, rng_real(r, 0, 0.6)), 0x0e2040, 1.1);
            cairo_move_to(cr, x - size * 0.6, y + size * 0.3);
            cairo_curve_to(cr, x - size * 0.3, y + size * 0.05, x - size * 0.15, y - size * 0.1, x, y - size * 0.1);
            stroke_hex(cr, 0xa8d0e8, 0.5 + size * 0.04);
            if (rng_int(r, 0, 2) == 0) {
                cairo_arc(cr, x + size * 0.05, y - size * 0.2, size * 0.08, 0, 2 * M_PI);
                fill_hex(cr, 0xfbf8ee);
            }
        }
    }
    static const double back[][2] = {{540, 640}, {610, 530}, {690, 450}, {770, 415}, {850, 420}, {890, 450}};
    // The small wave behind comes first and is partly covered by the great one. The boats follow
    // both, and the breaker is in front of everything.
    great_wave(cr, wave_spine{back, 6}, 0.4, r);
    static const double front[][2] = {{-60, 640}, {40, 430}, {110, 260}, {220, 120}, {330, 70}, {430, 95}, {475, 160}, {455, 215}};
    great_wave(cr, wave_spine{front, 8}, 1.0, r);
    fishing_skiff(cr, 330, 470, 200, -0.3, 8, r);
    fishing_skiff(cr, 640, 520, 170, -0.5, 7, r);
    fishing_skiff(cr, 130, 575, 190, 0.2, 7, r);
    small_breaker(cr, 430, 610, 220, 90, r);
}

namespace {

// A row of dunes across the picture: bumps with a long windward rise on the
// left and a steep slip face on the right, sand filled down to the bottom,
// the windward slopes combed into ripples that follow the ridge, the slip
// faces in shadow.
struct dune_bump {
    // `crest` is the x of the top, `height` its lift above the row's base, `rise` the length of
    // the slope to its left and `fall` of the one to its right. The two lengths are divided by and
    // must be above zero.
    double crest, height, rise, fall;
};

// The height of the sand at x, as a picture row. Overlapping dunes are not added up: the highest
// one at x counts, so a crest keeps its height beside a neighbour. Where no dune reaches, and for
// an empty list, the answer is `base`.
double dune_ridge(const std::vector<dune_bump> &bumps, double base, double x)
{
    double lift = 0;
    for (const dune_bump &b : bumps) {
        double f;
        if (x <= b.crest) {
            double t = clamp01((x - (b.crest - b.rise)) / b.rise);
            // An eased climb that starts flat at the foot. The power after it keeps the lower part
            // lower still: halfway up the run the sand is at 0.38 of the height.
            f = t * t * (3 - 2 * t);
            f = std::pow(f, 1.4);
        } else {
            double t = clamp01((x - b.crest) / b.fall);
            // Falls sharply right behind the crest and then evens out: after a quarter of the run
            // 0.65 of the height is left, and none at the end.
            f = 1 - std::sqrt(t) * (0.6 + 0.4 * t);
        }
        lift = std::max(lift, b.height * f);
    }
    return base - lift;
}

void dune_row(cairo_t *cr, const std::vector<dune_bump> &bumps, double base, double ripple_gap, uint32_t lit,
              uint32_t shadow, pic_rng &r)
{
    // Every part of the row asks this for the skyline, so outline, ripples, slopes and crest lines
    // agree. The sand is filled right down past the bottom edge and hides what lies below the
    // ridge of earlier rows; the rows must therefore be drawn from far to near.
    auto ridge = [&](double x) { return dune_ridge(bumps, base, x); };
    cairo_new_path(cr);
    cairo_move_to(cr, -5, picture_height + 5);
    for (double x = -5; x <= picture_width + 5; x += 2)
        cairo_line_to(cr, x, ridge(x));
    cairo_line_to(cr, picture_width + 5, picture_height + 5);
    cairo_close_path(cr);
    set_linear(cr, 0, base - 80, 0, base + 120, {{0, mix_hex(lit, 0xfff0d0, 0.2)}, {1, lit, 0.85}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Wind ripples across the slope: each a little crest, shaded on its lee
    // and lit on the side the wind comes from, wavering as it goes and
    // running out where another starts beside it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // `d` is how far below the ridge a ripple runs. Each is a copy of the skyline moved down, so
    // the ripples bend with the dune.
    for (double d = ripple_gap * 0.5; d < 220; d += ripple_gap * rng_real(r, 0.55, 0.8)) {
        double phase = rng_real(r, 0, 6);
        // The dark line first, then a light one slightly above it. Both use the same phase, so
        // they waver together and read as one small crest.
        for (int pass = 0; pass < 2; pass++) {
            cairo_new_path(cr);
            bool drawing = false;
            for (double x = -5; x <= picture_width + 5; x += 2) {
                // Breaks the ripple where the noise is low. As `d` and the phase go into the
                // noise, each ripple is broken in other places than its neighbour.
                bool on = value_noise(x / 45.0, d / ripple_gap + phase, 1903) > -0.4;
                double y = ridge(x) + d * (1 + 0.35 * std::sin(x / 140.0 + phase)) +
                           ripple_gap * 0.3 * std::sin(x / (14.0 + 2 * ripple_gap) + d * 0.3) +
                           ripple_gap * 0.2 * std::sin(x / (2.5 + ripple_gap * 0.8) + d * 1.7) -
                           pass * std::max(0.9, ripple_gap * 0.2);
                if (on && drawing)
                    cairo_line_to(cr, x, y);
                else if (on)
                    cairo_move_to(cr, x, y);
                // Remembers whether the last point was drawn, so that the line starts afresh with
                // a move after a gap and doesn't bridge it.
                drawing = on;
            }
            stroke_hex(cr, pass ? mix_hex(lit, 0xfff4e0, 0.6) : mix_hex(lit, shadow, 0.85),
                       std::max(0.8, ripple_gap * (pass ? 0.13 : 0.19)), pass ? 0.75 : 0.75);
        }
    }
    // Each windward slope brightens towards its crest; the slip face beyond
    // the crest is in shadow down to the hollow.
    for (const dune_bump &b : bumps) {
        double top = ridge(b.crest);
        if (base - top < b.height * 0.6)
            continue;
        cairo_new_path(cr);
        // A band that follows the skyline to the crest and comes back 0.8 of the height lower. Its
        // light goes from nothing at the foot to 0.6 at the crest.
        for (double x = b.crest - b.rise; x <= b.crest; x += 3)
            cairo_line_to(cr, x, ridge(x));
        for (double x = b.crest; x >= b.crest - b.rise; x -= 3)
            cairo_line_to(cr, x, ridge(x) + b.height * 0.8);
        cairo_close_path(cr);
        set_linear_rgba(cr, b.crest - b.rise, 0, b.crest, 0, {{0, 1, 0.95, 0.8, 0}, {1, 1, 0.95, 0.8, 0.6}});
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, b.crest, top);
        // The slip face goes down along the skyline and returns to the crest by a curve sagging
        // below it, so the shadow bulges towards the viewer.
        for (double x = b.crest; x <= b.crest + b.fall; x += 2)
            cairo_line_to(cr, x, ridge(x));
        double end = ridge(b.crest + b.fall);
        cairo_curve_to(cr, b.crest + b.fall * 0.5, end + b.height * 0.3, b.crest + b.fall * 0.05, top + b.height * 0.9,
                       b.crest, top);
        cairo_close_path(cr);
        set_linear(cr, b.crest, top, b.crest + b.fall, base, {{0, shadow, 0.8}, {1, mix_hex(shadow, lit, 0.3)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        // A bright thread along the last three tenths of the climb, drawn after the shadow so that
        // the edge stays sharp.
        for (double x = b.crest - b.rise * 0.3; x <= b.crest + 1; x += 2)
            cairo_line_to(cr, x, ridge(x));
        stroke_hex(cr, mix_hex(lit, 0xffffff, 0.5), 1.2 + b.height / 80);
    }
    cairo_restore(cr);
}

// A tuft of dry desert grass from (x, y), its blades up to `len` long.
void dry_tuft(cairo_t *cr, pic_rng &r, double x, double y, double len)
{
    for (int b = 0; b < 7; b++) {
        // Blades fan out up to 1.2 radians to either side of upright. Their two coordinates get
        // separate random lengths, so the angle is only a rough guide.
        double a = -M_PI / 2 + rng_real(r, -1.2, 1.2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * rng_real(r, 0.4, 1) * len, y + std::sin(a) * rng_real(r, 0.4, 1) * len);
    }
    stroke_hex(cr, mix_hex(0x8a7a3a, 0x5a4a2a, rng_real(r, 0, 1)), std::fmax(0.8, len * 0.08));
}

// A camel walking left, `s` its height at the hump, with a robed rider and
// bundles; its long shadow falls to the right.
void camel(cairo_t *cr, double x, double base, double s, uint32_t hide, uint32_t robe, double stride, pic_rng &r)
{
    // Written for a camel whose hump is 100 high with its feet at y = 0; the rider goes above
    // that. `s` is therefore the height of the hump in the picture.
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_scale(cr, s / 100, s / 100);
    // Shadow on the sand.
    cairo_save(cr);
    // Presses the shadow flat on the ground. The save of its own keeps this squeeze from reaching
    // the animal.
    cairo_scale(cr, 1, 0.18);
    path_ellipse(cr, 70, 0, 90, 22);
    fill_hex(cr, 0x5a2a20, 0.35);
    cairo_restore(cr);
    // Legs, two pairs, each pair apart by the stride.
    double legs[4][2] = {{-28 + stride, -28}, {-18 - stride, -18}, {22 + stride, 22}, {32 - stride, 32}};
    for (int k = 0; k < 4; k++) {
        // Each leg goes from the hip, legs[k][1], to the foot, legs[k][0], with the knee halfway
        // between. Within a pair the stride is added to one foot and taken from the other: -6 sets
        // the front feet at -34 and -12, 6 brings them to -22 and -24.
        cairo_move_to(cr, legs[k][1], -55);
        cairo_line_to(cr, (legs[k][0] + legs[k][1]) / 2, -28);
        cairo_line_to(cr, legs[k][0], 0);
        set_hex(cr, k % 2 ? scale_hex(hide, 0.7) : hide);
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Body and hump, neck and head.
    cairo_move_to(cr, -40, -52);
    cairo_curve_to(cr, -40, -75, -20, -100, 5, -100);
    cairo_curve_to(cr, 28, -100, 42, -80, 45, -60);
    cairo_curve_to(cr, 46, -48, 30, -42, 0, -42);
    cairo_curve_to(cr, -25, -42, -40, -45, -40, -52);
    cairo_close_path(cr);
    cairo_move_to(cr, -36, -62);
    cairo_curve_to(cr, -55, -60, -62, -80, -68, -95);
    cairo_line_to(cr, -80, -96);
    cairo_curve_to(cr, -88, -96, -90, -88, -84, -86);
    cairo_line_to(cr, -74, -84);
    cairo_curve_to(cr, -66, -62, -56, -48, -36, -46);
    cairo_close_path(cr);
    // Body and neck are two closed shapes in one path, so that a single gradient runs over both,
    // lighter on top.
    set_linear(cr, 0, -100, 0, -40, {{0, mix_hex(hide, 0xfff0d0, 0.3)}, {1, hide, 0.75}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, scale_hex(hide, 0.45), 1.6);
    cairo_arc(cr, -78, -92, 1.6, 0, 2 * M_PI);
    fill_hex(cr, 0x201010);
    // Saddle blanket, bundles and the rider.
    cairo_move_to(cr, -18, -96);
    cairo_line_to(cr, 26, -96);
    cairo_line_to(cr, 30, -70);
    cairo_line_to(cr, -22, -70);
    cairo_close_path(cr);
    uint32_t blanket = hsv_hex(rng_real(r, -20, 30), 0.75, 0.7);
    fill_outlined(cr, blanket, scale_hex(blanket, 0.4), 1.2);
    for (int k = 0; k < 3; k++) {
        cairo_move_to(cr, -20, -90 + k * 7);
        cairo_line_to(cr, 28, -90 + k * 7);
    }
    stroke_hex(cr, 0xf0d080, 1.5);
    path_ellipse(cr, 34, -80, 10, 13);
    fill_outlined(cr, 0xb89a6a, 0x4a3a20, 1.2);
    cairo_move_to(cr, -8, -98);
    cairo_curve_to(cr, -12, -120, -6, -140, 2, -142);
    cairo_curve_to(cr, 10, -140, 14, -120, 12, -98);
    cairo_close_path(cr);
    fill_outlined(cr, robe, scale_hex(robe, 0.45), 1.2);
    cairo_arc(cr, 1, -150, 8, 0, 2 * M_PI);
    fill_outlined(cr, 0x8a5a3a, 0x3a2010, 1);
    cairo_move_to(cr, -8, -150);
    cairo_curve_to(cr, -8, -164, 10, -164, 10, -150);
    cairo_line_to(cr, 14, -138);
    cairo_line_to(cr, 6, -146);
    cairo_close_path(cr);
    fill_outlined(cr, mix_hex(robe, 0xffffff, 0.6), scale_hex(robe, 0.4), 1);
    cairo_restore(cr);
}

// A date palm: a ringed, leaning trunk under a crown of arching fronds.
void palm(cairo_t *cr, double x, double base, double h, double lean, pic_rng &r)
{
    // The head of the trunk, where the fronds grow. `lean` is the sideways shift as a share of the
    // height; `at` must reach this same point at t = 1.
    double tx = x + lean * h, ty = base - h;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 14; k++) {
        double t0 = k / 14.0, t1 = (k + 1) / 14.0;
        // The trunk bows: halfway up it has made 0.65 of its sideways shift, not half. The extra
        // term is zero at both ends, so foot and head stay where they are.
        auto at = [&](double t, double *px, double *py) {
            *px = x + lean * h * (t + 0.4 * t * (1 - t) * 1.5);
            *py = base - h * t;
        };
        double ax, ay, bx, by;
        at(t0, &ax, &ay);
        at(t1, &bx, &by);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        stroke_hex(cr, k % 2 ? 0x7a5a3a : 0x5a4028, h * (0.075 - 0.025 * t0));
    }
    for (int k = 0; k < 11; k++) {
        double a = -M_PI / 2 + (k - 5) * 0.3 + rng_real(r, -0.1, 0.1), len = h * rng_real(r, 0.4, 0.55);
        // The term with the cosine pulls the tips of fronds that point sideways down by 0.45 of
        // their length, while upright ones keep their height. This gives the crown its arch.
        double ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len * 0.6 + len * 0.45 * std::fabs(std::cos(a));
        double mx = tx + std::cos(a) * len * 0.5, my = ty + std::sin(a) * len * 0.5 - len * 0.1;
        uint32_t green = hsv_hex(rng_real(r, 85, 120), 0.6, rng_real(r, 0.35, 0.6));
        // Leaflets along the frond's rib.
        for (int j = 1; j < 12; j++) {
            double t = j / 12.0;
            // The leaflets' roots, from the formula of a curve with one control point; at t = 0.5
            // that is a quarter of each end and half of the control point. The same three points
            // make the rib that is stroked over them.
            double fx = (1 - t) * (1 - t) * tx + 2 * (1 - t) * t * mx + t * t * ex;
            double fy = (1 - t) * (1 - t) * ty + 2 * (1 - t) * t * my + t * t * ey;
            double ll = len * 0.16 * (1 - t * 0.6);
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, fx, fy);
                cairo_line_to(cr, fx + side * ll * 0.5 * std::sin(a) + ll * 0.3 * std::cos(a),
                              fy + ll * (0.8 + 0.2 * side * std::cos(a)));
            }
        }
        stroke_hex(cr, green, std::max(1.0, h * 0.012));
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, mx, my, mx, my, ex, ey);
        stroke_hex(cr, scale_hex(green, 0.7), std::max(1.0, h * 0.015));
    }
    // Dates hang round the head of the trunk, drawn last and so in front of the fronds. Their size
    // and spread follow the height of the palm.
    for (int k = 0; k < 6; k++) {
        cairo_arc(cr, tx + rng_real(r, -6, 6) * h / 100, ty + rng_real(r, 2, 8) * h / 100, h * 0.025, 0, 2 * M_PI);
        fill_hex(cr, 0xb8601a);
    }
}

} // namespace

void land_dunes(cairo_t *cr, pic_rng &r)
{
    const double horizon = 190;
    // Evening over the desert: the sky runs from deep blue to gold, with
    // mares' tails of high cloud lit pink.
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < horizon + 10; y++)
        for (int x = 0; x < picture_width; x++) {
            // The glow round the sun falls off with distance, with y stretched by 1.4 so that it
            // spreads wider than it is high. Squaring t keeps the blue well down the sky and
            // brings in the gold near the horizon.
            double t = y / horizon, sun = std::exp(-std::hypot(x - 170, (y - 150) * 1.4) / 120.0);
            rows[y * stride + x] = 0xff000000u | mix_hex(mix_hex(0x2a4a8a, 0xf4c080, t * t), 0xfff0c0, sun);
        }
    pixels_end(cr);
    // Starting at -30 puts the fade-in of cloud_bars above the picture, so the clouds are already
    // at full strength in the first row. The sun's disc comes after and lies over them.
    cloud_bars(cr, -30, horizon - 10, 50, 9, 0x744a6e, 0xfff0d8, 1906);
    cairo_arc(cr, 170, 150, 26, 0, 2 * M_PI);
    fill_hex(cr, 0xfff4d8);
    // Far mesas in the haze on the horizon.
    cairo_move_to(cr, 0, horizon + 5);
    static const double mesa[] = {0,   178, 60,  176, 80,  160, 150, 158, 170, 176, 330, 182, 350, 168, 390, 166, 410, 180,
                                  480, 182, 500, 150, 515, 118, 560, 112, 590, 120, 600, 150, 620, 182, 700, 184, 720, 170,
                                  760, 168, 780, 178, 800, 180};
    for (int k = 0; k < 21; k++)
        cairo_line_to(cr, mesa[2 * k], mesa[2 * k + 1]);
    cairo_line_to(cr, 800, horizon + 5);
    cairo_close_path(cr);
    fill_hex(cr, 0xb07a78);
    cairo_save(cr);
    cairo_move_to(cr, 0, horizon + 5);
    // The outline is laid a second time because the fill has used up the first. Now it serves as
    // the clip for the shading and the streaks.
    for (int k = 0; k < 21; k++)
        cairo_line_to(cr, mesa[2 * k], mesa[2 * k + 1]);
    cairo_line_to(cr, 800, horizon + 5);
    cairo_clip(cr);
    cairo_rectangle(cr, 560, 100, 80, 90);
    fill_hex(cr, 0x8a5a68, 0.6);
    for (int k = 0; k < 220; k++) {
        // The first 80 streaks may start from row 110, where the tall mesa stands; the rest keep
        // below 158, where the lower ones are. Those in the open sky are lost to the clip.
        double mx = rng_real(r, 0, 800), my = rng_real(r, k < 80 ? 110 : 158, horizon);
        cairo_move_to(cr, mx, my);
        cairo_rel_line_to(cr, rng_real(r, 10, 40), 0);
        set_hex(cr, rng_int(r, 0, 1) ? 0x7a4a58 : 0xe0a890, 0.85);
        cairo_set_line_width(cr, rng_real(r, 1.2, 2.5));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_rectangle(cr, 0, horizon, picture_width, picture_height - horizon);
    fill_hex(cr, 0xd8a070);
    // The evening star bright in the east, and birds flying to the water.
    set_radial_rgba(cr, 650, 118, 0, 650, 118, 30, {{0, 1, 1, 0.95, 0.9}, {0.2, 1, 0.97, 0.85, 0.55}, {1, 1, 0.9, 0.7, 0}});
    cairo_arc(cr, 650, 118, 30, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 650, 118, 3, 0, 2 * M_PI);
    fill_hex(cr, 0xfffff4);
    for (int k = 0; k < 22; k++)
        soaring_bird(cr, 180 + k * 28 + rng_real(r, -20, 20), 40 + rng_real(r, 0, 110), rng_real(r, 4, 9), 0x2a1a24);
    // Rows of dunes from the far ones to the near ones, their lit faces
    // warmer and their shadows deeper as they come closer.
    static const double bases[] = {204, 236, 290, 360, 460, 620};
    // From far to near: each row covers the lower part of the one before. The dunes grow from 14
    // to 116 in height and the colours move from pale and violet to warm and dark.
    for (int row = 0; row < 6; row++) {
        double base = bases[row], hgt = row == 0 ? 14 : 28 + (row - 1) * 22;
        uint32_t lit = mix_hex(0xf0b888, 0xf4a850, row / 5.0), shadow = mix_hex(0x6a4060, 0x6a2a2a, row / 5.0);
        std::vector<dune_bump> bumps;
        for (double x = -rng_real(r, 0, 200); x < 1000; x += hgt * rng_real(r, 1.8, 3.2)) {
            // In the nearest row the dunes left of x = 520 are kept to 0.3 of their height, so
            // that the oasis painted with the row behind, its pool at y = 530, isn't hidden.
            double k = row == 5 && x < 520 ? 0.3 : 1;
            // A slope is 2 to 3.5 times the row's height long and the crests are 1.8 to 3.2 times
            // it apart, so dunes overlap. The list starts left of the picture and goes on to 1000,
            // so that slopes of dunes outside still reach in.
            bumps.push_back({x, hgt * k * rng_real(r, 0.6, 1.3), hgt * rng_real(r, 2.0, 3.5), hgt * k * rng_real(r, 1.4, 2.4)});
        }
        dune_row(cr, bumps, base, 3.8 + row * 1.6, lit, shadow, r);
        // Dry grass holding the sand here and there, and the dimpled tracks
        // of beetles and lizards between the tufts.
        for (int k = 0; k < 20 + row * 14; k++) {
            // Plants are set a few pixels below the skyline of their own row, so they stand on
            // sand wherever the dunes happen to be.
            double tx = rng_real(r, -10, 810), ty = dune_ridge(bumps, base, tx) + rng_real(r, 6, 20 + row * 18);
            double size = 4 + row * 2.5 * rng_real(r, 0.7, 1.3);
            if (k % 4 == 1) {
                // A camel-thorn bush, its long shadow thrown away from the low sun.
                path_ellipse(cr, tx + size * 1.6, ty, size * 1.8, size * 0.3);
                fill_hex(cr, shadow, 0.5);
                for (int b = 0; b < 6; b++) {
                    path_ellipse(cr, tx + rng_real(r, -0.6, 0.6) * size, ty - rng_real(r, 0.2, 0.7) * size, size * 0.45, size * 0.35);
                    fill_outlined(cr, hsv_hex(rng_real(r, 55, 95), 0.45, rng_real(r, 0.3, 0.5)), 0x2a2018, 0.6);
                }
            } else
                dry_tuft(cr, r, tx, ty, size);
            if (k % 3 == 0) {
                // A track begins at the plant just drawn and moves tx and ty on with it. Fourteen
                // prints step along a heading that turns a little each time, and odd and even ones
                // fall on opposite sides.
                double a = rng_real(r, 0, 2 * M_PI), bend = rng_real(r, -0.08, 0.08);
                for (int step = 0; step < 14; step++) {
                    tx += std::cos(a) * (2 + row);
                    ty += std::sin(a) * (1 + row * 0.5);
                    a += bend;
                    cairo_arc(cr, tx + (step % 2 ? 1 : -1) * std::sin(a) * (1 + row * 0.4), ty, 0.5 + row * 0.2, 0, 2 * M_PI);
                    fill_hex(cr, shadow, 0.55);
                }
            }
        }
        // Caravans and oasis are drawn between their own row and the next, so nearer dunes can
        // pass in front of them. dune_ridge gives each camel the ground under it, so they go up
        // and down with the sand.
        if (row == 1) {
            // Another caravan far off, small against the dunes.
            for (int k = 0; k < 5; k++) {
                double cx = 690 + k * 22;
                camel(cr, cx, dune_ridge(bumps, base, cx) + 6, 13, 0x6a4a3a, k % 2 ? 0x2a3a6a : 0xd8d0c0, (k % 3 - 1) * 6, r);
            }
        }
        if (row == 2) {
            // The caravan walks along the slope of the middle dunes.
            for (int k = 0; k < 6; k++) {
                double cx = 250 + k * 60;
                camel(cr, cx, dune_ridge(bumps, base, cx) + 14, 34 - k * 0.6, mix_hex(0xb88a58, 0x9a6a40, (k % 3) / 2.0),
                      k % 2 ? 0x2a4a8a : 0xe8e0d0, (k % 3 - 1) * 6, r);
            }
        }
        if (row == 4) {
            // The oasis in the hollow: a pool, palms and green scrub.
            double oy = base + 70;
            path_ellipse(cr, 190, oy, 150, 26);
            fill_hex(cr, 0x6a8a48);
            path_ellipse(cr, 195, oy + 2, 118, 17);
            cairo_pattern_t *pool = cairo_pattern_create_linear(0, oy - 14, 0, oy + 18);
            add_stop(pool, 0, 0x4a7ab0);
            add_stop(pool, 1, 0x8ab8d8);
            cairo_set_source(cr, pool);
            cairo_fill(cr);
            for (int k = 0; k < 14; k++) {
                cairo_move_to(cr, rng_real(r, 100, 270), oy + rng_real(r, -10, 14));
                cairo_rel_line_to(cr, rng_real(r, 8, 24), 0);
                stroke_hex(cr, 0xe8f4f8, 1.2, 0.7);
            }
            for (int k = 0; k < 30; k++) {
                // The bushes take turns above and below the pool's middle, at least 18 away from
                // it, which leaves most of the water free.
                double bx = 40 + rng_real(r, 0, 300), by = oy + (k % 2 ? 1 : -1) * rng_real(r, 18, 30);
                path_ellipse(cr, bx, by, rng_real(r, 6, 14), rng_real(r, 4, 8));
                fill_hex(cr, hsv_hex(rng_real(r, 75, 120), 0.6, rng_real(r, 0.3, 0.55)));
            }
            // x, height and lean. The height is enlarged by 1.55 when drawn, and palms left of 200
            // stand on the far bank, the others on the near one.
            static const double palms[][3] = {{70, 60, -0.15}, {110, 90, -0.08}, {150, 70, 0.05}, {250, 100, 0.12},
                                              {300, 75, 0.2},  {330, 55, -0.1}, {200, 50, -0.2}};
            for (const auto &p : palms)
                palm(cr, p[0], oy + (p[0] < 200 ? -10 : 12), p[1] * 1.55, p[2], r);
        }
    }
    // The low sun warms the sand on its side; away from it the dunes go pink.
    cairo_rectangle(cr, 0, horizon, picture_width, picture_height - horizon);
    // A tint from gold on the left to violet on the right over all the ground painted so far.
    // Tents, goats and trees come after it and keep their own colours.
    set_linear_rgba(cr, 0, 0, picture_width, 0, {{0, 1.0, 0.85, 0.3, 0.3}, {0.45, 1.0, 0.6, 0.45, 0.12}, {1, 0.55, 0.3, 0.55, 0.32}});
    cairo_fill(cr);
    // A camp of striped tents on the flat by the oasis, with goats and a fire.
    static const double tents[][3] = {{560, 500, 90}, {680, 520, 110}, {460, 530, 70}};
    for (const auto &t : tents) {
        double tx = t[0], ty = t[1], tw = t[2], th = tw * 0.35;
        cairo_move_to(cr, tx - tw / 2, ty);
        cairo_line_to(cr, tx - tw * 0.4, ty - th * 0.8);
        cairo_curve_to(cr, tx - tw * 0.2, ty - th, tx + tw * 0.2, ty - th, tx + tw * 0.4, ty - th * 0.8);
        cairo_line_to(cr, tx + tw / 2, ty);
        cairo_close_path(cr);
        set_hex(cr, 0x3a2a24);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        // The tent's outline is filled and then becomes the clip, so the stripes can be plain bars
        // across its full width.
        cairo_clip(cr);
        for (double sy = ty - th; sy < ty; sy += th / 7) {
            cairo_rectangle(cr, tx - tw / 2, sy, tw, th / 14);
            fill_hex(cr, (int)((sy - ty) / (th / 7)) % 2 ? 0xc8a070 : 0xa03a2a);
        }
        cairo_restore(cr);
        cairo_rectangle(cr, tx - tw * 0.1, ty - th * 0.6, tw * 0.2, th * 0.6);
        fill_hex(cr, 0x1a1010);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, tx + side * tw * 0.4, ty - th * 0.8);
            cairo_line_to(cr, tx + side * tw * 0.62, ty + 2);
        }
        stroke_hex(cr, 0x4a3a2a, 1);
    }
    for (int k = 0; k < 12; k++) {
        double smoke_y = 470 - k * 9, smoke_x = 620 + k * 4 + 4 * std::sin(k);
        cairo_arc(cr, smoke_x, smoke_y, 3 + k * 0.8, 0, 2 * M_PI);
        fill_hex(cr, 0xe8e0e0, 0.5 - k * 0.035);
    }
    path_ellipse(cr, 620, 540, 9, 4);
    fill_hex(cr, 0x3a2a20);
    // Five narrow triangles with tips at two heights in turn, gathered in one path and filled
    // together.
    for (int k = 0; k < 5; k++) {
        cairo_move_to(cr, 614 + k * 3, 540);
        cairo_line_to(cr, 616 + k * 3, 528 - (k % 2) * 5);
        cairo_line_to(cr, 619 + k * 3, 540);
    }
    fill_hex(cr, 0xf0a020);
    for (int k = 0; k < 7; k++) {
        // Goats: a body, four legs, a head with horns.
        double gx = 420 + k * 45 + rng_real(r, -10, 10), gy = 570 + rng_real(r, -12, 12);
        // Three coats in rotation, white, dark and brown; the head is on the right for odd k and
        // on the left for even.
        uint32_t coat = k % 3 == 0 ? 0xf0ece0 : k % 3 == 1 ? 0x3a2a24 : 0x8a5a3a;
        for (int l = 0; l < 4; l++) {
            cairo_move_to(cr, gx - 7 + l * 4.5, gy);
            cairo_line_to(cr, gx - 7 + l * 4.5, gy + 9);
        }
        stroke_hex(cr, scale_hex(coat, 0.7), 1.6);
        path_ellipse(cr, gx, gy - 2, 10, 5);
        fill_outlined(cr, coat, 0x201810, 0.8);
        path_ellipse(cr, gx + (k % 2 ? 11 : -11), gy - 7, 3.5, 3);
        fill_outlined(cr, coat, 0x201810, 0.8);
    }
    // Flat-topped thorn trees dotted about the sand.
    static const double acacias[][3] = {{420, 420, 30}, {770, 460, 38}, {175, 350, 26}, {720, 300, 18}, {20, 345, 24}, {142, 262, 16}, {55, 300, 14}, {140, 320, 12}};
    // x, y of the foot and the height. Two curved limbs form the trunk, and nine flat ellipses
    // spread at about the same level make the level crown.
    for (const auto &a : acacias) {
        cairo_move_to(cr, a[0], a[1]);
        cairo_curve_to(cr, a[0] + 2, a[1] - a[2] * 0.5, a[0] - a[2] * 0.3, a[1] - a[2] * 0.8, a[0] - a[2] * 0.5, a[1] - a[2]);
        cairo_move_to(cr, a[0] + 1, a[1] - a[2] * 0.4);
        cairo_curve_to(cr, a[0] + a[2] * 0.2, a[1] - a[2] * 0.7, a[0] + a[2] * 0.4, a[1] - a[2] * 0.9, a[0] + a[2] * 0.6, a[1] - a[2]);
        stroke_hex(cr, 0x4a3020, a[2] * 0.08);
        for (int k = 0; k < 9; k++) {
            path_ellipse(cr, a[0] + rng_real(r, -a[2] * 0.8, a[2] * 0.8), a[1] - a[2] * rng_real(r, 1.0, 1.15), a[2] * 0.25,
                         a[2] * 0.09);
            fill_hex(cr, hsv_hex(rng_real(r, 70, 100), 0.55, rng_real(r, 0.35, 0.5)));
        }
    }
    // Dry tufts and stones in the near sand, and camel tracks winding off.
    for (int k = 0; k < 50; k++) {
        path_ellipse(cr, rng_real(r, 0, 420), rng_real(r, 545, 600), rng_real(r, 3, 8), rng_real(r, 2, 4));
        fill_outlined(cr, mix_hex(0x9a7a6a, 0x5a4a48, rng_real(r, 0, 1)), 0x3a2a20, 0.8);
    }
    for (int k = 0; k < 80; k++) {
        double tx = rng_real(r, 0, 800), ty = rng_real(r, 480, 600);
        dry_tuft(cr, r, tx, ty, 16);
    }
    for (int k = 0; k < 30; k++) {
        // The track winds up and to the right, away from the viewer, and the prints shrink from 4
        // to about 2 on the way. Every other one is set 6 to the right, like a left and a right
        // foot.
        double t = k / 30.0, fx = 560 + 200 * t + 12 * std::sin(t * 9), fy = 600 - 150 * t;
        path_ellipse(cr, fx + (k % 2) * 6, fy, 4 - t * 2, 2 - t);
        fill_hex(cr, 0x7a3a28, 0.5);
    }
}

namespace {

// A small leaf lying on the ground or falling: a plain almond of colour with a
// darker half, too small for veins.
void fallen_leaf(cairo_t *cr, double x, double y, double len, double angle, uint32_t colour)
{
    // The leaf runs `len` from its stalk at (x, y) along `angle`; c and s turn offsets along and
    // across it into picture coordinates.
    double c = std::cos(angle), s = std::sin(angle);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + c * len * 0.3 - s * len * 0.3, y + s * len * 0.3 + c * len * 0.3, x + c * len * 0.8 - s * len * 0.2,
                   y + s * len * 0.8 + c * len * 0.2, x + c * len, y + s * len);
    cairo_curve_to(cr, x + c * len * 0.8 + s * len * 0.2, y + s * len * 0.8 - c * len * 0.2, x + c * len * 0.3 + s * len * 0.3,
                   y + s * len * 0.3 - c * len * 0.3, x, y);
    fill_hex(cr, colour);
    cairo_move_to(cr, x, y);
    // The first side again, closed with the straight line from tip to stalk, so that exactly one
    // half of the leaf is darkened.
    cairo_curve_to(cr, x + c * len * 0.3 - s * len * 0.3, y + s * len * 0.3 + c * len * 0.3, x + c * len * 0.8 - s * len * 0.2,
                   y + s * len * 0.8 + c * len * 0.2, x + c * len, y + s * len);
    cairo_close_path(cr);
    fill_hex(cr, scale_hex(colour, 0.7));
}

uint32_t autumn_colour(pic_rng &r)
{
    static const uint32_t colours[] = {0xd8401a, 0xe8781a, 0xf0b020, 0xc02a1a, 0x9a5a1a, 0xe8c848, 0x7a8a2a, 0xb8601a};
    // One of eight colours, darkened by up to a quarter towards brown. It takes two numbers from
    // the generator.
    return mix_hex(colours[rng_int(r, 0, 7)], 0x3a2010, rng_real(r, 0, 0.25));
}

// A tree trunk from the ground at `base` up out of the picture, `w` wide,
// its bark in furrows, lit on the left, with moss at the foot and roots.
void trunk(cairo_t *cr, double x, double base, double w, uint32_t bark, double haze, uint32_t mist, pic_rng &r)
{
    // `haze` mixes the bark towards the mist, 0 for a tree close by. The trunk starts above the
    // picture and flares at the foot to 1.1 widths on either side.
    uint32_t b = mix_hex(bark, mist, haze);
    cairo_move_to(cr, x - w / 2, -5);
    cairo_line_to(cr, x - w / 2 - w * 0.05, base - w * 0.6);
    cairo_curve_to(cr, x - w * 0.6, base - w * 0.2, x - w * 0.9, base, x - w * 1.1, base + 2);
    cairo_line_to(cr, x + w * 1.1, base + 2);
    cairo_curve_to(cr, x + w * 0.9, base, x + w * 0.6, base - w * 0.2, x + w / 2 + w * 0.05, base - w * 0.6);
    cairo_line_to(cr, x + w / 2, -5);
    cairo_close_path(cr);
    set_linear(cr, x - w / 2, 0, x + w / 2, 0, {{0, mix_hex(b, 0xffe0a0, 0.25 * (1 - haze))}, {0.4, b}, {1, b, 0.55}});
    cairo_fill(cr);
    // Thin far trunks stop here, without bark or moss. This also ensures that `furrows` below is
    // at least 1, which it is divided by.
    if (w < 6)
        return;
    // Furrows: long wavy dark lines with pale ridges beside them.
    int furrows = (int)(w / 5);
    for (int k = 0; k < furrows; k++) {
        double fx = x - w / 2 + (k + 0.5) * w / furrows, phase = rng_real(r, 0, 6);
        // The dark furrow and then a pale ridge 1.5 pixels to its right, on the same wavy line, so
        // that the bark looks cut.
        for (int pass = 0; pass < 2; pass++) {
            cairo_new_path(cr);
            for (double y = -5; y < base - w * 0.3; y += 6)
                cairo_line_to(cr, fx + pass * 1.5 + w * 0.05 * std::sin(y / (20 + w * 0.3) + phase), y);
            stroke_hex(cr, pass ? mix_hex(b, 0xffffff, 0.25) : scale_hex(b, 0.5), pass ? 0.8 : 1 + w * 0.02, pass ? 0.5 : 0.8);
        }
    }
    // Moss on the foot of the trunk and a knot or two.
    for (int k = 0; k < (int)(w / 3); k++) {
        path_ellipse(cr, x + rng_real(r, -w * 0.8, w * 0.6), base - rng_real(r, 0, w * 0.7), rng_real(r, 2, 5), rng_real(r, 1.5, 3));
        fill_hex(cr, mix_hex(0x6a8a2a, mist, haze), 0.8);
    }
    for (int k = 0; k < 2 + (int)(w / 12); k++) {
        // Knots keep clear of the top edge and of the flared foot, so `base` must be larger than
        // the width by more than 20.
        double ky = rng_real(r, 20, base - w);
        path_ellipse(cr, x + rng_real(r, -w * 0.2, w * 0.2), ky, w * 0.1, w * 0.14);
        fill_hex(cr, scale_hex(b, 0.4));
        // Lichen in pale crusts.
        path_ellipse(cr, x + rng_real(r, -w * 0.4, w * 0.3), rng_real(r, 10, base - w), w * rng_real(r, 0.04, 0.08),
                     w * rng_real(r, 0.05, 0.1));
        fill_hex(cr, mix_hex(0xa8b890, mist, haze), 0.6);
    }
    // Only wide trunks get the remaining detail, which would be lost on narrow ones. For the
    // forest's own trunks that means four of the five near trees; the one 24 wide goes without.
    if (w > 30) {
        // Nearer the canopy the bark catches more light; lower down it is
        // in the shade of the undergrowth.
        cairo_rectangle(cr, x - w * 0.6, 0, w * 1.2, base);
        set_linear_rgba(cr, 0, 0, 0, base, {{0, 1, 0.9, 0.7, 0.3}, {0.5, 1, 0.9, 0.7, 0.0}, {1, 0.1, 0.05, 0, 0.35}});
        cairo_fill(cr);
        // Weathered patches: greyer where rain runs down, darker where the
        // bark is wet, in long strips.
        for (int k = 0; k < (int)(base / 40); k++) {
            path_ellipse(cr, x + rng_real(r, -w * 0.3, w * 0.3), rng_real(r, 0, base), w * rng_real(r, 0.06, 0.15),
                         rng_real(r, 30, 60));
            fill_hex(cr, k % 2 ? 0xc8c0b0 : 0x1a1008, rng_real(r, 0.2, 0.35));
        }
        // A hollow, and shelves of bracket fungus.
        double hy = rng_real(r, base * 0.3, base * 0.6);
        path_ellipse(cr, x + w * 0.1, hy, w * 0.12, w * 0.2);
        fill_outlined(cr, 0x1a1008, 0x8a6a4a, 2);
        for (int k = 0; k < 3; k++) {
            double fy = rng_real(r, base * 0.2, base * 0.9), fx = x + (k % 2 ? w * 0.45 : -w * 0.45);
            path_ellipse(cr, fx, fy, w * 0.16, w * 0.06);
            fill_outlined(cr, mix_hex(0xe8c890, 0xa87040, rng_real(r, 0, 1)), 0x4a3020, 1);
        }
        // Creeper climbing the trunk, its leaves turned red.
        double vx = x - w * 0.3, phase = rng_real(r, 0, 6);
        cairo_new_path(cr);
        // The stem is a sine wave climbing the trunk. The leaves below use the same formula and
        // phase, so they sit on the stem whatever the phase is.
        for (double y = base; y > 0; y -= 8)
            cairo_line_to(cr, vx + w * 0.45 * std::sin(y / 45 + phase), y);
        stroke_hex(cr, 0x3a2a1a, 1.5);
        for (double y = base - 10; y > 0; y -= rng_real(r, 6, 13)) {
            double lx = vx + w * 0.45 * std::sin(y / 45 + phase) + rng_real(r, -4, 4);
            // Leaves are olive near the ground and turn red higher up: the olive share is about
            // 0.7 at the foot, 0.2 halfway and none in the top third, moved by up to 0.2 at
            // random.
            uint32_t c = mix_hex(0xc82a1a, 0x7a8a2a, clamp01(y / base - 0.3 + rng_real(r, -0.2, 0.2)));
            leaf(cr, lx, y, rng_real(r, 8, 14), rng_real(r, 0, 2 * M_PI), c);
        }
    }
}

// A cluster of autumn leaves: many leaves round a middle, the colours of one
// tree with a few odd ones.
void leaf_cluster(cairo_t *cr, double x, double y, double size, uint32_t tree, int count, double haze, uint32_t mist,
                  pic_rng &r)
{
    for (int k = 0; k < count; k++) {
        // The square root spreads the leaves evenly over the disc, which is pressed to 0.7 of its
        // height when they are placed.
        double a = rng_real(r, 0, 2 * M_PI), d = size * std::sqrt(rng_real(r, 0, 1));
        // Five leaves in six stay close to the tree's own colour, up to about a third of the way
        // to another; the sixth may have any autumn colour.
        uint32_t c = rng_int(r, 0, 5) ? mix_hex(tree, autumn_colour(r), rng_real(r, 0, 0.35)) : autumn_colour(r);
        c = mix_hex(c, mist, haze);
        double len = size * rng_real(r, 0.18, 0.3);
        // The finer `leaf` is used for leaves longer than 9 in clear air, the plain one for the
        // rest. A cluster of 70 has leaves from 12.6 long, so without haze all of them are fine
        // ones; in one of 34 most are plain.
        if (len > 9 && haze < 0.3)
            leaf(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.7, len, rng_real(r, 0, 2 * M_PI), c);
        else
            fallen_leaf(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.7, len, rng_real(r, 0, 2 * M_PI), c);
    }
}

// A mushroom: a stalk under a cap, red with white flecks or plain brown.
void mushroom(cairo_t *cr, double x, double base, double s, bool spotted)
{
    cairo_rectangle(cr, x - s * 0.14, base - s * 0.7, s * 0.28, s * 0.7);
    fill_outlined(cr, 0xf0e8d8, 0x6a5a48, 1);
    cairo_move_to(cr, x - s * 0.55, base - s * 0.62);
    cairo_curve_to(cr, x - s * 0.5, base - s * 1.15, x + s * 0.5, base - s * 1.15, x + s * 0.55, base - s * 0.62);
    cairo_close_path(cr);
    fill_outlined(cr, spotted ? 0xd82a1a : 0x8a5a2a, spotted ? 0x5a1008 : 0x3a2010, 1.2);
    if (spotted)
        for (int k = 0; k < 5; k++) {
            // Five flecks from left to right, alternately lower and higher on the cap.
            cairo_arc(cr, x + (k - 2) * s * 0.18, base - s * (0.8 + 0.12 * (k % 2)), s * 0.05, 0, 2 * M_PI);
            fill_hex(cr, 0xffffff);
        }
}

// A roe deer standing side on, facing left, `s` tall at the shoulder.
void deer(cairo_t *cr, double x, double base, double s)
{
    // Written for a shoulder height of about 100, the feet at y = 0 and the head towards negative
    // x. Legs come first, so that the body covers their tops, and the neck and head after the
    // body.
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_scale(cr, s / 100, s / 100);
    for (int k = 0; k < 4; k++) {
        // The legs stand at -38 and -28 in front and at 30 and 40 behind; the odd one of each pair
        // is darker and so seems to be on the far side.
        double lx = k < 2 ? -38 + k * 10 : 30 + (k - 2) * 10;
        cairo_move_to(cr, lx, -70);
        cairo_line_to(cr, lx + (k % 2 ? 2 : -2), -30);
        cairo_line_to(cr, lx, 0);
        set_hex(cr, k % 2 ? 0x6a3a1a : 0x8a4a22);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    path_ellipse(cr, 0, -85, 50, 22);
    fill_outlined(cr, 0xa0562a, 0x3a1a0a, 1.5);
    path_ellipse(cr, 44, -88, 8, 10);
    fill_hex(cr, 0xf0e8d8);
    cairo_move_to(cr, -38, -95);
    cairo_curve_to(cr, -50, -120, -55, -140, -58, -150);
    cairo_line_to(cr, -44, -152);
    cairo_curve_to(cr, -40, -130, -28, -110, -22, -100);
    cairo_close_path(cr);
    fill_outlined(cr, 0xa0562a, 0x3a1a0a, 1.5);
    path_ellipse(cr, -58, -156, 16, 9);
    fill_outlined(cr, 0xa0562a, 0x3a1a0a, 1.5);
    cairo_arc(cr, -72, -158, 3, 0, 2 * M_PI);
    fill_hex(cr, 0x1a1010);
    cairo_arc(cr, -56, -159, 2.4, 0, 2 * M_PI);
    // The eye has no colour call of its own and is filled with the dark still set for the nose.
    cairo_fill(cr);
    for (int side = 0; side < 2; side++) {
        path_ellipse(cr, -46 + side * 8, -170, 5, 10);
        fill_outlined(cr, 0x8a4a22, 0x3a1a0a, 1.2);
    }
    // Short antlers.
    cairo_move_to(cr, -52, -168);
    cairo_line_to(cr, -54, -192);
    cairo_move_to(cr, -54, -182);
    cairo_line_to(cr, -62, -188);
    cairo_move_to(cr, -46, -168);
    cairo_line_to(cr, -42, -190);
    cairo_move_to(cr, -43, -180);
    cairo_line_to(cr, -36, -186);
    stroke_hex(cr, 0x4a3a2a, 3);
    cairo_restore(cr);
}

} // namespace

void land_autumn_forest(cairo_t *cr, pic_rng &r)
{
    const uint32_t mist = 0xe8c890;
    const double ground = 330;
    // Warm haze, brightest high on the left where the sun comes through.
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            // Brightest at (180, 60), where the sunbeams painted at the end also seem to come
            // from; 260 pixels away it is down to 0.37.
            double glow = std::exp(-std::hypot(x - 180, y - 60) / 260.0);
            rows[y * stride + x] = 0xff000000u | mix_hex(mix_hex(0xb89a78, mist, 0.6), 0xfff4d0, glow);
        }
    pixels_end(cr);
    // Far trees in the haze, then nearer ones, each with its crown.
    for (int layer = 0; layer < 3; layer++) {
        // Haze falls from 0.75 to 0.5 and 0.25 as the layers come nearer. There are 22, 16 and 10
        // trees in them, each layer with wider trunks and bigger crowns.
        double haze = 0.75 - layer * 0.25;
        int count = 22 - layer * 6;
        for (int k = 0; k < count; k++) {
            double x = rng_real(r, -20, 820), w = 4 + layer * 7 + rng_real(r, 0, 4 + layer * 3);
            double base = ground + layer * 12 + rng_real(r, -4, 6);
            uint32_t tree = autumn_colour(r);
            for (int c = 0; c < 4 + layer; c++)
                leaf_cluster(cr, x + rng_real(r, -60, 60), rng_real(r, 20, 260), 34 + layer * 12, tree, 30 + layer * 10,
                             haze, mist, r);
            // The trunk follows its own leaves and stands in front of them. About one in five is
            // pale like a birch.
            trunk(cr, x, base, w, rng_int(r, 0, 4) ? 0x4a3a30 : 0xd8d4c8, haze, mist, r);
        }
    }
    // The forest floor, a path winding away through it, leaves everywhere.
    cairo_rectangle(cr, 0, ground, picture_width, picture_height - ground);
    // The floor is filled from `ground` down after the far trees, so their flared feet, which lie
    // below that row or close to it, are covered and the trunks seem to rise from the litter.
    cairo_pattern_t *soil = cairo_pattern_create_linear(0, ground, 0, picture_height);
    add_stop(soil, 0, mix_hex(0x8a5a30, mist, 0.5));
    add_stop(soil, 1, 0x5a3418);
    cairo_set_source(cr, soil);
    cairo_fill(cr);
    cairo_move_to(cr, 250, 600);
    cairo_curve_to(cr, 330, 480, 520, 430, 430, 380);
    cairo_curve_to(cr, 380, 350, 400, 340, 420, 332);
    cairo_line_to(cr, 436, 332);
    cairo_curve_to(cr, 430, 345, 460, 365, 500, 385);
    cairo_curve_to(cr, 620, 440, 520, 520, 560, 600);
    cairo_close_path(cr);
    fill_hex(cr, 0xc8a070);
    for (int k = 0; k < 2800; k++) {
        // The exponent sets somewhat more leaves near the viewer. d, 0 at the back and about 1 at
        // the front, also makes them larger and takes the mist out of their colour.
        double y = ground + std::pow(rng_real(r, 0, 1), 0.8) * (picture_height - ground + 10);
        double d = (y - ground) / (picture_height - ground), x = rng_real(r, -10, 810);
        // Leaves lie in drifts of the colour of the tree they fell from.
        static const uint32_t drifts[] = {0xe8b020, 0xc83a1a, 0x8a4a1a, 0xe87a1a, 0x9a9a3a};
        double n = 0.5 + 0.5 * fractal_noise(x / 90.0, y / 45.0, 2, 2502);
        // Smooth noise picks the drift: n is brought to about 0 to 1 and cut into five steps, so
        // 0.5 gives entry 2. The min holds the index at 4 when n reaches 1.
        uint32_t drift = drifts[std::min(4, (int)(n * 5))];
        fallen_leaf(cr, x, y, 6 + 12 * d * rng_real(r, 0.6, 1.2), rng_real(r, 0, 2 * M_PI),
                    mix_hex(mix_hex(autumn_colour(r), drift, 0.55), mist, 0.2 * (1 - d)));
    }
    // A fallen log with its bracket fungi, and stones in the litter.
    cairo_save(cr);
    // The log is drawn lying level round the origin and tilted as a whole, its moss and fungi
    // included.
    cairo_translate(cr, 120, 420);
    cairo_rotate(cr, -0.12);
    path_rounded_rect(cr, -110, -14, 220, 28, 14);
    fill_outlined(cr, 0x5a4030, 0x2a1a10, 1.5);
    for (int k = 0; k < 8; k++) {
        cairo_move_to(cr, -100 + k * 26, -10);
        cairo_curve_to(cr, -90 + k * 26, -2, -100 + k * 26, 4, -88 + k * 26, 10);
        stroke_hex(cr, 0x3a2a1a, 1.2);
    }
    path_ellipse(cr, 110, 0, 9, 14);
    fill_outlined(cr, 0xc8a878, 0x4a3020, 1.2);
    for (int k = 0; k < 4; k++) {
        path_ellipse(cr, -60 + k * 35, -14, 9, 4);
        fill_outlined(cr, mix_hex(0xe8b060, 0xa86a2a, k / 3.0), 0x4a2a10, 1);
    }
    for (int k = 0; k < 10; k++) {
        path_ellipse(cr, rng_real(r, -100, 100), rng_real(r, -14, -6), rng_real(r, 4, 10), 3);
        fill_hex(cr, 0x6a8a2a, 0.8);
    }
    cairo_restore(cr);
    // A cut stump with its rings, toadstools round it.
    cairo_rectangle(cr, 262, 352, 40, 26);
    fill_outlined(cr, 0x6a4a30, 0x2a1a10, 1.4);
    path_ellipse(cr, 282, 352, 20, 7);
    fill_outlined(cr, 0xd8b080, 0x5a3a20, 1.4);
    for (int k = 1; k < 4; k++) {
        path_ellipse(cr, 282, 352, 20 - k * 5, 7 - k * 1.7);
        stroke_hex(cr, 0x9a7048, 0.8);
    }
    for (int k = 0; k < 5; k++)
        mushroom(cr, 250 + k * 14 + (k % 2) * 40, 380 + (k % 3) * 4, 8 + (k % 3) * 3, k % 2 == 0);
    for (int k = 0; k < 14; k++)
        boulder(cr, rng_real(r, 0, 800), rng_real(r, 360, 600), rng_real(r, 10, 30), rng_real(r, 6, 14),
                mix_hex(0x8a8478, 0x5a5850, rng_real(r, 0, 1)), r);
    // Undergrowth where the floor meets the haze: bushes of turning leaves.
    for (int k = 0; k < 26; k++) {
        double bx = rng_real(r, -20, 820);
        // Keeps the far end of the path open. A bush that falls in this gap is dropped and not
        // placed elsewhere, so there are usually fewer than 26.
        if (bx > 360 && bx < 470)
            continue;
        leaf_cluster(cr, bx, ground + rng_real(r, -6, 14), rng_real(r, 26, 44), autumn_colour(r), 50, 0.2, mist, r);
    }
    // Ferns turned rust along the edges.
    for (int k = 0; k < 44; k++) {
        // Ferns take turns on the left and the right side and stay off the path in the middle.
        // They grow with y, from 16 at row 345 to 67 at row 600.
        double fx = k % 2 ? rng_real(r, 0, 330) : rng_real(r, 530, 800), fy = rng_real(r, 345, 600), s = 16 + (fy - 345) * 0.2;
        for (int f = 0; f < 5; f++) {
            double a = -M_PI / 2 + (f - 2) * 0.45;
            double ex = fx + std::cos(a) * s, ey = fy + std::sin(a) * s;
            cairo_move_to(cr, fx, fy);
            cairo_line_to(cr, ex, ey);
            for (int j = 1; j < 7; j++) {
                // Leaflets branch off to both sides of the rib and shorten towards its tip, as 1 -
                // t goes to zero.
                double t = j / 7.0, px = fx + (ex - fx) * t, py = fy + (ey - fy) * t;
                cairo_move_to(cr, px, py);
                cairo_rel_line_to(cr, -std::sin(a) * s * 0.22 * (1 - t), std::cos(a) * s * 0.1);
                cairo_move_to(cr, px, py);
                cairo_rel_line_to(cr, std::sin(a) * s * 0.22 * (1 - t), -std::cos(a) * s * 0.1 + s * 0.05);
            }
            stroke_hex(cr, mix_hex(0xb8601a, 0x7a6a1a, (k % 3) / 2.0), 1.4);
        }
    }
    static const double near[][3] = {{36, 560, 52}, {170, 470, 44}, {660, 480, 46}, {775, 590, 56}, {560, 420, 24}};
    // Sunlight dapples the floor; each near trunk casts a long shadow.
    for (int k = 0; k < 5; k++) {
        double bx = near[k][0], by = near[k][1], w = near[k][2];
        // A shadow starts as wide as the trunk and runs 400 to the right and 220 to 240 down, away
        // from the light at the upper left. All shadows are laid before the trunks, so none falls
        // over a tree.
        double pts[] = {bx - w * 0.6, by, bx + w * 0.6, by, bx + w * 0.6 + 400, by + 220, bx - w * 0.2 + 400, by + 240};
        path_polygon(cr, pts, 4);
        fill_hex(cr, 0x2a1408, 0.25);
    }
    for (int k = 0; k < 70; k++) {
        double dx = rng_real(r, 0, 800), dy = rng_real(r, 340, 600), s = 6 + (dy - 340) * 0.12;
        double rx = s * rng_real(r, 1, 2.5), ry = s * rng_real(r, 0.3, 0.6);
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The circle and its gradient are both of radius 1 and are stretched together by the
        // scaling, so the light fades to nothing exactly at the rim of the ellipse.
        set_radial_rgba(cr, 0, 0, 0, 0, 0, 1, {{0, 1, 0.95, 0.7, 0.5}, {1, 1, 0.95, 0.7, 0}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    deer(cr, 450, 392, 44);
    // The near trees, big enough to show their bark.
    for (int k = 0; k < 5; k++) {
        // The deer was painted just before, so these trees can stand in front of it. The fifth one
        // is a birch and gets its dark marks right away, before anything covers it.
        trunk(cr, near[k][0], near[k][1], near[k][2], k == 4 ? 0xe0dcd0 : 0x4a3a2e, 0, mist, r);
        if (k == 4)
            for (int m = 0; m < 8; m++) {
                cairo_rectangle(cr, near[k][0] - 12, rng_real(r, 20, 400), rng_real(r, 8, 24), 3);
                fill_hex(cr, 0x2a2420);
            }
    }
    // A red squirrel running up the nearest trunk, and a woodpecker's hole below it.
    {
        double sx = 40, sy = 372;
        cairo_save(cr);
        cairo_translate(cr, sx, sy);
        // The tail is drawn first and lies behind the body. The origin is the middle of the body,
        // which puts the squirrel on the first near trunk, at x = 36.
        cairo_move_to(cr, 0, 14);
        cairo_curve_to(cr, 26, 30, 30, 62, 10, 70);
        cairo_curve_to(cr, 0, 60, 6, 40, -4, 24);
        cairo_close_path(cr);
        fill_outlined(cr, 0xc8602a, 0x4a200c, 1.4);
        path_ellipse_turned(cr, 0, 0, 9, 17, 0.15);
        fill_outlined(cr, 0xb8501e, 0x4a200c, 1.4);
        path_ellipse(cr, 2, 4, 4, 9);
        fill_hex(cr, 0xf0d8b0);
        cairo_arc(cr, -1, -18, 8, 0, 2 * M_PI);
        fill_outlined(cr, 0xc8602a, 0x4a200c, 1.4);
        for (int e = -1; e <= 1; e += 2) {
            cairo_move_to(cr, -1 + e * 4, -24);
            cairo_line_to(cr, -1 + e * 7, -32);
            cairo_line_to(cr, -1 + e * 1, -25);
            fill_outlined(cr, 0xb8501e, 0x4a200c, 1);
        }
        cairo_arc(cr, -4, -19, 1.6, 0, 2 * M_PI);
        cairo_arc(cr, 3, -19, 1.6, 0, 2 * M_PI);
        fill_hex(cr, 0x140a04);
        for (int k = 0; k < 4; k++) {
            // Two limbs on either side, one above and one below the middle, each stroked
            // separately.
            cairo_move_to(cr, k < 2 ? -6 : 6, k % 2 ? 12 : -6);
            cairo_rel_line_to(cr, (k < 2 ? -5 : 5), k % 2 ? 4 : -3);
            stroke_hex(cr, 0x8a3a14, 3);
        }
        cairo_restore(cr);
        path_ellipse(cr, 30, 448, 8, 11);
        fill_outlined(cr, 0x1a0e08, 0x7a5a40, 2);
    }
    static const double shrooms[][3] = {{80, 575, 22}, {105, 585, 16}, {205, 478, 12}, {620, 488, 14}, {700, 492, 10},
                                        {730, 598, 24}, {310, 560, 9}};
    for (int k = 0; k < 7; k++)
        mushroom(cr, shrooms[k][0], shrooms[k][1], shrooms[k][2], k % 3 != 1);
    // The canopy over the path, and leaves drifting down through the light.
    for (int k = 0; k < 16; k++)
        leaf_cluster(cr, rng_real(r, -40, 840), rng_real(r, -20, 90), 70, autumn_colour(r), 60, 0, mist, r);
    for (int k = 0; k < 60; k++)
        fallen_leaf(cr, rng_real(r, 0, 800), rng_real(r, 100, 420), rng_real(r, 6, 11), rng_real(r, 0, 2 * M_PI),
                    autumn_colour(r));
    // Shafts of sunlight slanting down from the upper left.
    for (int k = 0; k < 6; k++) {
        double x0 = 60 + k * 80 + rng_real(r, -20, 20), w = rng_real(r, 20, 50);
        // A beam slants 420 to the right over 600 rows and widens from w to 1.5w. It is painted
        // over everything, strongest at the top and almost gone at the floor.
        double pts[] = {x0, 0, x0 + w, 0, x0 + w + 420, 600, x0 + 420 - w * 0.5, 600};
        path_polygon(cr, pts, 4);
        set_linear_rgba(cr, 0, 0, 0, 600, {{0, 1, 0.96, 0.8, 0.28}, {1, 1, 0.96, 0.8, 0.02}});
        cairo_fill(cr);
    }
}


namespace {

// Light and shade over a sailing boat's two sails as sailing_boat draws them:
// the cloth lit along the mast and shadowed towards the leech, its panels'
// seams running across, and the class number in `ink`.
void sail_shading(cairo_t *cr, double x, double y, double s, int number, uint32_t ink)
{
    // To be called with the same x, y and s as sailing_boat and after it. The two outlines below
    // are copies of that boat's sails; if they differ, shade falls on the sky or cloth stays flat.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s / 100, s / 100);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        if (side < 0) {
            cairo_move_to(cr, -3, -114);
            cairo_curve_to(cr, -22, -80, -34, -40, -40, -16);
            cairo_line_to(cr, -3, -16);
        } else {
            cairo_move_to(cr, 3, -108);
            cairo_curve_to(cr, 18, -80, 30, -45, 42, -16);
            cairo_line_to(cr, 3, -16);
        }
        cairo_close_path(cr);
        cairo_clip(cr);
        // Goes from the mast outwards: `side` turns the gradient round for the other sail, so both
        // are light at the mast and dark at the outer edge.
        set_linear_rgba(cr, 0, -110, side * 40, -16, {{0, 1, 1, 1, 0.1}, {0.5, 0.4, 0.45, 0.6, 0.12}, {1, 0.2, 0.25, 0.4, 0.45}});
        cairo_paint(cr);
        for (int k = 0; k < 9; k++) {
            double sy = -104 + k * 10;
            cairo_move_to(cr, 0, sy);
            cairo_line_to(cr, side * 44, sy + 6);
        }
        stroke_hex(cr, 0x6a6a7a, 0.6, 0.6);
        cairo_restore(cr);
    }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 15);
    char text[8];
    // Room for seven characters; a longer number would be cut short, not written past the end.
    snprintf(text, sizeof text, "%d", number);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Subtracting the width of the text sets its right end about 6 units left of the mast, so long
    // and short numbers alike stay on the mainsail.
    cairo_move_to(cr, -6 - e.width, -60);
    set_hex(cr, ink);
    cairo_show_text(cr, text);
    // A class emblem above the number.
    path_star(cr, -14, -84, 7, 3, 5, -M_PI / 2);
    fill_hex(cr, ink);
    cairo_restore(cr);
}

// A yacht running before the wind under a striped spinnaker that bellies out
// ahead of its bow: the boat s across, the sail in `a` and `b` stripes.
void spinnaker_yacht(cairo_t *cr, double x, double y, double s, uint32_t hull, uint32_t a, uint32_t b, int number)
{
    // Built on the plain boat: hull and sails, then their shading with the number in the first
    // stripe colour, then the spinnaker over the fore part.
    sailing_boat(cr, x, y, s, hull, 0xf8f6ee);
    sail_shading(cr, x, y, s, number, a);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s / 100, s / 100);
    cairo_move_to(cr, 2, -116);
    cairo_curve_to(cr, 70, -112, 104, -60, 78, -26);
    cairo_curve_to(cr, 62, -14, 40, -18, 30, -22);
    cairo_curve_to(cr, 44, -50, 30, -90, 2, -116);
    cairo_close_path(cr);
    cairo_save(cr);
    // The sail's outline stays as the path for the fill that follows and also becomes the clip for
    // stripes, light and shade.
    cairo_clip_preserve(cr);
    set_hex(cr, a);
    cairo_fill(cr);
    // Four curved wedges that all start at the head of the sail, so the stripes fan out from there
    // towards the foot.
    for (int k = 0; k < 4; k++) {
        cairo_move_to(cr, 2, -116);
        cairo_curve_to(cr, 30 + k * 16, -100, 50 + k * 14, -60, 30 + k * 16, -18);
        cairo_line_to(cr, 38 + k * 16, -18);
        cairo_curve_to(cr, 58 + k * 14, -60, 40 + k * 16, -100, 2, -116);
        fill_hex(cr, b);
    }
    // Light on the sail's belly, shade under its foot.
    path_ellipse(cr, 62, -70, 22, 34);
    fill_hex(cr, 0xffffff, 0.18);
    cairo_rectangle(cr, 0, -40, 120, 40);
    fill_hex(cr, 0x000000, 0.12);
    cairo_restore(cr);
    // The outline is laid once more, since the fills have used it up, and stroked after the
    // restore so that its full width shows.
    cairo_move_to(cr, 2, -116);
    cairo_curve_to(cr, 70, -112, 104, -60, 78, -26);
    cairo_curve_to(cr, 62, -14, 40, -18, 30, -22);
    cairo_curve_to(cr, 44, -50, 30, -90, 2, -116);
    stroke_hex(cr, scale_hex(a, 0.5), 1.2);
    // The crew leaning out along the rail.
    for (int k = 0; k < 3; k++) {
        cairo_arc(cr, -30 + k * 14, -17, 4, 0, 2 * M_PI);
        fill_hex(cr, k == 1 ? 0xd83a2a : 0xe8c030);
        cairo_arc(cr, -30 + k * 14, -23, 3, 0, 2 * M_PI);
        fill_hex(cr, 0xe8b890);
    }
    cairo_restore(cr);
}

// A round racing mark bobbing on the swell.
void buoy(cairo_t *cr, double x, double y, double s)
{
    path_ellipse(cr, x, y + s * 0.1, s * 0.9, s * 0.25);
    fill_hex(cr, 0x1a3a5a, 0.4);
    // An arc of 216 degrees over the top, closed by a straight line below: the ball is cut off
    // flat, as if the rest were under water.
    cairo_arc(cr, x, y - s * 0.35, s * 0.55, M_PI * 0.9, M_PI * 2.1);
    cairo_close_path(cr);
    set_linear(cr, x - s * 0.5, 0, x + s * 0.5, 0, {{0, 0xff9a3a}, {0.6, 0xf06a1a}, {1, 0xa83a0a}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x5a2008, 1);
    cairo_rectangle(cr, x - s * 0.45, y - s * 0.42, s * 0.9, s * 0.12);
    fill_hex(cr, 0xf8f4ea);
}

} // namespace

void regatta(cairo_t *cr, pic_rng &r)
{
    const double horizon = 230;
    // A summer sky, warmer towards the sun on the right, heaped with fair-weather clouds.
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < horizon; y++)
        for (int x = 0; x < picture_width; x++) {
            // t goes down the sky and u across it. The upper and lower colours are each mixed by u
            // first, so the warmth on the right shows most near the horizon, where t squared is
            // close to 1.
            double t = y / horizon, u = x / 800.0;
            rows[y * stride + x] = 0xff000000u | mix_hex(mix_hex(0x1a5aa8, 0x4a8ac8, u), mix_hex(0xb8d8f0, 0xf0e8d8, u), t * t);
        }
    pixels_end(cr);
    cloudlets(cr, 4, horizon - 24, 0xe8f0fa, 0x8aa8d0, 4603);
    cloud_band(cr, 40, horizon - 12, 30, 0xffffff, 0x9aaac8, r);
    // A headland on the left with a white town and its church, and the far shore.
    cairo_move_to(cr, 0, horizon);
    cairo_curve_to(cr, 60, 170, 170, 160, 250, 200);
    cairo_curve_to(cr, 290, 215, 320, 226, 360, horizon);
    cairo_close_path(cr);
    fill_hex(cr, 0x6a8a5a);
    for (int k = 0; k < 40; k++) {
        // The roofs follow the hill roughly: highest near x = 140, where the church stands, and
        // lower by 0.22 for each pixel to either side.
        double hx = rng_real(r, 10, 300), top = 178 + std::fabs(hx - 140) * 0.22 + rng_real(r, 0, 30);
        double w = rng_real(r, 10, 20), h = rng_real(r, 8, 14);
        cairo_rectangle(cr, hx, top, w, h);
        fill_hex(cr, mix_hex(0xf8f4ea, 0xe8d8c0, rng_real(r, 0, 1)));
        cairo_move_to(cr, hx - 1, top);
        cairo_line_to(cr, hx + w / 2, top - 5);
        cairo_line_to(cr, hx + w + 1, top);
        fill_hex(cr, mix_hex(0xc8603a, 0xa84a2a, rng_real(r, 0, 1)));
        cairo_rectangle(cr, hx + 3, top + 4, 3, 3);
        fill_hex(cr, 0x3a4a5a);
    }
    cairo_rectangle(cr, 128, 146, 14, 34);
    fill_hex(cr, 0xf4f0e4);
    cairo_move_to(cr, 126, 146);
    cairo_line_to(cr, 135, 128);
    cairo_line_to(cr, 144, 146);
    fill_hex(cr, 0x8a4a2a);
    // The far shore: green hills patched with fields and woods, a castle on the highest.
    auto ridge = [](double x) { return 232 - 34 * std::exp(-std::pow((x - 640) / 120, 2)) - 30 * std::exp(-std::pow((x - 440) / 60, 2)) - 14 * std::sin(x / 47.0) - 10 - 6 * std::sin(x / 13.0); };
    cairo_move_to(cr, 340, horizon);
    // Between 340 and 380 the outline is pushed down by up to 40, so the shore rises out of the
    // water instead of starting with a step. The fmin keeps it from going below the horizon.
    for (int x = 340; x <= 800; x += 4)
        cairo_line_to(cr, x, std::fmin(horizon, ridge(x) + std::fmax(0.0, 380 - x)));
    cairo_line_to(cr, 800, horizon);
    cairo_close_path(cr);
    cairo_save(cr);
    fill_and_clip(cr, 0x7a9a78);
    static const uint32_t fields[] = {0x9ab068, 0xc8c070, 0x6a8a5a, 0xa8b878, 0x5a7a5a, 0xd8c888};
    for (int k = 0; k < 90; k++) {
        // Slanted four-sided patches, mixed with a bluish grey for distance. They may overrun the
        // hills, as the clip set by the fill of the land trims them.
        double fx = rng_real(r, 340, 800), fy = rng_real(r, 180, horizon), w = rng_real(r, 14, 40), h = rng_real(r, 4, 9);
        double pts[] = {fx, fy, fx + w, fy - h * 0.3, fx + w * 1.1, fy + h, fx + w * 0.1, fy + h * 1.2};
        path_polygon(cr, pts, 4);
        fill_hex(cr, mix_hex(fields[rng_int(r, 0, 5)], 0xa8c0d0, 0.35));
    }
    cairo_restore(cr);
    for (int t = 0; t < 3; t++) {
        // Three towers 12 apart, each set on the ridge at its own x, the middle one 8 higher.
        double cx = 622 + t * 12, top = ridge(cx) - 18 + (t == 1 ? -8 : 0);
        cairo_rectangle(cr, cx, top, 9, 22);
        fill_hex(cr, 0xb8b0a0);
        cairo_move_to(cr, cx - 1, top);
        cairo_line_to(cr, cx + 4.5, top - 8);
        cairo_line_to(cr, cx + 10, top);
        fill_hex(cr, 0x6a4a4a);
    }
    // Villages and woods along the far shore.
    for (int k = 0; k < 60; k++) {
        double fx = rng_real(r, 365, 800), fy = horizon - rng_real(r, 1, 9);
        if (k % 3) {
            cairo_rectangle(cr, fx, fy - 4, rng_real(r, 4, 8), 4);
            fill_hex(cr, mix_hex(0xf8f4ea, 0xe0c8a8, rng_real(r, 0, 1)));
        } else {
            path_ellipse(cr, fx, fy - 3, rng_real(r, 5, 12), rng_real(r, 3, 6));
            fill_hex(cr, mix_hex(0x5a7a6a, 0x7a9a8a, rng_real(r, 0, 1)));
        }
    }
    // The sea comes after the land, so its first waves soften the line of the shore. The boats
    // follow and stand on the water.
    open_sea(cr, horizon, 0x3a7aa8, 0x1a4a7a, 0xfff8e0, 560, 4602, r);
    whitecaps(cr, horizon, 160, r);
    // The race strung out over the bay: small and far, then large and near.
    static const uint32_t sails[][2] = {{0xe8302a, 0xf8f0e0}, {0x1a4ab8, 0xf8d030}, {0x2a9a4a, 0xf8f8f0},
                                        {0xf8b020, 0xd83a6a}, {0x7a3ab0, 0xf8f0f0}, {0xf86a1a, 0x1a2a6a},
                                        {0x18a0b8, 0xf8f0e0}, {0xd8285a, 0xf8c030}, {0x1a2a6a, 0xe83a2a},
                                        {0xf8e020, 0x2a8a4a}, {0xf0f0f0, 0xd8302a}, {0x3a6ad8, 0xf8f8f8}};
    static const uint32_t hulls[] = {0xf8f8f8, 0x1a2a4a, 0xd8302a, 0xf8f4e8, 0x2a5a8a, 0x3a3a3a};
    // x, y of the waterline and the size. The rows are in painting order, from the far boats to
    // the near ones, so a new boat must go in at the place its y asks for.
    static const double fleet[][3] = {{420, 238, 22}, {470, 240, 20}, {540, 242, 24}, {610, 240, 18}, {700, 244, 26},
                                      {380, 256, 36}, {560, 262, 40}, {760, 266, 44}, {240, 290, 62},
                                      {470, 310, 74}, {660, 340, 96}, {90, 380, 120}, {380, 450, 170},
                                      {640, 560, 230}};
    // The far end of the fleet, rounding the mark by the shore.
    for (int f = 0; f < 34; f++) {
        // A single index carries the far fleet forward: from 6 below the horizon and 14 long to
        // about 112 below it and 47 long. Small boats are therefore painted before large ones.
        double fx = rng_real(r, 10, 790), fy = horizon + 6 + f * 3.2, fs = 14 + f * 1.0;
        // 5 and 12 share no factor, so steps of five go through all twelve colour pairs before one
        // comes back, and neighbouring boats get different ones.
        const uint32_t *c = sails[(f * 5) % 12];
        if (f % 3)
            spinnaker_yacht(cr, fx, fy, fs, hulls[f % 6], c[0], c[1], f);
        else
            sailing_boat(cr, fx, fy, fs, hulls[f % 6], mix_hex(0xf8f6ee, c[0], 0.3));
    }
    // Counts along with the fleet to choose colours, hulls and sail numbers; the numbers go up by
    // 7 from 10, which ends at 101 for the last boat.
    int k = 0;
    for (const auto &b : fleet) {
        const uint32_t *c = sails[k % 12];
        // Boats 3, 7 and 11 sail without a spinnaker. They need the call to sail_shading of their
        // own, which spinnaker_yacht otherwise makes.
        if (k % 4 == 3) {
            sailing_boat(cr, b[0], b[1], b[2], hulls[k % 6], mix_hex(0xf8f6ee, c[0], 0.35));
            sail_shading(cr, b[0], b[1], b[2], 10 + k * 7, 0x1a2a6a);
        } else
            spinnaker_yacht(cr, b[0], b[1], b[2], hulls[k % 6], c[0], c[1], 10 + k * 7);
        // Its wake and the foam at its bow.
        double s = b[2];
        // The wake trails to the left and the foam is on the right, since all boats head right.
        // Both grow with the size of the boat.
        cairo_move_to(cr, b[0] - s * 0.45, b[1] + s * 0.02);
        cairo_curve_to(cr, b[0] - s * 0.8, b[1] + s * 0.05, b[0] - s * 1.2, b[1] + s * 0.02, b[0] - s * 1.6, b[1] + s * 0.06);
        stroke_hex(cr, 0xf4fbfb, 0.5 + s * 0.03, 0.7);
        path_ellipse(cr, b[0] + s * 0.45, b[1] - s * 0.02, s * 0.1, s * 0.03);
        fill_hex(cr, 0xffffff, 0.8);
        // The marks are painted in the middle of the fleet, so that boats further on in the list
        // can pass in front of them.
        if (k == 4)
            buoy(cr, 300, 268, 12);
        if (k == 10)
            buoy(cr, 250, 420, 30);
        k++;
    }
    // The committee boat at anchor flying its flags, and the gulls.
    cairo_move_to(cr, 10, 520);
    cairo_line_to(cr, 185, 520);
    cairo_line_to(cr, 168, 562);
    cairo_line_to(cr, 26, 562);
    cairo_close_path(cr);
    // One gradient over the height of the hull, kept as a path for the outline. Stripe, name and
    // portholes are painted on it afterwards.
    set_linear(cr, 0, 520, 0, 562, {{0, 0xf8f4ea}, {1, 0xb8c0c8}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x2a2a2a, 1.5);
    cairo_rectangle(cr, 14, 540, 166, 6);
    fill_hex(cr, 0x1a4ab8);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, 40, 558);
    set_hex(cr, 0x1a2a4a);
    cairo_show_text(cr, "REGATY");
    cairo_arc(cr, 140, 552, 7, 0, 2 * M_PI);
    stroke_hex(cr, 0xf06a1a, 4);
    for (int w = 0; w < 6; w++) {
        cairo_arc(cr, 34 + w * 26, 530, 4, 0, 2 * M_PI);
        fill_outlined(cr, 0x3a5a7a, 0x2a2a2a, 1);
    }
    // Two of the race officers watching through binoculars.
    for (int m = 0; m < 2; m++) {
        double mx = 140 + m * 18;
        path_rounded_rect(cr, mx - 6, 496, 12, 24, 4);
        fill_hex(cr, m ? 0x1a2a4a : 0xd8302a);
        cairo_arc(cr, mx, 490, 5, 0, 2 * M_PI);
        fill_hex(cr, 0xe8b890);
        cairo_rectangle(cr, mx + 2, 487, 6, 4);
        fill_hex(cr, 0x1a1a1a);
    }
    cairo_rectangle(cr, 50, 490, 70, 30);
    fill_outlined(cr, 0xe8e0d0, 0x2a2a2a, 1.5);
    for (int w = 0; w < 4; w++) {
        cairo_rectangle(cr, 56 + w * 16, 498, 10, 10);
        fill_hex(cr, 0x2a4a6a);
    }
    cairo_move_to(cr, 85, 490);
    cairo_line_to(cr, 85, 420);
    stroke_hex(cr, 0x3a3a3a, 2);
    static const uint32_t flags[] = {0xd8302a, 0xf8d030, 0x1a4ab8, 0xf8f8f8, 0x2a8a4a, 0xf86a1a};
    for (int f = 0; f < 6; f++) {
        double fx = 85 + f * 14, fy = 424 + f * 10;
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + 12, fy + 3);
        cairo_line_to(cr, fx + 2, fy + 12);
        fill_outlined(cr, flags[f], 0x3a3a3a, 0.8);
    }
    cairo_move_to(cr, 85, 420);
    cairo_line_to(cr, 170, 520);
    stroke_hex(cr, 0x3a3a3a, 0.8);
    path_ellipse(cr, 95, 562, 80, 6);
    fill_hex(cr, 0x0a2a4a, 0.5);
    for (int g = 0; g < 7; g++)
        gull(cr, rng_real(r, 200, 780), rng_real(r, 30, 200), rng_real(r, 14, 30), rng_real(r, -0.3, 0.3));
    // Flotsam of foam on the nearest swell, and a gull resting on it.
    pic_rng near = rng_make(4609);
    for (int f = 0; f < 40; f++) {
        // These numbers come from a generator of their own with a fixed seed, so the foam can be
        // changed without disturbing what `r` gives.
        double fx = rng_real(near, 0, 800), fy = rng_real(near, 560, 600), len = rng_real(near, 20, 60);
        cairo_move_to(cr, fx, fy);
        cairo_curve_to(cr, fx + len * 0.3, fy - 5, fx + len * 0.7, fy - 5, fx + len, fy);
        stroke_hex(cr, 0xf4fbfb, rng_real(near, 1.5, 4), 0.8);
    }
    path_ellipse(cr, 420, 584, 14, 7);
    fill_outlined(cr, 0xf8f8f8, 0x50585e, 1);
    path_ellipse(cr, 414, 580, 9, 4);
    fill_hex(cr, 0xa8b0b8);
    cairo_arc(cr, 432, 576, 5, 0, 2 * M_PI);
    fill_outlined(cr, 0xf8f8f8, 0x50585e, 1);
    cairo_move_to(cr, 436, 576);
    cairo_line_to(cr, 444, 578);
    stroke_hex(cr, 0xe8b020, 2);
}

} // namespace grafika
