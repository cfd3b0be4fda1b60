#pragma once

#include <array>
#include <optional>

namespace rastly::patterns {

// The nine tests. The number is the one the panel and the user know a test by: its digit key,
// its tile of the strip, its place in the list; the studio chart has no list entry and no key.
enum class Pattern { Purity = 1, Dots, Lines, Circles, Balance, Grating, Type, Bars, Studio };

constexpr std::array<Pattern, 9> AllPatterns{Pattern::Purity,  Pattern::Dots,    Pattern::Lines,
                                             Pattern::Circles, Pattern::Balance, Pattern::Grating,
                                             Pattern::Type,    Pattern::Bars,    Pattern::Studio};
// The tests the list, the strip and the digit keys offer, the first eight.
constexpr int ListedPatterns = 8;

constexpr int numberOf(Pattern pattern) { return int(pattern); }
// The test of a number 1..9, or none.
constexpr std::optional<Pattern> patternNumbered(int number)
{
    if (number < 1 || number > int(AllPatterns.size()))
        return std::nullopt;
    return AllPatterns[std::size_t(number - 1)];
}
// The test of a number 1..8, which the list, the strip and the digit keys offer, or none.
constexpr std::optional<Pattern> listedPatternNumbered(int number)
{
    if (number < 1 || number > ListedPatterns)
        return std::nullopt;
    return patternNumbered(number);
}
constexpr bool isListed(Pattern pattern) { return numberOf(pattern) <= ListedPatterns; }

} // namespace rastly::patterns
