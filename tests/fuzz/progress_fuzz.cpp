// Fuzz target for reading the progress files, in memory. Whatever data.txt
// holds, every entry read is a picture of 0..56, so no picture outside 1..56
// ever reaches the picture loader. Whatever board.txt holds, a board that is
// read has every tile once and its fields in range, and written out and read
// again it comes back the same.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "facts/facts.h"
#include "progress/progress.h"

static void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "progress_fuzz: %s\n", what);
        std::abort();
    }
}

static void check_progress(const std::string &text)
{
    progress_entries e = parse_progress(text);
    check(e.count >= 0 && e.count <= level_count, "more entries than levels read");
    for (int k = 1; k <= e.count; k++)
        check(e.picture[k] >= 0 && e.picture[k] <= picture_count, "a stored picture out of range");
}

static void check_board(const std::string &text)
{
    kept_board k;
    if (!parse_board(text, k))
        return;
    check(k.level >= 1 && k.level <= level_count, "a level out of range");
    check(k.picture >= 1 && k.picture <= picture_count, "a picture out of range");
    check(k.moves >= 0, "a negative move count");
    std::vector<bool> seen(k.tiles.size() + 1);
    for (int t : k.tiles) {
        check(t >= 1 && size_t(t) <= k.tiles.size() && !seen[size_t(t)], "a board that is not every tile once");
        seen[size_t(t)] = true;
    }
    // Whatever the grid's width, the board written out reads back the same.
    for (int cols : {4, 20}) {
        kept_board again;
        check(parse_board(board_text(k, cols), again), "a board written out does not read back");
        check(again.level == k.level && again.picture == k.picture && again.moves == k.moves &&
                  again.tiles == k.tiles,
              "a board written out reads back otherwise");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    std::string text(reinterpret_cast<const char *>(data), size);
    check_progress(text);
    check_board(text);
    return 0;
}
