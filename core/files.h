// Where the game's files live, reading them, and replacing the player's own files safely.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The game's files are named relative to two folders, with '/' between the parts:
// a read-only data folder (pictures, fonts, sounds, the tune) and the player's
// folder, the only one written. Every read looks in the player's folder first,
// so that a file of the player's (a photo as grafika/g1.jpg) takes the place of
// the game's. A name that is an absolute path is taken as it is.

// The player's own files: the only ones the game writes.
inline constexpr const char progress_path[] = "data.txt";
inline constexpr const char board_path[] = "board.txt";
inline constexpr const char settings_path[] = "settings.txt";
inline constexpr const char thumbnails_path[] = "thumbnails.bin";
// The last failure that stopped the game.
inline constexpr const char failure_log_path[] = "zamianka.log";
// Where a damaged data.txt is kept before a save replaces it.
inline constexpr const char damaged_progress_path[] = "data.txt.damaged";

// Each player keeps the files above that are their own (progress_path,
// board_path, settings_path) in a folder of their own inside the player's
// folder; everything else, own pictures included, is shared. Sets that folder
// ("gracz2"; "" for the player's folder itself); it is made by the first of
// those files written there (or make_own_folder). False, with the reason, when
// something that is not a folder lies in its place. A player's file that is
// missing in "gracz1" is read from the player's folder itself, where it lay
// before there were players.
bool set_own_folder(const std::string &folder, std::string &reason);
// Makes the own folder when it is not there; false, with the reason, when it
// cannot be made or used.
bool make_own_folder(std::string &reason);
// Whether the player's folder holds a folder `name`.
bool player_subfolder_exists(const std::string &name);
// Moves the own files that lie in the player's folder itself (kept there before
// there were players) into the own folder, making it, each where none of its
// name is there yet; one that cannot be moved stays and is still read from
// there. False, with the reason and nothing moved, when the folder cannot be made.
bool move_shared_own_files(std::string &reason);

// Finds both folders for this run, making the player's folder if need be:
// - the data is the folder that ZAMIANKA_DATA names (the installed command on
//   Linux sets it), else the program's own folder (the build folder, the
//   Windows install);
// - the player's folder is %APPDATA%\zamianka on Windows, $XDG_DATA_HOME/zamianka
//   (by default ~/.local/share/zamianka) elsewhere;
// - but without ZAMIANKA_DATA, a game run in a folder holding grafika/, bajki/
//   and muz/ (the build folder, or a copy of the data as the tests make) takes
//   that folder as both (not on Windows, where a shortcut starts the game in
//   its own folder).
// False, with reason, when the player's folder cannot be made or used.
// Until this or set_game_folders is called, both are the working folder.
bool find_game_folders(std::string &reason);
// Sets both folders ("" for the working folder).
void set_game_folders(const std::string &data, const std::string &player);
// The player's folder as an absolute path, as the player would find it.
std::string player_folder();
// The data folder as an absolute path.
std::string data_folder();
// The path to read the file `name` from: the player's copy when there is one
// (a link leading nowhere counts as none), else the data folder's.
std::string game_file(const std::string &name);
// The path of `name` in the player's folder.
std::string player_file(const std::string &name);
// Makes the folder `name` (as "bajki") in the player's folder when it is not
// there; false, with the reason, when it is not a folder the player may keep
// files in.
bool make_player_subfolder(const char *name, std::string &reason);
// Removes the player's file `name`; true when it is gone.
bool remove_player_file(const char *name);

// The functions below take names as game_file does, and read from where it finds them.

// The largest file of each kind that the game reads: anything longer is taken
// as unreadable without being read, so that no file, however large, can fill
// the memory. A photo of 64 megapixels, the most a picture may have, is well
// within its limit as a JPEG and as a PNG saved from a camera or a phone.
inline constexpr size_t largest_picture_file = size_t(128) << 20;
inline constexpr size_t largest_sound_file = size_t(16) << 20;  // the WAV samples
inline constexpr size_t largest_music_file = size_t(64) << 20;  // the tune
inline constexpr size_t largest_interface_file = size_t(8) << 20; // fonts, pointer, menu sheet, icon

// Fills data with the whole file when it is a plain file of at most `limit`
// bytes; false (data empty) when it is missing, not a plain file (a folder, a
// pipe, a device: never waited on), longer or unreadable.
bool read_whole_file(const std::string &path, size_t limit, std::vector<unsigned char> &data);
// Whether the file is there as a plain file of at most `limit` bytes, found
// without reading it and never waiting on it: for files that a library opens itself.
bool is_plain_file_within(const std::string &path, size_t limit);
// What tells one version of a file from another, as far as the game needs:
// its size in bytes and its modification time in nanoseconds.
struct file_stamp {
    long long size = -1, mtime_ns = 0;
    bool operator==(const file_stamp &o) const { return size == o.size && mtime_ns == o.mtime_ns; }
};
// The stamp of the file that read_whole_file(path) reads; false when there is none.
bool stamp_of_file(const std::string &path, file_stamp &stamp);
// Fills text with a small file of the player's: false (text empty) when it is
// missing, not a plain file (a folder, a pipe, a device), longer than `limit`
// bytes or unreadable.
bool read_small_file(const char *path, size_t limit, std::string &text);
// Fills text with the start of a file, at most `limit` bytes, never waiting on a
// pipe or a device in its place; false (text empty) when it cannot be opened or read.
bool read_file_start(const char *path, size_t limit, std::string &text);
// What reading a player's file found.
enum file_found { file_read, file_missing, file_unreadable };
// Fills text with the start of a player's file, at most `limit` bytes, never
// waiting on a pipe or a device in its place. file_missing (text empty) when
// there is no such file; file_unreadable (text empty, errno telling why) when
// something is there that cannot be read as a plain file: no right to read it,
// a folder, a pipe or a device in its place, or a failed read.
file_found read_player_file(const char *path, size_t limit, std::string &text);
// Holds other games playing in the same folder off the player's files from
// lock_player_files to unlock_player_files, so that a save's reading and
// replacing is not mixed with another's. Advisory: a game that cannot get the
// lock within two seconds goes on without it rather than hang.
void lock_player_files();
void unlock_player_files();
// Replaces the file at `path`, in the player's folder, with `length` bytes of
// `text`: they go to a temporary file of its own beside it (never one that
// exists already, so a leftover, another game's or a planted link is neither
// followed nor overwritten), flushed to the disk and renamed over the file, so
// that the file on disk is always either the old one or the new one. False,
// with errno telling why, when it fails.
bool replace_file(const char *path, const char *text, size_t length);
// Writes the message of a failure that stops the game, with the time, in
// failure_log_path: read by a player whose game never showed its window.
void keep_failure_log(const std::string &message);
// Removes the temporary files that saves killed half-way (kill -9, a power cut)
// left beside the player's files, in the player's folder and beside the photos
// kept in its bajki/ and grafika/. Only names that replace_file forms, only our
// own regular files, only of a game that is gone and untouched for a minute:
// never a link, a folder, another user's file or one a running game may rename.
void remove_stale_temp_files();
// The width and height that a PNG's header chunk states, read from the bytes
// alone; false when the data does not begin with a PNG signature and header chunk.
bool png_header_size(const std::vector<unsigned char> &data, unsigned &width, unsigned &height);
