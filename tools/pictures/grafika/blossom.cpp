// Cherry blossom time by a river in spring: the banks under clouds of pink
// blossom, a red bridge, a temple roof beyond, rowing boats among drifting
// petals, and families picnicking under the trees.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

void disc(cairo_t *cr, double x, double y, double r, uint32_t c, double alpha = 1)
{
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fill_hex(cr, c, alpha);
}

// One five-petalled flower of the cherry, about s across.
void blossom(cairo_t *cr, double x, double y, double s, uint32_t c, double turn)
{
    for (int p = 0; p < 5; p++) {
        double a = turn + p * 2 * M_PI / 5;
        path_ellipse_turned(cr, x + std::cos(a) * s * 0.3, y + std::sin(a) * s * 0.3, s * 0.3, s * 0.22, a);
        fill_hex(cr, mix_hex(c, 0xffffff, (p % 2) * 0.25));
    }
    disc(cr, x, y, s * 0.1, 0xd8406a);
}

// A cloud of blossom round (x, y) of radius rad: dark twigs, then clusters
// of flowers from deep pink in the shade to nearly white in the light.
void blossom_cloud(cairo_t *cr, double x, double y, double rad, uint32_t shade, uint32_t light, pic_rng &r)
{
    for (int t = 0; t < 8; t++) {
        double a = rng_real(r, 0, 2 * M_PI);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * rad * 0.9, y + std::sin(a) * rad * 0.7);
        stroke_hex(cr, 0x3a2420, 2);
    }
    // Clusters rather than an even spread, so the twigs and the sky show
    // between them; each cluster shaded on its underside.
    int clusters = (int)(rad / 6) + 3;
    for (int c = 0; c < clusters; c++) {
        double a = rng_real(r, 0, 2 * M_PI), d = rad * std::sqrt(rng_real(r, 0, 1));
        double cx = x + std::cos(a) * d, cy = y + std::sin(a) * d * 0.75, cr_ = rad * rng_real(r, 0.22, 0.4);
        path_ellipse(cr, cx, cy + cr_ * 0.2, cr_, cr_ * 0.8);
        fill_hex(cr, shade, 0.9);
        int count = (int)(cr_ * cr_ / 18);
        for (int k = 0; k < count; k++) {
            double b = rng_real(r, 0, 2 * M_PI), e = cr_ * std::sqrt(rng_real(r, 0, 1));
            double bx = cx + std::cos(b) * e, by = cy + std::sin(b) * e * 0.8;
            double lit = 0.55 - 0.6 * (by - cy) / cr_ + 0.2 * (bx - cx) / cr_;
            blossom(cr, bx, by, rng_real(r, 7, 12), mix_hex(shade, light, std::fmin(1.0, std::fmax(0.0, lit))),
                    rng_real(r, 0, 1));
        }
    }
}

// A cherry tree: a dark, crooked trunk and branches, each branch ending in a cloud.
void cherry_tree(cairo_t *cr, double x, double base, double h, bool lean_left, int kind, pic_rng &r)
{
    // Three kinds side by side: white Yoshino, pale pink, and deep Kanzan.
    static const uint32_t shades[] = {0xa87890, 0xd87a98, 0x9a3a62}, lights[] = {0xffffff, 0xffe0ea, 0xffb0c8};
    double lean = lean_left ? -1 : 1;
    double top_x = x + lean * h * 0.15, top_y = base - h * 0.55;
    cairo_move_to(cr, x - h * 0.05, base);
    cairo_curve_to(cr, x - h * 0.03, base - h * 0.2, top_x - h * 0.06, top_y + h * 0.1, top_x - h * 0.02, top_y);
    cairo_line_to(cr, top_x + h * 0.02, top_y);
    cairo_curve_to(cr, top_x + h * 0.04, top_y + h * 0.1, x + h * 0.04, base - h * 0.2, x + h * 0.06, base);
    cairo_close_path(cr);
    fill_hex(cr, 0x3a2822);
    double ends[5][2];
    for (int b = 0; b < 5; b++) {
        double a = -M_PI / 2 + (b - 2) * 0.55 + rng_real(r, -0.15, 0.15);
        ends[b][0] = top_x + std::cos(a) * h * rng_real(r, 0.35, 0.5);
        ends[b][1] = top_y + std::sin(a) * h * rng_real(r, 0.3, 0.42);
        cairo_move_to(cr, top_x, top_y);
        cairo_curve_to(cr, top_x + (ends[b][0] - top_x) * 0.3, top_y - h * 0.05, ends[b][0], ends[b][1] + h * 0.08, ends[b][0],
                       ends[b][1]);
        stroke_hex(cr, 0x3a2822, h * 0.025);
    }
    for (int b = 0; b < 5; b++)
        blossom_cloud(cr, ends[b][0], ends[b][1], h * rng_real(r, 0.2, 0.28), shades[kind % 3], lights[kind % 3], r);
}

