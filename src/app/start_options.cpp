/*
 * Reads the options of a run with windows, and finds or lists the screens they can name.
 * readStartOptions() takes out its own options and joins what is left into the command line for
 * the program, stopping at the first mistake in an option's value or a repeat. It only checks that
 * a screen was named; findScreen() later decides whether it exists. findScreen() and screenList()
 * count through the same Qt list, so a listed number can be given back to --screen.
 */
#include "start_options.h"

#include "patterns/pattern_names.h"
#include "desktop/screen_pixels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <utility>

namespace rastly::app {

namespace {

const QString ScreenOption = QStringLiteral("--screen");
const QString ListScreensOption = QStringLiteral("--list-screens");
const QString TestOption = QStringLiteral("--test");

// The value of "--name value" or "--name=value" at arguments[i], moving i past it; empty when
// there is none.
QString valueOf(const QStringList &arguments, qsizetype &i, const QString &name)
{
    // For "--screen=2" the name has 8 characters, so the value starts at index 9, past the "=". In
    // the other form the next argument is the value, and moving i keeps the caller's loop from
    // reading it again.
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
    bool screenGiven = false, testGiven = false;
    // As --render does: an option given twice is a mistake, not a choice of the last.
    const auto givenTwice = [&](bool &given, const QString &name) {
        // Marks the option as given and looks at its earlier state in one step. The returned test
        // of the error is enough, because every earlier mistake in the loop has already returned.
        if (std::exchange(given, true))
            options.error = QCoreApplication::translate("StartOptions", "%1 is given twice").arg(name);
        return !options.error.isEmpty();
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == ListScreensOption) {
            options.listScreens = true;
        } else if (isOption(argument, ScreenOption)) {
            if (givenTwice(screenGiven, ScreenOption))
                return options;
            options.screen = valueOf(arguments, i, ScreenOption);
            if (options.screen.isEmpty()) {
                options.error = QCoreApplication::translate(
                    "StartOptions", "--screen needs the name or number of a screen (--list-screens lists them)");
                return options;
            }
        } else if (isOption(argument, TestOption)) {
            if (givenTwice(testGiven, TestOption))
                return options;
            const QString test = valueOf(arguments, i, TestOption);
            const patterns::PatternName *name = patterns::findPatternName(test);
            if (!name) {
                options.error =
                    test.isEmpty()
                        ? QCoreApplication::translate("StartOptions", "--test needs %1").arg(patterns::testWantedText())
                        : patterns::noSuchTestText(test);
                return options;
            }
            // Keeps the name from the pattern found, not the text the user typed.
            options.test = name->name;
        } else {
            rest << argument;
        }
    }
    // Arguments not recognised above are no error here: they go on in their order, with one space
    // between them, as the program's own command line.
    options.commandLine = rest.join(QLatin1Char(' '));
    // Checked after the loop, so it holds whether --list-screens stands before or after the
    // others.
    if (options.listScreens && (screenGiven || testGiven || !rest.isEmpty()))
        options.error = QCoreApplication::translate("StartOptions", "--list-screens takes nothing else: give it alone");
    return options;
}

// Names go before numbers: a screen that is called "2" is found by that text even if it is not the
// second one. Returns null when neither fits.
QScreen *findScreen(const QString &nameOrNumber)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        if (screen->name() == nameOrNumber)
            return screen;
    // Digits only: toInt() would also take " 2" or "2\n".
    static const QRegularExpression Digits(QStringLiteral("\\A[0-9]{1,4}\\z"));
    // Four digits at most always fit an int, so the conversion below cannot fail.
    if (!Digits.match(nameOrNumber).hasMatch())
        return nullptr;
    // Numbers count from 1: "2" gives screens[1], while "0" or a number above the count gives
    // null.
    const int number = nameOrNumber.toInt();
    return number >= 1 && number <= screens.size() ? screens[number - 1] : nullptr;
}

// Gives one line for each screen, numbered from 1 as findScreen() expects. The position comes from
// QScreen::geometry(), which Qt gives in device-independent pixels, while the size is asked of
// deviceSizeOf(); on a scaled screen the two need not be in the same unit.
QString screenList()
{
    QString list;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QString primary = QCoreApplication::translate("StartOptions", ", primary");
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QScreen &screen = *screens[i];
        const QSize device = desktop::deviceSizeOf(screen);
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
