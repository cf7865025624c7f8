// The shuffle that breaks the picture up at the start of a round.
#include "board/board.h"

#include "app/game_state.h"

void shuffle_board() {}
