/*
 * Builds a colour-bar chart from three one-pixel-high rows, one for each band, and copies the
 * right one to each screen row. A one-pixel-wide surface serves as a lookup from screen row to
 * band, filled by the same box drawing as the bars so that band edges round the same way.
 */
#include "studio.h"

namespace rastly::patterns {

namespace {

using raster::rgb;

constexpr raster::Colour Upper[] = {rgb(222, 222, 222), rgb(231, 231, 57), rgb(57, 231, 231), rgb(41, 239, 41),
                                    rgb(231, 57, 231),  rgb(239, 41, 41),  rgb(41, 41, 239)};
// Even places hold Upper's colours in reverse order, with dark grey between them.
constexpr raster::Colour Middle[] = {rgb(41, 41, 239),  rgb(24, 24, 24), rgb(231, 57, 231), rgb(24, 24, 24),
                                     rgb(57, 231, 231), rgb(24, 24, 24), rgb(222, 222, 222)};
constexpr raster::Colour LowerLeft[] = {rgb(0, 33, 123), rgb(255, 255, 255), rgb(90, 0, 123), rgb(24, 24, 24)};
constexpr raster::Colour LowerSteps[] = {rgb(16, 16, 16), rgb(24, 24, 24), rgb(41, 41, 41)};
constexpr raster::Colour LowerLast = rgb(24, 24, 24);

} // namespace

void renderStudio(raster::Surface &surface)
{
    const int width = surface.width();
    const double w = width, h = surface.height();
    const double unit = h / 40;
    // Four boxes of v fill five of u, and three of p fill one. At width 840 these are 150, 120 and
    // 40: the lower band's wide boxes end at 600, its steps at 720 and the last box at 840.
    const double u = w / 7, v = ((w / 7) * 5) / 4, p = w / 21;
    struct Band {
        double top, height;
    };
    const Band bands[] = {{0, unit * 27}, {unit * 27, unit * 3}, {unit * 30, unit * 10}};

    // Each band's boxes run its full height, so each band is one row repeated. Which band a
    // row of the screen shows follows from the bands drawn as boxes in their order.
    raster::Surface rows[3] = {raster::Surface(width, 1), raster::Surface(width, 1), raster::Surface(width, 1)};
    auto box = [](raster::Surface &row, double x, double width, raster::Colour colour) {
        row.filledBoxByExtent({float(x), 0}, float(width), 1, colour);
    };
    for (int k = 0; k < 7; ++k)
        box(rows[0], k * u, u, Upper[k]);
    for (int k = 0; k < 7; ++k)
        box(rows[1], k * u, u, Middle[k]);
    for (int k = 0; k < 4; ++k)
        box(rows[2], k * v, v, LowerLeft[k]);
    for (int k = 15; k <= 17; ++k)
        box(rows[2], k * p, p, LowerSteps[k - 15]);
    box(rows[2], 6 * u, u, LowerLast);

    raster::Surface bandOfRow(1, surface.height());
    // The colour stored is the band's index, read back below to choose from rows. At height 480
    // the bands start at 0, 324 and 360, so screen row 330 holds 1.
    for (int b = 0; b < 3; ++b)
        bandOfRow.filledBoxByExtent({0, float(bands[b].top)}, 1, float(bands[b].height), raster::Colour(b));
    for (int y = 0; y < surface.height(); ++y)
        surface.blockCopy({0, y}, width, 1, rows[bandOfRow.pixel(0, y)], {0, 0}, raster::CopyMode::Plain);
}

} // namespace rastly::patterns
