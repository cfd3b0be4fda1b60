#pragma once

#include "color_bars.h"
#include "resolution_lines.h"
#include "shared_settings.h"

#include "raster/colour.h"
#include "raster/surface.h"

namespace rastly::patterns {

// A test and its options as plain values, everything its picture depends on. Constructed, it
// holds what the program starts with: the colour bars, vertical, with black separators.
struct PatternChoice {
    int test = SharedSettings{}.currentTest;
    bool scales = false;                            // test 1: the colour scales, not the full field
    int purityColor = SharedSettings{}.purityColor; // test 1's full field: 1 red, 2 green, 3 blue
    int density = SharedSettings{}.dotsDensity;     // tests 2 and 3: 1 high, 2 medium, 3 low
    raster::Colour colour = raster::White;          // the colour scales and tests 2 and 3
    int ratioDetail = SharedSettings{}.ratioDetail;
    int balanceLevel = SharedSettings{}.balanceLevel;
    GratingOptions grating;
    bool invertType = false; // test 7: white type on black
    ColorBarOptions bars{true, true, true, SharedSettings{}.barColorOrder};
};

// Draws the test's picture on a black surface with the state between drawings, as the
// display shows it once the test has been drawn completely; tile is the readability test's.
// Test 3 is its grid: the measuring crosshair is a tool of the display, not a picture.
void renderPattern(raster::Surface &surface, const PatternChoice &choice, const raster::Surface &tile);

} // namespace rastly::patterns
