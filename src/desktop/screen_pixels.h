#pragma once

#include <QSize>

#include <functional>

class QScreen;
class QWidget;

namespace rastly::desktop {

// The screen's size in device pixels, as the window system has it. Qt's logical size times
// the device-pixel ratio misses it where the ratio does not divide the size: 1024 pixels at
// 1.5 are 683 logical ones, and 683 x 1.5 is 1024.5.
QSize deviceSizeOf(const QScreen &screen);

// Gives a top-level window that exists (winId()) exactly the screen's device pixels: its
// logical geometry for Qt's own bookkeeping, then the window system's geometry itself, which
// the logical one would make one pixel too large where the ratio does not divide the size.
// Where an X11 window manager runs, the window is put in its full-screen state there too; on
// Wayland, where a client cannot size or place its windows, in the compositor's full-screen
// state instead.
void coverScreen(QWidget &window, QScreen &screen);

// Puts a window that covers its screen on another screen and covers that one: on Wayland in
// the compositor's full-screen state on that output.
void moveToScreen(QWidget &window, QScreen &screen);

// Calls then once the window's buffers are of its screen's scale, or after a second at the
// latest. On Wayland the scale changes when the compositor says that the window has entered
// another output, without a paint: what is in the buffer then is the old picture resized.
void whenScaledForScreen(QWidget &window, std::function<void()> then);

} // namespace rastly::desktop
