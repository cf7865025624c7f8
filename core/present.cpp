// Whole-buffer copies to the screen, kept in one place, and the state hash that
// tells an idle pass from one with something new to draw.
#include "core/present.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "core/game_state.h"
#include "facts/facts.h"
#include "platform/platform.h"

void show_buffer()
{
    blit(game.resources.buffer, screen, 0, 0, 0, 0, screen_w, screen_h);
}

static void mix(unsigned long long &h, unsigned long long word)
{
    h = (h ^ word) * 1099511628211ull;
    h ^= h >> 29;
}

// A group hashed whole: integers alone, so that its bytes are its numbers and
// no padding between them.
template <class group> static void mix_group(unsigned long long &h, const group &g)
{
    static_assert(std::has_unique_object_representations_v<group>, "a hashed group holds integers alone");
    static_assert(sizeof(group) % sizeof(uint32_t) == 0);
    const auto *bytes = reinterpret_cast<const unsigned char *>(&g);
    // Two ints to a word, as the hash runs twice in every frame.
    for (size_t k = 0; k < sizeof(group); k += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + k, std::min<size_t>(8, sizeof(group) - k));
        mix(h, word);
    }
}

unsigned long long state_hash()
{
    unsigned long long h = 14695981039346656037ull;
    // Every group of numbers: the resources are handles drawn from, and the pace
    // counts time, not state.
    mix_group(h, game.grid);
    mix_group(h, game.pointer);
    mix_group(h, game.drag);
    mix_group(h, game.round);
    mix_group(h, game.course);
    mix_group(h, game.players);
    mix_group(h, game.shell);
    mix_group(h, game.intro);
    mix_group(h, game.exit_box);
    for (int k : {KEY_SPACE, KEY_H, KEY_ESC, KEY_F11, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER, KEY_ENTER_PAD})
        mix(h, key[k] ? 1 : 0);
    return h | 1; // never 0, which means "no quiet state"
}

void show_note(const char *text, int centre_x, int top, int ms)
{
    int w = text_length(game.resources.font_small, text) + 14, h = 20;
    BITMAP *note = create_bitmap(w, h);
    if (!note)
        return;
    clear_to_color(note, caption_background);
    rect(note, 0, 0, w - 1, h - 1, top_label_colour);
    textprintf_centre_ex(note, game.resources.font_small, w / 2, 3, caption_text_colour, -1, "%s", text);
    show_overlay(note, centre_x - w / 2, top, ms);
    destroy_bitmap(note);
}
