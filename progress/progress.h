// Pictures and progress: data.txt, the board of a round left unfinished
// (board.txt), the round's picture, the thumbnail sheet and what happens when a
// picture or a level is solved.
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
// "bajki/b<n>.jpg" for levels 1 and 2, "grafika/g<n>.jpg" above.
std::string picture_path(int level, int n);
// Replaces picture (releasing the old one) with the JPEG or PNG at path, of any
// size: turned upright by its EXIF orientation, scaled to cover 800 x 600 keeping
// its proportions and cut to the centre (exactly 800 x 600 goes in pixel for
// pixel). When the file is missing, too large, cut short or undecodable, says so
// on stderr and draws a stand-in naming it.
void load_picture(const std::string &path);
// Loads picture picture_no of the level's set into picture and draws the round's
// background, the scaled picture and its frame into buffer.
void load_round_picture();
// Puts picture into its slot of thumb_sheet, redraws the sheet's captions and
// grid, draws the picture counter and the level name into buffer.
void add_thumbnail();
// Blanks the sheet's header band, every row its texts can reach, so that no mark
// of an earlier header shows through the next.
void clear_sheet_header();
// Rebuilds thumb_sheet from the picture files up to the level's progress,
// showing the progress on the screen; clears level_changed.
void rebuild_thumb_sheet();
// When every tile is home: music, the whole picture, the next picture number,
// the save and the sheet; placed_count becomes tile_count + 1.
void check_picture_done();
// After picture 56: the closing notice, the next level and its sheet.
void finish_level();
