#pragma once

#include "raster/surface.h"

namespace rastly::patterns {

// Test 2: single-pixel dots in a grid of the density, touching all four edges.
void renderDots(raster::Surface &surface, int density, raster::Colour colour);

} // namespace rastly::patterns
