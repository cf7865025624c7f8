// The data folder and the player's folder: where each read looks, where each
// write goes, and how the folders are found for a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "harness.h"

namespace fs = std::filesystem;

static void put(const fs::path &file, const std::string &text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

static std::string whole(const std::string &name)
{
    std::vector<unsigned char> data;
    if (!read_whole_file(name, 1 << 20, data))
        return "(unreadable)";
    return std::string(data.begin(), data.end());
}

// The environment variables find_game_folders reads, kept and put back.
struct kept_variable {
    const char *name;
    std::string value;
    bool was_set;
    explicit kept_variable(const char *n) : name(n), was_set(std::getenv(n) != nullptr)
    {
        if (was_set)
            value = std::getenv(n);
    }
    ~kept_variable() { harness_set_env(name, was_set ? value.c_str() : nullptr); }
};

class files : public testing::Test {
protected:
    void SetUp() override
    {
        root = harness_make_temp_dir("files");
        data = root / "data";
        // A player's name beyond ASCII is in the path of their folder.
        mine = root / fs::u8path("Łukasz") / "zamianka";
        fs::create_directories(data);
        fs::create_directories(mine);
        set_game_folders(data.u8string(), mine.u8string());
    }
    void TearDown() override
    {
        set_game_folders("", "");
        fs::current_path(home);
        harness_remove_temp_dir(root);
    }
    fs::path home = fs::current_path(), root, data, mine;
};

// Every read looks in the player's folder first; a link there that leads
// nowhere (one an earlier version made into a moved install) gives way to the
// data folder's file, while one that leads somewhere is read through (where
// the system lets a player make links without a privilege).
TEST_F(files, reads_take_the_players_file_first_and_the_data_folders_otherwise)
{
    put(data / "grafika/g1.jpg", "game's g1");
    put(data / "grafika/g2.jpg", "game's g2");
    put(data / "grafika/g3.jpg", "game's g3");
    put(data / "grafika/g4.jpg", "game's g4");
    put(mine / "grafika/g2.jpg", "player's g2");
    put(root / "photos/p.jpg", "linked photo");
    std::error_code no_links;
    fs::create_symlink(root / "gone/g3.jpg", mine / "grafika/g3.jpg", no_links);
    fs::create_symlink(root / "photos/p.jpg", mine / "grafika/g4.jpg", no_links);
    bool links = !no_links;
    put(mine / "data.txt", "3\n");

    struct row { const char *name; const char *read; fs::path from; };
    const row rows[] = {
        {"grafika/g1.jpg", "game's g1", data},
        {"grafika/g2.jpg", "player's g2", mine},
        {"grafika/g3.jpg", "game's g3", data},
        {"grafika/g4.jpg", links ? "linked photo" : "game's g4", links ? mine : data},
        {"data.txt", "3\n", mine},
        {"grafika/g5.jpg", "(unreadable)", data},
    };
    for (const row &r : rows) {
        EXPECT_EQ(whole(r.name), r.read) << r.name;
        EXPECT_EQ(fs::u8path(game_file(r.name)).lexically_normal(), (r.from / r.name).lexically_normal()) << r.name;
        std::string small, start;
        EXPECT_EQ(read_small_file(r.name, 100, small), r.read[0] != '(') << r.name;
        EXPECT_EQ(read_file_start(r.name, 100, start), r.read[0] != '(') << r.name;
        if (r.read[0] != '(') {
            EXPECT_EQ(small, r.read) << r.name;
            EXPECT_EQ(start, r.read) << r.name;
        }
    }
    // An absolute name is taken as it is.
    EXPECT_EQ(whole((root / "photos/p.jpg").u8string()), "linked photo");
    EXPECT_EQ(player_folder(), mine.u8string());
    EXPECT_EQ(data_folder(), data.u8string());
}

// Saves, removals and the clean-up of killed saves happen in the player's
// folder only: the data folder is never written.
TEST_F(files, writes_go_to_the_players_folder_only)
{
    put(data / "board.txt", "the data's own\n");
    put(data / "settings.txt", "mute 1\n");
    // A save replaces the file it saved before, byte for byte (no line ends
    // turned into CR LF): rename refuses to replace a file on Windows.
    ASSERT_TRUE(replace_file(progress_path, "4\n0\n0\n0\n0\n", 10));
    ASSERT_TRUE(replace_file(progress_path, "5\n0\n0\n0\n0\n", 10));
    EXPECT_EQ(whole((mine / "data.txt").u8string()), "5\n0\n0\n0\n0\n");
    EXPECT_EQ(fs::file_size(mine / "data.txt"), 10u);
    EXPECT_FALSE(fs::exists(data / "data.txt"));

    // The player's board.txt goes; the data folder's stays.
    put(mine / "board.txt", "mine\n");
    EXPECT_TRUE(remove_player_file(board_path));
    EXPECT_FALSE(fs::exists(mine / "board.txt"));
    EXPECT_TRUE(remove_player_file(board_path)) << "a file that is not there is gone";
    EXPECT_EQ(whole((data / "board.txt").u8string()), "the data's own\n");

    // A killed save's file of a process that is gone, untouched for two minutes.
    const char *leftover = "data.txt.2147483646.0.tmp";
    for (const fs::path &folder : {mine, data}) {
        put(folder / leftover, "half");
        fs::last_write_time(folder / leftover, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    remove_stale_temp_files();
    EXPECT_FALSE(fs::exists(mine / leftover));
    EXPECT_TRUE(fs::exists(data / leftover));
    std::vector<std::string> left;
    for (const auto &entry : fs::directory_iterator(mine))
        left.push_back(entry.path().filename().u8string());
    EXPECT_EQ(left, std::vector<std::string>{"data.txt"}) << "the save left its temporary file";
}

#ifndef _WIN32
// Where a run finds its folders: the working folder when it holds the game's
// data (the build folder, the tests); otherwise the data the installed command
// names, and the player's folder under the XDG data home, made on the way.
TEST_F(files, a_run_finds_its_folders_from_the_working_folder_or_the_environment)
{
    kept_variable xdg("XDG_DATA_HOME"), user_home("HOME"), installed("ZAMIANKA_DATA");
    std::string reason;
    fs::path copy = root / "copy";
    for (const char *folder : {"grafika", "bajki", "muz"})
        fs::create_directories(copy / folder);
    fs::current_path(copy);
    harness_set_env("ZAMIANKA_DATA", nullptr);
    ASSERT_TRUE(find_game_folders(reason)) << reason;
    EXPECT_EQ(player_folder(), copy.string());
    EXPECT_EQ(data_folder(), copy.string());

    struct row { const char *xdg, *home; bool found; std::string player, why; };
    const row rows[] = {
        {"/xdg data", "/home", true, "/xdg data/zamianka", ""},
        {"relative", "/home", true, "/home/.local/share/zamianka", ""},
        {"", "/home", true, "/home/.local/share/zamianka", ""},
        {nullptr, nullptr, false, "", "neither HOME nor XDG_DATA_HOME is set"},
        {"/file", "/home", false, "", "/file/zamianka exists but is not a folder"},
    };
    put(root / "file/zamianka", "");
    // In the data's own folder too: ZAMIANKA_DATA wins over the working folder.
    fs::current_path(copy);
    harness_set_env("ZAMIANKA_DATA", data.c_str());
    for (const row &r : rows) {
        auto under_root = [&](const char *v) { return v && v[0] == '/' ? root.string() + v : std::string(v ? v : ""); };
        harness_set_env("XDG_DATA_HOME", r.xdg ? under_root(r.xdg).c_str() : nullptr);
        harness_set_env("HOME", r.home ? under_root(r.home).c_str() : nullptr);
        reason.clear();
        set_game_folders("", "");
        EXPECT_EQ(find_game_folders(reason), r.found) << r.xdg;
        if (r.found) {
            EXPECT_EQ(player_folder(), root.string() + r.player) << r.xdg;
            EXPECT_TRUE(fs::is_directory(player_folder())) << r.xdg;
            EXPECT_EQ(data_folder(), data.string()) << r.xdg;
        } else {
            EXPECT_EQ(reason, r.why.empty() ? r.why : (r.why[0] == '/' ? root.string() + r.why : r.why)) << r.xdg;
        }
    }
}
#else
// On Windows the data is the program's own folder, whatever the working folder
// holds (a shortcut starts the game in its own folder), and the player's folder
// is made in %APPDATA%, also under a user name beyond the code page.
TEST_F(files, a_run_finds_its_folders_beside_the_program_and_in_appdata)
{
    kept_variable appdata("APPDATA"), installed("ZAMIANKA_DATA");
    harness_set_env("ZAMIANKA_DATA", nullptr);
    std::string reason;
    fs::path copy = root / "copy";
    for (const char *folder : {"grafika", "bajki", "muz"})
        fs::create_directories(copy / folder);
    fs::current_path(copy);

    fs::path roaming = root / fs::u8path("Łukasz") / "AppData" / "Roaming";
    harness_set_env("APPDATA", roaming.u8string().c_str());
    ASSERT_TRUE(find_game_folders(reason)) << reason;
    EXPECT_EQ(fs::u8path(player_folder()), roaming / "zamianka");
    EXPECT_TRUE(fs::is_directory(roaming / "zamianka"));
    EXPECT_TRUE(fs::exists(fs::u8path(data_folder()) / "files_test.exe")) << data_folder();

    // A save lands there, under the Polish name.
    ASSERT_TRUE(replace_file(progress_path, "2\n0\n0\n0\n0\n", 10));
    EXPECT_EQ(whole((roaming / "zamianka" / "data.txt").u8string()), "2\n0\n0\n0\n0\n");

    put(root / "file" / "zamianka", "");
    harness_set_env("APPDATA", (root / "file").u8string().c_str());
    EXPECT_FALSE(find_game_folders(reason));
    EXPECT_NE(reason.find("exists but is not a folder"), std::string::npos) << reason;
    harness_set_env("APPDATA", nullptr);
    EXPECT_FALSE(find_game_folders(reason));
    EXPECT_NE(reason.find("APPDATA"), std::string::npos) << reason;
}
#endif
