#pragma once

#include "raster/surface.h"

namespace rastly::patterns {

// Test 5: the whole surface in one neutral level, 1 white, 2 grey 192 ("2/3"), 3 grey 128 ("1/3").
void renderBalance(raster::Surface &surface, int balanceLevel);

} // namespace rastly::patterns
