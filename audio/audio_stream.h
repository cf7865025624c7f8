// The music layer: an audio device and a streamed sound over SDL2_mixer, behind
// reference-counted handles; every call on an empty handle does nothing. The
// device opens and the sound is read in the background: the handles are there
// at once, calls that need them wait for them, and a device or a file that
// failed acts as an empty handle. The device closes while nothing sounds, so
// that the sound server idles too, and opens again for the next sound.
#pragma once
#include <memory>

struct audio_device_impl;
struct output_stream_impl;
class audio_device_ref;
class output_stream_ref;
output_stream_ref open_stream(const audio_device_ref &device, const char *path, void (*on_failure)());

// A handle to the open output device; the device closes when the last handle goes.
class audio_device_ref {
public:
    constexpr audio_device_ref() = default;
    explicit audio_device_ref(std::shared_ptr<audio_device_impl> impl) : impl_(std::move(impl)) {}
    bool empty() const { return !impl_; }
    void clear() { impl_.reset(); }
    bool ready() const; // whether the device opened; waits for the opening to end

private:
    friend output_stream_ref open_stream(const audio_device_ref &device, const char *path, void (*on_failure)());
    friend bool device_format(const audio_device_ref &device, int &rate, unsigned short &format, int &channels);
    friend bool play_sound(const audio_device_ref &device, const unsigned char *pcm, unsigned bytes, float volume,
                           float pan);
    std::shared_ptr<audio_device_impl> impl_;
};

// A handle to a streamed sound; it holds the device it plays on.
class output_stream_ref {
public:
    constexpr output_stream_ref() = default;
    explicit output_stream_ref(std::shared_ptr<output_stream_impl> impl) : impl_(std::move(impl)) {}
    bool empty() const { return !impl_; }
    void clear() { impl_.reset(); }
    bool ready() const; // whether the file was read on an open device; waits for that to end

    void play();                   // starts, or goes on from where stop left it
    void stop();                   // halts, keeping the position
    void reset();                  // back to the beginning
    void set_volume(float volume); // 0 silent .. 1 full, clamped
    void set_muted(bool muted);    // silent while muted, playing on; the volume set meanwhile sounds after
    bool is_playing() const;

private:
    std::shared_ptr<output_stream_impl> impl_;
};

// Starts opening the default output device and returns at once. When there is
// none, `on_failure` (if given) is called, from the opening's thread.
audio_device_ref open_audio_device(void (*on_failure)() = nullptr);
// Starts reading a file as a streamed sound, its format told from its content,
// once the device has opened, and returns at once. When the device failed or the
// file cannot be read, `on_failure` (if given) is called, from the reading's thread.
output_stream_ref open_stream(const audio_device_ref &device, const char *path, void (*on_failure)() = nullptr);
// The format a sound must have to play on the device: rate, SDL audio format,
// channels. False for an empty handle or a device that failed; waits for the opening.
bool device_format(const audio_device_ref &device, int &rate, unsigned short &format, int &channels);
// Plays `bytes` of sound in the device's format once, on a free channel, at
// volume 0..1 and pan 0 (left) .. 1 (right); the data is copied. A sound started
// after another one that the mixer has not begun yet is put off by the time
// between the two, so that they sound as far apart as they were started; the
// first starts at once. False when no channel is free or the handle is empty.
bool play_sound(const audio_device_ref &device, const unsigned char *pcm, unsigned bytes, float volume, float pan);
