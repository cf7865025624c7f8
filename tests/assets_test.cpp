// The start-up data files as the game loads them: both fonts hold every character of
// the game's texts and fit their rows and boxes, the pointer and the menu sheet keep
// the mask colour and pixel values the game relies on, and the sounds and music open.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <vorbis/vorbisfile.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/photo_drop.h"
#include "core/players.h"
#include "core/settings.h"
#include "facts/facts.h"
#include "harness.h"
#include "progress/progress.h"
#include <loadpng.h>

namespace {

const char *const small_font_path = "grafika/arialbd14.pcx";
const char *const music_path = "muz/Grajkowie - Karol Dyl - Hop Hop Hula.ogg";
const char *const large_font_path = "grafika/arialbd16.pcx";

// Every text the game draws, with sample numbers in place of its %d.
const char *const game_texts[] = {
    "INFO",
    "WYJŚCIE",
    "<< INFO >>",
    "Gra jest prosta, polega na zamianie wybranych elementów obrazka.",
    "Kliknąć na wybrane pole, najechać na pole docelowe i zwolnić klawisz.",
    "Jest pięć stopni trudności, każdy znajdzie jakiś dla siebie.",
    "Po ułożeniu ostatniego obrazka samoczynnie zmienia się poziom gry.",
    "Gra obsługiwana myszką i klawiaturą:",
    "LMB - menu, zamiana elementów, kolejna gra ",
    "RMB - podgląd obrazka",
    "SPACE - siatka na obrazku",
    "F11 - zmiana wielkości okna gry",
    "/ na etapie układania /",
    "Obrazki, dźwięki i muzyczkę tworzą programy, które są częścią tej gry:",
    "obrazki są rysowane, a dźwięki i melodia syntetyzowane podczas jej",
    "budowania. Napisy korzystają z czcionki Liberation Sans Bold.",
    "Można podstawić własne zdjęcia JPG lub PNG dowolnej wielkości - ważne, by",
    "nazywały się bajki/b1.jpg do b56.jpg (poziomy 1-2), a grafika/g1.jpg do g56.jpg",
    "(poziomy 3-5) w folderze /home/ala/.local/share/zamianka",
    "Twoje zdjęcie jest teraz obrazkiem nr 56",
    photo_refused_note,
    photo_not_saved_note,
    "Nowy gracz: w menu przytrzymać napis \"Gracze\" w prawym dolnym rogu.",
    "Kto gra?",
    "Nowy gracz",
    "Esc - powrót do menu",
    "Kot",
    "Pies",
    "Królik",
    "Miś",
    players_label,
    player_not_added_note,
    "Na pewno?",
    "TAK",
    "NIE",
    "Ruch:",
    " 0123456789 ",
    "Jeszcze 300",
    "G R A T U L A C J E",
    " Podgląd obrazka ",
    "Ostatni obrazek 56",
    " O B R A Z E K  nr 55 ",
    "Poniżej miniaturki ułożonych już obrazków",
    "Poniżej miniaturki wszystkich obrazków   ",
    "Poziom -",
    "Poziom 55/56",
    "Poziom OSTATNI",
    "Kolejny klik to gra od początku",
    "i wyższy poziom",
    save_notice,
    "Dźwięk wyłączony",
    "Dźwięk włączony",
    "ĄĆĘŁŃÓŚŹŻąćęłńóśźż",
};

// Loads both fonts once for the whole suite, since they are only read. The tests share them, so
// none may change or destroy one.
class data_files : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        harness_start();
        small = load_font(small_font_path, default_palette, nullptr);
        large = load_font(large_font_path, default_palette, nullptr);
    }
    static void TearDownTestSuite()
    {
        // load_font returns null for a file it cannot read, and this runs even when the loading
        // failed, so only fonts that exist are destroyed.
        for (FONT *f : {small, large})
            if (f)
                destroy_font(f);
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // fonts without checking for null.
        ASSERT_NE(small, nullptr) << small_font_path;
        ASSERT_NE(large, nullptr) << large_font_path;
    }
    static FONT *small, *large;
};
FONT *data_files::small, *data_files::large;

