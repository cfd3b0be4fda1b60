#pragma once

#include "raster/surface.h"

#include <functional>

namespace rastly::patterns {

// Draws a picture whose rows are all the same: drawRow draws it on a surface one row high
// (boxes given their full height are clipped to that row), and the row is then copied to every
// row of the surface. Each pixel is written once, however many boxes cover it.
void drawRepeatedRows(raster::Surface &surface, const std::function<void(raster::Surface &row)> &drawRow);

// Draws a picture whose columns are all the same, from one column drawn by drawColumn: each
// run of rows of one colour becomes one box across the surface.
void drawRepeatedColumns(raster::Surface &surface, const std::function<void(raster::Surface &column)> &drawColumn);

} // namespace rastly::patterns
