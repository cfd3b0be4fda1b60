/*
 * Opens, accepts and uses local stream sockets named by a file path. Every descriptor made here is
 * non-blocking and closed on exec, so waiting is done by poll in waitFor, with a timeout, rather
 * than inside the socket calls. A server calls listenAt once and acceptWaiting for each
 * connection; a client calls connectToSocket and then sendAll. Failure comes back as an invalid
 * descriptor or false, and the owning object closes its descriptor when it is destroyed.
 */
#include "unix_socket.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace rastly::platform {

namespace {

// The socket address of a path, or false when the path is too long for one.
bool addressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    // A name that would fill the array exactly is refused too: the address was zeroed, so at least
    // one zero byte is left to end the path.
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
    // poll reports these two flags without being asked, so a count above zero alone does not mean
    // ready. A count of 0 is the timeout.
    return ready > 0 && !(entry.revents & (POLLERR | POLLNVAL));
}

SocketDescriptor newSocket() { return SocketDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)); }

} // namespace

SocketDescriptor::~SocketDescriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

SocketDescriptor &SocketDescriptor::operator=(SocketDescriptor &&other) noexcept
{
    // Moving onto itself would otherwise close the descriptor it is about to keep.
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        // The source is left with -1, so its destructor does not close the descriptor a second
        // time.
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

SocketDescriptor connectToSocket(const QString &path, std::chrono::milliseconds timeout)
{
    sockaddr_un address;
    SocketDescriptor socket = newSocket();
    if (!socket.isValid() || !addressOf(path, address))
        return {};
    if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return socket;
    // A listener whose queue is full lets the connection wait.
    if (errno != EAGAIN && errno != EINPROGRESS)
        return {};
    int error = 0;
    socklen_t size = sizeof error;
    if (!waitFor(socket.get(), POLLOUT, timeout) || getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 ||
        error != 0)
        return {};
    return socket;
}

// The timeout bounds each wait for room in the socket's buffer, not the whole send. After false,
// some of the bytes may already have gone out.
bool sendAll(const SocketDescriptor &socket, const QByteArray &bytes, std::chrono::milliseconds timeout)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, a peer that has closed its end would raise SIGPIPE, which by
        // default ends the program; with it the call fails and false is returned.
        const ssize_t count = ::send(socket.get(), bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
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
    // A socket file starts from mode 0777, and 0777 & ~0177 leaves 0600. bind refuses a path that
    // exists, so a file left by an earlier run has to be unlinked before this.
    const bool bound = ::bind(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    // The mask belongs to the whole process, so it is put back at once, before a failed bind can
    // return.
    umask(mask);
    if (!bound || ::listen(socket.get(), 16) != 0)
        return {};
    return socket;
}

SocketDescriptor acceptWaiting(const SocketDescriptor &listening)
{
    int descriptor;
    // With nobody waiting this fails at once with EAGAIN instead of blocking, and the result holds
    // -1.
    while ((descriptor = accept4(listening.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) < 0 &&
           errno == EINTR) {
    }
    return SocketDescriptor(descriptor);
}

bool peerIsThisUser(const SocketDescriptor &socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // The kernel supplies the peer's user, not the peer itself. A query that fails counts as
    // another user.
    if (getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace rastly::platform
