#pragma once

#include "element_pass.h"

#include "raster/surface.h"

namespace rastly::patterns {

// The power-off picture: the surface cleared, white rings shrinking from the edges to the
// centre, each wiping the one before, and a white dot left in the centre. afterElement runs
// after every ring.
void renderPowerOffCollapse(raster::Surface &surface, const AfterElement &afterElement = {});

} // namespace rastly::patterns
