#include "panel_configuration.h"

#include "catalogue.h"

namespace rastly::patterns {

namespace {

using Captions = std::array<const char *, 3>;
constexpr Captions Colours = {"&Red", "&Green", "&Blue"};
constexpr Captions Densities = {"&High", "&Medium", "&Low"};
constexpr Captions Levels = {"&White", "&2/3", "&1/3"};

// Option buttons with these captions in a column, the choice selected, all three visible.
void showOptions(PanelConfiguration &c, const Captions &captions, int choice, int left)
{
    for (int i = 0; i < 3; ++i)
        c.option[i] = {captions[i], std::nullopt, true};
    c.selectedOption = choice;
    c.optionLeft = left;
}

void hideOptions(PanelConfiguration &c)
{
    for (ControlChange &o : c.option)
        o.visible = false;
}

// Check boxes with these captions, their values from a row of the kept check states, visible.
void showChecks(PanelConfiguration &c, const Captions &captions, const std::array<int, 3> &values)
{
    for (int i = 0; i < 3; ++i)
        c.check1[i] = {captions[i], values[i], true};
}

void hideChecks(PanelConfiguration &c)
{
    for (ControlChange &check : c.check1)
        check.visible = false;
}

} // namespace

PanelConfiguration panelConfigurationFor(const SharedSettings &s)
{
    const int first = s.ScaledPanel ? FirstOptionColumnScaled : FirstOptionColumn;
    const int second = s.ScaledPanel ? SecondOptionColumnScaled : SecondOptionColumn;
    const auto &checks = s.PanelCheckState;
    PanelConfiguration c;
    const ControlChange hidden{std::nullopt, std::nullopt, false};
    if (s.CurrentTest < 1 || s.CurrentTest > ListedTests)
        return c;
    // Check2 serves tests 1 and 3 only, the shift button the bars only.
    c.check2 = hidden;
    c.command4Visible = s.CurrentTest == 8;

    switch (s.CurrentTest) {
    case 1:
        c.check2 = {"&Scales", checks[Check2Row][0], true};
        if (checks[Check2Row][0] == 0) {
            showOptions(c, Colours, s.PurityColor, first);
            hideChecks(c);
        } else {
            showChecks(c, Colours, checks[PurityChecks]);
            hideOptions(c);
        }
        break;
    case 2:
        showOptions(c, Densities, s.DotsDensity, second);
        showChecks(c, Colours, checks[DotsChecks]);
        break;
    case 3:
        if (checks[Check2Row][1] == 0)
            showOptions(c, Densities, s.LinesDensity, second);
        else
            hideOptions(c);
        showChecks(c, Colours, checks[LinesChecks]);
        c.check2 = {"&Active", checks[Check2Row][1], true};
        break;
    case 4:
    case 5:
        showOptions(c, s.CurrentTest == 4 ? Densities : Levels, s.CurrentTest == 4 ? s.RatioDetail : s.BalanceLevel,
                    first);
        hideChecks(c);
        break;
    case 6:
        hideOptions(c);
        c.check1[0] = {"&Horizontal/Vertical", checks[ResolutionAndTypeChecks][0], true};
        c.check1[1] = {"&1 pixel/2 pixels", checks[ResolutionAndTypeChecks][1], true};
        c.check1[2] = hidden;
        break;
    case 7:
        hideOptions(c);
        c.check1[0] = {"&Invert", checks[ResolutionAndTypeChecks][2], true};
        c.check1[1] = hidden;
        c.check1[2] = hidden;
        break;
    case 8:
        hideOptions(c);
        showChecks(c, {"&Vertical/Horizontal", "&Separator bars", "&Black/White"}, checks[BarsChecks]);
        c.check1[2].visible = checks[BarsChecks][1] != 0;
        break;
    default:
        break;
    }
    return c;
}

} // namespace rastly::patterns
