#include "display_window.h"

#include "crosshair.h"

#include <QLabel>
#include <QPainter>

#include <array>
#include <cmath>
#include <utility>

namespace rastly::display {

raster::Rect DisplayWindow::crosshairLinePixels(const CrosshairLine &line) const
{
    const raster::Point a{raster::pixelOf(line.from.x), raster::pixelOf(line.from.y)};
    const raster::Point b{raster::pixelOf(line.to.x), raster::pixelOf(line.to.y)};
    return raster::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.intersected(
        m_surface.bounds());
}

raster::Rect DisplayWindow::readoutPixels() const
{
    const QRect readout = m_crosshairReadout->geometry();
    return raster::Rect{int(std::floor(readout.left() * m_ratio)), int(std::floor(readout.top() * m_ratio)),
                        int(std::ceil((readout.right() + 1) * m_ratio)) - 1,
                        int(std::ceil((readout.bottom() + 1) * m_ratio)) - 1}
        .intersected(m_surface.bounds());
}

void DisplayWindow::updateCrosshair()
{
    for (const CrosshairLine &line : m_lines)
        paintOver(crosshairLinePixels(line));
}

void DisplayWindow::paintCrosshairLines(QPainter &painter) const
{
    // Controls over the pattern, not part of it: one device pixel wide.
    for (const CrosshairLine &line : m_lines) {
        if (!line.visible)
            continue;
        const raster::Rect r = crosshairLinePixels(line);
        painter.fillRect(QRect(r.left, r.top, r.width(), r.height()),
                         QColor(raster::redOf(line.colour), raster::greenOf(line.colour), raster::blueOf(line.colour)));
    }
}

void DisplayWindow::readoutChanged(const raster::Rect &before)
{
    if (!m_handedFrame)
        return;
    paintOver(before);
    if (m_crosshairReadout->isVisible())
        paintOver(readoutPixels());
}

void DisplayWindow::drawControlsOver(QRegion &area)
{
    const raster::Rect readout = readoutPixels();
    const QRect readoutRect(readout.left, readout.top, readout.width(), readout.height());
    // The readout is drawn whole wherever it is to be shown at all.
    const bool drawsReadout = m_crosshairReadout->isVisible() && !readout.isEmpty() && area.intersects(readoutRect);
    if (drawsReadout)
        area += readoutRect;
    QPainter painter(&m_image);
    painter.scale(1 / m_ratio, 1 / m_ratio);
    painter.setClipRegion(area);
    paintCrosshairLines(painter);
    if (drawsReadout) {
        painter.resetTransform();
        painter.setClipping(false);
        m_crosshairReadout->render(&painter, m_crosshairReadout->pos());
    }
}

void DisplayWindow::showCrosshair(raster::Colour colour)
{
    for (CrosshairLine &line : m_lines) {
        line.colour = colour;
        line.visible = true;
    }
    updateCrosshair();
    prepareReadout();
    m_crosshairReadout->show();
    saveUnderCrosshair();
    readoutChanged({});
}

void DisplayWindow::hideCrosshair()
{
    for (CrosshairLine &line : m_lines)
        line.visible = false;
    saveUnderCrosshair();
    updateCrosshair();
    m_crosshairReadout->hide();
    readoutChanged(readoutPixels());
}

void DisplayWindow::placeCrosshair(float x, float y, Drag drag)
{
    const int w = m_surface.width(), h = m_surface.height();
    // Where the lines were shows the pattern again; where they go shows them.
    updateCrosshair();
    m_lines[0].from.x = m_lines[0].to.x = x;
    m_lines[2].from.x = m_lines[2].to.x = float(w - x - 1);
    m_lines[1].from.y = m_lines[1].to.y = y;
    m_lines[3].from.y = m_lines[3].to.y = float(h - y - 1);
    updateCrosshair();
    m_crosshairPoint = {x, y};
    const bool freeDrag =
        drag == Drag::Free && !m_settings.demonstrationRunning && m_moveCount != 0 && m_leftButtonDown;
    m_readoutText = crosshairReadoutText(x, y, w, h, freeDrag);
    const raster::Rect readoutBefore = readoutPixels();
    if (m_readoutPrepared) {
        m_crosshairReadout->setText(m_readoutText);
        placeReadout();
    }
    saveUnderCrosshair();
    readoutChanged(readoutBefore);
}

void DisplayWindow::prepareReadout()
{
    if (std::exchange(m_readoutPrepared, true))
        return;
    m_crosshairReadout->setFixedSize(
        crosshairReadoutSize(QFontMetrics(m_crosshairReadout->font()), m_surface.width(), m_surface.height()));
    m_crosshairReadout->setText(m_readoutText);
    placeReadout();
}

void DisplayWindow::placeReadout()
{
    // The readout's size in display pixels, every one it may touch, and back to the window's
    // logical ones, rounded away from the lines it stands before: at a fractional ratio the
    // label would otherwise cover a line's row or column.
    const qreal ratio = m_ratio;
    const QSize size(int(std::ceil(m_crosshairReadout->width() * ratio)),
                     int(std::ceil(m_crosshairReadout->height() * ratio)));
    const QPoint at =
        crosshairReadoutPosition(m_crosshairPoint.x, m_crosshairPoint.y, m_surface.width(), m_surface.height(), size);
    m_crosshairReadout->move(int(std::floor(at.x() / ratio)), int(std::floor(at.y() / ratio)));
}

void DisplayWindow::saveUnderCrosshair()
{
    // Over the handed frame the lines and the readout are drawn into the pattern's own pixels,
    // which come back from here as they move or go.
    if (!isCrosshairVisible()) {
        m_underCrosshair.restore(m_surface);
        return;
    }
    std::array<raster::Rect, 5> covered = {
        crosshairLinePixels(m_lines[0]),
        crosshairLinePixels(m_lines[1]),
        crosshairLinePixels(m_lines[2]),
        crosshairLinePixels(m_lines[3]),
        readoutPixels(),
    };
    m_underCrosshair.save(m_surface, covered);
}

} // namespace rastly::display
