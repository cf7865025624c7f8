// Hostile files: pictures that are cut short, corrupt, not JPEG at all, huge or
// tiny are played on (the stand-in when they cannot be read); start-up files
// that are missing or damaged stop the game with a message naming them. Run
// under the address and undefined-behaviour sanitizers in the sanitizer build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <functional>

#include <jpgalleg.h>
#include <loadpng.h>

#include "app/startup.h"
#include "autoplay.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "harness.h"
#include "picture_files.h"
#include "pictures/pictures.h"

namespace {

namespace fs = std::filesystem;
using bytes = byte_string;

// The file's content replaced, and a link or folder in its place replaced by a file.
void replace_file_with(const fs::path &path, const bytes &data)
{
    fs::remove_all(path);
    write_bytes(path.string(), data);
}

bytes text(const std::string &s) { return bytes(s.begin(), s.end()); }

bytes cut(const bytes &b, size_t n) { return bytes(b.begin(), b.begin() + std::min(n, b.size())); }

// Offset of the first marker `m` (0xFF m) in a JPEG.
size_t marker_at(const bytes &jpg, unsigned char m)
{
    for (size_t i = 2; i + 1 < jpg.size(); i++)
        if (jpg[i] == 0xFF && jpg[i + 1] == m)
            return i;
    return 0;
}

bytes jpg_of(int w, int h)
{
    BITMAP *b = create_bitmap(w, h);
    clear_to_color(b, makecol(200, 0, 0));
    for (int y = 0; y < h; y += 16)
        hline(b, 0, y, w - 1, makecol(0, 0, 200));
    save_jpg_ex("made.jpg", b, default_palette, 90, JPG_SAMPLING_411, nullptr);
    destroy_bitmap(b);
    bytes data = read_bytes("made.jpg");
    fs::remove("made.jpg");
    return data;
}

enum picture_outcome { shown, stand_in, either };

struct picture_case {
    std::string name;
    bytes data;
    picture_outcome outcome; // stand_in: unreadable, the round is played on the stand-in naming the file
};

// The first Huffman table segment after `from`: its offset, or 0.
size_t huffman_tables_after(const bytes &jpg, size_t from)
{
    for (size_t i = from; i + 4 < jpg.size(); i++)
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC4)
            return i;
    return 0;
}

std::vector<picture_case> hostile_pictures()
{
    bytes good = read_bytes("bajki/b1.jpg");
    size_t sof = marker_at(good, 0xC0), dht = marker_at(good, 0xC4), sos = marker_at(good, 0xDA);
    std::vector<picture_case> cases = {
        {"empty", {}, stand_in},
        {"text", text("this is no picture\n"), stand_in},
        {"start of image only", {0xFF, 0xD8}, stand_in},
        {"cut in the tables", cut(good, dht + 9), stand_in},
        {"cut in the start of scan", cut(good, sos + 5), stand_in},
        {"cut just after the start of scan", cut(good, sos + 14), stand_in},
        {"cut halfway through the image data", cut(good, good.size() / 2), stand_in},
        {"no end of image", cut(good, good.size() - 2), shown},
        {"huge", jpg_of(3200, 2400), shown},
        {"tiny", jpg_of(1, 1), shown},
        {"one line", jpg_of(1200, 1), shown},
    };
    BITMAP *square = create_bitmap(64, 64);
    clear_to_color(square, makecol(10, 200, 30));
    save_png("made.png", square, nullptr);
    destroy_bitmap(square);
    cases.push_back({"a PNG", read_bytes("made.png"), shown});
    fs::remove("made.png");

    // The frame header's size fields: zero, and the largest a JPEG can state.
    for (auto [name, hi, lo] : {std::tuple{"zero width", 0, 0}, std::tuple{"65535 wide", 0xFF, 0xFF}}) {
        bytes b = good;
        b[sof + 7] = hi;
        b[sof + 8] = lo;
        cases.push_back({name, b, stand_in});
    }
    {
        bytes b = good;
        b[sof + 5] = 0xFF; // 65535 lines
        b[sof + 6] = 0xFF;
        cases.push_back({"65535 lines", b, stand_in});
        b[sof + 7] = 0xFF;
        b[sof + 8] = 0xFF;
        cases.push_back({"65535 x 65535", b, stand_in});
    }
    {
        bytes b = good;
        b[sof + 9] = 7; // components
        cases.push_back({"seven components", b, stand_in});
    }
    {
        bytes b = good;
        for (size_t i = dht + 5; i < dht + 21; i++) // code counts of the first Huffman table
            b[i] = 0xFF;
        cases.push_back({"Huffman counts overflowing", b, stand_in});
    }
    {
        bytes b = good;
        b[dht + 4] ^= 0x10; // the first table's class: its scan names a table never defined
        cases.push_back({"scan naming a Huffman table never defined", b, either});
    }
    // Valid files that other decoders read: non-interleaved scans, and no APP0 segment.
    rgb_pixels photo = sample_photo(320, 240);
    jpeg_layout non_interleaved, progressive;
    non_interleaved.non_interleaved = true;
    progressive.progressive = true;
    cases.push_back({"non-interleaved baseline", encode_jpeg(photo, non_interleaved), shown});
    {
        bytes b = encode_jpeg(photo, jpeg_layout{});
        size_t app0 = marker_at(b, 0xE0);
        b.erase(b.begin() + app0, b.begin() + app0 + 2 + (b[app0 + 2] << 8 | b[app0 + 3]));
        cases.push_back({"no APP0 segment", b, shown});
    }
    {
        // A progressive file whose later Huffman tables have impossible counts.
        bytes b = encode_jpeg(photo, progressive);
        size_t later = huffman_tables_after(b, marker_at(b, 0xDA) + 2);
        for (size_t i = later + 5; later && i < later + 21; i++)
            b[i] = 0xFF;
        cases.push_back({"progressive, later Huffman counts overflowing", b, stand_in});
    }
    // Noise: in the image data, and over the whole header.
    std::mt19937 random(8);
    for (int k = 0; k < 3; k++) {
        bytes b = good;
        for (int i = 0; i < 200; i++)
            b[sos + 20 + random() % (good.size() - sos - 40)] = random();
        cases.push_back({"noise in the image data " + std::to_string(k), b, stand_in});
    }
    for (int k = 0; k < 40; k++) {
        bytes b = good;
        for (int i = 0; i < 4; i++)
            b[2 + random() % (sos + 12)] = random();
        cases.push_back({"noise in the header " + std::to_string(k), b, either});
    }
    return cases;
}

} // namespace

