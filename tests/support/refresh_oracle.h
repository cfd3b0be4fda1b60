#pragma once

#include "pattern_oracle.h"

#include <cstdint>

namespace rastly::testing {

// The refresh test at w x h for a frame of a refresh with a row of `cells` cells: the cells,
// one lit, the field in the refresh's colour and the black round them; the readout's labels
// and values are left open (their values are read back as digits).
ExpectedPicture expectedRefreshFrame(int w, int h, std::int64_t refresh, int cells);

} // namespace rastly::testing
