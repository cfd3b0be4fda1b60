#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <utility>

namespace rastly::single_copy {

// A Unix-domain stream socket's descriptor, closed with the object.
class SocketDescriptor {
public:
    SocketDescriptor() = default;
    explicit SocketDescriptor(int descriptor) : m_descriptor(descriptor) {}
    ~SocketDescriptor();
    SocketDescriptor(SocketDescriptor &&other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    SocketDescriptor &operator=(SocketDescriptor &&other) noexcept;
    SocketDescriptor(const SocketDescriptor &) = delete;
    SocketDescriptor &operator=(const SocketDescriptor &) = delete;

    int get() const { return m_descriptor; }
    bool isValid() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

// A connection to a listening socket, or why there is none.
struct Connection {
    enum class State { Connected, NobodyListens, Busy } state;
    SocketDescriptor socket;
};
// Connects to the socket at the path within the time: NobodyListens when no socket is there or
// none listens on it, Busy when a listener's queue stayed full for the whole time.
Connection connectToSocket(const QString &path, std::chrono::milliseconds timeout);
// Reads one line (up to its line feed) within the time; nothing when none came or the other end
// hung up first; the bytes so far when more than maxLength came without a line feed.
std::optional<QByteArray> receiveLine(const SocketDescriptor &socket, std::chrono::milliseconds timeout,
                                      qsizetype maxLength);
// Sends all the bytes within the time; false when the other end did not take them.
bool sendAll(const SocketDescriptor &socket, const QByteArray &bytes, std::chrono::milliseconds timeout);
// Listens at the path, on a socket that only this user can reach (mode 0600) and that never
// blocks; whatever was at the path is replaced. Invalid when that is not possible.
SocketDescriptor listenAt(const QString &path);
// A connection waiting on a listening socket, taken without blocking; invalid when none waits.
SocketDescriptor acceptWaiting(const SocketDescriptor &listening);
// Whether the process at the other end runs as this user.
bool peerIsThisUser(const SocketDescriptor &socket);

} // namespace rastly::single_copy
