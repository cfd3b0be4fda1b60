#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace rastly::platform {

void placeCentredAQuarterDown(QWidget &window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.winId(); // the window exists, so its frame is known where there is one
    const QSize outer =
        window.size().grownBy(window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins());
    window.move(int((screen.width() - outer.width()) / 2.0), int((screen.height() - outer.height()) / 4.0));
}

} // namespace rastly::platform
