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
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "core/files.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "pictures/pictures.h"
#include "platform/platform.h"

enum { sheet_cols = 8, sheet_rows = 7, caption_y = 28, thumb_w = 91, thumb_h = 67 };
static_assert(sheet_cols * sheet_rows == picture_count, "a slot for every picture of the series");

// A thumbnail as the sheet shows it, and the version of the file it was made from.
struct kept_thumbnail {
    bool held;
    bool read_ahead; // by the threads that read thumbnails before a sheet asks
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

// The set (0 the children's, 1 the older players') and picture number of the
// picture at path; false for a path of no picture.
static bool slot_of(const std::string &path, int &set, int &n)
{
    for (set = 0; set < 2; set++)
        for (n = 1; n <= picture_count; n++)
            if (path == picture_path(level_of_set[set], n))
                return true;
    return false;
}

// The kept thumbnail of the picture at path; null for a path of no picture.
static kept_thumbnail *kept_for(const std::string &path)
{
    int set, n;
    return slot_of(path, set, n) ? &kept[set][n - 1] : nullptr;
}

// Reads thumbnails.bin's text, handing each thumbnail to take(set, n, stamp,
// pixels), the pixels as the file stores them; true when all of it reads.
template <class take_thumbnail> static bool parse_kept(const std::string &text, take_thumbnail take)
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
    bool seen[2][picture_count] = {};
    uint64_t count, length, size, time, w, h;
    if (!number(4, count) || count > 2 * picture_count)
        return false;
    for (uint64_t i = 0; i < count; i++) {
        if (!number(2, length) || n - at < length)
            return false;
        int set, p;
        bool known = slot_of(std::string(text, at, size_t(length)), set, p);
        at += size_t(length);
        if (!known || seen[set][p - 1] || !number(8, size) || !number(8, time) || !number(2, w) || !number(2, h) ||
            w != thumb_w || h != thumb_h || n - at < thumb_w * thumb_h * 2)
            return false;
        seen[set][p - 1] = true;
        file_stamp stamp;
        stamp.size = static_cast<long long>(size);
        stamp.mtime_ns = static_cast<long long>(time);
        take(set, p, stamp, d + at);
        at += thumb_w * thumb_h * 2;
    }
    return at == n;
}

// Holds a thumbnail as thumbnails.bin stores its pixels.
static void hold_stored(kept_thumbnail &t, const file_stamp &stamp, const unsigned char *pixels)
{
    t.held = true;
    t.read_ahead = false;
    t.stamp = stamp;
    for (size_t i = 0; i < thumb_w * thumb_h; i++)
        t.pixels[i] = static_cast<uint16_t>(pixels[2 * i] | pixels[2 * i + 1] << 8);
}

// Holds the thumbnail drawn in `thumb`.
static void hold_drawn(kept_thumbnail &t, const file_stamp &stamp, BITMAP *thumb, bool read_ahead)
{
    t.held = true;
    t.read_ahead = read_ahead;
    t.stamp = stamp;
    for (int y = 0; y < thumb_h; y++)
        std::memcpy(&t.pixels[size_t(y) * thumb_w], thumb->line[y], thumb_w * 2);
}

// Over `kept`, kept_changed and kept_read: the threads that read thumbnails
// ahead put theirs there. (The rebuild runs with no reading ahead.)
static std::mutex kept_lock;
// Whether thumbnails.bin has been read into `kept` in this run.
static bool kept_read;

// The text of thumbnails.bin; empty when there is none.
static std::string kept_text()
{
    std::string text;
    read_small_file(thumbnails_path, cache_limit, text);
    return text;
}

// Takes from thumbnails.bin's text (as another game in the folder, or an
// earlier run, wrote it) the thumbnails that `kept` lacks, or holds of another
// version of their file than the one there now; marks `kept` changed unless the
// text holds every thumbnail that `kept` holds as it holds it. A damaged text
// gives nothing. Under kept_lock.
static void take_kept_from(const std::string &text)
{
    bool same[2][picture_count] = {};
    auto nothing = [](int, int, const file_stamp &, const unsigned char *) {};
    if (parse_kept(text, nothing))
        parse_kept(text, [&same](int set, int n, const file_stamp &stamp, const unsigned char *pixels) {
            kept_thumbnail &t = kept[set][n - 1];
            file_stamp now;
            if (t.held && !(t.stamp == stamp) &&
                (!stamp_of_file(picture_path(level_of_set[set], n), now) || !(now == stamp)))
                return; // this game's is as good
            if (!(t.held && t.stamp == stamp))
                hold_stored(t, stamp, pixels);
            same[set][n - 1] = true;
        });
    for (int set = 0; set < 2; set++)
        for (int n = 0; n < picture_count; n++)
            if (kept[set][n].held && !same[set][n])
                kept_changed = true;
}