// The characters of `text` that `f` cannot draw: outside its ranges, or drawing no ink.
std::vector<int> missing_glyphs(FONT *f, const char *text)
{
    std::vector<int> missing;
    // Scratch bitmap on which one character at a time is drawn to see whether it leaves ink.
    BITMAP *cell = create_bitmap(64, 64);
    const char *p = text;
    // ugetxc reads one whole character and moves p past it, so a letter of two bytes such as Ś
    // counts once; the 0 at the end of the text stops the loop.
    for (int c; (c = ugetxc(&p));) {
        bool in_range = false;
        // The end of a font range is its last character, not the one after it, hence <=.
        for (int r = 0; r < get_font_ranges(f); r++)
            in_range |= c >= get_font_range_begin(f, r) && c <= get_font_range_end(f, r);
        int ink = 0;
        if (in_range && c != ' ') {
            // Zeroed, because usetc writes only the character and no terminator.
            char one[8] = {};
            usetc(one, c);
            // Cleared for each character, or the ink of the one before would count for an empty
            // glyph.
            clear_to_color(cell, 0);
            // Background -1 leaves the cell's 0 showing between the strokes, so any pixel that is
            // not 0 is ink.
            textout_ex(cell, f, one, 0, 0, makecol(255, 255, 255), -1);
            for (int y = 0; y < cell->h; y++)
                for (int x = 0; x < cell->w; x++)
                    ink += getpixel(cell, x, y) != 0;
        }
        // A space must lie in the range but may be empty. A character that occurs twice in the
        // text is reported twice.
        if (!in_range || (c != ' ' && ink == 0))
            missing.push_back(c);
    }
    destroy_bitmap(cell);
    return missing;
}

std::string code_points(const std::vector<int> &cs)
{
    std::string s;
    for (int c : cs) {
        char buf[16];
        // Gives each code at least four hex digits with a space before it, so the euro sign
        // becomes " U+20AC" and several join into a list that follows "no glyph for".
        std::snprintf(buf, sizeof buf, " U+%04X", c);
        s += buf;
    }
    return s;
}

} // namespace

TEST_F(data_files, fonts_are_monochrome_from_space_past_latin_extended_a)
{
    for (FONT *f : {small, large}) {
        EXPECT_TRUE(is_mono_font(f)) << "a colour font ignores the colour the game draws its texts in";
        // Fatal on a mismatch, as the two checks below speak of range 0 as if it were the whole
        // font.
        ASSERT_EQ(get_font_ranges(f), 1);
        EXPECT_EQ(get_font_range_begin(f, 0), 0x20);
        // The Polish letters of the texts all lie at or below 0x17F, the end of Latin Extended-A;
        // a font may reach further.
        EXPECT_GE(get_font_range_end(f, 0), 0x17F);
    }
}

TEST_F(data_files, fonts_suit_their_row_spacing)
{
    // Heights are in pixels. The upper bounds keep rows from running into each other, the lower
    // one keeps the small font readable, and the last check keeps the two apart in size.
    EXPECT_LE(text_height(small), 15);
    EXPECT_GE(text_height(small), 13);
    EXPECT_LE(text_height(large), 20);
    EXPECT_GT(text_height(large), text_height(small));
}

TEST_F(data_files, every_character_of_every_game_text_has_a_glyph_in_both_fonts)
{
    // The level names are drawn too but live in level_table, so they are added here and a renamed
    // level is checked without touching the list above.
    std::vector<const char *> texts(std::begin(game_texts), std::end(game_texts));
    for (const level_facts &level : level_table)
        texts.push_back(level.name);
    for (const char *text : texts)
        for (const auto &[name, f] : {std::pair{small_font_path, small}, std::pair{large_font_path, large}}) {
            // Every text is tried in both fonts, whichever of them draws it in the game, so moving
            // a text to the other font cannot bring up a missing letter.
            const std::vector<int> missing = missing_glyphs(f, text);
            EXPECT_TRUE(missing.empty()) << name << " has no glyph for" << code_points(missing) << " in \"" << text
                                         << "\"";
        }
}

