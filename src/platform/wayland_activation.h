#pragma once

#include <QString>

class QWindow;

namespace rastly::platform {

// Asks the Wayland compositor, through its activation protocol (xdg-activation-v1), to bring a
// shown window forward: with the token a launcher gave (the one a later copy passes on), or,
// without one, with a token the program asks for itself: for the press or key that another of
// its windows is handling when given (onInputTo), which compositors grant (GNOME grants no
// other). A compositor that does not hand the focus over flags the window as wanting the
// user's attention instead (sway's default). False when the program is not a Wayland client
// or the compositor lacks the protocol.
bool requestWaylandActivation(QWindow &window, const QString &token, QWindow *onInputTo = nullptr);

} // namespace rastly::platform
