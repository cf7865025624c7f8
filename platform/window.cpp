// The window over SDL2: `screen` shown on the window's own surface, as large
// as fits and letterboxed, only what changed scaled and sent to the display; input
// events applied to Allegro's mouse and key variables one change at a time, the
// close button, exit signals and the tick.
#include "platform/platform.h"

#include <allegro.h>
#include <loadpng.h>
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "facts/facts.h"
#include "platform/picture_scaling.h"
#include "platform/system.h"
#include "platform/test_hooks.h"
#include "platform/window_manager.h"

static SDL_Window *window;
// The picture in the window surface's own pixel format, each part converted
// once as it changes, and scaled from there.
static SDL_Surface *frame;
// Where the picture lies on the window's surface (in pixels), the surface's
// size it was placed for, and where each of its pixels comes from.
static SDL_Rect picture_place;
static int placed_for_w, placed_for_h;
static scale_axis scale_across, scale_down;
// What the window shows, to tell whether `screen` has changed since.
static std::vector<unsigned short> shown;
static bool shown_valid;
// False on SDL's dummy and offscreen drivers, where no input ever comes from
// the window: what changes, changes behind the game's back (in the tests).
static bool input_from_window;
// Whether rest_ms leaves its sleep out (headless only).
static bool rests_skipped;
// When the window was last shown; a window nobody can see is shown ten times a
// second at most, as showing it in every wait would take most of the tests' time.
static Uint32 last_shown_ms;
static bool showing_due; // a change held back by that
static void show_rows();
// The window's place and size before full screen, and whether the window
// covers the display itself, where no window manager gives full screen.
static int windowed_x, windowed_y, windowed_w, windowed_h;
static bool covering_display;

static int close_requests;
static std::atomic<bool> exit_signalled{false};
static void (*exit_handler)();
static void (*session_end_handler)();

// The key that acts the moment it goes down, and what it does.
static int instant_key = -1;
static void (*instant_handler)();

// A picture laid over what the window shows until `until` (SDL ticks).
struct overlay_state {
    bool on = false;
    bool changed = false; // put on or replaced, not yet presented
    int x = 0, y = 0, w = 0, h = 0;
    Uint64 until = 0;
    std::vector<unsigned short> pixels;
};
static overlay_state overlay;

static int SDLCALL watch_instant_key(void *, SDL_Event *e);

static void (*tick_handler)();
static Uint64 tick_period; // in performance-counter units
static Uint64 next_tick;

void start_drawing()
{
    if (screen)
        return;
    install_allegro(SYSTEM_NONE, &errno, std::atexit);
    set_color_depth(16);
    // As on a 16-bit display; without a graphics driver makecol would give BGR.
    _rgb_r_shift_16 = 11;
    _rgb_g_shift_16 = 5;
    _rgb_b_shift_16 = 0;
    screen = create_bitmap(screen_w, screen_h);
    clear_to_color(screen, 0);
}

// An empty frame in the pixel format of the window's surface; null when SDL cannot make one.
static SDL_Surface *new_frame(const SDL_Surface *surface)
{
    SDL_Surface *made = SDL_CreateRGBSurfaceWithFormat(0, screen_w, screen_h, 0, surface->format->format);
    if (made)
        SDL_SetSurfaceBlendMode(made, SDL_BLENDMODE_NONE);
    return made;
}

// The picture as large as fits, centred on black.
static void place_picture(int w, int h)
{
    placed_for_w = w;
    placed_for_h = h;
    pixel_rect place = fit_picture(w, h);
    picture_place = SDL_Rect{place.x, place.y, place.w, place.h};
    scale_across = make_scale_axis(screen_w, place.w);
    scale_down = make_scale_axis(screen_h, place.h);
}

// The pointer at a point of the window (in its own units, as events give them)
// put on the 800 x 600 picture; beside the picture it lies beyond its edges.
static void pointer_to_picture(int wx, int wy)
{
    int ww = 0, wh = 0;
    if (window)
        SDL_GetWindowSize(window, &ww, &wh);
    if (ww <= 0 || wh <= 0 || picture_place.w <= 0 || picture_place.h <= 0) {
        mouse_x = wx;
        mouse_y = wy;
        return;
    }
    // Units and pixels differ on a high-density screen.
    mouse_x = picture_coordinate(wx, ww, placed_for_w, picture_place.x, picture_place.w, screen_w);
    mouse_y = picture_coordinate(wy, wh, placed_for_h, picture_place.y, picture_place.h, screen_h);
}

