// Still lifes seen from straight above: afternoon tea laid on a flowered
// cloth, and instruments lying on sheet music. Every cup and cake, every
// note on the staves is drawn on its own.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

void disc(cairo_t *cr, double x, double y, double rad, uint32_t colour, double light = 1.25, double dark = 0.8)
{
    cairo_arc(cr, x, y, rad, 0, 2 * M_PI);
    set_radial(cr, x - rad * 0.35, y - rad * 0.35, rad * 0.05, x, y, rad, {{0, colour, light}, {1, colour, dark}});
    cairo_fill(cr);
}

// The soft shadow a round thing casts on the cloth, light from the upper left.
void shadow(cairo_t *cr, double x, double y, double rad)
{
    // The gradient keeps its first colour inside the inner circle, so the shadow is flat out to
    // 0.9 of the radius and fades to nothing at 1.12. With the offset, it shows about 0.25 of the
    // radius beyond the object at the lower right and is hidden at the upper left. Draw it before
    // the object itself.
    cairo_pattern_t *p = cairo_pattern_create_radial(x + rad * 0.08, y + rad * 0.1, rad * 0.9, x + rad * 0.08,
                                                     y + rad * 0.1, rad * 1.12);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.05, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0, 0);
    cairo_arc(cr, x + rad * 0.08, y + rad * 0.1, rad * 1.12, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void ring(cairo_t *cr, double x, double y, double rad, uint32_t colour, double width)
{
    cairo_arc(cr, x, y, rad, 0, 2 * M_PI);
    stroke_hex(cr, colour, width);
}

// A band of china painting round a rim: dots, little flowers, a scalloped
// line or leaves, `count` of them.
void rim_pattern(cairo_t *cr, double x, double y, double rad, int kind, int count, uint32_t colour, double size)
{
    for (int k = 0; k < count; k++) {
        double a = 2 * M_PI * k / count, px = x + rad * std::cos(a), py = y + rad * std::sin(a);
        switch (kind) {
        case 0:
            cairo_arc(cr, px, py, size, 0, 2 * M_PI);
            fill_hex(cr, colour);
            break;
        case 1:
            flower(cr, px, py, size * 1.6, 5, colour, 0xf0c040, a);
            break;
        case 2:
            cairo_arc(cr, px, py, size * 1.5, a + M_PI * 0.5, a + M_PI * 1.5);
            stroke_hex(cr, colour, size * 0.5);
            break;
        default:
            leaf(cr, px, py, size * 3, a + M_PI / 2, colour);
            break;
        }
    }
}

// A teapot from above: the round body with its painted shoulder, the lid and
// knob, a spout one way and the handle the other.
void teapot(cairo_t *cr, double x, double y, double s, double turn, uint32_t glaze, uint32_t paint, int kind)
{
    double c = std::cos(turn), sn = std::sin(turn);
    // Spout: a tapering tube out from the body.
    double spout[] = {x + c * s * 0.8 - sn * s * 0.22, y + sn * s * 0.8 + c * s * 0.22,
                      x + c * s * 1.55 - sn * s * 0.09, y + sn * s * 1.55 + c * s * 0.09,
                      x + c * s * 1.55 + sn * s * 0.09, y + sn * s * 1.55 - c * s * 0.09,
                      x + c * s * 0.8 + sn * s * 0.22, y + sn * s * 0.8 - c * s * 0.22};
    path_polygon(cr, spout, 4);
    fill_hex(cr, scale_hex(glaze, 0.9));
    cairo_arc(cr, x + c * s * 1.55, y + sn * s * 1.55, s * 0.09, 0, 2 * M_PI);
    fill_hex(cr, scale_hex(glaze, 0.5));
    // Handle: a loop on the far side.
    cairo_arc(cr, x - c * s * 1.1, y - sn * s * 1.1, s * 0.3, 0, 2 * M_PI);
    stroke_hex(cr, scale_hex(glaze, 0.85), s * 0.12);
    shadow(cr, x, y, s);
    disc(cr, x, y, s, glaze);
    rim_pattern(cr, x, y, s * 0.78, kind, 14, paint, s * 0.07);
    ring(cr, x, y, s * 0.9, paint, s * 0.03);
    disc(cr, x, y, s * 0.55, scale_hex(glaze, 1.05));
    ring(cr, x, y, s * 0.55, scale_hex(glaze, 0.7), s * 0.03);
    rim_pattern(cr, x, y, s * 0.42, 0, 10, paint, s * 0.035);
    disc(cr, x, y, s * 0.14, paint);
}

// A cup of tea on its saucer from above, with a teaspoon.
void cup_of_tea(cairo_t *cr, double x, double y, double s, double turn, uint32_t glaze, uint32_t paint, int kind,
                bool milk)
{
    shadow(cr, x, y, s * 1.3);
    disc(cr, x, y, s * 1.3, glaze, 1.15, 0.88);
    rim_pattern(cr, x, y, s * 1.15, kind, 16, paint, s * 0.06);
    ring(cr, x, y, s * 0.98, scale_hex(glaze, 0.8), s * 0.03);
    double c = std::cos(turn), sn = std::sin(turn);
    // Handle, then the cup with its gold line and the tea inside.
    cairo_arc(cr, x + c * s * 0.92, y + sn * s * 0.92, s * 0.2, 0, 2 * M_PI);
    stroke_hex(cr, glaze, s * 0.09);
    disc(cr, x, y, s * 0.78, glaze, 1.2, 0.9);
    ring(cr, x, y, s * 0.74, paint, s * 0.04);
    uint32_t tea = milk ? 0xb07a48 : 0x7a3a14;
    cairo_arc(cr, x, y, s * 0.66, 0, 2 * M_PI);
    set_radial(cr, x + s * 0.2, y + s * 0.2, s * 0.05, x, y, s * 0.66, {{0, tea, 1.25}, {1, tea, 0.65}});
    cairo_fill(cr);
    path_ellipse(cr, x - s * 0.25, y - s * 0.25, s * 0.18, s * 0.08);
    fill_hex(cr, 0xffffff, 0.55);
    // Spoon on the saucer.
    double a = turn + 2.3, sx = x + std::cos(a) * s * 1.05, sy = y + std::sin(a) * s * 1.05;
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_rotate(cr, a + M_PI / 2 + 0.4);
    path_ellipse(cr, 0, 0, s * 0.12, s * 0.18);
    fill_hex(cr, 0xc8ccd0);
    cairo_rectangle(cr, -s * 0.03, s * 0.15, s * 0.06, s * 0.55);
    cairo_fill(cr);
    path_ellipse(cr, -s * 0.03, -s * 0.04, s * 0.05, s * 0.08);
    fill_hex(cr, 0xffffff, 0.8);
    cairo_restore(cr);
}

// Cakes for the stand and plates, from above: 0 macaron, 1 iced cupcake,
// 2 strawberry tart, 3 slice of sponge, 4 scone with jam and cream.
void cake(cairo_t *cr, double x, double y, double s, int kind, uint32_t colour, double turn)
{
    switch (kind) {
    case 0:
        shadow(cr, x, y, s);
        disc(cr, x, y, s, colour, 1.2, 0.85);
        ring(cr, x, y, s * 0.92, scale_hex(colour, 0.8), s * 0.1);
        break;
    case 1: {
        disc(cr, x, y, s, 0xd8a868, 1.1, 0.8);
        for (int k = 0; k < 3; k++)
            disc(cr, x, y, s * (0.85 - k * 0.22), mix_hex(colour, 0xffffff, k * 0.15), 1.2, 0.8);
        // The swirl of icing, and sprinkles on it.
        cairo_new_path(cr);
        for (double t = 0; t < 5 * M_PI; t += 0.2)
            cairo_line_to(cr, x + s * 0.75 * (1 - t / (5 * M_PI)) * std::cos(t + turn),
                          y + s * 0.75 * (1 - t / (5 * M_PI)) * std::sin(t + turn));
        stroke_hex(cr, scale_hex(colour, 0.75), s * 0.06);
        static const uint32_t sprinkles[] = {0xe83a4a, 0x3a8ae8, 0xf8d030, 0x4ac85a, 0xffffff};
        for (int k = 0; k < 9; k++) {
            double a = turn + k * 2.4, d = s * (0.2 + 0.06 * k);
            cairo_save(cr);
            cairo_translate(cr, x + d * std::cos(a), y + d * std::sin(a));
            cairo_rotate(cr, a * 3);
            cairo_rectangle(cr, -s * 0.08, -s * 0.025, s * 0.16, s * 0.05);
            fill_hex(cr, sprinkles[k % 5]);
            cairo_restore(cr);
        }
        break;
    }
    case 2: {
        disc(cr, x, y, s, 0xd89a50, 1.15, 0.8);
        ring(cr, x, y, s * 0.9, 0xb87a38, s * 0.08);
        disc(cr, x, y, s * 0.82, 0xf0d890, 1.1, 0.9);
        for (int k = 0; k < 7; k++) {
            double a = turn + 2 * M_PI * k / 7, d = k == 6 ? 0 : s * 0.5;
            double px = x + d * std::cos(a), py = y + d * std::sin(a);
            path_ellipse_turned(cr, px, py, s * 0.28, s * 0.22, a);
            fill_hex(cr, 0xd82a2a);
            for (int d2 = 0; d2 < 3; d2++) {
                cairo_arc(cr, px + s * 0.08 * (d2 - 1), py + s * 0.05 * ((d2 * 2) % 3 - 1), s * 0.02, 0, 2 * M_PI);
                fill_hex(cr, 0xf8e070);
            }
            leaf(cr, px, py, s * 0.16, a + M_PI, 0x3a8a3a);
        }
        break;
    }
    case 3: {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        double wedge[] = {-s * 0.9, -s * 0.2, s * 0.9, -s * 0.7, s * 0.9, s * 0.7};
        path_polygon(cr, wedge, 3);
        fill_hex(cr, 0xf0d8a0);
        double icing[] = {-s * 0.9, -s * 0.2, s * 0.9, -s * 0.7, s * 0.9, -s * 0.45, -s * 0.8, -s * 0.05};
        path_polygon(cr, icing, 4);
        fill_hex(cr, colour);
        cairo_move_to(cr, -s * 0.6, 0);
        cairo_line_to(cr, s * 0.9, s * 0.1);
        stroke_hex(cr, 0xc83a4a, s * 0.12);
        cairo_restore(cr);
        break;
    }
    default:
        disc(cr, x, y, s, 0xd8a058, 1.2, 0.75);
        ring(cr, x, y, s * 0.7, 0xb8803a, s * 0.06);
        disc(cr, x - s * 0.2, y - s * 0.1, s * 0.45, 0xb01a2a, 1.3, 0.8);
        disc(cr, x + s * 0.25, y + s * 0.2, s * 0.38, 0xfff4dc, 1.05, 0.9);
        break;
    }
}

// A plate from above with its rim painted.
void plate(cairo_t *cr, double x, double y, double s, uint32_t glaze, uint32_t paint, int kind)
{
    shadow(cr, x, y, s);
    disc(cr, x, y, s, glaze, 1.12, 0.9);
    // The number of motifs follows the size, cut down to a whole number: a plate of 118 gets 23
    // and one of 44 gets 8. Below a size of 5 the rim would stay bare.
    rim_pattern(cr, x, y, s * 0.88, kind, (int)(s / 5), paint, s * 0.045);
    ring(cr, x, y, s * 0.75, scale_hex(glaze, 0.85), s * 0.02);
    // A spray of painted flowers in the well of the plate.
    for (int k = 0; k < 7; k++) {
        // The spray winds outwards from 0.15 s to 0.57 s, inside the well line at 0.75 s. Adding
        // kind to the angle turns the spray, so plates with different rims differ here too.
        double a = k * 2.4 + kind, d = s * (0.15 + 0.07 * k);
        leaf(cr, x + d * std::cos(a), y + d * std::sin(a), s * 0.14, a + 1.2, mix_hex(paint, 0x4a8a4a, 0.5));
        flower(cr, x + d * std::cos(a), y + d * std::sin(a), s * 0.06, 5, paint, 0xf0c040, a);
    }
}

// One row of a table top, 48 high from `y`: two boards of woods between
// `dark` and `light`, their ends butting somewhere between `seam_lo` and
// `seam_hi`, with the cracks between them in `crack`.
void table_boards(cairo_t *cr, pic_rng &r, double y, double seam_lo, double seam_hi, uint32_t dark, uint32_t light,
                  uint32_t crack)
{
    double seam = rng_real(r, seam_lo, seam_hi);
    wood_board(cr, 0, y, seam, 48, mix_hex(dark, light, rng_real(r, 0, 1)), r, true);
    wood_board(cr, seam, y, 800 - seam, 48, mix_hex(dark, light, rng_real(r, 0, 1)), r, true);
    cairo_rectangle(cr, 0, y, 800, 1.5);
    cairo_rectangle(cr, seam, y, 1.5, 48);
    fill_hex(cr, crack);
}

// The table under it all: boards of oak, and the flowered cloth over them.
void tea_cloth(cairo_t *cr, pic_rng &r)
{
    // Narrow boards, their ends butting at places of their own, with knots.
    for (int k = 0; k < 13; k++) {
        table_boards(cr, r, k * 48, 150, 650, 0x6a3e20, 0xa86e3e, 0x2a1608);
        for (int n = 0; n < 4; n++) {
            double kx = rng_real(r, 0, 800), ky = k * 48 + rng_real(r, 10, 38);
            for (int ring_k = 3; ring_k > 0; ring_k--) {
                path_ellipse(cr, kx, ky, ring_k * 4.5, ring_k * 2);
                fill_hex(cr, ring_k % 2 ? 0x4a2810 : 0x8a5a30);
            }
        }
    }
    cairo_save(cr);
    cairo_translate(cr, 400, 300);
    cairo_rotate(cr, -0.05);
    cairo_rectangle(cr, -366, -270, 740, 560);
    fill_hex(cr, 0x000000, 0.25);
    cairo_rectangle(cr, -372, -278, 740, 560);
    fill_hex(cr, 0xf4ecdc);
    // A border of blue stripes and the sprigs printed all over.
    for (int k = 0; k < 3; k++) {
        cairo_rectangle(cr, -362 + k * 7, -268 + k * 7, 720 - k * 14, 540 - k * 14);
        stroke_hex(cr, k == 1 ? 0xd84a5a : 0x3a5a9a, 2.5);
    }
    static const uint32_t blooms[] = {0xe86a8a, 0x6a8ad8, 0xf0b040, 0xd84a4a, 0xa86ad0};
    for (int k = 0; k < 900; k++) {
        double px = rng_real(r, -345, 345), py = rng_real(r, -255, 260), a = rng_real(r, 0, 2 * M_PI);
        leaf(cr, px, py, rng_real(r, 8, 13), a, 0x4a8a4a);
        leaf(cr, px, py, rng_real(r, 7, 11), a + 2.2, 0x7ab06a);
        flower(cr, px, py, rng_real(r, 4, 7), 5, blooms[rng_int(r, 0, 4)], 0xf8e070, a);
    }
    cairo_restore(cr);
}

// A page of music laid at (x, y) turned by `turn`: aged paper, a title,
// staves of five lines with a clef, notes with stems and beams, bar lines.
void music_page(cairo_t *cr, double x, double y, double turn, uint32_t paper, pic_rng &r)
{
    const double w = 250, h = 340;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_rectangle(cr, -w / 2 + 5, -h / 2 + 6, w, h);
    fill_hex(cr, 0x000000, 0.3);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    set_linear(cr, -w / 2, -h / 2, w / 2, h / 2, {{0, paper, 1.04}, {1, paper, 0.9}});
    cairo_fill(cr);
    // The title and the composer's name as lines of small letters.
    for (double tx = -60; tx < 60; tx += rng_real(r, 6, 10)) {
        cairo_rectangle(cr, tx, -h / 2 + 16 + rng_real(r, -1, 1), rng_real(r, 4, 8), 7);
    }
    for (double tx = 40; tx < 110; tx += rng_real(r, 4, 6))
        cairo_rectangle(cr, tx, -h / 2 + 32, rng_real(r, 2, 4), 3);
    fill_hex(cr, 0x2a2220);
    const uint32_t ink = 0x231c18;
    for (double sy = -h / 2 + 50; sy < h / 2 - 20; sy += 30) {
        for (int l = 0; l < 5; l++) {
            cairo_move_to(cr, -w / 2 + 14, sy + l * 3.5);
            cairo_line_to(cr, w / 2 - 14, sy + l * 3.5);
        }
        stroke_hex(cr, ink, 0.7);
        // A clef at the start of the staff.
        double cx = -w / 2 + 20;
        cairo_move_to(cr, cx + 2, sy + 18);
        cairo_curve_to(cr, cx - 6, sy + 12, cx + 8, sy + 2, cx + 3, sy - 4);
        cairo_line_to(cr, cx + 2, sy + 20);
        cairo_arc(cr, cx, sy + 20, 2, 0, M_PI);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        double nx = -w / 2 + 36, prev_y = 0;
        int in_beam = 0;
        while (nx < w / 2 - 20) {
            int step = rng_int(r, -2, 10);
            double ny = sy + 14 - step * 1.75;
            bool hollow = rng_int(r, 0, 4) == 0, up = step < 4;
            path_ellipse_turned(cr, nx, ny, 2.4, 1.7, -0.35);
            set_hex(cr, ink);
            if (hollow) {
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
            } else {
                cairo_fill(cr);
            }
            // Ledger lines for notes off the staff.
            for (int s = step; s < 0; s += 2) {
                cairo_move_to(cr, nx - 4, sy + 14 - s * 1.75 - (s & 1 ? 1.75 : 0) + 3.5);
                cairo_line_to(cr, nx + 4, sy + 14 - s * 1.75 - (s & 1 ? 1.75 : 0) + 3.5);
            }
            double stem_x = up ? nx + 2.2 : nx - 2.2, stem_end = up ? ny - 11 : ny + 11;
            cairo_move_to(cr, stem_x, ny);
            cairo_line_to(cr, stem_x, stem_end);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
            // Quavers in pairs share a beam.
            if (in_beam == 1 && up) {
                cairo_move_to(cr, stem_x - 9, prev_y);
                cairo_line_to(cr, stem_x, stem_end);
                cairo_set_line_width(cr, 1.8);
                cairo_stroke(cr);
                in_beam = 0;
            } else {
                in_beam = up && !hollow && rng_int(r, 0, 1) ? 1 : 0;
            }
            prev_y = stem_end;
            nx += 9;
            if (rng_int(r, 0, 5) == 0) {
                cairo_move_to(cr, nx, sy);
                cairo_line_to(cr, nx, sy + 14);
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
                nx += 6;
                in_beam = 0;
            }
        }
    }
    cairo_restore(cr);
}

// The half-width of a violin's body at t along it (0 at the neck end, 1 at
// the tail), for a body one unit long.
double violin_half_width(double t)
{
    // The square root of the sine gives a full, rounded body, the linear term makes the tail half
    // wider, and a narrow bell at 0.52 cuts the waist. Half-widths come to about 0.19 at t 0.25,
    // 0.15 at 0.5 and 0.22 at 0.75. Keep t within 0 to 1.
    double bouts = 0.24 * std::pow(std::sin(M_PI * t), 0.5) + 0.05 * (t - 0.45);
    double waist = 0.1 * std::exp(-std::pow((t - 0.52) / 0.085, 2));
    // At t 0 the linear term leaves -0.0225, so the clamp is needed to bring the neck end to a
    // point instead of crossing the two sides.
    return std::fmax(0.0, bouts - waist);
}

// A violin lying with its scroll towards `turn`, body `len` long, centred
// at (x, y): varnished body with flames, f-holes, fingerboard, bridge,
// tailpiece, strings and the scroll.
void violin(cairo_t *cr, double x, double y, double len, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    // Along the local x axis: the neck end at -len/2, the tail at +len/2.
    auto outline = [&](double grow) {
        cairo_new_path(cr);
        for (int k = 0; k <= 60; k++) {
            double t = k / 60.0;
            cairo_line_to(cr, -len / 2 + t * len, -(violin_half_width(t) * len + grow));
        }
        for (int k = 60; k >= 0; k--) {
            double t = k / 60.0;
            cairo_line_to(cr, -len / 2 + t * len, violin_half_width(t) * len + grow);
        }
        cairo_close_path(cr);
    };
    outline(3);
    set_hex(cr, 0x000000, 0.35);
    cairo_save(cr);
    cairo_translate(cr, 5, 6);
    cairo_fill(cr);
    cairo_restore(cr);
    outline(0);
    set_radial(cr, -len * 0.1, -len * 0.08, len * 0.02, 0, 0, len * 0.6, {{0, 0xe8902a}, {0.5, 0xb85a18}, {1, 0x6a2a0a}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The grain of the spruce top runs along the instrument.
    for (double gy = -len * 0.25; gy < len * 0.25; gy += len * 0.012) {
        cairo_move_to(cr, -len / 2, gy);
        cairo_line_to(cr, len / 2, gy + len * 0.004 * std::sin(gy));
    }
    stroke_hex(cr, 0x5a2008, 0.7, 0.25);
    cairo_restore(cr);
    stroke_hex(cr, 0x3a1404, 2.2);
    outline(-len * 0.012);
    stroke_hex(cr, 0x2a0e02, 0.8, 0.6);
    // f-holes either side of the bridge.
    for (int side = -1; side <= 1; side += 2) {
        double fy = side * len * 0.09;
        cairo_move_to(cr, len * 0.02, fy + side * len * 0.03);
        cairo_curve_to(cr, len * 0.08, fy + side * len * 0.03, len * 0.06, fy - side * len * 0.03, len * 0.14,
                       fy - side * len * 0.025);
        stroke_hex(cr, 0x1a0800, len * 0.009);
        for (double e : {0.02, 0.14}) {
            cairo_arc(cr, len * e, fy + (e < 0.1 ? side : -side) * len * 0.028, len * 0.01, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // Tailpiece with its fine tuners, the chinrest beside it.
    double tail[] = {len * 0.22, -len * 0.035, len * 0.47, -len * 0.02, len * 0.47, len * 0.02, len * 0.22, len * 0.035};
    path_polygon(cr, tail, 4);
    fill_hex(cr, 0x141010);
    path_ellipse(cr, len * 0.4, -len * 0.12, len * 0.07, len * 0.05);
    fill_hex(cr, 0x221612);
    // Fingerboard and neck running out past the body, pegbox and scroll.
    cairo_rectangle(cr, -len * 0.95, -len * 0.028, len * 0.95, len * 0.056);
    fill_hex(cr, 0x7a3a14);
    double board[] = {-len * 0.92, -len * 0.022, len * 0.05, -len * 0.04, len * 0.05, len * 0.04, -len * 0.92, len * 0.022};
    path_polygon(cr, board, 4);
    fill_hex(cr, 0x121010);
    cairo_rectangle(cr, len * 0.1, -len * 0.05, len * 0.012, len * 0.1);
    fill_hex(cr, 0xe8c890);
    double pegbox[] = {-len * 1.12, -len * 0.03, -len * 0.92, -len * 0.026, -len * 0.92, len * 0.026, -len * 1.12, len * 0.03};
    path_polygon(cr, pegbox, 4);
    fill_hex(cr, 0x8a4216);
    for (int k = 0; k < 4; k++) {
        double px = -len * (0.96 + 0.04 * k), side = k % 2 ? 1 : -1;
        path_ellipse(cr, px, side * len * 0.06, len * 0.014, len * 0.035);
        fill_hex(cr, 0x121010);
    }
    cairo_new_path(cr);
    for (double t = 0; t < 3 * M_PI; t += 0.2) {
        double rad = len * 0.045 * (1 - t / (3 * M_PI) * 0.8);
        cairo_line_to(cr, -len * 1.16 + rad * std::cos(t), rad * std::sin(t));
    }
    stroke_hex(cr, 0x9a4a1a, len * 0.018);
    // Strings from the pegs over the bridge to the tailpiece.
    for (int k = 0; k < 4; k++) {
        double sy = (k - 1.5) * len * 0.011;
        cairo_move_to(cr, -len * 0.93, sy * 0.7);
        cairo_line_to(cr, len * 0.11, sy * 1.4);
        cairo_line_to(cr, len * 0.23, sy * 1.5);
    }
    stroke_hex(cr, 0xdcdcd4, 0.7);
    cairo_restore(cr);
}

// A bow from (x0, y0) to (x1, y1): the stick, its white hair and the frog.
void violin_bow(cairo_t *cr, double x0, double y0, double x1, double y1)
{
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
    cairo_move_to(cr, x0 + nx * 6, y0 + ny * 6);
    cairo_line_to(cr, x1 + nx * 2, y1 + ny * 2);
    stroke_hex(cr, 0xf4f0e4, 3);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke_hex(cr, 0x5a2a10, 3.5);
    cairo_save(cr);
    cairo_translate(cr, x0 + dx * 0.04, y0 + dy * 0.04);
    cairo_rotate(cr, std::atan2(dy, dx));
    path_rounded_rect(cr, -8, 0, 30, 11, 2);
    fill_hex(cr, 0x141010);
    cairo_arc(cr, 6, 6, 3, 0, 2 * M_PI);
    fill_hex(cr, 0xe8e0f0);
    cairo_restore(cr);
}

// Polished brass tubing along the current path: a dark edge, the body and a
// bright line of reflected light.
void brass_stroke(cairo_t *cr, double width)
{
    set_hex(cr, 0x6a4a10);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke_preserve(cr);
    set_hex(cr, 0xc8962a);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    stroke_hex(cr, 0xfff0b0, width * 0.25);
}

// A trumpet lying on its side at (x, y), turned by `turn`, s the scale.
void trumpet(cairo_t *cr, double x, double y, double s, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, s, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Main tuning slide, the lead pipe and the bell pipe.
    cairo_move_to(cr, -60, -12);
    cairo_line_to(cr, -110, -12);
    cairo_curve_to(cr, -140, -12, -140, 22, -110, 22);
    cairo_line_to(cr, -20, 22);
    brass_stroke(cr, 6);
    cairo_move_to(cr, 40, -12);
    cairo_line_to(cr, -60, -12);
    brass_stroke(cr, 6);
    cairo_move_to(cr, 40, 22);
    cairo_line_to(cr, 80, 22);
    cairo_curve_to(cr, 110, 22, 110, -30, 80, -30);
    cairo_line_to(cr, -40, -30);
    brass_stroke(cr, 7);
    cairo_move_to(cr, -40, -30);
    cairo_line_to(cr, -120, -30);
    brass_stroke(cr, 5);
    // Mouthpiece.
    cairo_move_to(cr, -120, -30);
    cairo_line_to(cr, -150, -30);
    brass_stroke(cr, 4);
    path_ellipse(cr, -152, -30, 3, 7);
    fill_hex(cr, 0xd0d4d8);
    // The bell flares open towards the right.
    cairo_move_to(cr, 40, -8);
    cairo_curve_to(cr, 120, -8, 150, -20, 170, -44);
    cairo_line_to(cr, 170, 20);
    cairo_curve_to(cr, 150, -4, 120, -16, 40, -16);
    cairo_close_path(cr);
    set_linear(cr, 0, -44, 0, 20, {{0, 0xfff0b0}, {0.4, 0xd8a434}, {1, 0x7a5414}});
    cairo_fill(cr);
    path_ellipse(cr, 170, -12, 6, 32);
    fill_hex(cr, 0x8a5a14);
    path_ellipse(cr, 171, -12, 3.5, 28);
    fill_hex(cr, 0xe8c060);
    // Three valves with their slides and pearl buttons.
    for (int k = 0; k < 3; k++) {
        double vx = -30 + k * 22;
        cairo_move_to(cr, vx, 22);
        cairo_line_to(cr, vx, 48 + k * 4);
        brass_stroke(cr, 4);
        cairo_rectangle(cr, vx - 7, -30, 14, 58);
        set_linear(cr, vx - 7, 0, vx + 7, 0, {{0, 0x8a8e94}, {0.4, 0xf0f2f4}, {1, 0x6a6e74}});
        cairo_fill(cr);
        cairo_arc(cr, vx, -38, 6, 0, 2 * M_PI);
        fill_hex(cr, 0xf0ece4);
        cairo_arc(cr, vx - 1.5, -39.5, 2.5, 0, 2 * M_PI);
        fill_hex(cr, 0xffffff);
    }
    cairo_restore(cr);
}

// A silver flute from (x0, y0) to (x1, y1) with its keys.
void flute(cairo_t *cr, double x0, double y0, double x1, double y1)
{
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(dy, dx));
    cairo_rectangle(cr, 0, -7, len, 14);
    set_linear(cr, 0, -7, 0, 7, {{0, 0x8a9098}, {0.35, 0xf8f8fa}, {1, 0x5a6068}});
    cairo_fill(cr);
    // The embouchure near the head, joints, and the keys down the body.
    path_ellipse(cr, len * 0.08, 0, 4, 2.5);
    fill_hex(cr, 0x2a2a30);
    for (double j : {0.2, 0.85}) {
        cairo_rectangle(cr, len * j, -7.5, 4, 15);
        fill_hex(cr, 0xb8bcc4);
    }
    cairo_move_to(cr, len * 0.3, -5);
    cairo_line_to(cr, len * 0.95, -5);
    stroke_hex(cr, 0x7a8088, 1.5);
    for (int k = 0; k < 13; k++) {
        double kx = len * (0.32 + k * 0.048);
        cairo_arc(cr, kx, 0, k % 4 == 3 ? 3 : 5, 0, 2 * M_PI);
        set_hex(cr, 0xdcdee2);
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x6a7078, 1);
    }
    cairo_restore(cr);
}

} // namespace

void tea_table(cairo_t *cr, pic_rng &r)
{
    tea_cloth(cr, r);
    // Folded napkins with their checks and cutlery laid on them.
    const double napkins[][3] = {{330, 160, 0.5}, {520, 205, -0.3}, {250, 380, 0.9}, {700, 560, 0.2}};
    const uint32_t napkin_colours[] = {0xe8a0b0, 0x9ab8e0, 0xa8d0a0, 0xf0d080};
    for (int k = 0; k < 4; k++) {
        cairo_save(cr);
        cairo_translate(cr, napkins[k][0], napkins[k][1]);
        cairo_rotate(cr, napkins[k][2]);
        cairo_rectangle(cr, -34, -34, 68, 68);
        fill_hex(cr, napkin_colours[k]);
        for (int j = -3; j <= 3; j++) {
            cairo_rectangle(cr, j * 10 - 2, -34, 4, 68);
            cairo_rectangle(cr, -34, j * 10 - 2, 68, 4);
        }
        fill_hex(cr, 0xffffff, 0.45);
        cairo_move_to(cr, -34, 34);
        cairo_line_to(cr, 34, -34);
        stroke_hex(cr, scale_hex(napkin_colours[k], 0.8), 1.5);
        // A cake fork across it.
        cairo_rectangle(cr, -30, 14, 44, 4);
        fill_hex(cr, 0xc0c4c8);
        for (int t = 0; t < 3; t++)
            cairo_rectangle(cr, 14, 11 + t * 4, 14, 2);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // A cake stand in the middle, plates of scones and tarts, then the
    // teapots, the cups and the little things between.
    plate(cr, 400, 300, 118, 0xfaf6ee, 0xc8a040, 1);
    ring(cr, 400, 300, 110, 0xd8b050, 3);
    static const uint32_t macarons[] = {0xf4a0b8, 0xa8d8a0, 0xf8e090, 0xb8a0e0, 0xf0b890, 0x90c8e8};
    for (int k = 0; k < 12; k++) {
        double a = 2 * M_PI * k / 12, x = 400 + 82 * std::cos(a), y = 300 + 82 * std::sin(a);
        cake(cr, x, y, 17, k % 3 == 0 ? 1 : 0, macarons[k % 6], a);
    }
    for (int k = 0; k < 5; k++) {
        double a = 2 * M_PI * k / 5 + 0.3;
        cake(cr, 400 + 40 * std::cos(a), 300 + 40 * std::sin(a), 16, 2, 0, a);
    }
    cake(cr, 400, 300, 14, 1, 0xf8f0e8, 0.5);
    plate(cr, 620, 470, 78, 0xf8f4ec, 0x3a6ab0, 0);
    for (int k = 0; k < 4; k++)
        cake(cr, 620 + 38 * std::cos(k * 1.57 + 0.4), 470 + 38 * std::sin(k * 1.57 + 0.4), 24, 4, 0, 0);
    plate(cr, 150, 150, 70, 0xfaf2f2, 0xd86a8a, 3);
    for (int k = 0; k < 3; k++)
        cake(cr, 150 + 30 * std::cos(k * 2.1), 150 + 30 * std::sin(k * 2.1), 26, 3,
             k == 1 ? 0xf4b0c8 : k == 2 ? 0xf8f4e8 : 0xc89a60, k * 2.1 + 1.2);
    teapot(cr, 640, 150, 82, 2.6, 0xf4f0e8, 0x2a5aa8, 1);
    teapot(cr, 175, 450, 70, -0.5, 0x3a6a5a, 0xe8c860, 3);
    struct place {
        double x, y, turn;
        uint32_t glaze, paint;
        int kind;
    };
    const place cups[] = {{360, 70, 0.3, 0xfaf6f0, 0xd84a6a, 1},  {520, 285, 2.9, 0xe8f0f8, 0x2a4a9a, 2},
                          {300, 505, -0.4, 0xf8f0dc, 0x3a8a5a, 3}, {720, 320, 1.7, 0xf4f0f4, 0x8a3ab0, 0},
                          {60, 300, 0.1, 0xfaf0e4, 0xe07a2a, 1},   {470, 530, 2.2, 0xf0f6f0, 0xc83a3a, 0}};
    int i = 0;
    for (auto &c : cups)
        cup_of_tea(cr, c.x, c.y, 38, c.turn, c.glaze, c.paint, c.kind, i++ % 2);
    // Sugar bowl, a jar of jam with its gingham cover, lemon slices.
    disc(cr, 265, 250, 40, 0xf8f4ee, 1.1, 0.85);
    rim_pattern(cr, 265, 250, 35, 0, 12, 0xd8b050, 2);
    for (int k = 0; k < 9; k++) {
        double a = k * 2.3, d = (k % 3) * 9;
        cairo_save(cr);
        cairo_translate(cr, 265 + d * std::cos(a), 250 + d * std::sin(a));
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -6, -6, 12, 12);
        set_hex(cr, k % 2 ? 0xffffff : 0xf0e6d4);
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0xc8bca8, 0.8);
        cairo_restore(cr);
    }
    disc(cr, 545, 390, 36, 0xd83a3a);
    cairo_save(cr);
    cairo_arc(cr, 545, 390, 36, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int k = -6; k <= 6; k++) {
        cairo_rectangle(cr, 545 + k * 6 - 1.5, 350, 3, 80);
        cairo_rectangle(cr, 505, 390 + k * 6 - 1.5, 80, 3);
    }
    fill_hex(cr, 0xffffff, 0.55);
    cairo_restore(cr);
    ring(cr, 545, 390, 26, 0xe8d8b0, 2);
    plate(cr, 735, 75, 44, 0xf4f8f0, 0x5a9a5a, 0);
    for (int k = 0; k < 3; k++) {
        double x = 720 + k * 14, y = 70 + (k % 2) * 16;
        disc(cr, x, y, 16, 0xf0d030, 1.1, 0.9);
        disc(cr, x, y, 13, 0xf8ec90, 1.1, 0.95);
        for (int s = 0; s < 8; s++) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 13 * std::cos(s * M_PI / 4), y + 13 * std::sin(s * M_PI / 4));
        }
        stroke_hex(cr, 0xfffbe0, 1);
    }
    // Rose petals fallen from the posy.
    for (int k = 0; k < 22; k++) {
        double px = rng_real(r, 20, 780), py = rng_real(r, 20, 580), a = rng_real(r, 0, 6.3);
        path_ellipse_turned(cr, px, py, 7, 4.5, a);
        fill_hex(cr, k % 3 ? 0xe84a6a : 0xf8c0c8);
    }
    // Spare spoons laid by the edge of the cloth.
    const double spoons[][3] = {{170, 16, 0.08}, {470, 12, -0.15}, {330, 590, 0.12}, {560, 588, -0.06}};
    for (auto &sp : spoons) {
        cairo_save(cr);
        cairo_translate(cr, sp[0], sp[1]);
        cairo_rotate(cr, sp[2]);
        cairo_rectangle(cr, -40, -2.5, 58, 5);
        path_ellipse(cr, 30, 0, 14, 9);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_save(cr);
        cairo_translate(cr, 2, 3);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_rectangle(cr, -40, -2.5, 58, 5);
        path_ellipse(cr, 30, 0, 14, 9);
        set_linear(cr, 0, -9, 0, 9, {{0, 0xf4f6f8}, {1, 0x80868e}});
        cairo_fill(cr);
        path_ellipse(cr, -40, 0, 6, 4);
        fill_hex(cr, 0xd8b050);
        cairo_restore(cr);
    }
    // Dishes of chocolates at the corners of the table.
    const double dishes[][2] = {{30, 28}, {785, 12}, {790, 590}};
    for (auto &d : dishes) {
        plate(cr, d[0], d[1], 46, 0xf4eef8, 0x8a5ab0, 2);
        for (int k = 0; k < 6; k++) {
            double a = k * 1.05 + d[0], px = d[0] + 24 * std::cos(a), py = d[1] + 24 * std::sin(a);
            disc(cr, px, py, 9, k % 2 ? 0x4a2414 : 0x8a5230, 1.3, 0.8);
            cairo_move_to(cr, px - 5, py - 2);
            cairo_line_to(cr, px + 5, py + 2);
            stroke_hex(cr, k % 3 ? 0xf0e0c0 : 0xe8a0b0, 1.5);
        }
    }
    // A posy of roses in a little bowl.
    disc(cr, 90, 560, 42, 0x6a9ac8, 1.1, 0.8);
    for (int k = 0; k < 8; k++)
        leaf(cr, 90, 560, 30, k * 0.8, 0x3a7a3a);
    const uint32_t roses[] = {0xe84a6a, 0xf8c0c8, 0xf8f0e0, 0xe8805a};
    for (int k = 0; k < 5; k++) {
        double x = 90 + (k ? 20 * std::cos(k * 1.6) : 0), y = 560 + (k ? 20 * std::sin(k * 1.6) : 0);
        disc(cr, x, y, 12, roses[k % 4], 1.15, 0.8);
        cairo_new_path(cr);
        for (double t = 0; t < 4 * M_PI; t += 0.3)
            cairo_line_to(cr, x + 10 * (1 - t / (4 * M_PI)) * std::cos(t), y + 10 * (1 - t / (4 * M_PI)) * std::sin(t));
        stroke_hex(cr, scale_hex(roses[k % 4], 0.75), 1.2);
    }
}

