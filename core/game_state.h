// The one record of all game state, its fields grouped by the module that writes them.
#pragma once
#include <allegro.h>
#include <atomic>
#include "audio/audio_stream.h"
#include "facts/facts.h"

// Cells, tiles and the arrays indexed by them run from 1 to max_cells; entry 0 is unused.

// Each group is written by the module named above it; every other module reads
// it, or asks its owner through a small procedure of the owner's (ask_to_leave,
// block_drag). Every group but the resources and the pace is made of integers
// alone and goes whole into state_hash, so a number added to one is hashed too.
struct game_state {
    // app/ start-up: handles made by load_samples and init_graphics and destroyed
    // by release_resources; the music and the device go when the process ends.
    // The one handle replaced in play is `picture`, by load_picture (pictures/).
    struct {
        BITMAP *picture{};         // the round's picture as loaded; replaced by load_round_picture, rebuild_thumb_sheet
        BITMAP *buffer{};          // 800 x 600 back buffer: drawn on by nearly everything, copied to the screen
        BITMAP *board_snapshot{};  // buffer with the board as it stands between frames; shuffle_board, handle_drag
        BITMAP *tile_buffer{};     // 180 x 180 scratch: one tile in the shuffle, under the exit box
        BITMAP *cursor_image{};    // the pointer the game draws itself (grafika/kursor.png)
        BITMAP *thumb_sheet{};     // 800 x 600 sheet of solved pictures; progress and thumbnail code
        BITMAP *menu_image{};      // sprite sheet of the menu, the click prompt and the level banner
        FONT *font_small{};        // grafika/arialbd14.pcx
        FONT *font_large{};        // grafika/arialbd16.pcx
        SAMPLE *snd_click{};       // interface click (muz/take.wav)
        SAMPLE *snd_tile{};        // tile tick (muz/snd1.wav)
        SAMPLE *snd_bonus{};       // fanfare before the last picture of a level (muz/bonus.wav)
        SAMPLE *snd_home{};        // soft chime of a tile that comes home (muz/home.wav)
        audio_device_ref audio_device; // output device of the music; declared before `music` so it outlives it
        output_stream_ref music;   // background music, streamed; played and faded by the intro and completion
        BITMAP *players_image{};   // the players' animals side by side (grafika/gracze.png)
        double window_scale{};     // window size in times 800 x 600, 0 for the game's own choice; main
    } resources;

    // board/: the board, laid out by setup_grid and changed by the shuffle and
    // the drag; the level and its tile size as the menu and the level advance
    // chose them.
    struct {
        int board[max_cells + 1]{};  // tile standing in each cell
        int cell_x[max_cells + 1]{}; // left x of each cell; setup_grid
        int cell_y[max_cells + 1]{}; // top y of each cell; setup_grid
        int tile_size{};   // tile edge: 180, 90, 60, 45 or 36; run_menu, start_next_level
        int grid_cols{};   // tiles per row; setup_grid
        int grid_rows{};   // tiles per column; setup_grid
        int tile_count{};  // grid_cols x grid_rows; setup_grid
        int level{};       // 1..5, always 180 / tile_size in play; run_menu, start_next_level
    } grid;

    // core/ input: the mouse as latched once per frame by latch_mouse.
    struct {
        int cur_mouse_x{};  // latched x
        int cur_mouse_y{};  // latched y
        int cur_mouse_b{};  // latched buttons: 1 left, 2 right; run_menu sets 0 when it ends
        int hover_cell{};   // cell under the pointer, 0 when none since its last use; handle_drag sets 0
        int key_cell{};     // cell under the keyboard's cursor, 0 while it is hidden; handle_board_keys sets,
                            // latch_mouse hides it when the mouse moves or a button changes, setup_grid hides it
        int click_latch{};  // 1 once snd_click played for this press or hover; play_click_once sets,
                            // release_click_latch (menu, bottom bar, players screen) clears
    } pointer;

