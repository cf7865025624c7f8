// What a solved picture and a finished level change: the next picture number
// saved, and after the last picture the next level with its sheet.
#include "progress/progress.h"

#include "core/game_state.h"
#include "facts/facts.h"

void count_solved_picture()
{
    game.round.placed_count += 1;
    game.course.picture_no += 1;
    if (game.course.picture_no > picture_count) {
        // Past the end of the series without a level change: start the sheet over, keeping its header.
        rectfill(game.resources.thumb_sheet, 1, 31, 758, 543, black_colour);
        game.course.picture_no = 1;
        game.course.thumb_col = 0;
        game.course.thumb_row = 0;
    }
}

bool save_solved_picture()
{
    // After the last picture the level starts again at picture 1 and the next
    // one is reached: at least its first picture.
    if (game.course.picture_no >= picture_count)
        return save_progress(1, game.grid.level < level_count ? game.grid.level + 1 : 0);
    return save_progress(game.course.picture_no + 1, 0);
}

bool start_next_level(std::string &reason)
{
    if (game.grid.level < level_count)
        game.grid.level += 1;
    clear_to_color(game.resources.thumb_sheet, 0);
    if (!rebuild_thumb_sheet(reason))
        return false;
    game.grid.tile_size = facts_of_level(game.grid.level).tile_size;
    game.course.level_changed = 1;
    // count_solved_picture adds it back, so the next round plays the new level's stored picture.
    game.course.picture_no -= 1;
    return true;
}
