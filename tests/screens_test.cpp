// The screens: the difficulty menu, the bottom bar and its information panel,
// the transitions, the click wait and the round intro, driven headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <future>
#include <thread>
#include <vector>

#include "core/files.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "fake_audio.h"
#include "harness.h"
#include "pixels.h"
#include "screens/screens.h"

using namespace std::chrono_literals;

namespace {

// A screen colour the buffer pattern never takes.
const int marker = 0xFFFF;

int pixel(BITMAP *b, int x, int y) { return _getpixel16(b, x, y); }

// Every pixel different from its neighbours, so a band copied to the wrong
// place shows.
void fill_pattern(BITMAP *b)
{
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++)
            _putpixel16(b, x, y, 1 + (x * 37 + y * 101) % 60000);
}

class screens : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness_load_game();
        stream_calls().clear();
    }
    void TearDown() override
    {
        harness_stop_ticks();
        harness_unload_game();
        fake_audio_open_succeeds(true);
    }
};

// Runs a paced procedure on its own thread and hands it ticks one step at a
// time, so the test can look at the screen between its steps.
class paced_run {
public:
    paced_run(std::function<void()> procedure, int threshold) : threshold_(threshold)
    {
        done_ = std::async(std::launch::async, std::move(procedure));
    }
    ~paced_run()
    {
        // A procedure left waiting would hang the test: let it run out.
        mouse_b = 1;
        while (done_.wait_for(0ms) == std::future_status::timeout)
            game.pace.tick_count.store(1000);
    }
    // Gives exactly enough ticks for one step and waits for the step's reset.
    bool step()
    {
        game.pace.tick_count.store(threshold_);
        return reset_seen();
    }
    // Waits until the procedure has set tick_count to 0.
    bool reset_seen()
    {
        auto deadline = std::chrono::steady_clock::now() + 2s;
        while (game.pace.tick_count.load() != 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield(); // the procedure spins too, on two shared cores
        }
        return true;
    }
    // One tick short of a step: the procedure must keep waiting.
    bool holds_below_threshold()
    {
        game.pace.tick_count.store(threshold_ - 1);
        std::this_thread::sleep_for(20ms);
        return game.pace.tick_count.load() == threshold_ - 1;
    }
    bool finished(std::chrono::milliseconds within) { return done_.wait_for(within) == std::future_status::ready; }

private:
    int threshold_;
    std::future<void> done_;
};

// Polls `holds` for up to two seconds: the procedure's thread may wait for a core.
bool eventually(const std::function<bool()> &holds)
{
    auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!holds())
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    return true;
}

// The screen after a paced step: covered pixels show the buffer, the others
// the marker, except inside `skip` (drawn over by the procedure itself).
struct rect_area { int x0, y0, x1, y1; };
::testing::AssertionResult screen_shows(const std::function<bool(int x, int y)> &covered,
                                        const std::vector<rect_area> &skip = {})
{
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++) {
            bool skipped = false;
            for (const rect_area &r : skip)
                skipped |= x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
            if (skipped)
                continue;
            int want = covered(x, y) ? pixel(game.resources.buffer, x, y) : marker;
            if (pixel(screen, x, y) != want)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << pixel(screen, x, y)
                                                     << ", expected " << want;
        }
    return ::testing::AssertionSuccess();
}

} // namespace

// ---------------------------------------------------------------- transitions

struct transition_case {
    const char *name;
    void (*procedure)();
    int threshold;   // ticks a step waits for
    int steps;
    int ticks_before; // tick_count on entry
    bool resets_on_entry;
    bool (*covered)(int k, int x, int y);
    std::vector<int> checked_steps;
};

TEST_F(screens, transitions_copy_growing_bands_and_leave_the_buffer_alone)
{
    const transition_case cases[] = {
        {"reveal_from_centre_x", reveal_from_centre_x, 4, 401, 4, false,
         [](int k, int x, int) { return x >= 400 - k && x <= 399 + k; }, {0, 1, 2, 137, 399, 400}},
        // The vertical one resets tick_count first, so ticks held on entry are not a step.
        {"reveal_from_centre_y", reveal_from_centre_y, 3, 301, 100, true,
         [](int k, int, int y) { return y >= 300 - k && y <= 299 + k; }, {0, 1, 2, 211, 299, 300}},
    };
    for (const transition_case &c : cases) {
        SCOPED_TRACE(c.name);
        fill_pattern(game.resources.buffer);
        BITMAP *before = copy_of(game.resources.buffer);
        clear_to_color(screen, marker);
        game.pace.tick_count.store(c.ticks_before);
        {
            paced_run run(c.procedure, c.threshold);
            // Ticks held on entry: the horizontal one takes its first step on
            // them at once, the vertical one drops them and waits.
            ASSERT_TRUE(run.reset_seen());
            if (c.resets_on_entry) {
                ASSERT_TRUE(run.step());
            }
            for (int k = 0; k < c.steps; k++) {
                SCOPED_TRACE("after step " + std::to_string(k));
                bool checked = std::find(c.checked_steps.begin(), c.checked_steps.end(), k) != c.checked_steps.end();
                if (k > 0) {
                    if (checked) {
                        ASSERT_TRUE(run.holds_below_threshold());
                    }
                    ASSERT_TRUE(run.step());
                }
                if (k == c.steps - 1) {
                    ASSERT_TRUE(run.finished(2000ms)) << "more steps than expected";
                } else if (k == c.steps - 2) {
                    ASSERT_FALSE(run.finished(30ms)) << "fewer steps than expected";
                }
                if (checked) {
                    EXPECT_TRUE(screen_shows([&](int x, int y) { return c.covered(k, x, y); }));
                }
            }
        }
        EXPECT_TRUE(same_pixels(screen, game.resources.buffer));
        EXPECT_TRUE(same_pixels(before, game.resources.buffer));
        destroy_bitmap(before);
    }
}

