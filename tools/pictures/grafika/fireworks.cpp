// Fireworks over the old town on New Year's night: bursts of every kind over
// the gables and towers, mirrored in the river, and the crowd on the
// embankment watching, some with sparklers.
#include "grafika.h"
#include <algorithm>
#include <cmath>

namespace grafika {
namespace {

// The kind decides arm count, trail start, droop, width, star size and extras in draw_burst. Peony
// has no branch of its own in those choices and takes the last value of each: 48 arms, start at
// 0.1 of the reach, droop 0.12, width 2.8.
enum burst_kind { peony, willow, ring, palm, chrysanthemum };

// Centre, radius, kind, then 0xRRGGBB colours. The table in fireworks_town fills these by
// position, so the field order must match its rows.
struct burst {
    double x, y, r;
    burst_kind kind;
    uint32_t colour, tips;
};

// One burst: a glow, then its stars flying out from the centre, each trail
// fading back towards where it began.
void draw_burst(cairo_t *cr, const burst &b, pic_rng &r)
{
    double rgb[3];
    split_hex(b.colour, rgb);
    // The halo's radius of 1.25 r is wider than the longest arm, 1.05 r, and its last stop has
    // zero alpha, so the disc ends without a visible edge.
    set_radial_rgba(cr, b.x, b.y, 0, b.x, b.y, b.r * 1.25,
                    {{0, rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 0.7}, {0.6, rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 0.28},
                     {1, rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 0}});
    cairo_arc(cr, b.x, b.y, b.r * 1.25, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    int arms = b.kind == palm ? 9 : b.kind == ring ? 36 : b.kind == willow ? 30 : 48;
    for (int a = 0; a < arms; a++) {
        // With 48 arms the spacing is about 0.131 radians. Two neighbours can close by at most
        // 0.08, so the jitter roughens the burst without letting arms swap places.
        double angle = a * 2 * M_PI / arms + rng_real(r, -0.04, 0.04), reach = b.r * rng_real(r, 0.85, 1.05);
        double inner = b.kind == ring ? 0.75 : 0.1;
        // Droop pulls down only the outer end, since y grows downwards. A willow arm with a reach
        // of 80 ends 0.9 * 80 * 0.6, about 43 units, lower than its straight ray.
        double droop = b.kind == willow ? 0.9 : b.kind == palm ? 0.35 : 0.12;
        double sx = b.x + std::cos(angle) * reach * inner, sy = b.y + std::sin(angle) * reach * inner;
        double ex = b.x + std::cos(angle) * reach, ey = b.y + std::sin(angle) * reach + droop * reach * 0.6;
        // This is the curve's control point, on the ray without droop. The fall therefore grows
        // with t squared: a ninth of it at t = 1/3, four ninths at 2/3, all of it at the star.
        double mx = b.x + std::cos(angle) * reach * 0.7, my = b.y + std::sin(angle) * reach * 0.7;
        // The trail in three pieces, brighter and wider towards its star.
        for (int seg = 0; seg < 3; seg++) {
            double t0 = seg / 3.0, t1 = (seg + 1) / 3.0;
            // Quadratic Bezier through the start, the control point and the star. The pieces drawn
            // from it are straight chords, and each begins at the t where the last one ended, so
            // the trail has no gaps.
            auto pt = [&](double t, double &px, double &py) {
                double u = 1 - t;
                px = u * u * sx + 2 * u * t * mx + t * t * ex;
                py = u * u * sy + 2 * u * t * my + t * t * ey;
            };
            double x0, y0, x1, y1;
            pt(t0, x0, y0);
            pt(t1, x1, y1);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            // t1 is 1/3, 2/3 and 1, so a palm trail is 3.75, 5.25 and then 6.75 wide, while the
            // opacity below climbs through 0.35, 0.60 and 0.85.
            double w = (b.kind == palm ? 4.5 : b.kind == chrysanthemum ? 2.2 : 2.8) * (0.5 + t1);
            stroke_hex(cr, seg == 2 ? mix_hex(b.colour, 0xffffff, 0.3) : b.colour, w, 0.35 + 0.25 * seg);
        }
        fill_disc(cr, ex, ey, b.kind == palm ? 3.2 : 2.2, b.tips);
        // The vertical offsets are all positive, so the willow's sparks hang below the star as if
        // dripping from it.
        if (b.kind == willow)
            for (int spark = 0; spark < 3; spark++)
                fill_disc(cr, ex + rng_real(r, -6, 6), ey + rng_real(r, 4, 22), 1.1, 0xffe8a0);
        // These dots reuse the control point at 0.7 of the reach and make a second, inner circle
        // of stars.
        if (b.kind == chrysanthemum)
            fill_disc(cr, mx, my, 1.5, b.tips);
    }
    // The white core comes after the arms so that it covers the place where they all start.
    if (b.kind == peony || b.kind == chrysanthemum) {
        set_radial_rgba(cr, b.x, b.y, 0, b.x, b.y, b.r * 0.3, {{0, 1, 1, 0.95, 0.9}, {1, 1, 1, 0.9, 0}});
        cairo_arc(cr, b.x, b.y, b.r * 0.3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A town house front: a gable or a flat top, storeys of windows, most lit.
void house(cairo_t *cr, double x, double w, double base, double h, uint32_t wall, int gable, pic_rng &r)
{
    // The outline climbs the left wall, crosses the roof and comes down the right. Each roof
    // branch must run from left to right between the two eaves points, or the shape crosses
    // itself.
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, base - h);
    if (gable == 0) {
        cairo_line_to(cr, x + w / 2, base - h - w * 0.55);
    } else if (gable == 1) {
        // For w = 60 each step is 10 wide and 10.2 high, with treads at 10.2, 20.4 and 30.6 above
        // the eaves and the tip at 33. The second loop counts down so that the right side descends
        // as a mirror image.
        for (int step = 0; step < 3; step++) {
            double sx = x + w * step / 6, sy = base - h - w * 0.17 * step;
            cairo_line_to(cr, sx, sy - w * 0.17);
            cairo_line_to(cr, sx + w / 6, sy - w * 0.17);
        }
        cairo_line_to(cr, x + w / 2, base - h - w * 0.55);
        for (int step = 2; step >= 0; step--) {
            double sx = x + w - w * step / 6, sy = base - h - w * 0.17 * step;
            cairo_line_to(cr, sx - w / 6, sy - w * 0.17);
            cairo_line_to(cr, sx, sy - w * 0.17);
        }
    } else {
        cairo_line_to(cr, x + w * 0.1, base - h - w * 0.12);
        cairo_line_to(cr, x + w * 0.9, base - h - w * 0.12);
    }
    cairo_line_to(cr, x + w, base - h);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    fill_outlined(cr, wall, 0x0a0a14, 1.2);
    // The floor of two keeps small fronts from losing their windows. A front 34 wide and 40 high
    // would otherwise get one column and one row.
    int cols = std::max(2, (int)(w / 22)), rows = std::max(2, (int)(h / 30));
    for (int row = 0; row < rows; row++)
        for (int col = 0; col < cols; col++) {
            double wx = x + w * (col + 0.5) / cols - 5, wy = base - h + 12 + row * (h - 20) / rows;
            // About seven windows in ten are lit. A lit one takes a further random number for its
            // shade, so changing this share also shifts the numbers used by whatever is drawn
            // later.
            bool lit = rng_int(r, 0, 9) < 7;
            cairo_rectangle(cr, wx, wy, 10, 14);
            fill_outlined(cr, lit ? mix_hex(0xf8c860, 0xffe8a8, rng_real(r, 0, 1)) : 0x1a1a2a, 0x0a0a10, 0.8);
            if (lit) {
                cairo_move_to(cr, wx + 5, wy);
                cairo_line_to(cr, wx + 5, wy + 14);
                stroke_hex(cr, 0x5a3a1a, 0.8);
            }
        }
}

// A person in the crowd seen from behind, `s` their height; now and then
// a child on a parent's shoulders or a sparkler held high.
void watcher(cairo_t *cr, double x, double feet, double s, uint32_t coat, uint32_t hat, int extra, pic_rng &r)
{
    // All measures are fractions of s, taken upwards from the feet, so the same figure serves at
    // 16 units on the pleasure boat and up to 100 in the crowd.
    path_rounded_rect(cr, x - s * 0.2, feet - s * 0.78, s * 0.4, s * 0.8, s * 0.12);
    fill_outlined(cr, coat, 0x0a0a10, 1);
    fill_disc(cr, x, feet - s * 0.88, s * 0.13, mix_hex(0x3a2a1a, 0xc8a060, rng_real(r, 0, 1)));
    // Colour 0 means bareheaded, so a pure black hat can't be asked for.
    if (hat) {
        cairo_arc(cr, x, feet - s * 0.9, s * 0.14, M_PI, 2 * M_PI);
        fill_hex(cr, hat);
        fill_disc(cr, x, feet - s * 1.06, s * 0.05, 0xf4f0e8);
    }
    // An extra of 1 adds the child, 2 the sparkler, and other values nothing. The child's body
    // starts at 0.96 s, just below the top of the parent's head, and is painted over it, so the
    // two figures join.
    if (extra == 1) {
        path_rounded_rect(cr, x - s * 0.12, feet - s * 1.32, s * 0.24, s * 0.36, s * 0.08);
        fill_outlined(cr, mix_hex(coat, 0xe84a4a, 0.6), 0x0a0a10, 1);
        fill_disc(cr, x, feet - s * 1.4, s * 0.1, 0xd8a070);
        cairo_arc(cr, x, feet - s * 1.42, s * 0.11, M_PI, 2 * M_PI);
        fill_hex(cr, 0xe8c83a);
    } else if (extra == 2) {
        double hx = x + s * 0.28, hy = feet - s * 1.2;
        cairo_move_to(cr, x + s * 0.15, feet - s * 0.65);
        cairo_line_to(cr, hx, hy);
        stroke_hex(cr, coat, s * 0.09);
        set_radial_rgba(cr, hx, hy, 0, hx, hy, s * 0.4, {{0, 1, 0.95, 0.7, 0.9}, {1, 1, 0.8, 0.4, 0}});
        cairo_arc(cr, hx, hy, s * 0.4, 0, 2 * M_PI);
        cairo_fill(cr);
        // The sparks are gathered into one path and stroked once after the loop. The longest, 0.45
        // s, pass a little beyond the glow's 0.4 s.
        for (int spark = 0; spark < 14; spark++) {
            double a = rng_real(r, 0, 2 * M_PI), d = rng_real(r, s * 0.1, s * 0.45);
            cairo_move_to(cr, hx, hy);
            cairo_line_to(cr, hx + std::cos(a) * d, hy + std::sin(a) * d);
        }
        stroke_hex(cr, 0xfff4c0, 1);
    }
}

} // namespace

// Painted from back to front, so the order of the blocks is the depth of the scene. What the river
// should mirror has to be drawn before water_mirror, and what floats on it or stands before it
// afterwards.
void fireworks_town(cairo_t *cr, pic_rng &r)
{
    // River is the waterline and the foot of the houses, cathedral and towers. Skyline only sets
    // the height from which the rockets' trails start.
    double skyline = 352, river = 410;
    set_linear(cr, 0, 0, 0, river, {{0, 0x060818}, {0.6, 0x141a40}, {1, 0x3a2a5a}});
    cairo_paint(cr);
    // Smoke from the earlier bursts, hanging lit in their colours.
    static const uint32_t smoke_tint[] = {0x8a5a9a, 0x5a7aa8, 0xa86a5a, 0x6a9a8a, 0x9a8a5a, 0x7a6ab8};
    for (int s = 0; s < 34; s++) {
        double x = rng_real(r, 0, 800), y = rng_real(r, 20, 330), w = rng_real(r, 40, 120), rgb[3];
        split_hex(smoke_tint[s % 6], rgb);
        set_radial_rgba(cr, x, y, 0, x, y, w, {{0, rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 0.45}, {1, rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 0}});
        cairo_arc(cr, x, y, w, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    star_field(cr, 1102, 60);
    // Read twice, once for the sky and once for the light on the water, so a changed row moves
    // both together. Later rows are painted over earlier ones.
    static const burst bursts[] = {
        {110, 90, 95, peony, 0xe8302a, 0xffd0a0},      {300, 70, 80, willow, 0xe8b040, 0xfff0b0},
        {470, 120, 110, chrysanthemum, 0x3ae87a, 0xd0ffd0}, {660, 80, 90, ring, 0x4a7af8, 0xc0d8ff},
        {750, 230, 70, palm, 0xf8d040, 0xffffff},      {210, 240, 75, ring, 0xe84ab8, 0xffd0f0},
        {560, 265, 60, peony, 0xa84af8, 0xf0d0ff},     {40, 250, 60, willow, 0xf8a040, 0xfff0c0},
        {380, 250, 55, palm, 0xf8f0e0, 0xfff8e0},      {640, 180, 45, peony, 0x3ad8e8, 0xd0ffff},
        {20, 60, 50, chrysanthemum, 0xf8e040, 0xffffff}, {380, 20, 50, ring, 0xe86a3a, 0xffd0b0},
        {560, 20, 40, peony, 0xf86ab0, 0xffe0f0},       {760, 40, 45, peony, 0x8ae83a, 0xe8ffd0},
        {130, 330, 40, peony, 0x4ab8f8, 0xe0f4ff},      {470, 325, 45, chrysanthemum, 0xf8504a, 0xffd0c8},
    };
    for (const burst &b : bursts)
        draw_burst(cr, b, r);
    // Rockets still climbing on their wavering trails.
    for (int k = 0; k < 6; k++) {
        // The columns stand 140 apart and shift by at most 30 either way, so two rockets stay at
        // least 80 apart at their bases.
        double x = 60 + k * 140 + rng_real(r, -30, 30), top = rng_real(r, 150, 260);
        cairo_move_to(cr, x, skyline);
        for (double y = skyline; y > top; y -= 10)
            cairo_line_to(cr, x + 3 * std::sin(y / 13.0 + k), y);
        stroke_hex(cr, 0xf8c880, 1.2, 0.7);
        // The head uses the same sine as the trail, taken at top, so it sits on the line's sway.
        // The trail's last point is less than 10 units below it.
        fill_disc(cr, x + 3 * std::sin(top / 13.0 + k), top, 2.5, 0xfff8e0);
    }
    // The old town along the far bank: gables, towers and the castle.
    static const uint32_t walls[] = {0x3a2e4a, 0x4a3040, 0x2e3a4a, 0x4a3a34, 0x3a3a52, 0x503a4a};
    // Each front starts where the last one ended, and the row runs from -10 to at least 810, so no
    // sky shows between walls or at the picture's sides.
    for (double x = -10; x < 810;) {
        double w = rng_real(r, 34, 60), h = rng_real(r, 40, 80);
        house(cr, x, w, river, h, walls[rng_int(r, 0, 5)], rng_int(r, 0, 2), r);
        x += w;
    }
    // The cathedral's west front between its towers: a gable, the great
    // rose window lit from inside, the portal.
    double front[] = {270, river, 270, 280, 297, 244, 324, 280, 324, river};
    // The array holds x and y in turn, and the count is of points, not numbers: ten values make
    // five points.
    path_polygon(cr, front, 5);
    fill_outlined(cr, 0x5a3a2a, 0x1a1008, 1.5);
    fill_disc(cr, 297, 292, 16, 0x3a6ae8);
    // Petals of radius 4 on a circle of 10 reach 14, which leaves a blue rim of 2 inside the disc
    // of 16. Their centres are about 5.2 apart, so neighbours overlap into a closed ring.
    for (int petal = 0; petal < 12; petal++) {
        double a = petal * M_PI / 6;
        fill_disc(cr, 297 + 10 * std::cos(a), 292 + 10 * std::sin(a), 4, petal % 2 ? 0xe83a3a : 0xf8d040);
    }
    fill_disc(cr, 297, 292, 5, 0xfff0c0);
    cairo_move_to(cr, 287, river);
    cairo_line_to(cr, 287, 345);
    // With y pointing down, going from pi to 2 pi passes over the top, which gives the round arch.
    // Cairo joins the arc to the current point, and the fill closes the foot.
    cairo_arc(cr, 297, 345, 10, M_PI, 2 * M_PI);
    cairo_line_to(cr, 307, river);
    fill_hex(cr, 0xf8c060);
    // The cathedral's two spires and the clock tower, lit gold.
    for (int tower = 0; tower < 3; tower++) {
        // Towers 0 and 1 cover x from 250 to 284 and from 310 to 344. Coming after the front, they
        // hide its outer edges and leave the rose centred in the gap at 297.
        double tx = tower == 2 ? 610 : 250 + tower * 60, tw = tower == 2 ? 40 : 34, top = tower == 2 ? 230 : 200;
        cairo_rectangle(cr, tx, top + 40, tw, river - top - 40);
        fill_outlined(cr, tower == 1 ? 0x7a5a3a : tower ? 0x5a4a3a : 0x6a4a2a, 0x1a1008, 1.5);
        double spire[] = {tx - 4, top + 40, tx + tw / 2, top - 50, tx + tw + 4, top + 40};
        path_polygon(cr, spire, 3);
        fill_outlined(cr, 0x2a5a4a, 0x0a1a14, 1.5);
        // Storeys told apart: lancets, a pair of them, a rose, the belfry's
        // louvres, each tower in its own order.
        for (int w = 0; w < 5; w++) {
            double wy = top + 52 + w * 24, cx = tx + tw / 2;
            cairo_move_to(cr, tx, wy + 20);
            cairo_line_to(cr, tx + tw, wy + 20);
            stroke_hex(cr, 0x3a2a18, 1.5);
            // The offset of two makes tower 0 run 0, 1, 2, 3, 0 and tower 1 run 2, 3, 0, 1, 2, so
            // the cathedral's pair differs at every level.
            switch ((w + tower * 2) % 4) {
            case 0:
                cairo_move_to(cr, cx - 5, wy + 16);
                cairo_line_to(cr, cx - 5, wy + 4);
                cairo_arc(cr, cx, wy + 4, 5, M_PI, 2 * M_PI);
                cairo_line_to(cr, cx + 5, wy + 16);
                fill_hex(cr, 0xf8d070);
                break;
            case 1:
                for (int k = -1; k <= 1; k += 2) {
                    cairo_rectangle(cr, cx + k * 7 - 3, wy + 4, 6, 12);
                    fill_hex(cr, 0xf8b060);
                }
                break;
            case 2:
                fill_disc(cr, cx, wy + 10, 8, 0xe87a4a);
                for (int spoke = 0; spoke < 8; spoke++) {
                    cairo_move_to(cr, cx, wy + 10);
                    cairo_line_to(cr, cx + 8 * std::cos(spoke * M_PI / 4), wy + 10 + 8 * std::sin(spoke * M_PI / 4));
                }
                stroke_hex(cr, 0x3a1a0a, 1);
                fill_disc(cr, cx, wy + 10, 3, 0xf8e0a0);
                break;
            default:
                cairo_rectangle(cr, cx - 9, wy + 2, 18, 16);
                fill_hex(cr, 0x1a1410);
                for (int l = 0; l < 4; l++) {
                    cairo_move_to(cr, cx - 9, wy + 5 + l * 4);
                    cairo_line_to(cr, cx + 9, wy + 4 + l * 4);
                }
                stroke_hex(cr, 0x8a6a3a, 1.2);
                break;
            }
        }
        if (tower == 2) {
            // The dial is painted after the storeys because it covers part of them. The long hand
            // points up and the short one right, so it reads three o'clock.
            fill_disc(cr, tx + tw / 2, top + 22 + 40, 13, 0xfff0c0);
            cairo_move_to(cr, tx + tw / 2, top + 62);
            cairo_line_to(cr, tx + tw / 2, top + 52);
            cairo_move_to(cr, tx + tw / 2, top + 62);
            cairo_line_to(cr, tx + tw / 2 + 7, top + 62);
            stroke_hex(cr, 0x1a1a1a, 2);
        }
    }
    // Boats moored at the houses' water doors, a lantern here and there.
    for (double x = 30; x < 800; x += rng_real(r, 90, 170)) {
        // The hull reaches 6 units below the waterline. The water painted next covers that part,
        // so the boat seems to sit in the river.
        double boat[] = {x - 26, river - 4, x + 28, river - 4, x + 22, river + 6, x - 20, river + 6};
        path_polygon(cr, boat, 4);
        fill_outlined(cr, mix_hex(0x6a3a2a, 0x2a5a6a, rng_real(r, 0, 1)), 0x0a0a0a, 1);
        cairo_move_to(cr, x + 34, river - 30);
        cairo_line_to(cr, x + 34, river);
        stroke_hex(cr, 0x1a1a1a, 2);
        fill_disc(cr, x + 34, river - 32, 4.5, 0xfff0b0);
    }
    // The river mirrors the sky and the town.
    cairo_rectangle(cr, 0, river, 800, 200);
    fill_hex(cr, 0x0a0e20);
    water_mirror(cr, river, 0x0a1030, 0.3, 1103);
    // Each burst and lantern laid on the water as a broken column of light.
    for (const burst &b : bursts) {
        double rgb[3];
        split_hex(b.colour, rgb);
        // Uneven gaps of 3 to 7 break the column up. It stops at 545, just short of the
        // embankment's top at 548.
        for (double y = river + 4; y < 545; y += rng_real(r, 3, 7)) {
            // Strokes widen towards the viewer. For r = 100 at y = 510 the last factor is 1.1, so
            // the half width falls between 8.25 and 33.
            double w = b.r * 0.25 * rng_real(r, 0.3, 1.2) * (0.6 + (y - river) / 200);
            double x = b.x + rng_real(r, -0.3, 0.3) * b.r * 0.6;
            cairo_move_to(cr, x - w, y);
            cairo_line_to(cr, x + w, y);
            // Opacity falls from about 0.54 at the far bank to about 0.26 at the near end, and
            // bursts high in the sky, above y = 200, get 0.7 of that.
            stroke_hex(cr, b.colour, 2, 0.55 * (1 - (y - river) / 260) * (b.y < 200 ? 0.7 : 1));
        }
    }
    // A pleasure boat with its lights strung from bow to stern.
    double bx = 520, by = 470;
    double hull[] = {bx - 120, by, bx + 130, by, bx + 110, by + 26, bx - 104, by + 26};
    path_polygon(cr, hull, 4);
    fill_outlined(cr, 0xe8e4dc, 0x2a2a2a, 1.5);
    cairo_rectangle(cr, bx - 80, by - 30, 160, 30);
    fill_outlined(cr, 0x2a4a7a, 0x0a1a2a, 1.5);
    for (int w = 0; w < 8; w++) {
        cairo_rectangle(cr, bx - 74 + w * 19, by - 24, 14, 14);
        fill_hex(cr, w % 3 ? 0xf8d890 : 0xf8b070);
        // Passengers stand in the odd windows only, centred, with their feet on the lower edge;
        // windows 1 and 5 get the red coat, 3 and 7 the blue.
        if (w % 2)
            watcher(cr, bx - 67 + w * 19, by - 10, 16, w % 4 == 1 ? 0x8a2a2a : 0x2a4a6a, 0, 0, r);
    }
    cairo_rectangle(cr, bx - 120, by + 6, 250, 5);
    fill_hex(cr, 0x2a6ab8);
    cairo_move_to(cr, bx - 60, by - 30);
    cairo_line_to(cr, bx - 60, by - 70);
    stroke_hex(cr, 0x2a2a2a, 2);
    double flag[] = {bx - 60, by - 70, bx - 36, by - 64, bx - 60, by - 58};
    path_polygon(cr, flag, 3);
    fill_hex(cr, 0xe8302a);
    cairo_move_to(cr, bx - 120, by);
    cairo_curve_to(cr, bx - 60, by - 60, bx + 60, by - 60, bx + 130, by);
    stroke_hex(cr, 0x2a2a2a, 1);
    static const uint32_t bulbs[] = {0xe8302a, 0xf8d040, 0x3ae87a, 0x4a7af8, 0xe84ab8};
    for (int b = 0; b <= 16; b++) {
        double t = b / 16.0, u = 1 - t;
        // The same cubic as the cable above, worked out by hand, so its four points must stay
        // equal to those in cairo_curve_to or the bulbs leave the wire. At b = 8, t is 0.5 and the
        // bulb hangs at 521.25, 425, which is 45 above the deck.
        double px = u * u * u * (bx - 120) + 3 * u * u * t * (bx - 60) + 3 * u * t * t * (bx + 60) + t * t * t * (bx + 130);
        double py = u * u * u * by + 3 * u * u * t * (by - 60) + 3 * u * t * t * (by - 60) + t * t * t * by;
        fill_disc(cr, px, py, 2.5, bulbs[b % 5]);
    }
    for (int k = 0; k < 2; k++) {
        double rx = k ? 140 : 300, ry = k ? 500 : 440;
        double boat[] = {rx - 36, ry, rx + 40, ry, rx + 30, ry + 12, rx - 30, ry + 12};
        path_polygon(cr, boat, 4);
        fill_outlined(cr, k ? 0xa83a2a : 0x2a6a5a, 0x0a0a0a, 1.2);
        watcher(cr, rx, ry, 26, 0x3a3a5a, 0, 0, r);
        fill_disc(cr, rx + 30, ry - 4, 3, 0xfff0a0);
    }
    // The embankment's railing and the crowd in front of it.
    cairo_rectangle(cr, 0, 548, 800, 52);
    fill_hex(cr, 0x2a2628);
    // The posts and the top rail collect in one path and share the single stroke after the rail.
    for (double px = 0; px < 800; px += 16) {
        cairo_move_to(cr, px, 540);
        cairo_line_to(cr, px, 560);
    }
    cairo_move_to(cr, 0, 540);
    cairo_line_to(cr, 800, 540);
    stroke_hex(cr, 0x1a1a1a, 2.5);
    static const uint32_t coats[] = {0x8a2a2a, 0x2a4a8a, 0x3a6a3a, 0x6a4a2a, 0x5a2a6a, 0x2a2a2a, 0xa8782a, 0x3a5a6a};
    // Two of the six entries are 0, which watcher takes as no hat, so about a third of the crowd
    // is bareheaded.
    static const uint32_t hats[] = {0, 0xc83a3a, 0xe8c83a, 0x3a8ae8, 0, 0xe8e8e8};
    for (int p = 0; p < 22; p++) {
        double x = 18 + p * 36 + rng_real(r, -8, 8), s = rng_real(r, 70, 100);
        // People 3, 10 and 17 carry a child; 1, 6, 11, 16 and 21 hold sparklers. The child test
        // comes first and would win a tie, but the first tie is at 31, beyond this crowd.
        int extra = p % 7 == 3 ? 1 : p % 5 == 1 ? 2 : 0;
        // The feet lie at 640, below the embankment's foot at 600, so only the upper bodies show.
        // Heads top out between about 539 and 569, around and below the rail at 540.
        watcher(cr, x, 640, s, coats[rng_int(r, 0, 7)], hats[rng_int(r, 0, 5)], extra, r);
    }
}

} // namespace grafika
