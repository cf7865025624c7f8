// The harness's calls of the system on Windows: rights, processes, file times,
// the memory of a load, another game as a second process and the console's
// events.
#include "harness_system.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <io.h>
#include <thread>

namespace fs = std::filesystem;

// Where this program started (the build folder), for running it again.
static const fs::path start_folder = fs::current_path();

const char *harness_rights_ignored()
{
    return "a folder's read-only mark stops no writes on Windows, and wine keeps no access lists";
}

const char *harness_no_other_user() { return "wine keeps no owners of files and no other users to become"; }
bool harness_give_away(const char *) { return false; }
bool harness_become_nobody() { return false; }

static std::wstring own_program()
{
    wchar_t path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return std::wstring(path, n);
}

// This program again with `arguments`, its output (its own test report) going
// nowhere and its errors where this one's go.
static PROCESS_INFORMATION start_own_program(const std::wstring &arguments)
{
    std::wstring command = L"\"" + own_program() + L"\" " + arguments;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE nowhere = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = nowhere;
    start.hStdOutput = nowhere;
    // The C library's, which harness_stderr_of may have put elsewhere for now.
    HANDLE errors = reinterpret_cast<HANDLE>(_get_osfhandle(2)), given = nullptr;
    DuplicateHandle(GetCurrentProcess(), errors, GetCurrentProcess(), &given, 0, TRUE, DUPLICATE_SAME_ACCESS);
    start.hStdError = given;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, start_folder.wstring().c_str(),
                        &start, &started)) {
        std::fprintf(stderr, "harness: cannot start this program again (%lu)\n", GetLastError());
        std::abort();
    }
    CloseHandle(nowhere);
    CloseHandle(given);
    CloseHandle(started.hThread);
    return started;
}

long harness_ended_process_id()
{
    PROCESS_INFORMATION ended = start_own_program(L"--gtest_filter=-*");
    WaitForSingleObject(ended.hProcess, INFINITE);
    CloseHandle(ended.hProcess);
    return long(ended.dwProcessId);
}

long harness_running_process_id() { return long(GetCurrentProcessId()); }

void harness_age_file(const std::string &path, int seconds)
{
    HANDLE f = CreateFileW(fs::u8path(path).wstring().c_str(), FILE_WRITE_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t;
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    t.QuadPart -= ULONGLONG(seconds) * 10000000; // in 100 ns
    FILETIME then{t.LowPart, t.HighPart};
    SetFileTime(f, nullptr, &then, &then);
    CloseHandle(f);
}

void harness_spoil_keeping_stamp(const std::string &path)
{
    std::wstring name = fs::u8path(path).wstring();
    HANDLE f = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    FILETIME made, read, changed;
    LARGE_INTEGER size;
    GetFileTime(f, &made, &read, &changed);
    GetFileSizeEx(f, &size);
    std::string zeros(size_t(size.QuadPart), '\0');
    DWORD written = 0;
    WriteFile(f, zeros.data(), DWORD(zeros.size()), &written, nullptr);
    SetFileTime(f, &made, &read, &changed);
    CloseHandle(f);
}

// The programs of the system beneath are the native build's, which wine starts
// as it starts a Windows program, but gives no handle to wait on: a shell
// around it writes its exit status in a file, once it has ended, and the file
// is waited for. Paths are handed over in that system's form.
int harness_run_native(const std::string &program, const std::vector<std::string> &arguments)
{
    using unix_name_of = char *(CDECL *)(const wchar_t *);
    auto unix_name_fn = reinterpret_cast<unix_name_of>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (!unix_name_fn) {
        std::fprintf(stderr, "harness: %s runs under wine only\n", program.c_str());
        return -1;
    }
    auto unix_name = [unix_name_fn](const fs::path &path) {
        std::string name;
        if (char *got = unix_name_fn(fs::absolute(path).wstring().c_str())) {
            name = got;
            HeapFree(GetProcessHeap(), 0, got);
        }
        return name;
    };
    // One argument of the command line, as the C library splits it again.
    auto quoted = [](const std::string &text) {
        std::wstring out = L"\"";
        for (wchar_t c : fs::u8path(text).wstring()) {
            if (c == L'"' || c == L'\\')
                out += L'\\';
            out += c;
        }
        return out + L"\"";
    };
    static int runs;
    fs::path status = fs::temp_directory_path() /
                      ("zamianka-native-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs));
    std::wstring command = quoted("/bin/sh") + L" -c " +
                           quoted("s=$1; shift; \"$@\"; echo $? >\"$s.part\" && mv \"$s.part\" \"$s\"") +
                           L" sh " + quoted(unix_name(status)) + L" " + quoted(unix_name(fs::u8path(program)));
    for (const std::string &a : arguments)
        command += L" " + quoted(fs::exists(fs::u8path(a)) ? unix_name(fs::u8path(a)) : a);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION run{};
    std::wstring shell = fs::path(L"Z:\\bin\\sh").wstring();
    if (!CreateProcessW(shell.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &run))
        return -1;
    if (run.hProcess)
        CloseHandle(run.hProcess), CloseHandle(run.hThread);
    for (int waited_ms = 0; !fs::exists(status); waited_ms += 50) {
        if (waited_ms > 600000)
            return -1;
        Sleep(50);
    }
    int code = -1;
    if (FILE *f = _wfopen(status.wstring().c_str(), L"r")) {
        if (std::fscanf(f, "%d", &code) != 1)
            code = -1;
        std::fclose(f);
    }
    fs::remove(status);
    return code;
}

const char *harness_limit_file_size(long)
{
    return "Windows puts no limit on the size of one process's files";
}

const char *harness_make_pipe(const char *) { return "Windows keeps no pipes among files"; }

const char *harness_link_to_endless_device(const char *)
{
    return "Windows has no endless device among files, and wine makes no links";
}

void harness_end_after(unsigned seconds)
{
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::_Exit(14);
    }).detach();
}