// ---------------------------------------------------------------- click wait

TEST_F(screens, click_wait_ends_on_a_held_button_or_esc)
{
    const struct {
        const char *name;
        int buttons, esc, window_mode;
        int exit_pending;  // expected on return
        bool draws;        // the pass that ends the wait copied the buffer
        int enter = 0;     // an Enter key down, 0 for none
    } cases[] = {
        {"left held, windowed", 1, 0, 0, 0, false},
        {"right held, full screen", 2, 0, 1, 0, false},
        {"button and Esc: the button is tested first", 1, 1, 0, 0, false},
        {"Esc alone", 0, 1, 0, 1, true},
        {"Esc alone, full screen", 0, 1, 1, 1, true},
        {"Enter", 0, 0, 0, 0, false, KEY_ENTER},
        {"keypad Enter, full screen", 0, 0, 1, 0, false, KEY_ENTER_PAD},
        {"Enter and Esc: Enter is tested first", 0, 1, 0, 0, false, KEY_ENTER},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fill_pattern(game.resources.buffer);
        clear_to_color(screen, marker);
        game.shell.exit_pending = 0;
        game.shell.window_mode = c.window_mode;
        game.pointer.cur_mouse_b = 0;
        hold_input(c.buttons, c.esc, c.enter);
        wait_for_click();
        if (c.enter) {
            EXPECT_EQ(key[c.enter], 0) << "the key is taken, so that it goes on once";
        }
        EXPECT_EQ(game.shell.exit_pending, c.exit_pending);
        EXPECT_EQ(game.pointer.cur_mouse_b, 0);
        if (c.draws)
            EXPECT_TRUE(same_pixels(screen, game.resources.buffer));
        else
            EXPECT_TRUE(screen_shows([](int, int) { return false; }));
    }
}

TEST_F(screens, click_wait_ends_on_a_later_press)
{
    fill_pattern(game.resources.buffer);
    press_button_later(1, 30);
    wait_for_click();
    EXPECT_EQ(game.shell.exit_pending, 0);
    EXPECT_TRUE(same_pixels(screen, game.resources.buffer));
}

// The screen shows the buffer with the prompt over it: in the 200 x 25 strip
// at (300, 280) the prompt's own pixels from the menu's sheet, and the buffer
// where the prompt is transparent.
static bool prompt_shown()
{
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++) {
            bool in_strip = x >= 300 && x < 500 && y >= 280 && y < 305;
            int own = in_strip ? getpixel(game.resources.menu_image, x - 300 + 180, y - 280 + 397) : MASK_COLOR_16;
            if (pixel(screen, x, y) != (own != MASK_COLOR_16 ? own : pixel(game.resources.buffer, x, y)))
                return false;
        }
    return true;
}

// The prompt blinks in phases of 31 ticks: hidden in 0..9 and 21..31 (the screen
// shows the buffer), shown over the buffer in 11..19, and phases 10 and 20 keep
// what the phase before left. A phase draws only what the screen lacks, so a
// still screen costs nothing.
TEST_F(screens, click_wait_blinks_the_prompt_by_phase)
{
    fill_pattern(game.resources.buffer);
    clear_to_color(screen, marker);
    // The prompt covers some of its strip and lets the buffer show through the rest.
    int through = count_colour(game.resources.menu_image, 180, 397, 200, 25, MASK_COLOR_16);
    ASSERT_GT(through, 0);
    ASSERT_LT(through, 200 * 25);

    auto phase_after = [](int phases_passed) { return phases_passed <= 31 ? phases_passed : phases_passed - 31; };
    {
        paced_run run(wait_for_click, 31);
        for (int n = 0; n <= 43; n++) {
            int p = phase_after(n);
            SCOPED_TRACE("phase " + std::to_string(p) + " after " + std::to_string(n) + " phases");
            if (n > 0) {
                ASSERT_TRUE(run.holds_below_threshold());
                ASSERT_TRUE(run.step());
            }
            bool prompt = (p >= 11 && p <= 20);
            EXPECT_TRUE(eventually([&] { return prompt ? prompt_shown() : same_pixels(screen, game.resources.buffer); }));
            if (p == 5 || p == 15) {
                // Within a phase the screen already holds what it should: nothing is copied again.
                putpixel(screen, 5, 5, marker);
                std::this_thread::sleep_for(20ms);
                EXPECT_EQ(pixel(screen, 5, 5), marker);
                putpixel(screen, 5, 5, pixel(game.resources.buffer, 5, 5));
            }
            // Phase 31 lasts one pass: the next one starts phase 0 without a tick.
            if (n == 31)
                std::this_thread::sleep_for(5ms);
        }
        mouse_b = 1;
        ASSERT_TRUE(run.finished(2000ms));
    }
    EXPECT_EQ(game.shell.exit_pending, 0);
}

