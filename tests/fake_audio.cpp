// A recording stand-in for the music layer: handles open, every call is logged.
#include "fake_audio.h"

#include "audio/audio_stream.h"

// Hands out handles to empty objects, as a handle's readiness rests only on its pointer not being
// null. One switch decides whether opening succeeds, and calls on a ready stream go into one
// shared log in the order made, while those on an empty handle leave no trace.
struct audio_device_impl {};
struct output_stream_impl {};

static std::vector<stream_call> calls;
static bool open_succeeds = true;

// The log itself, not a copy, so a caller can clear it between checks.
std::vector<stream_call> &stream_calls() { return calls; }
void fake_audio_open_succeeds(bool yes) { open_succeeds = yes; }

audio_device_ref open_audio_device(void (*on_failure)())
{
    if (open_succeeds)
        return audio_device_ref(std::make_shared<audio_device_impl>());
    if (on_failure)
        on_failure();
    return {};
}

output_stream_ref open_stream(const audio_device_ref &device, const char *, void (*on_failure)())
{
    // The switch is read again here, so turning it off after the device is open makes just the
    // stream fail.
    if (!device.empty() && open_succeeds)
        return output_stream_ref(std::make_shared<output_stream_impl>());
    if (on_failure)
        on_failure();
    return {};
}

bool audio_device_ref::ready() const { return impl_ != nullptr; }
bool output_stream_ref::ready() const { return impl_ != nullptr; }

void output_stream_ref::play() { if (impl_) calls.push_back({"play", 0}); }
void output_stream_ref::stop() { if (impl_) calls.push_back({"stop", 0}); }
void output_stream_ref::reset() { if (impl_) calls.push_back({"reset", 0}); }
void output_stream_ref::set_volume(float v) { if (impl_) calls.push_back({"volume", v}); }
void output_stream_ref::set_muted(bool m) { if (impl_) calls.push_back({"mute", m ? 1.f : 0.f}); }
// False even after a logged play.
bool output_stream_ref::is_playing() const { return false; }
bool device_format(const audio_device_ref &device, int &rate, unsigned short &format, int &channels)
{
    // Filled in for an empty device too; only the result tells them apart.
    rate = 44100;
    format = 0x8010; // signed 16-bit, little-endian
    channels = 2;
    return !device.empty();
}
bool play_sound(const audio_device_ref &device, const unsigned char *, unsigned, float, float) { return !device.empty(); }
