#include "pattern_choice.h"

#include "test_colour.h"

namespace rastly::patterns {

raster::Colour ColourChecks::colour() const { return testColourOf(red, green, blue); }

} // namespace rastly::patterns
