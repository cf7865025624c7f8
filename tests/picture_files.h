// Picture files of every kind that the loader meets, written for its tests and
// benchmarks: JPEG in its colour spaces and scan layouts, with or without an
// EXIF orientation, and PNG.
#pragma once
#include <string>
#include <utility>
#include <vector>

using byte_string = std::vector<unsigned char>;

// w x h pixels of 8-bit red, green and blue, row by row.
struct rgb_pixels {
    int w = 0, h = 0;
    byte_string rgb;
};

struct jpeg_layout {
    int quality = 92;
    bool subsampled = false;      // 4:2:0 colour, as cameras write it; else full-resolution colour
    bool progressive = false;
    bool non_interleaved = false; // baseline, one scan per component
    bool grey = false;
    bool cmyk = false;            // ink, as printers' files hold it
    bool adobe_inverted = false;  // with cmyk: stored inverted under Adobe's marker, as Photoshop writes it
    int orientation = 0;          // the EXIF orientation written in an APP1 segment; 0 for none
};

// Encodes the pixels as a JPEG of the given layout.
byte_string encode_jpeg(const rgb_pixels &p, const jpeg_layout &layout);
// How a PNG stores its pixels: 8-bit RGB; 8-bit grey (the first channel of
// each pixel); 8-bit RGB with an alpha channel, every pixel opaque; or 16-bit
// RGB that names no gamma (each value v stored as v * 257), as photo editors
// save a 16-bit picture.
enum class png_kind { rgb, grey, opaque_alpha, rgb16 };
// Encodes the pixels as a PNG of the given kind.
byte_string encode_png(const rgb_pixels &p, png_kind kind = png_kind::rgb);

// The photo as a phone (4:2:0, EXIF orientation 6), a progressive encoder, a
// printer (Adobe's inverted CMYK), a greyscale progressive encoder and a PNG
// writer would store it: seeds for damaged copies.
std::vector<byte_string> photo_of_every_kind(const rgb_pixels &p);

// A photo-like test picture: smooth shading with a distinct block of colour in
// each corner region, so that a picture shown shifted, turned or mirrored shows it.
rgb_pixels sample_photo(int w, int h);
// A test picture that stores as a camera's photo does, with a content of its
// own for each seed: shapes with sharp edges over fine texture at every scale
// (as leaves, grass and fabric give) and sensor noise in every pixel, so that a
// 12 MP one takes some 3 MB as a camera's JPEG and over 20 MB as a PNG.
rgb_pixels camera_photo(int w, int h, unsigned seed);
// The pixels stored for an upright picture under an EXIF orientation (1 to 8):
// what a camera held that way writes.
rgb_pixels stored_for_orientation(const rgb_pixels &upright, int orientation);

byte_string read_bytes(const std::string &path);
void write_bytes(const std::string &path, const byte_string &data);
// Decodes a JPEG whole, at its stored size, to RGB: with libjpeg's accurate
// integer transform, or with its fast one.
rgb_pixels decode_jpeg(const byte_string &data, bool fast = false);

// A copy of a picture file damaged in one of the ways files are damaged (bits
// flipped, bytes overwritten, header fields set to extremes, parts cut, copied
// or left out, noise let in), drawn from `random`; a PNG's chunk checksums are
// sometimes made right again, so that the damage reaches the decoder itself.
byte_string mutated(const byte_string &seed, unsigned long long &random);
// Makes the checksum of every whole chunk of a PNG right for what it holds.
void mend_png_checksums(byte_string &png);

// A PNG made of the chunks given (type, body) after its signature, each with a
// right checksum.
byte_string png_of_chunks(const std::vector<std::pair<std::string, byte_string>> &chunks);
// PNG chunk bombs, named: the 57-byte files that claim a chunk of a gigabyte
// after a 1 x 1 header (one for each kind of chunk libpng allocates for), and
// small photos whose text, profile or international text chunk inflates to a
// gigabyte, or that hold ten thousand text chunks.
std::vector<std::pair<std::string, byte_string>> png_chunk_bombs();
