// Fuzz target for reading data.txt: whatever the file holds, load_progress must
// leave every level's entry, the picture number and the thumbnail slot in range,
// so no picture outside 1..56 ever reaches the picture loader.
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "app/game_state.h"
#include "progress/progress.h"

static void check(bool ok, const char *what, int level)
{
    if (!ok) {
        std::fprintf(stderr, "progress_fuzz: %s out of range at level %d (picture_no %d, slot %d,%d)\n", what,
                     level, game.picture_no, game.thumb_col, game.thumb_row);
        std::abort();
    }
}

static char work_dir[] = "/tmp/zamianka-fuzz-XXXXXX";

static void remove_work_dir()
{
    std::remove((std::string(work_dir) + "/data.txt").c_str());
    rmdir(work_dir);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    install_allegro(SYSTEM_NONE, &errno, std::atexit);
    set_color_depth(16);
    game.thumb_sheet = create_bitmap(800, 600);
    // data.txt is read from the working folder: a private one, entered for each
    // input only, so the fuzzer's own relative paths keep their meaning.
    if (!mkdtemp(work_dir)) {
        std::perror("progress_fuzz: temporary folder");
        std::exit(1);
    }
    std::atexit(remove_work_dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    char home[4096];
    if (!getcwd(home, sizeof home) || chdir(work_dir) != 0)
        std::abort();
    FILE *f = std::fopen("data.txt", "wb");
    if (!f)
        std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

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
    if (chdir(home) != 0)
        std::abort();
    return 0;
}
