// board.txt: the board of a round left unfinished, so that the next run of the
// same level and picture goes on from it instead of a new shuffle.
#include "progress/progress.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "board/board.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/present.h"
#include "facts/facts.h"

// A level-5 board written by the game is about 1.3 kB: anything much longer is not ours.
enum { longest_file = 4096 };

static bool read_board_file(kept_board &k)
{
    std::string text;
    return read_small_file(board_path, longest_file, text) && parse_board(text, k);
}

void save_board()
{
    // With data.txt unreadable nothing is saved, and a board kept from before
    // may be the one the player's own progress reaches.
    if (game.round_in_play != 1 || game.tile_count < 1 || game.tile_count > max_cells || game.progress_unreadable)
        return;
    kept_board k{game.level, game.picture_no, game.move_count,
                 std::vector<int>(game.board + 1, game.board + game.tile_count + 1)};
    std::string text = board_text(k, game.grid_cols);
    // Kept after every move: a folder that cannot take it is told of once.
    static bool told;
    if (!replace_file(board_path, text.data(), text.size()) && !told) {
        told = true;
        std::fprintf(stderr, "zamianka: cannot keep the board in %s: %s\n", board_path, std::strerror(errno));
    }
}

bool restore_board()
{
    kept_board k;
    if (!read_board_file(k) || k.level != game.level)
        return false;
    if (k.picture != game.picture_no || int(k.tiles.size()) != game.tile_count) {
        // Of another picture, unless the progress that tells which could not be read.
        if (!game.progress_unreadable)
            remove_player_file(board_path);
        return false;
    }
    // buffer holds the solved picture the intro rolled in; each cell takes its
    // tile from a copy of it.
    int s = game.tile_size;
    blit(game.buffer, game.board_snapshot, 0, 0, 0, 0, screen_w, screen_h);
    for (int c = 1; c <= game.tile_count; c++) {
        int t = k.tiles[size_t(c - 1)];
        game.board[c] = t;
        blit(game.board_snapshot, game.buffer, game.cell_x[t], game.cell_y[t], game.cell_x[c], game.cell_y[c], s, s);
    }
    game.move_count = k.moves;
    if (k.moves > 0)
        draw_move_count();
    blit(game.buffer, game.board_snapshot, 0, 0, 0, 0, screen_w, screen_h);
    show_buffer();
    return true;
}

void forget_board()
{
    kept_board k;
    if (read_board_file(k) && k.level == game.level)
        remove_player_file(board_path);
}
