// Pictures as the game loads and shows them: every file of the two sets decodes
// to 800 x 600, matches what the generator draws, and every tile can be told
// apart from every other at each tile size its levels play; a player's own
// pictures of any size and kind are scaled to cover the picture.
#include "../tools/pictures/distinctness.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "harness.h"
#include "picture_files.h"
#include "pictures/pictures.h"
#include "pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A set of the game's pictures with the tile sizes its levels play.
struct picture_set_case {
    const char *folder;
    const char *prefix;
    std::vector<int> tile_sizes;
    double minimum;
};

std::vector<picture_set_case> played_sets()
{
    std::vector<picture_set_case> sets;
    for (int k = 0; k < picture_set_count; k++)
        sets.push_back({picture_sets[k].folder, picture_sets[k].prefix, played_tile_sizes(k), distinct_minimum});
    return sets;
}

const double fidelity_limit = 6.0; // mean absolute error per channel, 0..255

// Each channel of a 16-bit pixel back on the 0..255 scale.
void pixel_rgb(BITMAP *bmp, int x, int y, uint8_t out[3])
{
    int c = getpixel(bmp, x, y);
    out[0] = (uint8_t)getr_depth(bitmap_color_depth(bmp), c);
    out[1] = (uint8_t)getg_depth(bitmap_color_depth(bmp), c);
    out[2] = (uint8_t)getb_depth(bitmap_color_depth(bmp), c);
}

// The board as load_round_picture draws it: the whole picture stretched into
// view_width x view_height, each pixel's 5-6-5 channels read as they stand in
// its high bits.
std::vector<uint8_t> board_view(BITMAP *picture)
{
    BITMAP *board = create_bitmap(view_width, view_height);
    stretch_blit(picture, board, 0, 0, screen_w, screen_h, 0, 0, view_width, view_height);
    std::vector<uint8_t> view((size_t)view_width * view_height * 3);
    for (int y = 0; y < view_height; y++)
        for (int x = 0; x < view_width; x++) {
            int c = getpixel(board, x, y);
            uint8_t *out = &view[((size_t)y * view_width + x) * 3];
            out[0] = (uint8_t)(c >> 11 << 3);
            out[1] = (uint8_t)((c >> 5 & 63) << 2);
            out[2] = (uint8_t)((c & 31) << 3);
        }
    destroy_bitmap(board);
    return view;
}

// Reads a binary PPM of 800 x 600 written by the generator.
bool read_ppm(const std::string &path, std::vector<uint8_t> &rgb)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    int w = 0, h = 0, max = 0;
    bool ok = fscanf(f, "P6 %d %d %d", &w, &h, &max) == 3 && w == screen_w && h == screen_h && max == 255 && fgetc(f) != EOF;
    rgb.assign((size_t)w * h * 3, 0);
    ok = ok && fread(rgb.data(), 1, rgb.size(), f) == rgb.size();
    fclose(f);
    return ok;
}

// Mean absolute difference per channel between the decoded picture and the drawn
// pixels reduced to the same 16-bit colour.
double mean_error(BITMAP *picture, const std::vector<uint8_t> &drawn)
{
    double sum = 0;
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++) {
            uint8_t got[3], want[3];
            pixel_rgb(picture, x, y, got);
            memcpy(want, &drawn[((size_t)y * screen_w + x) * 3], 3);
            reduce_to_565(want);
            for (int c = 0; c < 3; c++)
                sum += std::abs(got[c] - want[c]);
        }
    return sum / (double(screen_w) * screen_h * 3);
}

class pictures : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        harness_start();
        // The generator draws every picture again, as raw pixels, to compare with.
        drawn_dir = harness_make_temp_dir("drawn").string();
        ASSERT_EQ(harness_run_native("tools/pictures/make_pictures", {"--ppm", drawn_dir}), 0);
    }
    static void TearDownTestSuite()
    {
        if (game.resources.picture)
            destroy_bitmap(game.resources.picture);
        game.resources.picture = nullptr;
        harness_remove_temp_dir(drawn_dir);
    }
    static std::string drawn_dir;
};
std::string pictures::drawn_dir;

