#pragma once

#include <QGuiApplication>

class QWidget;

namespace rastly::platform {

// Whether the program runs as a Wayland client: there the compositor places every window and
// keeps a full-screen one above all but its own dialogs.
inline bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Asks a Wayland compositor to minimise a shown window. The protocol has no minimised state to
// report back, and some compositors (sway) never minimise: the window's state in the program
// stays as it was, and no state change follows.
void askCompositorToMinimise(QWidget &window);

} // namespace rastly::platform
