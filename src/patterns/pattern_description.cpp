#include "pattern_description.h"

#include "descriptions/descriptions.h"

#include <QCoreApplication>

namespace rastly::patterns {

const PatternDescription &describe(Pattern pattern)
{
    using Describe = const PatternDescription &(*)();
    static constexpr Describe Descriptions[] = {purityDescription,  dotsDescription,    linesDescription,
                                                circlesDescription, balanceDescription, gratingDescription,
                                                typeDescription,    barsDescription,    studioDescription};
    static_assert(std::size(Descriptions) == AllPatterns.size());
    return Descriptions[numberOf(pattern) - 1]();
}

QString listEntryText(Pattern pattern) { return QCoreApplication::translate("Catalogue", describe(pattern).listEntry); }

void renderPattern(raster::Surface &surface, const PatternChoice &choice, const raster::Surface &tile)
{
    describe(choice.pattern).render(surface, choice, {tile, {}});
}

} // namespace rastly::patterns
