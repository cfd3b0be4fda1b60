/*
 * Paints the disc picture in layers, since later drawing covers earlier: frame, optional grid,
 * filled discs with centre dots, then optional rings. Positions come from a 16 by 12 division of
 * the surface, and the fill state set for the discs is put back to transparent before the rings.
 */
#include "circles.h"

#include "patterns/renderers/lines.h"

#include "resources/standard_colours.h"

#include <vector>

namespace rastly::patterns {

namespace {

struct Circle {
    double cx, cy, radius; // in units of dx, dy and dx
};

// Every radius is a multiple of the horizontal spacing, so the circles are round in pixels.
constexpr Circle Circles[] = {{2, 2, 1.4}, {14, 2, 1.4}, {8, 6, 4.8}, {2, 10, 1.4}, {14, 10, 1.4}};
// Indices into Circles; 2, the large middle disc, gets no rings.
constexpr int RingedCircles[] = {0, 1, 3, 4};

} // namespace

void renderCircles(raster::Surface &surface, int ratioDetail)
{
    using resources::standardColour;
    const int w = surface.width(), h = surface.height();
    const double dx = double(w) / 16, dy = double(h) / 12;
    surface.frameBox({0, 0}, {float(w - 1), float(h - 1)});
    if (ratioDetail < 3)
        drawGridLines(surface, dx, dy);

    surface.state().fillStyle = raster::FillStyle::Solid;
    surface.state().fillColour = standardColour(0);
    for (const Circle &c : Circles) {
        const raster::PointF centre{float(c.cx * dx), float(c.cy * dy)};
        surface.circle(centre, float(c.radius * dx), standardColour(15));
        surface.setPixel(centre, standardColour(15));
    }
    surface.state().fillStyle = raster::FillStyle::Transparent;
    surface.state().fillColour = standardColour(15);

    if (ratioDetail == 1) {
        std::vector<float> rings;
        // Starts 2 pixels inside the outline: at width 640 dx is 40, the outline 56, and the rings
        // 54, 52 and so on to 0.
        for (double r = 1.4 * dx - 2; r >= 0; r += -2)
            rings.push_back(float(r));
        for (const int i : RingedCircles)
            surface.circles({float(Circles[i].cx * dx), float(Circles[i].cy * dy)}, rings, standardColour(15));
    }
}

} // namespace rastly::patterns
