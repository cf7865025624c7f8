// Reading a data file whole into memory.
#include "app/files.h"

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
