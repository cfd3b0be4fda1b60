#pragma once

#include "raster/surface.h"

namespace rastly::resources {

constexpr int ReadabilityTileWidth = 86;
constexpr int ReadabilityTileHeight = 24;

// The 86 x 24 picture of tiny type that the readability test stamps over the screen: four
// lines of "1 PIXEL TYPE" in one-pixel strokes, white on black, built from its glyph table.
// Lines repeat every 43 pixels across, so tiles side by side join without a seam.
raster::Surface readabilityTile();

} // namespace rastly::resources
