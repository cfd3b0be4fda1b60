/*
 * Opens a short connection of its own to the Wayland compositor and looks for the decoration
 * protocol among the globals it announces.
 */
#include "compositor_decorations.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace rastly::desktop {

namespace {

void noteGlobal(void *data, wl_registry *, std::uint32_t, const char *interface, std::uint32_t)
{
    // The flag is only ever set, so globals announced later cannot undo a match.
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool *>(data) = true;
}

// libwayland calls the listener's entry for a removal too, so it needs a function even with
// nothing to do.
void ignoreRemoval(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener GlobalsListener{noteGlobal, ignoreRemoval};

} // namespace

bool compositorDrawsTitleBars()
{
    // Only a named compositor: on an X11 desktop nothing is tried.
    const char *name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        return false;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &GlobalsListener, &offered);
    // The compositor announces its globals before it answers the roundtrip, so offered is settled
    // on return; a negative result means the connection failed.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && offered;
}

} // namespace rastly::desktop
