#include "refresh_oracle.h"

namespace rastly::testing {

ExpectedPicture expectedRefreshFrame(int w, int h, std::int64_t refresh, int cells)
{
    ExpectedPicture p(w, h);
    const auto y = [h](int k) { return int(std::int64_t(k) * h / 32); };
    const int left = w / 4, right = w * 3 / 4;
    // The readout's lines: labels from w / 8, values from w / 2, five lines of 10r from y(4).
    const int r = 2 * std::max(1, h / 480);
    p.fill(w / 8, y(4), right - 1, y(4) + 50 * r - 1, AnyColour);
    for (int i = 0; i < cells; ++i) {
        const int from = left + int(std::int64_t(i) * (right - left) / cells);
        const int to = left + int(std::int64_t(i + 1) * (right - left) / cells); // the next cell's first column
        const raster::Colour colour = i == refresh % cells ? raster::White : raster::rgb(48, 48, 48);
        p.fill(from, y(12), to - 1, y(14) - 1, colour);
        if (to - from >= 3)
            p.fill(to - 1, y(12), to - 1, y(14) - 1, raster::Black);
    }
    p.fill(left, y(16), right - 1, y(28) - 1, refresh % 2 == 0 ? raster::rgb(255, 0, 255) : raster::rgb(0, 255, 0));
    return p;
}

} // namespace rastly::testing
