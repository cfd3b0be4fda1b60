#pragma once

#include <QMargins>
#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

namespace rastly::desktop {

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
// The dialog stays above the parent, also while the parent is full-screen, and goes to its
// icon and comes back with it: the parent's transient window (xdg-shell's parent on Wayland,
// WM_TRANSIENT_FOR on X11). Both windows must exist.
void makeTransientFor(QWidget &window, QWidget &parent);
// Whether the window system puts a frame round the window: an X11 window manager that runs,
// or a Wayland compositor (or Qt's own decorations there); nothing else does.
bool framedByWindowSystem(QWidget &window);
// Whether an X11 window manager runs that keeps windows in its full-screen state
// (_NET_WM_STATE_FULLSCREEN): above docks and panels, whatever space they reserve.
bool windowManagerKeepsFullScreen(QWidget &window);
// Tells the X11 launcher that the launch of the startup id is complete (the startup
// notification protocol's "remove" message), so that its busy cursor or spinner stops: for the
// launch of a second copy, which shows no window of its own, done by the first copy's window.
void endLaunchFeedback(QWidget &window, const QString &startupId);
// Whether the window manager or compositor tells windows of one title apart by a number in
// their title bars ("· Rastly · <2>"): KWin does, dialogs included, on X11 and on Wayland.
bool windowManagerNumbersEqualTitles(QWidget &window);
// Whether the X11 window manager keeps the window as an icon (ICCCM's WM_STATE); false on
// another window system.
bool keptAsIcon(QWidget &window);
// Where the window's inner area is on the screen as the X server has it, in logical pixels;
// nothing on another window system. Qt's own idea of it can be a frame's height off under some
// window managers (mutter).
std::optional<QPoint> innerPlaceOnScreen(QWidget &window);
// Asks the window manager to put the shown window's inner area at the point of the screen.
void moveInnerAreaTo(QWidget &window, QPoint innerTopLeft);
// The frame the window manager will put round the window when it is shown, in the window's
// logical pixels; none without a window manager that tells it beforehand.
QMargins frameMarginsBeforeShowing(QWidget &window);

} // namespace rastly::desktop
