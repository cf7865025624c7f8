// Loading picture files: any JPEG or PNG, scaled to cover 800 x 600 and cut to
// its centre (with a stand-in for unreadable ones), the round's picture and the board frame.
#include "pictures/pictures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <jerror.h>
#include <mutex>
#include <png.h>
#include <system_error>
#include <thread>
#include <vector>

#include "core/files.h"
#include "core/game_state.h"
#include "facts/facts.h"
#include "platform/platform.h"

std::string picture_path(int level, int n)
{
    // A level outside the table still names a file: the nearest level's.
    const picture_set_facts &set = picture_set_of_level(std::clamp(level, 1, int(level_count)));
    return std::string(set.folder) + "/" + set.prefix + std::to_string(n) + ".jpg";
}

// The stand-in for a picture that cannot be read: every 40-pixel square (a tile
// of the finest grid, 36 pixels once scaled onto the board) has its own colour
// and number, so the round stays playable, and the file's name stands in the middle.
static void draw_stand_in(BITMAP *b, const std::string &path)
{
    const level_facts &finest = facts_of_level(level_count);
    const int square = screen_w / finest.cols;
    for (int y = 0; y < screen_h; y++)
        for (int x = 0; x < screen_w; x++) {
            int checker = (x / square + y / square) % 2;
            putpixel(b, x, y, screen_colour(40 + x * 200 / (screen_w - 1), 40 + y * 200 / (screen_h - 1), checker ? 200 : 90));
        }
    // The game's fonts once start-up has loaded them, the library's own before.
    FONT *digits = game.resources.font_small ? game.resources.font_small : font;
    for (int row = 0; row < finest.rows; row++)
        for (int col = 0; col < finest.cols; col++)
            textprintf_centre_ex(b, digits, col * square + square / 2, row * square + square / 2 - text_height(digits) / 2,
                                 black_colour, -1, "%d", row * finest.cols + col + 1);

    // The name, drawn and then enlarged so that it reads well on the thumbnails too.
    FONT *letters = game.resources.font_large ? game.resources.font_large : font;
    int w = text_length(letters, path.c_str()) + 12, h = text_height(letters) + 6;
    int scale = std::max(1, std::min({4, 760 / w, 120 / h}));
    BITMAP *label = create_bitmap(w, h);
    if (!label)
        return;
    clear_to_color(label, white_colour);
    textout_ex(label, letters, path.c_str(), 6, 3, stand_in_name_colour, -1);
    int lw = w * scale, lh = h * scale, lx = 400 - lw / 2, ly = 300 - lh / 2;
    rect(b, lx - 2, ly - 2, lx + lw + 1, ly + lh + 1, black_colour);
    rect(b, lx - 1, ly - 1, lx + lw, ly + lh, black_colour);
    stretch_blit(label, b, 0, 0, w, h, lx, ly, lw, lh);
    destroy_bitmap(label);
}

enum { picture_w = screen_w, picture_h = screen_h };

// Pictures are refused before decoding above 16384 pixels a side or 64
// megapixels: every phone photo of today fits (48 and 50 MP ones included),
// and the decoder's memory stays bounded.
enum { max_side = 16384 };
static const double max_pixels = 64e6;
// The most that decoding one picture may take, besides its file: enough for a
// progressive 48-megapixel JPEG with full colour resolution (4:4:4), whose
// coefficients alone take 275 MB, and for any PNG of the largest size.
static const long decoding_budget = 300L << 20;
// Scans are counted, so that a file of endless tiny scans cannot keep the game busy.
enum { max_scans = 500 };
// libpng keeps at most this much for any one chunk besides the image data
// (a text, once inflated), and at most this many chunks of text and the like.
enum { png_chunk_memory = 8 << 20, png_chunk_count = 64 };

// A decoded picture: w x h pixels of 8-bit red, green and blue, row by row.
struct rgb_picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
};

static bool too_large(double w, double h)
{
    return w < 1 || h < 1 || w > max_side || h > max_side || w * h > max_pixels;
}

// libjpeg's error handling: an error jumps back to the decoding procedure, which
// gives up on the picture; warnings are never printed, and those that say the
// image data ran out or is broken mark the picture damaged.
struct jpeg_trap {
    jpeg_error_mgr mgr; // first: libjpeg's pointer to it is a pointer to the trap
    std::jmp_buf escape;
    bool damaged;
    std::mutex *volatile held; // whole_reading, while this decoding holds it
};

