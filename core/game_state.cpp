// The game state itself: constant-initialised, so it is ready before any code
// runs at process start, and torn down (music, then device) after main returns.
#include "core/game_state.h"

game_state game;
