// Rice terraces on a hillside: paddies curving round the spur, some flooded and
// mirroring the sky, some green with rice, farmers in conical hats, a stilt
// village with bamboo on the crest and mist in the valley behind.
#include "grafika.h"
#include <cmath>
#include <vector>

namespace grafika {
namespace {

enum { terrace_count = 19, sky_rows = 200 };

double clamp01(double v)
{
    return std::fmin(1.0, std::fmax(0.0, v));
}

// What a paddy holds; chosen so that neighbours differ.
enum paddy_kind { flooded, seedlings, growing, ripening, ploughed, paddy_kinds };

struct paddy {
    double from;     // left edge at the paddy's back
    paddy_kind kind;
    double hue;      // of its rice or mud
    double light;    // brighter or darker than its kind
    double look_x;   // where its mirror looks into the sky
    double look_y;
};

struct terrace {
    std::vector<double> edge; // back edge of the paddies, one value per column
    double step;              // typical depth of the terrace on screen
    std::vector<paddy> paddies;
};

// Terraces follow the contour round a spur in the middle and fold back into
// two gullies; nearer ones are deeper and curve more.
std::vector<terrace> lay_terraces(pic_rng &r)
{
    std::vector<terrace> t(terrace_count + 1);
    double y = 196;
    for (int i = 0; i <= terrace_count; i++) {
        t[i].step = 9 + i * 2.0;
        double amp = 16 + 3.4 * i;
        t[i].edge.resize(picture_width);
        for (int x = 0; x < picture_width; x++) {
            double shape = std::exp(-std::pow((x - 420) / 210.0, 2)) - 0.7 * std::exp(-std::pow((x - 100) / 120.0, 2)) -
                           0.55 * std::exp(-std::pow((x - 745) / 115.0, 2));
            t[i].edge[x] = y + amp * shape + (x - 400) * 0.045 + 1.5 * value_noise(x / 40.0, i * 3.1, 4811);
        }
        y += t[i].step;
        paddy_kind last = paddy_kinds;
        for (double x = rng_real(r, -160, -20); x < picture_width;) {
            paddy p;
            p.from = x;
            static const paddy_kind odds[] = {flooded, flooded, flooded, seedlings, seedlings, seedlings,
                                              growing, growing, growing, ripening, ploughed};
            do
                p.kind = odds[rng_int(r, 0, 10)];
            while (p.kind == last);
            last = p.kind;
            p.hue = rng_real(r, -1, 1);
            p.light = rng_real(r, -1, 1);
            p.look_x = rng_real(r, -120, 120);
            p.look_y = rng_real(r, 0, 30);
            t[i].paddies.push_back(p);
            x += rng_real(r, 40, 130) * (0.7 + i * 0.05);
        }
    }
    return t;
}

// How far the air pales terrace i, the farthest most.
double terrace_haze(int i)
{
    return std::pow(1.0 - (double)i / terrace_count, 2.4) * 0.25;
}

// The paddy of terrace `t` under column x at depth u (0 back, 1 front): the
// low bunds between paddies lean outwards as they come nearer.
const paddy &paddy_at(const terrace &t, double x, double u)
{
    double back = x - (x - 400) * 0.1 * u;
    size_t k = 0;
    while (k + 1 < t.paddies.size() && t.paddies[k + 1].from <= back)
        k++;
    return t.paddies[k];
}

// The top of far range k (0 the farthest) above column x.
double ridge_top(double x, int k)
{
    return 118 + k * 26 - 55 * std::fabs(fractal_noise(x / 170.0 + k * 3, k, 4, 4820 + k)) + 18 * std::sin(x / 140.0 + k);
}

// Blue mountains behind, paler the farther.
void far_ridges(cairo_t *cr)
{
    for (int k = 0; k < 3; k++) {
        uint32_t far = mix_hex(0x40684e, 0xb8c8d2, 0.78 - k * 0.22);
        cairo_move_to(cr, 0, 320);
        for (int x = 0; x <= picture_width; x += 4)
            cairo_line_to(cr, x, ridge_top(x, k));
        cairo_line_to(cr, picture_width, 320);
        cairo_close_path(cr);
        fill_hex(cr, far);
    }
    // The nearer ranges are terraced: steps along their contours, flooded
    // or green by turns, paler with the distance.
    static const uint32_t distant[] = {0x8fae88, 0xc6d2da, 0xa8b47a, 0x9ab8a0, 0x7e9e84};
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int k = 0; k < 3; k++)
        for (int x = 0; x < picture_width; x++) {
            double top = ridge_top(x, k), below = k < 2 ? ridge_top(x, k + 1) : 260;
            for (int y = (int)top + 1; y < below && y < 260; y++) {
                if (k == 0) {
                    // The farthest range: gullies running down its face in
                    // light and shadow.
                    double gully = fractal_noise(x / 22.0, (y - top) / 70.0, 3, 4824);
                    uint32_t &p = rows[y * stride + x];
                    p = 0xff000000u | scale_hex(p & 0xffffff, 0.9 + 0.45 * gully);
                    continue;
                }
                double q = (y - top) / (3 + k * 1.3) + 1.5 * (1 + value_noise(x / 90.0, k, 4823));
                int band = (int)q, seg = (int)std::floor((x + band * 37) / (30.0 + k * 12));
                uint32_t c = q - band > 0.72 ? 0x7a8a70 : distant[(band * 7 + seg * 13 + k) % 5];
                rows[y * stride + x] = 0xff000000u | mix_hex(c, 0xc8d4da, 0.5 - k * 0.2);
            }
        }
    pixels_end(cr);
}

// Morning mist lying in the valley between the ranges and the hill.
void valley_mist(cairo_t *cr, double top, double bottom, double strength, uint32_t seed)
{
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = (int)top; y < (int)bottom; y++) {
        double mid = (y - top) / (bottom - top);
        double band = std::sin(M_PI * mid);
        for (int x = 0; x < picture_width; x++) {
            double n = fractal_noise(x / 130.0, y / 18.0, 4, seed);
            double m = clamp01((n * 1.6 + 0.45) * band * strength * (1.2 - 0.8 * x / picture_width));
            uint32_t &p = rows[y * stride + x];
            p = 0xff000000u | mix_hex(p & 0xffffff, 0xf2f4f0, m);
        }
    }
    pixels_end(cr);
}

