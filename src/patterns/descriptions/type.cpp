/*
 * Describes a text picture with a single setting, whether it is inverted. The first check box, the
 * H key, the demonstration and the command line all work on that one flag. The render callback
 * passes it on with the tile and the after-element callback from the render input.
 */
#include "descriptions.h"

#include "patterns/renderers/type.h"

namespace rastly::patterns {

const PatternDescription &typeDescription()
{
    // On the command line only the inverted form has a switch; the entry for black on white has an
    // empty one and clears the flag.
    static const PatternDescription d{
        .pattern = Pattern::Type,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Readability"),
        .helpKeyword = "Type",
        .clearFirst = ClearFirst::No,
        .drawing = DisplayDrawing::InvertedOnChange,
        .demonstrationShare = 20,
        .demonstrate = [](PatternChoice &c, DemonstrationDraws &) { c.invertType = !c.invertType; },
        .configurePanel =
            [](const PatternChoice &c, const OptionColumns &) {
                PanelConfiguration p = withoutModeOrShift();
                hideOptions(p);
                p.optionChecks[0] = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Invert"), c.invertType, true};
                // Both unused boxes are hidden by name, since an empty entry would leave them as
                // another test set them.
                p.optionChecks[1] = HiddenControl;
                p.optionChecks[2] = HiddenControl;
                return p;
            },
        .bindOptions =
            [](PatternChoice &c) {
                // Only slot 0 is bound, in line with the one visible box; the null slots
                // correspond to the hidden ones.
                return OptionBindings{nullptr, {&c.invertType, nullptr, nullptr}, nullptr};
            },
        // Inverting the shown type field in place is cheaper than drawing it again.
        .checkChange = CheckChange::InvertInPlace,
        .displayKeys = {{'H', KeyAction::ToggleCheck, 0}},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &c,
                     const RenderInput &input) { renderType(surface, input.tile, c.invertType, input.afterElement); },
        .paced = nullptr,
        .commandLine =
            {{"type",
              false,
              {switchOption({{{}, {}, QStringLiteral("black-on-white"), [](PatternChoice &c) { c.invertType = false; }},
                             {QStringLiteral("--invert"),
                              {},
                              QStringLiteral("white-on-black"),
                              [](PatternChoice &c) { c.invertType = true; }}})}}},
    };
    return d;
}

} // namespace rastly::patterns
