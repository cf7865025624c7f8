// The children's set's own kit: outlined cartoon characters, objects and
// busy backgrounds that the 56 scenes are composed from.
#pragma once
#include "../pictures.h"
#include <cmath>
#include <initializer_list>

namespace bajki {

// Enters the local frame of a character or thing at (x, y), scale s (mirrored
// when flip); returns the outline width that stays about 3 px on screen.
inline double enter(cairo_t *cr, double x, double y, double s, bool flip = false)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, flip ? -s : s, s);
    return 2.8 / s;
}
inline void leave(cairo_t *cr) { cairo_restore(cr); }
inline void rect(cairo_t *cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }
inline void poly(cairo_t *cr, std::initializer_list<double> xy) { path_polygon(cr, xy.begin(), (int)xy.size() / 2); }

const uint32_t ink = 0x2a2220; // outline colour of every shape

// Filling. shaded() fills the current path with a soft top-light gradient of
// `c` and strokes it `w` wide in ink; flat() is the same without the gradient.
void shaded(cairo_t *cr, uint32_t c, double w);
void flat(cairo_t *cr, uint32_t c, double w);
void fill_only(cairo_t *cr, uint32_t c, double alpha = 1.0);
void blob(cairo_t *cr, double x, double y, double rx, double ry, uint32_t c, double w);
void line(cairo_t *cr, double x0, double y0, double x1, double y1, uint32_t c, double w);
// A line of colour c, w wide, outlined in ink: a pipe, a branch, a pole.
void tube(cairo_t *cr, double x0, double y0, double x1, double y1, uint32_t c, double w);
// A bright colour from a rng: a hue anywhere, full-ish saturation.
uint32_t candy(pic_rng &r);
uint32_t vary(pic_rng &r, uint32_t c, double amount); // a shade near c
uint32_t shell_colour(pic_rng &r);                     // cream, pink or tan, as shells are

// Calls f(x, y) once per cell of a jittered grid over the rectangle, so every
// part of the area gets something.
template <class F> void scatter(pic_rng &r, double x0, double y0, double x1, double y1, double step, F f)
{
    for (double y = y0 + step / 2; y < y1; y += step * 0.87)
        for (double x = x0 + step / 2; x < x1; x += step)
            f(x + rng_real(r, -0.42, 0.42) * step, y + rng_real(r, -0.4, 0.4) * step);
}

// Backgrounds.
void sky(cairo_t *cr, uint32_t top, uint32_t bottom, double y1);
// Wavy stripes of alternating shade over a gradient, from y0 to y1.
void bands(cairo_t *cr, pic_rng &r, double y0, double y1, uint32_t top, uint32_t bottom, int n, double amp, double contrast);
// A meadow from y0 down: wavy bands of greens, then tufts, flowers and stones.
void meadow(cairo_t *cr, pic_rng &r, double y0, uint32_t grass);
// A mown lawn from y0 down: stripes, daisies, clover, dandelions and tufts.
void lawn(cairo_t *cr, pic_rng &r, double y0, uint32_t grass);
// Grounds other than a meadow or a lawn, from y0 down in shades of c: a forest
// floor, dry savanna grass, a farmyard's earth, furrows, a stream's bank, the
// jungle floor. They keep clear what keep_clear asks, as meadows do.
enum ground_kind { forest_floor, savanna, farmyard, ploughed_field, pebble_bank, jungle_floor };
void ground(cairo_t *cr, pic_rng &r, double y0, uint32_t c, ground_kind kind);
void sunburst(cairo_t *cr, double cx, double cy, uint32_t a, uint32_t b, int rays, double y1);
void hill(cairo_t *cr, double y, double amp, double phase, double waves, uint32_t c, double y_end = 600);
void meadow_detail(cairo_t *cr, pic_rng &r, double y0, double y1, double step, uint32_t grass);
// Keeps a rectangle clear of the flowers, tufts and stones that meadows and
// lawns scatter, until keep_clear_none: where the characters will stand.
void keep_clear(double x0, double y0, double x1, double y1);
void keep_clear_none();
// Meadows drawn after meadow_season(true) are dressed for autumn: fallen
// leaves and toadstools for flowers, until meadow_season(false).
void meadow_season(bool autumn);
void water(cairo_t *cr, pic_rng &r, double y0, double y1, uint32_t top, uint32_t bottom);
// Water seen from below its surface: soft bands, shoals far off and bubbles.
void deep_water(cairo_t *cr, pic_rng &r, double y0, double y1, uint32_t top, uint32_t bottom);
// Water of rows y0..y1 seen through an outlined ellipse: a lake or a pond.
void lake(cairo_t *cr, pic_rng &r, double cx, double cy, double rx, double ry, double y0, double y1, uint32_t top,
          uint32_t bottom);
