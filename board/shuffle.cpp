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
    int s = game.grid.tile_size;
    // Each tick a little higher or lower, and a millisecond early or late, so
    // that the ticks rattle rather than buzz at the rate of the swaps.
    int gap = shuffle_gap_ms(game.grid.level), volume = shuffle_tick_volume_at(game.grid.level);
    for (int k = 1; k <= game.grid.tile_count; k++) {
        int a = std::rand() % game.grid.tile_count + 1;
        blit(game.resources.buffer, game.resources.tile_buffer, game.grid.cell_x[a], game.grid.cell_y[a], 0, 0, s, s);
        int b = std::rand() % game.grid.tile_count + 1;
        swap_tiles(game.grid.board, game.grid.tile_count, a, b);

        // Shown half-done first, b's image in both cells, so the swap is seen happening.
        blit(game.resources.buffer, game.resources.buffer, game.grid.cell_x[b], game.grid.cell_y[b], game.grid.cell_x[a], game.grid.cell_y[a], s, s);
        show_buffer();
        blit(game.resources.tile_buffer, game.resources.buffer, 0, 0, game.grid.cell_x[b], game.grid.cell_y[b], s, s);
        show_buffer();

        // The corner of the count of tiles to go stays blank until play starts.
        rectfill(game.resources.buffer, 1, 1, 200, 25, round_background);
        play_sample(game.resources.snd_tile, volume, 127, shuffle_tick_speed + rattle_step(shuffle_tick_speed_spread), 0);
        rest_ms(gap + rattle_step(1));
    }
    blit(game.resources.buffer, game.resources.board_snapshot, 0, 0, 0, 0, screen_w, screen_h);
}
