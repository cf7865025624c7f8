// A recording stand-in for the music layer, linked into the headless tests.
#pragma once
#include <string>
#include <vector>

struct stream_call {
    std::string op; // "play", "stop", "reset", "volume" or "mute"
    float volume;   // for "volume"; 1 or 0 for "mute"
};

// Every call made on a stream since the last clear.
std::vector<stream_call> &stream_calls();
// Whether open_stream hands out a stream (true) or an empty handle.
void fake_audio_open_succeeds(bool yes);
