// The start-up data generator's parts: each writes its files from our own drawing and synthesis.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes "arialbd16.pcx" and "arialbd14.pcx" into `dir`, glyphs U+0020..U+017F from `font_file`.
void write_fonts(const std::string &dir, const std::string &font_file);
// Writes the 18 x 22 pointer "kursor.png" into `dir`.
void write_cursor(const std::string &dir);
// Writes the menu sprite sheet "menu2.png" into `dir`, its texts set in `font_file`.
void write_menu(const std::string &dir, const std::string &font_file);
// Writes "take.wav", "snd1.wav", "bonus.wav" and "home.wav" into `dir`.
void write_sounds(const std::string &dir);
// Composes, plays and encodes the background music into `dir`.
void write_music(const std::string &dir);

// Writes `bytes` to `path` whole; stops the generator when that fails.
void write_file(const std::string &path, const std::vector<uint8_t> &bytes);
// Prints "make_assets: <what>" and exits with status 1.
[[noreturn]] void fail(const std::string &what);
