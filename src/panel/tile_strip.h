#pragma once

#include "controls/picture_box.h"

#include <functional>

namespace rastly::panel {

// The strip of eight test tiles. It marks the current test's tile with a box.
class TileStrip : public controls::PictureBox {
public:
    explicit TileStrip(QWidget *parent = nullptr);

    static constexpr raster::Colour Foreground = raster::rgb(0, 192, 192);
    static constexpr int TilePitch = 35;

    // Takes the strip's bitmap; the control keeps its size until autoSize().
    void setStripPicture(const QImage &picture);
    // Makes the control exactly the size of its bitmap.
    void autoSize() { setFixedSize(m_picture.size()); }
    // Removes the earlier mark and frames the tile of the test; a test beyond the eighth tile
    // (or before the first) marks nothing.
    void markTest(int test);

    void setFocusHandlers(std::function<void()> gained, std::function<void()> lost);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage m_picture;
    std::function<void()> m_focusGained, m_focusLost;
};

} // namespace rastly::panel
