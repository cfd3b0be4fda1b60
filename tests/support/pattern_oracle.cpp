#include "pattern_oracle.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <set>
#include <sstream>

namespace rastly::testing {

namespace {

using raster::Colour;
using raster::rgb;

constexpr Colour White = raster::White;
constexpr Colour Black = raster::Black;

// A span along one axis, from a coordinate over an extent, as the patterns give their boxes.
struct Span {
    double start, extent;
    Colour colour;
};

// The colours along one axis when the spans are painted in their order, each over the ones
// before, both ends of each included.
std::vector<Colour> paintedAlong(int length, const std::vector<Span> &spans, Colour background = Black)
{
    std::vector<Colour> line(std::size_t(std::max(length, 0)), background);
    for (const Span &s : spans)
        for (int i = std::max(pixelAt(s.start), 0), last = std::min(pixelAt(s.start + s.extent), length - 1); i <= last;
             ++i)
            line[std::size_t(i)] = s.colour;
    return line;
}

// The pixels a counter names that starts at first and advances by repeated addition of step
// while it does not exceed limit.
std::vector<int> countedPixels(double first, double step, double limit)
{
    std::vector<int> pixels;
    for (double v = first; v <= limit; v += step)
        pixels.push_back(pixelAt(v));
    return pixels;
}

// The grids' cells across and down, by density 1 high, 2 medium, 3 low.
constexpr int CellsAcross[] = {16, 8, 2};
constexpr int CellsDown[] = {12, 6, 2};

// The outermost pixels of the picture.
void drawFrame(ExpectedPicture &p, Colour colour)
{
    const int w = p.width(), h = p.height();
    p.fill(0, 0, w - 1, 0, colour);
    p.fill(0, h - 1, w - 1, h - 1, colour);
    p.fill(0, 0, 0, h - 1, colour);
    p.fill(w - 1, 0, w - 1, h - 1, colour);
}

// Lines at every spacing from the left and from the top, from the second row (column) on.
void drawGridLines(ExpectedPicture &p, double dx, double dy, Colour colour)
{
    const int w = p.width(), h = p.height();
    for (const int x : countedPixels(dx, dx, w))
        p.fill(x, 1, x, h - 1, colour);
    for (const int y : countedPixels(dy, dy, h))
        p.fill(1, y, w - 1, y, colour);
}

// The pixels of an outline of this radius in the row (or column) next to its centre, or
// through it, as offsets from the centre: an outline of radius 2 or more crosses those rows at
// its full radius; one of radius 1 has its top pixel straight above the centre.
std::vector<int> outlineOffsets(int radius, int rowsFromCentre)
{
    if (radius == 0)
        return rowsFromCentre == 0 ? std::vector<int>{0} : std::vector<int>{};
    if (radius == 1 && rowsFromCentre == 1)
        return {0};
    return {-radius, radius};
}

// The readability tile's line A, one period of 43 pixels: "1 PIXEL TYPE" in its glyphs.
constexpr const char *LineA[5] = {
    "..#...##..###.#.#.###.#...###.#.#.##..###..", ".##...#.#..#..#.#.#...#....#..#.#.#.#.#....",
    "..#...##...#...#..##..#....#...#..##..##...", "..#...#....#..#.#.#...#....#...#..#...#....",
    ".###..#...###.#.#.###.##...#...#..#...###..",
};
constexpr int TileWidth = 86, TileHeight = 24, LinePeriod = 43, LineBShift = 21;

bool tileIsWhite(int x, int y)
{
    const int band = y / 6, row = y % 6;
    if (row == 5)
        return false;
    const int shifted = band % 2 == 0 ? x : (x + LineBShift) % TileWidth;
    return LineA[row][shifted % LinePeriod] == '#';
}

} // namespace

ExpectedPicture::ExpectedPicture(int width, int height, Colour fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(std::size_t(m_width) * std::size_t(m_height), fill)
{}

void ExpectedPicture::set(int x, int y, Colour colour)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[index(x, y)] = colour;
}

void ExpectedPicture::fill(int left, int top, int right, int bottom, Colour colour)
{
    for (int y = std::max(top, 0); y <= std::min(bottom, m_height - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, m_width - 1); ++x)
            m_pixels[index(x, y)] = colour;
}

bool ExpectedPicture::matches(const std::vector<Colour> &shown) const
{
    if (shown.size() != m_pixels.size())
        return false;
    for (std::size_t i = 0; i < m_pixels.size(); ++i)
        if (m_pixels[i] != AnyColour && m_pixels[i] != shown[i])
            return false;
    return true;
}

std::string ExpectedPicture::differences(const std::vector<Colour> &shown) const
{
    if (shown.size() != m_pixels.size())
        return "the picture has " + std::to_string(shown.size()) + " pixels, not " + std::to_string(m_pixels.size());
    std::ostringstream out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        if (m_pixels[i] == AnyColour || m_pixels[i] == shown[i])
            continue;
        if (++count <= 5)
            out << " (" << i % std::size_t(m_width) << ", " << i / std::size_t(m_width) << ") shows " << std::hex
                << std::setw(6) << std::setfill('0') << shown[i] << " not " << std::setw(6) << m_pixels[i] << std::dec
                << ";";
    }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ:" + out.str();
}

