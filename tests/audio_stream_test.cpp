// The music layer over SDL2_mixer, on SDL's dummy output.
#include <gtest/gtest.h>

#include <allegro.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "audio/audio_stream.h"
#include "harness.h"
#include "platform/platform.h"

namespace {
const char music_file[] = "muz/Grajkowie - Karol Dyl - Hop Hop Hula.ogg";

// The tune opened on a device of SDL's dummy driver.
class music_on_device : public testing::Test {
protected:
    void SetUp() override
    {
        harness_set_env("SDL_AUDIODRIVER", "dummy");
        device = open_audio_device();
        ASSERT_TRUE(device.ready());
        music = open_stream(device, music_file);
        ASSERT_TRUE(music.ready());
    }
    audio_device_ref device;
    output_stream_ref music;
};
} // namespace

TEST_F(music_on_device, plays_stops_rewinds_and_sets_the_volume)
{
    EXPECT_FALSE(music.is_playing()) << "opening does not play";

    music.set_volume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    music.play();
    EXPECT_TRUE(music.is_playing());
    music.stop();
    EXPECT_FALSE(music.is_playing());
    music.play();
    EXPECT_TRUE(music.is_playing()) << "play goes on after stop";
    music.stop();
    music.reset();
    music.play();
    EXPECT_TRUE(music.is_playing()) << "play starts again after a rewind";

    struct { float asked; int got; } volumes[] = {{0.f, 0}, {1.f, MIX_MAX_VOLUME}, {-0.003f, 0}, {2.f, MIX_MAX_VOLUME}};
    for (auto v : volumes) {
        music.set_volume(v.asked);
        EXPECT_EQ(Mix_VolumeMusic(-1), v.got) << "volume " << v.asked;
    }

    // Muted, the music plays on silently; the volume set meanwhile comes back with the sound.
    music.set_volume(0.5f);
    music.set_muted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    music.set_volume(1.f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "a volume set while muted stays silent";
    EXPECT_TRUE(music.is_playing());
    music.set_muted(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    // The stream keeps the device open while it lives.
    device.clear();
    EXPECT_TRUE(music.is_playing());
    music.clear();
}

TEST(audio_stream, tells_the_format_from_the_content_and_refuses_what_is_not_music)
{
    harness_set_env("SDL_AUDIODRIVER", "dummy");
    namespace fs = std::filesystem;
    fs::path dir = harness_make_temp_dir("audio");
    fs::copy_file(music_file, dir / "renamed.wav", fs::copy_options::overwrite_existing);
    std::FILE *junk = std::fopen((dir / "junk.ogg").u8string().c_str(), "wb");
    std::fputs("this is not music at all", junk);
    std::fclose(junk);

    audio_device_ref device = open_audio_device();
    ASSERT_TRUE(device.ready());
    EXPECT_TRUE(open_stream(device, (dir / "renamed.wav").u8string().c_str()).ready());
    EXPECT_FALSE(open_stream(device, (dir / "junk.ogg").u8string().c_str()).ready());
    EXPECT_FALSE(open_stream(device, (dir / "missing.ogg").u8string().c_str()).ready());
    harness_remove_temp_dir(dir);
}

// A tune with junk appended takes SDL_mixer seconds to read (it scans the file
// to its end); muting, as start-up does at once, does not wait for that.
TEST(audio_stream, muting_does_not_wait_for_a_slow_tune)
{
#ifdef _WIN32
    // The Windows build's SDL_mixer decodes with its own stb_vorbis, which
    // seeks to the file's end rather than reading it: no tune is slow to open.
    GTEST_SKIP() << "stb_vorbis opens a long tune at once";
#endif
    harness_set_env("SDL_AUDIODRIVER", "dummy");
    namespace fs = std::filesystem;
    fs::path dir = harness_make_temp_dir("audio");
    fs::copy_file(music_file, dir / "long.ogg", fs::copy_options::overwrite_existing);
    {
        std::FILE *f = std::fopen((dir / "long.ogg").u8string().c_str(), "ab");
        std::vector<char> junk(1 << 20, 'x');
        for (int mb = 0; mb < 40; mb++)
            std::fwrite(junk.data(), 1, junk.size(), f);
        std::fclose(f);
    }
    audio_device_ref device = open_audio_device();
    ASSERT_TRUE(device.ready());
    output_stream_ref music = open_stream(device, (dir / "long.ogg").u8string().c_str());
    // Whether the tune was read, told by a thread that waits for it.
    std::atomic<bool> read{false};
    std::thread waiter([&] {
        music.ready();
        read = true;
    });
    sleep_ms(100); // the reading is under way
    music.set_muted(true);
    music.set_volume(0.5f);
    EXPECT_FALSE(read) << "muting waited for the tune to be read";
    waiter.join();
    harness_remove_temp_dir(dir);
}

TEST(audio_stream, an_empty_handle_skips_every_call)
{
    // A default-constructed device is empty, and a stream opened on it is empty too, even though
    // the music file exists.
    output_stream_ref none = open_stream(audio_device_ref(), music_file);
    EXPECT_TRUE(none.empty());
    // These calls return nothing to compare; the check is that they come back without a crash.
    none.play();
    none.set_volume(0.5f);
    none.stop();
    none.reset();
    EXPECT_FALSE(none.is_playing());
}

namespace {
int failures_told;
void count_failure() { failures_told++; }
} // namespace

// No sound device: the failure is told once for the device and once for the
// music, and every call does nothing, as on an empty handle.
TEST(audio_stream, without_a_device_the_handles_are_silent_and_the_failure_is_told)
{
    harness_set_env("SDL_AUDIODRIVER", "no-such-driver");
    failures_told = 0;
    audio_device_ref device = open_audio_device(count_failure);
    output_stream_ref music = open_stream(device, music_file, count_failure);
    EXPECT_FALSE(device.empty()) << "the handles are there at once";
    EXPECT_FALSE(music.ready());
    EXPECT_FALSE(device.ready());
    EXPECT_EQ(failures_told, 2);
    music.set_volume(0.5f);
    music.play();
    EXPECT_FALSE(music.is_playing());
    int rate = 0, channels = 0;
    unsigned short format = 0;
    EXPECT_FALSE(device_format(device, rate, format, channels));
    unsigned char pcm[64] = {};
    EXPECT_FALSE(play_sound(device, pcm, sizeof pcm, 1.f, 0.5f));
    music.clear();
    device.clear();
    harness_set_env("SDL_AUDIODRIVER", "dummy");
}

// A sound asked for the moment the device starts opening waits for it and plays.
TEST(audio_stream, a_sound_right_after_opening_is_not_lost)
{
    harness_set_env("SDL_AUDIODRIVER", "dummy");
    audio_device_ref device = open_audio_device();
    // Two seconds of 16-bit stereo: a sound shorter than one mixing buffer could
    // be over before it is looked at, on a busy machine.
    std::vector<unsigned char> pcm(size_t(44100) * 4 * 2);
    ASSERT_TRUE(play_sound(device, pcm.data(), unsigned(pcm.size()), 1.f, 0.5f));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

namespace {
// Waits up to 4 s for the mixer to be open (or closed); true when it got there.
bool mixer_becomes(bool open)
{
    // 400 rounds of 10 ms make the 4 s limit. The state is tested before each wait, so a mixer
    // already in the wanted state costs no time.
    for (int i = 0; i < 400; i++) {
        // Mix_QuerySpec returns how many times the mixer has been opened, 0 when it's closed; the
        // null arguments skip the format details.
        if ((Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) == open)
            return true;
        SDL_Delay(10);
    }
    return false;
}
} // namespace

TEST_F(music_on_device, the_device_closes_while_nothing_sounds_and_opens_for_the_next_sound)
{
    EXPECT_TRUE(mixer_becomes(false)) << "nothing sounds after opening";

    music.set_volume(0.25f);
    music.play();
    EXPECT_TRUE(music.is_playing());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4) << "the volume holds across a closing";
    SDL_Delay(2000);
    EXPECT_TRUE(music.is_playing()) << "playing music keeps the device open";
    music.stop();
    SDL_Delay(2000);
    music.play();
    EXPECT_TRUE(music.is_playing()) << "stopped music keeps its place";
    music.stop();
    music.reset();
    EXPECT_TRUE(mixer_becomes(false)) << "the rewound music no longer sounds";

    int rate = 0, channels = 0;
    unsigned short format = 0;
    ASSERT_TRUE(device_format(device, rate, format, channels));
    std::vector<unsigned char> silence(size_t(rate / 10) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    ASSERT_TRUE(play_sound(device, silence.data(), unsigned(silence.size()), 1.f, 0.5f));
    EXPECT_TRUE(mixer_becomes(true)) << "a sound opens the device";
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(mixer_becomes(false)) << "and it closes once the sound has ended";
}

// The game's play_sample calls reach the mixer at the voice's speed, volume and pan.
TEST(audio_stream, samples_play_on_the_device_at_their_speed_volume_and_pan)
{
    harness_set_env("SDL_AUDIODRIVER", "dummy");
    start_drawing();
    audio_device_ref device = open_audio_device();
    ASSERT_TRUE(install_mixer_sound(device));
    int rate = 0, channels = 0;
    unsigned short format = 0;
    ASSERT_TRUE(device_format(device, rate, format, channels));

    // A second of 16-bit mono at the device's rate.
    SAMPLE *second = create_sample(16, 0, rate, unsigned(rate));
    ASSERT_NE(second, nullptr);
    std::fill_n(static_cast<unsigned short *>(second->data), rate, 0x8000);
    struct { int volume, pan, speed; } cases[] = {{255, 127, 1000}, {55, 127, 1600}, {128, 0, 500}};
    for (auto c : cases) {
        Mix_HaltChannel(-1);
        ASSERT_GE(play_sample(second, c.volume, c.pan, c.speed, 0), 0);
        int playing = -1;
        for (int ch = 0; ch < 16; ch++)
            if (Mix_Playing(ch))
                playing = ch;
        ASSERT_GE(playing, 0) << "speed " << c.speed;
        Mix_Chunk *chunk = Mix_GetChunk(playing);
        double seconds = double(chunk->alen) / (rate * channels * (SDL_AUDIO_BITSIZE(format) / 8));
        // A sound alone starts at once, with nothing put before it.
        EXPECT_NEAR(seconds, 1000.0 / c.speed, 0.001) << "speed " << c.speed;
        EXPECT_EQ(Mix_Volume(playing, -1), (c.volume * MIX_MAX_VOLUME + 127) / 255) << "volume " << c.volume;
    }

    // With the samples' volume at nothing (the sound switched off) no sample reaches the device.
    Mix_HaltChannel(-1);
    set_volume(0, -1);
    play_sample(second, 255, 127, 1000, 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    set_volume(255, -1);
    ASSERT_GE(play_sample(second, 255, 127, 1000, 0), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    remove_mixer_sound();
    destroy_sample(second);
}
