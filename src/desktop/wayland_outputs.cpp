#include "wayland_outputs.h"

#include "wayland_registry.h"

#include <QScreen>
#include <QString>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace rastly::desktop {

namespace {

// What an output announces: its name (from version 4) and the size of its current mode.
struct Output {
    std::uint32_t global = 0;
    wl_output *proxy = nullptr;
    QString name;
    QSize mode;
};

void geometry(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *, const char *, int32_t) {}

void mode(void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<Output *>(data)->mode = QSize(width, height);
}

void done(void *, wl_output *) {}
void scale(void *, wl_output *, int32_t) {}
void name(void *data, wl_output *, const char *name) { static_cast<Output *>(data)->name = QString::fromUtf8(name); }
void description(void *, wl_output *, const char *) {}

const wl_output_listener OutputListener{geometry, mode, done, scale, name, description};

// The outputs as the compositor keeps announcing them, on a queue of their own. Asked while Qt
// dispatches its own events (a screen's change), so after the first round trip it only takes
// what Qt's reading has already queued for it: a round trip there would read the socket under
// Qt's feet.
class OutputWatch {
public:
    OutputWatch()
        : m_registry([this](wl_registry *globals, std::uint32_t global, const char *interface, std::uint32_t version) {
              if (std::strcmp(interface, wl_output_interface.name) == 0)
                  bind(globals, global, version);
          })
    {
        m_registry.roundTrip();
    }

    ~OutputWatch()
    {
        for (const auto &output : m_outputs) {
            if (wl_output_get_version(output->proxy) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
                wl_output_release(output->proxy);
            else
                wl_output_destroy(output->proxy);
        }
    }

    OutputWatch(const OutputWatch &) = delete;
    OutputWatch &operator=(const OutputWatch &) = delete;

    bool connected() const { return m_registry.display() != nullptr; }

    std::optional<QSize> modeOf(const QScreen &screen)
    {
        m_registry.dispatchQueued();
        std::optional<QSize> found;
        for (const auto &output : m_outputs) {
            // Qt names an output as the compositor does, or "Screen" and the output's global
            // number where the compositor gives no name.
            const bool same =
                screen.name() == output->name || screen.name() == QStringLiteral("Screen%1").arg(output->global);
            if ((same || m_outputs.size() == 1) && output->mode.isValid())
                found = output->mode;
        }
        return found;
    }

private:
    void bind(wl_registry *globals, std::uint32_t global, std::uint32_t version)
    {
        auto output = std::make_unique<Output>();
        output->global = global;
        output->proxy = static_cast<wl_output *>(
            wl_registry_bind(globals, global, &wl_output_interface, std::min<std::uint32_t>(version, 4)));
        wl_output_add_listener(output->proxy, &OutputListener, output.get());
        m_outputs.push_back(std::move(output));
    }

    // Before the registry, which announces the outputs as it is made.
    std::vector<std::unique_ptr<Output>> m_outputs;
    WaylandRegistry m_registry;
};

} // namespace

std::optional<QSize> waylandOutputPixels(const QScreen &screen)
{
    OutputWatch &watch = programWide<OutputWatch>();
    if (!watch.connected())
        return std::nullopt;
    return watch.modeOf(screen);
}

} // namespace rastly::desktop
