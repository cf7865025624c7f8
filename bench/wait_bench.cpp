// The waits a player sees, timed on the screen of an X server with input made
// by XTest, for one game or for several side by side (an older build next to
// this one): from the press on a level in the menu to the first rows of the
// intro, with the button held 0, 100, 400 and 1000 ms; from the click on a
// level with 56 pictures solved to the intro (the sheet's rebuild, whose
// pauses are 56 x 50 ms = 2.8 s of it), with the bundled pictures and with 56
// own photos of each kind, first without thumbnails.bin (the click 0.3 s and
// 5 s after the menu shows, which the thumbnails are read ahead in) and then
// with the one the first run left; from the last click on a solved picture's
// screens (on the sheet) to the next round's intro, with a 12 MP photo of each
// kind as the next picture; and input to screen while thumbnails of 56 PNG
// photos never read are read ahead: in the menu, a move of the pointer to the
// next entry until it lights, and in a round, a press on a tile until its
// pick-up frame shows (median and slowest of 30).
// Each run's peak resident size is the game's VmHWM. The photos are made by
// the test generator to store as a camera's do (four different ones under the
// 56 names).
// Usage: wait_bench DATA GAME [GAME...]   (DISPLAY set; DATA holds the game's
// grafika/, bajki/ and muz/, as the build folder does)
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "facts/facts.h"
#include "game_process.h"
#include "peak_memory.h"
#include "picture_files.h"
#include "x_player.h"

namespace fs = std::filesystem;

// Milliseconds from `act` until the bottom two rows of the window change, as
// the intro's first step shows them; -1 after `limit_s` seconds.
static double time_to_intro(const std::function<void()> &act, int limit_s)
{
    return time_to_change(0, screen_h - 2, screen_w, 2, act, limit_s * 1000);
}

static long peak_kb(pid_t pid)
{
    return peak_resident_kb_of(std::to_string(pid));
}

// A fresh working folder of links to the data, with data.txt and board.txt as given.
static std::string make_folder(const std::string &data, const char *progress, const char *board)
{
    std::string dir = (fs::temp_directory_path() / "zamianka-wait-XXXXXX").string();
    if (!mkdtemp(dir.data()))
        std::exit(1);
    for (const char *folder : {"grafika", "bajki", "muz"}) {
        fs::create_directory(dir + "/" + folder);
        for (const auto &e : fs::directory_iterator(data + "/" + folder))
            fs::create_symlink(fs::absolute(e.path()), dir + "/" + folder + "/" + e.path().filename().string());
    }
    if (progress)
        write_bytes(dir + "/data.txt", byte_string(progress, progress + std::strlen(progress)));
    if (board)
        write_bytes(dir + "/board.txt", byte_string(board, board + std::strlen(board)));
    return dir;
}

// The photo file in place of the link `name` of the folder (a hard link, to keep the disk free).
static void put_photo(const std::string &dir, const std::string &name, const std::string &photo)
{
    fs::remove(dir + "/" + name);
    fs::create_hard_link(photo, dir + "/" + name);
}

// Presses the button and lets it go `hold` ms later, from a thread of its own,
// so that the screen is watched meanwhile.
static void press_for(int hold)
{
    button(true);
    if (hold == 0) {
        button(false);
        return;
    }
    std::thread([hold] {
        Display *own = XOpenDisplay(nullptr);
        sleep_ms(hold);
        XTestFakeButtonEvent(own, 1, False, CurrentTime);
        XFlush(own);
        XCloseDisplay(own);
    }).detach();
}

struct run_result {
    double ms = -1;
    long kb = -1;
};

