// Headless test harness: Allegro without a display, a recording sound driver,
// a ticking thread and delayed input for releasing blocking procedures.
#include "harness.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <random>
#include <thread>

#include <SDL.h>

#include "core/game_state.h"
#include <jpgalleg.h>
#include <loadpng.h>
#include "app/startup.h"
#include "platform/platform.h"

// The recording sound driver: every voice start is logged with the volume,
// pan and frequency the library set on it.
enum { rec_voices = 32 };
// Indexed by voice number: the setters below change a voice's entry, and starting the voice copies
// it to the log.
static played_sample voice_setting[rec_voices];
static std::vector<played_sample> played;
static DIGI_DRIVER rec_driver;

std::vector<played_sample> &played_samples() { return played; }

int count_played(const SAMPLE *s)
{
    return int(std::count_if(played.begin(), played.end(), [s](const played_sample &p) { return p.sample == s; }));
}

testing::AssertionResult all_played_plainly()
{
    for (const played_sample &p : played)
        if (p.volume != 255 || p.pan != 127 || p.frequency != int(p.sample->freq))
            return testing::AssertionFailure() << "played at volume " << p.volume << ", pan " << p.pan
                                               << ", frequency " << p.frequency << " of " << p.sample->freq;
    return testing::AssertionSuccess();
}

static int rec_detect(int) { return 1; }
static int rec_init(int, int) { return 0; }
static void rec_exit(int) {}
// Zeroes the settings, so a reused voice does not carry over those of its previous sample.
static void rec_init_voice(int v, const SAMPLE *s) { voice_setting[v] = {s, 0, 0, 0}; }
static void rec_nothing(int) {}
// Logs a copy, so later changes to the voice leave the entry as it was at the start.
static void rec_start(int v) { played.push_back(voice_setting[v]); }
static void rec_loop(int, int) {}
// Allegro takes a negative position as a finished voice, so voices can be reused instead of
// running out after 32 samples.
static int rec_get_position(int) { return -1; }
static void rec_set_position(int, int) {}
static int rec_get_volume(int v) { return voice_setting[v].volume; }
static void rec_set_volume(int v, int x) { voice_setting[v].volume = x; }
static int rec_get_frequency(int v) { return voice_setting[v].frequency; }
static void rec_set_frequency(int v, int x) { voice_setting[v].frequency = x; }
static int rec_get_pan(int v) { return voice_setting[v].pan; }
static void rec_set_pan(int v, int x) { voice_setting[v].pan = x; }

static void install_recording_sound()
{
    // The null driver sets the library up; ours then takes its place.
    install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    rec_driver.id = AL_ID('R', 'E', 'C', ' ');
    rec_driver.name = rec_driver.desc = rec_driver.ascii_name = "recorder";
    rec_driver.voices = rec_voices;
    rec_driver.max_voices = rec_voices;
    rec_driver.def_voices = rec_voices;
    rec_driver.detect = rec_detect;
    rec_driver.init = rec_init;
    rec_driver.exit = rec_exit;
    rec_driver.init_voice = rec_init_voice;
    rec_driver.release_voice = rec_nothing;
    rec_driver.start_voice = rec_start;
    rec_driver.stop_voice = rec_nothing;
    rec_driver.loop_voice = rec_loop;
    rec_driver.get_position = rec_get_position;
    rec_driver.set_position = rec_set_position;
    rec_driver.get_volume = rec_get_volume;
    rec_driver.set_volume = rec_set_volume;
    rec_driver.get_frequency = rec_get_frequency;
    rec_driver.set_frequency = rec_set_frequency;
    rec_driver.get_pan = rec_get_pan;
    rec_driver.set_pan = rec_set_pan;
    digi_driver = &rec_driver;
}

void harness_start()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    start_drawing();
    jpgalleg_init();
    // The game's own window, on SDL's dummy video driver (SDL_VIDEODRIVER=dummy).
    std::string reason;
    if (!open_window(1, nullptr, reason)) {
        std::fprintf(stderr, "harness: %s\n", reason.c_str());
        std::abort();
    }
    install_recording_sound();
}

void harness_load_game()
{
    harness_start();
    harness_unload_game();
    load_samples();
    open_music();
    create_game_resources();
}

void harness_unload_game()
{
    // Must come before the reset below, which would lose the pointers to the bitmaps.
    destroy_game_resources();
    // Rebuilt in place, so `game` keeps its address and gets its initial values back. Stop the
    // ticks first: the ticker thread writes to game.tick_count.
    game.~game_state();
    new (&game) game_state();
    played.clear();
    mouse_x = mouse_y = mouse_b = 0;
    for (int k = 0; k < KEY_MAX; k++)
        key[k] = 0;
}

static std::thread ticker;
static std::atomic<bool> ticking{false};

