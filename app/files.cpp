// Reading a data file whole into memory.
#include "app/files.h"

#include <algorithm>
#include <cstdio>

bool read_whole_file(const std::string &path, std::vector<unsigned char> &data)
{
    data.clear();
    std::FILE *f = std::fopen(path.c_str(), "rb");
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
