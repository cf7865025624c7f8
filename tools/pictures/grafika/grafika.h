// Internal to the set for older players: one drawing procedure per picture,
// grouped by kind in the files of this folder, and the helpers they share.
#pragma once
#include "pictures.h"
#include <initializer_list>
#include <vector>

namespace grafika {

// Tints the whole picture towards a colour that changes across it, so that
// repeated motifs never look the same twice: hue turns by `hue_span` degrees
// from left to right and brightness falls by `dim` from top to bottom; `amount`
// is the share of the tint (0 keeps the picture).
void tint_across(cairo_t *cr, double hue0, double hue_span, double dim, double amount);

// A sky over rows 0..bottom: from `top` to `low` colour downwards, with heaped
// clouds lit in `lit` from below and shaded in `shade` on top; `cover` more
// than the usual 0.38 leaves less clear sky between them.
void sky_with_clouds(cairo_t *cr, double bottom, uint32_t top, uint32_t low, uint32_t lit, uint32_t shade,
                     uint32_t seed, double cover = 0.38);
// A heaped cloud `w` wide and about h high with its flat base at y: puffs lit
// from the upper left over a shadowed underside.
void cloud(cairo_t *cr, double x, double y, double w, double h, uint32_t lit, uint32_t shade, pic_rng &r);
// A mackerel sky of small cloudlets in loose rows between y0 and y1.
void cloudlets(cairo_t *cr, double y0, double y1, uint32_t lit, uint32_t shade, uint32_t seed);
// `count` heaped clouds over a band of sky, smaller and flatter towards the
// horizon at y1.
void cloud_band(cairo_t *cr, double y0, double y1, int count, uint32_t lit, uint32_t shade, pic_rng &r);
// Open sea from `horizon` down: a swell that grows towards the viewer, each
// wave a lit face over a dark trough, and glints on the path under the sun
// at `sun_x`.
void open_sea(cairo_t *cr, double horizon, uint32_t far, uint32_t near, uint32_t glitter, double sun_x, uint32_t seed,
              pic_rng &r);
// Crests of foam on the sea, larger towards the viewer.
void whitecaps(cairo_t *cr, double horizon, int count, pic_rng &r);
// Water below row `line` that mirrors what is drawn above it, broken by
// ripples that grow nearer the viewer and tinted towards `tint` by `depth`.
void water_mirror(cairo_t *cr, double line, uint32_t tint, double depth, uint32_t seed);

// A wooden board with its grain running along it (across: left to right,
// otherwise top to bottom).
void wood_board(cairo_t *cr, double x, double y, double w, double h, uint32_t colour, pic_rng &r, bool across);
// A spoked wheel of radius s round (x, y): tyre, rim and spokes in `colour`,
// the first spoke at angle `turn`.
void spoked_wheel(cairo_t *cr, double x, double y, double s, uint32_t colour, int spokes, double turn);
// A warm lamp at (x, y) over the whole picture: light of `warmth` (a tint
// multiplied in) with `strength` near the lamp, clear at `fade` of the way to
// `reach`, and shade of `dusk` beyond.
void lamplight(cairo_t *cr, double x, double y, double reach, double fade, uint32_t warmth, double strength,
               double dusk);

// `count` stars of varied size and colour over the whole picture, the brightest
// with a halo.
void star_field(cairo_t *cr, uint32_t seed, int count);

// A pointed oval from (x, y), `len` long towards `angle`, the outline of a
// leaf or a petal: `width` of len to each side a third of the way along, and
// `far_width` at `far_at` of the way (nothing drawn).
void path_blade(cairo_t *cr, double x, double y, double len, double angle, double width, double far_at, double far_width);
// A leaf from its stalk at (x, y), `len` long, pointing at `angle`, with veins.
void leaf(cairo_t *cr, double x, double y, double len, double angle, uint32_t colour);
// A flower of `petals` oval petals around a middle, radius r.
void flower(cairo_t *cr, double x, double y, double r, int petals, uint32_t petal, uint32_t middle, double turn);
// A plant in a painted pot standing on `base`, about s high: 0 a cactus, 1 a
// fern, 2 a geranium, 3 a succulent, 4 a snake plant, 5 tomato seedlings.
void potted_plant(cairo_t *cr, int kind, double x, double base, double s, pic_rng &r);

// Picture drawers, by family.
void mandel_spiral(cairo_t *cr, pic_rng &r);

void space_aurora(cairo_t *cr, pic_rng &r);

void land_lake_reflection(cairo_t *cr, pic_rng &r);
void land_dunes(cairo_t *cr, pic_rng &r);
void land_autumn_forest(cairo_t *cr, pic_rng &r);
void land_great_wave(cairo_t *cr, pic_rng &r);
void land_rice_terraces(cairo_t *cr, pic_rng &r);

void coast_lighthouse(cairo_t *cr, pic_rng &r);
void regatta(cairo_t *cr, pic_rng &r);

void pattern_islamic_eight(cairo_t *cr, pic_rng &r);
void pattern_azulejos(cairo_t *cr, pic_rng &r);
void pattern_seigaiha(cairo_t *cr, pic_rng &r);

void town_harbour(cairo_t *cr, pic_rng &r);
void library_shelves(cairo_t *cr, pic_rng &r);
void clockwork(cairo_t *cr, pic_rng &r);
void fruit_market(cairo_t *cr, pic_rng &r);
void canal_night(cairo_t *cr, pic_rng &r);
void coral_reef(cairo_t *cr, pic_rng &r);
void sea_chart(cairo_t *cr, pic_rng &r);
void kitchen_dresser(cairo_t *cr, pic_rng &r);
void roofs_from_above(cairo_t *cr, pic_rng &r);
void beach_from_above(cairo_t *cr, pic_rng &r);
void cherry_blossom(cairo_t *cr, pic_rng &r);

void hot_air_balloons(cairo_t *cr, pic_rng &r);
void steam_viaduct(cairo_t *cr, pic_rng &r);
void tulip_windmills(cairo_t *cr, pic_rng &r);

void tea_table(cairo_t *cr, pic_rng &r);
void music_still_life(cairo_t *cr, pic_rng &r);
void cafe_bicycles(cairo_t *cr, pic_rng &r);
void toy_shop_window(cairo_t *cr, pic_rng &r);
void florist(cairo_t *cr, pic_rng &r);
void bakery(cairo_t *cr, pic_rng &r);
void sweet_shop(cairo_t *cr, pic_rng &r);
void sewing_box(cairo_t *cr, pic_rng &r);
void stamp_album(cairo_t *cr, pic_rng &r);
void christmas_tree(cairo_t *cr, pic_rng &r);
void kitchen_garden(cairo_t *cr, pic_rng &r);
void rock_pool(cairo_t *cr, pic_rng &r);
void fireworks_town(cairo_t *cr, pic_rng &r);
void floating_market(cairo_t *cr, pic_rng &r);

void nature_honeycomb(cairo_t *cr, pic_rng &r);
void nature_poppy_field(cairo_t *cr, pic_rng &r);
void nature_sunflower(cairo_t *cr, pic_rng &r);
void butterfly_case(cairo_t *cr, pic_rng &r);
void nature_autumn_leaves(cairo_t *cr, pic_rng &r);
void nature_songbirds(cairo_t *cr, pic_rng &r);
void greenhouse(cairo_t *cr, pic_rng &r);

void cats_windowsill(cairo_t *cr, pic_rng &r);
void koi_pond(cairo_t *cr, pic_rng &r);
void horses_meadow(cairo_t *cr, pic_rng &r);
void rainforest_parrots(cairo_t *cr, pic_rng &r);
void penguins_ice(cairo_t *cr, pic_rng &r);
void farmyard(cairo_t *cr, pic_rng &r);

void night_observatory(cairo_t *cr, pic_rng &r);
void night_campsite(cairo_t *cr, pic_rng &r);

void winter_village(cairo_t *cr, pic_rng &r);

} // namespace grafika