// Someone sitting on a picnic mat, knees drawn up: a coat of colour, arms,
// a face and dark hair, s high.
void picnicker(cairo_t *cr, double x, double y, double s, pic_rng &r)
{
    uint32_t coat = hsv_hex(rng_real(r, 0, 360), 0.6, rng_real(r, 0.6, 0.95));
    double body[] = {x - s * 0.32, y, x - s * 0.2, y - s * 0.78, x + s * 0.2, y - s * 0.78, x + s * 0.38, y};
    path_polygon(cr, body, 4);
    fill_outlined(cr, coat, scale_hex(coat, 0.5), s * 0.03 + 0.5);
    path_ellipse(cr, x + s * 0.3, y - s * 0.12, s * 0.22, s * 0.14);
    fill_outlined(cr, scale_hex(coat, 0.8), scale_hex(coat, 0.5), s * 0.03 + 0.5);
    cairo_move_to(cr, x - s * 0.16, y - s * 0.64);
    cairo_line_to(cr, x + s * 0.26, y - s * 0.3);
    stroke_hex(cr, scale_hex(coat, 0.85), s * 0.12);
    disc(cr, x + s * 0.28, y - s * 0.3, s * 0.07, 0xf0c8a0);
    disc(cr, x, y - s * 0.95, s * 0.2, 0xf0c8a0);
    cairo_arc(cr, x, y - s * 0.99, s * 0.21, M_PI * 0.9, M_PI * 2.1);
    fill_hex(cr, 0x1a1410);
    disc(cr, x - s * 0.05, y - s * 1.16, s * 0.09, 0x1a1410);
    disc(cr, x + s * 0.07, y - s * 0.92, s * 0.025, 0x1a1410);
}

} // namespace

