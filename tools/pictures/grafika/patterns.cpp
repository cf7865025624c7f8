// Patterns: eight-pointed stars, painted tiles and waves, each in a few hues
// of its own.
#include "grafika.h"
#include <cmath>
#include <vector>

namespace grafika {
namespace {

void background(cairo_t *cr, uint32_t c)
{
    set_hex(cr, c);
    cairo_paint(cr);
}

// An eight-pointed star with its centre square.
void star8(cairo_t *cr, double x, double y, double r, double r_in)
{
    // Lays down the path only; the caller paints it with fill_outlined.
    path_star(cr, x, y, r, r_in, 8, M_PI / 8);
}

} // namespace

void pattern_islamic_eight(cairo_t *cr, pic_rng &r)
{
    // Zellige of eight-pointed stars in the four colours of a Fez fountain:
    // cobalt, turquoise, white and ochre, each glazed piece a shade of its own.
    auto glazed = [&](uint32_t c) { return scale_hex(c, rng_real(r, 0.85, 1.12)); };
    background(cr, 0x14202a);
    double p = 86; // no whole share of a played tile size: see the azulejos
    for (int j = -1; j * p < picture_height + p; j++)
        for (int i = -1; i * p < picture_width + p; i++) {
            double x = i * p, y = j * p;
            // The cross-shaped gap between four stars.
            double cx = x + p / 2, cy = y + p / 2;
            path_star(cr, cx, cy, p * 0.42, p * 0.2, 4, M_PI / 4);
            fill_outlined(cr, glazed(0x2a9a9a), 0xf0e8d8, 3);
            star8(cr, x, y, p * 0.5, p * 0.36);
            fill_outlined(cr, glazed(0x1a3a86), 0xf0e8d8, 3);
            star8(cr, x, y, p * 0.3, p * 0.2);
            fill_outlined(cr, glazed((i + j) % 2 ? 0xf4efe2 : 0x2a9a9a), 0xf0e8d8, 2);
            path_ellipse(cr, x, y, p * 0.09, p * 0.09);
            fill_outlined(cr, glazed(0xd8a040), 0x302010, 1.5);
        }
}

void pattern_azulejos(cairo_t *cr, pic_rng &r)
{
    // Blue and white painted tiles as on a Lisbon wall: cobalt, a washed mid
    // blue and a pale one on the white glaze, each tile painted by hand a
    // little differently, some set turned, a few replaced by later ones.
    // A tile's width on the board is no whole share of any played tile size,
    // so no two pieces of the puzzle cut the tiles the same way.
    const double s = 86;
    static const uint32_t blues[] = {0x1a3278, 0x2a58a8, 0x7a9ad0};
    background(cr, 0x8a94a8);
    for (int j = 0; j * s < picture_height; j++)
        for (int i = 0; i * s < picture_width; i++) {
            double x = i * s, y = j * s, cx = x + s / 2, cy = y + s / 2;
            int pick = rng_int(r, 0, 5);
            uint32_t ink = blues[pick % 2], ink2 = blues[1 + pick % 2], glaze = mix_hex(0xf6f3ea, 0xe8e4d4, rng_real(r, 0, 1));
            cairo_save(cr);
            cairo_rectangle(cr, x + 1.5, y + 1.5, s - 3, s - 3);
            cairo_clip_preserve(cr);
            set_hex(cr, glaze);
            cairo_fill(cr);
            for (int k = 0; k < 4; k++) {
                double ax = x + (k & 1 ? s : 0), ay = y + (k & 2 ? s : 0);
                double rad = s * rng_real(r, 0.26, 0.4);
                path_ellipse(cr, ax, ay, rad, rad);
                set_hex(cr, k % 2 ? ink : blues[2]);
                cairo_fill(cr);
                path_ellipse(cr, ax, ay, s * 0.16, s * 0.16);
                set_hex(cr, k % 2 ? glaze : ink);
                cairo_fill(cr);
            }
            for (int q = 0; q < 4; q++) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, q * M_PI / 2 + ((i * 7 + j * 3) % 4) * M_PI / 4);
                cairo_move_to(cr, 0, 0);
                cairo_scale(cr, s / 100, s / 100);
                cairo_curve_to(cr, 30, -10, 40, -40, 50, -50);
                cairo_curve_to(cr, 20, -35, 10, -20, 0, 0);
                set_hex(cr, ink);
                cairo_fill(cr);
                path_ellipse(cr, 30, 0, 9, 5);
                set_hex(cr, ink2);
                cairo_fill(cr);
                cairo_move_to(cr, 12, 12);
                cairo_line_to(cr, 50, 18);
                cairo_line_to(cr, 18, 50);
                cairo_close_path(cr);
                set_hex(cr, blues[2], 0.55 + 0.1 * q);
                cairo_fill(cr);
                path_ellipse(cr, 50, 50, 14, 14);
                set_hex(cr, q % 2 ? ink : ink2, 0.85);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            path_star(cr, cx, cy, 14, 6, 8, rng_real(r, 0, 1));
            fill_outlined(cr, glaze, ink, 2);
            // The crazing of the old glaze, and a chip at a corner now and then.
            set_radial_rgba(cr, cx - s * 0.25, cy - s * 0.25, 0, cx, cy, s * 0.75, {{0, 1, 1, 1, 0.15}, {1, 0, 0, 0.1, 0.12}});
            cairo_paint(cr);
            if (rng_int(r, 0, 4) == 0) {
                double corner_x = x + (rng_int(r, 0, 1) ? s : 0), corner_y = y + (rng_int(r, 0, 1) ? s : 0);
                path_ellipse(cr, corner_x, corner_y, rng_real(r, 6, 12), rng_real(r, 5, 10));
                fill_hex(cr, 0xb8aa90);
            }
            cairo_restore(cr);
        }
}

void pattern_seigaiha(cairo_t *cr, pic_rng &r)
{
    // Blue waves printed on cotton in indigo, with a thread of gold: the
    // rings alternate dyed and bare, each wave dyed a little deeper or paler.
    double rad = 43, dx = rad * 2, dy = rad * 0.5;
    static const uint32_t indigo[] = {0x14204a, 0x24407a, 0x3a64a8};
    for (int j = -2; j * dy < picture_height + rad; j++)
        for (int i = -1; i * dx < picture_width + rad; i++) {
            double x = i * dx + (j & 1 ? rad : 0), y = j * dy;
            uint32_t c = indigo[rng_int(r, 0, 2)], bare = mix_hex(0xf4f0e6, 0xe4dcc8, rng_real(r, 0, 1));
            bool gilt = rng_int(r, 0, 6) == 0;
            for (int ring = 0; ring < 5; ring++) {
                cairo_new_path(cr);
                cairo_arc(cr, x, y, rad * (1 - ring * 0.19), M_PI, 2 * M_PI);
                cairo_close_path(cr);
                uint32_t dyed = scale_hex(c, 1 - ring * 0.06 + rng_real(r, -0.1, 0.1));
                set_hex(cr, ring % 2 ? (gilt && ring == 3 ? 0xd8a84a : bare) : dyed);
                cairo_fill(cr);
            }
        }
}

} // namespace grafika
