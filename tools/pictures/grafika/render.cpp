// Ways of laying a smooth underlying picture out in pieces: stained glass,
// hexagonal tiles, tesserae, low-poly triangles and brush dabs. Every piece
// takes its colour from the picture beneath it, varied a little on its own,
// which gives each region of the result its own layout of edges and tones.
#include "grafika.h"
#include <cmath>
#include <vector>

namespace grafika {

// Redraws a smooth picture as separate pieces. scratch_canvas makes a white context to draw on,
// and take_canvas copies a context's pixels into a base_picture and destroys the context. The
// render functions then draw on a context of their own, reading the copy through base_at and
// shifting each colour through vary. Each render function seeds its own generator and draws from
// it in loop order, so adding, removing or moving a draw changes the pieces that follow it. The
// base picture is only read.
cairo_t *scratch_canvas()
{
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture_width, picture_height);
    cairo_t *cr = cairo_create(s);
    // The context holds its own reference to the surface, so after this the context is the sole
    // owner and a later cairo_destroy frees both.
    cairo_surface_destroy(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    return cr;
}

// Takes ownership of cr, which must not be used after the call. The stride indexes 32-bit words,
// so it counts pixels and not bytes; the copy is packed to picture_width and the unused top byte
// is masked off.
base_picture take_canvas(cairo_t *cr)
{
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    base_picture b;
    b.px.resize((size_t)picture_width * picture_height);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++)
            b.px[(size_t)y * picture_width + x] = rows[y * stride + x] & 0xffffff;
    cairo_destroy(cr);
    return b;
}

uint32_t base_at(const base_picture &b, double x, double y)
{
    // Clamping comes before rounding so that pieces centred outside the picture still get a
    // colour: x = -12.4 reads column 0, and anything past the right edge reads the last column.
    int ix = (int)std::lround(std::fmin(picture_width - 1.0, std::fmax(0.0, x)));
    int iy = (int)std::lround(std::fmin(picture_height - 1.0, std::fmax(0.0, y)));
    return b.px[(size_t)iy * picture_width + ix];
}

uint32_t vary(uint32_t c, pic_rng &r, double amount)
{
    double rgb[3];
    split_hex(c, rgb);
    // One gain is shared by the three channels and shifts brightness, while the offset drawn per
    // channel shifts hue. With amount 0.1 a channel of 250 can reach 250 * 1.1 + 9 = 284, which
    // folds back to 226.
    double k = 1 + rng_real(r, -amount, amount);
    // Folded back at 0 and 255 rather than clipped, so that dark and bright
    // areas keep as much variety as the middle tones.
    for (double &v : rgb) {
        v = v * k + rng_real(r, -amount, amount) * 90;
        v = v < 0 ? -v : v > 255 ? 510 - v : v;
    }
    return join_hex(rgb[0], rgb[1], rgb[2]);
}

