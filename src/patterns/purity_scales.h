#pragma once

#include "platform/surface.h"

namespace rastly::patterns {

struct PurityOptions {
    bool scales = false;                         // the 33 columns instead of the full field
    int purityColor = 1;                         // 1 red, 2 green, 3 blue: the full field
    platform::Colour scaleColour = platform::White; // one of the seven test colours
};

// Test 1: one saturated primary over the whole surface, or 33 columns from black through the
// scale colour to white (a grey scale for white).
void renderPurityScales(platform::Surface &surface, const PurityOptions &options);

} // namespace rastly::patterns