// The colour of one paddy pixel at depth u of a terrace whose back edge lies
// `behind` pixels above, under a sky of `sky` rows.
uint32_t paddy_colour(const paddy &p, const uint32_t *sky, int stride, int x, int y, double u, double depth,
                      double behind, double wall_above, int i)
{
    // Flooded fields mirror the sky, and near their back the earth wall and
    // its grass upside down.
    auto mirror = [&](double tint) {
        if (behind < wall_above * 0.85) {
            double v = behind / (wall_above * 0.85);
            uint32_t wall = v > 0.75 ? 0x50702c : mix_hex(0x4a3a28, 0x6a5234, value_noise(x / 9.0, v * 4 + i, 4830));
            return mix_hex(wall, 0x5a6a60, 0.35);
        }
        int sx = (int)(x + p.look_x + 3 * value_noise(x / 22.0, y / 1.8, 4831));
        int sy = (int)(sky_rows * 0.42 - u * 70 - p.look_y);
        sx = sx < 0 ? -sx : sx >= picture_width ? 2 * picture_width - 1 - sx : sx;
        sy = sy < 0 ? 0 : sy;
        // Gusts ruffle patches of the surface lighter or darker.
        double gust = fractal_noise(x / 24.0, y / 7.0, 3, 4840 + i);
        uint32_t c = scale_hex(sky[sy * stride + sx] & 0xffffff, 0.95 + 0.25 * gust);
        return mix_hex(c, p.light > 0.3 ? 0x7a6440 : p.light < -0.4 ? 0x2e5a6e : 0x4e6e56,
                       tint + 0.15 * (p.light + 1) + 0.25 * u);
    };
    double lean = 0.5 + 0.5 * value_noise(x / 30.0, y / 10.0, 4832 + i);
    switch (p.kind) {
    case flooded:
        return mirror(0.18);
    case seedlings: {
        // Rows of young plants along the contour, spaced by distance.
        double rows = u * depth / (2.5 + i * 0.22), cols = x / (3.0 + i * 0.3) + (int)rows * 0.5;
        double fr = rows - std::floor(rows), fc = cols - std::floor(cols);
        // Each clump fans out from its foot in three blades.
        double spread = (1 - fr) * 0.32, off = fc - 0.5, blade = 1;
        for (int k = -1; k <= 1; k++)
            blade = std::fmin(blade, std::fabs(off - k * spread));
        double on = fr > 0.08 && fr < 0.92 ? clamp01((0.12 - blade) * 12) : 0;
        uint32_t water = mirror(0.28);
        uint32_t shoot = hsv_hex(98 + 10 * p.hue, 0.7, 0.42 + 0.2 * lean + 0.25 * (1 - fr));
        return mix_hex(water, shoot, on);
    }
    case growing:
    case ripening: {
        // Blades catch the light in streaks, rows of clumps darken between
        // them, and the wind combs broad patches lighter.
        double streak = value_noise(x / 1.3, y / 4.0 + i * 13, 4833);
        double row = 0.92 + 0.08 * std::cos(2 * M_PI * u * depth / (3.0 + i * 0.25));
        double comb = fractal_noise(x / 28.0, y / 9.0, 3, 4834 + i);
        double hue = p.kind == growing ? 102 + 24 * p.hue : 52 + 10 * p.hue;
        double sat = p.kind == growing ? 0.66 + 0.14 * p.light : 0.72;
        double val = (0.54 + 0.18 * p.light + 0.16 * (1 - u) + 0.1 * streak + 0.26 * comb) * row;
        return hsv_hex(hue - 6 * comb, sat - 0.1 * comb, p.kind == ripening ? val * 1.25 : val);
    }
    default: {
        // Ploughed mud with water lying in the furrows.
        double furrow = std::sin(2 * M_PI * u * depth / (2.2 + i * 0.2) + 1.5 * value_noise(x / 25.0, i, 4835));
        uint32_t mud = hsv_hex(28 + 6 * p.hue, 0.45, 0.32 + 0.08 * furrow + 0.06 * lean);
        return furrow > 0.55 ? mix_hex(mud, mirror(0.3), 0.7) : mud;
    }
    }
}

