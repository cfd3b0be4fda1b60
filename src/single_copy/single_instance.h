#pragma once

#include "unix_socket.h"

#include <QObject>
#include <QString>

#include <functional>
#include <thread>

namespace rastly::single_copy {

// Makes sure one copy of the program runs per user. The first copy listens on a local socket
// in the user's own runtime directory (only the user can reach it); a later copy asks it to
// come to the front and ends. A socket left by a copy that was killed is taken over. The request
// is one line: "activate", and a space and the later copy's token when it has one; a later copy
// started on a test says so first in a line of its own: "test", a space and the test. The first
// copy answers "ok" to a request it took; it drops connections that send none in time, and
// holds a bounded number of them.
class SingleInstance {
public:
    // directory is the user's runtime directory; empty picks the system's.
    explicit SingleInstance(QString directory = {});
    ~SingleInstance();

    // AnotherCopyActivated: a first copy took the request and answered. RequestNotTaken: one
    // listens but its queue stayed full or it did not take the whole request. NoAnswer: it took
    // the request and did not answer in time (it may still come forward). NotACopy: what
    // listens answered as no first copy does; it is left alone. Failed: no socket could be
    // reached or made (no folder of the user's own, no lock).
    enum class Outcome { First, AnotherCopyActivated, RequestNotTaken, NoAnswer, NotACopy, Failed };
    // What a later copy passes on.
    struct Activation {
        QString token; // lets a window come forward on this desktop; empty when it had none
        QString test;  // the test it was started on; empty when none was given
    };
    // Asks a running copy to come forward, passing it the token that lets a window come
    // forward on this desktop (see launcherToken()) and the test to show, or becomes the
    // running copy. Calls onActivate whenever a later copy of the same user asks this one to
    // come forward.
    Outcome claim(std::function<void(const Activation &)> onActivate, const QString &token = {},
                  const QString &test = {});

    // Empty where no folder of the user's own was found: then claim() fails.
    QString socketPath() const { return m_socketPath; }

private:
    // The requests' thread: takes connections, answers whole requests and hands them to the
    // thread that made this object, until a byte comes on m_wake.
    void serve();

    QString m_socketPath;
    QString m_lockPath;
    SocketDescriptor m_listening;
    std::function<void(const Activation &)> m_onActivate;
    QObject m_mainThread; // the requests go to m_onActivate on its thread
    int m_wake[2] = {-1, -1};
    std::thread m_server;
};

} // namespace rastly::single_copy
