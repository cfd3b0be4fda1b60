/*
 * Animates a band of a window with frames timed by the X server's Present events instead of a
 * timer. startX11PacedFrames checks the connection and the extension, then builds an object whose
 * constructor presents the first frame. From there each completion event records the refresh in
 * m_pacing and presents the next frame, and idle events give pixmaps back. Frames are drawn in one
 * shared image and copied to one of two pixmaps, so drawing does not touch a pixmap the server
 * still uses.
 */
#include "x11_paced_frames.h"

#include "x11_connection.h"
#include "x11_shared_image.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <xcb/present.h>
#include <xcb/shm.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace rastly::desktop {

namespace {

class X11PacedFrames : public PacedFrames, public QAbstractNativeEventFilter {
public:
    X11PacedFrames(xcb_connection_t *connection, xcb_window_t window, std::uint8_t presentOpcode, std::uint8_t depth,
                   const raster::Rect &band, const raster::Surface &picture, DrawFrame draw)
        : m_connection(connection), m_window(window), m_presentOpcode(presentOpcode), m_depth(depth), m_band(band),
          m_pixels(connection, band.width(), band.height()), m_draw(std::move(draw))
    {
        // The image holds just the band, with its origin at the band's top-left corner, and starts
        // out as the picture's pixels there.
        m_pixels.surface().blockCopy({0, 0}, band.width(), band.height(), picture, {band.left, band.top},
                                     raster::CopyMode::Plain);
        for (Buffer &buffer : m_buffers) {
            buffer.pixmap = xcb_generate_id(connection);
            xcb_create_pixmap(connection, depth, buffer.pixmap, window, std::uint16_t(band.width()),
                              std::uint16_t(band.height()));
        }
        m_gc = xcb_generate_id(connection);
        // A GC fits drawables of the same screen and depth, so the one made for the first pixmap
        // also serves the second.
        xcb_create_gc(connection, m_gc, m_buffers[0].pixmap, 0, nullptr);
        m_events = xcb_generate_id(connection);
        xcb_present_select_input(connection, m_events, window,
                                 XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY | XCB_PRESENT_EVENT_MASK_IDLE_NOTIFY);
        // The filter and the event selection have to be in place before the first present, whose
        // completion starts the chain of frames.
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
        presentNext(0);
    }

    ~X11PacedFrames() override
    {
        // The dispatcher may already be gone when the application is shutting down.
        if (auto *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->removeNativeEventFilter(this);
        xcb_present_select_input(m_connection, m_events, m_window, 0);
        xcb_free_gc(m_connection, m_gc);
        // The server keeps a pixmap it still presents until it is done with it.
        for (const Buffer &buffer : m_buffers)
            xcb_free_pixmap(m_connection, buffer.pixmap);
        xcb_flush(m_connection);
    }

    const timing::FramePacing &pacing() const override { return m_pacing; }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // Present's events arrive as generic events, told apart by the extension's major opcode
        // and then by their own type.
        if ((event->response_type & 0x7F) != XCB_GE_GENERIC)
            return false;
        const auto *generic = static_cast<const xcb_ge_generic_event_t *>(message);
        if (generic->extension != m_presentOpcode)
            return false;
        if (generic->event_type == XCB_PRESENT_EVENT_COMPLETE_NOTIFY) {
            const auto *complete = static_cast<const xcb_present_complete_notify_event_t *>(message);
            if (complete->event == m_events && complete->kind == XCB_PRESENT_COMPLETE_KIND_PIXMAP)
                completed(*complete);
            // Events of this object's selection are consumed, even of a kind it does not use;
            // those of another selection pass on to Qt.
            return complete->event == m_events;
        }
        if (generic->event_type == XCB_PRESENT_EVENT_IDLE_NOTIFY) {
            const auto *idle = static_cast<const xcb_present_idle_notify_event_t *>(message);
            if (idle->event != m_events)
                return false;
            for (Buffer &buffer : m_buffers)
                if (buffer.pixmap == idle->pixmap)
                    buffer.busy = false;
            // A completion found both pixmaps busy, so the frame it asked for is made now, for the
            // refresh chosen then. presentNext clears the flag once it has a pixmap.
            if (m_waitingForIdle)
                presentNext(m_nextTarget);
            return true;
        }
        return false;
    }

private:
    struct Buffer {
        // The busy flag is set when the pixmap is presented and cleared by its idle event, not by
        // the completion: a pixmap can stay in use after it is shown.
        xcb_pixmap_t pixmap = 0;
        bool busy = false;
    };

