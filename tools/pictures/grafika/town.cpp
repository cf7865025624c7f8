// Towns and harbours: houses built of walls, shuttered windows, tiled roofs and
// balconies, boats on water that mirrors them; a town and a crowded beach seen
// from above. Every house, window, boat and towel gets its own size and
// colour, which is what tells the tiles apart.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

// A quay wall from `top` to `bottom` across the picture: courses of stones
// `course` high and `length` long, each a shade between `light` and `dark`.
void quay_wall(cairo_t *cr, double top, double bottom, double course, double length, uint32_t mortar, uint32_t light,
               uint32_t dark, double spread, pic_rng &r)
{
    cairo_rectangle(cr, 0, top, picture_width, bottom - top);
    fill_hex(cr, mortar);
    for (double y = top + 1; y < bottom; y += course)
        for (double x = ((int)(y / course) % 2) * length / 2 - length / 2; x < picture_width; x += length) {
            cairo_rectangle(cr, x + 0.5, y, length - 1, course - 1);
            fill_hex(cr, mix_hex(light, dark, rng_real(r, 0, spread)));
        }
}

void roof_tiles(cairo_t *cr, double x, double y, double w, double h, uint32_t colour, pic_rng &r)
{
    cairo_rectangle(cr, x, y, w, h);
    fill_hex(cr, scale_hex(colour, 0.7));
    double row = 5;
    for (double ty = y; ty < y + h; ty += row) {
        double off = (int)((ty - y) / row) % 2 ? 3.5 : 0;
        for (double tx = x - off; tx < x + w; tx += 7) {
            double l = tx < x ? x : tx, rr = std::fmin(x + w, tx + 6.5);
            if (rr <= l)
                continue;
            cairo_rectangle(cr, l, ty, rr - l, row - 1);
            fill_hex(cr, mix_hex(colour, rng_int(r, 0, 1) ? 0xffe0c0 : 0x402010, rng_real(r, 0, 0.25)));
        }
    }
}

// A window's glass in its painted frame: lit warm, or dark between `dark`
// and a paler `dusk`.
void pane(cairo_t *cr, double x, double y, double w, double h, uint32_t frame, bool lit, uint32_t dark, uint32_t dusk,
          pic_rng &r)
{
    cairo_rectangle(cr, x - 1.5, y - 1.5, w + 3, h + 3);
    fill_hex(cr, frame);
    cairo_rectangle(cr, x, y, w, h);
    fill_hex(cr, lit ? mix_hex(0xffb848, 0xfff0a0, rng_real(r, 0, 1)) : mix_hex(dark, dusk, rng_real(r, 0, 1)));
}

void window_with_shutters(cairo_t *cr, double x, double y, double w, double h, uint32_t shutter, bool open,
                          bool flowers, bool lit, pic_rng &r)
{
    pane(cr, x, y, w, h, 0xf0e8d8, lit, 0x1c2630, 0x44505a, r);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.4);
    cairo_line_to(cr, x + w, y + h * 0.4);
    stroke_hex(cr, 0xe8e0d0, 1);
    // Shutters: open ones stand beside the window, closed ones cover it.
    double sw = w / 2;
    for (int side = 0; side < 2; side++) {
        double sx = open ? (side ? x + w + 1 : x - sw - 1) : x + side * sw;
        if (!open && side == 1 && rng_int(r, 0, 2) == 0)
            continue;
        cairo_rectangle(cr, sx, y, sw, h);
        fill_hex(cr, shutter);
        for (double ly = y + 2; ly < y + h - 1; ly += 3) {
            cairo_move_to(cr, sx + 0.5, ly);
            cairo_line_to(cr, sx + sw - 0.5, ly);
        }
        stroke_hex(cr, scale_hex(shutter, 0.7), 1);
    }
    if (flowers) {
        cairo_rectangle(cr, x - 1, y + h, w + 2, 3);
        fill_hex(cr, 0x8a4a2a);
        for (int k = 0; k < 5; k++) {
            cairo_arc(cr, x + rng_real(r, 0, w), y + h - rng_real(r, 0, 2), rng_real(r, 1.2, 2.2), 0, 2 * M_PI);
            fill_hex(cr, k % 2 ? hsv_hex(rng_real(r, 90, 130), 0.7, 0.5) : hsv_hex(rng_real(r, -20, 30), 0.85, 0.95));
        }
    }
}

void house(cairo_t *cr, double x, double y, double w, double h, uint32_t wall, pic_rng &r, double lit_share)
{
    cairo_rectangle(cr, x, y, w, h);
    set_linear(cr, x, 0, x + w, 0, {{0, mix_hex(wall, 0xffffff, 0.12)}, {1, wall, 0.82}});
    cairo_fill(cr);
    // Weathered plaster: a few paler and darker patches.
    for (int k = 0; k < 3; k++) {
        path_ellipse(cr, x + rng_real(r, 0, w), y + rng_real(r, 0, h), rng_real(r, 4, 10), rng_real(r, 3, 8));
        fill_hex(cr, rng_int(r, 0, 1) ? 0xffffff : 0x403020, 0.08);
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
        fill_hex(cr, 0x3a3430);
        for (double bx = x + 4; bx < x + w - 4; bx += 3) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx, by - 7);
        }
        cairo_move_to(cr, x + 3, by - 7);
        cairo_line_to(cr, x + w - 3, by - 7);
        stroke_hex(cr, 0x2a2420, 0.9);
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
            fill_hex(cr, hull, 0.45);
            cairo_restore(cr);
            continue;
        }
        fill_outlined(cr, hull, scale_hex(hull, 0.45), 1.2);
        cairo_move_to(cr, -len / 2 + 1, -h + 3);
        cairo_line_to(cr, len / 2 + len * 0.04, -h - len * 0.04 + 3);
        stroke_hex(cr, stripe, 2.2);
        // Cabin, rail and the name plate.
        double cw = len * rng_real(r, 0.22, 0.32);
        cairo_rectangle(cr, -len * 0.15, -h - len * 0.16, cw, len * 0.16);
        fill_outlined(cr, mix_hex(0xf4f0e6, stripe, 0.15), 0x40404a, 1);
        for (int k = 0; k < 2; k++) {
            cairo_rectangle(cr, -len * 0.13 + k * cw * 0.45, -h - len * 0.13, cw * 0.3, len * 0.06);
            fill_hex(cr, 0x2a3848);
        }
        if (mast) {
            cairo_move_to(cr, len * 0.02, -h);
            cairo_line_to(cr, len * 0.02, -h - len * 0.9);
            cairo_move_to(cr, len * 0.02, -h - len * 0.85);
            cairo_line_to(cr, -len * 0.45, -h);
            cairo_move_to(cr, len * 0.02, -h - len * 0.85);
            cairo_line_to(cr, len * 0.5, -h - len * 0.04);
            stroke_hex(cr, 0x3a3028, 1);
            cairo_move_to(cr, len * 0.02, -h - len * 0.9);
            cairo_line_to(cr, len * 0.14, -h - len * 0.86);
            cairo_line_to(cr, len * 0.02, -h - len * 0.82);
            fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.8, 0.9));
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
    fill_and_clip(cr, 0x8a7a48);
    // Terraces in plots, each tended its own way: vines in rows, ripe
    // stubble, or fresh green; a dry-stone wall under each terrace.
    for (double y = 30; y < 300; y += 14) {
        double x = -rng_real(r, 0, 60);
        while (x < 800) {
            double w = rng_real(r, 40, 120);
            double wave0 = 3 * std::sin(x / 90.0 + y * 0.3);
            uint32_t ground = hsv_hex(rng_real(r, 35, 110), rng_real(r, 0.35, 0.7), rng_real(r, 0.35, 0.7));
            cairo_rectangle(cr, x, y - 13 + wave0, w, 13);
            fill_hex(cr, ground);
            int kind = rng_int(r, 0, 2);
            for (double vx = x + 3; kind < 2 && vx < x + w - 2; vx += rng_real(r, 5, 7)) {
                cairo_arc(cr, vx, y - 5 + wave0 - (kind ? 4 : 0), rng_real(r, 2, 3.2), 0, 2 * M_PI);
                fill_hex(cr, scale_hex(ground, kind ? 0.6 : 0.55), 0.9);
            }
            x += w;
        }
        cairo_move_to(cr, 0, y);
        for (int x = 0; x <= 800; x += 20)
            cairo_line_to(cr, x, y + 3 * std::sin(x / 90.0 + y * 0.3));
        stroke_hex(cr, 0xc8b890, 2);
    }
    // A lane winds up the hill to a farmhouse at the top.
    cairo_move_to(cr, 120, 300);
    cairo_curve_to(cr, 420, 250, 60, 170, 330, 140);
    cairo_curve_to(cr, 520, 110, 250, 90, 420, 70);
    stroke_hex(cr, 0xe0cca0, 5);
    for (int k = 0; k < 5; k++) {
        double fx = 120 + k * 150 + rng_real(r, -30, 30), fy = rng_real(r, 95, 150);
        cairo_rectangle(cr, fx, fy, 22, 14);
        fill_outlined(cr, mix_hex(0xf0e0c0, 0xe8a060, rng_real(r, 0, 0.5)), 0x604830, 1);
        double roof[] = {fx - 3, fy, fx + 25, fy, fx + 18, fy - 7, fx + 4, fy - 7};
        path_polygon(cr, roof, 4);
        fill_outlined(cr, 0xb8502a, 0x603020, 1);
        cairo_rectangle(cr, fx + 4, fy + 4, 4, 5);
        cairo_rectangle(cr, fx + 13, fy + 4, 4, 5);
        fill_hex(cr, 0x302820);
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
                fill_hex(cr, hsv_hex(rng_real(r, 75, 100), 0.35, rng_real(r, 0.4, 0.6)));
            }
        }
    }
    cairo_restore(cr);
}

