// What the tests ask of the system beneath the game, in each system's own form
// (harness_posix.cpp, harness_windows.cpp); apart from harness.h, as Windows'
// own header cannot be read beside Allegro's. Those that return a text return
// null when done, else why this system cannot do it, for the test to say.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Makes a fresh temporary folder the working directory, holding links to the
// grafika/, bajki/ and muz/ folders that `data` has (the working folder when
// none is named); returns its path. harness_leave_temp_dir goes back and
// removes it.
std::string harness_enter_temp_dir(const std::filesystem::path &data = {});
void harness_leave_temp_dir();

// Why the file rights do not stop this user (root; Windows, where a folder's
// read-only mark stops no writes and wine keeps no access lists), or null.
const char *harness_rights_ignored();
// Why no file can be given to another user, or null when harness_give_away and
// harness_become_nobody can (root on POSIX).
const char *harness_no_other_user();
bool harness_give_away(const char *path);
bool harness_become_nobody();
// The id of a process that has ended, and of one that runs on while the test does.
long harness_ended_process_id();
long harness_running_process_id();
// Makes the file (a link itself, not what it leads to) last changed `seconds` ago.
void harness_age_file(const std::string &path, int seconds);
// Puts zeros in place of the file's bytes, keeping its size and the time it
// last changed: a reading of it gives nothing, while its stamp says it is as it was.
void harness_spoil_keeping_stamp(const std::string &path);
// Runs a program of the build for this system beneath (the generators), with
// these arguments, paths among them as this program names them: its exit status.
int harness_run_native(const std::string &program, const std::vector<std::string> &arguments);
// Limits every file this process writes to `bytes` (0: no limit again), as a
// full disk would.
const char *harness_limit_file_size(long bytes);
// A pipe no one writes to at `path`; a link there to an endless device.
const char *harness_make_pipe(const char *path);
const char *harness_link_to_endless_device(const char *path);
// Ends this process, as a failure, should it still run after `seconds`.
void harness_end_after(unsigned seconds);
// What `run` writes on stderr, by this process and those it starts meanwhile.
std::string harness_stderr_of(const std::function<void()> &run);
// The peak memory of `load` in kB, -1 when it did not end well (false, a crash, a
// hang past `seconds`, an exit): run in a process of its own where the system
// can fork one; else here, where the peak counts as well when it is the
// highest so far.
long harness_peak_kb_of(const std::function<bool()> &load, unsigned seconds = 30);

// Another game beside this one, in a process of its own working in this
// test's folder: true in that game from here on (it ends with std::_Exit and
// its status), false in this one, with its id. On POSIX a fork; on Windows this
// program again, running this test alone as far as the same call, where it
// takes this one's working folder; this one waits until it is there. So on the
// way there the other game does what this one did, in a folder of its own: a
// test must not stop on the first game's side of an earlier call (no ASSERT).
bool harness_start_other_game(long &id);
// Waits for it to end: its exit status, or -1 when it did not exit.
int harness_wait_other_game(long id);

// The requests of the system to end the game, sent to this process as the
// system sends them (signals on POSIX; console events on Windows): a name and
// the call that sends it.
struct exit_request { const char *name; void (*send)(); };
std::vector<exit_request> harness_exit_requests();
