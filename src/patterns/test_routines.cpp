/*
 * Turns the current test number into a picture. drawCurrentTest settles the crosshair, clears the
 * display if the catalogue asks for it, runs the test's routine and presents the result. The
 * routines gather their options from the shared settings and the panel, and draw through a
 * DrawingFrame, except for the crosshair form of the line grid. The two slow routines let messages
 * through while drawing, so they compare their options again afterwards. powerOffCollapse stands
 * apart: it uses no frame and sets the busy flag itself.
 */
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
{}

void TestRoutines::drawCurrentTest()
{
    const int test = m_settings.currentTest;
    m_panel.markStripTile(test);
    // The crosshair survives only for test 3 with a nonzero mode check. Hiding comes before the
    // clearing decision, because UnlessCrosshair asks whether it is still visible: going from the
    // crosshair to another test hides it first, so such an entry then clears.
    if ((m_display.isCrosshairVisible() && test != 3) || m_panel.modeCheckValue() == 0)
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
    // Indexed by test number minus FirstTest, so the order must follow the catalogue: with
    // FirstTest at 1, test 5 takes entry 4, drawWhiteBalance. Numbers outside the range draw
    // nothing.
    static constexpr Routine Routines[] = {
        &TestRoutines::drawPurityScales,    &TestRoutines::drawDotGrid,      &TestRoutines::drawLineGrid,
        &TestRoutines::drawAspectCircles,   &TestRoutines::drawWhiteBalance, &TestRoutines::drawResolutionLines,
        &TestRoutines::drawReadabilityText, &TestRoutines::drawColorBars,    &TestRoutines::drawStudioBars,
    };
    if (test >= FirstTest && test <= LastTest)
        (this->*Routines[test - FirstTest])();
}

// The same check boxes serve other tests with other meanings: box 0 is also the vertical grating
// and the inverted text.
raster::Colour TestRoutines::currentTestColour() const { return testColourOf(checked(0), checked(1), checked(2)); }

void TestRoutines::drawPurityScales()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderPurityScales(frame.surface(), {m_panel.modeCheckValue() != 0, m_settings.purityColor, currentTestColour()});
}

void TestRoutines::drawDotGrid()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderDotGrid(frame.surface(), m_settings.dotsDensity, currentTestColour());
}

void TestRoutines::drawLineGrid()
{
    if (m_panel.modeCheckValue() != 0) {
        // The measuring form: only the crosshair, and no frame around it.
        m_display.showCrosshair(currentTestColour());
        return;
    }
    DrawingFrame frame(m_settings, m_display, m_panel);
    // The mode is read again once the frame exists, and the grid is left out if it is no longer 0.
    if (m_panel.modeCheckValue() == 0)
        renderLineGrid(frame.surface(), m_settings.linesDensity, currentTestColour());
}

void TestRoutines::drawAspectCircles()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderAspectCircles(frame.surface(), m_settings.ratioDetail);
}

void TestRoutines::drawWhiteBalance()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderWhiteBalance(frame.surface(), m_settings.balanceLevel);
}

void TestRoutines::drawResolutionLines()
{
    DrawingFrame frame(m_settings, m_display, m_panel, PassBeforeDrawing::None);
    // An option changed while the lines were drawn starts the grating again on a cleared
    // display, until a grating is complete with the options it was drawn for. (A loop rather
    // than a nested run, so that a stream of changes cannot exhaust the stack.)
    for (;;) {
        // Copied before drawing, so that the comparison below is with what this grating used. A
        // box switched and switched back meanwhile compares equal and needs no second pass.
        const GratingOptions options{checked(0), checked(1)};
        renderResolutionLines(frame.surface(), options, [&frame] { frame.letMessagesThrough(); });
        if (checked(0) == options.vertical && checked(1) == options.onePixel)
            break;
        frame.surface().clear();
    }
}

void TestRoutines::drawReadabilityText()
{
    DrawingFrame frame(m_settings, m_display, m_panel, PassBeforeDrawing::None);
    // Kept for the whole drawing, so the text is not half inverted when the box changes midway.
    const bool invert = checked(0);
    renderReadabilityText(frame.surface(), m_display.readabilityTile(), invert,
                          [&frame] { frame.letMessagesThrough(); });
    // "Invert" toggled meanwhile: inverting the finished screen gives what the new setting draws.
    if (checked(0) != invert)
        invertSurface(frame.surface());
}

void TestRoutines::drawColorBars()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderColorBars(frame.surface(), {checked(0), checked(1), checked(2), m_settings.barColorOrder});
}

void TestRoutines::drawStudioBars()
{
    DrawingFrame frame(m_settings, m_display, m_panel);
    renderStudioBars(frame.surface());
}

void TestRoutines::powerOffCollapse()
{
    // A second call while the collapse runs, or during any other drawing, does nothing.
    if (m_settings.busy)
        return;
    m_settings.busy = true;
    m_panel.hidePanel();
    if (m_settings.currentTest == 3)
        m_display.hideCrosshair();
    // Each ring is shown as it is drawn, with no message let through between them.
    renderPowerOffCollapse(m_display.surface(), [this] { m_display.presentChanges(Present::Now); });
    m_display.presentChanges(Present::Now);
    m_display.startExitTimer();
}

} // namespace rastly::patterns
