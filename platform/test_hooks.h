// What the platform layer offers only to tests and benchmarks: the colour the
// window last showed, and leaving out the rests of a long headless run.
#pragma once

// The colour (5-6-5) that the window last showed at (x, y) of its 800 x 600
// picture: `screen` with the overlay on it; -1 outside the picture.
int shown_pixel(int x, int y);
// Rests only pace what a player watches: a long headless run (SDL's dummy or
// offscreen driver) may leave them out. With a real display they always rest.
void skip_rests(bool skip);
