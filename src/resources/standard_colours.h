#pragma once

#include "raster/colour.h"

namespace rastly::resources {

// The standard 16-colour table, addressed by index 0..15.
raster::Colour standardColour(int index);

} // namespace rastly::resources
