#include "picture_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace rastly::platform {

namespace {

// The surface's pixels are 0xFFRRGGBB, which is what this format reads, without a copy.
QImage imageOver(const Surface &surface)
{
    return QImage(reinterpret_cast<const uchar *>(surface.scanLine(0)), surface.width(), surface.height(),
                  surface.bytesPerLine(), QImage::Format_RGB32);
}

} // namespace

QString writePictureFile(const Surface &surface, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    // A failure leaves the temporary file to the QSaveFile, which removes it.
    if (!writer.write(imageOver(surface)))
        return file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

StandardOutputWrite writePictureToStandardOutput(const Surface &surface)
{
    // As compressors do: binary data on a terminal is of no use and garbles it.
    if (isatty(STDOUT_FILENO))
        return {StandardOutputWrite::Terminal, {}};
    // Made whole first and written by the program, so that a failing write is said once, in
    // the program's words (the PNG library would print its own line for it).
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (QImageWriter writer(&buffer, "png"); !writer.write(imageOver(surface)))
        return {StandardOutputWrite::Failed, writer.errorString()};
    for (qsizetype written = 0; written < png.size();) {
        const ssize_t count = ::write(STDOUT_FILENO, png.constData() + written, size_t(png.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {StandardOutputWrite::Failed, QString::fromLocal8Bit(std::strerror(errno))};
        written += count;
    }
    return {StandardOutputWrite::Written, {}};
}

} // namespace rastly::platform
