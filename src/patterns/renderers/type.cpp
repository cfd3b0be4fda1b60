#include "type.h"

namespace rastly::patterns {

void renderType(raster::Surface &surface, const raster::Surface &tile, bool invert, const AfterElement &afterElement)
{
    // The tile inverted once, so that each of the thousands of copies is a plain one.
    raster::Surface inverted;
    if (!invert) {
        inverted = raster::Surface(tile.width(), tile.height());
        inverted.blockCopy({0, 0}, tile.width(), tile.height(), tile, {0, 0}, raster::CopyMode::Inverted);
    }
    const raster::Surface &source = invert ? tile : inverted;
    const int w = surface.width(), h = surface.height();
    // A row of tiles starts at every multiple of the tile height up to and including h, as
    // the pattern always has; the one at h itself falls outside and is clipped away.
    for (int y = 0; y <= h; y += tile.height()) {
        for (int x = 0; x <= w; x += tile.width()) {
            surface.blockCopy({x, y}, source.width(), source.height(), source, {0, 0}, raster::CopyMode::Plain);
            if (afterElement)
                afterElement();
        }
    }
}

void invertSurface(raster::Surface &surface)
{
    const raster::DrawMode mode = surface.state().drawMode;
    surface.state().drawMode = raster::DrawMode::Xor;
    surface.filledBox({0, 0}, {float(surface.width() - 1), float(surface.height() - 1)}, surface.state().foreground);
    surface.state().drawMode = mode;
}

} // namespace rastly::patterns
