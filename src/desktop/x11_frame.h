#pragma once

#include "handed_frame.h"
#include "x11_shared_image.h"

#include <QAbstractNativeEventFilter>

#include <memory>

namespace rastly::desktop {

// The picture of an X11 window in a shared-memory image that is put into the window where it
// changed.
class X11Frame final : public HandedFrame, public QAbstractNativeEventFilter {
public:
    // Nothing where the program is not an X client or the window's depth is not of 32-bit pixels.
    static std::unique_ptr<X11Frame> forWindow(QWindow &window);
    ~X11Frame() override;
    X11Frame(const X11Frame &) = delete;
    X11Frame &operator=(const X11Frame &) = delete;

    std::optional<raster::Surface> surfaceOf(QSize devicePixels) override;
    std::optional<raster::Surface> present(const QRegion &area, const raster::Rect &written) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    X11Frame(QWindow &window, xcb_connection_t *connection);
    // The GC and depth for the window as it is now: Qt makes it anew on another X screen.
    bool targetWindow();
    // Tells the window manager that the picture asked for with its last sync request is there.
    void answerSyncRequest();

    QWindow &m_window;
    xcb_connection_t *m_connection;
    std::unique_ptr<X11SharedImage> m_image;
    xcb_window_t m_target = 0;
    xcb_gcontext_t m_gc = 0;
    std::uint8_t m_depth = 0;
    bool m_shown = false; // the picture has been put since the window was last mapped
    // A window manager that synchronises its frames with the window's (_NET_WM_SYNC_REQUEST)
    // shows nothing new of it until told the picture is there; Qt tells it after its own paints.
    xcb_atom_t m_protocols = 0, m_syncRequest = 0, m_counterProperty = 0;
    std::uint32_t m_counter = 0; // the window's, which Qt made
    std::optional<std::uint64_t> m_syncValue;
};

} // namespace rastly::desktop
