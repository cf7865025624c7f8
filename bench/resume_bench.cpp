// Keeping and putting back a 300-tile board: save_board as leaving a round in
// the middle runs it (the file written, flushed to the disk and renamed), and
// restore_board as a round's setup runs it after the intro (the file read and
// checked, every tile drawn into its cell, the board shown). The files go to a
// folder made in the working folder, so the disk is the one the game plays on.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "autoplay.h"
#include "board/board.h"
#include "core/game_state.h"
#include "harness.h"
#include "pictures/pictures.h"
#include "progress/progress.h"

namespace fs = std::filesystem;

// A level-5 round of the first picture in play, its board shuffled, 1234 moves made.
static void start_level_5_round()
{
    autoplay_start(5);
    harness_stop_ticks();
    setup_grid();
    std::string reason;
    load_round_picture(reason);
    for (int c = game.grid.tile_count; c > 1; c--)
        std::swap(game.grid.board[c], game.grid.board[std::rand() % c + 1]);
    game.round.move_count = 1234;
    game.round.round_in_play = 1;
}

// Runs the benchmark's body in a fresh folder of the working folder's disk.
template <typename F> static void in_bench_folder(F body)
{
    fs::path home = fs::current_path();
    std::string name = (home / "resume-bench-XXXXXX").string();
    if (!mkdtemp(name.data())) {
        std::perror("resume_bench: folder");
        std::exit(1);
    }
    fs::current_path(name);
    body();
    fs::current_path(home);
    fs::remove_all(name);
}

static void save_300_tiles(benchmark::State &state)
{
    start_level_5_round();
    in_bench_folder([&] {
        for (auto _ : state)
            save_board();
    });
    autoplay_stop();
}
BENCHMARK(save_300_tiles)->Unit(benchmark::kMillisecond)->UseRealTime();

static void restore_300_tiles(benchmark::State &state)
{
    start_level_5_round();
    in_bench_folder([&] {
        save_board();
        for (auto _ : state)
            if (!restore_board())
                state.SkipWithError("the board did not come back");
    });
    autoplay_stop();
}
BENCHMARK(restore_300_tiles)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
