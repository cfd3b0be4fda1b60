#include "crosshair.h"

#include <cmath>
#include <cstdlib>

namespace rastly::display {

namespace {

// The readout's number formats: whole numbers, rounded, halves away from zero.
QString whole(double v) { return QString::number(std::llround(v)); }
QString percent(double fraction) { return whole(fraction * 100) + QLatin1Char('%'); }

// The span from one line to its mirror, both included, and its share of the half size.
QString axisLine(const char *name, double at, int size)
{
    const int half = size / 2;
    const double distance = std::abs(at - half);
    const double span = at < half ? distance * 2 : distance * 2 + 2;
    return QString::fromLatin1(name) + whole(span) + QLatin1Char(':') + percent(distance / half);
}

} // namespace

QString crosshairReadoutText(double x, double y, int w, int h, bool withPoint)
{
    QString text;
    // The point as the single-precision value it is, without trailing digits of the double.
    auto plain = [](double v) { return QString::number(double(float(v + 1)), 'g', 7); };
    if (withPoint)
        text = QStringLiteral("M=") + plain(x) + QLatin1Char(':') + plain(y) + QLatin1Char('\n');
    return text + axisLine("X=", x, w) + QLatin1Char('\n') + axisLine("Y=", y, h);
}

QSize crosshairReadoutSize(const QFontMetrics &metrics, int w, int h)
{
    // As the label lays its text out: the font's own line spacing, which some fonts make less
    // than a line's height.
    const QString longest = QStringLiteral("M=%1:%2\nX=%1:100%\nY=%2:100%").arg(w).arg(h);
    return metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignBottom, longest).size() + QSize(4, 2);
}

QPoint crosshairReadoutPosition(double x, double y, int w, int h, QSize readout)
{
    const double left = x < w / 2 ? w - x - readout.width() - 3 : x - readout.width() - 2;
    const double top = y < h / 2 ? h - y - readout.height() - 1 : y - readout.height();
    return QPoint(int(std::floor(left + 0.5)), int(std::floor(top + 0.5)));
}

std::pair<float, float> symmetricCrosshairPoint(int x, int y, int w, int h)
{
    if (x + 1 > w / 2)
        x = std::abs(x + 1 - w);
    if (y + 1 > h / 2)
        y = std::abs(y + 1 - h);
    const int px = int(std::nearbyint(std::abs(2.0 * x - w) / w * 100));
    const int py = int(std::nearbyint(std::abs(2.0 * y - h) / h * 100));
    const int p = std::max(px, py);
    return {float((w - (w * p / 100)) / 2), float((h - (h * p / 100)) / 2)};
}

QString readoutAfterDrag(const QString &readout)
{
    if (!readout.startsWith(QLatin1Char('M')))
        return readout;
    return readout.mid(readout.indexOf(QLatin1Char('\n')));
}

} // namespace rastly::display
