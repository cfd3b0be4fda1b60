/*
 * Describes the aspect ratio test, which has a single setting, the detail 1 to 3. The
 * demonstration, the option buttons and the command line all write it, and the renderer takes it
 * as its only input besides the surface. On the command line "--detail high" stores 1 and
 * "--detail low" stores 3; the accessor given to highMediumLow returns a reference so that the
 * write reaches the choice itself.
 */
#include "descriptions.h"

#include "patterns/renderers/circles.h"

namespace rastly::patterns {

const PatternDescription &circlesDescription()
{
    static const PatternDescription d{
        .pattern = Pattern::Circles,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Aspect Ratio"),
        .helpKeyword = "Ratio",
        .clearFirst = ClearFirst::Yes,
        .drawing = DisplayDrawing::Whole,
        .demonstrationShare = 30,
        .demonstrate = [](PatternChoice &c, DemonstrationDraws &draws) { c.circlesDetail = draws.oneToThree(); },
        .configurePanel =
            [](const PatternChoice &c, const OptionColumns &columns) {
                return optionsAlone(DensityCaptions, c.circlesDetail, columns.first);
            },
        .bindOptions =
            [](PatternChoice &c) {
                // Binds the option group straight to the detail field of the caller's choice,
                // which must outlive the bindings; no check boxes are bound.
                return OptionBindings{&c.circlesDetail, {}, nullptr};
            },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {{'H', KeyAction::SelectOption, 0},
                        {'M', KeyAction::SelectOption, 1},
                        {'L', KeyAction::SelectOption, 2}},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &c,
                     const RenderInput &) { renderCircles(surface, c.circlesDetail); },
        .paced = nullptr,
        .commandLine = {{"circles",
                         false,
                         {highMediumLow("--detail", "detail",
                                        [](PatternChoice &c) -> int & { return c.circlesDetail; })}}},
    };
    return d;
}

} // namespace rastly::patterns
