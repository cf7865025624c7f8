// Allegro's samples played through SDL_mixer: a sound driver of Allegro's kind
// whose voices start sounds on the music's device with the voice's volume, pan
// and speed.
#include "platform/platform.h"

#include <allegro.h>
#include <SDL.h>

#include <algorithm>
#include <vector>

enum { voices = 32 };

struct voice_setting {
    const SAMPLE *sample;
    int volume, pan, frequency;
};
static voice_setting voice[voices];
static DIGI_DRIVER mixer_driver;
static audio_device_ref device;

// Starts the voice's sample on a mixer channel: its data at the voice's speed
// in the device's format, with the voice's volume and pan.
static void mixer_start_voice(int v)
{
    const voice_setting &setting = voice[v];
    const SAMPLE *s = setting.sample;
    int rate = 0, mix_channels = 0;
    Uint16 format = 0;
    // A silent voice (the sound switched off) plays nothing and leaves the device closed.
    if (!s || !s->data || s->len == 0 || setting.frequency <= 0 || setting.volume <= 0 ||
        !device_format(device, rate, format, mix_channels))
        return;
    int sample_channels = s->stereo ? 2 : 1;
    int bytes = s->bits == 8 ? 1 : 2;
    SDL_AudioCVT cvt;
    // Allegro keeps samples unsigned; taken at the voice's frequency they play faster or slower.
    if (SDL_BuildAudioCVT(&cvt, s->bits == 8 ? AUDIO_U8 : AUDIO_U16SYS, Uint8(sample_channels), setting.frequency,
                          format, Uint8(mix_channels), rate) < 0)
        return;
    cvt.len = int(s->len) * sample_channels * bytes;
    std::vector<Uint8> data(size_t(cvt.len) * size_t(cvt.len_mult));
    SDL_memcpy(data.data(), s->data, size_t(cvt.len));
    cvt.buf = data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return;
    // Allegro's pan runs 0 (left) .. 255 (right).
    play_sound(device, data.data(), unsigned(cvt.needed ? cvt.len_cvt : cvt.len), static_cast<float>(setting.volume) / 255.f,
               static_cast<float>(std::clamp(setting.pan, 0, 255)) / 255.f);
}

static int mixer_detect(int) { return 1; }
static int mixer_init(int, int) { return 0; }
static void mixer_exit(int) {}
static void mixer_init_voice(int v, const SAMPLE *s) { voice[v] = {s, 255, 128, s ? int(s->freq) : 0}; }
static void mixer_nothing(int) {}
static void mixer_loop(int, int) {}
static int mixer_get_position(int) { return -1; }
static void mixer_set_position(int, int) {}
static int mixer_get_volume(int v) { return voice[v].volume; }
static void mixer_set_volume(int v, int x) { voice[v].volume = x; }
static int mixer_get_frequency(int v) { return voice[v].frequency; }
static void mixer_set_frequency(int v, int x) { voice[v].frequency = x; }
static int mixer_get_pan(int v) { return voice[v].pan; }
static void mixer_set_pan(int v, int x) { voice[v].pan = x; }

bool install_mixer_sound(const audio_device_ref &output)
{
    install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    if (output.empty())
        return false;
    device = output;
    mixer_driver.id = AL_ID('S', 'D', 'L', 'M');
    mixer_driver.name = mixer_driver.desc = mixer_driver.ascii_name = "SDL_mixer";
    mixer_driver.voices = mixer_driver.max_voices = mixer_driver.def_voices = voices;
    mixer_driver.detect = mixer_detect;
    mixer_driver.init = mixer_init;
    mixer_driver.exit = mixer_exit;
    mixer_driver.init_voice = mixer_init_voice;
    mixer_driver.release_voice = mixer_nothing;
    mixer_driver.start_voice = mixer_start_voice;
    mixer_driver.stop_voice = mixer_nothing;
    mixer_driver.loop_voice = mixer_loop;
    mixer_driver.get_position = mixer_get_position;
    mixer_driver.set_position = mixer_set_position;
    mixer_driver.get_volume = mixer_get_volume;
    mixer_driver.set_volume = mixer_set_volume;
    mixer_driver.get_frequency = mixer_get_frequency;
    mixer_driver.set_frequency = mixer_set_frequency;
    mixer_driver.get_pan = mixer_get_pan;
    mixer_driver.set_pan = mixer_set_pan;
    digi_driver = &mixer_driver;
    return true;
}

void remove_mixer_sound()
{
    if (digi_driver == &mixer_driver)
        remove_sound();
    device.clear();
}
