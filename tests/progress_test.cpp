// The progress file, the thumbnail sheet, picture completion and the level advance,
// each test in its own temporary directory with small fixture pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <jpgalleg.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/files.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "fake_audio.h"
#include "harness.h"
#include "pictures/pictures.h"
#include "pixels.h"
#include "progress/progress.h"
#include "screens/screens.h"

namespace fs = std::filesystem;

// data.txt holding `text`, or no data.txt when there is none.
static void put_data_file(const char *text)
{
    fs::remove("data.txt");
    if (text)
        write_text_file("data.txt", text);
}

// Fixture picture n of a set: its own colours, with a top-left quadrant that
// shows whether a thumbnail is placed and scaled the right way round.
static void make_picture(const std::string &path, int set, int n)
{
    BITMAP *b = create_bitmap(screen_w, screen_h);
    clear_to_color(b, makecol(n * 4, set * 120, 255 - n * 4));
    rectfill(b, 0, 0, 399, 299, makecol(255, 255 - n * 4, n * 4));
    save_jpg(path.c_str(), b, nullptr);
    destroy_bitmap(b);
}

// The picture at path as the game loads it, leaving the game's own picture as it was.
static BITMAP *loaded_picture(const std::string &path)
{
    BITMAP *kept = game.resources.picture;
    game.resources.picture = nullptr;
    load_picture(path);
    BITMAP *loaded = game.resources.picture;
    game.resources.picture = kept;
    return loaded;
}

// How a thumbnail was made: by the rebuild, from the file; by the round, from the picture it loaded.
enum class made_by { rebuild, round };

// Picture n of the level's set as a 91 x 67 thumbnail, made as `maker` makes it.
static BITMAP *reference_thumbnail(int level, int n, made_by maker)
{
    BITMAP *thumb = create_bitmap(91, 67);
    if (maker == made_by::rebuild) {
        load_thumbnail(picture_path(level, n), thumb);
    } else {
        BITMAP *picture = loaded_picture(picture_path(level, n));
        shrink_picture(picture, thumb);
        destroy_bitmap(picture);
    }
    return thumb;
}

// Slots count from 1, eight to a row, with a step of 94 across and 70 down. Slot 9 gives 8 % 8 = 0
// and 8 / 8 = 1, so it starts at (5, 122); slot 56, the last, starts at (663, 472).
static int slot_x(int s) { return 5 + 94 * ((s - 1) % 8); }
static int slot_y(int s) { return 52 + 70 * ((s - 1) / 8); }

static testing::AssertionResult slot_holds_picture(int level, int s, int n, made_by maker = made_by::rebuild)
{
    BITMAP *thumb = reference_thumbnail(level, n, maker);
    auto same = same_pixels(game.resources.thumb_sheet, slot_x(s), slot_y(s), thumb, 0, 0, 91, 67);
    destroy_bitmap(thumb);
    return same << " (slot " << s << ", picture " << n << ")";
}

static int rgb(const int c[3]) { return makecol(c[0], c[1], c[2]); }

// Blacks out the box of a text centred on `centre`, as textout_centre_ex places it.
static void clear_text_box(BITMAP *b, FONT *f, int centre, int y, const char *text)
{
    int w = text_length(f, text);
    rectfill(b, centre - w / 2, y, centre - w / 2 + w - 1, y + text_height(f) - 1, 0);
}

class progress : public testing::Test {
protected:
    // Both picture sets, made once and linked into every test's directory.
    static void SetUpTestSuite()
    {
        harness_start();
        pictures = harness_make_temp_dir("pictures");
        fs::create_directory(pictures / "bajki");
        fs::create_directory(pictures / "grafika");
        for (int n = 1; n <= picture_count; n++) {
            make_picture((pictures / picture_path(1, n)).string(), 1, n);
            make_picture((pictures / picture_path(3, n)).string(), 2, n);
        }
    }
    static void TearDownTestSuite() { harness_remove_temp_dir(pictures); }

    void SetUp() override
    {
        harness_load_game(); // fonts and images from the build folder
        stream_calls().clear();
        clear_to_color(screen, 0);
        harness_enter_temp_dir(pictures);
    }
    void TearDown() override
    {
        harness_stop_ticks();
        harness_leave_temp_dir();
        harness_unload_game();
    }

    static inline fs::path pictures;
};

TEST_F(progress, reads_whitespace_separated_numbers_up_to_the_first_unreadable_one)
{
    struct row { const char *name; const char *file; int expect[5]; };
    // Before each read the entries hold 11..15, so a kept entry shows.
    const row rows[] = {
        {"LF line ends", "2\n3\n4\n5\n6\n", {2, 3, 4, 5, 6}},
        {"CR LF line ends", "2\r\n3\r\n4\r\n5\r\n6\r\n", {2, 3, 4, 5, 6}},
        {"extra whitespace", "  2 \t3\n\n\n 4\r\n5    6", {2, 3, 4, 5, 6}},
        {"text after the fifth number", "2\n3\n4\n5\n6\nabc\n", {2, 3, 4, 5, 6}},
        {"signs and leading zeros", "+2\n-0\n007\n5\n6\n", {2, 0, 7, 5, 6}},
        {"three numbers", "2\n3\n4\n", {2, 3, 4, 14, 15}},
        {"a word in second place", "2\nabc\n4\n5\n6\n", {2, 12, 13, 14, 15}},
        {"a number glued to a word", "2\n3abc\n4\n5\n6\n", {2, 3, 13, 14, 15}},
        {"a number glued to the next", "2\n3-4\n5\n6\n", {2, 3, 0, 5, 6}},
        {"a sign without digits", "2\n- 3\n4\n5\n6\n", {2, 12, 13, 14, 15}},
        {"one past the 32-bit range", "2\n2147483648\n4\n5\n6\n", {2, 12, 13, 14, 15}},
        {"below the 32-bit range", "2\n-2147483649\n4\n5\n6\n", {2, 12, 13, 14, 15}},
        {"2^32 + 3, not wrapped to 3", "2\n3\n4294967299\n5\n6\n", {2, 3, 13, 14, 15}},
        {"forty digits", "9999999999999999999999999999999999999999\n3\n4\n5\n6\n", {11, 12, 13, 14, 15}},
        {"missing file", nullptr, {11, 12, 13, 14, 15}},
        {"empty file", "", {11, 12, 13, 14, 15}},
        {"a byte order mark first", "\xEF\xBB\xBF" "2\r\n3\r\n4\r\n5\r\n6\r\n", {2, 3, 4, 5, 6}},
        {"out of range values read as 0", "-1\n57\n56\n-2147483648\n2147483647\n", {0, 0, 56, 0, 0}},
    };
    game.grid.level = 1;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        put_data_file(r.file);
        for (int k = 1; k <= 5; k++)
            game.course.progress[k] = 10 + k;
        load_progress();
        for (int k = 1; k <= 5; k++)
            EXPECT_EQ(game.course.progress[k], r.expect[k - 1]) << "entry " << k;
        // Reading never creates or changes the file.
        auto after = read_text_file("data.txt");
        if (r.file)
            EXPECT_EQ(after, std::string(r.file));
        else
            EXPECT_FALSE(after);
    }

    // A folder or a pipe with nobody writing in the file's place is something
    // that cannot be read, found without waiting: the entries stay and the game
    // marks its progress unreadable. Of a long file its first numbers are read.
    // (make: null, or why this system cannot make it)
    struct odd { const char *name; std::function<const char *()> make; int expect[5]; bool unreadable; };
    const odd odd_files[] = {
        {"a folder", [] { return fs::create_directory("data.txt"), (const char *)nullptr; }, {11, 12, 13, 14, 15}, true},
        {"a pipe", [] { return harness_make_pipe("data.txt"); }, {11, 12, 13, 14, 15}, true},
        {"a megabyte after the numbers",
         [] { return write_text_file("data.txt", "2\n3\n4\n5\n6\n" + std::string(1 << 20, 'x')), (const char *)nullptr; },
         {2, 3, 4, 5, 6}, false},
    };
    for (const odd &o : odd_files) {
        SCOPED_TRACE(o.name);
        fs::remove_all("data.txt");
        if (const char *why_not = o.make()) {
            std::printf("%s: not tried, %s\n", o.name, why_not);
            continue;
        }
        for (int k = 1; k <= 5; k++)
            game.course.progress[k] = 10 + k;
        game.course.progress_unreadable = 0;
        load_progress();
        for (int k = 1; k <= 5; k++)
            EXPECT_EQ(game.course.progress[k], o.expect[k - 1]) << "entry " << k;
        EXPECT_EQ(game.course.progress_unreadable != 0, o.unreadable);
    }
    game.course.progress_unreadable = 0;
    fs::remove_all("data.txt");
}

