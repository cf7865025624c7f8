// make_pictures: draws the two picture sets with Cairo and writes them as
// baseline JPEG files, checks how well their tiles can be told apart, and makes
// contact sheets.
//
//   make_pictures [--ppm] <outdir>                    every picture: bajki/b1.jpg .. grafika/g56.jpg
//   make_pictures [--ppm] --only <set> <n> <outdir>   one picture (set is bajki or grafika)
//   make_pictures --check <outdir> [set] [n]          writes the pictures, then prints the tile
//                                                     distinctness of each at its tile sizes
//   make_pictures --contact <outdir> <set> <file.png> writes the set and a sheet of thumbnails
//   make_pictures --map <outdir> <set> <n> <size> <file.png>
//                                                     writes the picture and a map of its tiles at
//                                                     one tile size: the redder, the more alike
//
// --ppm writes the drawn pixels as binary PPM instead of JPEG (for comparing).
#include "distinctness.h"
#include "pictures.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// Jobs point at entries of the table below, and check() matches them by address, so pass these by
// reference rather than copying them.
struct picture_set {
    const char *name;   // folder name
    const char *prefix; // file name prefix
    const picture_recipe *pictures; // what draws each picture
    std::vector<int> tile_sizes; // the levels that play this set
    double minimum;              // the least distinctness allowed at each of them
};

// A set of the game's (bajki_set or grafika_set) with what draws it.
picture_set generated_set(int set, const picture_recipe *pictures)
{
    return {picture_sets[set].folder, picture_sets[set].prefix, pictures, played_tile_sizes(set), distinct_minimum};
}

// Code elsewhere indexes this table with bajki_set and grafika_set, so the rows must stay in the
// order of those constants.
const picture_set sets[picture_set_count] = {
    generated_set(bajki_set, bajki_pictures),
    generated_set(grafika_set, grafika_pictures),
};

// The check measures pictures after they have been through the encoder, so changing this can also
// change the distinctness figures.
const int jpeg_quality = 90;

typedef std::vector<uint8_t> rgb_image; // 3 bytes a pixel, rows top to bottom

// Draws on a white ground, so whatever a recipe leaves unpainted comes out white. Each call has
// its own surface and context, which lets two threads render at once.
rgb_image render(const picture_set &set, int n)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture_width, picture_height);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    draw_picture(cr, set.pictures, n);
    cairo_destroy(cr);
    // Pending drawing has to reach the memory before the loop reads it.
    cairo_surface_flush(surface);
    rgb_image rgb((size_t)picture_width * picture_height * 3);
    const uint8_t *data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture_height; y++)
        for (int x = 0; x < picture_width; x++) {
            // The stride is in bytes and may exceed the row's pixels. A pixel is one native 32-bit
            // number with red in bits 16 to 23: 0x00ff8000 gives 255, 128, 0.
            uint32_t p = *(const uint32_t *)(data + (size_t)y * stride + x * 4);
            uint8_t *out = &rgb[((size_t)y * picture_width + x) * 3];
            out[0] = (p >> 16) & 255;
            out[1] = (p >> 8) & 255;
            out[2] = p & 255;
        }
    cairo_surface_destroy(surface);
    return rgb;
}

// Returns false when the file can't be opened or closed properly. Errors that libjpeg itself
// treats as fatal don't come back here, because its standard handler ends the process.
bool write_jpeg(const std::string &path, const rgb_image &rgb)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = picture_width;
    c.image_height = picture_height;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    // Must follow jpeg_set_defaults, which would otherwise overwrite the quality tables; the same
    // goes for the sampling factors below.
    jpeg_set_quality(&c, jpeg_quality, TRUE);
    // Full-resolution colour: the pictures are dense with small coloured
    // detail that halved chroma would smear.
    c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // The cast only drops const: libjpeg's row type is not const, though the compressor just
        // reads the row. The library advances next_scanline itself.
        JSAMPROW row = (JSAMPROW)&rgb[(size_t)c.next_scanline * picture_width * 3];
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // Buffered data may only reach the disk here, so a full disk can first show up as a failed
    // close.
    return fclose(f) == 0;
}

