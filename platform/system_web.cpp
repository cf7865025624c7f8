// The browser's side of the system: a page gets no signals and no session's
// end, SDL's video is the canvas's, and a failure is shown on the page.
#include "platform/system.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/platform.h"

void take_exit_requests() {}

bool prepare_video(std::string &)
{
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    return true;
}

void watch_session_end() {}

EM_JS(void, web_show_failure, (const char *message), {
    Module.zamianka.showFailure(UTF8ToString(message));
});

void show_failure(const std::string &message)
{
    web_show_failure(message.c_str());
}
