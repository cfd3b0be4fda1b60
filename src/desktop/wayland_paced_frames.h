#pragma once

#include "paced_frames.h"

namespace rastly::desktop {

// Frames through a Wayland compositor: the band is a subsurface of the window with buffers of
// its own, a new frame committed at each frame callback, and the compositor's presentation
// feedback (wp_presentation) reporting when each one was shown.
std::unique_ptr<PacedFrames> startWaylandPacedFrames(QWidget &window, const raster::Rect &band,
                                                     const raster::Surface &picture, PacedFrames::DrawFrame draw,
                                                     PacedFrames::NoTimes noTimes);

} // namespace rastly::desktop
