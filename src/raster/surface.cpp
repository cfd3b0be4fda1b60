#include "surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace rastly::raster {

namespace {

// Far enough outside any screen to clip away, near enough that sums of two stay in range.
constexpr int CoordinateLimit = 1 << 29;

constexpr std::uint32_t OpaqueAlpha = 0xFF000000;
// Masks what exclusive-or may flip, so that the alpha byte stays 0xFF.
constexpr std::uint32_t ColourBits = 0x00FFFFFF;

// Red and blue change places: pure red, 0x000000FF, is stored as 0xFFFF0000.
std::uint32_t toDevice(Colour c)
{
    return OpaqueAlpha | std::uint32_t(redOf(c)) << 16 | std::uint32_t(greenOf(c)) << 8 | std::uint32_t(blueOf(c));
}

Colour fromDevice(std::uint32_t p) { return rgb(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)); }

Point pixelPointOf(PointF p) { return {pixelOf(p.x), pixelOf(p.y)}; }

Rect boxBetween(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// n / d rounded to the nearest integer, halves upwards; d > 0.
std::int64_t roundedQuotient(std::int64_t n, std::int64_t d)
{
    // Computes the floor of (2n + d) / 2d. Division in C++ cuts towards zero, so a negative
    // remainder means one step further down: for -5 / 3, twice is -7, the quotient by 6 is -1 with
    // remainder -1, and the result is -2. For -3 / 2, twice is -4, the remainder is 0 and the half
    // goes up to -1.
    const std::int64_t twice = 2 * n + d;
    const std::int64_t q = twice / (2 * d);
    return (twice % (2 * d) < 0) ? q - 1 : q;
}

} // namespace

int pixelOf(float v)
{
    // Halves go up: 2.5 gives 3 and -2.5 gives -2. The sum is made in double because in float the
    // largest value below 0.5 would become 1. Clamping comes before the conversion, as converting
    // a value outside int's range is undefined.
    const double d = std::floor(double(v) + 0.5);
    if (!(d >= -CoordinateLimit)) // also catches NaN
        return -CoordinateLimit;
    if (d > CoordinateLimit)
        return CoordinateLimit;
    return int(d);
}

