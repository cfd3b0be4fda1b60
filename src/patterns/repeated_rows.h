#pragma once

#include "platform/surface.h"

#include <functional>

namespace rastly::patterns {

// Draws a picture whose rows are all the same: drawRow draws it on a surface one row high
// (boxes given their full height are clipped to that row), and the row is then copied to every
// row of the surface. Each pixel is written once, however many boxes cover it.
void drawRepeatedRows(platform::Surface &surface, const std::function<void(platform::Surface &row)> &drawRow);

// Draws a picture whose columns are all the same, from one column drawn by drawColumn: each
// run of rows of one colour becomes one box across the surface.
void drawRepeatedColumns(platform::Surface &surface, const std::function<void(platform::Surface &column)> &drawColumn);

} // namespace rastly::patterns
