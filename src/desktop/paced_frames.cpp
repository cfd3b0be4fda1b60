/*
 * Clips the band to the picture, then hands it to the starter for the window system in use, whose
 * result goes straight back to the caller.
 */
#include "paced_frames.h"

#include "wayland_paced_frames.h"
#include "window_system.h"
#include "x11_paced_frames.h"

namespace rastly::desktop {

std::unique_ptr<PacedFrames> PacedFrames::start(QWidget &window, const raster::Rect &band,
                                                const raster::Surface &picture, DrawFrame draw, NoTimes noTimes)
{
    // A band from 90 to 110 over a picture 100 wide keeps 90 to 100.
    const raster::Rect inside = band.intersected(picture.bounds());
    if (inside.isEmpty())
        return nullptr;
    // An X server's Present completes every frame it is given.
    return onWayland() ? startWaylandPacedFrames(window, inside, picture, std::move(draw), std::move(noTimes))
                       : startX11PacedFrames(window, inside, picture, std::move(draw));
}

} // namespace rastly::desktop
