#pragma once

#include "colour.h"
#include "geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rastly::raster {

// The pixel mapping rule, the one rule every drawing operation follows:
//  - a real coordinate v names the pixel floor(v + 0.5): the nearest whole pixel, halves upwards;
//  - a box covers both of its corners and everything between, so boxes that share an edge
//    overlap on that edge's pixels and never leave a gap;
//  - a line covers both of its end points;
//  - a circle's centre and radius round by the same rule; radius 0 is the centre pixel alone.
// Everything clips to the surface; nothing outside it is touched.
int pixelOf(float v);

// A coordinate pair as the drawing routines compute it (single precision, like their callers).
struct PointF {
    float x = 0;
    float y = 0;
};

enum class DrawMode { Copy, Xor };
enum class FillStyle { Transparent, Solid };

// How a block copy writes the source's pixels: as they are, or with every colour inverted.
enum class CopyMode { Plain, Inverted };

// What a drawing may change; default-constructed it is the state between drawings.
struct DrawingState {
    Colour foreground = White;
    FillStyle fillStyle = FillStyle::Transparent;
    Colour fillColour = White;
    DrawMode drawMode = DrawMode::Copy;
    friend bool operator==(const DrawingState &, const DrawingState &) = default;
};

// A surface of 32-bit pixels with the program's drawing operations. Pixels are stored as
// 0xFFRRGGBB so that the window system can show them without conversion; colours go in and
// come out as 0x00BBGGRR. The background is black.
class Surface {
public:
    Surface() = default;
    // A surface with pixels of its own, all black.
    Surface(int width, int height);
    // A surface over pixels that another owner keeps (the window system's image of a window),
    // as they are; the owner keeps them for as long as the surface is used. A copy of it holds
    // pixels of its own.
    static Surface over(std::uint32_t *pixels, int width, int height, int bytesPerLine);
    Surface(const Surface &other);
    Surface(Surface &&other) noexcept;
    Surface &operator=(const Surface &other);
    Surface &operator=(Surface &&other) noexcept;
    ~Surface() = default;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect bounds() const { return Rect::fromSize(0, 0, m_width, m_height); }

    Colour pixel(int x, int y) const;
    const std::uint32_t *scanLine(int y) const { return row(y); }
    std::uint32_t *bits() { return m_pixels; }
    int bytesPerLine() const { return m_stride * int(sizeof(std::uint32_t)); }

    DrawingState &state() { return m_state; }
    const DrawingState &state() const { return m_state; }

    // Fills the whole surface with black, in copy mode whatever the draw mode.
    void clear();
    void filledBox(PointF corner, PointF opposite, Colour colour);
    void filledBoxByExtent(PointF corner, float dx, float dy, Colour colour);
    void frameBox(PointF corner, PointF opposite);
    void frameBox(PointF corner, PointF opposite, Colour colour);
    void line(PointF from, PointF to);
    void line(PointF from, PointF to, Colour colour);
    // The outline in the colour; with a solid fill style the disc is filled with the fill
    // colour first. A negative radius draws nothing.
    void circle(PointF centre, float radius, Colour colour);
    // The outlines of circles round one centre: the pixels circle() draws for each radius
    // in turn with a transparent fill style, written row by row across all of them.
    void circles(PointF centre, std::span<const float> radii, Colour colour);
    void setPixel(PointF at);
    void setPixel(PointF at, Colour colour);

    // Copies a width x height block of source, starting at sourceOrigin, to destination.
    // Clips to both surfaces; the draw mode does not apply. The source may be this surface.
    void blockCopy(Point destination, int width, int height, const Surface &source, Point sourceOrigin, CopyMode mode);

    // The bounding rectangle of everything painted since the last call, then forgets it.
    Rect takeChangedRect();
    // Records pixels written through bits() by another painter.
    void markChanged(const Rect &area)
    {
        const Rect clipped = area.intersected(bounds());
        m_changed = m_changed.united(clipped);
        m_written = m_written.united(clipped);
    }
    // The bounding rectangle of everything painted since the last call, whether or not it was
    // taken as changed since: what another copy of the picture lacks. Then forgets it.
    Rect takeWrittenRect();

private:
    std::uint32_t *row(int y) const { return m_pixels + std::size_t(y) * std::size_t(m_stride); }
    // Callers must have clipped: every pixel of area lies on the surface.
    void fillClipped(const Rect &area, std::uint32_t device, DrawMode mode);
    // A whole row of one colour, kept for the next fill of that colour.
    const std::uint32_t *colourRow(std::uint32_t device);
    void plotClipped(int x, int y, std::uint32_t device, DrawMode mode);
    void plot(int x, int y, std::uint32_t device);
    struct OutlineRow;
    static std::vector<OutlineRow> outlineRowsOf(int radius);
    void plotOutlines(Point centre, std::span<const int> radii, std::span<const std::vector<OutlineRow>> rows,
                      std::uint32_t device);

    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;                   // pixels from one row to the next
    std::vector<std::uint32_t> m_owned; // empty for a view
    std::uint32_t *m_pixels = nullptr;
    std::vector<std::uint32_t> m_colourRow;
    DrawingState m_state;
    Rect m_changed;
    Rect m_written;
};

// Restores a surface's drawing state when a drawing ends, however it ends.
class DrawingStateGuard {
public:
    explicit DrawingStateGuard(Surface &surface) : m_surface(surface), m_saved(surface.state()) {}
    ~DrawingStateGuard() { m_surface.state() = m_saved; }
    DrawingStateGuard(const DrawingStateGuard &) = delete;
    DrawingStateGuard &operator=(const DrawingStateGuard &) = delete;

private:
    Surface &m_surface;
    DrawingState m_saved;
};

} // namespace rastly::raster
