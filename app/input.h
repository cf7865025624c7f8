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
