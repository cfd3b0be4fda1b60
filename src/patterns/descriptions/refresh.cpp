/*
 * Describes a test drawn as paced frames, which has no settings, so its panel is empty and its
 * bindings are too. Its one key, R, restarts the frames, and the separate render callback needs
 * only the surface.
 */
#include "descriptions.h"

#include "patterns/renderers/refresh.h"

namespace rastly::patterns {

namespace {

// The frame callback drops the choice, since nothing in it affects this picture, and forwards the
// rest unchanged. The object is referred to by address from the description and must not become a
// temporary or a local.
const PacedPicture RefreshFrames{
    refreshBand,
    [](raster::Surface &pixels, const raster::Rect &band, int width, int height, const PatternChoice &,
       const FrameInput &input) { drawRefreshFrame(pixels, band, width, height, input); },
    drawRefreshWithoutFeedback,
};

} // namespace

// Measured frame by frame, so neither a picture for a file nor a part of the demonstration.
const PatternDescription &refreshDescription()
{
    static const PatternDescription d{
        .pattern = Pattern::Refresh,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Refresh"),
        .helpKeyword = "Refresh",
        .clearFirst = ClearFirst::Yes,
        .drawing = DisplayDrawing::Paced,
        .demonstrationShare = 0,
        .demonstrate = [](PatternChoice &, DemonstrationDraws &) {},
        .configurePanel = [](const PatternChoice &, const OptionColumns &) { return noOptions(); },
        .bindOptions = [](PatternChoice &) { return OptionBindings{}; },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {{'R', KeyAction::RestartFrames, 0}},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &, const RenderInput &) { renderRefresh(surface); },
        .paced = &RefreshFrames,
        .commandLine = {{"refresh", false, {}}},
    };
    return d;
}

} // namespace rastly::patterns
