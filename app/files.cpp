// The data folder and the player's folder, reading files from them, and the
// safe replacement of the player's files.
#include "app/files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Both folders, empty for the working folder. They are found before main runs,
// so they are made at their first use rather than by this file's initialisation.
struct game_folders {
    std::string data, player;
};
static game_folders &folders()
{
    static game_folders f;
    return f;
}

void set_game_folders(const std::string &data, const std::string &player)
{
    folders() = {data, player};
}

static std::string joined(const std::string &folder, const std::string &name)
{
    if (folder.empty() || (!name.empty() && name[0] == '/'))
        return name;
    return folder + "/" + name;
}

static std::string absolute(const std::string &folder)
{
    if (!folder.empty() && folder[0] == '/')
        return folder;
    char here[PATH_MAX];
    if (!getcwd(here, sizeof here))
        return folder.empty() ? "." : folder;
    return folder.empty() ? here : std::string(here) + "/" + folder;
}

std::string player_folder()
{
    return absolute(folders().player);
}

std::string data_folder()
{
    return absolute(folders().data);
}

std::string player_file(const std::string &name)
{
    return joined(folders().player, name);
}

// Whether something is at `path` that a read should take: anything but a name
// that leads nowhere (a link that does, too).
static bool is_there(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::string game_file(const std::string &name)
{
    const game_folders &f = folders();
    std::string mine = joined(f.player, name);
    return f.player == f.data || is_there(mine) ? mine : joined(f.data, name);
}

bool remove_player_file(const char *name)
{
    return unlink(player_file(name).c_str()) == 0 || errno == ENOENT;
}

static bool is_folder(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder of the running program, found through the link the kernel keeps.
static std::string program_folder()
{
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return absolute("");
    std::string program(path, size_t(n));
    size_t slash = program.rfind('/');
    return slash == 0 ? "/" : program.substr(0, slash);
}

// The player's folder under the XDG data home; an empty or relative
// XDG_DATA_HOME is to be ignored.
static bool default_player_folder(std::string &folder, std::string &reason)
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

// Makes the folder and every missing one above it, as mkdir -p does.
static void make_folders(const std::string &folder)
{
    for (size_t at = folder.find('/', 1); ; at = folder.find('/', at + 1)) {
        std::string part = folder.substr(0, at);
        if (!is_folder(part))
            mkdir(part.c_str(), 0777);
        if (at == std::string::npos)
            break;
    }
}

// Progress is written in the player's folder: a folder of another user (for
// instance through a planted link) is refused.
static bool make_player_folder(const std::string &folder, std::string &reason)
{
    make_folders(folder);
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

bool find_game_folders(std::string &reason)
{
    // The installed command says where it installed the data.
    const char *installed = std::getenv("ZAMIANKA_DATA");
    std::string data = installed && installed[0] ? installed : program_folder();
    // Run from the build folder, or from a folder that holds a copy of the
    // game's data (as the tests do): that folder is both.
    if (!installed && is_folder("grafika") && is_folder("bajki") && is_folder("muz")) {
        set_game_folders("", "");
        return true;
    }
    std::string player;
    if (!default_player_folder(player, reason) || !make_player_folder(player, reason))
        return false;
    set_game_folders(data, player);
    return true;
}

bool read_whole_file(const std::string &name, std::vector<unsigned char> &data)
{
    data.clear();
    std::FILE *f = std::fopen(game_file(name).c_str(), "rb");
    if (!f)
        return false;
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        data.insert(data.end(), chunk, chunk + n);
    bool whole = !std::ferror(f);
    std::fclose(f);
    if (!whole)
        data.clear();
    return whole;
}

// Reads from fd until `size` bytes or the end; false when a read fails.
static bool read_up_to(int fd, size_t size, std::string &got)
{
    got.assign(size, '\0');
    size_t have = 0;
    while (have < got.size()) {
        ssize_t n = read(fd, &got[have], got.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        have += size_t(n);
    }
    got.resize(have);
    return true;
}

// Not blocking on the opening: a pipe in the file's place must not hold the game up.
static int open_not_waiting(const char *name)
{
    return open(game_file(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool read_small_file(const char *path, size_t limit, std::string &text)
{
    text.clear();
    int fd = open_not_waiting(path);
    if (fd < 0)
        return false;
    struct stat st;
    bool plain = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 && size_t(st.st_size) <= limit;
    // Reads one byte past the limit, in case the file grew since fstat.
    std::string got;
    plain = plain && read_up_to(fd, limit + 1, got);
    close(fd);
    if (!plain || got.size() > limit)
        return false;
    text = std::move(got);
    return true;
}

bool read_file_start(const char *path, size_t limit, std::string &text)
{
    text.clear();
    int fd = open_not_waiting(path);
    if (fd < 0)
        return false;
    std::string got;
    bool read_ok = read_up_to(fd, limit, got);
    close(fd);
    if (read_ok)
        text = std::move(got);
    return read_ok;
}

// The player's folder as open and opendir take it.
static const char *player_dir_name()
{
    return folders().player.empty() ? "." : folders().player.c_str();
}

// Makes a rename in the player's folder survive a power cut.
static void sync_directory()
{
    int dir = open(player_dir_name(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

// Numbers the temporary files this process makes, so that each name is new.
static unsigned temp_serial;

// The name of a temporary file of `path`: <path>.<process id>.<serial>.tmp.
// The writer and the clean-up at start-up both form it here.
static std::string temp_name(const char *path, long pid, unsigned serial)
{
    return std::string(path) + "." + std::to_string(pid) + "." + std::to_string(serial) + ".tmp";
}

// Creates a temporary file of its own beside `path`: never one that exists
// already, so that two games in one folder never write or rename each other's.
// Fills `name`; -1 when none can be made.
static int create_temp_file(const char *path, std::string &name)
{
    for (int attempt = 0; attempt < 100; attempt++) {
        name = temp_name(path, long(getpid()), temp_serial++);
        int fd = open(player_file(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

static bool write_all(int fd, const char *text, size_t length)
{
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0) {
            text += n;
            length -= size_t(n);
        }
    }
    return true;
}

bool replace_file(const char *path, const char *text, size_t length)
{
    std::string temp;
    int fd = create_temp_file(path, temp);
    if (fd < 0)
        return false;
    bool saved = write_all(fd, text, length) && fsync(fd) == 0;
    int why = errno;
    if (close(fd) != 0 && saved) {
        saved = false;
        why = errno;
    }
    if (saved && std::rename(player_file(temp).c_str(), player_file(path).c_str()) != 0) {
        saved = false;
        why = errno;
    }
    if (!saved) {
        unlink(player_file(temp).c_str());
        errno = why;
        return false;
    }
    sync_directory();
    return true;
}

// The process id in `name` when it is a temporary file of `path` exactly as
// temp_name forms it; 0 for any other name.
static long temp_file_owner(const char *name, const char *path)
{
    size_t n = std::strlen(path);
    if (std::strncmp(name, path, n) != 0 || name[n] != '.')
        return 0;
    char *end;
    errno = 0;
    long pid = std::strtol(name + n + 1, &end, 10);
    if (*end != '.' || errno != 0 || pid <= 0 || pid > INT_MAX)
        return 0;
    unsigned long serial = std::strtoul(end + 1, &end, 10);
    if (errno != 0 || serial > UINT_MAX)
        return 0;
    return temp_name(path, pid, unsigned(serial)) == name ? pid : 0;
}

// A save renames its temporary file within moments: one older than this whose
// game is gone was left by a save that was killed.
enum { stale_after_seconds = 60 };

// Every file that replace_file writes.
static const char *const saved_files[] = {progress_path, board_path, settings_path};

void remove_stale_temp_files()
{
    DIR *dir = opendir(player_dir_name());
    if (!dir)
        return;
    time_t now = std::time(nullptr);
    while (const dirent *entry = readdir(dir)) {
        long pid = 0;
        for (const char *path : saved_files)
            if (!pid)
                pid = temp_file_owner(entry->d_name, path);
        struct stat st;
        std::string temp = player_file(entry->d_name);
        // Only our own regular files: never a link, a folder or another user's file.
        if (pid == 0 || lstat(temp.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())
            continue;
        // A game still running (ours or another user's) may be about to rename it.
        if (now - st.st_mtime < stale_after_seconds || kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        unlink(temp.c_str());
    }
    closedir(dir);
}

bool png_header_size(const std::vector<unsigned char> &data, unsigned &width, unsigned &height)
{
    static const unsigned char start[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (data.size() < 24 || !std::equal(start, start + 16, data.begin()))
        return false;
    auto u32 = [&](size_t at) { return unsigned(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3]; };
    width = u32(16);
    height = u32(20);
    return true;
}
