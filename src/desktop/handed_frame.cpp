/*
 * Tries the X11 frame first and the Wayland one only when that gives none.
 */
#include "handed_frame.h"

#include "wayland_frame.h"
#include "x11_frame.h"

namespace rastly::desktop {

std::unique_ptr<HandedFrame> handedFrameFor(QWindow &window)
{
    if (std::unique_ptr<HandedFrame> x11 = X11Frame::forWindow(window))
        return x11;
    // An empty result here goes to the caller unchanged.
    return WaylandFrame::forWindow(window);
}

} // namespace rastly::desktop