// Every hostile picture loads into an 800 x 600 picture; the unreadable ones are
// named on stderr. A few of them are then played as whole rounds.
TEST(hostile_pictures, are_played_on_or_replaced_by_the_stand_in)
{
    harness_enter_temp_dir();
    harness_own_data_folder("bajki", true);
    harness_load_game();
    std::vector<picture_case> cases = hostile_pictures();
    for (const picture_case &c : cases) {
        SCOPED_TRACE(c.name);
        replace_file_with("bajki/b2.jpg", c.data);
        testing::internal::CaptureStderr();
        load_picture("bajki/b2.jpg");
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_NE(game.resources.picture, nullptr);
        EXPECT_EQ(game.resources.picture->w, screen_w);
        EXPECT_EQ(game.resources.picture->h, screen_h);
        EXPECT_EQ(bitmap_color_depth(game.resources.picture), 16);
        if (c.outcome != either) {
            EXPECT_EQ(err.find("bajki/b2.jpg") != std::string::npos, c.outcome == stand_in) << err;
        }
    }
    harness_unload_game();

    // Whole rounds on a folder in place of the file, on a text file, and on pictures cut short.
    fs::remove("bajki/b2.jpg");
    fs::create_directory("bajki/b2.jpg");
    replace_file_with("bajki/b3.jpg", text("GIF89a"));
    replace_file_with("bajki/b4.jpg", cut(read_bytes("bajki/b1.jpg"), 700));
    replace_file_with("bajki/b5.jpg", jpg_of(2, 3));
    replace_file_with("data.txt", text("2\n0\n0\n0\n0\n"));
    autoplay_start(1);
    for (int n = 2; n <= 5; n++) {
        SCOPED_TRACE(n);
        ASSERT_EQ(game.course.picture_no, n);
        testing::internal::CaptureStderr();
        autoplay_round();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.round.placed_count, 0) << "the round was not finished";
        EXPECT_EQ(err.find("b" + std::to_string(n) + ".jpg") != std::string::npos, n != 5) << err;
    }
    EXPECT_EQ(read_bytes("data.txt"), text("6\n0\n0\n0\n0\n"));
    autoplay_stop();
    harness_leave_temp_dir();
}