// ---------------------------------------------------------------- round intro

// The picture's number in its box: a yellow frame round a dark face with the
// number's letters on it.
static testing::AssertionResult number_box_shown(int n)
{
    const int face = makecol(20, 60, 60), letters = makecol(255, 255, 100);
    if (auto frame = outline_is(screen, 250, 280, 301, 29, makecol(255, 255, 0)); !frame)
        return frame << " (the frame)";
    if (auto inside = only_colours(screen, 251, 281, 299, 27, {face, letters}); !inside)
        return inside << " (the face)";
    return text_centre_shown(screen, game.resources.font_large, 400, 280, letters, " O B R A Z E K  nr " + std::to_string(n) + " ");
}

// Before the last picture: a yellow frame and a black one inside it round a
// teal face, the notice in white letters on it.
static testing::AssertionResult last_picture_notice_shown(int n)
{
    const int face = makecol(0, 90, 90), letters = makecol(255, 255, 255);
    if (auto frame = outline_is(screen, 226, 298, 335, 31, makecol(222, 222, 0)); !frame)
        return frame << " (the outer frame)";
    if (auto frame = outline_is(screen, 227, 299, 333, 29, makecol(0, 0, 0)); !frame)
        return frame << " (the inner frame)";
    if (auto inside = only_colours(screen, 228, 300, 331, 27, {face, letters}); !inside)
        return inside << " (the face)";
    return text_centre_shown(screen, game.resources.font_large, 400, 300, letters, "Ostatni obrazek " + std::to_string(n));
}

TEST_F(screens, intro_rolls_in_with_number_box_or_last_picture_notice_and_fades_the_music)
{
    const rect_area box{250, 280, 550, 308}, notice{226, 298, 560, 328};
    const struct {
        int picture_no, intro_seen;
        bool music_open;
        bool box, notice;
    } cases[] = {
        {1, 0, true, false, false},  // first intro of a run
        {7, 1, true, true, false},
        {55, 1, true, true, false},
        {56, 0, true, false, true},
        {56, 1, true, false, true},
        {12, 1, false, true, false}, // no music stream: nothing to fade
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("picture " + std::to_string(c.picture_no) + ", intro_seen " + std::to_string(c.intro_seen) +
                     (c.music_open ? "" : ", no music"));
        fake_audio_open_succeeds(c.music_open);
        harness_load_game();
        stream_calls().clear();
        fill_pattern(game.resources.buffer);
        BITMAP *before = copy_of(game.resources.buffer);
        clear_to_color(screen, marker);
        game.course.picture_no = c.picture_no;
        game.intro.intro_seen = c.intro_seen;
        mouse_b = 1; // the closing click wait returns at once, drawing nothing

        std::vector<rect_area> overlays;
        if (c.notice)
            overlays.push_back(notice);
        // Rows 1 to 2k - 1 from the top, 598 - 2k to 599 from the bottom.
        auto rolled = [](int k) {
            return [k](int, int y) { return (y >= 1 && y <= 2 * k - 1) || y >= 598 - 2 * k; };
        };
        game.pace.tick_count.store(4); // the first step goes at once on ticks already there
        {
            paced_run run(play_round_intro, 4);
            ASSERT_TRUE(run.reset_seen());
            for (int k = 0; k <= 150; k++) {
                SCOPED_TRACE("after step " + std::to_string(k));
                if (k > 0) {
                    if (k % 50 == 1) {
                        ASSERT_TRUE(run.holds_below_threshold());
                    }
                    ASSERT_TRUE(run.step());
                }
                if (k == 0) {
                    EXPECT_EQ(count_played(game.resources.snd_bonus), c.notice ? 1 : 0);
                }
                if (k == 58 || k == 59 || k == 149) {
                    std::vector<rect_area> skip = overlays;
                    if (k >= 59 && c.box)
                        skip.push_back(box);
                    // By step 149 only rows 298 and 299 are left of the boxes.
                    if (k == 149)
                        for (rect_area &r : skip)
                            r.y0 = 298, r.y1 = 299;
                    EXPECT_TRUE(screen_shows(rolled(k), skip));
                }
                if (k == 59) {
                    if (c.notice)
                        EXPECT_TRUE(last_picture_notice_shown(c.picture_no));
                    else if (c.box)
                        EXPECT_TRUE(number_box_shown(c.picture_no));
                    else
                        EXPECT_TRUE(only_colours(screen, 250, 280, 301, 29, {marker})) << "no number box";
                }
            }
            ASSERT_TRUE(run.finished(2000ms));
        }
        // Row 0 is left for the click wait's first full copy.
        EXPECT_TRUE(screen_shows([](int, int y) { return y >= 1; }));
        EXPECT_TRUE(same_pixels(before, game.resources.buffer));
        EXPECT_EQ(game.intro.intro_seen, 1);
        EXPECT_EQ(game.shell.exit_pending, 0);

        ASSERT_EQ(count_played(game.resources.snd_bonus), c.notice ? 1 : 0);
        EXPECT_TRUE(all_played_plainly());

        // 150 falling volumes, silence for the last step, then stop and rewind.
        std::vector<stream_call> want;
        if (c.music_open) {
            for (int k = 0; k < 150; k++)
                want.push_back({"volume", static_cast<float>((149 - k) * 0.1 / 30)});
            want.push_back({"volume", 0.0f});
            want.push_back({"stop", 0});
            want.push_back({"reset", 0});
        }
        const std::vector<stream_call> &got = stream_calls();
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); i++) {
            EXPECT_EQ(got[i].op, want[i].op) << "call " << i;
            EXPECT_EQ(got[i].volume, want[i].volume) << "call " << i;
        }
        destroy_bitmap(before);
    }
}

