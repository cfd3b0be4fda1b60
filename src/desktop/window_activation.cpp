#include "window_activation.h"

#include "wayland_activation.h"
#include "window_manager_hints.h"
#include "window_system.h"
#include "x11_connection.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

#include <cstdint>

namespace rastly::desktop {

namespace {

// How long the window system is given to hand the focus over before the window asks for
// attention.
constexpr int FocusAnswerWait = 250;

// The user's time of the launch in an X11 startup id ("..._TIME12345"): window managers let a
// window take the focus for a request no older than the user's last action.
void adoptLaunchTime(const QString &startupId, QScreen *screen)
{
    const QRegularExpressionMatch time = QRegularExpression(QStringLiteral("_TIME([0-9]{1,10})$")).match(startupId);
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!time.hasMatch() || !native || !screen)
        return;
    const auto timestamp = std::uint32_t(time.captured(1).toULongLong());
    using SetTime = void (*)(QScreen *, std::uint32_t);
    for (const char *name : {"setappusertime", "setapptime"})
        // Qt hands out every such function as one type; this one takes a time.
        if (auto set =
                reinterpret_cast<SetTime>(reinterpret_cast<void (*)()>(native->nativeResourceFunctionForScreen(name))))
            set(screen, timestamp);
}

// The application-modal window that blocks the window, or the window itself.
QWidget &inputTarget(QWidget &window)
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != &window && modal->isVisible() && !window.isAncestorOf(modal) ? *modal : window;
}

} // namespace

void raiseBelowItsModal(QWidget &window)
{
    window.raise();
    if (QWidget &modal = inputTarget(window); &modal != &window)
        modal.raise();
}

QString launcherToken()
{
    // A launcher that speaks only the X11 protocol gives a startup id, which Wayland
    // compositors that offer both accept as an activation token.
    if (onWayland())
        return qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN") ? qEnvironmentVariable("DESKTOP_STARTUP_ID")
                                                                   : qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    // Qt's X11 support takes the id out of the environment at its start.
    if (QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface())
        if (const auto *id = static_cast<const char *>(native->nativeResourceForIntegration("startupid")))
            return QString::fromLatin1(id);
    return qEnvironmentVariable("DESKTOP_STARTUP_ID");
}

void activateWithToken(QWidget &shown, const QString &token)
{
    raiseBelowItsModal(shown);
    QWidget &window = inputTarget(shown);
    if (!onWayland() || !window.windowHandle() || !requestWaylandActivation(*window.windowHandle(), token)) {
        if (!token.isEmpty())
            adoptLaunchTime(token, window.screen());
        window.activateWindow();
        endLaunchFeedback(window, token);
    }
    QTimer::singleShot(FocusAnswerWait, &window, [target = QPointer<QWidget>(&window)] {
        // A window of the program in front (the display's dialog, the panel, where the
        // compositor made that active) needs no call for attention.
        if (!target || !target->isVisible() || QApplication::activeWindow())
            return;
        // On Wayland the activation protocol is also the way to ask for attention: a token of
        // the program's own, valid where the launcher's was refused or expired.
        if (!onWayland() || !target->windowHandle() || !requestWaylandActivation(*target->windowHandle(), {}))
            QApplication::alert(target);
    });
}

void activateForInput(QWidget &shown)
{
    QWidget &window = inputTarget(shown);
    if (!onWayland()) {
        window.activateWindow();
        return;
    }
    if (!window.isActiveWindow() && window.windowHandle())
        requestWaylandActivation(*window.windowHandle(), {}, true);
}

void takeKeyboardFocus(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window.isVisible())
        return;
    // The X server's time of the last event the program took: a focus change no older than the
    // focus it replaces.
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    const auto time =
        native ? std::uint32_t(reinterpret_cast<quintptr>(native->nativeResourceForScreen("apptime", window.screen())))
               : std::uint32_t(XCB_CURRENT_TIME);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window.winId()), time);
    xcb_flush(connection);
}

} // namespace rastly::desktop
