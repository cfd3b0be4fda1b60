#pragma once

#include "patterns/display_target.h"

#include <functional>

class QScreen;
class QWidget;

namespace rastly::panel {

// What the control panel needs of the display window.
class Display : public patterns::DisplayTarget {
public:
    // Covers the screen and checks its size; false, after the message, when it is too small.
    virtual bool loadDisplay() = 0;
    virtual QWidget *widget() = 0;
    // Tells the user, and waits for the OK, when the desktop resizes the picture to fit the
    // screen, so that its pixels are not the screen's.
    virtual void noticeResampledScreen() = 0;
    // Moves the display to the screen when the patterns fit there; it is drawn again there.
    virtual void moveToScreen(QScreen &screen) = 0;
    // Shows the display without making it the active window.
    virtual void showDisplay() = 0;
    // Calls then as soon as the display's first picture is on the screen.
    virtual void afterFirstPicture(std::function<void()> then) = 0;
    virtual void hideDisplay() = 0;
    // Minimises the program to the display's icon; the window system takes the panel with it.
    virtual void minimiseDisplay() = 0;
    // Whether the window system keeps the display as its icon, as far as it says.
    virtual bool isDisplayMinimised() const = 0;
    // Starts the unattended demonstration: the cursor hidden, a random test every few seconds.
    virtual void startDemonstration() = 0;
    // Starts the one-shot timer whose tick redraws the current test.
    virtual void startRedrawTimer() = 0;
};

} // namespace rastly::panel
