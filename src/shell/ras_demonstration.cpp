#include "ras.h"

#include "demonstration.h"

namespace rastly::shell {

void Ras::startDemonstration()
{
    m_settings.AutoMode = true;
    m_timer3.start();
    m_settings.SavedCursorCount = m_cursor.ShowCursor(false) + 1;
    // Hidden, at exactly -1, whatever the count was.
    while (m_cursor.ShowCursor(false) >= -1) {
    }
    while (m_cursor.ShowCursor(true) < -1) {
    }
}

void Ras::DemonstrationStep()
{
    m_timer3.stop();
    // A step due while a pattern is still being drawn comes once the drawing is done.
    if (m_settings.Busy) {
        m_timer3.start(50);
        return;
    }
    m_random.reseed();
    const DemonstrationChoice choice =
        chooseDemonstrationStep(m_settings, m_random, m_surface.width(), m_surface.height());
    if (choice.crosshair)
        PlaceCrosshair(choice.crosshair->first, choice.crosshair->second);
    if (choice.test == 9) {
        m_routines.DrawCurrentTest();
    } else if (m_panel.LastListIndex() == choice.test - 1) {
        // The list already shows this test (test 9 came in between, which leaves the list
        // alone): selecting it again would change nothing, so configure and draw here.
        m_panel.ConfigurePanelForTest();
        m_routines.DrawCurrentTest();
    } else {
        m_panel.Combo1()->select(choice.test - 1);
    }
    m_moveCount = 0;
    m_timer3.start(choice.nextIntervalMs);
}

} // namespace rastly::shell
