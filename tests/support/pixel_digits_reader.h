#pragma once

#include "raster/colour.h"

#include <functional>
#include <optional>
#include <string>

namespace rastly::testing {

// Reads a label of pixel digits from a picture, as a camera would read the screen: from the top
// left of its first glyph, each glyph matched, block by block, against the digits and the point
// drawn at the scale; the text ends at the first place that holds none of them. A pixel is ink
// when it has the ink's colour.
std::string readPixelDigits(const std::function<raster::Colour(int x, int y)> &pixel, int x, int y, int scale,
                            raster::Colour ink);

// The number a label reads as, or none for an empty or unreadable one.
std::optional<double> readPixelNumber(const std::function<raster::Colour(int x, int y)> &pixel, int x, int y, int scale,
                                      raster::Colour ink);

} // namespace rastly::testing
