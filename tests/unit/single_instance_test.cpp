/*
 * Checks that one copy of the program owns a runtime folder's socket and that later copies hand it
 * their launcher token and test instead of starting. The first copy answers from its Qt event
 * loop, so a test has to keep that loop running while a later claim waits on another thread. Other
 * tests speak to the socket directly, with malformed, silent or too many connections, or put a
 * listener of their own in the first copy's place and check the outcome a later claim reports. The
 * rest cover the choice of folder when the environment names none, and bringing the windows back.
 */
#include "app/program.h"
#include "single_copy/single_instance.h"
#include "single_copy/unix_socket.h"
#include "support/program_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rastly::single_copy {
namespace {

using Outcome = SingleInstance::Outcome;
using namespace std::chrono_literals;

using Activation = SingleInstance::Activation;

// A later copy's claim, made on a thread of its own while this one runs the first copy's event
// loop, as two processes would.
Outcome claimAsALaterCopy(const QString &runtime, const QString &token = {}, const QString &test = {})
{
    // Tells the waiting loop that the claim is over. The outcome itself needs no atomic, as it is
    // read only after the join.
    std::atomic<bool> done = false;
    Outcome outcome = Outcome::Failed;
    std::thread later([&] {
        SingleInstance second(runtime);
        outcome = second.claim([](const Activation &) {}, token, test);
        done = true;
    });
    (void)QTest::qWaitFor([&] { return done.load(); }, 10000);
    // The join must come whatever the wait returned: destroying a thread that is still joinable
    // ends the process.
    later.join();
    return outcome;
}

TEST(SingleInstance, TheSecondClaimActivatesTheFirstWithItsLauncherToken)
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    QStringList tokens;
    ASSERT_EQ(first.claim([&](const Activation &a) { tokens << a.token; }), Outcome::First);
    // The socket file is the owner's; other users may neither read nor write it.
    EXPECT_TRUE(QFile::permissions(first.socketPath()) & QFileDevice::ReadOwner);
    EXPECT_FALSE(QFile::permissions(first.socketPath()) & (QFileDevice::ReadOther | QFileDevice::WriteOther));

    // No token, an X11 startup id, and tokens that cannot be one, which are not passed on.
    const QString startupId = QStringLiteral("xfce4-launcher-1234-host-rastly-0_TIME56789");
    // A token that is refused costs only the token: the first copy is activated all the same.
    for (const QString &token : {QString(), startupId, QStringLiteral("two words"), QString(300, u'x')})
        EXPECT_EQ(claimAsALaterCopy(runtime.path(), token), Outcome::AnotherCopyActivated);
    // The callback runs in this thread's event loop, so the last activation may still be pending
    // when its claim has returned. Four calls are due, in the order of the claims.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tokens.size() == 4; }, 2000));
    EXPECT_EQ(tokens, QStringList({QString(), startupId, QString(), QString()}));
}

TEST(SingleInstance, TheSecondClaimPassesTheTestItWasStartedOnWithTheToken)
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    QStringList passed;
    // Both parts are joined into one string, test first, so a test arriving with the wrong token
    // would show: "scales" with "startup-id" becomes "scales|startup-id".
    ASSERT_EQ(first.claim([&](const Activation &a) { passed << a.test + QLatin1Char('|') + a.token; }), Outcome::First);
    const struct {
        QString token, test;
    } claims[] = {{QString(), QStringLiteral("balance")},
                  {QStringLiteral("startup-id"), QStringLiteral("scales")},
                  {QStringLiteral("startup-id"), QString()},
                  {QString(), QStringLiteral("two words")},
                  {QString(), QString(40, u'x')}};
    // The claims run one after another, which fixes the order of the five results below.
    for (const auto &c : claims)
        EXPECT_EQ(claimAsALaterCopy(runtime.path(), c.token, c.test), Outcome::AnotherCopyActivated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return passed.size() == 5; }, 2000));
    // A test that cannot be one is not passed on; the activation still is.
    EXPECT_EQ(passed, QStringList({"balance|", "scales|startup-id", "|startup-id", "|", "|"}));
}

