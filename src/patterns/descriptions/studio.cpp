#include "descriptions.h"

#include "patterns/renderers/studio.h"

namespace rastly::patterns {

// The hidden test: no list entry, no key, no options, no help topic of its own.
const PatternDescription &studioDescription()
{
    static const PatternDescription d{
        .pattern = Pattern::Studio,
        .listEntry = "",
        .helpKeyword = "",
        .clearFirst = ClearFirst::No,
        .drawing = DisplayDrawing::Whole,
        .demonstrationShare = 1,
        .demonstrate = [](PatternChoice &, DemonstrationDraws &) {},
        // Its option controls are hidden as it is chosen; the configuration leaves them so.
        .configurePanel = [](const PatternChoice &, const OptionColumns &) { return PanelConfiguration{}; },
        .bindOptions = [](PatternChoice &) { return OptionBindings{}; },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &, const RenderInput &) { renderStudio(surface); },
        .paced = nullptr,
        .commandLine = {{"studio", false, {}}},
    };
    return d;
}

} // namespace rastly::patterns
