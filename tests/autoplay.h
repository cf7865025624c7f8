// A headless player for soaks and benchmarks: rounds set up as the main loop
// sets them up, then frames of play_frame on injected mouse input that drag
// every tile home, through the completion into the next round.
#pragma once
#include <cstddef>

// Starts a session as after the menu: the game loaded (harness_load_game), the
// timer ticking fast, `level` and `tile_size` chosen, then the thumbnail sheet
// rebuilt and the progress read from data.txt in the working folder.
void autoplay_start(int level);
// Stops the ticks and unloads the game.
void autoplay_stop();
// Plays one round, from its setup to the left press that leaves the finished
// picture; returns the number of frames played.
int autoplay_round();
// Heap bytes in use now (the sanitizer's own count in a sanitized build).
size_t heap_in_use();
// Peak resident size of the process so far, in kB (VmHWM of /proc/self/status).
long peak_resident_kb();
