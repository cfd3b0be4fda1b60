#pragma once

#include "platform/surface.h"

namespace rastly::patterns {

// Test 9: the studio colour-bar chart, three rows covering every pixel.
void renderStudioBars(platform::Surface &surface);

} // namespace rastly::patterns
