// The difficulty menu: entries light up under the pointer or in turn with Up
// and Down, a click anywhere or Enter confirms the lit one (or the default), the
// exit entry and Esc leave.
#include "screens/screens.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/input.h"
#include "core/present.h"
#include "facts/facts.h"
#include "platform/platform.h"
#include "progress/progress.h"

// What the menu chooses until an entry is lit.
static int default_tile_size()
{
    return facts_of_level(menu_default_level).tile_size;
}

// The players' corner, with the part of its hold that has passed filled in.
static void draw_players_button(int held_ticks)
{
    const area &a = players_button;
    BITMAP *b = game.resources.buffer;
    rectfill(b, a.x, a.y, a.right(), a.bottom(), 0);
    textprintf_centre_ex(b, game.resources.font_small, a.x + a.w / 2, a.y + 5, players_label_colour, -1, "%s", players_label);
    if (held_ticks > 0)
        rectfill(b, a.x + 4, a.bottom() - 3, a.x + 4 + (a.w - 8) * std::min(held_ticks, int(players_hold_ticks)) / players_hold_ticks,
                 a.bottom() - 1, players_lit_colour);
}

void draw_menu_background()
{
    clear_to_color(game.resources.buffer, 0);
    blit(game.resources.menu_image, game.resources.buffer, 0, 0, 190, 80, 400, 270);
    blit(game.resources.menu_image, game.resources.buffer, 318, 318, 240, 418, 302, 33);
    draw_players_button(0);
}

// A press on the players' corner: true once it has been held there for the
// whole hold; otherwise it is waited out until let go, choosing nothing.
static bool players_button_held()
{
    game.pace.tick_count.store(0);
    bool held = false;
    while (game.pointer.cur_mouse_b == 1 && pointer_in(players_button) && !held) {
        held = game.pace.tick_count.load() >= players_hold_ticks;
        draw_players_button(game.pace.tick_count.load());
        show_buffer();
        rest_until_input(30);
        latch_mouse();
    }
    draw_players_button(0);
    show_buffer();
    while (!held && mouse_b != 0 && !key[KEY_ESC]) {
        rest_until_input(30);
        pump_input();
    }
    latch_mouse();
    return held;
}

// Makes `e` the entry a click chooses and draws it lit.
static void light_entry(const menu_entry &e)
{
    // A level entry reached straight from the exit one (no dark gap lies
    // between them) clears its request.
    if (e.level == 0)
        ask_to_leave();
    else
        stay_in_game();
    if (e.level != 0)
        game.grid.tile_size = facts_of_level(e.level).tile_size;
    draw_menu_background();
    blit(game.resources.menu_image, game.resources.buffer, e.sheet_x, e.sheet_y, e.at_x, e.at_y, e.w, e.h);
}

// The entry next to `from` on the screen, below it (step 1) or above it (step
// -1); `from` itself at either end.
static const menu_entry *entry_beside(const menu_entry *from, int step)
{
    const menu_entry *next = from;
    for (const menu_entry &e : menu_entries) {
        int gap = (e.zone.y - from->zone.y) * step;
        if (gap > 0 && (next == from || gap < (next->zone.y - from->zone.y) * step))
            next = &e;
    }
    return next;
}

static const menu_entry *default_entry()
{
    for (const menu_entry &e : menu_entries)
        if (e.level == menu_default_level)
            return &e;
    return &menu_entries[0];
}

void run_menu()
{
    game.grid.tile_size = default_tile_size();
    draw_menu_background();
    // A pass starting in the state in which the reset and the hover last changed
    // nothing would only draw the same again, so it skips them; the buffer goes
    // to the screen only when something was drawn into it.
    unsigned long long settled = 0;
    bool drawn = true;
    // The lit entry, none while the menu shows its default.
    const menu_entry *lit = nullptr;
    // Once Up or Down has lit an entry, the pointer takes over again only when it moves.
    bool keys_lead = false;
    int keys_x = 0, keys_y = 0;
    // Once the menu shows, the thumbnails of the sheets it leads to are read
    // meanwhile (again for another player).
    bool read_ahead = true;
    for (;;) {
        latch_mouse();
        if (drawn) {
            show_buffer();
            drawn = false;
        }
        if (read_ahead) {
            read_thumbnails_ahead();
            read_ahead = false;
        }
        if (keys_lead && (game.pointer.cur_mouse_x != keys_x || game.pointer.cur_mouse_y != keys_y))
            keys_lead = false;
        unsigned long long before = state_hash();
        if (before != settled) {
            // The dark surroundings (and anywhere off the buffer, where getpixel
            // gives -1) take the menu back to its default.
            if (!keys_lead && getpixel(game.resources.buffer, game.pointer.cur_mouse_x, game.pointer.cur_mouse_y) < 10) {
                draw_menu_background();
                drawn = true;
                lit = nullptr;
                release_click_latch();
                stay_in_game();
                game.grid.tile_size = default_tile_size();
            }
            for (const menu_entry &e : menu_entries) {
                if (keys_lead || !pointer_in(e.zone))
                    continue;
                // The lit entry is what a click chooses.
                light_entry(e);
                lit = &e;
                drawn = true;
                play_click_once();
            }
            // The first key lights the default entry, the next ones move the light.
            int step = int(take_key(KEY_DOWN)) - int(take_key(KEY_UP));
            if (step != 0) {
                const menu_entry *next = lit ? entry_beside(lit, step) : default_entry();
                if (next != lit) {
                    light_entry(*next);
                    lit = next;
                    drawn = true;
                    play_sample(game.resources.snd_click, 255, 127, 1000, 0);
                }
                keys_lead = true;
                keys_x = game.pointer.cur_mouse_x;
                keys_y = game.pointer.cur_mouse_y;
            }
            settled = state_hash() == before ? before : 0;
        }
        // Esc, or the window's close button, leaves.
        if (key[KEY_ESC] || take_close_request()) {
            ask_to_leave();
            break;
        }
        // The players' corner takes its press: a long one opens "Kto gra?".
        if (game.pointer.cur_mouse_b == 1 && pointer_in(players_button)) {
            if (players_button_held()) {
                run_players_screen(1);
                if (game.shell.exit_pending == 1)
                    break;
                read_ahead = true;
            }
            draw_menu_background();
            drawn = true;
            lit = nullptr;
            settled = 0;
            game.grid.tile_size = default_tile_size();
            continue;
        }
        // A press chooses at once, the pass that took it in included; Enter
        // chooses as a click does.
        if (game.pointer.cur_mouse_b != 0 || take_enter()) {
            if (game.shell.exit_pending == 0)
                play_sample(game.resources.snd_tile, 255, 127, 1000, 0);
            break;
        }
        // A pass that skipped everything sleeps until input comes.
        if (before == settled)
            rest_until_input(-1);
    }
    rest_ms(11);
    game.grid.level = level_of_tile_size(game.grid.tile_size);
    game.pointer.cur_mouse_b = 0;
}
