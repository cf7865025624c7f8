// The peak resident size of a process as Linux counts it (VmHWM in
// /proc/PID/status), for the soaks, the memory tests and the benchmarks.
#pragma once
#include <cstdio>
#include <string>

// In kB, -1 when it cannot be read; `process` is a process id, or "self".
inline long peak_resident_kb_of(const std::string &process)
{
    long kb = -1;
    std::string path = "/proc/" + process + "/status";
    if (FILE *f = std::fopen(path.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld", &kb) == 1)
                break;
        std::fclose(f);
    }
    return kb;
}
