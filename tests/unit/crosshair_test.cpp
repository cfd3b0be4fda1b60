#include "display/crosshair.h"
#include "support/qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace rastly::display {
namespace {

TEST(CrosshairReadout, TheExamplesEdgesAndCentre)
{
    const struct {
        double x, y;
        int w, h;
        bool withPoint;
        const char *text;
    } cases[] = {
        {100, 60, 640, 480, true, "M=101:61\nX=440:69%\nY=360:75%"},
        {100, 60, 640, 480, false, "X=440:69%\nY=360:75%"},
        {0, 0, 640, 480, false, "X=640:100%\nY=480:100%"},
        {320, 240, 640, 480, false, "X=2:0%\nY=2:0%"},
        {623, 467, 640, 480, false, "X=608:95%\nY=456:95%"},
        {779, 584, 800, 600, false, "X=760:95%\nY=570:95%"},
        // 1024 x 768 starts at a point between pixels: the numbers use the real values.
        {997.4, 747.8, 1024, 768, true, "M=998.4:748.8\nX=973:95%\nY=730:95%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(crosshairReadoutText(c.x, c.y, c.w, c.h, c.withPoint), QString::fromLatin1(c.text))
            << c.x << "," << c.y;
}

TEST(CrosshairReadout, SitsInsideTheLinesAtTheLowerRight)
{
    const QSize size(80, 45);
    // In the lower right quarter: right edge two pixels left of the line, bottom above it.
    EXPECT_EQ(crosshairReadoutPosition(623, 467, 640, 480, size), QPoint(623 - 80 - 2, 467 - 45));
    // In the upper left quarter the lower right lines are the mirror images.
    EXPECT_EQ(crosshairReadoutPosition(16, 12, 640, 480, size), QPoint(640 - 16 - 80 - 3, 480 - 12 - 45 - 1));
}

TEST(CrosshairReadout, HasRoomForItsLongestLinesOnEveryScreenShape)
{
    const QFontMetrics metrics(QFont(QStringLiteral("monospace"), 9));
    for (const auto &[w, h] : {std::pair{768, 1024}, {600, 1000}, {1024, 768}, {3840, 2160}}) {
        const QSize size = crosshairReadoutSize(metrics, w, h);
        // Whatever the lines read, as the label lays them out.
        const QString text = crosshairReadoutText(w - 1, h - 1, w, h, true);
        const QSize needed = metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignBottom, text).size();
        EXPECT_GT(size.width(), needed.width()) << w << "x" << h << " " << text.toStdString();
        EXPECT_GT(size.height(), needed.height()) << w << "x" << h;
        for (const QString &line : text.split(QLatin1Char('\n')))
            EXPECT_GT(size.width(), metrics.horizontalAdvance(line)) << w << "x" << h << " " << line.toStdString();
    }
}

TEST(SymmetricDrag, MirrorPointsGiveTheSameRectangle)
{
    const int w = 640, h = 480;
    for (const auto &[x, y] : {std::pair{100, 60}, {50, 200}, {300, 10}, {0, 0}, {319, 239}}) {
        const auto expected = symmetricCrosshairPoint(x, y, w, h);
        EXPECT_EQ(symmetricCrosshairPoint(w - x - 1, y, w, h), expected) << x << "," << y;
        EXPECT_EQ(symmetricCrosshairPoint(x, h - y - 1, w, h), expected);
        EXPECT_EQ(symmetricCrosshairPoint(w - x - 1, h - y - 1, w, h), expected);
    }
    // (100, 60): 69% across, 75% down; the larger share, 75%, for both.
    EXPECT_EQ(symmetricCrosshairPoint(100, 60, w, h), (std::pair<float, float>{80, 60}));
}

TEST(ReadoutAfterDrag, EmptiesTheFirstLineAndKeepsTheOthers)
{
    EXPECT_EQ(readoutAfterDrag(QStringLiteral("M=101:61\nX=440:69%\nY=360:75%")),
              QStringLiteral("\nX=440:69%\nY=360:75%"));
    EXPECT_EQ(readoutAfterDrag(QStringLiteral("X=440:69%\nY=360:75%")), QStringLiteral("X=440:69%\nY=360:75%"));
}

} // namespace
} // namespace rastly::display
