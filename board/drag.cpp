// Picking up, highlighting and dropping tiles.
#include "board/board.h"

#include "app/game_state.h"

void handle_drag() {}
void draw_pick_highlight() {}
