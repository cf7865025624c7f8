// Starts a program on this console, as a player typing its name at a prompt
// would, waits until the window of the given title shows, presses Ctrl+C on
// the console, and exits with the program's own status (Windows only, for the
// end-to-end test under wine).
// Usage: console_ctrl_c TITLE SECONDS PROGRAM
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: console_ctrl_c TITLE SECONDS PROGRAM\n");
        return 2;
    }
    std::wstring command = std::wstring(L"\"") + argv[3] + L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &child)) {
        std::fprintf(stderr, "console_ctrl_c: cannot start the program (%lu)\n", GetLastError());
        return 2;
    }
    DWORD limit = GetTickCount() + DWORD(_wtoi(argv[2])) * 1000;
    while (!FindWindowW(nullptr, argv[1]) && GetTickCount() < limit)
        Sleep(50);
    if (!FindWindowW(nullptr, argv[1])) {
        std::fprintf(stderr, "console_ctrl_c: no window came up\n");
        TerminateProcess(child.hProcess, 3);
        return 2;
    }
    Sleep(1000);
    // This program lets Ctrl+C by; the program started on its console takes it.
    SetConsoleCtrlHandler(nullptr, TRUE);
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
    if (WaitForSingleObject(child.hProcess, DWORD(_wtoi(argv[2])) * 1000) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "console_ctrl_c: the program did not end after Ctrl+C\n");
        TerminateProcess(child.hProcess, 3);
        return 2;
    }
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    return int(status);
}