// ---------------------------------------------------------------- menu

namespace {

// One position of the mouse (and Esc) held for a while, and a key pressed then.
struct menu_input { int x, y, buttons, esc, key = 0; };

// Sheet regions of the lit entries and where they go.
struct lit_region { int sheet_x, sheet_y, w, h, x, y; };
// The lit strip of the entry that chooses `level` (0: the exit entry).
lit_region lit_of(int level)
{
    for (const menu_entry &e : menu_entries)
        if (e.level == level)
            return {e.sheet_x, e.sheet_y, e.w, e.h, e.at_x, e.at_y};
    return {};
}
const lit_region lit_level2 = lit_of(2), lit_level3 = lit_of(3), lit_level4 = lit_of(4), lit_level5 = lit_of(5),
                 lit_exit = lit_of(0), lit_level1 = lit_of(1), unlit{0, 0, 0, 0, 0, 0};

// Points: on the level entries, on the level-1 button, on the panel away from
// every entry, and on the dark surroundings.
const int on_level2_y = 237, on_level3_y = 262, on_level4_y = 287, on_level5_y = 312, on_exit_y = 337;
const int entry_x = 400, panel_x = 560, dark_x = 20, dark_y = 20, button1_x = 390, button1_y = 433;

// The menu in the buffer: on black, the panel from the menu's sheet at (190, 80)
// and the level-1 button from it at (240, 418), the lit entry's strip of the
// sheet over its place.
void expect_menu_shows(const lit_region &lit)
{
    BITMAP *b = game.resources.buffer;
    EXPECT_TRUE(same_pixels(b, lit.x, lit.y, game.resources.menu_image, lit.sheet_x, lit.sheet_y, lit.w, lit.h)) << "lit entry";
    // The rest, with the plain entry put back under the lit one.
    BITMAP *rest = copy_of(b);
    bool on_button = lit.y >= 418;
    int from_x = on_button ? 318 - 240 : -190, from_y = on_button ? 318 - 418 : -80;
    blit(game.resources.menu_image, rest, lit.x + from_x, lit.y + from_y, lit.x, lit.y, lit.w, lit.h);
    EXPECT_TRUE(same_pixels(rest, 190, 80, game.resources.menu_image, 0, 0, 400, 270)) << "panel";
    EXPECT_TRUE(same_pixels(rest, 240, 418, game.resources.menu_image, 318, 318, 302, 33)) << "level-1 button";
    rectfill(rest, 190, 80, 589, 349, 0);
    rectfill(rest, 240, 418, 541, 450, 0);
    // The players' corner shows its label, unlit, and nothing else.
    const area &corner = players_button;
    EXPECT_TRUE(text_centre_shown(rest, game.resources.font_small, corner.x + corner.w / 2, corner.y + 5, makecol(90, 130, 130),
                                  players_label, 0))
        << "the players' corner";
    rectfill(rest, corner.x, corner.y, corner.right(), corner.bottom(), 0);
    EXPECT_EQ(count_colour(rest, 0, 0, screen_w, screen_h, 0), screen_w * screen_h) << "black all round";
    destroy_bitmap(rest);
}

void apply(const menu_input &in)
{
    mouse_x = in.x;
    mouse_y = in.y;
    key[KEY_ESC] = in.esc;
    mouse_b = in.buttons;
    if (in.key) {
        key[in.key] = 1;
        wake_game();
    }
}

// Whether the menu has latched `in` and taken its key (read while the menu
// runs, as the library's input service would see it).
bool latched(const menu_input &in)
{
    return read_beside_game(game.pointer.cur_mouse_x) == in.x && read_beside_game(game.pointer.cur_mouse_y) == in.y &&
           read_beside_game(game.pointer.cur_mouse_b) == in.buttons && (in.key == 0 || read_beside_game(key[in.key]) == 0);
}

// The first input is there when the menu starts; each next one follows once
// the menu has latched the one before and run on it for a while. Moves change
// one coordinate at a time or cross only dark pixels, so a half-latched
// position does no harm.
void run_menu_with(const std::vector<menu_input> &script)
{
    apply(script[0]);
    std::thread input([&script] {
        for (size_t i = 1; i < script.size(); i++) {
            eventually([&] { return latched(script[i - 1]); });
            std::this_thread::sleep_for(30ms);
            apply(script[i]);
        }
    });
    run_menu();
    input.join();
}

} // namespace

