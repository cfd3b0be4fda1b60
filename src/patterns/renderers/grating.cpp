/*
 * Steps across the surface in the direction set by options.vertical and draws a white line or a
 * two-pixel box at each position, calling afterElement in between. What lies between the lines is
 * left untouched.
 */
#include "grating.h"

#include "resources/standard_colours.h"

namespace rastly::patterns {

void renderGrating(raster::Surface &surface, const GratingOptions &options, const AfterElement &afterElement)
{
    const raster::Colour white = resources::standardColour(15);
    const double last = double(options.vertical ? surface.width() : surface.height()) - 1;
    const double far = double(options.vertical ? surface.height() : surface.width()) - 1;
    const double pitch = options.onePixel ? 2 : 4;
    // At a size of 640 the last one-pixel line is at 638 and the last pair covers 636 and 637.
    for (double at = 0; at <= last; at += pitch) {
        const auto a = float(at), f = float(far);
        if (options.vertical && options.onePixel)
            surface.line({a, 0}, {a, f}, white);
        else if (options.vertical)
            surface.frameBox({a, 0}, {a + 1, f}, white); // covers columns a and a + 1
        else if (options.onePixel)
            surface.line({0, a}, {f, a}, white);
        else
            surface.frameBox({0, a}, {f, a + 1}, white); // covers rows a and a + 1
        if (afterElement)
            afterElement();
    }
}

} // namespace rastly::patterns
