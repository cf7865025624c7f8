// The data folder and the player's folder, reading files from them, and the
// safe replacement of the player's files.
#include "core/files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <ctime>
#include <thread>

#include "core/files_os.h"
#include "platform/platform.h"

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
    if (folder.empty() || os_is_absolute(name))
        return name;
    return folder + "/" + name;
}

static std::string absolute(const std::string &folder)
{
    if (os_is_absolute(folder))
        return folder;
    std::string here = os_working_folder();
    if (here.empty())
        return folder.empty() ? "." : folder;
    return folder.empty() ? here : here + "/" + folder;
}

std::string player_folder()
{
    return absolute(folders().player);
}

std::string data_folder()
{
    return absolute(folders().data);
}

// The own folder of the player who plays ("" for the player's folder itself),
// and the files each player has of their own.
static std::string &own_folder()
{
    static std::string folder;
    return folder;
}
static const char *const own_files[] = {progress_path, board_path, settings_path, damaged_progress_path};
// The first player's folder, which takes over the files kept before there were players.
static const char first_own_folder[] = "gracz1";

static bool is_own_file(const std::string &name)
{
    for (const char *own : own_files)
        if (name == own)
            return true;
    return false;
}

// `name` as it lies in the player's folder: a player's own file in their folder.
static std::string in_own_folder(const std::string &name)
{
    return own_folder().empty() || !is_own_file(name) ? name : own_folder() + "/" + name;
}

bool set_own_folder(const std::string &folder, std::string &reason)
{
    std::string path = joined(folders().player, folder);
    if (!folder.empty() && os_is_there(path) && !os_is_folder(path)) {
        reason = path + " exists but is not a folder";
        return false;
    }
    own_folder() = folder;
    return true;
}

bool make_own_folder(std::string &reason)
{
    return own_folder().empty() || os_make_player_folder(joined(folders().player, own_folder()), reason);
}

bool player_subfolder_exists(const std::string &name)
{
    return os_is_folder(joined(folders().player, name));
}

bool move_shared_own_files(std::string &reason)
{
    if (own_folder().empty())
        return true;
    for (const char *name : own_files) {
        std::string shared = joined(folders().player, name), own = player_file(name);
        if (!os_is_there(shared) || os_is_there(own))
            continue;
        if (!make_own_folder(reason))
            return false;
        if (os_replace(shared, own))
            keep_player_file(own.c_str());
    }
    return true;
}

std::string player_file(const std::string &name)
{
    return joined(folders().player, in_own_folder(name));
}

std::string game_file(const std::string &name)
{
    const game_folders &f = folders();
    std::string mine = player_file(name);
    // A player's own files are theirs alone: never the data folder's.
    if (is_own_file(name) && !own_folder().empty()) {
        std::string shared = joined(f.player, name);
        return own_folder() == first_own_folder && !os_is_there(mine) && os_is_there(shared) ? shared : mine;
    }
    return f.player == f.data || os_is_there(mine) ? mine : joined(f.data, name);
}

bool remove_player_file(const char *name)
{
    bool gone = os_remove(player_file(name));
    if (gone)
        keep_player_file(player_file(name).c_str());
    return gone;
}

// A shortcut on Windows starts the game in its own folder, which holds the data
// but is no place for the player's files.
#ifdef _WIN32
static const bool working_folder_may_hold_data = false;
#else
static const bool working_folder_may_hold_data = true;
#endif

bool find_game_folders(std::string &reason)
{
    // The installed command says where it installed the data.
    const char *installed = std::getenv("ZAMIANKA_DATA");
    std::string data = installed && installed[0] ? installed : os_program_folder();
    // Run from the build folder, or from a folder that holds a copy of the
    // game's data (as the tests do): that folder is both.
    if (working_folder_may_hold_data && !installed && os_is_folder("grafika") && os_is_folder("bajki") &&
        os_is_folder("muz")) {
        set_game_folders("", "");
        return true;
    }
    std::string player;
    if (!os_player_folder(player, reason) || !os_make_player_folder(player, reason))
        return false;
    set_game_folders(data, player);
    return true;
}

bool make_player_subfolder(const char *name, std::string &reason)
{
    return os_make_player_folder(player_file(name), reason);
}

bool stamp_of_file(const std::string &path, file_stamp &stamp)
{
    if (os_file_stamp(game_file(path), stamp.size, stamp.mtime_ns))
        return true;
    stamp = file_stamp();
    return false;
}

