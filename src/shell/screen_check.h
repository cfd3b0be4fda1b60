#pragma once

#include <QString>

namespace rastly::shell {

constexpr int MinimumScreenHeight = 480;

// Only the height is tested; a narrow screen passes.
inline bool isScreenTallEnough(int heightInPixels) { return heightInPixels >= MinimumScreenHeight; }

// The message shown when the screen is too small.
QString screenTooSmallMessage();

} // namespace rastly::shell