TEST_F(progress, save_replaces_the_file_with_five_plain_lines)
{
    struct row {
        const char *name;
        const char *file_before;
        int memory[5];
        int level, value;
        const char *file_after;
        bool damaged;
    };
    const row rows[] = {
        {"first save, no file", nullptr, {0, 0, 0, 0, 0}, 1, 2, "2\n0\n0\n0\n0\n", false},
        {"other levels as the file holds them, not as memory", "56\n56\n56\n56\n56\n", {7, 0, 31, 1, 56}, 3, 32,
         "56\n56\n32\n56\n56\n", false},
        {"written by hand on one line", "9 8 7 6 5", {7, 0, 31, 1, 56}, 2, 9, "9\n9\n7\n6\n5\n", false},
        {"longer file replaced, not appended to", "9\n8\n7\n6\n5\nmore text\n", {7, 0, 31, 1, 56}, 3, 32,
         "9\n8\n32\n6\n5\n", true},
        {"an entry out of range read as 0", "9\n99\n7\n6\n5\n", {7, 0, 31, 1, 56}, 1, 10, "10\n0\n7\n6\n5\n",
         true},
        {"a short file", "9\n8\n", {7, 0, 31, 1, 56}, 4, 3, "9\n8\n0\n3\n0\n", true},
        {"last level", "0\n0\n0\n0\n56\n", {0, 0, 0, 0, 56}, 5, 1, "0\n0\n0\n0\n1\n", false},
        {"an empty file", "", {0, 3, 0, 0, 0}, 1, 2, "2\n0\n0\n0\n0\n", false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        put_data_file(r.file_before);
        for (int k = 1; k <= 5; k++)
            game.course.progress[k] = r.memory[k - 1];
        game.grid.level = r.level;
        fs::remove("data.txt.damaged");
        save_progress(r.value);
        EXPECT_EQ(game.course.progress[r.level], r.value);
        EXPECT_EQ(read_text_file("data.txt"), std::string(r.file_after));
        EXPECT_FALSE(fs::exists("data.txt.tmp"));
        // A file the game would not have written is kept aside as it was.
        if (r.damaged)
            EXPECT_EQ(read_text_file("data.txt.damaged"), std::string(r.file_before));
        else
            EXPECT_FALSE(fs::exists("data.txt.damaged"));

        // What was saved is what the next run reads.
        int saved[6];
        std::copy(game.course.progress, game.course.progress + 6, saved);
        std::fill(game.course.progress, game.course.progress + 6, 0);
        load_progress();
        for (int k = 1; k <= 5; k++)
            EXPECT_EQ(game.course.progress[k], saved[k]) << "entry " << k;
    }
}

// Names in the working folder that begin with "data.txt", but for data.txt itself.
static std::vector<std::string> temporary_files()
{
    // Searching backwards from position 0 can match only at the very start, so rfind(...) == 0
    // means "begins with". The directory's order is unspecified, which is no matter to tests that
    // expect no name or a single one.
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator("."))
        if (std::string name = entry.path().filename().string(); name.rfind("data.txt", 0) == 0 && name != "data.txt")
            names.push_back(name);
    return names;
}