void render_glass(cairo_t *cr, const base_picture &base, double cell, uint32_t seed, double jitter,
                  uint32_t lead, double lead_width)
{
    // The two extra rows and columns put a ring of cells round the picture, and index i stands for
    // cell i - 1. A pixel at the border therefore has a full block of nine cells to search.
    int gw = (int)std::ceil(picture_width / cell) + 2, gh = (int)std::ceil(picture_height / cell) + 2;
    std::vector<double> sx(gw * gh), sy(gw * gh);
    std::vector<uint32_t> colour(gw * gh);
    pic_rng r = rng_make(seed);
    for (int j = 0; j < gh; j++)
        for (int i = 0; i < gw; i++) {
            int k = j * gw + i;
            sx[k] = (i - 1 + rng_real(r, 0.1, 0.9)) * cell;
            sy[k] = (j - 1 + rng_real(r, 0.1, 0.9)) * cell;
            colour[k] = vary(base_at(base, sx[k], sy[k]), r, jitter);
        }
    double lr = (lead >> 16) & 255, lg = (lead >> 8) & 255, lb = lead & 255;
    shade_pixels(cr, [&](int x, int y) {
        int ci = (int)(x / cell) + 1, cj = (int)(y / cell) + 1;
        double d1 = 1e18, d2 = 1e18;
        int k1 = 0, k2 = 0;
        for (int j = cj - 1; j <= cj + 1; j++)
            for (int i = ci - 1; i <= ci + 1; i++) {
                if (i < 0 || j < 0 || i >= gw || j >= gh)
                    continue;
                int k = j * gw + i;
                double d = (x - sx[k]) * (x - sx[k]) + (y - sy[k]) * (y - sy[k]);
                if (d < d1) {
                    d2 = d1;
                    k2 = k1;
                    d1 = d;
                    k1 = k;
                } else if (d < d2) {
                    d2 = d;
                    k2 = k;
                }
            }
        double sep = std::hypot(sx[k2] - sx[k1], sy[k2] - sy[k1]);
        // For squared distances, the difference divided by twice the gap between the two sites is
        // the distance to the line midway between them. Sites 20 apart with the pixel 4 from the
        // nearer give (256 - 16) / 40 = 6, which is 10 - 4.
        double edge = (d2 - d1) / (2 * std::fmax(sep, 1e-6));
        double rgb[3];
        split_hex(colour[k1], rgb);
        // Glass is brighter in the middle of a pane and darker by the lead.
        double glow = 1.12 - 0.3 * std::sqrt(d1) / cell;
        // Blends lead into glass over one pixel. With lead_width 4 the share of glass is 0 at 1.5
        // pixels from the seam, a half at 2 and full at 2.5.
        double a = std::fmin(1.0, std::fmax(0.0, (edge - lead_width / 2) + 0.5));
        return join_hex(lr + (rgb[0] * glow - lr) * a, lg + (rgb[1] * glow - lg) * a, lb + (rgb[2] * glow - lb) * a);
    });
}

