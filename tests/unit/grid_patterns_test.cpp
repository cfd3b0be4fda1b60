// The sparse patterns: dot grid, line grid, aspect circles.
#include "patterns/renderers/circles.h"
#include "patterns/renderers/dots.h"
#include "patterns/renderers/lines.h"
#include "support/golden_image.h"

#include <gtest/gtest.h>

#include <set>

namespace rastly::patterns {
namespace {

using raster::Colour;
using raster::rgb;
using rastly::testing::matchesGolden;

// Gathers the position of each pixel that has exactly this colour. Comparing the result with an
// expected set proves both that every dot is there and that there is no stray one; pixels of a
// third colour go unnoticed.
std::set<std::pair<int, int>> pixelsOf(const raster::Surface &s, Colour colour)
{
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) == colour)
                found.insert({x, y});
    return found;
}

// Pairs each x with each y, in the (x, y) order pixelsOf uses. Being a set, it ignores the order
// of the inputs and folds a repeated coordinate into one.
std::set<std::pair<int, int>> grid(const std::vector<int> &xs, const std::vector<int> &ys)
{
    std::set<std::pair<int, int>> g;
    for (int x : xs)
        for (int y : ys)
            g.insert({x, y});
    return g;
}

// Counts from the first value up to and including the last, then appends the extras unsorted. The
// extras serve the far edge, which breaks the rhythm: steps(0, 40, 600, {639}) is 16 multiples of
// 40 and then 639, 17 values. The step must be above 0 or the loop does not come to its end.
std::vector<int> steps(int from, int step, int to, std::vector<int> extra = {})
{
    std::vector<int> v;
    for (int i = from; i <= to; i += step)
        v.push_back(i);
    v.insert(v.end(), extra.begin(), extra.end());
    return v;
}

TEST(DotGrid, HighDensityAt640x480StandsOnTheEdges)
{
    raster::Surface s(640, 480);
    renderDots(s, 1, rgb(255, 0, 0));
    // 17 by 13: x = 0, 40, ..., 600 and 639; y = 0, 40, ..., 440 and 479.
    EXPECT_EQ(pixelsOf(s, rgb(255, 0, 0)), grid(steps(0, 40, 600, {639}), steps(0, 40, 440, {479})));
    // The dots were drawn in red, so this holds only if the renderer leaves the foreground white
    // behind it and not its own colour.
    EXPECT_EQ(s.state().foreground, raster::White);
    EXPECT_TRUE(matchesGolden(s, "dots_high_red"));
}

TEST(DotGrid, LowDensityIsNineDots)
{
    // Three dots each way: the edge, the middle at 320 and 240, and the far edge, which is the
    // last pixel 639 or 479 because 640 and 480 lie outside the surface.
    raster::Surface s(640, 480);
    renderDots(s, 3, raster::White);
    EXPECT_EQ(pixelsOf(s, raster::White), grid({0, 320, 639}, {0, 240, 479}));
}

TEST(DotGrid, FractionalSpacingRoundsEachDotByTheMappingRule)
{
    // 1000 x 750 at high density: dx = 62.5, dy = 62.5; a dot at k * 62.5 is the pixel
    // floor(k * 62.5 + 0.5).
    raster::Surface s(1000, 750);
    renderDots(s, 1, raster::White);
    std::vector<int> xs, ys;
    // The bound drops the dot that would fall outside: k = 16 gives 1000, above 999.5, and is
    // replaced by the edge pixel 999 below. The last one kept is k = 15, 937.5, which becomes 938,
    // while k = 1 gives 63. The rows end likewise at k = 11.
    for (int k = 0; k * 62.5 <= 999.5; ++k)
        xs.push_back(int(k * 62.5 + 0.5));
    for (int k = 0; k * 62.5 <= 749.5; ++k)
        ys.push_back(int(k * 62.5 + 0.5));
    xs.push_back(999);
    ys.push_back(749);
    EXPECT_EQ(pixelsOf(s, raster::White), grid(xs, ys));
}

