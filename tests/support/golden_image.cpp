/*
 * Turns a surface into a QImage, then either stores it as the reference or compares it with the
 * stored one. The update mode returns before the reference is read. Otherwise a missing reference
 * or a different size fails early, and only then are pixels compared. Result images are written
 * only when pixels differ.
 */
#include "golden_image.h"

#include <QDir>
#include <QImage>

#include <sstream>

namespace rastly::testing {

namespace {

QImage imageOf(const raster::Surface &surface)
{
    QImage image(surface.width(), surface.height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const raster::Colour c = surface.pixel(x, y);
            image.setPixel(x, y, qRgb(raster::redOf(c), raster::greenOf(c), raster::blueOf(c)));
        }
    return image;
}

} // namespace

::testing::AssertionResult matchesGolden(const raster::Surface &surface, const std::string &name)
{
    const QString path = QStringLiteral(RASTLY_GOLDEN_DIR "/%1.png").arg(QString::fromStdString(name));
    const QImage actual = imageOf(surface);
    // An unset or non-numeric variable reads as 0, which selects the comparison.
    if (qEnvironmentVariableIntValue("RASTLY_UPDATE_GOLDEN") == 1) {
        actual.save(path);
        return ::testing::AssertionSuccess() << "written " << path.toStdString();
    }
    QImage golden(path);
    if (golden.isNull())
        return ::testing::AssertionFailure()
               << "no golden image " << path.toStdString() << " (RASTLY_UPDATE_GOLDEN=1 writes it)";
    // A PNG may load in another format, such as indexed or with alpha. In RGB32 both images report
    // opaque pixels, so whole QRgb values can be compared.
    golden = golden.convertToFormat(QImage::Format_RGB32);
    // The loops below use the actual image's bounds to read both images, so the sizes must agree
    // first.
    if (golden.size() != actual.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", golden "
                                             << golden.width() << "x" << golden.height();
    std::ostringstream differences;
    int count = 0;
    QImage diff(actual.size(), QImage::Format_RGB32);
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), g = golden.pixel(x, y);
            // Matching pixels become grey at a third of their brightness, at most 85, so the red
            // ones stand out.
            diff.setPixel(x, y, a == g ? qRgb(qGray(a) / 3, qGray(a) / 3, qGray(a) / 3) : qRgb(255, 0, 0));
            // The order of the tests matters: count rises only for differing pixels, and goes on
            // rising after the five that are listed.
            if (a != g && count++ < 5)
                differences << " (" << x << ", " << y << ") is " << std::hex << (a & 0xFFFFFF) << " not "
                            << (g & 0xFFFFFF) << std::dec << ";";
        }
    if (count == 0)
        return ::testing::AssertionSuccess();
    // QImage::save does not create directories.
    QDir().mkpath(QStringLiteral("golden-diff"));
    actual.save(QStringLiteral("golden-diff/%1.png").arg(QString::fromStdString(name)));
    diff.save(QStringLiteral("golden-diff/%1-diff.png").arg(QString::fromStdString(name)));
    return ::testing::AssertionFailure() << count << " pixels differ from " << name << ":" << differences.str()
                                         << " see golden-diff/" << name << "-diff.png";
}

} // namespace rastly::testing