// Tests the checker itself: a missing_glyphs that returned an empty list whatever it was given
// would let the test above pass. The euro sign must be reported alone, with the ordinary letters,
// the digit and the spaces around it accepted.
TEST_F(data_files, the_glyph_check_reports_a_character_beyond_the_fonts)
{
    EXPECT_EQ(missing_glyphs(small, "cena 5 €"), std::vector<int>{0x20AC});
    EXPECT_EQ(missing_glyphs(large, "ok"), std::vector<int>{});
}

TEST_F(data_files, texts_fit_the_places_they_are_drawn)
{
    // A text starts at `left` (or is centred on `centre`) and must stay within [lo, hi].
    struct place {
        bool large;
        const char *text;
        int left, centre, lo, hi;
    };
    // In `left` it marks a centred text and in `centre` one with a fixed start; only `left` is
    // looked at to choose between them.
    const int none = -1;
    // Literal texts are copies, so one reworded in the game has to be changed here too, or the old
    // words go on being measured. The right limit of "Ruch:" is worked out and not fixed: the move
    // number is centred on x 745, so half the width of \" 9999 \" is taken off.
    const place places[] = {
        // Help rows inside the information panel's frame (x 62..738).
        {false, "Gra jest prosta, polega na zamianie wybranych elementów obrazka.", 90, none, 90, 737},
        {false, "Kliknąć na wybrane pole, najechać na pole docelowe i zwolnić klawisz.", 90, none, 90, 737},
        {false, "Po ułożeniu ostatniego obrazka samoczynnie zmienia się poziom gry.", 90, none, 90, 737},
        {false, "Obrazki, dźwięki i muzyczkę tworzą programy, które są częścią tej gry:", 90, none, 90, 737},
        {false, "obrazki są rysowane, a dźwięki i melodia syntetyzowane podczas jej", 90, none, 90, 737},
        {false, "budowania. Napisy korzystają z czcionki Liberation Sans Bold.", 90, none, 90, 737},
        {false, "Można podstawić własne zdjęcia JPG lub PNG dowolnej wielkości - ważne, by", 90, none, 90, 737},
        {false, "nazywały się bajki/b1.jpg do b56.jpg (poziomy 1-2), a grafika/g1.jpg do g56.jpg", 90, none, 90, 737},
        {true, "LMB - menu, zamiana elementów, kolejna gra ", 150, none, 150, 737},
        {true, "SPACE - siatka na obrazku", 120, none, 120, 737},
        // The last key row ends before the note beside it starts.
        {true, "F11 - zmiana wielkości okna gry", 157, none, 157, 506},
        {false, "/ na etapie układania /", 507, none, 507, 737},
        {true, "<< INFO >>", none, 400, 63, 737},
        // The sheet's header box, the notice box, the intro boxes.
        {true, "Poniżej miniaturki ułożonych już obrazków", none, 400, 10, 700},
        {true, "Poniżej miniaturki wszystkich obrazków   ", none, 400, 10, 700},
        {true, "Kolejny klik to gra od początku", none, 400, 151, 649},
        {true, "i wyższy poziom", none, 400, 151, 649},
        {true, " O B R A Z E K  nr 55 ", none, 400, 251, 549},
        {true, "Ostatni obrazek 56", none, 400, 228, 558},
        {true, " 56", none, 46, 4, 96},
        // The top line: the count is cleared up to x 200 each frame; "Ruch:" ends before the move number.
        {true, "Jeszcze 300", 50, none, 50, 200},
        {false, "Ruch:", 680, none, 680, 745 - text_length(small, " 9999 ") / 2 - 1},
        {false, "Poziom 55/56", 360, none, 360, 679},
        // The exit confirmation and the bottom bar.
        {false, "Na pewno?", none, 400, 336, 464},
        {false, "TAK", 350, none, 350, 393},
        {false, "NIE", 420, none, 420, 459},
        {false, "INFO", none, 66, 39, 93},
        {false, "WYJŚCIE", none, 715, 671, 759},
        {false, " DLA NAJMŁODSZYCH ", none, 400, 95, 669},
        {false, " Podgląd obrazka ", none, 400, 300, 500},
        // The sound switch's note, with its frame, between "Jeszcze 300" and the picture counter.
        {false, "Dźwięk wyłączony", none, sound_note_centre_x, 201 + 7, 359 - 7},
        {false, "Dźwięk włączony", none, sound_note_centre_x, 201 + 7, 359 - 7},
        {false, "Nowy gracz: w menu przytrzymać napis \"Gracze\" w prawym dolnym rogu.", 90, none, 90, 737},
        {false, players_label, none, players_button.x + players_button.w / 2, players_button.x, players_button.right()},
        {true, "Nowy gracz", none, 497, 407, 586},
        {true, "Królik", none, 497, 407, 586},
        // The notes of a dropped photo, with their frames, over the top line.
        {false, "Twoje zdjęcie jest teraz obrazkiem nr 56", none, photo_note_centre_x, 7, 799 - 7},
        {false, photo_refused_note, none, photo_note_centre_x, 7, 799 - 7},
        {false, photo_not_saved_note, none, photo_note_centre_x, 7, 799 - 7},
        // The notice of a failed save, one line across the screen.
        {false, save_notice, none, 400, 0, 799},
    };
    for (const place &p : places) {
        // Width in pixels in the font the place names, so the result follows the font file and not
        // the number of letters.
        const int w = text_length(p.large ? large : small, p.text);
        // A centred text starts half its width to the left, rounded down: 101 pixels on centre 400
        // start at 350 and end at 450. The last pixel is x0 + w - 1, and both limits may be
        // touched.
        const int x0 = p.left != none ? p.left : p.centre - w / 2;
        EXPECT_TRUE(x0 >= p.lo && x0 + w - 1 <= p.hi)
            << "\"" << p.text << "\" spans x " << x0 << ".." << x0 + w - 1 << ", room is " << p.lo << ".." << p.hi;
    }
}

