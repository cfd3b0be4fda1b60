#pragma once

#include "raster/surface.h"

namespace rastly::patterns {

// Test 4: a frame, a grid (detail 1 and 2), five black discs with white outlines and centre
// dots, round in pixels, and rings inside the corner discs (detail 1).
void renderCircles(raster::Surface &surface, int ratioDetail);

} // namespace rastly::patterns
