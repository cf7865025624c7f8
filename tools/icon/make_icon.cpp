// The game's desktop icon: a small picture cut into four tiles, one of them
// lifted off the board as if the player were dragging it onto another.
#include "cairo_kit.h"
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The whole picture on a unit square: sun, cloud, a tree on a hill and a house,
// one motif per quarter so that every tile is easy to tell apart.
void draw_scene(cairo_t *cr)
{
    set_linear_rgb(cr, 0, 0, 0, 1, {0.36, 0.72, 0.98}, {0.70, 0.90, 1.00}, 0.6);
    cairo_paint(cr);

    // Sun with rays.
    set_rgb(cr, c8(255, 200, 40));
    cairo_set_line_width(cr, 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; i++) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, 0.24 + 0.13 * cos(a), 0.24 + 0.13 * sin(a));
        cairo_line_to(cr, 0.24 + 0.19 * cos(a), 0.24 + 0.19 * sin(a));
    }
    cairo_stroke(cr);
    set_rgb(cr, c8(255, 222, 60));
    cairo_arc(cr, 0.24, 0.24, 0.10, 0, 2 * M_PI);
    cairo_fill(cr);

    // Cloud.
    const rgb white = c8(255, 255, 255);
    fill_disc(cr, 0.66, 0.27, 0.075, white);
    fill_disc(cr, 0.76, 0.22, 0.095, white);
    fill_disc(cr, 0.86, 0.28, 0.07, white);
    path_rounded_rect(cr, 0.62, 0.26, 0.30, 0.09, 0.045);
    cairo_fill(cr);

    // Two hills.
    fill_disc(cr, 0.18, 1.05, 0.55, c8(70, 170, 60));
    fill_disc(cr, 0.85, 1.10, 0.55, c8(110, 200, 70));

    // Tree on the left hill, with two apples.
    fill_rect(cr, 0.215, 0.60, 0.05, 0.16, c8(120, 72, 30));
    fill_disc(cr, 0.24, 0.57, 0.11, c8(34, 120, 40));
    set_rgb(cr, c8(230, 40, 60));
    cairo_arc(cr, 0.20, 0.54, 0.022, 0, 2 * M_PI);
    cairo_arc(cr, 0.28, 0.60, 0.022, 0, 2 * M_PI);
    cairo_fill(cr);

    // House on the right hill.
    fill_rect(cr, 0.62, 0.64, 0.22, 0.17, c8(250, 236, 200));
    set_rgb(cr, c8(220, 60, 50));
    cairo_move_to(cr, 0.59, 0.65);
    cairo_line_to(cr, 0.73, 0.53);
    cairo_line_to(cr, 0.87, 0.65);
    cairo_close_path(cr);
    cairo_fill(cr);
    fill_rect(cr, 0.66, 0.68, 0.06, 0.05, c8(60, 120, 200));
    fill_rect(cr, 0.76, 0.70, 0.05, 0.11, c8(150, 90, 40));
}

// Tile (col, row) of the scene, drawn into the unit square at its own origin.
void draw_tile(cairo_t *cr, int col, int row, double tile, double radius)
{
    cairo_save(cr);
    path_rounded_rect(cr, 0, 0, tile, tile, radius);
    cairo_clip(cr);
    cairo_scale(cr, 2 * tile, 2 * tile);
    cairo_translate(cr, -0.5 * col, -0.5 * row);
    draw_scene(cr);
    cairo_restore(cr);
    path_rounded_rect(cr, 0, 0, tile, tile, radius);
    set_rgb(cr, c8(255, 255, 255), 0.9);
    cairo_set_line_width(cr, tile * 0.04);
    cairo_stroke(cr);
}

