#pragma once

#include "raster/surface.h"

namespace rastly::patterns {

// The gamma and level test, at W x H. Rows are at y(k) = floor(k * H / 32), and a chart of N
// cells spans the columns from m = floor(W / 32) to W - m, cell i from x(i) = m + floor(i * (W - 2m) / N)
// up to x(i + 1). Labels are pixel digits of scale max(1, floor(H / 480)), centred in their cell
// and row band (halves to the left and up).
//  - Four bands, grey, red, green and blue (band b from y(1 + 6b) to y(5 + 6b), across the chart):
//    lines of 1 pixel, the even rows the full colour and the odd ones black, which average half
//    the light. In each of its nine cells, for gamma 1.8 to 2.6, a solid patch of the level that
//    gives half the light at that gamma, round(255 * 0.5^(1/gamma)), inset by a quarter of the
//    cell on every side; the gamma, "1.8" to "2.6", labelled in the full colour from y(5 + 6b)
//    to y(7 + 6b).
//  - The black level: 25 cells from y(25) to y(27) on the black ground, step i grey i (0 to 24)
//    inset by an eighth of the cell at the sides, labelled in grey 128 from y(27) to y(28).
//  - The white level: a white ground from y(28) to the bottom, with 25 cells from y(29) to
//    y(31), step i grey 231 + i, inset as the black ones, labelled in grey 128 from y(31) to H.
// Everything else is black.
void renderGamma(raster::Surface &surface);

// The level of a solid patch that gives the light of the lines at a gamma.
int halfLightLevel(double gamma);

} // namespace rastly::patterns
