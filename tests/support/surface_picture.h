#pragma once

#include "raster/surface.h"

#include <string>
#include <vector>

namespace rastly::testing {

// A surface as rows of letters, one per pixel: '.' black, 'W' white, 'R' red, 'G' green,
// 'B' blue, 'C' cyan, 'M' magenta, 'Y' yellow, '?' anything else. Mismatches read at a glance.
std::vector<std::string> pictureOf(const raster::Surface &surface);

// A surface filled from such rows.
raster::Surface surfaceOf(const std::vector<std::string> &picture);

} // namespace rastly::testing