bool write_icon(const std::string &path, int size)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t *cr = cairo_create(surface);
    cairo_scale(cr, size, size);

    // The board: a warm rounded frame with a darker well for the tiles.
    path_rounded_rect(cr, 0.03, 0.05, 0.94, 0.92, 0.14);
    set_linear_rgb(cr, 0, 0, 0, 1, {1.0, 0.62, 0.20}, {0.93, 0.38, 0.16});
    cairo_fill(cr);

    const double margin = 0.11, gap = 0.035;
    const double tile = (1.0 - 2 * margin - gap) / 2, radius = tile * 0.12;
    const double top = margin + 0.02;
    path_rounded_rect(cr, margin - 0.025, top - 0.025, 2 * tile + gap + 0.05, 2 * tile + gap + 0.05, radius * 1.6);
    set_rgb(cr, c8(120, 50, 20), 0.55);
    cairo_fill(cr);

    for (int row = 0; row < 2; row++)
        for (int col = 0; col < 2; col++) {
            const double x = margin + col * (tile + gap), y = top + row * (tile + gap);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            if (col == 1 && row == 0) {
                // The empty cell left behind by the lifted tile.
                path_rounded_rect(cr, 0, 0, tile, tile, radius);
                set_rgb(cr, c8(80, 30, 10), 0.6);
                cairo_fill(cr);
            } else {
                draw_tile(cr, col, row, tile, radius);
            }
            cairo_restore(cr);
        }

    // The lifted tile: raised, turned a little, with a soft shadow under it.
    const double lx = margin + tile + gap + 0.05, ly = top - 0.075;
    cairo_save(cr);
    cairo_translate(cr, lx + tile / 2, ly + tile / 2);
    cairo_rotate(cr, 0.16);
    cairo_translate(cr, -tile / 2, -tile / 2);
    for (int i = 3; i >= 1; i--) {
        path_rounded_rect(cr, 0.02 - 0.006 * i, 0.045 - 0.006 * i, tile + 0.012 * i, tile + 0.012 * i, radius + 0.006 * i);
        set_rgb(cr, c8(40, 10, 0), 0.12);
        cairo_fill(cr);
    }
    draw_tile(cr, 1, 0, tile, radius);
    cairo_restore(cr);

    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

// A Windows icon file of the PNG pictures given, one entry for each size, as
// Windows Vista and later read them (the program's icon of the Windows game).
bool write_ico(const std::string &path, const std::vector<std::pair<int, std::string>> &pngs)
{
    std::vector<std::string> data;
    for (const auto &png : pngs) {
        std::ifstream in(png.second, std::ios::binary);
        data.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (data.back().empty())
            return false;
    }
    std::string out;
    auto u16 = [&](unsigned v) { out += char(v & 0xFF), out += char(v >> 8 & 0xFF); };
    auto u32 = [&](unsigned long v) { u16(unsigned(v & 0xFFFF)), u16(unsigned(v >> 16)); };
    u16(0), u16(1), u16(unsigned(pngs.size())); // reserved, type 1 (icon), count
    unsigned long offset = 6 + 16 * pngs.size();
    for (size_t i = 0; i < pngs.size(); i++) {
        int size = pngs[i].first;
        out += char(size >= 256 ? 0 : size), out += char(size >= 256 ? 0 : size); // 0 means 256
        out += char(0), out += char(0); // no palette, reserved
        u16(1), u16(32);                // planes, bits per pixel
        u32(data[i].size()), u32(offset);
        offset += data[i].size();
    }
    for (const std::string &d : data)
        out += d;
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // 48 and 256 for the desktops; all of them for the Windows icon.
    std::vector<std::pair<int, std::string>> pngs;
    for (int size : {16, 24, 32, 48, 64, 256}) {
        const std::string path = folder + "/zamianka-" + std::to_string(size) + ".png";
        if (!write_icon(path, size)) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
            return 1;
        }
        pngs.emplace_back(size, path);
    }
    if (!write_ico(folder + "/zamianka.ico", pngs)) {
        std::fprintf(stderr, "make_icon: cannot write %s/zamianka.ico\n", folder.c_str());
        return 1;
    }
    // The sizes a web app's manifest names for a tablet's home screen.
    for (int size : {192, 512}) {
        const std::string path = folder + "/zamianka-" + std::to_string(size) + ".png";
        if (!write_icon(path, size)) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
