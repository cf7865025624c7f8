// The pointer image and the menu sprite sheet, drawn with Cairo and written as PNG.
#include "assets.h"
#include "cairo_kit.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>

namespace {

// Pure magenta, the colour Allegro's masked drawing skips in its high-colour modes. write_cursor
// writes the same value as plain numbers, so a change here has to be made there too.
const rgb mask_colour = c8(255, 0, 255);
// Near black, but 10 or above as a 16-bit pixel: the menu reads pixels below 10 as
// "outside every entry", so the corners around rounded shapes use this instead.
const rgb floor_colour = c8(8, 4, 16);

void star_path(cairo_t *cr, double cx, double cy, double r, double turn)
{
    for (int i = 0; i < 10; i++) {
        // The -M_PI / 2 puts the first point straight up: with turn 0, i = 0 gives (cx, cy - r),
        // and i = 1 lies 36 degrees on at 0.45 r.
        const double a = -M_PI / 2 + turn + i * M_PI / 5, rr = (i % 2) ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * cos(a), cy + rr * sin(a));
        else
            cairo_line_to(cr, cx + rr * cos(a), cy + rr * sin(a));
    }
    cairo_close_path(cr);
}

// The edge line is centred on the path, so a star reaches about 0.6 px beyond r; allow for that
// when placing one near a border. The round line join stays set on `cr` afterwards.
void star(cairo_t *cr, double cx, double cy, double r, double turn, rgb fill, rgb edge)
{
    star_path(cr, cx, cy, r, turn);
    set_rgb(cr, fill);
    // Keeps the path, which a plain cairo_fill would clear, so that the stroke below can follow
    // the same outline.
    cairo_fill_preserve(cr);
    set_rgb(cr, edge);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Returns the advance, not the width of the ink, so side bearings count. It also leaves `size` set
// as the font size on `cr`, and draw_title relies on that when it draws its letters.
double text_width(cairo_t *cr, const char *text, double size)
{
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    return e.x_advance;
}

// Text centred on cx with its baseline at y: an outline stroke first, the fill over it.
void outlined_text(cairo_t *cr, const char *text, double cx, double y, double size, rgb fill, rgb edge,
                   double edge_width)
{
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, cx - text_width(cr, text, size) / 2, y);
    cairo_text_path(cr, text);
    // The stroke lies half inside and half outside the letter shapes, and the fill then covers the
    // inner half: an edge_width of 3 shows as 1.5 px around the text. A width of 0 gives plain
    // text, and `edge` is then unused.
    if (edge_width > 0) {
        set_rgb(cr, edge);
        cairo_set_line_width(cr, edge_width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    set_rgb(cr, fill);
    cairo_fill(cr);
}

// ---- the pointer ----

const char *const cursor_rows[22] = {
    "X.................", "XX................", "XWX...............", "XWWX..............",
    "XWWWX.............", "XWWWWX............", "XWWWWWX...........", "XWWWWWWX..........",
    "XWWWWWWWX.........", "XWWWWWWWWX........", "XWWWWWWWWWX.......", "XWWWWWWWWWWX......",
    "XWWWWWWWWWWWX.....", "XWWWWWWWWWWWWX....", "XWWWWWWWXXXXXXX...", "XWWWXWWWX.........",
    "XWWX.XWWWX........", "XWX..XWWWX........", "XX....XWWWX.......", "X.....XWWWX.......",
    ".......XWWWX......", ".......XXXXX......",
};

// A failed write ends the whole generator through fail(), so callers have no status to check.
void write_png(cairo_surface_t *s, const std::string &path)
{
    cairo_surface_flush(s);
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS)
        fail("cannot write " + path);
}

// Stores one pixel directly in the surface memory, where an RGB24 pixel is a native-endian 32-bit
// word, 0xRRGGBB under an unused top byte. Nothing is clipped: x and y must lie inside the surface
// and each channel within 0..255, or it spills into its neighbour. Callers flush the surface
// before such writes and mark it dirty afterwards.
void put_pixel(cairo_surface_t *s, int x, int y, int r, int g, int b)
{
    unsigned char *row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    const uint32_t v = 0xFF000000u | (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
    std::memcpy(row + 4 * x, &v, 4);
}

// The counterpart of put_pixel, with the same need for coordinates inside the surface. The unused
// top byte is masked off, so the result is plain 0xRRGGBB.
uint32_t get_pixel(cairo_surface_t *s, int x, int y)
{
    const unsigned char *row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    uint32_t v;
    std::memcpy(&v, row + 4 * x, 4);
    return v & 0xFFFFFF;
}

// ---- the menu sheet ----

const int sheet_w = 620, sheet_h = 493;
// Five strips 25 px apart and 22 px high leave gaps of 3 px. In x they cover 94..307, which keeps
// them clear of the buttons starting at 318.
const int strip_x = 94, strip_w = 214, strip_h = 22, strip_pitch = 25;
// The entry rows start at 146, 171, 196, 221 and 246, so the last ends at 268, inside the 270 px
// panel. The lit strips start just under the panel at 272 and end at 394, above the prompt at 397.
const int panel_entry_y = 146, lit_strip_y = 272;
// The buttons end exactly at the right edge of the sheet (318 + 302 = 620). The plain one ends at
// 351, one row above the lit one.
const int button_x = 318, button_plain_y = 318, button_lit_y = 352, button_w = 302, button_h = 33;
const int prompt_x = 180, prompt_y = 397, prompt_w = 200, prompt_h = 25;
// The banner fills the last rows of the sheet: 433 + 60 = 493, which is sheet_h. A taller banner
// needs a taller sheet.
const int banner_x = 0, banner_y = 433, banner_w = 390, banner_h = 60;

// One row of the menu. draw_entry picks `lit` or `plain` as the base colour of the pill, while
// draw_panel uses `stars` to decide what stands to the right of it.
struct entry {
    const char *label;
    rgb plain, lit;
    int stars; // difficulty shown beside the entry; 0 for the exit
};

// Listed from top to bottom. The loops in draw_panel and write_menu count to 5 themselves, and a
// sixth row would start at 146 + 125 = 271, below the panel. Cairo reads the labels as UTF-8, so
// this source has to be stored that way.
const entry entries[5] = {
    {"DLA DZIECI", c8(70, 175, 80), c8(110, 235, 90), 1},
    {"NORMALNY", c8(225, 160, 30), c8(255, 210, 60), 2},
    {"TRUDNY", c8(230, 110, 40), c8(255, 160, 70), 3},
    {"BARDZO TRUDNY", c8(210, 60, 90), c8(255, 105, 140), 4},
    {"WYJŚCIE", c8(110, 95, 190), c8(160, 140, 255), 0},
};

// Both looks must stay inside the strip_w x strip_h box at (strip_x, y), because write_menu cuts
// exactly that box out of the lit panel. Whatever is painted outside it would be missing from the
// lit strip.
void draw_entry(cairo_t *cr, const entry &e, int y, bool lit)
{
    const double x = strip_x, w = strip_w;
    if (lit) {
        // A white halo round a brighter pill, with sparkles at both ends.
        path_rounded_rect(cr, x, y, w, strip_h, strip_h / 2.0);
        set_rgb(cr, c8(255, 255, 255));
        cairo_fill(cr);
        // Inset by 2 px on each side, so the white pill underneath shows as a 2 px rim. The radius
        // is half of the reduced height, 9 for 18 px, which keeps the ends fully round.
        path_rounded_rect(cr, x + 2, y + 2, w - 4, strip_h - 4, (strip_h - 4) / 2.0);
        cairo_pattern_t *p = cairo_pattern_create_linear(0, y, 0, y + strip_h);
        const rgb top = mix_rgb(e.lit, c8(255, 255, 255), 0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(p, 1, e.lit.r, e.lit.g, e.lit.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so dropping ours here does not pull
        // it from under `cr`.
        cairo_pattern_destroy(p);
        star(cr, x + 16, y + 11, 6.5, 0, c8(255, 250, 150), c8(200, 140, 20));
        star(cr, x + w - 16, y + 11, 6.5, 0.3, c8(255, 250, 150), c8(200, 140, 20));
        outlined_text(cr, e.label, x + w / 2, y + 16.5, 15, c8(255, 255, 255), mix_rgb(e.lit, c8(0, 0, 40), 0.55),
                      3);
    } else {
        // The inset leaves room for the outline: its 1.5 px line reaches 0.75 px past the pill, so
        // the top edge comes to y + 0.25 and stays inside the strip.
        path_rounded_rect(cr, x + 2, y + 1, w - 4, strip_h - 2, (strip_h - 2) / 2.0);
        cairo_pattern_t *p = cairo_pattern_create_linear(0, y, 0, y + strip_h);
        const rgb top = mix_rgb(e.plain, c8(255, 255, 255), 0.25), bottom = mix_rgb(e.plain, c8(0, 0, 0), 0.1);
        cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        set_rgb(cr, mix_rgb(e.plain, c8(0, 0, 40), 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        outlined_text(cr, e.label, x + w / 2, y + 16, 14, c8(255, 255, 255), mix_rgb(e.plain, c8(0, 0, 40), 0.5),
                      2.5);
    }
}

// A tiny picture cut into 3 x 3 tiles, one of them lifted out of place: what the game is about.
void draw_puzzle_icon(cairo_t *cr, double x0, double y0, double tile)
{
    // Paints the whole picture with its top-left corner at (ox, oy). It runs twice, once for the
    // full picture and once clipped to a single tile, so the lifted piece always matches the
    // picture it came from.
    auto scene = [&](double ox, double oy) {
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        fill_rect(cr, 0, 0, 3 * tile, 3 * tile, c8(150, 215, 255));
        set_rgb(cr, c8(255, 210, 40));
        cairo_arc(cr, 2.3 * tile, 0.75 * tile, 0.45 * tile, 0, 2 * M_PI);
        cairo_fill(cr);
        set_rgb(cr, c8(90, 190, 70));
        cairo_move_to(cr, 0, 2.2 * tile);
        cairo_curve_to(cr, tile, 1.4 * tile, 2 * tile, 1.6 * tile, 3 * tile, 2.1 * tile);
        cairo_line_to(cr, 3 * tile, 3 * tile);
        cairo_line_to(cr, 0, 3 * tile);
        cairo_close_path(cr);
        cairo_fill(cr);
        fill_rect(cr, 0.55 * tile, 1.45 * tile, 0.8 * tile, 0.75 * tile, c8(240, 90, 80));
        set_rgb(cr, c8(170, 60, 50));
        cairo_move_to(cr, 0.45 * tile, 1.5 * tile);
        cairo_line_to(cr, 0.95 * tile, 1.0 * tile);
        cairo_line_to(cr, 1.45 * tile, 1.5 * tile);
        cairo_close_path(cr);
        cairo_fill(cr);
        fill_rect(cr, 0.85 * tile, 1.8 * tile, 0.22 * tile, 0.4 * tile, c8(120, 70, 40));
        cairo_restore(cr);
    };
    scene(x0, y0);
    set_rgb(cr, c8(255, 255, 255));
    cairo_set_line_width(cr, 1);
    for (int i = 1; i < 3; i++) {
        cairo_move_to(cr, x0 + i * tile, y0);
        cairo_line_to(cr, x0 + i * tile, y0 + 3 * tile);
        cairo_move_to(cr, x0, y0 + i * tile);
        cairo_line_to(cr, x0 + 3 * tile, y0 + i * tile);
    }
    // One stroke draws all four cutting lines, since the loop only gathers them into the path.
    cairo_stroke(cr);
    cairo_rectangle(cr, x0, y0, 3 * tile, 3 * tile);
    set_rgb(cr, c8(60, 50, 130));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The lifted tile (the sun's corner) leaves a hole and floats up and to the right.
    fill_rect(cr, x0 + 2 * tile, y0, tile, tile, c8(60, 70, 120));
    // With the panel's call (20, 178, 20) the hole covers x 60..80 and y 178..198, and the lifted
    // tile lands at (67, 171). Its shadow ends at x = 90, just short of the entry strips at 94; a
    // larger tile or offset would run under them.
    const double lx = x0 + 2 * tile + 7, ly = y0 - 7;
    fill_rect(cr, lx + 3, ly + 3, tile, tile, c8(50, 40, 110));
    cairo_save(cr);
    cairo_rectangle(cr, lx, ly, tile, tile);
    cairo_clip(cr);
    // Starting the picture two tiles left of the lifted tile brings its top-right tile exactly
    // into the clip rectangle.
    scene(lx - 2 * tile, ly);
    // Also removes the clip, which would otherwise trim the tile's white frame and hide everything
    // drawn on `cr` after it.
    cairo_restore(cr);
    cairo_rectangle(cr, lx + 0.5, ly + 0.5, tile - 1, tile - 1);
    set_rgb(cr, c8(255, 255, 255));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void draw_door(cairo_t *cr, double x, double y)
{
    path_rounded_rect(cr, x, y, 16, 19, 3);
    set_rgb(cr, c8(160, 95, 50));
    cairo_fill_preserve(cr);
    set_rgb(cr, c8(90, 50, 30));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    set_rgb(cr, c8(255, 220, 80));
    cairo_arc(cr, x + 12, y + 10, 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
    set_rgb(cr, c8(110, 95, 190));
    cairo_set_line_width(cr, 2.5);
    // Rounds the ends of the arrow's strokes. The butt cap, Cairo's default, is set again at the
    // end because the caller goes on drawing with the same context.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x + 22, y + 9.5);
    cairo_line_to(cr, x + 34, y + 9.5);
    cairo_move_to(cr, x + 29, y + 5);
    cairo_line_to(cr, x + 34, y + 9.5);
    cairo_line_to(cr, x + 29, y + 14);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Sets the title letter by letter, so that each can have its own colour, height and tilt, then
// adds the subtitle and sparkles. Coordinates are those of the 400 px wide panel, hence the centre
// at 200.
void draw_title(cairo_t *cr)
{
    static const rgb letter_colours[] = {c8(255, 80, 80),  c8(255, 150, 30), c8(250, 210, 0),
                                         c8(80, 200, 60),  c8(30, 170, 250), c8(130, 100, 255),
                                         c8(250, 90, 190), c8(255, 120, 50)};
    const char *word = "ZAMIANKA";
    const double size = 46;
    double total = 0;
    for (const char *p = word; *p; p++) {
        // Each byte becomes a string of its own, so the word must stay plain ASCII; a letter such
        // as "Ń" takes two bytes in UTF-8 and would be torn apart.
        const char s[2] = {*p, 0};
        total += text_width(cr, s, size) + 2;
    }
    // `total` includes the 2 px gap after the last letter too, so the word stands 1 px left of
    // true centre.
    double x = 200 - total / 2;
    for (int i = 0; word[i]; i++) {
        const char s[2] = {word[i], 0};
        // This call also sets the font size that cairo_text_path uses below; without it the
        // letters would come out in whatever size was set last.
        const double w = text_width(cr, s, size);
        cairo_save(cr);
        // Moves the origin to the middle of the letter's baseline, so the rotation tilts it in
        // place. Odd letters sit 4 px higher and lean clockwise, even ones 3 px lower and lean the
        // other way.
        cairo_translate(cr, x + w / 2, 62 + ((i % 2) ? -4 : 3));
        cairo_rotate(cr, (i % 2) ? 0.07 : -0.06);
        cairo_move_to(cr, -w / 2, 0);
        cairo_text_path(cr, s);
        set_rgb(cr, c8(255, 255, 255));
        // The outlines go from wide to narrow, each covering the middle of the one before: outside
        // the letter 2 px of dark edge remain, then 2.5 px of white. In the reverse order the
        // white would hide the dark line.
        cairo_set_line_width(cr, 9);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        set_rgb(cr, c8(60, 40, 120));
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        set_rgb(cr, letter_colours[i % 8]);
        cairo_fill(cr);
        cairo_restore(cr);
        x += w + 2;
    }
    outlined_text(cr, "WYBIERZ POZIOM", 200, 118, 21, c8(255, 255, 255), c8(70, 50, 150), 4);
    struct {
        double x, y, r, turn;
        rgb c;
    } sparkles[] = {
        {30, 30, 9, 0.2, c8(255, 230, 60)},   {370, 28, 10, -0.2, c8(255, 150, 200)},
        {22, 96, 7, 0.5, c8(140, 240, 120)},  {378, 100, 8, 0.1, c8(255, 230, 60)},
        {70, 122, 6, 0.3, c8(120, 200, 255)}, {330, 124, 6, -0.3, c8(255, 170, 80)},
    };
    for (const auto &s : sparkles)
        star(cr, s.x, s.y, s.r, s.turn, s.c, c8(255, 255, 255));
}

// Draws the full 400 x 270 panel at the origin. `lit` reaches nothing but draw_entry, so the two
// versions agree everywhere outside the entry strips and a strip from one fits into the other.
void draw_panel(cairo_t *cr, bool lit)
{
    fill_rect(cr, 0, 0, 400, 270, floor_colour);
    // Three nested shapes make the frame: insets of 0, 1.5 and 4 px go with radii of 24, 22.5 and
    // 20, so the corners share a centre and the rims keep an even width.
    path_rounded_rect(cr, 0, 0, 400, 270, 24);
    set_rgb(cr, c8(80, 55, 160));
    cairo_fill(cr);
    path_rounded_rect(cr, 1.5, 1.5, 397, 267, 22.5);
    set_rgb(cr, c8(255, 255, 255));
    cairo_fill(cr);
    path_rounded_rect(cr, 4, 4, 392, 262, 20);
    cairo_pattern_t *sky = cairo_pattern_create_linear(0, 0, 0, 270);
    cairo_pattern_add_color_stop_rgb(sky, 0, 110 / 255.0, 200 / 255.0, 255 / 255.0);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 160 / 255.0, 210 / 255.0, 255 / 255.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 200 / 255.0, 180 / 255.0, 255 / 255.0);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Soft clouds behind the title.
    static const double clouds[][3] = {{70, 84, 16},  {92, 78, 20},  {114, 86, 14},
                                       {288, 82, 15}, {308, 76, 19}, {328, 84, 13}};
    set_rgb(cr, c8(235, 246, 255));
    for (const auto &c : clouds) {
        // Each puff is filled on its own; arcs gathered into one path would be joined by straight
        // lines.
        cairo_arc(cr, c[0], c[1], c[2], 0, 2 * M_PI);
        cairo_fill(cr);
    }
    draw_title(cr);
    draw_puzzle_icon(cr, 20, 178, 20);
    for (int j = 0; j < 5; j++) {
        const int y = panel_entry_y + strip_pitch * j;
        draw_entry(cr, entries[j], y, lit);
        // Four stars stand at x 322, 340, 358 and 376 and reach to about 385, inside the frame.
        // The first begins near 313, right of the strip's end at 308, so copying a lit strip
        // leaves the stars alone.
        for (int s = 0; s < entries[j].stars; s++)
            star(cr, 322 + 18 * s, y + 11, 8, 0, c8(255, 220, 40), c8(200, 120, 20));
        if (!entries[j].stars)
            draw_door(cr, 322, y + 1);
    }
}

void draw_button(cairo_t *cr, double y, bool lit)
{
    // Held as double so that halves are exact: h / 2 is 16.5 here, where the integer constant
    // would give 16 and put the stars and round ends off centre.
    const double x = button_x, w = button_w, h = button_h;
    fill_rect(cr, x, y, w, h, floor_colour);
    const rgb base = lit ? c8(255, 150, 210) : c8(235, 105, 175);
    path_rounded_rect(cr, x, y, w, h, h / 2);
    set_rgb(cr, lit ? c8(255, 255, 255) : c8(120, 40, 110));
    cairo_fill(cr);
    path_rounded_rect(cr, x + 2.5, y + 2.5, w - 5, h - 5, (h - 5) / 2);
    cairo_pattern_t *p = cairo_pattern_create_linear(0, y, 0, y + h);
    const rgb top = mix_rgb(base, c8(255, 255, 255), lit ? 0.45 : 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, base.r, base.g, base.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const rgb star_fill = lit ? c8(255, 250, 150) : c8(255, 220, 60);
    star(cr, x + 26, y + h / 2, 10, 0, star_fill, c8(190, 110, 20));
    star(cr, x + w - 26, y + h / 2, 10, 0.3, star_fill, c8(190, 110, 20));
    outlined_text(cr, "DLA NAJMŁODSZYCH", x + w / 2, y + 23, 19, c8(255, 255, 255), c8(130, 30, 100),
                  lit ? 4 : 3);
}

// The click prompt: a speech bubble with hard edges on the mask colour, so that
// masked drawing leaves no pink fringe on the picture under it.
void draw_prompt(cairo_t *cr)
{
    fill_rect(cr, prompt_x, prompt_y, prompt_w, prompt_h, mask_colour);
    // Smoothed edges would mix the bubble with the mask colour, and such pixels, no longer exactly
    // magenta, would be drawn as a pink rim.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    path_rounded_rect(cr, prompt_x + 10, prompt_y + 1, prompt_w - 20, prompt_h - 2, 11);
    set_rgb(cr, c8(60, 40, 130));
    cairo_fill(cr);
    path_rounded_rect(cr, prompt_x + 12, prompt_y + 3, prompt_w - 24, prompt_h - 6, 9);
    set_rgb(cr, c8(255, 225, 70));
    cairo_fill(cr);
    // The lettering can be smoothed again where it lies on the yellow of the bubble, as its edges
    // then blend with yellow and not with the mask colour.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    outlined_text(cr, "Kliknij myszką", prompt_x + prompt_w / 2, prompt_y + 17.5, 15, c8(60, 40, 130),
                  c8(0, 0, 0), 0);
}

void draw_banner(cairo_t *cr)
{
    const double x = banner_x, y = banner_y, w = banner_w;
    // The notice box behind the banner is (1, 60, 60): the same colour hides the sheet's edges.
    fill_rect(cr, x, y, w, banner_h, c8(1, 60, 60));
    const rgb gold = c8(255, 200, 50), dark = c8(200, 120, 20), fold = c8(150, 80, 20);
    // Draws both ribbon tails with one set of offsets, mirrored through `dir`: the left tail runs
    // from x 4 to 64, the right one from 386 back to 326. The point 14 px in at y + 37, halfway
    // between 20 and 54, cuts the notch.
    for (int side = 0; side < 2; side++) {
        const double sx = side ? x + w - 4 : x + 4, dir = side ? -1 : 1;
        cairo_move_to(cr, sx, y + 20);
        cairo_line_to(cr, sx + dir * 60, y + 20);
        cairo_line_to(cr, sx + dir * 60, y + 54);
        cairo_line_to(cr, sx, y + 54);
        cairo_line_to(cr, sx + dir * 14, y + 37);
        cairo_close_path(cr);
        set_rgb(cr, dark);
        cairo_fill(cr);
        cairo_move_to(cr, sx + dir * 44, y + 46);
        cairo_line_to(cr, sx + dir * 60, y + 54);
        cairo_line_to(cr, sx + dir * 60, y + 46);
        cairo_close_path(cr);
        set_rgb(cr, fold);
        cairo_fill(cr);
    }
    // Has to come after the tails: the body spans x 48..342 and covers the inner 16 px of each,
    // leaving just the dark fold visible below its lower edge at y + 46.
    path_rounded_rect(cr, x + 48, y + 6, w - 96, 40, 6);
    cairo_pattern_t *p = cairo_pattern_create_linear(0, y + 6, 0, y + 46);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.93, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 1, gold.r, gold.g, gold.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_rgb(cr, fold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    outlined_text(cr, "POZIOM UKOŃCZONY", x + w / 2, y + 34, 22, c8(200, 40, 60), c8(255, 255, 255), 4);
    star(cr, x + 30, y + 10, 8, 0.2, c8(255, 240, 120), c8(255, 255, 255));
    star(cr, x + w - 30, y + 10, 8, -0.2, c8(255, 240, 120), c8(255, 255, 255));
}

// Copies a rectangle inside one surface.
void copy_rect(cairo_surface_t *from, int fx, int fy, cairo_surface_t *to, int tx, int ty, int w, int h)
{
    // Neither side is clipped, so the rectangle must fit in both surfaces. The pixels go over
    // unchanged, with no blending or smoothing, which keeps the strips identical to the lit panel.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const uint32_t v = get_pixel(from, fx + x, fy + y);
            put_pixel(to, tx + x, ty + y, v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF);
        }
}

// Packs 0xRRGGBB into 5, 6 and 5 bits by dropping the low bits of each channel. The floor colour
// (8, 4, 16) becomes 1 << 11 | 1 << 5 | 2 = 2082, while (0, 0, 79) becomes 9.
int value_565(uint32_t v) { return (v >> 19 & 0x1F) << 11 | (v >> 10 & 0x3F) << 5 | (v >> 3 & 0x1F); }

// Lifts any pixel of a rectangle that would read below 10 in 16-bit colour to the floor colour.
void lift_dark_pixels(cairo_surface_t *s, int x0, int y0, int w, int h)
{
    // A value below 10 needs red under 8, green under 4 and blue under 80, so black and very dark
    // blue are replaced and other colours stay as drawn. The numbers written are those of
    // floor_colour and must change with it.
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++)
            if (value_565(get_pixel(s, x, y)) < 10)
                put_pixel(s, x, y, 8, 4, 16);
}

} // namespace

void write_cursor(const std::string &dir)
{
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 18, 22);
    cairo_surface_flush(s);
    for (int y = 0; y < 22; y++)
        for (int x = 0; x < 18; x++) {
            // 'X' is the dark outline, 'W' the white body, and any other character becomes the
            // magenta mask. Each row string must hold at least 18 characters, as the loop reads
            // that many without looking for the end.
            const char c = cursor_rows[y][x];
            if (c == 'X')
                put_pixel(s, x, y, 20, 20, 50);
            else if (c == 'W')
                put_pixel(s, x, y, 255, 255, 255);
            else
                put_pixel(s, x, y, 255, 0, 255);
        }
    // Tells Cairo that the pixels were changed behind its back, so that it does not go on using an
    // older state when the PNG is written.
    cairo_surface_mark_dirty(s);
    write_png(s, dir + "/kursor.png");
    cairo_surface_destroy(s);
}

// Draws the panel twice, plain on the sheet and lit on a spare surface, then copies the lit entry
// rows into the sheet below the panel. The dark pixels are lifted last, so that the copied strips
// are treated as well.
void write_menu(const std::string &dir, const std::string &font_file)
{
    FT_Library lib;
    FT_Face face;
    // The || opens the font only once FreeType has started; either failure ends the generator with
    // the same message.
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, font_file.c_str(), 0, &face))
        fail("cannot open the font " + font_file);
    // Cairo uses the FreeType face without owning it, so the face and its library must stay open
    // for as long as text is drawn.
    cairo_font_face_t *font = cairo_ft_font_face_create_for_ft_face(face, 0);

    cairo_surface_t *sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheet_w, sheet_h);
    cairo_surface_t *lit = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 270);
    for (cairo_surface_t *s : {sheet, lit}) {
        cairo_t *cr = cairo_create(s);
        cairo_set_font_face(cr, font);
        // Black reads as 0 in 16-bit colour, below the menu's limit of 10, so sheet areas that are
        // neither drawn on nor lifted count as outside every entry. On the smaller lit surface
        // Cairo clips the rectangle.
        fill_rect(cr, 0, 0, sheet_w, sheet_h, c8(0, 0, 0));
        draw_panel(cr, s == lit);
        if (s == sheet) {
            draw_button(cr, button_plain_y, false);
            draw_button(cr, button_lit_y, true);
            draw_prompt(cr);
            draw_banner(cr);
        }
        cairo_destroy(cr);
        // copy_rect reads the pixels directly, so any drawing still pending has to reach the
        // memory first.
        cairo_surface_flush(s);
    }
    // Each lit strip is the lit panel's entry row, so it fits the plain panel around it.
    for (int j = 0; j < 5; j++)
        copy_rect(lit, strip_x, panel_entry_y + strip_pitch * j, sheet, strip_x,
                  lit_strip_y + strip_pitch * j, strip_w, strip_h);
    lift_dark_pixels(sheet, 0, 0, 400, 270);
    // The height, 25 * 4 + 22 = 122, runs from the first strip to the last, so the black gaps
    // between strips are lifted too. The prompt and banner are left out and keep their own
    // colours.
    lift_dark_pixels(sheet, strip_x, lit_strip_y, strip_w, strip_pitch * 4 + strip_h);
    lift_dark_pixels(sheet, button_x, button_plain_y, button_w, button_lit_y + button_h - button_plain_y);
    cairo_surface_mark_dirty(sheet);
    write_png(sheet, dir + "/menu2.png");

    cairo_surface_destroy(lit);
    cairo_surface_destroy(sheet);
    cairo_font_face_destroy(font);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}
