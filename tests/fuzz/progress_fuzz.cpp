// Fuzz target for reading the progress files. Whatever data.txt holds,
// load_progress must leave every level's entry, the picture number and the
// thumbnail slot in range, so no picture outside 1..56 ever reaches the picture
// loader. Whatever board.txt holds, restore_board either leaves the round as it
// was or puts back a whole board (every tile once) with a move count in range,
// which saved and read again comes back the same.
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "app/game_state.h"
#include "board/board.h"
#include "progress/progress.h"

static void check(bool ok, const char *what, int level)
{
    if (!ok) {
        std::fprintf(stderr, "progress_fuzz: %s out of range at level %d (picture_no %d, slot %d,%d)\n", what,
                     level, game.picture_no, game.thumb_col, game.thumb_row);
        std::abort();
    }
}

// In memory where it can be: every board put back is saved again, and a save
// waits for the disk.
static char work_dir[] = "/dev/shm/zamianka-fuzz-XXXXXX";

static void remove_work_dir()
{
    for (const char *name : {"/data.txt", "/board.txt"})
        std::remove((std::string(work_dir) + name).c_str());
    rmdir(work_dir);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    install_allegro(SYSTEM_NONE, &errno, std::atexit);
    set_color_depth(16);
    game.thumb_sheet = create_bitmap(800, 600);
    // What putting a board back draws into and shows.
    game.buffer = create_bitmap(800, 600);
    game.board_snapshot = create_bitmap(800, 600);
    screen = create_bitmap(800, 600);
    game.font_small = font;
    // data.txt is read from the working folder: a private one, entered for each
    // input only, so the fuzzer's own relative paths keep their meaning.
    if (!mkdtemp(work_dir) && !mkdtemp(std::strcpy(work_dir, "/tmp/zamianka-fuzz-XXXXXX"))) {
        std::perror("progress_fuzz: temporary folder");
        std::exit(1);
    }
    std::atexit(remove_work_dir);
    return 0;
}

static void check_board(bool ok, const char *what, int level)
{
    if (!ok) {
        std::fprintf(stderr, "progress_fuzz: %s at level %d (move_count %d)\n", what, level, game.move_count);
        std::abort();
    }
}

static void write_input(const char *name, const unsigned char *data, size_t size)
{
    FILE *f = std::fopen(name, "wb");
    if (!f)
        std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// Whether board[1..tile_count] holds every tile once.
static bool board_is_whole()
{
    bool seen[max_cells + 1] = {};
    for (int c = 1; c <= game.tile_count; c++) {
        int t = game.board[c];
        if (t < 1 || t > game.tile_count || seen[t])
            return false;
        seen[t] = true;
    }
    return true;
}

// board.txt at every level, for picture 3 (the picture of the corpus's boards).
static void check_board_file(const unsigned char *data, size_t size)
{
    for (int level = 1; level <= 5; level++) {
        write_input("board.txt", data, size);
        game.level = level;
        game.tile_size = 180 / level;
        game.picture_no = 3;
        setup_grid();
        game.move_count = -1;
        if (!restore_board()) {
            bool untouched = game.move_count == -1;
            for (int c = 1; c <= game.tile_count; c++)
                untouched &= game.board[c] == c;
            check_board(untouched, "a board not put back changed the round", level);
            continue;
        }
        check_board(board_is_whole(), "a board put back is not every tile once", level);
        check_board(game.move_count >= 0, "a move count put back is negative", level);
        int kept[max_cells + 1];
        std::memcpy(kept, game.board, sizeof kept);
        int moves = game.move_count;
        game.round_in_play = 1;
        save_board();
        setup_grid();
        check_board(restore_board(), "a board saved again does not come back", level);
        check_board(std::memcmp(kept, game.board, sizeof kept) == 0 && moves == game.move_count,
                    "a board saved again comes back otherwise", level);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    char home[4096];
    if (!getcwd(home, sizeof home) || chdir(work_dir) != 0)
        std::abort();
    write_input("data.txt", data, size);

    for (int level = 1; level <= 5; level++) {
        // As at start-up: nothing read yet, then the rebuild's read and the main loop's.
        std::memset(game.progress, 0, sizeof game.progress);
        game.level = level;
        for (int pass = 0; pass < 2; pass++) {
            load_progress();
            for (int k = 1; k <= 5; k++)
                check(game.progress[k] >= 0 && game.progress[k] <= 56, "stored picture", k);
            check(game.picture_no >= 1 && game.picture_no <= 56, "picture_no", level);
            check(game.thumb_col >= 0 && game.thumb_col <= 7 && game.thumb_row >= 0 && game.thumb_row <= 6,
                  "thumbnail slot", level);
        }
    }
    check_board_file(data, size);
    if (chdir(home) != 0)
        std::abort();
    return 0;
}
