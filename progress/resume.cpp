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
    if (game.round.round_in_play != 1 || game.grid.tile_count < 1 || game.grid.tile_count > max_cells || game.course.progress_unreadable)
        return;
    kept_board k{game.grid.level, game.course.picture_no, game.round.move_count,
                 std::vector<int>(game.grid.board + 1, game.grid.board + game.grid.tile_count + 1)};
    std::string text = board_text(k, game.grid.grid_cols);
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
    if (!read_board_file(k) || k.level != game.grid.level)
        return false;
    if (k.picture != game.course.picture_no || int(k.tiles.size()) != game.grid.tile_count) {
        // Of another picture, unless the progress that tells which could not be read.
        if (!game.course.progress_unreadable)
            remove_player_file(board_path);
        return false;
    }
    // buffer holds the solved picture the intro rolled in; each cell takes its
    // tile from a copy of it.
    int s = game.grid.tile_size;
    blit(game.resources.buffer, game.resources.board_snapshot, 0, 0, 0, 0, screen_w, screen_h);
    for (int c = 1; c <= game.grid.tile_count; c++) {
        int t = k.tiles[size_t(c - 1)];
        game.grid.board[c] = t;
        blit(game.resources.board_snapshot, game.resources.buffer, game.grid.cell_x[t], game.grid.cell_y[t], game.grid.cell_x[c], game.grid.cell_y[c], s, s);
    }
    game.round.move_count = k.moves;
    if (k.moves > 0)
        draw_move_count();
    blit(game.resources.buffer, game.resources.board_snapshot, 0, 0, 0, 0, screen_w, screen_h);
    show_buffer();
    return true;
}

void forget_board()
{
    kept_board k;
    if (read_board_file(k) && k.level == game.grid.level)
        remove_player_file(board_path);
}