void bell_tower(cairo_t *cr, double x, double y)
{
    cairo_rectangle(cr, x, y, 34, 200);
    fill_hex(cr, 0xd8b078);
    for (double by = y + 4; by < y + 200; by += 6)
        for (double bx = x + ((int)(by - y) / 6 % 2 ? 0 : 5); bx < x + 34; bx += 10) {
            cairo_rectangle(cr, bx, by, 9, 5);
            fill_hex(cr, mix_hex(0xd8b078, 0x8a6038, 0.1 + 0.1 * std::sin(bx * 1.7 + by)));
        }
    cairo_rectangle(cr, x + 8, y + 16, 18, 26);
    fill_hex(cr, 0x2a2018);
    cairo_arc(cr, x + 17, y + 30, 7, M_PI, 2 * M_PI);
    fill_hex(cr, 0xc89030);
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

// A tall canal house: brick front, rows of sash windows, a stepped, bell or
// spout gable with its hoist beam, and steps up to the door.
void canal_house(cairo_t *cr, double x, double base, double w, double h, uint32_t brick, double lit_share, pic_rng &r)
{
    double top = base - h;
    int gable = rng_int(r, 0, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, top);
    if (gable == 0) {
        // Stepped: three steps up each side.
        for (int k = 0; k < 3; k++) {
            cairo_line_to(cr, x + (k + 1) * w / 8, top - k * 16);
            cairo_line_to(cr, x + (k + 1) * w / 8, top - (k + 1) * 16);
        }
        cairo_line_to(cr, x + w - 3 * w / 8, top - 48);
        for (int k = 2; k >= 0; k--) {
            cairo_line_to(cr, x + w - (k + 1) * w / 8, top - (k + 1) * 16);
            cairo_line_to(cr, x + w - (k + 1) * w / 8, top - k * 16);
        }
    } else if (gable == 1) {
        // Bell: curved shoulders under a small pediment.
        cairo_curve_to(cr, x + w * 0.2, top, x + w * 0.15, top - 40, x + w * 0.3, top - 44);
        cairo_line_to(cr, x + w * 0.5, top - 60);
        cairo_line_to(cr, x + w * 0.7, top - 44);
        cairo_curve_to(cr, x + w * 0.85, top - 40, x + w * 0.8, top, x + w, top);
    } else {
        // Spout: a plain pointed gable.
        cairo_line_to(cr, x + w * 0.5, top - 0.6 * w);
        cairo_line_to(cr, x + w, top);
    }
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fill_hex(cr, brick);
    // Brick courses, a few bricks paler or darker.
    for (double by = base; by > top - 70; by -= 4) {
        cairo_move_to(cr, x, by);
        cairo_line_to(cr, x + w, by);
    }
    stroke_hex(cr, scale_hex(brick, 0.7), 0.7, 0.6);
    cairo_restore(cr);
    cairo_rectangle(cr, x + w / 2 - 1.5, top - 30, 3, 18);
    cairo_rectangle(cr, x + w / 2 - 1.5, top - 32, 10, 3);
    fill_hex(cr, 0x2a1a10);
    // Windows: white frames, the lit ones warm, the dark ones reflecting the sky.
    int cols = rng_int(r, 2, std::max(2, (int)(w / 20)));
    int rows = std::max(2, (int)((h - 40) / rng_real(r, 34, 50)));
    double cw = w / cols, rh = (h - 40) / rows, wide = rng_real(r, 0.5, 0.7), tall = rng_real(r, 0.55, 0.8);
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++) {
            double ww = cw * wide, wh = rh * tall, wx = x + i * cw + (cw - ww) / 2, wy = top + 8 + j * rh;
            bool lit = rng_real(r, 0, 1) < lit_share;
            pane(cr, wx, wy, ww, wh, 0xe8e4da, lit, 0x1a2440, 0x3a4a70, r);
            if (lit && rng_int(r, 0, 2) == 0) {
                // A curtain half drawn.
                cairo_rectangle(cr, wx, wy, ww * rng_real(r, 0.2, 0.5), wh);
                fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.5, 0.7));
            }
            cairo_move_to(cr, wx + ww / 2, wy);
            cairo_line_to(cr, wx + ww / 2, wy + wh);
            cairo_move_to(cr, wx, wy + wh / 2);
            cairo_line_to(cr, wx + ww, wy + wh / 2);
            stroke_hex(cr, 0xe8e4da, 1.2);
        }
    cairo_rectangle(cr, x + w * 0.3, base - 30, w * 0.4, 30);
    fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.5, 0.35));
    cairo_arc(cr, x + w * 0.5, base - 30, w * 0.2, M_PI, 2 * M_PI);
    fill_hex(cr, 0xffd080);
}


// A clear night over rows 0..bottom: deep blue overhead paling to violet over
// the roofs.
void night_sky(cairo_t *cr, double bottom)
{
    set_linear(cr, 0, 0, 0, bottom, {{0, 0x060c28}, {0.55, 0x16204e}, {1, 0x3a3468}});
    cairo_rectangle(cr, 0, 0, picture_width, bottom);
    cairo_fill(cr);
}

// A sky's strands of cloud: the light they take, their rim and body far from
// the light and beside it, the rim's offset from the body (upwards, below 0,
// for a moon overhead, downwards for a sun below the horizon), the first
// row, the rows' spacing and the strands' lengths.
struct strand_light {
    double x, y;
    uint32_t rim_far, rim_near, body_far, body_near;
    double rim_dy, first_row, row_gap, shortest, longest;
};