static void set_window_icon(BITMAP *icon)
{
    if (!icon)
        return;
    int depth = bitmap_color_depth(icon);
    // loadpng gives a picture with alpha as 32-bit ARGB, one without in the screen's 5-6-5.
    Uint32 format = depth == 32 ? SDL_PIXELFORMAT_ARGB8888 : depth == 16 ? SDL_PIXELFORMAT_RGB565 : 0;
    if (format && icon->h > 1) {
        SDL_Surface *s = SDL_CreateRGBSurfaceWithFormatFrom(icon->line[0], icon->w, icon->h, depth,
                                                            int(icon->line[1] - icon->line[0]), format);
        if (s) {
            SDL_SetWindowIcon(window, s);
            SDL_FreeSurface(s);
        }
    }
}

void request_exit()
{
    exit_signalled = true;
    // Wakes the game thread if it sleeps on input.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    }
}

void block_exit_signals()
{
    prepare_memory();
    take_exit_requests();
}

void set_exit_handler(void (*handler)())
{
    exit_handler = handler;
}

void set_session_end_handler(void (*keep)())
{
    session_end_handler = keep;
}

void end_session_now()
{
    exit_signalled = true;
    if (session_end_handler)
        session_end_handler();
}

static void run_exit_handler_if_signalled()
{
    if (exit_signalled && exit_handler) {
        exit_signalled = false;
        exit_handler();
    }
}

bool open_window(double scale, BITMAP *icon, std::string &reason)
{
    start_drawing();
    // Exit signals are the game's own; the window's close button is one request, not a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "zamianka");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!prepare_video(reason))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        reason = std::string("cannot open the display: ") + SDL_GetError();
        return false;
    }
    // When no display answers, SDL falls back on a driver that shows nothing:
    // the game would play on unseen. Those drivers are for when they are asked for.
    const char *driver = SDL_GetCurrentVideoDriver();
    bool headless = driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0);
    const char *driver_asked = std::getenv("SDL_VIDEODRIVER");
    if (headless && !(driver_asked && driver_asked[0])) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        const char *x = std::getenv("DISPLAY"), *wayland = std::getenv("WAYLAND_DISPLAY");
        reason = "cannot open the display";
        if (x && x[0])
            reason += std::string(" ") + x;
        if (wayland && wayland[0])
            reason += std::string(x && x[0] ? " nor the Wayland display " : " ") + wayland;
        reason += ": start the game on a desktop";
        return false;
    }
    watch_session_end();

    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Room for the window's title bar and borders.
    window_size size = opening_window_size(scale, usable.w, usable.h - 40);
    int w = size.w, h = size.h;
    if (size.reduced)
        std::fprintf(stderr, "zamianka: a window %g times 800 x 600 does not fit the desktop (%d x %d free): "
                     "it opens at %d x %d\n", scale, usable.w, usable.h - 40, w, h);
    // Centred on the screen; the window manager may place it otherwise.
    window = SDL_CreateWindow("zamianka", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    // Drawn in software where the display keeps a window surface of its own (X
    // and the headless drivers): a still 800 x 600 picture needs no GPU, and
    // without one OpenGL means a software rasteriser of 90 MB. Elsewhere
    // (Wayland, a console) SDL gives one through a texture. The environment's
    // SDL_FRAMEBUFFER_ACCELERATION still chooses otherwise.
    if (driver && (SDL_strcmp(driver, "x11") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
                   SDL_strcmp(driver, "offscreen") == 0))
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_Surface *surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (surface)
        frame = new_frame(surface);
    if (!frame) {
        reason = std::string("cannot open the game's window: ") + SDL_GetError();
        close_window();
        return false;
    }
    input_from_window = driver && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
    SDL_AddEventWatch(watch_instant_key, nullptr);
    SDL_StopTextInput();
    SDL_SetWindowMinimumSize(window, screen_w / 4, screen_h / 4);
    set_window_icon(icon);
    shown.assign(size_t(screen_w) * screen_h, 0);
    shown_valid = false;
    // Shown once it is whole: setting its limits on X moves a window back to
    // where it was opened.
    SDL_ShowWindow(window);
    present_screen();
    return true;
}

