// The round intro: the new board rolls in from the top and bottom edges while
// the music fades out, then the click wait holds it.
#include "screens/screens.h"

#include "core/game_state.h"
#include "core/input.h"
#include "facts/facts.h"

// Before the last picture of a level: the notice, over whatever the screen shows.
static void draw_last_picture_notice()
{
    rectfill(screen, 226, 298, 560, 328, last_notice_face);
    rect(screen, 227, 299, 559, 327, black_colour);
    rect(screen, 226, 298, 560, 328, last_notice_rim);
    textprintf_centre_ex(screen, game.resources.font_large, 400, 300, white_colour, -1, "Ostatni obrazek %d",
                         game.course.picture_no);
}

// The picture's number in the middle of the part not yet rolled in.
static void draw_picture_number_box()
{
    rectfill(screen, 250, 280, 550, 308, number_box_face);
    textprintf_centre_ex(screen, game.resources.font_large, 400, 280, number_box_text, -1, " O B R A Z E K  nr %d ",
                         game.course.picture_no);
    rect(screen, 250, 280, 550, 308, number_box_rim);
}

void play_round_intro()
{
    if (game.course.picture_no == picture_count) {
        draw_last_picture_notice();
        play_sample(game.resources.snd_bonus, 255, 127, 1000, 0);
    }
    for (int k = 0; k <= 150; k++) {
        wait_for_ticks(4);
        blit(game.resources.buffer, screen, 0, k, 0, k, screen_w, k);
        game.pace.tick_count.store(0);
        if (k == 59 && game.course.picture_no < picture_count && game.intro.intro_seen > 0)
            draw_picture_number_box();
        // The rectangle runs past the bottom edge; the blit clips it.
        int a = screen_h - 2 - 2 * k;
        blit(game.resources.buffer, screen, 0, a, 0, a, screen_w, a);
        // Falls by 1/300 a step to silence at step 149; the last step would go
        // below zero, so it stays at silence.
        double volume = k < 150 ? (149 - k) * 0.1 / 30 : 0.0;
        game.resources.music.set_volume(static_cast<float>(volume));
    }
    game.intro.intro_seen = 1;
    // Stopped and rewound, so the next solved picture starts it from the top.
    game.resources.music.stop();
    game.resources.music.reset();
    wait_for_click();
}
