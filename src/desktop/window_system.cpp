#include "window_system.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <algorithm>

namespace rastly::desktop {

namespace {

// The X server of a Wayland compositor names its monitors after itself ("XWAYLAND0"); older
// ones (before 23.1) have no other sign of it.
bool onXwayland()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("xcb")))
        return false;
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen *screen) { return screen->name().startsWith(QLatin1String("XWAYLAND")); });
}

} // namespace

bool compositorManagesWindows()
{
    static const bool managed = onWayland() || onXwayland();
    return managed;
}

void askCompositorToMinimise(QWidget &window)
{
    // Past the window's own state, which Qt would set to minimised and then back.
    QWindow *handle = window.windowHandle();
    if (QPlatformWindow *native = handle ? handle->handle() : nullptr)
        native->setWindowState(handle->windowStates() | Qt::WindowMinimized);
}

} // namespace rastly::desktop
