// The bottom bar under the board: INFO shows the information panel while it is
// held, WYJSCIE asks for the exit confirmation.
#include "screens/screens.h"

#include <initializer_list>
#include <string>

#include "core/files.h"
#include "core/game_state.h"
#include "core/input.h"
#include "facts/facts.h"

// A button's label, centred on its face.
static void draw_label(const area &button, const char *text, int colour)
{
    // The height is fixed at 575 for both buttons, so a button moved up or down leaves its label
    // behind. The background -1 leaves the pixels around the letters alone, which lets a label in
    // another colour go straight over the plain one.
    textprintf_centre_ex(game.resources.buffer, game.resources.font_small, button.x + (button.w - 1) / 2, 575, colour, -1, "%s", text);
}

static const char exit_label[] = "WYJŚCIE";

// One line of the information panel.
struct info_row {
    int x, y;
    bool large;
    int colour;
    const char *text;
};

// Rows carry absolute positions, so their order here does not matter as long as they don't
// overlap. The gap between y 415 and 445 belongs to the folder row that draw_info_panel adds at
// 430.
static const info_row info_rows[] = {
    {90, 160, false, info_text_colour, "Gra jest prosta, polega na zamianie wybranych elementów obrazka."},
    {90, 175, false, info_text_colour, "Kliknąć na wybrane pole, najechać na pole docelowe i zwolnić klawisz."},
    {90, 190, false, info_text_colour, "Jest pięć stopni trudności, każdy znajdzie jakiś dla siebie."},
    {90, 205, false, info_text_colour, "Po ułożeniu ostatniego obrazka samoczynnie zmienia się poziom gry."},
    {90, 240, false, info_text_colour, "Gra obsługiwana myszką i klawiaturą:"},
    {150, 260, true, info_key_colour, "LMB - menu, zamiana elementów, kolejna gra "},
    {148, 280, true, info_key_colour, "RMB - podgląd obrazka"},
    {120, 300, true, info_key_colour, "SPACE - siatka na obrazku"},
    {157, 320, true, info_key_colour, "F11 - zmiana wielkości okna gry"},
    {507, 325, false, info_aside_colour, "/ na etapie układania /"},
    {90, 355, false, info_text_colour, "Obrazki, dźwięki i muzyczkę tworzą programy, które są częścią tej gry:"},
    {90, 370, false, info_text_colour, "obrazki są rysowane, a dźwięki i melodia syntetyzowane podczas jej"},
    {90, 385, false, info_text_colour, "budowania. Napisy korzystają z czcionki Liberation Sans Bold."},
    {90, 400, false, info_text_colour, "Można podstawić własne zdjęcia JPG lub PNG dowolnej wielkości - ważne, by"},
    {90, 415, false, info_folder_colour, "nazywały się bajki/b1.jpg do b56.jpg (poziomy 1-2), a grafika/g1.jpg do g56.jpg"},
    {90, 445, false, info_credit_colour,
     "Zamianka: obrazki, dźwięki i muzyka zostały przygotowane specjalnie dla tej gry."},
    {90, 462, false, info_aside_colour, "Nowy gracz: w menu przytrzymać napis \"Gracze\" w prawym dolnym rogu."},
};

// The row that ends the own pictures' lines: the folder they go in, as the game
// finds it on this computer, its start left out ("...") where the row would
// run past the panel.
static std::string own_pictures_folder_row()
{
    std::string folder = player_folder();
    const char *lead = "(poziomy 3-5) w folderze ";
    auto fits = [&](const std::string &f) {
        // 90 is the x at which draw_info_panel prints this row, and 736 stays just inside the
        // frame's right edge at 738, so lead and folder together may take 646 pixels. Move one and
        // the others must follow.
        return 90 + text_length(game.resources.font_small, (lead + f).c_str()) <= 736;
    };
    // A path too wide loses its leading bytes one at a time, so the first cut that fits keeps the
    // longest possible tail. In UTF-8 the letter Ś is C5 9A: a cut at 9A is passed over, one at C5
    // is allowed.
    if (fits(folder))
        return lead + folder;
    // Cut at a character's start, so that no letter is split.
    for (size_t cut = 1; cut < folder.size(); cut++)
        if ((static_cast<unsigned char>(folder[cut]) & 0xC0) != 0x80 && fits("..." + folder.substr(cut)))
            return lead + ("..." + folder.substr(cut));
    // Reached only when no cut fits; the row then runs past the limit.
    return lead + folder;
}

static void draw_info_panel()
{
    BITMAP *b = game.resources.buffer;
    rectfill(b, 60, 105, 740, 485, black_colour);
    rect(b, 62, 107, 738, 483, info_panel_frame);
    textprintf_centre_ex(b, game.resources.font_large, 400, 120, info_title_colour, -1, "<< INFO >>");
    line(b, 200, 147, 600, 147, button_label);
    for (const info_row &row : info_rows)
        textprintf_ex(b, row.large ? game.resources.font_large : game.resources.font_small, row.x, row.y, row.colour,
                      -1, "%s", row.text);
    // The temporary string lives until the call ends, so its c_str() stays valid. Passing it
    // through "%s" keeps a percent sign in a folder name from being read as a format.
    textprintf_ex(b, game.resources.font_small, 90, 430, info_folder_colour, -1, "%s", own_pictures_folder_row().c_str());
}

// Has to run before handle_bottom_bar in a pass, as filling the faces would wipe out a lit label
// or the part of the panel they overlap.
void draw_bottom_bar()
{
    for (const area &button : {info_button, exit_button})
        rectfill(game.resources.buffer, button.x, button.y, button.right(), button.bottom(), button_face);
    draw_label(info_button, "INFO", button_label);
    draw_label(exit_button, exit_label, button_label);
}

void handle_bottom_bar()
{
    if (pointer_in(info_light_zone))
        draw_label(info_button, "INFO", button_label_lit);
    // The value 1 means the left button alone; with the right one held too it is 3, and the panel
    // is not drawn.
    if (pointer_in(info_press_zone) && game.pointer.cur_mouse_b == 1) {
        play_click_once();
        draw_info_panel();
    }
    if (game.pointer.cur_mouse_b == 0)
        release_click_latch();
    if (pointer_in(exit_zone)) {
        draw_label(exit_button, exit_label, button_label_lit);
        if (game.pointer.cur_mouse_b == 1) {
            ask_to_leave();
            play_click_once();
        }
    }
}
