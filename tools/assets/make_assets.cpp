// Writes the game's start-up data files (fonts, pointer, menu sheet, sounds, music)
// into <build folder>/grafika and <build folder>/muz, the same bytes on every run.
#include "assets.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

void fail(const std::string &what)
{
    std::fprintf(stderr, "make_assets: %s\n", what.c_str());
    std::exit(1);
}

void write_file(const std::string &path, const std::vector<uint8_t> &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        fail("cannot write " + path);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        fail("cannot write " + path);
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_assets <output folder> <bold sans .ttf>\n");
        return 2;
    }
    const std::string out = argv[1], font_file = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out + "/grafika", ec);
    std::filesystem::create_directories(out + "/muz", ec);
    if (ec)
        fail("cannot create the data folders in " + out);

    write_fonts(out + "/grafika", font_file);
    write_cursor(out + "/grafika");
    write_menu(out + "/grafika", font_file);
    write_sounds(out + "/muz");
    write_music(out + "/muz");
    return 0;
}