// Fills rgb only when the file has the expected size and three components; otherwise returns false
// and leaves rgb as it was.
bool read_jpeg(const std::string &path, rgb_image &rgb)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    jpeg_decompress_struct d;
    jpeg_error_mgr err;
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_stdio_src(&d, f);
    jpeg_read_header(&d, TRUE);
    // Set between reading the header, which fills in default output settings, and starting the
    // decompressor, which fixes them.
    d.out_color_space = JCS_RGB;
    d.dct_method = JDCT_IFAST; // as the game decodes its own pictures
    jpeg_start_decompress(&d);
    // The buffer is sized from the constants while the loop runs to the file's own height, so the
    // two must agree before any row is read.
    bool ok = d.output_width == picture_width && d.output_height == picture_height && d.output_components == 3;
    if (ok) {
        rgb.assign((size_t)picture_width * picture_height * 3, 0);
        while (d.output_scanline < d.output_height) {
            JSAMPROW row = &rgb[(size_t)d.output_scanline * picture_width * 3];
            jpeg_read_scanlines(&d, &row, 1);
        }
        jpeg_finish_decompress(&d);
    }
    // Also right after a size mismatch, where jpeg_finish_decompress was skipped: destroying the
    // object abandons the unread rows.
    jpeg_destroy_decompress(&d);
    fclose(f);
    return ok;
}

bool write_ppm(const std::string &path, const rgb_image &rgb)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    fprintf(f, "P6\n%d %d\n255\n", picture_width, picture_height);
    fwrite(rgb.data(), 1, rgb.size(), f);
    return fclose(f) == 0;
}

// The picture as the game shows it: decoded with the game's fast transform,
// scaled nearest-neighbour into the 720 x 540 board as the graphics library's
// stretch does, and reduced to the 16-bit colour of its screen. The picture
// test measures the game's own loading and scaling.
rgb_image game_view(const rgb_image &rgb)
{
    rgb_image view((size_t)view_width * view_height * 3);
    for (int y = 0; y < view_height; y++)
        for (int x = 0; x < view_width; x++) {
            // Integer division rounds down, so the last view column and row still land inside the
            // picture.
            int sx = x * picture_width / view_width, sy = y * picture_height / view_height;
            uint8_t *out = &view[((size_t)y * view_width + x) * 3];
            memcpy(out, &rgb[((size_t)sy * picture_width + sx) * 3], 3);
            keep_565_bits(out);
        }
    return view;
}

// Runs job(0) .. job(count - 1) on two threads.
template <class F> void run_parallel(int count, F job)
{
    // The shared counter hands each index to exactly one thread. Jobs finish in no fixed order, so
    // a job should write only to a slot of its own.
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i; (i = next++) < count;)
            job(i);
    };
    std::thread helper(worker);
    worker();
    // Both threads use next, worker and job by reference, so the helper has to end before this
    // function returns.
    helper.join();
}

// For example, outdir "out", set bajki, number 3 and ".jpg" give "out/bajki/b3.jpg".
std::string picture_file(const std::string &outdir, const picture_set &set, int n, const char *ext)
{
    return outdir + "/" + set.name + "/" + set.prefix + std::to_string(n) + ext;
}

// The match is exact, including case. The result points into the table and is null for an unknown
// name.
const picture_set *find_set(const char *name)
{
    for (const picture_set &set : sets)
        if (strcmp(set.name, name) == 0)
            return &set;
    return nullptr;
}

struct job {
    const picture_set *set;
    int n;
};

// The pictures named on the command line: a whole set or one picture of it,
// or everything when no set is named.
bool choose_jobs(int argc, char **argv, int first, std::vector<job> &jobs)
{
    const picture_set *only = nullptr;
    int n = 0;
    // first is the argument index where the set name would stand. If argc ends before it, only
    // stays null, which later means both sets.
    if (first < argc && !(only = find_set(argv[first]))) {
        fprintf(stderr, "make_pictures: unknown set '%s' (%s or %s)\n", argv[first], sets[bajki_set].name,
                sets[grafika_set].name);
        return false;
    }
    if (first + 1 < argc) {
        // atoi returns 0 for text that is no number, so the range test rejects that too.
        n = atoi(argv[first + 1]);
        if (n < 1 || n > pictures_per_set) {
            fprintf(stderr, "make_pictures: picture number must be 1..%d\n", pictures_per_set);
            return false;
        }
    }
    // A null set and a zero number each match everything. Jobs come out grouped by set in rising
    // number, and results are later stored under the same indexes.
    for (const picture_set &set : sets)
        for (int i = 1; i <= pictures_per_set; i++)
            if ((!only || only == &set) && (!n || n == i))
                jobs.push_back({&set, i});
    return true;
}

