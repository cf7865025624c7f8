// The level table, cell coordinates and the solved board.
#include "board/board.h"

#include "app/game_state.h"

void setup_grid() {}
