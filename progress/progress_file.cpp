// data.txt: the picture reached at each level, the only thing kept between runs.
#include "progress/progress.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "app/game_state.h"

static const char progress_path[] = "data.txt";

enum { last_picture = 56 };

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
        for (int k = 1; k <= 5 && read_number(f, value); k++)
            // The game never writes such a value: the level starts again at picture 1.
            game.progress[k] = value < 0 || value > last_picture ? 0 : value;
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

// Makes the rename itself survive a power cut.
static void sync_directory()
{
    int dir = open(".", O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

// Creates a temporary file of its own beside data.txt: never one that exists
// already (a leftover, another game's, or a planted link), so that two games in
// one folder never write or rename each other's. Fills `name`; -1 when none can be made.
static int create_temp_file(char (&name)[64])
{
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; attempt++) {
        std::snprintf(name, sizeof name, "%s.%ld.%u.tmp", progress_path, long(getpid()), serial++);
        int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

static bool write_all(int fd, const char *text, size_t length)
{
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0) {
            text += n;
            length -= size_t(n);
        }
    }
    return true;
}

// Writes the five entries to a temporary file, flushed to the disk, and renames
// it over data.txt, so that the file on disk is always either the old one or the
// new one; errno tells why when it fails.
static bool write_progress_file()
{
    char text[64];
    int length = 0;
    for (int k = 1; k <= 5; k++)
        length += std::snprintf(text + length, sizeof text - size_t(length), "%d\n", game.progress[k]);
    char temp[64];
    int fd = create_temp_file(temp);
    if (fd < 0)
        return false;
    bool saved = write_all(fd, text, size_t(length)) && fsync(fd) == 0;
    int why = errno;
    if (close(fd) != 0 && saved) {
        saved = false;
        why = errno;
    }
    if (saved && std::rename(temp, progress_path) != 0) {
        saved = false;
        why = errno;
    }
    if (!saved) {
        unlink(temp);
        errno = why;
        return false;
    }
    sync_directory();
    return true;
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
