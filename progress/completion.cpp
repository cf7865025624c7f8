// Picture completion and the level advance.
#include "progress/progress.h"

#include "app/game_state.h"

void check_picture_done() {}
void finish_level() {}