// A pointer resting on an entry lights it once; after that the menu draws and
// copies nothing until something changes.
TEST_F(screens, menu_at_rest_draws_nothing_again)
{
    apply({entry_x, on_level4_y, 0, 0});
    bool kept = false, shown_lit = false;
    std::thread input([&] {
        eventually([] { return latched({entry_x, on_level4_y, 0, 0}); });
        std::this_thread::sleep_for(30ms);
        shown_lit = same_pixels(screen, game.resources.buffer) && getpixel(game.resources.buffer, 300, 287) != getpixel(game.resources.menu_image, 110, 207);
        putpixel(screen, 5, 5, marker);
        std::this_thread::sleep_for(30ms);
        kept = pixel(screen, 5, 5) == marker;
        apply({entry_x, on_level4_y, 1, 0});
    });
    run_menu();
    input.join();
    EXPECT_TRUE(shown_lit);
    EXPECT_TRUE(kept);
    EXPECT_EQ(game.grid.tile_size, 45);
    EXPECT_EQ(count_played(game.resources.snd_click), 1);
}

TEST_F(screens, menu_outcomes)
{
    // The panel point must be a place where the choice stays.
    draw_menu_background();
    ASSERT_GE(getpixel(game.resources.buffer, panel_x, on_level4_y), 10);
    ASSERT_GE(getpixel(game.resources.buffer, 200, 200), 10);

    const struct {
        const char *name;
        std::vector<menu_input> script;
        int tile_size, level, exit_pending;
        int tile_sounds, click_sounds;
        lit_region lit; // lit entry left in the buffer
    } cases[] = {
        {"click on the panel before any hover", {{200, 200, 1, 0}}, 60, 3, 0, 1, 0, unlit},
        {"click on the dark surroundings", {{dark_x, dark_y, 1, 0}}, 60, 3, 0, 1, 0, unlit},
        {"hover level 4, click on the panel",
         {{entry_x, on_level4_y, 0, 0}, {panel_x, on_level4_y, 0, 0}, {panel_x, on_level4_y, 1, 0}},
         45, 4, 0, 1, 1, lit_level4},
        {"hover exit, click", {{entry_x, on_exit_y, 0, 0}, {entry_x, on_exit_y, 1, 0}}, 60, 3, 1, 0, 1, lit_exit},
        {"Esc", {{200, 200, 0, 1}}, 60, 3, 1, 0, 0, unlit},
        {"hover level 2, then Esc", {{entry_x, on_level2_y, 0, 0}, {entry_x, on_level2_y, 0, 1}}, 90, 2, 1, 0, 1,
         lit_level2},
        {"hover level 1 button, click", {{button1_x, button1_y, 0, 0}, {button1_x, button1_y, 1, 0}}, 180, 1, 0, 1,
         1, lit_level1},
        {"right button confirms", {{entry_x, on_level2_y, 0, 0}, {entry_x, on_level2_y, 2, 0}}, 90, 2, 0, 1, 1,
         lit_level2},
        {"both buttons confirm", {{entry_x, on_level5_y, 0, 0}, {entry_x, on_level5_y, 3, 0}}, 36, 5, 0, 1, 1,
         lit_level5},
        {"click on an entry reached in the same pass", {{entry_x, on_level4_y, 1, 0}}, 45, 4, 0, 1, 1, lit_level4},
        {"exit, then a level entry without a reset: the level starts",
         {{entry_x, on_exit_y, 0, 0}, {entry_x, on_level5_y, 0, 0}, {entry_x, on_level5_y, 1, 0}},
         36, 5, 0, 1, 1, lit_level5},
        {"level entry, then exit: leaving",
         {{entry_x, on_level5_y, 0, 0}, {entry_x, on_exit_y, 0, 0}, {entry_x, on_exit_y, 1, 0}},
         36, 5, 1, 0, 1, lit_exit},
        {"exit, the dark, then a level entry: the reset clears the exit",
         {{entry_x, on_exit_y, 0, 0}, {dark_x, dark_y, 0, 0}, {entry_x, on_level5_y, 0, 0},
          {entry_x, on_level5_y, 1, 0}},
         36, 5, 0, 1, 2, lit_level5},
        {"one click sound per stretch between resets",
         {{entry_x, on_level2_y, 0, 0}, {entry_x, on_level3_y, 0, 0}, {entry_x, on_level4_y, 0, 0},
          {dark_x, dark_y, 0, 0}, {entry_x, on_level4_y, 0, 0}, {entry_x, on_level4_y, 1, 0}},
         45, 4, 0, 1, 2, lit_level4},
        // The keys, the pointer resting on the dark surroundings unless said otherwise.
        {"Enter alone chooses the default", {{dark_x, dark_y, 0, 0, KEY_ENTER}}, 60, 3, 0, 1, 0, unlit},
        {"Down lights the default first, keypad Enter chooses",
         {{dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_ENTER_PAD}}, 60, 3, 0, 1, 1, lit_level3},
        {"Down twice",
         {{dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_ENTER}},
         45, 4, 0, 1, 2, lit_level4},
        {"Up stops at the top entry",
         {{dark_x, dark_y, 0, 0, KEY_UP}, {dark_x, dark_y, 0, 0, KEY_UP}, {dark_x, dark_y, 0, 0, KEY_UP},
          {dark_x, dark_y, 0, 0, KEY_ENTER}},
         90, 2, 0, 1, 2, lit_level2},
        {"Down to the exit entry, Enter leaves",
         {{dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_DOWN},
          {dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_ENTER}},
         36, 5, 1, 0, 4, lit_exit},
        {"Down past the exit entry to the level-1 button, the last one",
         {{dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_DOWN},
          {dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_DOWN}, {dark_x, dark_y, 0, 0, KEY_DOWN},
          {dark_x, dark_y, 0, 0, KEY_ENTER}},
         180, 1, 0, 1, 5, lit_level1},
        {"Down from the entry under the pointer, which keeps still",
         {{entry_x, on_level4_y, 0, 0}, {entry_x, on_level4_y, 0, 0, KEY_DOWN}, {entry_x, on_level4_y, 0, 0, KEY_ENTER}},
         36, 5, 0, 1, 2, lit_level5},
        {"the pointer moving takes over from the keys",
         {{dark_x, dark_y, 0, 0, KEY_UP}, {dark_x, dark_y, 0, 0, KEY_UP}, {entry_x + 1, dark_y, 0, 0},
          {entry_x + 1, dark_y, 0, 0, KEY_ENTER}},
         60, 3, 0, 1, 2, unlit},
        {"a click chooses what the keys lit",
         {{panel_x, on_level4_y, 0, 0, KEY_DOWN}, {panel_x, on_level4_y, 0, 0, KEY_UP}, {panel_x, on_level4_y, 1, 0}},
         90, 2, 0, 1, 2, lit_level2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        harness_load_game();
        run_menu_with(c.script);
        EXPECT_EQ(game.grid.tile_size, c.tile_size);
        EXPECT_EQ(game.grid.level, c.level);
        EXPECT_EQ(game.shell.exit_pending, c.exit_pending);
        EXPECT_EQ(game.pointer.cur_mouse_b, 0);
        EXPECT_EQ(count_played(game.resources.snd_tile), c.tile_sounds);
        EXPECT_EQ(count_played(game.resources.snd_click), c.click_sounds);
        EXPECT_TRUE(all_played_plainly());
        expect_menu_shows(c.lit);
    }
}

// ---------------------------------------------------------------- bottom bar

namespace {

int plain_label() { return makecol(20, 160, 160); }
int lit_label() { return makecol(20, 220, 220); }
int box_colour() { return makecol(30, 60, 60); }

// What a frame of play shows of the bar, from its label and panel pixels.
struct bar_view { bool info_lit, info_plain, exit_lit, exit_plain, panel; };

bar_view look_at_bar()
{
    BITMAP *b = game.resources.buffer;
    return {count_colour(b, 38, 570, 57, 30, lit_label()) > 0, count_colour(b, 38, 570, 57, 30, plain_label()) > 0,
            count_colour(b, 670, 570, 91, 30, lit_label()) > 0,
            count_colour(b, 670, 570, 91, 30, plain_label()) > 0,
            pixel(b, 62, 300) == makecol(0, 200, 0) && pixel(b, 400, 107) == makecol(0, 200, 0)};
}

// The board as the shuffle leaves it: a background with the plain bar.
BITMAP *bar_snapshot()
{
    clear_to_color(game.resources.buffer, makecol(0, 99, 99));
    draw_bottom_bar();
    return copy_of(game.resources.buffer);
}

// One frame of play as far as the bar is concerned.
void bar_frame(BITMAP *snapshot, int x, int y, int buttons)
{
    blit(snapshot, game.resources.buffer, 0, 0, 0, 0, screen_w, screen_h);
    game.pointer.cur_mouse_x = x;
    game.pointer.cur_mouse_y = y;
    game.pointer.cur_mouse_b = buttons;
    handle_bottom_bar();
}

} // namespace

TEST_F(screens, bottom_bar_draws_two_boxes_with_plain_labels)
{
    BITMAP *snapshot = bar_snapshot();
    for (auto [x, y] : {std::pair{38, 577}, {94, 594}, {670, 577}, {760, 594}})
        EXPECT_EQ(pixel(snapshot, x, y), box_colour()) << x << ", " << y;
    for (auto [x, y] : {std::pair{37, 585}, {95, 585}, {669, 585}, {761, 585}, {66, 576}, {715, 595}})
        EXPECT_EQ(pixel(snapshot, x, y), makecol(0, 99, 99)) << x << ", " << y;
    bar_view v = look_at_bar();
    EXPECT_TRUE(v.info_plain && v.exit_plain && !v.info_lit && !v.exit_lit && !v.panel);
    destroy_bitmap(snapshot);
}

TEST_F(screens, bottom_bar_zones)
{
    const struct {
        const char *name;
        int x, y, buttons;
        bool info_lit, panel, exit_lit, exit_pending, click;
    } cases[] = {
        {"INFO hover", 60, 585, 0, true, false, false, false, false},
        {"INFO hover, left edge", 41, 579, 0, true, false, false, false, false},
        {"INFO click", 60, 585, 1, true, true, false, false, true},
        {"INFO click, last lit column", 84, 591, 1, true, true, false, false, true},
        {"INFO click right of the hover zone", 85, 585, 1, false, true, false, false, true},
        {"INFO click, last column of the click zone", 89, 579, 1, false, true, false, false, true},
        {"right of INFO's click zone", 90, 585, 1, false, false, false, false, false},
        {"INFO box left edge", 40, 585, 1, false, false, false, false, false},
        {"INFO box top row", 60, 577, 1, false, false, false, false, false},
        {"INFO box second row", 60, 578, 1, false, false, false, false, false},
        {"INFO box row 592", 60, 592, 1, false, false, false, false, false},
        {"INFO box bottom row", 60, 594, 1, false, false, false, false, false},
        {"INFO right button", 60, 585, 2, true, false, false, false, false},
        {"INFO both buttons", 60, 585, 3, true, false, false, false, false},
        {"WYJSCIE hover", 720, 585, 0, false, false, true, false, false},
        {"WYJSCIE click", 720, 585, 1, false, false, true, true, true},
        {"WYJSCIE click, corners", 691, 579, 1, false, false, true, true, true},
        {"WYJSCIE click, far corner", 759, 591, 1, false, false, true, true, true},
        {"WYJSCIE box left of the zone", 690, 585, 1, false, false, false, false, false},
        {"WYJSCIE box right column", 760, 585, 1, false, false, false, false, false},
        {"WYJSCIE box top row", 720, 578, 1, false, false, false, false, false},
        {"WYJSCIE box bottom rows", 720, 592, 1, false, false, false, false, false},
        {"WYJSCIE right button", 720, 585, 2, false, false, true, false, false},
        {"WYJSCIE both buttons", 720, 585, 3, false, false, true, false, false},
        {"on the board", 400, 300, 1, false, false, false, false, false},
    };
    BITMAP *snapshot = bar_snapshot();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        played_samples().clear();
        game.shell.exit_pending = 0;
        game.pointer.click_latch = 0;
        bar_frame(snapshot, c.x, c.y, c.buttons);
        bar_view v = look_at_bar();
        EXPECT_EQ(v.info_lit, c.info_lit);
        EXPECT_EQ(v.info_plain, !c.info_lit);
        EXPECT_EQ(v.panel, c.panel);
        EXPECT_EQ(v.exit_lit, c.exit_lit);
        EXPECT_EQ(v.exit_plain, !c.exit_lit);
        EXPECT_EQ(game.shell.exit_pending, c.exit_pending);
        EXPECT_EQ(count_played(game.resources.snd_click), c.click ? 1 : 0);
    }
    destroy_bitmap(snapshot);
}