TEST_F(progress, failed_save_keeps_the_old_file_whole_and_says_so)
{
    struct row {
        const char *name;
        void (*block)();
        void (*unblock)();
        bool old_file;
        bool root_can_write;
        bool limits_size = false;
    };
    const row rows[] = {
        {"data.txt is a directory",
         [] {
             fs::remove("data.txt");
             fs::create_directory("data.txt");
             write_text_file("data.txt/keep", "x");
         },
         [] { fs::remove_all("data.txt"); }, false, false},
        {"disk full", [] { harness_limit_file_size(4); }, [] { harness_limit_file_size(0); }, true, false, true},
        {"folder not writable", [] { fs::permissions(".", fs::perms(0555)); },
         [] { fs::permissions(".", fs::perms(0755)); }, true, true},
    };
    const std::string old_file = "5\n6\n7\n8\n9\n";
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const char *why_not = r.root_can_write ? harness_rights_ignored()
                              : r.limits_size  ? harness_limit_file_size(0)
                                               : nullptr;
        if (why_not) {
            std::printf("%s: not tried, %s\n", r.name, why_not);
            continue;
        }
        write_text_file("data.txt", old_file);
        game.grid.level = 2;
        load_progress();
        game.course.save_failed = 0;
        r.block();
        std::string err = harness_stderr_of([] { save_progress(10); });
        r.unblock();
        EXPECT_EQ(err.rfind("zamianka: cannot save the progress in data.txt: ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(game.course.save_failed, 1);
        EXPECT_EQ(game.course.progress[2], 10); // memory keeps the new value
        EXPECT_TRUE(temporary_files().empty());
        if (r.old_file) {
            EXPECT_EQ(read_text_file("data.txt"), old_file);
            load_progress();
            EXPECT_EQ(game.course.progress[2], 6); // until the old file is read back
        }
        fs::remove_all("data.txt");
    }
    EXPECT_EQ(game.course.save_failed, 1);
}

// What another game or another user left beside data.txt, or planted there, is
// neither followed nor in the way: the save writes a temporary file of its own.
TEST_F(progress, leftovers_beside_the_file_neither_stop_nor_steer_the_save)
{
    // (plant: false where this system cannot make it)
    struct row { const char *name; bool (*plant)(); };
    const row rows[] = {
        {"a leftover data.txt.tmp directory", [] { return fs::create_directory("data.txt.tmp"); }},
        {"a data.txt.tmp link to another file",
         [] {
             write_text_file("elsewhere", "keep\n");
             std::error_code no_links; // none under wine
             fs::create_symlink("elsewhere", "data.txt.tmp", no_links);
             return !no_links;
         }},
        {"a data.txt.tmp of another user",
         [] {
             write_text_file("data.txt.tmp", "theirs\n");
             fs::permissions("data.txt.tmp", fs::perms(0400));
             if (!harness_no_other_user() && !harness_give_away("data.txt.tmp"))
                 std::perror("chown");
             return true;
         }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        write_text_file("data.txt", "5\n6\n7\n8\n9\n");
        if (!r.plant()) {
            std::printf("%s: not tried, no link can be made here\n", r.name);
            fs::remove("elsewhere");
            continue;
        }
        game.grid.level = 3;
        load_progress();
        game.course.save_failed = 0;
        EXPECT_EQ(harness_stderr_of([] { save_progress(8); }), "");
        EXPECT_EQ(game.course.save_failed, 0);
        EXPECT_EQ(read_text_file("data.txt"), std::string("5\n6\n8\n8\n9\n"));
        EXPECT_EQ(temporary_files(), std::vector<std::string>{"data.txt.tmp"});
        if (fs::exists("elsewhere")) {
            EXPECT_EQ(read_text_file("elsewhere"), std::string("keep\n"));
        }
        fs::permissions("data.txt.tmp", fs::perms::owner_all); // Windows removes no read-only file
        fs::remove_all("data.txt.tmp");
        fs::remove("elsewhere");
    }
}

// Two games saving in one folder at the same time: every save lands whole.
TEST_F(progress, two_games_in_one_folder_never_lose_each_others_saves)
{
    write_text_file("data.txt", "0\n0\n0\n0\n0\n");
    long other;
    bool in_other = harness_start_other_game(other);
    game.grid.level = in_other ? 1 : 2;
    for (int k = 0; k < 300; k++) {
        save_progress(k % 56 + 1);
        std::optional<std::string> now = read_text_file("data.txt");
        if (!now || std::count(now->begin(), now->end(), '\n') != 5)
            game.course.save_failed = 1;
    }
    if (in_other)
        std::_Exit(game.course.save_failed);
    EXPECT_EQ(harness_wait_other_game(other), 0) << "the other game lost a save";
    EXPECT_EQ(game.course.save_failed, 0);
    EXPECT_TRUE(temporary_files().empty());
    // Each save changed its own level alone: both games' last saves are there.
    EXPECT_EQ(read_text_file("data.txt"), std::string("20\n20\n0\n0\n0\n"));
}

// Game A plays level 1 and game B level 2 in one folder, both started from
// `5 5 0 0 0`: B solves a picture, then A does; both pictures are kept. A's
// level advance then reaches level 2 without lowering B's entry.
TEST_F(progress, two_games_each_keep_the_picture_solved_at_their_own_level)
{
    write_text_file("data.txt", "5\n5\n0\n0\n0\n");
    game.grid.level = 1;
    load_progress();
    long b;
    if (harness_start_other_game(b)) {
        game.grid.level = 2;
        load_progress();
        std::_Exit(save_solved_picture() ? 0 : 1);
    }
    ASSERT_EQ(harness_wait_other_game(b), 0);
    EXPECT_EQ(read_text_file("data.txt"), std::string("5\n6\n0\n0\n0\n"));
    EXPECT_TRUE(save_solved_picture());
    EXPECT_EQ(read_text_file("data.txt"), std::string("6\n6\n0\n0\n0\n"));

    game.course.picture_no = picture_count;
    EXPECT_TRUE(save_solved_picture());
    EXPECT_EQ(read_text_file("data.txt"), std::string("1\n6\n0\n0\n0\n"));
    EXPECT_EQ(game.course.progress[2], 6); // the next level goes on where B left it
}

// A data.txt that is there but cannot be read is not a new player's: the game
// writes nothing over it, deletes no board, says so on stderr and once on the
// screen, and plays on without saving. Tried as an unprivileged user (root
// reads any file), in a process of its own that reports what it saw.
TEST_F(progress, unreadable_progress_is_never_overwritten)
{
    struct row { const char *name; void (*make)(); bool as_nobody; };
    const row rows[] = {
        {"a folder in its place", [] { fs::create_directory("data.txt"); }, false},
        {"mode 000", [] {
             write_text_file("data.txt", "30\n12\n0\n0\n0\n");
             fs::permissions("data.txt", fs::perms::none);
         }, true},
        {"another user's file", [] {
             write_text_file("data.txt", "30\n12\n0\n0\n0\n");
             fs::permissions("data.txt", fs::perms(0600));
         }, true},
    };
    const std::string board = "zamianka board 1\nlevel 1\npicture 30\nmoves 7\ntiles\n"
                              "2 1 3 4\n5 6 7 8\n9 10 11 12\n";
    // Bits of the child's exit status: what went wrong.
    enum { read_as_progress = 1, saved = 2, board_touched = 4, no_notice = 8, told_twice = 16 };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        if (const char *why_not = r.as_nobody ? harness_no_other_user() : nullptr) {
            std::printf("%s: not tried, %s\n", r.name, why_not);
            continue;
        }
        fs::remove_all("data.txt");
        r.make();
        write_text_file("board.txt", board);
        std::string before = fs::is_directory("data.txt") ? "" : *read_text_file("data.txt");
        if (r.as_nobody) {
            // The unprivileged game must be able to write in the folder.
            fs::permissions(".", fs::perms::all);
            ASSERT_TRUE(harness_give_away("board.txt"));
        }
        std::string err = harness_stderr_of([&] {
            long child;
            if (harness_start_other_game(child)) {
                if (r.as_nobody && !harness_become_nobody())
                    std::_Exit(127);
                int wrong = 0;
                game.grid.level = 1;
                game.grid.tile_size = 180;
                load_progress();
                if (game.course.picture_no != 1 || !game.course.progress_unreadable)
                    wrong |= read_as_progress;
                // Level 1 at picture 1: the kept board of picture 30 is not this one's.
                game.grid.tile_count = 12;
                if (restore_board())
                    wrong |= board_touched;
                // A solved picture, then a round left in the middle.
                if (save_solved_picture())
                    wrong |= saved;
                game.round.round_in_play = 1;
                save_board();
                // The notice at the next click wait, and only there.
                clear_to_color(game.resources.buffer, 0);
                show_save_notice();
                if (count_colour(game.resources.buffer, 0, notice_top, screen_w, screen_h - notice_top,
                                 makecol(150, 20, 20)) < screen_w * 10 ||
                    !text_centre_shown(game.resources.buffer, game.resources.font_small, screen_w / 2, notice_top + 3,
                                       makecol(255, 255, 255), unreadable_notice, -1))
                    wrong |= no_notice;
                clear_to_color(game.resources.buffer, 0);
                show_save_notice();
                if (count_colour(game.resources.buffer, 0, 0, screen_w, screen_h, 0) != screen_w * screen_h)
                    wrong |= told_twice;
                std::_Exit(wrong);
            }
            int status = harness_wait_other_game(child);
            EXPECT_NE(status, -1) << "it did not exit";
            EXPECT_EQ(status, 0) << "what went wrong (bits): " << status;
        });
        fs::permissions(".", fs::perms(0700));
        EXPECT_EQ(err.rfind("zamianka: cannot read the progress in data.txt (", 0), 0u) << err;
        EXPECT_NE(err.find("playing on without saving it"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        if (!before.empty())
            EXPECT_EQ(read_text_file("data.txt"), before);
        else
            EXPECT_TRUE(fs::is_directory("data.txt"));
        EXPECT_EQ(read_text_file("board.txt"), board);
        EXPECT_TRUE(temporary_files().empty());
        EXPECT_FALSE(fs::exists("data.txt.damaged"));
        fs::permissions("data.txt", fs::perms(0600));
        fs::remove_all("data.txt");
    }
}

// A save killed half-way leaves its temporary file; the next start removes it,
// and only such files: our own regular files, named as a save of one of the
// player's files names them, of a game that is gone, untouched for a minute.
TEST_F(progress, start_removes_what_killed_saves_left_and_nothing_else)
{
    long gone = harness_ended_process_id();
    auto temp = [](const char *file, long pid, const char *tail) { return file + ("." + std::to_string(pid)) + tail; };
    enum kind { plain, folder, link, foreign_owner };
    struct row { std::string file; kind is; bool old, removed; };
    const std::vector<row> rows = {
        {temp(progress_path, gone, ".0.tmp"), plain, true, true},
        {temp(board_path, gone, ".7.tmp"), plain, true, true},
        {temp(settings_path, gone, ".4294967295.tmp"), plain, true, true},
        {temp(progress_path, gone, ".3.tmp"), plain, false, false},     // a moment ago: a game on another machine may own it
        {temp(progress_path, harness_running_process_id(), ".0.tmp"), plain, true, false}, // a game still running
        {temp(progress_path, gone, ".1.tmp"), folder, true, false},
        {temp(board_path, gone, ".2.tmp"), link, true, false},
        {temp(progress_path, gone, ".5.tmp"), foreign_owner, true, false},
        // Near misses and names that are not ours.
        {temp(progress_path, gone, ".0.tmp~"), plain, true, false},
        {temp(progress_path, gone, ".tmp"), plain, true, false},
        {temp(progress_path, gone, ".4294967296.tmp"), plain, true, false},
        {temp(progress_path, gone, ".01.tmp"), plain, true, false},
        {"data.txt.0" + std::to_string(gone) + ".1.tmp", plain, true, false},
        {"data.txt.+" + std::to_string(gone) + ".1.tmp", plain, true, false},
        {"data.txt.tmp", plain, true, false},
        {temp("other.txt", gone, ".0.tmp"), plain, true, false},
    };
    bool can_chown = !harness_no_other_user(), can_link = true;
    for (const row &r : rows) {
        std::error_code no_link;
        if (r.is == folder)
            fs::create_directory(r.file);
        else if (r.is == link)
            fs::create_symlink(progress_path, r.file, no_link), can_link = !no_link;
        else
            write_text_file(r.file.c_str(), "1\n");
        if (r.is == foreign_owner)
            can_chown = can_chown && harness_give_away(r.file.c_str());
        if (r.old)
            harness_age_file(r.file, 120);
    }
    write_text_file(progress_path, "7\n0\n0\n0\n0\n");

    remove_stale_temp_files();
    for (const row &r : rows) {
        if ((r.is == foreign_owner && !can_chown) || (r.is == link && !can_link))
            continue; // only root can give a file away; Windows makes no links
        EXPECT_EQ(fs::exists(fs::symlink_status(r.file)), !r.removed) << r.file;
    }
    EXPECT_EQ(read_text_file(progress_path), std::string("7\n0\n0\n0\n0\n"));
}

// A failed save is told on the screen at the next click wait, in one line at
// the bottom, and only once.
TEST_F(progress, failed_save_is_told_at_the_next_click_wait)
{
    harness_start_ticks(20);
    mouse_b = 1; // every click wait ends at once
    const int notice_colour = makecol(150, 20, 20), white = makecol(255, 255, 255);
    // A solved picture whose save fails: the completion's waits show the notice.
    fs::create_directory("data.txt");
    game.grid.level = 1;
    game.grid.tile_size = 180;
    game.course.picture_no = 3;
    game.grid.tile_count = game.round.placed_count = 12;
    load_picture(picture_path(1, 3));
    std::string err = harness_stderr_of([] { std::string reason; check_picture_done(reason); });
    EXPECT_NE(err.find("cannot save the progress"), std::string::npos);
    EXPECT_EQ(game.course.save_failed, 0);
    int band = (screen_h - notice_top) * screen_w;
    int marked = count_colour(screen, 0, notice_top, screen_w, screen_h - notice_top, notice_colour);
    int lettered = count_colour(screen, 0, notice_top, screen_w, screen_h - notice_top, white);
    EXPECT_GT(lettered, 300);
    EXPECT_EQ(marked + lettered, band);

    // Told once: the next wait leaves the buffer as it is.
    clear_to_color(game.resources.buffer, makecol(0, 0, 0));
    wait_for_click();
    EXPECT_EQ(count_colour(game.resources.buffer, 0, 0, screen_w, screen_h, 0), screen_w * screen_h);
    mouse_b = 0;
}

TEST_F(progress, stored_picture_gives_the_picture_number_and_the_slot)
{
    struct row { int stored, picture_no, col, row; bool cleared; };
    const row rows[] = {
        {0, 1, 0, 0, true},  {1, 1, 0, 0, true},  {2, 2, 1, 0, false},  {8, 8, 7, 0, false},
        {9, 9, 0, 1, false}, {56, 56, 7, 6, false}, {57, 1, 0, 0, true}, {-4, 1, 0, 0, true},
    };
    const int marked = makecol(200, 0, 200);
    for (const row &r : rows) {
        SCOPED_TRACE("stored " + std::to_string(r.stored));
        write_text_file("data.txt", "30\n30\n" + std::to_string(r.stored) + "\n30\n30\n");
        clear_to_color(game.resources.thumb_sheet, marked);
        game.grid.level = 3;
        load_progress();
        EXPECT_EQ(game.course.picture_no, r.picture_no);
        EXPECT_EQ(game.course.thumb_col, r.col);
        EXPECT_EQ(game.course.thumb_row, r.row);
        EXPECT_EQ(count_colour(game.resources.thumb_sheet, 0, 0, screen_w, screen_h, r.cleared ? 0 : marked), screen_w * screen_h);
    }
    // Whatever data.txt gives (read as 0..56), the picture and the slot stay on the sheet.
    for (int stored = 0; stored <= picture_count; stored++) {
        write_text_file("data.txt", "30\n30\n" + std::to_string(stored) + "\n30\n30\n");
        load_progress();
        EXPECT_TRUE(game.course.picture_no >= 1 && game.course.picture_no <= picture_count) << stored;
        EXPECT_TRUE(game.course.thumb_col >= 0 && game.course.thumb_col <= 7 && game.course.thumb_row >= 0 && game.course.thumb_row <= 6) << stored;
    }
}

TEST_F(progress, sheet_holds_thumbnails_frames_and_numbers_in_their_slots)
{
    // Picture 9 reached at level 1: the rebuild fills row 0 and slot 9, the round redraws 9.
    write_text_file("data.txt", "9\n0\n0\n0\n0\n");
    game.grid.level = 1;
    game.grid.tile_size = 180;
    game.course.level_changed = 1;
    std::string reason;
    rebuild_thumb_sheet(reason);
    EXPECT_EQ(game.course.picture_no, 9);
    EXPECT_EQ(game.course.thumb_col, 0);
    EXPECT_EQ(game.course.thumb_row, 1);
    EXPECT_EQ(game.course.level_changed, 0);
    EXPECT_TRUE(slot_holds_picture(1, 9, 9));
    // Only the round's own thumbnail may fill slot 9 again.
    rectfill(game.resources.thumb_sheet, slot_x(9), slot_y(9), slot_x(9) + 90, slot_y(9) + 66, makecol(0, 0, 0));
    load_picture(picture_path(1, 9));
    add_thumbnail(reason);
    EXPECT_EQ(game.course.thumb_col, 1);
    EXPECT_EQ(game.course.thumb_row, 1);

    const int grid = makecol(66, 99, 99);
    BITMAP *sheet = game.resources.thumb_sheet;
    for (int s = 1; s <= picture_count; s++) {
        SCOPED_TRACE("slot " + std::to_string(s));
        int x = slot_x(s), y = slot_y(s);
        if (s <= 9) {
            EXPECT_TRUE(slot_holds_picture(1, s, s, s == 9 ? made_by::round : made_by::rebuild));
        } else {
            // A number in the frame colour on black, nothing else.
            int numbered = count_colour(sheet, x, y, 91, 67, grid);
            EXPECT_GT(numbered, 0);
            EXPECT_EQ(numbered + count_colour(sheet, x, y, 91, 67, 0), 91 * 67);
        }
        // The frame, and the one-pixel black gap inside it.
        EXPECT_TRUE(outline_is(sheet, x - 2, y - 2, 95, 71, grid)) << "frame";
        EXPECT_TRUE(outline_is(sheet, x - 1, y - 1, 93, 69, 0)) << "gap";
    }
    // Nothing beside or below the grid.
    EXPECT_EQ(count_colour(sheet, 0, 50, 3, 550, 0), 3 * 550);
    EXPECT_EQ(count_colour(sheet, 756, 50, 44, 550, 0), 44 * 550);
    EXPECT_EQ(count_colour(sheet, 0, 541, screen_w, 59, 0), screen_w * 59);
}

TEST_F(progress, round_screen_and_sheet_captions_follow_level_and_picture)
{
    // Level 6 and tile size 37 are none of the game's: no caption, no name.
    struct row {
        int level, picture_no;
        const char *counter;
        int counter_rgb[3];
    };
    const row rows[] = {
        {1, 1, "Poziom 1/56", {160, 160, 60}},   {2, 55, "Poziom 55/56", {160, 160, 60}},
        {3, 56, "Poziom OSTATNI", {50, 180, 50}}, {4, 57, nullptr, {}},
        {5, 20, "Poziom 20/56", {160, 160, 60}},  {6, 3, "Poziom 3/56", {160, 160, 60}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.level) + ", picture " + std::to_string(r.picture_no));
        const level_facts *facts = r.level <= level_count ? &facts_of_level(r.level) : nullptr;
        game.grid.level = r.level;
        game.grid.tile_size = facts ? facts->tile_size : 37;
        game.course.picture_no = r.picture_no;
        game.course.thumb_col = game.course.thumb_row = 0;
        clear_to_color(game.resources.thumb_sheet, 0);
        clear_to_color(game.resources.buffer, makecol(0, 99, 99));
        load_picture(picture_path(1, 1));

        BITMAP *before = copy_of(game.resources.buffer);

        // The marks of the header before, as a level advance leaves them: the
        // new header shows none of them.
        textprintf_centre_ex(game.resources.thumb_sheet, game.resources.font_large, 400, 0, makecol(155, 155, 100), -1,
                             "Poniżej miniaturki wszystkich obrazków   ");
        textprintf_centre_ex(game.resources.thumb_sheet, game.resources.font_small, 400, 28, makecol(66, 99, 99), -1, "Poziom -%s",
                             facts_of_level(level_count).name);
        std::string reason;
        add_thumbnail(reason);

        // The round screen: the counter in the top line and the level's name
        // under the board, each on the captions' background, and nothing else.
        BITMAP *rest = copy_of(game.resources.buffer);
        int h = text_height(game.resources.font_small);
        if (r.counter) {
            EXPECT_TRUE(text_shown(game.resources.buffer, game.resources.font_small, 360, 6, rgb(r.counter_rgb), r.counter,
                                   caption_background));
            blit(before, rest, 360, 6, 360, 6, text_length(game.resources.font_small, r.counter), h);
        }
        if (facts) {
            EXPECT_TRUE(text_centre_shown(game.resources.buffer, game.resources.font_small, 400, 575,
                                          makecol(facts->name_r, facts->name_g, facts->name_b), facts->name,
                                          caption_background));
            int w = text_length(game.resources.font_small, facts->name);
            blit(before, rest, 400 - w / 2, 575, 400 - w / 2, 575, w, h);
        }
        EXPECT_TRUE(same_pixels(rest, before)) << "round screen";

        // The sheet's header: its title, and the level's caption when there is one, on black.
        const char *title = "Poniżej miniaturki ułożonych już obrazków";
        EXPECT_TRUE(text_centre_shown(game.resources.thumb_sheet, game.resources.font_large, 400, 0, sheet_title_colour, title, 0));
        blit(game.resources.thumb_sheet, rest, 0, 0, 0, 0, screen_w, 50);
        clear_text_box(rest, game.resources.font_large, 400, 0, title);
        if (facts) {
            std::string caption = std::string("Poziom -") + facts->name;
            EXPECT_TRUE(text_centre_shown(game.resources.thumb_sheet, game.resources.font_small, 400, 28, sheet_grid_colour, caption, 0));
            clear_text_box(rest, game.resources.font_small, 400, 28, caption.c_str());
        }
        EXPECT_EQ(count_colour(rest, 0, 0, screen_w, 50, 0), screen_w * 50) << "sheet header";
        destroy_bitmap(before);
        destroy_bitmap(rest);
    }
}

TEST_F(progress, rebuild_shows_its_progress_on_the_screen)
{
    struct row { int stored; int first, last; };
    const row rows[] = {{2, 382, 400}, {56, 112, 670}};
    const int green = makecol(50, 150, 50);
    for (const row &r : rows) {
        SCOPED_TRACE("stored " + std::to_string(r.stored));
        clear_to_color(screen, 0);
        write_text_file("data.txt", std::to_string(r.stored) + "\n0\n0\n0\n0\n");
        game.grid.level = 1;
        std::string reason;
        rebuild_thumb_sheet(reason);
        EXPECT_TRUE(slot_holds_picture(1, r.stored, r.stored));

        // One 9 x 7 segment per picture, a column apart.
        EXPECT_EQ(count_colour(screen, 0, 402, screen_w, 7, green), r.stored * 9 * 7);
        EXPECT_EQ(count_colour(screen, r.first, 402, r.last - r.first + 1, 7, green), r.stored * 9 * 7);
        EXPECT_EQ(getpixel(screen, r.first, 405), green);
        EXPECT_EQ(getpixel(screen, r.last, 405), green);
        EXPECT_EQ(getpixel(screen, r.first + 9, 405), 0);
        // The last number drawn, on its black background.
        EXPECT_TRUE(text_shown(screen, game.resources.font_small, 380, 380, makecol(50, 150, 150),
                               " " + std::to_string(r.stored) + " ", 0));
    }
    // The two-segment bar of picture 2 leaves one column between them.
    clear_to_color(screen, 0);
    write_text_file("data.txt", "2\n0\n0\n0\n0\n");
    std::string reason;
    rebuild_thumb_sheet(reason);
    for (int x = 370; x <= 410; x++)
        EXPECT_EQ(getpixel(screen, x, 405) == green, (x >= 382 && x <= 390) || (x >= 392 && x <= 400)) << "x " << x;
}

TEST_F(progress, unsolved_or_finished_picture_is_left_alone)
{
    for (int placed : {11, 13}) {
        SCOPED_TRACE("placed_count " + std::to_string(placed));
        game.grid.level = 1;
        game.course.picture_no = 4;
        game.grid.tile_count = 12;
        game.round.placed_count = placed;
        clear_to_color(game.resources.buffer, makecol(0, 99, 99));
        std::string reason;
        check_picture_done(reason);
        EXPECT_EQ(game.round.placed_count, placed);
        EXPECT_EQ(game.course.picture_no, 4);
        EXPECT_TRUE(stream_calls().empty());
        EXPECT_FALSE(fs::exists("data.txt"));
        EXPECT_EQ(count_colour(screen, 0, 0, screen_w, screen_h, 0), screen_w * screen_h);
    }
}

// The closing notice of a level, in the top 375 rows of the buffer: over the
// finished picture, the sheet as it was with the header that names every
// picture, and on it a box with the banner and two lines telling what comes next.
static void expect_closing_notice(BITMAP *picture, BITMAP *sheet_before, int level)
{
    BITMAP *b = game.resources.buffer;
    const int face = makecol(1, 60, 60), letters = makecol(100, 188, 0);
    // Around the sheet, which lies at (20, 30): the picture.
    EXPECT_TRUE(same_pixels(b, 0, 0, picture, 0, 0, screen_w, 30)) << "above the sheet";
    EXPECT_TRUE(same_pixels(b, 0, 30, picture, 0, 30, 20, 345)) << "left of the sheet";
    EXPECT_TRUE(same_pixels(b, 780, 30, picture, 780, 30, 20, 345)) << "right of the sheet";
    // The header down to the caption's last row: the title and the caption of
    // the level just finished, on black.
    const char *title = "Poniżej miniaturki wszystkich obrazków   ";
    std::string caption = std::string("Poziom -") + facts_of_level(level).name;
    int header_h = 28 + text_height(game.resources.font_small);
    EXPECT_TRUE(text_centre_shown(b, game.resources.font_large, 420, 30, sheet_title_colour, title, 0)) << "header";
    EXPECT_TRUE(text_centre_shown(b, game.resources.font_small, 420, 58, sheet_grid_colour, caption, 0)) << "caption";
    BITMAP *header = create_bitmap(760, header_h);
    blit(b, header, 20, 30, 0, 0, 760, header_h);
    clear_text_box(header, game.resources.font_large, 400, 0, title);
    clear_text_box(header, game.resources.font_small, 400, 28, caption.c_str());
    EXPECT_EQ(count_colour(header, 0, 0, 760, header_h, 0), 760 * header_h) << "header";
    destroy_bitmap(header);
    // The sheet below its header, round the box at (150, 130)-(650, 260).
    int top = 30 + header_h;
    EXPECT_TRUE(same_pixels(b, 20, top, sheet_before, 0, header_h, 760, 130 - top)) << "sheet above the box";
    EXPECT_TRUE(same_pixels(b, 20, 130, sheet_before, 0, 100, 130, 131)) << "sheet left of the box";
    EXPECT_TRUE(same_pixels(b, 651, 130, sheet_before, 631, 100, 129, 131)) << "sheet right of the box";
    EXPECT_TRUE(same_pixels(b, 20, 261, sheet_before, 0, 231, 760, 114)) << "sheet below the box";
    // The box: its frame, the banner from the menu's sheet, the two lines on its face.
    EXPECT_TRUE(outline_is(b, 150, 130, 501, 131, makecol(222, 155, 55)));
    EXPECT_TRUE(same_pixels(b, 205, 140, game.resources.menu_image, 0, 433, 390, 60)) << "banner";
    EXPECT_TRUE(only_colours(b, 151, 131, 499, 9, {face})) << "above the banner";
    EXPECT_TRUE(only_colours(b, 151, 140, 54, 60, {face})) << "left of the banner";
    EXPECT_TRUE(only_colours(b, 595, 140, 55, 60, {face})) << "right of the banner";
    EXPECT_TRUE(only_colours(b, 151, 200, 499, 60, {face, letters})) << "below the banner";
    EXPECT_TRUE(text_centre_shown(b, game.resources.font_large, 400, 200, letters, "Kolejny klik to gra od początku"));
    EXPECT_TRUE(text_centre_shown(b, game.resources.font_large, 400, 225, letters, "i wyższy poziom"));
}

TEST_F(progress, solved_picture_saves_advances_and_shows_what_it_should)
{
    enum shown { sheet, finished_picture, closing_notice };
    struct row {
        const char *name;
        int level, picture_no, level_changed;
        const char *file_before, *file_after;
        int level_after, picture_no_after;
        shown screen;
    };
    const row rows[] = {
        {"picture 3 at level 1", 1, 3, 0, "3\n0\n0\n0\n0\n", "4\n0\n0\n0\n0\n", 1, 4, sheet},
        {"picture 55 at level 1", 1, 55, 0, "55\n9\n0\n0\n0\n", "56\n9\n0\n0\n0\n", 1, 56, sheet},
        {"picture 55 after a level advance", 2, 55, 1, "1\n55\n0\n0\n0\n", "1\n56\n0\n0\n0\n", 2, 56,
         finished_picture},
        {"picture 56 at level 1", 1, 56, 0, "56\n0\n0\n0\n0\n", "1\n1\n0\n0\n0\n", 2, 1, closing_notice},
        {"picture 56 at level 2, nothing stored for level 3", 2, 56, 0, "1\n56\n0\n0\n0\n", "1\n1\n1\n0\n0\n", 3,
         1, closing_notice},
        {"picture 56 at level 2, 12 stored for level 3", 2, 56, 0, "1\n56\n12\n0\n0\n", "1\n1\n12\n0\n0\n", 3,
         12, closing_notice},
        {"picture 56 at level 3", 3, 56, 1, "0\n0\n56\n0\n0\n", "0\n0\n1\n1\n0\n", 4, 1, closing_notice},
        {"picture 56 at level 4, 2 stored for level 5", 4, 56, 0, "0\n0\n0\n56\n2\n", "0\n0\n0\n1\n2\n", 5, 2,
         closing_notice},
        {"picture 56 at level 5", 5, 56, 0, "3\n4\n5\n6\n56\n", "3\n4\n5\n6\n1\n", 5, 1, closing_notice},
    };
    harness_start_ticks(20);
    mouse_b = 1; // every click wait ends at once
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        stream_calls().clear();
        write_text_file("data.txt", r.file_before);
        game.grid.level = r.level;
        game.grid.tile_size = facts_of_level(r.level).tile_size;
        load_progress();
        ASSERT_EQ(game.course.picture_no, r.picture_no);
        int col_before = game.course.thumb_col, row_before = game.course.thumb_row;
        game.course.level_changed = r.level_changed;
        game.grid.tile_count = game.round.placed_count = 12;
        clear_to_color(game.resources.thumb_sheet, makecol(30, 60, 90));
        load_picture(picture_path(r.level, r.picture_no));
        BITMAP *sheet_before = copy_of(game.resources.thumb_sheet);

        std::string reason;
        check_picture_done(reason);

        EXPECT_EQ(read_text_file("data.txt"), std::string(r.file_after));
        EXPECT_EQ(game.grid.level, r.level_after);
        EXPECT_EQ(game.grid.tile_size, facts_of_level(r.level_after).tile_size);
        EXPECT_EQ(game.course.picture_no, r.picture_no_after);
        EXPECT_EQ(game.round.placed_count, 13);
        bool advanced = r.screen == closing_notice;
        EXPECT_EQ(game.course.level_changed, advanced ? 1 : r.level_changed);
        // After an advance, the rebuilt sheet's slot of the new level's picture; else untouched.
        EXPECT_EQ(game.course.thumb_col, advanced ? (r.picture_no_after - 1) % 8 : col_before);
        EXPECT_EQ(game.course.thumb_row, advanced ? (r.picture_no_after - 1) / 8 : row_before);
        ASSERT_EQ(stream_calls().size(), 2u);
        EXPECT_EQ(stream_calls()[0].op, "volume");
        EXPECT_EQ(stream_calls()[0].volume, 0.5f);
        EXPECT_EQ(stream_calls()[1].op, "play");
        EXPECT_TRUE(same_pixels(game.resources.buffer, 0, 0, screen, 0, 0, screen_w, screen_h)) << "buffer holds what the screen shows";

        // The finished picture lies under everything that follows it.
        BITMAP *expected = loaded_picture(picture_path(r.level, r.picture_no));
        if (advanced) {
            // The new level's sheet, thumbnails only, and black when it starts at picture 1.
            int p = r.picture_no_after;
            if (p == 1)
                EXPECT_EQ(count_colour(game.resources.thumb_sheet, 0, 0, screen_w, screen_h, 0), screen_w * screen_h);
            else {
                for (int s = 1; s <= p; s++)
                    EXPECT_TRUE(slot_holds_picture(r.level_after, s, s));
                EXPECT_EQ(count_colour(game.resources.thumb_sheet, slot_x(p + 1), slot_y(p + 1), 91, 67, 0), 91 * 67);
            }

            // Below the notice the rebuild leaves its progress marks on the screen.
            expect_closing_notice(expected, sheet_before, r.level);
        } else if (r.screen == sheet) {
            // The sheet as it is now, framed by the finished picture.
            EXPECT_TRUE(same_pixels(game.resources.buffer, 21, 30, game.resources.thumb_sheet, 0, 0, 759, 544)) << "sheet";
            BITMAP *around = copy_of(game.resources.buffer);
            blit(expected, around, 21, 30, 21, 30, 759, 544);
            EXPECT_TRUE(same_pixels(around, expected)) << "around the sheet";
            destroy_bitmap(around);
        } else {
            EXPECT_TRUE(same_pixels(game.resources.buffer, expected)) << "finished picture";
        }
        destroy_bitmap(expected);
        destroy_bitmap(sheet_before);
    }
    mouse_b = 0;
}

// ---------------------------------------------------------------- kept thumbnails

// The rebuild of level 1 at picture 9, with what it said on stderr.
static std::string rebuild_level_1_at_9()
{
    write_text_file("data.txt", "9\n0\n0\n0\n0\n");
    game.grid.level = 1;
    testing::internal::CaptureStderr();
    std::string reason;
    rebuild_thumb_sheet(reason);
    return testing::internal::GetCapturedStderr();
}

// A thumbnail comes from thumbnails.bin while its file keeps its size and time,
// and from the file once either changes; the round's own thumbnail is kept as well.
TEST_F(progress, thumbnails_are_kept_until_their_file_changes)
{
    harness_own_data_folder("bajki", true);
    BITMAP *third = reference_thumbnail(1, 3, made_by::rebuild);
    EXPECT_EQ(rebuild_level_1_at_9(), "");
    ASSERT_TRUE(fs::is_regular_file("thumbnails.bin"));

    harness_spoil_keeping_stamp("bajki/b3.jpg");
    EXPECT_EQ(rebuild_level_1_at_9(), "");
    EXPECT_TRUE(same_pixels(game.resources.thumb_sheet, slot_x(3), slot_y(3), third, 0, 0, 91, 67)) << "kept";

    // A new time: read again, and the stand-in of the spoilt file is what shows.
    fs::last_write_time("bajki/b3.jpg", fs::last_write_time("bajki/b3.jpg") + std::chrono::seconds(1));
    EXPECT_NE(rebuild_level_1_at_9().find("cannot read the picture bajki/b3.jpg"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(slot_holds_picture(1, 3, 3));
    testing::internal::GetCapturedStderr();
    destroy_bitmap(third);

    // Picture 9's round: its thumbnail, made from the loaded picture, is kept when it is solved.
    BITMAP *ninth = reference_thumbnail(1, 9, made_by::round);
    game.course.picture_no = 9;
    load_picture(picture_path(1, 9));
    std::string reason;
    add_thumbnail(reason);
    keep_thumbnails();
    harness_spoil_keeping_stamp("bajki/b9.jpg");
    write_text_file("data.txt", "10\n0\n0\n0\n0\n");
    testing::internal::CaptureStderr();
    rebuild_thumb_sheet(reason);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(same_pixels(game.resources.thumb_sheet, slot_x(9), slot_y(9), ninth, 0, 0, 91, 67)) << "kept from the round";
    destroy_bitmap(ninth);
}

// A damaged thumbnails.bin is passed over: every thumbnail is read from its
// file, and the file is written anew, whole, for the next rebuild.
TEST_F(progress, damaged_kept_thumbnails_are_made_again)
{
    harness_own_data_folder("bajki", true);
    const struct {
        const char *name;
        std::function<void(std::string &)> damage;
    } cases[] = {
        {"a pixel changed", [](std::string &t) { t[t.size() / 2] = char(t[t.size() / 2] ^ 0x20); }},
        {"cut short", [](std::string &t) { t.resize(t.size() - 1); }},
        {"one byte more", [](std::string &t) { t += '\0'; }},
        {"another file", [](std::string &t) { t = "zamianka board 1\n"; }},
        {"empty", [](std::string &t) { t.clear(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("thumbnails.bin");
        EXPECT_EQ(rebuild_level_1_at_9(), "");
        std::string text = *read_text_file("thumbnails.bin");
        c.damage(text);
        write_text_file("thumbnails.bin", text);
        EXPECT_EQ(rebuild_level_1_at_9(), "");
        for (int s = 1; s <= 9; s++)
            EXPECT_TRUE(slot_holds_picture(1, s, s));
        EXPECT_NE(read_text_file("thumbnails.bin"), text) << "written anew";
    }
    // Then kept whole: a spoilt file with its old stamp still shows its thumbnail.
    BITMAP *fifth = reference_thumbnail(1, 5, made_by::rebuild);
    harness_spoil_keeping_stamp("bajki/b5.jpg");
    EXPECT_EQ(rebuild_level_1_at_9(), "");
    EXPECT_TRUE(same_pixels(game.resources.thumb_sheet, slot_x(5), slot_y(5), fifth, 0, 0, 91, 67));
    destroy_bitmap(fifth);

    // A folder in its place: the rebuild reads the files and says the thumbnails could not be kept.
    fs::remove("thumbnails.bin");
    fs::create_directory("thumbnails.bin");
    fs::remove("bajki/b5.jpg");
    std::error_code no_links; // under wine: a copy, as the harness makes
    fs::create_symlink(pictures / "bajki/b5.jpg", "bajki/b5.jpg", no_links);
    if (no_links)
        fs::copy_file(pictures / "bajki/b5.jpg", "bajki/b5.jpg");
    std::string said = rebuild_level_1_at_9();
    EXPECT_NE(said.find("cannot keep the thumbnails in thumbnails.bin"), std::string::npos) << said;
    for (int s = 1; s <= 9; s++)
        EXPECT_TRUE(slot_holds_picture(1, s, s));
}

// Puts a copy of its own in place of the picture at path (a link to the data
// in the fixture, or a copy already where no links are made): a file of a new
// time, whose thumbnail nothing holds yet.
static void copy_anew(const std::string &path)
{
    if (fs::is_symlink(path)) {
        fs::path target = fs::canonical(path);
        fs::remove(path);
        fs::copy_file(target, path);
    }
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
}

// The rebuild of a level at a picture, with what it said on stderr.
static std::string rebuild_at(int level, int p)
{
    std::string progress;
    for (int l = 1; l <= level_count; l++)
        progress += std::to_string(l == level ? p : 0) + "\n";
    write_text_file("data.txt", progress);
    game.grid.level = level;
    testing::internal::CaptureStderr();
    std::string reason;
    rebuild_thumb_sheet(reason);
    return testing::internal::GetCapturedStderr();
}

static bool read_ahead_ends()
{
    for (int i = 0; i < 2000 && reading_thumbnails_ahead(); i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !reading_thumbnails_ahead();
}

// The thumbnails that the sheets lack are read ahead, and the rebuild finds them
// ready: it reads none of those files again, only one changed since.
TEST_F(progress, thumbnails_read_ahead_are_ready_for_the_rebuild)
{
    harness_own_data_folder("bajki", true);
    std::vector<BITMAP *> made;
    for (int n = 1; n <= 9; n++) {
        copy_anew(picture_path(1, n));
        made.push_back(reference_thumbnail(1, n, made_by::rebuild));
    }
    write_text_file("data.txt", "9\n0\n0\n0\n0\n");
    read_thumbnails_ahead();
    ASSERT_TRUE(read_ahead_ends());
    // Readings of the files would give stand-ins now; one file is new since.
    for (int n = 1; n <= 9; n++)
        harness_spoil_keeping_stamp(picture_path(1, n));
    fs::last_write_time("bajki/b4.jpg", fs::last_write_time("bajki/b4.jpg") + std::chrono::seconds(1));
    std::string said = rebuild_at(1, 9);
    EXPECT_NE(said.find("cannot read the picture bajki/b4.jpg"), std::string::npos) << said;
    EXPECT_EQ(said.find("cannot read the picture bajki/b3.jpg"), std::string::npos) << said;
    for (int n = 1; n <= 9; n++)
        if (n != 4) {
            EXPECT_TRUE(same_pixels(game.resources.thumb_sheet, slot_x(n), slot_y(n), made[size_t(n - 1)], 0, 0, 91, 67)) << n;
        }
    // and kept in thumbnails.bin for the next run.
    EXPECT_NE(read_text_file("thumbnails.bin")->find("bajki/b2.jpg"), std::string::npos);
    for (BITMAP *b : made)
        destroy_bitmap(b);

    // A reading still under way when the rebuild starts: the rebuild reads the rest.
    harness_own_data_folder("grafika", true);
    for (int n = 1; n <= 20; n++)
        copy_anew(picture_path(level_count, n));
    write_text_file("data.txt", "0\n0\n0\n0\n20\n");
    read_thumbnails_ahead();
    EXPECT_EQ(rebuild_at(level_count, 20), "");
    for (int n = 1; n <= 20; n++)
        EXPECT_TRUE(slot_holds_picture(level_count, n, n));
}

// Two games in one folder: what one keeps in thumbnails.bin stays when the
// other keeps its own thumbnails there.
TEST_F(progress, two_games_keep_each_others_thumbnails)
{
    harness_own_data_folder("bajki", true);
    harness_own_data_folder("grafika", true);
    for (int n = 1; n <= 4; n++)
        copy_anew(picture_path(level_count, n));
    for (int n = 1; n <= 9; n++)
        copy_anew(picture_path(1, n));
    // This game's: the children's nine. Then the other game keeps the older
    // players' four, which this one never read, and a picture is solved here.
    EXPECT_EQ(rebuild_at(1, 9), "");
    long other;
    if (harness_start_other_game(other))
        std::_Exit(rebuild_at(level_count, 4).empty() ? 0 : 1);
    ASSERT_EQ(harness_wait_other_game(other), 0);
    game.grid.level = 1;
    game.course.picture_no = 9;
    load_picture(picture_path(1, 9));
    std::string reason;
    add_thumbnail(reason);
    keep_thumbnails();
    // Both kept: spoilt files with their stamps still show their thumbnails.
    std::vector<BITMAP *> made;
    for (int n = 1; n <= 4; n++) {
        made.push_back(reference_thumbnail(level_count, n, made_by::rebuild));
        harness_spoil_keeping_stamp(picture_path(level_count, n));
    }
    harness_spoil_keeping_stamp(picture_path(1, 2));
    EXPECT_EQ(rebuild_at(level_count, 4), "");
    for (int n = 1; n <= 4; n++)
        EXPECT_TRUE(same_pixels(game.resources.thumb_sheet, slot_x(n), slot_y(n), made[size_t(n - 1)], 0, 0, 91, 67)) << n;
    EXPECT_EQ(rebuild_at(1, 9), "");
    for (BITMAP *b : made)
        destroy_bitmap(b);
}
