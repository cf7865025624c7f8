// "Kto gra?": the players as their animals, one chosen by a click, a tap or
// the arrows and Enter; reached at start once there is a second player, and
// from the menu's corner, where a new player is added.
#include "screens/screens.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/input.h"
#include "core/players.h"
#include "core/present.h"
#include "facts/facts.h"
#include "platform/platform.h"

// The slots side by side: a frame round each animal and its name.
enum { slot_w = 180, slot_gap = 14, slot_top = 190, slot_h = 226, title_y = 90, name_y = 372 };

static int slot_x(int slot, int slots)
{
    int whole = slots * slot_w + (slots - 1) * slot_gap;
    return screen_w / 2 - whole / 2 + slot * (slot_w + slot_gap);
}

static area slot_area(int slot, int slots)
{
    return {slot_x(slot, slots), slot_top, slot_w, slot_h};
}

// The new player's slot: a big plus on a grey patch, "Nowy gracz" under it.
static void draw_new_slot(int x)
{
    BITMAP *b = game.resources.buffer;
    int cx = x + slot_w / 2, cy = slot_top + 13 + player_animal_side / 2, r = player_animal_side * 47 / 100;
    circlefill(b, cx, cy, r, new_slot_patch);
    circle(b, cx, cy, r, new_slot_rim);
    rectfill(b, cx - 8, cy - 42, cx + 8, cy + 42, new_slot_plus);
    rectfill(b, cx - 42, cy - 8, cx + 42, cy + 8, new_slot_plus);
    textprintf_centre_ex(b, game.resources.font_large, cx, name_y, new_slot_name, -1, "Nowy gracz");
}

static void draw_players(int slots, int lit, int offer_new)
{
    BITMAP *b = game.resources.buffer;
    clear_to_color(b, 0);
    // The question twice the size of the game's large font, for a child to see at once.
    const char *title = "Kto gra?";
    int w = text_length(game.resources.font_large, title), h = text_height(game.resources.font_large);
    if (BITMAP *t = create_bitmap(w, h)) {
        clear_to_color(t, bitmap_mask_color(t));
        textprintf_ex(t, game.resources.font_large, 0, 0, players_title_colour, -1, "%s", title);
        stretch_sprite(b, t, screen_w / 2 - w, title_y - h, 2 * w, 2 * h);
        destroy_bitmap(t);
    }
    for (int s = 0; s < slots; s++) {
        int x = slot_x(s, slots);
        if (s < game.players.player_count) {
            blit(game.resources.players_image, b, s * player_animal_side, 0, x + (slot_w - player_animal_side) / 2, slot_top + 13,
                 player_animal_side, player_animal_side);
            textprintf_centre_ex(b, game.resources.font_large, x + slot_w / 2, name_y, white_colour, -1, "%s",
                                 player_names[s]);
        } else if (offer_new) {
            draw_new_slot(x);
        }
        // The lit slot, and the player who plays now, are framed.
        const area a = slot_area(s, slots);
        if (s == lit)
            for (int k = 0; k < 4; k++)
                rect(b, a.x + k, a.y + k, a.right() - k, a.bottom() - k, players_lit_colour);
        else if (s + 1 == game.players.player_no)
            rect(b, a.x, a.y, a.right(), a.bottom(), current_player_frame);
    }
    if (offer_new)
        textprintf_centre_ex(b, game.resources.font_small, screen_w / 2, 540, players_hint_colour, -1,
                             "Esc - powrót do menu");
}

void run_players_screen(int offer_new)
{
    int slots = game.players.player_count + (offer_new && game.players.player_count < max_players ? 1 : 0);
    offer_new = slots > game.players.player_count;
    int lit = game.players.player_no - 1;
    draw_players(slots, lit, offer_new);
    show_buffer();
    int chosen = -1;
    // A press still held from before (the menu's long press) chooses nothing.
    bool held_from_before = mouse_b != 0;
    while (chosen < 0) {
        latch_mouse();
        if (game.pointer.cur_mouse_b == 0)
            held_from_before = false;
        int was = lit;
        for (int s = 0; s < slots; s++)
            if (pointer_in(slot_area(s, slots)) && !held_from_before)
                lit = s;
        int step = int(take_key(KEY_RIGHT)) + int(take_key(KEY_DOWN)) - int(take_key(KEY_LEFT)) - int(take_key(KEY_UP));
        lit = std::clamp(lit + step, 0, slots - 1);
        if (lit != was) {
            release_click_latch();
            play_click_once();
            draw_players(slots, lit, offer_new);
            show_buffer();
        }
        // Esc goes back to the menu from there; at start it leaves, as the menu's Esc does.
        bool esc = take_key(KEY_ESC);
        if (take_close_request() || (esc && !offer_new)) {
            ask_to_leave();
            return;
        }
        if (esc)
            return;
        bool pressed_on_slot = game.pointer.cur_mouse_b == 1 && !held_from_before && pointer_in(slot_area(lit, slots));
        if (pressed_on_slot || take_enter())
            chosen = lit;
        else
            rest_until_input(-1);
    }
    play_sample(game.resources.snd_tile, 255, 127, 1000, 0);
    if (chosen < game.players.player_count)
        switch_player(chosen + 1);
    else
        add_player();
    // The press that chose is let go here, so that the menu does not take it.
    while (mouse_b != 0 && !take_close_request()) {
        rest_until_input(20);
        pump_input();
    }
    game.pointer.cur_mouse_b = 0;
}
