// The player's settings kept between runs in settings.txt beside data.txt (for
// now the sound switch), and the M key that turns all sound off and on.
#pragma once

// How long the note of the switched sound stays in the top line.
enum { sound_note_ms = 2000 };
// Where the note is centred: in the top line, between the count of tiles to go
// and the picture counter.
enum { sound_note_centre_x = 280, sound_note_top = 3 };

// Reads settings.txt and applies it; a missing or damaged file leaves the sound
// on (off all the same while muted_for_run).
void load_settings();
// Turns all sound off (1) or on (0): the samples through Allegro's volume, the
// music through its stream, which plays on silently. The file is not touched.
void set_sound_muted(int muted);
// Started with --mute: the sound stays off whatever the players' settings say
// (muted_for_run set).
void keep_sound_off_for_run();
// The M key: turns the sound off or on, keeps the choice in settings.txt and
// shows "Dźwięk wyłączony" or "Dźwięk włączony" over the top line for
// sound_note_ms, without drawing into buffer or screen.
void toggle_sound();
