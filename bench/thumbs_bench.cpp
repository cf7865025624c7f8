// The thumbnail sheet's rebuild with 56 pictures solved, headless and with its
// 50 ms steps left out, so that what is measured is the work alone: reading
// every thumbnail from its file (cold, no thumbnails.bin), and from
// thumbnails.bin as the next rebuild finds it. On the screen each picture's
// step lasts 50 ms with its reading inside it, so the rebuild adds to its
// 2.8 s of pauses only what a picture's reading takes beyond 50 ms. For the
// bundled pictures and for 56 own photos of each kind, made by the test
// generator to store as a camera's do (four different photos under the 56 names).
// For own photos also the reading ahead that the menu starts: from its start
// until every thumbnail of the 56 is read, on threads that give way to the game.
// Usage, from the build folder: bench/thumbs_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "autoplay.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "harness.h"
#include "picture_files.h"
#include "pictures/pictures.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "progress/progress.h"

namespace fs = std::filesystem;

// Median milliseconds of `runs` rebuilds of level 3's sheet, each after `before`.
static double rebuild_ms(int runs, void (*before)())
{
    std::vector<double> ms;
    for (int i = 0; i < runs; i++) {
        before();
        game.grid.level = 3;
        auto start = std::chrono::steady_clock::now();
        std::string reason;
        rebuild_thumb_sheet(reason);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Median milliseconds of `runs` readings ahead of level 3's thumbnails, from
// read_thumbnails_ahead until its threads are done, with the files touched
// first, so that nothing holds their thumbnails.
static double read_ahead_ms(int runs, const std::vector<std::string> &files)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; i++) {
        for (const std::string &f : files)
            fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(1));
        auto start = std::chrono::steady_clock::now();
        read_thumbnails_ahead();
        while (reading_thumbnails_ahead())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

int main(int argc, char **argv)
{
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    harness_start();
    harness_enter_temp_dir();
    write_text_file("data.txt", "56\n56\n56\n56\n56\n");
    skip_rests(true);
    autoplay_start(3);

    jpeg_layout camera;
    camera.subsampled = true;
    camera.quality = 90;
    jpeg_layout progressive = camera;
    progressive.progressive = true;
    struct own_kind {
        const char *name, *file;
        byte_string (*encode)(const rgb_pixels &, const jpeg_layout &);
        jpeg_layout layout;
    };
    const own_kind kinds[] = {
        {"56 x 12 MP JPEG", "photo.jpg", encode_jpeg, camera},
        {"56 x 12 MP progressive JPEG", "photo.jpg", encode_jpeg, progressive},
        {"56 x 12 MP PNG", "photo.png", [](const rgb_pixels &p, const jpeg_layout &) { return encode_png(p); }, camera},
    };
    std::vector<rgb_pixels> photos;
    for (unsigned seed = 1; seed <= 4; seed++)
        photos.push_back(camera_photo(4032, 3024, seed));

    auto cold = [] { fs::remove("thumbnails.bin"); };
    auto kept = [] {};
    std::printf("%-30s %10s %16s %11s  (ms for the work of a rebuild of 56, cold and from thumbnails.bin, and\n"
                "%-30s %10s %16s %11s   for the reading ahead of the 56 while the menu shows; median of %d)\n",
                "pictures", "cold", "thumbnails.bin", "read ahead", "", "", "", "", runs);
    double c = rebuild_ms(runs, cold), k = rebuild_ms(runs, kept);
    std::printf("%-30s %10.0f %16.0f %11s\n", "bundled (grafika)", c, k, "");

    harness_own_data_folder("grafika", false);
    for (const own_kind &kind : kinds) {
        std::vector<std::string> files;
        for (size_t i = 0; i < photos.size(); i++) {
            files.push_back(std::to_string(i) + kind.file);
            write_bytes(files.back(), kind.encode(photos[i], kind.layout));
        }
        for (int n = 1; n <= picture_count; n++) {
            fs::remove(picture_path(3, n));
            fs::create_hard_link(files[size_t(n) % files.size()], picture_path(3, n));
        }
        c = rebuild_ms(runs, cold);
        k = rebuild_ms(runs, kept);
        double a = read_ahead_ms(runs, files);
        std::printf("%-30s %10.0f %16.0f %11.0f\n", kind.name, c, k, a);
    }
    autoplay_stop();
    skip_rests(false);
    harness_leave_temp_dir();
    return 0;
}
