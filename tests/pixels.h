// Facts about pixels, for the tests: colours counted, areas compared, outlines
// and texts found on a bitmap. Rectangles are given as blit takes them: left,
// top, width, height.
#pragma once
#include <allegro.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

// How many pixels of the w x h rectangle at (x, y) of `b` have the colour.
int count_colour(BITMAP *b, int x, int y, int w, int h, int colour);

// Success when the w x h rectangles at (ax, ay) of `a` and (bx, by) of `b` hold
// the same pixels; else the first place where they differ.
testing::AssertionResult same_pixels(BITMAP *a, int ax, int ay, BITMAP *b, int bx, int by, int w, int h);
// The same for the whole of two bitmaps of one size.
testing::AssertionResult same_pixels(BITMAP *a, BITMAP *b);

// Success when every pixel of the w x h rectangle at (x, y) has one of the
// colours; else the first that has none of them.
testing::AssertionResult only_colours(BITMAP *b, int x, int y, int w, int h, std::initializer_list<int> colours);

// Success when the one-pixel outline of the w x h rectangle at (x, y) has the
// colour all round; else the first pixel that has not.
testing::AssertionResult outline_is(BITMAP *b, int x, int y, int w, int h, int colour);

// A new bitmap with the pixels of `b`; the caller destroys it.
BITMAP *copy_of(BITMAP *b);

// Success when `text`, written with font `f` from (x, y), shows in the colour:
// the pixels of that colour around it are exactly its letters. With a
// background, every other pixel of the text's box has the background colour.
// Lines set closer than the font's height overlap: `rows` then limits the look
// to the line's own first rows.
testing::AssertionResult text_shown(BITMAP *b, FONT *f, int x, int y, int colour, const std::string &text,
                                    int background = -1, int rows = 0);
// The same for a text centred on column `centre`, as textout_centre_ex places it.
testing::AssertionResult text_centre_shown(BITMAP *b, FONT *f, int centre, int y, int colour,
                                           const std::string &text, int background = -1);