void bricks(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double bw, double bh, uint32_t c);
void planks(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double ph, uint32_t c);
void tiles(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double size, uint32_t a, uint32_t b);
// Rounded paving stones of shades of c, with grass and pebbles in the joints.
void cobbles(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double size, uint32_t c);
// A room's wall down to y1: wide stripes, and boarded panelling below a rail.
void wall(cairo_t *cr, pic_rng &r, double y1, uint32_t base, uint32_t wood);
// What lies on sand: shells on a beach, dry tufts in a desert, sawdust in a
// circus ring, stones on a railway's ballast, pebbles in a sandpit.
enum sand_kind { beach_sand, desert_sand, ring_sand, ballast, pit_sand };
void sand(cairo_t *cr, pic_rng &r, double y0, double y1, uint32_t c, sand_kind kind);
void snow_ground(cairo_t *cr, pic_rng &r, double y0, double y1);
void starry(cairo_t *cr, pic_rng &r, double y0, double y1, double step);
void bunting(cairo_t *cr, pic_rng &r, double x0, double y0, double x1, double y1, double sag);
void road(cairo_t *cr, double y0, double y1, uint32_t c);

// Things of the world. (x, y) is where the thing stands (bottom centre)
// unless said otherwise; s is its scale (1 = about 100 px tall).
void sun(cairo_t *cr, double x, double y, double r, uint32_t c, bool face);
void moon(cairo_t *cr, double x, double y, double r);
void cloud(cairo_t *cr, double x, double y, double s, uint32_t c);
void star(cairo_t *cr, double x, double y, double r, uint32_t c, double turn = -M_PI / 2);
void heart(cairo_t *cr, double x, double y, double r, uint32_t c);
void flower(cairo_t *cr, double x, double y, double s, uint32_t petal, uint32_t centre, int kind);
void tulip(cairo_t *cr, double x, double y, double s, uint32_t c);
void tree(cairo_t *cr, double x, double y, double s, uint32_t leaf, int kind, pic_rng &r);
void bush(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t berry);
void mushroom(cairo_t *cr, double x, double y, double s, uint32_t cap);
void house(cairo_t *cr, double x, double y, double s, uint32_t wall, uint32_t roof, int kind);
void castle(cairo_t *cr, double x, double y, double s, uint32_t wall, uint32_t roof);
void fence(cairo_t *cr, double x0, double x1, double y, double h, uint32_t c);
void car(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip, int kind);
void truck(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip, int kind);
void tractor(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip);
void wheel(cairo_t *cr, double x, double y, double r, uint32_t hub);
void boat(cairo_t *cr, double x, double y, double s, uint32_t hull, uint32_t sail, bool flip);
void ship(cairo_t *cr, double x, double y, double s, uint32_t hull, uint32_t sail, bool pirate);
void balloon(cairo_t *cr, double x, double y, double r, uint32_t c, double string);
void hot_air_balloon(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b);
void rocket(cairo_t *cr, double x, double y, double s, uint32_t body, uint32_t fin, double tilt);
void planet(cairo_t *cr, double x, double y, double r, uint32_t c, bool ring);
void plane(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip);
void locomotive(cairo_t *cr, double x, double y, double s, uint32_t c);
void wagon(cairo_t *cr, double x, double y, double s, uint32_t c);
void rainbow(cairo_t *cr, double x, double y, double r, double band);
void kite(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b);
void present(cairo_t *cr, double x, double y, double s, uint32_t box, uint32_t ribbon);
void cake(cairo_t *cr, double x, double y, double s, uint32_t icing, int candles);
void ball(cairo_t *cr, double x, double y, double r, uint32_t a, uint32_t b);
void umbrella(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b);
void tent(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b);
void lighthouse(cairo_t *cr, double x, double y, double s);
void palm(cairo_t *cr, double x, double y, double s, bool flip);
void volcano(cairo_t *cr, double x, double y, double s, uint32_t c);
void seaweed(cairo_t *cr, double x, double y, double s, uint32_t c, double phase);
void shell(cairo_t *cr, double x, double y, double s, uint32_t c);
void rock(cairo_t *cr, double x, double y, double s, uint32_t c);
void bubble(cairo_t *cr, double x, double y, double r);
void window(cairo_t *cr, double x, double y, double w, double h, uint32_t frame, uint32_t view, bool curtains);
void shelf(cairo_t *cr, double x, double y, double w, uint32_t c);
// A painting in a frame, its top left at (x, y): kind 0 a tree on a hill,
// 1 a sailing boat, 2 flowers in a vase, 3 a cottage.
void framed_picture(cairo_t *cr, double x, double y, double w, double h, int kind);
void wall_clock(cairo_t *cr, double x, double y, double r, uint32_t rim);
// A row of books standing on y from x0 to x1, now and then one leaning.
void books(cairo_t *cr, pic_rng &r, double x0, double x1, double y);
// An open book held up to read, (x, y) the middle of its lower edge.
void open_book(cairo_t *cr, double x, double y, double s, uint32_t cover);
// A shelf at height y with books, jars, a plant, toys or cups along it.
void stocked_shelf(cairo_t *cr, pic_rng &r, double x, double y, double w, uint32_t c);
void vegetable(cairo_t *cr, double x, double y, double s, int kind);
void fruit(cairo_t *cr, double x, double y, double s, int kind);
void bread(cairo_t *cr, double x, double y, double s, int kind);
void note(cairo_t *cr, double x, double y, double s, uint32_t c);
void leaf(cairo_t *cr, double x, double y, double s, double turn, uint32_t c);
void block(cairo_t *cr, double x, double y, double s, uint32_t c);
void snowflake(cairo_t *cr, double x, double y, double r, uint32_t c);
void lamp_post(cairo_t *cr, double x, double y, double s);
void bench(cairo_t *cr, double x, double y, double s, uint32_t c);
void traffic_light(cairo_t *cr, double x, double y, double s);
void building(cairo_t *cr, pic_rng &r, double x, double y, double w, double h, uint32_t c);
void barn(cairo_t *cr, double x, double y, double s, uint32_t c);
void haystack(cairo_t *cr, double x, double y, double s);
void swing(cairo_t *cr, double x, double y, double s, uint32_t c);
void slide(cairo_t *cr, double x, double y, double s, uint32_t c);
void pyramid(cairo_t *cr, double x, double y, double s);
void cactus(cairo_t *cr, double x, double y, double s);
void campfire(cairo_t *cr, double x, double y, double s);
void chest(cairo_t *cr, double x, double y, double s);
void drum(cairo_t *cr, double x, double y, double s, uint32_t c);
void guitar(cairo_t *cr, double x, double y, double s, uint32_t c, double turn);
void pot(cairo_t *cr, double x, double y, double s, uint32_t c);
void rug(cairo_t *cr, double x, double y, double rx, double ry, uint32_t a, uint32_t b);
void carousel(cairo_t *cr, double x, double y, double s, pic_rng &r);
void hive(cairo_t *cr, double x, double y, double s);
void sandcastle(cairo_t *cr, double x, double y, double s);
void scarecrow(cairo_t *cr, double x, double y, double s);
void submarine(cairo_t *cr, double x, double y, double s, uint32_t c);
void iceberg(cairo_t *cr, double x, double y, double w, double h);
void lily_pad(cairo_t *cr, double x, double y, double s, bool flower);
void reed(cairo_t *cr, double x, double y, double s);
void stall(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b, int goods, pic_rng &r);

