#pragma once

#include "raster/surface.h"

#include <QObject>
#include <QRegion>
#include <QSize>

#include <memory>
#include <optional>

class QWindow;

namespace rastly::desktop {

class WaylandFrameBuffers;

// The picture of a window as a Wayland client hands it to the compositor: shared-memory buffers
// of the program's own, attached to the window's surface and drawn into directly, so that the
// picture is the one frame the program keeps (Qt paints nothing into that window). A compositor
// that copies a buffer as it takes it releases it at once, and the next changes are drawn into
// the same one; one that reads it in place holds it until the next is shown, and only then is a
// second buffer made: the changes go on in the buffer the compositor does not hold, brought up
// to date first with what was drawn into the other.
class WaylandFrame {
public:
    // Nothing where the program is not a Wayland client or the compositor offers no shared memory.
    static std::unique_ptr<WaylandFrame> forWindow(QWindow &window);
    ~WaylandFrame();
    WaylandFrame(const WaylandFrame &) = delete;
    WaylandFrame &operator=(const WaylandFrame &) = delete;

    // A surface over the buffer to draw into, made anew at the size if it is not of it; nothing
    // where the buffer cannot be made.
    std::optional<raster::Surface> surfaceOf(QSize devicePixels);
    // Hands the area of the picture to the compositor, in device pixels; written is everything
    // drawn into the buffer since the last call, presented or not. Nothing is handed over while
    // the window is not exposed: its next exposure asks for the whole picture. The surface of
    // the other buffer, brought up to date, when the compositor holds this one.
    std::optional<raster::Surface> present(const QRegion &area, const raster::Rect &written);
    // How many buffers of the picture's size there are now: for the tests.
    int bufferCount() const;

private:
    explicit WaylandFrame(QWindow &window, std::unique_ptr<WaylandFrameBuffers> buffers);

    QWindow &m_window;
    std::unique_ptr<WaylandFrameBuffers> m_buffers;
    QObject m_receiver; // of the window's signals, for as long as the frame lives
};

} // namespace rastly::desktop
