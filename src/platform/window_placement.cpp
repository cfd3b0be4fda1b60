#include "window_placement.h"

#include "window_manager_hints.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace rastly::platform {

void placeCentredAQuarterDown(QWidget &window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.winId();
    // The frame is known once the window is shown; before, the window manager is asked for it.
    const QMargins frame = window.isVisible() ? window.windowHandle()->frameMargins() : frameMarginsBeforeShowing(window);
    const QSize outer = window.size().grownBy(frame);
    // A top-level window's position is its frame's.
    window.move(int((screen.width() - outer.width()) / 2.0), int((screen.height() - outer.height()) / 4.0));
}

} // namespace rastly::platform
