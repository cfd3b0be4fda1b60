#pragma once

#include <cstdint>
#include <optional>

class QWindow;
struct wl_seat;

namespace rastly::desktop {

// The user's latest press of a button or a key in a window of the program, as the compositor
// numbered it: what an activation request must name, since compositors grant one only for the
// press they are handling. Qt 6.4 names its latest event instead, which is the release where
// both were read at once, and the refused request flags the window for attention.
struct WaylandPress {
    QWindow *window; // the shown window the press went to
    std::uint32_t serial;
    wl_seat *seat;
};

// Starts following the presses, from the program's start on; does nothing when the program is
// not a Wayland client.
void followWaylandPresses();
// The latest press; nothing before the first, when not followed, or when the window it went
// to is no longer shown.
std::optional<WaylandPress> lastWaylandPress();

} // namespace rastly::desktop
