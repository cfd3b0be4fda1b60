#include "picture_file.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace rastly::platform {

QString writePictureFile(const Surface &surface, const QString &path)
{
    // The surface's pixels are 0xFFRRGGBB, which is what this format reads, without a copy.
    const QImage image(reinterpret_cast<const uchar *>(surface.scanLine(0)), surface.width(), surface.height(),
                       surface.bytesPerLine(), QImage::Format_RGB32);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    // A failure leaves the temporary file to the QSaveFile, which removes it.
    if (!writer.write(image))
        return file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace rastly::platform
