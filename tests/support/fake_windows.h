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

    platform::Surface &surface() override { return image; }
    void presentChanges(patterns::Present when) override
    {
        presented.push_back(image.takeChangedRect());
        presentedNow += when == patterns::Present::Now;
    }
    void setPointer(platform::Pointer p) override
    {
        pointer = p;
        log.push_back(p == platform::Pointer::Hourglass ? "display hourglass" : "display default");
    }
    bool isCrosshairVisible() const override { return crosshairVisible; }
    void showCrosshair(platform::Colour colour) override
    {
        crosshairVisible = true;
        crosshairColour = colour;
    }
    void hideCrosshair() override { crosshairVisible = false; }
    const platform::Surface &readabilityTile() const override { return tile; }
    void startExitTimer() override { exitTimerStarted = true; }

    platform::Surface image;
    platform::Surface tile;
    std::vector<platform::Rect> presented;
    int presentedNow = 0;
    platform::Pointer pointer = platform::Pointer::Default;
    bool crosshairVisible = false;
    platform::Colour crosshairColour = 0;
    bool exitTimerStarted = false;
    std::vector<std::string> log;
};

struct FakePanel : patterns::PanelControls {
    int optionCheckValue(int index) const override { return optionChecks.at(index); }
    int modeCheckValue() const override { return modeCheck; }
    void setPointer(platform::Pointer p) override
    {
        pointer = p;
        log->push_back(p == platform::Pointer::Hourglass ? "panel hourglass" : "panel default");
    }

    void markStripTile(int test) override { markedTile = test; }
    void hidePanel() override { hidden = true; }

    std::array<int, 3> optionChecks{1, 1, 1};
    int markedTile = 0;
    bool hidden = false;
    int modeCheck = 0;
    platform::Pointer pointer = platform::Pointer::Default;
    std::vector<std::string> *log = nullptr; // shared with the display, to see the order
};

} // namespace rastly::testing
