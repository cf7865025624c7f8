// Start-up time: from the fork of the game's process to its menu on the screen
// of the X server named by DISPLAY, found by reading rows of the root window
// about once a millisecond. The first run waits for the menu to settle and
// keeps it as the reference; the runs after it are timed. On a busy machine the
// game's threads wait for a core: so the time its main thread spent on a core
// and waiting for one is told too, and the wall time less that waiting is an
// estimate of the start-up on an idle machine.
// Usage: startup_time GAME WORKING_FOLDER [RUNS]   (bench/idle_cpu.sh starts an X server)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>
#include <vector>

#include "facts/facts.h"
#include "game_process.h"

using clock_type = std::chrono::steady_clock;
enum { width = screen_w, height = screen_h, rows = 24 };

// Rows spread over the window (at the root's top-left, there being no window manager).
static std::vector<unsigned long> grab(Display *d)
{
    std::vector<unsigned long> pixels;
    pixels.reserve(rows * width);
    for (int r = 0; r < rows; r++) {
        XImage *img = XGetImage(d, DefaultRootWindow(d), 0, r * height / rows + 7, width, 1, AllPlanes, ZPixmap);
        for (int x = 0; x < width; x++)
            pixels.push_back(img ? XGetPixel(img, x, 0) : 0);
        if (img)
            XDestroyImage(img);
    }
    return pixels;
}

static double same_share(const std::vector<unsigned long> &a, const std::vector<unsigned long> &b)
{
    size_t same = 0;
    for (size_t i = 0; i < a.size(); i++)
        same += a[i] == b[i];
    return double(same) / a.size();
}

// Nanoseconds on a core and waiting for one, of one thread (the main one) or of them all.
struct cpu_times {
    double on_core_ms = 0, waiting_ms = 0;
};

static cpu_times schedstat_of(const std::string &path)
{
    cpu_times t;
    if (std::FILE *f = std::fopen(path.c_str(), "r")) {
        unsigned long long run = 0, wait = 0;
        if (std::fscanf(f, "%llu %llu", &run, &wait) == 2)
            t = {run / 1e6, wait / 1e6};
        std::fclose(f);
    }
    return t;
}

static cpu_times all_threads_of(pid_t pid)
{
    cpu_times sum;
    std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *d = opendir(tasks.c_str())) {
        while (dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            cpu_times t = schedstat_of(tasks + "/" + e->d_name + "/schedstat");
            sum.on_core_ms += t.on_core_ms;
            sum.waiting_ms += t.waiting_ms;
        }
        closedir(d);
    }
    return sum;
}

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_time GAME WORKING_FOLDER [RUNS]\n");
        return 2;
    }
    int runs = argc > 3 ? std::atoi(argv[3]) : 10;
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup_time: no X server (DISPLAY)\n");
        return 1;
    }
    std::vector<unsigned long> blank = grab(d);

    // The reference: what the screen shows once it has stopped changing for a second.
    pid_t pid = start_game(argv[1], argv[2]);
    std::vector<unsigned long> menu = blank;
    auto last_change = clock_type::now();
    while (clock_type::now() - last_change < std::chrono::seconds(1) ||
           same_share(menu, blank) > 0.9) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::vector<unsigned long> now = grab(d);
        if (now != menu) {
            menu = now;
            last_change = clock_type::now();
        }
        if (clock_type::now() - last_change > std::chrono::seconds(20)) {
            std::fprintf(stderr, "startup_time: the screen never showed anything\n");
            stop_game(pid);
            return 1;
        }
    }
    stop_game(pid);

    std::vector<double> times, main_cpu, main_wait, all_cpu, less_wait;
    for (int run = 0; run < runs; run++) {
        while (same_share(grab(d), blank) < 0.99) // the last window gone
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto t0 = clock_type::now();
        pid = start_game(argv[1], argv[2]);
        double ms = -1;
        cpu_times main_thread, all;
        while (clock_type::now() - t0 < std::chrono::seconds(20)) {
            if (same_share(grab(d), menu) > 0.995) {
                ms = std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
                main_thread = schedstat_of("/proc/" + std::to_string(pid) + "/schedstat");
                all = all_threads_of(pid);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        stop_game(pid);
        std::printf("run %d: menu on the screen after %.1f ms; main thread %.1f ms on a core, %.1f ms waiting "
                    "for one; all threads %.1f ms on a core\n",
                    run + 1, ms, main_thread.on_core_ms, main_thread.waiting_ms, all.on_core_ms);
        times.push_back(ms);
        main_cpu.push_back(main_thread.on_core_ms);
        main_wait.push_back(main_thread.waiting_ms);
        all_cpu.push_back(all.on_core_ms);
        less_wait.push_back(ms - main_thread.waiting_ms);
    }
    std::printf("main thread: median %.1f ms on a core, %.1f ms waiting for one; all threads %.1f ms on a core\n",
                median(main_cpu), median(main_wait), median(all_cpu));
    std::printf("less the main thread's waiting for a core: median %.1f ms\n", median(less_wait));
    std::sort(times.begin(), times.end());
    std::printf("median %.1f ms, fastest %.1f ms, slowest %.1f ms over %d runs\n", times[times.size() / 2],
                times.front(), times.back(), runs);
    XCloseDisplay(d);
    return 0;
}
