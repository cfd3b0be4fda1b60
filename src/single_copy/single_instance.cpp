#include "single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rastly::single_copy {

namespace {

// "activate", then a space and the launcher's token when the later copy was given one; before
// it, when the later copy was started on a test, a line "test" and a space and the test.
constexpr char ActivateWord[] = "activate";
const QByteArray ActivateRequest(ActivateWord);
constexpr char TestWord[] = "test";
const QByteArray TestLine = QByteArray(TestWord) + ' ';
// Activation tokens and startup ids are short printable names; a longer line is no request.
constexpr int MaxTokenLength = 256;
constexpr int MaxTestLength = 32;
constexpr int MaxRequestLength =
    int(sizeof TestWord) + MaxTestLength + 1 + int(sizeof ActivateWord - 1) + 1 + MaxTokenLength + 1;
constexpr std::chrono::milliseconds Wait{1000};
// A first copy's answer to a request it took.
const QByteArray TakenAnswer("ok\n");
// How long a first copy may take to answer; it may be drawing, or the machine busy.
constexpr std::chrono::milliseconds AnswerWait{2000};
// Connections held at once, and how long one may stay without a whole request: nobody can jam
// the first copy by connecting and saying nothing.
constexpr std::size_t MaxPeers = 16;
constexpr int PeerWaitMs = 2000;
// While the program has no descriptor left to accept with, the listening socket is not watched
// (it would stay readable, and the loop would spin) until this much later.
constexpr int AcceptPauseMs = 200;

bool isTokenText(const QByteArray &token, int maxLength = MaxTokenLength)
{
    if (token.size() > maxLength)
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

// The test of a line "test NAME", or nothing when the line is not one.
std::optional<QByteArray> testOfLine(const QByteArray &line)
{
    if (!line.startsWith(TestLine) || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArray test = line.mid(TestLine.size(), line.size() - TestLine.size() - 1);
    if (test.isEmpty() || !isTokenText(test, MaxTestLength))
        return std::nullopt;
    return test;
}

// How far a peer's bytes are a request: not whole yet, a request taken (with what it passes
// on), or no request (a wrong line, too long, or the peer gone before a whole one).
enum class RequestState { Incomplete, Taken, Refused };

std::pair<RequestState, SingleInstance::Activation> requestIn(const QByteArray &received, bool ended)
{
    // The request's lines so far: the test line, when it is there, and then the activation.
    const qsizetype first = received.indexOf('\n');
    const bool testFirst = first >= 0 && received.startsWith(TestLine);
    const std::optional<QByteArray> test = testFirst ? testOfLine(received.left(first + 1)) : std::nullopt;
    if (testFirst && !test)
        return {RequestState::Refused, {}};
    const qsizetype start = test ? first + 1 : 0;
    const qsizetype end = received.indexOf('\n', start);
    if (end < 0)
        return {ended || received.size() >= MaxRequestLength ? RequestState::Refused : RequestState::Incomplete, {}};
    const std::optional<QByteArray> token = tokenOfRequest(received.mid(start, end + 1 - start));
    if (!token)
        return {RequestState::Refused, {}};
    return {RequestState::Taken, {QString::fromLatin1(*token), test ? QString::fromLatin1(*test) : QString()}};
}

// The user's runtime folder, as Qt finds it (the user's own, or none). Where there is none (no
// XDG_RUNTIME_DIR, and the temporary folder's runtime folder is another user's), a folder of
// the program's own in the temporary folder, made for the user alone and checked after it is
// made, since someone else may have put something of that name there; empty when that fails
// too. Never the working folder.
QString runtimeFolder()
{
    if (QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); !folder.isEmpty())
        return folder;
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("rastly-%1").arg(geteuid()));
    const QByteArray path = QFile::encodeName(own);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat made {};
    if (lstat(path.constData(), &made) != 0 || !S_ISDIR(made.st_mode) || made.st_uid != geteuid() ||
        (made.st_mode & 077) != 0)
        return {};
    return own;
}

} // namespace

SingleInstance::SingleInstance(QString directory)
{
    if (directory.isEmpty())
        directory = runtimeFolder();
    if (directory.isEmpty())
        return;
    m_socketPath = QDir(directory).filePath(QStringLiteral("rastly.socket"));
    m_lockPath = QDir(directory).filePath(QStringLiteral("rastly.lock"));
}

SingleInstance::~SingleInstance()
{
    if (m_server.joinable()) {
        const char stop = 0;
        // The server thread wakes on this byte; the pipe is its own, so only a signal can stop it.
        while (::write(m_wake[1], &stop, 1) < 0 && errno == EINTR) {
        }
        m_server.join();
    }
    for (const int end : m_wake)
        if (end >= 0)
            ::close(end);
    // The socket goes with the copy that listens on it.
    if (m_listening.isValid())
        QFile::remove(m_socketPath);
}

