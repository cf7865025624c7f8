// The file layer's calls on Windows: wide-character paths (a player's name in
// the path is often not in the system's code page), binary mode, files that
// stay open to a save that replaces them, FlushFileBuffers and MoveFileExW.
#include "core/files_os.h"

#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>

#include "platform/wide.h"

// errno for the last failure of a Windows call, as the callers tell it.
static void set_errno_from_last_error()
{
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        errno = ENOENT;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        errno = EEXIST;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        errno = EACCES;
        break;
    default:
        errno = EIO;
    }
}

bool os_is_absolute(const std::string &path)
{
    return (path.size() >= 2 && path[1] == ':') || (!path.empty() && (path[0] == '/' || path[0] == '\\'));
}

std::string os_working_folder()
{
    wchar_t here[MAX_PATH * 4];
    DWORD n = GetCurrentDirectoryW(DWORD(sizeof here / sizeof here[0]), here);
    return n > 0 && n < sizeof here / sizeof here[0] ? narrow_path(here) : "";
}

std::string os_program_folder()
{
    std::wstring path(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, &path[0], DWORD(path.size()));
    if (n == 0 || n >= path.size())
        return os_working_folder();
    path.resize(n);
    size_t slash = path.find_last_of(L"\\/");
    return narrow_path(path.substr(0, slash == std::wstring::npos ? 0 : slash).c_str());
}

// %APPDATA%, the user's roaming application data, as every program finds it.
bool os_player_folder(std::string &folder, std::string &reason)
{
    const wchar_t *appdata = _wgetenv(L"APPDATA");
    if (!appdata || !appdata[0]) {
        reason = "APPDATA is not set: the user's application data folder is unknown";
        return false;
    }
    folder = narrow_path(appdata) + "\\zamianka";
    return true;
}

static DWORD attributes_of(const std::string &path)
{
    return GetFileAttributesW(wide_path(path).c_str());
}

