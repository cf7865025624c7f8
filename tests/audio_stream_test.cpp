// The music layer over SDL2_mixer, on SDL's dummy output.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "audio/audio_stream.h"

namespace {
const char music_file[] = "muz/Grajkowie - Karol Dyl - Hop Hop Hula.ogg";
}

TEST(audio_stream, plays_stops_rewinds_and_sets_the_volume)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio_device_ref device = open_audio_device();
    ASSERT_FALSE(device.empty());
    output_stream_ref music = open_stream(device, music_file);
    ASSERT_FALSE(music.empty());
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

    // The stream keeps the device open while it lives.
    device.clear();
    EXPECT_TRUE(music.is_playing());
    music.clear();
}

TEST(audio_stream, tells_the_format_from_the_content_and_refuses_what_is_not_music)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "zamianka-audio-test";
    fs::create_directories(dir);
    fs::copy_file(music_file, dir / "renamed.wav", fs::copy_options::overwrite_existing);
    std::FILE *junk = std::fopen((dir / "junk.ogg").c_str(), "wb");
    std::fputs("this is not music at all", junk);
    std::fclose(junk);

    audio_device_ref device = open_audio_device();
    ASSERT_FALSE(device.empty());
    EXPECT_FALSE(open_stream(device, (dir / "renamed.wav").c_str()).empty());
    EXPECT_TRUE(open_stream(device, (dir / "junk.ogg").c_str()).empty());
    EXPECT_TRUE(open_stream(device, (dir / "missing.ogg").c_str()).empty());
    fs::remove_all(dir);
}

TEST(audio_stream, an_empty_handle_skips_every_call)
{
    output_stream_ref none = open_stream(audio_device_ref(), music_file);
    EXPECT_TRUE(none.empty());
    none.play();
    none.set_volume(0.5f);
    none.stop();
    none.reset();
    EXPECT_FALSE(none.is_playing());
}
