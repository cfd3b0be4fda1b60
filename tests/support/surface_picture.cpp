/*
 * Converts surfaces to rows of letters and back through one shared table, so both directions agree
 * on the eight colours it holds.
 */
#include "surface_picture.h"

#include <utility>

namespace rastly::testing {

namespace {

using raster::Colour;
using raster::rgb;

const std::pair<char, Colour> Letters[] = {
    {'.', rgb(0, 0, 0)},   {'W', rgb(255, 255, 255)}, {'R', rgb(255, 0, 0)},   {'G', rgb(0, 255, 0)},
    {'B', rgb(0, 0, 255)}, {'C', rgb(0, 255, 255)},   {'M', rgb(255, 0, 255)}, {'Y', rgb(255, 255, 0)},
};

} // namespace

std::vector<std::string> pictureOf(const raster::Surface &surface)
{
    std::vector<std::string> rows;
    for (int y = 0; y < surface.height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.width(); ++x) {
            // Stays '?' when no table colour equals the pixel exactly; near shades are not
            // rounded.
            char letter = '?';
            for (const auto &[l, c] : Letters)
                if (c == surface.pixel(x, y))
                    letter = l;
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

raster::Surface surfaceOf(const std::vector<std::string> &picture)
{
    // The first row sets the width, so later rows must be at least as long; an empty picture
    // throws here. A letter outside the table, '?' included, sets no pixel.
    raster::Surface surface(int(picture.at(0).size()), int(picture.size()));
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            for (const auto &[l, c] : Letters)
                if (l == picture[y][x])
                    surface.setPixel({float(x), float(y)}, c);
    surface.takeChangedRect();
    return surface;
}

} // namespace rastly::testing