// Frames in a row: the click sounds once per press, the panel lasts while the
// left button is held inside INFO's click zone.
TEST_F(screens, bottom_bar_click_once_per_press)
{
    const struct {
        int x, y, buttons;
        bool panel;
        int clicks;        // so far
        int exit_pending;  // so far
    } frames[] = {
        {60, 585, 1, true, 1, 0},   {60, 585, 1, true, 1, 0},   {200, 585, 1, false, 1, 0},
        {88, 585, 1, true, 1, 0},   {88, 585, 0, false, 1, 0},  {88, 585, 1, true, 2, 0},
        {400, 300, 0, false, 2, 0}, {720, 585, 1, false, 3, 1}, {720, 585, 1, false, 3, 1},
        {720, 585, 0, false, 3, 1}, {720, 585, 1, false, 4, 1},
    };
    BITMAP *snapshot = bar_snapshot();
    for (size_t i = 0; i < std::size(frames); i++) {
        const auto &f = frames[i];
        SCOPED_TRACE("frame " + std::to_string(i));
        bar_frame(snapshot, f.x, f.y, f.buttons);
        EXPECT_EQ(look_at_bar().panel, f.panel);
        EXPECT_EQ(count_played(game.resources.snd_click), f.clicks);
        EXPECT_EQ(game.shell.exit_pending, f.exit_pending);
    }
    EXPECT_TRUE(all_played_plainly());
    destroy_bitmap(snapshot);
}

