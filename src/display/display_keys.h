#pragma once

#include <QChar>

namespace rastly::display {

// What a character typed on the display does to the panel's controls, as a click would.
enum class KeyAction {
    Nothing,
    ShowPanel,  // any character without a command, Esc included
    SelectTest, // index: the test's list entry
    ToggleModeCheck,
    PressShift,
    SelectOptionOrToggleCheck, // the option button while the mode check box is clear, else the check box
    SelectOption,
    SelectOptionIfModeClear,
    ToggleCheck,
    ToggleCheckIfSeparators, // only while "Separator bars" is checked
};

struct DisplayKeyCommand {
    KeyAction action = KeyAction::Nothing;
    int index = 0; // the list entry, or the index of the option button or check box
};

// The command of a character on the display while the test is current.
DisplayKeyCommand displayKeyCommand(QChar character, int currentTest);

} // namespace rastly::display
