// The picture's layout on a screen of any size, its sharp scaling and the
// pointer's way back to it, in whole numbers so that every scale is exact.
#include "platform/picture_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "facts/facts.h"

// The picture's sides in their smallest whole proportion (4 : 3).
static constexpr int gcd_of(int a, int b)
{
    return b == 0 ? a : gcd_of(b, a % b);
}
enum { ratio_unit = gcd_of(screen_w, screen_h), unit_w = screen_w / ratio_unit, unit_h = screen_h / ratio_unit };

pixel_rect fit_picture(int area_w, int area_h)
{
    if (area_w <= 0 || area_h <= 0)
        return pixel_rect{0, 0, 0, 0};
    int w = area_w, h = area_h;
    if (long(area_w) * screen_h <= long(area_h) * screen_w)
        h = int(long(area_w) * screen_h / screen_w);
    else
        w = int(long(area_h) * screen_w / screen_h);
    return pixel_rect{(area_w - w) / 2, (area_h - h) / 2, w, h};
}

window_size opening_window_size(double asked, int room_w, int room_h)
{
    bool room_known = room_w > 0 && room_h > 0;
    // The largest size at 4:3 that fits, in units of unit_w x unit_h.
    int fitting = room_known ? std::min(room_w / unit_w, room_h / unit_h) : 0;
    if (asked > 0) {
        int units = std::max(1, int(std::lround(asked * ratio_unit)));
        bool reduced = room_known && units > fitting && fitting >= 1;
        if (reduced)
            units = fitting;
        return window_size{units * unit_w, units * unit_h, reduced};
    }
    int whole = room_known ? std::min(room_w / screen_w, room_h / screen_h) : 1;
    if (whole >= 2)
        return window_size{whole * screen_w, whole * screen_h, false};
    if (fitting * 2 >= ratio_unit * 3 || (whole < 1 && fitting >= 1))
        return window_size{fitting * unit_w, fitting * unit_h, false};
    return window_size{screen_w, screen_h, false};
}

scale_axis make_scale_axis(int picture_len, int shown_len)
{
    scale_axis axis;
    if (picture_len <= 0 || shown_len <= 0)
        return axis;
    axis.picture_len = picture_len;
    axis.shown_len = shown_len;
    axis.from.resize(size_t(shown_len));
    axis.weight.resize(size_t(shown_len));
    // The whole factor the picture is as if enlarged by first (1 below 1x).
    long k = shown_len >= picture_len ? (shown_len + picture_len - 1) / picture_len : 1;
    long enlarged = picture_len * k, twice_shown = 2L * shown_len;
    for (int x = 0; x < shown_len; x++) {
        // The centre of shown pixel x on the enlarged picture, less half a
        // pixel, times twice the shown length: the blend's left pixel and its weight.
        long at = (2L * x + 1) * picture_len * k - shown_len;
        long left = at < 0 ? 0 : at / twice_shown, rest = at < 0 ? 0 : at % twice_shown;
        if (left >= enlarged - 1) {
            left = enlarged - 1;
            rest = 0;
        }
        // Within one enlarged pixel square both neighbours are the same picture pixel.
        bool across_edge = (left + 1) % k == 0;
        axis.from[size_t(x)] = int(left / k);
        axis.weight[size_t(x)] = across_edge ? uint16_t((rest * 256 + shown_len) / twice_shown) : uint16_t(0);
    }
    return axis;
}

void shown_span(const scale_axis &axis, int from, int to, int *first, int *end)
{
    auto begin = axis.from.begin();
    auto lo = std::lower_bound(begin, axis.from.end(), from - 1);
    while (lo != axis.from.end() && *lo == from - 1 && axis.weight[size_t(lo - begin)] == 0)
        ++lo;
    auto hi = std::upper_bound(begin, axis.from.end(), to - 1);
    *first = int(lo - begin);
    *end = std::max(*first, int(hi - begin));
}

pixel_rect shown_rect(const scale_axis &across, const scale_axis &down, const pixel_rect &changed)
{
    int x0, x1, y0, y1;
    shown_span(across, changed.x, changed.x + changed.w, &x0, &x1);
    shown_span(down, changed.y, changed.y + changed.h, &y0, &y1);
    return pixel_rect{x0, y0, x1 - x0, y1 - y0};
}

// p and q blended, q weighted w / 256, in each 8-bit channel at once.
static inline uint32_t blend(uint32_t p, uint32_t q, uint32_t w)
{
    uint32_t v = 256 - w;
    uint32_t even = (((p & 0x00FF00FFu) * v + (q & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    uint32_t odd = (((p >> 8) & 0x00FF00FFu) * v + ((q >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return even | odd;
}

void scale_pixels(const uint32_t *picture, int picture_pitch, uint32_t *shown, int shown_pitch,
                  const scale_axis &across, const scale_axis &down, const pixel_rect &part)
{
    if (part.w <= 0 || part.h <= 0)
        return;
    // The picture's rows scaled across, two at a time, each once for all the
    // shown rows it goes into.
    thread_local std::vector<uint32_t> rows[2];
    int held[2] = {-1, -1};
    for (std::vector<uint32_t> &r : rows)
        if (r.size() < size_t(part.w))
            r.resize(size_t(part.w));
    auto scaled_row = [&](int row, int keep) -> const uint32_t * {
        for (int s = 0; s < 2; s++)
            if (held[s] == row)
                return rows[s].data();
        // Into the slot not kept, or else the one with the earlier row (rows only go down).
        int s = keep >= 0 ? 1 - keep : held[0] < 0 ? 0 : held[1] < 0 ? 1 : held[0] < held[1] ? 0 : 1;
        const uint32_t *from = picture + long(row) * picture_pitch;
        uint32_t *to = rows[s].data();
        for (int x = 0; x < part.w; x++) {
            int f = across.from[size_t(part.x + x)];
            uint16_t w = across.weight[size_t(part.x + x)];
            to[x] = w ? blend(from[f], from[f + 1], w) : from[f];
        }
        held[s] = row;
        return to;
    };
    for (int y = part.y; y < part.y + part.h; y++) {
        int row = down.from[size_t(y)];
        uint16_t w = down.weight[size_t(y)];
        const uint32_t *upper = scaled_row(row, -1);
        uint32_t *out = shown + long(y) * shown_pitch + part.x;
        if (!w) {
            std::memcpy(out, upper, size_t(part.w) * sizeof(uint32_t));
            continue;
        }
        int kept = upper == rows[0].data() ? 0 : 1;
        const uint32_t *lower = scaled_row(row + 1, kept);
        for (int x = 0; x < part.w; x++)
            out[x] = blend(upper[x], lower[x], w);
    }
}

int picture_coordinate(int unit, int units, int pixels, int shown_at, int shown_len, int picture_len)
{
    if (units <= 0 || pixels <= 0 || shown_len <= 0)
        return unit;
    // The middle of the pointer's pixels, (unit + 1/2) * pixels / units, on the picture.
    long long num = ((2LL * unit + 1) * pixels - 2LL * units * shown_at) * picture_len;
    long long den = 2LL * units * shown_len;
    long long q = num / den;
    if (num % den != 0 && num < 0)
        q--;
    return int(q);
}
