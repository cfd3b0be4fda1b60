#pragma once

#include "patterns/element_pass.h"

#include "raster/surface.h"

namespace rastly::patterns {

// Test 7: the type tile stamped edge to edge, a block copy per tile position, inverted (black
// type on white) unless invert is set; afterElement runs after every tile.
void renderType(raster::Surface &surface, const raster::Surface &tile, bool invert,
                const AfterElement &afterElement = {});

// Inverts every pixel of the surface with an exclusive-or box in the foreground colour.
void invertSurface(raster::Surface &surface);

} // namespace rastly::patterns
