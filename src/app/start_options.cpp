#include "start_options.h"

#include "platform/screen_pixels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace rastly::app {

namespace {

const QString ScreenOption = QStringLiteral("--screen");
const QString ListScreensOption = QStringLiteral("--list-screens");

} // namespace

StartOptions readStartOptions(const QStringList &arguments)
{
    StartOptions options;
    QStringList rest;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == ListScreensOption) {
            options.listScreens = true;
        } else if (argument == ScreenOption || argument.startsWith(ScreenOption + QLatin1Char('='))) {
            // "--screen NAME" or "--screen=NAME".
            if (argument != ScreenOption)
                options.screen = argument.mid(ScreenOption.size() + 1);
            else if (i + 1 < arguments.size())
                options.screen = arguments[++i];
            if (options.screen.isEmpty()) {
                options.error = QCoreApplication::translate(
                    "StartOptions", "--screen needs the name or number of a screen (--list-screens lists them)");
                return options;
            }
        } else {
            rest << argument;
        }
    }
    options.commandLine = rest.join(QLatin1Char(' '));
    return options;
}

QScreen *findScreen(const QString &nameOrNumber)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        if (screen->name() == nameOrNumber)
            return screen;
    bool isNumber = false;
    const int number = nameOrNumber.toInt(&isNumber);
    return isNumber && number >= 1 && number <= screens.size() ? screens[number - 1] : nullptr;
}

QString screenList()
{
    QString list;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QString primary = QCoreApplication::translate("StartOptions", ", primary");
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QScreen &screen = *screens[i];
        const QSize device = platform::deviceSizeOf(screen);
        list += QCoreApplication::translate("StartOptions", "%1 %2: %3x%4 pixels at %5,%6, scale %7%8\n")
                    .arg(i + 1)
                    .arg(screen.name())
                    .arg(device.width())
                    .arg(device.height())
                    .arg(screen.geometry().x())
                    .arg(screen.geometry().y())
                    .arg(screen.devicePixelRatio())
                    .arg(&screen == QGuiApplication::primaryScreen() ? primary : QString());
    }
    return list;
}

} // namespace rastly::app