// Long strands of cloud over rows 0..bottom in loose rows, rimmed on the side
// the light comes from and brighter near it; none crosses the light's disc.
void cloud_strands(cairo_t *cr, double bottom, const strand_light &l, pic_rng &r)
{
    // In loose rows, so that every patch of the sky has a strand's edge in it.
    for (double row = l.first_row; row < bottom - 40; row += l.row_gap) {
        for (double x0 = -rng_real(r, 0, 140); x0 < picture_width + 40;) {
            double len = rng_real(r, l.shortest, l.longest), thick = rng_real(r, 6, 13);
            double cx = x0 + len / 2, cy = row + rng_real(r, -8, 8);
            x0 += len + rng_real(r, 20, 90);
            double lean = rng_real(r, -0.06, 0.06);
            if (std::fabs(cy - l.y) < 45 && std::fabs(cx - l.x) < len / 2 + 40)
                cy = l.y + (cy < l.y ? -1 : 1) * 45;
            double near = std::exp(-std::hypot(cx - l.x, cy - l.y) / 260);
            uint32_t rim = mix_hex(l.rim_far, l.rim_near, near);
            uint32_t body = mix_hex(l.body_far, l.body_near, 0.4 * near + rng_real(r, 0, 0.3));
            int puffs = (int)(len / 16);
            std::vector<double> px(puffs), py(puffs), rx(puffs), ry(puffs);
            for (int i = 0; i < puffs; i++) {
                double u = (i + 0.5) / puffs - 0.5;
                px[i] = cx + u * len + rng_real(r, -5, 5);
                py[i] = cy + u * len * lean + rng_real(r, -2, 2);
                double taper = std::sqrt(1 - 4 * u * u);
                rx[i] = (12 + rng_real(r, 0, 10)) * (0.4 + 0.6 * taper);
                ry[i] = thick * (0.35 + 0.65 * taper) * rng_real(r, 0.7, 1.1);
            }
            // The rim first, then the body over it a little away from the light.
            double side = l.x < cx ? -1 : 1;
            for (int i = 0; i < puffs; i++) {
                path_ellipse(cr, px[i] + side * 2, py[i] + l.rim_dy, rx[i], ry[i]);
                fill_hex(cr, rim, 0.9);
            }
            for (int i = 0; i < puffs; i++) {
                path_ellipse(cr, px[i], py[i] + 1, rx[i] * 0.96, ry[i] * 0.9);
                fill_hex(cr, body, 0.92);
            }
        }
    }
}

} // namespace

void town_harbour(cairo_t *cr, pic_rng &r)
{
    // A clear summer evening: the sun has just set in the west beyond the
    // hill, its afterglow fades into the blue of the east, and strands of
    // cloud are lit gold and rose from below.
    set_linear(cr, 0, 0, 0, 200, {{0, 0x2a4a8e}, {0.5, 0x6a78b0}, {0.8, 0xb8a0b0}, {1, 0xe8c0a0}});
    cairo_rectangle(cr, 0, 0, picture_width, 200);
    cairo_fill(cr);
    set_radial_rgba(cr, 60, 230, 0, 60, 230, 760, {{0, 1, 0.8, 0.45, 0.95}, {0.45, 0.98, 0.62, 0.5, 0.55}, {1, 0.95, 0.6, 0.55, 0}});
    cairo_rectangle(cr, 0, 0, picture_width, 200);
    cairo_fill(cr);
    pic_rng sky = rng_make(1009);
    cloud_strands(cr, 200, {60, 230, 0xf8c8a8, 0xfff4c0, 0x9a86b0, 0xe0a8a8, 4, 6, 22, 40, 130}, sky);
    vineyard_hill(cr, r);
    for (int k = 0; k < 9; k++) {
        // Gulls over the bay.
        double gx = rng_real(r, 20, 780), gy = rng_real(r, 15, 60), gs = rng_real(r, 5, 9);
        cairo_move_to(cr, gx - gs, gy - gs * 0.3);
        cairo_curve_to(cr, gx - gs * 0.6, gy - gs * 0.7, gx - gs * 0.2, gy - gs * 0.5, gx, gy);
        cairo_curve_to(cr, gx + gs * 0.2, gy - gs * 0.5, gx + gs * 0.6, gy - gs * 0.7, gx + gs, gy - gs * 0.3);
        stroke_hex(cr, 0xf8f4f0, 1.8);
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
    quay_wall(cr, 455, 472, 5.5, 18, 0x8a7a68, 0x9c8c78, 0x5a4c40, 0.6, r);
    // Bollards, lamps, barrels and stacked crates along the quay.
    for (double x = rng_real(r, 0, 20); x < 800; x += rng_real(r, 25, 60)) {
        int kind = rng_int(r, 0, 3);
        if (kind == 0) {
            path_rounded_rect(cr, x, 444, 8, 12, 3);
            fill_outlined(cr, 0x2a2a30, 0x101014, 1);
        } else if (kind == 1) {
            cairo_rectangle(cr, x, 402, 2.5, 54);
            fill_hex(cr, 0x202428);
            path_ellipse(cr, x + 1.2, 400, 5, 6);
            fill_outlined(cr, 0xfff0b0, 0x202428, 1.2);
        } else if (kind == 2) {
            path_rounded_rect(cr, x, 438, 13, 18, 3);
            fill_outlined(cr, hsv_hex(rng_real(r, 15, 35), 0.6, rng_real(r, 0.4, 0.6)), 0x2a1a10, 1);
            cairo_rectangle(cr, x, 442, 13, 1.5);
            cairo_rectangle(cr, x, 451, 13, 1.5);
            fill_hex(cr, 0x303030);
        } else {
            for (int c = 0; c < rng_int(r, 1, 3); c++) {
                cairo_rectangle(cr, x + c * 3, 446 - c * 10, 16, 10);
                fill_outlined(cr, hsv_hex(rng_real(r, 0, 360), 0.5, 0.7), 0x302418, 1);
            }
        }
    }
    // The bay ruffled by the evening breeze, catching the afterglow.
    pic_rng sea = rng_make(1011);
    open_sea(cr, 472, 0x4a7a9a, 0x1c4a6a, 0xffd0a0, 60, 1003, sea);
    whitecaps(cr, 472, 40, sea);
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

void canal_night(cairo_t *cr, pic_rng &r)
{
    night_sky(cr, 260);
    for (int k = 0; k < 900; k++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, 0, 240);
        cairo_arc(cr, x, y, 0.6 + std::pow(rng_real(r, 0, 1), 3) * 2.4, 0, 2 * M_PI);
        fill_hex(cr, 0xfff8e0, rng_real(r, 0.4, 1));
    }
    // Strands of cloud drifting past the moon, rimmed in silver.
    pic_rng sky = rng_make(1509);
    cloud_strands(cr, 260, {650, 70, 0x7a7ca8, 0xe8e4f0, 0x1a1c40, 0x3a3a66, -2.5, 16, 30, 90, 230}, sky);
    set_radial_rgba(cr, 650, 70, 20, 650, 70, 320, {{0, 1, 0.95, 0.8, 0.5}, {1, 1, 0.95, 0.8, 0}});
    cairo_paint(cr);
    cairo_arc(cr, 650, 70, 28, 0, 2 * M_PI);
    fill_hex(cr, 0xfff4d0);
    for (int k = 0; k < 6; k++) {
        cairo_arc(cr, 650 + rng_real(r, -18, 18), 70 + rng_real(r, -18, 18), rng_real(r, 3, 7), 0, 2 * M_PI);
        fill_hex(cr, 0xd8ccb0, 0.5);
    }
    // The row of houses along the far quay, then the quay and its lamps.
    double x = -rng_real(r, 0, 30);
    while (x < 800) {
        double w = rng_real(r, 56, 92), h = rng_real(r, 230, 300);
        uint32_t brick = mix_hex(plaster[rng_int(r, 0, 13)], rng_int(r, 0, 1) ? 0x3a1a10 : 0x101830, rng_real(r, 0.5, 0.7));
        canal_house(cr, x, 430, w, h, brick, 0.6, r);
        x += w + 1;
    }
    // Elms along the quay.
    for (double tx = rng_real(r, 30, 90); tx < 800; tx += rng_real(r, 150, 220))
        for (int b = 0; b < 26; b++) {
            path_ellipse(cr, tx + rng_real(r, -40, 40), 370 + rng_real(r, -35, 35), rng_real(r, 8, 16), rng_real(r, 6, 12));
            fill_hex(cr, hsv_hex(rng_real(r, 90, 140), 0.5, rng_real(r, 0.1, 0.22)), 0.9);
        }
    // The quay wall of dark brick down to the water.
    quay_wall(cr, 430, 445, 5, 14, 0x2a2220, 0x5a3a30, 0x3a2a28, 1, r);
    for (double lx = rng_real(r, 20, 60); lx < 800; lx += rng_real(r, 90, 140)) {
        cairo_rectangle(cr, lx - 1.5, 385, 3, 46);
        fill_hex(cr, 0x101010);
        set_radial_rgba(cr, lx, 382, 2, lx, 382, 30, {{0, 1, 0.85, 0.45, 0.8}, {1, 1, 0.85, 0.45, 0}});
        cairo_arc(cr, lx, 382, 30, 0, 2 * M_PI);
        cairo_fill(cr);
        path_ellipse(cr, lx, 382, 5, 7);
        fill_outlined(cr, 0xffe8a0, 0x101010, 1.5);
    }
    // Bicycles leaning on the railing along the quay.
    for (double bx = rng_real(r, 5, 30); bx < 790; bx += rng_real(r, 28, 70)) {
        if (bx > 240 && bx < 560)
            continue;
        uint32_t frame = hsv_hex(rng_real(r, 0, 360), rng_real(r, 0.3, 0.8), rng_real(r, 0.3, 0.8));
        double wr = 8, y = 430 - wr;
        for (int side = 0; side < 2; side++) {
            cairo_arc(cr, bx + side * 24, y, wr, 0, 2 * M_PI);
            stroke_hex(cr, 0x101010, 1.6);
        }
        double pts[] = {bx, y, bx + 9, y - 11, bx + 20, y - 11, bx + 24, y, bx + 12, y};
        cairo_move_to(cr, pts[0], pts[1]);
        for (int k = 1; k < 5; k++)
            cairo_line_to(cr, pts[2 * k], pts[2 * k + 1]);
        cairo_line_to(cr, bx + 9, y - 11);
        cairo_move_to(cr, bx + 20, y - 11);
        cairo_line_to(cr, bx + 19, y - 16);
        cairo_line_to(cr, bx + 15, y - 17);
        cairo_move_to(cr, bx + 9, y - 11);
        cairo_line_to(cr, bx + 8, y - 15);
        stroke_hex(cr, frame, 2);
        if (rng_int(r, 0, 2) == 0) {
            cairo_rectangle(cr, bx + 17, y - 22, 8, 6);
            fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.6, 0.6));
        }
    }
    // A humped bridge over the canal, its arch mirrored below.
    cairo_save(cr);
    cairo_translate(cr, 0, -15);
    cairo_move_to(cr, 250, 454);
    cairo_curve_to(cr, 330, 405, 470, 405, 550, 454);
    cairo_line_to(cr, 550, 460);
    cairo_line_to(cr, 250, 460);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 300, 460);
    cairo_curve_to(cr, 330, 420, 470, 420, 500, 460);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_hex(cr, 0x5a3a2a);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, 300, 460);
    cairo_curve_to(cr, 330, 420, 470, 420, 500, 460);
    cairo_close_path(cr);
    fill_hex(cr, 0x0c0a10);
    // Stone blocks round the arch and brick courses across the face.
    for (int k = 0; k <= 14; k++) {
        double t = k / 14.0, u = 1 - t;
        double ax = u * u * u * 300 + 3 * u * u * t * 330 + 3 * u * t * t * 470 + t * t * t * 500;
        double ay = u * u * u * 460 + 3 * u * u * t * 420 + 3 * u * t * t * 420 + t * t * t * 460;
        double nx = ax - 400, ny = ay - 480, l = std::hypot(nx, ny);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, ax + nx / l * 12, ay + ny / l * 12);
        stroke_hex(cr, k % 2 ? 0xb8a890 : 0x8a7a68, 6);
    }
    for (double y = 446; y < 460; y += 4)
        for (double x = 252 + ((int)y % 8 ? 0 : 5); x < 548; x += 10) {
            if (x > 296 && x < 504)
                continue;
            cairo_rectangle(cr, x, y, 9, 3);
            fill_hex(cr, mix_hex(0x6a4030, 0x8a5a40, rng_real(r, 0, 1)));
        }
    for (double fx = 262; fx < 540; fx += rng_real(r, 18, 30)) {
        double t = (fx - 250) / 300.0, fy = 454 - 37 * 4 * t * (1 - t) - 14;
        for (int k = 0; k < 4; k++) {
            cairo_arc(cr, fx + rng_real(r, -5, 5), fy + rng_real(r, -3, 2), rng_real(r, 1.8, 3), 0, 2 * M_PI);
            fill_hex(cr, k % 2 ? 0x2a5a2a : hsv_hex(rng_real(r, -30, 50), 0.8, 0.9));
        }
    }
    for (double bx = 255; bx < 550; bx += 12) {
        double t = (bx - 250) / 300.0;
        double by = 454 - 37 * 4 * t * (1 - t);
        cairo_rectangle(cr, bx, by - 12, 2, 12);
    }
    fill_hex(cr, 0x1a1410);
    cairo_restore(cr);
    water_mirror(cr, 445, 0x0a1430, 0.3, 1503);
    for (int k = 0; k < 5; k++) {
        static const uint32_t hulls[] = {0x2a4a3a, 0x6a2a1a, 0x1a2a4a, 0x4a3a2a, 0x3a1a2a};
        boat(cr, 60 + k * 170 + rng_real(r, -20, 20), 490 + (k % 2) * 60, rng_real(r, 80, 110), hulls[k], 0xc8b890,
             false, r);
    }
}

} // namespace grafika

