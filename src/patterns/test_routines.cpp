#include "test_routines.h"

#include "ratio_circles.h"
#include "catalogue.h"
#include "color_bars.h"
#include "dot_grid.h"
#include "drawing_frame.h"
#include "line_grid.h"
#include "power_off_collapse.h"
#include "purity_scales.h"
#include "readability_text.h"
#include "resolution_lines.h"
#include "studio_bars.h"
#include "test_colour.h"
#include "white_balance.h"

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
    using Routine = void (TestRoutines::*)();
    static constexpr Routine Routines[] = {
        &TestRoutines::DrawPurityScales,    &TestRoutines::DrawDotGrid,         &TestRoutines::DrawLineGrid,
        &TestRoutines::DrawAspectCircles,   &TestRoutines::DrawWhiteBalance,    &TestRoutines::DrawResolutionLines,
        &TestRoutines::DrawReadabilityText, &TestRoutines::DrawColorBars,       &TestRoutines::DrawStudioBars,
    };
    if (test >= FirstTest && test <= LastTest)
        (this->*Routines[test - FirstTest])();
}

platform::Colour TestRoutines::CurrentTestColor() const
{
    return testColourOf(checked(0), checked(1), checked(2));
}

void TestRoutines::DrawPurityScales()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderPurityScales(frame.surface(), {m_panel.check2Value() != 0, m_settings.PurityColor, CurrentTestColor()});
}

void TestRoutines::DrawDotGrid()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderDotGrid(frame.surface(), m_settings.DotsDensity, CurrentTestColor());
}

void TestRoutines::DrawLineGrid()
{
    if (m_panel.check2Value() != 0) {
        // The measuring form: only the crosshair, and no frame around it.
        m_display.showCrosshair(CurrentTestColor());
        return;
    }
    DrawingFrame frame(m_settings, m_display, m_panel);
    if (m_panel.check2Value() == 0)
        renderLineGrid(frame.surface(), m_settings.LinesDensity, CurrentTestColor());
}

void TestRoutines::DrawAspectCircles()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderAspectCircles(frame.surface(), m_settings.RatioDetail);
}

void TestRoutines::DrawWhiteBalance()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderWhiteBalance(frame.surface(), m_settings.BalanceLevel);
}

void TestRoutines::DrawResolutionLines()
{
    DrawingFrame frame(m_settings, m_display, m_panel, PassBeforeDrawing::None);
    // An option changed while the lines were drawn starts the grating again on a cleared
    // display, until a grating is complete with the options it was drawn for. (A loop rather
    // than a nested run, so that a stream of changes cannot exhaust the stack.)
    for (;;) {
        const GratingOptions options{checked(0), checked(1)};
        renderResolutionLines(frame.surface(), options, [&frame] { frame.letMessagesThrough(); });
        if (checked(0) == options.vertical && checked(1) == options.onePixel)
            break;
        frame.surface().clear();
    }
}

void TestRoutines::DrawReadabilityText()
{
    DrawingFrame frame(m_settings, m_display, m_panel, PassBeforeDrawing::None);
    const bool invert = checked(0);
    renderReadabilityText(frame.surface(), m_display.readabilityTile(), invert, [&frame] { frame.letMessagesThrough(); });
    // "Invert" toggled meanwhile: inverting the finished screen gives what the new setting draws.
    if (checked(0) != invert)
        invertSurface(frame.surface());
}

void TestRoutines::DrawColorBars()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderColorBars(frame.surface(), {checked(0), checked(1), checked(2), m_settings.BarColorOrder});
}

void TestRoutines::DrawStudioBars()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderStudioBars(frame.surface());
}

void TestRoutines::PowerOffCollapse()
{
    if (m_settings.Busy)
        return;
    m_settings.Busy = true;
    m_panel.hidePanel();
    if (m_settings.CurrentTest == 3)
        m_display.hideCrosshair();
    // Each ring is shown as it is drawn, with no message let through between them.
    renderPowerOffCollapse(m_display.surface(), [this] { m_display.presentChanges(Present::Now); });
    m_display.presentChanges(Present::Now);
    m_display.enableTimer1();
}

} // namespace rastly::patterns
