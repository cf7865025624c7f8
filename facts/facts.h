// The game's fixed facts, each named once for the game and its tests: the levels, the series of pictures, the places on the screen and the named colours.
#pragma once
#include <cmath>

// Everything is drawn on this logical screen; the window shows it scaled.
enum { screen_w = 800, screen_h = 600 };

// The game's pacing clock: tick_count rises this many times a second.
enum { ticks_per_second = 330 };

// Pictures in each level's series; the last one raises the level.
enum { picture_count = 56 };

// A rectangle of the screen, its corners inclusive as Allegro's rect takes them.
struct area {
    int x, y, w, h;
    constexpr int right() const { return x + w - 1; }
    constexpr int bottom() const { return y + h - 1; }
    constexpr bool holds(int px, int py) const { return px >= x && px <= right() && py >= y && py <= bottom(); }
};

// The picture's place on the round screen; every level's grid covers it.
constexpr area board_area = {40, 30, 720, 540};
// Where the pointer counts as over the board: the board's first pixel column
// and row are left out.
constexpr area board_pointer_area = {board_area.x + 1, board_area.y + 1, board_area.w - 1, board_area.h - 1};

// The sets of pictures, each in a folder of its own as <prefix><n>.jpg (n from
// 1 to picture_count): the children's, and the older players'.
struct picture_set_facts {
    const char *folder, *prefix;
};
enum { bajki_set, grafika_set, picture_set_count };
constexpr picture_set_facts picture_sets[picture_set_count] = {
    {"bajki", "b"},
    {"grafika", "g"},
};

// One level of play: its tiles, its grid, its name as the sheet and the
// bottom line show it, with the name's colour, and the set of pictures it plays.
struct level_facts {
    int tile_size, cols, rows;
    const char *name;
    int name_r, name_g, name_b;
    int picture_set;
};
enum { level_count = 5 };
constexpr level_facts level_table[level_count] = {
    {180, 4, 3, " DLA NAJMŁODSZYCH ", 100, 200, 100, bajki_set},
    {90, 8, 6, " DLA DZIECI ", 180, 180, 80, bajki_set},
    {60, 12, 9, " NORMALNY ", 200, 200, 100, grafika_set},
    {45, 16, 12, " TRUDNY ", 220, 220, 120, grafika_set},
    {36, 20, 15, " BARDZO TRUDNY ", 240, 240, 140, grafika_set},
};
// The largest tile, level 1's; a scratch bitmap of this size holds any tile.
enum { largest_tile = level_table[0].tile_size };
// The most cells of any board: the finest level has the most.
enum { max_cells = level_table[level_count - 1].cols * level_table[level_count - 1].rows };

// The difficulty menu's entries in the order a pass tests them: where the
// pointer lights each, the level it chooses (0 for the exit entry), and the lit
// strip copied from the menu sheet over the panel. Until an entry is lit the
// menu chooses menu_default_level.
struct menu_entry {
    area zone;
    int level;
    int sheet_x, sheet_y, w, h, at_x, at_y;
};
constexpr menu_entry menu_entries[] = {
    {{291, 229, 207, 17}, 2, 94, 272, 214, 22, 284, 226},
    {{291, 254, 207, 17}, 3, 94, 297, 214, 22, 284, 251},
    {{291, 279, 207, 17}, 4, 94, 322, 214, 22, 284, 276},
    {{291, 304, 207, 17}, 5, 94, 347, 214, 22, 284, 301},
    {{241, 419, 299, 29}, 1, 318, 352, 302, 33, 240, 418},
    {{291, 329, 207, 17}, 0, 94, 372, 214, 22, 284, 326},
};
enum { menu_default_level = 3 };

// The shuffle: a swap and its tick every shuffle_gap_ms at a level; the tick is
// the tile sound played this much faster than recorded (1000: as recorded),
// give or take the spread, at shuffle_tick_volume (of 255) on the first level.
// The faster levels tick more often, each tick softer, so that every level's
// rattle is about as loud as the first level's.
enum { shuffle_tick_volume = 55, shuffle_tick_speed = 1600, shuffle_tick_speed_spread = 100 };
constexpr int shuffle_gap_ms(int level) { return 24 / level; }
inline int shuffle_tick_volume_at(int level)
{
    return int(std::lround(double(shuffle_tick_volume) * std::sqrt(shuffle_gap_ms(level) / double(shuffle_gap_ms(1)))));
}

