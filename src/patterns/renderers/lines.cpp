/*
 * Draws a grid by stepping across the surface, alone for other renderers or with a frame and a
 * colour in renderLines(), which leaves the foreground white.
 */
#include "lines.h"

#include "patterns/grid_spacing.h"

namespace rastly::patterns {

void drawGridLines(raster::Surface &surface, double dx, double dy)
{
    const int w = surface.width(), h = surface.height();
    // The spacing must be above zero or the loop never ends. The sum starts at dx, leaving column
    // 0 out.
    for (double x = dx; x <= w; x += dx)
        surface.line({float(x), 1}, {float(x), float(h)});
    for (double y = dy; y <= h; y += dy)
        surface.line({1, float(y)}, {float(w), float(y)});
}

void renderLines(raster::Surface &surface, int density, raster::Colour colour)
{
    const int w = surface.width(), h = surface.height();
    const GridSpacing s = gridSpacing(density, w, h);
    surface.state().foreground = colour;
    surface.frameBox({0, 0}, {float(w - 1), float(h - 1)});
    drawGridLines(surface, s.dx, s.dy);
    surface.state().foreground = raster::White;
}

} // namespace rastly::patterns