std::string ExpectedPicture::differences(const raster::Surface &shown) const
{
    if (shown.width() != m_width)
        return "the picture is " + std::to_string(shown.width()) + " wide, not " + std::to_string(m_width);
    std::vector<Colour> pixels;
    pixels.reserve(std::size_t(shown.width()) * std::size_t(shown.height()));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            pixels.push_back(shown.pixel(x, y));
    return differences(pixels);
}

int pixelAt(double v) { return int(std::floor(double(float(v)) + 0.5)); }

Colour standardColour(int index)
{
    constexpr Colour Table[16] = {
        rgb(0, 0, 0),     rgb(0, 0, 128),     rgb(0, 128, 0),     rgb(0, 128, 128),   rgb(128, 0, 0), rgb(128, 0, 128),
        rgb(128, 128, 0), rgb(192, 192, 192), rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0), rgb(0, 255, 255),
        rgb(255, 0, 0),   rgb(255, 0, 255),   rgb(255, 255, 0),   rgb(255, 255, 255),
    };
    return Table[index];
}

std::array<int, 6> shiftedBarOrder(const std::array<int, 6> &order)
{
    return {order[5], order[0], order[1], order[2], order[3], order[4]};
}

Colour checkBoxColour(bool red, bool green, bool blue)
{
    if (!red && !green && !blue)
        return rgb(255, 255, 255);
    return rgb(red ? 255 : 0, green ? 255 : 0, blue ? 255 : 0);
}

ExpectedPicture expectedPurityField(int w, int h, int choice)
{
    constexpr int Fields[] = {12, 10, 9};
    return ExpectedPicture(w, h, standardColour(Fields[choice - 1]));
}

ExpectedPicture expectedColourScales(int w, int h, Colour scale)
{
    // Column 0 black; for a colour, 16 steps v = 15, 31, ..., 255 of its own channels, then
    // 16 steps of the others up to white; for white, 32 greys 7, 15, ..., 255.
    auto columnColour = [scale](int n) -> Colour {
        if (n == 0)
            return Black;
        if (scale == White)
            return rgb(8 * n - 1, 8 * n - 1, 8 * n - 1);
        const int own = n <= 16 ? 16 * n - 1 : 255, others = n <= 16 ? 0 : 16 * (n - 16) - 1;
        return rgb(raster::redOf(scale) ? own : others, raster::greenOf(scale) ? own : others,
                   raster::blueOf(scale) ? own : others);
    };
    const double column = double(w) / 33;
    std::vector<Span> spans;
    for (int n = 0; n < 33; ++n)
        spans.push_back({n * column, column, columnColour(n)});
    const std::vector<Colour> row = paintedAlong(w, spans);
    ExpectedPicture p(w, h);
    for (int x = 0; x < w; ++x)
        p.fill(x, 0, x, h - 1, row[std::size_t(x)]);
    return p;
}

