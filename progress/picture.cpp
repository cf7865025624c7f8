// Loading the round's picture and drawing the board frame.
#include "progress/progress.h"

#include "app/game_state.h"

std::string picture_path(int level, int n)
{
    return (level <= 2 ? "bajki/b" : "grafika/g") + std::to_string(n) + ".jpg";
}
void load_picture(const std::string &) {}
void load_round_picture() {}
