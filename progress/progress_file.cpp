// data.txt: the picture reached at each level, the only thing kept between runs.
#include "progress/progress.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "pictures/pictures.h"
#include "platform/platform.h"

// The game writes at most 20 bytes; only the start of a longer file is read.
enum { longest_read = 65536 };

// progress_unreadable: data.txt could not be read, and whether the player saw the notice.
enum { unreadable_untold = 1, unreadable_told = 2 };

// A data.txt that is there but cannot be read is never taken for a new
// player's: the game says so once and saves nothing over it.
static void tell_unreadable(const char *why)
{
    if (game.course.progress_unreadable)
        return;
    game.course.progress_unreadable = unreadable_untold;
    std::fprintf(stderr, "zamianka: cannot read the progress in %s (%s): playing on without saving it\n",
                 progress_path, why);
}

void load_progress()
{
    std::string text;
    file_found found = read_player_file(progress_path, longest_read, text);
    if (found == file_unreadable)
        tell_unreadable(std::strerror(errno));
    if (found == file_read && !game.course.progress_unreadable) {
        // The first unreadable entry ends the reading; the rest keep their values.
        progress_entries e = parse_progress(text);
        for (int k = 1; k <= e.count; k++)
            game.course.progress[k] = e.picture[k];
    }

    int p = game.course.progress[game.grid.level];
    game.course.picture_no = p;
    if (p <= 1) {
        game.course.picture_no = 1;
        game.course.thumb_col = 0;
        game.course.thumb_row = 0;
        clear_to_color(game.resources.thumb_sheet, black_colour);
    } else {
        game.course.thumb_col = (p - 1) % 8;
        game.course.thumb_row = (p - 1) / 8;
    }
}

void read_reached_pictures(int picture[level_count + 1])
{
    std::copy(game.course.progress, game.course.progress + level_count + 1, picture);
    std::string text;
    if (read_player_file(progress_path, longest_read, text) != file_read)
        return;
    progress_entries e = parse_progress(text);
    for (int k = 1; k <= e.count; k++)
        picture[k] = e.picture[k];
}

void fetch_round_pictures_ahead()
{
    int reached[level_count + 1];
    read_reached_pictures(reached);
    for (int level = 1; level <= level_count; level++)
        fetch_ahead(picture_path(level, reached[level] > 1 ? reached[level] : 1).c_str());
}

// The five entries, one a line, replace data.txt as a whole.
static bool write_progress_file(const int *entries)
{
    char text[64];
    int length = 0;
    for (int k = 1; k <= level_count; k++)
        length += std::snprintf(text + length, sizeof text - size_t(length), "%d\n", entries[k]);
    return replace_file(progress_path, text, size_t(length));
}

// Under the lock: the file as it is now, with this game's entries put in. A
// file that cannot be read is left as it is; a damaged one is kept aside first.
static bool merge_and_write(int reached_level)
{
    std::string text;
    file_found found = read_player_file(progress_path, longest_read, text);
    if (found == file_unreadable)
        return false;
    progress_entries e = parse_progress(text);
    if (found == file_read && e.damaged && !replace_file(damaged_progress_path, text.data(), text.size()))
        return false;
    int entries[level_count + 1] = {};
    for (int k = 1; k <= e.count; k++)
        entries[k] = e.picture[k];
    entries[game.grid.level] = game.course.progress[game.grid.level];
    if (reached_level >= 1 && reached_level <= level_count && entries[reached_level] < 1)
        entries[reached_level] = 1;
    if (!write_progress_file(entries))
        return false;
    // What another game saved for its levels is known from now on.
    for (int k = 1; k <= level_count; k++)
        game.course.progress[k] = entries[k];
    return true;
}

bool save_progress(int value, int reached_level)
{
    game.course.progress[game.grid.level] = value;
    if (reached_level >= 1 && reached_level <= level_count && game.course.progress[reached_level] < 1)
        game.course.progress[reached_level] = 1;
    // Told already; memory keeps the progress until the game ends.
    if (game.course.progress_unreadable)
        return false;
    lock_player_files();
    bool saved = merge_and_write(reached_level);
    int why = errno;
    unlock_player_files();
    if (saved)
        return true;
    // The old file stays as it was and memory keeps the new values; the player
    // is told at the next click wait.
    std::fprintf(stderr, "zamianka: cannot save the progress in %s: %s\n", progress_path, std::strerror(why));
    game.course.save_failed = 1;
    return false;
}

// One line over the bottom band of the buffer.
static void draw_notice(const char *text)
{
    rectfill(game.resources.buffer, 0, notice_top, screen_w - 1, screen_h - 1, save_notice_face);
    textprintf_centre_ex(game.resources.buffer, game.resources.font_small, screen_w / 2, notice_top + 3, white_colour, -1, "%s",
                         text);
}

void show_save_notice()
{
    if (game.course.progress_unreadable == unreadable_untold) {
        game.course.progress_unreadable = unreadable_told;
        draw_notice(unreadable_notice);
        return;
    }
    if (!game.course.save_failed)
        return;
    game.course.save_failed = 0;
    draw_notice(save_notice);
}
