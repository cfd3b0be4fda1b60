#pragma once

#include "raster/surface.h"

#include <string>
#include <vector>

namespace rastly::e2e {

// The pixels of a screenshot's PNG file as 0x00BBGGRR colours, row by row; empty when the file
// holds no picture of that size.
std::vector<raster::Colour> pngPixels(const std::string &file, int width, int height);

} // namespace rastly::e2e
