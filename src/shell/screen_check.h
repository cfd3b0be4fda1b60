#pragma once

#include <QSize>
#include <QString>

namespace rastly::shell {

constexpr int MinimumScreenHeight = 480;

// Only the height is tested; a narrow screen passes.
inline bool isScreenTallEnough(int heightInPixels) { return heightInPixels >= MinimumScreenHeight; }

// The message shown when the screen is too small.
QString screenTooSmallMessage();

// The notice shown where the desktop resamples the picture: a screen of output pixels that the
// program can only draw at another size (a fractional Wayland scale).
QString resampledScreenMessage(QSize drawn, QSize output);

} // namespace rastly::shell
