/*
 * Implements the drawing routines' two window interfaces in memory. Drawing lands in a surface of
 * the chosen size, and the other calls leave their effect in public fields that a test can read
 * afterwards. Pointer changes also go to a text log, which the panel reaches through a pointer, so
 * both windows can write into one sequence.
 */
#pragma once

#include "patterns/display_target.h"
#include "patterns/panel_controls.h"
#include "resources/readability_tile.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace rastly::testing {

// Stand-ins for the two windows, recording what the drawing routines do to them.
struct FakeDisplay : patterns::DisplayTarget {
    explicit FakeDisplay(int w = 640, int h = 480) : image(w, h), tile(resources::readabilityTile()) {}

    raster::Surface &surface() override { return image; }
    void presentChanges(patterns::Present when) override
    {
        presented.push_back(image.takeChangedRect());
        // The comparison adds 1 or 0, so presentedNow counts the immediate requests among the
        // entries of presented.
        presentedNow += when == patterns::Present::Now;
    }
    void setPointer(desktop::Pointer p) override
    {
        pointer = p;
        log.push_back(p == desktop::Pointer::Hourglass ? "display hourglass" : "display default");
    }
    bool isCrosshairVisible() const override { return crosshairVisible; }
    void showCrosshair(raster::Colour colour) override
    {
        crosshairVisible = true;
        crosshairColour = colour;
    }
    // The colour stays as last shown; only crosshairVisible tells whether it is current.
    void hideCrosshair() override { crosshairVisible = false; }
    const raster::Surface &readabilityTile() const override { return tile; }
    void startExitTimer() override { exitTimerStarted = true; }
    void startPacedFrames(const patterns::PacedPicture &paced, const patterns::PatternChoice &) override
    {
        // Only the address is kept, so the picture must outlive any use of this field. The pattern
        // choice is ignored.
        pacedFrames = &paced;
    }
    void stopPacedFrames() override { pacedFrames = nullptr; }

    raster::Surface image;
    raster::Surface tile;
    const patterns::PacedPicture *pacedFrames = nullptr; // the frames running
    std::vector<raster::Rect> presented;
    int presentedNow = 0;
    desktop::Pointer pointer = desktop::Pointer::Default;
    bool crosshairVisible = false;
    raster::Colour crosshairColour = 0;
    bool exitTimerStarted = false;
    std::vector<std::string> log;
};

struct FakePanel : patterns::PanelControls {
    void setPointer(desktop::Pointer p) override
    {
        pointer = p;
        log->push_back(p == desktop::Pointer::Hourglass ? "panel hourglass" : "panel default");
    }

    void markStripTile(patterns::Pattern test) override { markedTile = patterns::numberOf(test); }
    void hidePanel() override { hidden = true; }

    int markedTile = 0;
    bool hidden = false;
    desktop::Pointer pointer = desktop::Pointer::Default;
    // Must be set before setPointer is called, which dereferences it unchecked.
    std::vector<std::string> *log = nullptr; // shared with the display, to see the order
};

} // namespace rastly::testing
