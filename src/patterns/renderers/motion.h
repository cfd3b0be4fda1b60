#pragma once

#include "patterns/pattern_description.h"

namespace rastly::patterns {

// The motion test at W x H. Rows are at y(k) = floor(k * H / 32); bars are b = 8 * max(1,
// floor(H / 480)) pixels wide and the checkerboard's blocks 2b square.
//  - The reference, still: from y(2) to y(8) white bars on black, column x white where
//    x mod 2b < b; from y(8) to y(14) the checkerboard, pixel (x, y) white where
//    floor(x / 2b) + floor((y - y(8)) / 2b) is even.
//  - A readout from y(15): the speed in pixels a frame, and the jumps (refreshes that showed no
//    new frame), in pixel digits of scale 2 * max(1, floor(H / 480)) from W / 2.
//  - The moving copy: the reference's two bands again from y(18) and y(24) to y(30), shifted right
//    by (refresh * speed) mod 4b pixels: column x shows what the reference shows at column
//    x - shift (mod 4b, which repeats both bands).
// Its band is every column of the rows from y(15) to y(30). Everything else is black.
raster::Rect motionBand(int width, int height);
void renderMotion(raster::Surface &surface, int speed);
void drawMotionFrame(raster::Surface &pixels, const raster::Rect &band, int width, int height, int speed,
                     const FrameInput &input);

} // namespace rastly::patterns
