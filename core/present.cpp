// Whole-buffer copies to the screen, kept in one place, and the state hash that
// tells an idle pass from one with something new to draw.
#include "core/present.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "core/game_state.h"
#include "facts/facts.h"
#include "platform/platform.h"

void show_buffer()
{
    blit(game.resources.buffer, screen, 0, 0, 0, 0, screen_w, screen_h);
}

unsigned long long state_hash()
{
    unsigned long long h = 14695981039346656037ull;
    auto mix = [&h](unsigned long long word) {
        h = (h ^ word) * 1099511628211ull;
        h ^= h >> 29;
    };
    // The arrays go two ints to a word, as the hash runs twice in every frame.
    auto mix_all = [&mix](const int *v, size_t n) {
        for (size_t k = 0; k < n; k += 2) {
            unsigned long long high = k + 1 < n ? static_cast<uint32_t>(v[k + 1]) : 0;
            mix(static_cast<uint32_t>(v[k]) | high << 32);
        }
    };
    mix_all(game.grid.board, std::size(game.grid.board));
    mix_all(game.grid.cell_x, std::size(game.grid.cell_x));
    mix_all(game.grid.cell_y, std::size(game.grid.cell_y));
    mix_all(game.course.progress, std::size(game.course.progress));
    const int numbers[] = {
        game.grid.tile_size,      game.grid.grid_cols,    game.grid.grid_rows,    game.grid.tile_count,    game.grid.level,
        game.pointer.cur_mouse_x,    game.pointer.cur_mouse_y,  game.pointer.cur_mouse_b,  game.pointer.hover_cell,    game.pointer.key_cell,
        game.drag.drag_from_cell, game.drag.drop_cell,    game.drag.drag_tile,    game.drag.drag_blocked,  game.drag.drag_moved,
        game.drag.tap_cell,       game.round.move_count,   game.round.placed_count, game.round.round_in_play, game.course.picture_no,
        game.course.thumb_col,      game.course.thumb_row,    game.course.level_changed, game.course.save_failed,  game.pointer.click_latch,
        game.shell.exit_pending,   game.exit_box.exit_tak_lit, game.intro.intro_seen,   game.shell.window_mode,   game.shell.muted,
        game.drag.glow_cells[0],  game.drag.glow_cells[1], game.drag.glow_step,   game.players.player_count,  game.players.player_no,
        game.shell.muted_for_run,  game.players.players_unready, game.course.progress_unreadable,
    };
    mix_all(numbers, std::size(numbers));
    for (int k : {KEY_SPACE, KEY_H, KEY_ESC, KEY_F11, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER, KEY_ENTER_PAD})
        mix(key[k] ? 1 : 0);
    return h | 1; // never 0, which means "no quiet state"
}

void show_note(const char *text, int centre_x, int top, int ms)
{
    int w = text_length(game.resources.font_small, text) + 14, h = 20;
    BITMAP *note = create_bitmap(w, h);
    if (!note)
        return;
    clear_to_color(note, caption_background);
    rect(note, 0, 0, w - 1, h - 1, top_label_colour);
    textprintf_centre_ex(note, game.resources.font_small, w / 2, 3, caption_text_colour, -1, "%s", text);
    show_overlay(note, centre_x - w / 2, top, ms);
    destroy_bitmap(note);
}