TEST_F(screens, information_panel_stays_inside_its_frame)
{
    BITMAP *snapshot = bar_snapshot();
    bar_frame(snapshot, 60, 585, 1);
    BITMAP *b = game.resources.buffer;
    EXPECT_EQ(pixel(b, 60, 105), makecol(0, 0, 0));
    EXPECT_EQ(pixel(b, 740, 485), makecol(0, 0, 0));
    EXPECT_EQ(pixel(b, 59, 300), makecol(0, 99, 99));
    EXPECT_EQ(pixel(b, 741, 300), makecol(0, 99, 99));
    EXPECT_EQ(pixel(b, 738, 483), makecol(0, 200, 0));
    EXPECT_GT(count_colour(b, 300, 120, 201, 21, makecol(20, 160, 10)), 0) << "title";
    EXPECT_EQ(count_colour(b, 200, 147, 401, 1, makecol(20, 160, 160)), 401) << "rule under the title";
    // Every row of text is drawn, in its colour, and none reaches the frame.
    const struct { int y0, y1, colour; } rows[] = {
        {160, 219, makecol(20, 160, 160)}, {240, 254, makecol(20, 160, 160)}, {260, 338, makecol(20, 200, 200)},
        {325, 340, makecol(200, 200, 80)}, {355, 414, makecol(20, 160, 160)}, {415, 444, makecol(20, 160, 150)},
        {445, 462, makecol(30, 130, 130)},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE("rows from y " + std::to_string(r.y0));
        EXPECT_GT(count_colour(b, 64, r.y0, 673, r.y1 - r.y0 + 1, r.colour), 0);
        EXPECT_EQ(count_colour(b, 737, r.y0, 4, r.y1 - r.y0 + 1, r.colour), 0);
    }
    destroy_bitmap(snapshot);
}

