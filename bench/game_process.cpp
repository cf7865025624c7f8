// Starting and stopping the game for the benchmarks that time it under an X server.
#include "game_process.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

pid_t start_game(const char *game, const char *folder)
{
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
