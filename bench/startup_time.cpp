// Start-up time: from the fork of the game's process to its menu on the screen
// of the X server named by DISPLAY, found by reading rows of the root window
// about once a millisecond. The first run waits for the menu to settle and
// keeps it as the reference; the runs after it are timed.
// Usage: startup_time GAME WORKING_FOLDER [RUNS]   (bench/idle_cpu.sh starts an X server)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "facts/facts.h"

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

static pid_t start_game(const char *game, const char *folder)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder) != 0)
            _exit(127);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(game, game, static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

static void stop_game(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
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

    std::vector<double> times;
    for (int run = 0; run < runs; run++) {
        while (same_share(grab(d), blank) < 0.99) // the last window gone
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto t0 = clock_type::now();
        pid = start_game(argv[1], argv[2]);
        double ms = -1;
        while (clock_type::now() - t0 < std::chrono::seconds(20)) {
            if (same_share(grab(d), menu) > 0.995) {
                ms = std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        stop_game(pid);
        std::printf("run %d: menu on the screen after %.1f ms\n", run + 1, ms);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("median %.1f ms, fastest %.1f ms, slowest %.1f ms over %d runs\n", times[times.size() / 2],
                times.front(), times.back(), runs);
    XCloseDisplay(d);
    return 0;
}
