// The picture set for older players (levels 3 to 5): landscapes, towns,
// animals, still lifes, fractals, patterns and nature, rich in detail
// everywhere so that even 36-pixel tiles can be told apart.
#include "grafika.h"
#include <cmath>

namespace grafika {

// Works in place on the pixels already drawn, so it belongs after the motifs it is to vary. The
// tint is multiplied in, not laid over: black stays black and outlines keep their contrast.
void tint_across(cairo_t *cr, double hue0, double hue_span, double dim, double amount)
{
    // `stride` counts pixels, not bytes, since it indexes `uint32_t` values. The rows are used
    // between pixels_begin and pixels_end, with no cairo drawing in between.
    int stride;
    uint32_t *rows = pixels_begin(cr, &stride);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            uint32_t &p = rows[y * stride + x];
            double rgb[3], tint[3];
            split_hex(p, rgb);
            split_hex(hsv_hex(hue0 + hue_span * x / picture_width, 0.8, 1.0), tint);
            double k = 1.0 - dim * y / picture_height;
            // The factor 1.25 makes up for light lost in multiplying. With amount 0.4, k 1 and a
            // channel of 200, a tint channel of 255 gives 120 + 100 = 220, and one of 51 gives 120
            // + 20 = 140.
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
    // `bottom` may lie below the picture, hence the second limit.
    for (int y = 0; y < (int)bottom && y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            double t = y / bottom;
            // Squaring t holds the top colour longer before it turns to `low`. The left edge is
            // drawn half way to `low` as well, falling to about 0.18 at x = 250.
            uint32_t base = mix_hex(mix_hex(top, low, t * t), low, 0.5 * std::exp(-x / 250.0));
            // Heaped clouds: noise thresholded softly, lit from below and the
            // low sun, shaded on top.
            double n = fractal_noise(x / 150.0, y / 50.0, 5, seed);
            // Cloud density from clear (0) to solid (1). At the top with cover 0.38, noise of
            // -0.38 is still clear and about 0.04 is already solid; the term in t thins the clouds
            // towards the bottom.
            double d = std::fmin(1.0, std::fmax(0.0, (n + cover - 0.4 * t) * 2.4));
            double above = fractal_noise(x / 150.0, (y - 6) / 50.0, 5, seed);
            // Compares the noise here with that six rows higher: equal values give 0.5, and a
            // difference of about 0.056 either way reaches full `lit` or full `shade`.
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
            // Water deeper than the scene above it runs out of rows to mirror and goes on
            // repeating row 0.
            sy = sy < 0 ? 0 : sy >= picture_height ? picture_height - 1 : sy;
            uint32_t src = rows[sy * stride + sx] & 0xffffff;
            double glint = value_noise(x / 26.0, y / 1.6, seed + 3);
            // The tint starts at `depth` by the waterline and gains up to 0.15 towards the bottom
            // edge.
            uint32_t c = mix_hex(src, tint, depth + 0.15 * below / (picture_height - line));
            // Glints fade in from the threshold: noise of 0.8 mixes in 0.25 * 1.2 = 0.3 of the
            // light colour.
            if (glint > 0.55)
                c = mix_hex(c, 0xfff2d8, (glint - 0.55) * 1.2);
            rows[y * stride + x] = 0xff000000u | c;
        }
    }
    pixels_end(cr);
}

} // namespace grafika

using namespace grafika;

// The pictures g1..g56 in order, each drawn with random numbers from its own seed
// (0 where it draws none).
const picture_recipe grafika_pictures[pictures_per_set] = {
    {town_harbour, 1001}, {roofs_from_above, 2201}, {nature_songbirds, 315}, {pattern_islamic_eight, 201},
    {night_observatory, 501}, {nature_poppy_field, 303}, {cherry_blossom, 701}, {kitchen_dresser, 801},
    {land_lake_reflection, 901}, {cats_windowsill, 1001}, {fireworks_town, 1101}, {nature_sunflower, 305},
    {library_shelves, 1301}, {greenhouse, 1401}, {canal_night, 1501}, {florist, 1601},
    {music_still_life, 1701}, {butterfly_case, 1801}, {land_dunes, 1901}, {koi_pond, 2001},
    {clockwork, 2101}, {tea_table, 2201}, {night_campsite, 2301}, {pattern_azulejos, 207},
    {land_autumn_forest, 2501}, {mandel_spiral, 0}, {toy_shop_window, 2701}, {sewing_box, 2801},
    {land_great_wave, 2901}, {steam_viaduct, 3001}, {horses_meadow, 3101}, {hot_air_balloons, 3201},
    {floating_market, 3301}, {rock_pool, 3401}, {tulip_windmills, 3501}, {beach_from_above, 3601},
    {fruit_market, 3701}, {kitchen_garden, 3801}, {christmas_tree, 3901}, {bakery, 4001},
    {sea_chart, 4100}, {stamp_album, 4201}, {rainforest_parrots, 4301}, {space_aurora, 65},
    {nature_honeycomb, 301}, {regatta, 4601}, {winter_village, 7100}, {land_rice_terraces, 4801},
    {penguins_ice, 4901}, {coast_lighthouse, 5001}, {cafe_bicycles, 5101}, {coral_reef, 5201},
    {farmyard, 5301}, {nature_autumn_leaves, 310}, {pattern_seigaiha, 219}, {sweet_shop, 5601},
};