TEST(SingleInstance, AnythingButTheRequestActivatesNothing)
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    int activations = 0;
    ASSERT_EQ(first.claim([&](const Activation &) { ++activations; }), Outcome::First);
    const QByteArray longToken = "activate " + QByteArray(300, 'x') + "\n";
    const QByteArray longTest = "test " + QByteArray(40, 'x') + "\nactivate\n";
    // Each message breaks the request's form in one way: another word, a carriage return, an
    // empty, doubled, unprintable or overlong token, no line end at all, a bad or repeated test
    // line. The last is given its length of 10, as the zero byte would otherwise end the string
    // after "activate".
    for (const QByteArray &message :
         {QByteArray("quit\n"), QByteArray("activate\r\n"), QByteArray("activate \n"), QByteArray("activate a b\n"),
          QByteArray("activate \x01\n"), QByteArray("activatex\n"), longToken, QByteArray(4096, 'x'),
          QByteArray("test \nactivate\n"), QByteArray("test a b\nactivate\n"), longTest,
          QByteArray("test dots\ntest dots\nactivate\n"), QByteArray("activate\x00\n", 10)}) {
        // Connecting and sending need no running event loop, because the system queues both; the
        // first copy gets to see them in the wait below.
        const SocketDescriptor socket = connectToSocket(first.socketPath(), 1s).socket;
        ASSERT_TRUE(socket.isValid());
        ASSERT_TRUE(sendAll(socket, message, 1s));
        // The first copy hangs up on it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // A result of 0 means that the other end has closed. While it is open and silent,
                // the call returns -1 at once, and peeking leaves any bytes in place.
                char byte;
                return recv(socket.get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
            },
            2000))
            << message.left(20).toStdString();
    }
    // Checked after every connection was hung up on, so each message has been dealt with by now.
    EXPECT_EQ(activations, 0);
}

// Something other than a first copy at the socket, run by the test: a later copy does not take
// it over, and says what it found.
TEST(SingleInstance, ALaterCopyThatIsNotAnsweredAsAFirstCopyWouldSaysWhatItFound)
{
    const struct {
        const char *listener;
        std::function<void(int peer)> behave; // with the accepted connection
        Outcome outcome;
    } cases[] = {
        {"one that never answers", [](int) { std::this_thread::sleep_for(2500ms); }, Outcome::NoAnswer},
        {"one that hangs up", [](int) {}, Outcome::NoAnswer},
        {"one that answers otherwise",
         [](int peer) {
             // MSG_NOSIGNAL turns a write to a closed connection into an error; a SIGPIPE would
             // end the test program.
             std::this_thread::sleep_for(50ms);
             (void)::send(peer, "hello\n", 6, MSG_NOSIGNAL);
         },
         Outcome::NotACopy},
        {"one that sends 10 MB",
         [](int peer) {
             const QByteArray flood(10 * 1024 * 1024, 'x');
             // The descriptor object closes what it holds, so it gets a duplicate and the caller's
             // own stays valid. The limit of 3 s lets the thread end even if the later copy stops
             // reading.
             sendAll(SocketDescriptor(::dup(peer)), flood, 3s);
         },
         Outcome::NotACopy},
    };
    for (const auto &c : cases) {
        QTemporaryDir runtime;
        const SocketDescriptor listening = listenAt(runtime.filePath(QStringLiteral("rastly.socket")));
        ASSERT_TRUE(listening.isValid());
        // Accepts one connection and plays its part, after which the connection closes as peer
        // goes out of scope. The 200 tries of 10 ms bound the wait to about 2 s, so the join below
        // returns even when nobody connects.
        std::thread listener([&] {
            for (int tries = 0; tries < 200; ++tries) {
                if (SocketDescriptor peer = acceptWaiting(listening); peer.isValid()) {
                    c.behave(peer.get());
                    return;
                }
                std::this_thread::sleep_for(10ms);
            }
        });
        SingleInstance later(runtime.path());
        EXPECT_EQ(later.claim([](const Activation &) {}), c.outcome) << c.listener;
        listener.join();
        // A takeover would replace or remove the socket file of a listener that is still alive.
        EXPECT_TRUE(QFileInfo::exists(runtime.filePath(QStringLiteral("rastly.socket"))))
            << "taken over: " << c.listener;
    }

    // One whose queue is full takes no request.
    QTemporaryDir runtime;
    const SocketDescriptor listening = listenAt(runtime.filePath(QStringLiteral("rastly.socket")));
    // Nothing accepts these connections, so they pile up until one can no longer be made at once.
    // They are held open while the later copy makes its claim.
    std::vector<SocketDescriptor> queued;
    for (int i = 0; i < 64; ++i) {
        Connection c = connectToSocket(runtime.filePath(QStringLiteral("rastly.socket")), 0ms);
        if (c.state != Connection::State::Connected)
            break;
        queued.push_back(std::move(c.socket));
    }
    SingleInstance later(runtime.path());
    EXPECT_EQ(later.claim([](const Activation &) {}), Outcome::RequestNotTaken);
}

