/*
 * Looks up one of sixteen fixed colours by its place in a compile-time table, so reordering the
 * entries changes what every caller's index means.
 */
#include "standard_colours.h"

#include <array>
#include <cassert>

namespace rastly::resources {

namespace {

using raster::rgb;

constexpr std::array<raster::Colour, 16> StandardColours = {
    rgb(0, 0, 0),     rgb(0, 0, 128),     rgb(0, 128, 0),     rgb(0, 128, 128),   rgb(128, 0, 0), rgb(128, 0, 128),
    rgb(128, 128, 0), rgb(192, 192, 192), rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0), rgb(0, 255, 255),
    rgb(255, 0, 0),   rgb(255, 0, 255),   rgb(255, 255, 0),   rgb(255, 255, 255),
};

} // namespace

raster::Colour standardColour(int index)
{
    // Callers must pass 0..15; builds with NDEBUG defined do not test it.
    assert(index >= 0 && index < int(StandardColours.size()));
    return StandardColours[index];
}

} // namespace rastly::resources