TEST_F(pictures, every_picture_loads_at_full_size_and_matches_the_drawing)
{
    for (const picture_set_case &set : played_sets()) {
        double worst_error = 0;
        for (int n = 1; n <= picture_count; n++) {
            std::string name = std::string(set.folder) + "/" + set.prefix + std::to_string(n);
            testing::internal::CaptureStderr();
            load_picture(name + ".jpg");
            ASSERT_EQ(testing::internal::GetCapturedStderr(), "") << name << ".jpg does not load";
            BITMAP *picture = game.resources.picture;
            EXPECT_EQ(picture->w, screen_w) << name;
            EXPECT_EQ(picture->h, screen_h) << name;
            std::vector<uint8_t> drawn;
            if (picture->w == screen_w && picture->h == screen_h) {
                ASSERT_TRUE(read_ppm(drawn_dir + "/" + name + ".ppm", drawn)) << name << ".ppm";
                double error = mean_error(picture, drawn);
                EXPECT_LT(error, fidelity_limit) << name << ".jpg differs from the drawing";
                worst_error = std::max(worst_error, error);
            }
        }
        printf("%s: largest mean JPEG error %.2f\n", set.folder, worst_error);
    }
}

TEST_F(pictures, every_tile_can_be_told_apart_at_every_tile_size)
{
    for (const picture_set_case &set : played_sets()) {
        std::vector<tile_pair> worst(set.tile_sizes.size(), tile_pair{1e9, 0, 0});
        std::vector<int> worst_picture(set.tile_sizes.size(), 0);
        for (int n = 1; n <= picture_count; n++) {
            std::string name = std::string(set.folder) + "/" + set.prefix + std::to_string(n) + ".jpg";
            testing::internal::CaptureStderr();
            load_picture(name);
            ASSERT_EQ(testing::internal::GetCapturedStderr(), "") << name << " does not load";
            std::vector<uint8_t> view = board_view(game.resources.picture);
            for (size_t k = 0; k < set.tile_sizes.size(); k++) {
                int size = set.tile_sizes[k];
                tile_pair p = least_distinct_pair(view.data(), size);
                EXPECT_GE(p.figure, set.minimum)
                    << name << " at tile size " << size << ": tiles " << p.tile_a << " and " << p.tile_b
                    << " are too alike";
                if (p.figure < worst[k].figure) {
                    worst[k] = p;
                    worst_picture[k] = n;
                }
            }
        }
        for (size_t k = 0; k < set.tile_sizes.size(); k++)
            printf("%s: least distinct pair at %d px: %.2f (%s%d, tiles %d and %d)\n", set.folder,
                   set.tile_sizes[k], worst[k].figure, set.prefix, worst_picture[k], worst[k].tile_a,
                   worst[k].tile_b);
    }
}

} // namespace

// ---- own pictures -------------------------------------------------------------

namespace {

// The picture as the game must show it: scaled to cover 800 x 600 keeping its
// proportions and cut to the centre; each output pixel the average of the
// source area it covers when shrinking, the blend of the two nearest source
// pixels along each axis when growing.
rgb_pixels covering_reference(const rgb_pixels &p)
{
    double step = std::min(p.w / double(screen_w), p.h / double(screen_h));
    double left = (p.w - screen_w * step) / 2, top = (p.h - screen_h * step) / 2;
    auto at = [&](int x, int y, int k) {
        x = std::clamp(x, 0, p.w - 1);
        y = std::clamp(y, 0, p.h - 1);
        return double(p.rgb[(size_t(y) * p.w + x) * 3 + k]);
    };
    rgb_pixels out;
    out.w = screen_w;
    out.h = screen_h;
    out.rgb.resize(screen_w * screen_h * 3);
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++)
            for (int k = 0; k < 3; k++) {
                double sum = 0;
                if (step > 1) {
                    double x0 = left + x * step, y0 = top + y * step;
                    for (int sy = int(y0); sy < y0 + step; sy++)
                        for (int sx = int(x0); sx < x0 + step; sx++) {
                            double wx = std::min(x0 + step, sx + 1.0) - std::max(x0, double(sx));
                            double wy = std::min(y0 + step, sy + 1.0) - std::max(y0, double(sy));
                            sum += wx * wy * at(sx, sy, k);
                        }
                    sum /= step * step;
                } else {
                    double cx = left + (x + 0.5) * step - 0.5, cy = top + (y + 0.5) * step - 0.5;
                    int ix = int(std::floor(cx)), iy = int(std::floor(cy));
                    double tx = cx - ix, ty = cy - iy;
                    sum = (1 - ty) * ((1 - tx) * at(ix, iy, k) + tx * at(ix + 1, iy, k)) +
                          ty * ((1 - tx) * at(ix, iy + 1, k) + tx * at(ix + 1, iy + 1, k));
                }
                out.rgb[(size_t(y) * screen_w + x) * 3 + k] = (unsigned char)std::lround(sum);
            }
    return out;
}

