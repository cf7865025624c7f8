// Long play: one session of 200 rounds solved through injected mouse input,
// across level advances, with the heap flat from round to round. In the
// sanitizer build the same run is checked for leaks and memory errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "autoplay.h"
#include "core/game_state.h"
#include "fake_audio.h"
#include "harness.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"

#if defined(__SANITIZE_ADDRESS__)
// The leak checker, run on demand (its header is not installed with every compiler).
extern "C" int __lsan_do_recoverable_leak_check();
#endif

TEST(soak, two_hundred_rounds_keep_the_heap_flat_and_leak_nothing)
{
    harness_enter_temp_dir();
    // The shuffle's pauses between swaps are for watching: here they would take
    // most of the run and test nothing.
    skip_rests(true);
    // Level 1 from its first picture: 56 rounds of 12 tiles, then a level
    // advance after every 56 rounds, into 48, 120 and 240 tiles.
    autoplay_start(1);
    std::vector<size_t> heap;
    std::vector<int> level_of;
    for (int round = 1; round <= 200; round++) {
        level_of.push_back(game.grid.level);
        size_t in_use = 0;
        int frames = autoplay_round(&in_use);
        ASSERT_EQ(game.round.placed_count, 0) << "round " << round << " did not end on its left press";
        ASSERT_EQ(game.shell.exit_pending, 0) << "round " << round;
        ASSERT_GT(frames, 3) << "round " << round;
        // The test doubles' logs of sounds and music calls are ours, not the game's:
        // emptied with their storage (an assignment of {} would keep it).
        std::vector<played_sample>().swap(played_samples());
        std::vector<stream_call>().swap(stream_calls());
        heap.push_back(in_use);
    }
    for (int level = 1; level <= 4; level++)
        EXPECT_EQ(std::count(level_of.begin(), level_of.end(), level), level < 4 ? 56 : 32) << "level " << level;

    // Every round frees what it makes. A level's first rounds may keep a little
    // for good (the library's tables for a new tile size); after them the heap
    // stays where it was until the level ends.
    for (size_t first = 0; first < heap.size();) {
        size_t last = first;
        while (last + 1 < heap.size() && level_of[last + 1] == level_of[first])
            last++;
        size_t settled = heap[first + 4];
        for (size_t r = first + 5; r <= last; r++)
            EXPECT_LE(heap[r], settled + 4096) << "round " << r + 1 << " at level " << level_of[r];
        first = last + 1;
    }
    std::printf("heap in use after round 5: %zu bytes; after round 200: %zu; peak resident %ld kB\n", heap[4],
                heap.back(), peak_resident_kb());
    EXPECT_LT(heap.back(), heap[4] + 64 * 1024) << "the heap grows over the session";

    autoplay_stop();
    skip_rests(false);
    harness_leave_temp_dir();
#if defined(__SANITIZE_ADDRESS__)
    // Whatever the session made and the unload did not free is a leak now.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "leaks: see the report above";
#endif
}
