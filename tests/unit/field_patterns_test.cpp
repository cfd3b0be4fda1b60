// The patterns that paint every pixel: purity and scales, white balance, the studio chart.
#include "patterns/renderers/purity.h"
#include "patterns/renderers/studio.h"
#include "patterns/renderers/balance.h"
#include "support/golden_image.h"
#include "support/surface_picture.h"

#include <gtest/gtest.h>

namespace rastly::patterns {
namespace {

using raster::Colour;
using raster::rgb;
using rastly::testing::matchesGolden;

// Each choice fills the whole surface with one primary, though the scale colour passed along is
// white, so the fill must come from the choice alone. The four corners and the centre stand for
// the full field: an edge drawn one pixel short shows at 639 or 479.
TEST(PurityScales, FullFieldCoversEveryPixel)
{
    for (const auto &[choice, colour] : {std::pair{1, rgb(255, 0, 0)}, {2, rgb(0, 255, 0)}, {3, rgb(0, 0, 255)}}) {
        raster::Surface s(640, 480);
        renderPurity(s, {false, choice, raster::White});
        for (const auto &[x, y] : {std::pair{0, 0}, {639, 479}, {639, 0}, {0, 479}, {320, 240}})
            EXPECT_EQ(s.pixel(x, y), colour) << choice;
    }
}

// The colour of the column whose left edge is at n * W / 33, sampled in its middle.
Colour column(const raster::Surface &s, int n) { return s.pixel(int((n + 0.5) * s.width() / 33), 100); }

TEST(PurityScales, ScalesRiseThroughTheColourToWhite)
{
    // The scale literals hold red in the lowest byte and blue in the third, so 0x000000FF is red
    // and 0x00FFFF00 is cyan. Columns 1 to 16 raise the scale's own channels to n * 16 - 1 (15 at
    // column 1, 239 at 15, 255 at 16); after that the other channels climb the same way, from 15
    // at column 17 to 255 at 32. Note that lastDark is initialised last, although its column 15
    // comes just before full.
    const struct {
        Colour scale;
        Colour first, full, firstLight, lastDark;
    } cases[] = {
        {0x000000FF, rgb(15, 0, 0), rgb(255, 0, 0), rgb(255, 15, 15), rgb(239, 0, 0)},
        {0x0000FF00, rgb(0, 15, 0), rgb(0, 255, 0), rgb(15, 255, 15), rgb(0, 239, 0)},
        {0x00FF0000, rgb(0, 0, 15), rgb(0, 0, 255), rgb(15, 15, 255), rgb(0, 0, 239)},
        {0x00FFFF00, rgb(0, 15, 15), rgb(0, 255, 255), rgb(15, 255, 255), rgb(0, 239, 239)},
        {0x00FF00FF, rgb(15, 0, 15), rgb(255, 0, 255), rgb(255, 15, 255), rgb(239, 0, 239)},
        {0x0000FFFF, rgb(15, 15, 0), rgb(255, 255, 0), rgb(255, 255, 15), rgb(239, 239, 0)},
    };
    for (const auto &c : cases) {
        raster::Surface s(640, 480);
        // The choice stays 1 for all six scales, so a renderer that took its hue from the choice
        // here would fail from the second case on.
        renderPurity(s, {true, 1, c.scale});
        EXPECT_EQ(column(s, 0), rgb(0, 0, 0));
        EXPECT_EQ(column(s, 1), c.first);
        EXPECT_EQ(column(s, 15), c.lastDark);
        EXPECT_EQ(column(s, 16), c.full);
        EXPECT_EQ(column(s, 17), c.firstLight);
        EXPECT_EQ(column(s, 32), rgb(255, 255, 255));
    }
}

TEST(PurityScales, WhiteGivesTheGreyScaleAndColumnsLeaveNoGap)
{
    raster::Surface s(640, 480);
    // The filler has three unequal channels, so no step of a grey scale can be mistaken for it. It
    // has to go down before the renderer runs, or the search for gaps below would find nothing to
    // tell unpainted pixels by.
    s.filledBox({0, 0}, {639, 479}, rgb(1, 2, 3));
    renderPurity(s, {true, 1, raster::White});
    // With white all three channels rise together over the full 32 steps, so a step is half as
    // high as in the coloured scales: n * 8 - 1 gives 7, 15 and finally 255.
    EXPECT_EQ(column(s, 1), rgb(7, 7, 7));
    EXPECT_EQ(column(s, 2), rgb(15, 15, 15));
    EXPECT_EQ(column(s, 32), rgb(255, 255, 255));
    // Column n starts at the pixel n * 640 / 33 rounds to (19.39 per column) and covers the
    // first pixel of the next one too, which that column paints over.
    EXPECT_EQ(s.pixel(18, 0), rgb(0, 0, 0));
    EXPECT_EQ(s.pixel(19, 0), rgb(7, 7, 7));
    EXPECT_EQ(s.pixel(38, 0), rgb(7, 7, 7));
    // Column 2 starts at 2 * 640 / 33 = 38.79, which rounds to 39. Cutting the fraction off would
    // start it at 38, and the check before this one would fail.
    EXPECT_EQ(s.pixel(39, 0), rgb(15, 15, 15));
    EXPECT_EQ(s.pixel(639, 479), rgb(255, 255, 255));
    for (int x = 0; x < 640; ++x)
        ASSERT_NE(s.pixel(x, 479), rgb(1, 2, 3)) << "gap at column " << x;
    EXPECT_TRUE(matchesGolden(s, "purity_scales_grey"));
}

TEST(WhiteBalance, ThreeLevelsOverEveryPixel)
{
    for (const auto &[level, grey] : {std::pair{1, 255}, {2, 192}, {3, 128}}) {
        // An odd size puts the last column and row at 640 and 480, so a renderer tied to 640x480
        // leaves three of the four corners unpainted.
        raster::Surface s(641, 481);
        renderBalance(s, level);
        for (const auto &[x, y] : {std::pair{0, 0}, {640, 480}, {640, 0}, {0, 480}})
            EXPECT_EQ(s.pixel(x, y), rgb(grey, grey, grey)) << level;
    }
    raster::Surface s(640, 480);
    renderBalance(s, 2);
    EXPECT_TRUE(matchesGolden(s, "white_balance_two_thirds"));
}

TEST(StudioBars, RowsAndBoundariesAt640x480)
{
    raster::Surface s(640, 480);
    s.filledBox({0, 0}, {639, 479}, rgb(1, 2, 3));
    renderStudio(s);
    // Most entries stand in pairs on either side of a boundary. With u = 640 / 7 = 91.43 the
    // second upper bar starts at 91, and the lower row's first block ends at 1.25u = 114.29, so
    // 113 and 114 differ. The three narrow steps are u / 3 wide from 5u = 457.14 on, which rounds
    // to starts at 457, 488 and 518, with the end at 549.
    const struct {
        int x, y;
        Colour colour;
    } pixels[] = {
        {0, 0, rgb(222, 222, 222)},
        {0, 323, rgb(222, 222, 222)},
        {0, 324, rgb(41, 41, 239)},
        {0, 359, rgb(41, 41, 239)},
        {0, 360, rgb(0, 33, 123)},
        {0, 479, rgb(0, 33, 123)},
        {90, 0, rgb(222, 222, 222)},
        {91, 0, rgb(231, 231, 57)},
        {639, 0, rgb(41, 41, 239)},
        {639, 330, rgb(222, 222, 222)},
        {100, 330, rgb(24, 24, 24)},
        {200, 330, rgb(231, 57, 231)},
        {113, 400, rgb(0, 33, 123)},
        {114, 400, rgb(255, 255, 255)},
        {300, 400, rgb(90, 0, 123)},
        {400, 400, rgb(24, 24, 24)},
        {457, 400, rgb(16, 16, 16)},
        {487, 400, rgb(16, 16, 16)},
        {488, 400, rgb(24, 24, 24)},
        {517, 400, rgb(24, 24, 24)},
        {518, 400, rgb(41, 41, 41)},
        {548, 400, rgb(41, 41, 41)},
        {549, 400, rgb(24, 24, 24)},
        {639, 479, rgb(24, 24, 24)},
        // The lower row's boundaries at 5u and 6u fall where the upper row's do.
        {457, 0, rgb(239, 41, 41)},
        {456, 0, rgb(231, 57, 231)},
        {549, 0, rgb(41, 41, 239)},
    };
    for (const auto &p : pixels)
        EXPECT_EQ(s.pixel(p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
    // The table samples a few points only; this scan finds a seam anywhere between bars or rows,
    // by the filler painted beforehand. ASSERT stops at the first hole and names its place,
    // instead of reporting up to 307,200 of them.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_NE(s.pixel(x, y), rgb(1, 2, 3)) << "uncovered at " << x << ", " << y;
    EXPECT_TRUE(matchesGolden(s, "studio_bars"));
}

} // namespace
} // namespace rastly::patterns
