#pragma once

#include "platform/surface.h"

namespace rastly::patterns {

// Test 2: single-pixel dots in a grid of the density, touching all four edges.
void renderDotGrid(platform::Surface &surface, int density, platform::Colour colour);

} // namespace rastly::patterns
