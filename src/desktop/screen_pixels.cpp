#include "screen_pixels.h"

#include "device_size_hints.h"
#include "wayland_outputs.h"
#include "window_manager_hints.h"
#include "window_system.h"

#include <QScreen>
#include <QWidget>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <cmath>
#include <functional>

namespace rastly::desktop {

namespace {

// The longest a Wayland compositor takes to answer a window leaving the full-screen state: a
// round trip and a frame, with room to spare.
constexpr int FullScreenAnswerWait = 200;

// How often, and how many times at most, a window's buffer scale is looked at after a move to
// another output: the compositor tells the window it is there a frame or two after the move.
constexpr int ScaleCheckInterval = 20;
constexpr int ScaleChecks = 50;

} // namespace

QSize deviceSizeOf(const QScreen &screen)
{
    // The window system's geometry is in its own pixels: device pixels on X11, and on
    // platforms that scale by themselves (Wayland, offscreen) pixels of the ratio they report.
    const QPlatformScreen *native = screen.handle();
    const QSize size = native->geometry().size();
    const qreal ratio = native->devicePixelRatio();
    // A compositor that lays its outputs out in device pixels (GNOME without its fractional
    // framebuffer) announces an output at scale 2 as large as its mode: Qt 6.4 takes that for
    // logical pixels and doubles it, while the compositor makes a full-screen window the mode
    // in buffer pixels.
    if (ratio > 1 && waylandOutputPixels(screen) == size)
        return size;
    return {int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))};
}

void coverScreen(QWidget &window, QScreen &screen)
{
    if (compositorManagesWindows()) {
        window.setScreen(&screen);
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
        return;
    }
    // An X11 window manager's full-screen state gives the window its monitor whole, above the
    // desktop's docks and panels and unmoved by the room they reserve. The window's exact
    // geometry puts it on that monitor first, and is all that a screen without a window
    // manager needs. A window in the state keeps it: a new geometry would take it out.
    const bool managed = windowManagerKeepsFullScreen(window);
    if (managed && window.isFullScreen())
        return;
    window.setGeometry(screen.geometry());
    if (QPlatformWindow *native = window.windowHandle() ? window.windowHandle()->handle() : nullptr)
        native->setGeometry(screen.handle()->geometry());
    // Before the state is asked for: the window manager sizes the window by these hints.
    allowEveryDeviceSize(window);
    if (managed)
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
}

void moveToScreen(QWidget &window, QScreen &screen)
{
    window.setScreen(&screen);
    // An X11 window manager takes the window out of the state, and puts it in again on the
    // monitor that the window is then on.
    if (!compositorManagesWindows() && window.isFullScreen())
        window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
    if (compositorManagesWindows() && window.windowHandle() && window.isFullScreen()) {
        // A compositor moves a full-screen window only when the state is asked for anew, and Qt
        // sends the request only once the compositor has answered the window's leaving the
        // state, which Qt does not tell: a request made before then is lost. So the window's
        // state is looked at again after the longest such answer takes, and the full-screen
        // state asked for where the compositor's last answer left the window without it.
        window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
        QTimer::singleShot(FullScreenAnswerWait, window.windowHandle(), [handle = window.windowHandle()] {
            if (!(handle->windowStates() & Qt::WindowFullScreen))
                handle->setWindowStates(handle->windowStates() | Qt::WindowFullScreen);
        });
        return;
    }
    coverScreen(window, screen);
}

void whenScaledForScreen(QWidget &window, std::function<void()> then)
{
    const auto scaled = [&window] {
        const QWindow *handle = window.windowHandle();
        const QPlatformWindow *native = handle ? handle->handle() : nullptr;
        return native && native->devicePixelRatio() == window.screen()->handle()->devicePixelRatio();
    };
    // Elsewhere than on Wayland the buffers follow the screen at once.
    if (scaled()) {
        then();
        return;
    }
    auto *poll = new QTimer(&window);
    poll->setInterval(ScaleCheckInterval);
    QObject::connect(poll, &QTimer::timeout, &window, [poll, scaled, then = std::move(then), tries = 0]() mutable {
        if (!scaled() && ++tries < ScaleChecks)
            return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start();
}

} // namespace rastly::desktop
