// The thumbnail sheet: a framed 8 x 7 grid of the level's pictures, filled as
// they are solved, the thumbnails kept in the player's folder between runs, and
// the picture counter and level name of the round screen.
#include "progress/progress.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "app/files.h"
#include "app/game_state.h"
#include "app/startup.h"
#include "facts/facts.h"
#include "pictures/pictures.h"
#include "platform/platform.h"

enum { sheet_cols = 8, sheet_rows = 7, caption_y = 28, thumb_w = 91, thumb_h = 67 };
static_assert(sheet_cols * sheet_rows == picture_count, "a slot for every picture of the series");

// A thumbnail as the sheet shows it, and the version of the file it was made from.
struct kept_thumbnail {
    bool held;
    file_stamp stamp;
    uint16_t pixels[thumb_w * thumb_h]; // row by row, as the 16-bit screen holds them
};

// The thumbnails of both sets by picture file, as thumbnails.bin keeps them:
// the line "zamianka thumbnails 1", the number of thumbnails (4 bytes), then for
// each the length of its file's name (2 bytes) and the name, the file's size and
// modification time in nanoseconds (8 bytes each), the width and height (2 bytes
// each) and the pixels (2 bytes each); last an FNV-1a hash (8 bytes) of all
// before it. Numbers are little-endian. A file that does not read exactly so,
// to the last byte, is damaged: it is left out and written anew.
static const char cache_magic[] = "zamianka thumbnails 1\n";
// Both sets' thumbnails, with room for their names.
enum { cache_limit = 2 * picture_count * (thumb_w * thumb_h * 2 + 64) + 64 };
// By set (the children's, the older players') and picture: room for all from
// the start, so that keeping more of them takes no more memory as rounds go by.
static kept_thumbnail kept[2][picture_count];
static bool kept_changed;

static uint64_t fnv1a(const unsigned char *p, size_t n)
{
    uint64_t h = 14695981039346656037ULL;
    for (size_t i = 0; i < n; i++)
        h = (h ^ p[i]) * 1099511628211ULL;
    return h;
}

// A level of each set, the first and the last.
static const int level_of_set[2] = {1, level_count};

static void forget_kept()
{
    for (auto &set : kept)
        for (kept_thumbnail &t : set)
            t.held = false;
}

// The kept thumbnail of the picture at path; null for a path of no picture.
static kept_thumbnail *kept_for(const std::string &path)
{
    for (int set = 0; set < 2; set++)
        for (int n = 1; n <= picture_count; n++)
            if (path == picture_path(level_of_set[set], n))
                return &kept[set][n - 1];
    return nullptr;
}

// Reads thumbnails.bin's text into `kept`: all of it, or nothing.
static bool parse_kept(const std::string &text)
{
    const auto *d = reinterpret_cast<const unsigned char *>(text.data());
    size_t n = text.size(), at = std::strlen(cache_magic);
    if (n < at + 4 + 8 || text.compare(0, at, cache_magic) != 0)
        return false;
    uint64_t hash = 0;
    for (int i = 0; i < 8; i++)
        hash |= uint64_t(d[n - 8 + i]) << (8 * i);
    if (hash != fnv1a(d, n - 8))
        return false;
    n -= 8;
    auto number = [&](int bytes, uint64_t &v) {
        if (n - at < size_t(bytes))
            return false;
        v = 0;
        for (int i = 0; i < bytes; i++)
            v |= uint64_t(d[at + size_t(i)]) << (8 * i);
        at += size_t(bytes);
        return true;
    };
    uint64_t count, length, size, time, w, h;
    if (!number(4, count) || count > 2 * picture_count)
        return false;
    for (uint64_t i = 0; i < count; i++) {
        if (!number(2, length) || n - at < length)
            return false;
        kept_thumbnail *t = kept_for(std::string(text, at, size_t(length)));
        at += size_t(length);
        if (!t || t->held || !number(8, size) || !number(8, time) || !number(2, w) || !number(2, h) ||
            w != thumb_w || h != thumb_h || n - at < sizeof t->pixels)
            return false;
        t->held = true;
        t->stamp.size = static_cast<long long>(size);
        t->stamp.mtime_ns = static_cast<long long>(time);
        for (uint16_t &p : t->pixels) {
            p = static_cast<uint16_t>(d[at] | d[at + 1] << 8);
            at += 2;
        }
    }
    return at == n;
}

static void load_kept()
{
    std::string text;
    forget_kept();
    if (read_small_file(thumbnails_path, cache_limit, text) && !parse_kept(text))
        forget_kept();
    kept_changed = false;
}

