#pragma once

#include "display_target.h"
#include "panel_controls.h"
#include "pattern_choice.h"
#include "shared_settings.h"

namespace rastly::patterns {

// Brings the display up to date with what is shown, and draws the power-off picture. A drawing
// reads the choice it is given again after each pass of the waiting messages, so the choice
// must be the one the panel edits, not a copy.
class PatternDrawing {
public:
    PatternDrawing(SharedSettings &settings, DisplayTarget &display, PanelControls &panel);

    // Marks the test on the strip, clears the display where the test asks for it, and draws.
    void drawCurrentTest(const PatternChoice &choice);
    // The test's drawing alone: no clearing, no crosshair.
    void drawPattern(const PatternChoice &choice);

    // Hides the panel, collapses the picture to a dot and starts the exit timer. The busy flag
    // stays set from here to the end of the program.
    void powerOffCollapse(const PatternChoice &choice);

private:
    SharedSettings &m_settings;
    DisplayTarget &m_display;
    PanelControls &m_panel;
};

} // namespace rastly::patterns
