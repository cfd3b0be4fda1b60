// The patterns that build up element by element: the gratings, the type field, the power-off
// picture.
#include "patterns/power_off_collapse.h"
#include "patterns/renderers/type.h"
#include "patterns/renderers/grating.h"
#include "resources/readability_tile.h"
#include "support/golden_image.h"
#include "support/surface_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace rastly::patterns {
namespace {

using raster::Colour;
using raster::rgb;
using rastly::testing::matchesGolden;
using rastly::testing::pictureOf;

const Colour White = raster::White, Black = rgb(0, 0, 0);

TEST(ResolutionLines, FourGratingsAt640x480)
{
    // The two flags are vertical, then onePixel. One element is a lit bar with its dark gap, so
    // the counts are 480 / 2 = 240, 480 / 4 = 120, 640 / 2 = 320 and 640 / 4 = 160.
    const struct {
        GratingOptions options;
        int elements;
        std::function<bool(int x, int y)> lit;
    } cases[] = {
        {{false, true}, 240, [](int, int y) { return y % 2 == 0; }},
        {{false, false}, 120, [](int, int y) { return y % 4 < 2; }},
        {{true, true}, 320, [](int x, int) { return x % 2 == 0; }},
        {{true, false}, 160, [](int x, int) { return x % 4 < 2; }},
    };
    for (const auto &c : cases) {
        raster::Surface s(640, 480);
        int elements = 0;
        renderGrating(s, c.options, [&] { ++elements; });
        EXPECT_EQ(elements, c.elements);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                ASSERT_EQ(s.pixel(x, y), c.lit(x, y) ? White : Black)
                    << x << ", " << y << " vertical " << c.options.vertical << " one pixel " << c.options.onePixel;
    }
    // The last two-pixel vertical bar covers columns 636 and 637.
    raster::Surface s(640, 480);
    renderGrating(s, {true, false});
    EXPECT_EQ(s.pixel(637, 0), White);
    EXPECT_EQ(s.pixel(638, 0), Black);
    EXPECT_TRUE(matchesGolden(s, "resolution_vertical_two_pixels"));
}

TEST(ResolutionLines, OddHeightEndsOnTheLastRow)
{
    // With 481 rows the last one, 480, is even and needs a bar of its own; 481 / 2 = 240 bars
    // would stop at row 478 and leave it black.
    raster::Surface s(640, 481);
    renderGrating(s, {false, true});
    EXPECT_EQ(s.pixel(0, 480), White);
    EXPECT_EQ(s.pixel(0, 479), Black);
}

TEST(ReadabilityTile, IsBuiltFromTheGlyphTable)
{
    const raster::Surface tile = resources::readabilityTile();
    ASSERT_EQ(tile.width(), 86);
    ASSERT_EQ(tile.height(), 24);
    // pictureOf gives one string per row and one character per pixel, W for white and a dot for
    // black, so p[y][x] is the pixel at (x, y).
    const auto p = pictureOf(tile);
    // Line A: "1" at x = 1, "P" at 6, ... "E" at 38, then again 43 pixels on.
    EXPECT_EQ(p[0].substr(0, 12), "..W...WW..WW");
    EXPECT_EQ(p[4].substr(0, 12), ".WWW..W...WW");
    EXPECT_EQ(p[0].substr(43, 12), "..W...WW..WW");
    EXPECT_EQ(p[4].substr(22, 2), "WW") << "L's foot";
    EXPECT_EQ(p[0].substr(38, 8), "WWW....W") << "E, then the next 1";
    for (int row : {5, 11, 17, 23})
        EXPECT_EQ(p[row], std::string(86, '.'));
    for (int r = 0; r < 5; ++r) {
        for (int x = 0; x < 86; ++x) {
            // Line A repeats every 43 columns, so the wrap at 86 stays in step: column 70 of line
            // B shows column (70 + 21) % 86 = 5 of line A.
            ASSERT_EQ(p[6 + r][x], p[r][(x + 21) % 86]) << "line B is line A 21 pixels left";
            ASSERT_EQ(p[12 + r][x], p[r][x]);
            ASSERT_EQ(p[18 + r][x], p[6 + r][x]);
        }
    }
    int white = 0;
    for (const std::string &row : p)
        white += int(std::count(row.begin(), row.end(), 'W'));
    // "1PIXELTYPE" has 8 + 8 + 9 + 9 + 10 + 6 + 7 + 7 + 8 + 10 = 82 white pixels; twice a
    // line, four lines.
    EXPECT_EQ(white, 82 * 2 * 4);
}

TEST(ReadabilityText, BlackTypeOnWhiteCutAtTheEdgesAndInvertedExactly)
{
    const raster::Surface tile = resources::readabilityTile();
    raster::Surface normal(640, 480), inverted(640, 480);
    int copies = 0;
    renderType(normal, tile, false, [&] { ++copies; });
    renderType(inverted, tile, true);
    // Copies start every 86 columns and 24 rows. The eighth, at x = 602, has 38 columns on the
    // surface; the row at y = 480 has nothing there, yet its callbacks still count.
    EXPECT_EQ(copies, 8 * 21) << "x = 0 .. 602, y = 0 .. 480, the last row outside";
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const Colour t = tile.pixel(x % 86, y % 24);
            // The tile holds white type on black, so the normal setting must swap the two colours
            // and the inverted one must show the tile as it is.
            ASSERT_EQ(normal.pixel(x, y), t == White ? Black : White) << x << ", " << y;
            ASSERT_EQ(inverted.pixel(x, y), t) << x << ", " << y;
        }
    EXPECT_TRUE(matchesGolden(normal, "type_black_on_white"));
}