void close_window()
{
    if (frame)
        SDL_FreeSurface(frame);
    if (window)
        SDL_DestroyWindow(window);
    frame = nullptr;
    window = nullptr;
    covering_display = false;
    placed_for_w = placed_for_h = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_DelEventWatch(watch_instant_key, nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

// Converts the rectangles `changed` of what is shown into the frame, scales
// them onto the window's surface and sends them to the display; the whole
// surface, borders and all, when `whole` is set.
static void show_frame(SDL_Surface *surface, const std::vector<SDL_Rect> &changed, bool whole)
{
    int bytes = frame->format->BytesPerPixel;
    for (const SDL_Rect &r : changed)
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB565, &shown[size_t(r.y) * screen_w + size_t(r.x)], screen_w * 2,
                          frame->format->format, static_cast<Uint8 *>(frame->pixels) + r.y * frame->pitch + r.x * bytes,
                          frame->pitch);
    if (whole)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    std::vector<SDL_Rect> sent;
    if (frame->format->BytesPerPixel == 4 && surface->format->BytesPerPixel == 4 && SDL_LockSurface(surface) == 0) {
        const uint32_t *from = static_cast<const uint32_t *>(frame->pixels);
        uint32_t *to = reinterpret_cast<uint32_t *>(static_cast<Uint8 *>(surface->pixels) +
                                                    picture_place.y * surface->pitch) + picture_place.x;
        for (const SDL_Rect &r : changed) {
            pixel_rect part = shown_rect(scale_across, scale_down, pixel_rect{r.x, r.y, r.w, r.h});
            scale_pixels(from, frame->pitch / 4, to, surface->pitch / 4, scale_across, scale_down, part);
            sent.push_back(SDL_Rect{picture_place.x + part.x, picture_place.y + part.y, part.w, part.h});
        }
        SDL_UnlockSurface(surface);
    } else {
        // Pixels of another size, seldom seen: the whole picture stretched, every time.
        SDL_Rect to = picture_place;
        SDL_BlitScaled(frame, nullptr, surface, &to);
        sent.push_back(picture_place);
    }
    if (whole)
        SDL_UpdateWindowSurface(window);
    else
        SDL_UpdateWindowSurfaceRects(window, sent.data(), int(sent.size()));
}

// Milliseconds until the overlay goes, -1 without one.
static int overlay_ms_left()
{
    if (!overlay.on)
        return -1;
    Uint64 now = SDL_GetTicks64();
    return now >= overlay.until ? 0 : int(overlay.until - now);
}

void show_overlay(BITMAP *image, int x, int y, int ms)
{
    overlay = overlay_state{};
    if (!image || bitmap_color_depth(image) != 16)
        return;
    // Kept within the picture.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + image->w, int(screen_w)), y1 = std::min(y + image->h, int(screen_h));
    if (x1 <= x0 || y1 <= y0)
        return;
    overlay.x = x0;
    overlay.y = y0;
    overlay.w = x1 - x0;
    overlay.h = y1 - y0;
    for (int row = y0; row < y1; row++) {
        const unsigned short *from = reinterpret_cast<const unsigned short *>(image->line[row - y]) + (x0 - x);
        overlay.pixels.insert(overlay.pixels.end(), from, from + overlay.w);
    }
    overlay.until = SDL_GetTicks64() + Uint64(std::max(ms, 0));
    overlay.on = overlay.changed = true;
}

int shown_pixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= screen_w || y >= screen_h || shown.empty())
        return -1;
    // Where nobody can see the window, it is brought up to date when looked at.
    if (showing_due && frame && screen)
        show_rows();
    return shown[size_t(y) * screen_w + size_t(x)];
}

// Whether the next present has something new to show: an overlay put on, or one due to go.
static bool overlay_to_present()
{
    return overlay.changed || overlay_ms_left() == 0;
}

void present_screen()
{
    if (!frame || !screen)
        return;
    if (!input_from_window && shown_valid && !overlay_to_present() && SDL_GetTicks() - last_shown_ms < 100) {
        showing_due = true;
        return;
    }
    show_rows();
}

