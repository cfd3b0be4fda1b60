#include "window_manager_hints.h"

#include "wayland_registry.h"
#include "window_system.h"
#include "x11_connection.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace rastly::desktop {

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The root window of the window's X screen.
xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A property of 32-bit values, empty when the window has none.
std::vector<std::uint32_t> property32(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// The Motif window manager hints (flags, functions, decorations, input mode, status).
enum : std::uint32_t {
    HintsFunctions = 1,
    HintsDecorations = 2,
    FunctionMove = 4,
    FunctionClose = 32,
    DecorationBorder = 2,
    DecorationTitle = 8,
};

void setMotifHints(QWidget &window, std::uint32_t functions, std::uint32_t decorations)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t hints = atom(connection, "_MOTIF_WM_HINTS");
    const std::uint32_t values[5] = {HintsFunctions | HintsDecorations, functions, decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), hints, hints, 32, 5, values);
    xcb_flush(connection);
}

// The running window manager's name as it gives it (EWMH _NET_SUPPORTING_WM_CHECK's window's
// _NET_WM_NAME); empty without a window manager.
std::string windowManagerName(xcb_connection_t *connection, xcb_window_t root)
{
    const std::vector<std::uint32_t> check =
        property32(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.empty())
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, check[0], atom(connection, "_NET_WM_NAME"),
                                                atom(connection, "UTF8_STRING"), 0, 64),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 8)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

// Whether the running window manager says it supports the EWMH hint or state (_NET_SUPPORTED);
// false without a window manager.
bool windowManagerSupports(xcb_connection_t *connection, xcb_window_t root, const char *hint)
{
    const std::vector<std::uint32_t> supported =
        property32(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atom(connection, hint)) != supported.end();
}

// Adds EWMH states to a window that is not on the screen yet, beside those it holds already.
void addStatesBeforeMapping(QWidget &window, std::initializer_list<const char *> names)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const xcb_window_t id = xcb_window_t(window.winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    std::vector<std::uint32_t> atoms = property32(connection, id, state, XCB_ATOM_ATOM);
    for (const char *name : names)
        if (const xcb_atom_t added = atom(connection, name);
            std::find(atoms.begin(), atoms.end(), added) == atoms.end())
            atoms.push_back(added);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, std::uint32_t(atoms.size()),
                        atoms.data());
    xcb_flush(connection);
}

} // namespace

void requestTitleBarWithoutSizeButtons(QWidget &window)
{
    setMotifHints(window, FunctionMove | FunctionClose, DecorationBorder | DecorationTitle);
}

void requestBorderWithoutTitle(QWidget &window) { setMotifHints(window, FunctionMove, DecorationBorder); }

void keepOutOfTaskList(QWidget &window)
{
    addStatesBeforeMapping(window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
}

void makeTransientFor(QWidget &window, QWidget &parent)
{
    // Qt names the parent to the window system (WM_TRANSIENT_FOR, xdg-shell's parent) at each
    // showing of a dialog type of window.
    window.windowHandle()->setTransientParent(parent.windowHandle());
}

bool windowManagerKeepsFullScreen(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    return windowManagerSupports(connection, rootOf(connection, xcb_window_t(window.winId())),
                                 "_NET_WM_STATE_FULLSCREEN");
}

void endLaunchFeedback(QWidget &window, const QString &startupId)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || startupId.isEmpty())
        return;
    // The value quoted, with its quotes and backslashes escaped; the message ends with a nul.
    QByteArray id = startupId.toUtf8();
    id.replace('\\', "\\\\").replace('"', "\\\"");
    QByteArray message = "remove: ID=\"" + id + '"';
    message.append('\0');
    // In pieces of 20 bytes, the first of the type ..._BEGIN, all to the root window.
    const xcb_window_t from = xcb_window_t(window.winId()), root = rootOf(connection, from);
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN"), more = atom(connection, "_NET_STARTUP_INFO");
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t piece{};
        piece.response_type = XCB_CLIENT_MESSAGE;
        piece.format = 8;
        piece.window = from;
        piece.type = at == 0 ? begin : more;
        std::memcpy(piece.data.data8, message.constData() + at,
                    std::size_t(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&piece));
    }
    xcb_flush(connection);
}

bool framedByWindowSystem(QWidget &window)
{
    if (compositorManagesWindows())
        return true;
    xcb_connection_t *connection = x11Connection();
    return connection && !property32(connection, rootOf(connection, xcb_window_t(window.winId())),
                                     atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)
                              .empty();
}

bool windowManagerNumbersEqualTitles(QWidget &window)
{
    // KWin on Wayland is told by its Plasma shell protocol, which no other compositor offers.
    if (onWayland())
        return waylandCompositorOffers("org_kde_plasma_shell");
    xcb_connection_t *connection = x11Connection();
    return connection && windowManagerName(connection, rootOf(connection, xcb_window_t(window.winId()))) == "KWin";
}

bool keptAsIcon(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_atom_t state = atom(connection, "WM_STATE");
    const std::vector<std::uint32_t> values = property32(connection, xcb_window_t(window.winId()), state, state);
    // ICCCM 4.1.3.1: the first value is the state, 3 the iconic one.
    return !values.empty() && values[0] == 3;
}

std::optional<QPoint> innerPlaceOnScreen(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const xcb_window_t id = xcb_window_t(window.winId());
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, rootOf(connection, id), 0, 0), nullptr),
        &std::free);
    if (!reply)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    return QPoint(qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio));
}

void moveInnerAreaTo(QWidget &window, QPoint innerTopLeft)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    // EWMH _NET_MOVERESIZE_WINDOW: static gravity (10), so that the point is the inner area's,
    // whatever gravity the window's hints give; x and y given (bits 8 and 9); from a program
    // (source 1, bit 12).
    const qreal ratio = window.devicePixelRatioF();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = atom(connection, "_NET_MOVERESIZE_WINDOW");
    message.data.data32[0] = 10 | 1 << 8 | 1 << 9 | 1 << 12;
    message.data.data32[1] = std::uint32_t(qRound(innerTopLeft.x() * ratio));
    message.data.data32[2] = std::uint32_t(qRound(innerTopLeft.y() * ratio));
    xcb_send_event(connection, 0, rootOf(connection, message.window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

QMargins frameMarginsBeforeShowing(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return {};
    const xcb_window_t id = xcb_window_t(window.winId()), root = rootOf(connection, id);
    if (!windowManagerSupports(connection, root, "_NET_REQUEST_FRAME_EXTENTS"))
        return {};
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");

    // EWMH: the window manager sets _NET_FRAME_EXTENTS on the window in answer, soon.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    for (;;) {
        const std::vector<std::uint32_t> e = property32(connection, id, extents, XCB_ATOM_CARDINAL);
        if (e.size() == 4) {
            // Left, right, top, bottom, in device pixels.
            const qreal ratio = window.devicePixelRatioF();
            return QMargins(qRound(e[0] / ratio), qRound(e[2] / ratio), qRound(e[1] / ratio), qRound(e[3] / ratio));
        }
        if (std::chrono::steady_clock::now() > until)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace rastly::desktop
