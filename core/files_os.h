// The calls of the file layer whose form differs between the systems, each
// system's in a file of its own (files_posix.cpp, files_windows.cpp). Paths are
// UTF-8 with '/' between the parts, as the rest of the game writes them. Only
// the file layer includes this.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

bool os_is_absolute(const std::string &path);
// The working folder as an absolute path; empty when it cannot be told.
std::string os_working_folder();
// The folder of the running program.
std::string os_program_folder();
// Where this system keeps the player's folder (not made yet); false, with the
// reason, when the environment does not tell.
bool os_player_folder(std::string &folder, std::string &reason);
// Makes the folder and every missing one above it; false, with the reason,
// when it is not a folder the player may keep files in.
bool os_make_player_folder(const std::string &folder, std::string &reason);
// Whether something is at `path`: anything but a name that leads nowhere (a
// link that does, too).
bool os_is_there(const std::string &path);
bool os_is_folder(const std::string &path);

// Opens the file for reading in binary, never waiting on a pipe or a device in
// its place: a descriptor, or -1 with errno.
int os_open_read(const std::string &path);
// The size of the file at `path` (a link followed) and when it last changed,
// in nanoseconds of the system's clock; false when nothing is there.
bool os_file_stamp(const std::string &path, long long &size, long long &changed_ns);
// Whether the open file is a plain file, and its size.
bool os_plain_size(int fd, long long &size);
// As read(2): bytes read, 0 at the end, -1 with errno on a failure.
long os_read(int fd, void *into, size_t size);
bool os_close(int fd);

// Creates a new file for writing in binary, never one that is there already
// (nor through a link in its place): -1, with errno EEXIST, when it is.
int os_create_new(const std::string &path);
bool os_write_all(int fd, const char *text, size_t length);
// Waits until what was written is on the disk.
bool os_flush(int fd);
// Puts the file `from` in the place of `to` in one step, so that `to` is
// always either the old file or the new one, and on the disk when it returns.
bool os_replace(const std::string &from, const std::string &to);
// True when the file is gone, also when it was never there.
bool os_remove(const std::string &path);

long os_process_id();
// Whether no process with the id runs (as far as this user can tell).
bool os_process_gone(long pid);
// The names in a folder; empty when it cannot be read.
std::vector<std::string> os_folder_names(const std::string &folder);
// Whether `path` is a plain file of this user's (not a link to one), and how
// many seconds ago it last changed.
bool os_own_plain_file(const std::string &path, long long &age_seconds);

// Holds other games off the player's files in `folder`, an advisory lock, until
// os_unlock_folder: a handle, or -1 with errno EWOULDBLOCK while another game
// holds it (other errors: no lock is to be had there).
long long os_try_lock_folder(const std::string &folder);
void os_unlock_folder(long long lock);
