/*
 * Supplies the constant record for a still picture without settings: the panel comes from
 * noOptions, the bindings are empty, and the render callback passes on the surface alone, ignoring
 * the choice and the render input.
 */
#include "descriptions.h"

#include "patterns/renderers/gamma.h"

namespace rastly::patterns {

// A still picture without options; the demonstration leaves it out.
const PatternDescription &gammaDescription()
{
    // Built on the first call and kept until the program exits, so the returned reference may be
    // held.
    static const PatternDescription d{
        .pattern = Pattern::Gamma,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Gamma"),
        .helpKeyword = "Gamma",
        .clearFirst = ClearFirst::Yes,
        .drawing = DisplayDrawing::Whole,
        .demonstrationShare = 0,
        .demonstrate = [](PatternChoice &, DemonstrationDraws &) {},
        .configurePanel = [](const PatternChoice &, const OptionColumns &) { return noOptions(); },
        .bindOptions = [](PatternChoice &) { return OptionBindings{}; },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &, const RenderInput &) { renderGamma(surface); },
        .paced = nullptr,
        .commandLine = {{"gamma", false, {}}},
    };
    return d;
}

} // namespace rastly::patterns
