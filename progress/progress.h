// Progress: data.txt, the board of a round left unfinished (board.txt), the
// thumbnail sheet, and what a solved picture or level changes in them.
#pragma once
#include <string>
#include <vector>

#include "facts/facts.h"

// What data.txt holds: the picture reached at levels 1 to `count`, in
// picture[1..count]; the reading stops at the first entry that is not a number.
struct progress_entries {
    int count;
    int picture[level_count + 1];
    bool damaged; // not five numbers of 0..56 and blanks alone: not as the game writes it
};
// Reads the text of data.txt and nothing else: up to five numbers, each after
// any blanks, with an optional sign and within 32 bits, as a C++ stream reads an
// int. One outside 0..56, which the game never writes, is read as 0: its level
// starts again at picture 1. A text with anything but five such numbers and
// blanks is marked damaged; an empty or blank one is not.
progress_entries parse_progress(const std::string &text);
// Reads data.txt into progress[1..5]; sets picture_no, thumb_col, thumb_row for
// level and clears thumb_sheet when the level starts at picture 1. A data.txt
// that is there but cannot be read leaves progress as it was and sets
// progress_unreadable, said on stderr once: nothing is saved from then on.
void load_progress();
// Starts bringing, where pictures come from afar (a browser's page), the
// picture that each level's next round shows as data.txt has it, so that the
// round the menu chooses finds its picture there; returns at once.
void fetch_round_pictures_ahead();
// Stores value into progress[level] and, when reached_level is one of 1..5,
// at least 1 into progress[reached_level], and saves those entries alone:
// data.txt is read again under the lock of the player's files, so that what
// another game in the folder saved for the other levels stays, and then
// replaced. A damaged file is kept as data.txt.damaged first. True when saved.
// Nothing is written while progress_unreadable is set, nor over a file that
// cannot be read; a failed save says why on stderr and sets save_failed.
bool save_progress(int value, int reached_level = 0);
// A board of a round left unfinished, as board.txt keeps it.
struct kept_board {
    int level, picture, moves;
    std::vector<int> tiles; // tiles[c - 1] stands in cell c
};
// The text of board.txt for a board: "zamianka board 1", then "level",
// "picture", "moves" with a number each, then "tiles" and the tile in each
// cell, `cols` of them (a row of the grid) to a line.
std::string board_text(const kept_board &k, int cols);
// Reads the text of board.txt and nothing else (after a UTF-8 byte order mark,
// if it starts with one, as data.txt's too): true when it is a board file
// whose every field is in range and whose tiles are each of 1..tiles exactly
// once; fills k.
bool parse_board(const std::string &text, kept_board &k);
// Writes the board of the round in play (round_in_play), its move count, level
// and picture to board.txt, safely as data.txt; does nothing between rounds and
// while progress_unreadable is set.
// When that fails, says why on stderr.
void save_board();
// Called in a round's setup after its intro. When board.txt holds a board of
// this level and picture, puts it back: the tiles into board and buffer (from
// the solved picture that buffer holds), move_count and its number, then
// board_snapshot and the screen; true then. A board of this level that no longer
// matches (another picture) is removed; a board of another level waits for it;
// a missing, damaged or foreign file is left alone, and so is any board while
// progress_unreadable is set. False, nothing changed, in
// all those cases.
bool restore_board();
// Removes board.txt when it holds a board of this level: its picture is solved.
void forget_board();
// The notice of a failed save: one line, in the band from notice_top to the
// bottom of the screen.
inline constexpr const char *save_notice = "Nie udało się zapisać postępów gry. Po jej zamknięciu przepadną.";
// The notice of a data.txt that is there but cannot be read, in the same band.
inline constexpr const char *unreadable_notice = "Nie można odczytać zapisanych postępów. Gra nie zapisze nowych.";
enum { notice_top = 577 };
// When the last save failed, or data.txt could not be read and the player was
// not yet told, draws that notice into buffer and clears save_failed (marks
// progress_unreadable told); the click wait calls it, so that the player sees it there.
void show_save_notice();
// Puts picture, scaled down, into its slot of thumb_sheet and remembers it as
// the thumbnail of its file; redraws the sheet's captions and
// grid, draws the picture counter and the level name into buffer. False, with
// the reason, when there is no memory for the thumbnail.
bool add_thumbnail(std::string &reason);
// The slot that add_thumbnail filled for the round in play is the next again:
// the round starts over with another picture in its place.
void forget_round_thumbnail();
// Blanks the sheet's header band, every row its texts can reach, so that no mark
// of an earlier header shows through the next.
void clear_sheet_header();
// Draws the sheet's caption under its title: "Poziom -" and the name of the
// level of the tiles in play (nothing for a tile size of no level).
void draw_sheet_caption();
// Rebuilds thumb_sheet up to the level's progress, showing the progress on the
// screen, 50 ms a picture; clears level_changed. A thumbnail comes from
// thumbnails.bin, or from what read_thumbnails_ahead read (which it stops
// first), when its file has the size and time it had when it was made, else
// from the file itself; thumbnails.bin is then written anew (a damaged one is
// passed over and replaced). The round's picture is read ahead meanwhile,
// once the thumbnails read from files are (read_round_picture_ahead). False,
// with the reason, when there is no memory for a thumbnail or a stand-in.
bool rebuild_thumb_sheet(std::string &reason);
// Writes thumbnails.bin safely (as data.txt) when a thumbnail was made since it
// was last read or written (read ahead included), with those that another game
// in the folder has written there since (under the lock of the player's
// files, as data.txt); when that fails, says why on stderr.
void keep_thumbnails();
// Starts reading, on two threads that give way to the game, the thumbnails
// that the sheets of every level will show up to the picture reached (as
// data.txt has it) and that neither the game nor thumbnails.bin holds as their
// files are now, so that the rebuilds find them ready; a reading under way
// stops first. The threads end when they are done. They write no file:
// keep_thumbnails (or the rebuild) puts what they read into thumbnails.bin.
// Does nothing where the game has no threads of its own.
void read_thumbnails_ahead();
// Stops the reading that read_thumbnails_ahead started, at its next row, and
// waits for its threads to end.
void stop_reading_thumbnails_ahead();
// Whether the reading that read_thumbnails_ahead started is still under way.
bool reading_thumbnails_ahead();
// The picture reached at levels 1..5 as data.txt has it now, into
// picture[1..level_count]; the game's own for what the file lacks or when it
// cannot be read. Reads and nothing else: nothing is said or changed.
void read_reached_pictures(int picture[level_count + 1]);
// Saves what solving the picture in play changes in data.txt, before it is
// shown: the level's next picture, or after picture 56 picture 1 and the next
// level reached. True when saved.
bool save_solved_picture();
// Counts the solved picture in the game state: placed_count becomes
// tile_count + 1, and picture_no the next picture (after picture 56 picture 1
// again, the sheet's slots cleared).
void count_solved_picture();
// After picture 56: the next level (level 5 stays), its sheet rebuilt from
// data.txt, its tile size and level_changed set; picture_no is left one short of
// the level's stored picture, for count_solved_picture to add. False, with the
// reason, when the sheet cannot be rebuilt (rebuild_thumb_sheet).
bool start_next_level(std::string &reason);
