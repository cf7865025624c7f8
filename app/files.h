// Reading the game's data files whole, for the loaders that check them first.
#pragma once
#include <string>
#include <vector>

// Fills data with the whole file; false (data empty) when it cannot be opened or read.
bool read_whole_file(const std::string &path, std::vector<unsigned char> &data);
// The width and height that a PNG's header chunk states, read from the bytes
// alone; false when the data does not begin with a PNG signature and header chunk.
bool png_header_size(const std::vector<unsigned char> &data, unsigned &width, unsigned &height);
