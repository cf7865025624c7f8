// Bitmap fonts for the game: FreeType renders a bold sans into 1-bit glyphs, laid out
// in the bordered grid that Allegro's PCX font grabber reads as a monochrome font.
#include "assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace {

const unsigned first_char = 0x20, last_char = 0x17F;
const int glyphs_per_row = 16;
const uint8_t border = 255, ink = 1, paper = 0;

// The letters our texts use decide the cell height; rarer glyphs that reach
// further up or down are clipped to it.
bool is_game_letter(unsigned c)
{
    static const unsigned polish[] = {0xD3,  0xF3,  0x104, 0x105, 0x106, 0x107, 0x118, 0x119, 0x141,
                                      0x142, 0x143, 0x144, 0x15A, 0x15B, 0x179, 0x17A, 0x17B, 0x17C};
    return c < 0x7F || std::find(std::begin(polish), std::end(polish), c) != std::end(polish);
}

struct glyph {
    int width;                 // advance, widened to hold all of the ink
    std::vector<uint8_t> rows; // width x cell height, ink or paper
};

struct image8 {
    int w, h;
    std::vector<uint8_t> px;
};

void load_mono(FT_Face face, unsigned c)
{
    if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
        fail("FreeType cannot render U+" + std::to_string(c));
    if (face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        fail("FreeType gave a grey glyph for U+" + std::to_string(c));
}

std::vector<glyph> render_glyphs(FT_Face face, int em, int *cell_h)
{
    if (FT_Set_Pixel_Sizes(face, 0, em))
        fail("cannot size the font to " + std::to_string(em) + " px");
    int ascent = 0, descent = 0;
    for (unsigned c = first_char; c <= last_char; c++) {
        if (!is_game_letter(c))
            continue;
        load_mono(face, c);
        ascent = std::max(ascent, face->glyph->bitmap_top);
        descent = std::max(descent, (int)face->glyph->bitmap.rows - face->glyph->bitmap_top);
    }
    *cell_h = ascent + descent;

    std::vector<glyph> out;
    for (unsigned c = first_char; c <= last_char; c++) {
        // Code points the face lacks (the C1 controls) are left blank rather than boxed.
        load_mono(face, FT_Get_Char_Index(face, c) ? c : ' ');
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap &bm = g->bitmap;
        const int left = std::max(0, g->bitmap_left);
        glyph gl;
        gl.width = std::max({1, (int)(g->advance.x >> 6), left + (int)bm.width});
        gl.rows.assign(gl.width * *cell_h, paper);
        for (int r = 0; r < (int)bm.rows; r++) {
            const int y = ascent - g->bitmap_top + r;
            if (y < 0 || y >= *cell_h)
                continue;
            const uint8_t *src = bm.buffer + r * bm.pitch;
            for (int k = 0; k < (int)bm.width; k++)
                if (src[k >> 3] & (0x80 >> (k & 7)))
                    gl.rows[y * gl.width + left + k] = ink;
        }
        out.push_back(std::move(gl));
    }
    return out;
}

// Glyphs in rows of 16, each cell framed by one line of the border colour; the
// grabber finds a cell by its top-left border corner and measures it by the frame.
image8 lay_out_grid(const std::vector<glyph> &glyphs, int cell_h)
{
    const int rows = ((int)glyphs.size() + glyphs_per_row - 1) / glyphs_per_row;
    int w = 0;
    for (int r = 0; r < rows; r++) {
        int x = 1;
        for (int i = r * glyphs_per_row; i < std::min((int)glyphs.size(), (r + 1) * glyphs_per_row); i++)
            x += glyphs[i].width + 1;
        w = std::max(w, x);
    }
    image8 img{w, 1 + rows * (cell_h + 1), {}};
    img.px.assign(img.w * img.h, border);
    for (size_t i = 0; i < glyphs.size(); i++) {
        const int r = (int)i / glyphs_per_row;
        int x = 1;
        for (size_t j = r * glyphs_per_row; j < i; j++)
            x += glyphs[j].width + 1;
        const int y = 1 + r * (cell_h + 1);
        for (int yy = 0; yy < cell_h; yy++)
            for (int xx = 0; xx < glyphs[i].width; xx++)
                img.px[(y + yy) * img.w + x + xx] = glyphs[i].rows[yy * glyphs[i].width + xx];
    }
    return img;
}

void put16(std::vector<uint8_t> &b, int v)
{
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}

// 8-bit PCX, run-length encoded, with the 256-colour palette at its end.
std::vector<uint8_t> encode_pcx(const image8 &img)
{
    const int line_bytes = (img.w + 1) & ~1;
    std::vector<uint8_t> b = {10, 5, 1, 8};
    put16(b, 0);
    put16(b, 0);
    put16(b, img.w - 1);
    put16(b, img.h - 1);
    put16(b, 72);
    put16(b, 72);
    b.resize(b.size() + 48, 0);
    b.push_back(0);
    b.push_back(1);
    put16(b, line_bytes);
    put16(b, 1);
    b.resize(128, 0);
    for (int y = 0; y < img.h; y++) {
        std::vector<uint8_t> line(img.px.begin() + y * img.w, img.px.begin() + (y + 1) * img.w);
        line.resize(line_bytes, paper);
        for (size_t i = 0; i < line.size();) {
            size_t run = 1;
            while (i + run < line.size() && run < 63 && line[i + run] == line[i])
                run++;
            if (run > 1 || line[i] >= 0xC0)
                b.push_back(0xC0 | run);
            b.push_back(line[i]);
            i += run;
        }
    }
    b.push_back(12);
    for (int i = 0; i < 256; i++) {
        const uint8_t rgb[3] = {0, 0, 0};
        if (i == ink)
            b.insert(b.end(), {255, 255, 255});
        else if (i == border)
            b.insert(b.end(), {255, 255, 0});
        else
            b.insert(b.end(), rgb, rgb + 3);
    }
    return b;
}

} // namespace

void write_fonts(const std::string &dir, const std::string &font_file)
{
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib))
        fail("cannot start FreeType");
    if (FT_New_Face(lib, font_file.c_str(), 0, &face))
        fail("cannot open the font " + font_file);

    // Pixel sizes picked so that the small font stands in rows 15 px apart and the
    // large one in rows 20 px apart, and the longest help line still fits its panel.
    const struct {
        const char *name;
        int em;
    } fonts[] = {{"arialbd14.pcx", 13}, {"arialbd16.pcx", 17}};
    for (const auto &f : fonts) {
        int cell_h = 0;
        const std::vector<glyph> glyphs = render_glyphs(face, f.em, &cell_h);
        write_file(dir + "/" + f.name, encode_pcx(lay_out_grid(glyphs, cell_h)));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}
