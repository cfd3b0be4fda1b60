/*
 * Describes a test with two states, a line grid and a measuring crosshair, switched by the
 * measuring flag. The density belongs to the grid alone, while the three colour checks are offered
 * in both states. The demonstration alternates between the states and leaves a crosshair position
 * in its draws object. The render callback reads only density and colour, so the measuring flag
 * does not affect the picture it draws.
 */
#include "descriptions.h"

#include "patterns/renderers/lines.h"

namespace rastly::patterns {

const PatternDescription &linesDescription()
{
    // H, M and L act only with the mode check clear, matching the panel, which hides the density
    // buttons while measuring.
    static const PatternDescription d{
        .pattern = Pattern::Lines,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Dynamic Convergence"),
        .helpKeyword = "Lines",
        .clearFirst = ClearFirst::UnlessCrosshair,
        .drawing = DisplayDrawing::GridOrCrosshair,
        .demonstrationShare = 160,
        .demonstrate =
            [](PatternChoice &c, DemonstrationDraws &draws) {
                LinesChoice &l = c.lines;
                l.grid.colour = {draws.coin(), draws.coin(), draws.coin()};
                // Flipped before the branches below, which therefore set up the state about to be
                // shown.
                l.measuring = !l.measuring;
                const int halfWidth = draws.width() / 2, halfHeight = draws.height() / 2;
                if (!l.measuring) {
                    l.grid.density = draws.oneToThree();
                } else if (!draws.coin()) {
                    // At a share of the half size, in steps of 5 %.
                    const double f = int(21 * draws.next()) * 5 / 100.0;
                    // One factor serves both axes, which keeps the position on a diagonal. A draw
                    // of 0.5 gives int(10.5) = 10, then 50 / 100.0 = 0.5, so half sizes of 512 and
                    // 384 yield 256 and 192.
                    draws.crosshair = {{float(halfWidth * f), float(halfHeight * f)}};
                } else {
                    // Here each axis has a draw of its own and lands on a whole pixel: with a half
                    // width of 512, a draw of 0.5 gives int(257) - 1 = 256, and a draw of 0 gives
                    // 0.
                    const float x = float(int(halfWidth * draws.next() + 1) - 1);
                    draws.crosshair = {{x, float(int(halfHeight * draws.next() + 1) - 1)}};
                }
            },
        .configurePanel =
            [](const PatternChoice &c, const OptionColumns &columns) {
                PanelConfiguration p = withoutModeOrShift();
                if (!c.lines.measuring)
                    showOptions(p, DensityCaptions, c.lines.grid.density, columns.second);
                else
                    hideOptions(p);
                // Outside the branch because the colour can be chosen in both states.
                showChecks(p, c.lines.grid.colour);
                p.modeCheck = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Active"), c.lines.measuring, true};
                return p;
            },
        .bindOptions =
            [](PatternChoice &c) {
                return OptionBindings{&c.lines.grid.density, c.lines.grid.colour.each(), &c.lines.measuring};
            },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {{'X', KeyAction::ToggleModeCheck, 0},
                        {'R', KeyAction::ToggleCheck, 0},
                        {'G', KeyAction::ToggleCheck, 1},
                        {'B', KeyAction::ToggleCheck, 2},
                        {'H', KeyAction::SelectOptionIfModeClear, 0},
                        {'M', KeyAction::SelectOptionIfModeClear, 1},
                        {'L', KeyAction::SelectOptionIfModeClear, 2}},
        .optionChosen = nullptr,
        .arrowKey = nullptr,
        .render = [](raster::Surface &surface, const PatternChoice &c,
                     const RenderInput &) { renderLines(surface, c.lines.grid.density, c.lines.grid.colour.colour()); },
        .paced = nullptr,
        .commandLine = {{"lines",
                         false,
                         {highMediumLow("--density", "density",
                                        [](PatternChoice &c) -> int & { return c.lines.grid.density; }),
                          colourOption([](PatternChoice &c) -> ColourChecks & { return c.lines.grid.colour; })}}},
    };
    return d;
}

} // namespace rastly::patterns
