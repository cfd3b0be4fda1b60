#include "drawing_frame.h"

#include "desktop/message_pump.h"

#include <algorithm>

namespace rastly::patterns {

using desktop::Pointer;

DrawingFrame::DrawingFrame(SharedSettings &settings, DisplayTarget &display, PanelControls &panel,
                           PassBeforeDrawing pass)
    : m_settings(settings), m_display(display), m_panel(panel), m_stateGuard(display.surface())
{
    m_settings.busy = true;
    m_panel.setPointer(Pointer::Hourglass);
    m_display.setPointer(Pointer::Hourglass);
    // What an earlier step drew (a clear) reaches the screen with this pass; without one, as
    // the elements reach it.
    if (pass == PassBeforeDrawing::Once)
        letMessagesThrough();
    else
        m_ahead = m_display.surface().takeChangedRect();
}

namespace {

// What is left of an area once a sweep from its top (across its whole width) or from its left
// (down its whole height) has passed over part of it; the whole area for any other sweep.
raster::Rect leftAhead(const raster::Rect &area, const raster::Rect &swept)
{
    raster::Rect left = area;
    if (swept.left <= area.left && swept.right >= area.right && swept.top <= area.top)
        left.top = std::max(area.top, swept.bottom + 1);
    else if (swept.top <= area.top && swept.bottom >= area.bottom && swept.left <= area.left)
        left.left = std::max(area.left, swept.right + 1);
    return left.isEmpty() ? raster::Rect{} : left;
}

} // namespace

void DrawingFrame::letMessagesThrough()
{
    if (!m_sincePresent.isValid() || std::chrono::nanoseconds(m_sincePresent.nsecsElapsed()) >= PresentInterval) {
        raster::Surface &surface = m_display.surface();
        if (!m_ahead.isEmpty()) {
            const raster::Rect drawn = surface.takeChangedRect();
            m_swept = m_swept.united(drawn);
            const raster::Rect ahead = leftAhead(m_ahead, m_swept);
            // The part swept over goes with what was drawn; a sweep of another shape sends it all
            // at the end.
            if (ahead != m_ahead)
                surface.markChanged(m_ahead.intersected(m_swept));
            surface.markChanged(drawn);
            m_ahead = ahead;
        }
        m_display.presentChanges();
        m_sincePresent.start();
    }
    desktop::letWaitingMessagesThrough();
}

DrawingFrame::~DrawingFrame()
{
    m_display.surface().markChanged(m_ahead);
    m_display.presentChanges();
    m_display.setPointer(Pointer::Default);
    m_panel.setPointer(Pointer::Default);
    m_settings.busy = false;
}

} // namespace rastly::patterns
