// The shuffle that breaks the picture up at the start of a round.
#include "board/board.h"

#include <cstdlib>

#include "core/game_state.h"
#include "core/present.h"
#include "facts/facts.h"
#include "platform/platform.h"

// The shuffle's rattle: its own sequence of numbers, so that the sound leaves
// the board's shuffle (std::rand) as it is.
static unsigned rattle_state = 2463534242u;
static int rattle_step(int spread)
{
    rattle_state = rattle_state * 1664525u + 1013904223u;
    return int(rattle_state >> 16) % (2 * spread + 1) - spread;
}

void shuffle_board()
{
    int s = game.tile_size;
    // Each tick a little higher or lower, and a millisecond early or late, so
    // that the ticks rattle rather than buzz at the rate of the swaps.
    int gap = shuffle_gap_ms(game.level), volume = shuffle_tick_volume_at(game.level);
    for (int k = 1; k <= game.tile_count; k++) {
        int a = std::rand() % game.tile_count + 1;
        blit(game.buffer, game.tile_buffer, game.cell_x[a], game.cell_y[a], 0, 0, s, s);
        int b = std::rand() % game.tile_count + 1;
        swap_tiles(game.board, game.tile_count, a, b);

        // Shown half-done first, b's image in both cells, so the swap is seen happening.
        blit(game.buffer, game.buffer, game.cell_x[b], game.cell_y[b], game.cell_x[a], game.cell_y[a], s, s);
        show_buffer();
        blit(game.tile_buffer, game.buffer, 0, 0, game.cell_x[b], game.cell_y[b], s, s);
        show_buffer();

        // The corner of the count of tiles to go stays blank until play starts.
        rectfill(game.buffer, 1, 1, 200, 25, round_background);
        play_sample(game.snd_tile, volume, 127, shuffle_tick_speed + rattle_step(shuffle_tick_speed_spread), 0);
        rest_ms(gap + rattle_step(1));
    }
    blit(game.buffer, game.board_snapshot, 0, 0, 0, 0, screen_w, screen_h);
}
