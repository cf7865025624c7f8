// The pictures' colours: mixing, brightness, channels, palettes and gradients.
#include "colours.h"
#include <cmath>

// Colours travel as packed 0xRRGGBB integers and are unpacked to doubles for arithmetic, then
// clamped and rounded back to bytes. Lightening, darkening and palettes all come down to mix_hex,
// while brightness scaling goes through split_hex and join_hex. The four gradient setters share
// set_gradient, where the stop type picks the add_to overload: plain stops get their brightness
// applied, rgba stops go to Cairo as they are.
uint32_t hsv_hex(double h, double s, double v)
{
    h = std::fmod(h, 360.0);
    // fmod keeps the sign of h, so -30 stays -30 until this makes it 330.
    if (h < 0) h += 360.0;
    // At h = 90, hp is 1.5 and x is half of c, so case 1 gives red c / 2 and green c.
    double c = v * s, hp = h / 60.0, x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch ((int)hp) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    // Besides sector 5 this takes hp = 6, which a tiny negative h reaches when adding 360 rounds
    // to 360; x is then 0, giving red as at h = 0.
    default: r = c; b = x; break;
    }
    double m = v - c;
    auto byte = [](double u) { return (uint32_t)std::lround(std::fmin(1.0, std::fmax(0.0, u)) * 255); };
    return byte(r + m) << 16 | byte(g + m) << 8 | byte(b + m);
}

uint32_t mix_hex(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        double c = ca + (cb - ca) * t;
        // A t outside 0..1 overshoots, and the clamp keeps a channel from spilling into its
        // neighbour's bits.
        out |= (uint32_t)std::lround(std::fmin(255.0, std::fmax(0.0, c))) << shift;
    }
    return out;
}


uint32_t lighter(uint32_t c, double t) { return mix_hex(c, 0xffffff, t); }
uint32_t darker(uint32_t c, double t) { return mix_hex(c, 0x000000, t); }

uint32_t palette_at(const palette &p, double t)
{
    t -= std::floor(t);
    double f = t * p.count;
    // Needs count of at least 1. With 4 stops, t = 0.9 gives f = 3.6, so stop 3 blends back into
    // stop 0.
    int i = (int)f % p.count;
    double u = f - std::floor(f);
    // Eases the blend so that it flattens out at each stop: 0.6 becomes 0.648.
    u = u * u * (3 - 2 * u);
    return mix_hex(p.stops[i], p.stops[(i + 1) % p.count], u);
}

void split_hex(uint32_t c, double rgb[3])
{
    rgb[0] = (c >> 16) & 255;
    rgb[1] = (c >> 8) & 255;
    rgb[2] = c & 255;
}

uint32_t join_hex(double r, double g, double b)
{
    auto byte = [](double v) { return (uint32_t)std::lround(std::fmin(255.0, std::fmax(0.0, v))); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

void set_hex(cairo_t *cr, uint32_t rgb, double alpha)
{
    double c[3];
    split_hex(rgb, c);
    cairo_set_source_rgba(cr, c[0] / 255, c[1] / 255, c[2] / 255, alpha);
}

uint32_t scale_hex(uint32_t c, double k)
{
    double rgb[3];
    split_hex(c, rgb);
    // Channels clamp separately, so strong brightening can shift the hue: 0x804020 times 3 gives
    // 255, 192, 96.
    return join_hex(rgb[0] * k, rgb[1] * k, rgb[2] * k);
}

void add_stop(cairo_pattern_t *p, double offset, uint32_t colour, double brightness)
{
    double rgb[3];
    split_hex(scale_hex(colour, brightness), rgb);
    cairo_pattern_add_color_stop_rgb(p, offset, rgb[0] / 255, rgb[1] / 255, rgb[2] / 255);
}

static void add_to(cairo_pattern_t *p, const stop &s) { add_stop(p, s.offset, s.colour, s.brightness); }

static void add_to(cairo_pattern_t *p, const rgba_stop &s)
{
    cairo_pattern_add_color_stop_rgba(p, s.offset, s.red, s.green, s.blue, s.alpha);
}

// The source takes its own reference, so the pattern is let go at once.
template <class S> static void set_gradient(cairo_t *cr, cairo_pattern_t *p, std::initializer_list<S> stops)
{
    // Cairo keeps stops of equal offset in the order added, so list order decides the sides of a
    // hard edge.
    for (const S &s : stops)
        add_to(p, s);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void set_linear(cairo_t *cr, double x0, double y0, double x1, double y1, std::initializer_list<stop> stops)
{
    set_gradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void set_linear_rgba(cairo_t *cr, double x0, double y0, double x1, double y1, std::initializer_list<rgba_stop> stops)
{
    set_gradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void set_radial(cairo_t *cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                std::initializer_list<stop> stops)
{
    set_gradient(cr, cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

void set_radial_rgba(cairo_t *cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                     std::initializer_list<rgba_stop> stops)
{
    set_gradient(cr, cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}
