/*
 * Both functions draw the picture once on a one-pixel-thick strip through the caller's function,
 * then spread that strip over the surface.
 */
#include "repeated_rows.h"

namespace rastly::patterns {

void drawRepeatedRows(raster::Surface &surface, const std::function<void(raster::Surface &row)> &drawRow)
{
    raster::Surface row(surface.width(), 1);
    drawRow(row);
    for (int y = 0; y < surface.height(); ++y)
        surface.blockCopy({0, y}, surface.width(), 1, row, {0, 0}, raster::CopyMode::Plain);
}

// Box corners are inclusive, hence the right edge at width minus one. A column coloured A, A, B,
// B, B gives two boxes, rows 0 to 1 and 2 to 4.
void drawRepeatedColumns(raster::Surface &surface, const std::function<void(raster::Surface &column)> &drawColumn)
{
    raster::Surface column(1, surface.height());
    drawColumn(column);
    const auto right = float(surface.width() - 1);
    for (int top = 0; top < surface.height();) {
        const raster::Colour colour = column.pixel(0, top);
        int bottom = top;
        while (bottom + 1 < surface.height() && column.pixel(0, bottom + 1) == colour)
            ++bottom;
        surface.filledBox({0, float(top)}, {right, float(bottom)}, colour);
        top = bottom + 1;
    }
}

} // namespace rastly::patterns
