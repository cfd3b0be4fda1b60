#include "display_window.h"

#include "demonstration.h"

namespace rastly::display {

void DisplayWindow::startDemonstration()
{
    m_settings.demonstrationRunning = true;
    m_demonstrationTimer.start();
    m_settings.savedCursorCount = m_cursor.hide() + 1;
    // Hidden, at exactly -1, whatever the count was.
    while (m_cursor.hide() >= -1) {
    }
    while (m_cursor.show() < -1) {
    }
}

void DisplayWindow::demonstrationStep()
{
    m_demonstrationTimer.stop();
    // A step due while a pattern is still being drawn comes once the drawing is done.
    if (m_settings.busy) {
        m_demonstrationTimer.start(50);
        return;
    }
    m_random.reseed();
    const DemonstrationChoice choice =
        chooseDemonstrationStep(m_panel.choice(), m_random, m_surface.width(), m_surface.height());
    if (choice.crosshair)
        placeCrosshair(choice.crosshair->first, choice.crosshair->second);
    m_panel.showChoice(choice.shown);
    m_moveCount = 0;
    m_demonstrationTimer.start(choice.nextIntervalMs);
}

} // namespace rastly::display
