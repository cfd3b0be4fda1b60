/*
 * Turns a typed character into a command by trying digits first, then the current test's letters,
 * then the other tests' letters, with the panel as fallback.
 */
#include "display_keys.h"

namespace rastly::display {

DisplayKeyCommand displayKeyCommand(QChar character, patterns::Pattern currentTest)
{
    if (character >= QLatin1Char('0') && character <= QLatin1Char('9')) {
        // A digit without a test falls through to the key lookups and, matching none, brings the
        // panel.
        if (const std::optional<patterns::Pattern> test = patterns::patternOfTile(character.unicode() - '0')) {
            // The current test's own digit yields Nothing.
            if (*test == currentTest)
                return {};
            return {KeyAction::SelectTest, patterns::listIndexOf(*test)};
        }
    }
    const QChar letter = character.toUpper();
    for (const patterns::LetterKey &key : patterns::describe(currentTest).displayKeys)
        if (letter == QLatin1Char(key.letter))
            return {key.action, key.index};
    // A letter that is another test's key does nothing here.
    for (const patterns::Pattern test : patterns::AllPatterns)
        for (const patterns::LetterKey &key : patterns::describe(test).displayKeys)
            if (letter == QLatin1Char(key.letter))
                return {};
    return {KeyAction::ShowPanel, 0};
}

} // namespace rastly::display
