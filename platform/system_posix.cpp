// The POSIX side of the system: SIGTERM, SIGINT, SIGHUP and SIGQUIT taken by a thread of
// their own, and the environment that X11's and Wayland's video read.
#include "platform/system.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <pthread.h>

static sigset_t exit_signals;

static void *take_exit_signals(void *)
{
    for (;;) {
        int sig = 0;
        if (sigwait(&exit_signals, &sig) == 0)
            request_exit();
    }
    return nullptr;
}

void prepare_memory()
{
#if defined(__GLIBC__)
    // glibc raises the size above which a block is mapped of its own to the
    // largest one freed, and from then on keeps such blocks in each thread's
    // arena: a decoder's 36 MB for a 12 MP photo stayed with every thread that
    // ever read one. A fixed size keeps them mapped, and given back when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void lower_thread_priority()
{
#if defined(__linux__)
    // On Linux each thread has a niceness of its own, and a thread may raise its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

void take_exit_requests()
{
    sigemptyset(&exit_signals);
    sigaddset(&exit_signals, SIGTERM);
    sigaddset(&exit_signals, SIGINT);
    sigaddset(&exit_signals, SIGHUP);
    // Ctrl+\ ends the game as Ctrl+C does, keeping the board, not with a core dump.
    sigaddset(&exit_signals, SIGQUIT);
    if (pthread_sigmask(SIG_BLOCK, &exit_signals, nullptr) != 0)
        return;
    pthread_t taker;
    if (pthread_create(&taker, nullptr, take_exit_signals, nullptr) == 0)
        pthread_detach(taker);
}

bool prepare_video(std::string &reason)
{
    setenv("SDL_VIDEO_X11_WMCLASS", "zamianka", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "zamianka", 0);
    // Nothing in the game is typed: X11's input method would otherwise read the
    // locale's whole Compose table, thousands of lines, before the first frame.
    // Only for X11: Wayland's keyboard library complains of an empty table.
    const char *driver_asked = std::getenv("SDL_VIDEODRIVER");
    if (std::getenv("DISPLAY") && !(driver_asked && std::strcmp(driver_asked, "wayland") == 0))
        setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        reason = "no display is set (DISPLAY and WAYLAND_DISPLAY are empty): start the game on a desktop";
        return false;
    }
    return true;
}

// Logging out ends the session's clients with SIGHUP or SIGTERM, taken above.
void watch_session_end() {}

// The error stream has said it all: a terminal, or the desktop's session log.
void show_failure(const std::string &) {}

// SDL's own wait sleeps in the system until an event comes.
void wait_for_events(int ms)
{
    SDL_WaitEventTimeout(nullptr, ms);
}
