#include "start_options.h"

#include "patterns/pattern_names.h"
#include "platform/screen_pixels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace rastly::app {

namespace {

const QString ScreenOption = QStringLiteral("--screen");
const QString ListScreensOption = QStringLiteral("--list-screens");
const QString TestOption = QStringLiteral("--test");

// The value of "--name value" or "--name=value" at arguments[i], moving i past it; empty when
// there is none.
QString valueOf(const QStringList &arguments, qsizetype &i, const QString &name)
{
    const QString &argument = arguments[i];
    if (argument != name)
        return argument.mid(name.size() + 1);
    return i + 1 < arguments.size() ? arguments[++i] : QString();
}

bool isOption(const QString &argument, const QString &name)
{
    return argument == name || argument.startsWith(name + QLatin1Char('='));
}

} // namespace

StartOptions readStartOptions(const QStringList &arguments)
{
    StartOptions options;
    QStringList rest;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == ListScreensOption) {
            options.listScreens = true;
        } else if (isOption(argument, ScreenOption)) {
            options.screen = valueOf(arguments, i, ScreenOption);
            if (options.screen.isEmpty()) {
                options.error = QCoreApplication::translate(
                    "StartOptions", "--screen needs the name or number of a screen (--list-screens lists them)");
                return options;
            }
        } else if (isOption(argument, TestOption)) {
            const QString test = valueOf(arguments, i, TestOption);
            const patterns::PatternName *name = patterns::findPatternName(test);
            if (!name) {
                options.error = test.isEmpty()
                                    ? QCoreApplication::translate("StartOptions", "--test needs %1")
                                          .arg(patterns::testWantedText())
                                    : patterns::noSuchTestText(test);
                return options;
            }
            options.firstTest = {name->test, name->scales};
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
