// Whole-buffer copies to the screen, kept in one place, and the state hash that
// tells an idle pass from one with something new to draw.
#include "app/present.h"

#include <cstring>
#include <initializer_list>

#include "app/game_state.h"
#include "facts/facts.h"

void show_buffer()
{
    blit(game.buffer, screen, 0, 0, 0, 0, screen_w, screen_h);
}

unsigned long long state_hash()
{
    // The numbers of the game state lie together from board up to tick_count,
    // whole ints; they are taken eight bytes at a time, as the hash runs twice
    // in every frame.
    const unsigned char *from = reinterpret_cast<const unsigned char *>(&game.board);
    const unsigned char *to = reinterpret_cast<const unsigned char *>(&game.tick_count);
    unsigned long long h = 14695981039346656037ull;
    auto mix = [&h](unsigned long long word) {
        h = (h ^ word) * 1099511628211ull;
        h ^= h >> 29;
    };
    for (; from + 8 <= to; from += 8) {
        unsigned long long word;
        std::memcpy(&word, from, 8);
        mix(word);
    }
    for (; from < to; from++)
        mix(*from);
    for (int k : {KEY_SPACE, KEY_ESC, KEY_F11, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER, KEY_ENTER_PAD})
        mix(key[k] ? 1 : 0);
    return h | 1; // never 0, which means "no quiet state"
}
