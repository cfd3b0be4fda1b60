#include "pattern_choice.h"

#include "dot_grid.h"
#include "line_grid.h"
#include "purity_scales.h"
#include "ratio_circles.h"
#include "readability_text.h"
#include "studio_bars.h"
#include "white_balance.h"

namespace rastly::patterns {

void renderPattern(raster::Surface &surface, const PatternChoice &choice, const raster::Surface &tile)
{
    switch (choice.test) {
    case 1:
        renderPurityScales(surface, {choice.scales, choice.purityColor, choice.colour});
        break;
    case 2:
        renderDotGrid(surface, choice.density, choice.colour);
        break;
    case 3:
        renderLineGrid(surface, choice.density, choice.colour);
        break;
    case 4:
        renderAspectCircles(surface, choice.ratioDetail);
        break;
    case 5:
        renderWhiteBalance(surface, choice.balanceLevel);
        break;
    case 6:
        renderResolutionLines(surface, choice.grating);
        break;
    case 7:
        renderReadabilityText(surface, tile, choice.invertType);
        break;
    case 8:
        renderColorBars(surface, choice.bars);
        break;
    case 9:
        renderStudioBars(surface);
        break;
    default:
        break;
    }
}

} // namespace rastly::patterns
