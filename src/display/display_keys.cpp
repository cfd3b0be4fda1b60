#include "display_keys.h"

#include <initializer_list>

namespace rastly::display {

namespace {

constexpr unsigned tests(std::initializer_list<int> list)
{
    unsigned mask = 0;
    for (int t : list)
        mask |= 1u << t;
    return mask;
}

struct LetterCommand {
    char letter;
    unsigned tests;
    KeyAction action;
    int index;
};

// The display's letter commands; a letter on a test not named in its rows does nothing.
constexpr LetterCommand LetterCommands[] = {
    {'X', tests({1, 3}), KeyAction::ToggleModeCheck, 0},
    {'X', tests({8}), KeyAction::PressShift, 0},
    {'R', tests({1}), KeyAction::SelectOptionOrToggleCheck, 0},
    {'R', tests({2, 3}), KeyAction::ToggleCheck, 0},
    {'G', tests({1}), KeyAction::SelectOptionOrToggleCheck, 1},
    {'G', tests({2, 3}), KeyAction::ToggleCheck, 1},
    {'B', tests({1}), KeyAction::SelectOptionOrToggleCheck, 2},
    {'B', tests({2, 3}), KeyAction::ToggleCheck, 2},
    {'H', tests({2, 4, 5}), KeyAction::SelectOption, 0},
    {'H', tests({3}), KeyAction::SelectOptionIfModeClear, 0},
    {'H', tests({6, 7, 8}), KeyAction::ToggleCheck, 0},
    {'M', tests({2, 4, 5}), KeyAction::SelectOption, 1},
    {'M', tests({3}), KeyAction::SelectOptionIfModeClear, 1},
    {'M', tests({6, 8}), KeyAction::ToggleCheck, 1},
    {'L', tests({2, 4, 5}), KeyAction::SelectOption, 2},
    {'L', tests({3}), KeyAction::SelectOptionIfModeClear, 2},
    {'L', tests({8}), KeyAction::ToggleCheckIfSeparators, 2},
};

} // namespace

DisplayKeyCommand displayKeyCommand(QChar character, int currentTest)
{
    if (character >= QLatin1Char('1') && character <= QLatin1Char('8')) {
        const int test = character.unicode() - '0';
        if (test == currentTest)
            return {};
        return {KeyAction::SelectTest, test - 1};
    }
    const QChar letter = character.toUpper();
    bool hasCommands = false;
    for (const LetterCommand &c : LetterCommands) {
        if (letter != QLatin1Char(c.letter))
            continue;
        hasCommands = true;
        if (currentTest >= 0 && currentTest < 32 && (c.tests & (1u << currentTest)))
            return {c.action, c.index};
    }
    return hasCommands ? DisplayKeyCommand{} : DisplayKeyCommand{KeyAction::ShowPanel, 0};
}

} // namespace rastly::display