// The round screen's bottom bar: the INFO and WYJSCIE buttons, where the
// pointer lights each, and where a press counts. INFO's press zone reaches 5
// pixels right of where it lights.
constexpr area info_button = {38, 577, 57, 18};
constexpr area info_light_zone = {41, 579, 44, 13};
constexpr area info_press_zone = {41, 579, 49, 13};
constexpr area exit_button = {670, 577, 91, 18};
constexpr area exit_zone = {691, 579, 69, 13};

// The exit confirmation: its box and face, the TAK and NIE frames, and where
// the pointer lights each of them.
constexpr area exit_box = {330, 250, 141, 71};
constexpr area exit_box_face = {335, 255, 131, 61};
constexpr area tak_frame = {340, 290, 55, 21};
constexpr area nie_frame = {405, 290, 56, 21};
constexpr area tak_zone = {341, 291, 54, 19};
constexpr area nie_zone = {406, 291, 54, 19};

// A colour of the 16-bit screen from 8-bit red, green and blue, as makecol
// gives it there: 5 bits of red, 6 of green, 5 of blue. Every colour the game
// draws in is named below in this one notation.
constexpr int screen_colour(int r, int g, int b)
{
    return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
}

// The round screen's colours.
constexpr int round_background = screen_colour(0, 99, 99);
// Behind the top line's captions and the bottom line's level name.
constexpr int caption_background = screen_colour(0, 100, 96);
// The top line's labels: "Ruch:" and the picture counter.
constexpr int top_label_colour = screen_colour(160, 160, 60);
// The frame of the preview, and the grid shown with it.
constexpr int preview_frame_colour = screen_colour(55, 200, 55);
// The bottom bar's buttons and their labels.
constexpr int button_face = screen_colour(30, 60, 60);
constexpr int button_label = screen_colour(20, 160, 160);
constexpr int button_label_lit = screen_colour(20, 220, 220);

// A tile that comes home: its glow, gone after home_glow_ticks (half a second)
// in home_glow_steps steps, the first half of them at full strength; the check mark shown
// on every tile at home while H is held, on its badge.
enum { home_glow_ticks = ticks_per_second / 2, home_glow_steps = 8 };
constexpr int home_glow_colour = screen_colour(255, 214, 72);
constexpr int home_mark_badge = screen_colour(24, 150, 64);
constexpr int home_mark_colour = screen_colour(255, 255, 255);

// The players, each with their own progress, board and settings: up to four,
// each an animal of the sheet grafika/gracze.png (cut in squares of
// player_animal_side, in this order) with its name.
enum { max_players = 4, player_animal_side = 160 };
constexpr const char *player_names[max_players] = {"Kot", "Pies", "Królik", "Miś"};
// In the menu's bottom-right corner, away from the entries: a press held there
// for players_hold_ticks (two seconds) opens "Kto gra?", where players are
// added; a shorter one, or one that slips off, does nothing.
constexpr area players_button = {640, 568, 156, 28};
enum { players_hold_ticks = 2 * ticks_per_second };
constexpr const char players_label[] = "Gracze (przytrzymaj)";

// The exit confirmation's colours.
constexpr int exit_box_rim = screen_colour(222, 22, 22);
constexpr int exit_box_face_colour = screen_colour(0, 128, 128);
constexpr int exit_question_colour = screen_colour(8, 240, 152);
constexpr int exit_answer_frame = screen_colour(0, 104, 64);
constexpr int exit_answer_frame_lit = screen_colour(0, 232, 160);
constexpr int exit_answer_label = screen_colour(0, 248, 24);

// The thumbnail sheet's header and its slots' frames and numbers.
constexpr int sheet_title_colour = screen_colour(155, 155, 100);
constexpr int sheet_grid_colour = screen_colour(66, 99, 99);

constexpr int black_colour = screen_colour(0, 0, 0);
constexpr int white_colour = screen_colour(255, 255, 255);
// The text of a caption on caption_background: the preview's, the notes'.
constexpr int caption_text_colour = screen_colour(222, 222, 200);

