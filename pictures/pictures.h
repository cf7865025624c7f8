// Pictures: the file of each picture of a level's set, reading any JPEG or PNG
// into the round's picture (or a stand-in when it cannot be read), and the
// round's background with the picture on the board.
#pragma once
#include <string>

// "bajki/b<n>.jpg" for levels 1 and 2, "grafika/g<n>.jpg" above.
std::string picture_path(int level, int n);
// Replaces picture (releasing the old one) with the JPEG or PNG at path, of any
// size: turned upright by its EXIF orientation, scaled to cover 800 x 600 keeping
// its proportions and cut to the centre (exactly 800 x 600 goes in pixel for
// pixel). When the file is missing, too large, cut short or undecodable, says so
// on stderr and draws a stand-in naming it.
void load_picture(const std::string &path);
// Loads picture picture_no of the level's set into picture and draws the round's
// background, the scaled picture and its frame into buffer.
void load_round_picture();
