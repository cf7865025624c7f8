// The bottom bar with INFO and WYJSCIE.
#include "screens/screens.h"

#include "app/game_state.h"

void draw_bottom_bar() {}
void handle_bottom_bar() {}
