#pragma once

#include "patterns/pattern_description.h"

#include <QChar>

namespace rastly::display {

using patterns::KeyAction;

struct DisplayKeyCommand {
    KeyAction action = KeyAction::Nothing;
    int index = 0; // the list entry, or the index of the option button or check box
};

// The command of a character on the display while the test is current: a digit chooses a
// test, a letter does what the current test's display keys say, and a character that is no
// test's key brings the panel.
DisplayKeyCommand displayKeyCommand(QChar character, patterns::Pattern currentTest);

} // namespace rastly::display