    // board/: the drag of a tile (handle_drag) and the glow of tiles sent home.
    struct {
        int drag_from_cell{}; // cell the held tile came from
        int drop_cell{};      // cell the held tile was last dropped on
        int drag_tile{};      // tile held by the mouse, 0 when none
        int drag_blocked{};   // 1 while a press held from before the round is down; block_drag sets
                              // (main loop), handle_drag clears
        int drag_moved{};     // 1 once the held tile was carried off its cell; a release back on it is no click
        int tap_cell{};       // cell of the tile picked up by a click or Enter, waiting for the next; 0 when none
        int glow_cells[2]{};  // cells of the tiles the last swap sent home, 0 for none; handle_drag sets,
                              // fade_home_glow and setup_grid clear
        int glow_step{};      // 1..home_glow_steps while they glow, 0 when nothing glows
    } drag;

    // board/: the round's counters.
    struct {
        int move_count{};     // swaps made this round; main loop sets 0, handle_drag counts
        int placed_count{};   // tiles at home; tile_count + 1 once the completion has run.
                              // count_placed_tiles counts, count_solved_picture adds 1, main loop sets 0
        int round_in_play{};  // 1 from the end of a round's setup until its picture is solved, while
                              // leaving keeps the board; set_up_round sets, check_picture_done clears
    } round;

    // progress/: pictures and progress.
    struct {
        int picture_no{};                // current picture 1..56; load_progress, load_round_picture, completion
        int progress[level_count + 1]{}; // picture reached per level 1..5, as in data.txt; load_progress, completion
        int thumb_col{};                 // column of the next thumbnail slot, 8 when the row is full
        int thumb_row{};                 // row of the next thumbnail slot
        int level_changed{};             // 1 once a level advance happened this run; start_next_level sets,
                                         // rebuild_thumb_sheet clears
        int save_failed{};               // 1 when the last save failed and the player was not yet told;
                                         // save_progress sets, show_save_notice clears
        int progress_unreadable{};       // 1 once data.txt was there but could not be read, 2 once the player
                                         // was told; nothing is saved then until the game ends. load_progress,
                                         // show_save_notice
    } course;

    // core/ players: the players, each with their own progress, board and settings.
    struct {
        int player_count{};    // 1..max_players: the players' folders there are; start_players, add_player
        int player_no{};       // the player who plays, 1..player_count; start_players, switch_player
        int players_unready{}; // 1 when the first player's folder could not be made at start (the files
                               // stay where they were) and the player was not yet told; start_players sets,
                               // tell_players_not_ready clears
    } players;

    // core/: the way out, the window mode and the sound switch.
    struct {
        int exit_pending{};  // 1 when the player asked to leave; ask_to_leave sets (the waits, bottom bar,
                             // menu, players screen, main loop), stay_in_game clears (menu, main loop)
        int window_mode{};   // 0 windowed, 1 full screen; toggle_window_mode
        int muted{};         // 1 while all sound is off; set_sound_muted
        int muted_for_run{}; // 1 when started with --mute: every player's settings read keep the sound off;
                             // keep_sound_off_for_run (main)
    } shell;

    // screens/: the round intro.
    struct {
        int intro_seen{}; // 1 once the first round intro has run; play_round_intro
    } intro;

    // app/ main loop: the exit confirmation.
    struct {
        int exit_tak_lit{}; // 1 while TAK is the exit confirmation's lit answer, 0 for NIE (as it opens)
    } exit_box;

    // The pace of the frames and the idle passes; not in state_hash.
    struct {
        std::atomic<int> tick_count{0}; // raised ticks_per_second times a second by on_timer_tick; pacers set it to 0
        unsigned long long quiet_hash{}; // state_hash of a frame that changed nothing, 0 when none;
                                         // a frame starting in that state would redraw the same. Main loop
    } pace;
};

extern game_state game;
