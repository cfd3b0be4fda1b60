#include "wayland_frame.h"

#include "page_population.h"
#include "wayland_registry.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstring>

namespace rastly::desktop {

namespace {

// How long the first present to a surface waits for the compositor to say whether it holds the
// buffer or copied it (it answers within a round trip: well under a millisecond on sway, up to
// 10 ms from a loaded GNOME Shell), and how long a present waits for it to let go of the other
// buffer once it shows the new one. A compositor that does not answer in time is taken to hold it.
constexpr std::chrono::milliseconds FirstAnswerLimit{50};
constexpr std::chrono::milliseconds ReleaseLimit{10};

struct Buffer {
    Buffer() = default;
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
    ~Buffer()
    {
        if (buffer)
            wl_buffer_destroy(buffer);
        if (pixels)
            munmap(pixels, bytes);
    }

    raster::Surface surface() const
    {
        return raster::Surface::over(static_cast<std::uint32_t *>(pixels), size.width(), size.height(),
                                     size.width() * 4);
    }

    wl_buffer *buffer = nullptr;
    void *pixels = nullptr;
    std::size_t bytes = 0;
    QSize size;
    bool held = false; // by the compositor, from its commit until it says it has let it go
    QRegion behind;    // drawn into the other buffer since this one was last drawn into
};

void released(void *data, wl_buffer *) { static_cast<Buffer *>(data)->held = false; }
constexpr wl_buffer_listener BufferListener{released};

void answered(void *data, wl_callback *, std::uint32_t) { *static_cast<bool *>(data) = true; }
constexpr wl_callback_listener AnswerListener{answered};

} // namespace

class WaylandFrameBuffers {
public:
    WaylandFrameBuffers()
        : m_registry([this](wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t) {
              if (std::strcmp(interface, wl_shm_interface.name) == 0)
                  m_shm = static_cast<wl_shm *>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
          })
    {}
    ~WaylandFrameBuffers()
    {
        for (std::unique_ptr<Buffer> &buffer : m_buffers)
            buffer.reset();
        if (m_shm)
            wl_shm_destroy(m_shm);
        if (m_registry.display())
            wl_display_flush(m_registry.display());
    }

    bool usable() const { return m_shm != nullptr; }

    std::optional<raster::Surface> surfaceOf(QSize size)
    {
        if (!m_buffers[m_current] || m_buffers[m_current]->size != size) {
            for (std::unique_ptr<Buffer> &buffer : m_buffers)
                buffer.reset();
            m_current = 0;
            m_buffers[0] = makeBuffer(size);
            m_wholeNext = true;
        }
        if (!m_buffers[m_current])
            return std::nullopt;
        return m_buffers[m_current]->surface();
    }

    std::optional<raster::Surface> present(wl_surface *target, const QRegion &area, const raster::Rect &written)
    {
        Buffer *current = m_buffers[m_current].get();
        if (!current)
            return std::nullopt;
        std::unique_ptr<Buffer> &other = m_buffers[1 - m_current];
        if (other) {
            other->behind += area;
            if (!written.isEmpty())
                other->behind += QRect(written.left, written.top, written.width(), written.height());
        }
        if (!target) {
            m_wholeNext = true;
            return std::nullopt;
        }
        const QRegion whole(0, 0, current->size.width(), current->size.height());
        commit(target, *current, std::exchange(m_wholeNext, false) ? whole : area);
        // A compositor that lets the first picture go as it takes it copies what it is given at
        // each commit: the drawing goes on in the same buffer without waiting for each release,
        // which costs a round trip at every present. Pixels drawn before it copies are at worst
        // newer than the damage said, and the next present's damage covers them.
        if (m_compositor == Compositor::Unknown) {
            awaitAnswer(*current, FirstAnswerLimit);
            m_compositor = current->held ? Compositor::Holds : Compositor::Copies;
        }
        if (m_compositor == Compositor::Copies)
            return std::nullopt;
        // The compositor reads this one in place: the next changes go into the other, which it
        // lets go once it shows this one.
        if (!other) {
            other = makeBuffer(current->size);
            if (!other)
                return std::nullopt;
            other->behind = whole;
        }
        if (other->held)
            awaitAnswer(*other, ReleaseLimit);
        if (other->held)
            return std::nullopt;
        raster::Surface next = other->surface();
        const raster::Surface drawn = current->surface();
        for (const QRect &r : other->behind)
            next.blockCopy({r.x(), r.y()}, r.width(), r.height(), drawn, {r.x(), r.y()}, raster::CopyMode::Plain);
        other->behind = QRegion();
        m_current = 1 - m_current;
        return next;
    }

