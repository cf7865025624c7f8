// The round intro with the music fade.
#include "screens/screens.h"

#include "app/game_state.h"

void play_round_intro() {}
