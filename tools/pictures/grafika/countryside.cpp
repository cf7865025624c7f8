// Out in the country: hot air balloons over a valley of fields, a steam train
// on a stone viaduct, windmills among tulip fields. Clouds, fields, stones and
// flowers are each drawn one by one, so every part of the sky and the land
// looks a little different.
#include "grafika.h"
#include <cmath>
#include <vector>

namespace grafika {

void spoked_wheel(cairo_t *cr, double x, double y, double s, uint32_t colour, int spokes, double turn)
{
    cairo_arc(cr, x, y, s, 0, 2 * M_PI);
    fill_hex(cr, 0x1a1a1a);
    cairo_arc(cr, x, y, s * 0.86, 0, 2 * M_PI);
    fill_hex(cr, scale_hex(colour, 0.55));
    for (int k = 0; k < spokes; k++) {
        double a = turn + 2 * M_PI * k / spokes;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + s * 0.86 * std::cos(a), y + s * 0.86 * std::sin(a));
    }
    stroke_hex(cr, colour, std::fmax(1.0, s * 0.12));
    cairo_arc(cr, x, y, s * 0.86, 0, 2 * M_PI);
    cairo_set_line_width(cr, std::fmax(1.0, s * 0.1));
    cairo_stroke(cr);
    cairo_arc(cr, x, y, s * 0.2, 0, 2 * M_PI);
    fill_hex(cr, 0xd8c070);
}

