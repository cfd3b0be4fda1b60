#pragma once

#include "random_source.h"

#include "patterns/pattern_choice.h"

#include <optional>
#include <utility>

namespace rastly::display {

// The test that a draw r = 1..550 of the demonstration shows, by the tests' shares of the
// draws (test 1 in 119, test 9 once in 550).
patterns::Pattern demonstrationTestFor(int r);

// What one demonstration step chose.
struct DemonstrationChoice {
    patterns::PatternChoice shown;                    // the next test, with its random settings
    std::optional<std::pair<float, float>> crosshair; // where to place it (the line grid, measuring)
    int nextIntervalMs = 5000;
};

// Chooses the next test, different from the current one, and its random settings; W and H are
// the display's size.
DemonstrationChoice chooseDemonstrationStep(const patterns::PatternChoice &current, RandomSource &random, int w, int h);

} // namespace rastly::display
