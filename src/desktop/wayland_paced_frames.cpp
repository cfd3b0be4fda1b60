/*
 * Shows an animated band over a window as a Wayland subsurface with two shared-memory buffers. The
 * main thread draws into a free buffer, commits it and asks for a frame callback and a
 * presentation report; the callback leads to the next commit, so the frames keep the compositor's
 * pace. A reader thread dispatches the private event queue and hands the events on as work posted
 * to the main thread. A frame that finds both buffers busy is made up for when the compositor
 * releases one. Thirty callbacks without a single reported time end the run with a call to
 * noTimes.
 */
#include "wayland_paced_frames.h"

#include "wayland_registry.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "presentation-time-client-protocol.h"
#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <set>
#include <thread>

namespace rastly::desktop {

namespace {

// The request that makes one shares the type's name.
using Feedback = struct wp_presentation_feedback;

// The compositor's objects the frames need, bound on the registry's own queue.
struct Globals {
    wl_compositor *compositor = nullptr;
    wl_subcompositor *subcompositor = nullptr;
    wl_shm *shm = nullptr;
    wp_presentation *presentation = nullptr;
    // All four are required: a compositor that lacks one, or offers wl_compositor below version 4,
    // leaves a null here and no frames are started.
    bool complete() const { return compositor && subcompositor && shm && presentation; }
};

// Made and destroyed on the main thread. The buffers, the sets of proxies and the pacing are
// touched there alone and need no lock; m_stopping is read by the reader's thread too, hence the
// atomic. A constructor that gives up halfway leaves null pointers, which the destructor skips.
class WaylandPacedFrames : public PacedFrames {
public:
    WaylandPacedFrames(wl_surface *parent, int scale, const raster::Rect &band, const raster::Surface &picture,
                       DrawFrame draw, NoTimes noTimes)
        : m_registry([this](wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t version) {
              bind(registry, name, interface, version);
          }),
          m_band(band), m_draw(std::move(draw)), m_noTimes(std::move(noTimes))
    {
        // The registry's constructor has already waited for the announcements, so bind has run for
        // the globals offered.
        if (!m_globals.complete())
            return;
        m_surface = wl_compositor_create_surface(m_globals.compositor);
        m_subsurface = wl_subcompositor_get_subsurface(m_globals.subcompositor, m_surface, parent);
        wl_subsurface_set_position(m_subsurface, band.left / scale, band.top / scale);
        // Desynchronised, the band's commits take effect by themselves; in the default mode each
        // would wait for a commit of the window's surface.
        wl_subsurface_set_desync(m_subsurface);
        // The buffers hold device pixels: at scale 2 a band 200 pixels wide covers 100 logical
        // pixels. The position above is divided by the scale for the same reason.
        wl_surface_set_buffer_scale(m_surface, scale);
        // Clicks and the pointer go through to the window beneath, as if the band were not there.
        wl_region *nowhere = wl_compositor_create_region(m_globals.compositor);
        wl_surface_set_input_region(m_surface, nowhere);
        wl_region_destroy(nowhere);
        if (!makeBuffers(picture))
            return;
        m_started = true;
        m_reader = std::thread([this] { readEvents(); });
        // The first frame is drawn and committed before the constructor returns, so the draw
        // function must be ready to run by then.
        commitNext();
    }

