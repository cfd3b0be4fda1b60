/*
 * Works out each pixel's colour directly from its position. The lower two strips use the same rule
 * as the upper two, sampled at x - shift, so a positive shift moves the pattern right. Rows
 * outside the strips keep the picture's initial fill.
 */
#include "motion_oracle.h"

namespace rastly::testing {

ExpectedPicture expectedMotionFrame(int w, int h, std::int64_t refresh, int speed)
{
    ExpectedPicture p(w, h);
    const auto y = [h](int k) { return int(std::int64_t(k) * h / 32); };
    const int b = 8 * std::max(1, h / 480);
    const auto white = [b](std::int64_t x, int fromTop, bool checker) {
        // In C++ the remainder of a negative x is negative, so a period is added: with b = 8, x =
        // -5 gives 27, a black column in the bars.
        const std::int64_t c = ((x % (4 * b)) + 4 * b) % (4 * b);
        return checker ? (c / (2 * b) + fromTop / (2 * b)) % 2 == 0 : c % (2 * b) < b;
    };
    const std::int64_t shift = refresh * speed;
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            if (row >= y(2) && row < y(8))
                p.set(x, row, white(x, 0, false) ? raster::White : raster::Black);
            else if (row >= y(8) && row < y(14))
                p.set(x, row, white(x, row - y(8), true) ? raster::White : raster::Black);
            else if (row >= y(18) && row < y(24))
                p.set(x, row, white(x - shift, 0, false) ? raster::White : raster::Black);
            else if (row >= y(24) && row < y(30))
                p.set(x, row, white(x - shift, row - y(24), true) ? raster::White : raster::Black);
        }
    const int r = 2 * std::max(1, h / 480);
    // At h = 480 this opens rows 225..264, between the strips.
    p.fill(w / 8, y(15), w - 1, y(15) + 20 * r - 1, AnyColour);
    return p;
}

} // namespace rastly::testing
