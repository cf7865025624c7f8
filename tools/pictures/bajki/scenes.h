// The scenes of the children's set and the scene-level helpers they share.
#pragma once
#include "bajki.h"

namespace bajki {

void outdoor_scene(cairo_t *cr, int n); // scenes 1..28
void more_scene(cairo_t *cr, int n);    // scenes 29..56

// A daytime sky down to `horizon`: gradient, a sun at (sx, sy) unless sx < 0,
// and clouds and birds spread over all of it.
void day_sky(cairo_t *cr, pic_rng &r, double horizon, uint32_t top, uint32_t bottom, double sx, double sy);
// A night sky with a moon at (mx, my) and stars everywhere.
void night_sky(cairo_t *cr, pic_rng &r, double horizon, uint32_t top, uint32_t bottom, double mx, double my);
// Sea floor and water from y0 down: sand, rocks, weed and bubbles.
void sea_floor(cairo_t *cr, pic_rng &r, double y0, uint32_t sand_c);
// A room: wallpaper above y_floor, planks below, skirting between.
void room(cairo_t *cr, pic_rng &r, double y_floor, uint32_t wall, int motif, uint32_t wood);

} // namespace bajki
