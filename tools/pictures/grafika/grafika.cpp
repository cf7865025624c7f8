// The picture set for older players (levels 3 to 5): landscapes, towns,
// animals, still lifes, fractals, patterns and nature, rich in detail
// everywhere so that even 36-pixel tiles can be told apart.
#include "grafika.h"
#include <cmath>

namespace grafika {

void tint_across(cairo_t *cr, double hue0, double hue_span, double dim, double amount)
{
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            uint32_t &p = rows[y * stride + x];
            double rgb[3], tint[3];
            split_hex(p, rgb);
            split_hex(hsv_hex(hue0 + hue_span * x / picture_width, 0.8, 1.0), tint);
            double k = 1.0 - dim * y / picture_height;
            for (int c = 0; c < 3; c++)
                rgb[c] = k * (rgb[c] * (1 - amount) + amount * rgb[c] * tint[c] / 255.0 * 1.25);
            p = 0xff000000u | join_hex(rgb[0], rgb[1], rgb[2]);
        }
    pixels_end(cr);
}

void sky_with_clouds(cairo_t *cr, double bottom, uint32_t top, uint32_t low, uint32_t lit, uint32_t shade,
                     uint32_t seed, double cover)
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
            double d = std::fmin(1.0, std::fmax(0.0, (n + cover - 0.4 * t) * 2.4));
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

} // namespace grafika

using namespace grafika;

void draw_grafika(cairo_t *cr, int n)
{
    static void (*const pictures[pictures_per_set])(cairo_t *) = {
        town_harbour, roofs_from_above, nature_songbirds, pattern_islamic_eight,
        night_observatory, nature_poppy_field, cherry_blossom, kitchen_dresser,
        land_lake_reflection, cats_windowsill, fireworks_town, nature_sunflower,
        library_shelves, greenhouse, canal_night, florist,
        music_still_life, butterfly_case, land_dunes, koi_pond,
        clockwork, tea_table, night_campsite, pattern_azulejos,
        land_autumn_forest, mandel_spiral, toy_shop_window, sewing_box,
        land_great_wave, steam_viaduct, horses_meadow, hot_air_balloons,
        floating_market, rock_pool, tulip_windmills, beach_from_above,
        fruit_market, kitchen_garden, christmas_tree, bakery,
        sea_chart, stamp_album, rainforest_parrots, space_aurora,
        nature_honeycomb, regatta, winter_village, land_rice_terraces,
        penguins_ice, coast_lighthouse, cafe_bicycles, coral_reef,
        farmyard, nature_autumn_leaves, pattern_seigaiha, sweet_shop,
    };
    if (n >= 1 && n <= pictures_per_set)
        pictures[n - 1](cr);
}
