#include "balance.h"

#include "resources/standard_colours.h"

namespace rastly::patterns {

void renderBalance(raster::Surface &surface, int balanceLevel)
{
    // The greys are the standard table's 192 and 128, not exact thirds.
    constexpr int Levels[] = {15, 7, 8};
    surface.filledBox({0, 0}, {float(surface.width() - 1), float(surface.height() - 1)},
                      resources::standardColour(Levels[balanceLevel - 1]));
}

} // namespace rastly::patterns