namespace grafika {
namespace {

// Cobbles over a whole rectangle: small setts in rows, each its own shade.
void cobbles(cairo_t *cr, double x0, double y0, double x1, double y1, uint32_t stone, pic_rng &r)
{
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill_hex(cr, scale_hex(stone, 0.55));
    for (double y = y0; y < y1; y += 5)
        for (double x = x0 - rng_real(r, 0, 5); x < x1; x += 5.5) {
            path_rounded_rect(cr, x + 0.5, y + 0.5, 4.5, 4, 1.5);
            fill_hex(cr, mix_hex(stone, rng_int(r, 0, 2) ? 0xf0e4d0 : 0x302820, rng_real(r, 0, 0.35)));
        }
}

// A pitched roof seen from above over x, y, w, h; the ridge runs along the
// longer side unless `turned`. The half facing the low morning sun (top or
// left) is lit, the other in shade; tiles in rows, moss and soot where
// the noise says, chimneys and skylights where the house has them.
void roof_from_above(cairo_t *cr, double x, double y, double w, double h, bool turned, uint32_t colour, pic_rng &r)
{
    // Its shadow on whatever lies to the lower right.
    cairo_rectangle(cr, x + 5, y + 5, w, h);
    fill_hex(cr, 0x101018, 0.45);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    double len = w, depth = h;
    if (turned) {
        // Ridge top to bottom: draw as if it ran across, turned a quarter.
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, M_PI / 2);
        len = h;
        depth = w;
    }
    uint32_t seed = rng_next(r);
    for (int half = 0; half < 2; half++) {
        double k = half == 0 ? (turned ? 0.78 : 1.12) : (turned ? 1.05 : 0.72);
        double top = half * depth / 2;
        cairo_rectangle(cr, 0, top, len, depth / 2);
        fill_hex(cr, scale_hex(colour, k * 0.8));
        for (double ty = top; ty < top + depth / 2 - 0.5; ty += 4.5) {
            double off = (int)(ty / 4.5) % 2 ? 3 : 0;
            for (double tx = -off; tx < len; tx += 6) {
                double l = std::fmax(0.0, tx), rr = std::fmin(len, tx + 5.4);
                if (rr <= l)
                    continue;
                double wx = x + (turned ? w - ty : tx), wy = y + (turned ? tx : ty);
                double moss = fractal_noise(wx / 30.0, wy / 30.0, 3, seed & 0xffff);
                uint32_t c = scale_hex(colour, k * rng_real(r, 0.9, 1.08));
                if (moss > 0.3)
                    c = mix_hex(c, 0x5a6a30, std::fmin(0.6, (moss - 0.3) * 1.8));
                else if (moss < -0.45)
                    c = mix_hex(c, 0x2a2420, std::fmin(0.5, (-0.45 - moss) * 1.6));
                path_rounded_rect(cr, l, ty + (half == 0 ? 0 : 0.6), rr - l, 4, 1.6);
                fill_hex(cr, c);
            }
        }
    }
    // The ridge tiles and the eaves.
    cairo_rectangle(cr, 0, depth / 2 - 1.5, len, 3);
    fill_hex(cr, scale_hex(colour, 0.55));
    cairo_rectangle(cr, 0.5, 0.5, len - 1, depth - 1);
    stroke_hex(cr, 0x201810, 1, 0.7);
    // Skylights on the lit side.
    int lights = rng_int(r, 0, 2);
    for (int i = 0; i < lights; i++) {
        double sx = rng_real(r, 4, std::fmax(5.0, len - 14)), sy = rng_real(r, 4, std::fmax(5.0, depth / 2 - 12));
        cairo_rectangle(cr, sx, sy, 9, 7);
        fill_hex(cr, 0xe8e4d8);
        cairo_rectangle(cr, sx + 1.2, sy + 1.2, 6.6, 4.6);
        fill_hex(cr, mix_hex(0x2a4a6a, 0x9ac0e0, rng_real(r, 0, 0.6)));
    }
    cairo_restore(cr);
    // Chimneys straddle or stand near the ridge; their shadow falls with the roof's.
    int chimneys = rng_int(r, 0, 2);
    for (int i = 0; i < chimneys; i++) {
        double cx = turned ? x + w / 2 + rng_real(r, -6, 2) : x + rng_real(r, 4, std::fmax(5.0, w - 12));
        double cy = turned ? y + rng_real(r, 4, std::fmax(5.0, h - 12)) : y + h / 2 + rng_real(r, -6, 2);
        cairo_rectangle(cr, cx + 3, cy + 3, 8, 8);
        fill_hex(cr, 0x101018, 0.5);
        cairo_rectangle(cr, cx, cy, 8, 8);
        fill_outlined(cr, rng_int(r, 0, 1) ? 0xb8603a : 0xd8d0c0, 0x2a2018, 1);
        cairo_rectangle(cr, cx + 2, cy + 2, 4, 4);
        fill_hex(cr, 0x181410);
    }
}

// A tree crown from above: a leafy disc lit from the top left, shadow below right.
void crown(cairo_t *cr, double x, double y, double rad, double hue, pic_rng &r)
{
    path_ellipse(cr, x + rad * 0.35, y + rad * 0.35, rad, rad);
    fill_hex(cr, 0x0c140c, 0.45);
    for (int i = 0; i < 14; i++) {
        double a = rng_real(r, 0, 2 * M_PI), d = rng_real(r, 0, rad * 0.6), s = rad * rng_real(r, 0.3, 0.5);
        double px = x + std::cos(a) * d, py = y + std::sin(a) * d;
        double lit = 0.5 - 0.5 * (std::cos(a) + std::sin(a)) * d / rad;
        path_ellipse(cr, px, py, s, s);
        fill_hex(cr, hsv_hex(hue + rng_real(r, -8, 8), 0.6, 0.3 + 0.4 * lit));
    }
}

// A market or café umbrella from above: coloured gores round a centre.
void umbrella(cairo_t *cr, double x, double y, double rad, uint32_t a, uint32_t b)
{
    path_ellipse(cr, x + 4, y + 4, rad, rad);
    fill_hex(cr, 0x101018, 0.45);
    for (int g = 0; g < 8; g++) {
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, rad, g * M_PI / 4, (g + 1) * M_PI / 4);
        cairo_close_path(cr);
        fill_hex(cr, scale_hex(g % 2 ? a : b, 0.8 + 0.25 * std::cos(g * M_PI / 4 + M_PI * 1.25 + 0.4)));
    }
    path_ellipse(cr, x, y, 1.5, 1.5);
    fill_hex(cr, 0x303030);
}

