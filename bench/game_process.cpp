// Starting and stopping the game for the benchmarks that time it under an X server.
#include "game_process.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

pid_t start_game(const char *game, const char *folder)
{
    // The child changes its folder first: a path given from here is made whole.
    char whole[PATH_MAX];
    if (realpath(game, whole))
        game = whole;
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder) != 0)
            _exit(127);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(game, game, static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

void stop_game(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}