void cherry_blossom(cairo_t *cr, pic_rng &r)
{
    const double far_bank = 300, near_bank = 440;
    // A soft spring sky, and hills in haze far off.
    cairo_rectangle(cr, 0, 0, 800, far_bank);
    set_linear(cr, 0, 0, 800, far_bank, {{0, 0x9ac8e8}, {1, 0xf4eef0}});
    cairo_fill(cr);
    cairo_move_to(cr, 0, 230);
    for (int x = 0; x <= 800; x += 10)
        cairo_line_to(cr, x, 210 - 40 * std::sin(x / 190.0 + 1) - 10 * std::sin(x / 50.0));
    cairo_line_to(cr, 800, far_bank);
    cairo_line_to(cr, 0, far_bank);
    cairo_close_path(cr);
    fill_hex(cr, 0xa8b8c8);
    // The temple on the far bank: a pagoda of five roofs and a hall.
    double px = 560;
    for (int k = 0; k < 5; k++) {
        double w = 54 - k * 8, y = 270 - k * 30;
        cairo_rectangle(cr, px - w * 0.5, y - 22, w, 22);
        fill_outlined(cr, 0xc8402a, 0x3a1008, 1);
        cairo_move_to(cr, px - w - 8, y - 18);
        cairo_curve_to(cr, px - w * 0.6, y - 24, px - w * 0.4, y - 30, px - w * 0.3, y - 34);
        cairo_line_to(cr, px + w * 0.3, y - 34);
        cairo_curve_to(cr, px + w * 0.4, y - 30, px + w * 0.6, y - 24, px + w + 8, y - 18);
        cairo_close_path(cr);
        fill_outlined(cr, 0x3a3a44, 0x101014, 1);
    }
    cairo_move_to(cr, px, 116);
    cairo_line_to(cr, px, 80);
    stroke_hex(cr, 0xd8b040, 3);
    // Dark pines on the hill behind, and the festival's stalls along the bank,
    // their awnings striped and a string of paper lanterns over them.
    for (int k = 0; k < 16; k++) {
        double tx = k * 52 + rng_real(r, -10, 10), th = rng_real(r, 40, 80);
        for (int t = 0; t < 3; t++) {
            double ty = far_bank - 12 - t * th * 0.28, w = th * (0.3 - t * 0.07);
            path_ellipse(cr, tx, ty - th * 0.3, w, th * 0.14);
            fill_hex(cr, mix_hex(0x2a4a3a, 0x4a6a4a, rng_real(r, 0, 1)));
        }
    }
    static const uint32_t awnings[] = {0xd8302a, 0x3a6ab8, 0xf0a020, 0x2a8a4a};
    for (int k = 0; k < 10; k++) {
        double sx = k * 84 + rng_real(r, -10, 10), sw = rng_real(r, 44, 64);
        cairo_rectangle(cr, sx, far_bank - 34, sw, 24);
        fill_outlined(cr, 0xf4ecd8, 0x3a2a1a, 1);
        for (int st = 0; st < 5; st++) {
            cairo_rectangle(cr, sx - 3 + st * (sw + 6) / 5, far_bank - 44, (sw + 6) / 10, 12);
            fill_hex(cr, awnings[k % 4]);
        }
        cairo_rectangle(cr, sx - 3, far_bank - 44, sw + 6, 12);
        stroke_hex(cr, 0x3a2a1a, 1);
        for (int g = 0; g < 4; g++) {
            cairo_arc(cr, sx + 8 + g * (sw - 16) / 3, far_bank - 22, 3.5, 0, 2 * M_PI);
            fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.7, 0.9));
        }
    }
    cairo_move_to(cr, 0, far_bank - 70);
    for (int x = 0; x <= 800; x += 40)
        cairo_line_to(cr, x, far_bank - 70 + 8 * std::sin(x / 40.0 * M_PI));
    stroke_hex(cr, 0x2a2a2a, 1);
    for (int l = 0; l < 26; l++) {
        double lx = 16 + l * 31, ly = far_bank - 70 + 8 * std::sin(lx / 40.0 * M_PI) + 6;
        path_ellipse(cr, lx, ly, 4.5, 6);
        fill_outlined(cr, l % 3 ? 0xe8402a : 0xf8f0e0, 0x3a1a10, 0.8);
    }
    // The far bank: cherry trees along it and the families under them.
    cairo_rectangle(cr, 0, far_bank - 12, 800, 24);
    fill_hex(cr, 0x7aa05a);
    for (int k = 0; k < 9; k++) {
        double tx = 20 + k * 95 + rng_real(r, -20, 20);
        if (tx > 500 && tx < 620)
            continue; // the temple stands in the gap
        cherry_tree(cr, tx, far_bank, rng_real(r, 130, 170), k % 2, k, r);
    }
    for (int k = 0; k < 14; k++) {
        double mx = rng_real(r, 0, 780);
        cairo_rectangle(cr, mx, far_bank - 6, rng_real(r, 30, 50), 8);
        fill_hex(cr, k % 2 ? 0x3a6ab8 : 0xd8302a);
        for (int p = 0; p < 3; p++)
            picnicker(cr, mx + 8 + p * 12, far_bank, 12, r);
    }
    // The river running past, its current drawn in light streaks and the
    // fallen petals drifting on it in rafts, then boats and loose petals.
    {
        pic_rng river = rng_make(709);
        double top = far_bank + 12;
        set_linear(cr, 0, top, 0, near_bank + 20, {{0, 0x8ab8d0}, {0.4, 0x5a8ab0}, {1, 0x3a6a94}});
        cairo_rectangle(cr, 0, top, picture_width, picture_height - top);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, top, picture_width, 4);
        fill_hex(cr, 0x2a4a3a, 0.5);
        for (int k = 0; k < 48; k++) {
            double rx = rng_real(river, -40, 840), ry = rng_real(river, top + 10, near_bank), len = rng_real(river, 40, 110);
            double d = (ry - top) / (near_bank - top);
            path_ellipse_turned(cr, rx, ry, len * (0.6 + 0.6 * d), 4 + 8 * d, rng_real(river, -0.08, 0.08));
            fill_hex(cr, mix_hex(0xf8d0dc, 0xfff4f4, rng_real(river, 0, 1)), 0.55);
        }
        for (int k = 0; k < 160; k++) {
            double sx = rng_real(river, -40, 840), sy = rng_real(river, top + 4, near_bank + 10), len = rng_real(river, 20, 80);
            double d = (sy - top) / (near_bank - top);
            cairo_move_to(cr, sx, sy);
            cairo_curve_to(cr, sx + len * 0.3, sy - 1.5, sx + len * 0.7, sy + 1.5, sx + len * (0.6 + 0.8 * d), sy);
            stroke_hex(cr, k % 3 ? 0xe8f6fc : 0x1e4a70, 1 + 1.6 * d, 0.7);
        }
    }
    for (int k = 0; k < 500; k++) {
        double fx = rng_real(r, 0, 800), fy = rng_real(r, far_bank + 14, near_bank);
        path_ellipse_turned(cr, fx, fy, 2.5, 1.5, rng_real(r, 0, 3));
        fill_hex(cr, mix_hex(0xf8c0d0, 0xffffff, rng_real(r, 0, 1)), 0.9);
    }
    for (int b = 0; b < 3; b++) {
        double bx = 140 + b * 250, by = 360 + (b % 2) * 40;
        cairo_move_to(cr, bx - 40, by - 8);
        cairo_line_to(cr, bx + 40, by - 8);
        cairo_curve_to(cr, bx + 30, by + 6, bx - 30, by + 6, bx - 40, by - 8);
        fill_outlined(cr, b == 1 ? 0x3a8ad8 : 0xf0e8d8, 0x2a1a14, 1.5);
        picnicker(cr, bx - 10, by - 6, 16, r);
        picnicker(cr, bx + 14, by - 6, 14, r);
        cairo_move_to(cr, bx - 24, by - 14);
        cairo_line_to(cr, bx - 44, by + 4);
        stroke_hex(cr, 0x8a5a2a, 2);
    }
    // The red bridge arching over the river on the left.
    cairo_move_to(cr, -20, 420);
    cairo_curve_to(cr, 60, 300, 240, 300, 320, 420);
    cairo_line_to(cr, 300, 420);
    cairo_curve_to(cr, 230, 322, 70, 322, 0, 420);
    cairo_close_path(cr);
    fill_outlined(cr, 0xd8302a, 0x4a0a08, 1.5);
    for (int p = 0; p < 11; p++) {
        double t = p / 10.0, bx = -20 + t * 340;
        double by = 420 - 4 * 90 * t * (1 - t) * 1.1;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx, by - 22);
        stroke_hex(cr, 0xd8302a, 4);
    }
    cairo_move_to(cr, -20, 398);
    cairo_curve_to(cr, 60, 278, 240, 278, 320, 398);
    stroke_hex(cr, 0xd8302a, 5);
    // The near bank: grass and stones, fallen petals, a lantern and a tree
    // whose branches frame the picture overhead.
    cairo_move_to(cr, 0, 600);
    for (int x = 0; x <= 800; x += 10)
        cairo_line_to(cr, x, near_bank + 10 * std::sin(x / 90.0));
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    fill_hex(cr, 0x8ab860);
    for (int k = 0; k < 30; k++) {
        double sx = rng_real(r, 0, 800), sy = near_bank + rng_real(r, 0, 14);
        path_ellipse(cr, sx, sy, rng_real(r, 10, 24), rng_real(r, 5, 9));
        fill_outlined(cr, mix_hex(0x8a8a8a, 0xb8b0a8, rng_real(r, 0, 1)), 0x3a3a3a, 1);
    }
    // Pools of shade under the blossom, and sun between them.
    {
        int stride;
        uint32_t *px = pixels_begin(cr, &stride);
        for (int yy = (int)near_bank - 10; yy < picture_height; yy++)
            for (int xx = 0; xx < picture_width; xx++) {
                double n = fractal_noise(xx / 120.0 + 5, yy / 60.0, 3, 703);
                double k = 1 - 0.4 * std::fmin(1.0, std::fmax(0.0, n * 3 + 0.1));
                uint32_t &p = px[yy * stride + xx];
                if (yy >= near_bank + 10 * std::sin(xx / 90.0))
                    p = 0xff000000u | scale_hex(p & 0xffffff, k);
            }
        pixels_end(cr);
    }
    for (int k = 0; k < 900; k++) {
        double fx = rng_real(r, 0, 800), fy = rng_real(r, near_bank + 10, 600);
        path_ellipse_turned(cr, fx, fy, 3, 1.8, rng_real(r, 0, 3));
        fill_hex(cr, mix_hex(0xf8b0c8, 0xffffff, rng_real(r, 0, 1)), 0.85);
    }
    for (int k = 0; k < 60; k++) {
        double gx = rng_real(r, 0, 800), gy = rng_real(r, near_bank + 20, 600);
        for (int b = -1; b <= 1; b++) {
            cairo_move_to(cr, gx, gy);
            cairo_rel_line_to(cr, b * 4, -rng_real(r, 8, 16));
        }
        stroke_hex(cr, 0x4a7a3a, 1.5);
    }
    // A stone lantern on the bank.
    cairo_rectangle(cr, 600, 500, 16, 50);
    fill_outlined(cr, 0x9a9a92, 0x3a3a3a, 1.5);
    cairo_rectangle(cr, 588, 470, 40, 30);
    fill_outlined(cr, 0xa8a8a0, 0x3a3a3a, 1.5);
    cairo_rectangle(cr, 598, 478, 20, 14);
    fill_hex(cr, 0xf8d070);
    double cap[] = {578, 472, 608, 452, 638, 472};
    path_polygon(cr, cap, 3);
    fill_outlined(cr, 0x8a8a82, 0x3a3a3a, 1.5);
    // More families on their mats across the lawn, and a path of stepping stones.
    for (int k = 0; k < 7; k++) {
        double sx = 330 + k * 60 + rng_real(r, -10, 10), sy = 470 + (k % 3) * 40 + k * 6;
        path_ellipse(cr, sx, sy, 22, 9);
        fill_outlined(cr, mix_hex(0x9a9a92, 0xc8c0b8, rng_real(r, 0, 1)), 0x4a4a44, 1.2);
    }
    static const double mats[][3] = {{420, 520, 0}, {560, 580, 1}, {700, 500, 2}, {80, 480, 3}};
    static const uint32_t mat_colours[][2] = {{0xd8302a, 0xf8f0e0}, {0x2a8a4a, 0xf8e8a0}, {0xf0a020, 0x6a3a8a}, {0x3a6ab8, 0xf8f8f8}};
    for (const auto &m : mats) {
        const uint32_t *mc = mat_colours[(int)m[2]];
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 6; i++) {
                double x0 = m[0] - 60 + i * 20 - j * 5, y0 = m[1] - 18 + j * 10;
                double q[] = {x0, y0, x0 + 20, y0, x0 + 15, y0 + 10, x0 - 5, y0 + 10};
                path_polygon(cr, q, 4);
                fill_hex(cr, (i + j) % 2 ? mc[0] : mc[1]);
            }
        int people = 2 + (int)m[2] % 2;
        for (int p = 0; p < people; p++)
            picnicker(cr, m[0] - 40 + p * 30, m[1] + 4, rng_real(r, 22, 30), r);
        path_rounded_rect(cr, m[0] + 20, m[1] - 6, 18, 10, 2);
        fill_outlined(cr, hsv_hex(rng_real(r, 0, 360), 0.6, 0.8), 0x2a2a2a, 1);
    }
    // A family on its mat under the near tree, a child reaching for petals.
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 8; i++) {
            double x0 = 160 + i * 22 - j * 6, y0 = 536 + j * 12;
            double q[] = {x0, y0, x0 + 22, y0, x0 + 16, y0 + 12, x0 - 6, y0 + 12};
            path_polygon(cr, q, 4);
            fill_hex(cr, (i + j) % 2 ? 0x3a6ab8 : 0xf4f4ea);
        }
    picnicker(cr, 210, 560, 40, r);
    picnicker(cr, 262, 556, 34, r);
    picnicker(cr, 300, 562, 24, r);
    path_rounded_rect(cr, 230, 560, 30, 16, 3);
    fill_outlined(cr, 0xd8302a, 0x3a1008, 1);
    cairo_rectangle(cr, 230, 560, 30, 5);
    fill_hex(cr, 0x1a1a1a);
    cherry_tree(cr, 800, 600, 380, true, 2, r);
    cherry_tree(cr, 0, 600, 300, false, 0, r);
    // Branches of the nearest trees reaching in over the top of the picture,
    // heavy with blossom, framing the view.
    static const double reach[][4] = {{-20, 10, 420, 70}, {380, -10, 820, 60}, {120, -10, 640, 120}};
    for (int b = 0; b < 3; b++) {
        double x0 = reach[b][0], y0 = reach[b][1], x1 = reach[b][2], y1 = reach[b][3];
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + 40, x0 + (x1 - x0) * 0.7, y1 - 30, x1, y1);
        stroke_hex(cr, 0x3a2822, 7 - b * 2);
        for (int c = 0; c < 9; c++) {
            double t = (c + 0.5) / 9, bx = x0 + (x1 - x0) * t, by = y0 + (y1 - y0) * t + 30 * std::sin(t * M_PI) - 10;
            static const uint32_t shades[] = {0xa87890, 0xd87a98, 0x9a3a62}, lights[] = {0xffffff, 0xffe0ea, 0xffb0c8};
            blossom_cloud(cr, bx, by + rng_real(r, -10, 20), rng_real(r, 28, 44), shades[(b + c * 2) % 3], lights[(b + c * 2) % 3], r);
        }
    }
    // Swallows back for the spring, darting through the branches.
    static const double swallows[][3] = {{36, 104, 1}, {92, 90, -1}, {300, 24, 1}, {470, 120, -1}};
    for (const auto &sw : swallows) {
        double bx = sw[0], by = sw[1], d = sw[2];
        cairo_move_to(cr, bx - 14, by - 6);
        cairo_curve_to(cr, bx - 6, by - 2, bx - 3, by, bx, by + 2);
        cairo_curve_to(cr, bx + 3, by, bx + 6, by - 2, bx + 14, by - 6);
        cairo_curve_to(cr, bx + 6, by + 2, bx + 2, by + 4, bx, by + 6);
        cairo_curve_to(cr, bx - 2, by + 4, bx - 6, by + 2, bx - 14, by - 6);
        fill_hex(cr, 0x1a1a3a);
        cairo_move_to(cr, bx, by + 5);
        cairo_line_to(cr, bx - d * 4, by + 13);
        cairo_move_to(cr, bx, by + 5);
        cairo_line_to(cr, bx + d * 2, by + 13);
        stroke_hex(cr, 0x1a1a3a, 1.5);
        cairo_arc(cr, bx, by + 2, 2, 0, 2 * M_PI);
        fill_hex(cr, 0xc8402a);
    }
    // Festival lanterns strung through the branches of the near tree.
    cairo_move_to(cr, 590, 70);
    cairo_curve_to(cr, 650, 120, 720, 120, 800, 90);
    stroke_hex(cr, 0x2a2a2a, 1.2);
    for (int l = 0; l < 6; l++) {
        double t = (l + 0.5) / 6, lx = 590 + 210 * t, ly = 70 + 40 * std::sin(t * M_PI) + 8 - 20 * t;
        cairo_move_to(cr, lx, ly);
        cairo_line_to(cr, lx, ly + 8);
        stroke_hex(cr, 0x2a2a2a, 1);
        path_ellipse(cr, lx, ly + 20, 9, 12);
        fill_outlined(cr, l % 2 ? 0xe8402a : 0xf8f0d8, 0x3a1a10, 1);
        cairo_rectangle(cr, lx - 5, ly + 7, 10, 3);
        cairo_rectangle(cr, lx - 5, ly + 30, 10, 3);
        fill_hex(cr, 0x1a1a1a);
    }
    // Sunlight falling through the canopy in broad patches: blossom in the
    // sun glows, blossom in shade deepens.
    {
        int stride;
        uint32_t *px = pixels_begin(cr, &stride);
        for (int yy = 0; yy < 300; yy++)
            for (int xx = 0; xx < picture_width; xx++) {
                double n = fractal_noise(xx / 150.0 + 11, yy / 90.0, 3, 704);
                double fade = std::fmin(1.0, (300 - yy) / 50.0);
                double k = 1 + fade * (-0.2 + 0.34 * std::fmin(1.0, std::fmax(0.0, n * 2 + 0.5)));
                uint32_t &p = px[yy * stride + xx];
                // The sky between takes only a little of it, as thin haze.
                bool sky = ((p >> 16) & 255) < (p & 255);
                p = 0xff000000u | scale_hex(p & 0xffffff, sky ? 1 + (k - 1) * 0.45 : k);
            }
        pixels_end(cr);
    }
    // Petals still falling through the air.
    for (int k = 0; k < 160; k++) {
        double fx = rng_real(r, 0, 800), fy = rng_real(r, 0, 560);
        path_ellipse_turned(cr, fx, fy, 3, 1.8, rng_real(r, 0, 3));
        fill_hex(cr, mix_hex(0xf8b0c8, 0xffffff, rng_real(r, 0, 1)), 0.9);
    }
}

} // namespace grafika
