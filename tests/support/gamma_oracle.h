#pragma once

#include "pattern_oracle.h"

namespace rastly::testing {

// The gamma test at w x h: the line bands with their solid patches, the black- and white-level
// steps and their grounds. The cells of the labels are left open; each label's cell is listed,
// with the colour its ink must have, for a check of its own.
struct GammaLabel {
    int left, top, right, bottom; // both ends included
    raster::Colour ink, ground;
};
ExpectedPicture expectedGamma(int w, int h);
std::vector<GammaLabel> expectedGammaLabels(int w, int h);

} // namespace rastly::testing
