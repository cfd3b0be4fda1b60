#pragma once

#include "display_target.h"
#include "panel_controls.h"
#include "shared_settings.h"

namespace rastly::patterns {

// Whether a drawing frame lets the waiting messages through before the drawing.
enum class PassBeforeDrawing { Once, None };

// The frame every drawing routine runs in. Construction sets the busy flag, shows the hourglass
// on the panel and then the display, and lets the waiting messages through once (unless told
// not to); destruction presents what was drawn, restores the drawing state, puts both pointers
// back and clears the busy flag.
class DrawingFrame {
public:
    DrawingFrame(SharedSettings &settings, DisplayTarget &display, PanelControls &panel,
                 PassBeforeDrawing pass = PassBeforeDrawing::Once);
    ~DrawingFrame();
    DrawingFrame(const DrawingFrame &) = delete;
    DrawingFrame &operator=(const DrawingFrame &) = delete;

    platform::Surface &surface() { return m_display.surface(); }
    // Shows what was drawn since the last pass and lets the waiting messages through once.
    void letMessagesThrough();

private:
    SharedSettings &m_settings;
    DisplayTarget &m_display;
    PanelControls &m_panel;
    platform::DrawingStateGuard m_stateGuard; // restores the drawing state last of all
};

} // namespace rastly::patterns
