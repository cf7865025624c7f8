// The scenes of the children's set and the scene-level helpers they share.
#pragma once
#include "bajki.h"

namespace bajki {

void outdoor_scene(cairo_t *cr, int n); // scenes 1..28
void more_scene(cairo_t *cr, int n);    // scenes 29..56

// How a daytime sky is dressed: round clouds, high streaks, clouds heaped on
// the horizon, long clouds lit from below at the end of the day, rows of
// small fleecy clouds, a low grey sky, or a clear dawn with rosy wisps and
// birds.
enum sky_look { puffy_clouds, streaky_clouds, cloud_banks, evening_clouds, fleecy_clouds, overcast, dawn };
// A daytime sky down to `horizon`: gradient, its clouds and birds spread over
// all of it, and a sun at (sx, sy) unless sx < 0.
void day_sky(cairo_t *cr, pic_rng &r, double horizon, uint32_t top, uint32_t bottom, sky_look look, double sx = -1,
             double sy = 0);
// A night sky with a moon at (mx, my) and stars everywhere.
void night_sky(cairo_t *cr, pic_rng &r, double horizon, uint32_t top, uint32_t bottom, double mx, double my);
// Sea floor and water from y0 down: sand, rocks, weed and bubbles.
void sea_floor(cairo_t *cr, pic_rng &r, double y0, uint32_t sand_c);
// A room: a striped and panelled wall above y_floor, floorboards below,
// skirting between.
void room(cairo_t *cr, pic_rng &r, double y_floor, uint32_t wall_c, uint32_t wood);
// The same room with a floor of glazed tiles in two colours instead of boards.
void tiled_room(cairo_t *cr, pic_rng &r, double y_floor, uint32_t wall_c, uint32_t wood, uint32_t a, uint32_t b);
// Short strokes behind something moving fast at (x, y) in direction `dir`
// (radians, 0 to the right), `len` long.
void speed_lines(cairo_t *cr, double x, double y, double len, double dir, uint32_t c);

// The scenes of busy.cpp.
void football_match(cairo_t *cr, pic_rng &r);
void rainy_day(cairo_t *cr, pic_rng &r);
void building_site(cairo_t *cr, pic_rng &r);
void vet(cairo_t *cr, pic_rng &r);
void skiing(cairo_t *cr, pic_rng &r);
void vegetable_garden(cairo_t *cr, pic_rng &r);
void swimming_pool(cairo_t *cr, pic_rng &r);

} // namespace bajki
