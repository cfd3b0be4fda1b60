#pragma once

#include <QSize>
#include <QString>

namespace rastly::display {

constexpr int MinimumScreenHeight = 480;

// Only the height is tested; a narrow screen passes.
inline bool isScreenTallEnough(int heightInPixels) { return heightInPixels >= MinimumScreenHeight; }

// The message shown when the screen is too small.
QString screenTooSmallMessage();

// The notice shown where the desktop resamples the picture: a screen of output pixels that the
// program can only draw at another size, scale times its window's size (a fractional Wayland
// scale, which Qt draws at the next whole one, or a whole scale that does not divide the
// screen's size).
QString resampledScreenMessage(QSize drawn, QSize output, qreal scale);

} // namespace rastly::display