// The error stream as it was while harness_stderr_of reads another, else -1.
static int kept_stderr = -1;

std::string harness_stderr_of(const std::function<void()> &run)
{
    int ends[2];
    if (_pipe(ends, 1 << 16, _O_BINARY) != 0)
        return "(no pipe)";
    std::fflush(stderr);
    int kept = kept_stderr = _dup(2);
    _dup2(ends[1], 2);
    run();
    std::fflush(stderr);
    _dup2(kept, 2);
    _close(kept);
    kept_stderr = -1;
    _close(ends[1]);
    std::string text;
    char chunk[4096];
    for (int n; (n = _read(ends[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, size_t(n));
    _close(ends[0]);
    return text;
}

// Windows forks no process: the load runs here, on a thread of its own so that
// a hang is told. The working set's peak only ever rises, so a load is caught
// when it takes more than any before it did.
long harness_peak_kb_of(const std::function<bool()> &load, unsigned seconds)
{
    std::packaged_task<bool()> task(load);
    std::future<bool> done = task.get_future();
    std::thread(std::move(task)).detach();
    if (done.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        std::fprintf(stderr, "harness: a load still runs after %u s\n", seconds);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (!done.get())
        return -1;
    PROCESS_MEMORY_COUNTERS use{};
    use.cb = sizeof use;
    GetProcessMemoryInfo(GetCurrentProcess(), &use, sizeof use);
    return long(use.PeakWorkingSetSize / 1024);
}

// The calls so far in the test now running, and which test that is.
static int other_game_calls;
static const testing::TestInfo *other_game_test;

static std::wstring variable(const wchar_t *name)
{
    const wchar_t *value = _wgetenv(name);
    return value ? value : L"";
}

bool harness_start_other_game(long &id)
{
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    if (test != other_game_test)
        other_game_test = test, other_game_calls = 0;
    int call = ++other_game_calls;
    id = -1;
    std::wstring wanted = variable(L"ZAMIANKA_OTHER_GAME");
    if (!wanted.empty()) {
        // This is the other game, run to here as the first one was; the calls
        // before its own started no game of their own.
        if (_wtoi(wanted.c_str()) != call)
            return false;
        std::wstring folder = variable(L"ZAMIANKA_OTHER_GAME_FOLDER");
        HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, variable(L"ZAMIANKA_OTHER_GAME_READY").c_str());
        _wputenv_s(L"ZAMIANKA_OTHER_GAME", L"");
        harness_leave_temp_dir();
        fs::current_path(folder);
        // Its errors go where the first game reads them, not where its own
        // run to here put them.
        if (kept_stderr >= 0)
            std::fflush(stderr), _dup2(kept_stderr, 2);
        SetEvent(ready);
        CloseHandle(ready);
        return true;
    }
    std::wstring name = fs::u8path(std::string(test->test_suite_name()) + "." + test->name()).wstring();
    std::wstring ready_name = L"zamianka-other-game-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(call);
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, ready_name.c_str());
    _wputenv_s(L"ZAMIANKA_OTHER_GAME", std::to_wstring(call).c_str());
    _wputenv_s(L"ZAMIANKA_OTHER_GAME_FOLDER", fs::current_path().wstring().c_str());
    _wputenv_s(L"ZAMIANKA_OTHER_GAME_READY", ready_name.c_str());
    std::fflush(nullptr);
    PROCESS_INFORMATION other = start_own_program(L"--gtest_filter=" + name);
    _wputenv_s(L"ZAMIANKA_OTHER_GAME", L"");
    HANDLE either[2] = {ready, other.hProcess};
    WaitForMultipleObjects(2, either, FALSE, 300000);
    CloseHandle(ready);
    id = long(reinterpret_cast<intptr_t>(other.hProcess)); // handles fit in 32 bits
    return false;
}

int harness_wait_other_game(long id)
{
    if (id == -1)
        return 0; // none was started from here (see above)
    HANDLE other = reinterpret_cast<HANDLE>(intptr_t(id));
    DWORD status = DWORD(-1);
    if (WaitForSingleObject(other, INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(other, &status))
        status = DWORD(-1);
    CloseHandle(other);
    return int(status);
}

// The event on a console of the process's own: one that none of the processes
// waiting on it shares.
static void on_own_console(DWORD event)
{
    FreeConsole();
    AllocConsole();
    GenerateConsoleCtrlEvent(event, 0);
}

std::vector<exit_request> harness_exit_requests()
{
    // Ctrl+Break and closing the console take the same way in the game; wine
    // makes neither of them on request. Logoff comes as a window's message, and
    // the headless window has none: the test of the whole game under wine sends it.
    return {{"Ctrl+C on its console", [] { on_own_console(CTRL_C_EVENT); }}};
}
