#include "dots.h"

#include "patterns/grid_spacing.h"

namespace rastly::patterns {

void renderDots(raster::Surface &surface, int density, raster::Colour colour)
{
    const int w = surface.width(), h = surface.height();
    const GridSpacing s = gridSpacing(density, w, h);
    surface.state().foreground = colour;
    // Counters advance by repeated addition: with fractional spacing this decides which
    // pixels get dots.
    for (double x = 0; x <= w; x += s.dx)
        for (double y = 0; y <= h; y += s.dy)
            surface.setPixel({float(x), float(y)});
    // A dot that fell just past the edge stands on the last column or row instead.
    for (double x = 0; x <= w; x += s.dx)
        surface.setPixel({float(x), float(h - 1)});
    for (double y = 0; y <= h; y += s.dy)
        surface.setPixel({float(w - 1), float(y)});
    surface.setPixel({float(w - 1), float(h - 1)});
    surface.state().foreground = raster::White;
}

} // namespace rastly::patterns
