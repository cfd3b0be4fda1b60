#include "test_routines.h"

#include "catalogue.h"
#include "color_bars.h"
#include "drawing_frame.h"
#include "test_colour.h"

namespace rastly::patterns {

TestRoutines::TestRoutines(SharedSettings &settings, DisplayTarget &display, PanelControls &panel)
    : m_settings(settings), m_display(display), m_panel(panel)
{
}

void TestRoutines::DrawCurrentTest()
{
    const int test = m_settings.CurrentTest;
    m_panel.markStripTile(test);
    if ((m_display.isCrosshairVisible() && test != 3) || m_panel.check2Value() == 0)
        m_display.hideCrosshair();

    if (const TestEntry *entry = catalogueEntry(test)) {
        const bool clear = entry->clearFirst == ClearFirst::Yes ||
                           (entry->clearFirst == ClearFirst::UnlessCrosshair && !m_display.isCrosshairVisible());
        if (clear)
            m_display.surface().clear();
    }
    drawTestRoutine(test);
    m_display.presentChanges();
}

void TestRoutines::drawTestRoutine(int test)
{
    switch (test) {
    case 8:
        DrawColorBars();
        break;
    default:
        break;
    }
}

platform::Colour TestRoutines::CurrentTestColor() const
{
    return testColourOf(m_panel.check1Value(0) != 0, m_panel.check1Value(1) != 0,
                        m_panel.check1Value(2) != 0);
}

void TestRoutines::DrawColorBars()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    ColorBarOptions options;
    options.vertical = m_panel.check1Value(0) != 0;
    options.separators = m_panel.check1Value(1) != 0;
    options.blackSeparators = m_panel.check1Value(2) != 0;
    options.order = m_settings.BarColorOrder;
    renderColorBars(frame.surface(), options);
}

} // namespace rastly::patterns
