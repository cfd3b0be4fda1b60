#pragma once

#include "surface.h"

#include <string_view>

namespace rastly::raster {

// Labels of digits and points from a 5x7 table of our own, each table pixel an s x s block of
// device pixels: they are the same pixels on every machine, whatever fonts it has. Glyphs are
// one block apart; a digit is 5 blocks wide, a point 1. Other characters are skipped.
int pixelDigitsWidth(std::string_view text, int scale);
constexpr int pixelDigitsHeight(int scale) { return 7 * scale; }
void drawPixelDigits(Surface &surface, Point topLeft, std::string_view text, int scale, Colour colour);

} // namespace rastly::raster
