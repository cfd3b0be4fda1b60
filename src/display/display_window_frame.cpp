#include "display_window.h"

#include "desktop/screen_pixels.h"

#include <QBackingStore>
#include <QRegion>
#include <QScreen>

#include <utility>

namespace rastly::display {

void DisplayWindow::makeFrame()
{
    const QSize device = desktop::deviceSizeOf(*screen());
    std::optional<raster::Surface> presented =
        m_waylandFrame ? m_waylandFrame->surfaceOf(device) : m_presentedFrame.surfaceOf(device);
    if (m_waylandFrame && !presented) {
        // No buffer of that size for the compositor: Qt presents a frame of the display's own.
        m_waylandFrame.reset();
        m_toPresent = QRegion();
        setUpdatesEnabled(true);
    }
    raster::Surface next = presented ? std::move(*presented) : raster::Surface(device.width(), device.height());
    // A frame of our own that stood in for the presented one hands its picture on.
    const bool samePicture = !m_drawsIntoPresented && !m_surface.bounds().isEmpty() &&
                             next.width() == m_surface.width() && next.height() == m_surface.height();
    if (samePicture) {
        next.blockCopy({0, 0}, next.width(), next.height(), m_surface, {0, 0}, raster::CopyMode::Plain);
    } else {
        // A new image holds what the window system put there: the display's background is
        // black, for the tests that draw on a cleared display without clearing it themselves.
        next.clear();
        m_underCrosshair.forget();
    }
    m_drawsIntoPresented = presented.has_value();
    m_surface = std::move(next);
    wrapSurfaceImage();
    m_frameStale = false;
}

void DisplayWindow::wrapSurfaceImage()
{
    m_image = QImage(reinterpret_cast<uchar *>(m_surface.bits()), m_surface.width(), m_surface.height(),
                     m_surface.bytesPerLine(), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_ratio);
}

void DisplayWindow::standInForPresentedFrame(PictureKept kept)
{
    // A drawing under way goes on into this frame, of the same size and drawing state; once
    // no drawing is under way the surface is made over Qt's new image again.
    raster::Surface own =
        kept == PictureKept::Yes ? raster::Surface(m_surface) : raster::Surface(m_surface.width(), m_surface.height());
    own.state() = m_surface.state();
    own.markChanged(own.bounds());
    if (kept == PictureKept::No)
        m_underCrosshair.forget();
    m_surface = std::move(own);
    wrapSurfaceImage();
    m_drawsIntoPresented = false;
    m_frameStale = true;
    m_frameTimer.start();
    // What the moved image held is lost: the pattern is drawn again.
    if (kept == PictureKept::No)
        m_redrawTimer.start();
}

void DisplayWindow::returnToPresentedFrame()
{
    // A drawing under way ends in the frame that stands in; the picture then moves over
    // without being drawn again, so input is never held back for it.
    if (m_settings.busy)
        return;
    m_frameTimer.stop();
    if (!m_frameStale)
        return;
    makeFrame();
    update();
}

void DisplayWindow::keepFrameCurrent()
{
    // Qt moved the image (away from a copy someone held): what is at the old place is not ours.
    if (m_drawsIntoPresented && !m_waylandFrame && !m_presentedFrame.isCurrent())
        standInForPresentedFrame(PictureKept::No);
}

void DisplayWindow::resizeEvent(QResizeEvent *)
{
    // At its next paint Qt makes an image of the new size and frees the one it had. (The size
    // given when the window is first shown is the one the image was made for.)
    if (backingStore()->size() == size() || !desktop::PresentedFrame::platformAllows())
        return;
    if (m_drawsIntoPresented) {
        standInForPresentedFrame(PictureKept::Yes);
    } else if (!m_surface.bounds().isEmpty()) {
        // The new image may be large enough to draw into.
        m_frameStale = true;
        m_frameTimer.start();
    }
}

bool DisplayWindow::paintsIntoPresentedFrame() const
{
    // Qt paints a widget into its presented image or, for a grab, into another device.
    const QPaintDevice *target = redirected(nullptr);
    return m_drawsIntoPresented && target && target->devType() == QInternal::Image &&
           static_cast<const QImage *>(target)->constBits() == m_image.constBits();
}

void DisplayWindow::paintOver(const raster::Rect &devicePixels)
{
    if (devicePixels.isEmpty())
        return;
    if (!m_waylandFrame) {
        update(logicalRect(devicePixels));
        return;
    }
    m_toPresent += QRect(devicePixels.left, devicePixels.top, devicePixels.width(), devicePixels.height());
    if (!std::exchange(m_presentQueued, true))
        QMetaObject::invokeMethod(
            this, [this] { presentToCompositor(); }, Qt::QueuedConnection);
}

void DisplayWindow::paintWhole()
{
    if (m_waylandFrame)
        paintOver(m_surface.bounds());
    else
        update();
}

void DisplayWindow::presentToCompositor()
{
    m_presentQueued = false;
    if (!m_waylandFrame || m_presentsHeld || m_toPresent.isEmpty())
        return;
    QRegion area = std::exchange(m_toPresent, QRegion());
    drawControlsOver(area);
    std::optional<raster::Surface> next = m_waylandFrame->present(area, m_surface.takeWrittenRect());
    if (!next)
        return;
    // The compositor holds the buffer just handed over: the drawing goes on in the other one,
    // with what was still to be shown.
    next->state() = m_surface.state();
    next->markChanged(m_surface.takeChangedRect());
    m_surface = std::move(*next);
    wrapSurfaceImage();
}

raster::Surface &DisplayWindow::surface()
{
    keepFrameCurrent();
    return m_surface;
}

} // namespace rastly::display