// Negative sizes become 0. The buffer is sized from the width and height, and the pointer is taken
// from the buffer; members initialise in the order of their declaration, so that order must hold
// in the class.
Surface::Surface(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_stride(m_width),
      m_owned(std::size_t(m_width) * std::size_t(m_height), toDevice(Black)), m_pixels(m_owned.data())
{}

Surface Surface::over(std::uint32_t *pixels, int width, int height, int bytesPerLine)
{
    // The view owns nothing, so the caller's buffer must outlive it. The stride counts pixels, not
    // bytes: 7680 bytes a line is a stride of 1920, which may exceed the width when rows are
    // padded.
    Surface view;
    view.m_width = std::max(width, 0);
    view.m_height = std::max(height, 0);
    view.m_stride = bytesPerLine / int(sizeof(std::uint32_t));
    view.m_pixels = pixels;
    return view;
}

Surface::Surface(const Surface &other)
    : m_width(other.m_width), m_height(other.m_height), m_stride(other.m_width),
      m_owned(std::size_t(m_width) * std::size_t(m_height)), m_pixels(m_owned.data()), m_state(other.m_state),
      m_changed(other.m_changed), m_written(other.m_written)
{
    // A copy holds its own pixels, also when the original is a view.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(row(y), other.row(y), std::size_t(m_width) * sizeof(std::uint32_t));
}

Surface::Surface(Surface &&other) noexcept { *this = std::move(other); }

Surface &Surface::operator=(const Surface &other)
{
    // The copy is made first and then moved in, so a failed allocation leaves this surface as it
    // was. Assigning to a view makes it an owner; the pixels it borrowed are not written to.
    if (this != &other)
        *this = Surface(other);
    return *this;
}

Surface &Surface::operator=(Surface &&other) noexcept
{
    if (this == &other)
        return *this;
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_stride = std::exchange(other.m_stride, 0);
    // A moved vector keeps its buffer, so the pointer into it stays good.
    m_owned = std::move(other.m_owned);
    other.m_owned.clear();
    m_pixels = std::exchange(other.m_pixels, nullptr);
    m_colourRow.clear();
    m_state = other.m_state;
    m_changed = std::exchange(other.m_changed, Rect{});
    m_written = std::exchange(other.m_written, Rect{});
    return *this;
}

// There is no range check: x and y must lie inside the surface.
Colour Surface::pixel(int x, int y) const { return fromDevice(row(y)[x]); }

// The area must already be clipped to the surface, as rows and columns are addressed without a
// check.
void Surface::fillClipped(const Rect &area, std::uint32_t device, DrawMode mode)
{
    const int count = area.width();
    std::uint32_t *const first = row(area.top) + area.left;
    if (mode == DrawMode::Xor) {
        // Black changes nothing and white inverts. Painting the same area twice brings the old
        // pixels back.
        const std::uint32_t flip = device & ColourBits;
        for (int y = area.top; y <= area.bottom; ++y) {
            std::uint32_t *pixels = row(y) + area.left;
            for (int i = 0; i < count; ++i)
                pixels[i] ^= flip;
        }
    } else if (count == 1) {
        // A column: one store a row.
        for (std::uint32_t *p = first, *end = first + std::size_t(area.height()) * m_stride; p < end; p += m_stride)
            *p = device;
    } else {
        // Every row copied from a row of the colour: the library's copy writes whole cache
        // lines without reading them first, about twice as fast as a loop of stores.
        const std::uint32_t *source = colourRow(device);
        for (int y = area.top; y <= area.bottom; ++y)
            std::memcpy(row(y) + area.left, source, std::size_t(count) * sizeof(std::uint32_t));
    }
    markChanged(area);
}

const std::uint32_t *Surface::colourRow(std::uint32_t device)
{
    // The row spans the whole surface, so any clipped area can be copied from it. One colour is
    // kept at a time, and repeated fills in it skip the refill.
    if (m_colourRow.empty() || m_colourRow.front() != device)
        m_colourRow.assign(std::size_t(m_width), device);
    return m_colourRow.data();
}

// Neither clips nor marks a change. The callers do both, so that a line is marked once and not
// pixel by pixel.
void Surface::plotClipped(int x, int y, std::uint32_t device, DrawMode mode)
{
    std::uint32_t &p = row(y)[x];
    p = mode == DrawMode::Copy ? device : p ^ (device & ColourBits);
}

void Surface::plot(int x, int y, std::uint32_t device)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        plotClipped(x, y, device, m_state.drawMode);
}

void Surface::clear() { fillClipped(bounds(), toDevice(Black), DrawMode::Copy); }

void Surface::filledBox(PointF corner, PointF opposite, Colour colour)
{
    // The corners may come in any order and both are included: equal corners paint one pixel.
    const Rect area = boxBetween(pixelPointOf(corner), pixelPointOf(opposite)).intersected(bounds());
    if (!area.isEmpty())
        fillClipped(area, toDevice(colour), m_state.drawMode);
}

void Surface::filledBoxByExtent(PointF corner, float dx, float dy, Colour colour)
{
    // The far corner is included, so dx = 4 from x = 10 covers 10 to 14, five columns. Negative
    // extents reach left or up. The sum is rounded, not the extent by itself.
    filledBox(corner, {corner.x + dx, corner.y + dy}, colour);
}

void Surface::frameBox(PointF corner, PointF opposite) { frameBox(corner, opposite, m_state.foreground); }

