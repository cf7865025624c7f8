// Progress: data.txt, the board of a round left unfinished (board.txt), the
// thumbnail sheet, and what a solved picture or level changes in them.
#pragma once
#include <string>

// Reads data.txt into progress[1..5]; sets picture_no, thumb_col, thumb_row for
// level and clears thumb_sheet when the level starts at picture 1.
void load_progress();
// Stores value into progress[level] and writes all five entries to data.txt;
// when that fails, says why on stderr and sets save_failed.
void save_progress(int value);
// Writes the board of the round in play (round_in_play), its move count, level
// and picture to board.txt, safely as data.txt; does nothing between rounds.
// When that fails, says why on stderr.
void save_board();
// Called in a round's setup after its intro. When board.txt holds a board of
// this level and picture, puts it back: the tiles into board and buffer (from
// the solved picture that buffer holds), move_count and its number, then
// board_snapshot and the screen; true then. A board of this level that no longer
// matches (another picture) is removed; a board of another level waits for it;
// a missing, damaged or foreign file is left alone. False, nothing changed, in
// all those cases.
bool restore_board();
// Removes board.txt when it holds a board of this level: its picture is solved.
void forget_board();
// The notice of a failed save: one line, in the band from notice_top to the
// bottom of the screen.
inline constexpr const char *save_notice = "Nie udało się zapisać postępów gry. Po jej zamknięciu przepadną.";
enum { notice_top = 577 };
// When the last save failed, draws its notice into buffer and clears save_failed;
// the click wait calls it, so that the player sees it there.
void show_save_notice();
// Puts picture into its slot of thumb_sheet, redraws the sheet's captions and
// grid, draws the picture counter and the level name into buffer.
void add_thumbnail();
// Blanks the sheet's header band, every row its texts can reach, so that no mark
// of an earlier header shows through the next.
void clear_sheet_header();
// Rebuilds thumb_sheet from the picture files up to the level's progress,
// showing the progress on the screen; clears level_changed.
void rebuild_thumb_sheet();
// Counts the solved picture: placed_count becomes tile_count + 1 and the next
// picture number (after picture 56 picture 1 again, the sheet's slots cleared)
// is saved for the level.
void count_solved_picture();
// After picture 56: the next level (level 5 stays), its sheet rebuilt from
// data.txt, its tile size and level_changed set; picture_no is left one short of
// the level's stored picture, for count_solved_picture to add.
void start_next_level();