rgb_pixels greyed(rgb_pixels p)
{
    for (size_t i = 0; i < p.rgb.size(); i += 3) {
        unsigned char y = (unsigned char)std::lround(0.299 * p.rgb[i] + 0.587 * p.rgb[i + 1] + 0.114 * p.rgb[i + 2]);
        p.rgb[i] = p.rgb[i + 1] = p.rgb[i + 2] = y;
    }
    return p;
}

// Mean absolute difference per channel, 0..255, between the loaded picture and
// the reference reduced to the same 16-bit colour.
double mean_error_from(BITMAP *picture, const rgb_pixels &want)
{
    double sum = 0;
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++) {
            uint8_t got[3], expect[3];
            pixel_rgb(picture, x, y, got);
            std::memcpy(expect, &want.rgb[(size_t(y) * screen_w + x) * 3], 3);
            reduce_to_565(expect);
            for (int c = 0; c < 3; c++)
                sum += std::abs(got[c] - expect[c]);
        }
    return sum / (double(screen_w) * screen_h * 3);
}

// Mean absolute difference per channel, 0..255, between two bitmaps of one size.
double mean_difference(BITMAP *a, BITMAP *b)
{
    double sum = 0;
    for (int y = 0; y < a->h; y++)
        for (int x = 0; x < a->w; x++) {
            uint8_t p[3], q[3];
            pixel_rgb(a, x, y, p);
            pixel_rgb(b, x, y, q);
            for (int c = 0; c < 3; c++)
                sum += std::abs(p[c] - q[c]);
        }
    return sum / (double(a->w) * a->h * 3);
}

struct own_picture_case {
    std::string name;
    int w, h;           // the picture as it should stand, upright
    jpeg_layout layout; // how it is stored
    bool png = false;
    double limit = 1.5; // largest mean error against the reference
    png_kind png_as = png_kind::rgb;
};

} // namespace

