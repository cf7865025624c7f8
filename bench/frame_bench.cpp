// The cost of one frame of play while the mouse moves over the board, next to
// the floor of two whole 800 x 600 16-bit copies that every such frame makes
// (the board snapshot into the back buffer, the back buffer to the screen).
#include <benchmark/benchmark.h>

#include "app/main_loop.h"
#include "autoplay.h"
#include "board/board.h"
#include "core/game_state.h"
#include "core/present.h"
#include "facts/facts.h"
#include "harness.h"
#include "progress/progress.h"
#include "screens/screens.h"

// A shuffled round at the level, set up as the main loop does, with the press
// that started it let go.
static void start_round(int level)
{
    autoplay_start(level);
    mouse_b = 1;
    set_up_round();
    mouse_x = 400;
    mouse_y = 300;
    mouse_b = 0;
    play_frame();
    play_frame();
    // The timer thread is no part of a frame's cost.
    harness_stop_ticks();
}

static void two_screen_copies(benchmark::State &state)
{
    autoplay_start(1);
    for (auto _ : state) {
        blit(game.resources.board_snapshot, game.resources.buffer, 0, 0, 0, 0, screen_w, screen_h);
        blit(game.resources.buffer, screen, 0, 0, 0, 0, screen_w, screen_h);
        benchmark::ClobberMemory();
    }
    autoplay_stop();
}
BENCHMARK(two_screen_copies)->Unit(benchmark::kMicrosecond);

// The pointer sweeps the board in small steps, so no frame is an idle one; with
// the left button held a tile is carried (picked up in the first frames).
static void frame_of_play(benchmark::State &state)
{
    int level = int(state.range(0));
    bool carrying = state.range(1) != 0;
    start_round(level);
    if (carrying) {
        mouse_b = 1;
        play_frame();
        play_frame();
    }
    int step = 0;
    for (auto _ : state) {
        mouse_x = 45 + (step * 7) % 710;
        mouse_y = 35 + (step * 3) % 530;
        step++;
        play_frame();
    }
    state.SetLabel(carrying ? "carrying a tile" : "pointer only");
    autoplay_stop();
}
BENCHMARK(frame_of_play)->Args({1, 0})->Args({1, 1})->Args({5, 0})->Args({5, 1})->Unit(benchmark::kMicrosecond);

// The test of an idle frame, made twice in every frame.
static void state_hash_only(benchmark::State &state)
{
    start_round(5);
    for (auto _ : state)
        benchmark::DoNotOptimize(state_hash());
    autoplay_stop();
}
BENCHMARK(state_hash_only)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
