#include "bars.h"

#include "patterns/repeated_rows.h"

#include "resources/standard_colours.h"

#include <algorithm>
#include <span>

namespace rastly::patterns {

namespace {

constexpr int Separator = 0;

// One box along the bars' axis, in units: start, extent, and colour 1..6 of the order or the
// separator. Each box paints over what the earlier ones left.
struct BarBox {
    int start;
    int extent;
    int colour;
};

constexpr BarBox WithSeparators[] = {
    {0, 1, 1},         {1, 2, Separator},  {2, 2, 2},          {4, 2, Separator}, {5, 2, 3},
    {7, 2, Separator}, {8, 2, 4},          {10, 2, Separator}, {11, 2, 5},        {13, 2, Separator},
    {14, 2, 6},        {16, 2, Separator}, {17, 2, 1},
};
constexpr int UnitsWithSeparators = 18;

constexpr BarBox WithoutSeparators[] = {
    {0, 1, 1}, {1, 2, 2}, {3, 2, 3}, {5, 2, 4}, {7, 2, 5}, {9, 2, 6}, {11, 1, 1},
};
constexpr int UnitsWithoutSeparators = 12;

constexpr int BlackIndex = 0;
constexpr int WhiteIndex = 15;

} // namespace

void renderBars(raster::Surface &surface, const BarsOptions &options)
{
    const std::span<const BarBox> boxes =
        options.separators ? std::span<const BarBox>(WithSeparators) : std::span<const BarBox>(WithoutSeparators);
    const int units = options.separators ? UnitsWithSeparators : UnitsWithoutSeparators;
    const int w = surface.width();
    const int h = surface.height();
    const double unit = double(options.vertical ? w : h) / units;

    // Every row of vertical bars is the same, and every column of horizontal ones: the boxes
    // are drawn, in their order, on one row (or column), which is then repeated.
    const auto drawBoxes = [&](raster::Surface &line) {
        for (const BarBox &box : boxes) {
            const int index = box.colour == Separator ? (options.blackSeparators ? BlackIndex : WhiteIndex)
                                                      : options.order[box.colour - 1];
            const raster::Colour colour = resources::standardColour(index);
            const auto start = float(box.start * unit);
            const auto extent = float(box.extent * unit);
            if (options.vertical)
                line.filledBoxByExtent({start, 0}, extent, float(h), colour);
            else
                line.filledBoxByExtent({0, start}, float(w), extent, colour);
        }
    };
    if (options.vertical)
        drawRepeatedRows(surface, drawBoxes);
    else
        drawRepeatedColumns(surface, drawBoxes);
}

void shiftBarColors(std::array<int, 6> &order) { std::rotate(order.rbegin(), order.rbegin() + 1, order.rend()); }

} // namespace rastly::patterns