void render_hexagons(cairo_t *cr, const base_picture &base, double size, uint32_t seed, double jitter,
                     uint32_t grout)
{
    pic_rng r = rng_make(seed);
    set_hex(cr, grout);
    cairo_paint(cr);
    // Hexagons with a corner pointing up and a radius of size are sqrt(3) * size wide, and their
    // rows interlock at 1.5 * size. Size 20 gives steps of about 34.6 and 30; odd rows move half a
    // step sideways.
    double w = std::sqrt(3.0) * size, h = 1.5 * size;
    for (int j = -1; j * h < picture_height + size; j++)
        for (int i = -1; i * w < picture_width + w; i++) {
            double cx = i * w + (j & 1 ? w / 2 : 0), cy = j * h;
            uint32_t c = vary(base_at(base, cx, cy), r, jitter);
            cairo_new_path(cr);
            for (int k = 0; k < 6; k++) {
                double a = M_PI / 6 + k * M_PI / 3;
                // Drawing 1.2 short of the full radius leaves about two pixels between neighbours,
                // where the grout painted beforehand shows through.
                cairo_line_to(cr, cx + (size - 1.2) * std::cos(a), cy + (size - 1.2) * std::sin(a));
            }
            cairo_close_path(cr);
            cairo_pattern_t *p = cairo_pattern_create_radial(cx - size * 0.3, cy - size * 0.3, 0, cx, cy, size);
            double rgb[3];
            split_hex(c, rgb);
            cairo_pattern_add_color_stop_rgb(p, 0, std::fmin(1.0, rgb[0] / 255 * 1.25), std::fmin(1.0, rgb[1] / 255 * 1.25),
                                             std::fmin(1.0, rgb[2] / 255 * 1.25));
            cairo_pattern_add_color_stop_rgb(p, 1, rgb[0] / 255 * 0.8, rgb[1] / 255 * 0.8, rgb[2] / 255 * 0.8);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
}

void render_tesserae(cairo_t *cr, const base_picture &base, double size, uint32_t seed, double jitter,
                     uint32_t grout)
{
    pic_rng r = rng_make(seed);
    set_hex(cr, grout);
    cairo_paint(cr);
    for (double y = -size / 2; y < picture_height; y += size) {
        // Each row starts a random distance left of the picture, so the joints of neighbouring
        // rows do not line up.
        double x = -rng_real(r, 0, size);
        while (x < picture_width) {
            double w = size * rng_real(r, 0.75, 1.3), h = size * rng_real(r, 0.9, 1.05);
            double cx = x + w / 2, cy = y + size / 2;
            uint32_t c = vary(base_at(base, cx, cy), r, jitter);
            // Each corner is pulled in separately, which makes the tiles slightly crooked and
            // opens the grout. A braced list is evaluated left to right, so these eight draws have
            // a fixed order.
            double pts[8] = {x + rng_real(r, 0.8, 2), y + rng_real(r, 0.8, 2),
                             x + w - rng_real(r, 0.8, 2), y + rng_real(r, 0.8, 2),
                             x + w - rng_real(r, 0.8, 2), y + h - rng_real(r, 0.8, 2),
                             x + rng_real(r, 0.8, 2), y + h - rng_real(r, 0.8, 2)};
            cairo_new_path(cr);
            path_polygon(cr, pts, 4);
            set_hex(cr, c);
            cairo_fill(cr);
            x += w;
        }
    }
}

void render_triangles(cairo_t *cr, const base_picture &base, double size, uint32_t seed, double jitter)
{
    pic_rng r = rng_make(seed);
    int cols = (int)(picture_width / size) + 3, rows = (int)(picture_height / size) + 3;
    std::vector<double> px(cols * rows), py(cols * rows);
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++) {
            // A shift of at most 0.35 cells leaves neighbouring points at least 0.3 cells apart
            // along the grid, so columns and rows never swap places.
            px[j * cols + i] = (i - 1 + rng_real(r, -0.35, 0.35)) * size;
            py[j * cols + i] = (j - 1 + rng_real(r, -0.35, 0.35)) * size;
        }
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int j = 0; j + 1 < rows; j++)
        for (int i = 0; i + 1 < cols; i++) {
            int a = j * cols + i, b = a + 1, c = a + cols, d = c + 1;
            int tris[2][3] = {{a, b, d}, {a, d, c}};
            // Picks which diagonal splits the cell. By default it runs from a to d; otherwise the
            // triangles become a, b, c and b, d, c, which share the edge from b to c.
            if (rng_next(r) & 1) {
                tris[0][2] = c;
                tris[1][0] = b;
            }
            for (auto &t : tris) {
                double cx = (px[t[0]] + px[t[1]] + px[t[2]]) / 3, cy = (py[t[0]] + py[t[1]] + py[t[2]]) / 3;
                uint32_t col = vary(base_at(base, cx, cy), r, jitter);
                double pts[6] = {px[t[0]], py[t[0]], px[t[1]], py[t[1]], px[t[2]], py[t[2]]};
                cairo_new_path(cr);
                path_polygon(cr, pts, 3);
                set_hex(cr, col);
                // The outline in the same colour covers the faint seams that antialiasing leaves
                // between triangles sharing an edge.
                cairo_fill_preserve(cr);
                cairo_stroke(cr);
            }
        }
}

void render_dabs(cairo_t *cr, const base_picture &base, double size, uint32_t seed, double jitter, double flow)
{
    pic_rng r = rng_make(seed);
    set_hex(cr, base_at(base, 400, 300));
    cairo_paint(cr);
    // One dab for every size * size / 3.5 pixels, so at size 10 there is one per 29 pixels or so.
    // Dabs overlap heavily, and later ones cover earlier ones.
    int count = (int)(picture_width * picture_height / (size * size) * 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; i++) {
        double x = rng_real(r, -size, picture_width + size), y = rng_real(r, -size, picture_height + size);
        // The noise changes slowly across 150 pixels, so neighbouring dabs lie nearly parallel;
        // the last term turns each by up to 0.3 radians. With flow 0 only that small turn remains.
        double a = flow * value_noise(x / 150, y / 150, seed) * M_PI + rng_real(r, -0.3, 0.3);
        double len = size * rng_real(r, 0.6, 1.4);
        cairo_move_to(cr, x - len * std::cos(a), y - len * std::sin(a));
        cairo_line_to(cr, x + len * std::cos(a), y + len * std::sin(a));
        cairo_set_line_width(cr, size * rng_real(r, 0.45, 0.7));
        set_hex(cr, vary(base_at(base, x, y), r, jitter));
        cairo_stroke(cr);
    }
}

} // namespace grafika
