// The program entry: audio is opened at process start, then the game runs.
#include <allegro.h>

#include "app/main_loop.h"
#include "app/startup.h"

// The samples and the music are opened before main runs.
[[maybe_unused]] static const bool audio_loaded = (load_audio(), true);

int main()
{
    init_graphics();
    play_game();
    release_resources();
    return 0;
}
END_OF_MAIN()
