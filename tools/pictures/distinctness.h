// How well the tiles of a picture can be told apart, measured on the picture as
// the game shows it: each tile is reduced to a 6 x 6 grid of block-mean colours
// and two tiles differ by the mean absolute difference of their 108 values.
// Shared by the generator's --check and the picture test.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "facts/facts.h"

// The view is the board as the game shows a picture on it.
enum { view_width = board_area.w, view_height = board_area.h, distinct_grid = 6 };

// The tile sizes of the levels that play the set (of facts' picture_sets),
// from the first level's up.
inline std::vector<int> played_tile_sizes(int set)
{
    std::vector<int> sizes;
    for (const level_facts &level : level_table)
        if (level.picture_set == set)
            sizes.push_back(level.tile_size);
    return sizes;
}

// Every tile stays at least this far from every other at each tile size its
// levels play: a margin over 8, so that other decoders and scalers still keep 8.
const double distinct_minimum = 8.5;

// The least distinct pair of a picture at one tile size; tiles are numbered
// from 1 in reading order, as the game numbers them.
struct tile_pair {
    double figure;
    int tile_a, tile_b;
};

// A pixel as the game's 16-bit RGB 5-6-5 screen holds it, scaled back to
// 0..255 the way the graphics library does: for comparing colours.
inline void reduce_to_565(uint8_t rgb[3])
{
    int r = rgb[0] >> 3, g = rgb[1] >> 2, b = rgb[2] >> 3;
    rgb[0] = (uint8_t)(r << 3 | r >> 2);
    rgb[1] = (uint8_t)(g << 2 | g >> 4);
    rgb[2] = (uint8_t)(b << 3 | b >> 2);
}

// A view pixel for measuring: each channel of the 16-bit colour the game puts
// on the screen (the graphics library keeps the high bits) left where it stands
// in the byte, not stretched back to 0..255.
inline void keep_565_bits(uint8_t rgb[3])
{
    rgb[0] &= 0xF8;
    rgb[1] &= 0xFC;
    rgb[2] &= 0xF8;
}

// view: view_width x view_height pixels, 3 bytes (r, g, b) each as keep_565_bits leaves them,
// rows top to bottom.
// Also fills `nearest` (when given) with each tile's figure against its most
// alike other tile.
inline tile_pair least_distinct_pair(const uint8_t *view, int tile_size, std::vector<double> *nearest = nullptr)
{
    int cols = view_width / tile_size, rows = view_height / tile_size;
    int values = distinct_grid * distinct_grid * 3;
    std::vector<double> grids((size_t)cols * rows * values);
    for (int ty = 0; ty < rows; ty++)
        for (int tx = 0; tx < cols; tx++) {
            double *grid = &grids[((size_t)ty * cols + tx) * values];
            for (int by = 0; by < distinct_grid; by++)
                for (int bx = 0; bx < distinct_grid; bx++) {
                    int x0 = tx * tile_size + bx * tile_size / distinct_grid;
                    int x1 = tx * tile_size + (bx + 1) * tile_size / distinct_grid;
                    int y0 = ty * tile_size + by * tile_size / distinct_grid;
                    int y1 = ty * tile_size + (by + 1) * tile_size / distinct_grid;
                    double sum[3] = {0, 0, 0};
                    for (int y = y0; y < y1; y++)
                        for (int x = x0; x < x1; x++)
                            for (int c = 0; c < 3; c++)
                                sum[c] += view[((size_t)y * view_width + x) * 3 + c];
                    for (int c = 0; c < 3; c++)
                        grid[(by * distinct_grid + bx) * 3 + c] = sum[c] / ((x1 - x0) * (y1 - y0));
                }
        }
    tile_pair worst{1e9, 0, 0};
    int tiles = cols * rows;
    if (nearest)
        nearest->assign(tiles, 1e9);
    for (int a = 0; a < tiles; a++)
        for (int b = a + 1; b < tiles; b++) {
            const double *ga = &grids[(size_t)a * values], *gb = &grids[(size_t)b * values];
            double d = 0;
            for (int i = 0; i < values; i++)
                d += std::fabs(ga[i] - gb[i]);
            d /= values;
            if (nearest) {
                (*nearest)[a] = std::fmin((*nearest)[a], d);
                (*nearest)[b] = std::fmin((*nearest)[b], d);
            }
            if (d < worst.figure)
                worst = {d, a + 1, b + 1};
        }
    return worst;
}
