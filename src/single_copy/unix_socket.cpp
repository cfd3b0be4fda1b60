/*
 * Wraps Linux Unix-domain stream sockets for both ends of a local connection: one side listens and
 * accepts, the other connects, and both exchange bytes through the same calls. The sockets made
 * here do not block, so the functions that wait do it with poll or short sleeps under a time
 * limit. A SocketDescriptor owns its descriptor, and -1 stands for none, which is how listenAt and
 * acceptWaiting report failure.
 */
#include "unix_socket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace rastly::single_copy {

namespace {

// The socket address of a path, or false when the path is too long for one.
bool addressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    // The name must leave room for the ending zero that the cleared address supplies: of the 108
    // bytes of sun_path on Linux, a name may fill 107.
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

// Waits until the socket is ready for the events or the time is over; false then.
bool waitFor(int descriptor, short events, std::chrono::milliseconds timeout)
{
    pollfd entry{descriptor, events, 0};
    int ready;
    while ((ready = poll(&entry, 1, int(timeout.count()))) < 0 && errno == EINTR) {
    }
    return ready > 0 && !(entry.revents & (POLLERR | POLLNVAL));
}

SocketDescriptor newSocket()
{
    return SocketDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

} // namespace

SocketDescriptor::~SocketDescriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

SocketDescriptor &SocketDescriptor::operator=(SocketDescriptor &&other) noexcept
{
    if (this != &other) {
        // The descriptor held so far is closed first, or it would leak; the check above keeps an
        // object moved onto itself open.
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

Connection connectToSocket(const QString &path, std::chrono::milliseconds timeout)
{
    sockaddr_un address;
    if (!addressOf(path, address))
        return {Connection::State::NobodyListens, {}};
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        SocketDescriptor socket = newSocket();
        if (!socket.isValid())
            return {Connection::State::NobodyListens, {}};
        if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            return {Connection::State::Connected, std::move(socket)};
        // A Unix-domain listener whose queue is full refuses the connection with EAGAIN: it is
        // there but busy, and is asked again until the time is up.
        if (errno != EAGAIN && errno != EINTR)
            return {Connection::State::NobodyListens, {}};
        // The time is checked after a try, so that even a timeout of zero makes one attempt.
        if (deadline.hasExpired())
            return {Connection::State::Busy, {}};
        QThread::msleep(5);
    }
}

std::optional<QByteArray> receiveLine(const SocketDescriptor &socket, std::chrono::milliseconds timeout,
                                      qsizetype maxLength)
{
    const QDeadlineTimer deadline(timeout);
    QByteArray received;
    while (received.size() <= maxLength) {
        if (const qsizetype end = received.indexOf('\n'); end >= 0)
            return received.left(end + 1);
        // An error or a hang-up is read too: what came before it is still there to read.
        pollfd entry{socket.get(), POLLIN, 0};
        // The time left shrinks with each turn, so bytes that trickle in singly cannot stretch the
        // wait past the timeout.
        const int ready = poll(&entry, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char buffer[256];
        const ssize_t count = ::recv(socket.get(), buffer, sizeof buffer, 0);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Zero means that the other end closed without sending a line feed; the bytes received so
        // far are dropped.
        if (count <= 0)
            return std::nullopt;
        received.append(buffer, qsizetype(count));
    }
    return received;
}

bool sendAll(const SocketDescriptor &socket, const QByteArray &bytes, std::chrono::milliseconds timeout)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished reader into an EPIPE error, where SIGPIPE would by default
        // end the process. A short count is normal: when 60 of 100 bytes are taken, the next turn
        // sends from offset 60.
        const ssize_t count =
            ::send(socket.get(), bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (count > 0) {
            sent += count;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && errno == EAGAIN) {
            if (!waitFor(socket.get(), POLLOUT, timeout))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

SocketDescriptor listenAt(const QString &path)
{
    sockaddr_un address;
    SocketDescriptor socket = newSocket();
    if (!socket.isValid() || !addressOf(path, address))
        return {};
    ::unlink(address.sun_path);
    // The socket file is made with the mode the mask leaves: none for the group and others.
    const mode_t mask = umask(0177);
    // The old file has to be gone by now, because bind fails on a path that exists, even when no
    // process listens there.
    const bool bound = ::bind(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    // The mask belongs to the whole process, so it is put back whether bind worked or not.
    umask(mask);
    if (!bound || ::listen(socket.get(), 16) != 0)
        return {};
    return socket;
}

SocketDescriptor acceptWaiting(const SocketDescriptor &listening)
{
    int descriptor;
    // On Linux an accepted socket does not inherit these flags from the listening one, so they are
    // asked for again.
    while ((descriptor = accept4(listening.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) < 0 &&
           errno == EINTR) {
    }
    return SocketDescriptor(descriptor);
}

bool peerIsThisUser(const SocketDescriptor &socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // The kernel supplies the credentials, as they were when the connection was made; a failed
    // query counts as another user.
    if (getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace rastly::single_copy
