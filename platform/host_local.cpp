// On a computer the data and the player's files are all in its own folders,
// nothing to fetch and nothing to keep elsewhere, and the program ends as
// programs do.
#include "platform/platform.h"

#include "platform/system.h"

#include <cstdlib>

bool fetch_missing_file(const char *, const char *)
{
    return false;
}

void fetch_ahead(const char *) {}

void keep_player_file(const char *) {}

void picture_in_play(const char *) {}

// A build without threads (the test programs under node) reads on the game's own.
bool threads_of_our_own()
{
    return ZAMIANKA_THREADS != 0;
}

void give_way_to_the_game()
{
    lower_thread_priority();
}

void end_program(int status)
{
    std::exit(status);
}