void keep_thumbnails()
{
    if (!kept_changed)
        return;
    std::string text = cache_magic;
    auto put = [&](int bytes, uint64_t v) {
        for (int i = 0; i < bytes; i++)
            text.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    };
    int count = 0;
    for (const auto &set : kept)
        for (const kept_thumbnail &t : set)
            count += t.held;
    text.reserve(std::strlen(cache_magic) + 12 + size_t(count) * (40 + sizeof kept[0][0].pixels));
    put(4, uint64_t(count));
    for (int set = 0; set < 2; set++)
        for (int n = 1; n <= picture_count; n++) {
            const kept_thumbnail &t = kept[set][n - 1];
            if (!t.held)
                continue;
            std::string path = picture_path(level_of_set[set], n);
            put(2, path.size());
            text += path;
            put(8, static_cast<uint64_t>(t.stamp.size));
            put(8, static_cast<uint64_t>(t.stamp.mtime_ns));
            put(2, thumb_w);
            put(2, thumb_h);
            for (uint16_t p : t.pixels)
                put(2, p);
        }
    put(8, fnv1a(reinterpret_cast<const unsigned char *>(text.data()), text.size()));
    // Only a help: without it the next rebuild reads the pictures again.
    if (!replace_file(thumbnails_path, text.data(), text.size()))
        std::fprintf(stderr, "zamianka: cannot keep the thumbnails in %s: %s\n", thumbnails_path, std::strerror(errno));
    kept_changed = false;
}

// Remembers `thumb` as the thumbnail of the file at path as it is now.
static void remember(const std::string &path, BITMAP *thumb)
{
    file_stamp stamp;
    kept_thumbnail *t = kept_for(path);
    if (!t || !stamp_of_file(path, stamp))
        return; // a stand-in for a missing file is drawn again in no time
    t->held = true;
    t->stamp = stamp;
    for (int y = 0; y < thumb_h; y++)
        std::memcpy(&t->pixels[size_t(y) * thumb_w], thumb->line[y], thumb_w * 2);
    kept_changed = true;
}

// The kept thumbnail of the picture at path when its file is as it was when
// the thumbnail was made; null when there is none such.
static const kept_thumbnail *still_kept(const std::string &path)
{
    const kept_thumbnail *t = kept_for(path);
    file_stamp stamp;
    if (!t || !t->held || !stamp_of_file(path, stamp) || !(stamp == t->stamp))
        return nullptr;
    return t;
}

static void draw_kept(const kept_thumbnail &t, BITMAP *thumb)
{
    for (int y = 0; y < thumb_h; y++)
        std::memcpy(thumb->line[y], &t.pixels[size_t(y) * thumb_w], thumb_w * 2);
}

// A thumbnail the rebuild shows: kept, or read from its file (on a reader
// thread, or here when the game has none); `ready` once it is drawn.
struct sheet_job {
    std::string path;
    BITMAP *thumb = nullptr;
    const kept_thumbnail *kept = nullptr;
    bool read = false;
    std::atomic<bool> ready{false};
};
// Threads reading thumbnails at once. Two halve the wait for photos not yet
// kept on a machine of two cores, and each may hold a large progressive
// JPEG's coefficients while it reads (some 36 MB for 12 MP).
enum { thumbnail_readers = 2 };

static BITMAP *make_thumb_bitmap()
{
    BITMAP *thumb = create_bitmap(thumb_w, thumb_h);
    if (!thumb)
        fail_and_exit("out of memory for a thumbnail");
    return thumb;
}

// Puts a thumbnail into the next slot of the sheet, moving to the next row after
// a full one.
static void put_in_slot(BITMAP *thumb)
{
    if (game.thumb_col == sheet_cols) {
        game.thumb_col = 0;
        game.thumb_row += 1;
    }
    blit(thumb, game.thumb_sheet, 0, 0, 5 + 94 * game.thumb_col, 52 + 70 * game.thumb_row, thumb_w, thumb_h);
    game.thumb_col += 1;
}

void clear_sheet_header()
{
    // Down to the lowest row of the caption, drawn with font_small at row 28.
    int bottom = caption_y + text_height(game.font_small) - 1;
    rectfill(game.thumb_sheet, 0, 0, game.thumb_sheet->w - 1, bottom, black_colour);
}

void draw_sheet_caption()
{
    // The caption names the level of the tiles in play.
    if (int level = level_of_tile_size(game.tile_size))
        textprintf_centre_ex(game.thumb_sheet, game.font_small, 400, caption_y, sheet_grid_colour, -1, "Poziom -%s",
                             facts_of_level(level).name);
}

void forget_round_thumbnail()
{
    game.thumb_col = (game.picture_no - 1) % sheet_cols;
    game.thumb_row = (game.picture_no - 1) / sheet_cols;
}