void Surface::frameBox(PointF corner, PointF opposite, Colour colour)
{
    const Rect box = boxBetween(pixelPointOf(corner), pixelPointOf(opposite));
    // Each pixel of the outline once, so that exclusive-or inverts the corners only once.
    Rect edges[4] = {{box.left, box.top, box.right, box.top}, {}, {}, {}};
    if (box.bottom != box.top)
        edges[1] = {box.left, box.bottom, box.right, box.bottom};
    // The sides leave out the corner rows. With top 5 and bottom 6 they run from 6 to 5, which is
    // empty, and so nothing is painted twice in a low box.
    edges[2] = {box.left, box.top + 1, box.left, box.bottom - 1};
    if (box.right != box.left)
        edges[3] = {box.right, box.top + 1, box.right, box.bottom - 1};
    const std::uint32_t device = toDevice(colour);
    for (const Rect &edge : edges) {
        const Rect area = edge.intersected(bounds());
        if (!area.isEmpty())
            fillClipped(area, device, m_state.drawMode);
    }
}

void Surface::line(PointF from, PointF to) { line(from, to, m_state.foreground); }

void Surface::line(PointF from, PointF to, Colour colour)
{
    Point a = pixelPointOf(from);
    Point b = pixelPointOf(to);
    // Stepping along the longer axis gives one pixel a step without gaps; an exact diagonal counts
    // as flat.
    const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
    // Walk the major axis; the minor coordinate of each step is the exact line rounded.
    auto major = [steep](Point p) { return steep ? p.y : p.x; };
    auto minor = [steep](Point p) { return steep ? p.x : p.y; };
    // With the ends in a fixed order, halves round the same way in both directions, so a line and
    // its reverse cover the same pixels and cancel under exclusive-or.
    if (major(a) > major(b))
        std::swap(a, b);
    const std::int64_t span = major(b) - major(a);
    const std::int64_t rise = minor(b) - minor(a);
    const int majorLimit = (steep ? m_height : m_width) - 1;
    // Only the walked range is cut, so a line reaching far outside costs no more steps than the
    // surface is long. The minor coordinate is still worked out from the true start, which keeps
    // the slope.
    const int first = std::max(major(a), 0);
    const int last = std::min(major(b), majorLimit);
    if (first > last)
        return;
    const std::uint32_t device = toDevice(colour);
    // A single point has no rise and comes here too.
    if (rise == 0) {
        // Along a row or a column: the same pixels, filled as a box of width or height one.
        const Rect along = steep ? Rect{a.x, first, a.x, last} : Rect{first, a.y, last, a.y};
        const Rect area = along.intersected(bounds());
        if (!area.isEmpty())
            fillClipped(area, device, m_state.drawMode);
        return;
    }
    for (int m = first; m <= last; ++m) {
        // From (0,0) to (4,2) the rows are 0, 1, 1, 2, 2, as 2/4 and 6/4 round up. Coordinates
        // stay within 2^29 of zero, so differences reach 2^30 and the product 2^60, which needs 64
        // bits.
        const int n = span == 0 ? minor(a) : int(minor(a) + roundedQuotient((m - major(a)) * rise, span));
        if (steep)
            plot(n, m, device);
        else
            plot(m, n, device);
    }
    // Covers the whole minor range of the line, so it can be larger than what was painted.
    const Rect touched = steep ? Rect{std::min(a.x, b.x), first, std::max(a.x, b.x), last}
                               : Rect{first, std::min(a.y, b.y), last, std::max(a.y, b.y)};
    markChanged(touched.intersected(bounds()));
}

namespace {

// The midpoint walk over one octant of a circle of radius r, 0 <= x <= y, from which all
// others mirror.
std::vector<Point> octantOf(int r)
{
    std::vector<Point> octant;
    // The sign of d tells whether the midpoint between the two candidate pixels is inside the
    // circle: if so y stays, otherwise it drops by one. Radius 3 gives (0,3), (1,3), (2,2); radius
    // 0 gives the centre alone.
    for (int x = 0, y = r, d = 1 - r; x <= y;) {
        octant.push_back({x, y});
        ++x;
        if (d < 0) {
            d += 2 * x + 1;
        } else {
            --y;
            d += 2 * (x - y) + 1;
        }
    }
    return octant;
}

} // namespace

// The outline's pixels in the row v rows from the centre, as column offsets u >= 0 (each
// drawn at both sides): the run of the octant's points on that row, and the mirror image of
// the octant's point in column v, when it lies outside that run.
struct Surface::OutlineRow {
    int runFirst = std::numeric_limits<int>::max();
    int runLast = -1;
    int mirrored = -1;
};

