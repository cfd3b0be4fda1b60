#pragma once

#include "raster/surface.h"

#include <QRegion>
#include <QSize>

#include <memory>
#include <optional>

class QWindow;

namespace rastly::desktop {

// The picture of a window kept in one frame of the program's own that it draws into and hands
// to the window system itself, Qt painting nothing of that window: on X11 a shared-memory image
// put into the window, on Wayland buffers attached to its surface.
class HandedFrame {
public:
    virtual ~HandedFrame() = default;

    // A surface over the pixels to draw into, made anew at the size if they are not of it;
    // nothing where they cannot be made.
    virtual std::optional<raster::Surface> surfaceOf(QSize devicePixels) = 0;
    // Hands the area of the picture to the window system, in device pixels; written is
    // everything drawn since the last call, presented or not. The surface to draw into from now
    // on where that is other pixels, brought up to date.
    virtual std::optional<raster::Surface> present(const QRegion &area, const raster::Rect &written) = 0;
};

// The window system's frame for the window, which exists (winId()); nothing on a platform
// without one (Qt's offscreen platform), where Qt presents a frame of the program's own.
std::unique_ptr<HandedFrame> handedFrameFor(QWindow &window);

} // namespace rastly::desktop
