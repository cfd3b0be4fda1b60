/*
 * Holds 32-bit pixels and puts areas of them into an X drawable, through shared memory if the
 * server accepts a descriptor and through ordinary requests otherwise. The constructor chooses the
 * way once, and m_shared being null or not tells put and the destructor which one it was. Either
 * way m_surface is a view of the memory, with rows that follow each other without padding, which
 * both kinds of put rely on.
 */
#include "x11_shared_image.h"

#include "page_population.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace rastly::desktop {

namespace {

// Whether the server takes memory the program shares by its file descriptor: MIT-SHM 1.2 over a
// local socket (a descriptor cannot go over a network connection, where nothing is shared).
bool takesSharedDescriptors(xcb_connection_t *connection)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr *>(&address), &length) != 0 ||
        address.ss_family != AF_UNIX)
        return false;
    const xcb_query_extension_reply_t *shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present)
        return false;
    xcb_shm_query_version_reply_t *version =
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
    // Version 1.1 is refused and 1.2 accepted; a missing reply counts as a refusal.
    const bool descriptors = version && (version->major_version > 1 || version->minor_version >= 2);
    std::free(version);
    return descriptors;
}

} // namespace

X11SharedImage::X11SharedImage(xcb_connection_t *connection, int width, int height) : m_connection(connection)
{
    // Widened before multiplying, so the product is not computed in int. 3840x2160 needs 33177600
    // bytes.
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    if (takesSharedDescriptors(connection)) {
        const int fd = memfd_create("rastly-x-image", MFD_CLOEXEC);
        void *address = MAP_FAILED;
        // A new memfd is empty, and touching a mapping past the file's end raises SIGBUS, so its
        // size is set before it is mapped.
        if (fd >= 0 && ftruncate(fd, off_t(bytes)) == 0)
            address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (address != MAP_FAILED) {
            populatePages(static_cast<unsigned char *>(address), bytes);
            m_segment = xcb_generate_id(connection);
            // The connection closes the descriptor once it has sent it.
            xcb_generic_error_t *error =
                xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, m_segment, fd, 0));
            // The checked request waits for the server's verdict. On refusal m_shared stays null
            // and the image falls back to its own memory.
            if (error) {
                std::free(error);
                munmap(address, bytes);
                m_segment = 0;
            } else {
                m_shared = static_cast<std::uint32_t *>(address);
                m_bytes = bytes;
            }
        } else if (fd >= 0) {
            // The descriptor was never handed to xcb here, so it is closed by hand.
            close(fd);
        }
    }
    // Reached with no shared memory for whatever reason: a server that does not take it, a failed
    // mapping or a refused attach.
    if (!m_shared)
        m_own.resize(std::size_t(width) * std::size_t(height));
    m_surface =
        raster::Surface::over(m_shared ? m_shared : m_own.data(), width, height, width * int(sizeof(std::uint32_t)));
}

X11SharedImage::~X11SharedImage()
{
    if (m_shared) {
        // The server is told to let go of the segment before the program's own mapping goes.
        xcb_shm_detach(m_connection, m_segment);
        xcb_flush(m_connection);
        munmap(m_shared, m_bytes);
    }
}

void X11SharedImage::put(xcb_drawable_t target, xcb_gcontext_t gc, std::uint8_t depth, const raster::Rect &area)
{
    // Clipped to the image, so an area reaching past it is cut and one wholly outside sends
    // nothing.
    const raster::Rect r = area.intersected(m_surface.bounds());
    if (r.isEmpty())
        return;
    if (m_shared) {
        // The request names the segment and the area but carries no pixels, so its size does not
        // grow with the area.
        xcb_shm_put_image(m_connection, target, gc, std::uint16_t(m_surface.width()), std::uint16_t(m_surface.height()),
                          std::uint16_t(r.left), std::uint16_t(r.top), std::uint16_t(r.width()),
                          std::uint16_t(r.height()), std::int16_t(r.left), std::int16_t(r.top), depth,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_segment, 0);
        return;
    }
    // The area's rows, as many a request as the connection takes, with room for the request's
    // header; a part of the rows is gathered first, as the request takes its pixels in one run.
    const int w = r.width();
    // The limit is counted in units of four bytes. With 65535 units, 262076 bytes remain, and an
    // area 1000 pixels wide goes in pieces of 65 rows.
    const std::size_t maxBytes = std::size_t(xcb_get_maximum_request_length(m_connection)) * 4 - 64;
    // At least one row, since a step of 0 would never end the loop.
    const int rows = std::max(1, int(maxBytes / (std::size_t(w) * 4)));
    std::vector<std::uint32_t> gathered;
    for (int y = r.top; y <= r.bottom; y += rows) {
        // The bottom row is inside the area, hence the 1. Rows 0 to 99 in steps of 65 give pieces
        // of 65 and 35.
        const int n = std::min(rows, r.bottom + 1 - y);
        const std::uint32_t *pixels = m_surface.scanLine(y) + r.left;
        // Rows of the full width already lie in one run and are sent from where they are.
        if (w != m_surface.width()) {
            gathered.resize(std::size_t(n) * std::size_t(w));
            for (int i = 0; i < n; ++i)
                std::copy_n(m_surface.scanLine(y + i) + r.left, w, gathered.data() + std::size_t(i) * std::size_t(w));
            pixels = gathered.data();
        }
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, target, gc, std::uint16_t(w), std::uint16_t(n),
                      std::int16_t(r.left), std::int16_t(y), 0, depth,
                      std::uint32_t(std::size_t(n) * std::size_t(w) * 4),
                      reinterpret_cast<const std::uint8_t *>(pixels));
    }
}

} // namespace rastly::desktop
