// The music layer over SDL2_mixer: one device, streams read with their format
// told from the file's content, and short sounds on the mixer's channels. The
// device opens and the streams are read on threads of their own, as asking a
// sound server (or finding there is none) takes longer than the whole rest of
// the start-up. The mixer is closed while nothing sounds: SDL2 streams silence
// to the sound server for as long as a device is open, paused or not.
#include "audio/audio_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <string>

enum { sound_channels = 16, idle_check_ms = 1500, mix_buffer_frames = 2048 };

// The mixer's state is shared with SDL's timer thread, which closes it when idle.
struct mixer_state {
    SDL_mutex *lock = nullptr;
    bool open = false;
    SDL_TimerID idle_check = 0;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    int music_volume = MIX_MAX_VOLUME; // opening the mixer sets its own
    bool music_muted = false;
    int loading = 0; // streams being read: the mixer stays open for them
    Mix_Chunk *channel_chunk[sound_channels] = {}; // what each channel plays or last played
    Uint64 batch_start = 0; // when the first sound since the last mix was started
};
static mixer_state mixer;
// When the mixer last mixed a buffer (SDL's performance counter), written by its thread.
static std::atomic<Uint64> last_mix{0};

// On the mixer's thread, after each buffer: the sounds started from now on
// begin in the next one.
static void SDLCALL note_mix(void *, Uint8 *, int)
{
    last_mix.store(SDL_GetPerformanceCounter());
}

// What the music sounds at: its volume, or nothing while muted.
static void apply_music_volume()
{
    Mix_VolumeMusic(mixer.music_muted ? 0 : mixer.music_volume);
}

static bool open_mixer()
{
    if (mixer.open)
        return true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, mix_buffer_frames) != 0)
        return false;
    Mix_AllocateChannels(sound_channels);
    Mix_SetPostMix(note_mix, nullptr);
    apply_music_volume();
    Mix_QuerySpec(&mixer.rate, &mixer.format, &mixer.channels);
    mixer.open = true;
    return true;
}

static void free_channel_chunks()
{
    for (Mix_Chunk *&chunk : mixer.channel_chunk) {
        if (chunk)
            Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

static void close_mixer()
{
    if (!mixer.open)
        return;
    Mix_HaltChannel(-1);
    free_channel_chunks();
    Mix_CloseAudio();
    mixer.open = false;
}

// On SDL's timer thread: closes the mixer once nothing sounds, or looks again later.
static Uint32 check_idle(Uint32, void *)
{
    SDL_LockMutex(mixer.lock);
    bool sounding = mixer.open && (Mix_Playing(-1) > 0 || Mix_PlayingMusic() || mixer.loading > 0);
    if (!sounding) {
        close_mixer();
        mixer.idle_check = 0;
    }
    SDL_UnlockMutex(mixer.lock);
    return sounding ? idle_check_ms : 0;
}

// With the lock held: the mixer open for a sound about to start, and a look
// for idleness planned after it.
static bool wake_mixer()
{
    if (!open_mixer())
        return false;
    if (!mixer.idle_check)
        mixer.idle_check = SDL_AddTimer(idle_check_ms, check_idle, nullptr);
    return true;
}

struct audio_device_impl {
    std::shared_future<bool> opened; // whether SDL's audio started and the mixer opened

    audio_device_impl() = default;
    audio_device_impl(const audio_device_impl &) = delete;
    audio_device_impl &operator=(const audio_device_impl &) = delete;
    ~audio_device_impl()
    {
        if (opened.get()) {
            SDL_LockMutex(mixer.lock);
            if (mixer.idle_check)
                SDL_RemoveTimer(mixer.idle_check);
            mixer.idle_check = 0;
            close_mixer();
            SDL_UnlockMutex(mixer.lock);
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
        }
        SDL_DestroyMutex(mixer.lock);
        mixer.lock = nullptr;
    }
};

struct output_stream_impl {
    std::shared_ptr<audio_device_impl> device; // the device must outlive its stream
    std::shared_future<Mix_Music *> loaded;    // null when the device or the file failed
    bool paused = false; // stopped with its position kept, so play goes on from there

    output_stream_impl() = default;
    output_stream_impl(const output_stream_impl &) = delete;
    output_stream_impl &operator=(const output_stream_impl &) = delete;
    ~output_stream_impl()
    {
        Mix_Music *music = loaded.get();
        if (!music)
            return;
        SDL_LockMutex(mixer.lock);
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        SDL_UnlockMutex(mixer.lock);
    }
};

// Holds the mixer's lock for the length of a call from the game.
struct mixer_hold {
    mixer_hold() { SDL_LockMutex(mixer.lock); }
    ~mixer_hold() { SDL_UnlockMutex(mixer.lock); }
    mixer_hold(const mixer_hold &) = delete;
    mixer_hold &operator=(const mixer_hold &) = delete;
};

// On the opening thread: SDL's audio and the mixer, opened once to learn that
// there is a device and its format; it closes again until something sounds.
static bool start_mixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0)
        return false;
    Mix_Init(MIX_INIT_OGG);
    SDL_LockMutex(mixer.lock);
    bool open = wake_mixer();
    SDL_UnlockMutex(mixer.lock);
    if (!open) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
    }
    return open;
}

