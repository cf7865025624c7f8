// Start-up and shutdown: the samples, the music, Allegro with its window, input,
// sound and timer, and every bitmap and font of the game state.
#include "app/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include <loadpng.h>
#include "core/input.h"
#include "core/settings.h"
#include "pictures/pictures.h"
#include "platform/platform.h"

static const char click_path[] = "muz/take.wav";
static const char tile_path[] = "muz/snd1.wav";
static const char bonus_path[] = "muz/bonus.wav";
static const char home_path[] = "muz/home.wav";
static const char music_path[] = "muz/Grajkowie - Karol Dyl - Hop Hop Hula.ogg";

// Sample rates a sound card can play: anything else is a damaged header.
enum { lowest_rate = 1000, highest_rate = 192000 };

// Allegro's own WAV loader cannot run before the library is started, and the
// samples are loaded first of all, so the game reads its PCM WAV files itself.
static SAMPLE *read_wav_sample(const char *path)
{
    std::vector<unsigned char> data;
    if (!read_whole_file(path, largest_sound_file, data))
        return nullptr;

    auto u16 = [&](size_t at) { return unsigned(data[at] | data[at + 1] << 8); };
    auto u32 = [&](size_t at) { return unsigned(u16(at) | u16(at + 2) << 16); };
    if (data.size() < 12 || std::memcmp(&data[0], "RIFF", 4) || std::memcmp(&data[8], "WAVE", 4))
        return nullptr;

    unsigned channels = 0, rate = 0, bits = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        unsigned size = u32(at + 4);
        size_t body = at + 8;
        if (size > data.size() - body)
            return nullptr;
        if (!std::memcmp(&data[at], "fmt ", 4) && size >= 16) {
            if (u16(body) != 1) // PCM only
                return nullptr;
            channels = u16(body + 2);
            rate = u32(body + 4);
            bits = u16(body + 14);
        } else if (!std::memcmp(&data[at], "data", 4)) {
            if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < lowest_rate ||
                rate > highest_rate)
                return nullptr;
            // An empty sample would have the mixer play whatever lies past it.
            unsigned frames = size / (channels * bits / 8);
            if (frames == 0)
                return nullptr;
            SAMPLE *s = create_sample(bits, channels == 2, rate, frames);
            if (!s)
                return nullptr;
            unsigned values = frames * channels;
            if (bits == 8) {
                std::memcpy(s->data, &data[body], values);
            } else {
                // Allegro keeps 16-bit samples unsigned.
                unsigned short *out = static_cast<unsigned short *>(s->data);
                for (unsigned i = 0; i < values; i++)
                    out[i] = static_cast<unsigned short>(u16(body + 2 * i) ^ 0x8000);
            }
            return s;
        }
        at = body + size + (size & 1);
    }
    return nullptr;
}

void load_samples()
{
    game.resources.snd_click = read_wav_sample(click_path);
    game.resources.snd_tile = read_wav_sample(tile_path);
    game.resources.snd_bonus = read_wav_sample(bonus_path);
    game.resources.snd_home = read_wav_sample(home_path);
}

static void tell_no_sound_device()
{
    std::fprintf(stderr, "zamianka: no sound device, sounds are off\n");
}

static void tell_no_music()
{
    std::fprintf(stderr, "zamianka: no music (no audio device, or %s missing); playing without it\n", music_path);
}

void open_music()
{
    // Both open in the background, so the menu is on the screen without waiting
    // for the sound server; a sound played before they are ready waits for them.
    // The handles are members of the game state, music after the device, so at
    // process end the music is released first and the device second.
    game.resources.audio_device = open_audio_device(tell_no_sound_device);
    // SDL_mixer opens the tune itself: a pipe or a device in its place would
    // hold its reading for ever, and a huge file keep it busy.
    if (is_plain_file_within(music_path, largest_music_file))
        game.resources.music = open_stream(game.resources.audio_device, game_file(music_path).c_str(), tell_no_music);
    else
        tell_no_music();
}

