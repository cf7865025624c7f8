// A headless player: injected mouse input, one play_frame at a time.
#include "autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <thread>

#include "app/main_loop.h"
#include "board/board.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "harness.h"
#include "peak_memory.h"
#include "progress/progress.h"
#include "screens/screens.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

void autoplay_start(int level)
{
    harness_load_game();
    harness_start_ticks(20);
    game.grid.level = level;
    game.grid.tile_size = facts_of_level(level).tile_size;
    // The click that chose the level is still down, as after the menu.
    mouse_b = 1;
    std::string reason;
    rebuild_thumb_sheet(reason);
    load_progress();
}

void autoplay_stop()
{
    harness_stop_ticks();
    harness_unload_game();
}

static frame_end frame(int x, int y, int buttons)
{
    mouse_x = x;
    mouse_y = y;
    mouse_b = buttons;
    return play_frame();
}

static int centre_x(int c) { return game.grid.cell_x[c] + game.grid.tile_size / 2; }
static int centre_y(int c) { return game.grid.cell_y[c] + game.grid.tile_size / 2; }

// Whether swapping the tiles of cells a and b leaves every tile at home.
static bool solves(int a, int b)
{
    for (int c = 1; c <= game.grid.tile_count; c++) {
        int t = c == a ? game.grid.board[b] : c == b ? game.grid.board[a] : game.grid.board[c];
        if (t != c)
            return false;
    }
    return true;
}

int autoplay_round(size_t *heap_after_setup)
{
    // The round's setup, in the main loop's order; the intro's click wait ends at
    // once on the press that left the last round.
    mouse_b = 1;
    set_up_round();
    // The round's own heap, once any thumbnails it reads ahead are read.
    while (heap_after_setup && reading_thumbnails_ahead())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (heap_after_setup)
        *heap_after_setup = heap_in_use();

    // The frame body sees the input latched by the frame before it, so each
    // state of the mouse is held for a frame and acted on in the next.
    int frames = 0;
    auto step = [&frames](int x, int y, int buttons) {
        frames++;
        return frame(x, y, buttons);
    };
    step(400, 590, 0); // the press that started the round is let go
    for (int home = 1; home <= game.grid.tile_count; home++) {
        if (game.grid.board[home] == home)
            continue;
        int from = int(std::find(game.grid.board + 1, game.grid.board + game.grid.tile_count + 1, home) - game.grid.board);
        bool last = solves(from, home);
        step(centre_x(from), centre_y(from), 1);
        step(centre_x(home) - 3, centre_y(home) + 4, 1); // picked up at `from`, carried
        step(centre_x(home), centre_y(home), 0);
        // Dropped; on the last tile the completion's click waits meet a held button.
        step(centre_x(home), centre_y(home), last ? 1 : 0);
    }
    // The finished picture is left with a left press.
    frame_end end;
    while ((end = step(400, 300, 1)) == frame_goes_on)
        if (frames > 100000) {
            std::fprintf(stderr, "autoplay: the round does not end (placed %d of %d)\n", game.round.placed_count,
                         game.grid.tile_count);
            break;
        }
    return frames;
}

size_t heap_in_use()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    size_t used = 0;
    _HEAPINFO block{};
    while (_heapwalk(&block) == _HEAPOK)
        if (block._useflag == _USEDENTRY)
            used += block._size;
    return used;
#elif defined(__EMSCRIPTEN__)
    // Its C library's allocator has the older form only.
    struct mallinfo m = mallinfo();
    return size_t(m.uordblks) + size_t(m.hblkhd);
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

long peak_resident_kb()
{
    return peak_resident_kb_of("self");
}
