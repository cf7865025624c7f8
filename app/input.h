// Mouse latch, the interface click and the window-mode switch.
#pragma once

// Copies mouse_x/mouse_y/mouse_b into cur_mouse_* when any differs; sets
// hover_cell to the cell under the latched point when it is over the board.
void latch_mouse();
// Plays snd_click unless click_latch is set, then sets it.
void play_click_once();
// While F11 is down: flips window_mode and sets the matching graphics mode,
// falling back to the previous mode when the new one cannot be set.
void toggle_window_mode();
// Makes Allegro's input thread signal every change of the mouse or the keys, so
// that an idle pass can sleep until one comes; start-up calls it after the input.
void install_input_wakeup();
// Sleeps until the mouse or a key changes or `ms` milliseconds pass, whichever
// comes first; without the wake-up (headless) it is rest(1).
void rest_until_input(int ms);
