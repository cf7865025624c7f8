// Peak resident size over a headless session of 100 rounds, and the heap in
// use after each tenth round (flat when nothing grows from round to round).
// Usage, from the build folder: bench/memory_soak [rounds]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "autoplay.h"
#include "core/game_state.h"
#include "fake_audio.h"
#include "harness.h"

int main(int argc, char **argv)
{
    int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    std::printf("start: peak resident %ld kB\n", peak_resident_kb());
    harness_enter_temp_dir();
    autoplay_start(1);
    std::printf("after start-up: peak resident %ld kB, heap %zu kB\n", peak_resident_kb(), heap_in_use() / 1024);
    for (int round = 1; round <= rounds; round++) {
        int level = game.grid.level, frames = autoplay_round();
        played_samples() = {};
        stream_calls() = {};
        if (round % 10 == 0 || round == 1)
            std::printf("round %3d (level %d, %4d frames): peak resident %ld kB, heap %zu kB\n", round, level,
                        frames, peak_resident_kb(), heap_in_use() / 1024);
    }
    autoplay_stop();
    harness_leave_temp_dir();
    std::printf("end: peak resident %ld kB\n", peak_resident_kb());
    return 0;
}