// A corpus of damaged pictures, made the same way on every run from small files
// of each kind the loader reads: every one loads as an 800 x 600 picture, read
// or replaced by the stand-in. The sanitizer build checks that none of them
// reads or writes out of bounds, leaks or overflows.
TEST(hostile_pictures, a_corpus_of_damaged_files_never_harms_the_loader)
{
    harness_start();
    harness_enter_temp_dir();
    std::vector<bytes> seeds = photo_of_every_kind(sample_photo(96, 72));
    seeds.push_back(read_bytes("bajki/b1.jpg"));
    unsigned long long random = 13;
    int read = 0, files = 0;
    for (const bytes &seed : seeds)
        for (int k = 0; k < 60; k++, files++) {
            SCOPED_TRACE("seed " + std::to_string(&seed - seeds.data()) + ", damage " + std::to_string(k));
            replace_file_with("damaged.jpg", mutated(seed, random));
            testing::internal::CaptureStderr();
            load_picture("damaged.jpg");
            read += testing::internal::GetCapturedStderr().empty();
            ASSERT_EQ(game.resources.picture->w, screen_w);
            ASSERT_EQ(game.resources.picture->h, screen_h);
            ASSERT_EQ(bitmap_color_depth(game.resources.picture), 16);
        }
    std::printf("%d damaged files, %d of them read, the rest replaced by the stand-in\n", files, read);
    destroy_bitmap(game.resources.picture);
    game.resources.picture = nullptr;
    harness_leave_temp_dir();
}

// Files that cost far more than they hold, and files that are not files at all,
// in the place of a picture: each loads soon, within the memory of a real photo,
// as the stand-in, or as the photo when its bombs are chunks no reader needs.
// The sanitizer build checks the same for bounds and leaks.
TEST(hostile_pictures, bombs_and_special_files_cost_no_more_than_a_photo)
{
    harness_start();
    harness_enter_temp_dir();
    harness_own_data_folder("bajki", true);

    std::vector<std::pair<std::string, std::function<void()>>> cases;
    for (const auto &[name, data] : png_chunk_bombs()) {
        cases.push_back({name, [data = data] { replace_file_with("bajki/b2.jpg", data); }});
        // And damaged copies of each, their checksums mostly made right again.
        unsigned long long random = 29;
        for (int k = 0; k < 4; k++)
            cases.push_back({name + ", damaged " + std::to_string(k),
                             [data = mutated(data, random)] { replace_file_with("bajki/b2.jpg", data); }});
    }
    // Those this system cannot make are said and left out.
    using maker = const char *(*)(const char *);
    for (auto [name, make] : {std::pair<const char *, maker>{"a pipe no one writes to", harness_make_pipe},
                              {"a link to an endless device", harness_link_to_endless_device}}) {
        fs::remove_all("bajki/b2.jpg");
        if (const char *why_not = make("bajki/b2.jpg"))
            std::printf("%s: not tried, %s\n", name, why_not);
        else
            cases.push_back({name, [make = make] { fs::remove_all("bajki/b2.jpg"), make("bajki/b2.jpg"); }});
    }
    cases.push_back({"a folder", [] { fs::remove_all("bajki/b2.jpg"), fs::create_directory("bajki/b2.jpg"); }});
    cases.push_back({"a gigabyte of nothing", [] {
                         replace_file_with("bajki/b2.jpg", encode_jpeg(sample_photo(64, 48), jpeg_layout{}));
                         fs::resize_file("bajki/b2.jpg", size_t(1) << 30);
                     }});
    // What loading one of the game's own pictures costs, the same way, in a child
    // of this process as it is now. A real photo may take more, up to its size:
    // no file may take more than this over a small one.
    long photo = harness_peak_kb_of([] { return load_picture("bajki/b1.jpg"), true; });
    ASSERT_GT(photo, 0);
    const long allowed_kb = 64 << 10;
    for (const auto &[name, make] : cases) {
        SCOPED_TRACE(name);
        make();
        // A photo whose bombs are passed over shows; anything else is the stand-in.
        bool photo_inside = name.find("inflating") != std::string::npos || name.find("thousand") != std::string::npos;
        long peak = harness_peak_kb_of([photo_inside] {
            testing::internal::CaptureStderr();
            load_picture("bajki/b2.jpg");
            bool stand_in = testing::internal::GetCapturedStderr().find("bajki/b2.jpg") != std::string::npos;
            bool right = game.resources.picture->w == screen_w && (photo_inside || stand_in);
            destroy_bitmap(game.resources.picture);
            game.resources.picture = nullptr;
            return right;
        });
        EXPECT_GT(peak, 0) << "crashed, hung, leaked or showed a picture where there is none";
        EXPECT_LT(peak - photo, allowed_kb) << "peak " << peak << " kB, a photo " << photo << " kB";
    }
    fs::remove_all("bajki/b2.jpg");
    harness_leave_temp_dir();
}

