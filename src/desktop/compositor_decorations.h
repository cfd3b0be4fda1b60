#pragma once

namespace rastly::desktop {

// Whether the Wayland compositor of the environment (WAYLAND_DISPLAY) draws the title bars of
// windows itself: it offers the xdg-decoration protocol, which Qt then asks for server-side
// decorations by. False without a compositor to ask.
bool compositorDrawsTitleBars();

} // namespace rastly::desktop
