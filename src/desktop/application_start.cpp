#include "application_start.h"

#include "compositor_decorations.h"

#include "resources/translations.h"

#include <QMutex>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <vector>
#include <cstdio>
#include <cstdlib>

namespace rastly::desktop {

namespace {

QtMessageHandler g_previousHandler = nullptr;
std::atomic<bool> g_opening = false;
const resources::Translations *g_translations = nullptr;

constexpr const char *NoDisplay = QT_TRANSLATE_NOOP(
    "ApplicationStart", "no display to show the test patterns on; start it on a desktop, or set DISPLAY to one.");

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

// A message Qt gave while the window system opened, kept until the opening is known to work.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QMutex g_heldMutex;
std::vector<HeldMessage> g_held;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_opening) {
        // Qt's only fatal message there is that no window system could be opened; the lines it
        // gave before it (plugins it tried, "reinstalling may fix this") would bury the one that
        // tells the user what to do, so that line is all that is said.
        if (type == QtFatalMsg) {
            const QString reason = g_translations->translate("ApplicationStart", NoDisplay);
            std::fprintf(stderr, "rastly: %s\n", qUtf8Printable(reason));
            std::fflush(stderr);
            std::_Exit(1);
        }
        const QMutexLocker locker(&g_heldMutex);
        g_held.push_back({type, QByteArray(context.category), message});
        return;
    }
    if (!repeatsARuntimeFolderWarning(type, message))
        g_previousHandler(type, context, message);
}

// The messages of an opening that worked, as Qt gave them.
void passOnHeldMessages()
{
    std::vector<HeldMessage> held;
    {
        const QMutexLocker locker(&g_heldMutex);
        held.swap(g_held);
    }
    for (const HeldMessage &m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.isEmpty() ? nullptr : m.category.constData());
        handleMessage(m.type, context, m.text);
    }
}

// The patterns that grow let the waiting messages through after every element, hundreds of
// times a drawing. Qt's own Unix event loop does such a pass in about half the time of its GLib
// one, and nothing in the program needs GLib's: Qt takes its choice from the environment when
// the application is made, and the program's children get the environment as it was.
class UnixEventLoopChosen {
public:
    UnixEventLoopChosen() : m_wasSet(qEnvironmentVariableIsSet(Variable)), m_was(qgetenv(Variable))
    {
        qputenv(Variable, "1");
    }
    ~UnixEventLoopChosen()
    {
        if (m_wasSet)
            qputenv(Variable, m_was);
        else
            qunsetenv(Variable);
    }
    UnixEventLoopChosen(const UnixEventLoopChosen &) = delete;
    UnixEventLoopChosen &operator=(const UnixEventLoopChosen &) = delete;

private:
    static constexpr const char *Variable = "QT_NO_GLIB";
    bool m_wasSet;
    QByteArray m_was;
};

// Qt draws a window's title bar itself only where the compositor does not, but it decides
// whether it could by starting its OpenGL buffer integration as the first window shows: Mesa
// and its compiler, some 50 MB and tens of milliseconds, for a program that draws no OpenGL.
// Where the compositor draws the title bars (it offers xdg-decoration; GNOME Shell does not),
// Qt is told it draws none. Qt reads this once, as the first window shows; it is taken back
// once the event loop runs, so the program's children get the environment as it was.
void leaveTitleBarsToTheCompositor()
{
    static constexpr const char *Variable = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
    // A platform asked for by name that is not Wayland's has no use for the question.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsSet(Variable) || (!platform.isEmpty() && !platform.startsWith("wayland")) ||
        !compositorDrawsTitleBars())
        return;
    qputenv(Variable, "1");
    QTimer::singleShot(0, [] { qunsetenv(Variable); });
}

// The program's translations, loaded once and kept for the whole run, beyond the application.
resources::Translations &translationsOfTheRun()
{
    static resources::Translations translations{QLocale::system()};
    return translations;
}

} // namespace

std::unique_ptr<QApplication> openApplication(int &argc, char **argv)
{
    resources::Translations &translations = translationsOfTheRun();
    g_translations = &translations;
    g_previousHandler = qInstallMessageHandler(handleMessage);
    g_opening = true;
    std::unique_ptr<QApplication> application;
    {
        const UnixEventLoopChosen unixLoop;
        application = std::make_unique<QApplication>(argc, argv);
    }
    g_opening = false;
    passOnHeldMessages();
    translations.install();
    leaveTitleBarsToTheCompositor();
    return application;
}

std::unique_ptr<QCoreApplication> openTerminalApplication(int &argc, char **argv)
{
    auto application = std::make_unique<QCoreApplication>(argc, argv);
    translationsOfTheRun().install();
    return application;
}

} // namespace rastly::desktop
