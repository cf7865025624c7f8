// The two picture sets as the game loads and shows them: every file decodes to
// 800 x 600, matches what the generator draws, and every tile can be told apart
// from every other at each tile size its levels play.
#include "harness.h"
#include "../tools/pictures/distinctness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <jpgalleg.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct picture_set_case {
    const char *folder;
    const char *prefix;
    std::vector<int> tile_sizes;
    double minimum;
};

const picture_set_case picture_sets[] = {
    {"bajki", "b", {180, 90}, distinct_minimum},
    {"grafika", "g", {60, 45, 36}, distinct_minimum},
};

const double fidelity_limit = 6.0; // mean absolute error per channel, 0..255

// Each channel of a 16-bit pixel back on the 0..255 scale.
void pixel_rgb(BITMAP *bmp, int x, int y, uint8_t out[3])
{
    int c = getpixel(bmp, x, y);
    out[0] = (uint8_t)getr_depth(bitmap_color_depth(bmp), c);
    out[1] = (uint8_t)getg_depth(bitmap_color_depth(bmp), c);
    out[2] = (uint8_t)getb_depth(bitmap_color_depth(bmp), c);
}

// The board as load_round_picture draws it: the whole picture stretched into 720 x 540.
std::vector<uint8_t> board_view(BITMAP *picture)
{
    BITMAP *board = create_bitmap(view_width, view_height);
    stretch_blit(picture, board, 0, 0, 800, 600, 0, 0, view_width, view_height);
    std::vector<uint8_t> view((size_t)view_width * view_height * 3);
    for (int y = 0; y < view_height; y++)
        for (int x = 0; x < view_width; x++)
            pixel_rgb(board, x, y, &view[((size_t)y * view_width + x) * 3]);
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
    bool ok = fscanf(f, "P6 %d %d %d", &w, &h, &max) == 3 && w == 800 && h == 600 && max == 255 && fgetc(f) != EOF;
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
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++) {
            uint8_t got[3], want[3];
            pixel_rgb(picture, x, y, got);
            memcpy(want, &drawn[((size_t)y * 800 + x) * 3], 3);
            reduce_to_565(want);
            for (int c = 0; c < 3; c++)
                sum += std::abs(got[c] - want[c]);
        }
    return sum / (800.0 * 600 * 3);
}

class pictures : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        harness_start();
        jpgalleg_init();
        // The generator draws every picture again, as raw pixels, to compare with.
        char dir[] = "/tmp/pictures_test_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        drawn_dir = dir;
        std::string command = "tools/pictures/make_pictures --ppm " + drawn_dir;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static void TearDownTestSuite()
    {
        if (!drawn_dir.empty())
            std::system(("rm -rf " + drawn_dir).c_str());
    }
    static std::string drawn_dir;
};
std::string pictures::drawn_dir;

TEST_F(pictures, every_picture_loads_at_full_size_and_matches_the_drawing)
{
    for (const picture_set_case &set : picture_sets) {
        double worst_error = 0;
        for (int n = 1; n <= 56; n++) {
            std::string name = std::string(set.folder) + "/" + set.prefix + std::to_string(n);
            BITMAP *picture = load_jpg((name + ".jpg").c_str(), default_palette);
            ASSERT_NE(picture, nullptr) << name << ".jpg does not load";
            EXPECT_EQ(picture->w, 800) << name;
            EXPECT_EQ(picture->h, 600) << name;
            std::vector<uint8_t> drawn;
            if (picture->w == 800 && picture->h == 600) {
                ASSERT_TRUE(read_ppm(drawn_dir + "/" + name + ".ppm", drawn)) << name << ".ppm";
                double error = mean_error(picture, drawn);
                EXPECT_LT(error, fidelity_limit) << name << ".jpg differs from the drawing";
                worst_error = std::max(worst_error, error);
            }
            destroy_bitmap(picture);
        }
        printf("%s: largest mean JPEG error %.2f\n", set.folder, worst_error);
    }
}

TEST_F(pictures, every_tile_can_be_told_apart_at_every_tile_size)
{
    for (const picture_set_case &set : picture_sets) {
        std::vector<tile_pair> worst(set.tile_sizes.size(), tile_pair{1e9, 0, 0});
        std::vector<int> worst_picture(set.tile_sizes.size(), 0);
        for (int n = 1; n <= 56; n++) {
            std::string name = std::string(set.folder) + "/" + set.prefix + std::to_string(n) + ".jpg";
            BITMAP *picture = load_jpg(name.c_str(), default_palette);
            ASSERT_NE(picture, nullptr) << name << " does not load";
            std::vector<uint8_t> view = board_view(picture);
            destroy_bitmap(picture);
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
