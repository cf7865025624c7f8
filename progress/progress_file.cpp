// data.txt: the picture reached at each level, the only thing kept between runs.
#include "progress/progress.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/files.h"
#include "app/game_state.h"
#include "facts/facts.h"

static bool is_blank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// Reads one whitespace-led decimal number with an optional sign, as a C++
// stream reads an int: false when there is none or it does not fit 32 bits.
// The character after the number is left for the next read.
static bool read_number(FILE *f, int &value)
{
    int c;
    do
        c = std::fgetc(f);
    while (is_blank(c));
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = std::fgetc(f);
    }
    if (!is_digit(c))
        return false;
    // Stops growing once past every 32-bit magnitude; the digits are still consumed.
    const long long beyond = 2147483649LL;
    long long magnitude = 0;
    for (; is_digit(c); c = std::fgetc(f))
        if (magnitude < beyond)
            magnitude = magnitude * 10 + (c - '0');
    if (c != EOF)
        std::ungetc(c, f);
    if (magnitude > (negative ? 2147483648LL : 2147483647LL))
        return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

void load_progress()
{
    if (FILE *f = std::fopen(progress_path, "r")) {
        // The first unreadable entry ends the reading; the rest keep their values.
        int value;
        for (int k = 1; k <= level_count && read_number(f, value); k++)
            // The game never writes such a value: the level starts again at picture 1.
            game.progress[k] = value < 0 || value > picture_count ? 0 : value;
        std::fclose(f);
    }

    int p = game.progress[game.level];
    game.picture_no = p;
    if (p <= 1) {
        game.picture_no = 1;
        game.thumb_col = 0;
        game.thumb_row = 0;
        clear_to_color(game.thumb_sheet, makecol(0, 0, 0));
    } else {
        game.thumb_col = (p - 1) % 8;
        game.thumb_row = (p - 1) / 8;
    }
}

// The five entries, one a line, replace data.txt as a whole.
static bool write_progress_file()
{
    char text[64];
    int length = 0;
    for (int k = 1; k <= level_count; k++)
        length += std::snprintf(text + length, sizeof text - size_t(length), "%d\n", game.progress[k]);
    return replace_file(progress_path, text, size_t(length));
}

void save_progress(int value)
{
    game.progress[game.level] = value;
    if (write_progress_file())
        return;
    // The old file stays as it was and memory keeps the new values; the player
    // is told at the next click wait.
    std::fprintf(stderr, "zamianka: cannot save the progress in %s: %s\n", progress_path, std::strerror(errno));
    game.save_failed = 1;
}

void show_save_notice()
{
    if (!game.save_failed)
        return;
    game.save_failed = 0;
    rectfill(game.buffer, 0, notice_top, 799, 599, makecol(150, 20, 20));
    textprintf_centre_ex(game.buffer, game.font_small, 400, notice_top + 3, makecol(255, 255, 255), -1, "%s",
                         save_notice);
}