bool os_is_folder(const std::string &path)
{
    DWORD a = attributes_of(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool os_make_player_folder(const std::string &folder, std::string &reason)
{
    // Every folder on the way that is missing, from the top down; "C:" and
    // "\\server\share" are not made.
    for (size_t at = folder.find_first_of("\\/", 3);; at = folder.find_first_of("\\/", at + 1)) {
        std::string part = folder.substr(0, at);
        if (!os_is_folder(part))
            CreateDirectoryW(wide_path(part).c_str(), nullptr);
        if (at == std::string::npos)
            break;
    }
    DWORD a = attributes_of(folder);
    if (a == INVALID_FILE_ATTRIBUTES)
        reason = "cannot create " + folder;
    else if (!(a & FILE_ATTRIBUTE_DIRECTORY))
        reason = folder + " exists but is not a folder";
    else if (a & FILE_ATTRIBUTE_READONLY)
        reason = folder + " is not writable";
    else
        return true;
    return false;
}

bool os_is_there(const std::string &path)
{
    if (attributes_of(path) != INVALID_FILE_ATTRIBUTES)
        return true;
    DWORD why = GetLastError();
    return why != ERROR_FILE_NOT_FOUND && why != ERROR_PATH_NOT_FOUND && why != ERROR_INVALID_NAME;
}

// A file read stays open to a save of another game replacing it meanwhile.
int os_open_read(const std::string &path)
{
    HANDLE h = CreateFileW(wide_path(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        set_errno_from_last_error();
        return -1;
    }
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        CloseHandle(h);
    return fd;
}

bool os_plain_size(int fd, long long &size)
{
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    BY_HANDLE_FILE_INFORMATION info;
    LARGE_INTEGER bytes;
    if (h == INVALID_HANDLE_VALUE || GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !GetFileSizeEx(h, &bytes))
        return false;
    size = bytes.QuadPart;
    return true;
}

long os_read(int fd, void *into, size_t size)
{
    return _read(fd, into, unsigned(size < INT_MAX ? size : INT_MAX));
}

bool os_close(int fd)
{
    return _close(fd) == 0;
}

int os_create_new(const std::string &path)
{
    HANDLE h = CreateFileW(wide_path(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        set_errno_from_last_error();
        return -1;
    }
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0)
        CloseHandle(h);
    return fd;
}

bool os_write_all(int fd, const char *text, size_t length)
{
    while (length > 0) {
        int n = _write(fd, text, unsigned(length < INT_MAX ? length : INT_MAX));
        if (n < 0)
            return false;
        text += n;
        length -= size_t(n);
    }
    return true;
}

bool os_flush(int fd)
{
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (h != INVALID_HANDLE_VALUE && FlushFileBuffers(h))
        return true;
    set_errno_from_last_error();
    return false;
}

// rename() refuses to replace a file here. A virus scanner or an indexer may
// hold the target open for a moment, so a refusal is tried again shortly.
bool os_replace(const std::string &from, const std::string &to)
{
    std::wstring wide_from = wide_path(from), wide_to = wide_path(to);
    for (int attempt = 0;; attempt++) {
        if (MoveFileExW(wide_from.c_str(), wide_to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        DWORD why = GetLastError();
        if (attempt >= 20 || (why != ERROR_ACCESS_DENIED && why != ERROR_SHARING_VIOLATION))
            break;
        Sleep(25);
    }
    set_errno_from_last_error();
    return false;
}

bool os_remove(const std::string &path)
{
    if (DeleteFileW(wide_path(path).c_str()))
        return true;
    DWORD why = GetLastError();
    if (why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND)
        return true;
    set_errno_from_last_error();
    return false;
}

long os_process_id()
{
    return long(GetCurrentProcessId());
}

bool os_process_gone(long pid)
{
    if (pid <= 0)
        return false;
    HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!p)
        return GetLastError() == ERROR_INVALID_PARAMETER; // no such process
    DWORD code = 0;
    bool gone = GetExitCodeProcess(p, &code) && code != STILL_ACTIVE;
    CloseHandle(p);
    return gone;
}

std::vector<std::string> os_folder_names(const std::string &folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((wide_path(folder) + L"\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(narrow_path(found.cFileName));
    while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

// The player's folder is the user's own: every plain file in it counts as theirs.
bool os_file_stamp(const std::string &path, long long &size, long long &changed_ns)
{
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!GetFileAttributesExW(wide_path(path).c_str(), GetFileExInfoStandard, &info))
        return false;
    ULARGE_INTEGER length, changed;
    length.LowPart = info.nFileSizeLow;
    length.HighPart = info.nFileSizeHigh;
    changed.LowPart = info.ftLastWriteTime.dwLowDateTime;
    changed.HighPart = info.ftLastWriteTime.dwHighDateTime;
    size = static_cast<long long>(length.QuadPart);
    // In units of 100 ns.
    changed_ns = static_cast<long long>(changed.QuadPart) * 100;
    return true;
}

bool os_own_plain_file(const std::string &path, long long &age_seconds)
{
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!GetFileAttributesExW(wide_path(path).c_str(), GetFileExInfoStandard, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return false;
    FILETIME now_time;
    GetSystemTimeAsFileTime(&now_time);
    ULARGE_INTEGER now, changed;
    now.LowPart = now_time.dwLowDateTime;
    now.HighPart = now_time.dwHighDateTime;
    changed.LowPart = info.ftLastWriteTime.dwLowDateTime;
    changed.HighPart = info.ftLastWriteTime.dwHighDateTime;
    // In units of 100 ns.
    age_seconds = static_cast<long long>((now.QuadPart - changed.QuadPart) / 10000000ULL);
    return true;
}

// A folder cannot be locked itself: the lock is on a small file of its own in it,
// which stays there (empty) for the next time.
long long os_try_lock_folder(const std::string &folder)
{
    HANDLE h = CreateFileW(wide_path(folder + "/zamianka.lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        set_errno_from_last_error();
        return -1;
    }
    OVERLAPPED at{};
    if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return static_cast<long long>(reinterpret_cast<intptr_t>(h));
    bool busy = GetLastError() == ERROR_LOCK_VIOLATION;
    CloseHandle(h);
    errno = busy ? EWOULDBLOCK : EIO;
    return -1;
}

void os_unlock_folder(long long lock)
{
    // Closing the file lets the lock go.
    CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(lock)));
}
