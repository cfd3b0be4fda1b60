#include "app/program.h"
#include "platform/single_instance.h"
#include "support/program_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rastly::platform {
namespace {

using Outcome = SingleInstance::Outcome;
using namespace std::chrono_literals;

using Activation = SingleInstance::Activation;

TEST(SingleInstance, TheSecondClaimActivatesTheFirstWithItsLauncherToken)
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    QStringList tokens;
    ASSERT_EQ(first.claim([&](const Activation &a) { tokens << a.token; }), Outcome::First);
    EXPECT_TRUE(QFile::permissions(first.socketPath()) & QFileDevice::ReadOwner);
    EXPECT_FALSE(QFile::permissions(first.socketPath()) & (QFileDevice::ReadOther | QFileDevice::WriteOther));

    // No token, an X11 startup id, and tokens that cannot be one, which are not passed on.
    const QString startupId = QStringLiteral("xfce4-launcher-1234-host-rastly-0_TIME56789");
    for (const QString &token : {QString(), startupId, QStringLiteral("two words"), QString(300, u'x')}) {
        SingleInstance second(runtime.path());
        EXPECT_EQ(second.claim([](const Activation &) {}, token), Outcome::AnotherCopyActivated);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return tokens.size() == 4; }, 2000));
    EXPECT_EQ(tokens, QStringList({QString(), startupId, QString(), QString()}));
}

TEST(SingleInstance, TheSecondClaimPassesTheTestItWasStartedOnWithTheToken)
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    QStringList passed;
    ASSERT_EQ(first.claim([&](const Activation &a) { passed << a.test + QLatin1Char('|') + a.token; }), Outcome::First);
    const struct {
        QString token, test;
    } claims[] = {{QString(), QStringLiteral("balance")},
                  {QStringLiteral("startup-id"), QStringLiteral("scales")},
                  {QStringLiteral("startup-id"), QString()},
                  {QString(), QStringLiteral("two words")},
                  {QString(), QString(40, u'x')}};
    for (const auto &c : claims) {
        SingleInstance second(runtime.path());
        EXPECT_EQ(second.claim([](const Activation &) {}, c.token, c.test), Outcome::AnotherCopyActivated);
    }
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
    for (const QByteArray &message :
         {QByteArray("quit\n"), QByteArray("activate\r\n"), QByteArray("activate \n"), QByteArray("activate a b\n"),
          QByteArray("activate \x01\n"), QByteArray("activatex\n"), longToken, QByteArray(4096, 'x'),
          QByteArray("test \nactivate\n"), QByteArray("test a b\nactivate\n"), longTest,
          QByteArray("test dots\ntest dots\nactivate\n"), QByteArray("activate\x00\n", 10)}) {
        const SocketDescriptor socket = connectToSocket(first.socketPath(), 1s);
        ASSERT_TRUE(socket.isValid());
        ASSERT_TRUE(sendAll(socket, message, 1s));
        // The first copy hangs up on it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                char byte;
                return recv(socket.get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
            },
            2000))
            << message.left(20).toStdString();
    }
    EXPECT_EQ(activations, 0);
}

TEST(SingleInstance, ASocketLeftBehindIsTakenOver)
{
    QTemporaryDir runtime;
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
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR"), temporaryBefore = qgetenv("TMPDIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(working.path());
    const QString name = QString::fromLocal8Bit(qgetenv("USER").isEmpty() ? QByteArray("root") : qgetenv("USER"));
    {
        QFile taken(QDir(temporary.path()).filePath(QStringLiteral("runtime-") + name));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    {
        SingleInstance instance;
        const QString socket = instance.socketPath();
        const QFileInfo folder(QFileInfo(socket).absolutePath());
        EXPECT_TRUE(QFileInfo(socket).isAbsolute()) << socket.toStdString();
        EXPECT_EQ(folder.absoluteFilePath(), QDir(temporary.path()).filePath(QStringLiteral("rastly-%1").arg(geteuid())));
        EXPECT_EQ(instance.claim([](const Activation &) {}), Outcome::First);
        EXPECT_EQ(int(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)),
                  0);
        EXPECT_EQ(QDir(working.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System), QStringList{});
    }
    // A private folder that is not private after all (another's, or open to others) is not used.
    ASSERT_EQ(chmod(QFile::encodeName(QDir(temporary.path()).filePath(QStringLiteral("rastly-%1").arg(geteuid()))), 0755), 0);
    {
        SingleInstance instance;
        EXPECT_EQ(instance.socketPath(), QString());
        EXPECT_EQ(instance.claim([](const Activation &) {}), Outcome::Failed);
        EXPECT_EQ(QDir(working.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System), QStringList{});
    }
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
    program.panel().minimise();
    ASSERT_TRUE(program.display().isMinimized());
    program.bringForward();
    EXPECT_FALSE(program.display().isMinimized());
    EXPECT_TRUE(program.panel().isVisible());
    EXPECT_TRUE(program.display().isVisible());
}

} // namespace
} // namespace rastly::platform
