// The game after start-up: the menu, then rounds of play until the player leaves.
#pragma once

// Runs the menu, prepares the thumbnail sheet and the progress, then plays
// rounds and frames until Esc, the exit entry of the menu or TAK; returns then.
void play_game();