TEST_F(data_files, pointer_is_an_arrow_on_the_mask_colour)
{
    BITMAP *cursor = load_png("grafika/kursor.png", default_palette);
    ASSERT_NE(cursor, nullptr);
    EXPECT_GE(cursor->w, 18);
    EXPECT_GE(cursor->h, 22);
    // The colour that masked drawing leaves out for a bitmap of this depth; the corners must hold
    // exactly this value to be see-through.
    const int mask = bitmap_mask_color(cursor);
    EXPECT_NE(getpixel(cursor, 0, 0), mask) << "the tip marks the hot spot";
    EXPECT_EQ(getpixel(cursor, cursor->w - 1, 0), mask);
    // One masked bottom corner is enough, so the arrow may lean either way.
    EXPECT_EQ(getpixel(cursor, 0, cursor->h - 1) == mask || getpixel(cursor, cursor->w - 1, cursor->h - 1) == mask,
              true);
    // Sorts the visible pixels by red + green + blue, which runs from 0 to 765. A grey of 60 sums
    // to 180 and is dark, one of 210 sums to 630 and is light, one of 128 sums to 384 and counts
    // for neither.
    int dark = 0, light = 0;
    for (int y = 0; y < cursor->h; y++)
        for (int x = 0; x < cursor->w; x++) {
            const int c = getpixel(cursor, x, y);
            // Mask pixels are not drawn, so they say nothing about how the pointer looks.
            if (c == mask)
                continue;
            const int sum = getr(c) + getg(c) + getb(c);
            dark += sum < 200;
            light += sum > 600;
        }
    EXPECT_GT(dark, 20) << "a dark outline shows it on light pictures";
    EXPECT_GT(light, 20) << "a light fill shows it on dark pictures";
    destroy_bitmap(cursor);
}

