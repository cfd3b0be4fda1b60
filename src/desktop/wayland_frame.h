#pragma once

#include "handed_frame.h"

#include <QObject>

#include <memory>

namespace rastly::desktop {

class WaylandFrameBuffers;

// The picture of a window as a Wayland client hands it to the compositor: shared-memory buffers
// of the program's own, attached to the window's surface and drawn into directly, so that the
// picture is the one frame the program keeps (Qt paints nothing into that window). A compositor
// that copies a buffer as it takes it releases it at once, and the next changes are drawn into
// the same one; one that reads it in place holds it until the next is shown, and only then is a
// second buffer made: the changes go on in the buffer the compositor does not hold, brought up
// to date first with what was drawn into the other.
class WaylandFrame final : public HandedFrame {
public:
    // Nothing where the program is not a Wayland client or the compositor offers no shared memory.
    static std::unique_ptr<WaylandFrame> forWindow(QWindow &window);
    ~WaylandFrame() override;
    WaylandFrame(const WaylandFrame &) = delete;
    WaylandFrame &operator=(const WaylandFrame &) = delete;

    std::optional<raster::Surface> surfaceOf(QSize devicePixels) override;
    // Nothing is handed over while the window is not exposed: its next exposure asks for the
    // whole picture.
    std::optional<raster::Surface> present(const QRegion &area, const raster::Rect &written) override;

private:
    explicit WaylandFrame(QWindow &window, std::unique_ptr<WaylandFrameBuffers> buffers);

    QWindow &m_window;
    std::unique_ptr<WaylandFrameBuffers> m_buffers;
    QObject m_receiver; // of the window's signals, for as long as the frame lives
};

} // namespace rastly::desktop