namespace {

// Start-up as far as it goes headless, in a child process: the samples read
// before main, then init_graphics, which stops on a missing sample before it
// opens anything, and the bitmaps, fonts and images.
void start_up_here()
{
    load_samples();
    SAMPLE *loaded[] = {game.resources.snd_click, game.resources.snd_tile, game.resources.snd_bonus, game.resources.snd_home};
    for (int i = 0; i < 4; i++)
        if (!loaded[i])
            init_graphics();
    create_game_resources();
    std::exit(0);
}

} // namespace

TEST(hostile_start_up_files, each_damaged_file_stops_the_game_naming_it)
{
    harness_start();
    const char *files[] = {"muz/take.wav",          "muz/snd1.wav",          "muz/bonus.wav",
                           "muz/home.wav",          "grafika/arialbd16.pcx", "grafika/arialbd14.pcx", "grafika/kursor.png",
                           "grafika/menu2.png"};
    // One folder for all: each file is put back as it was before the next one's.
    harness_enter_temp_dir();
    harness_own_data_folder("grafika", false);
    harness_own_data_folder("muz", false);
    for (const char *file : files) {
        bytes good = read_bytes((fs::is_symlink(file) ? fs::read_symlink(file) : fs::path(file)).string());
        fs::remove(file);
        // In turn: missing, empty, garbage, cut to its header, cut in half, a header
        // that promises more than there is, and the right header over noise.
        std::vector<std::pair<std::string, bytes>> damages = {
            {"missing", {}},
            {"empty", bytes{}},
            {"garbage", text(std::string(3000, '\x5a'))},
            {"cut to 40 bytes", cut(good, 40)},
            {"cut in half", cut(good, good.size() / 2)},
            {"cut by one byte", cut(good, good.size() - 1)},
        };
        {
            bytes b = good;
            std::mt19937 random(3);
            for (size_t i = 12; i < b.size(); i++)
                b[i] = random();
            damages.push_back({"noise after 12 bytes", b});
        }
        // Headers whose sizes or rates are wrong while the file is whole.
        std::string kind = fs::path(file).extension().string();
        if (kind == ".png")
            for (auto [w, h] : {std::pair{65535u, 65535u}, {46341u, 46341u}, {65536u, 65537u}}) {
                bytes b = good;
                for (int k = 0; k < 4; k++) {
                    b[16 + k] = (unsigned char)(w >> (24 - 8 * k));
                    b[20 + k] = (unsigned char)(h >> (24 - 8 * k));
                }
                mend_png_checksums(b);
                damages.push_back({std::to_string(w) + " x " + std::to_string(h) + " in the header", b});
            }
        if (kind == ".pcx") {
            bytes b = good;
            b[8] = 0; // the last column's low byte
            damages.push_back({"last column 0", b});
        }
        if (kind == ".wav") {
            bytes b = good;
            ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
            for (int k = 40; k < 44; k++) // a data chunk of no frames
                b[k] = 0;
            damages.push_back({"no frames", b});
            b = good;
            for (int k = 24; k < 28; k++)
                b[k] = 0xFF;
            damages.push_back({"sample rate 0xFFFFFFFF", b});
        }
        {
            // The sizes in the header at their largest: the data chunk's, the
            // picture's last column and row, the image's width and height.
            size_t from = kind == ".wav" ? 40 : kind == ".pcx" ? 8 : 16;
            size_t to = kind == ".png" ? 24 : from + 4;
            bytes b = good;
            for (size_t i = from; i < to; i++)
                b[i] = 0xFF;
            damages.push_back({"sizes at their largest", b});
        }
        for (const auto &[how, data] : damages) {
            SCOPED_TRACE(std::string(file) + ": " + how);
            if (how != "missing")
                replace_file_with(file, data);
            EXPECT_EXIT(start_up_here(), ::testing::ExitedWithCode(1), file);
            fs::remove(file);
        }
        // Not files at all: found at once, never waited on or read for ever.
        struct special { const char *name; const char *(*make)(const char *); };
        const special specials[] = {
            {"a pipe", harness_make_pipe},
            {"a link to an endless device", harness_link_to_endless_device},
            {"a folder", [](const char *f) { return fs::create_directory(f), (const char *)nullptr; }},
        };
        for (const special &sp : specials) {
            SCOPED_TRACE(std::string(file) + ": " + sp.name);
            if (const char *why_not = sp.make(file)) {
                std::printf("%s: not tried, %s\n", sp.name, why_not);
                continue;
            }
            EXPECT_EXIT((harness_end_after(20), start_up_here()), ::testing::ExitedWithCode(1), file);
            fs::remove_all(file);
        }
        write_bytes(file, good);
    }
    harness_leave_temp_dir();
}
