// Towns and harbours: houses built of walls, shuttered windows, tiled roofs and
// balconies, boats on water that mirrors them. Every house, window and boat
// gets its own size and colour, which is what tells the tiles apart.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

void sky_with_clouds(cairo_t *cr, double bottom, uint32_t top, uint32_t low, uint32_t lit, uint32_t shade,
                     uint32_t seed)
{
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < (int)bottom && y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            double t = y / bottom;
            uint32_t base = mix_hex(mix_hex(top, low, t * t), low, 0.5 * std::exp(-x / 250.0));
            // Heaped clouds: noise thresholded softly, lit from below and the
            // low sun, shaded on top.
            double n = fractal_noise(x / 150.0, y / 50.0, 5, seed);
            double d = std::fmin(1.0, std::fmax(0.0, (n + 0.38 - 0.4 * t) * 2.4));
            double above = fractal_noise(x / 150.0, (y - 6) / 50.0, 5, seed);
            double light = std::fmin(1.0, std::fmax(0.0, 0.5 + (n - above) * 9));
            uint32_t cloud = mix_hex(shade, lit, light);
            rows[y * stride + x] = 0xff000000u | mix_hex(base, cloud, d);
        }
    pixels_end(cr);
}

void water_mirror(cairo_t *cr, double line, uint32_t tint, double depth, uint32_t seed)
{
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = (int)line; y < picture_height; y++) {
        double below = y - line;
        for (int x = 0; x < picture_width; x++) {
            // Ripples grow nearer the viewer; each row wobbles on its own.
            double amp = 1 + below * 0.04;
            double dx = amp * 2.5 * fractal_noise(x / 180.0, y / 4.0, 3, seed);
            double dy = below * 0.02 * std::sin(x / 23.0 + y * 0.7);
            int sx = (int)std::lround(x + dx), sy = (int)std::lround(line - 1 - below - dy);
            sx = sx < 0 ? 0 : sx >= picture_width ? picture_width - 1 : sx;
            sy = sy < 0 ? 0 : sy >= picture_height ? picture_height - 1 : sy;
            uint32_t src = rows[sy * stride + sx] & 0xffffff;
            double glint = value_noise(x / 26.0, y / 1.6, seed + 3);
            uint32_t c = mix_hex(src, tint, depth + 0.15 * below / (picture_height - line));
            if (glint > 0.55)
                c = mix_hex(c, 0xfff2d8, (glint - 0.55) * 1.2);
            rows[y * stride + x] = 0xff000000u | c;
        }
    }
    pixels_end(cr);
}

void roof_tiles(cairo_t *cr, double x, double y, double w, double h, uint32_t colour, pic_rng &r)
{
    cairo_rectangle(cr, x, y, w, h);
    set_hex(cr, scale_hex(colour, 0.7));
    cairo_fill(cr);
    double row = 5;
    for (double ty = y; ty < y + h; ty += row) {
        double off = (int)((ty - y) / row) % 2 ? 3.5 : 0;
        for (double tx = x - off; tx < x + w; tx += 7) {
            double l = tx < x ? x : tx, rr = std::fmin(x + w, tx + 6.5);
            if (rr <= l)
                continue;
            cairo_rectangle(cr, l, ty, rr - l, row - 1);
            set_hex(cr, mix_hex(colour, rng_int(r, 0, 1) ? 0xffe0c0 : 0x402010, rng_real(r, 0, 0.25)));
            cairo_fill(cr);
        }
    }
}