void on_timer_tick()
{
    game.pace.tick_count.fetch_add(1);
}

void destroy_game_resources()
{
    BITMAP **bitmaps[] = {&game.resources.picture, &game.resources.buffer, &game.resources.board_snapshot, &game.resources.tile_buffer,
                          &game.resources.thumb_sheet, &game.resources.cursor_image, &game.resources.menu_image, &game.resources.players_image};
    for (BITMAP **b : bitmaps) {
        if (*b)
            destroy_bitmap(*b);
        *b = nullptr;
    }
    for (FONT **f : {&game.resources.font_large, &game.resources.font_small}) {
        if (*f)
            destroy_font(*f);
        *f = nullptr;
    }
    for (SAMPLE **s : {&game.resources.snd_click, &game.resources.snd_tile, &game.resources.snd_bonus, &game.resources.snd_home}) {
        if (*s)
            destroy_sample(*s);
        *s = nullptr;
    }
}

// What the game opened besides the music and its device, which go at process end.
static void close_drawing_and_window()
{
    destroy_game_resources();
    remove_mixer_sound();
    // SDL starts and stops its parts one at a time: the sound's opening must
    // be over before the window's part stops.
    game.resources.audio_device.ready();
    close_window();
    allegro_exit();
}

// Everything the game opened, the music and the device last.
static void close_everything()
{
    close_drawing_and_window();
    game.resources.music.clear();
    game.resources.audio_device.clear();
}

void fail_and_exit(const char *message)
{
    close_everything();
    std::fprintf(stderr, "zamianka: %s\n", message);
    // Started from the desktop, the player sees no error stream.
    keep_failure_log(message);
    show_failure(message);
    end_program(1);
}

void close_and_exit(int status)
{
    close_everything();
    end_program(status);
}

static void fail_on_file(const char *name)
{
    std::string message = "cannot load " + game_file(name);
    std::string start;
    if (read_file_start(name, 1, start))
        message += " (the file is damaged)";
    else if (player_folder() == data_folder())
        message += " (run the game from its folder, beside grafika/ and muz/)";
    else
        message += " (it is neither in " + player_folder() + " nor in " + data_folder() + ")";
    fail_and_exit(message.c_str());
}

// Allegro's PCX reader trusts the header's size and reads on past the end of the
// data, so a damaged font sheet crashes it or loads as garbage: the sheet must be
// an 8-bit picture of a sane size whose run-length data fills every line before
// the 256-colour palette at the end of the file.
static bool pcx_is_whole(const char *path)
{
    std::vector<unsigned char> d;
    if (!read_whole_file(path, largest_interface_file, d))
        return false;

    const size_t header = 128, palette = 769;
    if (d.size() < header + palette || d[0] != 10 || d[2] != 1 || d[3] != 8 || d[65] != 1)
        return false;
    auto u16 = [&](size_t at) { return long(d[at] | d[at + 1] << 8); };
    long width = u16(8) - u16(4) + 1, height = u16(10) - u16(6) + 1, line = u16(66);
    // A line holds the width, rounded up to an even number of bytes at most: a
    // header whose size is damaged while its line length is not (a last column
    // of 0 makes a sheet one pixel wide) would load as a sliver that the font
    // grabber, looking at the pixel right of and below each one, reads past.
    if (width < 2 || height < 2 || width > 8192 || height > 8192 || line < width || line > width + 1)
        return false;
    size_t end = d.size() - palette;
    if (d[end] != 12)
        return false;
    long needed = line * height, got = 0;
    for (size_t p = header; got < needed; p++) {
        if (p >= end)
            return false;
        if (d[p] >= 0xC0) {
            if (++p >= end)
                return false;
            got += d[p - 1] & 0x3F;
        } else {
            got++;
        }
    }
    return true;
}