namespace {

// Spreads the colours evenly over the height, so three stops land at 0, 0.5 and 1. It needs at
// least two, because the offset is divided by the number of stops less one.
void vertical_gradient(cairo_t *cr, double y0, double y1, std::initializer_list<uint32_t> stops)
{
    cairo_pattern_t *p = cairo_pattern_create_linear(0, y0, 0, y1);
    int i = 0, n = (int)stops.size();
    for (uint32_t c : stops)
        add_stop(p, (double)i++ / (n - 1), c);
    cairo_rectangle(cr, 0, y0, picture_width, y1 - y0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

} // namespace

// A heaped cloud `w` wide with its flat base at y: puffs lit from the upper
// left over a shadowed underside.
void cloud(cairo_t *cr, double x, double y, double w, double h, uint32_t lit, uint32_t shade, pic_rng &r)
{
    int n = std::max(4, (int)(w / h * 2.2));
    std::vector<double> px(n), py(n), pr(n);
    for (int i = 0; i < n; i++) {
        double t = (i + 0.5) / n, bump = std::sin(M_PI * t);
        pr[i] = h * (0.3 + 0.5 * bump) * rng_real(r, 0.8, 1.2);
        px[i] = x - w / 2 + t * w + rng_real(r, -0.1, 0.1) * h;
        py[i] = y - pr[i] * 0.55 - bump * h * rng_real(r, 0.15, 0.4);
    }
    cairo_save(cr);
    cairo_rectangle(cr, x - w, y - 3 * h, 2 * w, 3 * h);
    cairo_clip(cr);
    for (int i = 0; i < n; i++)
        cairo_arc(cr, px[i], py[i], pr[i], 0, 2 * M_PI), cairo_new_sub_path(cr);
    fill_hex(cr, shade);
    for (int i = 0; i < n; i++) {
        cairo_pattern_t *p = cairo_pattern_create_radial(px[i] - pr[i] * 0.35, py[i] - pr[i] * 0.45, pr[i] * 0.1,
                                                         px[i], py[i], pr[i]);
        add_stop(p, 0, lit);
        add_stop(p, 0.6, mix_hex(lit, shade, 0.35));
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
        cairo_arc(cr, px[i] - pr[i] * 0.1, py[i] - pr[i] * 0.12, pr[i] * 0.88, 0, 2 * M_PI);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

// A mackerel sky: small cloudlets in loose rows, shrinking towards the
// horizon at y1, thicker where a slow noise says so.
void cloudlets(cairo_t *cr, double y0, double y1, uint32_t lit, uint32_t shade, uint32_t seed)
{
    pic_rng r = rng_make(seed);
    for (double y = y0; y < y1;) {
        double t = (y - y0) / (y1 - y0), size = 14 * (1 - 0.5 * t);
        for (double x = rng_real(r, -size * 2, 0); x < picture_width + size; x += size * rng_real(r, 1.5, 2.6)) {
            double thick = 0.5 + 0.9 * fractal_noise(x / 140, y / 60, 3, seed);
            thick = std::fmin(1.0, std::fmax(0.1, thick));
            double rx = size * (0.5 + 0.8 * thick) * rng_real(r, 0.8, 1.3), ry = rx * rng_real(r, 0.45, 0.65);
            double cy = y + rng_real(r, -0.3, 0.3) * size;
            double a = 0.6 + 0.4 * thick, l[3], m[3];
            split_hex(lit, l);
            split_hex(mix_hex(lit, shade, 0.6), m);
            path_ellipse(cr, x, cy, rx, ry);
            set_radial_rgba(cr, x - rx * 0.3, cy - ry * 0.4, 0, x, cy, rx, {{0, l[0] / 255, l[1] / 255, l[2] / 255, a}, {0.85, m[0] / 255, m[1] / 255, m[2] / 255, a}, {1, m[0] / 255, m[1] / 255, m[2] / 255, 0}});
            cairo_fill(cr);
        }
        y += size * rng_real(r, 0.9, 1.3);
    }
}

// Clouds scattered over a band of sky, smaller and flatter towards the
// horizon at y1.
void cloud_band(cairo_t *cr, double y0, double y1, int count, uint32_t lit, uint32_t shade, pic_rng &r)
{
    for (int i = 0; i < count; i++) {
        // Each cloud gets its own slice of the band and a random place inside that slice. The
        // heights therefore only go downwards, and the clouds nearest the horizon are drawn last.
        double t = (double)i / count, y = y0 + (y1 - y0) * (t + rng_real(r, 0, 1.0 / count));
        // Goes from 1 at y0 to 0.35 at y1, so a width drawn as 100 ends up as 35 at the horizon.
        double depth = 1 - 0.65 * (y - y0) / (y1 - y0);
        double w = rng_real(r, 70, 190) * depth, h = w * rng_real(r, 0.22, 0.34);
        double haze = 1 - depth;
        // Haze pulls the lit and the shaded colour towards each other, which flattens the contrast
        // of clouds low in the sky.
        cloud(cr, rng_real(r, -40, picture_width + 40), y, w, h, mix_hex(lit, shade, haze * 0.3),
              mix_hex(shade, lit, haze * 0.4), r);
    }
}

namespace {

// A round tree crown on a short trunk, lit from the left.
void tree(cairo_t *cr, double x, double base, double s, uint32_t leaf, pic_rng &r)
{
    cairo_rectangle(cr, x - s * 0.08, base - s * 0.5, s * 0.16, s * 0.5);
    fill_hex(cr, 0x4a3626);
    for (int k = 0; k < 5; k++) {
        double a = k * 1.3 + rng_real(r, 0, 0.6), d = s * 0.22;
        double cx = x + d * std::cos(a), cy = base - s * 0.75 + d * 0.8 * std::sin(a);
        cairo_arc(cr, cx, cy, s * rng_real(r, 0.3, 0.4), 0, 2 * M_PI);
        set_radial(cr, cx - s * 0.15, cy - s * 0.15, s * 0.05, cx, cy, s * 0.42, {{0, leaf, 1.35}, {1, leaf, 0.7}});
        cairo_fill(cr);
    }
}

// Both patchwork and far_hills pick from this table with indices 0 to 11 written out as numbers,
// so those limits have to change with its length.
const uint32_t crops[] = {0x7fae45, 0x9cc25a, 0x5a8f3a, 0xd8c060, 0xe8d27a, 0xa07a4a, 0x8a6a3e,
                          0xc8b04a, 0x6e9e4e, 0xb4c870, 0x9a7aa8, 0xf0d848};

// One field between four corners: its crop in rows that run from corner a to
// corner b, or grazing animals on grass, or hay bales on stubble.
void field(cairo_t *cr, const double *q, uint32_t crop, int kind, double s, pic_rng &r)
{
    double ax = q[0], ay = q[1], bx = q[2], by = q[3], dx = q[6], dy = q[7], cx = q[4], cy = q[5];
    // Soil and growth are never even: the field is lighter towards one corner.
    int lit_corner = rng_int(r, 0, 3);
    cairo_pattern_t *shade = cairo_pattern_create_linear(q[lit_corner * 2], q[lit_corner * 2 + 1],
                                                         q[(lit_corner + 2) % 4 * 2], q[(lit_corner + 2) % 4 * 2 + 1]);
    add_stop(shade, 0, crop, 1.15);
    add_stop(shade, 1, crop, 0.8);
    path_polygon(cr, q, 4);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_save(cr);
    cairo_clip(cr);
    if (kind < 3) {
        // Furrows: lines from edge a-d to edge b-c.
        int rows = std::max(3, (int)(std::hypot(dx - ax, dy - ay) / (2.2 + s * 3)));
        for (int k = 0; k <= rows; k++) {
            double t = (double)k / rows;
            cairo_move_to(cr, ax + (dx - ax) * t, ay + (dy - ay) * t);
            cairo_line_to(cr, bx + (cx - bx) * t, by + (cy - by) * t);
        }
        stroke_hex(cr, scale_hex(crop, kind == 0 ? 0.78 : 1.18), 0.7 + s * 1.2);
        // Near the viewer the plants along the rows show one by one.
        if (s > 0.35)
            for (int k = 0; k <= rows; k++) {
                double t = (double)k / rows;
                for (double u = rng_real(r, 0, 0.1); u < 1; u += rng_real(r, 0.03, 0.09)) {
                    double x = (ax + (dx - ax) * t) * (1 - u) + (bx + (cx - bx) * t) * u;
                    double y = (ay + (dy - ay) * t) * (1 - u) + (by + (cy - by) * t) * u;
                    cairo_arc(cr, x, y, rng_real(r, 0.8, 1.6) * (0.5 + s * 2), 0, 2 * M_PI);
                    fill_hex(cr, scale_hex(crop, rng_int(r, 0, 1) ? 0.7 : 1.25));
                }
            }
    } else {
        // Scattered things on the field: sheep, cows or bales.
        double area = std::fabs((cx - ax) * (dy - by) - (dx - bx) * (cy - ay)) / 2;
        int count = (int)(area / (900 + 4000 * s * s)) + 1;
        for (int k = 0; k < count; k++) {
            double u = rng_real(r, 0.1, 0.9), v = rng_real(r, 0.1, 0.9);
            double x = (ax + (bx - ax) * u) * (1 - v) + (dx + (cx - dx) * u) * v;
            double y = (ay + (by - ay) * u) * (1 - v) + (dy + (cy - dy) * u) * v;
            double z = 1.2 + s * 5;
            if (kind == 3) {
                path_ellipse(cr, x, y, z * 1.3, z * 0.8);
                fill_hex(cr, 0xf2efe6);
                cairo_arc(cr, x + z * 1.2, y - z * 0.3, z * 0.45, 0, 2 * M_PI);
                fill_hex(cr, 0x2a2622);
            } else if (kind == 4) {
                path_ellipse(cr, x, y, z * 1.5, z * 0.8);
                fill_hex(cr, k % 3 ? 0x5a3a26 : 0xf0ece0);
                path_ellipse(cr, x + z * 0.4, y - z * 0.2, z * 0.5, z * 0.35);
                fill_hex(cr, 0x1e1a18);
            } else {
                cairo_arc(cr, x, y, z * 1.1, 0, 2 * M_PI);
                fill_hex(cr, 0xd8b860);
                cairo_arc(cr, x - z * 0.3, y - z * 0.1, z * 0.6, 0, 2 * M_PI);
                fill_hex(cr, 0xeed890);
            }
        }
    }
    cairo_restore(cr);
}

// A valley of fields seen from above at a slant, from the horizon at y0 to
// the bottom of the picture: rows of fields that widen towards the viewer,
// hedges between them with trees, and farmhouses here and there.
void patchwork(cairo_t *cr, double y0, uint32_t seed, double first_row = 7, double growth = 1.22)
{
    pic_rng r = rng_make(seed);
    vertical_gradient(cr, y0, picture_height, {0x8aa070, 0x6a9048});
    double vx = 400, vy = y0 - 260; // where the field edges meet
    std::vector<double> rows{y0};
    for (double h = first_row; rows.back() < picture_height; h *= growth)
        rows.push_back(rows.back() + h);
    std::vector<std::pair<double, double>> houses;
    for (size_t i = 0; i + 1 < rows.size(); i++) {
        double ya = rows[i], yb = rows[i + 1], s = (ya - y0) / (picture_height - y0);
        double span = (yb - vy);
        double x = -rng_real(r, 0, 60) * (0.3 + s);
        while (x < picture_width + 40) {
            double w = rng_real(r, 40, 120) * (0.25 + 1.2 * s);
            // Edges point to the vanishing point, so the fields close at the top.
            double x1 = x + w;
            auto at = [&](double xb, double y) { return vx + (xb - vx) * (y - vy) / span; };
            double q[8] = {at(x, ya), ya, at(x1, ya), ya, x1, yb, x, yb};
            int kind = rng_int(r, 0, 5);
            field(cr, q, crops[rng_int(r, 0, 11)], kind, s, r);
            if (rng_int(r, 0, 5) == 0)
                houses.push_back({(q[0] + q[2] + q[4] + q[6]) / 4, (ya + yb) / 2});
            x = x1;
        }
        // A hedge along the lower edge of the row, with trees standing in it.
        cairo_move_to(cr, 0, yb);
        for (double hx = 0; hx <= picture_width; hx += 6)
            cairo_line_to(cr, hx, yb + 0.6 * std::sin(hx * 0.3 + i));
        stroke_hex(cr, 0x2e4a22, 1 + 3 * s);
        for (double tx = rng_real(r, 0, 80); tx < picture_width; tx += rng_real(r, 30, 140) * (0.4 + s))
            tree(cr, tx, yb + 1, 5 + 26 * s, mix_hex(0x3a6a2a, 0x6a8a3a, rng_real(r, 0, 1)), r);
    }
    for (auto &h : houses) {
        double s = 0.3 + 1.4 * (h.second - y0) / (picture_height - y0), x = h.first, y = h.second;
        cairo_rectangle(cr, x - 9 * s, y - 6 * s, 18 * s, 9 * s);
        fill_hex(cr, 0xf2e6d0);
        double roof[] = {x - 11 * s, y - 6 * s, x - 6 * s, y - 12 * s, x + 6 * s, y - 12 * s, x + 11 * s, y - 6 * s};
        path_polygon(cr, roof, 4);
        fill_hex(cr, rng_int(r, 0, 1) ? 0xb2452e : 0x7a4a3a);
        for (int k = -1; k <= 1; k += 2) {
            cairo_rectangle(cr, x + k * 5 * s - 1.5 * s, y - 4 * s, 3 * s, 3 * s);
            fill_hex(cr, 0x3a4a5a);
        }
    }
}

// Three ranges of hills behind the valley, their tops up to 60 * `height`
// pixels above the horizon: far ones blue with haze, near ones with small
// fields and woods over the slopes.
void far_hills(cairo_t *cr, double horizon, double height, uint32_t seed)
{
    pic_rng r = rng_make(seed);
    for (int layer = 0; layer < 3; layer++) {
        double base = horizon - (40 - layer * 16) * height;
        auto top = [&](double x) {
            return base - 30 * height * (1 + fractal_noise(x / 130.0, layer * 3.1, 4, seed + layer));
        };
        cairo_move_to(cr, 0, horizon + 5);
        for (int x = 0; x <= picture_width; x += 5)
            cairo_line_to(cr, x, top(x));
        cairo_line_to(cr, picture_width, horizon + 5);
        cairo_close_path(cr);
        uint32_t hill = mix_hex(0x6a8ab0, 0x5a7a4a, layer * 0.35);
        fill_hex(cr, hill);
        // Small fields, hazier the farther they are, then woods in patches,
        // lit where the ground faces the sun.
        double haze = 0.6 - layer * 0.15;
        for (double x = rng_real(r, -20, 0); x < picture_width; x += rng_real(r, 10, 26)) {
            double w = rng_real(r, 10, 26) * (1 + 0.3 * layer);
            for (double y = top(x) + rng_real(r, 2, 6); y < horizon + 5; y += rng_real(r, 5, 9) * (1 + 0.2 * layer)) {
                double h = rng_real(r, 4, 8) * (1 + 0.2 * layer), tilt = rng_real(r, -3, 3);
                double q[] = {x, y + tilt, x + w, y - tilt, x + w, y - tilt + h, x, y + tilt + h};
                path_polygon(cr, q, 4);
                fill_hex(cr, mix_hex(crops[rng_int(r, 0, 11)], hill, haze));
            }
        }
        int woods = (int)(700 * height);
        for (int k = 0; k < woods; k++) {
            double x = rng_real(r, 0, picture_width), y = top(x) + rng_real(r, 2, horizon + 5 - top(x));
            double patch = fractal_noise(x / 60.0, y / 25.0, 3, seed + 8 + layer);
            uint32_t c = patch > 0.1 ? mix_hex(hill, 0x2e5a2a, 0.3 + layer * 0.1) : mix_hex(hill, 0xc8c870, 0.25);
            path_ellipse(cr, x, y, 1.8 + layer, 1.2 + layer * 0.8);
            fill_hex(cr, scale_hex(c, 0.85 + 0.3 * x / picture_width + rng_real(r, -0.08, 0.08)));
        }
    }
}

// Two ranges of hills seen from the side, rising from the horizon: fields
// laid along their slopes, hedges running down them, woods in clumps, and a
// village on the farther range.
void side_hills(cairo_t *cr, double horizon, pic_rng &r)
{
    for (int layer = 1; layer < 3; layer++) {
        double base = layer == 1 ? 270 : 340, phase = layer * 2.1 + 0.7, a = layer == 1 ? 26 : 24;
        auto ridge = [&](double x) {
            return base + a * std::sin(x / (160.0 - layer * 30) + phase) + a * 0.5 * std::sin(x / 57.0 + phase * 3) +
                   a * 0.6 * std::cos(x / 300.0 + phase);
        };
        cairo_move_to(cr, 0, horizon + 5);
        for (int x = 0; x <= picture_width; x += 4)
            cairo_line_to(cr, x, ridge(x));
        cairo_line_to(cr, picture_width, horizon + 5);
        cairo_close_path(cr);
        uint32_t hill = layer == 1 ? 0x7a9a6a : 0x6a9a42;
        fill_hex(cr, hill);
        double haze = layer == 1 ? 0.35 : 0.1, band_h = layer == 1 ? 9 : 12;
        for (double x0 = -rng_real(r, 0, 80); x0 < picture_width;) {
            double w = rng_real(r, 50, 130) * (layer == 1 ? 0.7 : 1);
            for (int band = 0; band < 16; band++) {
                double d0 = band * band_h, d1 = d0 + band_h;
                cairo_move_to(cr, x0, ridge(x0) + d0 + 3);
                for (double x = x0; x <= x0 + w; x += 6)
                    cairo_line_to(cr, x, ridge(x) + d0 + 3);
                for (double x = x0 + w; x >= x0; x -= 6)
                    cairo_line_to(cr, x, ridge(x) + d1 + 3);
                cairo_close_path(cr);
                uint32_t crop = mix_hex(crops[rng_int(r, 0, 11)], hill, haze);
                fill_hex(cr, crop);
                if (rng_int(r, 0, 2) == 0) {
                    for (double x = x0 + 4; x < x0 + w; x += 5) {
                        cairo_move_to(cr, x, ridge(x) + d0 + 4);
                        cairo_line_to(cr, x, ridge(x) + d1 + 2);
                    }
                    stroke_hex(cr, scale_hex(crop, 0.8), 0.8);
                }
            }
            cairo_move_to(cr, x0, ridge(x0));
            for (double y = ridge(x0); y < horizon; y += 8)
                cairo_line_to(cr, x0 + 3 * std::sin(y * 0.2), y);
            stroke_hex(cr, 0x2e4a22, layer == 1 ? 2 : 3);
            x0 += w;
        }
        for (int wd = 0; wd < (layer == 1 ? 8 : 6); wd++) {
            double wx = rng_real(r, 0, picture_width), n = rng_int(r, 6, 14);
            for (int t = 0; t < n; t++) {
                double tx = wx + rng_real(r, -40, 40), ty = ridge(tx) + rng_real(r, 2, 40);
                tree(cr, tx, ty, layer == 1 ? 14 : 22, mix_hex(0x2e5a2a, 0x5a7a3a, rng_real(r, 0, 1)), r);
            }
        }
        if (layer == 1)
            for (int h = 0; h < 9; h++) {
                double hx = 560 + h * 16 + rng_real(r, -4, 4), hy = ridge(hx) + 18 + (h % 3) * 5;
                cairo_rectangle(cr, hx - 6, hy - 6, 12, 7);
                fill_hex(cr, 0xf2e6d0);
                double roof[] = {hx - 7, hy - 6, hx, hy - 11, hx + 7, hy - 6};
                path_polygon(cr, roof, 3);
                fill_hex(cr, h == 4 ? 0x6a6a7a : 0xb2452e);
                if (h == 4) {
                    cairo_rectangle(cr, hx - 2, hy - 24, 5, 14);
                    fill_hex(cr, 0xf2e6d0);
                    double spire[] = {hx - 3, hy - 24, hx + 0.5, hy - 32, hx + 4, hy - 24};
                    path_polygon(cr, spire, 3);
                    fill_hex(cr, 0x6a6a7a);
                }
            }
    }
}

// Courses of dressed stone over the current clip: rows `course` high, each
// stone its own shade of the quarry's colours, mortar between.
void stone_courses(cairo_t *cr, double x0, double y0, double x1, double y1, double course, pic_rng &r)
{
    static const uint32_t quarry[] = {0xb8a58a, 0xa89478, 0xc4b498, 0x9a8a74, 0xb09a7e, 0xcab89a, 0x8e7e6a};
    set_hex(cr, 0x6a5e50);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
    for (double y = y0; y < y1; y += course) {
        for (double x = x0 - rng_real(r, 0, course * 2); x < x1;) {
            double w = course * rng_real(r, 1.4, 2.8);
            uint32_t c = quarry[rng_int(r, 0, 6)];
            path_rounded_rect(cr, x + 0.7, y + 0.7, w - 1.4, course - 1.4, 1.2);
            set_linear(cr, x, y, x + w * 0.3, y + course, {{0, c, 1.1}, {1, c, 0.86}});
            cairo_fill(cr);
            x += w;
        }
    }
}

// A steam locomotive facing left with its tender, standing on rail level
// `rail`, front buffer at x; returns where the tender ends.
double locomotive(cairo_t *cr, double x, double rail)
{
    const uint32_t green = 0x1e5a3a, black = 0x1a1c1e, red = 0xb02a22, brass = 0xd8b050;
    // Frame and buffer beam.
    cairo_rectangle(cr, x, rail - 30, 8, 10);
    fill_hex(cr, red);
    cairo_rectangle(cr, x - 5, rail - 28, 5, 3);
    cairo_rectangle(cr, x - 5, rail - 22, 5, 3);
    fill_hex(cr, black);
    cairo_rectangle(cr, x + 6, rail - 24, 140, 8);
    fill_hex(cr, black);
    // Boiler with bands, smokebox, chimney, dome and safety valve.
    cairo_rectangle(cr, x + 22, rail - 62, 90, 38);
    set_linear(cr, 0, rail - 62, 0, rail - 24, {{0, green, 0.8}, {0.3, green, 1.45}, {1, green, 0.6}});
    cairo_fill(cr);
    for (int k = 0; k < 4; k++) {
        cairo_rectangle(cr, x + 40 + k * 20, rail - 62, 3, 38);
        fill_hex(cr, brass);
    }
    cairo_rectangle(cr, x + 10, rail - 64, 16, 40);
    fill_hex(cr, black);
    cairo_arc(cr, x + 12, rail - 44, 4, 0, 2 * M_PI);
    fill_hex(cr, 0x3a3a3a);
    double chimney[] = {x + 12, rail - 64, x + 24, rail - 64, x + 26, rail - 84, x + 10, rail - 84};
    path_polygon(cr, chimney, 4);
    fill_hex(cr, black);
    cairo_rectangle(cr, x + 8, rail - 88, 20, 5);
    cairo_fill(cr);
    path_ellipse(cr, x + 62, rail - 64, 9, 8);
    fill_hex(cr, brass);
    cairo_rectangle(cr, x + 86, rail - 72, 6, 10);
    cairo_fill(cr);
    // Cab with its window, roof and the driver.
    cairo_rectangle(cr, x + 112, rail - 80, 36, 56);
    fill_hex(cr, green);
    cairo_rectangle(cr, x + 108, rail - 84, 44, 5);
    fill_hex(cr, black);
    path_rounded_rect(cr, x + 118, rail - 74, 16, 16, 3);
    fill_hex(cr, 0xf0d890);
    cairo_arc(cr, x + 126, rail - 64, 4, 0, 2 * M_PI);
    fill_hex(cr, 0xe0a880);
    cairo_rectangle(cr, x + 121, rail - 70, 10, 3);
    fill_hex(cr, 0x2a2a4a);
    cairo_rectangle(cr, x + 114, rail - 46, 32, 2);
    fill_hex(cr, brass);
    // Wheels: two small at the front, three coupled drivers with their rod.
    spoked_wheel(cr, x + 24, rail - 8, 8, red, 8, 0.2);
    spoked_wheel(cr, x + 44, rail - 8, 8, red, 8, 0.5);
    for (int k = 0; k < 3; k++)
        spoked_wheel(cr, x + 70 + k * 27, rail - 13, 13, red, 12, 0.3 + k * 0.4);
    cairo_move_to(cr, x + 64, rail - 10);
    cairo_line_to(cr, x + 130, rail - 10);
    stroke_hex(cr, 0xc0c0c8, 3);
    cairo_rectangle(cr, x + 36, rail - 30, 20, 12);
    fill_hex(cr, black);
    // Tender heaped with coal.
    double t = x + 152;
    cairo_rectangle(cr, t, rail - 62, 60, 40);
    fill_hex(cr, green);
    cairo_rectangle(cr, t + 4, rail - 56, 52, 28);
    fill_hex(cr, scale_hex(green, 1.3));
    cairo_rectangle(cr, t + 6, rail - 54, 48, 24);
    fill_hex(cr, green);
    for (int k = 0; k < 14; k++) {
        cairo_arc(cr, t + 6 + k * 3.7, rail - 63 - 3 * std::sin(k * 0.9), 3.2, 0, 2 * M_PI);
        fill_hex(cr, k % 2 ? 0x2a2a2e : 0x141416);
    }
    for (int k = 0; k < 3; k++)
        spoked_wheel(cr, t + 12 + k * 18, rail - 8, 8, red, 8, k * 0.7);
    return t + 62;
}

// A passenger carriage from x, w long: panelled sides in two colours,
// windows with passengers looking out, doors and a curved roof.
void carriage(cairo_t *cr, double x, double rail, double w, uint32_t lower, uint32_t upper, int number, pic_rng &r)
{
    path_rounded_rect(cr, x, rail - 66, w, 10, 5);
    fill_hex(cr, 0x3a3a40);
    cairo_rectangle(cr, x, rail - 60, w, 18);
    fill_hex(cr, upper);
    cairo_rectangle(cr, x, rail - 42, w, 22);
    fill_hex(cr, lower);
    cairo_rectangle(cr, x, rail - 43, w, 2);
    fill_hex(cr, 0xd8b050);
    int windows = (int)(w / 16), door_every = rng_int(r, 3, 5), first_door = rng_int(r, 0, door_every - 1);
    for (int k = 0; k < windows; k++) {
        double wx = x + 5 + k * (w - 10) / windows;
        bool door = k % door_every == first_door;
        path_rounded_rect(cr, wx, rail - 57, 10, door ? 34 : 12, 2);
        fill_hex(cr, door ? scale_hex(lower, 0.8) : 0x9ab8c8);
        if (!door && rng_int(r, 0, 1)) {
            static const uint32_t curtains[] = {0xd8a030, 0x9a3a3a, 0x3a6a4a, 0xe8d8b0, 0x5a4a8a};
            cairo_rectangle(cr, wx + (rng_int(r, 0, 1) ? 0 : 7), rail - 57, 3, 12);
            fill_hex(cr, curtains[rng_int(r, 0, 4)]);
        }
        if (door) {
            path_rounded_rect(cr, wx + 2, rail - 55, 6, 8, 1);
            fill_hex(cr, 0x9ab8c8);
            cairo_arc(cr, wx + 8, rail - 38, 1, 0, 2 * M_PI);
            fill_hex(cr, 0xd8b050);
        } else if (rng_int(r, 0, 2)) {
            static const uint32_t hair[] = {0x2a1a10, 0x6a4020, 0xc8a060, 0x9a9a9a, 0x1a1a1a};
            cairo_arc(cr, wx + 5, rail - 49, 3.2, 0, 2 * M_PI);
            fill_hex(cr, 0xe8b890);
            cairo_arc(cr, wx + 5, rail - 50.5, 3.2, M_PI, 2 * M_PI);
            fill_hex(cr, hair[rng_int(r, 0, 4)]);
            int extra = rng_int(r, 0, 5);
            if (extra == 0) {
                cairo_rectangle(cr, wx + 1, rail - 54, 8, 2);
                fill_hex(cr, rng_int(r, 0, 1) ? 0x2a3a6a : 0x6a2a2a);
            } else if (extra == 1) {
                // Someone waving from an open window.
                cairo_move_to(cr, wx + 8, rail - 47);
                cairo_line_to(cr, wx + 13, rail - 60);
                stroke_hex(cr, 0xe8b890, 1.6);
                path_ellipse(cr, wx + 14, rail - 62, 2.5, 1.8);
                fill_hex(cr, 0xf4f4f4);
            }
        }
        if (!door) {
            // Panel beading below each window, some with a painted badge.
            cairo_rectangle(cr, wx + 1, rail - 36, 8, 10);
            stroke_hex(cr, scale_hex(lower, 1.3), 0.7);
            if (rng_int(r, 0, 4) == 0) {
                cairo_arc(cr, wx + 5, rail - 31, 2.2, 0, 2 * M_PI);
                fill_hex(cr, 0xe8c860);
            }
        }
    }
    // Lining, the carriage's number and class, its lamp.
    cairo_rectangle(cr, x + 3, rail - 39, w - 6, 16);
    stroke_hex(cr, 0xd8b050, 0.8);
    for (int d = 0; d < 3; d++) {
        int digit = (number >> (d * 3)) & 7;
        for (int b = 0; b < 3; b++)
            if (digit >> b & 1) {
                cairo_rectangle(cr, x + w * 0.42 + d * 6, rail - 36 + b * 4, 4, 2);
                fill_hex(cr, 0xe8d080);
            }
    }
    cairo_arc(cr, x + w - 8, rail - 64, 2.5, 0, 2 * M_PI);
    fill_hex(cr, 0xf8e8a0);
    cairo_rectangle(cr, x + 6, rail - 20, w - 12, 6);
    fill_hex(cr, 0x1a1a1a);
    for (int k = 0; k < 4; k++)
        spoked_wheel(cr, x + 12 + (k % 2) * 16 + (k / 2) * (w - 52), rail - 7, 7, 0x3a3a40, 8, k);
}

// A smock mill standing on `base`, h tall to its cap, its four sails turned
// by `turn`: a tapering thatched body, a gallery round it, lattice sails
// with their cloth half set.
void windmill(cairo_t *cr, double x, double base, double h, double turn, uint32_t body)
{
    double bw = h * 0.36, tw = h * 0.2, top = base - h;
    double tower[] = {x - bw / 2, base, x - tw / 2, top + h * 0.12, x + tw / 2, top + h * 0.12, x + bw / 2, base};
    path_polygon(cr, tower, 4);
    set_linear(cr, x - bw / 2, 0, x + bw / 2, 0, {{0, body, 1.3}, {0.45, body, 1.0}, {1, body, 0.55}});
    cairo_fill(cr);
    // Thatch in courses, and the corner posts of the octagon.
    for (double y = top + h * 0.16; y < base - h * 0.2; y += std::fmax(2.0, h * 0.03)) {
        double t = (y - top - h * 0.12) / (h * 0.88), half = (tw + (bw - tw) * t) / 2;
        cairo_move_to(cr, x - half, y);
        cairo_line_to(cr, x + half, y);
    }
    stroke_hex(cr, scale_hex(body, 0.7), std::fmax(0.5, h * 0.006), 0.6);
    for (int k = -1; k <= 1; k++) {
        cairo_move_to(cr, x + k * bw * 0.28, base);
        cairo_line_to(cr, x + k * tw * 0.28, top + h * 0.12);
    }
    set_hex(cr, scale_hex(body, 0.5));
    cairo_stroke(cr);
    // Brick base with door and windows.
    double plinth = base - h * 0.2;
    cairo_rectangle(cr, x - bw / 2 - 1, plinth, bw + 2, h * 0.2);
    fill_hex(cr, 0x9a4a3a);
    for (double y = plinth + 2; y < base; y += std::fmax(2.0, h * 0.025)) {
        cairo_move_to(cr, x - bw / 2 - 1, y);
        cairo_line_to(cr, x + bw / 2 + 1, y);
    }
    stroke_hex(cr, 0xd8b8a0, 0.6, 0.5);
    path_rounded_rect(cr, x - h * 0.04, base - h * 0.12, h * 0.08, h * 0.12, h * 0.03);
    fill_hex(cr, 0x2a5a3a);
    for (int k = 0; k < 2; k++) {
        cairo_rectangle(cr, x - h * 0.03, top + h * (0.3 + k * 0.2), h * 0.06, h * 0.07);
        fill_hex(cr, 0xf4ecd8);
        cairo_rectangle(cr, x - h * 0.02, top + h * (0.31 + k * 0.2), h * 0.04, h * 0.05);
        fill_hex(cr, 0x3a4a5a);
    }
    // Gallery with its railing.
    cairo_rectangle(cr, x - bw * 0.55, plinth - h * 0.02, bw * 1.1, h * 0.025);
    fill_hex(cr, 0x4a3020);
    for (double px = x - bw * 0.55; px <= x + bw * 0.55; px += std::fmax(2.0, h * 0.025)) {
        cairo_move_to(cr, px, plinth - h * 0.02);
        cairo_line_to(cr, px, plinth - h * 0.06);
    }
    cairo_move_to(cr, x - bw * 0.55, plinth - h * 0.06);
    cairo_line_to(cr, x + bw * 0.55, plinth - h * 0.06);
    stroke_hex(cr, 0x3a2818, std::fmax(0.5, h * 0.006));
    // The cap, like an upturned boat.
    path_ellipse(cr, x, top + h * 0.1, tw * 0.7, h * 0.07);
    fill_hex(cr, 0x3a2a22);
    // Sails from the hub.
    double hx = x, hy = top + h * 0.08, len = h * 0.78, sw = h * 0.12;
    for (int k = 0; k < 4; k++) {
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, turn + k * M_PI / 2);
        cairo_rectangle(cr, 0, -h * 0.012, len, h * 0.024);
        fill_hex(cr, 0x4a3a2e);
        cairo_rectangle(cr, len * 0.18, 0, len * 0.82, sw);
        stroke_hex(cr, 0x5a4a3a, std::fmax(0.5, h * 0.006));
        int bars = 12;
        for (int b = 1; b < bars; b++) {
            double bx = len * 0.18 + len * 0.82 * b / bars;
            cairo_move_to(cr, bx, 0);
            cairo_line_to(cr, bx, sw);
        }
        cairo_move_to(cr, len * 0.18, sw / 2);
        cairo_line_to(cr, len, sw / 2);
        cairo_stroke(cr);
        // Cloth set on the inner part of the sail.
        double cloth = k % 2 ? 0.55 : 0.8;
        cairo_rectangle(cr, len * 0.2, sw * 0.05, len * 0.8 * cloth, sw * 0.9);
        fill_hex(cr, 0xf4eee0, 0.85);
        cairo_restore(cr);
    }
    cairo_arc(cr, hx, hy, h * 0.025, 0, 2 * M_PI);
    fill_hex(cr, 0x2a2018);
}

// One tulip at (x, y), the flower s across: stem and leaves, then a cup of
// three petals, lit on the left.
void tulip(cairo_t *cr, double x, double y, double s, uint32_t petal, double lean)
{
    cairo_move_to(cr, x, y + s * 1.8);
    cairo_line_to(cr, x + lean * s, y + s * 0.3);
    stroke_hex(cr, 0x3a7a2a, std::fmax(0.6, s * 0.14));
    path_ellipse(cr, x - s * 0.35, y + s * 1.4, s * 0.18, s * 0.55);
    fill_hex(cr, 0x4a8a3a);
    double cx = x + lean * s;
    cairo_move_to(cr, cx - s * 0.45, y - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.55, y + s * 0.2, cx - s * 0.3, y + s * 0.5, cx, y + s * 0.5);
    cairo_curve_to(cr, cx + s * 0.3, y + s * 0.5, cx + s * 0.55, y + s * 0.2, cx + s * 0.45, y - s * 0.3);
    cairo_line_to(cr, cx + s * 0.22, y - s * 0.05);
    cairo_line_to(cr, cx, y - s * 0.4);
    cairo_line_to(cr, cx - s * 0.22, y - s * 0.05);
    cairo_close_path(cr);
    fill_hex(cr, petal);
    path_ellipse(cr, cx - s * 0.2, y + s * 0.05, s * 0.12, s * 0.3);
    fill_hex(cr, mix_hex(petal, 0xffffff, 0.4));
    path_ellipse(cr, cx + s * 0.25, y + s * 0.1, s * 0.12, s * 0.3);
    fill_hex(cr, scale_hex(petal, 0.72));
}

// Shadows of passing clouds over the land between rows y0 and y1: soft
// patches up to `strength` darker, stretched along the ground.
void cloud_shadows(cairo_t *cr, double y0, double y1, double strength, uint32_t seed)
{
    int stride;
    // Works on the pixels themselves, so it darkens whatever has been painted so far and nothing
    // painted later. pixels_end has to follow before drawing goes on.
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = (int)y0; y < (int)y1 && y < picture_height; y++) {
        // Grows towards 1 at the bottom. The added 30 keeps it above zero in the first row, where
        // it divides the noise coordinates; for y0 260 in a picture 600 high it starts at about
        // 0.08, which makes far patches small and near ones broad.
        double depth = (y - y0 + 30) / (picture_height - y0 + 30);
        for (int x = 0; x < picture_width; x++) {
            double n = fractal_noise((x - 400) / (220.0 * depth) + 9, y / (90.0 * depth), 3, seed);
            // Noise below -0.12 leaves the land in full light and noise above 0.28 gives full
            // shadow, with a soft edge between. At strength 0.55 and noise 0 the brightness is 1 -
            // 0.55 * 0.3, or 0.835.
            double k = 1 - strength * std::fmin(1.0, std::fmax(0.0, n * 2.5 + 0.3));
            uint32_t &p = rows[y * stride + x];
            // The top byte is taken off before scaling and put back as fully opaque.
            p = 0xff000000u | scale_hex(p & 0xffffff, k);
        }
    }
    pixels_end(cr);
}

// A grower in blue overalls pushing a wheelbarrow of cut tulips to the
// right; s scales the pair, (x, base) is where the grower's feet are.
void wheelbarrow_of_tulips(cairo_t *cr, double x, double base, double s, pic_rng &r)
{
    auto at = [&](double dx, double dy) { return std::make_pair(x + dx * s, base + dy * s); };
    // Legs, body, arms, head and cap.
    for (int k = 0; k < 2; k++) {
        auto hip = at(0, -38), foot = at(k ? 10 : -6, 0);
        cairo_move_to(cr, hip.first, hip.second);
        cairo_line_to(cr, foot.first, foot.second);
    }
    set_hex(cr, 0x2a4a8a);
    cairo_set_line_width(cr, 7 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    path_rounded_rect(cr, x - 8 * s, base - 68 * s, 18 * s, 34 * s, 5 * s);
    fill_hex(cr, 0x2e56a0);
    cairo_rectangle(cr, x - 6 * s, base - 68 * s, 14 * s, 6 * s);
    fill_hex(cr, 0xe8e0d0);
    cairo_move_to(cr, x + 4 * s, base - 60 * s);
    cairo_line_to(cr, x + 26 * s, base - 40 * s);
    stroke_hex(cr, 0xe0b090, 5 * s);
    cairo_arc(cr, x + 2 * s, base - 76 * s, 8 * s, 0, 2 * M_PI);
    fill_hex(cr, 0xe8b890);
    path_ellipse(cr, x + 3 * s, base - 82 * s, 10 * s, 4 * s);
    fill_hex(cr, 0x4a4a3a);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The barrow: handles, tray heaped with flowers, wheel in front.
    cairo_move_to(cr, x + 24 * s, base - 40 * s);
    cairo_line_to(cr, x + 80 * s, base - 18 * s);
    stroke_hex(cr, 0x6a4a2a, 3 * s);
    double tray[] = {x + 36 * s, base - 40 * s, x + 92 * s, base - 40 * s, x + 84 * s, base - 18 * s, x + 44 * s, base - 18 * s};
    path_polygon(cr, tray, 4);
    fill_hex(cr, 0x4a7a5a);
    static const uint32_t cut[] = {0xe0242a, 0xf8d020, 0xf07ab0, 0xf4f0ec, 0x8a3ab0, 0xf27a1a};
    for (int k = 0; k < 26; k++)
        tulip(cr, x + rng_real(r, 40, 90) * s, base - rng_real(r, 42, 56) * s, 6 * s, cut[rng_int(r, 0, 5)],
              rng_real(r, -0.4, 0.4));
    cairo_move_to(cr, x + 80 * s, base - 18 * s);
    cairo_line_to(cr, x + 96 * s, base - 8 * s);
    set_hex(cr, 0x3a3a3a);
    cairo_stroke(cr);
    spoked_wheel(cr, x + 96 * s, base - 9 * s, 9 * s, 0x8a8a8a, 8, 0.3);
}

// One gore boundary of a balloon envelope: the half-width of the envelope at
// height v (0 at the crown, 1 at the mouth), for an envelope of radius 1.
double envelope_half_width(double v)
{
    double y = -1 + v * 2.3; // from the top of the sphere to below its middle
    // The upper part is a plain sphere; the fmax guards the square root against a rounding error
    // just below zero at the crown.
    if (y < 0.3)
        return std::sqrt(std::fmax(0.0, 1 - y * y));
    double u = (y - 0.3) / 1.0;
    // Tapers from the sphere's width at y 0.3, the square root of 0.91 or about 0.954, to 0.2 at
    // the mouth. Starting from exactly that width leaves no step at the join. v must not go beyond
    // 1, as the power of a negative number is undefined here.
    return 0.2 + (std::sqrt(1 - 0.09) - 0.2) * std::pow(1 - u, 1.25);
}

// Traces the right side downwards and the left side back up. The first line_to acts as a move only
// when there is no current point, so the path must be empty on entry.
void envelope_path(cairo_t *cr, double x, double y, double s)
{
    const int steps = 40;
    for (int k = 0; k <= steps; k++) {
        double v = (double)k / steps;
        cairo_line_to(cr, x + s * envelope_half_width(v), y + s * (-1 + v * 2.3));
    }
    for (int k = steps; k >= 0; k--) {
        double v = (double)k / steps;
        cairo_line_to(cr, x - s * envelope_half_width(v), y + s * (-1 + v * 2.3));
    }
    cairo_close_path(cr);
}

// A hot air balloon with its crown at radius s round (x, y): gores in two
// colours, a decorated band, basket and ropes.
void balloon(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b, uint32_t band, int design,
             double haze, uint32_t air)
{
    auto tone = [&](uint32_t c) { return mix_hex(c, air, haze); };
    const int gores = 12;
    cairo_save(cr);
    envelope_path(cr, x, y, s);
    cairo_clip(cr);
    for (int g = 0; g < gores; g++) {
        double p0 = -M_PI / 2 + M_PI * g / gores, p1 = -M_PI / 2 + M_PI * (g + 1) / gores;
        cairo_new_path(cr);
        for (int k = 0; k <= 30; k++) {
            double v = k / 30.0;
            cairo_line_to(cr, x + s * envelope_half_width(v) * std::sin(p0), y + s * (-1 + v * 2.3));
        }
        for (int k = 30; k >= 0; k--) {
            double v = k / 30.0;
            cairo_line_to(cr, x + s * envelope_half_width(v) * std::sin(p1), y + s * (-1 + v * 2.3));
        }
        cairo_close_path(cr);
        uint32_t c = design == 2 ? (g % 3 == 0 ? a : g % 3 == 1 ? b : band) : (g % 2 ? a : b);
        fill_hex(cr, tone(c));
    }
    // A band round the widest part: zigzags, stars or plain with edges.
    double by0 = y - s * 0.05, by1 = y + s * 0.38;
    cairo_rectangle(cr, x - s, by0, 2 * s, by1 - by0);
    fill_hex(cr, tone(band));
    if (design == 0) {
        cairo_move_to(cr, x - s, by1 - 2);
        for (int k = 0; k <= 16; k++)
            cairo_line_to(cr, x - s + k * s / 8, k % 2 ? by0 + 3 : by1 - 3);
        stroke_hex(cr, tone(a), std::fmax(1.0, s * 0.06));
    } else if (design == 1) {
        for (int k = -3; k <= 3; k++) {
            double px = x + k * s * 0.3;
            path_star(cr, px, (by0 + by1) / 2, s * 0.11, s * 0.045, 5, -M_PI / 2);
            fill_hex(cr, tone(b));
        }
    } else {
        for (int k = -6; k <= 6; k++) {
            cairo_arc(cr, x + k * s * 0.16, (by0 + by1) / 2, s * 0.045, 0, 2 * M_PI);
            fill_hex(cr, tone(0xfff8e8));
        }
    }
    cairo_rectangle(cr, x - s, by0, 2 * s, s * 0.04);
    cairo_rectangle(cr, x - s, by1 - s * 0.04, 2 * s, s * 0.04);
    fill_hex(cr, tone(0x2a2420));
    // Light from the upper left, shade on the right.
    set_radial_rgba(cr, x - s * 0.4, y - s * 0.45, s * 0.1, x, y, s * 1.5, {{0, 1, 1, 1, 0.45}, {0.5, 1, 1, 1, 0}, {1, 0, 0, 0.1, 0.45}});
    cairo_paint(cr);
    cairo_restore(cr);
    // Ropes, the basket and the people in it.
    double mouth = y + s * 1.3, basket = mouth + s * 0.42, bw = s * 0.2;
    cairo_set_line_width(cr, std::fmax(0.6, s * 0.02));
    set_hex(cr, tone(0x3a2e24));
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, x + k * s * 0.2, mouth);
        cairo_line_to(cr, x + k * bw, basket);
    }
    cairo_stroke(cr);
    if (s > 30) {
        for (int k = -1; k <= 1; k += 2) {
            cairo_arc(cr, x + k * bw * 0.45, basket - s * 0.05, s * 0.05, 0, 2 * M_PI);
            fill_hex(cr, tone(k < 0 ? 0xe8b890 : 0xc89070));
        }
    }
    cairo_rectangle(cr, x - bw, basket, 2 * bw, s * 0.2);
    fill_hex(cr, tone(0x8a5a2e));
    for (double wy = basket + s * 0.05; wy < basket + s * 0.2; wy += std::fmax(1.5, s * 0.05)) {
        cairo_move_to(cr, x - bw, wy);
        cairo_line_to(cr, x + bw, wy);
    }
    stroke_hex(cr, tone(0x5a3a1e), std::fmax(0.5, s * 0.015));
}

} // namespace

void hot_air_balloons(cairo_t *cr, pic_rng &r)
{
    const double horizon = 215;
    vertical_gradient(cr, 0, horizon, {0x4d7fc0, 0x8fb4e0, 0xf2d8b8});
    // The morning sun low on the right warms that side of the sky.
    cairo_rectangle(cr, 0, 0, picture_width, horizon);
    set_radial_rgba(cr, 690, 180, 10, 690, 180, 480, {{0, 1, 0.92, 0.7, 0.85}, {1, 1, 0.85, 0.7, 0}});
    cairo_fill(cr);
    cloudlets(cr, 0, horizon - 30, 0xffffff, 0x7a88b8, 3204);
    cloud_band(cr, 10, horizon - 30, 22, 0xfffaf0, 0xc8c0d0, r);
    far_hills(cr, horizon, 1.0, 3202);
    patchwork(cr, horizon, 3203);
    struct lift {
        double x, y, s;
    };
    std::vector<lift> far;
    // Balloons from the farthest to the nearest, so the near ones cover the far.
    const uint32_t colours[][3] = {{0xd8342c, 0xf4c02a, 0x2a4aa0}, {0x2a8ad0, 0xf4f0e8, 0xd8342c},
                                   {0x7a3aa0, 0xf0a020, 0x2aa070}, {0x2aa070, 0xf4e04a, 0xd84a8a},
                                   {0xf07a20, 0x2a3a8a, 0xf4f0e8}, {0xe04a6a, 0xf4f0e8, 0x2a8a9a},
                                   {0x3a3a9a, 0xe8c030, 0xd8342c}, {0x9ac83a, 0x2a6a3a, 0xf4e8d0}};
    const double spots[][3] = {{40, 40, 10}, {150, 95, 8},  {250, 30, 9},   {350, 120, 7}, {450, 45, 11},
                               {560, 110, 8}, {660, 35, 10}, {770, 125, 9},  {100, 160, 7}, {610, 165, 7},
                               {300, 75, 14}, {720, 70, 15}, {200, 150, 12}, {500, 160, 12}, {380, 250, 18},
                               {40, 260, 20}, {780, 260, 22}, {130, 60, 24},  {560, 60, 26}, {640, 250, 34},
                               {250, 300, 40}, {470, 100, 42}, {90, 430, 50}, {720, 450, 56}, {330, 380, 70},
                               {560, 400, 88}};
    int i = 0;
    for (auto &b : spots) {
        const uint32_t *c = colours[i % 8];
        double haze = std::fmax(0.0, 0.45 - b[2] / 60.0);
        balloon(cr, b[0], b[1], b[2], c[0], c[1], c[2], i % 3, haze, 0xc0d0e4);
        i++;
    }
}

void steam_viaduct(cairo_t *cr, pic_rng &r)
{
    // Seen from the river bank: far hills in the haze, nearer ones of fields
    // and woods falling to the far bank, which the arches frame.
    const double horizon = 436, deck = 268, water = 470;
    sky_with_clouds(cr, 300, 0x4a7ab8, 0xe8eef0, 0xffffff, 0x8a96b8, 3002, 0.6);
    far_hills(cr, 290, 1.3, 3003);
    side_hills(cr, horizon, r);
    // The far bank: a meadow with poplars, cows, two farms and a chapel.
    cairo_rectangle(cr, 0, horizon - 4, picture_width, water - horizon + 34);
    fill_hex(cr, 0x6a9a3a);
    for (int k = 0; k < 500; k++) {
        double gx = rng_real(r, 0, picture_width), gy = rng_real(r, horizon - 2, water);
        cairo_move_to(cr, gx, gy);
        cairo_rel_line_to(cr, rng_real(r, -1.5, 1.5), -rng_real(r, 3, 6));
        stroke_hex(cr, rng_int(r, 0, 1) ? 0x8ab84a : 0x4a7a2a, 1);
    }
    for (double px = rng_real(r, 0, 40); px < picture_width; px += rng_real(r, 40, 110)) {
        double h = rng_real(r, 40, 70);
        cairo_move_to(cr, px, horizon + 6);
        cairo_line_to(cr, px, horizon - 6);
        stroke_hex(cr, 0x4a3a2a, 2);
        path_ellipse(cr, px, horizon - 6 - h / 2, 7, h / 2);
        fill_outlined(cr, mix_hex(0x2e5a2a, 0x5a8a3a, rng_real(r, 0, 1)), 0x1a3a1a, 0.8);
    }
    // Bushes, hay bales and a haystack or two along the bank.
    for (int b = 0; b < 16; b++) {
        double bx = rng_real(r, 0, picture_width), by = rng_real(r, horizon + 4, water - 4), s = 0.8 + (by - horizon) / 40;
        switch (b % 3) {
        case 0:
            for (int k = 0; k < 4; k++)
                fill_disc(cr, bx + (k - 1.5) * 5 * s, by - 6 * s - (k % 2) * 3 * s, 6 * s, mix_hex(0x3a6a2a, 0x7a9a3a, k / 3.0));
            break;
        case 1:
            path_ellipse(cr, bx, by - 5 * s, 7 * s, 6 * s);
            fill_outlined(cr, 0xd8b860, 0x7a5a2a, 0.8);
            cairo_arc(cr, bx, by - 5 * s, 3.5 * s, 0, 2 * M_PI);
            stroke_hex(cr, 0xa8884a, 0.8);
            break;
        default: {
            double stack[] = {bx - 9 * s, by, bx - 6 * s, by - 12 * s, bx, by - 17 * s, bx + 6 * s, by - 12 * s, bx + 9 * s, by};
            path_polygon(cr, stack, 5);
            fill_outlined(cr, 0xc8a048, 0x6a4a1a, 0.8);
            break;
        }
        }
    }
    static const uint32_t hides[] = {0xf4f0e8, 0x6a3a2a, 0x2a2a2a, 0xc8a070};
    for (int c = 0; c < 22; c++) {
        double cx = rng_real(r, 10, 790), cy = rng_real(r, horizon + 8, water - 6), s = 0.7 + (cy - horizon) / 60;
        uint32_t hide = hides[rng_int(r, 0, 3)];
        path_ellipse(cr, cx, cy - 6 * s, 9 * s, 5 * s);
        fill_outlined(cr, hide, 0x2a2a2a, 0.8);
        path_ellipse(cr, cx + (c % 2 ? 9 : -9) * s, cy - 7 * s, 3.5 * s, 2.6 * s);
        fill_hex(cr, hide);
        for (int leg = 0; leg < 2; leg++) {
            cairo_move_to(cr, cx - 5 * s + leg * 10 * s, cy - 2 * s);
            cairo_line_to(cr, cx - 5 * s + leg * 10 * s, cy + 2 * s);
        }
        stroke_hex(cr, 0x2a2a2a, 1.5 * s);
        if (hide == 0xf4f0e8)
            fill_disc(cr, cx + 2 * s, cy - 7 * s, 2.5 * s, 0x2a2a2a);
    }
    for (int b = 0; b < 3; b++) {
        double bx = 150 + b * 260 + rng_real(r, -30, 30), by = horizon + 10;
        cairo_rectangle(cr, bx - 16, by - 18, 32, 18);
        fill_outlined(cr, b == 1 ? 0xf4ecd8 : 0xe8d8b8, 0x3a2a1a, 1);
        double roof[] = {bx - 20, by - 18, bx, by - 32, bx + 20, by - 18};
        path_polygon(cr, roof, 3);
        fill_outlined(cr, b == 1 ? 0x5a5a6a : 0xb2452e, 0x3a1a0a, 1);
        if (b == 1) {
            cairo_rectangle(cr, bx + 6, by - 50, 10, 32);
            fill_outlined(cr, 0xf4ecd8, 0x3a2a1a, 1);
            double spire[] = {bx + 4, by - 50, bx + 11, by - 66, bx + 18, by - 50};
            path_polygon(cr, spire, 3);
            fill_hex(cr, 0x5a5a6a);
        }
        cairo_rectangle(cr, bx - 10, by - 13, 6, 6);
        cairo_rectangle(cr, bx + 4, by - 13, 6, 6);
        fill_hex(cr, 0x3a4a5a);
    }
    // The viaduct: a deck with its parapet on arches over the river.
    const double span = 112, pier = 27, spring = 364;
    cairo_save(cr);
    cairo_rectangle(cr, 0, deck - 14, picture_width, water + 30 - deck + 14);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    std::vector<double> arch_x;
    for (double x = -40; x < picture_width + span; x += span + pier) {
        double cx = x + span / 2;
        arch_x.push_back(cx);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx, spring, span / 2, 0, M_PI);
        cairo_line_to(cr, x, water + 30);
        cairo_line_to(cr, x + span, water + 30);
        cairo_close_path(cr);
    }
    cairo_clip(cr);
    stone_courses(cr, 0, deck - 14, picture_width, water + 30, 9, r);
    // The shadow of the arch rings on the stone, and under the cornice.
    cairo_rectangle(cr, 0, deck + 10, picture_width, 6);
    fill_hex(cr, 0x000000, 0.25);
    cairo_restore(cr);
    // Voussoirs round every arch.
    for (double cx : arch_x) {
        for (int k = 0; k < 15; k++) {
            double a0 = M_PI + M_PI * k / 15, a1 = M_PI + M_PI * (k + 1) / 15;
            double in = span / 2, out = span / 2 + 12;
            cairo_move_to(cr, cx + in * std::cos(a0), spring + in * std::sin(a0));
            cairo_line_to(cr, cx + out * std::cos(a0), spring + out * std::sin(a0));
            cairo_line_to(cr, cx + out * std::cos(a1), spring + out * std::sin(a1));
            cairo_line_to(cr, cx + in * std::cos(a1), spring + in * std::sin(a1));
            cairo_close_path(cr);
            set_hex(cr, k % 2 ? 0xc8b89c : 0xb4a286);
            cairo_fill_preserve(cr);
            stroke_hex(cr, 0x5a4e42, 1);
        }
        // Inside the arch, the shaded soffit.
        cairo_new_path(cr);
        cairo_arc_negative(cr, cx, spring, span / 2, 0, M_PI);
        cairo_arc(cr, cx, spring + 4, span / 2 - 6, M_PI, 0);
        cairo_close_path(cr);
        fill_hex(cr, 0x4a4038, 0.7);
    }
    // Cornice and parapet with coping stones.
    cairo_rectangle(cr, 0, deck - 4, picture_width, 6);
    fill_hex(cr, 0xd0c0a0);
    cairo_rectangle(cr, 0, deck + 2, picture_width, 2);
    fill_hex(cr, 0x5a4e42);
    // Telegraph poles along the line, the wires sagging between them.
    std::vector<double> poles;
    for (double px = rng_real(r, 10, 40); px < picture_width + 60; px += rng_real(r, 95, 150))
        poles.push_back(px);
    for (size_t k = 0; k < poles.size(); k++) {
        double px = poles[k], top_y = deck - 100 - rng_real(r, 0, 8);
        cairo_rectangle(cr, px - 2, top_y, 4, deck - top_y);
        fill_hex(cr, 0x5a4430);
        cairo_rectangle(cr, px - 12, top_y + 6, 24, 3);
        cairo_fill(cr);
        for (int i = -1; i <= 1; i++) {
            cairo_rectangle(cr, px + i * 9 - 1.5, top_y + 2, 3, 4);
            fill_hex(cr, 0xe8eef0);
        }
        if (k + 1 < poles.size())
            for (int i = -1; i <= 1; i += 2) {
                double nx = poles[k + 1];
                cairo_move_to(cr, px + i * 9, top_y + 3);
                cairo_curve_to(cr, px + (nx - px) * 0.3, top_y + 14, px + (nx - px) * 0.7, top_y + 14, nx + i * 9,
                               top_y + 3);
                stroke_hex(cr, 0x2a2a2a, 0.8, 0.7);
            }
    }
    // The train: the locomotive leading to the left, carriages behind.
    double x = locomotive(cr, 52, deck - 4);
    for (int k = 0; k < 4; k++) {
        cairo_rectangle(cr, x - 2, deck - 30, 6, 4);
        fill_hex(cr, 0x1a1a1a);
        static const uint32_t liveries[][2] = {{0x7a2430, 0xf0e2c0}, {0x6a3a1e, 0xd8a868}, {0x1e4a3a, 0xe8e0c0},
                                               {0x2a3a6a, 0xe8dcc0}};
        carriage(cr, x + 4, deck - 4, 140, liveries[k][0], liveries[k][1], 100 + k * 77, r);
        x += 146;
    }
    // Its steam, billowing up and blown back over the carriages, thinning out.
    for (int k = 0; k < 26; k++) {
        double t = k / 25.0, px = 86 + t * 560 + rng_real(r, -25, 25);
        double py = deck - 96 - 70 * std::sqrt(t) + rng_real(r, -22, 22) * t, w = rng_real(r, 30, 60) + 70 * t;
        cloud(cr, px, py + w * 0.15, w, w * rng_real(r, 0.3, 0.5), mix_hex(0xffffff, 0xe4e8ec, t),
              mix_hex(0x9898a4, 0xc0c6d0, t), r);
    }
    // Parapet stones in front of the wheels' lower half.
    cairo_save(cr);
    cairo_rectangle(cr, 0, deck - 14, picture_width, 12);
    cairo_clip(cr);
    stone_courses(cr, 0, deck - 14, picture_width, deck - 2, 6, r);
    cairo_restore(cr);
    cloud_shadows(cr, 190, water, 0.3, 3006);
    // The river running under the arches: the sky's light on it far off,
    // darker nearer, its current in streaks, and the pebbles of the
    // shallows showing through at the front.
    {
        pic_rng river = rng_make(3009);
        set_linear(cr, 0, water, 0, picture_height, {{0, 0x9ab8c0}, {0.3, 0x5a8a94}, {1, 0x2a5a62}});
        cairo_rectangle(cr, 0, water, picture_width, picture_height - water);
        cairo_fill(cr);
        // The far bank's green and the arches' shade darken the water under
        // them.
        set_linear_rgba(cr, 0, water, 0, water + 22, {{0, 0.12, 0.25, 0.15, 0.7}, {1, 0.12, 0.25, 0.15, 0}});
        cairo_rectangle(cr, 0, water, picture_width, 22);
        cairo_fill(cr);
        for (int k = 0; k < 60; k++) {
            double px = rng_real(river, 0, picture_width), py = rng_real(river, picture_height - 40, picture_height + 10);
            double pr = rng_real(river, 8, 18);
            path_ellipse_turned(cr, px, py, pr, pr * 0.5, rng_real(river, -0.4, 0.4));
            fill_hex(cr, mix_hex(0x6a6a4a, 0x9a9070, rng_real(river, 0, 1)), 0.35);
        }
        // The sky's sheen lying on the smoother water in long lenses, and
        // the darker runs of the current between them.
        for (int k = 0; k < 46; k++) {
            double sy = rng_real(river, water + 8, picture_height), d = (sy - water) / (picture_height - water);
            double sx = rng_real(river, -40, 840), len = rng_real(river, 30, 90) * (0.5 + d);
            path_ellipse_turned(cr, sx, sy, len, 2.5 + 7 * d, rng_real(river, -0.05, 0.05));
            fill_hex(cr, k % 2 ? 0xc8e4ea : 0x1e4a52, k % 2 ? 0.45 : 0.35);
        }
        // The current in long streaks, bunched where it runs faster.
        for (int k = 0; k < 170; k++) {
            double sy = rng_real(river, water + 6, picture_height), d = (sy - water) / (picture_height - water);
            double sx = rng_real(river, -60, 840), len = rng_real(river, 40, 120) * (0.5 + d);
            cairo_move_to(cr, sx, sy);
            cairo_curve_to(cr, sx + len * 0.3, sy - 1 - 2 * d, sx + len * 0.7, sy + 1 + 2 * d, sx + len, sy);
            stroke_hex(cr, k % 3 ? 0xd8ecee : 0x1a4048, 0.7 + 1.4 * d, 0.55);
        }
        // Clumps of reeds and rushes standing in the water along the far
        // bank, each over its dark shadow on the water.
        for (double x = rng_real(river, 0, 30); x < picture_width; x += rng_real(river, 20, 60)) {
            double base = water + rng_real(river, 14, 46), h = rng_real(river, 16, 44);
            int blades = rng_int(river, 5, 11);
            path_ellipse(cr, x, base + 2, 10 + blades, 3);
            fill_hex(cr, 0x1a3028, 0.5);
            for (int b = 0; b < blades; b++) {
                double bx = x + rng_real(river, -9, 9), lean = rng_real(river, -6, 6), bh = h * rng_real(river, 0.6, 1);
                cairo_move_to(cr, bx, base);
                cairo_curve_to(cr, bx, base - bh * 0.5, bx + lean * 0.5, base - bh * 0.8, bx + lean, base - bh);
                stroke_hex(cr, mix_hex(0x4a6a2a, 0x9aa84a, rng_real(river, 0, 1)), 1.6);
                if (b % 4 == 0) { // a bulrush's brown head
                    path_ellipse(cr, bx + lean * 0.8, base - bh * 0.85, 1.8, 4.5);
                    fill_hex(cr, 0x5a3a1a);
                }
            }
        }
        // Beds of lilies in the slack water along the banks.
        for (int bed = 0; bed < 14; bed++) {
            double bx = 30 + bed * 58 + rng_real(river, -20, 20), by = water + 30 + (bed * 37 % 100) + rng_real(river, -10, 10);
            for (int p = 0; p < 6; p++) {
                double lx = bx + rng_real(river, -40, 40), ly = by + rng_real(river, -12, 12), s = 5 + (ly - water) * 0.07;
                double gap = rng_real(river, 0, 2 * M_PI);
                // Seen from the bank, a pad is an oval with its notch.
                cairo_save(cr);
                cairo_translate(cr, lx, ly);
                cairo_scale(cr, 1, 0.55);
                cairo_move_to(cr, 0, 0);
                cairo_arc(cr, 0, 0, s, gap + 0.3, gap + 2 * M_PI - 0.3);
                cairo_close_path(cr);
                cairo_restore(cr);
                fill_outlined(cr, mix_hex(0x2a6a2a, 0x7ab04a, rng_real(river, 0, 1)), 0x1a4a1a, 0.8);
                if (p == 2)
                    flower(cr, lx, ly - s * 0.2, s * 0.45, 8, bed % 3 ? 0xf8f0f4 : 0xf0a0c0, 0xf8d040, bed);
            }
        }
    }
    // Ducks and lily pads on the river, a punt moored under an arch.
    for (int k = 0; k < 26; k++) {
        double lx = rng_real(r, 0, picture_width), ly = rng_real(r, water + 12, 590), s = 5 + (ly - water) * 0.08;
        if (k % 3 == 0) {
            // The duck's wake spreading behind it.
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, lx - s * 0.8, ly + s * 0.3);
                cairo_line_to(cr, lx - s * 6, ly + s * 0.3 + side * s * 1.6);
            }
            stroke_hex(cr, 0xe8f4f4, s * 0.16, 0.55);
            path_ellipse(cr, lx, ly, s * 1.4, s * 0.6);
            fill_outlined(cr, k % 2 ? 0x8a6a4a : 0x5a5a4a, 0x2a2a1a, 0.8);
            fill_disc(cr, lx + s * 1.1, ly - s * 0.6, s * 0.45, k % 2 ? 0x2a6a3a : 0x7a5a3a);
            cairo_move_to(cr, lx + s * 1.5, ly - s * 0.6);
            cairo_line_to(cr, lx + s * 1.9, ly - s * 0.5);
            stroke_hex(cr, 0xe8a82a, s * 0.25);
        } else {
            cairo_move_to(cr, lx, ly);
            cairo_arc(cr, lx, ly, s, 0.3, 2 * M_PI - 0.3);
            cairo_close_path(cr);
            cairo_save(cr);
            cairo_scale(cr, 1, 1);
            fill_outlined(cr, mix_hex(0x3a7a2a, 0x6aa83a, rng_real(r, 0, 1)), 0x1a4a1a, 0.8);
            cairo_restore(cr);
            if (k % 4 == 1)
                flower(cr, lx, ly - s * 0.2, s * 0.5, 8, 0xf8f0f4, 0xf8d040, k);
        }
    }
    // A heron in the shallows and an angler on the far bank.
    cairo_move_to(cr, 172, 486);
    cairo_line_to(cr, 174, 466);
    cairo_move_to(cr, 180, 486);
    cairo_line_to(cr, 178, 466);
    stroke_hex(cr, 0x4a4a4a, 1.5);
    path_ellipse(cr, 176, 458, 11, 8);
    fill_outlined(cr, 0x9aa4b4, 0x3a3a4a, 1);
    cairo_move_to(cr, 184, 454);
    cairo_curve_to(cr, 190, 444, 182, 436, 188, 428);
    stroke_hex(cr, 0xc8d0dc, 3);
    cairo_move_to(cr, 189, 428);
    cairo_line_to(cr, 200, 432);
    stroke_hex(cr, 0xe8c83a, 2);
    path_rounded_rect(cr, 262, 446, 14, 18, 4);
    fill_outlined(cr, 0x2a6a9a, 0x1a1a2a, 1);
    fill_disc(cr, 269, 441, 5, 0xe0b090);
    cairo_arc(cr, 269, 439, 6.5, M_PI, 2 * M_PI);
    fill_hex(cr, 0x3a7a3a);
    cairo_move_to(cr, 274, 452);
    cairo_line_to(cr, 318, 426);
    stroke_hex(cr, 0x3a2a1a, 1.5);
    cairo_move_to(cr, 318, 426);
    cairo_curve_to(cr, 324, 446, 318, 470, 312, 484);
    stroke_hex(cr, 0xf0f0e8, 0.8, 0.8);
    fill_disc(cr, 312, 485, 2.5, 0xe8302a);
    double punt[] = {420, 492, 540, 492, 530, 504, 430, 504};
    path_polygon(cr, punt, 4);
    fill_outlined(cr, 0x8a5a2a, 0x3a2a1a, 1.2);
    cairo_move_to(cr, 520, 492);
    cairo_line_to(cr, 560, 420);
    stroke_hex(cr, 0xc8a060, 2);
    path_rounded_rect(cr, 470, 470, 12, 22, 4);
    fill_outlined(cr, 0xd8402a, 0x3a1a0a, 1);
    fill_disc(cr, 476, 465, 5, 0xe0b090);
    cairo_arc(cr, 476, 463, 6.5, M_PI, 2 * M_PI);
    fill_hex(cr, 0xe8d070);
    for (int k = 0; k < 90; k++) {
        double rx = rng_real(r, 0, picture_width), ry = water + rng_real(r, -4, 6), h = rng_real(r, 10, 24);
        cairo_move_to(cr, rx, ry);
        cairo_curve_to(cr, rx, ry - h * 0.5, rx + rng_real(r, -4, 4), ry - h * 0.8, rx + rng_real(r, -6, 6), ry - h);
        stroke_hex(cr, mix_hex(0x3a5a2a, 0x8a9a4a, rng_real(r, 0, 1)), 1.4);
    }
}

