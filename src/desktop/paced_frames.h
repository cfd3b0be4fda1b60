#pragma once

#include "raster/geometry.h"
#include "raster/surface.h"
#include "timing/frame_pacing.h"

#include <functional>
#include <memory>

class QWidget;

namespace rastly::desktop {

// A band of a window given a new picture at every refresh of its screen, paced by the window
// system itself: each frame is drawn when the window system has shown the one before, and the
// times it reports the frames shown are what the pacing counts (X11's Present extension, a
// Wayland compositor's frame callbacks and presentation feedback). The rest of the window keeps
// what the program's usual painting puts there.
class PacedFrames {
public:
    // Draws the next frame into the pixels of the band (where it is in the window). They hold
    // the band of the picture the frames started over, or a frame drawn earlier: a frame draws
    // whatever changes between frames.
    using DrawFrame =
        std::function<void(raster::Surface &pixels, const raster::Rect &band, const timing::FramePacing &pacing)>;

    // Called when the window system turns out to report no presentation times after all (a
    // compositor that offers the protocol and never answers it): no more frames come. It may
    // not destroy the frames before it returns.
    using NoTimes = std::function<void()>;

    virtual ~PacedFrames() = default;

    // Starts the frames over the band of the window's picture (device pixels); nothing where
    // the window system reports no presentation times, or the band is empty.
    static std::unique_ptr<PacedFrames> start(QWidget &window, const raster::Rect &band, const raster::Surface &picture,
                                              DrawFrame draw, NoTimes noTimes);

    virtual const timing::FramePacing &pacing() const = 0;
};

} // namespace rastly::desktop
