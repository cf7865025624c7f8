// What a solved picture and a finished level change: the next picture number
// saved, and after the last picture the next level with its sheet.
#include "progress/progress.h"

#include "core/game_state.h"
#include "facts/facts.h"

void count_solved_picture()
{
    game.placed_count += 1;
    game.picture_no += 1;
    if (game.picture_no > picture_count) {
        // Past the end of the series without a level change: start the sheet over, keeping its header.
        rectfill(game.thumb_sheet, 1, 31, 758, 543, black_colour);
        game.picture_no = 1;
        game.thumb_col = 0;
        game.thumb_row = 0;
    }
}

bool save_solved_picture()
{
    // After the last picture the level starts again at picture 1 and the next
    // one is reached: at least its first picture.
    if (game.picture_no >= picture_count)
        return save_progress(1, game.level < level_count ? game.level + 1 : 0);
    return save_progress(game.picture_no + 1, 0);
}

bool start_next_level(std::string &reason)
{
    if (game.level < level_count)
        game.level += 1;
    clear_to_color(game.thumb_sheet, 0);
    if (!rebuild_thumb_sheet(reason))
        return false;
    game.tile_size = facts_of_level(game.level).tile_size;
    game.level_changed = 1;
    // count_solved_picture adds it back, so the next round plays the new level's stored picture.
    game.picture_no -= 1;
    return true;
}
