#pragma once

namespace rastly::patterns {

// Spacings of the dot and line grids by density: 1 high, 2 medium, 3 low.
struct GridSpacing {
    double dx, dy;
};

inline GridSpacing gridSpacing(int density, int w, int h)
{
    constexpr int Across[] = {16, 8, 2}, Down[] = {12, 6, 2};
    return {double(w) / Across[density - 1], double(h) / Down[density - 1]};
}

} // namespace rastly::patterns
