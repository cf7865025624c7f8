// The Windows side of the system: the console's Ctrl+C, Ctrl+Break and close,
// logoff and shutdown taken as the exit signals are elsewhere, and failures
// shown in a message box, as the game has no console of its own.
#include "platform/system.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include <cstdio>

#include "platform/wide.h"

static BOOL WINAPI take_console_event(DWORD event)
{
    request_exit();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    // Closing the console, logoff and shutdown end the process as soon as this
    // returns: the game thread keeps the board and ends the process meanwhile.
    Sleep(10000);
    return TRUE;
}

// The C library here keeps no such blocks for itself.
void prepare_memory() {}

void lower_thread_priority()
{
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);
}

void take_exit_requests()
{
    // Started from a console, the game takes its Ctrl+C and writes its
    // messages there; started from the desktop it has none.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
        if (err == nullptr || err == INVALID_HANDLE_VALUE)
            std::freopen("CONOUT$", "w", stderr);
    }
    SetConsoleCtrlHandler(take_console_event, TRUE);
}

bool prepare_video(std::string &)
{
    return true;
}

// Windows asks every window before a logoff or shutdown (WM_QUERYENDSESSION),
// then tells it the session ends (WM_ENDSESSION) and may end the process as soon
// as that message is answered; SDL passes both on only as window-manager events.
// The question is taken as a request to end, and the end keeps the board before
// it is answered.
static int SDLCALL watch_messages(void *, SDL_Event *e)
{
    if (e->type != SDL_SYSWMEVENT || !e->syswm.msg || e->syswm.msg->subsystem != SDL_SYSWM_WINDOWS)
        return 1;
    UINT message = e->syswm.msg->msg.win.msg;
    if (message == WM_QUERYENDSESSION)
        request_exit();
    else if (message == WM_ENDSESSION && e->syswm.msg->msg.win.wParam)
        end_session_now();
    // The rest of the window's messages are not the game's: they go no further.
    return 0;
}

void watch_session_end()
{
    SDL_SetEventFilter(watch_messages, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

// Only where the error stream leads nowhere (started from the desktop): from a
// console, or with the stream caught (the tests), the message has been read there.
void show_failure(const std::string &message)
{
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err && err != INVALID_HANDLE_VALUE && GetFileType(err) != FILE_TYPE_UNKNOWN)
        return;
    MessageBoxW(nullptr, wide_path(message).c_str(), L"Zamianka", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

// SDL's own wait sleeps in the system until an event comes.
void wait_for_events(int ms)
{
    SDL_WaitEventTimeout(nullptr, ms);
}
