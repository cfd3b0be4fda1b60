#include "presented_frame.h"

#include "page_population.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>

namespace rastly::desktop {

QImage *PresentedFrame::presentedImage() const
{
    QBackingStore *store = m_window.backingStore();
    if (!store || !store->handle())
        return nullptr;
    // The platform's own image, in device pixels; QBackingStore::paintDevice() gives a scaled
    // wrapper of it that exists only while Qt paints.
    QPaintDevice *device = store->handle()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage *>(device);
}

bool PresentedFrame::platformAllows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

std::optional<raster::Surface> PresentedFrame::surfaceOf(QSize devicePixels)
{
    const uchar *previousBits = m_bits;
    m_image = nullptr;
    m_bits = nullptr;
    if (!platformAllows())
        return std::nullopt;
    QBackingStore *store = m_window.backingStore();
    if (!store)
        return std::nullopt;
    // Qt's own painting sizes the image as here, so it keeps the one made now.
    if (store->size() != m_window.size())
        store->resize(m_window.size());
    QImage *image = presentedImage();
    // 32-bit pixels: an opaque window's image on X11 is premultiplied ARGB, which holds opaque
    // pixels as they are. A window with alpha has its image cleared before every paint. One
    // smaller than the screen cannot hold the pattern.
    const bool pixelsAsOurs =
        image && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied);
    if (!pixelsAsOurs || m_window.windowHandle()->format().hasAlpha() || image->width() < devicePixels.width() ||
        image->height() < devicePixels.height())
        return std::nullopt;
    uchar *bits = image->bits();
    if (bits != previousBits)
        populatePages(bits, std::size_t(image->sizeInBytes()));
    m_image = image;
    m_bits = bits;
    return raster::Surface::over(reinterpret_cast<std::uint32_t *>(bits), devicePixels.width(), devicePixels.height(),
                                 int(image->bytesPerLine()));
}

bool PresentedFrame::isCurrent() const
{
    const QImage *image = presentedImage();
    return image && image == m_image && image->constBits() == m_bits;
}

} // namespace rastly::desktop
