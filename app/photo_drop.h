// A photo dropped on the window in play becomes the round's picture, kept in
// the player's folder under the picture's own name.
#pragma once
#include <string>

// The notes that tell the player what became of a dropped file.
inline constexpr const char photo_taken_note[] = "Twoje zdjęcie jest teraz obrazkiem nr %d";
inline constexpr const char photo_refused_note[] =
    "Tego pliku nie można ułożyć: potrzebne jest zdjęcie JPEG lub PNG do 64 megapikseli";
inline constexpr const char photo_not_saved_note[] = "Nie udało się zapisać zdjęcia, obrazek jest bez zmian";
// How long a note stays, and where it is centred: over the top line.
enum { photo_note_ms = 5000, photo_note_centre_x = 400, photo_note_top = 3 };

// The file at `path`, dropped on the window in play: when the loader takes it
// and it is kept safely (as data.txt is) in the player's folder as the round's
// picture (picture_path of level and picture_no), a kept board of the level is
// forgotten, the round's thumbnail slot is the next again and the note says so:
// true, for the round to start again with it. A file the loader refuses (not a
// JPEG or PNG, damaged, over its limits, not a plain file) or that cannot be
// kept replaces nothing: the note says so, false.
bool take_dropped_photo(const std::string &path);
