// The thumbnail sheet of solved pictures.
#include "progress/progress.h"

#include "app/game_state.h"

void add_thumbnail() {}
void rebuild_thumb_sheet() {}
