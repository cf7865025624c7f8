// Own photos without a terminal: a file dropped on the window is checked by the
// picture loader, then copied into the player's folder in the picture's place.
#include "app/photo_drop.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/files.h"
#include "core/game_state.h"
#include "core/present.h"
#include "pictures/pictures.h"
#include "progress/progress.h"

static void tell(const char *note)
{
    show_note(note, photo_note_centre_x, photo_note_top, photo_note_ms);
}

bool take_dropped_photo(const std::string &path)
{
    std::string text;
    if (!read_small_file(path.c_str(), largest_picture_file, text) ||
        !picture_data_readable(std::vector<unsigned char>(text.begin(), text.end()))) {
        std::fprintf(stderr, "zamianka: %s is not a picture the game can read; nothing replaced\n", path.c_str());
        tell(photo_refused_note);
        return false;
    }
    std::string name = picture_path(game.grid.level, game.course.picture_no);
    std::string folder = name.substr(0, name.find('/'));
    std::string reason;
    if (make_player_subfolder(folder.c_str(), reason) && !replace_file(name.c_str(), text.data(), text.size()))
        reason = std::strerror(errno);
    if (!reason.empty()) {
        std::fprintf(stderr, "zamianka: cannot keep the photo as %s: %s; nothing replaced\n",
                     player_file(name).c_str(), reason.c_str());
        tell(photo_not_saved_note);
        return false;
    }
    // The board kept for this picture was cut from the one it replaces.
    forget_board();
    forget_round_thumbnail();
    char note[128];
    std::snprintf(note, sizeof note, photo_taken_note, game.course.picture_no);
    tell(note);
    return true;
}