TEST_F(data_files, menu_sheet_keeps_every_entry_at_pixel_values_of_10_or_more)
{
    BITMAP *sheet = load_png("grafika/menu2.png", default_palette);
    ASSERT_NE(sheet, nullptr);
    // The blits below read the sheet up to column 318 + 302 = 620. A smaller sheet would leave
    // part of the menu undrawn and blur the reason for a failure.
    ASSERT_GE(sheet->w, 620);
    ASSERT_GE(sheet->h, 493);
    BITMAP *menu = create_bitmap(screen_w, screen_h);

    // Builds the plain menu as the game shows it before an entry is lit: black, the panel over x
    // 190 to 589 and y 80 to 349, and the level-1 button over x 240 to 541 and y 418 to 450. A
    // changed layout in the game has to be repeated here.
    auto draw_background = [&] {
        clear_to_color(menu, 0);
        blit(sheet, menu, 0, 0, 190, 80, 400, 270);
        blit(sheet, menu, 318, 318, 240, 418, 302, 33);
    };
    // Both ends of each range are included, matching right() and bottom() of a zone. The cleared
    // background is 0, so a zone without dark pixels is covered by the drawing throughout.
    auto dark_pixels = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                n += getpixel(menu, x, y) < 10;
        return n;
    };
    // Mean of red + green + blue over a rectangle, from 0 to 765 and rounded down, so entries of
    // different sizes can be compared.
    auto brightness = [&](BITMAP *b, int x0, int y0, int w, int h) {
        long sum = 0;
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++) {
                const int c = getpixel(b, x, y);
                sum += getr(c) + getg(c) + getb(c);
            }
        return sum / (w * h);
    };
    for (const menu_entry &e : menu_entries) {
        const std::string name = e.level == 0 ? "exit" : "level " + std::to_string(e.level);
        const area &z = e.zone;
        // Drawn anew for each entry, because the strip lit for the one before is still on the
        // bitmap.
        draw_background();
        EXPECT_EQ(dark_pixels(z.x, z.right(), z.y, z.bottom()), 0) << name << ", plain";
        // Measured before the lit strip goes over the same rectangle, as the last check compares
        // the two.
        const long plain = brightness(menu, e.at_x, e.at_y, e.w, e.h);
        blit(sheet, menu, e.sheet_x, e.sheet_y, e.at_x, e.at_y, e.w, e.h);
        // The zone is checked again with the strip in place, since lighting an entry must not open
        // dark gaps where the pointer can rest. The strip is then checked on its own, because it
        // need not cover the same area as the zone.
        EXPECT_EQ(dark_pixels(z.x, z.right(), z.y, z.bottom()), 0) << name << ", lit";
        EXPECT_EQ(dark_pixels(e.at_x, e.at_x + e.w - 1, e.at_y, e.at_y + e.h - 1), 0) << name << ", lit strip";
        EXPECT_GT(brightness(menu, e.at_x, e.at_y, e.w, e.h), plain + 20) << name << " lights up";
    }
    // Around the panel and the button the menu is black.
    draw_background();
    // One pixel left of the panel, one above it, and a point in the gap between the panel's last
    // row 349 and the button's first row 418.
    EXPECT_EQ(getpixel(menu, 189, 200), 0);
    EXPECT_EQ(getpixel(menu, 400, 79), 0);
    EXPECT_EQ(getpixel(menu, 400, 360), 0);
    destroy_bitmap(menu);
    destroy_bitmap(sheet);
}

TEST_F(data_files, menu_sheet_prompt_is_see_through_and_banner_is_drawn)
{
    BITMAP *sheet = load_png("grafika/menu2.png", default_palette);
    ASSERT_NE(sheet, nullptr);
    const int mask = bitmap_mask_color(sheet);
    int see_through = 0, drawn = 0;
    // The same 200 by 25 strip at 180,397 that wait_for_click draws with masked_blit. The
    // conditional picks which of the two counters is raised.
    for (int y = 397; y < 397 + 25; y++)
        for (int x = 180; x < 180 + 200; x++)
            (getpixel(sheet, x, y) == mask ? see_through : drawn)++;
    EXPECT_GT(see_through, 0) << "the prompt strip is drawn with the mask colour transparent";
    // At least a third of the strip, more than 1666 of its 5000 pixels, must be drawn.
    EXPECT_GT(drawn, 200 * 25 / 3) << "the prompt shows";
    EXPECT_EQ(getpixel(sheet, 180, 397), mask);

    // Counts colour changes along one row, not different colours. last starts at -1, which no
    // pixel has, so a row of a single colour still counts 1 and stays far below the limit.
    int colours = 0, last = -1;
    for (int x = 0; x < 390; x++) {
        const int c = getpixel(sheet, x, 433 + 30);
        colours += c != last;
        last = c;
    }
    EXPECT_GT(colours, 10) << "the level-finished banner holds a drawing";
    destroy_bitmap(sheet);
}

