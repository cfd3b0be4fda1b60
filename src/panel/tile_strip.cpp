/*
 * Keeps the unmarked bitmap beside the surface that is shown, so that marking a tile can start
 * from a clean picture, and passes focus changes on to handlers after the base class has dealt
 * with them.
 */
#include "tile_strip.h"

namespace rastly::panel {

TileStrip::TileStrip(QWidget *parent) : PictureBox(parent) { setFocusPolicy(Qt::StrongFocus); }

void TileStrip::setStripPicture(const QImage &picture)
{
    m_picture = picture;
    resizeSurface(picture.width(), picture.height(), raster::rgb(128, 128, 128));
    setPicture(picture);
}

void TileStrip::markTest(int test)
{
    setPicture(m_picture);
    // Tiles count from 1: test 3 gives 2 * 35 + 2 = 72, so its box spans 72 to 101.
    const auto left = float((test - 1) * TilePitch + 2);
    surface().frameBox({left, 2}, {left + 29, 2 + 21}, Foreground);
    presentChanges();
}

void TileStrip::setFocusHandlers(std::function<void()> gained, std::function<void()> lost)
{
    m_focusGained = std::move(gained);
    m_focusLost = std::move(lost);
}

void TileStrip::focusInEvent(QFocusEvent *event)
{
    PictureBox::focusInEvent(event);
    if (m_focusGained)
        m_focusGained();
}

void TileStrip::focusOutEvent(QFocusEvent *event)
{
    PictureBox::focusOutEvent(event);
    if (m_focusLost)
        m_focusLost();
}

} // namespace rastly::panel