void music_still_life(cairo_t *cr, pic_rng &r)
{
    for (int k = 0; k < 13; k++) {
        table_boards(cr, r, k * 48, 100, 700, 0x3a2012, 0x6a3c20, 0x140a04);
    }
    // Sheets of music strewn over the table.
    const double pages[][3] = {{120, 150, -0.45}, {330, 110, 0.12}, {560, 130, -0.08}, {720, 200, 0.5},
                               {140, 430, 0.3},   {380, 380, -0.2}, {620, 450, 0.15},  {260, 260, 0.65},
                               {500, 300, -0.4},  {700, 520, -0.7}, {420, 560, 1.2}};
    const uint32_t papers[] = {0xf8f4ea, 0xeedcb0, 0xe4eaee, 0xf4e4c8, 0xdcc89a, 0xf6eee0};
    int n = 0;
    for (auto &pg : pages)
        music_page(cr, pg[0], pg[1], pg[2], papers[n++ % 6], r);
    // Two printed covers of songbooks with their framed titles and a lyre.
    const double covers[][4] = {{560, 60, 0.25, 0}, {90, 330, -0.35, 1}};
    for (auto &cv : covers) {
        uint32_t cloth = cv[3] > 0 ? 0x2a4a7a : 0x7a2a3a;
        cairo_save(cr);
        cairo_translate(cr, cv[0], cv[1]);
        cairo_rotate(cr, cv[2]);
        cairo_rectangle(cr, -85, -110, 170, 220);
        fill_hex(cr, 0x000000, 0.3);
        cairo_rectangle(cr, -90, -116, 170, 220);
        set_linear(cr, -90, -116, 80, 104, {{0, cloth, 1.35}, {1, cloth, 0.7}});
        cairo_fill(cr);
        // Tooled diamonds over the cloth, a little flower in each.
        cairo_save(cr);
        cairo_rectangle(cr, -90, -116, 170, 220);
        cairo_clip(cr);
        for (int k = -12; k <= 12; k++) {
            cairo_move_to(cr, -90 + k * 18, -116);
            cairo_line_to(cr, -90 + k * 18 + 220, 104);
            cairo_move_to(cr, -90 + k * 18, 104);
            cairo_line_to(cr, -90 + k * 18 + 220, -116);
        }
        stroke_hex(cr, scale_hex(cloth, 0.6), 1);
        for (int i = -6; i <= 6; i++)
            for (int j = -8; j <= 8; j++)
                if ((i + j) % 2 == 0)
                    flower(cr, -5 + i * 9, -6 + j * 9, 2.2, 4, scale_hex(cloth, 1.5), 0xd8b050, 0);
        cairo_restore(cr);
        for (int k = 0; k < 2; k++) {
            cairo_rectangle(cr, -82 + k * 6, -108 + k * 6, 154 - k * 12, 204 - k * 12);
            stroke_hex(cr, 0xd8b050, 1.5);
        }
        for (int k = 0; k < 16; k++) {
            double a = k * M_PI / 8;
            leaf(cr, -5 + 44 * std::cos(a), -6 + 56 * std::sin(a), 10, a + M_PI / 2, 0xd8b050);
        }
        // The lyre: two curved arms, a crossbar and strings.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, -5, 24);
            cairo_curve_to(cr, -5 + side * 40, 20, -5 + side * 10, -30, -5 + side * 26, -40);
        }
        cairo_move_to(cr, -31, -34);
        cairo_line_to(cr, 21, -34);
        stroke_hex(cr, 0xe8c860, 3);
        for (int k = -2; k <= 2; k++) {
            cairo_move_to(cr, -5 + k * 4, -34);
            cairo_line_to(cr, -5 + k * 2, 22);
        }
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        for (double tx = -50; tx < 40; tx += 9) {
            cairo_rectangle(cr, tx, -96, 6, 9);
            cairo_rectangle(cr, tx + 8, 62, 4, 6);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Rings left by a cup of coffee, and a spill of candle wax.
    const double stains[][3] = {{210, 90, 34}, {470, 200, 30}, {640, 330, 36}, {90, 520, 28}, {350, 470, 26}};
    for (auto &st : stains) {
        cairo_arc(cr, st[0], st[1], st[2], 0, 2 * M_PI);
        stroke_hex(cr, 0x8a5a2a, 2.5, 0.35);
        cairo_arc(cr, st[0] + 3, st[1] + 2, st[2] - 2, 0.5, 4.2);
        stroke_hex(cr, 0x8a5a2a, 5, 0.2);
        cairo_arc(cr, st[0], st[1], st[2] - 3, 0, 2 * M_PI);
        fill_hex(cr, 0xa87a4a, 0.12);
    }
    flute(cr, 40, 70, 560, 30);
    violin_bow(cr, 40, 570, 640, 240);
    violin(cr, 300, 300, 270, -2.55);
    trumpet(cr, 590, 440, 1.15, -0.12);
    // Reading glasses, a block of rosin and a pencil.
    for (int k = 0; k < 2; k++) {
        cairo_arc(cr, 690 + k * 46, 90, 20, 0, 2 * M_PI);
        set_hex(cr, 0xd8ecf8, 0.35);
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x2a1a10, 3);
    }
    cairo_move_to(cr, 708, 88);
    cairo_curve_to(cr, 712, 82, 720, 82, 724, 88);
    cairo_move_to(cr, 670, 86);
    cairo_line_to(cr, 640, 70);
    cairo_move_to(cr, 756, 86);
    cairo_line_to(cr, 790, 76);
    cairo_stroke(cr);
    cairo_arc(cr, 110, 300, 22, 0, 2 * M_PI);
    fill_hex(cr, 0x3a6a3a);
    cairo_arc(cr, 110, 300, 15, 0, 2 * M_PI);
    set_radial(cr, 104, 294, 1, 110, 300, 15, {{0, 0xf8c860}, {1, 0x9a5010}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 470, 560);
    cairo_rotate(cr, -0.5);
    cairo_rectangle(cr, 0, -4, 130, 8);
    fill_hex(cr, 0x2a6a3a);
    double tip[] = {130, -4, 148, 0, 130, 4};
    path_polygon(cr, tip, 3);
    fill_hex(cr, 0xe8c898);
    cairo_rectangle(cr, -10, -4, 10, 8);
    fill_hex(cr, 0xe87a8a);
    cairo_restore(cr);
    // A red rose laid across the music.
    for (int k = 0; k < 4; k++)
        leaf(cr, 250 + k * 14, 520 - k * 10, 22, -0.6 + k * 0.9, 0x2e6a2e);
    cairo_move_to(cr, 190, 560);
    cairo_line_to(cr, 300, 500);
    stroke_hex(cr, 0x3a6a2a, 3);
    for (int k = 0; k < 3; k++) {
        cairo_arc(cr, 300, 500, 20 - k * 6, 0, 2 * M_PI);
        fill_hex(cr, k % 2 ? 0xa8142a : 0xd82a40);
    }
    cairo_new_path(cr);
    for (double t = 0; t < 4 * M_PI; t += 0.3)
        cairo_line_to(cr, 300 + 16 * (1 - t / (4 * M_PI)) * std::cos(t), 500 + 16 * (1 - t / (4 * M_PI)) * std::sin(t));
    stroke_hex(cr, 0x7a0a1a, 1.5);
    // A pocket watch on its chain, keeping time for the practice.
    cairo_move_to(cr, 748, 212);
    for (int k = 1; k <= 30; k++)
        cairo_line_to(cr, 748 + 30 * std::sin(k * 0.12) - k * 1.5, 212 - k * 4 + 8 * std::sin(k * 0.4));
    set_hex(cr, 0xc89a30);
    cairo_set_line_width(cr, 2.5);
    cairo_set_dash(cr, (const double[]){3, 1.5}, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    disc(cr, 748, 250, 40, 0xd8a838, 1.3, 0.7);
    disc(cr, 748, 250, 33, 0xfaf6ec, 1.05, 0.9);
    for (int k = 0; k < 60; k++) {
        double a = k * M_PI / 30, in = k % 5 ? 30 : 26;
        cairo_move_to(cr, 748 + in * std::cos(a), 250 + in * std::sin(a));
        cairo_line_to(cr, 748 + 32 * std::cos(a), 250 + 32 * std::sin(a));
    }
    stroke_hex(cr, 0x2a2420, 0.8);
    cairo_move_to(cr, 748, 250);
    cairo_line_to(cr, 748 + 16 * std::cos(-2.2), 250 + 16 * std::sin(-2.2));
    cairo_move_to(cr, 748, 250);
    cairo_line_to(cr, 748 + 24 * std::cos(0.6), 250 + 24 * std::sin(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, 748, 250 + 14, 6, 0, 2 * M_PI);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // Lamplight from the upper left, dusk towards the far corner.
    lamplight(cr, 120, 80, 950, 0.4, 0xffd890, 0.4, 0.6);
}

} // namespace grafika
