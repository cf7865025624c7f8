// In the browser the data beyond the start-up files is fetched from the site
// when first needed, and the player's files are kept in the browser's
// IndexedDB, each written whole in one transaction before the game goes on.
#include <emscripten.h>

#include "platform/platform.h"

// The page's script (platform/web/pre.js) holds the fetching and the store;
// the game waits here while the browser works (ASYNCIFY).
EM_ASYNC_JS(int, web_fetch_file, (const char *name, const char *path), {
    return await Module.zamianka.fetchFile(UTF8ToString(name), UTF8ToString(path)) ? 1 : 0;
});

EM_JS(void, web_fetch_ahead, (const char *path), {
    Module.zamianka.fetchAhead(UTF8ToString(path));
});

EM_ASYNC_JS(void, web_keep_file, (const char *path), {
    await Module.zamianka.keepFile(UTF8ToString(path));
});

bool fetch_missing_file(const char *name, const char *path)
{
    return web_fetch_file(name, path) != 0;
}

void fetch_ahead(const char *path)
{
    web_fetch_ahead(path);
}

void keep_player_file(const char *path)
{
    web_keep_file(path);
}

bool threads_of_our_own()
{
    return false;
}