// Every terrace below the crest, pixel by pixel: its paddy, then its earth wall
// with grass along the top.
void terraces_pixels(cairo_t *cr, const std::vector<terrace> &t)
{
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int x = 0; x < picture_width; x++) {
        for (int i = 0; i < terrace_count; i++) {
            double y0 = t[i].edge[x], y1 = t[i + 1].edge[x], depth = y1 - y0;
            double wall = depth * 0.3, wall_above = i ? (y0 - t[i - 1].edge[x]) * 0.3 : 0;
            double haze = terrace_haze(i);
            for (int y = (int)std::ceil(y0); y < y1 && y < picture_height; y++) {
                if (y < 0)
                    continue;
                double u = (y - y0) / (depth - wall);
                uint32_t c;
                if (u < 1) {
                    c = paddy_colour(paddy_at(t[i], x, u), rows, stride, x, y, u, depth - wall, y - y0, wall_above, i);
                } else {
                    // The wall: grass hanging over its lip, layered earth below,
                    // darker where it meets the field beneath.
                    double v = (y - (y1 - wall)) / wall;
                    double hang = 0.22 + 0.2 * value_noise(x / 3.0, i * 5.0, 4836);
                    if (v < hang)
                        c = hsv_hex(88 + 10 * value_noise(x / 7.0, i, 4837), 0.62, 0.62 - 0.3 * v);
                    else {
                        double layer = value_noise(x / 18.0, v * 2.5 + i * 7, 4838);
                        c = hsv_hex(30 + 6 * layer, 0.45, 0.46 + 0.1 * layer - 0.2 * v);
                    }
                }
                // Morning sun from the left, and shadows of the clouds passing.
                double cloud = clamp01(fractal_noise(x / 120.0 + 4, y / 45.0, 3, 4839) * 2.5 + 0.2);
                c = scale_hex(c, (1.12 - 0.22 * x / picture_width) * (1 - 0.35 * cloud));
                rows[y * stride + x] = 0xff000000u | mix_hex(c, 0xe6ecea, haze);
            }
        }
    }
    pixels_end(cr);
}

// Grass edging and the low bunds that part one paddy from the next.
void bunds(cairo_t *cr, const std::vector<terrace> &t, pic_rng &r)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 1; i < terrace_count; i++) {
        double haze = terrace_haze(i);
        for (size_t k = 1; k < t[i].paddies.size(); k++) {
            double x0 = t[i].paddies[k].from;
            if (x0 < 0 || x0 >= picture_width)
                continue;
            double y0 = t[i].edge[(int)x0];
            double depth = (t[i + 1].edge[(int)x0] - y0) * 0.7;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + (x0 - 400) * 0.1, y0 + depth);
            stroke_hex(cr, mix_hex(0x5a6a2a, 0xe6ecea, haze), 1 + i * 0.12);
        }
        // Tufts standing up along the lip of the nearer terraces.
        if (i < 7)
            continue;
        for (double x = rng_real(r, 0, 6); x < picture_width; x += rng_real(r, 3, 9)) {
            double lip = t[i + 1].edge[(int)x] - (t[i + 1].edge[(int)x] - t[i].edge[(int)x]) * 0.3;
            double h = rng_real(r, 1.5, 3.5) + i * 0.18;
            cairo_move_to(cr, x, lip + 1);
            cairo_line_to(cr, x + rng_real(r, -2, 2), lip - h);
            stroke_hex(cr, hsv_hex(rng_real(r, 80, 105), 0.6, rng_real(r, 0.45, 0.75)), 1);
        }
    }
}

