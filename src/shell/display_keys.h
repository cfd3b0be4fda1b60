#pragma once

#include <QChar>

namespace rastly::shell {

// What a character typed on the display does to the panel's controls, as a click would.
enum class KeyAction {
    Nothing,
    ShowPanel,                  // any character without a command, Esc included
    SelectTest,                 // index: the test's list entry
    ToggleCheck2,
    PressShift,                 // Command4
    SelectOptionOrToggleCheck,  // the option button while Check2 is clear, else the check box
    SelectOption,
    SelectOptionIfCheck2Clear,
    ToggleCheck,
    ToggleCheckIfSeparators,    // only while Check1(1) is checked
};

struct DisplayKeyCommand {
    KeyAction action = KeyAction::Nothing;
    int index = 0; // the list entry, or Option1 / Check1 index
};

// The command of a character on the display while the test is current.
DisplayKeyCommand displayKeyCommand(QChar character, int currentTest);

} // namespace rastly::shell
