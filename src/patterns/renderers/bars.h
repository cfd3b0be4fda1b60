#pragma once

#include "raster/surface.h"

#include <array>

namespace rastly::patterns {

struct BarsOptions {
    bool vertical = true;        // bars side by side; otherwise stacked
    bool separators = true;      // narrow bars between the colours
    bool blackSeparators = true; // otherwise white
    std::array<int, 6> order{};  // standard-colour indices, first bar first
    friend bool operator==(const BarsOptions &, const BarsOptions &) = default;
};

// Test 8: six saturated bars covering every pixel of the surface.
void renderBars(raster::Surface &surface, const BarsOptions &options);

// Moves every colour one bar on; the last comes first.
void shiftBarColors(std::array<int, 6> &order);

} // namespace rastly::patterns
