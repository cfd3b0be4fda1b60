#pragma once

#include "raster/surface.h"

namespace rastly::patterns {

// Test 9: the studio colour-bar chart, three rows covering every pixel.
void renderStudio(raster::Surface &surface);

} // namespace rastly::patterns
