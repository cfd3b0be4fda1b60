#include "display_window.h"

#include "desktop/screen_pixels.h"

#include <QRegion>
#include <QScreen>

#include <utility>

namespace rastly::display {

void DisplayWindow::makeFrame()
{
    const QSize device = desktop::deviceSizeOf(*screen());
    std::optional<raster::Surface> handed = m_handedFrame ? m_handedFrame->surfaceOf(device) : std::nullopt;
    if (m_handedFrame && !handed) {
        // No pixels of that size for the window system: Qt presents a frame of the display's own.
        m_handedFrame.reset();
        m_toPresent = QRegion();
        setUpdatesEnabled(true);
    }
    raster::Surface next = handed ? std::move(*handed) : raster::Surface(device.width(), device.height());
    // The display's background is black, for the tests that draw on a cleared display without
    // clearing it themselves.
    next.clear();
    m_underCrosshair.forget();
    m_surface = std::move(next);
    wrapSurfaceImage();
}

void DisplayWindow::wrapSurfaceImage()
{
    m_image = QImage(reinterpret_cast<uchar *>(m_surface.bits()), m_surface.width(), m_surface.height(),
                     m_surface.bytesPerLine(), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_ratio);
}

void DisplayWindow::paintOver(const raster::Rect &devicePixels)
{
    if (devicePixels.isEmpty())
        return;
    if (!m_handedFrame) {
        update(logicalRect(devicePixels));
        return;
    }
    m_toPresent += QRect(devicePixels.left, devicePixels.top, devicePixels.width(), devicePixels.height());
    if (!std::exchange(m_presentQueued, true))
        QMetaObject::invokeMethod(
            this, [this] { handOverPicture(); }, Qt::QueuedConnection);
}

void DisplayWindow::paintWhole()
{
    if (m_handedFrame)
        paintOver(m_surface.bounds());
    else
        update();
}

void DisplayWindow::handOverPicture()
{
    m_presentQueued = false;
    if (!m_handedFrame || m_presentsHeld || m_toPresent.isEmpty())
        return;
    QRegion area = std::exchange(m_toPresent, QRegion());
    drawControlsOver(area);
    std::optional<raster::Surface> next = m_handedFrame->present(area, m_surface.takeWrittenRect());
    if (!next)
        return;
    // The window system holds the pixels just handed over: the drawing goes on in others, with
    // what was still to be shown.
    next->state() = m_surface.state();
    next->markChanged(m_surface.takeChangedRect());
    m_surface = std::move(*next);
    wrapSurfaceImage();
}

raster::Surface &DisplayWindow::surface() { return m_surface; }

} // namespace rastly::display
