#pragma once

#include <QCoreApplication>

#include <chrono>
#include <cstdint>
#include <functional>

struct wl_display;
struct wl_event_queue;
struct wl_registry;

namespace rastly::desktop {

// The compositor's globals as a client of Qt's own Wayland connection sees them, on an event
// queue of this object's own, so that Qt's dispatch of its queue never sees their events (nor
// these ones Qt's). For the protocols Qt 6.4 offers no call for.
class WaylandRegistry {
public:
    using GlobalHandler =
        std::function<void(wl_registry *, std::uint32_t name, const char *interface, std::uint32_t version)>;
    // Empty (no display()) when the program is not a Wayland client. Every global the
    // compositor offers is passed to onGlobal in the first round trip.
    explicit WaylandRegistry(GlobalHandler onGlobal);
    ~WaylandRegistry();
    WaylandRegistry(const WaylandRegistry &) = delete;
    WaylandRegistry &operator=(const WaylandRegistry &) = delete;

    wl_display *display() const { return m_display; }
    // The queue, and the display as a factory of objects on it (wl_display_sync).
    wl_event_queue *queue() const { return m_queue; }
    wl_display *wrapped() const { return m_wrapped; }
    // Sends the requests made and waits for the compositor's answers to them; false when the
    // connection failed.
    bool roundTrip();
    // Handles the answers already read from the connection, without waiting for any.
    void dispatchQueued();
    // Handles what has come for the queue, waiting for something to come until the deadline at
    // the latest; false when nothing came by then or the connection failed.
    bool dispatchBefore(std::chrono::steady_clock::time_point deadline);

private:
    GlobalHandler m_onGlobal;
    wl_display *m_display = nullptr;
    wl_event_queue *m_queue = nullptr;
    wl_display *m_wrapped = nullptr;
    wl_registry *m_registry = nullptr;
};

// Whether the Wayland compositor offers a global of the interface (asked in a round trip of its
// own); false when the program is not a Wayland client.
bool waylandCompositorOffers(const char *interface);

// The one watch of a kind (a class holding a WaylandRegistry) for the program's life, made at
// the first call and deleted before Qt closes its Wayland connection: Qt calls its post
// routines first.
template <typename Watch>
Watch &programWide()
{
    static Watch *watch = nullptr;
    if (!watch) {
        watch = new Watch;
        qAddPostRoutine([] {
            delete watch;
            watch = nullptr;
        });
    }
    return *watch;
}

} // namespace rastly::desktop
