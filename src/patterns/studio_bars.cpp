/*
 * Fills the surface with a colour-bar chart of three stacked rows, each placed as a fraction of
 * the surface so the chart fits any size. Positions stay in double until a box is drawn, so
 * divisions that do not come out even are not rounded to whole pixels here.
 */
#include "studio_bars.h"

namespace rastly::patterns {

namespace {

using platform::rgb;

constexpr platform::Colour Upper[] = {rgb(222, 222, 222), rgb(231, 231, 57), rgb(57, 231, 231), rgb(41, 239, 41),
                                      rgb(231, 57, 231),  rgb(239, 41, 41),  rgb(41, 41, 239)};
// The upper colours in reverse order, with every second one replaced by the dark level 24.
constexpr platform::Colour Middle[] = {rgb(41, 41, 239), rgb(24, 24, 24),   rgb(231, 57, 231), rgb(24, 24, 24),
                                       rgb(57, 231, 231), rgb(24, 24, 24), rgb(222, 222, 222)};
constexpr platform::Colour LowerLeft[] = {rgb(0, 33, 123), rgb(255, 255, 255), rgb(90, 0, 123), rgb(24, 24, 24)};
// One level below, one equal to and one above the 24 that borders them on both sides.
constexpr platform::Colour LowerSteps[] = {rgb(16, 16, 16), rgb(24, 24, 24), rgb(41, 41, 41)};
constexpr platform::Colour LowerLast = rgb(24, 24, 24);

} // namespace

void renderStudioBars(platform::Surface &surface)
{
    const double w = surface.width(), h = surface.height();
    // At a height of 480 a unit is 12, so the rows start at 0, 324 and 360.
    const double unit = h / 40;
    const double upperHeight = unit * 27, middleTop = unit * 27, middleHeight = unit * 3;
    const double lowerTop = unit * 30, lowerHeight = unit * 10;
    // At a width of 840, u is 120, v 150 and p 40: four v boxes reach 600, the same place as five
    // u columns.
    const double u = w / 7, v = ((w / 7) * 5) / 4, p = w / 21;
    auto box = [&](double x, double top, double width, double height, platform::Colour colour) {
        surface.filledBoxByExtent({float(x), float(top)}, float(width), float(height), colour);
    };
    for (int k = 0; k < 7; ++k)
        box(k * u, 0, u, upperHeight, Upper[k]);
    for (int k = 0; k < 7; ++k)
        box(k * u, middleTop, u, middleHeight, Middle[k]);
    for (int k = 0; k < 4; ++k)
        box(k * v, lowerTop, v, lowerHeight, LowerLeft[k]);
    // Steps 15 to 17 fill the sixth column, 600 to 720 at that width.
    for (int k = 15; k <= 17; ++k)
        box(k * p, lowerTop, p, lowerHeight, LowerSteps[k - 15]);
    box(6 * u, lowerTop, u, lowerHeight, LowerLast);
}

} // namespace rastly::patterns
