// What differs between the systems beneath the window: how the system asks the
// game to end (signals; console events, logoff and shutdown) and what SDL's
// video needs set before it starts. Only the platform layer includes this.
#pragma once
#include <string>

// Set up before any thread starts: memory of a large picture being read goes
// back to the system once the picture is read, whichever thread read it, so
// that the game's size comes down again after a large photo.
void prepare_memory();
// Has the calling thread yield to the process's others whenever they have
// work: a lower priority than theirs.
void lower_thread_priority();
// Set up before any thread starts: from then on every request of the system to
// end calls request_exit, from whichever thread takes it.
void take_exit_requests();
// Defined by the window: notes the request and wakes the game thread, which
// runs the exit handler at its next pump.
void request_exit();
// Defined by the window: runs the session-end handler at once, from within
// the reading of the events.
void end_session_now();
// Settings SDL's video reads at its start; false, with the reason, when no
// display can be had.
bool prepare_video(std::string &reason);
// Once SDL's video runs: the requests it delivers as window messages (logoff
// and shutdown on Windows) go to request_exit as well, and the session's end to
// end_session_now.
void watch_session_end();
// Sleeps until SDL has input queued or `ms` milliseconds pass (-1: no limit).
void wait_for_events(int ms);
