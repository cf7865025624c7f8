// Reading the game's data files whole, for the loaders that check them first.
#pragma once
#include <string>
#include <vector>

// Fills data with the whole file; false (data empty) when it cannot be opened or read.
bool read_whole_file(const std::string &path, std::vector<unsigned char> &data);