// Threads reading thumbnails at once. Two halve the wait for photos not yet
// kept on a machine of two cores, and each may hold a large photo's file
// while it reads (some 22 MB for a 12 MP PNG).
enum { thumbnail_readers = 2 };

// Thumbnails read before a sheet asks for them: while the menu or a round is
// shown, threads that give way to the game read those of every level's sheet
// whose files neither `kept` nor thumbnails.bin holds as they are now, into
// `kept`, for the next rebuild to find ready.
struct early_reading {
    // Set by the game thread before the reading starts: the pictures to read, in turn.
    std::vector<std::pair<int, int>> wanted;
    std::atomic<size_t> next{0}; // of `wanted`
    BITMAP *thumbs[thumbnail_readers] = {}; // each reader's own, made by the game thread
    std::atomic<bool> stop{false}, under_way{false};
    std::thread thread; // the first reader, which ends after the others
    // At the process's exit the reading stops and its thread ends before anything goes.
    ~early_reading()
    {
        stop = true;
        if (thread.joinable())
            thread.join();
    }
};
static early_reading early;

void stop_reading_thumbnails_ahead()
{
    if (early.thread.joinable()) {
        early.stop = true;
        early.thread.join();
    }
    early.stop = false;
}

bool reading_thumbnails_ahead()
{
    return early.under_way;
}

static void read_early_thumbnails(BITMAP *thumb)
{
    for (size_t i; !early.stop && (i = early.next.fetch_add(1)) < early.wanted.size();) {
        auto [set, n] = early.wanted[i];
        std::string path = picture_path(level_of_set[set], n);
        file_stamp now;
        if (!stamp_of_file(path, now))
            continue; // a missing file's stand-in is drawn in no time
        {
            std::lock_guard<std::mutex> hold(kept_lock);
            const kept_thumbnail &t = kept[set][n - 1];
            if (t.held && t.stamp == now)
                continue;
        }
        // A file that cannot be read is left for the rebuild, which says so.
        if (!read_thumbnail(path, thumb, &early.stop))
            continue;
        std::lock_guard<std::mutex> hold(kept_lock);
        hold_drawn(kept[set][n - 1], now, thumb, true);
        kept_changed = true;
    }
}

static void read_early()
{
    give_way_to_the_game();
    // What thumbnails.bin holds, before the first rebuild has read it.
    bool read_already;
    {
        std::lock_guard<std::mutex> hold(kept_lock);
        read_already = kept_read;
    }
    if (!read_already) {
        std::string text = kept_text();
        std::lock_guard<std::mutex> hold(kept_lock);
        take_kept_from(text);
        kept_read = true;
    }
    std::vector<std::thread> others;
    for (int t = 1; t < thumbnail_readers; t++)
        try {
            others.emplace_back([t] {
                give_way_to_the_game();
                read_early_thumbnails(early.thumbs[t]);
            });
        } catch (const std::system_error &) {
            break; // the ones started read them all
        }
    read_early_thumbnails(early.thumbs[0]);
    for (std::thread &t : others)
        t.join();
    early.under_way = false;
}

void read_thumbnails_ahead()
{
    stop_reading_thumbnails_ahead();
    if (!threads_of_our_own())
        return; // each rebuild reads what it needs
    // Each level's sheet shows its pictures up to the one reached.
    int reached[level_count + 1];
    read_reached_pictures(reached);
    int last[2] = {0, 0};
    for (int level = 1; level <= level_count; level++) {
        int set = &picture_set_of_level(level) == &picture_set_of_level(level_of_set[0]) ? 0 : 1;
        if (reached[level] > 1)
            last[set] = std::max(last[set], std::min(reached[level], int(picture_count)));
    }
    // The set of the level the menu offers first goes first.
    int first = &picture_set_of_level(menu_default_level) == &picture_set_of_level(level_of_set[0]) ? 0 : 1;
    early.wanted.clear();
    for (int set : {first, 1 - first})
        for (int n = 1; n <= last[set]; n++)
            early.wanted.emplace_back(set, n);
    if (early.wanted.empty())
        return;
    early.next = 0;
    for (BITMAP *&thumb : early.thumbs)
        if (!thumb && !(thumb = create_bitmap(thumb_w, thumb_h)))
            return; // the rebuild reads them
    early.under_way = true;
    try {
        early.thread = std::thread(read_early);
    } catch (const std::system_error &) {
        early.under_way = false; // no thread to be had: the rebuild reads them
    }
}