// On the stream's thread: the file, read while the mixer is open, as its
// decoders are set up only then.
static Mix_Music *read_music(const std::string &path)
{
    SDL_RWops *file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return nullptr;
    {
        mixer_hold hold;
        if (!wake_mixer()) {
            SDL_RWclose(file);
            return nullptr;
        }
        mixer.loading++;
    }
    // Without the lock: reading a long file (SDL_mixer scans it to its end)
    // must not hold up the game's calls, such as muting at start-up.
    // Without a type hint SDL_mixer tells the format from the first bytes.
    Mix_Music *music = Mix_LoadMUS_RW(file, 1);
    mixer_hold hold;
    mixer.loading--;
    return music;
}

// Runs `work` on a thread of its own, or when its result is first asked for
// where no thread can be had. SDL keeps per-thread data (its error text) that
// only its own threads free on their way out, so this one frees it itself.
// A build without threads (the browser's) cannot fall back by itself: there a
// thread that cannot start never returns.
template <typename F> static auto in_background(F work)
{
    constexpr std::launch how = ZAMIANKA_THREADS ? std::launch::async | std::launch::deferred : std::launch::deferred;
    return std::async(how, [work] {
               auto result = work();
               SDL_TLSCleanup();
               return result;
           })
        .share();
}

audio_device_ref open_audio_device(void (*on_failure)())
{
    mixer.lock = SDL_CreateMutex();
    if (!mixer.lock) {
        if (on_failure)
            on_failure();
        return {};
    }
    auto device = std::make_shared<audio_device_impl>();
    device->opened = in_background([on_failure] {
        bool open = start_mixer();
        if (!open && on_failure)
            on_failure();
        return open;
    });
    return audio_device_ref(device);
}

bool audio_device_ref::ready() const
{
    return impl_ && impl_->opened.get();
}

output_stream_ref open_stream(const audio_device_ref &device, const char *path, void (*on_failure)())
{
    if (device.empty()) {
        if (on_failure)
            on_failure();
        return {};
    }
    auto impl = std::make_shared<output_stream_impl>();
    impl->device = device.impl_;
    impl->loaded = in_background([opened = device.impl_->opened, file = std::string(path), on_failure] {
        Mix_Music *music = opened.get() ? read_music(file) : nullptr;
        if (!music && on_failure)
            on_failure();
        return music;
    });
    return output_stream_ref(impl);
}

bool output_stream_ref::ready() const
{
    return impl_ && impl_->loaded.get();
}

void output_stream_ref::play()
{
    if (!ready())
        return;
    mixer_hold hold;
    if (impl_->paused && Mix_PlayingMusic()) {
        Mix_ResumeMusic();
    } else if (!Mix_PlayingMusic() && wake_mixer()) {
        Mix_PlayMusic(impl_->loaded.get(), 0);
    }
    impl_->paused = false;
}

