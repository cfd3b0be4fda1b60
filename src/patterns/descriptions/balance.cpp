/*
 * Describes the white balance test as data and small functions around one number, the level 1 to
 * 3. The demonstration, the panel's option buttons and the command line all set that same field,
 * and the renderer reads it. The command line's index starts at 0, so "2/3" arrives as 1 and is
 * stored as level 2.
 */
#include "descriptions.h"

#include "patterns/renderers/balance.h"

namespace rastly::patterns {

const PatternDescription &balanceDescription()
{
    static const PatternDescription d{
        .pattern = Pattern::Balance,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "White Balance"),
        .helpKeyword = "Balance",
        .clearFirst = ClearFirst::No,
        .drawing = DisplayDrawing::Whole,
        .demonstrationShare = 30,
        .demonstrate = [](PatternChoice &c, DemonstrationDraws &draws) { c.balanceLevel = draws.oneToThree(); },
        .configurePanel =
            [](const PatternChoice &c, const OptionColumns &columns) {
                return optionsAlone(LevelCaptions, c.balanceLevel, columns.first);
            },
        .bindOptions =
            [](PatternChoice &c) {
                // Gives the address of the level inside the caller's choice, so the bindings must
                // not outlive that choice. The empty middle part means that no check boxes are
                // bound.
                return OptionBindings{&c.balanceLevel, {}, nullptr};
            },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {{'H', KeyAction::SelectOption, 0},
                        {'M', KeyAction::SelectOption, 1},
                        {'L', KeyAction::SelectOption, 2}},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &c,
                     const RenderInput &) { renderBalance(surface, c.balanceLevel); },
        .paced = nullptr,
        .commandLine = {{"balance",
                         false,
                         {valuedOption("--level", {{"white", "white"}, {"2/3", "two-thirds"}, {"1/3", "one-third"}},
                                       [](PatternChoice &c, int i) { c.balanceLevel = i + 1; })}}},
    };
    return d;
}

} // namespace rastly::patterns
