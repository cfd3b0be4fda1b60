/*
 * Describes the colour bars test, whose state is an order of colours plus three flags for
 * direction, separators and their colour. Keys, check boxes, demonstration and command line change
 * that state, and the renderer draws from it. The shift is the exception among the settings: it
 * alters the current order step by step instead of storing a value, so its result depends on the
 * order it starts from.
 */
#include "descriptions.h"

#include "patterns/renderers/bars.h"

namespace rastly::patterns {

const PatternDescription &barsDescription()
{
    static const PatternDescription d{
        .pattern = Pattern::Bars,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Color bars"),
        .helpKeyword = "Bars",
        .clearFirst = ClearFirst::No,
        .drawing = DisplayDrawing::Whole,
        .demonstrationShare = 60,
        .demonstrate =
            [](PatternChoice &c, DemonstrationDraws &draws) {
                // Works on the order left by the previous round, so successive demonstrations keep
                // moving the colours on.
                shiftBarColors(c.bars.order);
                c.bars.vertical = draws.coin();
                // Flipped, not drawn by chance, so rounds with and without separators alternate.
                c.bars.separators = !c.bars.separators;
                // Without separators no coin is drawn and the earlier colour is kept for the next
                // round that has them.
                if (c.bars.separators)
                    c.bars.blackSeparators = draws.coin();
            },
        .configurePanel =
            [](const PatternChoice &c, const OptionColumns &) {
                PanelConfiguration p = withoutModeOrShift();
                // The starting configuration comes without the shift button, which this test
                // needs, so it is turned on here.
                p.shiftButtonVisible = true;
                hideOptions(p);
                // The captions and the values share one order: direction, separators, colour. The
                // bindings and the check indexes of the display keys below follow it too, so a
                // change of order has to be made in all of them.
                showChecks(p,
                           {QT_TRANSLATE_NOOP("PanelConfiguration", "&Vertical/Horizontal"),
                            QT_TRANSLATE_NOOP("PanelConfiguration", "&Separator bars"),
                            QT_TRANSLATE_NOOP("PanelConfiguration", "&Black/White")},
                           {c.bars.vertical, c.bars.separators, c.bars.blackSeparators});
                // The separators' colour only while there are separators.
                p.optionChecks[2].visible = c.bars.separators;
                return p;
            },
        .bindOptions =
            [](PatternChoice &c) {
                // The null first member says that there is no option group to bind. The three
                // addresses point into the caller's choice and are valid only as long as it is.
                return OptionBindings{
                    nullptr, {&c.bars.vertical, &c.bars.separators, &c.bars.blackSeparators}, nullptr};
            },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {{'X', KeyAction::PressShift, 0},
                        {'H', KeyAction::ToggleCheck, 0},
                        {'M', KeyAction::ToggleCheck, 1},
                        {'L', KeyAction::ToggleCheckIfSeparators, 2}},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &c,
                     const RenderInput &) { renderBars(surface, c.bars); },
        .paced = nullptr,
        .commandLine = {{"bars",
                         false,
                         {switchOption({{QStringLiteral("--vertical"),
                                         {},
                                         QStringLiteral("vertical"),
                                         [](PatternChoice &c) { c.bars.vertical = true; }},
                                        {QStringLiteral("--horizontal"),
                                         {},
                                         QStringLiteral("horizontal"),
                                         [](PatternChoice &c) { c.bars.vertical = false; }}}),
                          valuedOption(
                              "--separators",
                              {{"black", "black-separators"}, {"white", "white-separators"}, {"none", "no-separators"}},
                              [](PatternChoice &c, int i) {
                                  // Index 0 (black) gives separators and black, 1 (white) gives
                                  // separators and not black, and 2 (none) turns both flags off.
                                  c.bars.separators = i != 2;
                                  c.bars.blackSeparators = i == 0;
                              }),
                          // As often as "shift" is pressed: each press moves every colour one bar on.
                          valuedOption("--shift",
                                       {{"0", "shift-0"},
                                        {"1", "shift-1"},
                                        {"2", "shift-2"},
                                        {"3", "shift-3"},
                                        {"4", "shift-4"},
                                        {"5", "shift-5"}},
                                       [](PatternChoice &c, int times) {
                                           // "--shift 2" runs the step twice on the order found in
                                           // the choice, and "--shift 0" leaves that order as it
                                           // is.
                                           for (int i = 0; i < times; ++i)
                                               shiftBarColors(c.bars.order);
                                       })}}},
    };
    return d;
}

} // namespace rastly::patterns
