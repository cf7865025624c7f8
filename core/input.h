// Mouse latch, key presses, the interface click, the window-mode switch and the game's waits.
#pragma once

#include "facts/facts.h"

// Applies the next input (at most one press or release), then copies
// mouse_x/mouse_y/mouse_b into cur_mouse_* when any differs, hiding the
// keyboard's cursor then; sets hover_cell to the cell under the latched point
// when it is over the board.
void latch_mouse();
// Whether the latched pointer lies in `a`.
bool pointer_in(const area &a);
// True once for each press of key k: the key is taken, so that holding it acts once.
bool take_key(int k);
// take_key for Enter and the keypad's Enter together.
bool take_enter();
// Plays snd_click unless click_latch is set, then sets it.
void play_click_once();
// Lets the next press or hover play the click again (click_latch cleared).
void release_click_latch();
// The player asks to leave (exit_pending set): the loop they are in answers it.
void ask_to_leave();
// The request to leave is taken back (exit_pending cleared).
void stay_in_game();
// While F11 is down: flips window_mode between the window and full screen,
// falling back to the previous mode when the new one cannot be set; false when
// that fails too and the game has no window left.
bool toggle_window_mode();
// Shows what is drawn, then sleeps until input comes or `ms` milliseconds pass
// (-1: until input), whichever is first.
void rest_until_input(int ms);
// Shows what is drawn and sleeps until the tick has raised tick_count to `ticks`.
void wait_for_ticks(int ticks);
// Sleeps until a mouse button or Enter is down (input applied as it comes; the
// key is left for the next wait); Esc or the window's close button set
// exit_pending and end the wait instead.
void wait_for_press();