// The top line of the round: the move count, the tiles to go with their
// shadow, the congratulation, and the label of a level's last picture.
constexpr int move_count_colour = screen_colour(180, 180, 60);
constexpr int to_go_colour = screen_colour(200, 200, 100);
constexpr int to_go_shadow = screen_colour(0, 88, 88);
constexpr int congratulation_colour = screen_colour(255, 255, 100);
constexpr int last_picture_label = screen_colour(50, 180, 50);
// The grid shown while Space is held, without the preview.
constexpr int grid_overlay_colour = screen_colour(200, 200, 200);
// The frame round a cell picked up or under the keyboard's cursor, from the
// inside out, and the ring inside a tile picked up by a click.
constexpr int pick_frame_inner = screen_colour(0, 255, 0);
constexpr int pick_frame_middle = screen_colour(0, 180, 0);
constexpr int pick_frame_outer = screen_colour(0, 100, 0);
constexpr int held_ring_colour = screen_colour(255, 230, 0);
constexpr int held_ring_shade = screen_colour(120, 90, 0);

// The round intro: the notice of a level's last picture, and the picture's number.
constexpr int last_notice_face = screen_colour(0, 90, 90);
constexpr int last_notice_rim = screen_colour(222, 222, 0);
constexpr int number_box_face = screen_colour(20, 60, 60);
constexpr int number_box_text = screen_colour(255, 255, 100);
constexpr int number_box_rim = screen_colour(255, 255, 0);

// The information panel: its frame and title, its lines of text, the keys
// in larger letters, the asides, the own pictures' folder and the credit.
constexpr int info_panel_frame = screen_colour(0, 200, 0);
constexpr int info_title_colour = screen_colour(20, 160, 10);
constexpr int info_text_colour = screen_colour(20, 160, 160);
constexpr int info_key_colour = screen_colour(20, 200, 200);
constexpr int info_aside_colour = screen_colour(200, 200, 80);
constexpr int info_folder_colour = screen_colour(20, 160, 150);
constexpr int info_credit_colour = screen_colour(30, 130, 130);

// The menu's players' corner and "Kto gra?": the label, the hold's bar and the
// lit slot's frame, the title, the frame of the player who plays, the new
// player's slot (patch, rim, plus, name) and the hint under the slots.
constexpr int players_label_colour = screen_colour(90, 130, 130);
constexpr int players_lit_colour = screen_colour(255, 220, 0);
constexpr int players_title_colour = screen_colour(255, 230, 120);
constexpr int current_player_frame = screen_colour(80, 120, 120);
constexpr int new_slot_patch = screen_colour(70, 90, 90);
constexpr int new_slot_rim = screen_colour(140, 170, 170);
constexpr int new_slot_plus = screen_colour(230, 240, 240);
constexpr int new_slot_name = screen_colour(200, 220, 220);
constexpr int players_hint_colour = screen_colour(120, 150, 150);

// The closing notice of a finished level, the notice of a save that failed,
// and the rebuild's progress drawn while the thumbnail sheet is made.
constexpr int closing_notice_face = screen_colour(1, 60, 60);
constexpr int closing_notice_rim = screen_colour(222, 155, 55);
constexpr int closing_notice_text = screen_colour(100, 188, 0);
constexpr int save_notice_face = screen_colour(150, 20, 20);
constexpr int sheet_progress_text = screen_colour(50, 150, 150);
constexpr int sheet_progress_bar = screen_colour(50, 150, 50);

// The name of the file on the stand-in of a picture that cannot be read.
constexpr int stand_in_name_colour = screen_colour(160, 0, 0);

// The level (1..level_count) whose tiles have this size, 0 for none.
constexpr int level_of_tile_size(int tile_size)
{
    for (int k = 0; k < level_count; k++)
        if (level_table[k].tile_size == tile_size)
            return k + 1;
    return 0;
}
// The facts of level 1..level_count; the caller keeps to that range.
constexpr const level_facts &facts_of_level(int level)
{
    return level_table[level - 1];
}
// The set of pictures that level 1..level_count plays.
constexpr const picture_set_facts &picture_set_of_level(int level)
{
    return picture_sets[facts_of_level(level).picture_set];
}