static void jpeg_escape(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<jpeg_trap *>(c->err)->escape, 1);
}

static void jpeg_note(j_common_ptr c, int level)
{
    int code = c->err->msg_code;
    if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE))
        reinterpret_cast<jpeg_trap *>(c->err)->damaged = true;
}

// The memory of the coefficients libjpeg keeps for a picture, from the sizes
// its header states: a progressive picture, or one whose first scan lacks a
// colour component, keeps every block's (64 of 2 bytes) until its last scan;
// others none.
static double jpeg_coefficient_memory(const jpeg_decompress_struct &cinfo)
{
    double blocks = 0;
    for (int c = 0; c < cinfo.num_components; c++) {
        const jpeg_component_info &comp = cinfo.comp_info[c];
        // Padded to whole blocks of the largest sampling, as libjpeg allocates them.
        double across = std::ceil(double(comp.width_in_blocks) / comp.h_samp_factor) * comp.h_samp_factor;
        double down = std::ceil(double(comp.height_in_blocks) / comp.v_samp_factor) * comp.v_samp_factor;
        blocks += (across + comp.h_samp_factor) * (down + comp.v_samp_factor);
    }
    bool whole = cinfo.progressive_mode || cinfo.comps_in_scan < cinfo.num_components;
    return whole ? blocks * 64 * sizeof(JCOEF) : 0;
}

// The memory libjpeg may take for a picture: its coefficients, rows of samples
// for the colour conversion and the scaling, and a little for the tables. So a
// real photo of any size the game takes always fits, and a damaged header
// costs no more than the photo it claims to be.
static long jpeg_memory_for(const jpeg_decompress_struct &cinfo)
{
    double rows = double(cinfo.image_width + 64) * cinfo.num_components * 8 * 16;
    return long(jpeg_coefficient_memory(cinfo) + rows) + (16L << 20);
}

static void jpeg_count_scans(j_common_ptr c)
{
    if (reinterpret_cast<j_decompress_ptr>(c)->input_scan_number > max_scans)
        jpeg_escape(c);
}

