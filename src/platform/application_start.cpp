#include "application_start.h"

#include <cstdio>
#include <cstdlib>

namespace rastly::platform {

namespace {

QtMessageHandler g_previousHandler = nullptr;

// While the window system opens, Qt's only fatal message is that it could not be opened.
void endStartOnFatalMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        g_previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\nrastly: no display to show the test patterns on; start it on a desktop, "
                         "or set DISPLAY to one.\n",
                 qUtf8Printable(message));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> openApplication(int &argc, char **argv)
{
    g_previousHandler = qInstallMessageHandler(endStartOnFatalMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    return application;
}

} // namespace rastly::platform
