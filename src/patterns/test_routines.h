#pragma once

#include "display_target.h"
#include "panel_controls.h"
#include "shared_settings.h"

#include "raster/colour.h"

namespace rastly::patterns {

// The drawing routines of the catalogue, the entry point that brings the display up to date
// with the current test, and the power-off picture. They read the shared settings and the
// panel's controls, and draw on the display.
class TestRoutines {
public:
    TestRoutines(SharedSettings &settings, DisplayTarget &display, PanelControls &panel);

    void drawCurrentTest();
    // The catalogue's drawing routine of a test, alone: no clearing, no crosshair.
    void drawTestRoutine(int test);
    raster::Colour currentTestColour() const;

    void drawPurityScales();
    void drawDotGrid();
    void drawLineGrid();
    void drawAspectCircles();
    void drawWhiteBalance();
    void drawResolutionLines();
    void drawReadabilityText();
    void drawColorBars();
    void drawStudioBars();

    // Hides the panel, collapses the picture to a dot and starts the exit timer. The busy flag
    // stays set from here to the end of the program.
    void powerOffCollapse();

private:
    bool checked(int index) const { return m_panel.optionCheckValue(index) != 0; }

    SharedSettings &m_settings;
    DisplayTarget &m_display;
    PanelControls &m_panel;
};

} // namespace rastly::patterns
