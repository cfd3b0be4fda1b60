/*
 * Opens a private event queue on Qt's Wayland connection and passes each announced global to the
 * holder's handler. The constructor sets the queue up and makes the first round trip; after that
 * the holder drives it, by waiting for answers, taking those already read, or waiting up to a
 * deadline. A null display marks the object as empty, and the other methods check it first.
 */
#include "wayland_registry.h"

#include "window_system.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

#include <poll.h>

namespace rastly::desktop {

namespace {

void addGlobal(void *data, wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t version)
{
    (*static_cast<WaylandRegistry::GlobalHandler *>(data))(registry, name, interface, version);
}

// Withdrawn globals are ignored, but the entry must exist: libwayland aborts on an event whose
// listener function is null.
void removeGlobal(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener RegistryListener{addGlobal, removeGlobal};

} // namespace

WaylandRegistry::WaylandRegistry(GlobalHandler onGlobal) : m_onGlobal(std::move(onGlobal))
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native || !onWayland())
        return;
    m_display = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
    if (!m_display)
        return;
    m_queue = wl_display_create_queue(m_display);
    // The registry inherits the wrapper's queue at its creation. Moved to the queue afterwards, it
    // could lose its first events to Qt's dispatch in between.
    m_wrapped = static_cast<wl_display *>(wl_proxy_create_wrapper(m_display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(m_wrapped), m_queue);
    m_registry = wl_display_get_registry(m_wrapped);
    // The listener keeps the address of the member, so this object must stay where it is.
    wl_registry_add_listener(m_registry, &RegistryListener, &m_onGlobal);
    roundTrip();
}

WaylandRegistry::~WaylandRegistry()
{
    if (!m_display)
        return;
    // Proxies go before the queue they are attached to.
    wl_registry_destroy(m_registry);
    wl_proxy_wrapper_destroy(m_wrapped);
    wl_display_flush(m_display);
    wl_event_queue_destroy(m_queue);
}

bool WaylandRegistry::roundTrip() { return m_display && wl_display_roundtrip_queue(m_display, m_queue) >= 0; }

void WaylandRegistry::dispatchQueued()
{
    if (!m_display)
        return;
    wl_display_dispatch_queue_pending(m_display, m_queue);
    // An output announced since asks for its description here.
    wl_display_flush(m_display);
}

bool WaylandRegistry::dispatchBefore(std::chrono::steady_clock::time_point deadline)
{
    if (!m_display)
        return false;
    // Qt's own reader thread may have read what came for this queue already.
    if (wl_display_prepare_read_queue(m_display, m_queue) != 0)
        return wl_display_dispatch_queue_pending(m_display, m_queue) >= 0;
    wl_display_flush(m_display);
    // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as expired.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd connection{wl_display_get_fd(m_display), POLLIN, 0};
    if (left.count() <= 0 || poll(&connection, 1, int(left.count())) <= 0) {
        // A prepared read must be read or cancelled, or other reading threads would wait for this
        // one forever.
        wl_display_cancel_read(m_display);
        return false;
    }
    // Every thread that prepared to read reads together: the last one to come reads for all.
    if (wl_display_read_events(m_display) < 0)
        return false;
    // Zero events also gives true, as when the data read was for Qt's queue, so a caller checks
    // its own condition.
    return wl_display_dispatch_queue_pending(m_display, m_queue) >= 0;
}

bool waylandCompositorOffers(const char *interface)
{
    bool offered = false;
    // The handler runs within the constructor, so the answer is settled once that returns.
    const WaylandRegistry registry([&](wl_registry *, std::uint32_t, const char *name, std::uint32_t) {
        offered = offered || std::strcmp(name, interface) == 0;
    });
    return offered;
}

} // namespace rastly::desktop
