#pragma once

#include "pattern_oracle.h"

#include <cstdint>

namespace rastly::testing {

// The motion test at w x h for a frame of a refresh at a speed: the still reference, the
// moving copy shifted by refresh * speed, and the black round them; the readout's labels and
// values are left open.
ExpectedPicture expectedMotionFrame(int w, int h, std::int64_t refresh, int speed);

} // namespace rastly::testing
