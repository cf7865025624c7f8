// For families, headless through the platform layer: a photo dropped on the
// window in play becomes the round's picture, copied into the player's folder,
// and under faults (a damaged or too large file, an unwritable folder, a full
// disk) nothing is replaced and the player is told; each player's files in a
// folder of their own, the files of the time before players moved into the
// first one's, and under faults nothing lost.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>
#include <filesystem>
#include <string>

#include "app/main_loop.h"
#include "app/photo_drop.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/players.h"
#include "core/settings.h"
#include "facts/facts.h"
#include "harness.h"
#include "picture_files.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "progress/progress.h"
#include "screens/screens.h"

namespace fs = std::filesystem;

namespace {

// A 4000 x 3000 photo as a camera writes it: left half red, right half blue.
byte_string camera_photo()
{
    rgb_pixels p;
    p.w = 4000;
    p.h = 3000;
    p.rgb.resize(size_t(p.w) * p.h * 3);
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            unsigned char *c = &p.rgb[(size_t(y) * p.w + x) * 3];
            c[0] = x < p.w / 2 ? 230 : 20;
            c[1] = 30;
            c[2] = x < p.w / 2 ? 20 : 230;
        }
    jpeg_layout camera;
    camera.subsampled = true;
    return encode_jpeg(p, camera);
}

// A drop of files on the window, as SDL delivers it: begin, each file, complete.
void drop_files(const std::vector<std::string> &paths)
{
    SDL_Event e{};
    e.type = SDL_DROPBEGIN;
    SDL_PushEvent(&e);
    for (const std::string &path : paths) {
        e = {};
        e.type = SDL_DROPFILE;
        e.drop.file = SDL_strdup(path.c_str());
        SDL_PushEvent(&e);
    }
    e = {};
    e.type = SDL_DROPCOMPLETE;
    SDL_PushEvent(&e);
}

// Whether the window shows a note over the top line: its frame's colour where
// the notes' frames lie, which the top line never has there.
bool note_shown()
{
    for (int x = 0; x < screen_w; x++)
        if (shown_pixel(x, photo_note_top) == top_label_colour)
            return true;
    return false;
}

std::string text_of(const fs::path &file)
{
    byte_string b = read_bytes(file.string());
    return std::string(b.begin(), b.end());
}

void write_text(const fs::path &file, const std::string &text)
{
    write_bytes(file.string(), byte_string(text.begin(), text.end()));
}

