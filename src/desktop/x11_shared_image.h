#pragma once

#include "raster/surface.h"

#include <xcb/xcb.h>
#include <xcb/shm.h>

#include <cstdint>
#include <vector>

namespace rastly::desktop {

// Pixels the program draws into and puts into an X drawable of the same depth's 32-bit
// format: in memory shared with the server by its descriptor where the server takes it (no copy
// through the connection, the pages made resident at once; the server maps a System V segment
// more slowly, some 15 ms more before the first picture at 3840x2160), else put through the
// connection in pieces.
class X11SharedImage {
public:
    X11SharedImage(xcb_connection_t *connection, int width, int height);
    ~X11SharedImage();
    X11SharedImage(const X11SharedImage &) = delete;
    X11SharedImage &operator=(const X11SharedImage &) = delete;

    // A view of the pixels.
    raster::Surface &surface() { return m_surface; }
    // Puts the area of the pixels at the same place in the target.
    void put(xcb_drawable_t target, xcb_gcontext_t gc, std::uint8_t depth, const raster::Rect &area);

private:
    xcb_connection_t *m_connection;
    xcb_shm_seg_t m_segment = 0;
    std::uint32_t *m_shared = nullptr;
    std::size_t m_bytes = 0;
    std::vector<std::uint32_t> m_own;
    raster::Surface m_surface;
};

} // namespace rastly::desktop
