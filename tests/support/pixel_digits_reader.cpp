/*
 * Reads numbers off a picture by redrawing candidate glyphs and comparing them block by block.
 * readPixelNumber takes its text from readPixelDigits, which asks showsGlyph for each candidate at
 * the current place and moves right after a match.
 */
#include "pixel_digits_reader.h"

#include "raster/pixel_digits.h"

#include <string_view>

namespace rastly::testing {

namespace {

// Whether the glyph drawn at scale 1 is what the picture shows at (x, y), sampled at the
// middle of each block.
bool showsGlyph(const std::function<raster::Colour(int, int)> &pixel, int x, int y, int scale, char glyph,
                raster::Colour ink)
{
    const std::string text(1, glyph);
    const int width = raster::pixelDigitsWidth(text, 1);
    raster::Surface drawn(width, 7);
    raster::drawPixelDigits(drawn, {0, 0}, text, 1, raster::White);
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < width; ++column) {
            // Ink and background must both agree, so a glyph with extra ink fails too. At scale 3
            // the sample lies 1 pixel into the block.
            const bool inked = pixel(x + column * scale + scale / 2, y + row * scale + scale / 2) == ink;
            if (inked != (drawn.pixel(column, row) == raster::White))
                return false;
        }
    return true;
}

} // namespace

std::string readPixelDigits(const std::function<raster::Colour(int, int)> &pixel, int x, int y, int scale,
                            raster::Colour ink)
{
    std::string text;
    for (;;) {
        char found = 0;
        for (const char glyph : std::string_view("0123456789.")) {
            if (showsGlyph(pixel, x, y, scale, glyph, ink)) {
                found = glyph;
                break;
            }
        }
        if (!found)
            return text;
        text += found;
        // Glyph widths differ, so the step is the found glyph's own width plus one blank column,
        // times the scale.
        x += (raster::pixelDigitsWidth(std::string(1, found), 1) + 1) * scale;
    }
}

std::optional<double> readPixelNumber(const std::function<raster::Colour(int, int)> &pixel, int x, int y, int scale,
                                      raster::Colour ink)
{
    const std::string text = readPixelDigits(pixel, x, y, scale, ink);
    // A lone point would make stod throw. A second point ends the number: "1.2.3" reads as 1.2.
    if (text.empty() || text.front() == '.')
        return std::nullopt;
    return std::stod(text);
}

} // namespace rastly::testing