// Reads thumbnails.bin into `kept`, which keeps besides only what was read
// ahead from files still as they were then.
static void load_kept()
{
    std::string text = kept_text();
    std::lock_guard<std::mutex> hold(kept_lock);
    for (int set = 0; set < 2; set++)
        for (int n = 1; n <= picture_count; n++) {
            kept_thumbnail &t = kept[set][n - 1];
            file_stamp now;
            if (t.held && !(t.read_ahead && stamp_of_file(picture_path(level_of_set[set], n), now) && now == t.stamp))
                t.held = false;
        }
    kept_changed = false;
    take_kept_from(text);
    kept_read = true;
}

void keep_thumbnails()
{
    std::lock_guard<std::mutex> hold(kept_lock);
    if (!kept_changed)
        return;
    // Read, joined and replaced under the lock of the player's files, so that
    // two games in one folder keep each other's thumbnails.
    lock_player_files();
    take_kept_from(kept_text());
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
    bool kept_them = replace_file(thumbnails_path, text.data(), text.size());
    int why = errno;
    unlock_player_files();
    if (!kept_them)
        std::fprintf(stderr, "zamianka: cannot keep the thumbnails in %s: %s\n", thumbnails_path, std::strerror(why));
    kept_changed = false;
}

// Remembers `thumb` as the thumbnail of the file at path as it is now.
static void remember(const std::string &path, BITMAP *thumb)
{
    file_stamp stamp;
    kept_thumbnail *t = kept_for(path);
    if (!t || !stamp_of_file(path, stamp))
        return; // a stand-in for a missing file is drawn again in no time
    std::lock_guard<std::mutex> hold(kept_lock);
    hold_drawn(*t, stamp, thumb, false);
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

// Why a sheet could not be drawn: no memory for a thumbnail's bitmap.
static const char thumbnail_out_of_memory[] = "out of memory for a thumbnail";

static BITMAP *make_thumb_bitmap()
{
    return create_bitmap(thumb_w, thumb_h);
}

static void destroy_thumbs(std::vector<sheet_job> &jobs)
{
    for (sheet_job &j : jobs)
        if (j.thumb)
            destroy_bitmap(j.thumb);
}

// Puts a thumbnail into the next slot of the sheet, moving to the next row after
// a full one.
static void put_in_slot(BITMAP *thumb)
{
    if (game.course.thumb_col == sheet_cols) {
        game.course.thumb_col = 0;
        game.course.thumb_row += 1;
    }
    blit(thumb, game.resources.thumb_sheet, 0, 0, 5 + 94 * game.course.thumb_col, 52 + 70 * game.course.thumb_row, thumb_w, thumb_h);
    game.course.thumb_col += 1;
}

void clear_sheet_header()
{
    // Down to the lowest row of the caption, drawn with font_small at row 28.
    int bottom = caption_y + text_height(game.resources.font_small) - 1;
    rectfill(game.resources.thumb_sheet, 0, 0, game.resources.thumb_sheet->w - 1, bottom, black_colour);
}

void draw_sheet_caption()
{
    // The caption names the level of the tiles in play.
    if (int level = level_of_tile_size(game.grid.tile_size))
        textprintf_centre_ex(game.resources.thumb_sheet, game.resources.font_small, 400, caption_y, sheet_grid_colour, -1, "Poziom -%s",
                             facts_of_level(level).name);
}

void forget_round_thumbnail()
{
    game.course.thumb_col = (game.course.picture_no - 1) % sheet_cols;
    game.course.thumb_row = (game.course.picture_no - 1) / sheet_cols;
}

bool add_thumbnail(std::string &reason)
{
    BITMAP *sheet = game.resources.thumb_sheet;
    BITMAP *thumb = make_thumb_bitmap();
    if (!thumb) {
        reason = thumbnail_out_of_memory;
        return false;
    }
    shrink_picture(game.resources.picture, thumb);
    put_in_slot(thumb);
    remember(picture_path(game.grid.level, game.course.picture_no), thumb);
    destroy_bitmap(thumb);

    clear_sheet_header();
    textprintf_centre_ex(sheet, game.resources.font_large, 400, 0, sheet_title_colour, -1,
                         "Poniżej miniaturki ułożonych już obrazków");
    draw_sheet_caption();

    // Every frame and number is redrawn, so slots not yet reached always show their number.
    for (int r = 0; r < sheet_rows; r++)
        for (int c = 0; c < sheet_cols; c++) {
            int s = sheet_cols * r + c + 1;
            rect(sheet, 3 + 94 * c, 50 + 70 * r, 97 + 94 * c, 120 + 70 * r, sheet_grid_colour);
            if (s > game.course.picture_no)
                textprintf_centre_ex(sheet, game.resources.font_large, 46 + 94 * c, 76 + 70 * r, sheet_grid_colour, -1, " %d", s);
        }

    if (game.course.picture_no < picture_count)
        textprintf_ex(game.resources.buffer, game.resources.font_small, 360, 6, top_label_colour, caption_background,
                      "Poziom %d/%d", game.course.picture_no, picture_count);
    else if (game.course.picture_no == picture_count)
        textprintf_ex(game.resources.buffer, game.resources.font_small, 360, 6, last_picture_label, caption_background,
                      "Poziom OSTATNI");
    if (game.grid.level >= 1 && game.grid.level <= level_count) {
        const level_facts &facts = facts_of_level(game.grid.level);
        textprintf_centre_ex(game.resources.buffer, game.resources.font_small, 400, 575, screen_colour(facts.name_r, facts.name_g, facts.name_b),
                             caption_background, "%s", facts.name);
    }
    return true;
}

bool rebuild_thumb_sheet(std::string &reason)
{
    // What the early reading has read so far is taken; the rest is read here.
    stop_reading_thumbnails_ahead();
    load_progress();
    load_kept();
    game.course.thumb_col = 0;
    game.course.thumb_row = 0;
    int p = game.course.picture_no;
    if (p > 1) {
        // Kept thumbnails go through one bitmap; each one to read has its own.
        BITMAP *kept_thumb = make_thumb_bitmap();
        if (!kept_thumb) {
            reason = thumbnail_out_of_memory;
            return false;
        }
        std::vector<sheet_job> jobs(static_cast<size_t>(p));
        std::vector<sheet_job *> to_read;
        bool stand_in_failed = false;
        for (int v = 1; v <= p; v++) {
            sheet_job &j = jobs[size_t(v - 1)];
            j.path = picture_path(game.grid.level, v);
            j.kept = still_kept(j.path);
            if (j.kept) {
                j.ready = true;
            } else {
                j.thumb = make_thumb_bitmap();
                if (!j.thumb) {
                    destroy_thumbs(jobs);
                    destroy_bitmap(kept_thumb);
                    reason = thumbnail_out_of_memory;
                    return false;
                }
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
                if (!j.read && !load_thumbnail(j.path, j.thumb)) {
                    stand_in_failed = true;
                    break;
                }
                remember(j.path, j.thumb);
                put_in_slot(j.thumb);
                destroy_bitmap(j.thumb);
                j.thumb = nullptr;
            }
            // The progress goes straight onto whatever the screen shows (the
            // menu, or the level-finished notice) and stays until the next full copy.
            textprintf_ex(screen, game.resources.font_small, 380, 380, sheet_progress_text, 0, " %d ", v);
            rectfill(screen, 382 + 10 * v - 5 * p, 402, 390 + 10 * v - 5 * p, 408, sheet_progress_bar);
            due += std::chrono::milliseconds(50);
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
            rest_ms(int(std::max<long long>(0, left.count())));
        }
        for (std::thread &t : readers)
            t.join();
        destroy_bitmap(kept_thumb);
        destroy_thumbs(jobs);
        if (stand_in_failed) {
            reason = picture_out_of_memory;
            return false;
        }
        keep_thumbnails();
    }
    read_round_picture_ahead();
    // The current picture's own slot: the round draws it again there and the
    // following pictures continue after it.
    game.course.thumb_col = (p - 1) % sheet_cols;
    game.course.thumb_row = (p - 1) / sheet_cols;
    game.course.level_changed = 0;
    return true;
}
