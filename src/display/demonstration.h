#pragma once

#include "patterns/shared_settings.h"
#include "display/random_source.h"

#include <optional>

namespace rastly::display {

// The test that a draw r = 1..550 of the demonstration shows: 1 in 119, 2 in 90, 3 in 160,
// 4, 5 in 30, 6 in 40, 7 in 20, 8 in 60, and test 9 once in 550.
int demonstrationTestFor(int r);

// What one demonstration step chose.
struct DemonstrationChoice {
    int test = 0;
    std::optional<std::pair<float, float>> crosshair; // where to place it (test 3, Active)
    int nextIntervalMs = 5000;
};

// Chooses the next test, different from the current one, and its random settings, which it
// stores in the settings (the new test becomes currentTest); W and H are the display's size.
DemonstrationChoice chooseDemonstrationStep(patterns::SharedSettings &settings, display::RandomSource &random, int w,
                                            int h);

} // namespace rastly::display
