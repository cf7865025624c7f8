// The sound switch: M turns the music and every sample off and on at once,
// whatever the game is doing, keeps the choice in settings.txt, and tells it in
// a note over the top line that goes without a trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <SDL.h>

#include "core/game_state.h"
#include "core/input.h"
#include "core/settings.h"
#include "facts/facts.h"
#include "fake_audio.h"
#include "harness.h"
#include "pixels.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"

namespace fs = std::filesystem;

namespace {


void press_m()
{
    send_key(SDL_SCANCODE_M, SDL_KEYDOWN);
    send_key(SDL_SCANCODE_M, SDL_KEYUP);
}

// The volume of the next sample played, as the sound driver gets it.
int sample_volume()
{
    played_samples().clear();
    game.pointer.click_latch = 0;
    play_click_once();
    return played_samples().empty() ? -1 : played_samples().back().volume;
}

class sound_switch : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness_load_game();
        harness_enter_temp_dir();
        set_key_handler(KEY_M, toggle_sound); // as start-up does
        show_overlay(nullptr, 0, 0, 0);        // no note left from an earlier test
        stream_calls().clear();
    }
    void TearDown() override
    {
        set_sound_muted(0);
        set_key_handler(-1, nullptr);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        harness_leave_temp_dir();
        harness_unload_game();
    }
};

} // namespace

TEST_F(sound_switch, m_turns_all_sound_off_and_on_at_once_and_keeps_the_choice)
{
    EXPECT_EQ(sample_volume(), 255);
    struct step {
        const char *name;
        void (*send)();
        int muted;
        const char *file; // settings.txt after the step; nullptr: none yet
    } steps[] = {
        {"a key other than M", [] { send_key(SDL_SCANCODE_SPACE, SDL_KEYDOWN); }, 0, nullptr},
        {"M", press_m, 1, "mute 1\n"},
        {"M held: the keyboard's repeat", [] { send_key(SDL_SCANCODE_M, SDL_KEYDOWN, 1); }, 1, "mute 1\n"},
        {"M again", press_m, 0, "mute 0\n"},
        {"M once more", press_m, 1, "mute 1\n"},
    };
    for (const step &s : steps) {
        SCOPED_TRACE(s.name);
        stream_calls().clear();
        s.send();
        // Taken at once, before the game applies any input.
        EXPECT_EQ(game.shell.muted, s.muted);
        EXPECT_EQ(sample_volume(), s.muted ? 0 : 255);
        if (s.file) {
            EXPECT_EQ(read_text_file("settings.txt"), std::string(s.file));
        } else {
            EXPECT_FALSE(fs::exists("settings.txt"));
        }
        bool switched = !stream_calls().empty();
        if (switched) {
            EXPECT_EQ(stream_calls().back().op, "mute");
            EXPECT_EQ(stream_calls().back().volume, float(s.muted));
        }
    }
}

TEST_F(sound_switch, the_kept_choice_is_read_at_start_and_a_damaged_file_leaves_the_sound_on)
{
    struct row {
        const char *name;
        const char *text; // nullptr: no file
        int muted;
    } rows[] = {
        {"no file", nullptr, 0},
        {"off", "mute 1\n", 1},
        {"on", "mute 0\n", 0},
        {"written on another system", "mute 1\r\n", 1},
        {"among settings of a later version", "scale 2\nmute 1\nlanguage pl\n", 1},
        {"a value out of range", "mute 2\n", 0},
        {"a value with more after it", "mute 1 0\n", 0},
        {"a word for a number", "mute yes\n", 0},
        {"empty", "", 0},
        {"binary", "\x7f" "ELF\x01\x01", 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fs::remove("settings.txt");
        if (r.text)
            write_text_file("settings.txt", r.text);
        set_sound_muted(1 - r.muted);
        load_settings();
        EXPECT_EQ(game.shell.muted, r.muted);
        EXPECT_EQ(sample_volume(), r.muted ? 0 : 255);
    }
    // A folder in the file's place neither stops the game nor the switch.
    fs::remove("settings.txt");
    fs::create_directory("settings.txt");
    load_settings();
    EXPECT_EQ(game.shell.muted, 0);
    press_m();
    EXPECT_EQ(game.shell.muted, 1);
}

namespace {

// The outermost columns in row y where the window shows something other than `screen`.
std::pair<int, int> note_columns(int y)
{
    int first = -1, last = -1;
    for (int x = 0; x < screen_w; x++)
        if (shown_pixel(x, y) != getpixel(screen, x, y)) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

int window_differs_from_screen()
{
    int n = 0;
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++)
            n += shown_pixel(x, y) != getpixel(screen, x, y);
    return n;
}

} // namespace

TEST_F(sound_switch, the_note_lies_over_the_top_line_for_two_seconds_and_leaves_the_screen_as_drawn)
{
    // A screen with something in every pixel, shown.
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++)
            putpixel(screen, x, y, makecol(x % 256, y % 256, 99));
    present_screen();
    BITMAP *drawn = copy_of(screen);
    ASSERT_EQ(window_differs_from_screen(), 0);

    press_m();
    Uint64 shown_at = SDL_GetTicks64();
    pump_input();
    const int row = sound_note_top + 10; // through the middle of its text
    auto [left, right] = note_columns(row);
    EXPECT_GT(left, 200) << "right of the count of tiles to go";
    EXPECT_LT(right, 360) << "left of the picture counter";
    EXPECT_NEAR((left + right) / 2.0, sound_note_centre_x, 1.0);
    EXPECT_EQ(shown_pixel(sound_note_centre_x, sound_note_top + 1), caption_background)
        << "the note's face: the top line's caption background";
    int lettered = 0, below = 0;
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++) {
            bool noted = shown_pixel(x, y) != getpixel(screen, x, y);
            below += noted && y >= 28;
            lettered += noted && shown_pixel(x, y) == makecol(222, 222, 200);
        }
    EXPECT_EQ(below, 0) << "the note stays in the top line, above the board";
    EXPECT_GT(lettered, 40) << "its text";
    EXPECT_TRUE(same_pixels(screen, 0, 0, drawn, 0, 0, screen_w, screen_h)) << "the screen itself is not drawn on";

    // Sound on again: another note in the same place, shorter ("włączony").
    press_m();
    pump_input();
    auto [on_left, on_right] = note_columns(row);
    EXPECT_GT(on_left, left);
    EXPECT_LT(on_right, right);
    shown_at = SDL_GetTicks64();

    // Still there just before its time; gone after it, the waits waking for it.
    while (SDL_GetTicks64() < shown_at + sound_note_ms - 200)
        wait_for_input(-1);
    EXPECT_GT(window_differs_from_screen(), 0);
    while (SDL_GetTicks64() < shown_at + sound_note_ms + 50)
        wait_for_input(-1);
    EXPECT_EQ(window_differs_from_screen(), 0);
    destroy_bitmap(drawn);
}
