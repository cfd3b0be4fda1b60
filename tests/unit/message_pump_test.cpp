#include "desktop/message_pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

struct EventCounter : QObject {
    int received = 0;
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++received;
        return true;
    }
};

// The drawings' passes come thousands of times a picture; one that finds nothing waiting returns
// without asking the kernel, but never holds back what came.
TEST(WaitingMessages, APassDeliversWhatWasPostedBeforeIt)
{
    EventCounter counter;
    for (int i = 0; i < 200; ++i) {
        // From another thread, as the window system's reader posts; and from this one, as a
        // handler in the last pass does.
        std::thread([&] { QCoreApplication::postEvent(&counter, new QEvent(QEvent::User)); }).join();
        rastly::desktop::letWaitingMessagesThrough();
        ASSERT_EQ(counter.received, 2 * i + 1) << "posted from another thread, pass " << i;
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        rastly::desktop::letWaitingMessagesThrough();
        ASSERT_EQ(counter.received, 2 * i + 2) << "posted from this thread, pass " << i;
    }
}

TEST(WaitingMessages, PassesThatFindNothingStillServeATimerThatFallsDue)
{
    bool fired = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] { fired = true; });
    rastly::desktop::letWaitingMessagesThrough();
    timer.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!fired && clock.elapsed() < 1000)
        rastly::desktop::letWaitingMessagesThrough();
    ASSERT_TRUE(fired);
    // Due at 5 ms; a whole pass comes at least every millisecond (with slack for a loaded machine).
    EXPECT_LT(clock.elapsed(), 50);
}

} // namespace
