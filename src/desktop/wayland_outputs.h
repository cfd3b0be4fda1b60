#pragma once

#include <QSize>

#include <optional>

class QScreen;

namespace rastly::desktop {

// The device pixels of the Wayland output that the screen stands for: the size of its current
// mode, as the compositor announces it. Nothing when the program is not a Wayland client or
// the output is not found. Qt 6.4 knows only the output's size in logical pixels and a whole
// scale, which at a fractional scale (1.5) give another size than the output's. The first call
// waits for the compositor's description; later ones take its news without waiting.
std::optional<QSize> waylandOutputPixels(const QScreen &screen);

} // namespace rastly::desktop
