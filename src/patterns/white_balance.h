#pragma once

#include "platform/surface.h"

namespace rastly::patterns {

// Test 5: the whole surface in one neutral level, 1 white, 2 two thirds, 3 one third.
void renderWhiteBalance(platform::Surface &surface, int balanceLevel);

} // namespace rastly::patterns
