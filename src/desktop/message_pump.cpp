#include "message_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <private/qeventdispatcher_unix_p.h>
#include <private/qobject_p.h>
#include <private/qthread_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <chrono>

namespace rastly::desktop {

namespace {

// Timers and sockets say nothing as they fall due: a whole pass at least this often serves
// them while a drawing's passes find nothing else waiting.
constexpr std::chrono::nanoseconds LongestWithoutAWholePass = std::chrono::milliseconds(1);

// Whether anything asked for the event loop since its last pass. The window system's reader
// thread, an event posted from anywhere and a queued window-system event all wake the
// dispatcher, which notes it in memory before it signals its descriptor; asking the kernel
// instead (the pass's poll) costs most of a pass.
bool somethingWaiting()
{
    auto *dispatcher = qobject_cast<QEventDispatcherUNIX *>(QAbstractEventDispatcher::instance());
    if (!dispatcher)
        return true; // another event loop: only its own pass knows
    auto *d = static_cast<QEventDispatcherUNIXPrivate *>(QObjectPrivate::get(dispatcher));
    if (d->threadPipe.wakeUps.loadAcquire() != 0)
        return true;
    // Events posted while the last pass sent the posted ones found it awake already.
    if (!d->threadData.loadRelaxed()->canWaitLocked())
        return true;
    return QWindowSystemInterface::windowSystemEventsQueued() > 0;
}

} // namespace

void letWaitingMessagesThrough()
{
    static QElapsedTimer sinceWholePass;
    if (sinceWholePass.isValid() &&
        std::chrono::nanoseconds(sinceWholePass.nsecsElapsed()) < LongestWithoutAWholePass && !somethingWaiting())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceWholePass.start();
}

} // namespace rastly::desktop
