#include "single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace rastly::platform {

namespace {

const QByteArray ActivateRequest = QByteArrayLiteral("activate\n");
constexpr int WaitMilliseconds = 1000;

// Whether the process at the other end of a local socket runs as this user.
bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace

SingleInstance::SingleInstance(QString directory)
{
    if (directory.isEmpty())
        directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_socketPath = QDir(directory).filePath(QStringLiteral("rastly.socket"));
    m_lockPath = QDir(directory).filePath(QStringLiteral("rastly.lock"));
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::claim(std::function<void()> onActivate)
{
    // Copies starting at the same moment take turns here, so that exactly one listens.
    // Tried every few milliseconds: QLockFile's own waiting doubles its pauses, and the last
    // of eight copies started together would wait a second and a half for its turn.
    QLockFile lock(m_lockPath);
    const QDeadlineTimer deadline(2 * WaitMilliseconds);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return Outcome::Failed;
        QThread::msleep(2);
    }

    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (socket.waitForConnected(WaitMilliseconds)) {
        socket.write(ActivateRequest);
        socket.waitForBytesWritten(WaitMilliseconds);
        socket.disconnectFromServer();
        return Outcome::AnotherCopyActivated;
    }

    // Nobody answers: whatever socket is there was left by a copy that is gone.
    QLocalServer::removeServer(m_socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        m_server.reset();
        return Outcome::Failed;
    }
    m_onActivate = std::move(onActivate);
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] { acceptConnection(); });
    return Outcome::First;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *peer = m_server->nextPendingConnection()) {
        QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        if (!peerIsThisUser(peer->socketDescriptor())) {
            peer->abort();
            continue;
        }
        QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
            if (!peer->canReadLine()) {
                if (peer->bytesAvailable() > ActivateRequest.size())
                    peer->abort(); // not a request of ours
                return;
            }
            if (peer->readLine(ActivateRequest.size() + 1) == ActivateRequest && m_onActivate)
                m_onActivate();
            peer->disconnectFromServer();
        });
    }
}

} // namespace rastly::platform
