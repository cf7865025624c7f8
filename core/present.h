// The one way the whole back buffer reaches the screen, and the test that lets
// idle passes skip drawing what is already drawn.
#pragma once

// Copies buffer, 800 x 600, to the screen.
void show_buffer();
// A hash of every group of numbers of the game state (all but the resources
// and the pace), each taken whole, and of the keys read straight from the
// keyboard (Space, H, Esc, F11, the arrows and Enter): two passes with the same
// hash draw the same. A number added to one of those groups is hashed with it.
unsigned long long state_hash();
// A one-line note in the game's small font, framed on the top line's caption
// colours, laid over whatever the window shows (not into buffer or screen),
// centred on x at y `top`, for `ms` milliseconds.
void show_note(const char *text, int centre_x, int top, int ms);
