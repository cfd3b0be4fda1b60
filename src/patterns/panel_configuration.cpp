/*
 * Builds the set of panel changes for a test out of small helpers. panelConfigurationFor looks up
 * the test's description and lets its configurePanel callback combine them. Parts that no helper
 * sets stay empty and leave the control alone, so hiding must always be stated.
 */
#include "panel_configuration.h"

#include "pattern_description.h"

#include <QCoreApplication>

namespace rastly::patterns {

// Each caption is translated where a control takes it (captionText).
const Captions ColourCaptions = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Red"),
                                 QT_TRANSLATE_NOOP("PanelConfiguration", "&Green"),
                                 QT_TRANSLATE_NOOP("PanelConfiguration", "&Blue")};
// A caption's position plus one is the density that gridSpacing takes: High is 1 and Low is 3.
const Captions DensityCaptions = {QT_TRANSLATE_NOOP("PanelConfiguration", "&High"),
                                  QT_TRANSLATE_NOOP("PanelConfiguration", "&Medium"),
                                  QT_TRANSLATE_NOOP("PanelConfiguration", "&Low")};
const Captions LevelCaptions = {QT_TRANSLATE_NOOP("PanelConfiguration", "&White"),
                                QT_TRANSLATE_NOOP("PanelConfiguration", "&2/3"),
                                QT_TRANSLATE_NOOP("PanelConfiguration", "&1/3")};

PanelConfiguration withoutModeOrShift()
{
    PanelConfiguration c;
    c.modeCheck = HiddenControl;
    c.shiftButtonVisible = false;
    return c;
}

void showOptions(PanelConfiguration &c, const Captions &captions, int choice, int left)
{
    // The buttons' values stay empty because the selection travels in selectedOption. That counts
    // from 1, so a choice of 2 selects captions[1].
    for (int i = 0; i < 3; ++i)
        c.optionButtons[i] = {captions[i], std::nullopt, true};
    c.selectedOption = choice;
    c.optionLeft = left;
}

PanelConfiguration optionsAlone(const Captions &captions, int choice, int left)
{
    PanelConfiguration c = withoutModeOrShift();
    showOptions(c, captions, choice, left);
    hideChecks(c);
    return c;
}

void hideOptions(PanelConfiguration &c)
{
    // Only the visibility is set; captions and selection are left as they are.
    for (ControlChange &o : c.optionButtons)
        o.visible = false;
}

PanelConfiguration noOptions()
{
    PanelConfiguration c = withoutModeOrShift();
    hideOptions(c);
    hideChecks(c);
    return c;
}

void showChecks(PanelConfiguration &c, const Captions &captions, const std::array<bool, 3> &values)
{
    for (int i = 0; i < 3; ++i)
        c.optionChecks[i] = {captions[i], values[i], true};
}

void showChecks(PanelConfiguration &c, const ColourChecks &colour)
{
    // The values must stand in the order of ColourCaptions, as they are paired by index.
    showChecks(c, ColourCaptions, {colour.red, colour.green, colour.blue});
}

void hideChecks(PanelConfiguration &c)
{
    for (ControlChange &check : c.optionChecks)
        check.visible = false;
}

PanelConfiguration panelConfigurationFor(const PatternChoice &choice, bool scaledPanel)
{
    // The callback picks one of the two columns: 68 or 133 normally, 85 or 163 on the scaled
    // panel.
    return describe(choice.pattern).configurePanel(choice, scaledPanel ? ScaledOptionColumns : DesignOptionColumns);
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// returns the source text.
QString captionText(const char *caption) { return QCoreApplication::translate("PanelConfiguration", caption); }

} // namespace rastly::patterns
