// The one way the whole back buffer reaches the screen, and the test that lets
// idle passes skip drawing what is already drawn.
#pragma once

// Copies buffer, 800 x 600, to the screen.
void show_buffer();
// A hash of every number of the game state that drawing depends on (the board,
// its cells and grid, the latched mouse, the drag, the counters, progress and
// the flags, each named in it) and of the keys read straight from the keyboard
// (Space, H, Esc, F11, the arrows and Enter): two passes with the same hash draw
// the same. A number added to the game state is added to the hash as well.
unsigned long long state_hash();