TEST_F(data_files, sounds_load_as_short_mono_samples)
{
    struct sound {
        const char *path;
        // Shortest and longest playing time allowed, in seconds.
        double min_s, max_s;
    };
    const sound sounds[] = {
        {"muz/take.wav", 0.01, 0.2},
        {"muz/snd1.wav", 0.02, 0.3},
        {"muz/bonus.wav", 0.5, 2.0},
        {"muz/home.wav", 0.2, 0.8},
    };
    for (const sound &s : sounds) {
        SAMPLE *sample = load_sample(s.path);
        ASSERT_NE(sample, nullptr) << s.path;
        EXPECT_EQ(sample->stereo, 0) << s.path;
        EXPECT_TRUE(sample->freq == 22050 || sample->freq == 44100) << s.path;
        // len counts samples and not bytes, so dividing by the rate gives seconds: 22050 samples
        // at 44100 last 0.5 s. The cast keeps the division from dropping the fraction.
        const double seconds = (double)sample->len / sample->freq;
        EXPECT_TRUE(seconds >= s.min_s && seconds <= s.max_s) << s.path << " lasts " << seconds << " s";
        destroy_sample(sample);
    }
}

TEST_F(data_files, tile_tick_rattles_at_shuffle_speed_and_ends_softly)
{
    // The level-5 shuffle plays the tick 1.6 times faster every 6 ms: a short body keeps
    // the ticks apart as a rattle, where a long one stacks a dozen of them into a drone.
    SAMPLE *tick = load_sample("muz/snd1.wav");
    ASSERT_NE(tick, nullptr);
    // Fatal, because the data is read below as 16-bit values; an 8-bit sample holds half as many
    // bytes.
    ASSERT_EQ(tick->bits, 16);
    const double speed = 1.6;
    std::vector<double> v(tick->len);
    double peak = 0;
    for (size_t i = 0; i < v.size(); i++) {
        // Shifts the unsigned values so that silence is 0: 0 becomes -1.0, 32768 becomes 0 and
        // 65535 just under 1.0.
        v[i] = (static_cast<const uint16_t *>(tick->data)[i] - 32768) / 32768.0; // Allegro keeps them unsigned
        peak = std::max(peak, std::fabs(v[i]));
    }
    // Loudness in each millisecond as heard at shuffle speed; the body is the span within 20 dB of the loudest.
    const size_t ms = std::lround(tick->freq * speed / 1000);
    std::vector<double> loudness;
    // Takes the root mean square of each full millisecond; a shorter rest at the end is left out.
    for (size_t i = 0; i + ms <= v.size(); i += ms) {
        double sum = 0;
        for (size_t k = i; k < i + ms; k++)
            sum += v[k] * v[k];
        loudness.push_back(std::sqrt(sum / ms));
    }
    const double top = *std::max_element(loudness.begin(), loudness.end());
    // A tenth of the loudest amplitude is 20 dB below it. The loudest millisecond passes its own
    // limit, so the list has at least one entry.
    std::vector<size_t> loud;
    for (size_t i = 0; i < loudness.size(); i++)
        if (loudness[i] >= top / 10)
            loud.push_back(i);
    // Counts from the first loud millisecond to the last, quieter ones between them included:
    // first 0 and last 16 make 17.
    const size_t body_ms = loud.back() - loud.front() + 1;
    EXPECT_GE(body_ms, 13u);
    EXPECT_LE(body_ms, 21u);
    // The length as heard, in milliseconds. At one tick every 6 ms, 45 ms span 7.5 intervals, so
    // at most 8 ticks sound together.
    EXPECT_LE(1000.0 * tick->len / tick->freq / speed, 45.0) << "more than 8 shuffle ticks would overlap";
    EXPECT_GT(peak, 0.5) << "heard alone at level 1 it stays as loud as the other sounds";
    // A sound that starts or stops away from zero makes an audible jump, so the first and last
    // values must stay within 1 % of the peak.
    EXPECT_LT(std::fabs(v.front()), 0.01 * peak) << "a click at its start";
    EXPECT_LT(std::fabs(v.back()), 0.01 * peak) << "a click at its end";
    destroy_sample(tick);
}

