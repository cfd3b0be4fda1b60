#pragma once

#include "raster/colour.h"

#include <array>

namespace rastly::resources {

constexpr int DisplayPaletteSize = 253;

// The palette the display window and the control panel carry, so that the colour ramps
// show exactly on a display with a 256-entry palette.
using Palette = std::array<raster::Colour, DisplayPaletteSize>;
const Palette &displayPalette();

} // namespace rastly::resources