// A stand of bamboo: segmented canes leaning out, narrow leaves in sprays.
void bamboo(cairo_t *cr, double x, double base, double h, pic_rng &r)
{
    int canes = rng_int(r, 6, 9);
    for (int k = 0; k < canes; k++) {
        double lean = rng_real(r, -0.35, 0.35), ch = h * rng_real(r, 0.7, 1.0);
        double bx = x + rng_real(r, -8, 8), tx = bx + lean * ch, ty = base - ch;
        cairo_move_to(cr, bx, base);
        cairo_curve_to(cr, bx, base - ch * 0.5, tx - lean * ch * 0.3, ty + ch * 0.2, tx, ty);
        stroke_hex(cr, hsv_hex(rng_real(r, 70, 90), 0.5, rng_real(r, 0.45, 0.65)), 2.2);
        for (double s = 0.12; s < 1.0; s += 0.11) {
            // Nodes on the cane, and a spray of leaves from the upper ones.
            double px = bx + (tx - bx) * s * s, py = base - ch * s;
            cairo_move_to(cr, px - 1.8, py);
            cairo_line_to(cr, px + 1.8, py);
            stroke_hex(cr, 0x3a4a1a, 1);
            if (s > 0.45)
                for (int l = 0; l < 3; l++)
                    leaf(cr, px, py, rng_real(r, 7, 12), (lean > 0 ? 0.3 : 2.8) + rng_real(r, -0.9, 0.9),
                         hsv_hex(rng_real(r, 75, 100), 0.6, rng_real(r, 0.4, 0.7)));
        }
    }
}

// A small three-roofed pagoda, its base at (x, base), about h high: red posts,
// dark upturned roofs, a gilded finial.
void pagoda(cairo_t *cr, double x, double base, double h)
{
    double storey = h / 3.6;
    for (int k = 0; k < 3; k++) {
        double w = h * (0.34 - k * 0.07), y = base - k * storey;
        cairo_rectangle(cr, x - w * 0.6, y - storey * 0.75, w * 1.2, storey * 0.75);
        fill_outlined(cr, 0xb8402a, 0x3a1a10, 1);
        cairo_rectangle(cr, x - w * 0.15, y - storey * 0.55, w * 0.3, storey * 0.55);
        fill_hex(cr, 0x2a1a14);
        double ry = y - storey * 0.75;
        cairo_move_to(cr, x - w * 1.25, ry - storey * 0.2);
        cairo_curve_to(cr, x - w * 0.9, ry, x - w * 0.6, ry - storey * 0.1, x - w * 0.5, ry - storey * 0.35);
        cairo_line_to(cr, x + w * 0.5, ry - storey * 0.35);
        cairo_curve_to(cr, x + w * 0.6, ry - storey * 0.1, x + w * 0.9, ry, x + w * 1.25, ry - storey * 0.2);
        cairo_close_path(cr);
        fill_outlined(cr, 0x3a3a44, 0x1a1a20, 1);
    }
    double top = base - 3 * storey + storey * 0.4;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, top - storey * 0.9);
    stroke_hex(cr, 0xd8b040, 2);
    for (int k = 0; k < 3; k++) {
        cairo_arc(cr, x, top - storey * (0.2 + k * 0.22), 2.2, 0, 2 * M_PI);
        fill_hex(cr, 0xe8c050);
    }
}

// A house of woven walls on stilts under a steep thatched roof, w wide, its
// floor at `floor` and its posts down to `ground`.
void stilt_house(cairo_t *cr, double x, double floor, double ground, double w, pic_rng &r)
{
    for (int k = 0; k < 4; k++) {
        cairo_rectangle(cr, x + 2 + k * (w - 6) / 3, floor, 2.5, ground - floor);
        fill_hex(cr, 0x3a2818);
    }
    // A ladder up to the door.
    for (int side = 0; side < 2; side++) {
        cairo_move_to(cr, x + w * 0.55 + side * 7, floor);
        cairo_line_to(cr, x + w * 0.62 + side * 7, ground);
    }
    for (double y = floor + 4; y < ground; y += 4) {
        cairo_move_to(cr, x + w * 0.55 + (y - floor) / (ground - floor) * w * 0.07, y);
        cairo_rel_line_to(cr, 7, 0);
    }
    stroke_hex(cr, 0x5a3a20, 1.1);
    double wall = w * 0.42;
    cairo_rectangle(cr, x, floor - wall, w, wall);
    fill_outlined(cr, 0xb08a58, 0x3a2414, 1.2);
    // Woven bamboo matting in a chequer of short strokes.
    for (double wy = floor - wall + 2; wy < floor - 1; wy += 3)
        for (double wx = x + 1 + std::fmod(wy, 6.0) * 0.5; wx < x + w - 2; wx += 6) {
            cairo_move_to(cr, wx, wy);
            cairo_rel_line_to(cr, 3, 0);
        }
    stroke_hex(cr, 0x7a5a34, 1);
    cairo_rectangle(cr, x + w * 0.5, floor - wall * 0.8, w * 0.22, wall * 0.8);
    fill_hex(cr, 0x2a1a10);
    cairo_rectangle(cr, x + w * 0.12, floor - wall * 0.75, w * 0.2, wall * 0.35);
    fill_hex(cr, 0x3a2416);
    cairo_move_to(cr, x - 4, floor);
    cairo_line_to(cr, x + w + 4, floor);
    stroke_hex(cr, 0x4a3020, 2.5);
    // The roof: a tall hip of thatch, combed in layers, overhanging deeply.
    double eave = floor - wall + 3, ridge = floor - wall - w * 0.75;
    double roof[] = {x - w * 0.22, eave, x + w * 0.2, ridge, x + w * 0.8, ridge, x + w * 1.22, eave};
    path_polygon(cr, roof, 4);
    uint32_t straw = hsv_hex(rng_real(r, 36, 44), 0.5, rng_real(r, 0.62, 0.75));
    fill_outlined(cr, straw, 0x4a3418, 1.2);
    for (int layer = 1; layer < 4; layer++) {
        double f = layer / 4.0, y = ridge + (eave - ridge) * f;
        double half = w * 0.3 + (w * 0.42) * f;
        cairo_move_to(cr, x + w / 2 - half, y);
        cairo_line_to(cr, x + w / 2 + half, y);
    }
    for (double s = 0; s <= 1.0; s += 0.06) {
        double top = x + w * 0.2 + s * w * 0.6, foot = x - w * 0.22 + s * w * 1.44;
        cairo_move_to(cr, top, ridge + 1);
        cairo_line_to(cr, foot, eave - 1);
    }
    stroke_hex(cr, scale_hex(straw, 0.7), 0.8);
    cairo_move_to(cr, x + w * 0.2 - 3, ridge);
    cairo_line_to(cr, x + w * 0.8 + 3, ridge);
    stroke_hex(cr, 0x4a3418, 2.5);
}

