#pragma once

#include "shared_settings.h"

#include <array>
#include <optional>

namespace rastly::patterns {

// What the configuration of one test does to one option control: each part that is set is
// applied, each part left empty is left as it was (caption, value and visibility of controls a
// test does not use are kept).
struct ControlChange {
    std::optional<const char *> caption;
    std::optional<int> value;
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

// The option buttons' left edges in the option area.
constexpr int FirstOptionColumn = 68, FirstOptionColumnScaled = 85;
constexpr int SecondOptionColumn = 133, SecondOptionColumnScaled = 163;

// The configuration of the current test, from the settings kept for it. A test outside 1..8
// changes nothing.
PanelConfiguration panelConfigurationFor(const SharedSettings &settings);
// A control's caption from a configuration, in the user's language.
QString captionText(const char *caption);

} // namespace rastly::patterns
