#include "application_start.h"

#include <QMutex>
#include <QSet>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace rastly::platform {

namespace {

QtMessageHandler g_previousHandler = nullptr;
std::atomic<bool> g_opening = false;

// Qt warns of an unusual runtime folder each time one of its parts looks the folder up, twice
// or more in a start: each of these warnings is printed once.
bool repeatsARuntimeFolderWarning(QtMsgType type, const QString &message)
{
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("QStandardPaths: ")))
        return false;
    static QMutex mutex;
    static QSet<QString> printed;
    const QMutexLocker locker(&mutex);
    if (printed.contains(message))
        return true;
    printed.insert(message);
    return false;
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // While the window system opens, Qt's only fatal message is that it could not be opened.
    if (type == QtFatalMsg && g_opening) {
        std::fprintf(stderr, "%s\nrastly: no display to show the test patterns on; start it on a desktop, "
                             "or set DISPLAY to one.\n",
                     qUtf8Printable(message));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (!repeatsARuntimeFolderWarning(type, message))
        g_previousHandler(type, context, message);
}

} // namespace

std::unique_ptr<QApplication> openApplication(int &argc, char **argv)
{
    g_previousHandler = qInstallMessageHandler(handleMessage);
    g_opening = true;
    auto application = std::make_unique<QApplication>(argc, argv);
    g_opening = false;
    return application;
}

} // namespace rastly::platform
