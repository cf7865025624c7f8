// Pictures: the file of each picture of a level's set, reading any JPEG or PNG
// into the round's picture or a thumbnail (or a stand-in when it cannot be
// read), reading the next round's picture ahead, and the round's background
// with the picture on the board.
#pragma once
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

struct BITMAP;

// Why a picture could not be loaded: the game cannot go on without one.
inline constexpr const char picture_out_of_memory[] = "out of memory for the picture";

// The file of picture n of the set the level plays, as "bajki/b3.jpg".
std::string picture_path(int level, int n);
// Replaces picture (releasing the old one) with the JPEG or PNG at path, of any
// size: turned upright by its EXIF orientation, scaled to cover 800 x 600 keeping
// its proportions and cut to the centre (exactly 800 x 600 goes in pixel for
// pixel). When the file is missing, too large, cut short or undecodable, says so
// on stderr and draws a stand-in naming it. The picture read ahead is taken
// when it is this one and its file has the size and time it had then. False,
// with no picture left, only when there is no memory for it
// (picture_out_of_memory).
bool load_picture(const std::string &path);
// Draws the JPEG or PNG at path into `thumb`, of any size, as load_picture
// would cover 800 x 600 with it and then scale that to the thumbnail's size;
// a JPEG is decoded at the smallest fraction of its size that still gives the
// pixels needed. When it cannot be read, says so and draws the stand-in scaled;
// false when there is no memory for the stand-in (picture_out_of_memory).
bool load_thumbnail(const std::string &path, BITMAP *thumb);
// load_thumbnail's reading alone, for any thread: false, nothing said and no
// stand-in drawn, when the file cannot be read, or when `stop` (if given) is
// set before the reading is done (it stops at the next row).
bool read_thumbnail(const std::string &path, BITMAP *thumb, const std::atomic<bool> *stop = nullptr);
// Scales a picture down into `to`, each pixel the mean of the part it covers,
// with the same cut as load_thumbnail makes.
void shrink_picture(BITMAP *picture, BITMAP *to);
// Starts reading the picture of the round at the level's picture_no on a thread
// of its own, for load_round_picture to take (any earlier reading ahead stops).
void read_round_picture_ahead();
// Whether `data` is a JPEG or PNG that load_picture takes, within its limits:
// it is decoded, as load_picture would, into a picture of its own. (A photo
// dropped on the window is taken up to largest_picture_file, as load_picture
// reads one.)
bool picture_data_readable(std::vector<unsigned char> data);
// Loads picture picture_no of the level's set into picture and draws the round's
// background, the scaled picture and its frame into buffer; false, with the
// reason, when there is no memory for the picture.
bool load_round_picture(std::string &reason);
// Whether a PNG in memory decodes whole within the limits that pictures have;
// it is tidied on the way (chunks that no reader uses dropped), so that what
// reads it next reads the same.
bool png_decodes_whole(std::vector<unsigned char> &data);
