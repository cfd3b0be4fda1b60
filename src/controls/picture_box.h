#pragma once

#include "raster/surface.h"
#include "raster/surface_text.h"

#include <QImage>
#include <QWidget>

namespace rastly::controls {

// A control that shows a persistent drawing surface of its own size; what is drawn on the
// surface stays until drawn over, and reaches the screen when presented.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Gives the box a new surface of the size, filled with the colour.
    void resizeSurface(int width, int height, raster::Colour background);
    raster::Surface &surface() { return m_surface; }
    const raster::Surface &surface() const { return m_surface; }
    // Texts shown over the surface at the device's resolution.
    raster::SharpTexts &sharpTexts() { return m_sharpTexts; }
    // Copies an image onto the surface at its top-left corner.
    void setPicture(const QImage &picture);
    // While the box has the focus it shows so by a dotted line round its edge, once this is set.
    void setMarksFocus(bool marks) { m_marksFocus = marks; }
    // Sends what was drawn since the last call to the screen; at once when immediately is set.
    void presentChanges(bool immediately = false);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    raster::Surface m_surface;
    QImage m_image; // the surface's pixels, not a copy
    raster::SharpTexts m_sharpTexts;
    bool m_marksFocus = false;
};

// Sends what was drawn on a widget's surface since the last call to the screen, and nothing
// more; at once when immediately is set, otherwise with the next paint.
void presentSurfaceChanges(QWidget &widget, raster::Surface &surface, bool immediately);

// The image's pixels on a surface of the same size.
raster::Surface surfaceFromImage(const QImage &image);

} // namespace rastly::controls