std::vector<Surface::OutlineRow> Surface::outlineRowsOf(int r)
{
    // One entry for each distance 0 to r from the centre row. For radius 3, row 3 has the run 0 to
    // 1, row 2 the run 2 to 2, and rows 0 and 1 have no run but the mirrored column 3.
    std::vector<OutlineRow> rows(std::size_t(r) + 1);
    for (const Point &p : octantOf(r)) {
        rows[p.y].runFirst = std::min(rows[p.y].runFirst, p.x);
        rows[p.y].runLast = std::max(rows[p.y].runLast, p.x);
        rows[p.x].mirrored = p.y;
    }
    // A mirrored point inside the run would be painted twice, and exclusive-or would undo it. In
    // the radius 3 case this drops column 2 of row 2.
    for (OutlineRow &row : rows)
        if (row.mirrored >= row.runFirst && row.mirrored <= row.runLast)
            row.mirrored = -1;
    return rows;
}

void Surface::circle(PointF centre, float radius, Colour colour)
{
    // A radius rounding to 0 still paints one pixel; a negative one or NaN paints nothing.
    const int r = pixelOf(radius);
    if (r < 0)
        return;
    const Point c = pixelPointOf(centre);
    const Rect visible = Rect{c.x - r, c.y - r, c.x + r, c.y + r}.intersected(bounds());
    // Leaving here saves building the r + 1 rows for a circle out of sight.
    if (visible.isEmpty())
        return;
    const std::vector<OutlineRow> rows = outlineRowsOf(r);

    if (m_state.fillStyle == FillStyle::Solid) {
        // The disc's rows reach the outline's outermost pixels, so the two agree.
        const std::uint32_t fill = toDevice(m_state.fillColour);
        for (int y = visible.top; y <= visible.bottom; ++y) {
            const OutlineRow &row = rows[std::abs(y - c.y)];
            // Half the disc's width in this row, from whichever outline pixel lies further out:
            // for radius 3, rows 0 to 3 give 3, 3, 2, 1.
            const int w = std::max(row.runLast, row.mirrored);
            const Rect span = Rect{c.x - w, y, c.x + w, y}.intersected(bounds());
            if (!span.isEmpty())
                fillClipped(span, fill, m_state.drawMode);
        }
    }
    // Drawn after the disc, so the outline's colour covers the rim in copy mode; under
    // exclusive-or the rim takes both flips.
    plotOutlines(c, {&r, 1}, {&rows, 1}, toDevice(colour));
}

// Outlines only: the fill style is not looked at. Radii that round to the same value are each
// painted, so under exclusive-or a pair of them cancels.
void Surface::circles(PointF centre, std::span<const float> radii, Colour colour)
{
    const Point c = pixelPointOf(centre);
    std::vector<int> rs;
    std::vector<std::vector<OutlineRow>> rows;
    for (const float radius : radii) {
        const int r = pixelOf(radius);
        // Both lists grow together, because plotOutlines pairs radius and rows by index.
        if (r >= 0 && !Rect{c.x - r, c.y - r, c.x + r, c.y + r}.intersected(bounds()).isEmpty()) {
            rs.push_back(r);
            rows.push_back(outlineRowsOf(r));
        }
    }
    plotOutlines(c, rs, rows, toDevice(colour));
}