    // Qt makes the window's surface anew each time it is shown: the compositor has let go of
    // every buffer, and the new surface is to get the whole picture.
    void forgetSurface()
    {
        for (std::unique_ptr<Buffer> &buffer : m_buffers)
            if (buffer)
                buffer->held = false;
        m_wholeNext = true;
        m_compositor = Compositor::Unknown;
    }

private:
    std::unique_ptr<Buffer> makeBuffer(QSize size)
    {
        auto made = std::make_unique<Buffer>();
        made->size = size;
        const int stride = size.width() * 4;
        made->bytes = std::size_t(stride) * std::size_t(size.height());
        if (made->bytes == 0 || made->bytes > std::size_t(INT_MAX))
            return nullptr;
        const int fd = memfd_create("rastly-display", MFD_CLOEXEC);
        if (fd < 0)
            return nullptr;
        void *pixels = MAP_FAILED;
        if (ftruncate(fd, off_t(made->bytes)) == 0)
            pixels = mmap(nullptr, made->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (pixels == MAP_FAILED) {
            close(fd);
            return nullptr;
        }
        made->pixels = pixels;
        wl_shm_pool *pool = wl_shm_create_pool(m_shm, fd, int(made->bytes));
        made->buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride, WL_SHM_FORMAT_XRGB8888);
        wl_buffer_add_listener(made->buffer, &BufferListener, made.get());
        wl_shm_pool_destroy(pool);
        close(fd);
        populatePages(static_cast<uchar *>(pixels), made->bytes);
        return made;
    }

    void commit(wl_surface *target, Buffer &buffer, const QRegion &damage)
    {
        wl_surface_attach(target, buffer.buffer, 0, 0);
        // Damage in the buffer's own pixels came with version 4 of the surface; before it, the
        // whole surface is damaged.
        if (wl_proxy_get_version(reinterpret_cast<wl_proxy *>(target)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) {
            for (const QRect &r : damage)
                wl_surface_damage_buffer(target, r.x(), r.y(), r.width(), r.height());
        } else {
            wl_surface_damage(target, 0, 0, INT_MAX, INT_MAX);
        }
        wl_surface_commit(target);
        buffer.held = true;
    }

    // Until the compositor has handled what was sent (a round trip) or has let the buffer go.
    void awaitAnswer(const Buffer &buffer, std::chrono::milliseconds limit)
    {
        bool done = false;
        wl_callback *answer = wl_display_sync(m_registry.wrapped());
        wl_callback_add_listener(answer, &AnswerListener, &done);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done && buffer.held && m_registry.dispatchBefore(deadline)) {
        }
        wl_callback_destroy(answer);
    }

    wl_shm *m_shm = nullptr; // before the registry, which binds it as it is made
    WaylandRegistry m_registry;
    std::array<std::unique_ptr<Buffer>, 2> m_buffers;
    int m_current = 0;
    bool m_wholeNext = true;
    // Whether the compositor copies a buffer as it takes it, learnt at the first present to a surface.
    enum class Compositor { Unknown, Copies, Holds } m_compositor = Compositor::Unknown;
};

std::unique_ptr<WaylandFrame> WaylandFrame::forWindow(QWindow &window)
{
    auto buffers = std::make_unique<WaylandFrameBuffers>();
    if (!buffers->usable())
        return nullptr;
    return std::unique_ptr<WaylandFrame>(new WaylandFrame(window, std::move(buffers)));
}

WaylandFrame::WaylandFrame(QWindow &window, std::unique_ptr<WaylandFrameBuffers> buffers)
    : m_window(window), m_buffers(std::move(buffers))
{
    QObject::connect(&window, &QWindow::visibleChanged, &m_receiver, [this](bool visible) {
        if (!visible)
            m_buffers->forgetSurface();
    });
}

WaylandFrame::~WaylandFrame() = default;

std::optional<raster::Surface> WaylandFrame::surfaceOf(QSize devicePixels)
{
    return m_buffers->surfaceOf(devicePixels);
}

std::optional<raster::Surface> WaylandFrame::present(const QRegion &area, const raster::Rect &written)
{
    wl_surface *target = nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (m_window.isExposed() && native)
        target = static_cast<wl_surface *>(native->nativeResourceForWindow("surface", &m_window));
    return m_buffers->present(target, area, written);
}

} // namespace rastly::desktop
