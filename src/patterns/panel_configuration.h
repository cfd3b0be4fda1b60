#pragma once

#include "pattern_choice.h"

#include <QString>

#include <array>
#include <optional>

namespace rastly::patterns {

// What the configuration of one test does to one option control: each part that is set is
// applied, each part left empty is left as it was (caption, value and visibility of controls a
// test does not use are kept).
struct ControlChange {
    std::optional<const char *> caption;
    std::optional<bool> value; // a check box's
    std::optional<bool> visible;
};

// The changes to the option area's controls for one test.
struct PanelConfiguration {
    std::array<ControlChange, 3> optionButtons; // only visibility and captions
    std::optional<int> selectedOption;          // the choice 1..3 to select
    std::optional<int> optionLeft;              // left edge of the option buttons in the option area
    std::array<ControlChange, 3> optionChecks;
    ControlChange modeCheck;
    std::optional<bool> shiftButtonVisible;
};

// The two left edges the option buttons take in the option area.
struct OptionColumns {
    int first, second;
};
constexpr OptionColumns DesignOptionColumns{68, 133}, ScaledOptionColumns{85, 163};

// The configuration of the current test, from the options kept for it.
PanelConfiguration panelConfigurationFor(const PatternChoice &choice, bool scaledPanel);
// A control's caption from a configuration, in the user's language.
QString captionText(const char *caption);

// The parts the tests' configurations are made of.
using Captions = std::array<const char *, 3>;
extern const Captions ColourCaptions, DensityCaptions, LevelCaptions;
// A configuration that shows neither the mode check box nor the shift button, and changes
// nothing else yet.
PanelConfiguration withoutModeOrShift();
// Option buttons with these captions in a column, the choice selected, all three visible.
void showOptions(PanelConfiguration &c, const Captions &captions, int choice, int left);
// Only the option buttons, as showOptions puts them: no check box, no mode check box, no shift.
PanelConfiguration optionsAlone(const Captions &captions, int choice, int left);
void hideOptions(PanelConfiguration &c);
// A test without options: the whole option area hidden.
PanelConfiguration noOptions();
// Check boxes with these captions and values, visible.
void showChecks(PanelConfiguration &c, const Captions &captions, const std::array<bool, 3> &values);
void showChecks(PanelConfiguration &c, const ColourChecks &colour);
void hideChecks(PanelConfiguration &c);
constexpr ControlChange HiddenControl{std::nullopt, std::nullopt, false};

} // namespace rastly::patterns