static void print_row(const char *what, const std::vector<run_result> &r, double pauses = 0)
{
    std::printf("%-44s", what);
    for (const run_result &x : r) {
        if (x.ms < 0)
            std::printf(" %10s %6s", "never", "");
        else if (pauses > 0)
            std::printf(" %+9.0f %6.1f", x.ms - pauses, x.kb / 1024.0);
        else
            std::printf(" %10.0f %6.1f", x.ms, x.kb / 1024.0);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// Press on the level-3 entry, held `hold` ms, to the intro; the median of three.
static run_result menu_press(const char *game, const std::string &data, int hold)
{
    std::vector<double> ms;
    long kb = -1;
    for (int i = 0; i < 3; i++) {
        std::string dir = make_folder(data, nullptr, nullptr);
        pid_t pid = start_game(game, dir.c_str());
        if (wait_for_menu()) {
            move_to(400, 262);
            sleep_ms(300);
            ms.push_back(time_to_intro([hold] { press_for(hold); }, 5));
            sleep_ms(hold + 300);
            kb = std::max(kb, peak_kb(pid));
        }
        stop_game(pid);
        fs::remove_all(dir);
        sleep_ms(200);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.empty() ? -1 : ms[ms.size() / 2], kb};
}

// The click on the level-3 entry with 56 pictures solved, `dwell` ms after
// the menu shows, to the intro.
static run_result sheet_rebuild(const char *game, const std::string &dir, int dwell = 300)
{
    run_result r;
    pid_t pid = start_game(game, dir.c_str());
    if (wait_for_menu()) {
        move_to(400, 262);
        sleep_ms(dwell);
        r.ms = time_to_intro([] { press_for(120); }, 60);
        sleep_ms(500);
        r.kb = peak_kb(pid);
    }
    stop_game(pid);
    return r;
}

// Level 1 with picture 1 one swap from solved: the swap, the solved picture's
// screens with a player's pauses, and the last click, on the sheet, to the
// intro of picture 2, which is `photo`.
static run_result next_round(const char *game, const std::string &data, const std::string &photo)
{
    std::string board = "zamianka board 1\nlevel 1\npicture 1\nmoves 1\ntiles\n2 1 3 4\n5 6 7 8\n9 10 11 12\n";
    std::string dir = make_folder(data, "1\n0\n0\n0\n0\n", board.c_str());
    put_photo(dir, "bajki/b2.jpg", photo);
    run_result r;
    pid_t pid = start_game(game, dir.c_str());
    if (wait_for_menu()) {
        sleep_ms(300);
        click_at(390, 433, 100); // level 1
        sleep_ms(3000);     // the intro and its click wait
        click_at(400, 300, 100); // the board comes back
        sleep_ms(1500);
        move_to(130, 120); // the tile of cell 1 onto cell 2
        sleep_ms(100);
        button(true);
        sleep_ms(100);
        move_to(220, 120);
        sleep_ms(50);
        move_to(310, 120);
        sleep_ms(100);
        button(false);
        sleep_ms(4500); // the solved picture rolls in
        click_at(400, 300, 100);
        sleep_ms(4500); // the sheet rolls in
        // A click as a person makes it, the button down for 120 ms: the sheet's
        // click wait ends on the press, and the finished picture's screen,
        // finding the button still down, goes on to the next round.
        r.ms = time_to_intro([] { press_for(120); }, 10);
        if (r.ms < 0 && std::getenv("WAIT_BENCH_SHOT"))
            std::system(("import -window root " + std::string(std::getenv("WAIT_BENCH_SHOT"))).c_str());
        sleep_ms(500);
        r.kb = peak_kb(pid);
    }
    stop_game(pid);
    fs::remove_all(dir);
    return r;
}

struct latency_result {
    double median = -1, slowest = -1;
    long kb = -1;
};

static latency_result summary(std::vector<double> ms, long kb)
{
    latency_result r;
    r.kb = kb;
    ms.erase(std::remove_if(ms.begin(), ms.end(), [](double t) { return t < 0; }), ms.end());
    if (ms.empty())
        return r;
    std::sort(ms.begin(), ms.end());
    r.median = ms[ms.size() / 2];
    r.slowest = ms.back();
    return r;
}

static void print_latency_row(const char *what, const std::vector<latency_result> &r)
{
    std::printf("%-44s", what);
    for (const latency_result &x : r) {
        if (x.median < 0)
            std::printf(" %17s", "never");
        else
            std::printf(" %5.1f / %5.1f %5.1f", x.median, x.slowest, x.kb / 1024.0);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// In the menu from the moment it shows: the pointer moved from one level's
// entry to the next, 30 times, each until the lit entry changes on the screen.
static latency_result menu_moves(const char *game, const std::string &dir)
{
    std::vector<double> ms;
    long kb = -1;
    pid_t pid = start_game(game, dir.c_str());
    if (wait_for_menu()) {
        for (int i = 0; i < 30; i++) {
            int y = i % 2 ? 237 : 262; // levels 2 and 3
            ms.push_back(time_to_change(300, 228, 150, 44, [y] { move_to(400, y); }));
            sleep_ms(40);
        }
        kb = peak_kb(pid);
    }
    stop_game(pid);
    return summary(ms, kb);
}

// In a round of level 1 (its board of 4 x 3 tiles of 180), once it is in
// play: a press on a tile, 30 times, each until its pick-up frame shows.
static latency_result board_presses(const char *game, const std::string &dir)
{
    std::vector<double> ms;
    long kb = -1;
    pid_t pid = start_game(game, dir.c_str());
    if (wait_for_menu()) {
        sleep_ms(300);
        click_at(390, 433, 80); // level 1
        sleep_ms(3000);         // the intro and its click wait
        click_at(790, 12, 80);
        sleep_ms(2500); // the shuffle
        for (int i = 0; i < 30; i++) {
            int col = i % 4, row = (i / 4) % 3;
            int fx = 40 + 180 * col, fy = 30 + 180 * row;
            move_to(fx + 90, fy + 90);
            sleep_ms(30);
            ms.push_back(time_to_change(fx, fy + 60, 3, 60, [] { button(true); }));
            sleep_ms(30);
            button(false);
            sleep_ms(60);
        }
        kb = peak_kb(pid);
    }
    stop_game(pid);
    return summary(ms, kb);
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: wait_bench DATA GAME [GAME...]\n");
        return 2;
    }
    if (!open_x_display()) {
        std::fprintf(stderr, "wait_bench: no X server (DISPLAY)\n");
        return 1;
    }
    std::string data = fs::absolute(argv[1]).string();
    std::vector<const char *> games(argv + 2, argv + argc);

    // The photos: four of each kind.
    std::string photos = (fs::temp_directory_path() / "zamianka-photos-XXXXXX").string();
    if (!mkdtemp(photos.data()))
        return 1;
    jpeg_layout camera;
    camera.subsampled = true;
    camera.quality = 90;
    jpeg_layout progressive = camera;
    progressive.progressive = true;
    for (unsigned seed = 1; seed <= 4; seed++) {
        rgb_pixels p = camera_photo(4032, 3024, seed);
        write_bytes(photos + "/jpeg" + std::to_string(seed), encode_jpeg(p, camera));
        write_bytes(photos + "/progressive" + std::to_string(seed), encode_jpeg(p, progressive));
        write_bytes(photos + "/png" + std::to_string(seed), encode_png(p));
    }

    std::printf("%-44s", "ms (and peak MB) for each game:");
    for (size_t g = 0; g < games.size(); g++)
        std::printf("      game %zu      ", g + 1);
    // WAIT_BENCH_PARTS (a letter for each: m the menu, s the sheet, n the next
    // round, i input while photos are read ahead) runs only some, and
    // WAIT_BENCH_SETS (say "PNG") only the sheets of the sets whose names hold it.
    const char *parts = std::getenv("WAIT_BENCH_PARTS") ? std::getenv("WAIT_BENCH_PARTS") : "msni";
    const char *only_sets = std::getenv("WAIT_BENCH_SETS") ? std::getenv("WAIT_BENCH_SETS") : "";
    std::printf("\n");
    for (size_t g = 0; g < games.size(); g++)
        std::printf("game %zu: %s\n", g + 1, games[g]);
    std::printf("\npress on a level in the menu to the intro\n");
    for (int hold : {0, 100, 400, 1000}) {
        if (!std::strchr(parts, 'm'))
            break;
        std::vector<run_result> r;
        for (const char *g : games)
            r.push_back(menu_press(g, data, hold));
        print_row(("  button held " + std::to_string(hold) + " ms").c_str(), r);
    }

    std::printf("\nclick on a level with 56 solved to the intro, beyond the 2.8 s of pauses\n");
    const struct { const char *name, *photo; } sets[] = {
        {"bundled pictures", nullptr}, {"56 x 12 MP JPEG", "jpeg"}, {"56 x 12 MP progressive JPEG", "progressive"},
        {"56 x 12 MP PNG", "png"}};
    // Own photos in place of the 56 of the older players' set.
    auto folder_with = [&](const char *progress, const char *photo) {
        std::string dir = make_folder(data, progress, nullptr);
        if (photo)
            for (int n = 1; n <= 56; n++)
                put_photo(dir, "grafika/g" + std::to_string(n) + ".jpg", photos + "/" + photo + std::to_string(n % 4 + 1));
        return dir;
    };
    for (const auto &set : sets) {
        if (!std::strchr(parts, 's'))
            break;
        if (!std::strstr(set.name, only_sets))
            continue;
        // First (no thumbnails.bin, the photos never read) with the click 0.3 s
        // and 5 s after the menu shows, then again in the first folder.
        std::vector<std::string> dirs, later_dirs;
        for (size_t g = 0; g < games.size(); g++) {
            dirs.push_back(folder_with("56\n56\n56\n56\n56\n", set.photo));
            later_dirs.push_back(folder_with("56\n56\n56\n56\n56\n", set.photo));
        }
        std::vector<run_result> first, later, again;
        for (size_t g = 0; g < games.size(); g++)
            first.push_back(sheet_rebuild(games[g], dirs[g]));
        print_row(("  " + std::string(set.name) + ", first, click at 0.3 s").c_str(), first, 2800);
        for (size_t g = 0; g < games.size(); g++)
            later.push_back(sheet_rebuild(games[g], later_dirs[g], 5000));
        print_row(("  " + std::string(set.name) + ", first, click at 5 s").c_str(), later, 2800);
        for (size_t g = 0; g < games.size(); g++)
            again.push_back(sheet_rebuild(games[g], dirs[g]));
        print_row(("  " + std::string(set.name) + ", again").c_str(), again, 2800);
        for (const std::string &dir : dirs)
            fs::remove_all(dir);
        for (const std::string &dir : later_dirs)
            fs::remove_all(dir);
    }

    if (std::strchr(parts, 'i')) {
        std::printf("\ninput to screen (median / slowest ms) while photos never read are read ahead\n");
        std::vector<latency_result> menu, board;
        for (const char *g : games) {
            // 56 PNG photos at level 3, which the menu's reading ahead reads.
            std::string dir = folder_with("1\n1\n56\n1\n1\n", "png");
            menu.push_back(menu_moves(g, dir));
            fs::remove_all(dir);
            // Both sets' 56 as PNG photos, reached at levels 2 and 5; level 1 is
            // played at picture 1 (its bundled picture), its round reading them.
            dir = folder_with("1\n56\n1\n1\n56\n", "png");
            for (int n = 2; n <= 56; n++)
                put_photo(dir, "bajki/b" + std::to_string(n) + ".jpg", photos + "/png" + std::to_string(n % 4 + 1));
            board.push_back(board_presses(g, dir));
            fs::remove_all(dir);
        }
        print_latency_row("  menu: pointer to the next entry lit", menu);
        print_latency_row("  board: press to the tile's pick-up frame", board);
    }

    std::printf("\nlast click on a solved picture's screens to the next intro, the next picture\n");
    const struct { const char *name; std::string photo; } next[] = {
        {"bundled (bajki/b2.jpg)", data + "/bajki/b2.jpg"},
        {"12 MP JPEG", photos + "/jpeg1"},
        {"12 MP progressive JPEG", photos + "/progressive1"},
        {"12 MP PNG", photos + "/png1"}};
    for (const auto &n : next) {
        if (!std::strchr(parts, 'n'))
            break;
        std::vector<run_result> r;
        for (const char *g : games)
            r.push_back(next_round(g, data, n.photo));
        print_row(("  " + std::string(n.name)).c_str(), r);
    }
    fs::remove_all(photos);
    close_x_display();
    return 0;
}
