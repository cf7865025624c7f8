// Loading picture files (with a stand-in for unreadable ones), the round's picture and the board frame.
#include "progress/progress.h"

#include <algorithm>
#include <cstdio>
#include <jpgalleg.h>
#include <vector>

#include "app/files.h"
#include "app/game_state.h"
#include "app/startup.h"

std::string picture_path(int level, int n)
{
    return (level <= 2 ? "bajki/b" : "grafika/g") + std::to_string(n) + ".jpg";
}

// The stand-in for a picture that cannot be read: every 40-pixel square (a tile
// of the finest grid, 36 pixels once scaled onto the board) has its own colour
// and number, so the round stays playable, and the file's name stands in the middle.
static void draw_stand_in(BITMAP *b, const std::string &path)
{
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++) {
            int checker = (x / 40 + y / 40) % 2;
            putpixel(b, x, y, makecol(40 + x * 200 / 799, 40 + y * 200 / 599, checker ? 200 : 90));
        }
    // The game's fonts once start-up has loaded them, the library's own before.
    FONT *digits = game.font_small ? game.font_small : font;
    for (int row = 0; row < 15; row++)
        for (int col = 0; col < 20; col++)
            textprintf_centre_ex(b, digits, col * 40 + 20, row * 40 + 20 - text_height(digits) / 2, makecol(0, 0, 0),
                                 -1, "%d", row * 20 + col + 1);

    // The name, drawn and then enlarged so that it reads well on the thumbnails too.
    FONT *letters = game.font_large ? game.font_large : font;
    int w = text_length(letters, path.c_str()) + 12, h = text_height(letters) + 6;
    int scale = std::max(1, std::min({4, 760 / w, 120 / h}));
    BITMAP *label = create_bitmap(w, h);
    if (!label)
        return;
    clear_to_color(label, makecol(255, 255, 255));
    textout_ex(label, letters, path.c_str(), 6, 3, makecol(160, 0, 0), -1);
    int lw = w * scale, lh = h * scale, lx = 400 - lw / 2, ly = 300 - lh / 2;
    rect(b, lx - 2, ly - 2, lx + lw + 1, ly + lh + 1, makecol(0, 0, 0));
    rect(b, lx - 1, ly - 1, lx + lw, ly + lh, makecol(0, 0, 0));
    stretch_blit(label, b, 0, 0, w, h, lx, ly, lw, lh);
    destroy_bitmap(label);
}

// Whether the Huffman table segment of `length` bytes at d[at] holds tables whose
// codes fit their lengths and whose values lie within the segment: the decoder
// builds its lookup tables from the counts unchecked and writes past them.
static bool huffman_tables_fit(const std::vector<unsigned char> &d, size_t at, size_t length)
{
    size_t p = at + 4, end = at + 2 + length;
    while (p < end) {
        if (p + 17 > end || (d[p] >> 4) > 1 || (d[p] & 15) > 3)
            return false;
        size_t values = 0, codes = 0;
        for (int bits = 1; bits <= 16; bits++) {
            values += d[p + bits];
            codes = (codes << 1) + d[p + bits];
            if (codes > (size_t(1) << bits))
                return false;
        }
        p += 17 + values;
    }
    return p == end;
}

// Whether the marker segments from the start of the image up to its start of
// scan all lie within the data, with image data after them, and the frame has a size.
static bool headers_complete(const std::vector<unsigned char> &d)
{
    size_t size = d.size();
    if (size < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return false;
    size_t p = 2;
    while (p + 4 <= size) {
        if (d[p] != 0xFF)
            return false;
        unsigned char marker = d[p + 1];
        if (marker == 0xFF) { // fill byte
            p++;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // markers without a length
            p += 2;
            continue;
        }
        size_t length = size_t(d[p + 2]) << 8 | d[p + 3];
        if (length < 2 || p + 2 + length > size)
            return false;
        if (marker == 0xDA)
            return p + 2 + length < size;
        // A frame of no columns or no lines makes the decoder write outside its bitmap.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && (length < 8 || (d[p + 5] | d[p + 6]) == 0 || (d[p + 7] | d[p + 8]) == 0))
            return false;
        if (marker == 0xC4 && !huffman_tables_fit(d, p, length))
            return false;
        p += 2 + length;
    }
    return false;
}

// JPEG decoding as load_jpg does it (the whole file, then load_memory_jpg), made
// safe for files cut short: the decoder crashes or leaks on headers that run out,
// and reads on past the end of cut image data, so such headers are refused and the
// data is followed by end-of-image markers for the decoder to stop on.
static BITMAP *read_jpg(const std::string &path)
{
    std::vector<unsigned char> data;
    if (!read_whole_file(path, data) || !headers_complete(data))
        return nullptr;
    int size = int(data.size());
    for (int i = 0; i < 64; i++)
        data.push_back(i % 2 ? 0xD9 : 0xFF);
    return load_memory_jpg(data.data(), size, default_palette);
}

void load_picture(const std::string &path)
{
    // One picture bitmap at a time: the old one goes before the new one is read.
    if (game.picture)
        destroy_bitmap(game.picture);
    game.picture = nullptr;

    BITMAP *loaded = read_jpg(path);
    if (loaded && loaded->w == 800 && loaded->h == 600 && bitmap_color_depth(loaded) == get_color_depth()) {
        game.picture = loaded;
        return;
    }
    game.picture = create_bitmap(800, 600);
    if (!game.picture)
        fail_and_exit("out of memory for the picture");
    if (loaded) {
        // Everything reads the picture's top-left 800 x 600, so a small one is
        // put on the background and a large one cut.
        clear_to_color(game.picture, makecol(0, 99, 99));
        blit(loaded, game.picture, 0, 0, 0, 0, std::min(loaded->w, 800), std::min(loaded->h, 600));
        destroy_bitmap(loaded);
    } else {
        std::fprintf(stderr, "zamianka: cannot read the picture %s; drawing a stand-in in its place\n", path.c_str());
        draw_stand_in(game.picture, path);
    }
}

void load_round_picture()
{
    if (game.picture_no > 56)
        game.picture_no = 1;
    load_picture(picture_path(game.level, game.picture_no));
    clear_to_color(game.buffer, makecol(0, 99, 99));
    rect(game.buffer, 0, 0, 799, 599, 0);
    stretch_blit(game.picture, game.buffer, 0, 0, 800, 600, 40, 30, 720, 540);
    rect(game.buffer, 38, 28, 761, 571, makecol(0, 0, 0));
}