    ~WaylandPacedFrames() override
    {
        // The reader has to be gone before the proxies are destroyed, as its handlers use them and
        // this object. The flag is set before the request goes out, so the reader finds it set
        // when the answer comes.
        if (m_reader.joinable()) {
            // A round trip's answer wakes the reader, which then sees that it is to stop.
            m_stopping = true;
            wl_callback *wake = wl_display_sync(m_registry.wrapped());
            wl_display_flush(m_registry.display());
            m_reader.join();
            wl_callback_destroy(wake);
        }
        // Nothing may stay on the queue that the registry destroys.
        for (wl_callback *frame : m_frames)
            wl_callback_destroy(frame);
        for (Feedback *feedback : m_feedbacks)
            wp_presentation_feedback_destroy(feedback);
        for (Buffer &buffer : m_buffers)
            if (buffer.buffer)
                wl_buffer_destroy(buffer.buffer);
        if (m_pixels)
            munmap(m_pixels, m_bytes);
        if (m_subsurface)
            wl_subsurface_destroy(m_subsurface);
        if (m_surface)
            wl_surface_destroy(m_surface);
        if (m_globals.presentation)
            wp_presentation_destroy(m_globals.presentation);
        if (m_globals.shm)
            wl_shm_destroy(m_globals.shm);
        if (m_globals.subcompositor)
            wl_subcompositor_destroy(m_globals.subcompositor);
        if (m_globals.compositor)
            wl_compositor_destroy(m_globals.compositor);
        if (m_registry.display())
            wl_display_flush(m_registry.display());
    }

    bool started() const { return m_started; }
    const timing::FramePacing &pacing() const override { return m_pacing; }

private:
    struct Buffer {
        wl_buffer *buffer = nullptr;
        raster::Surface pixels;
        // True from the commit until the compositor releases the buffer; drawing into it in
        // between could change a frame while it is being shown.
        bool busy = false;
    };