SingleInstance::Outcome SingleInstance::claim(std::function<void(const Activation &)> onActivate, const QString &token,
                                              const QString &test)
{
    if (m_socketPath.isEmpty())
        return Outcome::Failed;
    // Copies starting at the same moment take turns here, so that exactly one listens.
    // Tried every few milliseconds: QLockFile's own waiting doubles its pauses, and the last
    // of eight copies started together would wait a second and a half for its turn.
    QLockFile lock(m_lockPath);
    const QDeadlineTimer deadline(2 * Wait);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return Outcome::Failed;
        QThread::msleep(2);
    }

    Connection connection = connectToSocket(m_socketPath, Wait);
    if (connection.state == Connection::State::Busy)
        return Outcome::RequestNotTaken;
    if (connection.state == Connection::State::Connected) {
        const QByteArray passed = token.toUtf8(), passedTest = test.toUtf8();
        QByteArray request;
        if (!passedTest.isEmpty() && isTokenText(passedTest, MaxTestLength))
            request = TestLine + passedTest + '\n';
        request += ActivateRequest + (!passed.isEmpty() && isTokenText(passed) ? ' ' + passed : QByteArray()) + '\n';
        if (!sendAll(connection.socket, request, Wait))
            return Outcome::RequestNotTaken;
        // A listener that is not a first copy is left alone, but the user is told.
        const std::optional<QByteArray> answer = receiveLine(connection.socket, AnswerWait, TakenAnswer.size());
        if (!answer)
            return Outcome::NoAnswer;
        return *answer == TakenAnswer ? Outcome::AnotherCopyActivated : Outcome::NotACopy;
    }

    // Nobody answers: whatever socket is there was left by a copy that is gone.
    m_listening = listenAt(m_socketPath);
    if (!m_listening.isValid())
        return Outcome::Failed;
    // Requests are taken and answered on a thread of their own, so that a later copy has its
    // answer at once while this one starts or draws.
    if (pipe2(m_wake, O_CLOEXEC) != 0) {
        m_listening = SocketDescriptor();
        return Outcome::Failed;
    }
    m_onActivate = std::move(onActivate);
    m_server = std::thread([this] { serve(); });
    return Outcome::First;
}

void SingleInstance::serve()
{
    // A peer's connection and what it sent, until it is done or its time is up.
    struct Peer {
        SocketDescriptor socket;
        QByteArray received;
        QDeadlineTimer deadline;
    };
    std::vector<Peer> peers;
    QDeadlineTimer acceptPause(0);
    for (;;) {
        // While the program has no descriptor left to accept with, the listening socket stays
        // readable: it is left out for a moment instead of being polled in a spin.
        std::vector<pollfd> watched{{m_wake[0], POLLIN, 0},
                                    {acceptPause.hasExpired() ? m_listening.get() : -1, POLLIN, 0}};
        qint64 wait = acceptPause.hasExpired() ? -1 : acceptPause.remainingTime();
        for (const Peer &peer : peers) {
            watched.push_back({peer.socket.get(), POLLIN, 0});
            wait = wait < 0 ? peer.deadline.remainingTime() : std::min(wait, peer.deadline.remainingTime());
        }
        if (poll(watched.data(), nfds_t(watched.size()), int(wait)) < 0 && errno != EINTR)
            return;
        if (watched[0].revents)
            return;
        for (std::size_t i = peers.size(); i-- > 0;) {
            Peer &peer = peers[i];
            bool done = peer.deadline.hasExpired();
            if (watched[2 + i].revents) {
                char buffer[MaxRequestLength];
                const ssize_t count = ::recv(peer.socket.get(), buffer, sizeof buffer, MSG_DONTWAIT);
                if (count > 0)
                    peer.received.append(buffer, qsizetype(count));
                const bool ended = count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR);
                const auto [state, activation] = requestIn(peer.received, ended);
                done = done || state != RequestState::Incomplete;
                if (state == RequestState::Taken) {
                    // Answered at once: the later copy waits for it, not for what the request does.
                    ::send(peer.socket.get(), TakenAnswer.constData(), std::size_t(TakenAnswer.size()),
                           MSG_NOSIGNAL | MSG_DONTWAIT);
                    QMetaObject::invokeMethod(
                        &m_mainThread, [this, activation = activation] { m_onActivate(activation); },
                        Qt::QueuedConnection);
                }
            }
            if (done)
                peers.erase(peers.begin() + std::ptrdiff_t(i)); // and the connection with it, hung up
        }
        if (!(watched[1].revents & POLLIN))
            continue;
        SocketDescriptor peer;
        while ((peer = acceptWaiting(m_listening)).isValid()) {
            if (!peerIsThisUser(peer))
                continue; // closed at once
            // The newest connection is the one a later copy just made: the oldest one gives way.
            if (peers.size() >= MaxPeers)
                peers.erase(peers.begin());
            peers.push_back({std::move(peer), {}, QDeadlineTimer(PeerWaitMs)});
        }
        if (errno == EMFILE || errno == ENFILE)
            acceptPause = QDeadlineTimer(AcceptPauseMs);
    }
}

} // namespace rastly::single_copy