TEST(LineGrid, HighDensityAt640x480)
{
    raster::Surface s(640, 480);
    renderLines(s, 1, rgb(0, 255, 255));
    // The order counts here, unlike in the dot tests: a row scanned from left to right is compared
    // as a vector, so the columns must ascend, with 639 at the end.
    const std::vector<int> columns = steps(0, 40, 600, {639}), rows = steps(0, 40, 440, {479});
    // Between the rows of the grid, a row is lit in the columns of the grid alone.
    for (int y : {1, 100, 478}) {
        std::vector<int> lit;
        for (int x = 0; x < 640; ++x)
            if (s.pixel(x, y) == rgb(0, 255, 255))
                lit.push_back(x);
        EXPECT_EQ(lit, columns) << "row " << y;
    }
    for (int y : rows)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(s.pixel(x, y), rgb(0, 255, 255)) << x << ", " << y;
    EXPECT_EQ(s.state().foreground, raster::White);
    EXPECT_TRUE(matchesGolden(s, "lines_high_cyan"));
}

TEST(LineGrid, LowDensityIsTwoByTwoCells)
{
    raster::Surface s(640, 480);
    renderLines(s, 3, raster::White);
    // Row 100 lies between the horizontal lines, so only the vertical ones can light a pixel in
    // it.
    std::vector<int> lit;
    for (int x = 0; x < 640; ++x)
        if (s.pixel(x, 100) == raster::White)
            lit.push_back(x);
    EXPECT_EQ(lit, (std::vector<int>{0, 320, 639}));
}

TEST(AspectCircles, RoundCirclesWithRingsAt640x480)
{
    raster::Surface s(640, 480);
    renderCircles(s, 1);
    const Colour white = raster::White, black = rgb(0, 0, 0);
    // The centre circle: radius 192 across and down, its disc black over the grid.
    for (const auto &[x, y] : {std::pair{128, 240}, {512, 240}, {320, 48}, {320, 432}, {320, 240}})
        EXPECT_EQ(s.pixel(x, y), white) << x << ", " << y;
    // One pixel left of the circle's outermost point, but on row 250, since 240 is a multiple of
    // 40 and so a grid line that would be white here anyway.
    EXPECT_EQ(s.pixel(127, 250), black);
    EXPECT_EQ(s.pixel(320, 200), black) << "the grid line at y = 200 is wiped inside the disc";
    // Column 100 is no multiple of 40, so this white can come only from the horizontal line.
    EXPECT_EQ(s.pixel(100, 200), white) << "and shown outside it";
    // Each corner circle: outline at 56, rings at 54, 52, ..., 2 and 0 (28), so along its
    // radius every even offset is white and every odd one black.
    for (const auto &[cx, cy] : {std::pair{80, 80}, {560, 80}, {80, 400}, {560, 400}})
        for (int d = 0; d <= 56; ++d)
            ASSERT_EQ(s.pixel(cx + d, cy), d % 2 == 0 ? white : black) << cx << "," << cy << " +" << d;
    EXPECT_EQ(s.state(), raster::DrawingState{});
    EXPECT_TRUE(matchesGolden(s, "circles_high"));
}

TEST(AspectCircles, LowDetailIsTheFrameAndTheCircles)
{
    raster::Surface s(640, 480);
    renderCircles(s, 3);
    // At high detail a grid line runs down x = 40; row 10 keeps clear of the horizontal ones.
    EXPECT_EQ(s.pixel(40, 10), rgb(0, 0, 0)) << "no grid";
    EXPECT_EQ(s.pixel(0, 10), raster::White) << "the frame";
    EXPECT_EQ(s.pixel(82, 80), rgb(0, 0, 0)) << "no rings";
    EXPECT_EQ(s.pixel(80, 80), raster::White) << "the centre dot";
}

TEST(AspectCircles, StayRoundOnAWideScreen)
{
    // 1920 x 1080 is not 4:3: dx = 120, the centre circle has radius 576 across and down.
    raster::Surface s(1920, 1080);
    // Here dx = 120 but dy = 90, whereas both are 40 at 640x480, so only this size shows which one
    // sets the radius: 1.4 dy would be 126. The centre circle can be checked sideways only, as 540
    // - 576 lies above the surface; the corner circle proves the roundness, with 168 both across
    // and down.
    renderCircles(s, 2);
    EXPECT_EQ(s.pixel(960 + 576, 540), raster::White);
    EXPECT_EQ(s.pixel(960 - 576, 540), raster::White);
    EXPECT_EQ(s.pixel(240, 180), raster::White) << "corner centre at (2dx, 2dy)";
    EXPECT_EQ(s.pixel(240 + 168, 180), raster::White) << "corner radius 1.4 dx = 168";
    EXPECT_EQ(s.pixel(240, 180 + 168), raster::White);
}

} // namespace
} // namespace rastly::patterns
