#pragma once

#include "surface.h"

#include <QFont>
#include <QString>

namespace rastly::platform {

// A font by family and size in points for a screen of the given logical DPI: the pixel size is
// the point size scaled to the DPI and rounded, and glyphs are drawn without smoothing, so
// text pixels are either the text colour or untouched.
QFont namedFont(const QString &family, int points, int logicalDpi, QFont::Weight weight = QFont::Normal);

int textWidth(const QString &text, const QFont &font);

// Draws the glyphs of text in the colour with the top of the text cell at topLeft; the
// background stays as it was.
void drawText(Surface &surface, Point topLeft, const QString &text, const QFont &font, Colour colour);

} // namespace rastly::platform
