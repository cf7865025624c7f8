// The music layer over SDL2_mixer: one device, and streams read with their
// format told from the file's content.
#include "audio/audio_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>

struct audio_device_impl {
    audio_device_impl() = default;
    audio_device_impl(const audio_device_impl &) = delete;
    audio_device_impl &operator=(const audio_device_impl &) = delete;
    ~audio_device_impl()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
};

audio_device_ref open_audio_device()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return {};
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    return audio_device_ref(std::make_shared<audio_device_impl>());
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
    if (impl_->paused && Mix_PlayingMusic()) {
        Mix_ResumeMusic();
    } else if (!Mix_PlayingMusic()) {
        Mix_PlayMusic(impl_->music, 0);
    }
    impl_->paused = false;
}

void output_stream_ref::stop()
{
    if (!impl_ || !Mix_PlayingMusic())
        return;
    Mix_PauseMusic();
    impl_->paused = true;
}

void output_stream_ref::reset()
{
    if (!impl_)
        return;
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
    if (volume < 0)
        volume = 0;
    if (volume > 1)
        volume = 1;
    Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME + 0.5f));
}

bool output_stream_ref::is_playing() const
{
    return impl_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}