// loadpng sizes its buffers from the header in ints, so a header claiming a
// huge picture overflows them, and it leaks what it made of a file that breaks
// off: the size is checked from the header and the file decoded whole first.
static BITMAP *load_checked_png(const char *name)
{
    std::vector<unsigned char> d;
    unsigned w, h;
    if (!read_whole_file(name, largest_interface_file, d) || !png_header_size(d, w, h) || w < 1 || h < 1 ||
        w > 4096 || h > 4096 || !png_decodes_whole(d))
        return nullptr;
    return load_memory_png(d.data(), int(d.size()), default_palette);
}

static BITMAP *make_bitmap(int w, int h)
{
    BITMAP *b = create_bitmap(w, h);
    if (!b)
        fail_and_exit("out of memory for the game's bitmaps");
    return b;
}

void create_game_resources()
{
    game.resources.buffer = make_bitmap(screen_w, screen_h);
    game.resources.picture = make_bitmap(screen_w, screen_h);
    game.resources.board_snapshot = make_bitmap(screen_w, screen_h);
    clear_to_color(game.resources.buffer, round_background);
    game.resources.tile_buffer = make_bitmap(largest_tile, largest_tile);
    game.resources.thumb_sheet = make_bitmap(screen_w, screen_h);
    clear_to_color(game.resources.thumb_sheet, 0);

    static const char large_path[] = "grafika/arialbd16.pcx";
    static const char small_path[] = "grafika/arialbd14.pcx";
    static const char cursor_path[] = "grafika/kursor.png";
    static const char menu_path[] = "grafika/menu2.png";
    static const char players_path[] = "grafika/gracze.png";
    if (!pcx_is_whole(large_path) || !(game.resources.font_large = load_font(game_file(large_path).c_str(), default_palette, nullptr)))
        fail_on_file(large_path);
    if (!pcx_is_whole(small_path) || !(game.resources.font_small = load_font(game_file(small_path).c_str(), default_palette, nullptr)))
        fail_on_file(small_path);
    if (!(game.resources.cursor_image = load_checked_png(cursor_path)))
        fail_on_file(cursor_path);
    if (!(game.resources.menu_image = load_checked_png(menu_path)))
        fail_on_file(menu_path);
    if (!(game.resources.players_image = load_checked_png(players_path)) ||
        game.resources.players_image->w < max_players * player_animal_side || game.resources.players_image->h < player_animal_side)
        fail_on_file(players_path);
}

void init_graphics()
{
    // The samples were read before main; a missing one stops the game here,
    // before anything else is opened.
    const char *sample_paths[] = {click_path, tile_path, bonus_path, home_path};
    SAMPLE *samples[] = {game.resources.snd_click, game.resources.snd_tile, game.resources.snd_bonus, game.resources.snd_home};
    for (int i = 0; i < 4; i++)
        if (!samples[i])
            fail_on_file(sample_paths[i]);

    // Allegro draws into memory; the window, input, tick and sound are SDL's.
    start_drawing();
    // The window can do without its icon: a damaged one is only told of.
    static const char icon_path[] = "grafika/ikona.png";
    BITMAP *icon = load_checked_png(icon_path);
    if (!icon)
        std::fprintf(stderr, "zamianka: cannot load %s; the window has no icon\n", game_file(icon_path).c_str());
    std::string reason;
    bool opened = open_window(game.resources.window_scale, icon, reason);
    if (icon)
        destroy_bitmap(icon);
    if (!opened)
        fail_and_exit(reason.c_str());
    // After the window: SDL starts its parts one at a time. Without a sound
    // device the game plays silently, as the samples' driver finds no device.
    open_music();
    install_mixer_sound(game.resources.audio_device);
    install_tick(on_timer_tick, ticks_per_second);
    set_volume(255, 255);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    create_game_resources();
    // The sound as the player left it; M switches it at any moment.
    load_settings();
    set_key_handler(KEY_M, toggle_sound);
}

void release_resources()
{
    play_click_once();
    close_drawing_and_window();
}
