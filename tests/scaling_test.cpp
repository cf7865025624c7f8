// The picture on screens of any size: where it lies, the window's size at
// opening, the pointer's way back to the 800 x 600 picture, and sharp scaling
// between whole factors as the game's window shows it.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "facts/facts.h"
#include "harness.h"
#include "platform/picture_scaling.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "screens/screens.h"

TEST(picture_layout, fills_the_height_or_the_width_keeping_4_3_centred)
{
    struct layout_case { int w, h; pixel_rect place; };
    const layout_case cases[] = {
        {800, 600, {0, 0, 800, 600}},          {1920, 1080, {240, 0, 1440, 1080}},
        {3840, 2160, {480, 0, 2880, 2160}},    {1500, 1000, {83, 0, 1333, 1000}},
        {1000, 1500, {0, 375, 1000, 750}},     {1024, 600, {112, 0, 800, 600}},
        {640, 480, {0, 0, 640, 480}},          {0, 600, {0, 0, 0, 0}},
    };
    for (const layout_case &c : cases) {
        pixel_rect p = fit_picture(c.w, c.h);
        EXPECT_EQ(p.x, c.place.x) << c.w << "x" << c.h;
        EXPECT_EQ(p.y, c.place.y) << c.w << "x" << c.h;
        EXPECT_EQ(p.w, c.place.w) << c.w << "x" << c.h;
        EXPECT_EQ(p.h, c.place.h) << c.w << "x" << c.h;
    }
}

TEST(picture_layout, the_window_opens_as_large_as_suits_the_desktop)
{
    // The room is the usable desktop less the title bar's 40 rows.
    struct opening_case { double asked; int room_w, room_h; window_size size; };
    const opening_case cases[] = {
        {0, 2560, 1560, {1600, 1200, false}}, // a whole factor of 2 or more, as before
        {0, 3840, 2120, {2400, 1800, false}},
        {0, 1920, 1040, {1384, 1038, false}}, // only 1x whole: the largest that fits, 1.73x
        {0, 1366, 728, {800, 600, false}},    // less than 1.5x would fit
        {0, 1024, 728, {800, 600, false}},
        {0, 1024, 560, {744, 558, false}},    // smaller than the picture
        {1.5, 2560, 1560, {1200, 900, false}},
        {1.75, 2560, 1560, {1400, 1050, false}},
        {2, 1920, 1040, {1384, 1038, true}}, // 1600 x 1200 would be cut off
        {1, 1024, 560, {744, 558, true}},
        {3, 0, 0, {2400, 1800, false}}, // no word of the desktop's size
    };
    for (const opening_case &c : cases) {
        window_size s = opening_window_size(c.asked, c.room_w, c.room_h);
        EXPECT_EQ(s.w, c.size.w) << c.asked << " on " << c.room_w << "x" << c.room_h;
        EXPECT_EQ(s.h, c.size.h) << c.asked << " on " << c.room_w << "x" << c.room_h;
        EXPECT_EQ(s.reduced, c.size.reduced) << c.asked << " on " << c.room_w << "x" << c.room_h;
    }
}

// The picture's pixel that a shown pixel shows most of: the blend's heavier side
// (the right-hand one of an even blend, whose middle lies on its edge).
static int shown_source(const scale_axis &axis, int x)
{
    return axis.from[size_t(x)] + (axis.weight[size_t(x)] >= 128 ? 1 : 0);
}

// A click on any shown pixel, the edge pixels of every button among them, hits
// the picture's pixel that it shows, at 1x, whole factors, fractions and below
// 1x, on an ordinary screen and on a high-density one (two pixels a unit).
TEST(pointer, every_shown_pixel_maps_to_the_picture_pixel_it_shows)
{
    for (int shown_len : {800, 1400, 1440, 2400, 2880, 700}) {
        scale_axis axis = make_scale_axis(screen_w, shown_len);
        int at = 37; // the picture's left edge in the window
        for (int x = 0; x < shown_len; x++) {
            ASSERT_EQ(picture_coordinate(at + x, at * 2 + shown_len, at * 2 + shown_len, at, shown_len, screen_w),
                      shown_source(axis, x))
                << "pixel " << x << " of " << shown_len;
        }
        // A unit of two pixels on a high-density screen: the picture pixel one
        // of them shows (below 1x two pixels may skip one between them).
        if (shown_len % 2 == 0 && shown_len >= screen_w) {
            for (int u = 0; u < shown_len / 2; u++) {
                int hit = picture_coordinate(u, shown_len / 2, shown_len, 0, shown_len, screen_w);
                ASSERT_TRUE(hit == shown_source(axis, 2 * u) || hit == shown_source(axis, 2 * u + 1))
                    << "unit " << u << " of " << shown_len / 2 << " hit " << hit;
            }
        }
        // Beside the picture the pointer lies beyond its edges.
        EXPECT_LT(picture_coordinate(at - 1, at * 2 + shown_len, at * 2 + shown_len, at, shown_len, screen_w), 0);
        EXPECT_GE(picture_coordinate(at + shown_len, at * 2 + shown_len, at * 2 + shown_len, at, shown_len, screen_w),
                  int(screen_w));
    }
}

