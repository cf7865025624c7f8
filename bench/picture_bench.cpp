// Loading a player's own picture: decoding, turning upright and scaling to
// cover the game's picture, and reading its thumbnail for the sheet, for each
// kind and size of file a parent may copy in. The photos are made by the test
// generator to store as a camera's do (fine texture and sensor noise), so that
// decoding them costs what decoding a real photo costs.
// Usage, from the build folder: bench/picture_bench [loads per file]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <ctime>
#include <vector>

#include "core/game_state.h"
#include "harness.h"
#include "picture_files.h"
#include "pictures/pictures.h"

int main(int argc, char **argv)
{
    int loads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    harness_start();
    harness_enter_temp_dir();

    jpeg_layout camera, progressive, upright_6, full_colour;
    camera.subsampled = true;
    camera.quality = 90;
    progressive = camera;
    progressive.progressive = true;
    upright_6 = camera;
    upright_6.orientation = 6;
    struct bench_case { const char *name, *file; };
    std::vector<bench_case> cases = {{"800 x 600 bundled (bajki/b1.jpg)", "bajki/b1.jpg"}};
    auto add = [&](const char *name, const char *file, const byte_string &data) {
        write_bytes(file, data);
        cases.push_back({name, file});
    };
    rgb_pixels photo = camera_photo(4032, 3024, 1);
    add("12 MP JPEG 4032 x 3024, 4:2:0", "photo.jpg", encode_jpeg(photo, camera));
    add("12 MP JPEG, progressive", "progressive.jpg", encode_jpeg(photo, progressive));
    add("12 MP JPEG, portrait by EXIF 6", "portrait.jpg", encode_jpeg(stored_for_orientation(photo, 6), upright_6));
    add("12 MP JPEG, 4:4:4", "full.jpg", encode_jpeg(photo, full_colour));
    add("12 MP PNG", "photo.png", encode_png(photo));
    rgb_pixels large = camera_photo(8000, 6000, 2);
    add("48 MP JPEG 8000 x 6000, 4:2:0", "large.jpg", encode_jpeg(large, camera));
    add("1600 x 1200 JPEG", "medium.jpg", encode_jpeg(camera_photo(1600, 1200, 3), camera));
    add("600 x 800 JPEG (grows)", "small.jpg", encode_jpeg(camera_photo(600, 800, 4), camera));

    // The CPU time of the loading thread as well: on a busy machine it stays
    // steady while the time on the clock follows the load.
    auto cpu_ms = [] {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    std::printf("%-36s %8s %8s %8s %8s %8s %8s  (ms per load, %d loads; the thumbnail's median and CPU)\n", "file",
                "median", "min", "max", "cpu", "thumb", "cpu", loads);
    BITMAP *thumb = create_bitmap(91, 67);
    for (const bench_case &c : cases) {
        std::vector<double> ms, cpu, thumb_ms, thumb_cpu;
        for (int i = 0; i < loads; i++) {
            auto start = std::chrono::steady_clock::now();
            double cpu_start = cpu_ms();
            load_thumbnail(c.file, thumb);
            thumb_cpu.push_back(cpu_ms() - cpu_start);
            thumb_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(thumb_ms.begin(), thumb_ms.end());
        std::sort(thumb_cpu.begin(), thumb_cpu.end());
        for (int i = 0; i < loads; i++) {
            auto start = std::chrono::steady_clock::now();
            double cpu_start = cpu_ms();
            load_picture(c.file);
            cpu.push_back(cpu_ms() - cpu_start);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        std::sort(cpu.begin(), cpu.end());
        std::printf("%-36s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n", c.name, ms[ms.size() / 2], ms.front(), ms.back(),
                    cpu[cpu.size() / 2], thumb_ms[thumb_ms.size() / 2], thumb_cpu[thumb_cpu.size() / 2]);
    }
    destroy_bitmap(thumb);
    destroy_bitmap(game.resources.picture);
    game.resources.picture = nullptr;
    harness_leave_temp_dir();
    return 0;
}
