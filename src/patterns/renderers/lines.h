#pragma once

#include "raster/surface.h"

namespace rastly::patterns {

// Lines across the surface at every dx from the left and every dy from the top, in the
// foreground colour, leaving the outermost row and column to a frame.
void drawGridLines(raster::Surface &surface, double dx, double dy);

// Test 3 without the crosshair: a frame round the surface and a grid of the density.
void renderLines(raster::Surface &surface, int density, raster::Colour colour);

} // namespace rastly::patterns
