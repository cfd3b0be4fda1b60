#pragma once

#include <QMargins>

class QWidget;

namespace rastly::platform {

// What the program asks of an X11 window manager beyond Qt's window flags. Each request does
// nothing on another window system or without a window manager, but for the transient parent,
// which a Wayland compositor is told too. The window must exist
// (winId()) and should not be on the screen yet.

// A title bar without minimise or maximise buttons; the window can still be minimised (from
// the program and the task bar) and closed.
void requestTitleBarWithoutSizeButtons(QWidget &window);
// A border without a title bar.
void requestBorderWithoutTitle(QWidget &window);
// Kept out of task bars and window lists, where another window stands for the program. Asked
// again before every showing: a window manager forgets it when the window is hidden.
void keepOutOfTaskList(QWidget &window);
// The window stays above the parent, also while the parent is full-screen: the parent's
// transient window (xdg-shell's parent on Wayland, WM_TRANSIENT_FOR on X11), while it keeps its
// own place in task lists where the window manager allows.
void makeTransientFor(QWidget &window, QWidget &parent);
// The frame the window manager will put round the window when it is shown, in the window's
// logical pixels; none without a window manager that tells it beforehand.
QMargins frameMarginsBeforeShowing(QWidget &window);

} // namespace rastly::platform
