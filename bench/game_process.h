// The game as a child process of a whole-process benchmark: started in its
// working folder with its output thrown away, and stopped.
#pragma once
#include <sys/types.h>

// Starts the program `game` in `folder`, its output going nowhere; the child's id.
pid_t start_game(const char *game, const char *folder);
// Kills the game and waits for it to end.
void stop_game(pid_t pid);