// The orientation (1 to 8, 1 upright) that an EXIF block, as saved from an APP1
// segment, gives for the picture; 1 when it gives none.
static int exif_orientation(const unsigned char *d, size_t n)
{
    if (n < 14 || std::memcmp(d, "Exif\0\0", 6) != 0)
        return 1;
    d += 6;
    n -= 6;
    bool intel = d[0] == 'I' && d[1] == 'I';
    if (!intel && !(d[0] == 'M' && d[1] == 'M'))
        return 1;
    auto u16 = [&](size_t at) { return intel ? unsigned(d[at] | d[at + 1] << 8) : unsigned(d[at] << 8 | d[at + 1]); };
    size_t ifd = size_t(u16(intel ? 6 : 4)) << 16 | u16(intel ? 4 : 6);
    if (u16(2) != 42 || ifd >= n || n - ifd < 2)
        return 1;
    unsigned entries = u16(ifd);
    for (size_t e = ifd + 2; entries > 0 && n - e >= 12; e += 12, entries--)
        if (u16(e) == 0x0112 && u16(e + 2) == 3) { // orientation, a short
            unsigned value = u16(e + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    return 1;
}

// For each of `n` output pixels along one axis, the first source pixel it draws
// on and `taps` weights from there: when shrinking (`step`, source pixels per
// output pixel, above 1) each source pixel counts by the share of it that the
// output pixel covers; when growing, the two nearest are blended. `start` is
// where output pixel 0 begins in the source.
struct axis_weights {
    int taps = 2;
    std::vector<int> first;
    std::vector<float> weight;
};

static axis_weights weigh_axis(int n, double step, double start)
{
    axis_weights a;
    a.taps = step > 1 ? int(std::ceil(step)) + 1 : 2;
    a.first.resize(n);
    a.weight.assign(size_t(n) * a.taps, 0.f);
    for (int i = 0; i < n; i++) {
        float *w = &a.weight[size_t(i) * a.taps];
        if (step > 1) {
            double from = start + i * step, to = from + step;
            a.first[i] = int(std::floor(from));
            for (int t = 0; t < a.taps; t++) {
                double covered = std::min(to, double(a.first[i] + t + 1)) - std::max(from, double(a.first[i] + t));
                if (covered > 0)
                    w[t] = float(covered / step);
            }
        } else {
            double centre = start + (i + 0.5) * step - 0.5;
            a.first[i] = int(std::floor(centre));
            w[1] = float(centre - a.first[i]);
            w[0] = 1 - w[1];
        }
    }
    return a;
}

// A picture scaled to cover the game's picture (800 x 600) while its rows come
// in, from the top, and drawn at the size of the bitmap it goes to: the game's
// picture itself, or a thumbnail. Each source row is scaled across as it
// arrives and added into the output rows it covers, and an output row goes into
// the bitmap as soon as its last source row has come, so neither a large picture
// nor the whole output is ever held. One of exactly the bitmap's size goes in
// pixel for pixel.
struct covering {
    int w = 0, h = 0;   // the source picture
    int tw = 0, th = 0; // the bitmap
    BITMAP *b = nullptr;
    axis_weights across;
    // What each source row adds to, in the order the rows come: output row `to`, by `weight`.
    struct share {
        int from, to;
        float weight;
    };
    std::vector<share> shares;
    size_t next_share = 0;
    std::vector<int> last_from; // for each output row, the last source row it draws on
    int next_out = 0;           // the first output row not yet in the bitmap
    int open = 1;               // the most output rows under way at once
    std::vector<float> row;     // one source row scaled across, tw x 3
    std::vector<float> sums;    // output row y in slot y % open, tw x 3 each
};

// The least size (w, h) of a picture that covers the game's picture, cut to its
// centre, with enough pixels for a bitmap of tw x th.
static void least_covering_size(int tw, int th, unsigned &w, unsigned &h)
{
    double s = std::max(double(tw) / picture_w, double(th) / picture_h);
    w = unsigned(std::ceil(picture_w * s - 1e-9));
    h = unsigned(std::ceil(picture_h * s - 1e-9));
}

static void start_covering(covering &c, int w, int h, BITMAP *b)
{
    c.w = w;
    c.h = h;
    c.b = b;
    c.tw = b->w;
    c.th = b->h;
    c.next_share = 0;
    c.next_out = 0;
    c.shares.clear();
    if (w == c.tw && h == c.th)
        return;
    // The part of the source that covers the game's picture, drawn at the bitmap's size.
    double cut = std::min(double(w) / picture_w, double(h) / picture_h);
    double step_x = cut * (double(picture_w) / c.tw), step_y = cut * (double(picture_h) / c.th);
    c.across = weigh_axis(c.tw, step_x, (w - picture_w * cut) / 2);
    axis_weights down = weigh_axis(c.th, step_y, (h - picture_h * cut) / 2);
    // Rows beyond the picture's edges stand for its first and last.
    std::vector<int> first_from(size_t(c.th), h);
    c.last_from.assign(size_t(c.th), -1);
    for (int y = 0; y < c.th; y++)
        for (int t = 0; t < down.taps; t++) {
            float weight = down.weight[size_t(y) * down.taps + t];
            int from = std::clamp(down.first[y] + t, 0, h - 1);
            if (weight == 0)
                continue;
            c.shares.push_back({from, y, weight});
            first_from[y] = std::min(first_from[y], from);
            c.last_from[y] = std::max(c.last_from[y], from);
        }
    // Stable: each output row keeps adding its source rows from the top.
    std::stable_sort(c.shares.begin(), c.shares.end(),
                     [](const covering::share &x, const covering::share &y) { return x.from < y.from; });
    // Output rows start and end in order, so those under way at once are
    // neighbours: row y shares its time with the rows that start before it ends.
    c.open = 1;
    for (int y = 0, later = 0; y < c.th; y++) {
        later = std::max(later, y);
        while (later + 1 < c.th && first_from[later + 1] <= c.last_from[y])
            later++;
        c.open = std::max(c.open, later - y + 1);
    }
    c.row.assign(size_t(c.tw) * 3, 0.f);
    c.sums.assign(size_t(c.tw) * 3 * c.open, 0.f);
}

static void put_rgb(BITMAP *b, int x, int y, const unsigned char *c)
{
    putpixel(b, x, y, screen_colour(c[0], c[1], c[2]));
}

// Puts the output rows whose every source row has come (up to `y`) into the bitmap.
static void put_finished_rows(covering &c, int y)
{
    for (; c.next_out < c.th && c.last_from[c.next_out] <= y; c.next_out++) {
        float *sum = &c.sums[size_t(c.next_out % c.open) * c.tw * 3];
        for (int x = 0; x < c.tw; x++) {
            unsigned char rgb[3];
            for (int k = 0; k < 3; k++)
                rgb[k] = static_cast<unsigned char>(std::clamp(int(sum[x * 3 + k] + 0.5f), 0, 255));
            put_rgb(c.b, x, c.next_out, rgb);
        }
        std::fill(sum, sum + c.tw * 3, 0.f);
    }
}

static void cover_row(covering &c, int y, const unsigned char *rgb)
{
    if (c.w == c.tw && c.h == c.th) {
        for (int x = 0; x < c.tw; x++)
            put_rgb(c.b, x, y, rgb + x * 3);
        return;
    }
    if (c.next_share >= c.shares.size() || c.shares[c.next_share].from != y)
        return; // a row that no output pixel draws on
    const axis_weights &a = c.across;
    for (int x = 0; x < c.tw; x++) {
        float sum[3] = {0, 0, 0};
        const float *weight = &a.weight[size_t(x) * a.taps];
        if (a.first[x] >= 0 && a.first[x] + a.taps <= c.w) {
            // Clear of the edges, as nearly every pixel is: the same sums, with
            // no clamping in the innermost loop of a large picture's load.
            const unsigned char *p = rgb + a.first[x] * 3;
            for (int t = 0; t < a.taps; t++, p += 3) {
                sum[0] += weight[t] * p[0];
                sum[1] += weight[t] * p[1];
                sum[2] += weight[t] * p[2];
            }
        } else
            for (int t = 0; t < a.taps; t++) {
                const unsigned char *p = rgb + std::clamp(a.first[x] + t, 0, c.w - 1) * 3;
                for (int k = 0; k < 3; k++)
                    sum[k] += weight[t] * p[k];
            }
        std::copy(sum, sum + 3, &c.row[size_t(x) * 3]);
    }
    for (; c.next_share < c.shares.size() && c.shares[c.next_share].from == y; c.next_share++) {
        const covering::share &s = c.shares[c.next_share];
        float *to = &c.sums[size_t(s.to % c.open) * c.tw * 3];
        for (int i = 0; i < c.tw * 3; i++)
            to[i] += s.weight * c.row[i];
    }
    put_finished_rows(c, y);
}

// Puts whatever output rows are still under way into the bitmap once every row has come.
static void finish_covering(covering &c)
{
    if (c.w != c.tw || c.h != c.th)
        put_finished_rows(c, c.h - 1);
}

// Set when a picture read ahead is no longer wanted: its reader stops at the next
// row. Only the thread reading ahead looks at it.
static std::atomic<bool> stop_reading{false};
// The flag that stops this thread's reading at its next row, when it has one.
static thread_local const std::atomic<bool> *stop_flag = nullptr;

static bool told_to_stop()
{
    return stop_flag && stop_flag->load(std::memory_order_relaxed);
}

// Held by the thread that reads a picture whole into memory: a progressive
// JPEG's coefficients, or a PNG that cannot be read row by row (some 36 MB each
// for 12 MP). Never two of those at once, whichever threads read pictures;
// what is read row by row takes little and goes on beside them.
static std::mutex whole_reading;
static const long large_reading = 8L << 20;

// Ends a decoding, letting go of what it holds.
static void end_jpeg(jpeg_decompress_struct &cinfo, jpeg_trap &trap)
{
    jpeg_destroy_decompress(&cinfo);
    if (std::mutex *m = trap.held) {
        trap.held = nullptr;
        m->unlock();
    }
}

// Decodes a JPEG in any of its colour spaces to RGB. Large pictures are decoded
// at a fraction of their size (libjpeg scales by n/8 while decoding, down to
// 1/8), the smallest that still covers the bitmap once turned upright: a
// thumbnail needs far fewer pixels than the game's picture. An upright
// picture goes to the scaler row by row; one to be turned is kept whole in `out`.
static bool read_jpeg(const std::vector<unsigned char> &data, rgb_picture &out, int &orientation, covering &scaler,
                      BITMAP *b)
{
    jpeg_decompress_struct cinfo;
    jpeg_trap trap;
    jpeg_progress_mgr progress;
    cinfo.err = jpeg_std_error(&trap.mgr);
    trap.mgr.error_exit = jpeg_escape;
    trap.mgr.emit_message = jpeg_note;
    trap.damaged = false;
    trap.held = nullptr;
    if (setjmp(trap.escape)) {
        end_jpeg(cinfo, trap);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = jpeg_count_scans;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    if (too_large(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // The coefficients are allocated by jpeg_start_decompress, under this limit.
    cinfo.mem->max_memory_to_use = std::min(jpeg_memory_for(cinfo), decoding_budget);
    orientation = 1;
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m && orientation == 1; m = m->next)
        if (m->marker == JPEG_APP0 + 1)
            orientation = exif_orientation(m->data, m->data_length);

    bool turned = orientation >= 5;
    unsigned least_w, least_h;
    least_covering_size(b->w, b->h, least_w, least_h);
    unsigned need_w = turned ? least_h : least_w, need_h = turned ? least_w : least_h;
    cinfo.scale_num = 8;
    cinfo.scale_denom = 8;
    for (unsigned num = 1; num < 8; num++)
        if ((cinfo.image_width * num + 7) / 8 >= need_w && (cinfo.image_height * num + 7) / 8 >= need_h) {
            cinfo.scale_num = num;
            break;
        }
    // Four components are ink: Adobe's files (those with its marker) store it inverted.
    bool ink = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    bool inverted = cinfo.saw_Adobe_marker;
    cinfo.out_color_space = ink ? JCS_CMYK : JCS_RGB;
    // At full size, the fast integer transform: with it the game's own pictures
    // show the very colours they always have (the scaled transforms have their own).
    cinfo.dct_method = JDCT_IFAST;
    // At 1/8 each block gives one pixel, the mean that its first coefficient
    // holds: a progressive file's first scans bring those of every component,
    // and the rest of the file (nearly all of it) adds nothing the picture shows.
    bool first_scans = cinfo.scale_num == 1 && cinfo.progressive_mode;
    cinfo.buffered_image = first_scans;
    if (first_scans)
        cinfo.do_block_smoothing = FALSE;
    if (jpeg_coefficient_memory(cinfo) > large_reading) {
        whole_reading.lock();
        trap.held = &whole_reading;
    }
    // A reading no longer wanted stops here, and below at every row.
    if (told_to_stop()) {
        end_jpeg(cinfo, trap);
        return false;
    }
    jpeg_start_decompress(&cinfo);
    if (first_scans) {
        auto all_means = [&cinfo] {
            for (int c = 0; c < cinfo.num_components; c++)
                if (cinfo.coef_bits[c][0] < 0)
                    return false;
            return true;
        };
        for (;;) {
            if (told_to_stop()) {
                end_jpeg(cinfo, trap);
                return false;
            }
            int got = jpeg_consume_input(&cinfo);
            if (got == JPEG_REACHED_EOI || got == JPEG_SUSPENDED || (got == JPEG_SCAN_COMPLETED && all_means()))
                break;
        }
        jpeg_start_output(&cinfo, cinfo.input_scan_number);
    }

    int w = int(cinfo.output_width), h = int(cinfo.output_height), k = cinfo.output_components;
    bool whole = orientation != 1;
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, w * k, 1);
    JSAMPARRAY rgb_row = ink ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, w * 3, 1)
                             : row;
    if (whole)
        out.rgb.resize(size_t(w) * h * 3);
    else
        start_covering(scaler, w, h, b);
    while (cinfo.output_scanline < cinfo.output_height) {
        if (told_to_stop()) {
            end_jpeg(cinfo, trap);
            return false;
        }
        int y = int(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, row, 1);
        if (ink) {
            const unsigned char *from = row[0];
            unsigned char *to = rgb_row[0];
            for (int x = 0; x < w; x++, from += 4, to += 3) {
                int black = inverted ? from[3] : 255 - from[3];
                for (int c = 0; c < 3; c++)
                    to[c] = static_cast<unsigned char>(((inverted ? from[c] : 255 - from[c]) * black + 127) / 255);
            }
        }
        if (whole)
            std::memcpy(&out.rgb[size_t(y) * w * 3], rgb_row[0], size_t(w) * 3);
        else
            cover_row(scaler, y, rgb_row[0]);
    }
    // Whatever follows the image data is of no interest.
    end_jpeg(cinfo, trap);
    out.w = w;
    out.h = h;
    return !trap.damaged;
}

// libpng's errors jump back to the reading procedure; its warnings say nothing.
static void png_escape(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

static void png_quiet(png_structp, png_const_charp) {}

struct png_source {
    const std::vector<unsigned char> *data;
    size_t at;
};

static void png_read_memory(png_structp png, png_bytep to, png_size_t n)
{
    png_source *src = static_cast<png_source *>(png_get_io_ptr(png));
    if (n > src->data->size() - src->at)
        png_error(png, "cut off");
    std::memcpy(to, src->data->data() + src->at, n);
    src->at += n;
}

// Chunks that tell how the pixels look: all the readers use. The others (texts,
// profiles, palettes of suggestions, scales and the like) are dropped unread.
static bool png_chunk_used(const unsigned char *type)
{
    static const char *const used[] = {"tRNS", "gAMA", "sRGB", "cHRM", "sBIT", "bKGD"};
    // A critical chunk (capital first letter) always goes to libpng, which
    // refuses the ones it does not know.
    if (!(type[0] & 0x20))
        return true;
    for (const char *u : used)
        if (std::memcmp(type, u, 4) == 0)
            return true;
    return false;
}

// Tidies a PNG in memory before libpng reads it: drops the chunks that no reader
// uses, and ends the data at a chunk that claims more than the file holds, as
// libpng would otherwise allocate the length that such a chunk claims before it
// finds the data missing (a gigabyte for a file of 57 bytes).
static void tidy_png(std::vector<unsigned char> &data)
{
    size_t at = 8, to = 8;
    while (at + 12 <= data.size()) {
        const unsigned char *c = &data[at];
        size_t length = size_t(c[0]) << 24 | size_t(c[1]) << 16 | size_t(c[2]) << 8 | c[3];
        if (length > data.size() - at - 12)
            break;
        size_t whole = length + 12;
        if (png_chunk_used(c + 4)) {
            std::memmove(&data[to], c, whole);
            to += whole;
        }
        at += whole;
        if (std::memcmp(c + 4, "IEND", 4) == 0)
            break;
    }
    data.resize(to);
}

// libpng's limits for every PNG the game reads, besides the picture's size.
static void limit_png(png_structp png)
{
    png_set_user_limits(png, max_side, max_side);
    png_set_chunk_malloc_max(png, png_chunk_memory);
    png_set_chunk_cache_max(png, png_chunk_count);
}

// Reads a plain PNG (8-bit RGB or grey, not interlaced, with nothing
// transparent and the usual gamma: what photos are saved as) row by row into the
// scaler. `plain` tells whether it was one; when it was not, nothing was read.
static bool read_plain_png(const std::vector<unsigned char> &data, covering &scaler, BITMAP *b,
                           std::vector<unsigned char> &row, bool &plain)
{
    plain = false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_escape, png_quiet);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_source src = {&data, 0};
    png_set_read_fn(png, &src, png_read_memory);
    limit_png(png);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
    // A gamma other than the screen's is changed by the general reader; so is
    // any gamma within 5 % of it left as it is (as libpng judges it).
    png_fixed_point gamma = 0;
    png_get_gAMA_fixed(png, info, &gamma);
    long as_screen = (long(gamma) * 11 + 2) / 5;
    plain = depth == 8 && (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_GRAY) &&
            png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && !png_get_valid(png, info, PNG_INFO_tRNS) &&
            (gamma == 0 || (as_screen >= 95000 && as_screen <= 105000));
    if (!plain) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    if (type == PNG_COLOR_TYPE_GRAY)
        png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    row.resize(size_t(w) * 3);
    start_covering(scaler, int(w), int(h), b);
    for (png_uint_32 y = 0; y < h && !told_to_stop(); y++) {
        png_read_row(png, row.data(), nullptr);
        cover_row(scaler, int(y), row.data());
    }
    // The image data is read whole; what follows it is of no interest.
    png_destroy_read_struct(&png, &info, nullptr);
    return !told_to_stop();
}

// Decodes a PNG of any kind to RGB; transparent parts show white.
static bool read_png(const std::vector<unsigned char> &data, rgb_picture &out)
{
    unsigned w, h;
    if (!png_header_size(data, w, h) || too_large(w, h) || 3.0 * w * h > decoding_budget) // before libpng reads a byte
        return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        return false;
    if (image.width != w || image.height != h) {
        png_image_free(&image);
        return false;
    }
    // 16-bit data that names no gamma is sRGB, as image viewers take it, not
    // linear light. (Set after the header is read: the reading starts afresh.)
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.format = PNG_FORMAT_RGB;
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    png_color white = {255, 255, 255};
    bool read = png_image_finish_read(&image, &white, out.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    out.w = int(w);
    out.h = int(h);
    return read;
}

bool png_decodes_whole(std::vector<unsigned char> &data)
{
    unsigned w, h;
    if (!png_header_size(data, w, h) || too_large(w, h))
        return false;
    tidy_png(data);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    std::unique_lock<std::mutex> held(whole_reading, std::defer_lock);
    if (4.0 * w * h > large_reading)
        held.lock();
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    bool read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read;
}

// Turns a picture upright by its EXIF orientation: for each pixel of the upright
// picture, the stored pixel that belongs there.
static void turn_upright(rgb_picture &p, int orientation)
{
    if (orientation <= 1 || orientation > 8)
        return;
    int w = p.w, h = p.h;
    bool turned = orientation >= 5;
    rgb_picture q;
    q.w = turned ? h : w;
    q.h = turned ? w : h;
    q.rgb.resize(p.rgb.size());
    for (int y = 0; y < q.h; y++)
        for (int x = 0; x < q.w; x++) {
            int sx = x, sy = y;
            switch (orientation) {
            case 2: sx = w - 1 - x; break;
            case 3: sx = w - 1 - x; sy = h - 1 - y; break;
            case 4: sy = h - 1 - y; break;
            case 5: sx = y; sy = x; break;
            case 6: sx = y; sy = h - 1 - x; break;
            case 7: sx = w - 1 - y; sy = h - 1 - x; break;
            case 8: sx = w - 1 - y; sy = x; break;
            }
            std::memcpy(&q.rgb[(size_t(y) * q.w + x) * 3], &p.rgb[(size_t(sy) * w + sx) * 3], 3);
        }
    p = std::move(q);
}

// Draws a whole picture scaled to cover the bitmap.
static void draw_covering(const rgb_picture &p, BITMAP *b)
{
    covering c;
    start_covering(c, p.w, p.h, b);
    for (int y = 0; y < p.h; y++)
        cover_row(c, y, &p.rgb[size_t(y) * p.w * 3]);
    finish_covering(c);
}

// Reads a JPEG or PNG, whatever its file's name, turns it upright and draws it
// scaled to cover the bitmap.
static bool draw_picture_data(std::vector<unsigned char> &data, BITMAP *b)
{
    // Whatever the readers fill lives here, outside their error jumps.
    rgb_picture whole;
    covering scaler;
    std::vector<unsigned char> row;
    unsigned w, h;
    if (png_header_size(data, w, h)) {
        if (too_large(w, h)) // before libpng reads a byte
            return false;
        tidy_png(data);
        bool plain;
        if (read_plain_png(data, scaler, b, row, plain)) {
            finish_covering(scaler);
            return true;
        }
        if (plain)
            return false;
        std::unique_lock<std::mutex> held(whole_reading, std::defer_lock);
        if (3.0 * w * h > large_reading)
            held.lock();
        bool read = read_png(data, whole);
        if (read)
            draw_covering(whole, b);
        whole = rgb_picture(); // given back while still held
        return read;
    }
    int orientation = 1;
    if (data.size() < 2 || data[0] != 0xFF || data[1] != 0xD8 || !read_jpeg(data, whole, orientation, scaler, b))
        return false;
    if (orientation == 1) {
        finish_covering(scaler);
    } else {
        turn_upright(whole, orientation);
        draw_covering(whole, b);
    }
    return true;
}

static bool draw_picture_file(const std::string &path, BITMAP *b)
{
    std::vector<unsigned char> data;
    return read_whole_file(path, largest_picture_file, data) && draw_picture_data(data, b);
}

bool picture_data_readable(std::vector<unsigned char> data)
{
    BITMAP *scratch = create_bitmap(picture_w, picture_h);
    if (!scratch)
        return false;
    bool readable = draw_picture_data(data, scratch);
    destroy_bitmap(scratch);
    return readable;
}

// The next round's picture, read on a thread of its own while the player looks
// at the finished one, the sheet or a notice, so that the round starts without
// waiting for a large photo. The stamp is the file's when the reading began.
struct reading_ahead {
    std::string path;
    file_stamp stamp;
    BITMAP *bitmap = nullptr;
    bool read = false;
    std::thread thread;
    // At the process's exit the reading stops and its thread ends before anything goes.
    ~reading_ahead()
    {
        stop_reading = true;
        if (thread.joinable())
            thread.join();
    }
};
static reading_ahead ahead;

// Ends the reading ahead, stopping it unless it is the picture at `path`; the
// picture read when it was that one, read whole from the file as it still is,
// and otherwise nothing (the bitmap gone).
static BITMAP *take_read_ahead(const std::string &path)
{
    if (ahead.thread.joinable()) {
        if (ahead.path != path)
            stop_reading = true;
        ahead.thread.join();
    }
    stop_reading = false;
    BITMAP *b = ahead.bitmap;
    ahead.bitmap = nullptr;
    file_stamp now;
    if (b && ahead.read && ahead.path == path && stamp_of_file(path, now) && now == ahead.stamp)
        return b;
    if (b)
        destroy_bitmap(b);
    return nullptr;
}

static void read_ahead(const std::string &path)
{
    if (ahead.bitmap && ahead.path == path)
        return; // on its way, or read
    if (BITMAP *old = take_read_ahead(""))
        destroy_bitmap(old);
    if (!threads_of_our_own())
        return; // read when the round starts
    ahead.bitmap = create_bitmap(picture_w, picture_h);
    if (!ahead.bitmap || !stamp_of_file(path, ahead.stamp))
        return; // read when the round starts, as without reading ahead
    ahead.path = path;
    ahead.read = false;
    try {
        ahead.thread = std::thread([path, b = ahead.bitmap] {
            stop_flag = &stop_reading;
            ahead.read = draw_picture_file(path, b);
        });
    } catch (const std::system_error &) {
        // No thread to be had: the round reads its picture itself.
    }
}

bool load_picture(const std::string &path)
{
    BITMAP *read = take_read_ahead(path);
    // One picture bitmap at a time: the old one goes before the new one is read.
    if (game.resources.picture)
        destroy_bitmap(game.resources.picture);
    if (read) {
        game.resources.picture = read;
        return true;
    }
    game.resources.picture = create_bitmap(picture_w, picture_h);
    if (!game.resources.picture)
        return false;
    if (!draw_picture_file(path, game.resources.picture)) {
        std::fprintf(stderr, "zamianka: cannot read the picture %s; drawing a stand-in in its place\n", path.c_str());
        draw_stand_in(game.resources.picture, path);
    }
    return true;
}

bool read_thumbnail(const std::string &path, BITMAP *thumb, const std::atomic<bool> *stop)
{
    const std::atomic<bool> *was = stop_flag;
    if (stop)
        stop_flag = stop;
    bool read = draw_picture_file(path, thumb) && !told_to_stop();
    stop_flag = was;
    return read;
}

bool load_thumbnail(const std::string &path, BITMAP *thumb)
{
    if (read_thumbnail(path, thumb))
        return true;
    std::fprintf(stderr, "zamianka: cannot read the picture %s; drawing a stand-in in its place\n", path.c_str());
    BITMAP *whole = create_bitmap(picture_w, picture_h);
    if (!whole)
        return false;
    draw_stand_in(whole, path);
    shrink_picture(whole, thumb);
    destroy_bitmap(whole);
    return true;
}

void shrink_picture(BITMAP *picture, BITMAP *to)
{
    covering c;
    start_covering(c, picture->w, picture->h, to);
    std::vector<unsigned char> rgb(size_t(picture->w) * 3);
    for (int y = 0; y < picture->h; y++) {
        for (int x = 0; x < picture->w; x++) {
            int colour = _getpixel16(picture, x, y); // the game draws in 16 bits only
            rgb[size_t(x) * 3] = static_cast<unsigned char>(getr16(colour));
            rgb[size_t(x) * 3 + 1] = static_cast<unsigned char>(getg16(colour));
            rgb[size_t(x) * 3 + 2] = static_cast<unsigned char>(getb16(colour));
        }
        cover_row(c, y, rgb.data());
    }
    finish_covering(c);
}

// The picture a round at the level's picture_no shows (after the last one, the first).
static std::string round_picture_path()
{
    if (game.course.picture_no > picture_count)
        game.course.picture_no = 1;
    return picture_path(game.grid.level, game.course.picture_no);
}

void read_round_picture_ahead()
{
    read_ahead(round_picture_path());
}

bool load_round_picture(std::string &reason)
{
    if (!load_picture(round_picture_path())) {
        reason = picture_out_of_memory;
        return false;
    }
    picture_in_play(round_picture_path().c_str());
    // The next round's picture, where it must come from afar, is on its way meanwhile.
    fetch_ahead(picture_path(game.grid.level, game.course.picture_no % picture_count + 1).c_str());
    clear_to_color(game.resources.buffer, round_background);
    rect(game.resources.buffer, 0, 0, screen_w - 1, screen_h - 1, 0);
    const area &b = board_area;
    stretch_blit(game.resources.picture, game.resources.buffer, 0, 0, picture_w, picture_h, b.x, b.y, b.w, b.h);
    rect(game.resources.buffer, b.x - 2, b.y - 2, b.right() + 2, b.bottom() + 2, black_colour);
    return true;
}