// Reads from fd until `size` bytes or the end; false when a read fails.
static bool read_up_to(int fd, size_t size, std::string &got)
{
    got.assign(size, '\0');
    size_t have = 0;
    while (have < got.size()) {
        long n = os_read(fd, &got[have], got.size() - have);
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
    return os_open_read(game_file(name));
}

// Opens a file for reading whole; a data file may still be where the game came
// from (a page's pictures), and is brought here first.
static int open_whole_file(const std::string &name)
{
    int fd = open_not_waiting(name.c_str());
    if (fd < 0 && errno == ENOENT && fetch_missing_file(name.c_str(), game_file(name).c_str()))
        fd = open_not_waiting(name.c_str());
    return fd;
}

bool read_whole_file(const std::string &name, size_t limit, std::vector<unsigned char> &data)
{
    data.clear();
    int fd = open_whole_file(name);
    if (fd < 0)
        return false;
    long long size = 0;
    bool plain = os_plain_size(fd, size) && static_cast<unsigned long long>(size) <= limit;
    if (plain)
        data.reserve(size_t(size));
    // Reads on to one byte past the limit, in case the file grew since it was looked at.
    unsigned char chunk[65536];
    while (plain) {
        long n = os_read(fd, chunk, sizeof chunk);
        if (n <= 0) {
            plain = n == 0;
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
        plain = data.size() <= limit;
    }
    os_close(fd);
    if (!plain) {
        data.clear();
        data.shrink_to_fit();
    }
    return plain;
}

bool is_plain_file_within(const std::string &name, size_t limit)
{
    int fd = open_whole_file(name);
    if (fd < 0)
        return false;
    long long size = 0;
    bool plain = os_plain_size(fd, size) && static_cast<unsigned long long>(size) <= limit;
    os_close(fd);
    return plain;
}

bool read_small_file(const char *path, size_t limit, std::string &text)
{
    text.clear();
    int fd = open_not_waiting(path);
    if (fd < 0)
        return false;
    long long size = 0;
    bool plain = os_plain_size(fd, size) && static_cast<unsigned long long>(size) <= limit;
    // Reads one byte past the limit, in case the file grew since it was looked at.
    std::string got;
    plain = plain && read_up_to(fd, limit + 1, got);
    os_close(fd);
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
    os_close(fd);
    if (read_ok)
        text = std::move(got);
    return read_ok;
}

file_found read_player_file(const char *path, size_t limit, std::string &text)
{
    text.clear();
    // The player's own file alone, where game_file finds it: never the data folder's.
    std::string mine = game_file(path);
    int fd = os_open_read(mine);
    if (fd < 0)
        return errno == ENOENT ? file_missing : file_unreadable;
    long long size = 0;
    std::string got;
    bool read_ok = os_plain_size(fd, size);
    if (!read_ok)
        errno = os_is_folder(mine) ? EISDIR : EINVAL;
    read_ok = read_ok && read_up_to(fd, limit, got);
    int why = errno;
    os_close(fd);
    if (!read_ok) {
        errno = why;
        return file_unreadable;
    }
    text = std::move(got);
    return file_read;
}

// The lock on the player's folder while it is held, -1 while it is not.
static long long folder_lock = -1;

void lock_player_files()
{
    if (folder_lock >= 0)
        return;
    // Another game holds it only for a read and a replace: moments. One that
    // holds it longer is not waited for.
    for (int tries = 0; tries < 200; tries++) {
        folder_lock = os_try_lock_folder(folders().player.empty() ? "." : folders().player);
        if (folder_lock >= 0 || errno != EWOULDBLOCK)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void unlock_player_files()
{
    if (folder_lock >= 0)
        os_unlock_folder(folder_lock);
    folder_lock = -1;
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
        name = temp_name(path, os_process_id(), temp_serial++);
        int fd = os_create_new(player_file(name));
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool replace_file(const char *path, const char *text, size_t length)
{
    // A player's first own file makes their folder.
    std::string reason;
    if (is_own_file(path) && !make_own_folder(reason)) {
        errno = os_is_there(joined(folders().player, own_folder())) ? ENOTDIR : EACCES;
        return false;
    }
    std::string temp;
    int fd = create_temp_file(path, temp);
    if (fd < 0)
        return false;
    bool saved = os_write_all(fd, text, length) && os_flush(fd);
    int why = errno;
    if (!os_close(fd) && saved) {
        saved = false;
        why = errno;
    }
    if (saved && !os_replace(player_file(temp), player_file(path))) {
        saved = false;
        why = errno;
    }
    if (!saved) {
        os_remove(player_file(temp));
        errno = why;
        return false;
    }
    keep_player_file(player_file(path).c_str());
    return true;
}

void keep_failure_log(const std::string &message)
{
    char when[64] = "";
    std::time_t now = std::time(nullptr);
    if (const std::tm *local = std::localtime(&now))
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", local);
    std::string text = std::string(when) + " zamianka: " + message + "\n";
    replace_file(failure_log_path, text.data(), text.size());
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
static const char *const saved_files[] = {progress_path,    board_path,       settings_path,
                                          thumbnails_path,  failure_log_path, damaged_progress_path};

// Removes the temporary file `name` (in the player's folder) of the game `pid`
// (0: not one of ours) when it was left by a save that was killed.
static void remove_if_stale(const std::string &name, long pid)
{
    long long age = 0;
    std::string temp = player_file(name);
    // Only our own regular files: never a link, a folder or another user's
    // file; a game still running (ours or another user's) may be about to rename it.
    if (pid != 0 && os_own_plain_file(temp, age) && age >= stale_after_seconds && os_process_gone(pid))
        os_remove(temp);
}

void remove_stale_temp_files()
{
    for (const std::string &name : os_folder_names(folders().player.empty() ? "." : folders().player)) {
        long pid = 0;
        for (const char *path : saved_files)
            if (!pid)
                pid = temp_file_owner(name.c_str(), path);
        remove_if_stale(name, pid);
    }
    // A photo dropped on the window is kept in the picture folders the same way.
    for (const char *folder : {"bajki", "grafika"})
        for (const std::string &name : os_folder_names(player_file(folder))) {
            size_t end = name.find(".jpg.");
            if (end == std::string::npos)
                continue;
            std::string temp = std::string(folder) + "/" + name, picture = temp.substr(0, std::strlen(folder) + 1 + end + 4);
            remove_if_stale(temp, temp_file_owner(temp.c_str(), picture.c_str()));
        }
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
