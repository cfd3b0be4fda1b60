#pragma once

#include "paced_frames.h"

namespace rastly::desktop {

// Frames through X11's Present extension: each one is put into a pixmap and presented at the
// refresh after the last one shown; its completion reports the refresh's number and time.
std::unique_ptr<PacedFrames> startX11PacedFrames(QWidget &window, const raster::Rect &band,
                                                 const raster::Surface &picture, PacedFrames::DrawFrame draw);

} // namespace rastly::desktop