// A farmer in a conical straw hat, s tall, bent over planting or standing
// with a basket on the hip; flooded ground shows the figure mirrored.
void farmer(cairo_t *cr, double x, double feet, double s, bool bent, uint32_t shirt, bool mirrored)
{
    for (int pass = mirrored ? 0 : 1; pass < 2; pass++) {
        cairo_save(cr);
        if (pass == 0) {
            // The reflection, squashed and dimmed by the water.
            cairo_translate(cr, 0, feet);
            cairo_scale(cr, 1, -0.8);
            cairo_translate(cr, 0, -feet);
            cairo_push_group(cr);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        double hip_x = x, hip_y = feet - s * 0.42;
        for (int leg = -1; leg <= 1; leg += 2) {
            cairo_move_to(cr, x + leg * s * 0.08, feet);
            cairo_line_to(cr, hip_x + leg * s * 0.04, hip_y);
        }
        stroke_hex(cr, 0x2a2a3a, s * 0.1);
        double sh_x = bent ? x + s * 0.3 : x, sh_y = bent ? feet - s * 0.62 : feet - s * 0.78;
        cairo_move_to(cr, hip_x, hip_y);
        cairo_line_to(cr, sh_x, sh_y);
        stroke_hex(cr, shirt, s * 0.2);
        // Arms reaching down to the water, or holding a basket.
        cairo_move_to(cr, sh_x, sh_y);
        if (bent)
            cairo_line_to(cr, sh_x + s * 0.08, feet - s * 0.12);
        else
            cairo_line_to(cr, x + s * 0.14, feet - s * 0.42);
        stroke_hex(cr, scale_hex(shirt, 0.8), s * 0.07);
        if (!bent) {
            path_ellipse(cr, x + s * 0.2, feet - s * 0.42, s * 0.13, s * 0.1);
            fill_outlined(cr, 0xb8904a, 0x5a4020, 0.8);
        } else {
            cairo_move_to(cr, sh_x + s * 0.08, feet - s * 0.12);
            cairo_rel_line_to(cr, -s * 0.02, s * 0.12);
            cairo_rel_move_to(cr, s * 0.05, -s * 0.1);
            cairo_rel_line_to(cr, s * 0.02, s * 0.1);
            stroke_hex(cr, 0x6aa83a, 1);
        }
        double hx = bent ? sh_x + s * 0.1 : x, hy = bent ? sh_y - s * 0.04 : sh_y - s * 0.08;
        path_ellipse(cr, hx, hy, s * 0.06, s * 0.06);
        fill_hex(cr, 0x8a5a3a);
        double hat[] = {hx - s * 0.26, hy - s * 0.02, hx, hy - s * 0.22, hx + s * 0.26, hy - s * 0.02};
        path_polygon(cr, hat, 3);
        fill_outlined(cr, 0xe6cf8a, 0x7a6430, 0.8);
        double shade[] = {hx, hy - s * 0.22, hx + s * 0.26, hy - s * 0.02, hx + s * 0.05, hy - s * 0.02};
        path_polygon(cr, shade, 3);
        fill_hex(cr, 0xb89a58, 0.8);
        if (pass == 0) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.35);
        }
        cairo_restore(cr);
    }
    if (mirrored)
        for (int ring = 1; ring <= 2; ring++) {
            path_ellipse(cr, x, feet, s * 0.2 * ring, s * 0.05 * ring);
            stroke_hex(cr, 0xe8f0f0, 0.8, 0.5 / ring);
        }
}