TEST(ReadabilityText, InvertSurfaceTurnsOneSettingIntoTheOther)
{
    const raster::Surface tile = resources::readabilityTile();
    raster::Surface a(300, 100), b(300, 100);
    renderType(a, tile, false);
    renderType(b, tile, true);
    invertSurface(a);
    EXPECT_EQ(pictureOf(a), pictureOf(b));
    EXPECT_EQ(a.state(), raster::DrawingState{});
}

TEST(PowerOffCollapse, LeavesOnlyTheDotAt640x480)
{
    raster::Surface s(640, 480);
    // Red marks what the collapse fails to wipe: a pixel left over would be neither white nor
    // black and stop the test below.
    s.filledBox({0, 0}, {639, 479}, rgb(255, 0, 0));
    int rings = 0;
    renderPowerOffCollapse(s, [&] { ++rings; });
    // The spacing is 640 / 20 = 32, and the rings run from half the width down to one spacing,
    // which makes 320 / 32 = 10.
    EXPECT_EQ(rings, 10) << "radii 320, 288, ..., 32";
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (s.pixel(x, y) == White)
                lit.insert({x, y});
            else
                ASSERT_EQ(s.pixel(x, y), Black) << x << ", " << y;
        }
    // A solid disc of radius 2 round (320, 240).
    const std::set<std::pair<int, int>> dot = {{319, 238}, {320, 238}, {321, 238}, {318, 239}, {319, 239}, {320, 239},
                                               {321, 239}, {322, 239}, {318, 240}, {319, 240}, {320, 240}, {321, 240},
                                               {322, 240}, {318, 241}, {319, 241}, {320, 241}, {321, 241}, {322, 241},
                                               {319, 242}, {320, 242}, {321, 242}};
    EXPECT_EQ(lit, dot);
    EXPECT_EQ(s.state(), raster::DrawingState{});
    EXPECT_TRUE(matchesGolden(s, "power_off"));
}

TEST(PowerOffCollapse, RingsStepByTheRoundedSpacing)
{
    // W = 1024: s = 51.2 and the step 51; the rings have radii 512, 461, ..., 2, and each
    // black circle (r + 51.2) wipes the ring before. After each ring, the outermost white pixel
    // right of the centre is that ring (the first lies past the edge).
    raster::Surface s(1024, 768);
    std::vector<int> radii;
    renderPowerOffCollapse(s, [&] {
        int found = -1;
        // The search goes inwards from the right edge along the centre row and stops at the first
        // white pixel. Ring 512 would be at column 512 + 512 = 1024, one past the last, hence the
        // -1 that starts the list.
        for (int x = 1023; x >= 512 && found < 0; --x)
            if (s.pixel(x, 384) == White)
                found = x - 512;
        radii.push_back(found);
    });
    // From 512, ten steps of 51 end at 2, which makes eleven rings. Steps of the unrounded 51.2
    // would drift away from these values and end at 0.
    EXPECT_EQ(radii, (std::vector<int>{-1, 461, 410, 359, 308, 257, 206, 155, 104, 53, 2}));
}

} // namespace
} // namespace rastly::patterns