ExpectedPicture expectedDotGrid(int w, int h, int density, Colour colour)
{
    const double dx = double(w) / CellsAcross[density - 1], dy = double(h) / CellsDown[density - 1];
    ExpectedPicture p(w, h);
    const std::vector<int> xs = countedPixels(0, dx, w), ys = countedPixels(0, dy, h);
    for (const int x : xs)
        for (const int y : ys)
            p.set(x, y, colour);
    // The dots that fall just past the right or bottom edge stand on the last column or row.
    for (const int x : xs)
        p.set(x, h - 1, colour);
    for (const int y : ys)
        p.set(w - 1, y, colour);
    p.set(w - 1, h - 1, colour);
    return p;
}

ExpectedPicture expectedLineGrid(int w, int h, int density, Colour colour)
{
    ExpectedPicture p(w, h);
    drawFrame(p, colour);
    drawGridLines(p, double(w) / CellsAcross[density - 1], double(h) / CellsDown[density - 1], colour);
    return p;
}

ExpectedPicture expectedCrosshair(int w, int h, float x, float y)
{
    ExpectedPicture p(w, h);
    for (const int column : {pixelAt(x), pixelAt(float(w) - x - 1)})
        p.fill(column, 0, column, h - 1, White);
    for (const int row : {pixelAt(y), pixelAt(float(h) - y - 1)})
        p.fill(0, row, w - 1, row, White);
    p.fill(w / 2, h / 2, pixelAt(x) - 1, pixelAt(y) - 1, AnyColour);
    return p;
}

ExpectedPicture expectedAspectCircles(int w, int h, int detail)
{
    const double dx = double(w) / 16, dy = double(h) / 12;
    ExpectedPicture p(w, h);
    drawFrame(p, White);
    if (detail < 3)
        drawGridLines(p, dx, dy, White);

    struct Circle {
        double cx, cy, radius; // in units of dx, dy and dx
        bool ringed;
    };
    const Circle circles[] = {
        {2, 2, 1.4, true}, {14, 2, 1.4, true}, {8, 6, 4.8, false}, {2, 10, 1.4, true}, {14, 10, 1.4, true},
    };
    for (const Circle &circle : circles) {
        const int cx = pixelAt(circle.cx * dx), cy = pixelAt(circle.cy * dy), r = pixelAt(circle.radius * dx);
        std::vector<int> rings;
        if (detail == 1 && circle.ringed)
            for (double ring = circle.radius * dx - 2; ring >= 0; ring += -2)
                rings.push_back(pixelAt(ring));
        // A pixel a whole pixel or more outside the outline shows what was there; one a whole
        // pixel or more inside it, the black disc. Near the outline, and among the rings, only
        // the row and the column through the centre and those next to them are decided.
        for (int v = -r - 1; v <= r + 1; ++v)
            for (int u = -r - 1; u <= r + 1; ++u) {
                const int d2 = u * u + v * v;
                if (d2 >= (r + 1) * (r + 1))
                    continue;
                p.set(cx + u, cy + v, d2 <= (r - 1) * (r - 1) && rings.empty() ? Black : AnyColour);
            }
        for (const int offset : {0, 1}) {
            std::set<int> white;
            for (const int radius : rings)
                for (const int u : outlineOffsets(radius, offset))
                    white.insert(u);
            for (const int u : outlineOffsets(r, offset))
                white.insert(u);
            if (offset == 0)
                white.insert(0); // the centre dot
            for (int u = -r; u <= r; ++u) {
                const Colour c = white.count(u) ? White : Black;
                p.set(cx + u, cy + offset, c);
                p.set(cx + offset, cy + u, c);
            }
        }
    }
    return p;
}

ExpectedPicture expectedWhiteBalance(int w, int h, int level)
{
    constexpr int Levels[] = {15, 7, 8};
    return ExpectedPicture(w, h, standardColour(Levels[level - 1]));
}

ExpectedPicture expectedGrating(int w, int h, bool vertical, bool onePixel)
{
    ExpectedPicture p(w, h);
    const int pitch = onePixel ? 2 : 4, width = onePixel ? 1 : 2;
    for (int at = 0; at <= (vertical ? w : h) - 1; at += pitch) {
        if (vertical)
            p.fill(at, 0, at + width - 1, h - 1, White);
        else
            p.fill(0, at, w - 1, at + width - 1, White);
    }
    return p;
}

