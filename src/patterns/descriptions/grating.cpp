/*
 * Ties a line pattern with two yes/no settings, direction and line width, to the panel, the keys,
 * the demonstration and the command line. All of them read or write the same two flags in the
 * choice, and the render callback hands these on together with the after-element callback. Slot 0
 * is the direction and slot 1 the width in the check boxes, the bindings and the keys alike, so a
 * change of order must be made in all three.
 */
#include "descriptions.h"

#include "patterns/renderers/grating.h"

namespace rastly::patterns {

const PatternDescription &gratingDescription()
{
    static const PatternDescription d{
        .pattern = Pattern::Grating,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Resolution"),
        .helpKeyword = "Resolution",
        .clearFirst = ClearFirst::Yes,
        .drawing = DisplayDrawing::RestartedOnChange,
        .demonstrationShare = 40,
        .demonstrate =
            [](PatternChoice &c, DemonstrationDraws &draws) {
                // The direction flips at each demonstration while the width is drawn at random, so
                // a repeat differs at least in direction.
                c.grating.vertical = !c.grating.vertical;
                c.grating.onePixel = draws.coin();
            },
        .configurePanel =
            [](const PatternChoice &c, const OptionColumns &) {
                PanelConfiguration p = withoutModeOrShift();
                hideOptions(p);
                // Checked means vertical and clear means horizontal; in the next box checked means
                // one pixel.
                p.optionChecks[0] = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Horizontal/Vertical"),
                                     c.grating.vertical, true};
                p.optionChecks[1] = {QT_TRANSLATE_NOOP("PanelConfiguration", "&1 pixel/2 pixels"), c.grating.onePixel,
                                     true};
                // A part left empty keeps the control as it was, so without this a third box shown
                // for another test would stay on the panel.
                p.optionChecks[2] = HiddenControl;
                return p;
            },
        .bindOptions =
            [](PatternChoice &c) {
                // The pointers lead into the choice passed in, which must outlive the bindings.
                // The null entries match the hidden option buttons, third box and mode check box.
                return OptionBindings{nullptr, {&c.grating.vertical, &c.grating.onePixel, nullptr}, nullptr};
            },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {{'H', KeyAction::ToggleCheck, 0}, {'M', KeyAction::ToggleCheck, 1}},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &c,
                     const RenderInput &input) { renderGrating(surface, c.grating, input.afterElement); },
        .paced = nullptr,
        .commandLine = {{"grating",
                         false,
                         {switchOption({{QStringLiteral("--horizontal"),
                                         {},
                                         QStringLiteral("horizontal"),
                                         [](PatternChoice &c) { c.grating.vertical = false; }},
                                        {QStringLiteral("--vertical"),
                                         {},
                                         QStringLiteral("vertical"),
                                         [](PatternChoice &c) { c.grating.vertical = true; }}}),
                          valuedOption("--width", {{"1", "1-pixel-lines"}, {"2", "2-pixel-lines"}},
                                       [](PatternChoice &c, int i) { c.grating.onePixel = i == 0; })}}},
    };
    return d;
}

} // namespace rastly::patterns
