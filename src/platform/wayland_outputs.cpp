/*
 * Finds the size in pixels of a screen's current mode by asking the Wayland compositor directly.
 * The registry callback binds each output it is told of and attaches a listener, whose functions
 * fill that output's record as its events arrive. After a round trip, one loop picks the record
 * that belongs to the screen and gives the proxies back. The records live for a single call.
 */
#include "wayland_outputs.h"

#include "wayland_registry.h"

#include <QScreen>
#include <QString>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace rastly::platform {

namespace {

// What an output announces: its name (from version 4) and the size of its current mode.
struct Output {
    std::uint32_t global = 0;
    wl_output *proxy = nullptr;
    QString name;
    QSize mode;
};

void geometry(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *, const char *, int32_t) {}

// An output may announce modes it is not using; without the flag test the last one announced would
// win.
void mode(void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<Output *>(data)->mode = QSize(width, height);
}

void done(void *, wl_output *) {}
void scale(void *, wl_output *, int32_t) {}
void name(void *data, wl_output *, const char *name) { static_cast<Output *>(data)->name = QString::fromUtf8(name); }
void description(void *, wl_output *, const char *) {}

// The entries go by position, in the order of the protocol's events. libwayland aborts on an event
// whose entry is null, so the events of no interest have empty functions.
const wl_output_listener OutputListener{geometry, mode, done, scale, name, description};

} // namespace

std::optional<QSize> waylandOutputPixels(const QScreen &screen)
{
    // Held by pointer because each listener keeps its record's address, which a growing vector of
    // plain records would change.
    std::vector<std::unique_ptr<Output>> outputs;
    WaylandRegistry registry([&](wl_registry *globals, std::uint32_t global, const char *interface, std::uint32_t version) {
        if (std::strcmp(interface, wl_output_interface.name) != 0)
            return;
        auto output = std::make_unique<Output>();
        output->global = global;
        // Bound at no more than version 4, the last one whose events the listener covers. A
        // compositor offering 3 is bound at 3 and sends no name.
        output->proxy = static_cast<wl_output *>(
            wl_registry_bind(globals, global, &wl_output_interface, std::min<std::uint32_t>(version, 4)));
        wl_output_add_listener(output->proxy, &OutputListener, output.get());
        outputs.push_back(std::move(output));
    });
    if (!registry.display())
        return std::nullopt;
    // The outputs' events answer the binds, so they are only certain to be here after a round trip
    // made later than those.
    registry.roundTrip();
    std::optional<QSize> found;
    for (const auto &output : outputs) {
        // Qt names an output as the compositor does, or "Screen" and the output's global number
        // where the compositor gives no name.
        const bool same = screen.name() == output->name || screen.name() == QStringLiteral("Screen%1").arg(output->global);
        // A sole output is taken even when its name does not match. The size stays invalid until a
        // current mode arrives, so an output without one gives no result.
        if ((same || outputs.size() == 1) && output->mode.isValid())
            found = output->mode;
        // The release request tells the compositor too, but sending it on an older version is a
        // protocol error; there only the client's side is freed.
        if (wl_output_get_version(output->proxy) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
            wl_output_release(output->proxy);
        else
            wl_output_destroy(output->proxy);
    }
    return found;
}

} // namespace rastly::platform
