#include "window_placement.h"

#include "window_manager_hints.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace rastly::platform {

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

void placeCentredAQuarterDown(QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const QMargins frame = frameMarginsOf(window);
    const QSize outer = window.size().grownBy(frame);
    placeFrameAt(window,
                 screen.topLeft() + QPoint(int((screen.width() - outer.width()) / 2.0),
                                           int((screen.height() - outer.height()) / 4.0)),
                 frame);
}

} // namespace rastly::platform
