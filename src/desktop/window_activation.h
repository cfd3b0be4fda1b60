#pragma once

#include <QString>

class QWidget;

namespace rastly::desktop {

// The token a launcher gave this process for bringing its window forward: the Wayland
// activation token, or the X11 startup notification id; empty when it was started without one.
QString launcherToken();

// Raises the window, and above it the application-modal window that blocks it, where one
// shows: window managers keep a modal window above what it blocks, but without one a raise of
// the blocked window would hide the only window that takes input. The activations below take
// the same care, and give the focus to that modal window instead.
void raiseBelowItsModal(QWidget &window);

// Brings a shown top-level window forward with the focus, with a launcher's token where there
// is one, so that the window system knows the user asked for it. Where the window system still
// keeps the focus elsewhere, the window asks for the user's attention instead.
void activateWithToken(QWidget &window, const QString &token);

// Makes a shown window the active one for the user's press or key that the program is
// handling. On Wayland the request names that press, the only one compositors grant (Qt 6.4
// names its latest event, and a refused request flags the window for the user's attention,
// which GNOME shows as a banner over the pattern); a window active already asks for nothing.
void activateForInput(QWidget &window);

// Gives a shown window the keyboard at once while another window of the program still has it,
// as X11 lets a program that has the focus do: a window manager would pass the focus on only
// once that other window has gone, and a key typed in between would reach no window. Does
// nothing on other window systems, where the compositor passes the focus on.
void takeKeyboardFocus(QWidget &window);

} // namespace rastly::desktop
