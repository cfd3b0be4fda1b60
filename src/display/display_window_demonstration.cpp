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
        chooseDemonstrationStep(m_settings, m_random, m_surface.width(), m_surface.height());
    if (choice.crosshair)
        placeCrosshair(choice.crosshair->first, choice.crosshair->second);
    if (choice.test == 9) {
        m_routines.drawCurrentTest();
    } else if (m_panel.lastListIndex() == choice.test - 1) {
        // The list already shows this test (test 9 came in between, which leaves the list
        // alone): selecting it again would change nothing, so configure and draw here.
        m_panel.configureForTest();
        m_routines.drawCurrentTest();
    } else {
        m_panel.testList()->select(choice.test - 1);
    }
    m_moveCount = 0;
    m_demonstrationTimer.start(choice.nextIntervalMs);
}

} // namespace rastly::display
