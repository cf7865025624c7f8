// Facts about pixels, for the tests: colours counted, areas compared, outlines
// and texts found on a bitmap.
#include "pixels.h"

#include <algorithm>
#include <cstring>

// A pixel of a 16-bit bitmap read directly (the tests look at hundreds of
// thousands of them), -1 outside the bitmap as getpixel gives it.
static int pixel_at(BITMAP *b, int x, int y)
{
    // _getpixel16 reads the bitmap's memory with no check of its own, so this test must come
    // first. The right and bottom limits are exclusive: in a bitmap 800 wide, x = 799 is read and
    // x = 800 gives -1.
    if (x < 0 || y < 0 || x >= b->w || y >= b->h)
        return -1;
    return bitmap_color_depth(b) == 16 ? _getpixel16(b, x, y) : getpixel(b, x, y);
}

// Parts of the area that lie off the bitmap read as -1 and so match no real colour; an empty area
// gives 0.
int count_colour(BITMAP *b, int x, int y, int w, int h, int colour)
{
    int n = 0;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            n += pixel_at(b, i, j) == colour;
    return n;
}

static bool inside(BITMAP *b, int x, int y, int w, int h)
{
    return x >= 0 && y >= 0 && x + w <= b->w && y + h <= b->h;
}

// Pixel values are compared as stored, so both bitmaps need the same colour depth for equal
// colours to match. Where both areas run off their bitmaps, -1 meets -1 and counts as equal.
testing::AssertionResult same_pixels(BITMAP *a, int ax, int ay, BITMAP *b, int bx, int by, int w, int h)
{
    // The row comparison reads raw memory at two bytes a pixel, so it needs 16-bit bitmaps and
    // areas wholly inside them. Otherwise, or when a row differs, the pixel loop decides and names
    // the first differing place.
    bool rows_comparable = bitmap_color_depth(a) == 16 && bitmap_color_depth(b) == 16 && inside(a, ax, ay, w, h) &&
                           inside(b, bx, by, w, h);
    for (int y = 0; y < h; y++) {
        // Whole rows at once where they can be: most comparisons find them equal.
        if (rows_comparable && std::memcmp(a->line[ay + y] + 2 * ax, b->line[by + y] + 2 * bx, 2 * size_t(w)) == 0)
            continue;
        for (int x = 0; x < w; x++) {
            int pa = pixel_at(a, ax + x, ay + y), pb = pixel_at(b, bx + x, by + y);
            if (pa != pb)
                return testing::AssertionFailure() << "differs at (" << ax + x << ", " << ay + y << "): " << pa
                                                   << " against " << pb;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult same_pixels(BITMAP *a, BITMAP *b)
{
    // Without this check a larger b would pass whenever its top left part matched a.
    if (a->w != b->w || a->h != b->h)
        return testing::AssertionFailure() << "sizes " << a->w << " x " << a->h << " and " << b->w << " x " << b->h;
    return same_pixels(a, 0, 0, b, 0, 0, a->w, a->h);
}

// A pixel off the bitmap fails unless -1 is among the colours.
testing::AssertionResult only_colours(BITMAP *b, int x, int y, int w, int h, std::initializer_list<int> colours)
{
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            int p = pixel_at(b, i, j);
            if (std::find(colours.begin(), colours.end(), p) == colours.end())
                return testing::AssertionFailure() << "(" << i << ", " << j << ") is " << p;
        }
    return testing::AssertionSuccess();
}

// Looks only at the one-pixel border; what lies within it may have any colour.
testing::AssertionResult outline_is(BITMAP *b, int x, int y, int w, int h, int colour)
{
    // The last column and row belong to the outline: x = 10 and w = 5 give right = 14.
    int right = x + w - 1, bottom = y + h - 1;
    for (int j = y; j <= bottom; j++)
        for (int i = x; i <= right; i++)
            if ((i == x || i == right || j == y || j == bottom) && pixel_at(b, i, j) != colour)
                return testing::AssertionFailure() << "(" << i << ", " << j << ") is " << pixel_at(b, i, j)
                                                   << ", not " << colour;
    return testing::AssertionSuccess();
}

// The caller must destroy the copy. It takes the current colour depth, which blit converts to if b
// has another.
BITMAP *copy_of(BITMAP *b)
{
    BITMAP *c = create_bitmap(b->w, b->h);
    blit(b, c, 0, 0, 0, 0, b->w, b->h);
    return c;
}

// The match runs both ways: each letter pixel must have the colour and no other pixel looked at
// may have it. A negative background leaves the remaining pixels otherwise free; a positive rows
// sets how many rows are compared.
testing::AssertionResult text_shown(BITMAP *b, FONT *f, int x, int y, int colour, const std::string &text,
                                    int background, int rows)
{
    int text_w = text_length(f, text.c_str()), text_h = text_height(f);
    // The letters alone, as a mask; looked at a little past the text's box, where
    // a wrong or longer text would spill.
    int w = text_w + 4, h = rows > 0 ? rows : text_h + 2;
    BITMAP *letters = create_bitmap(w, h);
    clear_to_color(letters, 0);
    // Background -1 leaves the cleared zeros between the letters, so non-zero means letter
    // whatever the mask's depth.
    textout_ex(letters, f, text.c_str(), 0, 0, 1, -1);
    testing::AssertionResult result = testing::AssertionSuccess();
    // A mismatch ends both loops through result instead of returning, so that the mask is still
    // destroyed.
    for (int j = 0; j < h && result; j++)
        for (int i = 0; i < w && result; i++) {
            bool letter = getpixel(letters, i, j) != 0;
            int p = pixel_at(b, x + i, y + j);
            // For a text box of 40 x 8 with rows at 0, the mask is 44 x 10: the background is
            // required only within the 40 x 8, while the extra columns and rows need only be free
            // of the text's colour.
            if (letter != (p == colour))
                result = testing::AssertionFailure() << "\"" << text << "\" at (" << x << ", " << y << "): pixel ("
                                                     << x + i << ", " << y + j << ") is " << p
                                                     << (letter ? ", not the letters' " : ", the letters' ") << colour;
            else if (!letter && background >= 0 && i < text_w && j < text_h && p != background)
                result = testing::AssertionFailure() << "\"" << text << "\" at (" << x << ", " << y << "): pixel ("
                                                     << x + i << ", " << y + j << ") is " << p
                                                     << ", not the background " << background;
        }
    destroy_bitmap(letters);
    return result;
}

testing::AssertionResult text_centre_shown(BITMAP *b, FONT *f, int centre, int y, int colour,
                                           const std::string &text, int background)
{
    // The halving rounds down: a text 41 wide starts 20 left of centre.
    return text_shown(b, f, centre - text_length(f, text.c_str()) / 2, y, colour, text, background);
}
