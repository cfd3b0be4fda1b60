#pragma once

#include "raster/surface.h"

namespace rastly::patterns {

struct PurityOptions {
    bool scales = false;                        // the 33 columns instead of the full field
    int purityColor = 1;                        // 1 red, 2 green, 3 blue: the full field
    raster::Colour scaleColour = raster::White; // one of the seven test colours
};

// Test 1: one saturated primary over the whole surface, or 33 columns from black through the
// scale colour to white (a grey scale for white).
void renderPurity(raster::Surface &surface, const PurityOptions &options);

} // namespace rastly::patterns
