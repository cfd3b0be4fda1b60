#pragma once

#include <array>
#include <optional>

namespace rastly::patterns {

// The tests. The number is the one the user knows a test by; the first eight have a tile of the
// strip and a digit key of that number, the ninth is the hidden one, and the ones after it are
// chosen from the list alone.
enum class Pattern { Purity = 1, Dots, Lines, Circles, Balance, Grating, Type, Bars, Studio, Gamma, Refresh, Motion };

constexpr std::array<Pattern, 12> AllPatterns{Pattern::Purity,  Pattern::Dots,    Pattern::Lines,   Pattern::Circles,
                                              Pattern::Balance, Pattern::Grating, Pattern::Type,    Pattern::Bars,
                                              Pattern::Studio,  Pattern::Gamma,   Pattern::Refresh, Pattern::Motion};
// The tests a number chooses on the command line: the nine of the strip and the hidden one.
constexpr int NumberedPatterns = 9;
// The strip's tiles and the digit keys: tests 1 to 8.
constexpr int StripTiles = 8;

constexpr int numberOf(Pattern pattern) { return int(pattern); }
// The test of a number, or none.
constexpr std::optional<Pattern> patternNumbered(int number)
{
    if (number < 1 || number > int(AllPatterns.size()))
        return std::nullopt;
    return AllPatterns[std::size_t(number - 1)];
}
// The test of a tile of the strip or a digit key, 1..8, or none.
constexpr std::optional<Pattern> patternOfTile(int number)
{
    if (number < 1 || number > StripTiles)
        return std::nullopt;
    return patternNumbered(number);
}

} // namespace rastly::patterns
