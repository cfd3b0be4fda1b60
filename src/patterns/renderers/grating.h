#pragma once

#include "patterns/element_pass.h"

#include "raster/surface.h"

namespace rastly::patterns {

struct GratingOptions {
    bool vertical = false; // optionCheck(0) "Horizontal/Vertical" checked
    bool onePixel = false; // optionCheck(1) "1 pixel/2 pixels" checked
    friend bool operator==(const GratingOptions &, const GratingOptions &) = default;
};

// Test 6: white lines on what is there, one pixel wide at a pitch of two or two pixels wide at
// a pitch of four; afterElement runs after every line.
void renderGrating(raster::Surface &surface, const GratingOptions &options, const AfterElement &afterElement = {});

} // namespace rastly::patterns
