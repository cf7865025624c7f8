// settings.txt and the sound switch: the choice outlives the run, and the note
// that tells it lies over the screen without touching what the game has drawn.
#include "core/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "core/files.h"
#include "core/game_state.h"
#include "core/present.h"
#include "facts/facts.h"
#include "platform/platform.h"

// A few short lines are all the game writes.
enum { longest_file = 4096 };

// Lines of "name value"; a line the game does not know, or with a value out of
// range, is passed over, so that a file from a later version still reads.
void load_settings()
{
    int muted = 0;
    std::string text;
    if (read_small_file(settings_path, longest_file, text)) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string name, value, rest;
            if (words >> name >> value && !(words >> rest) && name == "mute" && (value == "0" || value == "1"))
                muted = value == "1";
        }
    }
    set_sound_muted(muted || game.shell.muted_for_run);
}

void keep_sound_off_for_run()
{
    game.shell.muted_for_run = 1;
}

void set_sound_muted(int muted)
{
    game.shell.muted = muted ? 1 : 0;
    // Allegro scales every sample's volume by its own; the music has a switch of its own.
    set_volume(game.shell.muted ? 0 : 255, -1);
    game.resources.music.set_muted(game.shell.muted == 1);
}

static void save_settings()
{
    char text[32];
    int length = std::snprintf(text, sizeof text, "mute %d\n", game.shell.muted);
    if (!replace_file(settings_path, text, size_t(length)))
        std::fprintf(stderr, "zamianka: cannot save the settings in %s: %s\n", settings_path, std::strerror(errno));
}

static void show_sound_note()
{
    show_note(game.shell.muted ? "Dźwięk wyłączony" : "Dźwięk włączony", sound_note_centre_x, sound_note_top, sound_note_ms);
}

void toggle_sound()
{
    set_sound_muted(!game.shell.muted);
    save_settings();
    show_sound_note();
}
