#pragma once

#include "raster/surface.h"

#include <QSize>

#include <optional>

class QImage;
class QWidget;

namespace rastly::desktop {

// The image Qt presents a top-level widget from (its backing store), drawn into directly, so
// that a picture reaches the screen with no frame of our own and no copy in between. Qt on
// Wayland hands each picture to the compositor in one buffer and paints the next in another:
// there, and wherever the image is not one of 32-bit pixels at least the size wanted, the
// widget keeps a frame of its own.
class PresentedFrame {
public:
    explicit PresentedFrame(QWidget &window) : m_window(window) {}

    // Whether the platform presents a window from one image that stays in place.
    static bool platformAllows();

    // A surface over the top-left devicePixels of the image, which is first made at the
    // widget's size if it is not yet. Nothing where the widget needs a frame of its own.
    std::optional<raster::Surface> surfaceOf(QSize devicePixels);
    // Whether the image the last surface was made over is still the presented one, at the same
    // place in memory. Qt makes a new one when the window's size changes, possibly at the same
    // place: a change of size is to be told from the widget's resize.
    bool isCurrent() const;

private:
    QImage *presentedImage() const;

    QWidget &m_window;
    const QImage *m_image = nullptr;
    const uchar *m_bits = nullptr;
};

} // namespace rastly::desktop
