/*
 * Activates a window in two steps that share one TokenAnswer: a token is taken from the caller or
 * fetched from the compositor, then spent on the window's surface. The listener fills the answer
 * while the request waits on the registry's round trips. Taking over activation also turns on the
 * following of presses, from which a request made for a press takes its serial, seat and window.
 */
#include "wayland_activation.h"

#include "wayland_presses.h"
#include "wayland_registry.h"
#include "window_system.h"
#include "xdg-activation-v1-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

namespace rastly::desktop {

namespace {

struct TokenAnswer {
    QByteArray token;
    bool done = false;
};

void tokenDone(void *data, xdg_activation_token_v1 *, const char *token)
{
    auto *answer = static_cast<TokenAnswer *>(data);
    // Copied here, because the string lives only as long as the event's handler runs.
    answer->token = token;
    answer->done = true;
}

const xdg_activation_token_v1_listener TokenListener{tokenDone};

} // namespace

void takeOverWaylandActivation()
{
    if (!onWayland())
        return;
    followWaylandPresses();
    // Qt's Wayland plugin connects the application's own signal to the application.
    QObject::disconnect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, nullptr);
}

bool requestWaylandActivation(QWindow &window, const QString &token, bool forThePress)
{
    xdg_activation_v1 *activation = nullptr;
    WaylandRegistry registry([&](wl_registry *globals, std::uint32_t name, const char *interface, std::uint32_t) {
        if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 && !activation)
            activation =
                static_cast<xdg_activation_v1 *>(wl_registry_bind(globals, name, &xdg_activation_v1_interface, 1));
    });
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    const auto surfaceOf = [native](QWindow &of) {
        return native ? static_cast<wl_surface *>(native->nativeResourceForWindow("surface", &of)) : nullptr;
    };
    auto *surface = surfaceOf(window);
    if (!activation)
        return false;
    const std::optional<WaylandPress> press = forThePress ? lastWaylandPress() : std::nullopt;
    // A token from the caller counts as already answered, so no token object is made.
    TokenAnswer answer{token.toUtf8(), !token.isEmpty()};
    if (surface && answer.token.isEmpty()) {
        xdg_activation_token_v1 *own = xdg_activation_v1_get_activation_token(activation);
        xdg_activation_token_v1_add_listener(own, &TokenListener, &answer);
        // The request comes from the window the press went to.
        xdg_activation_token_v1_set_surface(own, press ? surfaceOf(*press->window) : surface);
        if (press)
            xdg_activation_token_v1_set_serial(own, press->serial, press->seat);
        xdg_activation_token_v1_commit(own);
        // The answer comes with the commit's round trip; a few more are waited for at most.
        for (int trip = 0; trip < 3 && !answer.done && registry.roundTrip(); ++trip) {
        }
        // Has to go before the function returns: the listener's data points at the local answer,
        // which a later event would write to.
        xdg_activation_token_v1_destroy(own);
    }
    // Without a surface, or with the token still empty after the round trips, nothing is sent and
    // the result is false.
    const bool asked = surface && !answer.token.isEmpty();
    if (asked)
        xdg_activation_v1_activate(activation, answer.token.constData(), surface);
    xdg_activation_v1_destroy(activation);
    return asked;
}

} // namespace rastly::desktop
