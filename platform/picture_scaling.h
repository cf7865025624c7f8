// How the 800 x 600 picture is laid out and scaled on a screen of any size,
// and how a point of the screen maps back to it: plain arithmetic over pixel
// buffers, with no window or display behind it, for every kind of screen.
#pragma once
#include <cstdint>
#include <vector>

// A rectangle of pixels: x, y of its top-left, its width and height.
struct pixel_rect { int x, y, w, h; };

// The picture as large as fits an area of area_w x area_h pixels, keeping 4:3,
// centred on the area (letterboxed); empty for an empty area.
pixel_rect fit_picture(int area_w, int area_h);

// The window's size at opening, for the room the desktop leaves (room_w x
// room_h, its title bar taken off) and the scale asked for (0: the game's own
// choice). Its own choice: the largest whole factor that fits, when that is 2 or
// more; else the largest size that fits, when that is at least 1.5x; else
// 800 x 600, or on a desktop smaller than that the largest that fits. A scale
// asked for is kept (at 4:3) where it fits; `reduced` says it did not.
struct window_size { int w, h; bool reduced; };
window_size opening_window_size(double asked, int room_w, int room_h);

// Where one pixel of the shown picture comes from along one axis: a blend of
// the picture's pixels `from` and from + 1, the second weighted weight / 256.
// Up from 1x it is "sharp bilinear": as if enlarged by the whole factor above
// with every pixel a square, then smoothly down to the size shown, so that
// whole factors copy pixels and fractions blend one pixel at each edge at most.
// Below 1x it is a plain smooth scaling down.
struct scale_axis {
    int picture_len = 0, shown_len = 0;
    std::vector<int> from;
    std::vector<uint16_t> weight;
};
scale_axis make_scale_axis(int picture_len, int shown_len);
// The shown pixels [*first, *end) that depend on the picture's pixels [from, to).
void shown_span(const scale_axis &axis, int from, int to, int *first, int *end);

// The part of the shown picture that depends on `changed` (a rectangle of the
// picture), relative to the shown picture's top-left.
pixel_rect shown_rect(const scale_axis &across, const scale_axis &down, const pixel_rect &changed);

// Scales the picture's 32-bit pixels (any order of four 8-bit channels; rows
// `picture_pitch` pixels apart) into the shown picture at `shown` (rows
// `shown_pitch` pixels apart), only the shown rectangle `part` (relative to
// the shown picture's top-left).
void scale_pixels(const uint32_t *picture, int picture_pitch, uint32_t *shown, int shown_pitch,
                  const scale_axis &across, const scale_axis &down, const pixel_rect &part);

// The picture's coordinate (0 .. picture_len - 1 within it, beyond at either
// side) under a pointer at `unit` of an axis `units` long in the window's own
// units, where the window is `pixels` pixels long (more than units on a
// high-density screen) and the picture is shown over pixels [shown_at,
// shown_at + shown_len): the picture's pixel that the pointer's pixel shows.
int picture_coordinate(int unit, int units, int pixels, int shown_at, int shown_len, int picture_len);