// A white egret wading, s tall, its neck in an S.
void egret(cairo_t *cr, double x, double feet, double s, int facing)
{
    double f = facing;
    cairo_move_to(cr, x - f * s * 0.05, feet);
    cairo_line_to(cr, x, feet - s * 0.4);
    cairo_move_to(cr, x + f * s * 0.08, feet);
    cairo_line_to(cr, x + f * s * 0.03, feet - s * 0.4);
    stroke_hex(cr, 0x2a2a20, 1);
    path_ellipse(cr, x, feet - s * 0.5, s * 0.22, s * 0.12);
    fill_outlined(cr, 0xfbfbf6, 0x9a9a90, 0.8);
    cairo_move_to(cr, x + f * s * 0.15, feet - s * 0.55);
    cairo_curve_to(cr, x + f * s * 0.35, feet - s * 0.7, x + f * s * 0.05, feet - s * 0.85, x + f * s * 0.22,
                   feet - s * 1.0);
    stroke_hex(cr, 0xfbfbf6, s * 0.07);
    cairo_move_to(cr, x + f * s * 0.22, feet - s * 1.0);
    cairo_line_to(cr, x + f * s * 0.42, feet - s * 0.97);
    stroke_hex(cr, 0xe0b030, 1.2);
}

// An egret in flight, s across: wings raised or lowered by `flap` (-1..1),
// neck folded back and legs trailing.
void flying_egret(cairo_t *cr, double x, double y, double s, double flap)
{
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * s * 0.2, y - s * 0.2 * flap - s * 0.08, x + side * s * 0.35, y - s * 0.3 * flap,
                       x + side * s * 0.5, y - s * 0.22 * flap + s * 0.05);
        cairo_curve_to(cr, x + side * s * 0.3, y - s * 0.1 * flap + s * 0.06, x + side * s * 0.15, y + s * 0.06, x,
                       y + s * 0.04);
    }
    fill_outlined(cr, 0xf8f8f2, 0x8a8e96, 0.7);
    path_ellipse(cr, x - s * 0.05, y + s * 0.02, s * 0.16, s * 0.05);
    fill_hex(cr, 0xf4f4ee);
    cairo_move_to(cr, x - s * 0.2, y + s * 0.01);
    cairo_line_to(cr, x - s * 0.3, y - s * 0.01);
    stroke_hex(cr, 0xe0b030, 1.2);
    cairo_move_to(cr, x + s * 0.1, y + s * 0.03);
    cairo_line_to(cr, x + s * 0.3, y + s * 0.05);
    stroke_hex(cr, 0x2a2a24, 1);
}

// A water buffalo standing knee-deep in mud, facing left, s long.
void buffalo(cairo_t *cr, double x, double feet, double s)
{
    uint32_t hide = 0x3e3a3c;
    for (int leg = 0; leg < 4; leg++) {
        double lx = x + s * (0.2 + leg * 0.18 + (leg > 1 ? 0.08 : 0));
        double shape[] = {lx, feet - s * 0.32, lx + s * 0.09, feet - s * 0.32, lx + s * 0.07, feet, lx + s * 0.015, feet};
        path_polygon(cr, shape, 4);
        fill_hex(cr, scale_hex(hide, leg % 2 ? 0.75 : 1.0));
    }
    // Barrel body with a hump over the shoulders.
    cairo_move_to(cr, x + s * 0.18, feet - s * 0.22);
    cairo_curve_to(cr, x + s * 0.1, feet - s * 0.5, x + s * 0.3, feet - s * 0.62, x + s * 0.45, feet - s * 0.56);
    cairo_curve_to(cr, x + s * 0.65, feet - s * 0.52, x + s * 0.92, feet - s * 0.58, x + s * 0.95, feet - s * 0.38);
    cairo_curve_to(cr, x + s * 0.96, feet - s * 0.22, x + s * 0.6, feet - s * 0.16, x + s * 0.18, feet - s * 0.22);
    fill_outlined(cr, hide, 0x1a1818, 1);
    cairo_move_to(cr, x + s * 0.3, feet - s * 0.54);
    cairo_curve_to(cr, x + s * 0.5, feet - s * 0.52, x + s * 0.7, feet - s * 0.5, x + s * 0.88, feet - s * 0.5);
    stroke_hex(cr, 0x6a6468, s * 0.03, 0.7);
    // Head held low, horns sweeping back in wide crescents.
    cairo_move_to(cr, x + s * 0.22, feet - s * 0.46);
    cairo_curve_to(cr, x + s * 0.1, feet - s * 0.48, x - s * 0.02, feet - s * 0.38, x - s * 0.02, feet - s * 0.3);
    cairo_curve_to(cr, x - s * 0.02, feet - s * 0.24, x + s * 0.08, feet - s * 0.22, x + s * 0.2, feet - s * 0.28);
    fill_outlined(cr, hide, 0x1a1818, 1);
    for (int horn = 0; horn < 2; horn++) {
        double hx = x + s * (0.08 + horn * 0.04), hy = feet - s * (0.44 - horn * 0.02);
        cairo_move_to(cr, hx, hy);
        cairo_curve_to(cr, hx - s * 0.1, hy - s * 0.12, hx + s * 0.1, hy - s * 0.22, hx + s * 0.24, hy - s * 0.14);
    }
    stroke_hex(cr, 0x9a9080, s * 0.035);
    path_ellipse(cr, x + s * 0.07, feet - s * 0.38, s * 0.015, s * 0.015);
    fill_hex(cr, 0x0a0a0a);
    cairo_move_to(cr, x + s * 0.95, feet - s * 0.4);
    cairo_curve_to(cr, x + s * 1.0, feet - s * 0.3, x + s * 0.98, feet - s * 0.22, x + s * 1.0, feet - s * 0.16);
    stroke_hex(cr, hide, 1.5);
    // Mud caked on the legs.
    path_ellipse(cr, x + s * 0.55, feet - s * 0.02, s * 0.45, s * 0.05);
    fill_hex(cr, 0x4a3424, 0.8);
}

