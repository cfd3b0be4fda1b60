/*
 * Draws the two halves of a readout line, which share lineTop() and scale(). Labels are drawn in
 * screen coordinates, while values can be redrawn on a smaller block of pixels by subtracting its
 * origin.
 */
#include "paced_readout.h"

#include "raster/pixel_digits.h"
#include "raster/surface_text.h"

#include <QCoreApplication>
#include <QFontDatabase>

namespace rastly::patterns {

QFont PacedReadout::font() const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(7 * scale());
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PacedReadout::drawLabels(raster::Surface &surface, const char *context, std::span<const char *const> labels) const
{
    const QFont labelFont = font();
    for (std::size_t line = 0; line < labels.size(); ++line)
        raster::drawText(surface, {width / 8, lineTop(int(line))}, QCoreApplication::translate(context, labels[line]),
                         labelFont, raster::rgb(160, 160, 160));
}

void PacedReadout::drawValue(raster::Surface &pixels, raster::Point origin, int line, const std::string &value,
                             int right) const
{
    const int y = lineTop(line) - origin.y, x = width / 2 - origin.x;
    // Clearing up to right first removes digits of a longer earlier value, and an empty value
    // leaves the place blank. Box corners are inclusive, hence the - 1.
    pixels.filledBox({float(x), float(y)},
                     {float(right - 1 - origin.x), float(y + raster::pixelDigitsHeight(scale()) - 1)}, raster::Black);
    raster::drawPixelDigits(pixels, {x, y}, value, scale(), raster::White);
}

} // namespace rastly::patterns
