// The one way the whole back buffer reaches the screen.
#pragma once

// Copies buffer, 800 x 600, to the screen.
void show_buffer();