// The sky over rows 0..bottom just after a monsoon shower: torn clouds
// hurrying off in the clearing blue, lit white on top and grey beneath, and
// a rainbow, the sky within its bow paler than outside as in a real one, a
// faint second bow beyond.
void shower_passing(cairo_t *cr, double bottom, pic_rng &r)
{
    set_linear(cr, 0, 0, 0, bottom, {{0, 0x3e74b4}, {0.5, 0x7aa2c8}, {1, 0xe8ecdc}});
    cairo_rectangle(cr, 0, 0, picture_width, bottom);
    cairo_fill(cr);
    const double bx = 430, by = 340, bow = 300;
    set_radial_rgba(cr, bx, by, 0, bx, by, bow, {{0, 1, 1, 0.95, 0.0}, {0.8, 1, 1, 0.95, 0.15}, {1, 1, 1, 0.95, 0.28}});
    cairo_arc(cr, bx, by, bow, 0, 2 * M_PI);
    cairo_fill(cr);
    static const uint32_t band[] = {0x8a4ab0, 0x4a6ad8, 0x4ab0a0, 0x8ad050, 0xf8e050, 0xf8a040, 0xe84a3a};
    for (int k = 0; k < 7; k++) {
        cairo_arc(cr, bx, by, bow + k * 4.5, M_PI, 2 * M_PI);
        stroke_hex(cr, band[k], 5, 0.45);
    }
    for (int k = 0; k < 7; k++) {
        cairo_arc(cr, bx, by, bow + 70 + (6 - k) * 4, M_PI, 2 * M_PI);
        stroke_hex(cr, band[k], 4.5, 0.18);
    }
    // Torn clouds in loose rows, so that every patch of the sky holds a
    // cloud's edge: a grey base first, the lit top over it a little higher.
    // Larger overhead, smaller and flatter towards the mountains.
    for (double row = 10; row < bottom * 0.5; row += 10 + 16 * (1 - row / bottom)) {
        double f = 1.4 - 1.6 * row / bottom;
        for (double x0 = -rng_real(r, 0, 80); x0 < picture_width + 40;) {
            double len = rng_real(r, 30, 110) * f, y = row + rng_real(r, -5, 5);
            int puffs = 2 + (int)(len / (18 * f));
            std::vector<double> px(puffs), py(puffs), rx(puffs), ry(puffs);
            for (int i = 0; i < puffs; i++) {
                double u = (i + 0.5) / puffs - 0.5, taper = std::sqrt(1 - 4 * u * u);
                px[i] = x0 + (u + 0.5) * len + rng_real(r, -3, 3) * f;
                py[i] = y - taper * rng_real(r, 2, 8) * f;
                rx[i] = rng_real(r, 8, 15) * f * (0.5 + 0.5 * taper);
                ry[i] = rng_real(r, 4, 9) * f * (0.4 + 0.6 * taper);
            }
            uint32_t base = mix_hex(0x8a92ac, 0xb8bcc8, rng_real(r, 0, 1));
            for (int i = 0; i < puffs; i++) {
                path_ellipse(cr, px[i], py[i] + 2 * f, rx[i], ry[i]);
                fill_hex(cr, base, 0.95);
            }
            for (int i = 0; i < puffs; i++) {
                path_ellipse(cr, px[i] - f, py[i] - 1.5 * f, rx[i] * 0.85, ry[i] * 0.75);
                fill_hex(cr, 0xfbfaf2, 0.95);
            }
            x0 += len + rng_real(r, 20, 90) * f;
        }
    }
}

} // namespace

