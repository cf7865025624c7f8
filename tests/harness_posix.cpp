// The harness's calls of the system on POSIX: rights, processes, file times and
// sizes, pipes and the exit signals.
#include "harness.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// One number serves as both the user id and the group id below.
enum { nobody = 65534 };

const char *harness_rights_ignored() { return geteuid() == 0 ? "root writes anyway" : nullptr; }

const char *harness_no_other_user()
{
    return geteuid() == 0 ? nullptr : "not root and so cannot become another user";
}

bool harness_give_away(const char *path) { return chown(path, nobody, nobody) == 0; }

// The group goes first: once the user id is no longer root's, the process may not change its
// group.
bool harness_become_nobody() { return setgid(nobody) == 0 && setuid(nobody) == 0; }

long harness_ended_process_id()
{
    pid_t gone = fork();
    // _Exit skips the exit handlers and the flushing of stdio buffers copied from the parent.
    if (gone == 0)
        std::_Exit(0);
    // Until it is waited for, an ended child stays as a zombie whose id still counts as existing.
    waitpid(gone, nullptr, 0);
    return gone;
}

long harness_running_process_id() { return getppid(); }

void harness_age_file(const std::string &path, int seconds)
{
    timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

void harness_spoil_keeping_stamp(const std::string &path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return;
    // Removed first so that a link here gives way to a new file, and the file it led to keeps its
    // bytes.
    fs::remove(path);
    write_text_file(path.c_str(), std::string(size_t(st.st_size), '\0'));
    // Put back after the writing, which itself sets a new modification time.
    timespec times[2] = {st.st_atim, st.st_mtim};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Through the shell, which the browser build's test programs under node have too.
int harness_run_native(const std::string &program, const std::vector<std::string> &arguments)
{
    auto quoted = [](const std::string &text) {
        std::string out = "'";
        // A quote cannot stand inside single quotes, so each one closes them, adds an escaped
        // quote and opens them again: it's becomes 'it'\''s'.
        for (char c : text)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    std::string command = quoted(program);
    for (const std::string &a : arguments)
        command += " " + quoted(a);
    std::fflush(nullptr);
    int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const char *harness_limit_file_size(long bytes)
{
    // By default this signal ends a process that writes past the limit; ignored, the write fails
    // with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays unlimited, so a later call with 0 can
    // raise the soft one again.
    rlimit limit = {bytes > 0 ? rlim_t(bytes) : RLIM_INFINITY, RLIM_INFINITY};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0 ? nullptr : "the file size limit cannot be set";
}

const char *harness_make_pipe(const char *path)
{
    return mkfifo(path, 0600) == 0 ? nullptr : "no pipe can be made here";
}

const char *harness_link_to_endless_device(const char *path)
{
    std::error_code failed;
    fs::create_symlink("/dev/zero", path, failed);
    return failed ? "no link can be made here" : nullptr;
}

void harness_end_after(unsigned seconds) { alarm(seconds); }

// Read through a pipe: a file would be subject to the limits that a test puts
// on file sizes.
std::string harness_stderr_of(const std::function<void()> &run)
{
    int ends[2];
    if (pipe(ends) != 0)
        return "(no pipe)";
    std::fflush(stderr);
    int kept = dup(2);
    dup2(ends[1], 2);
    run();
    std::fflush(stderr);
    dup2(kept, 2);
    close(kept);
    // The last write end in this process: while one is open, the reading below never meets the end
    // of the pipe.
    close(ends[1]);
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = read(ends[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, size_t(n));
    close(ends[0]);
    return text;
}

long harness_peak_kb_of(const std::function<bool()> &load, unsigned seconds)
{
#ifdef __EMSCRIPTEN__
    // Its C library has no wait4 (nor processes): the case is left out under node.
    (void)load, (void)seconds;
    return -1;
#endif
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        alarm(seconds);
        // A full exit, so that checks run at exit, such as a leak sanitizer's, can still make the
        // status a failure.
        std::exit(load() ? 0 : 3);
    }
    int status = 0;
    rusage use{};
#ifndef __EMSCRIPTEN__
    // Gives the usage of this child alone, where RUSAGE_CHILDREN would give the largest of all
    // children waited for.
    wait4(child, &status, 0, &use);
#endif
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? use.ru_maxrss : -1;
}

bool harness_start_other_game(long &id)
{
    // Text still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    id = fork();
    return id == 0;
}

int harness_wait_other_game(long id)
{
    int status = 0;
    if (waitpid(pid_t(id), &status, 0) != pid_t(id))
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<exit_request> harness_exit_requests()
{
    return {
        {"SIGTERM", [] { kill(getpid(), SIGTERM); }},
        {"SIGHUP", [] { kill(getpid(), SIGHUP); }},
        {"SIGQUIT, taken as SIGTERM", [] { kill(getpid(), SIGQUIT); }},
    };
}
