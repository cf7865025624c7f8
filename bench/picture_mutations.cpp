// A mutation run of the picture loader: thousands of damaged copies of the
// bundled pictures and of photos of every kind go through load_picture, in child
// processes of a few files each, so that a crash, a hang or a leak (in the
// sanitizer build) is counted against the file that caused it.
// Usage, from the build folder: bench/picture_mutations [files] [seconds allowed per file]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/game_state.h"
#include "harness.h"
#include "picture_files.h"
#include "pictures/pictures.h"

enum { batch = 25 };

// Loads files [first, last) of the run in this process, then leaves through exit
// so that the leak checker looks at what they left behind.
static void load_batch(const std::vector<byte_string> &seeds, int first, int last, int seconds)
{
    for (int n = first; n < last; n++) {
        unsigned long long random = 1000003ULL * n + 7;
        write_bytes("damaged-" + std::to_string(getpid()), mutated(seeds[n % seeds.size()], random));
        alarm(unsigned(seconds));
        load_picture("damaged-" + std::to_string(getpid()));
    }
    alarm(0);
    std::remove(("damaged-" + std::to_string(getpid())).c_str());
    destroy_bitmap(game.resources.picture);
    game.resources.picture = nullptr;
    std::exit(0);
}

struct outcome { int crashes = 0, hangs = 0, leaks = 0; };

// Runs files [first, last) in a child; a batch that fails is run again file by
// file to count each bad file once.
static void run(const std::vector<byte_string> &seeds, int first, int last, int seconds, outcome &o)
{
    pid_t child = fork();
    if (child == 0)
        load_batch(seeds, first, last, seconds);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return;
    if (last - first > 1) {
        for (int n = first; n < last; n++)
            run(seeds, n, n + 1, seconds, o);
        return;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        o.hangs++;
        std::printf("file %d: hang\n", first);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 23) {
        o.leaks++;
        std::printf("file %d: leak\n", first);
    } else {
        o.crashes++;
        std::printf("file %d: crash (status %d)\n", first, status);
    }
}

int main(int argc, char **argv)
{
    int files = argc > 1 ? std::atoi(argv[1]) : 4000;
    int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
    // The leak checker's own exit status tells a leak from a crash.
    setenv("LSAN_OPTIONS", "exitcode=23", 0);
    harness_start();
    harness_enter_temp_dir();
    std::vector<byte_string> seeds = photo_of_every_kind(sample_photo(640, 480));
    byte_string b1 = read_bytes("bajki/b1.jpg");
    seeds.push_back(b1);
    seeds.push_back(read_bytes("grafika/g1.jpg"));
    jpeg_layout progressive;
    progressive.progressive = true;
    seeds.push_back(encode_jpeg(decode_jpeg(b1), progressive));

    auto start = std::chrono::steady_clock::now();
    outcome o;
    for (int first = 0; first < files; first += batch)
        run(seeds, first, std::min(files, first + batch), seconds, o);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d damaged files from %zu seeds: %d crashes, %d hangs (over %d s), %d leaks; %.0f s, %.1f ms a file\n",
                files, seeds.size(), o.crashes, o.hangs, seconds, o.leaks, took, 1000 * took / files);
    harness_leave_temp_dir();
    return o.crashes + o.hangs + o.leaks ? 1 : 0;
}
