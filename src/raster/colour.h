#pragma once

#include <cstdint>

namespace rastly::raster {

// A colour as the program writes it: 0x00BBGGRR, red in the lowest byte.
using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) { return Colour(r & 0xFF) | Colour(g & 0xFF) << 8 | Colour(b & 0xFF) << 16; }

constexpr int redOf(Colour c) { return int(c & 0xFF); }
constexpr int greenOf(Colour c) { return int(c >> 8 & 0xFF); }
constexpr int blueOf(Colour c) { return int(c >> 16 & 0xFF); }

constexpr Colour Black = 0x00000000;
constexpr Colour White = 0x00FFFFFF;

} // namespace rastly::raster
