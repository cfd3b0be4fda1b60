#include "purity.h"

#include "patterns/repeated_rows.h"

#include "resources/display_palette.h"
#include "resources/standard_colours.h"

namespace rastly::patterns {

namespace {

using raster::Colour;

// The palette holds every scale as a ramp of 33 entries, black to white; these are their
// first entries, by scale colour.
int firstRampEntry(Colour scale)
{
    switch (scale) {
    case 0x000000FF:
        return 16; // red
    case 0x0000FF00:
        return 49; // green
    case 0x00FF0000:
        return 82; // blue
    case 0x00FFFF00:
        return 115; // cyan
    case 0x00FF00FF:
        return 148; // magenta
    case 0x0000FFFF:
        return 181; // yellow
    default:
        return 214; // white: the grey scale
    }
}

constexpr int FullFieldColours[] = {12, 10, 9};
constexpr int Columns = 33;

} // namespace

void renderPurity(raster::Surface &surface, const PurityOptions &options)
{
    const int w = surface.width(), h = surface.height();
    if (!options.scales) {
        surface.filledBox({0, 0}, {float(w - 1), float(h - 1)},
                          resources::standardColour(FullFieldColours[options.purityColor - 1]));
        return;
    }
    const double column = double(w) / Columns;
    const int ramp = firstRampEntry(options.scaleColour);
    // The columns run the full height: drawn on one row, which every row repeats.
    drawRepeatedRows(surface, [&](raster::Surface &row) {
        for (int n = 0; n < Columns; ++n)
            row.filledBoxByExtent({float(n * column), 0}, float(column), float(h),
                                  resources::displayPalette()[ramp + n]);
    });
}

} // namespace rastly::patterns
