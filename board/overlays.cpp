// The status line, the picture preview and the grid overlay.
#include "board/board.h"

#include "app/game_state.h"

void draw_status_line() {}
void draw_preview() {}
void draw_grid_overlay() {}
