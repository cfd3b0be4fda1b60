#include "panel_face.h"

#include "patterns/shared_settings.h"
#include "raster/surface_text.h"
#include "resources/standard_colours.h"

#include <QCoreApplication>

namespace rastly::panel {

namespace {

using raster::PointF;
using resources::standardColour;

enum : int { Black = 0, LightGrey = 7, Grey = 8, Green = 10 };

PointF at(int x, int y) { return {float(x), float(y)}; }

// The lines of the brackets over the strip, from the strip's top-left corner: the "Setup"
// bracket's tick and top (the first two), then the rest of the "Setup" top, its right tick,
// and the "Test" bracket. Their shadows are the same lines one pixel right and down.
struct BracketLine {
    int x1, y1, x2, y2;
};
constexpr BracketLine BracketLines[] = {
    {17, -8, 17, -2},   {17, -9, 67, -9},   {105, -9, 157, -9}, {156, -8, 156, -2},
    {191, -8, 191, -2}, {191, -9, 212, -9}, {240, -9, 262, -9}, {261, -8, 261, -2},
};
constexpr int LinesBeforeLabels = 2;

constexpr const char *ModeCaption = QT_TRANSLATE_NOOP("PanelFace", "Mode:");
constexpr const char *SetupLabel = QT_TRANSLATE_NOOP("PanelFace", "Setup");
constexpr const char *TestLabel = QT_TRANSLATE_NOOP("PanelFace", "Test");

// The bracket labels in the user's language. Each stands in its gap of the bracket line, placed
// for the English word: a translation moves by half the difference of their widths, to keep
// its middle where the English word's is.
struct BracketLabels {
    QString setup, test;
    int setupShift, testShift;
};

BracketLabels bracketLabels(const QFont &font)
{
    BracketLabels labels{QCoreApplication::translate("PanelFace", SetupLabel),
                         QCoreApplication::translate("PanelFace", TestLabel), 0, 0};
    auto shift = [&font](const char *english, const QString &shown) {
        return (raster::textWidth(QString::fromLatin1(english), font) - raster::textWidth(shown, font)) / 2;
    };
    labels.setupShift = shift(SetupLabel, labels.setup);
    labels.testShift = shift(TestLabel, labels.test);
    return labels;
}

} // namespace

FaceMetrics FaceMetrics::forLayout(bool scaled)
{
    if (scaled)
        return {20, 55, 11, 37, {16, 18}, 46, {18, 2}, {72, 56}, 20, 7, 67, 68, 212, 213, 218};
    return {18, 47, 9, 29, {14, 15}, 38, {16, 2}, {60, 50}, 14, 4, 70, 71, 213, 214, 174};
}

PanelFace::PanelFace(raster::Surface &face, const FaceMetrics &metrics, const FaceGeometry &geometry,
                     raster::SharpTexts *sharpTexts)
    : m_face(face), m_metrics(metrics), m_geometry(geometry), m_sharpTexts(sharpTexts)
{}

void PanelFace::line(int x1, int y1, int x2, int y2, int colour)
{
    m_face.line(at(x1, y1), at(x2, y2), standardColour(colour));
}

QFont PanelFace::arial(int points) const
{
    return raster::namedFont(QStringLiteral("Arial"), points, m_geometry.logicalDpi);
}

void PanelFace::text(QPoint position, const QString &s, const QFont &font, int colour)
{
    m_face.state().foreground = standardColour(colour);
    if (m_sharpTexts)
        m_sharpTexts->place(m_face, {position.x(), position.y()}, s, font, m_face.state().foreground);
    else
        raster::drawText(m_face, {position.x(), position.y()}, s, font, m_face.state().foreground);
}

void PanelFace::drawFace(raster::Surface &optionArea, const QFont &optionAreaFont, raster::SharpTexts *optionAreaTexts)
{
    const int sw = m_geometry.client.width(), sh = m_geometry.client.height();
    const FaceMetrics &m = m_metrics;

    // Raised bevel.
    m_face.frameBox(at(0, 0), at(sw - 1, sh - 1), standardColour(LightGrey));
    m_face.frameBox(at(1, 1), at(sw - 2, sh - 2), standardColour(LightGrey));
    line(sw - 1, 0, sw - 1, sh - 1, Black);
    line(sw - 2, 1, sw - 2, sh - 2, Black);
    line(1, sh - 1, sw - 1, sh - 1, Black);
    line(2, sh - 2, sw - 2, sh - 2, Black);
    for (int i = 0; i < 3; ++i)
        m_face.setPixel(at(i, i), standardColour(Grey));

    // Groove round the strip and the list row, drawn with the strip's size as laid out.
    {
        const QRect s = m_geometry.stripAsLaidOut;
        const float gw = float(s.width() + m.grooveExtraWidth), gh = float(s.height() + m.grooveExtraHeight);
        m_face.frameBox(at(s.x() - 10, s.y() - 19), {float(s.x() - 10) + gw, float(s.y() - 19) + gh},
                        standardColour(Black));
        m_face.setPixel(at(s.x() + s.width() + m.grooveCornerRight, s.y() - 19), standardColour(Black));
        m_face.setPixel(at(s.x() - 10, s.y() + s.height() + m.grooveCornerBelow), standardColour(Black));
        m_face.frameBox(at(s.x() - 9, s.y() - 18), {float(s.x() - 9) + gw, float(s.y() - 18) + gh},
                        standardColour(LightGrey));
    }

    // Shadows of the strip brackets: each bracket line one pixel right and down.
    const int l = m_geometry.strip.x(), t = m_geometry.strip.y();
    for (const BracketLine &b : BracketLines)
        line(l + b.x1 + 1, t + b.y1 + 1, l + b.x2 + 1, t + b.y2 + 1, Black);

    // Sunken edge of the option area.
    const QRect o = m_geometry.optionArea;
    line(o.x(), o.y() + o.height(), o.x() + o.width(), o.y() + o.height(), LightGrey);
    line(o.x() + o.width(), o.y() + 1, o.x() + o.width(), o.y() + 1 + o.height(), LightGrey);

    // Its caption, in the option area's own foreground colour and font.
    const raster::Colour optionForeground = raster::rgb(0, 255, 255);
    // The underline spans the caption; a translation's differs from the English by its width.
    const QString mode = QCoreApplication::translate("PanelFace", ModeCaption);
    const int underlineLength = m.modeUnderlineLength + raster::textWidth(mode, optionAreaFont) -
                                raster::textWidth(QString::fromLatin1(ModeCaption), optionAreaFont);
    optionArea.line(at(m.modeUnderline.x(), m.modeUnderline.y()),
                    at(m.modeUnderline.x() + underlineLength, m.modeUnderline.y()), optionForeground);
    if (optionAreaTexts)
        optionAreaTexts->place(optionArea, {m.modeText.x(), m.modeText.y()}, mode, optionAreaFont, optionForeground);
    else
        raster::drawText(optionArea, {m.modeText.x(), m.modeText.y()}, mode, optionAreaFont, optionForeground);

    // Power button frame and lamp.
    const QPoint p = m_geometry.powerButton;
    const float fw = float(m.powerFrame.width()), fh = float(m.powerFrame.height());
    m_face.frameBox(at(p.x() - 8, p.y() - 22), {float(p.x() - 8) + fw, float(p.y() - 22) + fh}, standardColour(Black));
    m_face.frameBox(at(p.x() - 7, p.y() - 21), {float(p.x() - 7) + fw, float(p.y() - 21) + fh},
                    standardColour(LightGrey));
    const PointF lamp = at(p.x() + m.lampLeft, p.y() - 15);
    m_face.filledBoxByExtent(lamp, 18, 10, standardColour(Green));
    m_face.frameBox(lamp, {lamp.x + 18, lamp.y + 10}, standardColour(Black));

    // The title, engraved: shadow, highlight, then the face's own grey on top.
    const QFont titleFont = arial(20);
    const QString title = QCoreApplication::translate("PanelFace", "Control Panel");
    const int x = (sw - raster::textWidth(title, titleFont)) / 2 + 1;
    text({x + 1, m.titleTop + 1}, title, titleFont, Black);
    text({x - 1, m.titleTop - 1}, title, titleFont, LightGrey);
    text({x, m.titleTop}, title, titleFont, Grey);

    // Shadows of the bracket labels.
    const QFont small = arial(9);
    const BracketLabels labels = bracketLabels(small);
    text({l + m.setupShadow + labels.setupShift, t - 15}, labels.setup, small, Black);
    text({l + m.testShadow + labels.testShift, t - 15}, labels.test, small, Black);

    const QString copyright = patterns::appCopyright();
    const int cx = (sw - raster::textWidth(copyright, small)) / 2 + 1;
    text({cx, m.copyrightTop}, copyright, small, LightGrey);
    text({cx + 1, m.copyrightTop + 1}, copyright, small, Black);
}

void PanelFace::drawStripBrackets(int lineColour, int labelColour)
{
    const int l = m_geometry.strip.x(), t = m_geometry.strip.y();
    const QFont small = arial(9);
    auto drawLines = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            line(l + BracketLines[i].x1, t + BracketLines[i].y1, l + BracketLines[i].x2, t + BracketLines[i].y2,
                 lineColour);
    };
    drawLines(0, LinesBeforeLabels);
    const BracketLabels labels = bracketLabels(small);
    text({l + m_metrics.setupFocus + labels.setupShift, t - 16}, labels.setup, small, labelColour);
    text({l + m_metrics.testFocus + labels.testShift, t - 16}, labels.test, small, labelColour);
    drawLines(LinesBeforeLabels, int(std::size(BracketLines)));
}

void PanelFace::copyCornerScrews(const raster::Surface &screw)
{
    const int sw = m_geometry.client.width(), sh = m_geometry.client.height();
    using raster::CopyMode;
    m_face.blockCopy({sw - 25, 9}, screw.width(), screw.height(), screw, {0, 0}, CopyMode::Plain);
    m_face.blockCopy({9, sh - 25}, screw.width(), screw.height(), screw, {0, 0}, CopyMode::Plain);
}

void PanelFace::darkenLamp()
{
    const QPoint p = m_geometry.powerButton;
    m_face.filledBoxByExtent(at(p.x() + m_metrics.lampLeft, p.y() - 15), 18, 10, standardColour(Black));
}

} // namespace rastly::panel