void add_thumbnail()
{
    BITMAP *sheet = game.thumb_sheet;
    BITMAP *thumb = make_thumb_bitmap();
    shrink_picture(game.picture, thumb);
    put_in_slot(thumb);
    remember(picture_path(game.level, game.picture_no), thumb);
    destroy_bitmap(thumb);

    clear_sheet_header();
    textprintf_centre_ex(sheet, game.font_large, 400, 0, sheet_title_colour, -1,
                         "Poniżej miniaturki ułożonych już obrazków");
    draw_sheet_caption();

    // Every frame and number is redrawn, so slots not yet reached always show their number.
    for (int r = 0; r < sheet_rows; r++)
        for (int c = 0; c < sheet_cols; c++) {
            int s = sheet_cols * r + c + 1;
            rect(sheet, 3 + 94 * c, 50 + 70 * r, 97 + 94 * c, 120 + 70 * r, sheet_grid_colour);
            if (s > game.picture_no)
                textprintf_centre_ex(sheet, game.font_large, 46 + 94 * c, 76 + 70 * r, sheet_grid_colour, -1, " %d", s);
        }

    if (game.picture_no < picture_count)
        textprintf_ex(game.buffer, game.font_small, 360, 6, top_label_colour, caption_background,
                      "Poziom %d/%d", game.picture_no, picture_count);
    else if (game.picture_no == picture_count)
        textprintf_ex(game.buffer, game.font_small, 360, 6, last_picture_label, caption_background,
                      "Poziom OSTATNI");
    if (game.level >= 1 && game.level <= level_count) {
        const level_facts &facts = facts_of_level(game.level);
        textprintf_centre_ex(game.buffer, game.font_small, 400, 575, screen_colour(facts.name_r, facts.name_g, facts.name_b),
                             caption_background, "%s", facts.name);
    }
}

void rebuild_thumb_sheet()
{
    load_progress();
    load_kept();
    game.thumb_col = 0;
    game.thumb_row = 0;
    int p = game.picture_no;
    if (p > 1) {
        // Kept thumbnails go through one bitmap; each one to read has its own.
        BITMAP *kept_thumb = make_thumb_bitmap();
        std::vector<sheet_job> jobs(static_cast<size_t>(p));
        std::vector<sheet_job *> to_read;
        for (int v = 1; v <= p; v++) {
            sheet_job &j = jobs[size_t(v - 1)];
            j.path = picture_path(game.level, v);
            j.kept = still_kept(j.path);
            if (j.kept) {
                j.ready = true;
            } else {
                j.thumb = make_thumb_bitmap();
                to_read.push_back(&j);
            }
        }
        std::atomic<size_t> next{0}, finished{0};
        auto read_next = [&to_read, &next, &finished] {
            for (size_t i; (i = next.fetch_add(1)) < to_read.size();) {
                to_read[i]->read = read_thumbnail(to_read[i]->path, to_read[i]->thumb);
                to_read[i]->ready = true;
                finished++;
            }
        };
        std::vector<std::thread> readers;
        if (threads_of_our_own())
            for (size_t t = 0; t < thumbnail_readers && t < to_read.size(); t++) {
                try {
                    readers.emplace_back(read_next);
                } catch (const std::system_error &) {
                    break; // the ones started read them all
                }
            }
        // Each picture's step of the progress lasts 50 ms, the reading of its
        // thumbnail included, unless the reading alone takes longer.
        auto due = std::chrono::steady_clock::now();
        for (int v = 1; v <= p; v++) {
            // The round's picture is read ahead once the thumbnails are, so that
            // no more than two large photos are read at once.
            if (finished == to_read.size())
                read_round_picture_ahead();
            sheet_job &j = jobs[size_t(v - 1)];
            if (readers.empty() && !j.ready) {
                j.read = read_thumbnail(j.path, j.thumb);
                j.ready = true;
                finished++;
            }
            // The step's rest below keeps the window alive.
            while (!j.ready)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (j.kept) {
                draw_kept(*j.kept, kept_thumb);
                put_in_slot(kept_thumb);
            } else {
                // A file that cannot be read gets its stand-in, said on stderr, here.
                if (!j.read)
                    load_thumbnail(j.path, j.thumb);
                remember(j.path, j.thumb);
                put_in_slot(j.thumb);
                destroy_bitmap(j.thumb);
                j.thumb = nullptr;
            }
            // The progress goes straight onto whatever the screen shows (the
            // menu, or the level-finished notice) and stays until the next full copy.
            textprintf_ex(screen, game.font_small, 380, 380, sheet_progress_text, 0, " %d ", v);
            rectfill(screen, 382 + 10 * v - 5 * p, 402, 390 + 10 * v - 5 * p, 408, sheet_progress_bar);
            due += std::chrono::milliseconds(50);
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
            rest_ms(int(std::max<long long>(0, left.count())));
        }
        for (std::thread &t : readers)
            t.join();
        destroy_bitmap(kept_thumb);
        keep_thumbnails();
    }
    read_round_picture_ahead();
    // The current picture's own slot: the round draws it again there and the
    // following pictures continue after it.
    game.thumb_col = (p - 1) % sheet_cols;
    game.thumb_row = (p - 1) / sheet_cols;
    game.level_changed = 0;
}