// Every name in the folder and below it, sorted.
std::vector<std::string> names_in(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// The game loaded in a fresh working folder that holds the data, and the
// player's folder apart from it, as installed.
class with_player_folder : public ::testing::Test {
protected:
    fs::path player;
    void SetUp() override
    {
        harness_load_game();
        harness_enter_temp_dir();
        player = harness_make_temp_dir("player");
        set_game_folders("", player.string());
    }
    void TearDown() override
    {
        set_game_folders("", "");
        fs::permissions(player, fs::perms(0755));
        harness_remove_temp_dir(player);
        harness_leave_temp_dir();
        harness_unload_game();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
};

class photo_drop : public with_player_folder {
protected:
    void SetUp() override
    {
        with_player_folder::SetUp();
        harness_start_ticks(5);
        write_bytes((player / "data.txt").string(), {'3', '\n', '0', '\n'});
    }
    void TearDown() override
    {
        harness_stop_ticks();
        show_overlay(nullptr, 0, 0, 0);
        with_player_folder::TearDown();
    }

    // A level-1 round of picture 3 in play, its intro passed by a held press.
    void start_round()
    {
        game.grid.tile_size = 180;
        game.grid.level = 1;
        load_progress();
        ASSERT_EQ(game.course.picture_no, 3);
        mouse_b = 1;
        set_up_round();
        mouse_b = 0;
        move_and_press(795, 5, 0);
        play_frame();
    }

    // The frames of play after a drop, as play_rounds runs them: round_over once
    // the photo is taken, or frames going on.
    frame_end frames_after_drop()
    {
        frame_end end = frame_goes_on;
        for (int i = 0; i < 6 && end == frame_goes_on; i++)
            end = play_frame();
        return end;
    }
};

TEST_F(photo_drop, a_camera_photo_becomes_the_picture_and_the_round_starts_again)
{
    start_round();
    byte_string photo = camera_photo();
    fs::path outside = harness_make_temp_dir("photos");
    write_bytes((outside / "wakacje.jpg").string(), photo);
    write_bytes((outside / "drugie.jpg").string(), {'x'});
    kept_board k{1, 3, 4, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    write_bytes((player / "board.txt").string(), [&] {
        std::string t = board_text(k, 4);
        return byte_string(t.begin(), t.end());
    }());

    // Two files at once: the first is taken.
    drop_files({(outside / "wakacje.jpg").string(), (outside / "drugie.jpg").string()});
    EXPECT_EQ(frames_after_drop(), round_over);
    EXPECT_EQ(read_bytes((player / "bajki/b3.jpg").string()), photo) << "kept in the player's folder";
    EXPECT_TRUE(fs::is_regular_file(player / "bajki/b3.jpg"));
    EXPECT_FALSE(fs::exists(player / "board.txt")) << "the kept board was of the picture replaced";
    EXPECT_EQ(read_bytes((player / "data.txt").string()), (byte_string{'3', '\n', '0', '\n'})) << "progress as it was";

    // The round again, as the main loop starts it: the photo covers the board,
    // red on the left and blue on the right, at picture 3 still.
    mouse_b = 1;
    set_up_round();
    mouse_b = 0;
    EXPECT_EQ(game.course.picture_no, 3);
    EXPECT_TRUE(note_shown()) << "over the intro";
    int red = getpixel(game.resources.picture, 100, 300), blue = getpixel(game.resources.picture, 700, 300);
    EXPECT_GT(getr(red), 200);
    EXPECT_LT(getb(red), 60);
    EXPECT_GT(getb(blue), 200);
    EXPECT_LT(getr(blue), 60);
    EXPECT_EQ(game.course.thumb_col, 3) << "one slot for the picture, filled once";
    EXPECT_EQ(game.round.round_in_play, 1);

    // The game's own picture comes back when the file is deleted.
    fs::remove(player / "bajki/b3.jpg");
    mouse_b = 1;
    set_up_round();
    mouse_b = 0;
    EXPECT_LT(getr(getpixel(game.resources.picture, 100, 300)) - getb(getpixel(game.resources.picture, 100, 300)), 150);
    harness_remove_temp_dir(outside);
}

TEST_F(photo_drop, a_file_refused_or_not_kept_replaces_nothing_and_the_player_is_told)
{
    fs::path outside = harness_make_temp_dir("photos");
    byte_string photo = camera_photo();
    byte_string cut(photo.begin(), photo.begin() + long(photo.size() / 3));
    // A PNG header claiming 20000 x 20000 pixels, past the loader's limit.
    rgb_pixels tiny;
    tiny.w = tiny.h = 2;
    tiny.rgb.assign(12, 128);
    byte_string huge = encode_png(tiny);
    huge[16] = 0, huge[17] = 0, huge[18] = 0x4E, huge[19] = 0x20;
    huge[20] = 0, huge[21] = 0, huge[22] = 0x4E, huge[23] = 0x20;
    mend_png_checksums(huge);
    write_bytes((outside / "cut.jpg").string(), cut);
    write_bytes((outside / "huge.png").string(), huge);
    write_bytes((outside / "notes.txt").string(), {'h', 'i', '\n'});
    write_bytes((outside / "photo.jpg").string(), photo);
    fs::create_directory(outside / "folder.jpg");

    struct fault {
        const char *name, *file;
        void (*block)(const fs::path &player);
        void (*unblock)(const fs::path &player);
        bool root_can_write;
        bool limits_size = false;
    };
    auto none = [](const fs::path &) {};
    const fault faults[] = {
        {"damaged (cut short)", "cut.jpg", none, none, false},
        {"over the loader's limit", "huge.png", none, none, false},
        {"not a picture", "notes.txt", none, none, false},
        {"a folder", "folder.jpg", none, none, false},
        {"a file that is gone", "gone.jpg", none, none, false},
        {"a file where the player's bajki folder should be", "photo.jpg",
         [](const fs::path &p) { write_bytes((p / "bajki").string(), {'x'}); },
         [](const fs::path &p) { fs::remove(p / "bajki"); }, false},
        {"the player's bajki folder not writable", "photo.jpg",
         [](const fs::path &p) {
             fs::create_directory(p / "bajki");
             fs::permissions(p / "bajki", fs::perms(0555));
         },
         [](const fs::path &p) {
             fs::permissions(p / "bajki", fs::perms(0755));
             fs::remove_all(p / "bajki");
         },
         true},
        {"disk full", "photo.jpg", [](const fs::path &) { harness_limit_file_size(4096); },
         [](const fs::path &p) {
             harness_limit_file_size(0);
             fs::remove_all(p / "bajki");
         },
         false, true},
    };
    start_round();
    BITMAP *before = create_bitmap(screen_w, screen_h);
    blit(game.resources.picture, before, 0, 0, 0, 0, screen_w, screen_h);
    for (const fault &f : faults) {
        SCOPED_TRACE(f.name);
        const char *why_not = f.root_can_write ? harness_rights_ignored()
                              : f.limits_size  ? harness_limit_file_size(0)
                                               : nullptr;
        if (why_not) {
            std::printf("%s: not tried, %s\n", f.name, why_not);
            continue;
        }
        show_overlay(nullptr, 0, 0, 0);
        f.block(player);
        drop_files({(outside / f.file).string()});
        frame_end end = frames_after_drop();
        f.unblock(player);
        EXPECT_EQ(end, frame_goes_on) << "the round goes on";
        EXPECT_TRUE(note_shown()) << "the player is told";
        EXPECT_FALSE(fs::exists(player / "bajki/b3.jpg")) << "nothing in the picture's place";
        EXPECT_EQ(names_in(player), std::vector<std::string>{"data.txt"}) << "nothing left behind";
        EXPECT_EQ(read_bytes((player / "data.txt").string()), (byte_string{'3', '\n', '0', '\n'}));
        EXPECT_EQ(game.round.round_in_play, 1);
        EXPECT_EQ(getpixel(game.resources.picture, 100, 300), getpixel(before, 100, 300)) << "the picture as it was";
    }
    destroy_bitmap(before);
    harness_remove_temp_dir(outside);
}

TEST_F(photo_drop, a_copy_killed_half_way_is_swept_at_the_next_start)
{
    long gone = harness_ended_process_id();
    fs::create_directory(player / "bajki");
    const std::string left = "bajki/b7.jpg." + std::to_string(gone) + ".0.tmp";
    const std::string running = "bajki/b8.jpg." + std::to_string(harness_running_process_id()) + ".0.tmp";
    const std::string other = "bajki/notes." + std::to_string(gone) + ".0.tmp";
    for (const std::string &name : {left, running, other}) {
        write_text(player / name, "half a photo");
        harness_age_file((player / name).u8string(), 120);
    }
    write_text(player / "bajki/b7.jpg", "a kept photo");
    remove_stale_temp_files();
    EXPECT_FALSE(fs::exists(player / left));
    EXPECT_TRUE(fs::exists(player / running)) << "a game still running may be about to rename it";
    EXPECT_TRUE(fs::exists(player / other)) << "not a name of ours";
    EXPECT_EQ(text_of(player / "bajki/b7.jpg"), "a kept photo");
}

TEST_F(photo_drop, a_drop_on_the_menu_does_nothing)
{
    fs::path outside = harness_make_temp_dir("photos");
    write_bytes((outside / "photo.jpg").string(), camera_photo());
    // Dropped while the menu is up: the round's setup passes it over.
    drop_files({(outside / "photo.jpg").string()});
    pump_input();
    start_round();
    EXPECT_EQ(frames_after_drop(), frame_goes_on);
    EXPECT_FALSE(fs::exists(player / "bajki"));
    EXPECT_FALSE(note_shown());
    harness_remove_temp_dir(outside);
}

class players : public with_player_folder {
protected:
    const std::string progress = "5\n3\n0\n0\n0\n";
    const std::string board = "zamianka board 1\nlevel 1\npicture 5\nmoves 2\ntiles\n2 1 3 4\n5 6 7 8\n9 10 11 12\n";
    void SetUp() override
    {
        with_player_folder::SetUp();
        // The player's folder as a game before players left it.
        write_text(player / "data.txt", progress);
        write_text(player / "board.txt", board);
        write_text(player / "settings.txt", "mute 1\n");
    }
    void TearDown() override
    {
        std::string reason;
        set_own_folder("", reason);
        with_player_folder::TearDown();
    }
    int progress_at(int level)
    {
        game.grid.level = level;
        load_progress();
        return game.course.progress[level];
    }
};

TEST_F(players, the_first_start_moves_todays_files_into_the_first_players_folder)
{
    start_players();
    EXPECT_EQ(game.players.player_count, 1);
    EXPECT_EQ(game.players.player_no, 1);
    EXPECT_EQ(game.players.players_unready, 0);
    EXPECT_EQ(text_of(player / "gracz1/data.txt"), progress);
    EXPECT_EQ(text_of(player / "gracz1/board.txt"), board);
    EXPECT_EQ(text_of(player / "gracz1/settings.txt"), "mute 1\n");
    for (const char *name : {"data.txt", "board.txt", "settings.txt"})
        EXPECT_FALSE(fs::exists(player / name)) << name << " moved, not copied";
    EXPECT_EQ(progress_at(1), 5);
    EXPECT_EQ(progress_at(2), 3);
    load_settings();
    EXPECT_EQ(game.shell.muted, 1);
    // A later start finds them where they are.
    start_players();
    EXPECT_EQ(text_of(player / "gracz1/data.txt"), progress);
}

TEST_F(players, each_keeps_their_own_progress_board_and_settings)
{
    start_players();
    ASSERT_TRUE(add_player());
    EXPECT_EQ(game.players.player_count, 2);
    EXPECT_EQ(game.players.player_no, 2);
    EXPECT_TRUE(fs::is_directory(player / "gracz2"));
    EXPECT_EQ(game.shell.muted, 0) << "a new player starts with the sound on";
    EXPECT_EQ(progress_at(1), 0) << "and at the first picture";
    game.grid.level = 2;
    load_progress();
    save_progress(9);
    EXPECT_EQ(text_of(player / "gracz2/data.txt"), "0\n9\n0\n0\n0\n");
    EXPECT_EQ(text_of(player / "gracz1/data.txt"), progress);

    ASSERT_TRUE(switch_player(1));
    EXPECT_EQ(game.shell.muted, 1) << "the first player's settings";
    EXPECT_EQ(progress_at(2), 3);
    // The next start counts both; a damaged file of the second is read as data.txt always was.
    write_text(player / "gracz2/data.txt", "\x01\x02garbage");
    start_players();
    EXPECT_EQ(game.players.player_count, 2);
    ASSERT_TRUE(switch_player(2));
    EXPECT_EQ(progress_at(1), 0);
    EXPECT_EQ(text_of(player / "gracz1/data.txt"), progress) << "the other player's untouched";
    // Up to four.
    EXPECT_TRUE(add_player());
    EXPECT_TRUE(add_player());
    EXPECT_FALSE(add_player());
    EXPECT_EQ(game.players.player_count, max_players);
}

TEST_F(players, under_faults_nothing_is_lost_and_the_player_is_told)
{
    struct fault {
        const char *name;
        void (*block)(const fs::path &player);
        void (*unblock)(const fs::path &player);
        bool root_can_write;
    };
    const fault faults[] = {
        {"a file where the first player's folder should be",
         [](const fs::path &p) { write_text(p / "gracz1", "x"); }, [](const fs::path &p) { fs::remove(p / "gracz1"); },
         false},
        {"the player's folder not writable", [](const fs::path &p) { fs::permissions(p, fs::perms(0555)); },
         [](const fs::path &p) { fs::permissions(p, fs::perms(0755)); }, true},
    };
    for (const fault &f : faults) {
        SCOPED_TRACE(f.name);
        if (const char *why_not = f.root_can_write ? harness_rights_ignored() : nullptr) {
            std::printf("%s: not tried, %s\n", f.name, why_not);
            continue;
        }
        game.players.players_unready = 0;
        f.block(player);
        start_players();
        EXPECT_EQ(game.players.players_unready, 1) << "to be told once the window is open";
        // Played on from where the files lie, as before there were players.
        EXPECT_EQ(progress_at(1), 5);
        EXPECT_EQ(text_of(player / "data.txt"), progress);
        EXPECT_EQ(text_of(player / "board.txt"), board);
        f.unblock(player);
        fs::remove_all(player / "gracz2");
    }

    // A file of the first player's already in their folder is never overwritten:
    // the older one stays beside it.
    fs::create_directory(player / "gracz1");
    write_text(player / "gracz1/data.txt", "7\n0\n0\n0\n0\n");
    start_players();
    EXPECT_EQ(text_of(player / "gracz1/data.txt"), "7\n0\n0\n0\n0\n");
    EXPECT_EQ(text_of(player / "data.txt"), progress);
    EXPECT_EQ(text_of(player / "gracz1/board.txt"), board);

    // A damaged file moves as it is, and reads as a damaged data.txt always did.
    fs::remove_all(player / "gracz1");
    write_text(player / "data.txt", "seven\n");
    start_players();
    EXPECT_EQ(text_of(player / "gracz1/data.txt"), "seven\n");
    EXPECT_EQ(progress_at(1), 0);

    // A full disk: the save fails, the player's file stays whole and the notice is due.
    write_text(player / "gracz1/data.txt", progress);
    game.grid.level = 1;
    load_progress();
    game.course.save_failed = 0;
    if (const char *why_not = harness_limit_file_size(4)) {
        std::printf("a full disk: not tried, %s\n", why_not);
        return;
    }
    save_progress(6);
    harness_limit_file_size(0);
    EXPECT_EQ(game.course.save_failed, 1);
    EXPECT_EQ(text_of(player / "gracz1/data.txt"), progress);
}

// Waits up to five seconds for a state of the game running on the test's main thread.
bool eventually(const std::function<bool()> &holds)
{
    for (int i = 0; i < 500; i++) {
        if (holds())
            return true;
        sleep_ms(10);
    }
    return holds();
}

// The pointer, the buttons and Esc as the input service sets them, for a game
// running on the test's main thread; the game is woken to take them in.
void input(int x, int y, int buttons, int esc = 0)
{
    mouse_x = x;
    mouse_y = y;
    mouse_b = buttons;
    key[KEY_ESC] = char(esc);
    wake_game();
}

const int corner_x = players_button.x + players_button.w / 2, corner_y = players_button.y + players_button.h / 2;
// The new player's slot beside the first player's on "Kto gra?", and the
// colour of its plus.
const int second_slot_x = 497, slot_y = 300;
bool new_slot_shown()
{
    return getpixel(game.resources.buffer, second_slot_x, 283) == makecol(230, 240, 240);
}

TEST_F(players, the_menus_corner_opens_kto_gra_only_for_a_press_held_two_seconds)
{
    start_players();
    harness_start_ticks(1000000 / ticks_per_second);
    bool opened_by_short = true, opened = false;
    std::thread parent([&] {
        // A short press there does nothing, and chooses no level.
        input(corner_x, corner_y, 1);
        sleep_ms(400);
        input(corner_x, corner_y, 0);
        sleep_ms(200);
        opened_by_short = new_slot_shown();
        // Held: "Kto gra?" with the new player's slot; a tap there adds the dog.
        input(corner_x, corner_y, 1);
        opened = eventually(new_slot_shown);
        input(corner_x, corner_y, 0);
        sleep_ms(100);
        input(second_slot_x, slot_y, 0);
        sleep_ms(100);
        input(second_slot_x, slot_y, 1);
        sleep_ms(100);
        input(second_slot_x, slot_y, 0);
        sleep_ms(300);
        // Back in the menu, Esc leaves.
        input(400, 500, 0, 1);
    });
    run_menu();
    parent.join();
    key[KEY_ESC] = 0;
    harness_stop_ticks();
    EXPECT_FALSE(opened_by_short);
    EXPECT_TRUE(opened);
    EXPECT_EQ(game.shell.exit_pending, 1) << "the menu went on until Esc";
    EXPECT_EQ(game.players.player_count, 2);
    EXPECT_EQ(game.players.player_no, 2);
    EXPECT_TRUE(fs::is_directory(player / "gracz2"));
}

// After a moment, each key pressed and let go as the keyboard sends it.
void press_keys(std::initializer_list<SDL_Scancode> codes)
{
    sleep_ms(100);
    for (SDL_Scancode code : codes)
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = code;
            SDL_PushEvent(&e);
        }
}

TEST_F(players, at_start_the_keys_choose_and_esc_leaves)
{
    start_players();
    ASSERT_TRUE(add_player());
    ASSERT_TRUE(switch_player(1));
    std::thread child([] { press_keys({SDL_SCANCODE_RIGHT, SDL_SCANCODE_RETURN}); });
    run_players_screen(0);
    child.join();
    EXPECT_EQ(game.players.player_no, 2);
    EXPECT_EQ(game.shell.exit_pending, 0);
    EXPECT_EQ(game.shell.muted, 0);

    std::thread leaving([] { press_keys({SDL_SCANCODE_ESCAPE}); });
    run_players_screen(0);
    leaving.join();
    EXPECT_EQ(game.shell.exit_pending, 1);
    EXPECT_EQ(game.players.player_no, 2);
}

} // namespace
