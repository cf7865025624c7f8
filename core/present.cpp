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
    blit(game.buffer, screen, 0, 0, 0, 0, screen_w, screen_h);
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
    mix_all(game.board, std::size(game.board));
    mix_all(game.cell_x, std::size(game.cell_x));
    mix_all(game.cell_y, std::size(game.cell_y));
    mix_all(game.progress, std::size(game.progress));
    const int numbers[] = {
        game.tile_size,      game.grid_cols,    game.grid_rows,    game.tile_count,    game.level,
        game.cur_mouse_x,    game.cur_mouse_y,  game.cur_mouse_b,  game.hover_cell,    game.key_cell,
        game.drag_from_cell, game.drop_cell,    game.drag_tile,    game.drag_blocked,  game.drag_moved,
        game.tap_cell,       game.move_count,   game.placed_count, game.round_in_play, game.picture_no,
        game.thumb_col,      game.thumb_row,    game.level_changed, game.save_failed,  game.click_latch,
        game.exit_pending,   game.exit_tak_lit, game.intro_seen,   game.window_mode,   game.muted,
        game.glow_cells[0],  game.glow_cells[1], game.glow_step,   game.player_count,  game.player_no,
        game.muted_for_run,  game.players_unready, game.progress_unreadable,
    };
    mix_all(numbers, std::size(numbers));
    for (int k : {KEY_SPACE, KEY_H, KEY_ESC, KEY_F11, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER, KEY_ENTER_PAD})
        mix(key[k] ? 1 : 0);
    return h | 1; // never 0, which means "no quiet state"
}

void show_note(const char *text, int centre_x, int top, int ms)
{
    int w = text_length(game.font_small, text) + 14, h = 20;
    BITMAP *note = create_bitmap(w, h);
    if (!note)
        return;
    clear_to_color(note, caption_background);
    rect(note, 0, 0, w - 1, h - 1, top_label_colour);
    textprintf_centre_ex(note, game.font_small, w / 2, 3, caption_text_colour, -1, "%s", text);
    show_overlay(note, centre_x - w / 2, top, ms);
    destroy_bitmap(note);
}
