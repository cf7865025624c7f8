// The game after start-up: the menu, then rounds of play until the player leaves.
#pragma once

// Runs the menu, prepares the thumbnail sheet and the progress, then plays
// rounds and frames until Esc, the exit entry of the menu or TAK; returns then,
// after keeping the board of a round left unfinished in board.txt.
void play_game();

// What an exit signal does: keeps a board in play (save_board), releases
// everything and ends the process at once with status 0.
[[noreturn]] void leave_on_signal();

// A round's setup: the grid, the picture and its thumbnail, the intro with its
// click wait, the bottom bar and the shuffle, or the board kept from an earlier
// run with its moves; the round is then in play, with nothing drawn yet and the
// press held from before blocked.
void set_up_round();

// How a frame ended: the game goes on, the finished picture was left with a left
// press or Enter (the next round starts), or the player answered TAK.
enum frame_end { frame_goes_on, round_over, game_over };
// One frame: the board work (keys, then the mouse) while the picture is
// unsolved, then the pointer, the mouse latch, the exit confirmation, the screen
// copy, the completion check and the window-mode switch.
frame_end play_frame();
