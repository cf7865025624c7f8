// data.txt: the picture reached at each level.
#include "progress/progress.h"

#include "app/game_state.h"

void load_progress()
{
    game.picture_no = 1;
}
void save_progress(int) {}
