/*
 * Checks, row by row, which command a typed character gives on a given test. A row names the
 * character, the current test's number and the expected action and index; the test body passes the
 * first two to displayKeyCommand and compares the result. No window or program is needed, as the
 * function is called directly.
 */
#include "display/display_keys.h"

#include <gtest/gtest.h>

namespace rastly::display {
namespace {

// The index counts from zero, for tests as for controls: 3 typed on test 8 selects index 2. Rows
// expecting Nothing or ShowPanel hold a 0 there that is not compared.
struct KeyCase {
    char character;
    int test;
    KeyAction action;
    int index;
};

class DisplayKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DisplayKeys, FollowTheTable)
{
    const KeyCase c = GetParam();
    // Letters are tried in both cases. Digits and control characters have no lower case, so they
    // simply run twice.
    for (const QChar ch : {QChar::fromLatin1(c.character), QChar::fromLatin1(c.character).toLower()}) {
        // The result is dereferenced unchecked, so a row's test number must belong to an existing
        // pattern.
        const DisplayKeyCommand command = displayKeyCommand(ch, *patterns::patternNumbered(c.test));
        EXPECT_EQ(int(command.action), int(c.action)) << "'" << c.character << "' on test " << c.test;
        if (command.action != KeyAction::Nothing && command.action != KeyAction::ShowPanel) {
            EXPECT_EQ(command.index, c.index);
        }
    }
}

// A digit for the current test gives Nothing, and 9 gives ShowPanel although a test 9 exists.
const KeyCase Cases[] = {
    {'3', 8, KeyAction::SelectTest, 2},
    {'3', 3, KeyAction::Nothing, 0},
    {'1', 9, KeyAction::SelectTest, 0},
    {'8', 1, KeyAction::SelectTest, 7},
    {'9', 1, KeyAction::ShowPanel, 0},
    {'0', 1, KeyAction::ShowPanel, 0},
    {'\r', 2, KeyAction::ShowPanel, 0},
    {' ', 2, KeyAction::ShowPanel, 0},
    {'\t', 2, KeyAction::ShowPanel, 0},
    {'\x1b', 2, KeyAction::ShowPanel, 0},
    {'Q', 2, KeyAction::ShowPanel, 0},
    {'X', 1, KeyAction::ToggleModeCheck, 0},
    {'X', 3, KeyAction::ToggleModeCheck, 0},
    {'X', 8, KeyAction::PressShift, 0},
    {'X', 2, KeyAction::Nothing, 0},
    {'X', 4, KeyAction::Nothing, 0},
    {'X', 5, KeyAction::Nothing, 0},
    {'X', 6, KeyAction::Nothing, 0},
    {'X', 7, KeyAction::Nothing, 0},
    {'R', 1, KeyAction::SelectOptionOrToggleCheck, 0},
    {'G', 1, KeyAction::SelectOptionOrToggleCheck, 1},
    {'B', 1, KeyAction::SelectOptionOrToggleCheck, 2},
    {'R', 2, KeyAction::ToggleCheck, 0},
    {'G', 3, KeyAction::ToggleCheck, 1},
    {'B', 3, KeyAction::ToggleCheck, 2},
    {'R', 8, KeyAction::Nothing, 0},
    {'H', 2, KeyAction::SelectOption, 0},
    {'H', 4, KeyAction::SelectOption, 0},
    {'H', 5, KeyAction::SelectOption, 0},
    {'H', 3, KeyAction::SelectOptionIfModeClear, 0},
    {'H', 6, KeyAction::ToggleCheck, 0},
    {'H', 7, KeyAction::ToggleCheck, 0},
    {'H', 8, KeyAction::ToggleCheck, 0},
    {'H', 1, KeyAction::Nothing, 0},
    {'M', 5, KeyAction::SelectOption, 1},
    {'M', 3, KeyAction::SelectOptionIfModeClear, 1},
    {'M', 6, KeyAction::ToggleCheck, 1},
    {'M', 8, KeyAction::ToggleCheck, 1},
    {'M', 7, KeyAction::Nothing, 0},
    {'L', 4, KeyAction::SelectOption, 2},
    {'L', 3, KeyAction::SelectOptionIfModeClear, 2},
    {'L', 8, KeyAction::ToggleCheckIfSeparators, 2},
    {'L', 6, KeyAction::Nothing, 0},
    {'L', 9, KeyAction::Nothing, 0},
    // The tests of the list alone: the gamma test has no keys, the refresh test R, and a digit
    // chooses a test of the strip from them too.
    {'R', 11, KeyAction::RestartFrames, 0},
    {'R', 10, KeyAction::Nothing, 0},
    {'H', 11, KeyAction::Nothing, 0},
    {'5', 10, KeyAction::SelectTest, 4},
    {'Q', 11, KeyAction::ShowPanel, 0},
};

// Makes a separate test of each row, so one wrong row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Table, DisplayKeys, ::testing::ValuesIn(Cases));

} // namespace
} // namespace rastly::display
