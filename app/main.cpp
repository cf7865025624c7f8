// The program entry: the samples are read at process start, then the game runs.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/main_loop.h"
#include "app/startup.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/players.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "progress/progress.h"
#include "usage.h"

// Why the player's folder cannot be used; empty when it can.
static std::string folder_problem;

// The exit signals are blocked before any thread starts, so that only the
// game's own signal thread takes them; then the folders are found and the
// samples read from them, before main runs.
[[maybe_unused]] static const bool audio_loaded =
    (block_exit_signals(), find_game_folders(folder_problem), load_samples(), true);

// The help's first line; what follows it is the launcher's too (usage.h).
static const char usage_line[] = "Usage: zamianka [--scale N] [--mute]\n";

// Whether --mute was given.
static bool start_muted;

// The command line: --scale N (a fraction too), --mute, --help; anything else is refused with the usage.
static void read_arguments(int argc, char **argv)
{
    for (int i = 1; i < argc; i++) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(usage_line, stdout);
            std::fputs(usage_options_and_keys, stdout);
            std::exit(0);
        }
        if (!std::strcmp(argv[i], "--mute")) {
            start_muted = true;
            keep_sound_off_for_run();
            continue;
        }
        char *end = nullptr;
        double n = i + 1 < argc ? std::strtod(argv[i + 1], &end) : 0;
        if (!std::strcmp(argv[i], "--scale") && end && end != argv[i + 1] && *end == 0 && n >= 1 && n <= 16) {
            game.resources.window_scale = n;
            i++;
            continue;
        }
        std::fprintf(stderr, "zamianka: unknown argument %s\n%s%s", argv[i], usage_line, usage_options_and_keys);
        std::exit(2);
    }
}

int main(int argc, char **argv)
{
    read_arguments(argc, argv);
    if (!folder_problem.empty()) {
        std::fprintf(stderr, "zamianka: %s\n", folder_problem.c_str());
        show_failure(folder_problem);
        return 1;
    }
    remove_stale_temp_files();
    // Before the settings are read: they are the player's own.
    start_players();
    init_graphics();
    // An exit signal, whenever it came, is acted on at the next wait: the board in play is kept.
    set_exit_handler(leave_on_signal);
    // When the session ends under it (a logoff on Windows), the board is kept at once.
    set_session_end_handler(save_board);
    // For this run only: settings.txt keeps what the player chose with M.
    if (start_muted)
        set_sound_muted(1);
    play_game();
    release_resources();
    end_program(0);
}
END_OF_MAIN()
