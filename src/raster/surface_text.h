#pragma once

#include "surface.h"

#include <QFont>
#include <QString>

#include <vector>

class QPainter;

namespace rastly::raster {

// A font by family and size in points for a screen of the given logical DPI: the pixel size is
// the point size scaled to the DPI and rounded, and glyphs are drawn without smoothing, so
// text pixels are either the text colour or untouched.
QFont namedFont(const QString &family, int points, int logicalDpi, QFont::Weight weight = QFont::Normal);

int textWidth(const QString &text, const QFont &font);

// Draws the glyphs of text in the colour with the top of the text cell at topLeft; the
// background stays as it was.
void drawText(Surface &surface, Point topLeft, const QString &text, const QFont &font, Colour colour);

// Texts kept beside a surface of logical pixels and painted over it at the device's resolution:
// where the surface is shown enlarged (a device pixel ratio above 1), text drawn into it would be
// pixel-doubled. A text placed again at its place takes the new colour.
class SharpTexts {
public:
    // Also marks the text's cell changed on the surface, so that presenting its changes repaints it.
    void place(Surface &under, Point topLeft, const QString &text, const QFont &font, Colour colour);
    // In the painter's logical pixels, as drawText would have drawn them on the surface.
    void paint(QPainter &painter) const;

private:
    struct Placed {
        Point topLeft;
        QString text;
        QFont font;
        Colour colour;
    };
    std::vector<Placed> m_texts;
};

} // namespace rastly::raster
