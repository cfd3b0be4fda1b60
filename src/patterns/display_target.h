#pragma once

#include "platform/pointer.h"
#include "platform/surface.h"

namespace rastly::patterns {

// What the drawing routines need of the display window.
class DisplayTarget {
public:
    virtual ~DisplayTarget() = default;

    virtual platform::Surface &surface() = 0;
    // Sends what was drawn since the last call to the screen, and nothing more.
    virtual void presentChanges() = 0;
    virtual void setPointer(platform::Pointer pointer) = 0;
    virtual bool isCrosshairVisible() const = 0;
    // Hides the four crosshair lines and their readout.
    virtual void hideCrosshair() = 0;
};

} // namespace rastly::patterns
