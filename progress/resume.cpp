// board.txt: the board of a round left unfinished, so that the next run of the
// same level and picture goes on from it instead of a new shuffle.
#include "progress/progress.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "app/files.h"
#include "app/game_state.h"
#include "app/present.h"
#include "board/board.h"
#include "facts/facts.h"

static const char first_line[] = "zamianka board 1";

// A level-5 board written by the game is about 1.3 kB: anything much longer is not ours.
enum { longest_file = 4096, most_moves = 999999999 };

struct kept_board {
    int level, picture, moves, tiles;
    int board[max_cells + 1];
};

// The file as the game writes it: the first line, then "level", "picture",
// "moves" with a number each, then "tiles" and the tile in each cell, a row of
// the grid to a line.
static std::string board_text()
{
    std::string text = std::string(first_line) + "\n";
    text += "level " + std::to_string(game.level) + "\n";
    text += "picture " + std::to_string(game.picture_no) + "\n";
    text += "moves " + std::to_string(game.move_count) + "\n";
    text += "tiles\n";
    for (int c = 1; c <= game.tile_count; c++)
        text += std::to_string(game.board[c]) + (c % game.grid_cols == 0 ? "\n" : " ");
    return text;
}

// Reads the text a word at a time; words are parted by spaces, tabs and line ends.
struct word_reader {
    const std::string &text;
    size_t at = 0;

    static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    bool at_end()
    {
        while (at < text.size() && is_blank(text[at]))
            at++;
        return at == text.size();
    }
    std::string next()
    {
        at_end();
        size_t from = at;
        while (at < text.size() && !is_blank(text[at]))
            at++;
        return text.substr(from, at - from);
    }
    bool expect(const char *word) { return next() == word; }
    // A plain decimal number from `lowest` to `highest`: digits only, no sign,
    // and no more digits than `highest` has, so it cannot overflow.
    bool number(int lowest, int highest, int &value)
    {
        std::string w = next();
        if (w.empty() || w.size() > std::to_string(highest).size())
            return false;
        long long v = 0;
        for (char c : w) {
            if (c < '0' || c > '9')
                return false;
            v = v * 10 + (c - '0');
        }
        if (v < lowest || v > highest)
            return false;
        value = int(v);
        return true;
    }
};

// Whether the text is a board file whose every field is in range and whose
// tiles are each of 1..tiles exactly once; fills k.
static bool parse_board(const std::string &text, kept_board &k)
{
    word_reader r{text};
    for (const char *w : {"zamianka", "board", "1", "level"})
        if (!r.expect(w))
            return false;
    if (!r.number(1, level_count, k.level) || !r.expect("picture") || !r.number(1, picture_count, k.picture) ||
        !r.expect("moves") || !r.number(0, most_moves, k.moves) || !r.expect("tiles"))
        return false;
    bool seen[max_cells + 1] = {};
    k.tiles = 0;
    int tile;
    while (!r.at_end()) {
        if (k.tiles == max_cells || !r.number(1, max_cells, tile) || seen[tile])
            return false;
        seen[tile] = true;
        k.board[++k.tiles] = tile;
    }
    // Seen once each and none above the count: every tile of 1..tiles is there.
    for (int t = 1; t <= k.tiles; t++)
        if (!seen[t])
            return false;
    return k.tiles > 0;
}

static bool read_board_file(kept_board &k)
{
    std::string text;
    return read_small_file(board_path, longest_file, text) && parse_board(text, k);
}

void save_board()
{
    if (game.round_in_play != 1 || game.tile_count < 1 || game.tile_count > max_cells)
        return;
    std::string text = board_text();
    if (!replace_file(board_path, text.data(), text.size()))
        std::fprintf(stderr, "zamianka: cannot keep the board in %s: %s\n", board_path, std::strerror(errno));
}

bool restore_board()
{
    kept_board k;
    if (!read_board_file(k) || k.level != game.level)
        return false;
    if (k.picture != game.picture_no || k.tiles != game.tile_count) {
        unlink(board_path);
        return false;
    }
    // buffer holds the solved picture the intro rolled in; each cell takes its
    // tile from a copy of it.
    int s = game.tile_size;
    blit(game.buffer, game.board_snapshot, 0, 0, 0, 0, screen_w, screen_h);
    for (int c = 1; c <= k.tiles; c++) {
        int t = k.board[c];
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
        unlink(board_path);
}
