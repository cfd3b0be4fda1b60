/*
 * Finds a test's description by its number and answers from it: the list text, the place in the
 * list and the drawing. List places are counted afresh on each call by walking AllPatterns past
 * the unlisted tests, so a place need not be the test's number less one.
 */
#include "pattern_description.h"

#include "descriptions/descriptions.h"

#include <QCoreApplication>

namespace rastly::patterns {

const PatternDescription &describe(Pattern pattern)
{
    using Describe = const PatternDescription &(*)();
    // Indexed by the test's number less one, so the order here must follow the numbers; the
    // assertion below catches a wrong count, not two entries swapped.
    static constexpr Describe Descriptions[] = {purityDescription,  dotsDescription,    linesDescription,
                                                circlesDescription, balanceDescription, gratingDescription,
                                                typeDescription,    barsDescription,    studioDescription,
                                                gammaDescription,   refreshDescription, motionDescription};
    static_assert(std::size(Descriptions) == AllPatterns.size());
    return Descriptions[numberOf(pattern) - 1]();
}

QString listEntryText(Pattern pattern) { return QCoreApplication::translate("Catalogue", describe(pattern).listEntry); }

bool isListed(Pattern pattern) { return describe(pattern).listEntry[0] != '\0'; }

int listIndexOf(Pattern pattern)
{
    if (!isListed(pattern))
        return -1;
    int index = 0;
    for (const Pattern p : AllPatterns) {
        if (p == pattern)
            break;
        index += isListed(p) ? 1 : 0;
    }
    return index;
}

std::optional<Pattern> listedPattern(int index)
{
    // The index drops only at listed tests, so 2 gives the third of them; one past the end runs
    // out of tests.
    for (const Pattern p : AllPatterns)
        if (isListed(p) && index-- == 0)
            return p;
    return std::nullopt;
}

void renderPattern(raster::Surface &surface, const PatternChoice &choice, const raster::Surface &tile)
{
    describe(choice.pattern).render(surface, choice, {tile, {}});
}

} // namespace rastly::patterns
