/*
 * Keeps a window's picture in an X11SharedImage, puts changed areas of it into the window and
 * tells the window manager when the picture it waits for is there. surfaceOf gives the memory to
 * draw in, present copies the drawn area to the window, and the native event filter notices
 * unmapping and sync requests in between. m_shown decides whether a sync request is answered at
 * once or at the next present. targetWindow has to succeed before a put, since it makes the GC and
 * reads the depth for the window's current id.
 */
#include "x11_frame.h"

#include "x11_connection.h"

#include <QCoreApplication>
#include <QWindow>

#include <xcb/sync.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace rastly::desktop {

namespace {

// The pixel format the image is in: 32-bit pixels whose low 24 bits are the colour.
constexpr std::uint8_t ImageDepth = 24;

std::array<xcb_atom_t, 3> internAtoms(xcb_connection_t *connection, const std::array<const char *, 3> &names)
{
    // The requests go out together before the first reply is read, so the three names cost about
    // one round trip instead of three.
    std::array<xcb_intern_atom_cookie_t, 3> asked{};
    for (std::size_t i = 0; i < names.size(); ++i)
        asked[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, 3> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, asked[i], nullptr);
        // A failed request leaves atom 0, which is no valid atom.
        atoms[i] = reply ? reply->atom : 0;
        std::free(reply);
    }
    return atoms;
}

} // namespace

std::unique_ptr<X11Frame> X11Frame::forWindow(QWindow &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return nullptr;
    // The constructor is private, so std::make_unique cannot reach it. If the depth does not fit,
    // deleting the frame also takes its event filter out again.
    std::unique_ptr<X11Frame> frame(new X11Frame(window, connection));
    if (!frame->targetWindow())
        return nullptr;
    return frame;
}

X11Frame::X11Frame(QWindow &window, xcb_connection_t *connection) : m_window(window), m_connection(connection)
{
    const auto atoms =
        internAtoms(connection, {"WM_PROTOCOLS", "_NET_WM_SYNC_REQUEST", "_NET_WM_SYNC_REQUEST_COUNTER"});
    m_protocols = atoms[0];
    m_syncRequest = atoms[1];
    m_counterProperty = atoms[2];
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Frame::~X11Frame()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (m_gc)
        xcb_free_gc(m_connection, m_gc);
    m_image.reset();
    xcb_flush(m_connection);
}

bool X11Frame::targetWindow()
{
    const auto window = xcb_window_t(m_window.winId());
    // The answer for a known id is remembered, a refusal too, so the round trips below are made
    // only when the id changes.
    if (window == m_target)
        return m_depth == ImageDepth;
    if (m_gc)
        xcb_free_gc(m_connection, m_gc);
    // Zeroed because the depth check below can return before a new GC exists, and the destructor
    // would free the old one again.
    m_gc = 0;
    m_target = window;
    m_shown = false;
    // A request still open was meant for the old window and must not move the new one's counter.
    m_syncValue.reset();
    m_counter = 0;
    xcb_get_property_reply_t *counter = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_counterProperty, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    // The property counts only as a single 32-bit value. Otherwise m_counter stays 0 and
    // answerSyncRequest does nothing.
    if (counter && xcb_get_property_value_length(counter) == 4)
        m_counter = *static_cast<const std::uint32_t *>(xcb_get_property_value(counter));
    std::free(counter);
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    m_depth = geometry ? geometry->depth : 0;
    std::free(geometry);
    if (m_depth != ImageDepth)
        return false;
    m_gc = xcb_generate_id(m_connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(m_connection, m_gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return true;
}

std::optional<raster::Surface> X11Frame::surfaceOf(QSize devicePixels)
{
    raster::Surface *current = m_image ? &m_image->surface() : nullptr;
    if (!current || current->width() != devicePixels.width() || current->height() != devicePixels.height())
        m_image = std::make_unique<X11SharedImage>(m_connection, devicePixels.width(), devicePixels.height());
    // The caller may now change the pixels, so a sync request that arrives before the next present
    // has to wait for it.
    m_shown = false;
    return raster::Surface::over(m_image->surface().bits(), devicePixels.width(), devicePixels.height(),
                                 m_image->surface().bytesPerLine());
}

std::optional<raster::Surface> X11Frame::present(const QRegion &area, const raster::Rect &)
{
    if (!m_image || !targetWindow())
        return std::nullopt;
    // Both rectangle types count their last row and column as inside, so the edges pass over
    // unchanged: 10 pixels from 0 end at 9.
    for (const QRect &r : area)
        m_image->put(m_target, m_gc, m_depth, {r.left(), r.top(), r.right(), r.bottom()});
    m_shown = true;
    // The server handles a connection's requests in order, so the counter changes after the puts
    // above. One flush sends them together.
    answerSyncRequest();
    xcb_flush(m_connection);
    return std::nullopt;
}

void X11Frame::answerSyncRequest()
{
    if (!m_syncValue || !m_counter)
        return;
    // The counter takes a signed high half and an unsigned low half: 4294967301 is sent as 1 and
    // 5.
    const xcb_sync_int64_t value{std::int32_t(*m_syncValue >> 32), std::uint32_t(*m_syncValue)};
    xcb_sync_set_counter(m_connection, m_counter, value);
    m_syncValue.reset();
}

bool X11Frame::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_image)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client, as a window manager's messages are; without
    // the mask they would match no case.
    switch (event->response_type & ~0x80) {
    case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == m_target)
            m_shown = false;
        break;
    case XCB_CLIENT_MESSAGE: {
        // The window manager is to change the window and waits for its picture after it: the
        // picture of a window in view is there already (a change that loses it exposes the
        // window, and the whole picture is put again), else it is answered at the next put.
        const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (message->window != m_target || message->type != m_protocols || message->format != 32 ||
            message->data.data32[0] != m_syncRequest)
            break;
        // The low half comes first: data 5 and 1 make 4294967301. A newer request replaces one not
        // yet answered.
        m_syncValue = std::uint64_t(message->data.data32[2]) | (std::uint64_t(message->data.data32[3]) << 32);
        if (m_shown) {
            answerSyncRequest();
            xcb_flush(m_connection);
        }
        break;
    }
    }
    // Events are only watched, so Qt still handles each of them.
    return false;
}

} // namespace rastly::desktop
