#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace rastly::desktop {

// The program's X connection, or nullptr on another window system.
inline xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace rastly::desktop
