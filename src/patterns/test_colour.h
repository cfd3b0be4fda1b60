#pragma once

#include "raster/colour.h"

namespace rastly::patterns {

// The colour the three colour check boxes choose: their sum of red, green and blue at full
// intensity, or white when none is checked.
raster::Colour testColourOf(bool red, bool green, bool blue);

} // namespace rastly::patterns
