// The players' folders: counted at start-up, the files of the time before
// players moved into the first one's, and the switch from one to another.
#include "core/players.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "core/files.h"
#include "core/game_state.h"
#include "core/present.h"
#include "core/settings.h"
#include "facts/facts.h"

static std::string folder_of(int n)
{
    return "gracz" + std::to_string(n);
}

// Another player's files are read from nothing: what their missing or damaged
// files leave is what a first start leaves.
static std::string playing_folder; // the own folder in use, "" for the player's folder itself

static bool use_folder_of(int n, bool make)
{
    std::string reason, ignored;
    if (set_own_folder(folder_of(n), reason) && (!make || make_own_folder(reason))) {
        playing_folder = folder_of(n);
        std::fill(std::begin(game.course.progress), std::end(game.course.progress), 0);
        // Whether their data.txt can be read is found when it is read.
        game.course.progress_unreadable = 0;
        return true;
    }
    set_own_folder(playing_folder, ignored);
    std::fprintf(stderr, "zamianka: cannot use the folder of player %d: %s\n", n, reason.c_str());
    return false;
}

void start_players()
{
    game.players.player_count = 1;
    while (game.players.player_count < max_players && player_subfolder_exists(folder_of(game.players.player_count + 1)))
        game.players.player_count++;
    game.players.player_no = 1;
    std::string reason;
    if (use_folder_of(1, false) && move_shared_own_files(reason))
        return;
    // The files stay where they lie, and are played from there as before.
    if (!reason.empty())
        std::fprintf(stderr, "zamianka: cannot move the progress into the first player's folder: %s\n", reason.c_str());
    playing_folder.clear();
    set_own_folder("", reason);
    game.players.players_unready = 1;
}

void tell_players_not_ready()
{
    show_note(player_not_added_note, screen_w / 2, 3, 4000);
    game.players.players_unready = 0;
}

bool switch_player(int n)
{
    if (n == game.players.player_no)
        return true;
    if (!use_folder_of(n, false)) {
        tell_players_not_ready();
        return false;
    }
    game.players.player_no = n;
    load_settings();
    return true;
}

bool add_player()
{
    if (game.players.player_count >= max_players)
        return false;
    int n = game.players.player_count + 1;
    // The new player's folder is what counts them.
    if (!use_folder_of(n, true)) {
        tell_players_not_ready();
        return false;
    }
    game.players.player_count = n;
    game.players.player_no = n;
    load_settings();
    return true;
}
