/*
 * Describes the static convergence test, which combines a density 1 to 3 with a colour made of
 * three checks. Both can be set from the panel, the display keys, the demonstration and the
 * command line. The renderer gets the density as it is, but the checks only after they have been
 * turned into one colour.
 */
#include "descriptions.h"

#include "patterns/renderers/dots.h"

namespace rastly::patterns {

const PatternDescription &dotsDescription()
{
    static const PatternDescription d{
        .pattern = Pattern::Dots,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Static Convergence"),
        .helpKeyword = "Dots",
        .clearFirst = ClearFirst::Yes,
        .drawing = DisplayDrawing::Whole,
        .demonstrationShare = 90,
        .demonstrate =
            [](PatternChoice &c, DemonstrationDraws &draws) {
                c.dots.density = draws.oneToThree();
                // The braces fix the order of the three draws: red, green, blue. Three false draws
                // are the combination that colourOption names "white".
                c.dots.colour = {draws.coin(), draws.coin(), draws.coin()};
            },
        .configurePanel =
            [](const PatternChoice &c, const OptionColumns &columns) {
                PanelConfiguration p = withoutModeOrShift();
                // The options go in the second column, unlike in the tests that show options
                // alone, because this panel has check boxes as well.
                showOptions(p, DensityCaptions, c.dots.density, columns.second);
                showChecks(p, c.dots.colour);
                return p;
            },
        .bindOptions =
            [](PatternChoice &c) {
                // The colour checks are bound in the order that R, G and B address as checks 0, 1
                // and 2.
                return OptionBindings{&c.dots.density, c.dots.colour.each(), nullptr};
            },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {{'R', KeyAction::ToggleCheck, 0},
                        {'G', KeyAction::ToggleCheck, 1},
                        {'B', KeyAction::ToggleCheck, 2},
                        {'H', KeyAction::SelectOption, 0},
                        {'M', KeyAction::SelectOption, 1},
                        {'L', KeyAction::SelectOption, 2}},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &c,
                     const RenderInput &) { renderDots(surface, c.dots.density, c.dots.colour.colour()); },
        .paced = nullptr,
        .commandLine = {{"dots",
                         false,
                         {highMediumLow("--density", "density",
                                        [](PatternChoice &c) -> int & { return c.dots.density; }),
                          colourOption([](PatternChoice &c) -> ColourChecks & { return c.dots.colour; })}}},
    };
    return d;
}

} // namespace rastly::patterns
