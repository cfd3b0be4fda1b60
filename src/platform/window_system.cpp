#include "window_system.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace rastly::platform {

void askCompositorToMinimise(QWidget &window)
{
    // Past the window's own state, which Qt would set to minimised and then back.
    QWindow *handle = window.windowHandle();
    if (QPlatformWindow *native = handle ? handle->handle() : nullptr)
        native->setWindowState(handle->windowStates() | Qt::WindowMinimized);
}

} // namespace rastly::platform