// Every kind of photo a parent may copy in, under the picture's own name: the
// game shows it scaled to cover the picture and cut to its centre, upright, and
// its thumbnail, read from the file at the size it needs, is that picture made small.
TEST(own_pictures, any_size_and_kind_is_scaled_to_cover_and_cut_to_the_centre)
{
    harness_start();
    std::string dir = harness_enter_temp_dir();
    BITMAP *thumb = create_bitmap(91, 67), *small = create_bitmap(91, 67);
    jpeg_layout plain, camera, progressive, non_interleaved, grey, cmyk, adobe;
    camera.subsampled = true;
    camera.quality = 90;
    progressive.progressive = true;
    non_interleaved.non_interleaved = true;
    grey.grey = true;
    cmyk.cmyk = true;
    adobe.cmyk = adobe.adobe_inverted = true;
    std::vector<own_picture_case> cases = {
        {"larger, 4:3", 1024, 768, plain},
        {"twice the size", 1600, 1200, plain},
        {"12 MP phone photo", 4032, 3024, camera},
        {"smaller", 400, 300, plain},
        {"tiny", 3, 2, plain, false, 5.0},
        {"portrait", 600, 800, plain},
        {"panorama", 3000, 700, plain},
        {"progressive", 1000, 750, progressive},
        {"progressive 12 MP", 4000, 3000, [] { jpeg_layout l; l.progressive = l.subsampled = true; return l; }()},
        {"non-interleaved", 1000, 750, non_interleaved},
        {"non-interleaved 800 x 600", screen_w, screen_h, non_interleaved},
        {"greyscale", 1000, 750, grey},
        {"CMYK", 1000, 750, cmyk},
        {"CMYK inverted under Adobe's marker", 1000, 750, adobe},
        {"PNG", 1000, 750, plain, true},
        {"PNG, 800 x 600", screen_w, screen_h, plain, true},
        {"PNG, greyscale", 1000, 750, grey, true, 1.5, png_kind::grey},
        {"PNG with an alpha channel, opaque", 1000, 750, plain, true, 1.5, png_kind::opaque_alpha},
        {"PNG of 16 bits a channel, naming no gamma", 1000, 750, plain, true, 1.5, png_kind::rgb16},
    };
    for (int o = 2; o <= 8; o++) {
        jpeg_layout turned;
        turned.orientation = o;
        cases.push_back({"EXIF orientation " + std::to_string(o), 1200, 900, turned});
    }
    jpeg_layout phone = camera;
    phone.orientation = 6;
    cases.push_back({"phone portrait, EXIF orientation 6", 3024, 4032, phone});
    jpeg_layout turned_exact;
    turned_exact.orientation = 6;
    cases.push_back({"800 x 600 stored, standing upright as 600 x 800", screen_h, screen_w, turned_exact});

    for (const own_picture_case &c : cases) {
        SCOPED_TRACE(c.name);
        rgb_pixels upright = sample_photo(c.w, c.h);
        rgb_pixels stored = stored_for_orientation(upright, c.layout.orientation ? c.layout.orientation : 1);
        write_bytes("own.jpg", c.png ? encode_png(c.layout.grey ? greyed(stored) : stored, c.png_as)
                                     : encode_jpeg(stored, c.layout));
        testing::internal::CaptureStderr();
        load_picture("own.jpg");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_EQ(game.resources.picture->w, screen_w);
        ASSERT_EQ(game.resources.picture->h, screen_h);
        rgb_pixels want = covering_reference(c.layout.grey ? greyed(upright) : upright);
        double error = mean_error_from(game.resources.picture, want);
        EXPECT_LT(error, c.limit);
        testing::internal::CaptureStderr();
        load_thumbnail("own.jpg", thumb);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        shrink_picture(game.resources.picture, small);
        double thumb_error = mean_difference(thumb, small);
        EXPECT_LT(thumb_error, 2.0) << "thumbnail";
        std::printf("%-48s mean error %.2f, thumbnail %.2f\n", c.name.c_str(), error, thumb_error);
    }

    // Cut off in its image data, it is a picture the game cannot read: the stand-in names the file.
    for (bool png : {false, true}) {
        SCOPED_TRACE(png ? "PNG cut off" : "JPEG cut off");
        rgb_pixels p = sample_photo(1000, 750);
        byte_string data = png ? encode_png(p) : encode_jpeg(p, camera);
        data.resize(data.size() / 2);
        write_bytes("cut.jpg", data);
        testing::internal::CaptureStderr();
        load_picture("cut.jpg");
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the picture cut.jpg"), std::string::npos);
        // The thumbnail is the stand-in made small.
        testing::internal::CaptureStderr();
        load_thumbnail("cut.jpg", thumb);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the picture cut.jpg"), std::string::npos);
        shrink_picture(game.resources.picture, small);
        EXPECT_TRUE(same_pixels(thumb, 0, 0, small, 0, 0, 91, 67));
    }
    destroy_bitmap(thumb);
    destroy_bitmap(small);
    destroy_bitmap(game.resources.picture);
    game.resources.picture = nullptr;
    harness_leave_temp_dir();
}

