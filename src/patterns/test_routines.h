#pragma once

#include "display_target.h"
#include "panel_controls.h"
#include "shared_settings.h"

#include "platform/colour.h"

namespace rastly::patterns {

// The drawing routines of the catalogue and the entry point that brings the display up to date
// with the current test. They read the shared settings and the panel's controls, and draw on
// the display.
class TestRoutines {
public:
    TestRoutines(SharedSettings &settings, DisplayTarget &display, PanelControls &panel);

    void DrawCurrentTest();
    // The catalogue's drawing routine of a test, alone: no clearing, no crosshair.
    void drawTestRoutine(int test);
    platform::Colour CurrentTestColor() const;

    void DrawColorBars();

private:
    SharedSettings &m_settings;
    DisplayTarget &m_display;
    PanelControls &m_panel;
};

} // namespace rastly::patterns
