// Peak memory and time of loading the worst files a player's folder can hold as
// a picture: chunk bombs, special files, a huge empty file, and the largest real
// photos the game takes. Each file is loaded by a fresh process of this program,
// so that its peak resident size is the loading's alone.
// Usage, from the build folder: bench/file_memory FOLDER   (makes the files in
// FOLDER unless they are there, then loads each); bench/file_memory --load FILE
// (one load, as the first runs it). Run two builds on one FOLDER to compare them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/game_state.h"
#include "harness.h"
#include "picture_files.h"
#include "pictures/pictures.h"

namespace fs = std::filesystem;

// A flat picture of w x h: a tiny file for its size.
static rgb_pixels flat(int w, int h)
{
    rgb_pixels p;
    p.w = w;
    p.h = h;
    p.rgb.assign(size_t(w) * h * 3, 128);
    return p;
}

static void make_files(const fs::path &dir)
{
    // Made once: a second run, of another build, loads the very same files.
    if (fs::exists(dir / "fifo.jpg"))
        return;
    fs::create_directories(dir);
    int n = 0;
    for (const auto &[name, data] : png_chunk_bombs()) {
        std::string file = "bomb-" + std::to_string(++n) + "-" + name + ".png";
        std::replace(file.begin(), file.end(), ' ', '-');
        write_bytes((dir / file).string(), data);
    }
    jpeg_layout progressive, progressive_444, camera;
    progressive.progressive = progressive.subsampled = true;
    progressive_444.progressive = true;
    camera.subsampled = true;
    write_bytes((dir / "flat-8000x8000-progressive.jpg").string(), encode_jpeg(flat(8000, 8000), progressive));
    write_bytes((dir / "photo-48MP-progressive-444.jpg").string(), encode_jpeg(sample_photo(8000, 6000), progressive_444));
    write_bytes((dir / "photo-64MP-baseline-420.jpg").string(), encode_jpeg(sample_photo(9216, 6912), camera));
    write_bytes((dir / "photo-12MP-16bit.png").string(), encode_png(sample_photo(4000, 3000), png_kind::rgb16));
    write_bytes((dir / "photo-64MP-progressive-444.jpg").string(), encode_jpeg(sample_photo(9216, 6912), progressive_444));
    write_bytes((dir / "photo-64MP-alpha.png").string(), encode_png(sample_photo(9216, 6912), png_kind::opaque_alpha));
    fs::remove(dir / "dev-zero.jpg");
    fs::create_symlink("/dev/zero", dir / "dev-zero.jpg");
    fs::remove(dir / "fifo.jpg");
    mkfifo((dir / "fifo.jpg").c_str(), 0600);
    write_bytes((dir / "1GiB-of-nothing.jpg").string(), encode_jpeg(sample_photo(64, 48), jpeg_layout{}));
    fs::resize_file(dir / "1GiB-of-nothing.jpg", size_t(1) << 30);
}

// One load in this process; its milliseconds on stdout.
static int load_one(const char *path)
{
    harness_start();
    auto start = std::chrono::steady_clock::now();
    load_picture(path);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.0f\n", ms);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0)
        return load_one(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    fs::path dir = argv[1];
    make_files(dir);
    std::vector<fs::path> files;
    for (const auto &e : fs::directory_iterator(dir))
        files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::printf("%-36s %12s %10s %8s  %s\n", "file", "bytes", "peak MB", "ms", "shown");
    for (const fs::path &f : files) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0)
            return 1;
        pid_t child = fork();
        if (child == 0) {
            dup2(out[1], 1);
            dup2(err[1], 2);
            alarm(60);
            execl(argv[0], argv[0], "--load", f.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        std::string said, told;
        char chunk[4096];
        for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;)
            said.append(chunk, size_t(n));
        for (ssize_t n; (n = read(err[0], chunk, sizeof chunk)) > 0;)
            told.append(chunk, size_t(n));
        close(out[0]);
        close(err[0]);
        int status = 0;
        rusage use{};
        wait4(child, &status, 0, &use);
        struct stat st{};
        lstat(f.c_str(), &st);
        std::string outcome = WIFSIGNALED(status) ? std::string("killed by signal ") + std::to_string(WTERMSIG(status))
                              : told.find("stand-in") != std::string::npos ? "stand-in"
                                                                            : "the picture";
        said.erase(said.find_last_not_of('\n') + 1);
        std::printf("%-36s %12lld %10.1f %8s  %s\n", f.filename().c_str(), (long long)st.st_size,
                    use.ru_maxrss / 1024.0, said.empty() ? "-" : said.c_str(), outcome.c_str());
        std::fflush(stdout);
    }
    return 0;
}
