// The screens of a solved picture: the whole picture, then the thumbnail sheet,
// and after the last picture of a level the sheet of all of them with the
// closing notice.
#include "screens/screens.h"

#include "core/game_state.h"
#include "core/input.h"
#include "facts/facts.h"
#include "pictures/pictures.h"
#include "progress/progress.h"

bool check_picture_done(std::string &reason)
{
    if (game.round.placed_count != game.grid.tile_count)
        return true;
    // Counted before anything is shown, so that a game stopped during the
    // reveal, the tune or the sheet keeps it; the kept board goes only once the
    // count is safely on the disk.
    game.round.round_in_play = 0;
    if (save_solved_picture())
        forget_board();

    game.resources.music.set_volume(0.5f);
    game.resources.music.play();

    blit(game.resources.picture, game.resources.buffer, 0, 0, 0, 0, screen_w, screen_h);
    reveal_from_centre_y();
    blit(screen, game.resources.buffer, 0, 0, 0, 0, screen_w, screen_h);

    if (game.course.picture_no > picture_count - 1 && !finish_level(reason))
        return false;

    count_solved_picture();
    // While the player looks at this picture and the sheet: the next round's
    // picture is read, and this one's thumbnail kept for the sheets to come.
    read_round_picture_ahead();
    keep_thumbnails();
    wait_for_click();

    blit(game.resources.thumb_sheet, game.resources.buffer, 0, 0, 21, 30, 759, 544);
    if (game.course.picture_no > 1 && game.course.level_changed == 0)
        reveal_from_centre_y();
    // Without the transition the screen still shows the finished picture (or the
    // closing notice), and that is what the finished-picture phase keeps showing.
    blit(screen, game.resources.buffer, 0, 0, 0, 0, screen_w, screen_h);
    wait_for_click();
    return true;
}

bool finish_level(std::string &reason)
{
    wait_for_click();

    clear_sheet_header();
    textprintf_centre_ex(game.resources.thumb_sheet, game.resources.font_large, 400, 0, sheet_title_colour, -1,
                         "Poniżej miniaturki wszystkich obrazków   ");
    draw_sheet_caption();
    blit(game.resources.thumb_sheet, game.resources.buffer, 0, 0, 20, 30, 760, 545);
    reveal_from_centre_x();

    // The closing notice, shown after the next click.
    BITMAP *b = game.resources.buffer;
    rectfill(b, 150, 130, 650, 260, closing_notice_face);
    rect(b, 150, 130, 650, 260, closing_notice_rim);
    blit(game.resources.menu_image, b, 0, 433, 205, 140, 390, 60);
    textprintf_centre_ex(b, game.resources.font_large, 400, 200, closing_notice_text, -1, "Kolejny klik to gra od początku");
    textprintf_centre_ex(b, game.resources.font_large, 400, 225, closing_notice_text, -1, "i wyższy poziom");
    wait_for_press();
    wait_for_click();
    reveal_from_centre_x();
    wait_for_click();

    return start_next_level(reason);
}