ExpectedPicture expectedTypeField(int w, int h, bool inverted)
{
    ExpectedPicture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set(x, y, tileIsWhite(x % TileWidth, y % TileHeight) == inverted ? White : Black);
    return p;
}

ExpectedPicture expectedColourBars(int w, int h, bool vertical, bool separators, bool blackSeparators,
                                   const std::array<int, 6> &order)
{
    // Boxes in units, in their order: start, extent and bar 1..6, or 0 for a separator.
    struct Box {
        int start, extent, bar;
    };
    static const std::vector<Box> WithSeparators = {
        {0, 1, 1},  {1, 2, 0},  {2, 2, 2},  {4, 2, 0},  {5, 2, 3},  {7, 2, 0},  {8, 2, 4},
        {10, 2, 0}, {11, 2, 5}, {13, 2, 0}, {14, 2, 6}, {16, 2, 0}, {17, 2, 1},
    };
    static const std::vector<Box> WithoutSeparators = {
        {0, 1, 1}, {1, 2, 2}, {3, 2, 3}, {5, 2, 4}, {7, 2, 5}, {9, 2, 6}, {11, 1, 1},
    };
    const std::vector<Box> &boxes = separators ? WithSeparators : WithoutSeparators;
    const int length = vertical ? w : h;
    const double unit = double(length) / (separators ? 18 : 12);
    std::vector<Span> spans;
    for (const Box &b : boxes)
        spans.push_back({b.start * unit, b.extent * unit,
                         standardColour(b.bar == 0 ? (blackSeparators ? 0 : 15) : order[std::size_t(b.bar - 1)])});
    const std::vector<Colour> along = paintedAlong(length, spans);
    ExpectedPicture p(w, h);
    for (int i = 0; i < length; ++i) {
        if (vertical)
            p.fill(i, 0, i, h - 1, along[std::size_t(i)]);
        else
            p.fill(0, i, w - 1, i, along[std::size_t(i)]);
    }
    return p;
}

ExpectedPicture expectedStudioChart(int w, int h)
{
    const double u = double(w) / 7, v = ((double(w) / 7) * 5) / 4, narrow = double(w) / 21, unit = double(h) / 40;
    const Colour upper[] = {rgb(222, 222, 222), rgb(231, 231, 57), rgb(57, 231, 231), rgb(41, 239, 41),
                            rgb(231, 57, 231),  rgb(239, 41, 41),  rgb(41, 41, 239)};
    const Colour middle[] = {rgb(41, 41, 239),  rgb(24, 24, 24), rgb(231, 57, 231), rgb(24, 24, 24),
                             rgb(57, 231, 231), rgb(24, 24, 24), rgb(222, 222, 222)};
    std::vector<Span> upperSpans, middleSpans, lowerSpans;
    for (int k = 0; k < 7; ++k) {
        upperSpans.push_back({k * u, u, upper[k]});
        middleSpans.push_back({k * u, u, middle[k]});
    }
    const Colour lowerLeft[] = {rgb(0, 33, 123), rgb(255, 255, 255), rgb(90, 0, 123), rgb(24, 24, 24)};
    for (int k = 0; k < 4; ++k)
        lowerSpans.push_back({k * v, v, lowerLeft[k]});
    const Colour steps[] = {rgb(16, 16, 16), rgb(24, 24, 24), rgb(41, 41, 41)};
    for (int k = 15; k <= 17; ++k)
        lowerSpans.push_back({k * narrow, narrow, steps[k - 15]});
    lowerSpans.push_back({6 * u, u, rgb(24, 24, 24)});

    // Which of the three rows each line of the screen shows (its number painted in place of a
    // colour): the rows are boxes too, drawn top to bottom, each over the one before.
    const std::vector<Colour> rowOfLine =
        paintedAlong(h, {{0, unit * 27, 0}, {unit * 27, unit * 3, 1}, {unit * 30, unit * 10, 2}});
    const std::vector<Colour> rows[3] = {paintedAlong(w, upperSpans), paintedAlong(w, middleSpans),
                                         paintedAlong(w, lowerSpans)};
    ExpectedPicture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set(x, y, rows[rowOfLine[std::size_t(y)]][std::size_t(x)]);
    return p;
}

} // namespace rastly::testing
