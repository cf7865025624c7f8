// The browser's side of the system: a page gets no signals and no session's
// end, SDL's video is the canvas's, the game sleeps until the browser brings
// input, and a failure is shown on the page.
#include "platform/system.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>

#include "platform/platform.h"

// The C library here keeps no such blocks for itself.
void prepare_memory() {}

void take_exit_requests() {}

bool prepare_video(std::string &)
{
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    return true;
}

// Once SDL's video runs: a finger is the game's mouse by the page's own
// making (pre.js), so SDL's finger events are not wanted, and with them off
// SDL leaves the browser's handling of a touch to the page.
void watch_session_end()
{
    SDL_EventState(SDL_FINGERDOWN, SDL_IGNORE);
    SDL_EventState(SDL_FINGERUP, SDL_IGNORE);
    SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
}

// Going to full screen and back, the browser clears the canvas as it sizes it
// anew, and SDL says nothing when the size stays the same (a window already as
// large as the screen): the page calls this then, and the whole picture is shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void zamianka_show_again()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
}

EM_JS(void, web_show_failure, (const char *message), {
    Module.zamianka.showFailure(UTF8ToString(message));
});

void show_failure(const std::string &message)
{
    web_show_failure(message.c_str());
}

// SDL's wait would poll every millisecond here, each time unwinding and
// rewinding the game's whole stack: the page sleeps until the browser brings
// input instead, or the time is up (pre.js).
EM_ASYNC_JS(void, web_wait_for_input, (int ms), {
    await Module.zamianka.waitForInput(ms);
});

// Events that no input brings (SDL's timers may push some) are seen within this.
enum { longest_sleep_ms = 250 };

void wait_for_events(int ms)
{
    if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        return;
    web_wait_for_input(ms < 0 || ms > longest_sleep_ms ? int(longest_sleep_ms) : ms);
}
