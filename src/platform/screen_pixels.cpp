#include "screen_pixels.h"

#include "window_system.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <cmath>

namespace rastly::platform {

QSize deviceSizeOf(const QScreen &screen)
{
    // The window system's geometry is in its own pixels: device pixels on X11, and on
    // platforms that scale by themselves (Wayland, offscreen) pixels of the ratio they report.
    const QPlatformScreen *native = screen.handle();
    const QSize size = native->geometry().size();
    const qreal ratio = native->devicePixelRatio();
    return {int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))};
}

void coverScreen(QWidget &window, QScreen &screen)
{
    if (onWayland()) {
        window.setScreen(&screen);
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
        return;
    }
    window.setGeometry(screen.geometry());
    if (QPlatformWindow *native = window.windowHandle() ? window.windowHandle()->handle() : nullptr)
        native->setGeometry(screen.handle()->geometry());
}

void moveToScreen(QWidget &window, QScreen &screen)
{
    window.setScreen(&screen);
    coverScreen(window, screen);
}

} // namespace rastly::platform
