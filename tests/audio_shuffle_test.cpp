// The shuffle's sound as the mixer sends it to the device, recorded by SDL's
// disk audio driver: the fast levels' ticks must not pile up into clipping.
#include <gtest/gtest.h>

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "board/board.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "harness.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// The samples of a recording of the disk driver: the device's own format, the
// mixer's 16-bit signed stereo.
std::vector<int16_t> read_recording(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char *>(samples.data()));
    return samples;
}

} // namespace

TEST(shuffle_sound, the_fast_levels_shuffle_stays_under_full_scale_as_mixed)
{
    fs::path dir = harness_make_temp_dir("shuffle-sound");
    for (int level : {3, 5}) {
        SCOPED_TRACE("level " + std::to_string(level));
        fs::path recording = dir / ("level" + std::to_string(level) + ".raw");
        harness_set_env("SDL_AUDIODRIVER", "disk");
        harness_set_env("SDL_DISKAUDIOFILE", recording.u8string().c_str());
        harness_load_game(); // opens the device on the disk driver
        ASSERT_TRUE(install_mixer_sound(game.resources.audio_device));
        game.grid.tile_size = level_table[level - 1].tile_size;
        game.grid.level = level;
        setup_grid();
        shuffle_board();
        // The last ticks sound out, then the device closes and its file is whole.
        sleep_ms(300);
        remove_mixer_sound();
        harness_unload_game();

        std::vector<int16_t> samples = read_recording(recording);
        ASSERT_GT(samples.size(), size_t(44100)) << "a second or more recorded";
        int peak = 0;
        long clipped = 0;
        for (int16_t s : samples) {
            peak = std::max(peak, std::abs(int(s)));
            clipped += s >= 32767 || s <= -32767;
        }
        EXPECT_GT(peak, 32768 / 100) << "the ticks are heard";
        EXPECT_EQ(clipped, 0);
        // 3 dB under full scale, as the loudest moment of the tune as played is.
        EXPECT_LT(peak, 32768 * 0.708) << "peak " << peak;
    }
    harness_remove_temp_dir(dir);
}
