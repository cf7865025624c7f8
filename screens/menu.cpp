// The difficulty menu.
#include "screens/screens.h"

#include "app/game_state.h"

void draw_menu_background() {}
void run_menu()
{
    game.tile_size = 60;
    game.level = 3;
}