// Orientation 6 is how phones store a portrait: the stored picture's first row
// is the upright picture's right-hand edge.
TEST(own_pictures, orientation_6_puts_the_first_stored_row_on_the_right)
{
    harness_start();
    harness_enter_temp_dir();
    rgb_pixels stored;
    stored.w = screen_w;
    stored.h = screen_h;
    stored.rgb.assign(screen_w * screen_h * 3, 40);
    for (int x = 0; x < screen_w; x++) // a red first row, thick enough to survive compression
        for (int y = 0; y < 16; y++)
            stored.rgb[(size_t(y) * screen_w + x) * 3] = 250;
    jpeg_layout layout;
    layout.orientation = 6;
    write_bytes("phone.jpg", encode_jpeg(stored, layout));
    load_picture("phone.jpg");
    // Upright it is 600 x 800, covering 800 x 600 at 4/3: the red edge is the right-hand 21 columns.
    EXPECT_GT(getr(getpixel(game.resources.picture, 795, 300)), 200);
    EXPECT_LT(getr(getpixel(game.resources.picture, 4, 300)), 80);
    EXPECT_LT(getr(getpixel(game.resources.picture, 400, 4)), 80);
    destroy_bitmap(game.resources.picture);
    game.resources.picture = nullptr;
    harness_leave_temp_dir();
}

// A JPEG of exactly 800 x 600 goes in pixel for pixel, as libjpeg decodes it
// with its fast integer transform (the colours the game has always shown).
TEST(own_pictures, exactly_800_by_600_is_shown_pixel_for_pixel)
{
    harness_start();
    for (const char *path : {"bajki/b1.jpg", "grafika/g56.jpg"}) {
        SCOPED_TRACE(path);
        rgb_pixels decoded = decode_jpeg(read_bytes(path), true);
        ASSERT_EQ(decoded.w, screen_w);
        load_picture(path);
        int differ = 0;
        for (int y = 0; y < screen_h; y++)
            for (int x = 0; x < screen_w; x++) {
                const unsigned char *c = &decoded.rgb[(size_t(y) * screen_w + x) * 3];
                differ += getpixel(game.resources.picture, x, y) != makecol(c[0], c[1], c[2]);
            }
        EXPECT_EQ(differ, 0);
    }
    destroy_bitmap(game.resources.picture);
    game.resources.picture = nullptr;
}

// The next round's picture is read while the player looks at the finished one:
// the round shows the file as it is when it starts, read ahead when the file
// kept its size and time, read again when it changed or another picture is due.
TEST(own_pictures, the_round_shows_its_picture_read_ahead_or_read_again)
{
    harness_start();
    harness_load_game();
    harness_enter_temp_dir();
    harness_own_data_folder("bajki", false);
    rgb_pixels first = sample_photo(1600, 1200), second = sample_photo(1200, 900);
    for (size_t i = 0; i < second.rgb.size(); i++)
        second.rgb[i] = static_cast<unsigned char>(255 - second.rgb[i]);
    jpeg_layout layout;
    auto shown = [] {
        BITMAP *b = create_bitmap(screen_w, screen_h);
        blit(game.resources.picture, b, 0, 0, 0, 0, screen_w, screen_h);
        return b;
    };
    write_bytes("bajki/b2.jpg", encode_jpeg(first, layout));
    write_bytes("bajki/b3.jpg", encode_jpeg(second, layout));
    load_picture("bajki/b2.jpg");
    BITMAP *want_first = shown();
    load_picture("bajki/b3.jpg");
    BITMAP *want_second = shown();

    const struct {
        const char *name;
        std::function<void()> meanwhile;
        BITMAP *want;
    } cases[] = {
        {"the file as it was", [] {}, want_first},
        {"another file in its place", [&] { write_bytes("bajki/b2.jpg", encode_jpeg(second, layout)); }, want_second},
        {"another picture due", [] { game.course.picture_no = 3; }, want_second},
        {"the file spoilt, its size and time kept: what was read ahead",
         [] { harness_spoil_keeping_stamp("bajki/b2.jpg"); },
         want_first},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes("bajki/b2.jpg", encode_jpeg(first, layout));
        game.grid.level = 1;
        game.course.picture_no = 2;
        read_round_picture_ahead();
        // Time for the reading, as the player's look at the finished picture gives it.
        sleep_ms(500);
        c.meanwhile();
        std::string reason;
        load_round_picture(reason);
        EXPECT_TRUE(same_pixels(game.resources.picture, c.want));
    }
    destroy_bitmap(want_first);
    destroy_bitmap(want_second);
    harness_leave_temp_dir();
    harness_unload_game();
}
