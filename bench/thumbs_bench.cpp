// Thumbnail rebuild: decoding one picture and scaling it into its slot, and a
// whole rebuild of 56 pictures (headless, so without its 50 ms pauses: the
// rebuild on the screen takes this plus 56 x 50 ms = 2.8 s).
#include <benchmark/benchmark.h>

#include "app/game_state.h"
#include "autoplay.h"
#include "facts/facts.h"
#include "harness.h"
#include "pictures/pictures.h"
#include "progress/progress.h"

static void decode(benchmark::State &state)
{
    int level = int(state.range(0));
    autoplay_start(level);
    int n = 0;
    for (auto _ : state) {
        load_picture(picture_path(level, n % 56 + 1));
        n++;
    }
    autoplay_stop();
}

static void decode_and_scale(benchmark::State &state)
{
    int level = int(state.range(0));
    autoplay_start(level);
    int n = 0;
    for (auto _ : state) {
        load_picture(picture_path(level, n % 56 + 1));
        stretch_blit(game.picture, game.thumb_sheet, 0, 0, screen_w, screen_h, 5 + 94 * (n % 8), 52 + 70 * (n / 8 % 7), 91, 67);
        n++;
    }
    autoplay_stop();
}

static void scale_only(benchmark::State &state)
{
    autoplay_start(1);
    load_picture(picture_path(1, 1));
    for (auto _ : state)
        stretch_blit(game.picture, game.thumb_sheet, 0, 0, screen_w, screen_h, 5, 52, 91, 67);
    autoplay_stop();
}

// The children's set (levels 1 and 2) and the older players' set (3 to 5).
BENCHMARK(decode)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(decode_and_scale)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(scale_only)->Unit(benchmark::kMicrosecond);

static void rebuild_56(benchmark::State &state)
{
    int level = int(state.range(0));
    std::string dir = harness_enter_temp_dir();
    FILE *f = std::fopen("data.txt", "w");
    std::fprintf(f, "56\n56\n56\n56\n56\n");
    std::fclose(f);
    autoplay_start(level);
    for (auto _ : state)
        rebuild_thumb_sheet();
    autoplay_stop();
    harness_leave_temp_dir();
}
BENCHMARK(rebuild_56)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
