// The window over SDL2: `screen` shown through a texture in RGB 5-6-5, scaled
// by whole factors and letterboxed, input events applied to Allegro's mouse and
// key variables one change at a time, the close button, exit signals and the tick.
#include "platform/platform.h"

#include <allegro.h>
#include <loadpng.h>
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <vector>

#include "facts/facts.h"

static SDL_Window *window;
static SDL_Renderer *renderer;
static SDL_Texture *texture;
static Uint32 texture_format; // the window's own where it has 4 bytes a pixel, else 5-6-5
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
static int windowed_w, windowed_h; // the window's size before full screen

static int close_requests;
static std::atomic<bool> exit_signalled{false};
static void (*exit_handler)();
static sigset_t exit_signals;
static bool exit_signals_blocked;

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

// Whole factors show every pixel as a crisp square; below 1x the picture is
// scaled down smoothly to fit.
static void fit_picture_to_window()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    bool whole = w >= screen_w && h >= screen_h;
    SDL_RenderSetIntegerScale(renderer, whole ? SDL_TRUE : SDL_FALSE);
    SDL_SetTextureScaleMode(texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    shown_valid = false;
}

static void set_window_icon(const char *icon_path)
{
    if (!icon_path)
        return;
    BITMAP *icon = load_png(icon_path, nullptr);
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
    destroy_bitmap(icon);
}

static int whole_factor_for(const SDL_Rect &area)
{
    return std::min(area.w / screen_w, area.h / screen_h);
}

static void *take_exit_signals(void *)
{
    for (;;) {
        int sig = 0;
        if (sigwait(&exit_signals, &sig) != 0)
            continue;
        exit_signalled = true;
        // Wakes the game thread if it sleeps on input.
        if (SDL_WasInit(SDL_INIT_EVENTS)) {
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            SDL_PushEvent(&e);
        }
    }
    return nullptr;
}

void block_exit_signals()
{
    sigemptyset(&exit_signals);
    sigaddset(&exit_signals, SIGTERM);
    sigaddset(&exit_signals, SIGINT);
    sigaddset(&exit_signals, SIGHUP);
    exit_signals_blocked = pthread_sigmask(SIG_BLOCK, &exit_signals, nullptr) == 0;
    if (!exit_signals_blocked)
        return;
    pthread_t taker;
    if (pthread_create(&taker, nullptr, take_exit_signals, nullptr) == 0)
        pthread_detach(taker);
}

void set_exit_handler(void (*handler)())
{
    exit_handler = handler;
}

static void run_exit_handler_if_signalled()
{
    if (exit_signalled && exit_handler) {
        exit_signalled = false;
        exit_handler();
    }
}

