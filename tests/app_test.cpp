// The shell: mouse latch, click latch, exit confirmation and the ways out of the game.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "app/input.h"
#include "harness.h"

TEST(latch, placeholder) { harness_start(); }
