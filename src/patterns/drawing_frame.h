#pragma once

#include "display_target.h"
#include "panel_controls.h"
#include "shared_settings.h"

#include <QElapsedTimer>

#include <chrono>

namespace rastly::patterns {

// A screen shows one picture per refresh, every 4 ms at the fastest (240 Hz): a pattern that
// grows element by element is shown at most this often while it grows, well within a refresh,
// and completely at the end. Presenting each element alone costs more than drawing it.
constexpr std::chrono::microseconds PresentInterval{2000};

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

    raster::Surface &surface() { return m_display.surface(); }
    // Lets the waiting messages through once, after showing what was drawn since the last
    // showing unless that was less than PresentInterval ago.
    void letMessagesThrough();

private:
    SharedSettings &m_settings;
    DisplayTarget &m_display;
    PanelControls &m_panel;
    raster::DrawingStateGuard m_stateGuard; // restores the drawing state last of all
    QElapsedTimer m_sincePresent;
    // What changed before a drawing without a pass of its own (the clear before a grating),
    // presented as the elements sweep over it rather than whole with the first element: the
    // rows or columns beyond the last element are sent once, with the elements that cover them.
    raster::Rect m_ahead;
    raster::Rect m_swept; // all the elements drawn so far
};

} // namespace rastly::patterns
