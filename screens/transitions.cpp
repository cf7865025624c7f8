// Screen transitions and the click wait.
#include "screens/screens.h"

#include "app/game_state.h"

void reveal_from_centre_x() {}
void reveal_from_centre_y() {}
void wait_for_click() {}
