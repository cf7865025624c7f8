// Night skies: star fields, and the northern lights over a frozen lake, a
// cabin and its skaters.
#include "grafika.h"
#include <cmath>
#include <utility>

namespace grafika {

// Scatters stars over the whole picture, so a caller wanting them in one part sets a clip first.
// The generator is made from the seed: the same seed and count give the same sky, and no caller's
// random stream moves on.
void star_field(cairo_t *cr, uint32_t seed, int count)
{
    pic_rng r = rng_make(seed);
    for (int i = 0; i < count; i++) {
        double x = rng_real(r, 0, picture_width), y = rng_real(r, 0, picture_height);
        // The sixth power keeps most stars tiny: a draw of 0.5 gives a radius of about 0.66, and
        // the largest possible is 4.6. The halo below needs a draw above roughly 0.88, so about
        // one star in eight has one.
        double s = std::pow(rng_real(r, 0, 1), 6) * 4 + 0.6;
        uint32_t c = mix_hex(0xffffff, hsv_hex(rng_real(r, 0, 360), 1, 1), rng_real(r, 0, 0.4));
        if (s > 2.5) {
            // The glow reaches zero opacity at 4 * s, the radius of the disc it fills, so no rim
            // shows. It goes down before the star, which then sits on top.
            set_radial_rgba(cr, x, y, 0, x, y, s * 4, {{0, 1, 1, 1, 0.8}, {1, 1, 1, 1, 0}});
            cairo_arc(cr, x, y, s * 4, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        set_hex(cr, c, rng_real(r, 0.6, 1));
        cairo_arc(cr, x, y, s, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

namespace {

// The northern lights over rows 0..bottom: curtains hanging from high up,
// green at their lower hems and violet at their tops, with rays running
// down them, over a clear night that pales towards the horizon.
double aurora_curtain(double x, double y, int k)
{
    // The three curtains hang round rows 150, 225 and 300, and k also changes the noise so that
    // they wave differently. aurora_sky repeats this formula to split the colours, so the two must
    // stay equal.
    double hem = 150 + k * 75 + 60 * fractal_noise(x / 240.0, k * 3.1, 3, 62 + k);
    double dy = y - hem;
    // Lies between 0.2 and 1, so the gaps between rays are dim but never dark.
    double rays = 0.2 + 0.8 * std::pow(0.5 + 0.5 * std::sin(x * 0.19 + 7 * fractal_noise(x / 50.0, k, 3, 70 + k)), 2);
    // Above the hem the light fades slowly, over 62 rows in a gap and 150 in a full ray. Below it
    // the light drops to about a third within 7 rows. That short side starts at full strength
    // whatever the ray, which makes the hem a bright edge.
    return dy < 0 ? std::exp(dy / (40 + 110 * rays)) * rays : std::exp(-dy / 7);
}

// Gives the colour of one point of sky. Only the night gradient depends on bottom; the curtains
// hang at fixed rows.
uint32_t aurora_sky(double x, double y, double bottom)
{
    double t = y / bottom;
    uint32_t c = mix_hex(0x060a22, 0x143a54, t * t);
    double green = 0, violet = 0;
    for (int k = 0; k < 3; k++) {
        double a = aurora_curtain(x, y, k);
        double hem = 150 + k * 75 + 60 * fractal_noise(x / 240.0, k * 3.1, 3, 62 + k);
        // Runs from 0 at the hem to 1 at 120 rows above it, so a point 60 rows up gives half its
        // light to green and half to violet.
        double up = std::fmin(1.0, std::fmax(0.0, (hem - y) / 120.0));
        green += a * (1 - up);
        violet += a * up;
    }
    // Overlapping curtains can add up to more than 1, so the weights are capped at 0.9 here and
    // 0.8 for violet, which lets some of the colour beneath show through.
    c = mix_hex(c, 0x4af0a0, std::fmin(0.9, green * 0.75));
    c = mix_hex(c, 0xb86ae8, std::fmin(0.8, violet * 0.8));
    return c;
}

// A fir heavy with snow on every tier, lit faintly green from the sky.
void snow_fir(cairo_t *cr, double x, double base, double h, pic_rng &r)
{
    cairo_rectangle(cr, x - h * 0.03, base - h * 0.12, h * 0.06, h * 0.12);
    fill_hex(cr, 0x1a120c);
    // Tiers go from the ground up, each a little narrower. One is 0.26 h tall but the next starts
    // 0.18 h higher, so each covers the tip of the one below. The last tip ends at 1.1 h, so a fir
    // of 200 stands 220 tall.
    for (int t = 0; t < 5; t++) {
        double top = base - h * (0.12 + t * 0.18), w = h * (0.34 - t * 0.06), tip = top - h * 0.26;
        double pts[] = {x - w, top, x, tip, x + w, top};
        path_polygon(cr, pts, 3);
        fill_hex(cr, mix_hex(0x0a2a26, 0x143a34, rng_real(r, 0, 1)));
        // The snow follows the tier's lower edge but stays inside its sloping sides and short of
        // its tip, so a dark green margin shows round it.
        cairo_move_to(cr, x - w, top);
        cairo_curve_to(cr, x - w * 0.5, top - h * 0.05, x + w * 0.3, top - h * 0.02, x + w, top);
        cairo_line_to(cr, x + w * 0.6, top - h * 0.06);
        cairo_line_to(cr, x, tip + h * 0.05);
        cairo_line_to(cr, x - w * 0.7, top - h * 0.05);
        cairo_close_path(cr);
        fill_hex(cr, mix_hex(0xd8f0ec, 0xa8d8d0, rng_real(r, 0, 1)));
    }
}

} // namespace

void space_aurora(cairo_t *cr, pic_rng &r)
{
    // Sky, mountains, forest and ice are placed from this row, while the near shore, skaters and
    // cabin use fixed rows and would not follow a change.
    const double horizon = 330;
    // The sky and its mirror in the black ice of the lake.
    shade_pixels(cr, [&](int x, int y) {
        if (y < horizon)
            return aurora_sky(x, y, horizon);
        double wobble = 2 * std::sin(y * 0.7 + x * 0.01);
        // The ice shows the sky upside down, shifted by 40 rows: row 330 takes its colour from row
        // 290, and row 600 from row 20. The wobble moves each sample up to 2 pixels sideways, and
        // the mix and scale darken it.
        return scale_hex(mix_hex(aurora_sky(x + wobble, 2 * horizon - y - 40, horizon), 0x0a1a2a, 0.25), 0.85);
    });
    cairo_save(cr);
    // star_field covers the whole picture, so the clip keeps its stars off the ice and off the 30
    // rows above the horizon.
    cairo_rectangle(cr, 0, 0, 800, horizon - 30);
    cairo_clip(cr);
    star_field(cr, 63, 700);
    cairo_restore(cr);
    cairo_save(cr);
    // A second field with another seed thickens the stars near the top.
    cairo_rectangle(cr, 0, 0, 800, 130);
    cairo_clip(cr);
    star_field(cr, 64, 500);
    cairo_restore(cr);
    // Far mountains along the shore, their snow catching the green light,
    // and their image upside down in the ice, dimmer.
    for (int mirror = 1; mirror >= 0; mirror--) {
        // Starting from the same seed in both passes gives the mountains and their reflection
        // identical snowfields.
        pic_rng peaks = rng_make(66);
        // The code below draws from r, so the private generator is swapped into it and the
        // caller's is kept in peaks. The swap at the end of the pass gives the caller's stream
        // back just as it was.
        std::swap(r, peaks);
        cairo_save(cr);
        if (mirror) {
            // The reflection is drawn into a group so that it fades as one image. Fading each
            // shape by itself would let the overlaps show through.
            cairo_push_group(cr);
            // Together with the flip this sends row y to 662 - y: the shoreline at 330 lands on
            // 332, and a point at 300 on 362.
            cairo_translate(cr, 0, 2 * horizon + 2);
            cairo_scale(cr, 1, -1);
        }
        cairo_move_to(cr, 0, horizon);
        for (int x = 0; x <= 800; x += 8)
            cairo_line_to(cr, x, horizon - 30 - 34 * std::fabs(std::sin(x / 130.0 + 0.5)) - 14 * fractal_noise(x / 40.0, 0, 3, 66));
        cairo_line_to(cr, 800, horizon);
        cairo_close_path(cr);
        cairo_save(cr);
        // The ridge serves both as the clip for the snowfields and, being preserved, as the shape
        // for the fill that follows.
        cairo_clip_preserve(cr);
        set_linear(cr, 0, horizon - 80, 800, horizon, {{0, 0x7aaac0}, {0.5, 0x3a5a78}, {1, 0x24405a}});
        cairo_fill(cr);
        // Snowfields on the peaks, their lit and shaded faces.
        for (int k = 0; k < 14; k++) {
            // The height repeats the ridge formula without its noise, so a snowfield sits near the
            // ridge and not exactly on it. The clip trims what sticks out.
            double sx = 30 + k * 58 + rng_real(r, -15, 15), sy = horizon - 30 - 34 * std::fabs(std::sin(sx / 130.0 + 0.5));
            double w = rng_real(r, 18, 34);
            double lit[] = {sx - w, sy + w * 0.9, sx, sy - 4, sx + w * 0.3, sy + w * 0.8};
            path_polygon(cr, lit, 3);
            fill_hex(cr, 0xb8e8e0, 0.85);
            // Shares the edge from the peak to (sx + w * 0.3, sy + w * 0.8) with the lit face, so
            // the two meet without a gap.
            double dark[] = {sx, sy - 4, sx + w, sy + w * 0.9, sx + w * 0.3, sy + w * 0.8};
            path_polygon(cr, dark, 3);
            fill_hex(cr, 0x6a8aa8, 0.85);
        }
        cairo_restore(cr);
        if (mirror) {
            // Popping the group also brings back the state from before the push, so the flip is
            // gone when the finished image is painted.
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.45);
        }
        cairo_restore(cr);
        std::swap(r, peaks);
    }
    // The dark forest along the far shore, tree by tree, and the snow at its foot.
    pic_rng shore = rng_make(67);
    // The number of trees depends on the random steps, so the forest has its own generator and
    // leaves r untouched.
    for (double fx = -4; fx < 804; fx += rng_real(shore, 4, 12)) {
        double fh = rng_real(shore, 8, 30) * (0.6 + 0.4 * std::sin(fx / 70.0) * std::sin(fx / 70.0));
        double pts[] = {fx - fh * 0.22, horizon + 1, fx, horizon - fh, fx + fh * 0.22, horizon + 1};
        path_polygon(cr, pts, 3);
        fill_hex(cr, mix_hex(0x081410, 0x1a3a34, rng_real(shore, 0, 1)));
        if (rng_int(shore, 0, 2) == 0) {
            // At this height the tree is 0.088 fh to each side and the cap 0.1 fh, so the snow
            // overhangs slightly.
            double cap[] = {fx - fh * 0.1, horizon - fh * 0.6, fx, horizon - fh, fx + fh * 0.1, horizon - fh * 0.6};
            path_polygon(cr, cap, 3);
            fill_hex(cr, 0xa8d8d0, 0.8);
        }
    }
    cairo_move_to(cr, 0, horizon);
    // The wavy edge stays 0 to 4 rows below the horizon, always above the straight bottom at 6, so
    // the strip never pinches shut.
    for (int x = 0; x <= 800; x += 10)
        cairo_line_to(cr, x, horizon + 2 + 2 * std::sin(x / 23.0));
    cairo_line_to(cr, 800, horizon + 6);
    cairo_line_to(cr, 0, horizon + 6);
    cairo_close_path(cr);
    fill_hex(cr, 0xb8dcdc);
    // Cracks and windblown snow across the ice.
    for (int k = 0; k < 60; k++) {
        // Cracks may start as low as row 460, where the near shore painted afterwards covers those
        // that fall behind its edge.
        double cx = rng_real(r, 0, 800), cy = rng_real(r, horizon + 6, 460), len = rng_real(r, 20, 80);
        cairo_move_to(cr, cx, cy);
        cairo_rel_line_to(cr, len * 0.5, rng_real(r, -3, 3));
        cairo_rel_line_to(cr, len * 0.5, rng_real(r, -3, 3));
        stroke_hex(cr, 0xc8e8f0, 0.8, 0.5);
    }
    for (int k = 0; k < 24; k++) {
        double dx = rng_real(r, -40, 800), dy = rng_real(r, horizon + 10, 450);
        path_ellipse(cr, dx, dy, rng_real(r, 30, 90), rng_real(r, 2, 5));
        fill_hex(cr, 0xd8eef0, 0.45);
    }
    // The snowy near shore, lit blue-green.
    cairo_move_to(cr, 0, 600);
    // The two waves together move the edge at most 32 rows either way from row 450.
    for (int x = 0; x <= 800; x += 8)
        cairo_line_to(cr, x, 450 + 24 * std::sin(x / 160.0) + 8 * std::sin(x / 37.0));
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    set_linear(cr, 0, 430, 0, 600, {{0, 0xc8ecec}, {1, 0x7aa8c0}});
    cairo_fill(cr);
    // Drifts heaped by the wind, each with its blue shadow on the lee side,
    // rocks and dry grass showing through, and the snow's glitter.
    for (int d = 0; d < 60; d++) {
        // Spread over the whole shore: ten to a row, six rows.
        double dx = (d % 10) * 86 - 40 + (d / 10 % 2) * 43 + rng_real(r, -20, 20);
        // Later rows lie lower and are painted over earlier ones. For d = 37, column 7 of row 3,
        // the drift is centred near x = 605, y = 546 before the jitter.
        double dy = 474 + (d / 10) * 24 + rng_real(r, -8, 8), w = rng_real(r, 70, 150), h = w * rng_real(r, 0.12, 0.2);
        cairo_move_to(cr, dx - w / 2, dy);
        cairo_curve_to(cr, dx - w / 4, dy - h, dx + w / 4, dy - h, dx + w / 2, dy);
        cairo_close_path(cr);
        fill_hex(cr, mix_hex(0xe8f8f8, 0xb8e0e4, rng_real(r, 0, 1)));
        // The crest of the drift's curve is at three quarters of its control height, so the shadow
        // starts exactly on top and runs down the right flank.
        cairo_move_to(cr, dx, dy - h * 0.75);
        cairo_curve_to(cr, dx + w / 4, dy - h * 0.7, dx + w * 0.4, dy - h * 0.3, dx + w / 2, dy);
        cairo_curve_to(cr, dx + w * 0.3, dy - h * 0.1, dx + w * 0.1, dy - h * 0.4, dx, dy - h * 0.75);
        fill_hex(cr, 0x4a6a8a, 0.5);
    }
    for (int k = 0; k < 16; k++) {
        // Eight rocks to a row in two rows, round 500 and 560. The random shifts hide the grid.
        double bx = (k % 8) * 100 + 30 + rng_real(r, -30, 30), by = 500 + (k / 8) * 60 + rng_real(r, -14, 14);
        path_ellipse(cr, bx, by, rng_real(r, 8, 20), rng_real(r, 5, 9));
        fill_outlined(cr, mix_hex(0x3a4a5a, 0x5a6a7a, rng_real(r, 0, 1)), 0x1a2a3a, 1);
        path_ellipse(cr, bx - 2, by - 4, rng_real(r, 5, 12), 3);
        fill_hex(cr, 0xe8f8f8);
        for (int g = 0; g < 5; g++) {
            cairo_move_to(cr, bx + 10 + g * 3, by + 4);
            cairo_rel_line_to(cr, rng_real(r, -4, 4), -rng_real(r, 8, 16));
        }
        stroke_hex(cr, 0x8a7a5a, 1.2);
    }
    for (int k = 0; k < 300; k++) {
        cairo_arc(cr, rng_real(r, 0, 800), rng_real(r, 460, 600), rng_real(r, 0.5, 1.3), 0, 2 * M_PI);
        fill_hex(cr, 0xffffff, 0.9);
    }
    // Two skaters out on the ice under the lights, and their long shadows.
    for (int sk = 0; sk < 2; sk++) {
        double kx = 230 + sk * 130, ky = 420 + sk * 12, lean = sk ? -0.25 : 0.3;
        cairo_save(cr);
        // The origin is put on the ice at the skater's feet, so the lean turns the figure about
        // that point and does not lift it.
        cairo_translate(cr, kx, ky);
        cairo_rotate(cr, lean);
        path_rounded_rect(cr, -8, -46, 16, 30, 6);
        fill_outlined(cr, sk ? 0xd8302a : 0x2a6ab8, 0x0a0a14, 1.2);
        cairo_arc(cr, 0, -54, 7, 0, 2 * M_PI);
        fill_outlined(cr, 0xe8c8a8, 0x0a0a14, 1);
        cairo_arc(cr, 0, -58, 7.5, M_PI, 2 * M_PI);
        fill_hex(cr, sk ? 0xf0f0f0 : 0xf0c030);
        cairo_move_to(cr, -4, -18);
        cairo_line_to(cr, -10, 0);
        cairo_move_to(cr, 4, -18);
        cairo_line_to(cr, 14, -6);
        stroke_hex(cr, 0x1a1a2a, 4);
        cairo_move_to(cr, -8, -40);
        cairo_line_to(cr, -24, -30);
        cairo_move_to(cr, 8, -40);
        cairo_line_to(cr, 24, -46);
        stroke_hex(cr, sk ? 0xd8302a : 0x2a6ab8, 4);
        cairo_move_to(cr, 0, -44);
        cairo_line_to(cr, -18, -40);
        stroke_hex(cr, 0xf0f0f0, 3);
        cairo_restore(cr);
        // Drawn after the restore, so the shadow lies level on the ice and does not lean with the
        // skater.
        path_ellipse(cr, kx + 30, ky + 4, 36, 3);
        fill_hex(cr, 0x000010, 0.35);
        cairo_move_to(cr, kx - 80, ky + 6);
        cairo_curve_to(cr, kx - 50, ky - 4, kx - 20, ky + 8, kx, ky + 2);
        stroke_hex(cr, 0xe0f0f4, 1, 0.6);
    }
    // The cabin by the shore: logs, a snowy roof, warm windows and smoke.
    const double cx = 590, cb = 470;
    // The logs are stacked upwards from the foot at cb. Cabin parts are measured from cx and cb,
    // but the glow's rectangle and the sledge have fixed coordinates and would stay behind if the
    // cabin moved.
    for (int log = 0; log < 8; log++) {
        path_rounded_rect(cr, cx - 70, cb - 10 - log * 10, 140, 10, 5);
        // Dividing by 2.0 keeps the fraction, so the logs cycle through weights 0, 0.5 and 1.
        // Whole-number division would lose the middle shade.
        fill_outlined(cr, mix_hex(0x6a4028, 0x4a2c1a, (log % 3) / 2.0), 0x1a0e08, 1);
        // The logs' cut ends at the corners, and a knot here and there.
        for (int end = -1; end <= 1; end += 2) {
            cairo_arc(cr, cx + end * 72, cb - 5 - log * 10, 5.5, 0, 2 * M_PI);
            fill_outlined(cr, 0xc89a6a, 0x4a2a14, 1);
        }
        // The remainder spreads the knots without using r: offsets 0, 37, 74, 111, then 28 and so
        // on.
        path_ellipse(cr, cx - 60 + (log * 37) % 120, cb - 5 - log * 10, 3, 2);
        fill_hex(cr, 0x2a1a0e);
    }
    // Snowshoes and a pair of skis leaning on the wall.
    for (int sh = 0; sh < 2; sh++) {
        path_ellipse(cr, cx - 52 + sh * 12, cb - 30, 6, 16);
        fill_outlined(cr, 0xa87a4a, 0x3a2010, 1.5);
        for (int l = 0; l < 3; l++) {
            cairo_move_to(cr, cx - 57 + sh * 12, cb - 38 + l * 8);
            cairo_line_to(cr, cx - 47 + sh * 12, cb - 38 + l * 8);
        }
        stroke_hex(cr, 0x3a2010, 1);
    }
    for (int sk = 0; sk < 2; sk++) {
        cairo_move_to(cr, cx + 50 + sk * 8, cb);
        cairo_line_to(cr, cx + 44 + sk * 8, cb - 76);
        stroke_hex(cr, sk ? 0x2a6ab8 : 0xd8302a, 4);
    }
    double roof[] = {cx - 88, cb - 86, cx, cb - 140, cx + 88, cb - 86};
    path_polygon(cr, roof, 3);
    set_linear(cr, cx - 88, 0, cx + 88, 0, {{0, 0xf4fcfc}, {0.5, 0xd8ecf0}, {1, 0x98b8c8}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x5a7a8a, 2);
    for (int k = 0; k < 5; k++) {
        cairo_move_to(cr, cx - 70 + k * 30, cb - 90);
        cairo_curve_to(cr, cx - 60 + k * 30, cb - 96 - k * 3, cx - 50 + k * 30, cb - 96, cx - 44 + k * 30, cb - 90);
        stroke_hex(cr, 0x8aa8b8, 1.2, 0.7);
    }
    for (int w = -1; w <= 1; w += 2) {
        cairo_rectangle(cr, cx + w * 34 - 14, cb - 62, 28, 24);
        fill_outlined(cr, 0xffc860, 0x2a1808, 3);
        cairo_move_to(cr, cx + w * 34, cb - 62);
        cairo_line_to(cr, cx + w * 34, cb - 38);
        stroke_hex(cr, 0x2a1808, 2);
    }
    // The window light is laid over the wall, roof and snow already drawn, warming them. Chimney,
    // smoke and door come later and keep their own colours.
    set_radial_rgba(cr, cx, cb - 40, 10, cx, cb - 40, 200, {{0, 1, 0.8, 0.4, 0.35}, {1, 1, 0.8, 0.4, 0}});
    cairo_rectangle(cr, 380, 300, 420, 300);
    cairo_fill(cr);
    cairo_rectangle(cr, cx + 40, cb - 150, 16, 40);
    fill_outlined(cr, 0x5a5a62, 0x1a1a1a, 1.5);
    // Each puff is higher, further right, larger and fainter than the last, the opacity falling
    // from 0.5 to 0.2.
    for (int k = 0; k < 6; k++) {
        path_ellipse(cr, cx + 50 + k * 10, cb - 160 - k * 16, 8 + k * 3, 6 + k * 2);
        fill_hex(cr, 0xc8d8e0, 0.5 - k * 0.06);
    }
    // The door with its wreath, a lantern by it, icicles from the eaves.
    path_rounded_rect(cr, cx - 11, cb - 60, 22, 60, 3);
    fill_outlined(cr, 0x3a2414, 0x1a0e08, 1.5);
    cairo_arc(cr, cx, cb - 44, 7, 0, 2 * M_PI);
    stroke_hex(cr, 0x2a7a3a, 4);
    cairo_arc(cr, cx, cb - 51, 2, 0, 2 * M_PI);
    fill_hex(cr, 0xd8302a);
    path_rounded_rect(cr, cx + 16, cb - 40, 8, 12, 2);
    fill_outlined(cr, 0xffe080, 0x1a1a1a, 1);
    for (int i = 0; i < 16; i++) {
        // The lengths vary between 6 and 16 without using r: the first three are 6, 13 and 9.
        double ix = cx - 80 + i * 10.5, len = 6 + (i * 7) % 11;
        double icicle[] = {ix - 2, cb - 86, ix + 2, cb - 86, ix, cb - 86 + len};
        path_polygon(cr, icicle, 3);
        fill_hex(cr, 0xe0f8ff);
    }
    // A snowman the skaters built, in a striped scarf, out in the open.
    cairo_save(cr);
    // The snowman's coordinates are written round x = 710, and this shift brings it to x = 410 and
    // 14 rows lower. A part added to it belongs before the restore.
    cairo_translate(cr, -300, 14);
    for (int b = 0; b < 3; b++) {
        // The extra 6 applies to both upper balls, giving centres at 560, 524 and 494 with radii
        // 22, 16 and 10.
        double rad = 22 - b * 6, by = 560 - b * 30 - (b ? 6 : 0);
        cairo_arc(cr, 710, by, rad, 0, 2 * M_PI);
        set_radial(cr, 704, by - rad * 0.4, 0, 710, by, rad, {{0, 0xffffff}, {1, 0xa8c8d8}});
        cairo_fill_preserve(cr);
        stroke_hex(cr, 0x5a7a8a, 1);
    }
    cairo_rectangle(cr, 698, 508, 24, 6);
    fill_hex(cr, 0xd8302a);
    cairo_rectangle(cr, 712, 512, 6, 18);
    fill_hex(cr, 0xf0c030);
    cairo_arc(cr, 705, 495, 1.8, 0, 2 * M_PI);
    cairo_arc(cr, 715, 495, 1.8, 0, 2 * M_PI);
    fill_hex(cr, 0x1a1a1a);
    double nose[] = {710, 499, 722, 502, 710, 503};
    path_polygon(cr, nose, 3);
    fill_hex(cr, 0xf07a1a);
    cairo_move_to(cr, 690, 530);
    cairo_line_to(cr, 668, 516);
    cairo_move_to(cr, 730, 530);
    cairo_line_to(cr, 752, 512);
    stroke_hex(cr, 0x4a2a14, 2.5);
    cairo_restore(cr);
    // Firewood stacked by the door, a sledge, footprints down to the ice.
    for (int k = 0; k < 9; k++) {
        // Stacked three by three from the bottom: k = 7 is the middle log of the top row.
        double lx = cx - 120 + (k % 3) * 13, ly = cb - 8 - (k / 3) * 12;
        path_ellipse(cr, lx, ly, 7, 6);
        fill_outlined(cr, 0xc89a6a, 0x4a2a14, 1);
    }
    path_rounded_rect(cr, 430, 500, 80, 12, 4);
    fill_outlined(cr, 0xc8402a, 0x3a1008, 1.5);
    cairo_move_to(cr, 424, 520);
    cairo_line_to(cr, 516, 520);
    cairo_curve_to(cr, 526, 520, 528, 510, 520, 506);
    stroke_hex(cr, 0x3a3a3a, 3);
    for (int f = 0; f < 14; f++) {
        double t = f / 13.0;
        // The trail runs from (560, 490) towards (360, 580). Odd prints are moved 8 to the right,
        // which makes two lines of steps.
        path_ellipse(cr, 560 - t * 200 + (f % 2) * 8, 490 + t * 90, 4, 2.5);
        fill_hex(cr, 0x6a8aa8, 0.7);
    }
    // Snowy firs along the shore, from small and far to tall and near.
    static const double firs[][3] = {{30, 520, 170}, {110, 470, 110}, {170, 480, 80}, {250, 470, 70}, {300, 590, 190},
                                     {700, 470, 90}, {760, 560, 200}, {370, 466, 50}, {220, 600, 120}};
    // Each entry holds the middle, the foot's row and the height. Trees are painted in table
    // order, so where two meet the nearer must come later, as the one at 760 does after the one at
    // 700.
    for (const auto &f : firs)
        snow_fir(cr, f[0], f[1], f[2], r);
}

} // namespace grafika
