// Reading the game's data files whole, and replacing the player's own files safely.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The player's own files in the working folder: the only ones the game writes.
inline constexpr const char progress_path[] = "data.txt";
inline constexpr const char board_path[] = "board.txt";
inline constexpr const char settings_path[] = "settings.txt";

// Fills data with the whole file; false (data empty) when it cannot be opened or read.
bool read_whole_file(const std::string &path, std::vector<unsigned char> &data);
// Fills text with a small file of the player's: false (text empty) when it is
// missing, not a plain file (a folder, a pipe, a device), longer than `limit`
// bytes or unreadable.
bool read_small_file(const char *path, size_t limit, std::string &text);
// Fills text with the start of a file, at most `limit` bytes, never waiting on a
// pipe or a device in its place; false (text empty) when it cannot be opened or read.
bool read_file_start(const char *path, size_t limit, std::string &text);
// Replaces the file at `path`, in the working folder, with `length` bytes of
// `text`: they go to a temporary file of its own beside it (never one that
// exists already, so a leftover, another game's or a planted link is neither
// followed nor overwritten), flushed to the disk and renamed over the file, so
// that the file on disk is always either the old one or the new one. False,
// with errno telling why, when it fails.
bool replace_file(const char *path, const char *text, size_t length);
// Removes the temporary files that saves killed half-way (kill -9, a power cut)
// left beside the player's files. Only names that replace_file forms, only our
// own regular files, only of a game that is gone and untouched for a minute:
// never a link, a folder, another user's file or one a running game may rename.
void remove_stale_temp_files();
// The width and height that a PNG's header chunk states, read from the bytes
// alone; false when the data does not begin with a PNG signature and header chunk.
bool png_header_size(const std::vector<unsigned char> &data, unsigned &width, unsigned &height);
