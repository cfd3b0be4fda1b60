#pragma once

#include "patterns/pattern_description.h"

namespace rastly::patterns {

// The refresh test at W x H. Rows are at y(k) = floor(k * H / 32); its band is the columns
// from W / 4 to 3W / 4 (exclusive) and the rows from y(4) to y(28).
//  - A readout of five lines from y(4), each 10r high (r = 2 * max(1, floor(H / 480))): its
//    label from W / 8 in grey 160, its value in pixel digits of scale r from W / 2, in white:
//    the measured rate and the mode's (Hz, to 0.01), the frames shown and missed, and the
//    worst gap (ms, to 0.01). A value not known yet is left blank.
//  - A row of N cells from y(12) to y(14) across the band, N the measured rate (the mode's until
//    there is one) rounded: cell i from W / 4 + floor(i * (W / 2) / N), grey 48 with a black
//    last column where cells are 3 pixels wide or more; the cell of the frame's refresh
//    modulo N is white.
//  - A field from y(16) to y(28) across the band: magenta on even refreshes, green on odd ones,
//    which average to a grey when every refresh shows its frame.
// Everything else is black.
raster::Rect refreshBand(int width, int height);
// The picture before its first frame: the labels, the blank values, the cells unlit and the
// field magenta.
void renderRefresh(raster::Surface &surface);
void drawRefreshFrame(raster::Surface &pixels, const raster::Rect &band, int width, int height,
                      const FrameInput &input);
// The line below the band that says there is nothing to measure.
void drawRefreshWithoutFeedback(raster::Surface &surface);

} // namespace rastly::patterns