// A market stall from above: a striped awning, crates of produce peeping out in front.
void stall(cairo_t *cr, double x, double y, uint32_t colour, pic_rng &r)
{
    cairo_rectangle(cr, x + 3, y + 3, 20, 13);
    fill_hex(cr, 0x101018, 0.45);
    for (int k = 0; k < 4; k++) {
        cairo_rectangle(cr, x + k * 5, y, 5, 13);
        fill_hex(cr, k % 2 ? 0xf4f0e6 : colour);
    }
    for (int k = 0; k < 3; k++) {
        cairo_rectangle(cr, x + 1 + k * 6.5, y + 13, 5.5, 4);
        fill_hex(cr, hsv_hex(rng_real(r, 0, 120), 0.8, rng_real(r, 0.7, 1)));
    }
}

// Someone walking, from above: shoulders in their coat and a head.
void walker(cairo_t *cr, double x, double y, pic_rng &r)
{
    path_ellipse(cr, x + 3, y + 3, 4, 2.6);
    fill_hex(cr, 0x101018, 0.4);
    path_ellipse(cr, x, y, 4, 2.6);
    fill_hex(cr, hsv_hex(rng_real(r, 0, 360), rng_real(r, 0.4, 0.9), rng_real(r, 0.4, 0.95)));
    path_ellipse(cr, x, y, 1.8, 1.8);
    fill_hex(cr, rng_int(r, 0, 2) ? 0x3a2818 : 0xd8b060);
}

uint32_t roof_colour(pic_rng &r)
{
    int kind = rng_int(r, 0, 9);
    if (kind < 6)
        return hsv_hex(rng_real(r, 6, 30), rng_real(r, 0.5, 0.8), rng_real(r, 0.6, 0.95));
    if (kind < 8)
        return hsv_hex(rng_real(r, 200, 230), rng_real(r, 0.1, 0.3), rng_real(r, 0.4, 0.6));
    if (kind < 9)
        return hsv_hex(rng_real(r, 150, 175), rng_real(r, 0.3, 0.45), rng_real(r, 0.55, 0.7));
    return hsv_hex(rng_real(r, 35, 45), rng_real(r, 0.3, 0.5), rng_real(r, 0.7, 0.85));
}

// A line of houses filling from..to along a street, `depth` deep from `side`:
// across (a row, from..to in x) or down (a column, in y). Each house is as
// long as it likes up to `longest`; its ridge runs along its longer side.
void house_line(cairo_t *cr, double from, double to, double side, double depth, bool across, double longest, pic_rng &r)
{
    double at = from;
    while (at < to - 8) {
        double len = std::fmin(to - at, rng_real(r, 26, longest));
        if (to - at - len < 20)
            len = to - at;
        double wobble = rng_real(r, -1, 1);
        if (across)
            roof_from_above(cr, at, side + wobble, len, depth, len < depth, roof_colour(r), r);
        else
            roof_from_above(cr, side + wobble, at, depth, len, len > depth, roof_colour(r), r);
        at += len;
    }
}

