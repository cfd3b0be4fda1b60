/*
 * Describes a test with two pictures, a field in one colour and colour scales, chosen by the
 * scales flag. Each has its own colour setting: a single choice of 1 to 3 for the field, three
 * independent checks for the scales. Switching between them therefore loses neither setting. The
 * panel shows only the controls of the current picture, and the render callback passes on the flag
 * with both settings.
 */
#include "descriptions.h"

#include "patterns/renderers/purity.h"

namespace rastly::patterns {

const PatternDescription &purityDescription()
{
    // R, G and B serve both pictures through one action, as either buttons or check boxes are on
    // show. On the command line the field colour is the value's index plus one: green, at index 1,
    // becomes 2.
    static const PatternDescription d{
        .pattern = Pattern::Purity,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Color Purity/Scales"),
        .helpKeyword = "Purity",
        .clearFirst = ClearFirst::No,
        .drawing = DisplayDrawing::Whole,
        .demonstrationShare = 119,
        .demonstrate =
            [](PatternChoice &c, DemonstrationDraws &draws) {
                PurityChoice &p = c.purity;
                // Flipped first, so the draws below change only the setting of the picture now
                // due.
                p.scales = !p.scales;
                if (!p.scales) {
                    p.fieldColour = draws.oneToThree();
                } else {
                    // The three draws are independent, so any mixture can result, including all on
                    // or all off.
                    p.scaleColour.red = draws.coin();
                    p.scaleColour.green = draws.coin();
                    p.scaleColour.blue = draws.coin();
                }
            },
        .configurePanel =
            [](const PatternChoice &c, const OptionColumns &columns) {
                PanelConfiguration p = withoutModeOrShift();
                p.modeCheck = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Scales"), c.purity.scales, true};
                // One group is shown and the other hidden explicitly in both branches, because a
                // group left unmentioned would keep its earlier visibility.
                if (!c.purity.scales) {
                    showOptions(p, ColourCaptions, c.purity.fieldColour, columns.first);
                    hideChecks(p);
                } else {
                    showChecks(p, c.purity.scaleColour);
                    hideOptions(p);
                }
                return p;
            },
        .bindOptions =
            [](PatternChoice &c) {
                // Both groups are bound whichever is visible; the hidden one keeps its values for
                // the next switch.
                return OptionBindings{&c.purity.fieldColour, c.purity.scaleColour.each(), &c.purity.scales};
            },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {{'X', KeyAction::ToggleModeCheck, 0},
                        {'R', KeyAction::SelectOptionOrToggleCheck, 0},
                        {'G', KeyAction::SelectOptionOrToggleCheck, 1},
                        {'B', KeyAction::SelectOptionOrToggleCheck, 2}},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render =
            [](raster::Surface &surface, const PatternChoice &c, const RenderInput &) {
                renderPurity(surface, {c.purity.scales, c.purity.fieldColour, c.purity.scaleColour.colour()});
            },
        .paced = nullptr,
        .commandLine = {{"purity",
                         false,
                         {valuedOption("--colour", {{"red", "red"}, {"green", "green"}, {"blue", "blue"}},
                                       [](PatternChoice &c, int i) { c.purity.fieldColour = i + 1; })}},
                        {"scales", true, {colourOption([](PatternChoice &c) -> ColourChecks & {
                             return c.purity.scaleColour;
                         })}}},
    };
    return d;
}

} // namespace rastly::patterns