void Surface::plotOutlines(Point c, std::span<const int> radii, std::span<const std::vector<OutlineRow>> rows,
                           std::uint32_t device)
{
    if (radii.empty())
        return;
    const int largest = *std::max_element(radii.begin(), radii.end());
    // The circles share a centre, so the largest one's square holds them all.
    const Rect visible = Rect{c.x - largest, c.y - largest, c.x + largest, c.y + largest}.intersected(bounds());
    const bool exclusiveOr = m_state.drawMode == DrawMode::Xor;
    const std::uint32_t flip = device & ColourBits;
    // Row by row across all the circles, so that each row's pixels are written together.
    for (int y = visible.top; y <= visible.bottom; ++y) {
        std::uint32_t *const line = row(y);
        auto paint = [&](int from, int to) {
            for (int x = std::max(from, 0), last = std::min(to, m_width - 1); x <= last; ++x)
                line[x] = exclusiveOr ? line[x] ^ flip : device;
        };
        const int v = std::abs(y - c.y);
        for (std::size_t i = 0; i < radii.size(); ++i) {
            // A smaller circle does not reach this row, and its table has no entry for it.
            if (v > radii[i])
                continue;
            const OutlineRow &row = rows[i][v];
            if (row.runLast >= 0) {
                // The left part includes the centre column when the run starts at 0. With the
                // centre at 10 and a run of 0 to 1, this paints 9 to 10 and the next call 11
                // alone.
                paint(c.x - row.runLast, c.x - row.runFirst);
                paint(c.x + std::max(row.runFirst, 1), c.x + row.runLast); // the centre column once
            }
            if (row.mirrored >= 0) {
                // A mirrored column left in the table is at least 1, as only radius 0 has column 0
                // and there it falls in the run; the two sides are therefore different pixels.
                paint(c.x - row.mirrored, c.x - row.mirrored);
                paint(c.x + row.mirrored, c.x + row.mirrored);
            }
        }
    }
    markChanged(visible);
}

void Surface::setPixel(PointF at) { setPixel(at, m_state.foreground); }

void Surface::setPixel(PointF at, Colour colour)
{
    const Point p = pixelPointOf(at);
    if (!bounds().contains(p))
        return;
    plotClipped(p.x, p.y, toDevice(colour), m_state.drawMode);
    markChanged({p.x, p.y, p.x, p.y});
}

void Surface::blockCopy(Point destination, int width, int height, const Surface &source, Point sourceOrigin,
                        CopyMode mode)
{
    // Adding the shift to a destination position gives the source position: copying from x = 5 to
    // x = 20 makes it -15.
    const int shiftX = sourceOrigin.x - destination.x;
    const int shiftY = sourceOrigin.y - destination.y;
    // The source's bounds in destination coordinates, so that one intersection clips against both
    // surfaces.
    const Rect sourceInDestination{-shiftX, -shiftY, source.m_width - 1 - shiftX, source.m_height - 1 - shiftY};
    const Rect area = Rect::fromSize(destination.x, destination.y, width, height)
                          .intersected(bounds())
                          .intersected(sourceInDestination);
    if (area.isEmpty())
        return;

    const int count = area.width();
    auto sourceRow = [&](int y) { return source.row(y + shiftY) + area.left + shiftX; };
    // A copy within this surface reads from a snapshot so that overlapping blocks stay intact.
    std::vector<std::uint32_t> snapshot;
    // Reading directly would meet rows already overwritten when a block moves down over itself.
    if (&source == this) {
        snapshot.reserve(std::size_t(count) * area.height());
        for (int y = area.top; y <= area.bottom; ++y)
            snapshot.insert(snapshot.end(), sourceRow(y), sourceRow(y) + count);
    }
    for (int y = area.top; y <= area.bottom; ++y) {
        // The area is not empty here, so an empty snapshot means that the source is another
        // surface.
        const std::uint32_t *from =
            snapshot.empty() ? sourceRow(y) : snapshot.data() + std::size_t(y - area.top) * count;
        std::uint32_t *to = row(y) + area.left;
        if (mode == CopyMode::Plain) {
            std::memcpy(to, from, std::size_t(count) * sizeof(std::uint32_t));
        } else {
            // Any mode but Plain inverts the colour bits and leaves alpha as it is.
            for (int i = 0; i < count; ++i)
                to[i] = from[i] ^ ColourBits;
        }
    }
    markChanged(area);
}

// Each change is reported once: the next call starts from an empty rectangle.
Rect Surface::takeChangedRect() { return std::exchange(m_changed, Rect{}); }

Rect Surface::takeWrittenRect() { return std::exchange(m_written, Rect{}); }

} // namespace rastly::raster
