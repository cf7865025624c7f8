// Writing the picture files that the loader's tests and benchmarks read.
#include "picture_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>
#include <zlib.h>

// Compresses p with libjpeg into a buffer the library allocates, then copies it out. The colour
// options are applied before the sampling factors and scans, which depend on how many components
// the colour space has. When both are set, cmyk wins over grey and progressive over
// non_interleaved. The orientation is only recorded in the file; the pixels are written in the
// order p holds them.
byte_string encode_jpeg(const rgb_pixels &p, const jpeg_layout &layout)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    // With a null pointer and a zero size the library allocates and grows the buffer itself. out
    // and size hold their final values only after jpeg_finish_compress, and the buffer is ours to
    // free.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = p.w;
    cinfo.image_height = p.h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults are chosen from in_color_space, so that must be set first, and the layout's own
    // choices must come after or they would be overwritten.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, layout.quality, TRUE);
    if (layout.grey)
        jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    if (layout.cmyk) {
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_CMYK;
        jpeg_set_colorspace(&cinfo, JCS_CMYK);
        // jpeg_set_colorspace turns the Adobe marker on for CMYK, so this has to follow it. The
        // marker goes with the inverted inks written below.
        cinfo.write_Adobe_marker = layout.adobe_inverted;
    }
    // Changing the colour space resets the sampling factors, so they are set last. A factor of 2
    // on the first component against 1 on the others stores the two colour components at half
    // width and half height.
    for (int c = 0; c < cinfo.num_components; c++)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor =
            c == 0 && layout.subsampled && !layout.cmyk ? 2 : 1;
    // Declared outside the branch because cinfo keeps a pointer to it until the compression is
    // finished.
    jpeg_scan_info scans[4];
    if (layout.progressive) {
        jpeg_simple_progression(&cinfo);
    } else if (layout.non_interleaved) {
        // One sequential scan for each component, carrying all its coefficients, 0 to 63. The
        // value initialisation leaves the successive approximation fields at zero, as a sequential
        // scan needs.
        for (int c = 0; c < cinfo.num_components; c++) {
            scans[c] = jpeg_scan_info{};
            scans[c].comps_in_scan = 1;
            scans[c].component_index[0] = c;
            scans[c].Ss = 0;
            scans[c].Se = 63;
        }
        cinfo.scan_info = scans;
        cinfo.num_scans = cinfo.num_components;
    }
    jpeg_start_compress(&cinfo, TRUE);
    // An orientation of 0 writes no EXIF marker at all. The value is a 16-bit number at the front
    // of a four-byte field, hence the two zeros after it.
    if (layout.orientation) {
        // A big-endian TIFF block whose first directory holds the orientation alone.
        unsigned char exif[] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1,
                                0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, (unsigned char)layout.orientation, 0, 0, 0, 0, 0, 0};
        // A marker has to go in after jpeg_start_compress and before the first scanline.
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif, sizeof exif);
    }
    std::vector<unsigned char> row(size_t(p.w) * cinfo.input_components);
    // jpeg_write_scanlines moves next_scanline on, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        const unsigned char *from = &p.rgb[size_t(cinfo.next_scanline) * p.w * 3];
        if (!layout.cmyk) {
            std::memcpy(row.data(), from, size_t(p.w) * 3);
        } else {
            // The least ink: black takes what the three colours share.
            for (int x = 0; x < p.w; x++) {
                const unsigned char *c = from + 3 * x;
                // The brightest channel sets the black ink, and the other inks are scaled to it.
                // For (230, 30, 30) white is 230, giving inks 0, 222, 222 and black 25. A black
                // pixel has white 0, so it takes black ink alone and the division is skipped.
                int white = std::max({c[0], c[1], c[2]});
                unsigned char *ink = &row[size_t(x) * 4];
                for (int k = 0; k < 3; k++)
                    ink[k] = (unsigned char)(white ? 255 - c[k] * 255 / white : 0);
                ink[3] = (unsigned char)(255 - white);
                if (layout.adobe_inverted)
                    for (int k = 0; k < 4; k++)
                        ink[k] = (unsigned char)(255 - ink[k]);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying cinfo does not release the output buffer, so it can still be copied here and is
    // then freed with free, matching the library's malloc.
    byte_string data(out, out + size);
    std::free(out);
    return data;
}

// libpng calls this with each run of finished bytes; the io pointer is the byte_string that
// encode_png_16 handed to png_set_write_fn.
static void append_png_data(png_structp png, png_bytep data, png_size_t n)
{
    auto *out = static_cast<byte_string *>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

static byte_string encode_png_16(const rgb_pixels &p)
{
    byte_string data;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
        throw std::runtime_error("cannot write the 16-bit PNG");
    png_set_write_fn(png, &data, append_png_data, nullptr);
    png_set_IHDR(png, info, png_uint_32(p.w), png_uint_32(p.h), 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Three channels of two bytes each. Writing the 8-bit value into both bytes spans the full
    // 16-bit range: 0 stays 0, 0x12 becomes 0x1212 and 255 becomes 65535.
    std::vector<unsigned char> row(size_t(p.w) * 6);
    for (int y = 0; y < p.h; y++) {
        for (size_t i = 0; i < size_t(p.w) * 3; i++)
            row[2 * i] = row[2 * i + 1] = p.rgb[size_t(y) * p.w * 3 + i]; // big-endian v * 257
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return data;
}

// The 16-bit kind goes through libpng's row interface; the others use its simplified one, which
// takes the whole picture in memory at once.
byte_string encode_png(const rgb_pixels &p, png_kind kind)
{
    if (kind == png_kind::rgb16)
        return encode_png_16(p);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = p.w;
    image.height = p.h;
    image.format = kind == png_kind::grey ? PNG_FORMAT_GRAY : kind == png_kind::opaque_alpha ? PNG_FORMAT_RGBA
                                                                                             : PNG_FORMAT_RGB;
    byte_string pixels;
    size_t n = size_t(p.w) * p.h;
    if (kind == png_kind::rgb) {
        pixels = p.rgb;
    } else {
        size_t per = kind == png_kind::grey ? 1 : 4;
        // Filling with 255 first makes every alpha byte opaque, since the copy below touches just
        // the three colour bytes of a pixel. For grey a single byte is copied, so the grey value
        // is the red channel and not a weighted brightness.
        pixels.assign(n * per, 255);
        for (size_t i = 0; i < n; i++)
            std::memcpy(&pixels[i * per], &p.rgb[i * 3], kind == png_kind::grey ? 1 : 3);
    }
    // The first call has no output buffer and only finds the size; the second writes the file and
    // sets size to the bytes used. A row stride of 0 means the rows are packed without padding.
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot size the PNG");
    byte_string data(size);
    if (!png_image_write_to_memory(&image, data.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write the PNG");
    data.resize(size);
    return data;
}

// One picture in five files: a subsampled JPEG tagged with orientation 6, a progressive one, an
// inverted CMYK one, a progressive grey one and an RGB PNG. The pixels are not turned to suit the
// tag, so a reader that honours it shows the first file turned against the rest.
std::vector<byte_string> photo_of_every_kind(const rgb_pixels &p)
{
    jpeg_layout phone, progressive, ink, grey;
    phone.subsampled = true;
    phone.orientation = 6;
    progressive.progressive = progressive.subsampled = true;
    ink.cmyk = ink.adobe_inverted = true;
    grey.grey = grey.progressive = true;
    return {encode_jpeg(p, phone), encode_jpeg(p, progressive), encode_jpeg(p, ink), encode_jpeg(p, grey),
            encode_png(p)};
}

// Smooth gradients with a square of a different colour in each quarter, so a turned or mirrored
// copy can be told from the upright one. Everything is placed in fractions of the size, so the
// layout is the same at any w and h.
rgb_pixels sample_photo(int w, int h)
{
    rgb_pixels p;
    p.w = w;
    p.h = h;
    p.rgb.resize(size_t(w) * h * 3);
    struct block { double x, y; unsigned char c[3]; };
    const block blocks[] = {{0.3, 0.3, {230, 30, 30}}, {0.7, 0.3, {30, 200, 40}}, {0.3, 0.7, {30, 40, 220}},
                            {0.7, 0.7, {240, 220, 20}}};
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Pixel centres, so u and v lie strictly between 0 and 1. The gradients then stay
            // within 40 to 190, 60 to 180 and 70 to 190, and need no clamping. At w = 100 the red
            // square covers columns 22 to 37.
            double u = (x + 0.5) / w, v = (y + 0.5) / h;
            unsigned char *c = &p.rgb[(size_t(y) * w + x) * 3];
            c[0] = (unsigned char)(40 + 150 * u);
            c[1] = (unsigned char)(60 + 120 * v);
            c[2] = (unsigned char)(130 + 60 * std::sin(6 * u + 4 * v));
            for (const block &b : blocks)
                if (std::fabs(u - b.x) < 0.08 && std::fabs(v - b.y) < 0.08)
                    std::memcpy(c, b.c, 3);
        }
    return p;
}

namespace {

// A hash of the lattice point (x, y) of one layer, 0..1.
double lattice(unsigned seed, int x, int y)
{
    // Unsigned arithmetic wraps by definition, so the same seed and point give the same value
    // everywhere. The shifts and multiplications spread each input bit over the word before the
    // low 24 bits are taken.
    unsigned h = seed * 0x9E3779B1u ^ unsigned(x) * 0x85EBCA77u ^ unsigned(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth noise of one scale (`cell` pixels between lattice points), 0..1.
struct noise_layer {
    unsigned seed;
    double cell;
    // Blends the four lattice values around the pixel, first along x, then along y. The
    // coordinates must not be negative, because int() rounds towards zero and would pick the wrong
    // cell.
    double at(int x, int y) const
    {
        double fx = x / cell, fy = y / cell;
        int ix = int(fx), iy = int(fy);
        double tx = fx - ix, ty = fy - iy;
        // Eases the fraction so that the slope is zero at the lattice points and no creases show
        // between cells: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay as they are.
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        double top = lattice(seed, ix, iy) * (1 - tx) + lattice(seed, ix + 1, iy) * tx;
        double bottom = lattice(seed, ix, iy + 1) * (1 - tx) + lattice(seed, ix + 1, iy + 1) * tx;
        return top * (1 - ty) + bottom * ty;
    }
};

} // namespace

// Builds each pixel from tinted noise, discs laid over it, five scales of texture and a fine
// grain. The result depends only on the size and the seed.
rgb_pixels camera_photo(int w, int h, unsigned seed)
{
    rgb_pixels p;
    p.w = w;
    p.h = h;
    p.rgb.resize(size_t(w) * h * 3);
    // The longer side decides, so a 504 pixel picture has unit 0.125 and its cells shrink from 700
    // to 87.5. The finest would fall below a pixel or so and are held at 1.5.
    double unit = std::max(w, h) / 4032.0; // the scales of a 12 MP photo, at any size
    const double cells[] = {700, 180, 45, 11, 3};
    const double weights[] = {60, 40, 32, 30, 26};
    std::vector<noise_layer> texture, tint;
    for (int i = 0; i < 5; i++)
        texture.push_back({seed * 16 + unsigned(i), std::max(1.5, cells[i] * unit)});
    // Seeds offset by 8 keep the three colour layers apart from the five texture layers, which use
    // offsets 0 to 4.
    for (int i = 0; i < 3; i++)
        tint.push_back({seed * 16 + 8 + unsigned(i), std::max(2.0, 400 * unit)});
    // Shapes: discs of their own colour, with sharp edges.
    struct disc { double x, y, r; int c[3]; };
    std::vector<disc> discs;
    // The second lattice coordinate serves as a field number here, so each disc draws its
    // position, radius and colour independently. Centres lie within the picture, radii run from 40
    // to 400 units, and a disc may reach past the edge.
    for (int i = 0; i < 40; i++) {
        double r = (40 + 360 * lattice(seed + 7, i, 3)) * unit;
        discs.push_back({w * lattice(seed + 7, i, 0), h * lattice(seed + 7, i, 1), r,
                         {int(255 * lattice(seed + 7, i, 4)), int(255 * lattice(seed + 7, i, 5)),
                          int(255 * lattice(seed + 7, i, 6))}});
    }
    unsigned grain = seed * 2654435761u + 1;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            double detail = 0;
            for (int i = 0; i < 5; i++)
                detail += weights[i] * (texture[size_t(i)].at(x, y) - 0.5);
            double base[3] = {90 + 120 * tint[0].at(x, y), 80 + 130 * tint[1].at(x, y), 60 + 120 * tint[2].at(x, y)};
            // Discs are blended in order, each over the result so far. Where two overlap, the
            // later one counts for 0.7, the earlier for 0.21 and the tint for 0.09.
            for (const disc &d : discs)
                if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) < d.r * d.r)
                    for (int k = 0; k < 3; k++)
                        base[k] = 0.7 * d.c[k] + 0.3 * base[k];
            unsigned char *c = &p.rgb[(size_t(y) * w + x) * 3];
            for (int k = 0; k < 3; k++) {
                // One generator runs through all pixels and channels in turn, so changing the loop
                // order changes the picture. Bits 8 to 15 are used because the lowest bits of such
                // a generator repeat after very few steps. The grain lies between -8 and 8.
                grain = grain * 1664525u + 1013904223u;
                double sensor = ((grain >> 8) & 0xFF) / 255.0 * 16 - 8;
                // Base, detail and grain together can leave the byte range, so the sum is clamped
                // before the cast, which would otherwise wrap.
                c[k] = (unsigned char)std::clamp(int(std::lround(base[k] + detail + sensor)), 0, 255);
            }
        }
    return p;
}

// Gives the pixels a file must hold so that a reader applying the orientation gets upright back;
// it pairs with the tag encode_jpeg writes. Expects 1 to 8, where 1 leaves the picture unchanged
// and 5 to 8 swap width and height.
rgb_pixels stored_for_orientation(const rgb_pixels &upright, int orientation)
{
    bool turned = orientation >= 5;
    rgb_pixels s;
    s.w = turned ? upright.h : upright.w;
    s.h = turned ? upright.w : upright.h;
    s.rgb.resize(upright.rgb.size());
    // Where each upright pixel lies in the stored picture (the EXIF orientation
    // names the stored picture's first row and column: 6 means its first row is
    // the right-hand edge and its first column the top).
    for (int y = 0; y < upright.h; y++)
        for (int x = 0; x < upright.w; x++) {
            // For orientation 6, an upright picture 4 wide and 3 high is stored 3 wide and 4 high.
            // Its top right pixel (3, 0) goes to sx = 0, sy = 4 - 1 - 3 = 0, the first pixel
            // stored.
            int sx = x, sy = y;
            switch (orientation) {
            case 2: sx = s.w - 1 - x; break;
            case 3: sx = s.w - 1 - x; sy = s.h - 1 - y; break;
            case 4: sy = s.h - 1 - y; break;
            case 5: sx = y; sy = x; break;
            case 6: sx = y; sy = s.h - 1 - x; break;
            case 7: sx = s.w - 1 - y; sy = s.h - 1 - x; break;
            case 8: sx = s.w - 1 - y; sy = x; break;
            }
            std::memcpy(&s.rgb[(size_t(sy) * s.w + sx) * 3], &upright.rgb[(size_t(y) * upright.w + x) * 3], 3);
        }
    return s;
}

// A file that cannot be opened gives an empty result, the same as an empty file.
byte_string read_bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return byte_string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held; the stream is flushed and closed when it goes out of scope.
void write_bytes(const std::string &path, const byte_string &data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data.data()), std::streamsize(data.size()));
}

// Decodes to packed RGB rows in stored order, without applying an EXIF orientation. The data must
// be a JPEG that libjpeg can convert to RGB, which excludes CMYK: the standard error handler ends
// the process on a fatal error.
rgb_pixels decode_jpeg(const byte_string &data, bool fast)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), (unsigned long)data.size());
    jpeg_read_header(&cinfo, TRUE);
    // Output settings count only between reading the header, which fills in the defaults, and
    // starting the decompression, which fixes the output size.
    cinfo.out_color_space = JCS_RGB;
    // The fast transform trades some accuracy for speed, so the two settings can give slightly
    // different pixels.
    cinfo.dct_method = fast ? JDCT_IFAST : JDCT_ISLOW;
    jpeg_start_decompress(&cinfo);
    rgb_pixels p;
    p.w = int(cinfo.output_width);
    p.h = int(cinfo.output_height);
    p.rgb.resize(size_t(p.w) * p.h * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &p.rgb[size_t(cinfo.output_scanline) * p.w * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return p;
}

// A 64-bit linear congruential step: the same damage on every machine and library.
static unsigned next_random(unsigned long long &state, unsigned bound)
{
    // The state moves on even when bound is 0, so the sequence depends only on the number of
    // calls. The top 31 bits are used because the low bits of this generator have short periods.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return bound ? unsigned(state >> 33) % bound : 0;
}

// The CRC-32 that PNG uses, worked out a bit at a time without a table. The subtraction gives a
// mask of all ones when the low bit is set and zero otherwise, so the polynomial is applied
// without a branch.
static unsigned crc32_of(const unsigned char *d, size_t n)
{
    unsigned crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; i++) {
        crc ^= d[i];
        for (int k = 0; k < 8; k++)
            crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Walks the chunks after the 8-byte signature and rewrites their checksums in place. It stops at
// the first chunk whose length runs past the end, leaving the rest untouched.
void mend_png_checksums(byte_string &d)
{
    for (size_t at = 8; at + 12 <= d.size();) {
        size_t length = size_t(d[at]) << 24 | d[at + 1] << 16 | d[at + 2] << 8 | d[at + 3];
        // The loop condition ensures at least 12 bytes are left, so this subtraction cannot wrap.
        if (length > d.size() - at - 12)
            return;
        // The checksum covers the type and the body but not the length. For an empty chunk that is
        // the four bytes at at + 4, with the result stored at at + 8 and the next chunk at at +
        // 12.
        unsigned crc = crc32_of(&d[at + 4], length + 4);
        for (int k = 0; k < 4; k++)
            d[at + 8 + length + k] = (unsigned char)(crc >> (24 - 8 * k));
        at += 12 + length;
    }
}

// Applies one of eight kinds of damage to a copy of seed. The caller's random state is advanced,
// so a run can be repeated from its starting state. Inputs under 16 bytes come back unchanged and
// draw no numbers.
byte_string mutated(const byte_string &seed, unsigned long long &random)
{
    byte_string d = seed;
    if (d.size() < 16)
        return d;
    auto pick = [&](unsigned bound) { return next_random(random, bound); };
    // Most of what a decoder trusts lies in the first part of the file.
    size_t header = std::min<size_t>(d.size(), 700);
    switch (pick(8)) {
    case 0: // bits flipped anywhere
        // The right side of an assignment is evaluated first, so the bit is drawn before the
        // position. Splitting the statement in the other order would change the damage a given
        // state produces.
        for (unsigned n = 1 + pick(4); n > 0; n--)
            d[pick(unsigned(d.size()))] ^= (unsigned char)(1 << pick(8));
        break;
    case 1: // bits flipped in the header
        for (unsigned n = 1 + pick(3); n > 0; n--)
            d[pick(unsigned(header))] ^= (unsigned char)(1 << pick(8));
        break;
    case 2: // bytes of the header overwritten
        for (unsigned n = 1 + pick(6); n > 0; n--)
            d[pick(unsigned(header))] = (unsigned char)pick(256);
        break;
    case 3: { // a 16-bit field of the header at an extreme
        static const unsigned extremes[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF, 0xFFFE};
        // The bound is one less than the header length so that the second byte of the field is
        // still inside it.
        size_t at = pick(unsigned(header - 1));
        unsigned v = extremes[pick(6)];
        d[at] = (unsigned char)(v >> 8);
        d[at + 1] = (unsigned char)v;
        break;
    }
    case 4: // cut short
        // Keeps between 1 byte and all but the last, so the result is shorter but not empty.
        d.resize(1 + pick(unsigned(d.size() - 1)));
        break;
    case 5: { // a part copied in again
        size_t from = pick(unsigned(d.size())), n = 1 + pick(std::min<unsigned>(unsigned(d.size() - from), 400));
        size_t to = pick(unsigned(d.size()));
        // Copied out first, because inserting a range of d into d itself would read through
        // iterators the insertion invalidates.
        byte_string part(d.begin() + from, d.begin() + from + n);
        d.insert(d.begin() + to, part.begin(), part.end());
        break;
    }
    case 6: { // a part left out
        size_t from = pick(unsigned(d.size())), n = 1 + pick(std::min<unsigned>(unsigned(d.size() - from), 400));
        d.erase(d.begin() + from, d.begin() + std::min(d.size(), from + n));
        break;
    }
    case 7: // noise over a stretch
        for (size_t at = pick(unsigned(d.size())), n = 1 + pick(64); n > 0 && at < d.size(); at++, n--)
            d[at] = (unsigned char)pick(256);
        break;
    }
    // Half of the damaged PNGs get correct checksums, so the damage reaches the code behind the
    // checksum test instead of being turned away there. The size is checked because cutting may
    // have left very few bytes. The extra number is drawn only for data that still looks like a
    // PNG.
    if (d.size() > 8 && d[1] == 'P' && d[2] == 'N' && d[3] == 'G' && pick(2))
        mend_png_checksums(d);
    return d;
}

// Joins the signature and the given chunks into a file, without checking that they make a valid
// picture. Each type must be four characters long, or the walk that fills in the checksums loses
// its place.
byte_string png_of_chunks(const std::vector<std::pair<std::string, byte_string>> &chunks)
{
    byte_string b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto &[type, body] : chunks) {
        for (int k = 0; k < 4; k++)
            b.push_back((unsigned char)(body.size() >> (24 - 8 * k)));
        b.insert(b.end(), type.begin(), type.end());
        b.insert(b.end(), body.begin(), body.end());
        // Room for the checksum, filled in by mend_png_checksums once all chunks are in place.
        b.insert(b.end(), 4, 0);
    }
    mend_png_checksums(b);
    return b;
}

namespace {

// The chunks of a whole PNG, in order.
std::vector<std::pair<std::string, byte_string>> chunks_of(const byte_string &png)
{
    // Lengths are taken as they stand, so the input must be well formed, as encode_png's output
    // is. The checksums are dropped, since png_of_chunks works them out again.
    std::vector<std::pair<std::string, byte_string>> chunks;
    for (size_t at = 8; at + 12 <= png.size();) {
        size_t length = size_t(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        chunks.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8),
                          byte_string(png.begin() + at + 8, png.begin() + at + 8 + length)});
        at += 12 + length;
    }
    return chunks;
}

