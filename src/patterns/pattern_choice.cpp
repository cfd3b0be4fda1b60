/*
 * Turns three check boxes into one 0x00BBGGRR colour: red and blue checked give 0x00FF00FF, none
 * gives white.
 */
#include "pattern_choice.h"

namespace rastly::patterns {

raster::Colour ColourChecks::colour() const
{
    raster::Colour colour = 0;
    if (red)
        colour = 0x000000FF;
    if (green)
        colour += 0x0000FF00;
    if (blue)
        colour += 0x00FF0000;
    return colour == 0 ? raster::White : colour;
}

} // namespace rastly::patterns