    void bind(wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t version)
    {
        const auto is = [interface](const wl_interface &i) { return std::strcmp(interface, i.name) == 0; };
        // Version 4 brought wl_surface_damage_buffer, which commitNext calls for each frame.
        if (is(wl_compositor_interface) && version >= 4)
            m_globals.compositor =
                static_cast<wl_compositor *>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
        else if (is(wl_subcompositor_interface))
            m_globals.subcompositor =
                static_cast<wl_subcompositor *>(wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
        else if (is(wl_shm_interface))
            m_globals.shm = static_cast<wl_shm *>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        else if (is(wp_presentation_interface))
            m_globals.presentation =
                static_cast<wp_presentation *>(wl_registry_bind(registry, name, &wp_presentation_interface, 1));
    }

    // Lays the buffers end to end in one anonymous shared file. A band of 100 by 50 pixels has a
    // stride of 400 bytes and takes 20000 bytes a buffer, so the file has 40000 and the second
    // buffer starts at byte 20000. A length of zero fails at mmap and returns false like the other
    // failures.
    bool makeBuffers(const raster::Surface &picture)
    {
        const int w = m_band.width(), h = m_band.height(), stride = w * 4;
        const std::size_t one = std::size_t(stride) * std::size_t(h);
        m_bytes = one * m_buffers.size();
        const int fd = memfd_create("rastly-frames", MFD_CLOEXEC);
        if (fd < 0)
            return false;
        if (ftruncate(fd, off_t(m_bytes)) != 0) {
            close(fd);
            return false;
        }
        void *pixels = mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (pixels == MAP_FAILED) {
            close(fd);
            return false;
        }
        m_pixels = pixels;
        wl_shm_pool *pool = wl_shm_create_pool(m_globals.shm, fd, int(m_bytes));
        for (std::size_t i = 0; i < m_buffers.size(); ++i) {
            Buffer &buffer = m_buffers[i];
            buffer.buffer = wl_shm_pool_create_buffer(pool, int(i * one), w, h, stride, WL_SHM_FORMAT_XRGB8888);
            wl_buffer_add_listener(buffer.buffer, &BufferListener, this);
            buffer.pixels = raster::Surface::over(
                reinterpret_cast<std::uint32_t *>(static_cast<char *>(pixels) + i * one), w, h, stride);
            // Both start with the picture's own pixels. Later a buffer still holds the frame last
            // drawn into it, which need not be the latest one committed.
            buffer.pixels.blockCopy({0, 0}, w, h, picture, {m_band.left, m_band.top}, raster::CopyMode::Plain);
        }
        // The buffers keep the pool's memory alive for the compositor, and the mapping outlives
        // the descriptor, so both can go now.
        wl_shm_pool_destroy(pool);
        close(fd);
        return true;
    }

    // The reader's thread: it takes part in reading the connection, as Qt's own reader does,
    // and hands each report to the main thread.
    void readEvents()
    {
        // The call blocks until the queue has events; a negative result means that the connection
        // failed, and the thread ends.
        while (!m_stopping)
            if (wl_display_dispatch_queue(m_registry.display(), m_registry.queue()) < 0)
                break;
    }

    template <typename Work>
    void onMainThread(Work work)
    {
        // Queued, the work runs in the main thread's event loop in the order of the events, and is
        // dropped if m_receiver is destroyed first. A direct connection would run it here, on the
        // reader's thread.
        QMetaObject::invokeMethod(&m_receiver, std::move(work), Qt::QueuedConnection);
    }

    // Draws and commits one frame, or notes that one is due when both buffers are busy. At most
    // one frame callback is awaited at a time, and none while m_waitingForBuffer is set: the next
    // release then resumes the chain.
    void commitNext()
    {
        Buffer *free = nullptr;
        for (Buffer &buffer : m_buffers)
            if (!buffer.busy)
                free = &buffer;
        m_waitingForBuffer = !free;
        if (!free)
            return;
        m_draw(free->pixels, m_band, m_pacing);
        free->busy = true;
        wl_surface_attach(m_surface, free->buffer, 0, 0);
        wl_surface_damage_buffer(m_surface, 0, 0, m_band.width(), m_band.height());
        // The callback and the feedback belong to the surface's next commit, so they are requested
        // before it. Neither is answered earlier, so the listeners are in place before the reader
        // can meet an event for them.
        wl_callback *frame = wl_surface_frame(m_surface);
        wl_callback_add_listener(frame, &FrameListener, this);
        m_frames.insert(frame);
        Feedback *feedback = wp_presentation_feedback(m_globals.presentation, m_surface);
        wp_presentation_feedback_add_listener(feedback, &FeedbackListener, this);
        m_feedbacks.insert(feedback);
        wl_surface_commit(m_surface);
        wl_display_flush(m_registry.display());
    }

    void forget(wl_callback *frame)
    {
        m_frames.erase(frame);
        wl_callback_destroy(frame);
    }
    void forget(Feedback *feedback)
    {
        m_feedbacks.erase(feedback);
        wp_presentation_feedback_destroy(feedback);
    }

    // Event handlers: on the reader's thread, handing on to the main thread, which alone
    // makes and destroys the objects.
    static void frameDone(void *data, wl_callback *callback, std::uint32_t)
    {
        auto *self = static_cast<WaylandPacedFrames *>(data);
        self->onMainThread([self, callback] {
            self->forget(callback);
            // Half a second of frames or more, and not one reported shown.
            if (self->m_pacing.report().framesShown == 0 && ++self->m_framesUnreported >= UnreportedFrames) {
                // No commit follows, so no further callback comes and the chain ends. Once a frame
                // has been reported shown, the test above stops before the increment and the count
                // no longer grows.
                self->m_noTimes();
                return;
            }
            self->commitNext();
        });
    }
    static void released(void *data, wl_buffer *released)
    {
        auto *self = static_cast<WaylandPacedFrames *>(data);
        self->onMainThread([self, released] {
            for (Buffer &buffer : self->m_buffers)
                if (buffer.buffer == released)
                    buffer.busy = false;
            // Only a frame already due is committed here. Otherwise the pending callback brings
            // the next one, and a commit at every release would start a second chain beside it.
            if (self->m_waitingForBuffer)
                self->commitNext();
        });
    }
    static void syncOutput(void *, Feedback *, wl_output *) {}
    static void presented(void *data, Feedback *feedback, std::uint32_t secondsHigh, std::uint32_t secondsLow,
                          std::uint32_t nanoseconds, std::uint32_t refreshNs, std::uint32_t sequenceHigh,
                          std::uint32_t sequenceLow, std::uint32_t)
    {
        // The protocol splits 64-bit values into halves: a high half of 0, a low half of 12 and
        // 500,000,000 nanoseconds give a time of 12,500,000,000 ns.
        const std::int64_t seconds = std::int64_t((std::uint64_t(secondsHigh) << 32) | secondsLow);
        const std::uint64_t sequence = (std::uint64_t(sequenceHigh) << 32) | sequenceLow;
        // A compositor without a refresh counter reports 0; one with a varying refresh reports
        // no interval.
        timing::Presentation p{seconds * 1'000'000'000 + nanoseconds,
                               sequence ? std::optional<std::uint64_t>(sequence) : std::nullopt,
                               refreshNs ? std::optional<std::int64_t>(refreshNs) : std::nullopt};
        auto *self = static_cast<WaylandPacedFrames *>(data);
        self->onMainThread([self, feedback, p] {
            self->forget(feedback);
            self->m_pacing.add(p);
        });
    }
    // The frame was never shown, so it adds no time to the pacing.
    static void discarded(void *data, Feedback *feedback)
    {
        auto *self = static_cast<WaylandPacedFrames *>(data);
        self->onMainThread([self, feedback] { self->forget(feedback); });
    }

    static constexpr wl_callback_listener FrameListener{frameDone};
    static constexpr wl_buffer_listener BufferListener{released};
    static constexpr wp_presentation_feedback_listener FeedbackListener{syncOutput, presented, discarded};

    // Declared before m_registry, whose constructor fills it through bind; in the other order
    // these null initializers would run afterwards and wipe the pointers.
    Globals m_globals;
    WaylandRegistry m_registry;
    raster::Rect m_band;
    DrawFrame m_draw;
    NoTimes m_noTimes;
    static constexpr int UnreportedFrames = 30;
    int m_framesUnreported = 0;
    QObject m_receiver; // lives on the main thread; what it is still to run dies with it
    wl_surface *m_surface = nullptr;
    wl_subsurface *m_subsurface = nullptr;
    void *m_pixels = nullptr;
    std::size_t m_bytes = 0;
    std::array<Buffer, 2> m_buffers;
    // The proxies whose event has not yet been handled on the main thread. forget takes out the
    // handled ones, so the destructor destroys just the rest and none twice.
    std::set<wl_callback *> m_frames;
    std::set<Feedback *> m_feedbacks;
    bool m_waitingForBuffer = false;
    bool m_started = false;
    std::atomic<bool> m_stopping = false;
    std::thread m_reader;
    timing::FramePacing m_pacing;
};

} // namespace

// Returns null when the frames cannot be started, for example while the window has no native
// handle yet.
std::unique_ptr<PacedFrames> startWaylandPacedFrames(QWidget &window, const raster::Rect &band,
                                                     const raster::Surface &picture, PacedFrames::DrawFrame draw,
                                                     PacedFrames::NoTimes noTimes)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QWindow *handle = window.windowHandle();
    if (!native || !handle)
        return nullptr;
    auto *parent = static_cast<wl_surface *>(native->nativeResourceForWindow("surface", handle));
    if (!parent)
        return nullptr;
    // The band in whole logical pixels of the window, as a subsurface is placed.
    const int scale = std::max(1, int(handle->devicePixelRatio()));
    // Left and top go down to the start of a logical pixel, right and bottom up to the end of one:
    // at scale 2, 3 to 6 becomes 2 to 7. The intersection below keeps the copy within the picture.
    const raster::Rect aligned{band.left - band.left % scale, band.top - band.top % scale,
                               band.right + (scale - 1 - band.right % scale),
                               band.bottom + (scale - 1 - band.bottom % scale)};
    auto frames = std::make_unique<WaylandPacedFrames>(parent, scale, aligned.intersected(picture.bounds()), picture,
                                                       std::move(draw), std::move(noTimes));
    // Returning destroys the half-made object, whose destructor gives back what it had obtained.
    if (!frames->started())
        return nullptr;
    return frames;
}

} // namespace rastly::desktop
