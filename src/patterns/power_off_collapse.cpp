#include "power_off_collapse.h"

#include "resources/standard_colours.h"

#include <cmath>

namespace rastly::patterns {

namespace {

// Whole numbers the way the ring counter takes them: to the nearest, halves to the even one.
int roundHalfEven(double v) { return int(std::nearbyint(v)); }

} // namespace

void renderPowerOffCollapse(raster::Surface &surface, const AfterElement &afterElement)
{
    using resources::standardColour;
    surface.clear();
    const double cx = surface.width() / 2.0, cy = surface.height() / 2.0;
    const double s = cx / 10;
    const int step = roundHalfEven(s);
    const raster::PointF centre{float(cx), float(cy)};
    int r = roundHalfEven(cx);
    // A step of 0 (a screen narrower than 10 pixels) would never reach the end: one ring then.
    for (; r >= 1; r -= std::max(step, 1)) {
        surface.circle(centre, float(r), standardColour(15));
        surface.circle(centre, float(r + s), standardColour(0));
        if (afterElement)
            afterElement();
    }
    const raster::FillStyle fill = surface.state().fillStyle;
    surface.state().fillStyle = raster::FillStyle::Solid;
    surface.circle(centre, 2, standardColour(15));
    surface.state().fillStyle = fill;
    surface.circle(centre, float(r + s), standardColour(0));
}

} // namespace rastly::patterns
