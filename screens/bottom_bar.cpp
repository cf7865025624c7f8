// The bottom bar under the board: INFO shows the information panel while it is
// held, WYJSCIE asks for the exit confirmation.
#include "screens/screens.h"

#include <initializer_list>

#include "app/game_state.h"
#include "app/input.h"
#include "facts/facts.h"

// A button's label, centred on its face.
static void draw_label(const area &button, const char *text, int colour)
{
    textprintf_centre_ex(game.buffer, game.font_small, button.x + (button.w - 1) / 2, 575, colour, -1, "%s", text);
}

// One line of the information panel.
struct info_row {
    int x, y;
    bool large;
    int r, g, b;
    const char *text;
};

static const info_row info_rows[] = {
    {90, 160, false, 20, 160, 160, "Gra jest prosta, polega na zamianie wybranych elementów obrazka."},
    {90, 175, false, 20, 160, 160, "Kliknąć na wybrane pole, najechać na pole docelowe i zwolnić klawisz."},
    {90, 190, false, 20, 160, 160, "Są cztery stopnie trudności, każdy znajdzie jakiś dla siebie."},
    {90, 205, false, 20, 160, 160, "Po ułożeniu ostatniego obrazka samoczynnie zmienia się poziom gry."},
    {90, 240, false, 20, 160, 160, "Gra obsługiwana myszką i klawiaturą:"},
    {150, 260, true, 20, 200, 200, "LMB - menu, zamiana elementów, kolejna gra "},
    {148, 280, true, 20, 200, 200, "RMB - podgląd obrazka"},
    {120, 300, true, 20, 200, 200, "SPACE - siatka na obrazku"},
    {157, 320, true, 20, 200, 200, "F11 - zmiana wielkości okna gry"},
    {507, 325, false, 200, 200, 80, "/ na etapie układania /"},
    {90, 355, false, 20, 160, 160, "Obrazki, dźwięki i muzyczkę tworzą programy, które są częścią tej gry:"},
    {90, 370, false, 20, 160, 160, "obrazki są rysowane, a dźwięki i melodia syntetyzowane podczas jej"},
    {90, 385, false, 20, 160, 160, "budowania. Napisy korzystają z czcionki Liberation Sans Bold."},
    {90, 400, false, 20, 160, 160, "Można podstawić własne obrazki/zdjęcia - ważne by miały format 'jpg',"},
    {90, 415, false, 20, 160, 150, "wielkość 800x600 pixeli a nazwy w przedziale g1 do g56"},
    {90, 445, false, 30, 130, 130,
     "Zamianka: obrazki, dźwięki i muzyka zostały przygotowane specjalnie dla tej gry."},
    {90, 462, false, 200, 200, 80, "Nowy gracz: w menu przytrzymać napis \"Gracze\" w prawym dolnym rogu."},
};

static void draw_info_panel()
{
    BITMAP *b = game.buffer;
    rectfill(b, 60, 105, 740, 485, makecol(0, 0, 0));
    rect(b, 62, 107, 738, 483, makecol(0, 200, 0));
    textprintf_centre_ex(b, game.font_large, 400, 120, makecol(20, 160, 10), -1, "<< INFO >>");
    line(b, 200, 147, 600, 147, button_label);
    for (const info_row &row : info_rows)
        textprintf_ex(b, row.large ? game.font_large : game.font_small, row.x, row.y, makecol(row.r, row.g, row.b),
                      -1, "%s", row.text);
}

void draw_bottom_bar()
{
    for (const area &button : {info_button, exit_button})
        rectfill(game.buffer, button.x, button.y, button.right(), button.bottom(), button_face);
    draw_label(info_button, "INFO", button_label);
    draw_label(exit_button, "WYJSCIE", button_label);
}

void handle_bottom_bar()
{
    if (pointer_in(info_light_zone))
        draw_label(info_button, "INFO", button_label_lit);
    if (pointer_in(info_press_zone) && game.cur_mouse_b == 1) {
        play_click_once();
        draw_info_panel();
    }
    if (game.cur_mouse_b == 0)
        game.click_latch = 0;
    if (pointer_in(exit_zone)) {
        draw_label(exit_button, "WYJSCIE", button_label_lit);
        if (game.cur_mouse_b == 1) {
            game.exit_pending = 1;
            play_click_once();
        }
    }
}