// What the panel tells of the game is true: five levels, and own pictures of
// any kind and size, named for the children's or the older players' levels, in
// the folder the game reads them from on this computer, which is cut at its
// start when it is too long for its row.
TEST_F(screens, information_panel_tells_the_levels_the_own_pictures_and_their_folder)
{
    const int colour = makecol(20, 160, 160), lower = makecol(20, 160, 150);
    const std::string kept = player_folder(), long_folder = "/home/ala/" + std::string(120, 'x') + "/zamianka";
    for (const std::string &folder : {kept, long_folder}) {
        SCOPED_TRACE(folder);
        set_game_folders("", folder);
        BITMAP *snapshot = bar_snapshot();
        bar_frame(snapshot, 60, 585, 1);
        BITMAP *b = game.resources.buffer;
        EXPECT_TRUE(text_shown(b, game.resources.font_small, 90, 190, colour,
                               "Jest pięć stopni trudności, każdy znajdzie jakiś dla siebie.", 0, 15));
        EXPECT_TRUE(text_shown(b, game.resources.font_small, 90, 400, colour,
                               "Można podstawić własne zdjęcia JPG lub PNG dowolnej wielkości - ważne, by", 0, 15));
        EXPECT_TRUE(text_shown(b, game.resources.font_small, 90, 415, lower,
                               "nazywały się bajki/b1.jpg do b56.jpg (poziomy 1-2), a grafika/g1.jpg do g56.jpg", 0,
                               15));
        std::string row = "(poziomy 3-5) w folderze " + folder;
        if (folder == long_folder) {
            row = "(poziomy 3-5) w folderze ...";
            // As much of the folder's end as fits.
            for (size_t from = 0; from < folder.size(); from++)
                if (90 + text_length(game.resources.font_small, (row + folder.substr(from)).c_str()) <= 736) {
                    row += folder.substr(from);
                    break;
                }
            ASSERT_NE(row.find("/zamianka"), std::string::npos);
        }
        EXPECT_TRUE(text_shown(b, game.resources.font_small, 90, 430, lower, row, 0, 15));
        EXPECT_EQ(count_colour(b, 737, 430, 4, 15, lower), 0) << "the folder's row stays in the panel";
        destroy_bitmap(snapshot);
    }
    set_game_folders("", "");
}

// The exit button's label has its Ś, plain and lit.
TEST_F(screens, the_exit_button_reads_wyjscie_with_its_accent)
{
    BITMAP *snapshot = bar_snapshot();
    int centre = exit_button.x + (exit_button.w - 1) / 2;
    EXPECT_TRUE(text_centre_shown(snapshot, game.resources.font_small, centre, 575, plain_label(), "WYJŚCIE"));
    bar_frame(snapshot, 720, 585, 0);
    EXPECT_TRUE(text_centre_shown(game.resources.buffer, game.resources.font_small, centre, 575, lit_label(), "WYJŚCIE"));
    destroy_bitmap(snapshot);
}

// Rows 11 to 13 of the panel give true credits: every picture, sound and the
// tune come from the game's own programs, the letters from Liberation Sans Bold.
TEST_F(screens, information_panel_credits_the_games_own_makers)
{
    BITMAP *snapshot = bar_snapshot();
    bar_frame(snapshot, 60, 585, 1);
    const char *credits[] = {
        "Obrazki, dźwięki i muzyczkę tworzą programy, które są częścią tej gry:",
        "obrazki są rysowane, a dźwięki i melodia syntetyzowane podczas jej",
        "budowania. Napisy korzystają z czcionki Liberation Sans Bold.",
    };
    const int colour = makecol(20, 160, 160);
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(credits[k]);
        // In its 640 x 15 row from (90, 355 + 15k): the text on black, and nothing more.
        int y = 355 + 15 * k, w = text_length(game.resources.font_small, credits[k]);
        EXPECT_TRUE(text_shown(game.resources.buffer, game.resources.font_small, 90, y, colour, credits[k], 0, 15));
        EXPECT_TRUE(only_colours(game.resources.buffer, 90, y, 640, 15, {0, colour}));
        EXPECT_EQ(count_colour(game.resources.buffer, 90, y, 640, 15, colour), count_colour(game.resources.buffer, 90, y, w + 4, 15, colour));
    }
    destroy_bitmap(snapshot);
}
