#include "panel_configuration.h"

#include "catalogue.h"

#include <QCoreApplication>

namespace rastly::patterns {

namespace {

using Captions = std::array<const char *, 3>;
// Each caption is translated where a control takes it (captionText).
constexpr Captions Colours = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Red"),
                              QT_TRANSLATE_NOOP("PanelConfiguration", "&Green"),
                              QT_TRANSLATE_NOOP("PanelConfiguration", "&Blue")};
constexpr Captions Densities = {QT_TRANSLATE_NOOP("PanelConfiguration", "&High"),
                                QT_TRANSLATE_NOOP("PanelConfiguration", "&Medium"),
                                QT_TRANSLATE_NOOP("PanelConfiguration", "&Low")};
constexpr Captions Levels = {QT_TRANSLATE_NOOP("PanelConfiguration", "&White"),
                             QT_TRANSLATE_NOOP("PanelConfiguration", "&2/3"),
                             QT_TRANSLATE_NOOP("PanelConfiguration", "&1/3")};

// Option buttons with these captions in a column, the choice selected, all three visible.
void showOptions(PanelConfiguration &c, const Captions &captions, int choice, int left)
{
    for (int i = 0; i < 3; ++i)
        c.optionButtons[i] = {captions[i], std::nullopt, true};
    c.selectedOption = choice;
    c.optionLeft = left;
}

void hideOptions(PanelConfiguration &c)
{
    for (ControlChange &o : c.optionButtons)
        o.visible = false;
}

// Check boxes with these captions, their values from a row of the kept check states, visible.
void showChecks(PanelConfiguration &c, const Captions &captions, const std::array<int, 3> &values)
{
    for (int i = 0; i < 3; ++i)
        c.optionChecks[i] = {captions[i], values[i], true};
}

void hideChecks(PanelConfiguration &c)
{
    for (ControlChange &check : c.optionChecks)
        check.visible = false;
}

} // namespace

PanelConfiguration panelConfigurationFor(const SharedSettings &s)
{
    const int first = s.scaledPanel ? FirstOptionColumnScaled : FirstOptionColumn;
    const int second = s.scaledPanel ? SecondOptionColumnScaled : SecondOptionColumn;
    const auto &checks = s.keptChecks;
    PanelConfiguration c;
    const ControlChange hidden{std::nullopt, std::nullopt, false};
    if (s.currentTest < 1 || s.currentTest > ListedTests)
        return c;
    // The mode check box serves tests 1 and 3 only, the shift button the bars only.
    c.modeCheck = hidden;
    c.shiftButtonVisible = s.currentTest == 8;

    switch (s.currentTest) {
    case 1:
        c.modeCheck = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Scales"), checks[ModeChecks][0], true};
        if (checks[ModeChecks][0] == 0) {
            showOptions(c, Colours, s.purityColor, first);
            hideChecks(c);
        } else {
            showChecks(c, Colours, checks[PurityChecks]);
            hideOptions(c);
        }
        break;
    case 2:
        showOptions(c, Densities, s.dotsDensity, second);
        showChecks(c, Colours, checks[DotsChecks]);
        break;
    case 3:
        if (checks[ModeChecks][1] == 0)
            showOptions(c, Densities, s.linesDensity, second);
        else
            hideOptions(c);
        showChecks(c, Colours, checks[LinesChecks]);
        c.modeCheck = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Active"), checks[ModeChecks][1], true};
        break;
    case 4:
    case 5:
        showOptions(c, s.currentTest == 4 ? Densities : Levels, s.currentTest == 4 ? s.ratioDetail : s.balanceLevel,
                    first);
        hideChecks(c);
        break;
    case 6:
        hideOptions(c);
        c.optionChecks[0] = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Horizontal/Vertical"),
                             checks[ResolutionAndTypeChecks][0], true};
        c.optionChecks[1] = {QT_TRANSLATE_NOOP("PanelConfiguration", "&1 pixel/2 pixels"),
                             checks[ResolutionAndTypeChecks][1], true};
        c.optionChecks[2] = hidden;
        break;
    case 7:
        hideOptions(c);
        c.optionChecks[0] = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Invert"), checks[ResolutionAndTypeChecks][2],
                             true};
        c.optionChecks[1] = hidden;
        c.optionChecks[2] = hidden;
        break;
    case 8:
        hideOptions(c);
        showChecks(c,
                   {QT_TRANSLATE_NOOP("PanelConfiguration", "&Vertical/Horizontal"),
                    QT_TRANSLATE_NOOP("PanelConfiguration", "&Separator bars"),
                    QT_TRANSLATE_NOOP("PanelConfiguration", "&Black/White")},
                   checks[BarsChecks]);
        c.optionChecks[2].visible = checks[BarsChecks][1] != 0;
        break;
    default:
        break;
    }
    return c;
}

QString captionText(const char *caption) { return QCoreApplication::translate("PanelConfiguration", caption); }

} // namespace rastly::patterns
