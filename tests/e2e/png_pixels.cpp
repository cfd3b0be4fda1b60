/*
 * Loads a screenshot with Qt and repacks it pixel by pixel, since QRgb holds red in the higher
 * byte and raster::Colour in the lowest.
 */
#include "png_pixels.h"

#include <QImage>
#include <QString>

namespace rastly::e2e {

std::vector<raster::Colour> pngPixels(const std::string &file, int width, int height)
{
    const QImage image = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    std::vector<raster::Colour> pixels;
    // An unreadable file gives a null image of size 0x0, which fails here too.
    if (image.width() != width || image.height() != height)
        return pixels;
    pixels.reserve(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            pixels.push_back(raster::rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
    }
    return pixels;
}

} // namespace rastly::e2e