bool make_folders(const std::string &outdir)
{
    // mkdir fails on a folder that already exists, which is fine, so its result is dropped and
    // stat decides below. It makes one level only: the parent of outdir must exist.
    mkdir(outdir.c_str(), 0755);
    for (const picture_set &set : sets)
        mkdir((outdir + "/" + set.name).c_str(), 0755);
    struct stat st;
    return stat((outdir + "/" + sets[grafika_set].name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Draws and writes each job; with `decoded`, also reads every JPEG back.
bool write_pictures(const std::string &outdir, const std::vector<job> &jobs, bool ppm,
                    std::vector<rgb_image> *decoded)
{
    if (!make_folders(outdir)) {
        fprintf(stderr, "make_pictures: cannot make folders in '%s'\n", outdir.c_str());
        return false;
    }
    // Sized before the threads start, so each job fills its own element and the vector never moves
    // under them.
    if (decoded)
        decoded->assign(jobs.size(), rgb_image());
    std::atomic<bool> ok{true};
    // A failed picture doesn't stop the others. The flag only ever goes from true to false, so the
    // order in which jobs finish doesn't matter.
    run_parallel((int)jobs.size(), [&](int i) {
        rgb_image rgb = render(*jobs[i].set, jobs[i].n);
        std::string path = picture_file(outdir, *jobs[i].set, jobs[i].n, ppm ? ".ppm" : ".jpg");
        bool written = ppm ? write_ppm(path, rgb) : write_jpeg(path, rgb);
        if (written && decoded)
            written = read_jpeg(path, (*decoded)[i]);
        if (!written) {
            fprintf(stderr, "make_pictures: cannot write '%s'\n", path.c_str());
            ok = false;
        }
    });
    return ok;
}

// Measures the JPEG files as read back, not the drawn pixels, so compression losses count. Returns
// 1 if writing fails or any picture falls below its minimum, else 0.
int check(const std::string &outdir, const std::vector<job> &jobs)
{
    std::vector<rgb_image> decoded;
    if (!write_pictures(outdir, jobs, false, &decoded))
        return 1;
    // One list per job, filled in the order of the set's tile sizes, so results[i][k] belongs to
    // tile_sizes[k]. Printing waits until both threads are done, which keeps the report in job
    // order.
    std::vector<std::vector<tile_pair>> results(jobs.size());
    run_parallel((int)jobs.size(), [&](int i) {
        rgb_image view = game_view(decoded[i]);
        for (int size : jobs[i].set->tile_sizes)
            results[i].push_back(least_distinct_pair(view.data(), size));
    });
    int failures = 0;
    for (const picture_set &set : sets) {
        // Starts far above the expected figures so that the first picture measured takes its
        // place.
        std::vector<tile_pair> worst(set.tile_sizes.size(), tile_pair{1e9, 0, 0});
        std::vector<int> worst_picture(set.tile_sizes.size(), 0);
        bool any = false;
        for (size_t i = 0; i < jobs.size(); i++) {
            if (jobs[i].set != &set)
                continue;
            any = true;
            bool failed = false;
            printf("%s%d:", set.prefix, jobs[i].n);
            for (size_t k = 0; k < set.tile_sizes.size(); k++) {
                const tile_pair &p = results[i][k];
                // Tiles are numbered from 1 along the rows. With 60 px tiles the 720 px board has
                // 12 columns, so tile 14 is 13 % 12 and 13 / 12, printed as [1,1].
                int cols = view_width / set.tile_sizes[k];
                printf("  %3d px %6.2f (tiles %d [%d,%d] and %d [%d,%d])", set.tile_sizes[k], p.figure, p.tile_a,
                       (p.tile_a - 1) % cols, (p.tile_a - 1) / cols, p.tile_b, (p.tile_b - 1) % cols,
                       (p.tile_b - 1) / cols);
                // One bad tile size is enough to fail the picture; a figure exactly at the minimum
                // passes.
                failed |= p.figure < set.minimum;
                if (p.figure < worst[k].figure) {
                    worst[k] = p;
                    worst_picture[k] = jobs[i].n;
                }
            }
            printf("%s\n", failed ? "  TOO ALIKE" : "");
            // Adds at most 1 per picture, however many of its tile sizes failed.
            failures += failed;
        }
        // A set with no jobs has only the starting values in worst, so its summary is left out.
        if (!any)
            continue;
        printf("%s worst:", set.name);
        for (size_t k = 0; k < set.tile_sizes.size(); k++)
            printf("  %d px %.2f (%s%d)", set.tile_sizes[k], worst[k].figure, set.prefix, worst_picture[k]);
        printf("\n");
    }
    printf("%d picture(s) below their set's minimum\n", failures);
    return failures ? 1 : 0;
}

int contact(const std::string &outdir, const picture_set &set, const std::string &png)
{
    std::vector<job> jobs;
    for (int n = 1; n <= pictures_per_set; n++)
        jobs.push_back({&set, n});
    std::vector<rgb_image> decoded;
    if (!write_pictures(outdir, jobs, false, &decoded))
        return 1;
    const int columns = 8, thumb_w = 160, thumb_h = 120, gap = 8, label = 16;
    // Rounds up so a partly filled last row still gets space: 56 pictures in 8 columns make (56 +
    // 7) / 8 = 7 rows.
    int rows = (pictures_per_set + columns - 1) / columns;
    int width = gap + columns * (thumb_w + gap), height = gap + rows * (thumb_h + label + gap);
    cairo_surface_t *sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(sheet);
    set_hex(cr, 0x20303a);
    cairo_paint(cr);
    for (int i = 0; i < pictures_per_set; i++) {
        cairo_surface_t *pic = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture_width, picture_height);
        cairo_surface_flush(pic);
        uint8_t *data = cairo_image_surface_get_data(pic);
        int stride = cairo_image_surface_get_stride(pic);
        for (int y = 0; y < picture_height; y++)
            for (int x = 0; x < picture_width; x++) {
                const uint8_t *p = &decoded[i][((size_t)y * picture_width + x) * 3];
                *(uint32_t *)(data + (size_t)y * stride + x * 4) = 0xff000000u | p[0] << 16 | p[1] << 8 | p[2];
            }
        // Cairo has to be told that the pixels were changed behind its back before the surface is
        // used as a source.
        cairo_surface_mark_dirty(pic);
        double x = gap + (i % columns) * (thumb_w + gap), y = gap + (i / columns) * (thumb_h + label + gap);
        // Confines the shift, the scale and the picture source to this thumbnail; the label below
        // is placed in sheet coordinates again.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, (double)thumb_w / picture_width, (double)thumb_h / picture_height);
        cairo_set_source_surface(cr, pic, 0, 0);
        // The filter belongs to the current source pattern, so it must be set after the source and
        // before painting.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pic);
        std::string name = std::string(set.prefix) + std::to_string(i + 1);
        set_hex(cr, 0xe0e8ee);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 11);
        // Text is placed by its baseline, here 12 px into the 16 px label strip under the
        // thumbnail.
        cairo_move_to(cr, x + 2, y + thumb_h + 12);
        cairo_show_text(cr, name.c_str());
    }
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(sheet, png.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        fprintf(stderr, "make_pictures: cannot write '%s'\n", png.c_str());
        return 1;
    }
    return 0;
}

// The board view with each tile outlined in green when it stands well apart
// from every other tile and covered in red the closer it comes to one.
int weakness_map(const std::string &outdir, const picture_set &set, int n, int tile_size, const std::string &png)
{
    std::vector<rgb_image> decoded;
    if (!write_pictures(outdir, {{&set, n}}, false, &decoded))
        return 1;
    rgb_image view = game_view(decoded[0]);
    std::vector<double> nearest;
    // Also fills nearest with a figure for each tile, which drives the colouring below.
    tile_pair worst = least_distinct_pair(view.data(), tile_size, &nearest);
    cairo_surface_t *map = cairo_image_surface_create(CAIRO_FORMAT_RGB24, view_width, view_height);
    cairo_surface_flush(map);
    uint8_t *data = cairo_image_surface_get_data(map);
    int stride = cairo_image_surface_get_stride(map);
    for (int y = 0; y < view_height; y++)
        for (int x = 0; x < view_width; x++) {
            const uint8_t *p = &view[((size_t)y * view_width + x) * 3];
            *(uint32_t *)(data + (size_t)y * stride + x * 4) = 0xff000000u | p[0] << 16 | p[1] << 8 | p[2];
        }
    cairo_surface_mark_dirty(map);
    cairo_t *cr = cairo_create(map);
    int cols = view_width / tile_size;
    // t counts from 0, while the tile numbers in the printed line count from 1.
    for (size_t t = 0; t < nearest.size(); t++) {
        double x = (t % cols) * tile_size, y = (t / cols) * tile_size;
        // Runs from 0 at twice the minimum or more to 1 at the minimum or less. With a minimum of
        // 10, a tile at 15 gives (20 - 15) / 10 = 0.5 and so a red opacity of 0.45.
        double badness = std::fmax(0.0, std::fmin(1.0, (2 * set.minimum - nearest[t]) / set.minimum));
        // Inset by a pixel on each side so that the marks of neighbouring tiles stay apart.
        cairo_rectangle(cr, x + 1, y + 1, tile_size - 2, tile_size - 2);
        if (badness > 0) {
            cairo_set_source_rgba(cr, 1, 0, 0, 0.15 + 0.6 * badness);
            cairo_fill(cr);
        } else {
            cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(map, png.c_str());
    cairo_surface_destroy(map);
    printf("%s%d at %d px: %.2f (tiles %d and %d)\n", set.prefix, n, tile_size, worst.figure, worst.tile_a,
           worst.tile_b);
    return 0;
}

// Returns 2, so a caller can tell a bad command line from the 1 given for failed work.
int usage()
{
    fprintf(stderr, "usage: make_pictures [--ppm] <outdir>\n"
                    "       make_pictures [--ppm] --only <bajki|grafika> <n> <outdir>\n"
                    "       make_pictures --check <outdir> [bajki|grafika] [n]\n"
                    "       make_pictures --contact <outdir> <bajki|grafika> <file.png>\n"
                    "       make_pictures --map <outdir> <bajki|grafika> <n> <tile size> <file.png>\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Recognised only as the first argument. Shifting argv lets the rest of main find the mode or
    // folder at argv[1] either way; the check, contact and map modes write JPEG regardless.
    bool ppm = argc > 1 && strcmp(argv[1], "--ppm") == 0;
    if (ppm) {
        argv++;
        argc--;
    }
    if (argc < 2)
        return usage();
    std::vector<job> jobs;
    if (strcmp(argv[1], "--check") == 0) {
        if (argc < 3 || argc > 5 || !choose_jobs(argc, argv, 3, jobs))
            return usage();
        return check(argv[2], jobs);
    }
    if (strcmp(argv[1], "--contact") == 0) {
        const picture_set *set = argc == 5 ? find_set(argv[3]) : nullptr;
        if (!set)
            return usage();
        return contact(argv[2], *set, argv[4]);
    }
    if (strcmp(argv[1], "--map") == 0) {
        const picture_set *set = argc == 7 ? find_set(argv[3]) : nullptr;
        // The argc tests keep argv from being read past its end; a wrong count leaves set null and
        // ends in the usage text.
        int n = argc == 7 ? atoi(argv[4]) : 0, size = argc == 7 ? atoi(argv[5]) : 0;
        // Tiles must cover the board exactly, so the size has to divide both sides. Testing size <
        // 1 first prevents a division by zero.
        if (!set || n < 1 || n > pictures_per_set || size < 1 || view_width % size || view_height % size)
            return usage();
        return weakness_map(argv[2], *set, n, size, argv[6]);
    }
    if (strcmp(argv[1], "--only") == 0) {
        // Passing 4 instead of argc hides the output folder from choose_jobs, which sees just the
        // set at 2 and the number at 3.
        if (argc != 5 || !choose_jobs(4, argv, 2, jobs))
            return usage();
        return write_pictures(argv[4], jobs, ppm, nullptr) ? 0 : 1;
    }
    // A leading dash is refused so that a mistyped option doesn't become a folder name.
    if (argc != 2 || argv[1][0] == '-')
        return usage();
    // argc is 2 here, so there is no set name to read and every picture of both sets is chosen.
    choose_jobs(argc, argv, 2, jobs);
    if (!write_pictures(argv[1], jobs, ppm, nullptr))
        return 1;
    // Comes after write_pictures, which creates the grafika folder this file goes into.
    std::string animals = std::string(argv[1]) + "/grafika/gracze.png";
    if (!write_player_animals(animals)) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", animals.c_str());
        return 1;
    }
    return 0;
}