void output_stream_ref::stop()
{
    if (!ready())
        return;
    mixer_hold hold;
    if (!Mix_PlayingMusic())
        return;
    Mix_PauseMusic();
    impl_->paused = true;
}

void output_stream_ref::reset()
{
    if (!ready())
        return;
    mixer_hold hold;
    if (impl_->paused) {
        // A stopped stream starts from the top at its next play.
        Mix_HaltMusic();
        impl_->paused = false;
    } else if (Mix_PlayingMusic()) {
        Mix_RewindMusic();
    }
}

void output_stream_ref::set_volume(float volume)
{
    if (!impl_)
        return;
    volume = std::clamp(volume, 0.f, 1.f);
    mixer_hold hold;
    mixer.music_volume = int(volume * MIX_MAX_VOLUME + 0.5f);
    apply_music_volume();
}

void output_stream_ref::set_muted(bool muted)
{
    if (!impl_)
        return;
    mixer_hold hold;
    mixer.music_muted = muted;
    apply_music_volume();
}

bool output_stream_ref::is_playing() const
{
    if (!ready())
        return false;
    mixer_hold hold;
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool device_format(const audio_device_ref &device, int &rate, unsigned short &format, int &channels)
{
    if (!device.ready())
        return false;
    rate = mixer.rate;
    format = mixer.format;
    channels = mixer.channels;
    return true;
}

bool play_sound(const audio_device_ref &device, const unsigned char *pcm, unsigned bytes, float volume, float pan)
{
    if (bytes == 0 || !device.ready())
        return false;
    mixer_hold hold;
    // A chunk can be made only while the mixer is open.
    if (!wake_mixer())
        return false;
    // Every sound started between two mixes begins at the start of the next
    // buffer, tens of milliseconds long. Sounds started in quick succession
    // would all begin at the same sample and add up in step, so each after the
    // first of its buffer is put off by the time since that first one: they
    // sound as far apart as they were started. The first is as prompt as ever.
    Uint64 now = SDL_GetPerformanceCounter();
    if (mixer.batch_start <= last_mix.load() || Mix_Playing(-1) == 0)
        mixer.batch_start = now;
    unsigned frame_bytes = unsigned(SDL_AUDIO_BITSIZE(mixer.format) / 8 * mixer.channels);
    Uint64 late = (now - mixer.batch_start) * Uint64(mixer.rate) / SDL_GetPerformanceFrequency();
    // A mixer that has not mixed for longer than a buffer is stalled: nothing to keep in step with.
    if (late > mix_buffer_frames) {
        mixer.batch_start = now;
        late = 0;
    }
    unsigned lead = unsigned(late) * frame_bytes;
    Uint8 *copy = static_cast<Uint8 *>(SDL_malloc(lead + bytes));
    if (!copy)
        return false;
    SDL_memset(copy, SDL_AUDIO_ISSIGNED(mixer.format) ? 0 : 0x80, lead);
    SDL_memcpy(copy + lead, pcm, bytes);
    Mix_Chunk *chunk = Mix_QuickLoad_RAW(copy, lead + bytes);
    if (!chunk) {
        SDL_free(copy);
        return false;
    }
    chunk->allocated = 1; // Mix_FreeChunk frees the copy too
    int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch < 0 || ch >= sound_channels) {
        if (ch >= 0)
            Mix_HaltChannel(ch);
        Mix_FreeChunk(chunk);
        return false;
    }
    // The channel was free, so the chunk it played last has ended.
    if (mixer.channel_chunk[ch])
        Mix_FreeChunk(mixer.channel_chunk[ch]);
    mixer.channel_chunk[ch] = chunk;
    Mix_Volume(ch, int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
    // The middle keeps both sides at full strength.
    float p = std::clamp(pan, 0.f, 1.f);
    Mix_SetPanning(ch, Uint8(std::min(255.f, 510 * (1 - p))), Uint8(std::min(255.f, 510 * p)));
    return true;
}
