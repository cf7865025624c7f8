// The scenes of the children's set and the scene-level helpers they share.
#pragma once
#include "bajki.h"

namespace bajki {

// The scenes, each drawn from the random numbers it is given; bajki.cpp lists
// them in order with their seeds. Scenes 1..28 but busy.cpp's (outdoor.cpp):
namespace outdoor {
void farm(cairo_t *cr, pic_rng &r);
void sea(cairo_t *cr, pic_rng &r);
void forest(cairo_t *cr, pic_rng &r);
void space(cairo_t *cr, pic_rng &r);
void train(cairo_t *cr, pic_rng &r);
void circus(cairo_t *cr, pic_rng &r);
void winter(cairo_t *cr, pic_rng &r);
void bus_stop(cairo_t *cr, pic_rng &r);
void beach(cairo_t *cr, pic_rng &r);
void dinosaurs(cairo_t *cr, pic_rng &r);
void balloons(cairo_t *cr, pic_rng &r);
void bath_time(cairo_t *cr, pic_rng &r);
void jungle(cairo_t *cr, pic_rng &r);
void city(cairo_t *cr, pic_rng &r);
void fire_engine(cairo_t *cr, pic_rng &r);
void pirates(cairo_t *cr, pic_rng &r);
void tractor_farm(cairo_t *cr, pic_rng &r);
void zoo(cairo_t *cr, pic_rng &r);
void playground(cairo_t *cr, pic_rng &r);
void birthday(cairo_t *cr, pic_rng &r);
void unicorn(cairo_t *cr, pic_rng &r);
void bees(cairo_t *cr, pic_rng &r);
void aquarium(cairo_t *cr, pic_rng &r);
void balloon_fest(cairo_t *cr, pic_rng &r);
void treehouse(cairo_t *cr, pic_rng &r);
void owl_night(cairo_t *cr, pic_rng &r);
void penguins(cairo_t *cr, pic_rng &r);
} // namespace outdoor
// Scenes 29..56 but busy.cpp's (more.cpp):
namespace more {
void safari(cairo_t *cr, pic_rng &r);
void library(cairo_t *cr, pic_rng &r);
void fairy_house(cairo_t *cr, pic_rng &r);
void dragon_scene(cairo_t *cr, pic_rng &r);
void gnomes(cairo_t *cr, pic_rng &r);
void bakery(cairo_t *cr, pic_rng &r);
void band(cairo_t *cr, pic_rng &r);
void pond(cairo_t *cr, pic_rng &r);
void autumn(cairo_t *cr, pic_rng &r);
void market(cairo_t *cr, pic_rng &r);
void lighthouse_scene(cairo_t *cr, pic_rng &r);
void kitchen(cairo_t *cr, pic_rng &r);
void toy_shop(cairo_t *cr, pic_rng &r);
void knight_scene(cairo_t *cr, pic_rng &r);
void cat_family(cairo_t *cr, pic_rng &r);
void dog_park(cairo_t *cr, pic_rng &r);
void hen_house(cairo_t *cr, pic_rng &r);
void carousel_scene(cairo_t *cr, pic_rng &r);
void airport(cairo_t *cr, pic_rng &r);
void camping(cairo_t *cr, pic_rng &r);
void desert(cairo_t *cr, pic_rng &r);
void picnic(cairo_t *cr, pic_rng &r);
} // namespace more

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
// Drops thrown up round a foot (or a body) landing in water at (x, y).
void splash(cairo_t *cr, double x, double y, double s);

// The scenes of busy.cpp, some of either half.
void football_match(cairo_t *cr, pic_rng &r);
void rainy_day(cairo_t *cr, pic_rng &r);
void building_site(cairo_t *cr, pic_rng &r);
void vet(cairo_t *cr, pic_rng &r);
void skiing(cairo_t *cr, pic_rng &r);
void vegetable_garden(cairo_t *cr, pic_rng &r);
void swimming_pool(cairo_t *cr, pic_rng &r);

} // namespace bajki
