#include "restore_watch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace rastly::desktop {

RestoreWatch::RestoreWatch(QWidget &window) : QObject(&window), m_window(window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_window.windowHandle()->installEventFilter(this);
}

bool RestoreWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        const bool comingIntoView = m_window.windowHandle()->isExposed() && !m_exposed;
        m_exposed = m_window.windowHandle()->isExposed();
        // A window that has only been asked to minimise is still in view: it does not come.
        if (comingIntoView && m_window.isMinimized())
            m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rastly::desktop
