#pragma once

class QWidget;

namespace rastly::desktop {

// Lets an X11 window manager give the window any size in device pixels. At a scale factor
// above 1 Qt asks for sizes in steps of that factor (a resize increment of 2x2 and a base of
// -2x-2 at scale 2), and window managers that honour it round an odd screen size down, which
// leaves the last column and row of a full-screen window uncovered. The steps are taken out of
// the window's size hints now and whenever Qt writes them again. Nothing on another window
// system; the window must exist (winId()).
void allowEveryDeviceSize(QWidget &window);

} // namespace rastly::desktop
