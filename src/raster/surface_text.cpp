/*
 * Draws text either straight into a surface's pixels or later, from a kept list, through a painter
 * the caller supplies. Both ways end in paintText, so glyphs are positioned alike, and both mark
 * the text's cell as changed on the surface. SharpTexts::place only measures and records; glyphs
 * appear when paint runs.
 */
#include "surface_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace rastly::raster {

QFont namedFont(const QString &family, int points, int logicalDpi, QFont::Weight weight)
{
    QFont font(family);
    // A point is 1/72 inch: 10 points at 96 DPI give 13.33, hence 13 pixels.
    font.setPixelSize(int(std::lround(points * logicalDpi / 72.0)));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int textWidth(const QString &text, const QFont &font) { return QFontMetrics(font).horizontalAdvance(text); }

namespace {

// The text with the top of its cell at topLeft; returns the cell.
Rect paintText(QPainter &painter, Point topLeft, const QString &text, const QFont &font, Colour colour)
{
    painter.setFont(font);
    painter.setPen(QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    const QFontMetrics metrics(font);
    // QPainter places text by its baseline, so the ascent is added to the cell's top.
    painter.drawText(QPoint(topLeft.x, topLeft.y + metrics.ascent()), text);
    return Rect::fromSize(topLeft.x, topLeft.y, metrics.horizontalAdvance(text), metrics.height());
}

} // namespace

void drawText(Surface &surface, Point topLeft, const QString &text, const QFont &font, Colour colour)
{
    // Wraps the surface's own pixels without copying them, so the painter writes straight into the
    // surface.
    QImage image(reinterpret_cast<uchar *>(surface.bits()), surface.width(), surface.height(), surface.bytesPerLine(),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    surface.markChanged(paintText(painter, topLeft, text, font, colour));
}

void SharpTexts::place(Surface &under, Point topLeft, const QString &text, const QFont &font, Colour colour)
{
    const QFontMetrics metrics(font);
    // Marked before the search, because a mere recolouring returns early and needs repainting too.
    under.markChanged(Rect::fromSize(topLeft.x, topLeft.y, metrics.horizontalAdvance(text), metrics.height()));
    for (Placed &placed : m_texts)
        if (placed.topLeft == topLeft && placed.text == text) {
            placed.colour = colour;
            return;
        }
    m_texts.push_back({topLeft, text, font, colour});
}

void SharpTexts::paint(QPainter &painter) const
{
    for (const Placed &placed : m_texts)
        paintText(painter, placed.topLeft, placed.text, placed.font, placed.colour);
}

} // namespace rastly::raster