TEST_F(data_files, home_chime_is_soft_and_two_at_once_over_the_tick_never_clip)
{
    SAMPLE *chime = load_sample("muz/home.wav"), *tick = load_sample("muz/snd1.wav");
    ASSERT_NE(chime, nullptr);
    ASSERT_NE(tick, nullptr);
    // With equal rates, index i is the same moment in both sounds, so they can be added value by
    // value below.
    ASSERT_EQ(chime->freq, tick->freq);
    auto values = [](SAMPLE *s) {
        std::vector<double> v(s->len);
        for (size_t i = 0; i < v.size(); i++)
            v[i] = (static_cast<const uint16_t *>(s->data)[i] - 32768) / 32768.0;
        return v;
    };
    std::vector<double> c = values(chime), t = values(tick);
    double peak = 0;
    for (double x : c)
        peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.15) << "heard after the tick";
    // Two chimes just under 0.3 may add up to nearly 0.6, and the tick's own peak is above 0.5.
    // Peaks alone therefore cannot rule out clipping, and the sums below are taken sample by
    // sample.
    EXPECT_LT(peak, 0.3) << "soft";
    EXPECT_LT(std::fabs(c.front()), 0.01 * peak) << "a click at its start";
    EXPECT_LT(std::fabs(c.back()), 0.01 * peak) << "a click at its end";
    // Two tiles home in quick swaps: two chimes, the second any few milliseconds
    // after the first, over the tick of the second swap (and of the first, once
    // the ticks no longer overlap each other), at the mixer's full volume.
    double worst = 0;
    // Tries delays up to a fifth of a second. At 44100 that is up to 8820 samples in steps of 37,
    // or about 0.8 ms.
    for (size_t apart = 0; apart < size_t(chime->freq / 5); apart += 37) {
        // Runs to the end of the second chime, which starts `apart` samples after the first.
        for (size_t i = 0; i < c.size() + apart; i++) {
            // The value at moment i of a sound begun at `start`: 0 before it starts and after it
            // ends. Testing i >= start first matters, as the unsigned difference would wrap round.
            auto at = [i](const std::vector<double> &v, size_t start) {
                return i >= start && i - start < v.size() ? v[i - start] : 0.0;
            };
            // The first swap's tick is added only when the second swap comes after it has ended;
            // for shorter delays just the later tick counts.
            double sum = at(c, 0) + at(c, apart) + at(t, apart) + (apart >= t.size() ? at(t, 0) : 0.0);
            worst = std::max(worst, std::fabs(sum));
        }
    }
    EXPECT_LT(worst, 1.0) << "two chimes with their ticks clip";
    destroy_sample(chime);
    destroy_sample(tick);
}

