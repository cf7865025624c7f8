// Screens: the difficulty menu, the bottom bar with its information panel, the
// transitions with the click wait, the round intro, and the screens of a solved
// picture and of a finished level.
#pragma once
#include <string>

// Brings buffer onto the screen in a band growing left and right from x 400.
void reveal_from_centre_x();
// Brings buffer onto the screen in a band growing up and down from y 300.
void reveal_from_centre_y();
// Holds the screen with a blinking prompt until a mouse button is down or Enter
// is pressed (and taken); Esc sets exit_pending and ends the wait.
void wait_for_click();
// Rolls the new board in from top and bottom, shows the picture number or the
// last-picture notice, fades and stops the music, then waits for a click.
void play_round_intro();
// Clears buffer to colour 0 and draws the menu panel and the plain level-1 button.
void draw_menu_background();
// The difficulty menu: sets tile_size and level, or exit_pending; cur_mouse_b 0
// on return. Up and Down light the entries in turn, Enter chooses as a click does.
void run_menu();
// "Kto gra?": the players' animals with their names, and with offer_new (from
// the menu) a slot that adds a player while there are fewer than four. A click,
// a tap or Enter on a slot plays as that player (or the new one), the arrows
// move between them; Esc goes back from the menu and leaves at start (setting
// exit_pending), as the window's close button does. The press that chose is
// let go before it returns.
void run_players_screen(int offer_new);
// Draws the INFO and WYJSCIE buttons into buffer.
void draw_bottom_bar();
// Lights the button under the pointer, shows the information panel while INFO is
// held, sets exit_pending on a WYJSCIE click, re-arms the click sound.
void handle_bottom_bar();
// When every tile is home: music, the whole picture, the next picture number,
// the save and the sheet; placed_count becomes tile_count + 1. False, with the
// reason, when the game cannot go on (no memory for the next level's sheet).
bool check_picture_done(std::string &reason);
// After picture 56: the closing notice, the next level and its sheet; false,
// with the reason, when the sheet cannot be rebuilt.
bool finish_level(std::string &reason);