void land_rice_terraces(cairo_t *cr, pic_rng &r)
{
    pic_rng sky = rng_make(4809);
    shower_passing(cr, sky_rows, sky);
    far_ridges(cr);
    valley_mist(cr, 120, 235, 0.5, 4803);
    std::vector<terrace> t = lay_terraces(r);
    // Egrets flying home to the valley in a loose line.
    for (int k = 0; k < 9; k++)
        flying_egret(cr, 530 + k * 31 + rng_real(r, -8, 8), 100 - k * 10 + rng_real(r, -6, 6) + 6 * (k % 2),
                     rng_real(r, 22, 30), (k % 2 ? 1 : -1) * rng_real(r, 0.4, 1));

    // The crest above the terraces: dark woods and the village.
    cairo_move_to(cr, 0, 300);
    for (int x = 0; x <= picture_width; x += 4)
        cairo_line_to(cr, x, 150 + 40 * std::pow(x / 800.0, 1.4) + 8 * fractal_noise(x / 50.0, 0, 3, 4804));
    cairo_line_to(cr, picture_width, 300);
    cairo_close_path(cr);
    fill_hex(cr, 0x3a5a34);
    for (int k = 0; k < 420; k++) {
        double x = rng_real(r, -10, 810);
        double top = 150 + 40 * std::pow(std::fmax(0.0, x) / 800.0, 1.4);
        double y = rng_real(r, top - 4, t[0].edge[(int)std::fmin(799, std::fmax(0, x))] + 2);
        double rad = rng_real(r, 5, 11);
        path_ellipse(cr, x, y, rad, rad * 0.8);
        fill_hex(cr, hsv_hex(rng_real(r, 85, 130), 0.55, rng_real(r, 0.22, 0.5)));
        path_ellipse(cr, x - rad * 0.3, y - rad * 0.3, rad * 0.45, rad * 0.35);
        fill_hex(cr, hsv_hex(rng_real(r, 75, 105), 0.5, rng_real(r, 0.5, 0.7)), 0.8);
    }
    terraces_pixels(cr, t);
    bunds(cr, t, r);

    // A pagoda on the crest above the village, by its bamboo.
    pagoda(cr, 462, 150 + 40 * std::pow(462 / 800.0, 1.4) + 4, 58);
    // The village on the crest: bamboo behind, houses in front.
    static const double stands[][3] = {{20, 196, 70}, {250, 212, 80}, {330, 206, 60}, {560, 222, 75}, {690, 230, 70}};
    for (const auto &b : stands)
        bamboo(cr, b[0], b[1], b[2], r);
    static const double houses[][3] = {{40, 190, 44}, {120, 198, 52}, {200, 200, 40}, {610, 222, 46}};
    for (const auto &h : houses)
        stilt_house(cr, h[0], h[1], h[1] + h[2] * 0.35, h[2], r);
    for (int k = 0; k < 6; k++) {
        double x = 20 + k * 130 + rng_real(r, -20, 20);
        double base = t[1].edge[(int)x];
        for (int l = 0; l < 5; l++)
            leaf(cr, x, base - 14, rng_real(r, 14, 22), -M_PI / 2 + rng_real(r, -1.4, 1.4),
                 hsv_hex(rng_real(r, 80, 100), 0.6, rng_real(r, 0.45, 0.7)));
    }

    // People and birds in the fields, nearer ones larger.
    static const uint32_t shirts[] = {0x2a3e6a, 0x8a2a24, 0xe8e2d0, 0x3a6a5a, 0x6a4a8a, 0xc87a2a};
    for (int k = 0; k < 11; k++) {
        int i = 7 + (k * 5) % 11;
        double x = 60 + k * 66 + rng_real(r, -20, 20);
        double y0 = t[i].edge[(int)x], depth = (t[i + 1].edge[(int)x] - y0) * 0.7;
        double feet = y0 + depth * rng_real(r, 0.5, 0.9);
        if (feet > 585)
            continue; // below the frame: only a hat would show
        const paddy &p = paddy_at(t[i], x, 0.7);
        farmer(cr, x, feet, 8 + i * 2.4, k % 3 != 1, shirts[k % 6], p.kind == flooded || p.kind == seedlings);
    }
    for (int k = 0; k < 7; k++) {
        int i = 5 + (k * 3) % 12;
        double x = rng_real(r, 30, 770);
        double y0 = t[i].edge[(int)x], depth = (t[i + 1].edge[(int)x] - y0) * 0.7;
        egret(cr, x, y0 + depth * 0.6, 8 + i * 1.1, k % 2 ? 1 : -1);
    }
    // A buffalo waiting in the mud of a near terrace.
    int near = terrace_count - 1;
    while (t[near].edge[330] > 530)
        near--;
    buffalo(cr, 300, t[near].edge[330] + (t[near + 1].edge[330] - t[near].edge[330]) * 0.6, 64);

    // Mist drifting over the upper terraces.
    valley_mist(cr, 190, 290, 0.3, 4805);
}

} // namespace grafika