TEST(music_file, opens_with_its_melody_on_the_first_beat)
{
    // The game restarts the tune at every solved picture and fades it out a few bars
    // later, so its first beat carries the lead's melody, not an introduction.
#ifdef _WIN32
    GTEST_SKIP() << "the Windows build has no Vorbis decoder of its own; the tune is the file the Linux build hears";
#else
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(music_path, &vf), 0);
    const int rate = (int)ov_info(&vf, -1)->rate;
    // Skips the first tenth of a second and then takes 8192 samples: at 44100 the stretch from 0.1
    // s to about 0.29 s.
    const size_t n = 8192, from = (size_t)(0.1 * rate);
    // Collects the mean of the left and right channels, so that a melody on either side is heard.
    std::vector<float> mono;
    float **pcm;
    int section;
    // ov_read_float gives the number of samples per channel it decoded, 0 at the end and a
    // negative value on an error; the loop ends on both, or as soon as there is enough.
    for (long got; mono.size() < from + n && (got = ov_read_float(&vf, &pcm, 4096, &section)) > 0;)
        for (long i = 0; i < got; i++)
            mono.push_back(0.5f * (pcm[0][i] + pcm[1][i]));
    // Closed before the length check, which leaves the test on failure and would otherwise skip
    // it.
    ov_clear(&vf);
    ASSERT_GE(mono.size(), from + n);

    // The lead sings between 480 and 1400 Hz: its note stands far above the rest of that
    // band, louder than a sine of 3 % of full scale (-30 dB); the chords' overtones and
    // the drums stay below that.
    std::vector<double> band; // power of each frequency bin, relative to a full-scale sine
    // Bin k stands for the frequency k * rate / n, about 5.4 Hz apart at 44100, so the band covers
    // bins 89 to 260. Only these are computed, by a direct Fourier sum, which needs no transform
    // library.
    for (size_t k = 480 * n / rate; k <= 1400 * n / rate; k++) {
        double re = 0, im = 0;
        for (size_t i = 0; i < n; i++) {
            // The Hann window fades the stretch in and out, which keeps a strong note from
            // spilling over the band and raising the level it is compared with.
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / n), turn = 2 * M_PI * k * i / n;
            re += hann * mono[from + i] * std::cos(turn);
            im -= hann * mono[from + i] * std::sin(turn);
        }
        // A full-scale sine under this window reaches n / 4 in its bin, so dividing by n * n / 16
        // makes its power 1, which is 0 dB.
        band.push_back((re * re + im * im) / (n * n / 16.0));
    }
    // Sorted so that the last entry is the strongest bin and the middle one the median, which
    // stands for the rest of the band and is hardly moved by the note itself.
    std::vector<double> sorted = band;
    std::sort(sorted.begin(), sorted.end());
    const double tone_db = 10 * std::log10(sorted.back());
    // 30 dB in power means that the strongest bin holds more than 1000 times the median.
    const double above_db = 10 * std::log10(sorted.back() / sorted[sorted.size() / 2]);
    EXPECT_GT(tone_db, -30.0) << "no melody in the first beat";
    EXPECT_GT(above_db, 30.0) << "no clear tone in the first beat";
#endif
}

TEST(music_file, is_an_ogg_vorbis_stream_of_about_a_minute)
{
    std::ifstream in(music_path, std::ios::binary);
    ASSERT_TRUE(in.good());
    // Reads the whole file, because the length is found on its last page; no decoder is needed, so
    // this test also runs on Windows.
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(data.size(), 1000u);
    EXPECT_EQ(data.compare(0, 4, "OggS"), 0);
    // The first Vorbis header: a type byte 1 and the word vorbis, 7 bytes, then 4 of version and 1
    // of channel count, which puts the sample rate at offset 12.
    const size_t id = data.find("\x01vorbis");
    ASSERT_NE(id, std::string::npos);
    // Reads a little-endian number by starting at its highest byte: 44 AC 00 00 in hex gives
    // 0xAC44, which is 44100.
    auto le = [&](size_t at, int bytes) {
        unsigned long long v = 0;
        for (int i = bytes - 1; i >= 0; i--)
            v = v << 8 | (unsigned char)data[at + i];
        return v;
    };
    const unsigned long long rate = le(id + 12, 4);
    // Fatal, as the rate is the divisor below.
    ASSERT_GT(rate, 0u);
    // The granule position of the last page counts the samples of the whole stream.
    const size_t last_page = data.rfind("OggS");
    // The position lies 6 bytes into the page header, after the 4-byte mark, a version and a flag
    // byte. At 44100 a count of 2646000 gives 60 s.
    const double seconds = (double)le(last_page + 6, 8) / rate;
    EXPECT_GT(seconds, 50.0);
    EXPECT_LT(seconds, 75.0);
}