void tulip_windmills(cairo_t *cr, pic_rng &r)
{
    const double horizon = 250;
    sky_with_clouds(cr, horizon, 0x3a70b8, 0xdce8f0, 0xffffff, 0x8a98bc, 3502, 0.62);
    far_hills(cr, horizon, 0.35, 3503);
    // Farms and rows of poplars along the horizon; windmills behind the fields.
    for (double x = rng_real(r, 0, 10); x < picture_width; x += rng_real(r, 6, 14)) {
        double h = rng_real(r, 10, 22);
        path_ellipse(cr, x, horizon + 4 - h / 2, h * 0.22, h / 2);
        fill_hex(cr, mix_hex(0x2e5a2e, 0x5a7a3a, rng_real(r, 0, 1)));
    }
    const double far_mills[][3] = {{80, 262, 60}, {250, 258, 48}, {430, 262, 70}, {720, 256, 44}};
    for (auto &m : far_mills)
        windmill(cr, m[0], m[1], m[2], rng_real(r, 0, 1.5), mix_hex(0x5a4a3a, 0x8a9ab0, 0.35));
    for (int k = 0; k < 7; k++) {
        double x = rng_real(r, 0, picture_width), y = horizon + 8;
        cairo_rectangle(cr, x - 9, y - 8, 18, 10);
        fill_hex(cr, k % 2 ? 0xa84a3a : 0xe8e0d0);
        double roof[] = {x - 11, y - 8, x, y - 17, x + 11, y - 8};
        path_polygon(cr, roof, 3);
        fill_hex(cr, k % 2 ? 0x3a2e2a : 0xb04a2e);
    }
    // Stripes of tulips running away to a point above the horizon, a path
    // of bare soil between each; rows of flowers cross them nearer and nearer.
    static const uint32_t colours[] = {0xe0242a, 0xf8d020, 0xf07ab0, 0xf4f0ec, 0x8a3ab0, 0xf27a1a, 0x000000, 0xf8a0c0};
    const double vx = 380, vy = horizon - 40, top = horizon + 10;
    vertical_gradient(cr, top, picture_height, {0x6a5a3a, 0x5a4a30});
    std::vector<double> edges;
    for (double e = -2400; e < 3400; e += 150)
        edges.push_back(e);
    for (size_t k = 0; k + 1 < edges.size(); k++) {
        uint32_t c = colours[(k * 5 + k / 3) % 8];
        auto at = [&](double e, double y) { return vx + (e - vx) * (y - vy) / (picture_height - vy); };
        double e0 = edges[k] + 12, e1 = edges[k + 1] - 12;
        double q[] = {at(e0, top), top, at(e1, top), top, e1, picture_height, e0, picture_height};
        path_polygon(cr, q, 4);
        if (e0 < 500 && e1 > 500) {
            // The farm track: ruts, pebbles and tufts of grass at its edges.
            fill_hex(cr, 0x9a8058);
            for (double y = top; y < picture_height; y += 1.5) {
                double depth = (y - vy) / (picture_height - vy);
                for (int k = 0; k < 2 + (int)(depth * 3); k++) {
                    double x = at(e0 + rng_real(r, 0, e1 - e0), y), z = rng_real(r, 0.5, 2.5) * depth * 2.4;
                    path_ellipse(cr, x, y, z * 1.3, z * 0.8);
                    fill_hex(cr, mix_hex(0x7a6a58, 0xc8b898, rng_real(r, 0, 1)));
                }
                for (int side = 0; side < 2; side++) {
                    if (rng_int(r, 0, 2))
                        continue;
                    double x = at(side ? e1 - rng_real(r, 0, 20) : e0 + rng_real(r, 0, 20), y), h = 10 * depth;
                    for (int b = -2; b <= 2; b++) {
                        cairo_move_to(cr, x, y);
                        cairo_line_to(cr, x + b * h * 0.25, y - h);
                    }
                    stroke_hex(cr, mix_hex(0x4a7a2a, 0x9aaa4a, rng_real(r, 0, 1)), 0.5 + depth);
                }
            }
            for (int rut = 0; rut < 2; rut++) {
                double e = e0 + (e1 - e0) * (0.3 + 0.4 * rut);
                cairo_move_to(cr, at(e, top), top);
                cairo_line_to(cr, e, picture_height);
            }
            stroke_hex(cr, 0x6a5238, 5, 0.6);
            // Puddles in the ruts after the last rain, showing the sky.
            const double puddles[][2] = {{0.35, 330}, {0.65, 372}, {0.62, 432}, {0.2, 470}, {0.4, 520}};
            for (auto &pd : puddles) {
                double depth = (pd[1] - vy) / (picture_height - vy), px = at(e0 + (e1 - e0) * pd[0], pd[1]);
                path_ellipse(cr, px, pd[1], 14 * depth * (1 + pd[0]), 4 * depth);
                set_linear(cr, 0, pd[1] - 5 * depth, 0, pd[1] + 5 * depth, {{0, 0xdce8f0}, {1, 0x5a88c0}});
                cairo_fill_preserve(cr);
                stroke_hex(cr, 0x5a4430, 1.2);
            }
            continue;
        }
        fill_hex(cr, mix_hex(0x3a6a2a, c ? c : 0x8a6a4a, 0.35));
        for (double y = top + 1; y < picture_height + 10;) {
            double depth = (y - vy) / (picture_height - vy), s = 11 * depth * depth + 0.6;
            double x0 = at(e0, y), x1 = at(e1, y);
            if (x1 > -20 && x0 < picture_width + 20) {
                for (double x = x0 + rng_real(r, 0, s); x < x1; x += s * rng_real(r, 0.9, 1.5)) {
                    // One stripe in the set is a mixed bed of every colour.
                    uint32_t base = c ? c : colours[rng_int(r, 0, 5)];
                    uint32_t petal = mix_hex(base, rng_int(r, 0, 1) ? 0xffffff : 0x000000, rng_real(r, 0, 0.2));
                    if (s < 2.5) {
                        cairo_rectangle(cr, x, y - s, s, s);
                        fill_hex(cr, petal);
                    } else {
                        double z = s * rng_real(r, 0.75, 1.2);
                        tulip(cr, x, y - s * rng_real(r, 0.5, 1.1), z, petal, rng_real(r, -0.2, 0.2));
                    }
                }
            }
            y += std::fmax(1.2, s * rng_real(r, 0.7, 1.0));
        }
    }
    cloud_shadows(cr, top, picture_height, 0.55, 3505);
    // A big mill by the track on the right, nearest of all.
    windmill(cr, 640, 330, 230, 0.35, 0x4a3a2e);
    wheelbarrow_of_tulips(cr, 520, 540, 1.0, r);
    // Crates of picked flowers left along the rows.
    const double crates[][3] = {{372, 430, 0.9}, {150, 500, 1.1}, {250, 360, 0.6}, {700, 470, 1.0}, {90, 330, 0.5}};
    for (auto &c : crates) {
        double z = c[2];
        cairo_rectangle(cr, c[0] - 16 * z, c[1] - 12 * z, 32 * z, 12 * z);
        fill_hex(cr, 0x8a6a3a);
        for (int k = 0; k < 3; k++) {
            cairo_rectangle(cr, c[0] - 16 * z, c[1] - 12 * z + k * 4 * z, 32 * z, 1.2 * z);
            fill_hex(cr, 0x5a4022);
        }
        static const uint32_t cut[] = {0xe0242a, 0xf8d020, 0xf4f0ec, 0xf07ab0};
        for (int k = 0; k < 9; k++)
            tulip(cr, c[0] + (k - 4) * 3.6 * z, c[1] - 15 * z - (k % 2) * 3 * z, 5 * z, cut[(k + (int)c[0]) % 4], 0);
    }
}

} // namespace grafika
