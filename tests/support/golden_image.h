#pragma once

#include "raster/surface.h"

#include <gtest/gtest.h>

#include <string>

namespace rastly::testing {

// Compares a surface with the golden image tests/golden/NAME.png. On a difference it names the
// first differing pixels and writes the picture and a diff image (differences in red) into
// golden-diff/ of the working directory. With RASTLY_UPDATE_GOLDEN=1 it writes the golden
// image instead.
::testing::AssertionResult matchesGolden(const raster::Surface &surface, const std::string &name);

} // namespace rastly::testing
