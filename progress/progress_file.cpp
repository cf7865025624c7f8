// data.txt: the picture reached at each level, the only thing kept between runs.
#include "progress/progress.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/files.h"
#include "app/game_state.h"
#include "facts/facts.h"

// The game writes at most 20 bytes; only the start of a longer file is read.
enum { longest_read = 65536 };

void load_progress()
{
    std::string text;
    if (read_file_start(progress_path, longest_read, text)) {
        // The first unreadable entry ends the reading; the rest keep their values.
        progress_entries e = parse_progress(text);
        for (int k = 1; k <= e.count; k++)
            game.progress[k] = e.picture[k];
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

bool save_progress(int value, int reached_level)
{
    game.progress[game.level] = value;
    if (reached_level >= 1 && reached_level <= level_count && game.progress[reached_level] < 1)
        game.progress[reached_level] = 1;
    if (write_progress_file())
        return true;
    // The old file stays as it was and memory keeps the new values; the player
    // is told at the next click wait.
    std::fprintf(stderr, "zamianka: cannot save the progress in %s: %s\n", progress_path, std::strerror(errno));
    game.save_failed = 1;
    return false;
}

void show_save_notice()
{
    if (!game.save_failed)
        return;
    game.save_failed = 0;
    rectfill(game.buffer, 0, notice_top, screen_w - 1, screen_h - 1, makecol(150, 20, 20));
    textprintf_centre_ex(game.buffer, game.font_small, screen_w / 2, notice_top + 3, makecol(255, 255, 255), -1, "%s",
                         save_notice);
}