// Whole factors copy pixels as squares; at 1x every pixel is its own.
TEST(sharp_scaling, whole_factors_blend_nothing)
{
    for (int k : {1, 2, 3}) {
        scale_axis axis = make_scale_axis(screen_w, screen_w * k);
        for (int x = 0; x < screen_w * k; x++) {
            ASSERT_EQ(axis.from[size_t(x)], x / k);
            ASSERT_EQ(axis.weight[size_t(x)], 0);
        }
    }
}

// The window the harness opened, on SDL's dummy driver.
static SDL_Window *the_window()
{
    for (Uint32 id = 1; id < 64; id++)
        if (SDL_Window *w = SDL_GetWindowFromID(id))
            return w;
    return nullptr;
}

// The colour of the picture's pixel (x, y) in the window surface's format,
// converted as the window converts it.
static uint32_t in_surface_format(const SDL_Surface *surface, int x, int y)
{
    uint16_t p = static_cast<uint16_t>(shown_pixel(x, y));
    uint32_t out = 0;
    SDL_ConvertPixels(1, 1, SDL_PIXELFORMAT_RGB565, &p, 2, surface->format->format, &out, 4);
    return out;
}

// The menu's text at 1.75x, as the window shows it. In a shown row that takes
// one picture row (no blend downwards), every pixel is one of the picture's
// pixels around it, or a blend of them only at an edge, never two blended
// pixels side by side; so down every shown column that takes one picture
// column. And where an edge between two colours falls in the middle of a shown
// pixel, that pixel blends them: the pixels keep their even widths, as
// nearest-neighbour scaling would not.
TEST(sharp_scaling, text_edges_blend_one_pixel_at_most_at_1_75x)
{
    harness_start();
    harness_load_game();
    draw_menu_background();
    blit(game.resources.buffer, screen, 0, 0, 0, 0, screen_w, screen_h);
    SDL_Window *window = the_window();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1400, 1050);
    SDL_PumpEvents();
    present_screen();
    ASSERT_GE(shown_pixel(0, 0), 0); // shown now, where nobody watches
    SDL_Surface *surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 1400);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    // Which shown rows and columns take a single picture row or column.
    const scale_axis across = make_scale_axis(screen_w, 1400), down = make_scale_axis(screen_h, 1050);
    auto shown = [&](int x, int y) {
        return static_cast<const uint32_t *>(surface->pixels)[size_t(y) * size_t(surface->pitch / 4) + size_t(x)];
    };
    // Whether shown pixel (x, y) is exactly the picture's pixel (px + d, py) or
    // (px, py + d) for some d of -1, 0, 1, along the axis asked.
    auto pure = [&](int x, int y, int px, int py, bool along_row) {
        for (int d = -1; d <= 1; d++) {
            int qx = along_row ? std::clamp(px + d, 0, screen_w - 1) : px;
            int qy = along_row ? py : std::clamp(py + d, 0, screen_h - 1);
            if (shown(x, y) == in_surface_format(surface, qx, qy))
                return true;
        }
        return false;
    };
    // The menu's entries, text and all: DLA DZIECI down to WYJŚCIE.
    const int x0 = 290 * 7 / 4, x1 = 510 * 7 / 4, y0 = 280 * 7 / 4, y1 = 350 * 7 / 4;
    int blended = 0, half_edges = 0;
    for (int y = y0; y < y1; y++) {
        if (down.weight[size_t(y)] != 0)
            continue;
        int py = down.from[size_t(y)];
        bool before = true;
        for (int x = x0; x < x1; x++) {
            bool p = pure(x, y, int((x + 0.5) * 4 / 7), py, true);
            blended += !p;
            ASSERT_TRUE(p || before) << "two blended pixels side by side at " << x << ", " << y;
            before = p;
        }
        // Picture columns 4n + 2 begin halfway into shown pixel 7n + 3.
        for (int n = x0 / 7 + 1; 7 * n + 4 < x1; n++) {
            uint32_t left = in_surface_format(surface, 4 * n + 1, py), right = in_surface_format(surface, 4 * n + 2, py);
            if (left == right)
                continue;
            half_edges++;
            uint32_t here = shown(7 * n + 3, y);
            EXPECT_TRUE(here != left && here != right) << "an edge in the middle of shown pixel " << 7 * n + 3 << ", " << y;
        }
    }
    for (int x = x0; x < x1; x++) {
        if (across.weight[size_t(x)] != 0)
            continue;
        bool before = true;
        for (int y = y0; y < y1; y++) {
            bool p = pure(x, y, across.from[size_t(x)], int((y + 0.5) * 4 / 7), false);
            ASSERT_TRUE(p || before) << "two blended pixels one over the other at " << x << ", " << y;
            before = p;
        }
    }
    // Text has edges: the checks above looked at some.
    EXPECT_GT(blended, 500);
    EXPECT_GT(half_edges, 100);
    SDL_SetWindowSize(window, screen_w, screen_h);
    harness_unload_game();
}
