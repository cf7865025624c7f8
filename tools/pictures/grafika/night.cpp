// Evening over real places: an observatory on a heathery hill at dusk, and a
// campsite by a lake at sunset that the water gives back; the land in front
// is lit by the afterglow, lamps and a fire.
#include "grafika.h"
#include <cmath>
#include <vector>

namespace grafika {
namespace {

// A dark conifer, its tiers of boughs edged by the light of the sky.
void night_pine(cairo_t *cr, double x, double base, double h, uint32_t body, uint32_t rim)
{
    int tiers = 5;
    for (int k = 0; k < tiers; k++) {
        double top = base - h + k * h * 0.17, w = h * (0.12 + k * 0.06), bottom = top + h * 0.3;
        double pts[] = {x, top, x + w, bottom, x + w * 0.3, bottom - h * 0.04, x - w * 0.3, bottom - h * 0.04, x - w, bottom};
        path_polygon(cr, pts, 5);
        fill_hex(cr, body);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x - w, bottom);
        stroke_hex(cr, rim, 1.2, 0.7);
        // Needles drooping along the bough, the sky's light on their tips.
        if (h > 90)
            for (int n = 0; n < (int)(w * 0.8); n++) {
                double t = (n + 0.5) / (w * 0.8), side = n % 2 ? 1 : -1;
                double nx = x + side * w * t * 0.95, ny = top + (bottom - top) * t - (n % 3) * 3;
                cairo_move_to(cr, nx, ny);
                cairo_line_to(cr, nx + side * 4, ny + 6);
                stroke_hex(cr, mix_hex(body, rim, side < 0 ? 0.7 : 0.35), 1.2, 0.8);
            }
    }
    cairo_rectangle(cr, x - h * 0.025, base - h * 0.1, h * 0.05, h * 0.1);
    fill_hex(cr, body);
}

// A warm lit window with its glazing bars and the glow spilling round it.
void lit_window(cairo_t *cr, double x, double y, double w, double h)
{
    set_radial_rgba(cr, x + w / 2, y + h / 2, 1, x + w / 2, y + h / 2, w * 1.6, {{0, 1, 0.8, 0.4, 0.45}, {1, 1, 0.8, 0.4, 0}});
    cairo_arc(cr, x + w / 2, y + h / 2, w * 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, w, h);
    fill_outlined(cr, 0xf8c860, 0x1a1010, 1.5);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    stroke_hex(cr, 0x3a2418, 1.5);
}

// Grass blades over ground lit from the sky: each blade catches the colour
// of the light above it.
void night_grass(cairo_t *cr, pic_rng &r, double y0, double y1, int count, uint32_t lit, uint32_t dark, double (*ground)(double))
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < count; k++) {
        double x = rng_real(r, -10, 810), top = ground(x), y = rng_real(r, std::fmax(y0, top), y1);
        double near = (y - y0) / (y1 - y0), len = 4 + near * 18 * rng_real(r, 0.6, 1.3), lean = rng_real(r, -0.5, 0.5);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - len * 0.5, x + lean * len * 0.5, y - len * 0.8, x + lean * len, y - len);
        stroke_hex(cr, mix_hex(dark, lit, rng_real(r, 0, 1) * (1 - near * 0.4)), 0.8 + near * 1.4);
    }
}

// Gives the y of the skyline at x, smaller meaning higher. Without the noise it is 360 at x = 560
// and about 452 at x = 250. Ground, grass, pines, path and buildings all call it for their
// footing, so a change here moves them together.
double hill_line(double x)
{
    // The heath rises from the left to the knoll where the observatory stands.
    return 470 - 110 * std::exp(-std::pow((x - 560) / 230.0, 2)) + 18 * fractal_noise(x / 60.0, 0, 3, 511);
}

double shore_line(double x)
{
    // The last term tilts the shore from 16 pixels higher at the left edge to 16 lower at the
    // right. The signature matches what night_grass takes as its ground.
    return 470 + 14 * fractal_noise(x / 90.0, 0, 3, 2311) + 0.04 * (x - 400);
}

