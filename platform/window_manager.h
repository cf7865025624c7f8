// Inside the platform layer: what the desktop's window manager does for the window.
#pragma once

struct SDL_Window;

// Whether a window manager runs that takes full-screen requests; true wherever
// that cannot be asked (only X can be without one).
bool window_manager_runs(SDL_Window *window);
// Where the window is on the desktop. On X it is asked of the server: SDL
// misses a move to the place its first report gave (which it takes as 0, 0).
void window_position(SDL_Window *window, int &x, int &y);
