// Input to screen: how long the game takes to show what the player did, read
// from the X server's screen about every half millisecond, with input made by
// XTest as a mouse would. On the board of the easiest level: the pointer image
// after a move, the pick-up frame after a press, the frame gone after the
// release; then the exit box after a click on WYJSCIE. Also counts how many
// zero-length clicks (press and release sent together) the game takes, on
// WYJSCIE and in the menu.
// Usage: input_latency GAME WORKING_FOLDER [TRIALS]   (bench/idle_cpu.sh starts an X server)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#include "facts/facts.h"
#include "game_process.h"
#include "x_player.h"


static void report(const char *what, std::vector<double> times)
{
    std::vector<double> seen;
    for (double t : times)
        if (t >= 0)
            seen.push_back(t);
    std::sort(seen.begin(), seen.end());
    if (seen.empty()) {
        std::printf("%-28s never seen in %zu trials\n", what, times.size());
        return;
    }
    std::printf("%-28s median %6.1f ms   95th percentile %6.1f ms   slowest %6.1f ms   (%zu of %zu seen)\n", what,
                seen[seen.size() / 2], seen[std::min(seen.size() - 1, seen.size() * 95 / 100)], seen.back(),
                seen.size(), times.size());
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: input_latency GAME WORKING_FOLDER [TRIALS]\n");
        return 2;
    }
    int trials = argc > 3 ? std::atoi(argv[3]) : 50;
    if (!open_x_display()) {
        std::fprintf(stderr, "input_latency: no X server (DISPLAY)\n");
        return 1;
    }

    // Zero-length clicks in the menu: each must start the game.
    int menu_taken = 0;
    for (int i = 0; i < 20; i++) {
        pid_t pid = start_game(argv[1], argv[2]);
        if (!wait_for_menu()) {
            stop_game(pid);
            std::fprintf(stderr, "input_latency: no menu\n");
            return 1;
        }
        move_to(390, 433);
        sleep_ms(150);
        // The top of the menu's panel, which the board covers as it rolls in.
        std::vector<unsigned long> panel = grab(190, 82, 400, 16);
        button(true);
        button(false);
        // The board rolls in over the panel once the game has taken the click.
        bool taken = false;
        for (int wait = 0; wait < 60 && !taken; wait++) {
            sleep_ms(50);
            taken = grab(190, 82, 400, 16) != panel;
        }
        menu_taken += taken;
        stop_game(pid);
        sleep_ms(100);
    }
    std::printf("zero-length clicks taken in the menu: %d/20\n", menu_taken);

    pid_t pid = start_game(argv[1], argv[2]);
    if (!wait_for_menu()) {
        std::fprintf(stderr, "input_latency: no menu\n");
        stop_game(pid);
        return 1;
    }
    sleep_ms(500);
    click_at(390, 433, 80); // the easiest level
    sleep_ms(4000);         // the board rolls in; the click wait
    click_at(790, 12, 80);
    sleep_ms(3000); // the shuffle
    move_to(795, 595);
    sleep_ms(300);

    std::vector<double> moved, pressed, released, box;
    // Tiles of 180 at level 1: cells in 4 columns from x 40 and 3 rows from y 30.
    for (int i = 0; i < trials; i++) {
        int col = i % 4, row = (i / 4) % 3;
        int cx = 40 + 180 * col + 90, cy = 30 + 180 * row + 90;
        moved.push_back(time_to_change(cx, cy, 18, 22, [&] { move_to(cx, cy); }));
        sleep_ms(60);
        // The pick-up frame lies along the cell's edges.
        int fx = 40 + 180 * col, fy = 30 + 180 * row;
        pressed.push_back(time_to_change(fx, fy + 60, 3, 60, [] { button(true); }));
        sleep_ms(60);
        released.push_back(time_to_change(fx, fy + 60, 3, 60, [] { button(false); }));
        sleep_ms(60);
    }
    // The exit box: WYJSCIE, then NIE closes it again.
    for (int i = 0; i < std::min(trials, 20); i++) {
        move_to(740, 585);
        sleep_ms(80);
        box.push_back(time_to_change(331, 251, 20, 4, [] {
            button(true);
            button(false);
        }));
        sleep_ms(150);
        click_at(430, 300, 80);
        move_to(795, 595);
        sleep_ms(150);
    }
    stop_game(pid);

    report("pointer moved", moved);
    report("tile highlight shown", pressed);
    report("tile highlight gone", released);
    report("exit box (0 ms click)", box);
    std::printf("zero-length clicks taken on WYJSCIE: %ld/%zu\n", std::count_if(box.begin(), box.end(), [](double t) { return t >= 0; }), box.size());
    close_x_display();
    return 0;
}
