/*
 * Sorts a run by its command line: a terminal command, a list of the screens, or the windows with
 * their event loop. The start options are read only once the application object exists, because
 * naming and listing screens needs it. The exit code is 2 for a bad start option, 1 when the
 * program refuses to start or cannot reach another copy, and 0 when another copy takes over.
 */
#include "program.h"
#include "start_options.h"
#include "terminal_commands.h"

#include "desktop/application_start.h"
#include "resources/bitmaps.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    // Gathered by hand, since the choice of application object depends on them and
    // QCoreApplication::arguments() needs that object first.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Answered without a window, so without a display.
    if (rastly::app::isTerminalCommand(arguments)) {
        const auto application = rastly::desktop::openTerminalApplication(argc, argv);
        return rastly::app::runTerminalCommand(QCoreApplication::arguments());
    }
    // The desktop entry's name: Wayland compositors match the window to the entry, its icon
    // and its launcher by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rastly.rastly"));
    const auto application = rastly::desktop::openApplication(argc, argv);
    // Taken from Qt this time: it has removed the options it handles itself, such as -platform,
    // which would otherwise end up in options.commandLine.
    const rastly::app::StartOptions options = rastly::app::readStartOptions(QCoreApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "rastly: %s\n", qUtf8Printable(options.error));
        return 2;
    }
    if (options.listScreens) {
        std::fputs(qUtf8Printable(rastly::app::screenList()), stdout);
        return 0;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!options.screen.isEmpty() && !(screen = rastly::app::findScreen(options.screen))) {
        const QString message =
            QCoreApplication::translate("StartOptions", "there is no screen \"%1\" (rastly --list-screens lists them)");
        std::fprintf(stderr, "rastly: %s\n", qUtf8Printable(message.arg(options.screen)));
        return 2;
    }
    QApplication::setWindowIcon(rastly::resources::programIcon());
    // Declared after application, so its windows are destroyed before the application object is.
    rastly::app::Program program(QCoreApplication::applicationDirPath(), {}, screen);
    switch (program.start(options.commandLine, options.test)) {
    case rastly::app::Program::Start::Refused:
    case rastly::app::Program::Start::AnotherCopyUnreachable:
        return 1;
    case rastly::app::Program::Start::AnotherCopyRuns:
        return 0;
    case rastly::app::Program::Start::Running:
        break;
    }
    return application->exec();
}