void harness_start_ticks(int period_us)
{
    harness_stop_ticks();
    ticking = true;
    // The ticks come in batches, as many as the time since the start calls for:
    // a thread woken every few microseconds would take the game's own core.
    ticker = std::thread([period_us] {
        auto start = std::chrono::steady_clock::now();
        long long given = 0;
        while (ticking) {
            std::this_thread::sleep_for(std::chrono::microseconds(std::max(period_us, 250)));
            long long due = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - start).count() / period_us;
            game.pace.tick_count.fetch_add(int(due - given));
            given = due;
        }
    });
}

void harness_stop_ticks()
{
    ticking = false;
    // False if no ticker was started or it was already joined, so extra stops do nothing.
    if (ticker.joinable())
        ticker.join();
}

void wake_game()
{
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

void press_button_later(int button_mask, int delay_ms)
{
    // Detached and capturing by value, because this function returns at once and the caller then
    // enters the blocking procedure.
    std::thread([=] {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        // Set before the wake-up: a game thread woken first could find no input and go back to
        // sleep.
        mouse_b = button_mask;
        wake_game();
    }).detach();
}

void press_key_later(int scancode, int delay_ms)
{
    std::thread([=] {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        key[scancode] = 1;
        wake_game();
    }).detach();
}

void send_key(SDL_Scancode code, Uint32 type, Uint8 repeat)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
}

void type_key(SDL_Scancode code)
{
    send_key(code, SDL_KEYDOWN);
    send_key(code, SDL_KEYUP);
}

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void move_and_press(int x, int y, int buttons)
{
    mouse_x = x;
    mouse_y = y;
    mouse_b = buttons;
}

void click_at(int x, int y)
{
    move_and_press(x, y, 0);
    sleep_ms(60);
    mouse_b = 1;
    sleep_ms(60);
    mouse_b = 0;
    sleep_ms(60);
}

void hold_input(int buttons, int esc, int enter)
{
    mouse_b = buttons;
    key[KEY_ESC] = char(esc);
    if (enter)
        key[enter] = 1;
}

namespace fs = std::filesystem;

// A new folder of the test's own, never one that is there already, open to the user alone.
fs::path harness_make_temp_dir(const char *label)
{
    std::random_device seed;
    fs::path dir;
    for (int attempt = 0; attempt < 100; attempt++) {
        dir = fs::temp_directory_path() / ("zamianka-" + std::string(label) + "-" + std::to_string(seed()));
        std::error_code failed;
        if (fs::create_directory(dir, failed)) {
            fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, failed);
            return dir;
        }
    }
    std::perror(dir.string().c_str());
    std::abort();
}

void harness_set_env(const char *name, const char *value)
{
#ifdef _WIN32
    // In UTF-16, as the game reads them; Windows keeps no empty variables: "" removes one.
    _wputenv_s(fs::u8path(name).wstring().c_str(), fs::u8path(value ? value : "").wstring().c_str());
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

void harness_remove_temp_dir(const fs::path &dir)
{
    std::error_code ignored;
    if (!dir.empty())
        fs::remove_all(dir, ignored);
}

static fs::path home_dir, temp_dir;

// Puts the data folder `from` in as `to`: a link to it where the system makes
// links freely, else (Windows) a copy. Not hard links: Windows refuses to
// remove one while the game, reading ahead, has the file open by another name.
static void link_data_folder(const fs::path &from, const fs::path &to)
{
    std::error_code no_links;
    fs::create_directory_symlink(from, to, no_links);
    if (!no_links)
        return;
    fs::copy(from, to, fs::copy_options::recursive);
}

std::string harness_enter_temp_dir(const fs::path &data)
{
    home_dir = fs::current_path();
    fs::path from = data.empty() ? home_dir : fs::absolute(data);
    temp_dir = harness_make_temp_dir("test");
    for (const char *folder : {"grafika", "bajki", "muz"})
        if (fs::exists(from / folder))
            link_data_folder(from / folder, temp_dir / folder);
    fs::current_path(temp_dir);
    return temp_dir.string();
}

void harness_leave_temp_dir()
{
    if (temp_dir.empty())
        return;
    fs::current_path(home_dir);
    harness_remove_temp_dir(temp_dir);
    temp_dir.clear();
}

void harness_own_data_folder(const char *folder, bool with_pictures)
{
    if (!fs::is_symlink(folder)) {
        // A copy already, each file replaceable on its own.
        if (!with_pictures)
            for (const auto &entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".jpg")
                    fs::remove(entry.path());
        return;
    }
    fs::path linked = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const auto &entry : fs::directory_iterator(linked))
        if (with_pictures || entry.path().extension() != ".jpg")
            fs::create_symlink(entry.path(), fs::path(folder) / entry.path().filename());
}

std::optional<std::string> read_text_file(const char *name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    // An empty file adds nothing here and comes back as an empty string, distinct from the nullopt
    // of a file that did not open.
    s << in.rdbuf();
    return s.str();
}

void write_text_file(const char *name, const std::string &content)
{
    std::ofstream(name, std::ios::binary) << content;
}