// A stargazer on a camp stool at the eyepiece of a refractor, its tube
// raised on an equatorial head over a tripod, a red torch on the tray; lit
// from behind by the glow of the sky. (x, base) is the foot of the tripod.
void stargazer(cairo_t *cr, double x, double base)
{
    const uint32_t edge = 0x0a060a, rim = 0xe8a0c0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A limb or a strut: dark outline first, then its colour, then the sky's
    // light along its upper side.
    auto bar = [&](double x0, double y0, double x1, double y1, double w, uint32_t colour) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        stroke_hex(cr, edge, w + 2.4);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        stroke_hex(cr, colour, w);
        cairo_move_to(cr, x0, y0 - w * 0.3);
        cairo_line_to(cr, x1, y1 - w * 0.3);
        stroke_hex(cr, mix_hex(colour, rim, 0.45), w * 0.25, 0.8);
    };
    // The tripod with its spreader tray, and the red torch lying on it.
    const double head_y = base - 74;
    bar(x, head_y, x - 30, base, 3.2, 0x5a5060);
    bar(x, head_y, x + 4, base + 2, 3.2, 0x4a4050);
    bar(x, head_y, x + 32, base - 1, 3.2, 0x5a5060);
    double tray[6] = {x - 15, base - 36, x + 2, base - 35, x + 16, base - 37};
    path_polygon(cr, tray, 3);
    fill_outlined(cr, 0x3a3444, edge, 1.2);
    set_radial_rgba(cr, x + 2, base - 40, 0, x + 2, base - 40, 26, {{0, 1, 0.2, 0.12, 0.55}, {1, 1, 0.2, 0.12, 0}});
    cairo_arc(cr, x + 2, base - 40, 26, 0, 2 * M_PI);
    cairo_fill(cr);
    path_rounded_rect(cr, x - 6, base - 42, 12, 5, 2);
    fill_outlined(cr, 0x2a2a2a, edge, 0.8);
    path_ellipse(cr, x + 6, base - 39.5, 1.6, 2.4);
    fill_hex(cr, 0xff5a40);
    // The equatorial head: the counterweight on its shaft below, the tube
    // in its rings above.
    const double ax = std::cos(-0.78), ay = std::sin(-0.78), mx = x + 2, my = head_y - 6;
    path_rounded_rect(cr, x - 7, head_y - 8, 14, 11, 2);
    fill_outlined(cr, 0x6a6478, edge, 1.2);
    bar(mx, my, mx - ay * 24, my + ax * 24, 2.2, 0xa8a8b0);
    path_rounded_rect(cr, mx - ay * 24 - 5, my + ax * 24 - 4, 10, 8, 2);
    fill_outlined(cr, 0x4a4a54, edge, 1);
    auto along = [&](double t, double side, double &px, double &py) {
        px = mx + ax * t - ay * side;
        py = my + ay * t + ax * side;
    };
    double tube[8], px, py;
    along(-26, -6, tube[0], tube[1]);
    along(40, -6, tube[2], tube[3]);
    along(40, 6, tube[4], tube[5]);
    along(-26, 6, tube[6], tube[7]);
    path_polygon(cr, tube, 4);
    set_linear(cr, tube[0], tube[1], tube[6], tube[7], {{0, 0xf4f0f4}, {0.5, 0xc8c0d0}, {1, 0x6a6478}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, edge, 1.2);
    // The dew shield at the front, wider and black, and the rings.
    double shield[8];
    along(30, -7.5, shield[0], shield[1]);
    along(56, -7.5, shield[2], shield[3]);
    along(56, 7.5, shield[4], shield[5]);
    along(30, 7.5, shield[6], shield[7]);
    path_polygon(cr, shield, 4);
    set_linear(cr, shield[0], shield[1], shield[6], shield[7], {{0, 0x5a5468}, {1, 0x1a161e}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, edge, 1.2);
    for (double t : {-6.0, 10.0}) {
        double qx, qy;
        along(t, -7.5, px, py);
        along(t, 7.5, qx, qy);
        bar(px, py, qx, qy, 3, 0x3a3444);
    }
    // The finder on top, and the focuser, star diagonal and eyepiece at the back.
    double fx0, fy0, fx1, fy1;
    along(-6, -11, fx0, fy0);
    along(16, -11, fx1, fy1);
    bar(fx0, fy0, fx1, fy1, 3.4, 0xd8d4dc);
    double bx, by;
    along(-30, 0, bx, by);
    along(-26, 0, px, py);
    bar(px, py, bx, by, 6, 0x2a2630);
    bar(bx, by, bx - 3, by - 10, 5, 0x2a2630);
    bar(bx - 3, by - 10, bx - 4, by - 15, 3.4, 0x6a6a74);
    // The stool, its legs crossed.
    const double sx = x - 56, seat = base - 30;
    bar(sx - 12, base, sx + 10, seat, 2.2, 0x6a5040);
    bar(sx + 12, base, sx - 10, seat, 2.2, 0x7a5a48);
    cairo_move_to(cr, sx - 14, seat - 1);
    cairo_line_to(cr, sx + 14, seat - 1);
    stroke_hex(cr, edge, 5.4);
    cairo_move_to(cr, sx - 13, seat - 1);
    cairo_line_to(cr, sx + 13, seat - 1);
    stroke_hex(cr, 0x2a5a6a, 3);
    // The stargazer, leaning to the eyepiece: the far leg, then the body in
    // its padded coat, the near leg, the arm on the focuser, the head.
    const uint32_t coat = 0x3a5a7a, trousers = 0x2a2834, boots = 0x3a2a20;
    const double hip_x = sx + 2, hip_y = seat - 8, eye_x = bx - 9, eye_y = by - 17;
    bar(hip_x + 2, hip_y + 2, hip_x + 20, hip_y + 6, 9, scale_hex(trousers, 0.8));
    bar(hip_x + 20, hip_y + 6, hip_x + 17, base - 5, 7, scale_hex(trousers, 0.8));
    path_ellipse(cr, hip_x + 21, base - 3, 7, 3.5);
    fill_outlined(cr, scale_hex(boots, 0.8), edge, 1);
    const double shoulder_x = hip_x + 10, shoulder_y = hip_y - 30;
    cairo_move_to(cr, hip_x - 10, hip_y + 4);
    cairo_curve_to(cr, hip_x - 14, hip_y - 14, shoulder_x - 16, shoulder_y - 2, shoulder_x - 4, shoulder_y - 6);
    cairo_curve_to(cr, shoulder_x + 6, shoulder_y - 8, shoulder_x + 12, shoulder_y, shoulder_x + 10, shoulder_y + 8);
    cairo_curve_to(cr, shoulder_x + 8, hip_y - 10, hip_x + 12, hip_y - 2, hip_x + 10, hip_y + 5);
    cairo_close_path(cr);
    set_linear(cr, hip_x - 14, shoulder_y, hip_x + 12, hip_y, {{0, mix_hex(coat, rim, 0.35)}, {0.4, coat}, {1, scale_hex(coat, 0.55)}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, edge, 1.3);
    // The quilting of the coat.
    for (int k = 1; k < 4; k++) {
        double t = k / 4.0;
        cairo_move_to(cr, hip_x - 12 + (shoulder_x - 14 - hip_x + 12) * t, hip_y + 2 + (shoulder_y - hip_y) * t);
        cairo_line_to(cr, hip_x + 11 + (shoulder_x + 10 - hip_x - 11) * t, hip_y + 3 + (shoulder_y + 6 - hip_y) * t);
        stroke_hex(cr, scale_hex(coat, 0.6), 1, 0.8);
    }
    bar(hip_x + 4, hip_y + 2, hip_x + 24, hip_y, 10, trousers);
    bar(hip_x + 24, hip_y, hip_x + 26, base - 5, 8, trousers);
    path_ellipse(cr, hip_x + 29, base - 3, 8, 4);
    fill_outlined(cr, boots, edge, 1);
    // The scarf, its end blowing back.
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, shoulder_x - 2, shoulder_y - 7);
        cairo_curve_to(cr, shoulder_x - 10, shoulder_y - 6, shoulder_x - 18, shoulder_y - 2, shoulder_x - 22, shoulder_y + 6);
        stroke_hex(cr, pass ? 0xc83a3a : edge, pass ? 3.6 : 6);
    }
    for (int k = 0; k < 3; k++) {
        cairo_move_to(cr, shoulder_x - 22 + k * 1.2, shoulder_y + 6);
        cairo_line_to(cr, shoulder_x - 23 + k * 1.2, shoulder_y + 10);
        stroke_hex(cr, 0xc83a3a, 1);
    }
    // The arm to the focuser.
    bar(shoulder_x + 2, shoulder_y + 2, shoulder_x + 12, shoulder_y + 16, 7, scale_hex(coat, 0.85));
    bar(shoulder_x + 12, shoulder_y + 16, bx - 2, by + 2, 6, scale_hex(coat, 0.85));
    path_ellipse(cr, bx - 1, by + 1, 3.5, 3);
    fill_outlined(cr, 0x5a3a2a, edge, 1);
    // The head at the eyepiece, in a knitted hat with a bobble.
    const double hx = eye_x - 6, hy = eye_y + 2;
    path_ellipse(cr, hx, hy, 8.5, 9.5);
    set_linear(cr, hx + 8, hy, hx - 8, hy, {{0, 0xd8a88a}, {1, 0x7a5848}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, edge, 1.2);
    cairo_move_to(cr, hx - 9, hy - 1);
    cairo_curve_to(cr, hx - 10, hy - 14, hx + 8, hy - 16, hx + 9, hy - 3);
    cairo_close_path(cr);
    fill_outlined(cr, 0xd8b040, edge, 1.2);
    for (int k = 0; k < 3; k++) {
        cairo_move_to(cr, hx - 9 + k * 0.5, hy - 3 - k * 3);
        cairo_curve_to(cr, hx - 3, hy - 5 - k * 3.5, hx + 4, hy - 5 - k * 3.5, hx + 9 - k, hy - 4 - k * 3);
        stroke_hex(cr, 0x9a7020, 1, 0.8);
    }
    cairo_arc(cr, hx - 3, hy - 15, 4, 0, 2 * M_PI);
    fill_outlined(cr, 0xc83a3a, edge, 1);
    // Hair at the nape and the eye pressed to the eyepiece.
    path_ellipse(cr, hx - 7, hy + 3, 3, 5);
    fill_hex(cr, 0x3a2418);
    path_ellipse(cr, hx + 6, hy - 1, 1.4, 1.1);
    fill_hex(cr, 0x1a1010);
}

} // namespace

