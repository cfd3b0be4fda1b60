// Draws the program's icon at the sizes of the desktop's icon theme and writes them as PNG
// files into the folder given on the command line: the 32 x 32 design of the window icon
// (bitmaps/program_icon.xpm), drawn anew at each size rather than scaled. Run it through the
// regenerate-icons target after changing the design.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor Black(0, 0, 0), Grey(128, 128, 128), LightGrey(192, 192, 192), White(255, 255, 255);
const QColor Bars[] = {White,
                       QColor(255, 255, 0),
                       QColor(0, 255, 255),
                       QColor(0, 255, 0),
                       QColor(255, 0, 255),
                       QColor(255, 0, 0),
                       QColor(0, 0, 255)};

// The design's boxes are in the 32 x 32 icon's pixels, both corners included.
void box(QPainter &p, double x1, double y1, double x2, double y2, const QColor &c)
{
    p.fillRect(QRectF(x1, y1, x2 - x1 + 1, y2 - y1 + 1), c);
}

void frame(QPainter &p, double x1, double y1, double x2, double y2, const QColor &c, double width)
{
    box(p, x1, y1, x2, y1 + width - 1, c);
    box(p, x1, y2 - width + 1, x2, y2, c);
    box(p, x1, y1, x1 + width - 1, y2, c);
    box(p, x2 - width + 1, y1, x2, y2, c);
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, size >= 48);
    p.scale(size / 32.0, size / 32.0);
    // One design pixel on the icon, at least one device pixel for the fine lines.
    const double line = std::max(1.0, 32.0 / size) * (size >= 64 ? 0.75 : 1);

    // The monitor: a light grey cabinet with a bevel round a black screen.
    box(p, 2, 1, 29, 21, LightGrey);
    frame(p, 2, 1, 29, 21, Black, line);
    box(p, 3, 2, 28, 2 + line - 1, White);
    box(p, 3, 2, 3 + line - 1, 20, White);
    box(p, 4, 20 - line + 1, 28, 20, Grey);
    box(p, 28 - line + 1, 3, 28, 20, Grey);
    box(p, 5, 4, 26, 18, Black);
    // Vertical colour bars.
    for (int i = 0; i < 7; ++i)
        box(p, 6 + 3 * i, 5, 6 + 3 * i + 2, 17, Bars[i]);
    // The test card: a white square with a black circle and a cross.
    box(p, 11, 6, 19, 14, White);
    p.setPen(QPen(Black, line));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15.5, 10.5), 3.5, 3.5);
    box(p, 15, 7, 15 + line - 1, 13, Black);
    box(p, 12, 10, 18, 10 + line - 1, Black);
    // Stand and foot.
    box(p, 12, 22, 19, 23, Grey);
    box(p, 9, 24, 22, 24, Black);
    // The keyboard with its rows of keys.
    box(p, 1, 26, 30, 30, LightGrey);
    frame(p, 1, 26, 30, 30, Black, line);
    // Large icons have room for smaller, closer keys.
    const double pitch = size >= 64 ? 1.5 : 2, keySize = size >= 64 ? 0.75 : 1;
    for (double row = 27; row <= 29; row += 2)
        for (double x = 3; x <= 28; x += pitch)
            box(p, x, row, x + keySize - 1, row + keySize - 1, Grey);
    box(p, 9, 29, 22, 29, Grey);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icons FOLDER\n");
        return 2;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral("%1/%2x%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!drawIcon(size).save(path))
            return 1;
    }
    return 0;
}
