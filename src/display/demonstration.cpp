/*
 * Draws a test by weighted share, repeating while it equals the current one, then lets that test's
 * description draw its settings before the next interval is drawn.
 */
#include "demonstration.h"

#include "patterns/pattern_description.h"

namespace rastly::display {

using patterns::Pattern;

Pattern demonstrationTestFor(int r)
{
    int lastDraw = 0;
    Pattern lastShown = patterns::AllPatterns.front();
    for (const Pattern pattern : patterns::AllPatterns) {
        // Skipped before lastShown is set, so the fallback is not a test without a share.
        const int share = patterns::describe(pattern).demonstrationShare;
        if (share == 0)
            continue;
        // Running upper bound: shares 119 then 40 give r = 120 to the second.
        lastDraw += share;
        lastShown = pattern;
        if (r <= lastDraw)
            return pattern;
    }
    return lastShown;
}

DemonstrationChoice chooseDemonstrationStep(const patterns::PatternChoice &current, RandomSource &random, int w, int h)
{
    DemonstrationChoice choice{current, std::nullopt, 5000};
    // The values are never negative, so the whole part is the conversion's.
    do
        choice.shown.pattern = demonstrationTestFor(int(550 * random.next() + 1));
    while (choice.shown.pattern == current.pattern);

    patterns::DemonstrationDraws draws([&random] { return random.next(); }, w, h);
    patterns::describe(choice.shown.pattern).demonstrate(choice.shown, draws);
    choice.crosshair = draws.crosshair;
    // Cut to whole seconds first: a draw of 0.5 makes 10.5, so 10000 ms.
    choice.nextIntervalMs = int(11 * random.next() + 5) * 1000;
    return choice;
}

} // namespace rastly::display
