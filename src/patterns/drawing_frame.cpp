#include "drawing_frame.h"

#include "desktop/message_pump.h"

namespace rastly::patterns {

using desktop::Pointer;

DrawingFrame::DrawingFrame(SharedSettings &settings, DisplayTarget &display, PanelControls &panel,
                           PassBeforeDrawing pass)
    : m_settings(settings), m_display(display), m_panel(panel), m_stateGuard(display.surface())
{
    m_settings.busy = true;
    m_panel.setPointer(Pointer::Hourglass);
    m_display.setPointer(Pointer::Hourglass);
    // What an earlier step drew (a clear) reaches the screen with this pass.
    if (pass == PassBeforeDrawing::Once)
        letMessagesThrough();
}

void DrawingFrame::letMessagesThrough()
{
    if (!m_sincePresent.isValid() || std::chrono::nanoseconds(m_sincePresent.nsecsElapsed()) >= PresentInterval) {
        m_display.presentChanges();
        m_sincePresent.start();
    }
    desktop::letWaitingMessagesThrough();
}

DrawingFrame::~DrawingFrame()
{
    m_display.presentChanges();
    m_display.setPointer(Pointer::Default);
    m_panel.setPointer(Pointer::Default);
    m_settings.busy = false;
}

} // namespace rastly::patterns
