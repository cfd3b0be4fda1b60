#include "pattern_drawing.h"

#include "drawing_frame.h"
#include "pattern_description.h"
#include "power_off_collapse.h"
#include "patterns/renderers/type.h"

namespace rastly::patterns {

PatternDrawing::PatternDrawing(SharedSettings &settings, DisplayTarget &display, PanelControls &panel)
    : m_settings(settings), m_display(display), m_panel(panel)
{}

void PatternDrawing::drawCurrentTest(const PatternChoice &choice)
{
    const PatternDescription &test = describe(choice.pattern);
    m_panel.markStripTile(choice.pattern);
    m_display.stopPacedFrames();
    if (!choice.measuring())
        m_display.hideCrosshair();
    const bool clear = test.clearFirst == ClearFirst::Yes ||
                       (test.clearFirst == ClearFirst::UnlessCrosshair && !m_display.isCrosshairVisible());
    if (clear)
        m_display.surface().clear();
    drawPattern(choice);
    m_display.presentChanges();
}

void PatternDrawing::drawPattern(const PatternChoice &choice)
{
    const PatternDescription &test = describe(choice.pattern);
    const raster::Surface &tile = m_display.readabilityTile();
    switch (test.drawing) {
    case DisplayDrawing::Paced: {
        {
            DrawingFrame frame(m_settings, m_display, m_panel);
            test.render(frame.surface(), choice, {tile, {}});
        }
        // Started again on every drawing: the frames count from the picture drawn.
        m_display.startPacedFrames(*test.paced, choice);
        break;
    }
    case DisplayDrawing::Whole: {
        DrawingFrame frame(m_settings, m_display, m_panel);
        test.render(frame.surface(), choice, {tile, {}});
        break;
    }
    case DisplayDrawing::GridOrCrosshair: {
        if (choice.lines.measuring) {
            // The measuring form: only the crosshair, and no frame around it.
            m_display.showCrosshair(choice.lines.grid.colour.colour());
            return;
        }
        DrawingFrame frame(m_settings, m_display, m_panel);
        // "Active" may have been checked in the frame's pass of the waiting messages.
        if (!choice.lines.measuring)
            test.render(frame.surface(), choice, {tile, {}});
        break;
    }
    case DisplayDrawing::RestartedOnChange: {
        DrawingFrame frame(m_settings, m_display, m_panel, PassBeforeDrawing::None);
        // An option changed while the picture was drawn starts it again on a cleared display,
        // until it is complete with the options it was drawn for. (A loop rather than a nested
        // run, so that a stream of changes cannot exhaust the stack.)
        for (;;) {
            const PatternChoice drawn = choice;
            test.render(frame.surface(), drawn, {tile, [&frame] { frame.letMessagesThrough(); }});
            if (choice == drawn)
                break;
            frame.surface().clear();
        }
        break;
    }
    case DisplayDrawing::InvertedOnChange: {
        DrawingFrame frame(m_settings, m_display, m_panel, PassBeforeDrawing::None);
        const PatternChoice drawn = choice;
        test.render(frame.surface(), drawn, {tile, [&frame] { frame.letMessagesThrough(); }});
        // Inverted meanwhile: inverting the finished screen gives what the new setting draws.
        if (choice != drawn)
            invertSurface(frame.surface());
        break;
    }
    }
}

void PatternDrawing::powerOffCollapse(const PatternChoice &choice)
{
    if (m_settings.busy)
        return;
    m_settings.busy = true;
    m_panel.hidePanel();
    // Frames would paint over the collapse.
    m_display.stopPacedFrames();
    if (describe(choice.pattern).drawing == DisplayDrawing::GridOrCrosshair)
        m_display.hideCrosshair();
    // Each ring is shown as it is drawn, with no message let through between them.
    renderPowerOffCollapse(m_display.surface(), [this] { m_display.presentChanges(Present::Now); });
    m_display.presentChanges(Present::Now);
    m_display.startExitTimer();
}

} // namespace rastly::patterns
