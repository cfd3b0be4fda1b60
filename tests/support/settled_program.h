#pragma once

// Waiting for the program under test by what it does, never by time.
#include "app/program.h"

#include <QCoreApplication>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace rastly::testing {

// Handles every event that is waiting: the window system's, and what the program posted
// (a repaint asked for, a deferred call), also what those post in turn. Timers are left alone.
inline void handleWaitingEvents()
{
    do {
        QWindowSystemInterface::flushWindowSystemEvents();
        QCoreApplication::sendPostedEvents();
    } while (QWindowSystemInterface::windowSystemEventsQueued() > 0);
}

// The start-up is over: the first picture is shown with the panel above it, nothing draws or
// waits to draw, and what that posted has been handled.
inline bool startUpIsOver(app::Program &program)
{
    const bool over = QTest::qWaitFor([&] {
        return !program.settings().busy && !program.display().redrawTimer().isActive() && program.panel().isVisible() &&
               program.panel().windowHandle() && program.panel().windowHandle()->isExposed();
    });
    handleWaitingEvents();
    return over;
}

} // namespace rastly::testing