// A small photo with `extra` after its header chunk.
byte_string photo_png_with(const std::vector<std::pair<std::string, byte_string>> &extra)
{
    auto chunks = chunks_of(encode_png(sample_photo(64, 48)));
    // The header must remain the first chunk of a PNG, so the extra ones go in at position 1.
    chunks.insert(chunks.begin() + 1, extra.begin(), extra.end());
    return png_of_chunks(chunks);
}

} // namespace

// Builds named PNGs that test a reader's memory limits in three ways: a length far beyond the
// file, a small body that inflates to a gigabyte, and a great number of tiny chunks.
std::vector<std::pair<std::string, byte_string>> png_chunk_bombs()
{
    std::vector<std::pair<std::string, byte_string>> bombs;
    const byte_string header = {0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0};
    const byte_string end = png_of_chunks({{"IEND", {}}});
    for (const char *type : {"tEXt", "zTXt", "iTXt", "sCAL", "pCAL", "sPLT", "iCCP", "juNK", "IDAT"}) {
        byte_string b = png_of_chunks({{"IHDR", header}});
        // The length 0x40000000 is 1073741824 bytes, yet only 16 bytes follow the type. The whole
        // file is 57 bytes: 8 of signature, 25 of header chunk, 8 of claim, 4 zeros and 12 of
        // IEND.
        const unsigned char claim[8] = {0x40, 0, 0, 0, (unsigned char)type[0], (unsigned char)type[1],
                                        (unsigned char)type[2], (unsigned char)type[3]};
        b.insert(b.end(), claim, claim + 8);
        b.insert(b.end(), 4, 0);
        // Skips the signature that png_of_chunks put in front of the IEND chunk.
        b.insert(b.end(), end.begin() + 8, end.end());
        bombs.push_back({std::string("a gigabyte claimed by ") + type, b});
    }
    // A gigabyte of zeros, deflated as these chunks hold their data: a megabyte,
    // made a megabyte at a time.
    byte_string zeros(size_t(1) << 20, 0), bomb, out(size_t(1) << 16);
    // Zeroed so that zlib uses its default allocators.
    z_stream z{};
    deflateInit(&z, 1);
    for (int mb = 1; mb <= 1024; mb++) {
        z.next_in = zeros.data();
        z.avail_in = uInt(zeros.size());
        // A full output buffer means deflate may have more to give, so it is called again; room
        // left over means this megabyte is used up. Only the last one finishes the stream.
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, mb == 1024 ? Z_FINISH : Z_NO_FLUSH);
            bomb.insert(bomb.end(), out.data(), z.next_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    // lead is what precedes the compressed data in each chunk type: a keyword, its closing zero
    // and the compression method. The iTXt one also has a flag saying the text is compressed, and
    // an empty language and translated keyword.
    struct inflating { const char *name, *type; byte_string lead; };
    const inflating kinds[] = {{"a zTXt", "zTXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0}},
                               {"an iCCP profile", "iCCP", {'p', 'r', 'o', 'f', 'i', 'l', 'e', 0, 0}},
                               {"an iTXt", "iTXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 1, 0, 0, 0}}};
    for (const inflating &k : kinds) {
        byte_string body = k.lead;
        body.insert(body.end(), bomb.begin(), bomb.end());
        bombs.push_back({std::string(k.name) + " inflating to a gigabyte", photo_png_with({{k.type, body}})});
    }
    // Each of these takes 15 bytes in the file, 3 of body and 12 of framing, so together they add
    // 150000 bytes.
    std::vector<std::pair<std::string, byte_string>> texts(10000, {"tEXt", {'a', 0, 'b'}});
    bombs.push_back({"ten thousand tEXt chunks", photo_png_with(texts)});
    return bombs;
}
