/*
 * Remembers the surface and serial of the latest button or key press sent to the program, and on
 * request finds the window it went to. One program-wide PressWatch binds a seat through a
 * WaylandRegistry and listens to a pointer and a keyboard made from it. Press events do not name a
 * surface, so the enter and leave events keep track of the focused one. The queue is emptied
 * whenever the event loop is about to block and again at each query.
 */
#include "wayland_presses.h"

#include "wayland_registry.h"
#include "window_system.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <unistd.h>

#include <cstring>

namespace rastly::desktop {

namespace {

struct Press {
    wl_surface *surface;
    std::uint32_t serial;
};

// A pointer and a keyboard of the program's own on the seat, on a queue of their own: the
// compositor sends them what it sends Qt's, and Qt's dispatch never sees them.
class PressWatch {
public:
    PressWatch()
        : m_registry([this](wl_registry *globals, std::uint32_t global, const char *interface, std::uint32_t) {
              // The first seat announced is kept; further ones are passed over.
              if (std::strcmp(interface, wl_seat_interface.name) == 0 && !m_seat) {
                  m_seat = static_cast<wl_seat *>(wl_registry_bind(globals, global, &wl_seat_interface, 1));
                  wl_seat_add_listener(m_seat, &SeatListener, this);
              }
          })
    {
        // The registry's own round trip bound the seat. This second one brings the seat's
        // capabilities, whose handler makes the pointer and the keyboard.
        m_registry.roundTrip();
        // Every pass of the event loop empties the queue, which the pointer's motion would
        // otherwise keep filling.
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            m_drain = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { takeNews(); });
    }

    ~PressWatch()
    {
        // The connected lambda holds this object's address, so it goes first. The proxies follow
        // while their queue still exists: m_registry, being a member, is destroyed after this
        // body.
        QObject::disconnect(m_drain);
        if (m_pointer)
            wl_pointer_destroy(m_pointer);
        if (m_keyboard)
            wl_keyboard_destroy(m_keyboard);
        if (m_seat)
            wl_seat_destroy(m_seat);
    }

    PressWatch(const PressWatch &) = delete;
    PressWatch &operator=(const PressWatch &) = delete;

    // Takes what Qt's reading of the connection has queued here, without waiting.
    void takeNews() { m_registry.dispatchQueued(); }
    const std::optional<Press> &lastPress() const { return m_lastPress; }
    wl_seat *seat() const { return m_seat; }

private:
    // The compositor sends this after the binding and again when the seat's devices change. The
    // null checks keep a repeated announcement from making a second pointer or keyboard and losing
    // the first.
    static void capabilities(void *data, wl_seat *seat, std::uint32_t capabilities)
    {
        auto *watch = static_cast<PressWatch *>(data);
        if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && !watch->m_pointer) {
            watch->m_pointer = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(watch->m_pointer, &PointerListener, watch);
        }
        if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !watch->m_keyboard) {
            watch->m_keyboard = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(watch->m_keyboard, &KeyboardListener, watch);
        }
    }
    static void seatName(void *, wl_seat *, const char *) {}

    static void pointerEnter(void *data, wl_pointer *, std::uint32_t, wl_surface *surface, wl_fixed_t, wl_fixed_t)
    {
        static_cast<PressWatch *>(data)->m_pointerFocus = surface;
    }
    static void pointerLeave(void *data, wl_pointer *, std::uint32_t, wl_surface *)
    {
        static_cast<PressWatch *>(data)->m_pointerFocus = nullptr;
    }
    static void motion(void *, wl_pointer *, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void button(void *data, wl_pointer *, std::uint32_t serial, std::uint32_t, std::uint32_t,
                       std::uint32_t state)
    {
        // Releases are ignored: after a press with serial 41 and its release with serial 42, 41
        // stays. A press without a focused surface could not be matched to a window, so the older
        // one is kept.
        auto *watch = static_cast<PressWatch *>(data);
        if (state == WL_POINTER_BUTTON_STATE_PRESSED && watch->m_pointerFocus)
            watch->m_lastPress = Press{watch->m_pointerFocus, serial};
    }
    static void axis(void *, wl_pointer *, std::uint32_t, std::uint32_t, wl_fixed_t) {}

    // The receiver owns the descriptor that comes with a keymap; left open, one would leak at each
    // keymap sent.
    static void keymap(void *, wl_keyboard *, std::uint32_t, int fd, std::uint32_t) { close(fd); }
    static void keyboardEnter(void *data, wl_keyboard *, std::uint32_t, wl_surface *surface, wl_array *)
    {
        static_cast<PressWatch *>(data)->m_keyboardFocus = surface;
    }
    static void keyboardLeave(void *data, wl_keyboard *, std::uint32_t, wl_surface *)
    {
        static_cast<PressWatch *>(data)->m_keyboardFocus = nullptr;
    }
    // Writes the same field as button does, so the press dispatched last wins, whichever device it
    // came from.
    static void key(void *data, wl_keyboard *, std::uint32_t serial, std::uint32_t, std::uint32_t, std::uint32_t state)
    {
        auto *watch = static_cast<PressWatch *>(data);
        if (state == WL_KEYBOARD_KEY_STATE_PRESSED && watch->m_keyboardFocus)
            watch->m_lastPress = Press{watch->m_keyboardFocus, serial};
    }
    static void modifiers(void *, wl_keyboard *, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t)
    {}

    // Version 1 of the seat: its pointer and keyboard send only these; the later events' slots
    // stay empty.
    static constexpr wl_seat_listener SeatListener{capabilities, seatName};
    static inline const wl_pointer_listener PointerListener = [] {
        wl_pointer_listener listener{};
        listener.enter = pointerEnter;
        listener.leave = pointerLeave;
        listener.motion = motion;
        listener.button = button;
        listener.axis = axis;
        return listener;
    }();
    static inline const wl_keyboard_listener KeyboardListener = [] {
        wl_keyboard_listener listener{};
        listener.keymap = keymap;
        listener.enter = keyboardEnter;
        listener.leave = keyboardLeave;
        listener.key = key;
        listener.modifiers = modifiers;
        return listener;
    }();

    wl_seat *m_seat = nullptr;
    wl_pointer *m_pointer = nullptr;
    wl_keyboard *m_keyboard = nullptr;
    wl_surface *m_pointerFocus = nullptr;
    wl_surface *m_keyboardFocus = nullptr;
    // The surface only compared, never used: Qt may have destroyed it since.
    std::optional<Press> m_lastPress;
    QMetaObject::Connection m_drain;
    // Last: it announces the seat as it is made.
    WaylandRegistry m_registry;
};

} // namespace

// The first call makes the watch, which waits for the compositor's answers. Presses from before
// that are unknown to it, hence a start ahead of the first query.
void followWaylandPresses()
{
    if (onWayland())
        programWide<PressWatch>();
}

std::optional<WaylandPress> lastWaylandPress()
{
    if (!onWayland())
        return std::nullopt;
    PressWatch &watch = programWide<PressWatch>();
    // The query may come from within Qt's handling of the very press it asks about. The event loop
    // has not reached its next block by then, so the press may still lie undispatched in this
    // queue.
    watch.takeNews();
    const std::optional<Press> &press = watch.lastPress();
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!press || !native)
        return std::nullopt;
    // A surface that belongs to no visible top-level window finds no match. The press is not used
    // up: later calls can return it again until a newer one replaces it.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->handle() &&
            native->nativeResourceForWindow("surface", window) == press->surface)
            return WaylandPress{window, press->serial, watch.seat()};
    return std::nullopt;
}

} // namespace rastly::desktop