// A town block: a ring of houses round a yard of gardens and trees.
void town_block(cairo_t *cr, double x0, double y0, double x1, double y1, pic_rng &r)
{
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill_hex(cr, 0x5a7a3a);
    // Yards: lawns, vegetable and flower beds, paved corners, sheds, trees.
    for (double gy = y0; gy < y1; gy += rng_real(r, 12, 22))
        for (double gx = x0 + rng_real(r, -10, 0); gx < x1; gx += rng_real(r, 10, 28)) {
            int kind = rng_int(r, 0, 4);
            double pw = rng_real(r, 10, 26), ph = rng_real(r, 10, 20);
            cairo_rectangle(cr, gx + 1, gy + 1, pw, ph);
            set_hex(cr, kind == 0   ? hsv_hex(rng_real(r, 70, 115), 0.55, rng_real(r, 0.4, 0.7))
                        : kind == 1 ? hsv_hex(rng_real(r, 22, 35), 0.5, rng_real(r, 0.3, 0.5))
                        : kind == 2 ? hsv_hex(rng_real(r, 95, 130), 0.6, rng_real(r, 0.3, 0.5))
                        : kind == 3 ? hsv_hex(35, 0.12, rng_real(r, 0.55, 0.8))
                                    : hsv_hex(rng_real(r, 100, 120), 0.5, 0.35));
            cairo_fill(cr);
            if (kind == 1 || kind == 4) {
                double hue = rng_real(r, 0, 360);
                for (double py = gy + 3.5; py < gy + ph - 1; py += 4.5)
                    for (double px = gx + 3.5; px < gx + pw - 1; px += 4) {
                        path_ellipse(cr, px, py, 1.8, 1.8);
                        set_hex(cr, kind == 1 ? hsv_hex(rng_real(r, 90, 130), 0.7, 0.6)
                                              : hsv_hex(hue + rng_real(r, -20, 20), 0.6, 0.85));
                        cairo_fill(cr);
                    }
            }
        }
    double depth = std::fmin(52.0, (y1 - y0) / 2 - 6);
    if (y1 - y0 > 2 * depth + 20) {
        for (int k = 0; k < 3; k++)
            roof_from_above(cr, rng_real(r, x0 + depth, x1 - depth - 30), rng_real(r, y0 + depth, y1 - depth - 24),
                            rng_real(r, 18, 30), rng_real(r, 14, 22), false, roof_colour(r), r);
        for (int k = 0; k < (int)((x1 - x0) * (y1 - y0) / 2600); k++)
            crown(cr, rng_real(r, x0 + depth, x1 - depth), rng_real(r, y0 + depth, y1 - depth), rng_real(r, 7, 17),
                  rng_real(r, 60, 130), r);
    }
    house_line(cr, x0, x1, y0, depth, true, 70, r);
    house_line(cr, x0, x1, y1 - depth, depth, true, 70, r);
    if (y1 - y0 > 2 * depth + 20) {
        house_line(cr, y0 + depth, y1 - depth, x0, rng_real(r, 36, 48), false, 60, r);
        house_line(cr, y0 + depth, y1 - depth, x1 - rng_real(r, 36, 48), 42, false, 60, r);
    }
}

} // namespace

void roofs_from_above(cairo_t *cr, pic_rng &r)
{
    cobbles(cr, 0, 0, 800, 600, 0xb0a490, r);
    // Walkers along the streets and across the square, drawn under the
    // umbrellas and the roofs' eaves.
    const double across[] = {176, 196, 408, 430}, down[] = {286, 308, 596, 616};
    for (int i = 0; i < 28; i++) {
        // Cars parked along the kerbs, nose to tail in places.
        bool along = i < 18;
        int s = (i % 2) * 2;
        double len = rng_real(r, 15, 19), cx = rng_real(r, 0, 780), cy = rng_real(r, 0, 580);
        double x = along ? cx : (i % 4 < 2 ? down[s] + 2 : down[s + 1] - 10);
        double y = along ? (i % 4 < 2 ? across[s] + 2 : across[s + 1] - 10) : cy;
        double w = along ? len : 8, h = along ? 8 : len;
        if (x > 300 && x < 600 && y > 190 && y < 420)
            continue;
        path_rounded_rect(cr, x + 2, y + 2, w, h, 3);
        fill_hex(cr, 0x101018, 0.45);
        uint32_t paint = hsv_hex(rng_real(r, 0, 360), rng_real(r, 0.2, 0.85), rng_real(r, 0.35, 0.95));
        path_rounded_rect(cr, x, y, w, h, 3);
        fill_outlined(cr, paint, 0x202020, 0.8);
        cairo_rectangle(cr, along ? x + w * 0.3 : x + 1.5, along ? y + 1.5 : y + h * 0.3, along ? w * 0.4 : 5,
                        along ? 5 : h * 0.4);
        fill_hex(cr, mix_hex(paint, 0x182028, 0.6));
    }
    for (int i = 0; i < 110; i++) {
        bool along = rng_int(r, 0, 1);
        int s = rng_int(r, 0, 1) * 2;
        if (along)
            walker(cr, rng_real(r, 0, 800), rng_real(r, across[s] + 4, across[s + 1] - 4), r);
        else
            walker(cr, rng_real(r, down[s] + 4, down[s + 1] - 4), rng_real(r, 0, 600), r);
    }
    const double cols[4] = {-30, 286, 596, 830}, rows[4] = {-30, 176, 430, 630};
    const double lefts[3] = {-30, 308, 616}, tops[3] = {-30, 196, 430};
    for (int bx = 0; bx < 3; bx++)
        for (int by = 0; by < 3; by++) {
            double x0 = lefts[bx], x1 = cols[bx + 1], y0 = tops[by], y1 = by < 2 ? rows[by + 1] - (by == 1 ? 22 : 0) : 630;
            if (bx == 1 && by == 1) {
                // The market square: a fountain, stalls under umbrellas, and
                // a row of houses down its east side.
                for (int i = 0; i < 40; i++)
                    walker(cr, rng_real(r, 314, 470), rng_real(r, 200, 402), r);
                path_ellipse(cr, 385, 300, 28, 28);
                fill_outlined(cr, 0xd8d0c0, 0x6a6050, 2);
                path_ellipse(cr, 385, 300, 22, 22);
                fill_hex(cr, 0x3a7a9a);
                for (int k = 0; k < 16; k++) {
                    cairo_move_to(cr, 385, 300);
                    cairo_line_to(cr, 385 + 18 * std::cos(k * M_PI / 8), 300 + 18 * std::sin(k * M_PI / 8));
                }
                stroke_hex(cr, 0xe8f4ff, 1.4);
                path_ellipse(cr, 385, 300, 6, 6);
                fill_outlined(cr, 0xe8e0d0, 0x6a6050, 1.5);
                static const uint32_t cloth[][2] = {{0xd83a2a, 0xf4f0e6}, {0x2a6ab0, 0xf4f0e6}, {0x2a8a4a, 0xf0d040},
                                                    {0xe8a020, 0xf4f0e6}, {0x8a3a9a, 0xf0c0d0}, {0xd0402a, 0xf0d040}};
                const double spots[][2] = {{330, 222}, {368, 230}, {440, 224}, {330, 262}, {440, 270}, {328, 320},
                                           {440, 330}, {340, 372}, {380, 382}, {428, 378}, {410, 250}, {352, 346}};
                for (int k = 0; k < 12; k++)
                    umbrella(cr, spots[k][0], spots[k][1], rng_real(r, 11, 16), cloth[k % 6][0], cloth[k % 6][1]);
                for (int k = 0; k < 14; k++)
                    stall(cr, 314 + (k % 7) * 22, k < 7 ? 200 : 392, cloth[(k * 5) % 6][0], r);
                house_line(cr, 196, 408, 478, 60, false, 60, r);
                house_line(cr, 196, 408, 538, 58, false, 60, r);
                continue;
            }
            town_block(cr, x0, y0, x1, y1, r);
        }
    // Trees along the widest street.
    for (double x = 20; x < 800; x += rng_real(r, 60, 90))
        if (x < 280 || x > 620)
            crown(cr, x, 419 + rng_real(r, -2, 2), rng_real(r, 9, 12), rng_real(r, 85, 120), r);
}