static void show_rows()
{
    last_shown_ms = SDL_GetTicks();
    showing_due = false;
    if (overlay_ms_left() == 0)
        overlay = overlay_state{};
    overlay.changed = false;
    SDL_Surface *surface = SDL_GetWindowSurface(window);
    if (!surface)
        return;
    // A new surface (resized, full screen) in another format gets a frame in it.
    if (surface->format->format != frame->format->format) {
        SDL_Surface *fresh = new_frame(surface);
        if (!fresh)
            return;
        SDL_FreeSurface(frame);
        frame = fresh;
        shown_valid = false;
    }
    if (surface->w != placed_for_w || surface->h != placed_for_h) {
        place_picture(surface->w, surface->h);
        shown_valid = false;
    }
    // Only what changed goes on, found in blocks of the picture: a transition's
    // narrow bands stay narrow, wherever else the picture changed.
    enum { block_w = 32, block_h = 24, across = screen_w / block_w, down = screen_h / block_h };
    static_assert(screen_w % block_w == 0 && screen_h % block_h == 0, "the blocks cover the picture");
    bool whole = !shown_valid;
    std::vector<SDL_Rect> changed;
    std::vector<unsigned short> composed;
    for (int band = 0; band < down; band++) {
        // The rows of this band where each block changed.
        int top[across], bottom[across];
        std::fill_n(top, across, -1);
        std::fill_n(bottom, across, -1);
        for (int y = band * block_h; y < (band + 1) * block_h; y++) {
            unsigned short *kept = &shown[size_t(y) * screen_w];
            const unsigned short *row = reinterpret_cast<const unsigned short *>(screen->line[y]);
            if (overlay.on && y >= overlay.y && y < overlay.y + overlay.h) {
                composed.assign(row, row + screen_w);
                std::copy_n(&overlay.pixels[size_t(y - overlay.y) * overlay.w], overlay.w, &composed[overlay.x]);
                row = composed.data();
            }
            if (!whole && std::memcmp(kept, row, size_t(screen_w) * 2) == 0)
                continue;
            for (int k = 0; k < across; k++) {
                int at = k * block_w;
                if (!whole && std::memcmp(kept + at, row + at, block_w * 2) == 0)
                    continue;
                std::copy_n(row + at, block_w, kept + at);
                if (top[k] < 0)
                    top[k] = y;
                bottom[k] = y;
            }
        }
        // Neighbouring blocks go as one rectangle over the rows of both.
        for (int k = 0; k < across; k++) {
            if (top[k] < 0)
                continue;
            SDL_Rect r{k * block_w, top[k], block_w, bottom[k] - top[k] + 1};
            SDL_Rect *before = changed.empty() ? nullptr : &changed.back();
            if (before && before->x + before->w == r.x && before->y >= band * block_h) {
                int y0 = std::min(before->y, r.y), y1 = std::max(before->y + before->h, r.y + r.h);
                *before = SDL_Rect{before->x, y0, before->w + block_w, y1 - y0};
            } else {
                changed.push_back(r);
            }
        }
    }
    if (changed.empty())
        return;
    show_frame(surface, changed, whole);
    shown_valid = true;
}

bool set_full_screen(int full)
{
    if (!window)
        return false;
    // The window's size before full screen, to go back to: SDL's own memory of
    // it goes astray where no window manager answers.
    if (full && !covering_display) {
        window_position(window, windowed_x, windowed_y);
        SDL_GetWindowSize(window, &windowed_w, &windowed_h);
    }
    if (full && !window_manager_runs(window)) {
        // Nobody would answer SDL's request, and SDL would take the window as
        // the display's size while it stays as it was: it covers the display itself.
        SDL_Rect bounds;
        int display = SDL_GetWindowDisplayIndex(window);
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0)
            return false;
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_RaiseWindow(window);
        covering_display = true;
    } else if (!full && covering_display) {
        covering_display = false;
        SDL_SetWindowSize(window, windowed_w, windowed_h);
        SDL_SetWindowPosition(window, windowed_x, windowed_y);
    } else {
        if (SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            return false;
        if (!full && windowed_w > 0)
            SDL_SetWindowSize(window, windowed_w, windowed_h);
    }
    shown_valid = false;
    present_screen();
    return true;
}

void show_window_pointer(int shown_now)
{
    if (window)
        SDL_ShowCursor(shown_now ? SDL_ENABLE : SDL_DISABLE);
}

// The keys the game reads, from SDL's scancodes to Allegro's.
struct key_pair { SDL_Scancode sdl; int allegro; };
static const key_pair key_pairs[] = {
    {SDL_SCANCODE_ESCAPE, KEY_ESC},  {SDL_SCANCODE_SPACE, KEY_SPACE}, {SDL_SCANCODE_F11, KEY_F11},
    {SDL_SCANCODE_RETURN, KEY_ENTER}, {SDL_SCANCODE_KP_ENTER, KEY_ENTER_PAD}, {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT}, {SDL_SCANCODE_UP, KEY_UP},        {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_M, KEY_M},         {SDL_SCANCODE_H, KEY_H},
};

static int allegro_key(SDL_Scancode code)
{
    for (const key_pair &k : key_pairs)
        if (k.sdl == code)
            return k.allegro;
    return -1;
}

static int button_bit(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    }
    return 0;
}

void set_key_handler(int key_code, void (*handler)())
{
    instant_key = key_code;
    instant_handler = handler;
}

// SDL calls it for every event as it is queued: the instant key acts at once,
// even while the game is busy and applies no input (shuffling, rolling a screen in).
static int SDLCALL watch_instant_key(void *, SDL_Event *e)
{
    if (e->type == SDL_KEYDOWN && !e->key.repeat && instant_handler &&
        allegro_key(e->key.keysym.scancode) == instant_key)
        instant_handler();
    return 1;
}