bool open_window(int scale, const char *icon_path, std::string &reason)
{
    start_drawing();
    // Exit signals are the game's own; the window's close button is one request, not a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "zamianka");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Drawn in software: a still 800 x 600 picture needs no GPU, and without one
    // OpenGL means a software rasteriser of 90 MB. SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    setenv("SDL_VIDEO_X11_WMCLASS", "zamianka", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "zamianka", 0);
    // Nothing in the game is typed: X11's input method would otherwise read the
    // locale's whole Compose table, thousands of lines, before the first frame.
    // Only for X11: Wayland's keyboard library complains of an empty table.
    const char *driver_asked = std::getenv("SDL_VIDEODRIVER");
    if (std::getenv("DISPLAY") && !(driver_asked && std::strcmp(driver_asked, "wayland") == 0))
        setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        reason = "no display is set (DISPLAY and WAYLAND_DISPLAY are empty): start the game on a desktop";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        reason = std::string("cannot open the display: ") + SDL_GetError();
        return false;
    }

    SDL_Rect usable{0, 0, screen_w, screen_h};
    SDL_GetDisplayUsableBounds(0, &usable);
    int w = screen_w, h = screen_h;
    if (scale > 0) {
        w *= scale;
        h *= scale;
    } else {
        // Room for the window's title bar and borders.
        SDL_Rect room = usable;
        room.h -= 40;
        int f = whole_factor_for(room);
        if (f >= 1) {
            w *= f;
            h *= f;
        } else if (room.w > 0 && room.h > 0) {
            // A small screen gets a window that fits, the picture scaled down.
            w = std::min(room.w, room.h * 4 / 3);
            h = w * 3 / 4;
        }
    }
    // Centred on the screen; the window manager may place it otherwise.
    window = SDL_CreateWindow("zamianka", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window)
        renderer = SDL_CreateRenderer(window, -1, 0);
    // The texture in the window's own format: scaling it to a 2x or 3x window
    // is then a plain stretch, where a 5-6-5 texture would be converted pixel
    // by pixel in every present. Rows are converted once, as they change.
    Uint32 window_format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    texture_format = SDL_BYTESPERPIXEL(window_format) == 4 ? window_format : Uint32(SDL_PIXELFORMAT_RGB565);
    if (renderer)
        texture = SDL_CreateTexture(renderer, texture_format, SDL_TEXTUREACCESS_STREAMING, screen_w, screen_h);
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (!texture) {
        reason = std::string("cannot open the game's window: ") + SDL_GetError();
        close_window();
        return false;
    }
    const char *driver = SDL_GetCurrentVideoDriver();
    input_from_window = driver && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
    SDL_AddEventWatch(watch_instant_key, nullptr);
    SDL_StopTextInput();
    SDL_SetWindowMinimumSize(window, screen_w / 4, screen_h / 4);
    SDL_RenderSetLogicalSize(renderer, screen_w, screen_h);
    fit_picture_to_window();
    set_window_icon(icon_path);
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
    if (texture)
        SDL_DestroyTexture(texture);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_DelEventWatch(watch_instant_key, nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

static void show_texture()
{
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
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
    if (showing_due && texture && screen)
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
    if (!texture || !screen)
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
    // Only the rows that changed go up to the texture.
    int first = -1, last = -1;
    size_t row_bytes = size_t(screen_w) * 2;
    std::vector<unsigned short> composed;
    for (int y = 0; y < screen_h; y++) {
        unsigned short *kept = &shown[size_t(y) * screen_w];
        const void *row = screen->line[y];
        if (overlay.on && y >= overlay.y && y < overlay.y + overlay.h) {
            const unsigned short *from = static_cast<const unsigned short *>(row);
            composed.assign(from, from + screen_w);
            std::copy_n(&overlay.pixels[size_t(y - overlay.y) * overlay.w], overlay.w, &composed[overlay.x]);
            row = composed.data();
        }
        if (shown_valid && std::memcmp(kept, row, row_bytes) == 0)
            continue;
        std::memcpy(kept, row, row_bytes);
        if (first < 0)
            first = y;
        last = y;
    }
    if (first < 0 && shown_valid)
        return;
    if (first < 0)
        first = 0, last = screen_h - 1;
    SDL_Rect rows{0, first, screen_w, last - first + 1};
    void *pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rows, &pixels, &pitch) == 0) {
        SDL_ConvertPixels(screen_w, rows.h, SDL_PIXELFORMAT_RGB565, &shown[size_t(first) * screen_w],
                          int(row_bytes), texture_format, pixels, pitch);
        SDL_UnlockTexture(texture);
    }
    show_texture();
    shown_valid = true;
}

int set_full_screen(int full)
{
    if (!window)
        return -1;
    // The window's size before full screen, to go back to: SDL's own memory of
    // it goes astray where no window manager answers.
    if (full)
        SDL_GetWindowSize(window, &windowed_w, &windowed_h);
    if (SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return -1;
    if (!full && windowed_w > 0)
        SDL_SetWindowSize(window, windowed_w, windowed_h);
    fit_picture_to_window();
    present_screen();
    return 0;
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
    {SDL_SCANCODE_M, KEY_M},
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

// Applies one event; true when it pressed or released a button or a key.
static bool apply_event(const SDL_Event &e)
{
    switch (e.type) {
    case SDL_MOUSEMOTION:
        mouse_x = e.motion.x;
        mouse_y = e.motion.y;
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        mouse_x = e.button.x;
        mouse_y = e.button.y;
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
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            fit_picture_to_window();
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
// the window alive; a picture uncovered or resized is shown again.
static void keep_window_alive()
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
    present_screen();
}

void wait_for_input(int ms)
{
    keep_window_alive();
    if (!input_from_window && (ms < 0 || ms > 1))
        ms = 1;
    // Awake when the overlay is due to go, to show what lies under it.
    int left = overlay_ms_left();
    if (left >= 0 && (ms < 0 || ms > left))
        ms = left + 1;
    if (SDL_WasInit(SDL_INIT_EVENTS))
        SDL_WaitEventTimeout(nullptr, ms);
    else if (ms > 0)
        SDL_Delay(Uint32(ms));
    keep_window_alive();
    run_due_ticks();
}

void rest_ms(int ms)
{
    keep_window_alive();
    if (rests_skipped && !input_from_window)
        ms = 0;
    SDL_Delay(Uint32(ms > 0 ? ms : 0));
    keep_window_alive();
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

int take_close_request()
{
    if (close_requests == 0)
        return 0;
    close_requests--;
    return 1;
}
