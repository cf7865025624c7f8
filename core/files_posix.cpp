// The file layer's calls on POSIX systems.
#include "core/files_os.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Wraps the POSIX calls so that callers pass UTF-8 paths and get back plain results, with errno
// left to explain many of the failures. Reading goes from os_open_read through os_plain_size and
// os_read to os_close. A save goes from os_create_new through os_write_all, os_flush and os_close
// to os_replace, and the flush has to come before the rename so that the new name never stands for
// data not yet on the disk. Nothing is kept here between calls: descriptors and the lock handle
// belong to the caller, who must give them back.
bool os_is_absolute(const std::string &path)
{
    return !path.empty() && path[0] == '/';
}

std::string os_working_folder()
{
    char here[PATH_MAX];
    return getcwd(here, sizeof here) ? here : "";
}

// Found through the link the kernel keeps.
std::string os_program_folder()
{
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string below is built from the returned count.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return os_working_folder();
    std::string program(path, size_t(n));
    size_t slash = program.rfind('/');
    // For a program directly under the root, substr(0, 0) would give an empty path, hence "/".
    return slash == 0 ? "/" : program.substr(0, slash);
}

// Under the XDG data home; an empty or relative XDG_DATA_HOME is to be ignored.
bool os_player_folder(std::string &folder, std::string &reason)
{
    const char *xdg = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    if (xdg && xdg[0] == '/')
        folder = xdg;
    else if (home && home[0])
        folder = std::string(home) + "/.local/share";
    else {
        reason = "neither HOME nor XDG_DATA_HOME is set";
        return false;
    }
    folder += "/zamianka";
    return true;
}

bool os_is_folder(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Progress is written there: a folder of another user (for instance through a
// planted link) is refused.
bool os_make_player_folder(const std::string &folder, std::string &reason)
{
    // Starting at 1 skips the root's slash: "/home/ala/gry" gives "/home", "/home/ala", then, with
    // at == npos, the whole path.
    for (size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
        std::string part = folder.substr(0, at);
        // A failed mkdir is not checked here; the stat after the loop decides, so a folder that
        // another process makes meanwhile does no harm.
        if (!os_is_folder(part))
            mkdir(part.c_str(), 0777);
        if (at == std::string::npos)
            break;
    }
    struct stat st;
    if (stat(folder.c_str(), &st) != 0)
        reason = "cannot create " + folder + ": " + std::strerror(errno);
    else if (!S_ISDIR(st.st_mode))
        reason = folder + " exists but is not a folder";
    else if (st.st_uid != geteuid())
        reason = folder + " belongs to another user";
    else if (access(folder.c_str(), W_OK) != 0)
        reason = folder + " is not writable";
    else
        return true;
    return false;
}

bool os_is_there(const std::string &path)
{
    struct stat st;
    // Other errors, such as EACCES on a folder above, count as there, so that a file out of reach
    // is not taken for a missing one.
    return stat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

int os_open_read(const std::string &path)
{
    // Without O_NONBLOCK, opening a pipe that has no writer would hang.
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool os_plain_size(int fd, long long &size)
{
    struct stat st;
    // Asks about the open descriptor, not the path, so the answer holds even if the name is
    // replaced meanwhile.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0)
        return false;
    size = st.st_size;
    return true;
}

long os_read(int fd, void *into, size_t size)
{
    for (;;) {
        ssize_t n = read(fd, into, size);
        if (n >= 0 || errno != EINTR)
            return long(n);
    }
}

bool os_close(int fd)
{
    return close(fd) == 0;
}

int os_create_new(const std::string &path)
{
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool os_write_all(int fd, const char *text, size_t length)
{
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        // A write may be interrupted or take only part of the text; the loop goes on from the
        // first byte not yet written.
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0) {
            text += n;
            length -= size_t(n);
        }
    }
    return true;
}

bool os_flush(int fd)
{
    return fsync(fd) == 0;
}

// The rename is made to survive a power cut by flushing its folder too.
bool os_replace(const std::string &from, const std::string &to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    size_t slash = to.rfind('/');
    // "a.txt" gives ".", "/a.txt" gives "/", and "/gry/a.txt" gives "/gry".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash);
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The rename has already happened, so a failure to flush the folder is not reported as a
    // failed replace.
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

bool os_remove(const std::string &path)
{
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

long os_process_id()
{
    return long(getpid());
}

bool os_process_gone(long pid)
{
    // Signal 0 only probes. EPERM means the process exists under another user, so only ESRCH
    // counts as gone; zero and negative ids would address process groups.
    return pid > 0 && pid <= INT_MAX && kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

std::vector<std::string> os_folder_names(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *dir = opendir(folder.c_str())) {
        while (const dirent *entry = readdir(dir))
            names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

bool os_file_stamp(const std::string &path, long long &size, long long &changed_ns)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return false;
    size = static_cast<long long>(st.st_size);
    changed_ns = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

bool os_own_plain_file(const std::string &path, long long &age_seconds)
{
    struct stat st;
    // lstat looks at a link itself, so a link to a plain file is refused.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())
        return false;
    age_seconds = static_cast<long long>(std::time(nullptr) - st.st_mtime);
    return true;
}

// The lock is on the folder itself, which every game playing in it can open and
// which no save replaces.
long long os_try_lock_folder(const std::string &folder)
{
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    // An interrupted try is reported as a busy lock, which invites another attempt; errno is kept
    // aside because close may change it.
    int why = errno == EINTR ? EWOULDBLOCK : errno;
    close(fd);
    errno = why;
    return -1;
}

void os_unlock_folder(long long lock)
{
    // Closing the folder lets the lock go.
    close(int(lock));
}
