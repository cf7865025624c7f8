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
// picture; returns the number of frames played. With `heap_after_setup`, the
// heap in use once the round is set up: by then the next picture, read ahead
// on a thread of its own while the last one was shown, has been taken.
int autoplay_round(size_t *heap_after_setup = nullptr);
// Heap bytes in use now (the sanitizer's own count in a sanitized build).
size_t heap_in_use();
// Peak resident size of the process so far, in kB (VmHWM of /proc/self/status).
long peak_resident_kb();
