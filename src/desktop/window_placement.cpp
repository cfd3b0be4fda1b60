#include "window_placement.h"

#include "window_manager_hints.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace rastly::desktop {

QMargins frameMarginsOf(QWidget &window)
{
    window.winId();
    return window.isVisible() ? window.windowHandle()->frameMargins() : frameMarginsBeforeShowing(window);
}

void placeFrameAt(QWidget &window, QPoint outerTopLeft, QMargins frame)
{
    // The position of a window that exists is its inner area's, which the window manager keeps
    // and puts its frame round: the frame's top-left corner plus the frame's width. The
    // window's own position asks for it as a position the program chose, not for a place of
    // the window manager's choosing.
    const QPoint inner = outerTopLeft + QPoint(frame.left(), frame.top());
    window.move(inner);
    window.windowHandle()->setPosition(inner);
}

void keepPlaceOnItsScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    const QScreen *placedOn = QGuiApplication::screenAt(window.geometry().center());
    if (!screen || !placedOn || placedOn == screen)
        return;
    // The same offset from the screen's corner, inside the screen.
    const QRect to = screen->geometry();
    const QPoint offset = window.pos() - placedOn->geometry().topLeft();
    window.move(to.left() + std::clamp(offset.x(), 0, std::max(0, to.width() - window.width())),
                to.top() + std::clamp(offset.y(), 0, std::max(0, to.height() - window.height())));
}

void placeCentredAQuarterDown(QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const QMargins frame = frameMarginsOf(window);
    const QSize outer = window.size().grownBy(frame);
    placeFrameAt(window,
                 screen.topLeft() +
                     QPoint(int((screen.width() - outer.width()) / 2.0), int((screen.height() - outer.height()) / 4.0)),
                 frame);
}

} // namespace rastly::desktop
