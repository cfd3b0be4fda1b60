#pragma once

#include "desktop/pointer.h"
#include "raster/surface.h"

namespace rastly::patterns {

struct PacedPicture;
struct PatternChoice;

// How soon presented changes reach the screen.
enum class Present {
    WithNextPaint, // when the window system next paints: at the next message pass
    Now,           // before returning, without letting other messages through
};

// What the drawing routines need of the display window.
class DisplayTarget {
public:
    virtual ~DisplayTarget() = default;

    virtual raster::Surface &surface() = 0;
    // Sends what was drawn since the last call to the screen, and nothing more.
    virtual void presentChanges(Present when = Present::WithNextPaint) = 0;
    virtual void setPointer(desktop::Pointer pointer) = 0;
    virtual bool isCrosshairVisible() const = 0;
    // Shows the four crosshair lines in the colour, then their readout.
    virtual void showCrosshair(raster::Colour colour) = 0;
    // Hides the four crosshair lines and their readout.
    virtual void hideCrosshair() = 0;
    // The hidden picture holding the readability test's tile.
    virtual const raster::Surface &readabilityTile() const = 0;
    // Starts the exit timer, whose tick closes the help and ends the program.
    virtual void startExitTimer() = 0;
    // Gives the band of the picture drawn a new frame at every refresh of the screen, until
    // the frames stop; says so on the picture where the window system cannot pace them.
    virtual void startPacedFrames(const PacedPicture &paced, const PatternChoice &choice) = 0;
    virtual void stopPacedFrames() = 0;
};

} // namespace rastly::patterns