// Characters. (x, y) is where the feet meet the ground; s = 1 is about
// 100 px tall; flip turns them to face left.
struct animal {
    uint32_t fur, belly, dark;
    int ears;    // 0 round, 1 pointy, 2 long, 3 floppy, 4 mane, 5 small, 6 horns
    int snout;   // 0 small nose, 1 long muzzle, 2 pig snout, 3 beak-less round muzzle
    int pattern; // 0 plain, 1 stripes, 2 spots, 3 patches
    int tail;    // 0 short, 1 long thin, 2 bushy, 3 curly, 4 pompom
};
animal cat_of(uint32_t fur);
animal dog_of(uint32_t fur);
animal bunny_of(uint32_t fur);
animal bear_of(uint32_t fur);
animal pig_of();
animal mouse_of();
animal fox_of();
animal lion_of();
animal tiger_of();
animal cow_of();
animal panda_of();
void sitting(cairo_t *cr, double x, double y, double s, const animal &a, bool flip);
void standing(cairo_t *cr, double x, double y, double s, const animal &a, bool flip);
void sheep(cairo_t *cr, double x, double y, double s, uint32_t wool, bool flip);
void horse(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t mane, bool unicorn, bool flip);
void elephant(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip);
void giraffe(cairo_t *cr, double x, double y, double s, bool flip);
void zebra(cairo_t *cr, double x, double y, double s, bool flip);
void monkey(cairo_t *cr, double x, double y, double s, bool flip);
void bird(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t wing, bool flip);
void flying_bird(cairo_t *cr, double x, double y, double s, uint32_t c);
void duck(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip, bool swimming);
void hen(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip);
void chick(cairo_t *cr, double x, double y, double s, bool flip);
void owl(cairo_t *cr, double x, double y, double s, uint32_t c);
void penguin(cairo_t *cr, double x, double y, double s, uint32_t scarf, bool flip);
void parrot(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip);
void fish(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t stripe, bool flip);
// A whale; under water it blows no spout.
void whale(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip, bool spouting = true);
// A dolphin facing right, its body turned by `turn` radians: leaping, diving.
void dolphin(cairo_t *cr, double x, double y, double s, uint32_t c, double turn);
void octopus(cairo_t *cr, double x, double y, double s, uint32_t c);
void crab(cairo_t *cr, double x, double y, double s, uint32_t c);
void starfish(cairo_t *cr, double x, double y, double s, uint32_t c, double turn);
void jellyfish(cairo_t *cr, double x, double y, double s, uint32_t c);
void turtle(cairo_t *cr, double x, double y, double s, uint32_t shell, bool flip);
void butterfly(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b);
void bee(cairo_t *cr, double x, double y, double s, bool flip);
void ladybug(cairo_t *cr, double x, double y, double s, double turn);
void snail(cairo_t *cr, double x, double y, double s, uint32_t shell, bool flip);
void frog(cairo_t *cr, double x, double y, double s, uint32_t c);
void hedgehog(cairo_t *cr, double x, double y, double s, bool flip);
void squirrel(cairo_t *cr, double x, double y, double s, bool flip);
void dino(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t spots, int kind, bool flip);
void dragon(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t wing, bool flip);
void snowman(cairo_t *cr, double x, double y, double s, uint32_t scarf, uint32_t hat);
void gnome(cairo_t *cr, double x, double y, double s, uint32_t hat, uint32_t coat);
void robot(cairo_t *cr, double x, double y, double s, uint32_t c, int kind);
// What a child does with its arms, and in the last five with its legs too:
// running strides, kicking swings the right leg up, climbing lifts it to the
// next rung, jumping tucks both knees (draw the child above the ground), and
// carrying holds both hands up under a load on the head.
enum kid_pose { arms_down, arms_up, waving, pointing, holding, hands_on_hips, balancing, running, kicking, climbing,
                jumping, carrying };
// hair_kind: 0 short, 1 pigtails and a dress, 2 a cap.
void kid(cairo_t *cr, double x, double y, double s, uint32_t skin, uint32_t hair, uint32_t shirt,
         uint32_t pants, int hair_kind, kid_pose pose);
void knight(cairo_t *cr, double x, double y, double s, uint32_t plume, uint32_t shield);
void clown(cairo_t *cr, double x, double y, double s, uint32_t suit, uint32_t hair);
void camel(cairo_t *cr, double x, double y, double s, bool flip);
void seal(cairo_t *cr, double x, double y, double s, bool flip);
void alien(cairo_t *cr, double x, double y, double s, uint32_t c);
void party_hat(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b);

} // namespace bajki