namespace {

// Someone on the beach seen from straight above, lying on a towel or sitting
// under an umbrella: a swimsuit, arms and legs, a sunhat or a head of hair.
void sunbather(cairo_t *cr, double x, double y, double turn, pic_rng &r)
{
    static const uint32_t skins[] = {0xf0c8a0, 0xd8a070, 0x9a6a44, 0x6a4428, 0xf4d8c0};
    uint32_t skin = skins[rng_int(r, 0, 4)];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    // The towel first, striped in two colours.
    uint32_t a = hsv_hex(rng_real(r, 0, 360), 0.7, 0.95), b = rng_int(r, 0, 1) ? 0xf8f8f0 : hsv_hex(rng_real(r, 0, 360), 0.6, 0.9);
    path_rounded_rect(cr, -10, -24, 20, 48, 2);
    fill_hex(cr, 0x6a5030, 0.25);
    for (int st = 0; st < 6; st++) {
        cairo_rectangle(cr, -11, -25 + st * 8, 20, 8);
        fill_hex(cr, st % 2 ? a : b);
    }
    // Legs, body, arms, head.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int l = -1; l <= 1; l += 2) {
        cairo_move_to(cr, l * 2.5, 4);
        cairo_line_to(cr, l * 3.5, 20);
    }
    stroke_hex(cr, skin, 4);
    path_ellipse(cr, 0, -2, 5.5, 8);
    fill_hex(cr, skin);
    path_ellipse(cr, 0, 2, 5.5, 3.5);
    fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.8, 0.8));
    bool arms_up = rng_int(r, 0, 1);
    for (int l = -1; l <= 1; l += 2) {
        cairo_move_to(cr, l * 5, -7);
        cairo_line_to(cr, l * (arms_up ? 7 : 9), arms_up ? -18 : 3);
    }
    stroke_hex(cr, skin, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    path_ellipse(cr, 0, -13, 4, 4.4);
    fill_hex(cr, rng_int(r, 0, 2) ? 0x3a2414 : 0xe8c870);
    if (rng_int(r, 0, 2) == 0) {
        path_ellipse(cr, 0, -13, 7.5, 7.5);
        fill_hex(cr, rng_int(r, 0, 1) ? 0xf0e0a0 : 0xf8f8f8);
    }
    cairo_restore(cr);
}

} // namespace

