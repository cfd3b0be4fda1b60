/*
 * Shows a drawing surface held in memory, with m_image as a window onto its pixels, so drawing on
 * the surface changes what the next paint shows. The surface gathers the rectangle that drawing
 * has touched; presenting takes that rectangle and asks Qt to paint just this area. Sharp texts
 * and the focus line are painted over the picture and never enter the surface.
 */
#include "picture_box.h"

#include <QPainter>

namespace rastly::controls {

// Qt then skips erasing the background, so paintEvent has to cover the area itself.
PictureBox::PictureBox(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PictureBox::resizeSurface(int width, int height, raster::Colour background)
{
    m_surface = raster::Surface(width, height);
    m_surface.filledBox({0, 0}, {float(width - 1), float(height - 1)}, background);
    // The fill's own change is dropped, as update() below repaints the whole box anyway.
    m_surface.takeChangedRect();
    // The image borrows the pixels, so it must be made anew with each surface: the old one refers
    // to the surface just replaced.
    m_image = QImage(reinterpret_cast<uchar *>(m_surface.bits()), width, height, m_surface.bytesPerLine(),
                     QImage::Format_RGB32);
    update();
}

void PictureBox::setPicture(const QImage &picture)
{
    const raster::Surface source = surfaceFromImage(picture);
    m_surface.blockCopy({0, 0}, source.width(), source.height(), source, {0, 0}, raster::CopyMode::Plain);
    presentChanges();
}

void PictureBox::presentChanges(bool immediately) { presentSurfaceChanges(*this, m_surface, immediately); }

void presentSurfaceChanges(QWidget &widget, raster::Surface &surface, bool immediately)
{
    // Taking the rectangle also clears it, so a change is presented once.
    const raster::Rect changed = surface.takeChangedRect();
    if (changed.isEmpty())
        return;
    const QRect area(changed.left, changed.top, changed.width(), changed.height());
    if (immediately)
        widget.repaint(area);
    else
        widget.update(area);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
    m_sharpTexts.paint(painter);
    if (!m_marksFocus || !hasFocus())
        return;
    // The focus: a dotted line round the inside of the box, its dots black and white by turns,
    // to be seen on any picture.
    const int right = width() - 1, bottom = height() - 1;
    for (int i = 0; i <= right; ++i) {
        painter.fillRect(i, 0, 1, 1, i % 2 == 0 ? Qt::white : Qt::black);
        // The colour follows the parity of x + y on all four sides, so the dots keep alternating
        // round the corners: with bottom at 49, (0, 48) is white and (0, 49) black.
        painter.fillRect(i, bottom, 1, 1, (i + bottom) % 2 == 0 ? Qt::white : Qt::black);
    }
    for (int j = 1; j < bottom; ++j) {
        painter.fillRect(0, j, 1, 1, j % 2 == 0 ? Qt::white : Qt::black);
        painter.fillRect(right, j, 1, 1, (right + j) % 2 == 0 ? Qt::white : Qt::black);
    }
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // A full repaint draws the line on gaining the focus and, in focusOutEvent, restores the
    // picture beneath it.
    update();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

raster::Surface surfaceFromImage(const QImage &image)
{
    // The conversion makes each row an array of QRgb, which the cast below relies on.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    raster::Surface surface(pixels.width(), pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            surface.setPixel({float(x), float(y)}, raster::rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
    }
    surface.takeChangedRect();
    return surface;
}

} // namespace rastly::controls