    void completed(const xcb_present_complete_notify_event_t &complete)
    {
        // Only the latest frame's completion carries the chain on; reacting to another would start
        // a second chain beside it.
        if (complete.serial != m_serial)
            return;
        // A frame the server skipped for a later one never showed.
        if (complete.mode != XCB_PRESENT_COMPLETE_MODE_SKIP)
            m_pacing.add({std::int64_t(complete.ust) * 1000, complete.msc});
        // A skipped frame asks for the next one too, or the animation would stop there. After
        // refresh 1000 the target is 1001.
        presentNext(complete.msc + 1);
    }

    void presentNext(std::uint64_t targetMsc)
    {
        Buffer *free = nullptr;
        for (Buffer &buffer : m_buffers)
            if (!buffer.busy)
                free = &buffer;
        // Kept for the idle event, which carries no refresh number to aim at.
        m_nextTarget = targetMsc;
        m_waitingForIdle = !free;
        if (!free)
            return;
        m_draw(m_pixels.surface(), m_band, m_pacing);
        // The whole band is copied, since the free pixmap may hold an older frame than the last
        // one drawn.
        m_pixels.put(free->pixmap, m_gc, m_depth, m_pixels.surface().bounds());
        free->busy = true;
        // The new serial is what completed compares with. The offsets place the pixmap at the
        // band's corner in the window, and the zeros after the target leave out a repeating
        // refresh pattern.
        xcb_present_pixmap(m_connection, m_window, free->pixmap, ++m_serial, 0, 0, std::int16_t(m_band.left),
                           std::int16_t(m_band.top), 0, 0, 0, XCB_PRESENT_OPTION_NONE, targetMsc, 0, 0, 0, nullptr);
        // Frames are started from event handling, so the requests are sent now instead of waiting
        // in xcb's buffer for a later flush.
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    std::uint8_t m_presentOpcode;
    std::uint8_t m_depth;
    raster::Rect m_band;
    X11SharedImage m_pixels;
    DrawFrame m_draw;
    std::array<Buffer, 2> m_buffers;
    xcb_gcontext_t m_gc = 0;
    std::uint32_t m_events = 0;
    std::uint32_t m_serial = 0;
    std::uint64_t m_nextTarget = 0;
    bool m_waitingForIdle = false;
    timing::FramePacing m_pacing;
};

} // namespace

std::unique_ptr<PacedFrames> startX11PacedFrames(QWidget &window, const raster::Rect &band,
                                                 const raster::Surface &picture, PacedFrames::DrawFrame draw)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return nullptr;
    // This reply belongs to the connection's cache and must not be freed, unlike the geometry
    // reply below.
    const xcb_query_extension_reply_t *present = xcb_get_extension_data(connection, &xcb_present_id);
    if (!present || !present->present)
        return nullptr;
    // The version this client speaks, which the server may want told before the first request.
    std::free(xcb_present_query_version_reply(
        connection, xcb_present_query_version(connection, XCB_PRESENT_MAJOR_VERSION, XCB_PRESENT_MINOR_VERSION),
        nullptr));
    const auto id = xcb_window_t(window.winId());
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!geometry)
        return nullptr;
    // The pixmaps need the window's own depth, for the pixels to be copied between them.
    const std::uint8_t depth = geometry->depth;
    std::free(geometry);
    return std::make_unique<X11PacedFrames>(connection, id, present->major_opcode, depth, band, picture,
                                            std::move(draw));
}

} // namespace rastly::desktop