// The first file of the latest drop, kept until the game takes it; several
// files dropped at once come between a begin and a complete event.
static std::string dropped_file;
static bool drop_waiting, dropping, drop_has_first;

static void take_in_drop(const SDL_Event &e)
{
    if (e.type == SDL_DROPBEGIN) {
        dropping = true;
        drop_has_first = false;
    } else if (e.type == SDL_DROPCOMPLETE) {
        dropping = false;
    } else if (e.type == SDL_DROPFILE && e.drop.file && !(dropping && drop_has_first)) {
        dropped_file = e.drop.file;
        drop_waiting = true;
        drop_has_first = true;
    }
    SDL_free(e.drop.file);
}

bool take_dropped_file(std::string &path)
{
    if (!drop_waiting)
        return false;
    path = dropped_file;
    drop_waiting = false;
    return true;
}

// Applies one event; true when it pressed or released a button or a key, or
// dropped a file.
static bool apply_event(const SDL_Event &e)
{
    switch (e.type) {
    case SDL_DROPBEGIN:
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
    case SDL_DROPCOMPLETE:
        take_in_drop(e);
        return e.type == SDL_DROPFILE;
    case SDL_MOUSEMOTION:
        pointer_to_picture(e.motion.x, e.motion.y);
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        pointer_to_picture(e.button.x, e.button.y);
        int bit = button_bit(e.button.button);
        int before = mouse_b;
        mouse_b = e.type == SDL_MOUSEBUTTONDOWN ? mouse_b | bit : mouse_b & ~bit;
        return mouse_b != before;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key is down once; the keyboard's repeat adds nothing.
        if (e.key.repeat)
            return false;
        int k = allegro_key(e.key.keysym.scancode);
        if (k < 0)
            return false;
        char down = e.type == SDL_KEYDOWN;
        bool changed = key[k] != down;
        key[k] = down;
        return changed;
    }
    case SDL_QUIT:
        close_requests++;
        return false;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            close_requests++;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            shown_valid = false;
        return false;
    }
    return false;
}

void pump_input()
{
    run_exit_handler_if_signalled();
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        if (apply_event(e))
            break;
    if (!shown_valid || overlay_to_present())
        present_screen();
}

// Reads the display's events into SDL's queue without applying them, keeping
// the window alive; a picture uncovered or resized is shown again. Before a
// sleep it shows what the game drew; after one only what the display asks
// for, as the game draws nothing while it sleeps.
static void keep_window_alive(bool before_sleep)
{
    run_exit_handler_if_signalled();
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    SDL_PumpEvents();
    SDL_Event e;
    // Window events apply at once (a close request is counted, for the game to
    // take when it can); input waits in the queue for the game.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1)
        apply_event(e);
    if (before_sleep || !shown_valid || overlay_to_present())
        present_screen();
}

void wait_for_input(int ms)
{
    keep_window_alive(true);
    if (!input_from_window && (ms < 0 || ms > 1))
        ms = 1;
    // Awake when the overlay is due to go, to show what lies under it.
    int left = overlay_ms_left();
    if (left >= 0 && (ms < 0 || ms > left))
        ms = left + 1;
    if (SDL_WasInit(SDL_INIT_EVENTS))
        wait_for_events(ms);
    else if (ms > 0)
        SDL_Delay(Uint32(ms));
    keep_window_alive(false);
    run_due_ticks();
}

void rest_ms(int ms)
{
    keep_window_alive(true);
    if (rests_skipped && !input_from_window)
        ms = 0;
    SDL_Delay(Uint32(ms > 0 ? ms : 0));
    keep_window_alive(false);
    run_due_ticks();
}

void skip_rests(bool skip)
{
    rests_skipped = skip;
}

void install_tick(void (*handler)(), int hz)
{
    tick_handler = handler;
    tick_period = SDL_GetPerformanceFrequency() / Uint64(hz);
    next_tick = SDL_GetPerformanceCounter() + tick_period;
}

int run_due_ticks()
{
    if (!tick_handler)
        return -1;
    Uint64 now = SDL_GetPerformanceCounter();
    // Nobody waits for more than a few hundred ticks: a long sleep counts as that many.
    int due = 0;
    while (now >= next_tick && due < 1000) {
        tick_handler();
        next_tick += tick_period;
        due++;
    }
    if (now >= next_tick)
        next_tick = now + tick_period;
    Uint64 left = next_tick - now;
    return int(left * 1000 / SDL_GetPerformanceFrequency()) + 1;
}

bool take_close_request()
{
    if (close_requests == 0)
        return false;
    close_requests--;
    return true;
}