void beach_from_above(cairo_t *cr, pic_rng &r)
{
    // The sea comes in from the top right in bands: deep, turquoise over sand,
    // then the foam of the breaking waves on the wet sand.
    auto shore = [](double x) { return 150 + 0.16 * x + 16 * std::sin(x / 70.0) + 8 * std::sin(x / 23.0); };
    int stride;
    uint32_t *px = pixels_begin(cr, &stride);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            double d = shore(x) - y; // how far out to sea
            uint32_t c;
            if (d > 0) {
                double depth = std::fmin(1.0, d / 160.0);
                c = mix_hex(mix_hex(0x5ad8d0, 0x2a9ac8, std::sqrt(depth)), 0x14508a, depth * depth);
                double ripple = 0.5 + 0.5 * std::sin(x * 0.05 + y * 0.22 + 3 * std::sin(x / 60.0));
                c = mix_hex(c, 0xe8fafa, 0.12 * ripple * (1 - depth));
            } else {
                double dry = std::fmin(1.0, -d / 70.0);
                c = mix_hex(0xc8a878, mix_hex(0xf8e4b4, 0xd8b07a, 0.5 + 0.5 * std::sin(x / 41.0 + y / 29.0) * std::cos(y / 61.0 - x / 97.0)), dry);
            }
            px[y * stride + x] = 0xff000000u | c;
        }
    pixels_end(cr);
    // Lines of foam as each wave runs up and falls back.
    for (int w = 0; w < 4; w++) {
        double off = 6 + w * 22;
        cairo_move_to(cr, 0, shore(0) - off);
        for (int x = 0; x <= 800; x += 8)
            cairo_line_to(cr, x, shore(x) - off + 4 * std::sin(x / 17.0 + w));
        stroke_hex(cr, 0xffffff, w == 0 ? 5 : 2.5, w == 0 ? 0.9 : 0.55);
    }
    // The swell offshore: crests in rows on a grid so that none of the open
    // water lies bare, glittering where the sun catches them.
    for (int row = 0; row < 22; row++)
        for (int col = 0; col < 20; col++) {
            double wx = col * 42 + (row % 2) * 21 + rng_real(r, -12, 12), wy = row * 11 + rng_real(r, -4, 4);
            if (wy > shore(wx) - 30)
                continue;
            double len = rng_real(r, 14, 40);
            cairo_move_to(cr, wx - len / 2, wy);
            cairo_curve_to(cr, wx - len / 4, wy - 4, wx + len / 4, wy - 4, wx + len / 2, wy);
            stroke_hex(cr, rng_int(r, 0, 2) ? 0x9ae0f0 : 0xffffff, rng_real(r, 1.5, 3.5), 0.9);
            cairo_move_to(cr, wx - len / 2, wy + 2);
            cairo_curve_to(cr, wx - len / 4, wy + 5, wx + len / 4, wy + 5, wx + len / 2, wy + 2);
            stroke_hex(cr, 0x0a3a6a, 1.5, 0.5);
        }
    // A white motor launch trailing its wake, and a yacht at anchor.
    cairo_move_to(cr, 640, 30);
    cairo_curve_to(cr, 700, 40, 740, 20, 810, 34);
    cairo_curve_to(cr, 740, 30, 700, 50, 640, 38);
    fill_hex(cr, 0xf4fcff, 0.8);
    path_rounded_rect(cr, 610, 26, 34, 14, 7);
    fill_outlined(cr, 0xf8f8f8, 0x2a3a4a, 1.2);
    cairo_rectangle(cr, 618, 29, 12, 8);
    fill_hex(cr, 0x2a4a6a);
    double hull[] = {40, 90, 100, 84, 110, 92, 100, 100, 40, 100};
    path_polygon(cr, hull, 5);
    fill_outlined(cr, 0xf8f8f8, 0x2a3a4a, 1.2);
    cairo_move_to(cr, 70, 92);
    cairo_line_to(cr, 60, 60);
    cairo_line_to(cr, 86, 92);
    fill_outlined(cr, 0xd8302a, 0x5a1a10, 1);
    // Swimmers, a paddle board, a pedalo and a sailing dinghy out on the water.
    for (int k = 0; k < 22; k++) {
        double sx = rng_real(r, 20, 780), sy = shore(sx) - rng_real(r, 20, 140);
        if (sy < 10)
            continue;
        path_ellipse(cr, sx, sy, 6, 3);
        fill_hex(cr, 0xffffff, 0.6);
        cairo_arc(cr, sx, sy, 3.2, 0, 2 * M_PI);
        fill_hex(cr, rng_int(r, 0, 2) ? 0x3a2414 : hsv_hex(rng_real(r, 0, 360), 0.8, 0.9));
    }
    path_rounded_rect(cr, 300, 40, 60, 12, 6);
    fill_outlined(cr, 0xf8d030, 0x5a4a10, 1);
    cairo_arc(cr, 330, 46, 4, 0, 2 * M_PI);
    fill_hex(cr, 0xd8302a);
    path_rounded_rect(cr, 520, 70, 44, 34, 8);
    fill_outlined(cr, 0xf8f8f8, 0x3a3a3a, 1.2);
    cairo_rectangle(cr, 526, 74, 32, 10);
    fill_hex(cr, 0x3a8ad8);
    for (int p = 0; p < 2; p++) {
        cairo_arc(cr, 534 + p * 16, 92, 4, 0, 2 * M_PI);
        fill_hex(cr, p ? 0xe8c070 : 0x3a2414);
    }
    cairo_move_to(cr, 140, 20);
    cairo_line_to(cr, 200, 40);
    cairo_line_to(cr, 150, 44);
    cairo_close_path(cr);
    fill_outlined(cr, 0xf8f8f8, 0x3a3a3a, 1);
    cairo_move_to(cr, 142, 30);
    cairo_line_to(cr, 196, 44);
    stroke_hex(cr, 0x8a5a2a, 5);
    // Trails of footprints criss-crossing the dry sand, and the hollows of
    // heels in it, so that the whole beach is trodden.
    for (int trail = 0; trail < 46; trail++) {
        double tx = rng_real(r, 0, 800), ty = rng_real(r, 150, 580), heading = rng_real(r, 0, 2 * M_PI);
        for (int step = 0; step < 26; step++) {
            heading += rng_real(r, -0.25, 0.25);
            tx += std::cos(heading) * 8;
            ty += std::sin(heading) * 8;
            if (ty < shore(tx) + 10 || ty > 566)
                break;
            double side = step % 2 ? 3 : -3;
            path_ellipse_turned(cr, tx - std::sin(heading) * side, ty + std::cos(heading) * side, 2.8, 1.6, heading);
            fill_hex(cr, 0xa8885a, 0.55);
        }
    }
    // The crowded sand: umbrellas with their people, towels, windbreaks,
    // sandcastles and balls, set out in loose rows as families choose.
    for (int row = 0; row < 13; row++)
        for (int col = 0; col < 14; col++) {
            double x = col * 60 + (row % 2) * 30 + rng_real(r, -14, 14) - 10;
            double y = 160 + row * 35 + rng_real(r, -10, 10);
            if (y < shore(x) + 26 || x < -20 || x > 820)
                continue;
            int what = rng_int(r, 0, 8);
            if (what < 5) {
                sunbather(cr, x + 14, y + 12, rng_real(r, -0.6, 0.6), r);
                if (what < 3)
                    umbrella(cr, x - 8, y - 6, rng_real(r, 22, 30), hsv_hex(rng_real(r, 0, 360), 0.75, 0.95),
                             rng_int(r, 0, 1) ? 0xf8f8f0 : hsv_hex(rng_real(r, 0, 360), 0.7, 0.9));
            } else if (what == 5) { // a striped windbreak round a family's towels
                sunbather(cr, x, y + 6, 1.3, r);
                sunbather(cr, x + 22, y + 10, 1.5, r);
                uint32_t a = hsv_hex(rng_real(r, 0, 360), 0.7, 0.9);
                for (int seg = 0; seg < 6; seg++) {
                    cairo_move_to(cr, x - 20 + seg * 10, y - 16 + (seg % 2) * 3);
                    cairo_line_to(cr, x - 10 + seg * 10, y - 16 + ((seg + 1) % 2) * 3);
                    stroke_hex(cr, seg % 2 ? a : 0xf8f8f0, 5);
                }
            } else if (what == 6) { // a sandcastle with its moat and flag
                cairo_arc(cr, x, y, 18, 0, 2 * M_PI);
                stroke_hex(cr, 0xa88a5a, 4);
                for (int t = 0; t < 4; t++) {
                    double tx = x + (t % 2 ? 7 : -7), ty = y + (t / 2 ? 7 : -7);
                    cairo_rectangle(cr, tx - 4, ty - 4, 8, 8);
                    fill_outlined(cr, 0xd8b880, 0x8a6a3a, 1);
                }
                cairo_rectangle(cr, x - 4, y - 4, 8, 8);
                fill_outlined(cr, 0xe8c890, 0x8a6a3a, 1);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + 9, y - 3);
                cairo_line_to(cr, x, y - 6);
                fill_hex(cr, 0xd8302a);
            } else if (what == 7) { // children and their bucket, spade and ball
                for (int c = 0; c < 2; c++) {
                    cairo_arc(cr, x + c * 16, y, 4.5, 0, 2 * M_PI);
                    fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.8, 0.9));
                    cairo_arc(cr, x + c * 16, y - 4, 2.8, 0, 2 * M_PI);
                    fill_hex(cr, 0x3a2414);
                }
                path_ellipse(cr, x + 8, y + 14, 6, 6);
                fill_outlined(cr, 0xf8d030, 0x6a5a10, 1);
                double ball = rng_real(r, 20, 34);
                cairo_arc(cr, x + ball, y - 10, 6, 0, 2 * M_PI);
                fill_outlined(cr, 0xf8f8f8, 0x3a3a3a, 1);
                cairo_arc(cr, x + ball, y - 10, 6, 0, 2.1);
                cairo_line_to(cr, x + ball, y - 10);
                fill_hex(cr, 0xd8302a);
            } else if (what == 8) { // a cool box and a beach bag by a deckchair
                path_rounded_rect(cr, x - 10, y - 14, 20, 30, 3);
                fill_outlined(cr, hsv_hex(rng_real(r, 0, 360), 0.6, 0.9), 0x3a3a3a, 1);
                for (int sl = 0; sl < 5; sl++) {
                    cairo_move_to(cr, x - 10, y - 10 + sl * 6);
                    cairo_line_to(cr, x + 10, y - 10 + sl * 6);
                }
                stroke_hex(cr, 0xf8f8f0, 1.5);
                cairo_rectangle(cr, x + 14, y, 14, 10);
                fill_outlined(cr, 0x3a8ad8, 0x1a3a6a, 1);
                cairo_rectangle(cr, x + 14, y, 14, 3);
                fill_hex(cr, 0xf8f8f8);
            }
            // Footprints wandering between the places.
            for (int f = 0; f < 4; f++) {
                path_ellipse(cr, x - 30 + f * 6, y + 24 + (f % 2) * 4, 1.6, 2.6);
                fill_hex(cr, 0x9a7a4a, 0.5);
            }
        }
    // Along the waterline: people strolling and paddling, a dog, shells and
    // weed left by the tide, a trail of footprints.
    for (double wx = rng_real(r, 0, 20); wx < 800; wx += rng_real(r, 26, 40)) {
        double wy = shore(wx) + rng_real(r, 4, 30);
        int what = rng_int(r, 0, 4);
        if (what < 2) {
            for (int p = 0; p < 1 + what; p++) {
                double px = wx + p * 9, py = wy + p * 2;
                path_ellipse(cr, px + 3, py + 3, 6, 4);
                fill_hex(cr, 0x6a5030, 0.3);
                path_ellipse(cr, px, py, 6, 4);
                fill_hex(cr, hsv_hex(rng_real(r, 0, 360), 0.75, 0.9));
                cairo_arc(cr, px, py, 2.8, 0, 2 * M_PI);
                fill_hex(cr, rng_int(r, 0, 1) ? 0x3a2414 : 0xe8c870);
            }
        } else if (what == 2) {
            path_ellipse(cr, wx, wy, 8, 4);
            fill_hex(cr, rng_int(r, 0, 1) ? 0x8a5a2a : 0xf0f0e8);
            cairo_arc(cr, wx + 8, wy - 1, 3, 0, 2 * M_PI);
            fill_hex(cr, 0x5a3a1a);
        } else if (what == 3) {
            for (int k = 0; k < 5; k++) {
                cairo_move_to(cr, wx + k * 4, wy);
                cairo_rel_curve_to(cr, 3, -4, 6, 2, 10, -1);
            }
            stroke_hex(cr, 0x3a6a3a, 2);
        } else {
            for (int k = 0; k < 4; k++) {
                path_ellipse(cr, wx + k * 7, wy + (k % 2) * 5, 3, 2);
                fill_hex(cr, k % 2 ? 0xf8e8e0 : 0xe8b8a0);
            }
        }
        for (int f = 0; f < 3; f++) {
            path_ellipse(cr, wx + 14 + f * 6, wy + 8 + (f % 2) * 3, 1.5, 2.5);
            fill_hex(cr, 0x8a6a40, 0.5);
        }
    }
    // The lifeguard's tower, its flags, and the beach hut row along the bottom.
    cairo_rectangle(cr, 690, 250, 40, 40);
    fill_outlined(cr, 0xf8f8f0, 0x3a3a3a, 1.5);
    cairo_rectangle(cr, 690, 250, 40, 12);
    fill_hex(cr, 0xd8302a);
    cairo_move_to(cr, 736, 254);
    cairo_line_to(cr, 756, 258);
    cairo_line_to(cr, 736, 264);
    fill_hex(cr, 0xf8d030);
    static const uint32_t huts[] = {0x3a8ad8, 0xf8d030, 0xd8302a, 0x4ab86a, 0xf88ac0, 0xf8f8f0, 0xf08a2a, 0x8a5ac8};
    for (double hx = -10, h = 0; hx < 800; h++) {
        double hw = 48 + std::fmod(h * 23.0, 30.0);
        cairo_rectangle(cr, hx, 566, hw - 8, 34);
        uint32_t hut = huts[(int)h % 8];
        fill_outlined(cr, hut, 0x3a3a3a, 1.5);
        cairo_rectangle(cr, hx + (hw - 8) / 2 - 8, 574, 16, 26);
        fill_outlined(cr, scale_hex(hut, 0.7), 0x3a3a3a, 1);
        for (int pl = 1; pl < 4; pl++) {
            cairo_move_to(cr, hx, 566 + pl * 9);
            cairo_line_to(cr, hx + hw - 8, 566 + pl * 9);
        }
        stroke_hex(cr, scale_hex(hut, 0.8), 1);
        hx += hw;
    }
}

} // namespace grafika
