#include "single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <optional>

#include <sys/socket.h>
#include <unistd.h>

namespace rastly::platform {

namespace {

// "activate", then a space and the launcher's token when the later copy was given one.
const QByteArray ActivateRequest = QByteArrayLiteral("activate");
// Activation tokens and startup ids are short printable names; a longer line is no request.
constexpr int MaxTokenLength = 256;
const int MaxRequestLength = int(ActivateRequest.size()) + 1 + MaxTokenLength + 1;
constexpr int WaitMilliseconds = 1000;

bool isTokenText(const QByteArray &token)
{
    if (token.size() > MaxTokenLength)
        return false;
    for (const char c : token)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

// The token of a request line, or nothing when the line is not one.
std::optional<QByteArray> tokenOfRequest(QByteArray line)
{
    if (!line.endsWith('\n'))
        return std::nullopt;
    line.chop(1);
    if (line == ActivateRequest)
        return QByteArray();
    if (!line.startsWith(ActivateRequest + ' '))
        return std::nullopt;
    const QByteArray token = line.mid(ActivateRequest.size() + 1);
    if (token.isEmpty() || !isTokenText(token))
        return std::nullopt;
    return token;
}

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

SingleInstance::Outcome SingleInstance::claim(std::function<void(const QString &)> onActivate, const QString &token)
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
        const QByteArray passed = token.toUtf8();
        socket.write(ActivateRequest + (!passed.isEmpty() && isTokenText(passed) ? ' ' + passed : QByteArray()) + '\n');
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
                if (peer->bytesAvailable() >= MaxRequestLength)
                    peer->abort(); // not a request of ours
                return;
            }
            const std::optional<QByteArray> token = tokenOfRequest(peer->readLine(MaxRequestLength));
            if (token && m_onActivate)
                m_onActivate(QString::fromLatin1(*token));
            peer->disconnectFromServer();
        });
    }
}

} // namespace rastly::platform
