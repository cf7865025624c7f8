// In a browser's page the data beyond the start-up files is fetched from the
// site when first needed, the player's files are kept in the browser's
// IndexedDB, each written whole in one transaction before the game goes on,
// and the game never ends: leaving starts it afresh at the menu.
#include <emscripten.h>

#include "platform/platform.h"

// The page's script (platform/web/pre.js) holds the fetching and the store;
// the game waits here while the browser works (ASYNCIFY).
EM_ASYNC_JS(int, web_fetch_file, (const char *name, const char *path), {
    return await Module.zamianka.fetchFile(UTF8ToString(name), UTF8ToString(path)) ? 1 : 0;
});

EM_JS(void, web_fetch_ahead, (const char *name), {
    Module.zamianka.fetchAhead(UTF8ToString(name));
});

EM_ASYNC_JS(void, web_keep_file, (const char *path), {
    await Module.zamianka.keepFile(UTF8ToString(path));
});

EM_JS(void, web_picture_in_play, (const char *name), {
    Module.zamianka.pictureInPlay(UTF8ToString(name));
});

bool fetch_missing_file(const char *name, const char *path)
{
    return web_fetch_file(name, path) != 0;
}

void fetch_ahead(const char *name)
{
    web_fetch_ahead(name);
}

void keep_player_file(const char *path)
{
    web_keep_file(path);
}

void picture_in_play(const char *name)
{
    web_picture_in_play(name);
}

bool threads_of_our_own()
{
    return false;
}

// The page runs no threads of the game's own.
void give_way_to_the_game() {}

void end_program(int status)
{
    // The page loads again, with the files as they were kept. After a failure
    // it stays as it is, saying why (show_failure), rather than failing again and again.
    if (status == 0)
        EM_ASM({ location.reload(); });
    for (;;)
        emscripten_sleep(1000);
}
