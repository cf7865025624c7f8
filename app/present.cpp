// Whole-buffer copies to the screen, kept in one place.
#include "app/present.h"

#include "app/game_state.h"

void show_buffer()
{
    blit(game.buffer, screen, 0, 0, 0, 0, 800, 600);
}