void window_with_shutters(cairo_t *cr, double x, double y, double w, double h, uint32_t shutter, bool open,
                          bool flowers, bool lit, pic_rng &r)
{
    cairo_rectangle(cr, x - 1.5, y - 1.5, w + 3, h + 3);
    set_hex(cr, 0xf0e8d8);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, w, h);
    set_hex(cr, lit ? mix_hex(0xffc860, 0xfff0a0, rng_real(r, 0, 1)) : mix_hex(0x1c2630, 0x44505a, rng_real(r, 0, 1)));
    cairo_fill(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.4);
    cairo_line_to(cr, x + w, y + h * 0.4);
    set_hex(cr, 0xe8e0d0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Shutters: open ones stand beside the window, closed ones cover it.
    double sw = w / 2;
    for (int side = 0; side < 2; side++) {
        double sx = open ? (side ? x + w + 1 : x - sw - 1) : x + side * sw;
        if (!open && side == 1 && rng_int(r, 0, 2) == 0)
            continue;
        cairo_rectangle(cr, sx, y, sw, h);
        set_hex(cr, shutter);
        cairo_fill(cr);
        for (double ly = y + 2; ly < y + h - 1; ly += 3) {
            cairo_move_to(cr, sx + 0.5, ly);
            cairo_line_to(cr, sx + sw - 0.5, ly);
        }
        set_hex(cr, scale_hex(shutter, 0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    if (flowers) {
        cairo_rectangle(cr, x - 1, y + h, w + 2, 3);
        set_hex(cr, 0x8a4a2a);
        cairo_fill(cr);
        for (int k = 0; k < 5; k++) {
            cairo_arc(cr, x + rng_real(r, 0, w), y + h - rng_real(r, 0, 2), rng_real(r, 1.2, 2.2), 0, 2 * M_PI);
            set_hex(cr, k % 2 ? hsv_hex(rng_real(r, 90, 130), 0.7, 0.5) : hsv_hex(rng_real(r, -20, 30), 0.85, 0.95));
            cairo_fill(cr);
        }
    }
}

void house(cairo_t *cr, double x, double y, double w, double h, uint32_t wall, pic_rng &r, double lit_share)
{
    cairo_pattern_t *p = cairo_pattern_create_linear(x, 0, x + w, 0);
    double a[3], b[3];
    split_hex(mix_hex(wall, 0xffffff, 0.12), a);
    split_hex(scale_hex(wall, 0.82), b);
    cairo_pattern_add_color_stop_rgb(p, 0, a[0] / 255, a[1] / 255, a[2] / 255);
    cairo_pattern_add_color_stop_rgb(p, 1, b[0] / 255, b[1] / 255, b[2] / 255);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Weathered plaster: a few paler and darker patches.
    for (int k = 0; k < 3; k++) {
        path_ellipse(cr, x + rng_real(r, 0, w), y + rng_real(r, 0, h), rng_real(r, 4, 10), rng_real(r, 3, 8));
        set_hex(cr, rng_int(r, 0, 1) ? 0xffffff : 0x403020, 0.08);
        cairo_fill(cr);
    }
    roof_tiles(cr, x - 3, y - 7, w + 6, 7, hsv_hex(rng_real(r, 8, 22), rng_real(r, 0.6, 0.8), rng_real(r, 0.55, 0.75)), r);
    uint32_t shutter = rng_int(r, 0, 3) ? hsv_hex(rng_real(r, 120, 175), 0.55, rng_real(r, 0.35, 0.55))
                                        : hsv_hex(rng_real(r, 20, 35), 0.6, 0.4);
    int cols = std::max(1, (int)(w / 20)), rows = std::max(1, (int)((h - 6) / 24));
    double cw = w / cols, rh = (h - 6) / rows;
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++) {
            double wx = x + i * cw + cw * 0.32, wy = y + 6 + j * rh + rh * 0.18;
            window_with_shutters(cr, wx, wy, cw * 0.36, rh * 0.5, shutter, rng_int(r, 0, 2) > 0, rng_int(r, 0, 3) == 0,
                                 rng_real(r, 0, 1) < lit_share, r);
        }
    if (rows > 1 && rng_int(r, 0, 2) == 0) {
        // A balcony across the first floor with its railing.
        double by = y + 6 + rh * 0.7;
        cairo_rectangle(cr, x + 3, by, w - 6, 2.5);
        set_hex(cr, 0x3a3430);
        cairo_fill(cr);
        for (double bx = x + 4; bx < x + w - 4; bx += 3) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx, by - 7);
        }
        cairo_move_to(cr, x + 3, by - 7);
        cairo_line_to(cr, x + w - 3, by - 7);
        set_hex(cr, 0x2a2420);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

void boat(cairo_t *cr, double x, double y, double len, uint32_t hull, uint32_t stripe, bool mast, pic_rng &r)
{
    // The mirror image first, darker and broken by the ripples.
    for (int pass = 0; pass < 2; pass++) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (pass == 0)
            cairo_scale(cr, 1, -0.8);
        double h = len * 0.22;
        cairo_move_to(cr, -len / 2, -h);
        cairo_line_to(cr, len / 2 + len * 0.06, -h - len * 0.04);
        cairo_curve_to(cr, len * 0.45, -h * 0.2, len * 0.3, 0, len * 0.15, 0);
        cairo_line_to(cr, -len * 0.38, 0);
        cairo_curve_to(cr, -len * 0.46, -h * 0.3, -len * 0.5, -h * 0.7, -len / 2, -h);
        cairo_close_path(cr);
        if (pass == 0) {
            set_hex(cr, hull, 0.45);
            cairo_fill(cr);
            cairo_restore(cr);
            continue;
        }
        fill_outlined(cr, hull, scale_hex(hull, 0.45), 1.2);
        cairo_move_to(cr, -len / 2 + 1, -h + 3);
        cairo_line_to(cr, len / 2 + len * 0.04, -h - len * 0.04 + 3);
        set_hex(cr, stripe);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        // Cabin, rail and the name plate.
        double cw = len * rng_real(r, 0.22, 0.32);
        cairo_rectangle(cr, -len * 0.15, -h - len * 0.16, cw, len * 0.16);
        fill_outlined(cr, mix_hex(0xf4f0e6, stripe, 0.15), 0x40404a, 1);
        for (int k = 0; k < 2; k++) {
            cairo_rectangle(cr, -len * 0.13 + k * cw * 0.45, -h - len * 0.13, cw * 0.3, len * 0.06);
            set_hex(cr, 0x2a3848);
            cairo_fill(cr);
        }
        if (mast) {
            cairo_move_to(cr, len * 0.02, -h);
            cairo_line_to(cr, len * 0.02, -h - len * 0.9);
            cairo_move_to(cr, len * 0.02, -h - len * 0.85);
            cairo_line_to(cr, -len * 0.45, -h);
            cairo_move_to(cr, len * 0.02, -h - len * 0.85);
            cairo_line_to(cr, len * 0.5, -h - len * 0.04);
            set_hex(cr, 0x3a3028);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_move_to(cr, len * 0.02, -h - len * 0.9);
            cairo_line_to(cr, len * 0.14, -h - len * 0.86);
            cairo_line_to(cr, len * 0.02, -h - len * 0.82);
            set_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.8, 0.9));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

const uint32_t plaster[] = {0xe8a54a, 0xd9643a, 0xf2c46a, 0xe98a7a, 0xf0d9a8, 0xc8573e, 0xf5b88a,
                            0xb8c8a0, 0xe07850, 0xf7e2b0, 0xd4986a, 0x9fb8c8, 0xe8b8b0, 0xf0a060};

uint32_t plaster_colour(pic_rng &r)
{
    return mix_hex(plaster[rng_int(r, 0, 13)], 0xffffff, rng_real(r, 0, 0.15));
}

// The hill behind the town: terraces of vines in rows that follow the slope.
void vineyard_hill(cairo_t *cr, pic_rng &r)
{
    cairo_save(cr);
    cairo_move_to(cr, 0, 190);
    for (int x = 0; x <= 800; x += 10)
        cairo_line_to(cr, x, 150 - 90 * std::sin(x / 800.0 * M_PI) + 14 * fractal_noise(x / 90.0, 0.3, 3, 21));
    cairo_line_to(cr, 800, 460);
    cairo_line_to(cr, 0, 460);
    cairo_close_path(cr);
    set_hex(cr, 0x8a7a48);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Terraces in plots, each tended its own way: vines in rows, ripe
    // stubble, or fresh green; a dry-stone wall under each terrace.
    for (double y = 30; y < 300; y += 14) {
        double x = -rng_real(r, 0, 60);
        while (x < 800) {
            double w = rng_real(r, 40, 120);
            double wave0 = 3 * std::sin(x / 90.0 + y * 0.3);
            uint32_t ground = hsv_hex(rng_real(r, 35, 110), rng_real(r, 0.35, 0.7), rng_real(r, 0.35, 0.7));
            cairo_rectangle(cr, x, y - 13 + wave0, w, 13);
            set_hex(cr, ground);
            cairo_fill(cr);
            int kind = rng_int(r, 0, 2);
            for (double vx = x + 3; kind < 2 && vx < x + w - 2; vx += rng_real(r, 5, 7)) {
                cairo_arc(cr, vx, y - 5 + wave0 - (kind ? 4 : 0), rng_real(r, 2, 3.2), 0, 2 * M_PI);
                set_hex(cr, scale_hex(ground, kind ? 0.6 : 0.55), 0.9);
                cairo_fill(cr);
            }
            x += w;
        }
        cairo_move_to(cr, 0, y);
        for (int x = 0; x <= 800; x += 20)
            cairo_line_to(cr, x, y + 3 * std::sin(x / 90.0 + y * 0.3));
        set_hex(cr, 0xc8b890);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A lane winds up the hill to a farmhouse at the top.
    cairo_move_to(cr, 120, 300);
    cairo_curve_to(cr, 420, 250, 60, 170, 330, 140);
    cairo_curve_to(cr, 520, 110, 250, 90, 420, 70);
    set_hex(cr, 0xe0cca0);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int k = 0; k < 5; k++) {
        double fx = 120 + k * 150 + rng_real(r, -30, 30), fy = rng_real(r, 95, 150);
        cairo_rectangle(cr, fx, fy, 22, 14);
        fill_outlined(cr, mix_hex(0xf0e0c0, 0xe8a060, rng_real(r, 0, 0.5)), 0x604830, 1);
        double roof[] = {fx - 3, fy, fx + 25, fy, fx + 18, fy - 7, fx + 4, fy - 7};
        path_polygon(cr, roof, 4);
        fill_outlined(cr, 0xb8502a, 0x603020, 1);
        cairo_rectangle(cr, fx + 4, fy + 4, 4, 5);
        cairo_rectangle(cr, fx + 13, fy + 4, 4, 5);
        set_hex(cr, 0x302820);
        cairo_fill(cr);
    }
    // Cypresses and olive trees between the terraces.
    for (int k = 0; k < 60; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, 70, 200);
        if (k % 3 == 0) {
            path_ellipse(cr, x, y - 14, 5, 18);
            fill_outlined(cr, hsv_hex(rng_real(r, 110, 140), 0.6, 0.28), 0x142010, 1);
        } else {
            for (int b = 0; b < 4; b++) {
                path_ellipse(cr, x + rng_real(r, -7, 7), y + rng_real(r, -6, 3), rng_real(r, 5, 9), rng_real(r, 4, 7));
                set_hex(cr, hsv_hex(rng_real(r, 75, 100), 0.35, rng_real(r, 0.4, 0.6)));
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
}

void bell_tower(cairo_t *cr, double x, double y)
{
    cairo_rectangle(cr, x, y, 34, 200);
    set_hex(cr, 0xd8b078);
    cairo_fill(cr);
    for (double by = y + 4; by < y + 200; by += 6)
        for (double bx = x + ((int)(by - y) / 6 % 2 ? 0 : 5); bx < x + 34; bx += 10) {
            cairo_rectangle(cr, bx, by, 9, 5);
            set_hex(cr, mix_hex(0xd8b078, 0x8a6038, 0.1 + 0.1 * std::sin(bx * 1.7 + by)));
            cairo_fill(cr);
        }
    cairo_rectangle(cr, x + 8, y + 16, 18, 26);
    set_hex(cr, 0x2a2018);
    cairo_fill(cr);
    cairo_arc(cr, x + 17, y + 30, 7, M_PI, 2 * M_PI);
    set_hex(cr, 0xc89030);
    cairo_fill(cr);
    cairo_arc(cr, x + 17, y + 70, 10, 0, 2 * M_PI);
    fill_outlined(cr, 0xf4eee0, 0x403020, 1.5);
    cairo_move_to(cr, x + 17, y + 70);
    cairo_line_to(cr, x + 17, y + 63);
    cairo_move_to(cr, x + 17, y + 70);
    cairo_line_to(cr, x + 22, y + 72);
    set_hex(cr, 0x202020);
    cairo_stroke(cr);
    double spire[] = {x - 3, y, x + 37, y, x + 17, y - 46};
    path_polygon(cr, spire, 3);
    fill_outlined(cr, 0x3a6a6a, 0x1a3030, 1.5);
}

} // namespace

void town_harbour(cairo_t *cr)
{
    pic_rng r = rng_make(1001);
    sky_with_clouds(cr, 200, 0x3a5a9a, 0xf8c078, 0xffd8a0, 0x9a7aa0, 1002);
    vineyard_hill(cr, r);
    for (int k = 0; k < 9; k++) {
        // Gulls over the bay.
        double gx = rng_real(r, 20, 780), gy = rng_real(r, 15, 60), gs = rng_real(r, 5, 9);
        cairo_move_to(cr, gx - gs, gy - gs * 0.3);
        cairo_curve_to(cr, gx - gs * 0.6, gy - gs * 0.7, gx - gs * 0.2, gy - gs * 0.5, gx, gy);
        cairo_curve_to(cr, gx + gs * 0.2, gy - gs * 0.5, gx + gs * 0.6, gy - gs * 0.7, gx + gs, gy - gs * 0.3);
        set_hex(cr, 0xf8f4f0);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    bell_tower(cr, 520, 120);
    // Rows of houses climb the hill; the lower rows stand in front.
    for (int row = 0; row < 6; row++) {
        double base = 215 + row * 44;
        double x = -rng_real(r, 0, 30);
        while (x < 800) {
            double w = rng_real(r, 42, 78), h = rng_real(r, 60, 90) + row * 4;
            bool skip = row < 2 && x > 500 && x < 570;
            if (!skip)
                house(cr, x, base - h + 44, w, h, plaster_colour(r), r, 0.0);
            x += w + (rng_int(r, 0, 4) == 0 ? rng_real(r, 2, 8) : 0);
        }
    }
    // The quay: a stone wall with bollards and a row of moored boats.
    cairo_rectangle(cr, 0, 455, 800, 17);
    set_hex(cr, 0x8a7a68);
    cairo_fill(cr);
    for (double y = 456; y < 472; y += 5.5)
        for (double x = ((int)(y / 5.5) % 2) * 9 - 9; x < 800; x += 18) {
            cairo_rectangle(cr, x + 0.5, y, 17, 4.5);
            set_hex(cr, mix_hex(0x9c8c78, 0x5a4c40, rng_real(r, 0, 0.6)));
            cairo_fill(cr);
        }
    // Bollards, lamps, barrels and stacked crates along the quay.
    for (double x = rng_real(r, 0, 20); x < 800; x += rng_real(r, 25, 60)) {
        int kind = rng_int(r, 0, 3);
        if (kind == 0) {
            path_rounded_rect(cr, x, 444, 8, 12, 3);
            fill_outlined(cr, 0x2a2a30, 0x101014, 1);
        } else if (kind == 1) {
            cairo_rectangle(cr, x, 402, 2.5, 54);
            set_hex(cr, 0x202428);
            cairo_fill(cr);
            path_ellipse(cr, x + 1.2, 400, 5, 6);
            fill_outlined(cr, 0xfff0b0, 0x202428, 1.2);
        } else if (kind == 2) {
            path_rounded_rect(cr, x, 438, 13, 18, 3);
            fill_outlined(cr, hsv_hex(rng_real(r, 15, 35), 0.6, rng_real(r, 0.4, 0.6)), 0x2a1a10, 1);
            cairo_rectangle(cr, x, 442, 13, 1.5);
            cairo_rectangle(cr, x, 451, 13, 1.5);
            set_hex(cr, 0x303030);
            cairo_fill(cr);
        } else {
            for (int c = 0; c < rng_int(r, 1, 3); c++) {
                cairo_rectangle(cr, x + c * 3, 446 - c * 10, 16, 10);
                fill_outlined(cr, hsv_hex(rng_real(r, 0, 360), 0.5, 0.7), 0x302418, 1);
            }
        }
    }
    water_mirror(cr, 472, 0x1c5a78, 0.38, 1003);
    const double lengths[] = {90, 70, 110, 64, 96, 80, 120, 74};
    double bx = 60;
    for (int k = 0; k < 8; k++) {
        double len = lengths[k];
        double y = 500 + (k % 3) * 30 + rng_real(r, 0, 10);
        static const uint32_t hulls[] = {0xf4f0e6, 0x2a5a9a, 0xf4f0e6, 0xc8402a, 0xe8c040, 0x2a7a5a, 0xf4f0e6, 0x8a5a30};
        static const uint32_t stripes[] = {0x2a6ab0, 0xf4f0e6, 0xc8302a, 0xf4f0e6, 0x2a4a8a, 0xf0d040, 0x2a8a5a, 0xe8e0c0};
        boat(cr, bx, y, len, hulls[k], stripes[k], k % 2 == 0, r);
        bx += len * 0.85 + rng_real(r, 0, 30);
    }
}

} // namespace grafika