void night_observatory(cairo_t *cr, pic_rng &r)
{
    // Dusk: the afterglow low in the west under a deepening blue, a
    // mackerel sky still lit rose from below, the young moon and the first
    // stars and planets coming out over the dome.
    set_linear(cr, 0, 0, 0, 430, {{0, 0x141a48}, {0.35, 0x34387a}, {0.62, 0x8a5a8e}, {0.82, 0xe89a7a}, {1, 0xf8d28a}});
    cairo_paint(cr);
    set_radial_rgba(cr, 120, 430, 10, 120, 430, 420, {{0, 1, 0.85, 0.5, 0.55}, {1, 1, 0.7, 0.5, 0}});
    cairo_paint(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 800, 150);
    cairo_clip(cr);
    star_field(cr, 6, 260);
    cairo_restore(cr);
    // Two vapour trails still in the sun, high up, spreading as they age.
    for (int t = 0; t < 2; t++) {
        double x0 = t ? 820 : 330, y0 = t ? 20 : -10, x1 = t ? 380 : 760, y1 = t ? 150 : 120;
        for (int k = 0; k < 3; k++) {
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            stroke_hex(cr, k == 2 ? 0xfff0e0 : 0xf8c0b0, 9 - k * 3.5, 0.25 + k * 0.25);
        }
    }
    pic_rng sky = rng_make(503);
    cloud_band(cr, -40, 330, 120, 0xf8c0a8, 0x4a3c78, sky);
    cloud_band(cr, -30, 110, 30, 0xf0b0a8, 0x3a3470, sky);
    // Low clouds over the afterglow, gold on their undersides.
    cloud_band(cr, 170, 350, 70, 0xf8d0a0, 0x7a5a8a, sky);
    // Swifts and a late rook heading home.
    for (int b = 0; b < 8; b++) {
        double bx = rng_real(r, 300, 780), by = rng_real(r, 160, 260), w = rng_real(r, 5, 9);
        cairo_move_to(cr, bx - w, by - w * 0.3);
        cairo_curve_to(cr, bx - w * 0.4, by - w * 0.6, bx - w * 0.1, by - w * 0.3, bx, by);
        cairo_curve_to(cr, bx + w * 0.1, by - w * 0.3, bx + w * 0.4, by - w * 0.6, bx + w, by - w * 0.3);
        stroke_hex(cr, 0x1a1428, 1.6);
    }
    // Far mountains against the afterglow, their snow still catching it.
    {
        std::vector<double> ridge;
        for (double x = 0; x <= 800; x += 4) {
            double h = 0;
            for (int k = 0; k < 7; k++) {
                double px = 40 + k * 125 + 30 * std::sin(k * 2.3), tall = 60 + 45 * std::fabs(std::sin(k * 1.7));
                h = std::fmax(h, tall * (1 - std::fabs(x - px) / (110 + 20 * std::cos(k))));
            }
            ridge.push_back(395 - h);
        }
        cairo_move_to(cr, 0, 600);
        for (size_t i = 0; i < ridge.size(); i++)
            cairo_line_to(cr, i * 4.0, ridge[i]);
        cairo_line_to(cr, 800, 600);
        cairo_close_path(cr);
        set_linear(cr, 0, 300, 0, 420, {{0, 0x6a5a8a}, {1, 0x4a3a62}});
        cairo_fill(cr);
        for (size_t i = 0; i + 1 < ridge.size(); i++)
            if (ridge[i] < 350) {
                double x = i * 4.0, depth = 350 - ridge[i];
                cairo_move_to(cr, x, ridge[i]);
                cairo_line_to(cr, x + 4, ridge[i + 1]);
                cairo_line_to(cr, x + 4, ridge[i + 1] + depth * 0.35 + 3 * std::sin(i * 1.7));
                cairo_line_to(cr, x, ridge[i] + depth * 0.35);
                cairo_close_path(cr);
                fill_hex(cr, ridge[i + 1] < ridge[i] ? 0xf0d0d8 : 0xb8a0c8);
            }
    }
    // Far hills in layers, each a little lighter with the haze of the glow.
    for (int layer = 0; layer < 2; layer++) {
        cairo_move_to(cr, 0, 600);
        for (double x = 0; x <= 800; x += 4)
            cairo_line_to(cr, x, 410 + layer * 30 - 40 * fractal_noise(x / (150.0 - layer * 50), layer, 4, 512 + layer));
        cairo_line_to(cr, 800, 600);
        cairo_close_path(cr);
        fill_hex(cr, layer ? 0x24142c : 0x3a2040);
        // Lights of a far village along the lower ridge.
        if (layer == 1)
            for (int k = 0; k < 26; k++) {
                double x = rng_real(r, 0, 340), y = 450 - 40 * fractal_noise(x / 100.0, 1, 4, 513) + rng_real(r, 2, 12);
                cairo_arc(cr, x, y, rng_real(r, 0.8, 1.8), 0, 2 * M_PI);
                fill_hex(cr, mix_hex(0xf8d070, 0xffffff, rng_real(r, 0, 0.5)));
            }
    }
    // Pines along the ridge.
    static const double pines[][2] = {{40, 170}, {95, 150}, {130, 140}, {720, 175}, {775, 200}, {690, 150}};
    for (const auto &p : pines)
        night_pine(cr, p[0], hill_line(p[0]) + 30, p[1], 0x24182a, 0xf09a8a);
    // The heath: dark ground under heather and grass, lit rose and gold.
    cairo_move_to(cr, 0, 600);
    for (double x = 0; x <= 800; x += 3)
        cairo_line_to(cr, x, hill_line(x));
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    set_linear(cr, 0, 360, 0, 600, {{0, 0x4a3040}, {1, 0x1a1220}});
    cairo_fill(cr);
    night_grass(cr, r, 350, 610, 2600, 0xd8a890, 0x2a1a2a, hill_line);
    // Clumps of heather in flower, their tops catching the glow of the sky.
    for (int k = 0; k < 240; k++) {
        double x = rng_real(r, -10, 810), top = hill_line(x), y = rng_real(r, top + 6, 610), s = 8 + (y - 360) * 0.1;
        path_ellipse(cr, x, y, s * 1.3, s * 0.6);
        fill_hex(cr, 0x120a12, 0.8);
        uint32_t bloom = hsv_hex(rng_real(r, 290, 340), rng_real(r, 0.4, 0.7), rng_real(r, 0.5, 0.95));
        for (int b = 0; b < 26; b++) {
            double a = rng_real(r, M_PI, 2 * M_PI), d = std::sqrt(rng_real(r, 0, 1));
            double bx = x + std::cos(a) * s * 1.2 * d, by = y + std::sin(a) * s * 0.9 * d;
            cairo_arc(cr, bx, by, 0.8 + s * 0.08, 0, 2 * M_PI);
            fill_hex(cr, mix_hex(scale_hex(bloom, 0.5), bloom, (y - by) / s + 0.3));
        }
    }
    // Boulders lit from above by the sky.
    for (int k = 0; k < 16; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, hill_line(x) + 25, 600), w = 10 + (y - 380) * 0.15;
        cairo_new_path(cr);
        for (int i = 0; i < 10; i++) {
            double a = M_PI + i * M_PI / 9, f = rng_real(r, 0.8, 1.1);
            cairo_line_to(cr, x + std::cos(a) * w * f, y + std::sin(a) * w * 0.7 * f);
        }
        cairo_close_path(cr);
        set_linear(cr, x, y - w * 0.7, x, y, {{0, 0xb8a0b0}, {0.4, 0x5a4a5a}, {1, 0x140e16}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x0a060a, 1.2);
        for (int c = 0; c < 3; c++) {
            double cx = x + rng_real(r, -0.6, 0.6) * w;
            cairo_move_to(cr, cx, y - w * 0.5);
            cairo_line_to(cr, cx + rng_real(r, -5, 5), y - w * 0.1);
            stroke_hex(cr, 0x1a121a, 1, 0.8);
        }
    }
    // The observatory on its knoll: a white dome with the slit open and the
    // telescope looking out, on a round stone drum.
    const double ox = 560, oy = hill_line(560) + 8;
    for (double y = oy - 110; y < oy; y += 12)
        for (double x = ox - 70 + ((int)((y - oy) / 12) % 2) * 9; x < ox + 70; x += 18) {
            path_rounded_rect(cr, x, y, 17, 11, 2);
            fill_outlined(cr, mix_hex(0x5a4a5a, 0x8a7a80, rng_real(r, 0, 1)), 0x1a141a, 1);
        }
    cairo_rectangle(cr, ox - 72, oy - 112, 144, 112);
    stroke_hex(cr, 0x1a141a, 1.5);
    cairo_arc(cr, ox, oy - 112, 80, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    set_radial(cr, ox - 30, oy - 170, 5, ox, oy - 112, 90, {{0, 0xf4eef0}, {0.6, 0xb0a4b8}, {1, 0x6a5a78}});
    cairo_fill_preserve(cr);
    set_hex(cr, 0x1a141a);
    cairo_stroke(cr);
    for (int k = 1; k < 6; k++) {
        double a = M_PI + k * M_PI / 6;
        cairo_move_to(cr, ox, oy - 192);
        cairo_curve_to(cr, ox + std::cos(a) * 40, oy - 190, ox + std::cos(a) * 80, oy - 150, ox + std::cos(a) * 80, oy - 112);
    }
    stroke_hex(cr, 0x5a4a68, 1, 0.6);
    double slit[] = {ox - 12, oy - 192, ox + 12, oy - 192, ox + 20, oy - 112, ox - 4, oy - 112};
    path_polygon(cr, slit, 4);
    fill_hex(cr, 0x0a0610);
    cairo_save(cr);
    cairo_translate(cr, ox + 4, oy - 140);
    cairo_rotate(cr, -1.1);
    path_rounded_rect(cr, 0, -9, 90, 18, 4);
    fill_outlined(cr, 0xd8d0e0, 0x1a141a, 1.5);
    cairo_rectangle(cr, 84, -11, 8, 22);
    fill_outlined(cr, 0x3a3044, 0x1a141a, 1);
    cairo_restore(cr);
    // A door ajar with warm light, and a keeper's cottage lower down.
    cairo_rectangle(cr, ox - 14, oy - 50, 28, 50);
    fill_outlined(cr, 0xf8c060, 0x1a141a, 2);
    cairo_rectangle(cr, ox - 14, oy - 50, 10, 50);
    fill_hex(cr, 0x4a2a1a);
    lit_window(cr, ox - 56, oy - 80, 16, 20);
    lit_window(cr, ox + 40, oy - 80, 16, 20);
    // A birch by the cottage, its bark pale against the dusk.
    {
        const double bx = 168, base = hill_line(168) + 28;
        cairo_move_to(cr, bx, base);
        cairo_curve_to(cr, bx + 6, base - 60, bx - 6, base - 110, bx + 4, base - 170);
        stroke_hex(cr, 0xe8e0dc, 7);
        for (int m = 0; m < 9; m++) {
            double my = base - 14 - m * 17;
            cairo_move_to(cr, bx - 3, my);
            cairo_line_to(cr, bx + 3, my - 2);
        }
        stroke_hex(cr, 0x2a2226, 2);
        for (int l = 0; l < 70; l++) {
            double a = rng_real(r, 0, 2 * M_PI), d = std::sqrt(rng_real(r, 0, 1));
            leaf(cr, bx + std::cos(a) * d * 42, base - 165 + std::sin(a) * d * 50, rng_real(r, 6, 9), rng_real(r, 0, 6.3),
                 mix_hex(0x8a9a3a, 0xe8b84a, rng_real(r, 0, 1)));
        }
    }
    const double hx = 250, hy = hill_line(250) + 30;
    double roof[] = {hx - 75, hy - 60, hx, hy - 110, hx + 75, hy - 60};
    cairo_rectangle(cr, hx - 60, hy - 62, 120, 62);
    fill_outlined(cr, 0x6a4a4a, 0x120c12, 1.5);
    for (double y = hy - 58; y < hy; y += 8) {
        cairo_move_to(cr, hx - 60, y);
        cairo_line_to(cr, hx + 60, y);
    }
    stroke_hex(cr, 0x241a22, 1);
    path_polygon(cr, roof, 3);
    fill_outlined(cr, 0x5a3a4a, 0x120c12, 1.5);
    for (int k = 0; k < 5; k++) {
        cairo_move_to(cr, hx - 70 + k * 7, hy - 62 - k * 9);
        cairo_line_to(cr, hx + 70 - k * 7, hy - 62 - k * 9);
    }
    set_hex(cr, 0x8a6a7a, 0.8);
    cairo_stroke(cr);
    // A lit dormer in the roof, a cat at its sill; moss on the west slope.
    double dormer[] = {hx - 34, hy - 66, hx - 34, hy - 84, hx - 22, hy - 96, hx - 10, hy - 84, hx - 10, hy - 66};
    path_polygon(cr, dormer, 5);
    fill_outlined(cr, 0x6a4a4a, 0x120c12, 1.2);
    lit_window(cr, hx - 28, hy - 84, 12, 14);
    path_ellipse(cr, hx - 22, hy - 72, 5, 3);
    fill_hex(cr, 0x1a1010);
    fill_disc(cr, hx - 18, hy - 75, 2.5, 0x1a1010);
    for (int m = 0; m < 9; m++)
        fill_disc(cr, hx - 62 + m * 6, hy - 64 - m * 3.5 + (m % 2) * 2, 3 + (m % 3), 0x5a7a4a);
    cairo_rectangle(cr, hx + 30, hy - 120, 14, 30);
    fill_outlined(cr, 0x3a2c36, 0x120c12, 1.2);
    lit_window(cr, hx - 45, hy - 45, 20, 22);
    lit_window(cr, hx + 22, hy - 45, 20, 22);
    // Smoke curling from the chimney across the stars.
    for (int k = 0; k < 14; k++) {
        path_ellipse(cr, hx + 37 + k * 7 + 6 * std::sin(k * 0.8), hy - 128 - k * 8, 6 + k * 1.2, 5 + k);
        fill_hex(cr, 0xb8a8c0, 0.18 - k * 0.01);
    }
    // The path of lamps winding up from the cottage to the dome.
    std::vector<double> path;
    for (int k = 0; k <= 12; k++) {
        double t = k / 12.0, x = hx + 60 + (ox - hx - 80) * t + 30 * std::sin(t * 5);
        path.push_back(x);
        path.push_back(hill_line(x) + 14 + 40 * (1 - t) * std::sin(t * 3.1));
    }
    cairo_move_to(cr, path[0], path[1]);
    for (size_t k = 2; k < path.size(); k += 2)
        cairo_line_to(cr, path[k], path[k + 1]);
    stroke_hex(cr, 0x8a7a70, 7);
    for (size_t k = 0; k < path.size(); k += 6) {
        double x = path[k] + 10, y = path[k + 1];
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - 26);
        stroke_hex(cr, 0x1a141a, 2);
        set_radial_rgba(cr, x, y - 28, 1, x, y - 28, 22, {{0, 1, 0.85, 0.5, 0.7}, {1, 1, 0.85, 0.5, 0}});
        cairo_arc(cr, x, y - 28, 22, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, x, y - 28, 3.5, 0, 2 * M_PI);
        fill_hex(cr, 0xfff0c0);
    }
    stargazer(cr, 440, 575);
    // The afterglow warms the west, the east is already cool.
    tint_across(cr, 30, -120, 0.0, 0.3);
    // The crescent moon, the old moon faint in its arms, and Venus.
    const double mx = 700, my = 80, mr = 22;
    fill_disc(cr, mx, my, mr, 0x4a4a80);
    cairo_arc(cr, mx, my, mr, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, mx + 9, my - 6, mr * 0.95, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_hex(cr, 0xfff4d0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_radial_rgba(cr, 230, 215, 0, 230, 215, 16, {{0, 1, 1, 0.95, 0.9}, {1, 1, 1, 0.9, 0}});
    cairo_arc(cr, 230, 215, 16, 0, 2 * M_PI);
    cairo_fill(cr);
    fill_disc(cr, 230, 215, 3, 0xffffff);
}

void night_campsite(cairo_t *cr, pic_rng &r)
{
    const double horizon = 300;
    // The sun going down behind the far hills under heaped clouds lit
    // gold from below, the whole sky given back by the lake.
    cairo_rectangle(cr, 0, 0, 800, horizon);
    set_linear(cr, 0, 0, 0, horizon, {{0, 0x2a3a7a}, {0.45, 0x8a5a9a}, {0.75, 0xf0907a}, {1, 0xf8d08a}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 800, horizon);
    cairo_clip(cr);
    const double sx = 300, sy = horizon - 60;
    set_radial_rgba(cr, sx, sy, 10, sx, sy, 380, {{0, 1, 0.9, 0.55, 0.7}, {1, 1, 0.6, 0.4, 0}});
    cairo_paint(cr);
    pic_rng sky = rng_make(2308);
    cloud_band(cr, -40, 150, 60, 0xf8c890, 0x5a3a6a, sky);
    cloud_band(cr, 100, 250, 60, 0xf8e0a0, 0x9a5a6a, sky);
    fill_disc(cr, sx, sy, 26, 0xfff0c0);
    set_radial_rgba(cr, sx, sy, 20, sx, sy, 60, {{0, 1, 0.95, 0.7, 0.8}, {1, 1, 0.8, 0.5, 0}});
    cairo_arc(cr, sx, sy, 60, 0, 2 * M_PI);
    cairo_fill(cr);
    // Geese flying home in a V.
    for (int g = 0; g < 15; g++) {
        bool second = g >= 9;
        int k = second ? g - 9 : g, mid = second ? 2 : 4;
        double gx = (second ? 360 : 650) + (k - mid) * (second ? 11 : 14), gy = (second ? 150 : 172) + std::abs(k - mid) * (second ? 7 : 9),
               w = second ? 5 : 6;
        cairo_move_to(cr, gx - w, gy - 2);
        cairo_curve_to(cr, gx - w * 0.4, gy - 5, gx - 1, gy - 3, gx, gy);
        cairo_curve_to(cr, gx + 1, gy - 3, gx + w * 0.4, gy - 5, gx + w, gy - 2);
        stroke_hex(cr, 0x2a1a30, 1.6);
    }
    // Hills behind the far shore, hazy in the low sun.
    cairo_move_to(cr, 0, horizon);
    for (double x = 0; x <= 800; x += 5)
        cairo_line_to(cr, x, horizon - 30 - 70 * std::exp(-std::pow((x - 120) / 160.0, 2)) - 45 * std::exp(-std::pow((x - 700) / 110.0, 2)) -
                                 8 * std::sin(x / 37.0));
    cairo_line_to(cr, 800, horizon);
    cairo_close_path(cr);
    set_linear(cr, 0, horizon - 110, 0, horizon, {{0, 0x8a5a7a}, {1, 0x4a3050}});
    cairo_fill_preserve(cr);
    // Fields on the hillsides in the last light, hedges between them, a
    // farm with a lit window and a chapel on the crest.
    cairo_save(cr);
    cairo_clip(cr);
    static const uint32_t fields[] = {0xc88a5a, 0x9a6a6a, 0xd8a86a, 0x7a5a6a, 0xb87a6a};
    for (int f = 0; f < 14; f++) {
        double y = horizon - 100 + f * 7;
        cairo_move_to(cr, -10, y + 20);
        cairo_curve_to(cr, 200, y - 10 + (f % 3) * 6, 500, y + 15, 810, y - 5);
        cairo_line_to(cr, 810, y + 3);
        cairo_curve_to(cr, 500, y + 22, 200, y - 3 + (f % 3) * 6, -10, y + 27);
        cairo_close_path(cr);
        fill_hex(cr, fields[f % 5], 0.55);
    }
    for (int hgt = 0; hgt < 10; hgt++) {
        double x0 = rng_real(r, 0, 800);
        cairo_move_to(cr, x0, horizon - 110);
        cairo_curve_to(cr, x0 + 10, horizon - 70, x0 - 10, horizon - 40, x0 + 5, horizon);
        stroke_hex(cr, 0x3a2a3a, 2, 0.7);
    }
    cairo_restore(cr);
    cairo_rectangle(cr, 90, horizon - 78, 26, 16);
    fill_outlined(cr, 0xd8b8a0, 0x3a2a30, 1);
    double farm_roof[] = {86, horizon - 78, 103, horizon - 90, 120, horizon - 78};
    path_polygon(cr, farm_roof, 3);
    fill_hex(cr, 0x8a3a2a);
    cairo_rectangle(cr, 96, horizon - 74, 5, 5);
    fill_hex(cr, 0xfff0a0);
    cairo_rectangle(cr, 150, horizon - 96, 12, 14);
    fill_outlined(cr, 0xe8d8c8, 0x3a2a30, 1);
    double chapel[] = {148, horizon - 96, 156, horizon - 118, 164, horizon - 96};
    path_polygon(cr, chapel, 3);
    fill_hex(cr, 0x5a3a4a);
    cairo_restore(cr);
    water_mirror(cr, horizon, 0x2a2050, 0.2, 2302);
    // The sun's path across the water.
    for (double y = horizon + 3; y < 470; y += rng_real(r, 2.5, 5)) {
        double w = (6 + (y - horizon) * 0.25) * rng_real(r, 0.3, 1.2), x = sx + rng_real(r, -1, 1) * (10 + (y - horizon) * 0.2);
        cairo_move_to(cr, x - w, y);
        cairo_line_to(cr, x + w, y);
        stroke_hex(cr, 0xf8f0d0, 1.5, 0.7);
    }
    // The far shore: a forest of pines and its dark reflection.
    // The far shore: pines and birches turning gold and red, and their
    // reflections.
    pic_rng trees = rng_make(2303);
    static const uint32_t autumn[] = {0xc8602a, 0xe8a03a, 0x9a3a2a, 0xd8c04a, 0x6a8a3a};
    for (double x = -10; x < 820; x += rng_real(trees, 10, 26)) {
        double grove = fractal_noise(x / 120.0, 0, 3, 2304);
        double h = rng_real(trees, 18, 40) + 40 * (0.5 + 0.5 * grove);
        bool pine = grove > 0.1 || rng_int(trees, 0, 2) == 0;
        uint32_t crown = autumn[rng_int(trees, 0, 4)];
        for (int side = 0; side < 2; side++) {
            cairo_save(cr);
            cairo_push_group(cr);
            if (side) {
                cairo_translate(cr, 0, 2 * horizon + 4);
                cairo_scale(cr, 1, -1);
            }
            if (pine)
                night_pine(cr, x, horizon + 2, h, 0x1a2a2a, 0xe8a070);
            else {
                cairo_move_to(cr, x, horizon + 2);
                cairo_line_to(cr, x, horizon - h * 0.4);
                stroke_hex(cr, 0x3a2a2a, 2);
                for (int b = 0; b < 6; b++) {
                    double a = b * 1.05, d = h * 0.18;
                    fill_disc(cr, x + std::cos(a) * d, horizon - h * 0.6 + std::sin(a) * d * 0.8, h * 0.2, b % 2 ? crown : scale_hex(crown, 1.25));
                }
            }
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, side ? 0.6 : 1);
            cairo_restore(cr);
        }
    }
    // Light ripples drawn across the still water.
    for (int k = 0; k < 700; k++) {
        double y = rng_real(r, horizon + 3, 560), x = rng_real(r, 0, 800), w = 5 + (y - horizon) * 0.12;
        cairo_move_to(cr, x - w, y);
        cairo_line_to(cr, x + w, y);
        stroke_hex(cr, k % 3 ? mix_hex(0xe8a0a0, 0xf8e0b0, rng_real(r, 0, 0.6)) : 0x3a2048, 1 + (y - horizon) * 0.006, 0.55);
    }
    // An island with a lone pine and a jetty on the left, a swan pair, a
    // heron in the shallows, reeds along the shore.
    path_ellipse(cr, 640, 336, 70, 10);
    fill_hex(cr, 0x3a2a30);
    night_pine(cr, 640, 334, 70, 0x1a2a2a, 0xe8a070);
    path_ellipse(cr, 600, 334, 16, 12);
    fill_hex(cr, 0x5a4a4a);
    for (double px = 10; px < 240; px += 38) {
        cairo_move_to(cr, px, 380);
        cairo_line_to(cr, px, 410 - px * 0.05);
    }
    stroke_hex(cr, 0x2a1a14, 4);
    double deck[] = {0, 372, 240, 384, 240, 390, 0, 382};
    path_polygon(cr, deck, 4);
    fill_outlined(cr, 0x8a5a3a, 0x2a1a10, 1.2);
    for (double px = 8; px < 240; px += 10) {
        cairo_move_to(cr, px, 373 + px * 0.05);
        cairo_line_to(cr, px, 383 + px * 0.05);
    }
    stroke_hex(cr, 0x5a3a24, 0.8);
    // Someone fishing from its end, the line out across the water.
    path_rounded_rect(cr, 214, 348, 16, 30, 5);
    fill_outlined(cr, 0x3a6a9a, 0x1a1a2a, 1);
    fill_disc(cr, 222, 342, 7, 0xd8a070);
    cairo_arc(cr, 222, 340, 8, M_PI, 2 * M_PI);
    fill_hex(cr, 0xc83a2a);
    cairo_move_to(cr, 226, 360);
    cairo_line_to(cr, 300, 320);
    stroke_hex(cr, 0x2a1a10, 2);
    cairo_move_to(cr, 300, 320);
    cairo_curve_to(cr, 320, 340, 330, 380, 336, 400);
    stroke_hex(cr, 0xf8f0e0, 0.8, 0.8);
    fill_disc(cr, 336, 401, 2.5, 0xe8302a);
    // A rowing boat far out, two aboard, its wake spreading behind.
    for (int k = 0; k < 5; k++) {
        cairo_move_to(cr, 520 - k * 4, 318 + k * 0.5);
        cairo_line_to(cr, 560 + k * 22, 314 - k * 3);
        cairo_move_to(cr, 520 - k * 4, 322 + k * 0.5);
        cairo_line_to(cr, 560 + k * 22, 326 + k * 3);
    }
    stroke_hex(cr, 0xf8d8c0, 1, 0.5);
    double rowing[] = {424, 312, 520, 312, 508, 324, 434, 324};
    path_polygon(cr, rowing, 4);
    fill_outlined(cr, 0x2a5a8a, 0x1a1a2a, 1.2);
    for (int p = 0; p < 2; p++) {
        double px = 450 + p * 40;
        path_rounded_rect(cr, px - 6, 290, 12, 22, 4);
        fill_outlined(cr, p ? 0xe8c83a : 0xd84a3a, 0x1a1a2a, 1);
        fill_disc(cr, px, 285, 5.5, 0xd8a070);
    }
    cairo_move_to(cr, 440, 300);
    cairo_line_to(cr, 412, 330);
    cairo_move_to(cr, 460, 300);
    cairo_line_to(cr, 488, 332);
    stroke_hex(cr, 0xc8a070, 2);
    for (int sw = 0; sw < 2; sw++) {
        double wx = 430 + sw * 46, wy = 392 + sw * 6;
        path_ellipse(cr, wx, wy, 18, 7);
        fill_outlined(cr, 0xf8f4f0, 0x5a4a5a, 1);
        cairo_move_to(cr, wx + 12, wy - 2);
        cairo_curve_to(cr, wx + 20, wy - 10, wx + 10, wy - 22, wx + 16, wy - 26);
        stroke_hex(cr, 0xf8f4f0, 3.5);
        path_ellipse(cr, wx + 19, wy - 26, 4, 2.5);
        fill_hex(cr, 0xe87a2a);
    }
    cairo_move_to(cr, 760, 430);
    cairo_line_to(cr, 756, 400);
    cairo_move_to(cr, 766, 430);
    cairo_line_to(cr, 764, 400);
    stroke_hex(cr, 0x3a3a4a, 2);
    path_ellipse(cr, 760, 390, 12, 9);
    fill_outlined(cr, 0x8a94a8, 0x2a2a3a, 1);
    cairo_move_to(cr, 768, 386);
    cairo_curve_to(cr, 774, 370, 764, 360, 770, 352);
    stroke_hex(cr, 0x9aa4b8, 3);
    cairo_move_to(cr, 772, 352);
    cairo_line_to(cr, 786, 356);
    stroke_hex(cr, 0xe8c83a, 2);
    for (int k = 0; k < 60; k++) {
        double rx = k < 30 ? rng_real(r, 250, 360) : rng_real(r, 680, 800), ry = shore_line(rx) + 4, h = rng_real(r, 25, 60);
        cairo_move_to(cr, rx, ry);
        cairo_curve_to(cr, rx, ry - h * 0.5, rx + rng_real(r, -6, 6), ry - h * 0.8, rx + rng_real(r, -10, 10), ry - h);
        stroke_hex(cr, mix_hex(0x4a5a2a, 0xa89a4a, rng_real(r, 0, 1)), 1.6);
        if (k % 5 == 0) {
            path_ellipse(cr, rx + 1, ry - h * 0.85, 2.5, 7);
            fill_hex(cr, 0x5a3a1a);
        }
    }
    // The near shore of pebbles and grass, lit by the fire.
    const double fx = 420, fy = 530;
    cairo_move_to(cr, 0, 600);
    for (double x = 0; x <= 800; x += 4)
        cairo_line_to(cr, x, shore_line(x));
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    fill_hex(cr, 0x1a1410);
    for (int k = 0; k < 900; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, shore_line(x), 605), s = (2 + (y - 460) * 0.05) * rng_real(r, 0.7, 1.5);
        double lit = std::fmax(0.0, 1 - std::hypot(x - fx, (y - fy) * 1.6) / 330);
        uint32_t stone = mix_hex(mix_hex(0x2a2838, 0x8a84a8, rng_real(r, 0, 1)), 0xe89a50, lit * 0.8);
        path_ellipse(cr, x, y, s * 1.3, s * 0.75);
        fill_hex(cr, scale_hex(stone, 0.4));
        path_ellipse(cr, x - s * 0.15, y - s * 0.15, s * 1.1, s * 0.55);
        fill_hex(cr, stone);
    }
    double (*shore)(double) = shore_line;
    night_grass(cr, r, 460, 610, 1500, 0x6a7a4a, 0x101810, shore);
    // The fire's glow over everything near it.
    set_radial_rgba(cr, fx, fy - 20, 5, fx, fy - 20, 300, {{0, 1, 0.6, 0.2, 0.55}, {1, 1, 0.5, 0.2, 0}});
    cairo_rectangle(cr, 0, 440, 800, 160);
    cairo_fill(cr);
    // Two tents glowing from a lantern inside, a canoe drawn up, a log seat.
    struct tent { double x, base, w, h; uint32_t cloth; };
    const tent tents[] = {{200, 520, 170, 120, 0xe8742a}, {640, 515, 150, 105, 0x3a8a5a}};
    for (const tent &t : tents) {
        double pts[] = {t.x - t.w / 2, t.base, t.x, t.base - t.h, t.x + t.w / 2, t.base};
        path_polygon(cr, pts, 3);
        set_radial(cr, t.x, t.base - t.h * 0.3, 5, t.x, t.base - t.h * 0.3, t.w * 0.7, {{0, mix_hex(t.cloth, 0xfff0c0, 0.6)}, {1, t.cloth, 0.55}});
        cairo_fill(cr);
        for (int k = 1; k < 5; k++) {
            cairo_move_to(cr, t.x, t.base - t.h);
            cairo_line_to(cr, t.x - t.w / 2 + k * t.w / 5, t.base);
        }
        stroke_hex(cr, scale_hex(t.cloth, 0.5), 1.2, 0.5);
        double door[] = {t.x - t.w * 0.14, t.base, t.x, t.base - t.h * 0.6, t.x + t.w * 0.14, t.base};
        path_polygon(cr, door, 3);
        fill_hex(cr, 0xfff0b0);
        double flap[] = {t.x, t.base - t.h * 0.6, t.x + t.w * 0.14, t.base, t.x + t.w * 0.24, t.base - 4};
        path_polygon(cr, flap, 3);
        fill_hex(cr, scale_hex(t.cloth, 0.7));
        path_polygon(cr, pts, 3);
        stroke_hex(cr, 0x1a0a08, 1.5);
        cairo_move_to(cr, t.x, t.base - t.h);
        cairo_line_to(cr, t.x - t.w * 0.75, t.base + 6);
        cairo_move_to(cr, t.x, t.base - t.h);
        cairo_line_to(cr, t.x + t.w * 0.75, t.base + 6);
        stroke_hex(cr, 0xb8a890, 0.8, 0.6);
    }
    // The canoe, its paddle across the thwarts.
    cairo_move_to(cr, 470, 462);
    cairo_curve_to(cr, 500, 494, 600, 498, 640, 468);
    cairo_curve_to(cr, 600, 474, 510, 474, 470, 462);
    fill_outlined(cr, 0xc85a2a, 0x2a0a04, 1.5);
    cairo_move_to(cr, 470, 462);
    cairo_curve_to(cr, 510, 474, 600, 474, 640, 468);
    cairo_curve_to(cr, 600, 466, 510, 464, 470, 462);
    fill_outlined(cr, 0x3a1a0a, 0x2a0a04, 1);
    for (double tx : {520.0, 590.0}) {
        cairo_move_to(cr, tx, 466);
        cairo_line_to(cr, tx + 3, 472);
    }
    stroke_hex(cr, 0xc8a070, 3);
    cairo_move_to(cr, 500, 480);
    cairo_line_to(cr, 620, 458);
    stroke_hex(cr, 0xd8b080, 3);
    path_ellipse(cr, 625, 457, 10, 4);
    fill_hex(cr, 0xd8b080);
    path_rounded_rect(cr, 460, 565, 130, 22, 10);
    fill_outlined(cr, 0x6a4a30, 0x1a0e08, 1.5);
    for (int k = 0; k < 6; k++) {
        cairo_move_to(cr, 470 + k * 18, 570);
        cairo_line_to(cr, 485 + k * 18, 572);
    }
    stroke_hex(cr, 0x3a2818, 1.2);
    path_ellipse(cr, 585, 576, 6, 10);
    fill_outlined(cr, 0xc8a070, 0x1a0e08, 1);
    // The campfire: a ring of stones, crossed logs, flames and sparks.
    for (int k = 0; k < 10; k++) {
        double a = k * 2 * M_PI / 10;
        path_ellipse(cr, fx + std::cos(a) * 34, fy + std::sin(a) * 12, 10, 7);
        fill_outlined(cr, mix_hex(0x6a5a58, 0xe8a060, 0.3 + 0.3 * std::sin(a)), 0x1a1010, 1);
    }
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, fx - 26 * k, fy + 4);
        cairo_line_to(cr, fx + 20 * k, fy - 12);
        stroke_hex(cr, 0x4a2a18, 8);
    }
    const uint32_t flames[] = {0xd83a10, 0xf07a18, 0xf8c040, 0xfff0a0};
    for (int layer = 0; layer < 4; layer++)
        for (int k = 0; k < 5 - layer; k++) {
            double w = 16 - layer * 3.5, h = 70 - layer * 14, x = fx + (k - (4 - layer) / 2.0) * (10 - layer * 2) + rng_real(r, -3, 3);
            cairo_move_to(cr, x - w, fy - 4);
            cairo_curve_to(cr, x - w, fy - h * 0.5, x + rng_real(r, -8, 8), fy - h * 0.7, x + rng_real(r, -4, 4), fy - h * rng_real(r, 0.8, 1.1));
            cairo_curve_to(cr, x + w * 0.6, fy - h * 0.5, x + w, fy - h * 0.3, x + w, fy - 4);
            cairo_close_path(cr);
            fill_hex(cr, flames[layer], 0.9);
        }
    // A kettle on a hook over the fire, firewood stacked by it, and
    // fireflies over the grass.
    cairo_move_to(cr, fx - 40, fy + 4);
    cairo_line_to(cr, fx - 30, fy - 90);
    cairo_line_to(cr, fx + 10, fy - 90);
    cairo_line_to(cr, fx + 10, fy - 70);
    stroke_hex(cr, 0x3a3030, 3);
    path_ellipse(cr, fx + 10, fy - 58, 14, 12);
    fill_outlined(cr, 0x5a6068, 0x101010, 1.5);
    cairo_arc(cr, fx + 10, fy - 62, 14, M_PI * 1.1, M_PI * 1.9);
    stroke_hex(cr, 0xd8e0e8, 2, 0.6);
    for (int k = 0; k < 7; k++) {
        double lx = 300 + (k % 4) * 14 + (k / 4) * 7, ly = 540 - (k / 4) * 12;
        path_ellipse(cr, lx, ly, 7, 6);
        fill_outlined(cr, 0x7a5234, 0x1a0e08, 1.2);
        path_ellipse(cr, lx, ly, 3.5, 3);
        fill_hex(cr, 0xd8b07a);
    }
    for (int k = 0; k < 40; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, 440, 600);
        set_radial_rgba(cr, x, y, 0, x, y, 8, {{0, 0.85, 1, 0.4, 0.8}, {1, 0.85, 1, 0.4, 0}});
        cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    for (int k = 0; k < 60; k++) {
        double x = fx + rng_real(r, -40, 40) + rng_real(r, 0, 1) * rng_real(r, -80, 80), y = fy - rng_real(r, 60, 260);
        cairo_arc(cr, x, y, rng_real(r, 0.8, 2.2), 0, 2 * M_PI);
        fill_hex(cr, mix_hex(0xffd060, 0xff7020, rng_real(r, 0, 1)), rng_real(r, 0.5, 1));
    }
    // The low sun warms the west of the picture; the east lies in cool shade.
    tint_across(cr, 40, -100, 0.0, 0.28);
}

} // namespace grafika
