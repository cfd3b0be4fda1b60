#pragma once

#include <QString>

class QWindow;

namespace rastly::desktop {

// From here on only the program's own requests activate its windows on Wayland, each for the
// user's press it names. Qt 6.4 asks the compositor to activate the focused window whenever
// the focused control changes, naming its latest event, which GNOME refuses: it then flags a
// window that another covers (the display under the panel, the panel under the help) for the
// user's attention, with a banner over the pattern.
void takeOverWaylandActivation();

// Asks the Wayland compositor, through its activation protocol (xdg-activation-v1), to bring a
// shown window forward: with the token a launcher gave (the one a later copy passes on), or,
// without one, with a token the program asks for itself: for the user's latest press of a
// button or key when asked (forThePress), which compositors grant while it is the input they
// are handling (GNOME grants no other). A compositor that does not hand the focus over flags
// the window as wanting the user's attention instead (sway's default). False when the program
// is not a Wayland client or the compositor lacks the protocol.
bool requestWaylandActivation(QWindow &window, const QString &token, bool forThePress = false);

} // namespace rastly::desktop