// Connections that say nothing are dropped after a while and never keep a later copy out, also
// when there are more of them than the first copy holds.
TEST(SingleInstance, IdleConnectionsAreDroppedAndKeepNoLaterCopyOut)
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    int activations = 0;
    ASSERT_EQ(first.claim([&](const Activation &) { ++activations; }), Outcome::First);
    std::vector<SocketDescriptor> idle;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(connectToSocket(first.socketPath(), 1s).socket);
        // Lets the first copy accept each connection as it comes; otherwise they would only wait
        // in the system's queue.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(claimAsALaterCopy(runtime.path()), Outcome::AnotherCopyActivated);
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 1000));
    // Each idle one hung up on within the time a request may take.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // All 40 must be closed at the same moment of checking; a closed one keeps returning
            // 0, so the order in which they are dropped does not matter.
            return std::all_of(idle.begin(), idle.end(), [](const SocketDescriptor &s) {
                char byte;
                return ::recv(s.get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
            });
        },
        4000));
}

// A first copy without a descriptor left to accept with waits instead of spinning.
TEST(SingleInstance, AFirstCopyOutOfDescriptorsDoesNotSpin)
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    ASSERT_EQ(first.claim([](const Activation &) {}), Outcome::First);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    // Counts the descriptors now in use, including the one that reads the folder. With 20 open the
    // limit becomes 28, and since both ends of each connection live in this process, 16 attempts
    // are more than enough to use up the rest.
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    rlimit few = before;
    few.rlim_cur = rlim_t(open + 8);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    std::vector<SocketDescriptor> held;
    for (int i = 0; i < 16; ++i) {
        Connection c = connectToSocket(first.socketPath(), 0ms);
        if (c.state == Connection::State::Connected)
            held.push_back(std::move(c.socket));
        QCoreApplication::processEvents();
    }
    // A waiting connection keeps the listening socket readable, so a failing accept could be
    // called again without pause. Processor time shows this where elapsed time cannot: spinning
    // would use up most of the 400 ms, waiting next to nothing.
    timespec start{}, end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    QTest::qWait(400);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    // The limit holds for the entire process, so it is put back before anything else needs a
    // descriptor.
    setrlimit(RLIMIT_NOFILE, &before);
    // The nanoseconds may come out negative across a full second: from 1.9 s to 2.0 s gives 1000 -
    // 900 = 100 ms.
    const double cpuMs = (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
    EXPECT_LT(cpuMs, 150) << "the first copy spun on its listening socket";
}

