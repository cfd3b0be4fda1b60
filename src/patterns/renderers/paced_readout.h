#pragma once

#include "raster/surface.h"

#include <QFont>

#include <span>
#include <string>

namespace rastly::patterns {

// The readout of a paced test at W x H: lines 10r rows apart from a top row, r = 2 * max(1,
// floor(H / 480)); on each a label from W / 8 in grey 160, in the user's language, and a value
// in pixel digits of scale r from W / 2, in white on black.
struct PacedReadout {
    int width, height, top;

    int scale() const { return 2 * std::max(1, height / 480); }
    int lineTop(int line) const { return top + line * 10 * scale(); }
    // The labels' font: fixed, as high as the digits, without smoothing.
    QFont font() const;
    // The labels, translated in the context.
    void drawLabels(raster::Surface &surface, const char *context, std::span<const char *const> labels) const;
    // A value over the one before it, cleared up to the column `right` (exclusive), on pixels
    // whose top left is at origin on the screen.
    void drawValue(raster::Surface &pixels, raster::Point origin, int line, const std::string &value, int right) const;
};

} // namespace rastly::patterns
