#pragma once

#include <QGuiApplication>

namespace rastly::platform {

// Whether the program runs as a Wayland client: there the compositor places every window and
// keeps a full-screen one above all but its own dialogs.
inline bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

} // namespace rastly::platform
