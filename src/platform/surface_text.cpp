/*
 * Measures text and paints it straight into a surface's own pixels, using fonts sized for a given
 * resolution.
 */
#include "surface_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace rastly::platform {

QFont namedFont(const QString &family, int points, int logicalDpi, QFont::Weight weight)
{
    QFont font(family);
    // A point is 1/72 inch: 12 points at 96 dpi give 16 pixels.
    font.setPixelSize(int(std::lround(points * logicalDpi / 72.0)));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int textWidth(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

void drawText(Surface &surface, Point topLeft, const QString &text, const QFont &font, Colour colour)
{
    // The image wraps the surface's memory without copying, so the surface must outlive it and has
    // to be told separately what changed.
    QImage image(reinterpret_cast<uchar *>(surface.bits()), surface.width(), surface.height(),
                 surface.bytesPerLine(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    const QFontMetrics metrics(font);
    // Qt places text by its baseline, so the ascent is added to the top.
    painter.drawText(QPoint(topLeft.x, topLeft.y + metrics.ascent()), text);
    surface.markChanged(Rect::fromSize(topLeft.x, topLeft.y, metrics.horizontalAdvance(text), metrics.height()));
}

} // namespace rastly::platform
