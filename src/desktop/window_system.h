#pragma once

#include <QGuiApplication>

class QWidget;

namespace rastly::desktop {

// Whether the program runs as a Wayland client: there the compositor places every window and
// keeps a full-screen one above all but its own dialogs.
inline bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Whether a Wayland compositor manages the program's windows: as a Wayland client, or as an X11
// client of the compositor's own X server (Xwayland). Both keep a full-screen window above all
// but its dialogs, and need not minimise.
bool compositorManagesWindows();

// Asks the compositor to minimise a shown window. Wayland has no minimised state to report
// back, and some compositors (sway) never minimise: the window's state in the program stays as
// it was, and no state change follows unless the window really goes.
void askCompositorToMinimise(QWidget &window);

} // namespace rastly::desktop