TEST(SingleInstance, ASocketLeftBehindIsTakenOver)
{
    QTemporaryDir runtime;
    // A plain file under the socket's name has nobody listening behind it, unlike the live
    // listeners above, which must be left alone.
    QFile left(runtime.filePath(QStringLiteral("rastly.socket")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    SingleInstance instance(runtime.path());
    EXPECT_EQ(instance.claim([](const Activation &) {}), Outcome::First);
}

// With no XDG_RUNTIME_DIR, and the temporary folder's runtime folder not the user's to use (here
// a file in its place, which Qt cannot make a folder of), the lock and socket go to a folder
// the program makes for the user alone, never to the working folder.
TEST(SingleInstance, WithoutARuntimeFolderOfTheUsersOwnUsesAPrivateFolderNeverTheWorkingOne)
{
    QTemporaryDir temporary, working;
    // An unset variable and an empty one both read as empty, hence the separate flag for
    // XDG_RUNTIME_DIR. An empty TMPDIR is treated as unset when it is put back.
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR"), temporaryBefore = qgetenv("TMPDIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString cwd = QDir::currentPath();
    // Working from an empty folder makes any stray lock or socket show up as an entry.
    QDir::setCurrent(working.path());
    const QString name = QString::fromLocal8Bit(qgetenv("USER").isEmpty() ? QByteArray("root") : qgetenv("USER"));
    {
        // The file stays on disk after this block closes it, and so blocks the folder name for
        // both instances below.
        QFile taken(QDir(temporary.path()).filePath(QStringLiteral("runtime-") + name));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    {
        SingleInstance instance;
        const QString socket = instance.socketPath();
        const QFileInfo folder(QFileInfo(socket).absolutePath());
        EXPECT_TRUE(QFileInfo(socket).isAbsolute()) << socket.toStdString();
        EXPECT_EQ(folder.absoluteFilePath(),
                  QDir(temporary.path()).filePath(QStringLiteral("rastly-%1").arg(geteuid())));
        EXPECT_EQ(instance.claim([](const Activation &) {}), Outcome::First);
        // No bit for group or others may be set: 0700 passes, 0750 does not.
        EXPECT_EQ(
            int(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)),
            0);
        // QDir::System is needed to list sockets, which the other filters leave out.
        EXPECT_EQ(QDir(working.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                  QStringList{});
    }
    // A private folder that is not private after all (another's, or open to others) is not used.
    ASSERT_EQ(
        chmod(QFile::encodeName(QDir(temporary.path()).filePath(QStringLiteral("rastly-%1").arg(geteuid()))), 0755), 0);
    {
        // The folder from the first block still exists, now with mode 0755. The instance then has
        // no socket path at all, and its claim fails instead of falling back to another place.
        SingleInstance instance;
        EXPECT_EQ(instance.socketPath(), QString());
        EXPECT_EQ(instance.claim([](const Activation &) {}), Outcome::Failed);
        EXPECT_EQ(QDir(working.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                  QStringList{});
    }
    // The working folder and the environment belong to the process, so later tests would inherit
    // the changes, and the temporary folders are deleted when this test returns.
    QDir::setCurrent(cwd);
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    if (temporaryBefore.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporaryBefore);
}

TEST(BringForward, RestoresAMinimisedDisplayWithThePanel)
{
    rastly::testing::ProgramDirectory directory;
    app::Program program(directory.path());
    ASSERT_EQ(program.start(), app::Program::Start::Running);
    program.panel().hide();
    // Minimising the panel takes the display with it, as the next check confirms, so one call to
    // bringForward has both a hidden panel and a minimised display to restore.
    program.panel().minimise();
    ASSERT_TRUE(program.display().isMinimized());
    program.bringForward();
    EXPECT_FALSE(program.display().isMinimized());
    EXPECT_TRUE(program.panel().isVisible());
    EXPECT_TRUE(program.display().isVisible());
}

} // namespace
} // namespace rastly::single_copy
