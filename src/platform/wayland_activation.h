#pragma once

#include <QString>

class QWindow;

namespace rastly::platform {

// Asks the Wayland compositor, through its activation protocol (xdg-activation-v1), to bring a
// shown window forward: with the token a launcher gave (the one a later copy passes on), or,
// without one, with a token the program asks for itself. A compositor that does not hand the
// focus over on that flags the window as wanting the user's attention instead (sway's default).
// False when the program is not a Wayland client or the compositor lacks the protocol.
bool requestWaylandActivation(QWindow &window, const QString &token);

} // namespace rastly::platform
