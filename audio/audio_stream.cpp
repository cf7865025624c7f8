// The music layer over SDL2_mixer: one device, streams read with their format
// told from the file's content, and short sounds on the mixer's channels. The
// mixer is closed while nothing sounds: SDL2 streams silence to the sound
// server for as long as a device is open, paused or not.
#include "audio/audio_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

enum { sound_channels = 16, idle_check_ms = 1500 };

// The mixer's state is shared with SDL's timer thread, which closes it when idle.
struct mixer_state {
    SDL_mutex *lock = nullptr;
    bool open = false;
    SDL_TimerID idle_check = 0;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    int music_volume = MIX_MAX_VOLUME; // opening the mixer sets its own
    bool music_muted = false;
    Mix_Chunk *channel_chunk[sound_channels] = {}; // what each channel plays or last played
};
static mixer_state mixer;

// What the music sounds at: its volume, or nothing while muted.
static void apply_music_volume()
{
    Mix_VolumeMusic(mixer.music_muted ? 0 : mixer.music_volume);
}

static bool open_mixer()
{
    if (mixer.open)
        return true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
        return false;
    Mix_AllocateChannels(sound_channels);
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
    bool sounding = mixer.open && (Mix_Playing(-1) > 0 || Mix_PlayingMusic());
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
    audio_device_impl() = default;
    audio_device_impl(const audio_device_impl &) = delete;
    audio_device_impl &operator=(const audio_device_impl &) = delete;
    ~audio_device_impl()
    {
        SDL_LockMutex(mixer.lock);
        if (mixer.idle_check)
            SDL_RemoveTimer(mixer.idle_check);
        mixer.idle_check = 0;
        close_mixer();
        SDL_UnlockMutex(mixer.lock);
        Mix_Quit();
        SDL_DestroyMutex(mixer.lock);
        mixer.lock = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
    }
};

struct output_stream_impl {
    std::shared_ptr<audio_device_impl> device; // the device must outlive its stream
    Mix_Music *music = nullptr;
    bool paused = false; // stopped with its position kept, so play goes on from there

    output_stream_impl() = default;
    output_stream_impl(const output_stream_impl &) = delete;
    output_stream_impl &operator=(const output_stream_impl &) = delete;
    ~output_stream_impl()
    {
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

audio_device_ref open_audio_device()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0)
        return {};
    Mix_Init(MIX_INIT_OGG);
    mixer.lock = SDL_CreateMutex();
    if (!mixer.lock || !open_mixer()) {
        SDL_DestroyMutex(mixer.lock);
        mixer.lock = nullptr;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
        return {};
    }
    // Opened once to learn that there is a device and its format; it closes
    // again until something sounds.
    auto device = std::make_shared<audio_device_impl>();
    SDL_LockMutex(mixer.lock);
    wake_mixer();
    SDL_UnlockMutex(mixer.lock);
    return audio_device_ref(device);
}

output_stream_ref open_stream(const audio_device_ref &device, const char *path)
{
    if (device.empty())
        return {};
    SDL_RWops *file = SDL_RWFromFile(path, "rb");
    if (!file)
        return {};
    // Without a type hint SDL_mixer tells the format from the first bytes.
    Mix_Music *music = Mix_LoadMUS_RW(file, 1);
    if (!music)
        return {};
    auto impl = std::make_shared<output_stream_impl>();
    impl->device = device.impl_;
    impl->music = music;
    return output_stream_ref(impl);
}

void output_stream_ref::play()
{
    if (!impl_)
        return;
    mixer_hold hold;
    if (impl_->paused && Mix_PlayingMusic()) {
        Mix_ResumeMusic();
    } else if (!Mix_PlayingMusic() && wake_mixer()) {
        Mix_PlayMusic(impl_->music, 0);
    }
    impl_->paused = false;
}

void output_stream_ref::stop()
{
    if (!impl_)
        return;
    mixer_hold hold;
    if (!Mix_PlayingMusic())
        return;
    Mix_PauseMusic();
    impl_->paused = true;
}

void output_stream_ref::reset()
{
    if (!impl_)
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
    if (!impl_)
        return false;
    mixer_hold hold;
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool device_format(const audio_device_ref &device, int &rate, unsigned short &format, int &channels)
{
    if (device.empty())
        return false;
    rate = mixer.rate;
    format = mixer.format;
    channels = mixer.channels;
    return true;
}

bool play_sound(const audio_device_ref &device, const unsigned char *pcm, unsigned bytes, float volume, float pan)
{
    if (device.empty() || bytes == 0)
        return false;
    mixer_hold hold;
    // A chunk can be made only while the mixer is open.
    if (!wake_mixer())
        return false;
    Uint8 *copy = static_cast<Uint8 *>(SDL_malloc(bytes));
    if (!copy)
        return false;
    SDL_memcpy(copy, pcm, bytes);
    Mix_Chunk *chunk = Mix_QuickLoad_RAW(copy, bytes);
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
