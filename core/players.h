// The players on one computer: each keeps their own progress, kept board and
// settings in a folder of their own ("gracz1" to "gracz4" in the player's
// folder); the pictures, own photos included, are shared by all.
#pragma once

// The note when a player cannot be added or chosen: their folder cannot be made.
inline constexpr const char player_not_added_note[] = "Nie udało się przygotować folderu gracza";

// At start-up, before the settings are read: counts the players (their folders,
// the first always counted) and plays as the first, moving into their folder
// the progress, board and settings kept before there were players. When the
// folder cannot be made, plays on from the player's folder itself, as before,
// and sets players_unready for the player to be told.
void start_players();
// Shows the note of a player's folder that cannot be made, over the window.
void tell_players_not_ready();
// Plays as player n (1..player_count) from now on: their files and their
// settings. False, with a note, when their folder cannot be used.
bool switch_player(int n);
// Adds the next player (up to max_players) and plays as them; false, with a
// note, when their folder cannot be made.
bool add_player();
