/*
 * Paints on small raster surfaces and compares the outcome with pictures spelled out as text, one
 * string a row and one letter a pixel, so that a stray pixel shows as well as a missing one. A
 * table of drawing cases runs twice: on a surface with its own pixels, and on one laid over longer
 * rows held elsewhere. The remaining tests cover coordinate rounding, putting back what was
 * covered, exclusive-or drawing, block copies, the rectangles that record what was painted, and
 * the drawing state. Corners are inclusive throughout, and taking a record empties it, so the
 * order of the take calls matters.
 */
#include "raster/saved_under.h"
#include "raster/surface.h"
#include "support/surface_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace rastly::raster {
namespace {

using rastly::testing::pictureOf;
using rastly::testing::surfaceOf;
using Picture = std::vector<std::string>;

constexpr Colour Red = rgb(255, 0, 0);
constexpr Colour Green = rgb(0, 255, 0);
constexpr Colour Blue = rgb(0, 0, 255);

// The rule is floor(v + 0.5), not rounding away from zero: -0.5 gives 0 and -0.51 gives -1.
// Results are held within 2^29 either way, so huge coordinates still fit an int with room for
// further arithmetic.
TEST(PixelMapping, RoundsToTheNearestPixelHalvesUpwards)
{
    const std::pair<float, int> cases[] = {
        {0.0f, 0},  {0.49f, 0},   {0.5f, 1},     {1.5f, 2},      {639.0f, 639},    {639.5f, 640},
        {-0.5f, 0}, {-0.51f, -1}, {35.555f, 36}, {604.44f, 604}, {2e30f, 1 << 29}, {-2e30f, -(1 << 29)},
    };
    for (const auto &[v, pixel] : cases)
        EXPECT_EQ(pixelOf(v), pixel) << "for " << v;
    // NaN has no nearest pixel; it lands on the lower limit, far outside a surface, which is why a
    // line with NaN in both x coordinates paints nothing visible.
    EXPECT_EQ(pixelOf(std::numeric_limits<float>::quiet_NaN()), -(1 << 29));
    EXPECT_EQ(pixelOf(std::numeric_limits<float>::infinity()), 1 << 29);
}

// One row of the drawing table. The name becomes part of the test's name, so it must be unique and
// made of letters and digits. A dot in the picture is black; C, M and Y are the complements of R,
// G and B.
struct DrawCase {
    const char *name;
    std::function<void(Surface &)> draw;
    Picture expected; // on an 8 x 6 black surface
};

class DrawingOperation : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawingOperation, PaintsExactlyThesePixels)
{
    // The pictures rely on a new surface being black and in its default state: white foreground,
    // transparent fill, plain copying.
    Surface surface(8, 6);
    GetParam().draw(surface);
    EXPECT_EQ(pictureOf(surface), GetParam().expected);
}

const DrawCase DrawCases[] = {
    {"FilledBoxToLastPixelCoversAll",
     [](Surface &s) {
         s.filledBox({0, 0}, {7, 5}, Red);
     },
     {"RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR"}},
    {"FilledBoxCornersInEitherOrder",
     [](Surface &s) {
         s.filledBox({3, 2}, {1, 1}, Red);
     },
     {"........", ".RRR....", ".RRR....", "........", "........", "........"}},
    {"FilledBoxByExtentPaintsTheFarCorner",
     [](Surface &s) {
         // The far corner is start plus extent and is itself painted, so an extent of 2 by 1 from
         // (1, 1) covers columns 1 to 3 and rows 1 to 2: three pixels by two.
         s.filledBoxByExtent({1, 1}, 2, 1, Green);
     },
     {"........", ".GGG....", ".GGG....", "........", "........", "........"}},
    {"FilledBoxFractionalCornersRound",
     [](Surface &s) {
         s.filledBox({0.5f, 0.49f}, {2.5f, 2.49f}, Blue);
     },
     {".BBB....", ".BBB....", ".BBB....", "........", "........", "........"}},
    {"FilledBoxPastTheEdgesClips",
     [](Surface &s) {
         s.filledBoxByExtent({5, -3}, 100, 4, Red);
     },
     {".....RRR", ".....RRR", "........", "........", "........", "........"}},
    {"AdjacentBoxesShareTheirEdge",
     [](Surface &s) {
         // A third of the width is 2.67, so the boxes span columns 0 to 3, 3 to 5 and 5 to 8.
         // Columns 3 and 5 belong to two boxes each and take the colour of the later one; column 8
         // is clipped.
         const float u = 8.0f / 3;
         s.filledBoxByExtent({0, 0}, u, 5, Red);
         s.filledBoxByExtent({u, 0}, u, 5, Green);
         s.filledBoxByExtent({2 * u, 0}, u, 5, Blue);
     },
     {"RRRGGBBB", "RRRGGBBB", "RRRGGBBB", "RRRGGBBB", "RRRGGBBB", "RRRGGBBB"}},
    {"FrameBoxTwoRowsHighFillsBothRows",
     [](Surface &s) {
         s.frameBox({0, 2}, {7, 3});
     },
     {"........", "........", "WWWWWWWW", "WWWWWWWW", "........", "........"}},
    {"FrameBoxOutlineOnly",
     [](Surface &s) {
         s.frameBox({1, 1}, {5, 4}, Red);
     },
     {"........", ".RRRRR..", ".R...R..", ".R...R..", ".RRRRR..", "........"}},
    {"FrameBoxOneColumnWide",
     [](Surface &s) {
         s.frameBox({2, 1}, {2, 4}, Green);
     },
     {"........", "..G.....", "..G.....", "..G.....", "..G.....", "........"}},
    {"FrameBoxPartlyOutsideKeepsItsVisibleEdges",
     [](Surface &s) {
         // The left edge at -2 and the bottom at 9 lie outside and must not be pulled in to the
         // border: column 0 is painted only in the top edge's row.
         s.frameBox({-2, 1}, {5, 9}, Red);
     },
     {"........", "RRRRRR..", ".....R..", ".....R..", ".....R..", ".....R.."}},
    {"LineAcrossTheWholeRow",
     [](Surface &s) {
         s.line({0, 3}, {7, 3});
     },
     {"........", "........", "........", "WWWWWWWW", "........", "........"}},
    {"LineShallowRoundsEachColumn",
     [](Surface &s) {
         // The row at each column is 2x/7 rounded: x = 1 gives 0.29, row 0; x = 2 gives 0.57, row
         // 1; x = 6 gives 1.71, row 2.
         s.line({0, 0}, {7, 2}, Red);
     },
     {"RR......", "..RRRR..", "......RR", "........", "........", "........"}},
    {"LineBackwardsPaintsTheSamePixels",
     [](Surface &s) {
         s.line({7, 2}, {0, 0}, Red);
     },
     {"RR......", "..RRRR..", "......RR", "........", "........", "........"}},
    {"LineSteep",
     [](Surface &s) {
         // Taller than wide, so it steps by row and rounds the column, 1 + 2y/5: row 1 gives 1.4,
         // column 1, and row 2 gives 1.8, column 2. Stepping by column would leave gaps.
         s.line({1, 0}, {3, 5}, Blue);
     },
     {".B......", ".B......", "..B.....", "..B.....", "...B....", "...B...."}},
    {"LineSinglePoint",
     [](Surface &s) {
         s.line({4.4f, 2.6f}, {4.4f, 2.6f}, Green);
     },
     {"........", "........", "........", "....G...", "........", "........"}},
    {"LineFarOutsideClipsToTheSurface",
     [](Surface &s) {
         // Both ends are limited to 2^29 in x and y alike, so the line keeps its slope and still
         // passes through (0, 0).
         s.line({-1e9f, -1e9f}, {1e9f, 1e9f}, Red);
     },
     {"R.......", ".R......", "..R.....", "...R....", "....R...", ".....R.."}},
    {"LineWithNaNDrawsNothingVisible",
     [](Surface &s) {
         s.line({std::nanf(""), 2}, {std::nanf(""), 3}, Red);
     },
     {"........", "........", "........", "........", "........", "........"}},
    {"CircleRadiusZeroIsTheCentre",
     [](Surface &s) {
         s.circle({3, 2}, 0, Red);
     },
     {"........", "........", "...R....", "........", "........", "........"}},
    {"CircleOutline",
     [](Surface &s) {
         s.circle({3, 2}, 2, Red);
     },
     {"..RRR...", ".R...R..", ".R...R..", ".R...R..", "..RRR...", "........"}},
    {"CircleSolidFillUnderTheOutline",
     [](Surface &s) {
         s.state().fillStyle = FillStyle::Solid;
         s.state().fillColour = Blue;
         s.circle({3, 2}, 2, Red);
     },
     {"..RRR...", ".RBBBR..", ".RBBBR..", ".RBBBR..", "..RRR...", "........"}},
    {"CircleFractionalRadiusRounds",
     [](Surface &s) {
         // The radius rounds to 3, so the outline reaches columns 0 and 6; its lowest row would be
         // 6, just below the surface.
         s.circle({3, 3}, 2.5f, Green);
     },
     {"..GGG...", ".G...G..", "G.....G.", "G.....G.", "G.....G.", ".G...G.."}},
    {"CircleNegativeRadiusDrawsNothing",
     [](Surface &s) {
         // Unlike radius 0, which paints the centre pixel.
         s.circle({3, 3}, -1, Green);
     },
     {"........", "........", "........", "........", "........", "........"}},
    {"CircleCentreOffTheSurfaceClips",
     [](Surface &s) {
         s.circle({-1, 2}, 2, Red);
     },
     {"R.......", ".R......", ".R......", ".R......", "R.......", "........"}},
    {"SetPixelRoundsAndClips",
     [](Surface &s) {
         // 7.49 and 5.49 round to the last column and row, while 7.5 rounds to 8 and -0.51 to -1,
         // both outside. The final call gives no colour and so uses the white foreground.
         s.setPixel({7.49f, 5.49f}, Red);
         s.setPixel({7.5f, 0}, Red);
         s.setPixel({-0.51f, 0}, Red);
         s.setPixel({0.6f, 0.4f});
     },
     {".W......", "........", "........", "........", "........", ".......R"}},
};

// Applies to every TEST_P of the fixture, including the one defined further down, so a case added
// to the table is also run over the longer rows.
INSTANTIATE_TEST_SUITE_P(Table, DrawingOperation, ::testing::ValuesIn(DrawCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Rows of another owner (the window system's image) are longer than the surface is wide: every
// operation paints the same pixels over them and leaves the rest of each row alone.
TEST_P(DrawingOperation, PaintsTheSamePixelsOverAnotherOwnersLongerRows)
{
    // Stride counts pixels here, but the surface takes it in bytes, hence the factor of 4 below.
    // The three pixels past the width in each row hold a marker value that any overrun would
    // change.
    constexpr int Width = 8, Height = 6, Stride = 11;
    constexpr std::uint32_t Untouchable = 0x12345678;
    std::vector<std::uint32_t> rows(std::size_t(Stride) * Height, Untouchable);
    // The visible part starts black, as a new surface does, so that the same expected pictures
    // hold.
    for (int y = 0; y < Height; ++y)
        std::fill_n(rows.begin() + y * Stride, Width, 0xFF000000u);
    Surface view = Surface::over(rows.data(), Width, Height, Stride * 4);
    GetParam().draw(view);
    EXPECT_EQ(pictureOf(view), GetParam().expected);
    for (int y = 0; y < Height; ++y)
        for (int x = Width; x < Stride; ++x)
            ASSERT_EQ(rows[std::size_t(y) * Stride + x], Untouchable) << x << "," << y;
    // A copy holds pixels of its own.
    Surface copy = view;
    // If the copy shared the rows, clearing it would blank the view as well.
    copy.clear();
    EXPECT_EQ(pictureOf(view), GetParam().expected);
}

TEST(SavedUnder, PutsBackOverlappingAreasAsTheyWereBeforeAnythingCoveredThem)
{
    const Picture pattern = {"RGBCRGBC", "GBCRGBCR", "BCRGBCRG"};
    Surface s = surfaceOf(pattern);
    SavedUnder under;
    const Rect lines[] = {{2, 0, 2, 2}, {0, 1, 7, 1}, {6, -3, 9, 5}}; // crossing, and partly outside
    // All areas are saved in one call before anything is painted. Saved and painted one by one,
    // the second would keep the first one's white where they cross, at (2, 1).
    under.save(s, lines);
    for (const Rect &r : lines)
        s.filledBox({float(r.left), float(r.top)}, {float(r.right), float(r.bottom)}, White);
    // Moved: the first places come back before the new ones are kept.
    const Rect moved[] = {{3, 0, 3, 2}};
    under.save(s, moved);
    EXPECT_EQ(pictureOf(s), pattern);
    s.filledBox({3, 0}, {3, 2}, White);
    under.restore(s);
    EXPECT_EQ(pictureOf(s), pattern);
    under.restore(s); // nothing kept any more
    EXPECT_EQ(pictureOf(s), pattern);
}

// On white, inverting by a colour leaves its complement: blue gives Y, green M, red C, and white
// gives black. A frame whose edges both inverted a corner would turn it white again, so the black
// corners show that each is touched once.
TEST(ExclusiveOr, EveryOperationInvertsEachPixelOnce)
{
    Surface s = surfaceOf({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW"});
    s.state().drawMode = DrawMode::Xor;
    s.frameBox({0, 0}, {3, 3}, White);
    s.line({5, 0}, {5, 5}, Blue);
    s.setPixel({7, 5}, Green);
    s.circle({6, 2}, 0, Red);
    s.filledBox({1, 4}, {3, 5}, White);
    EXPECT_EQ(pictureOf(s), (Picture{"....WYWW", ".WW.WYWW", ".WW.WYCW", "....WYWW", "W...WYWW", "W...WYWM"}));
}

TEST(Circles, DrawTheSamePixelsAsOneCircleAfterAnother)
{
    // Rings that overlap (radii one apart meet diagonally), clipped on every side, in both modes.
    const std::vector<float> radii{17.5f, 13, 12, 11.4f, 6, 2, 1, 0, -1};
    // A centre well inside, two near opposite corners and one above the top edge.
    const PointF centres[] = {{20, 15}, {2.4f, 3}, {38, 29.6f}, {20, -9}};
    for (const DrawMode mode : {DrawMode::Copy, DrawMode::Xor})
        for (const PointF centre : centres) {
            Surface one(40, 30), all(40, 30);
            one.state().drawMode = all.state().drawMode = mode;
            // The reference result. In exclusive-or mode a pixel on two rings flips twice, so
            // drawing them together must not merge the rings into one set of pixels.
            for (const float r : radii)
                one.circle(centre, r, Green);
            all.circles(centre, radii, Green);
            EXPECT_EQ(pictureOf(all), pictureOf(one)) << "centre " << centre.x << ", " << centre.y;
            EXPECT_EQ(all.takeChangedRect(), one.takeChangedRect());
        }
}

TEST(ExclusiveOr, InvertingTwiceRestoresAndClearIgnoresTheMode)
{
    const Picture start{"RGB.WCMY", "RGB.WCMY", "........", "WWWWWWWW", "........", "YYYYYYYY"};
    Surface s = surfaceOf(start);
    s.state().drawMode = DrawMode::Xor;
    s.filledBox({0, 0}, {7, 5}, White);
    EXPECT_EQ(pictureOf(s)[0], "CMYW.RGB");
    s.filledBox({0, 0}, {7, 5}, White);
    EXPECT_EQ(pictureOf(s), start);
    // The mode is still exclusive-or here, yet the surface must end up black.
    s.clear();
    EXPECT_EQ(pictureOf(s), (Picture(6, "........")));
}

TEST(BlockCopy, CopiesOrInvertsAndClipsToBothSurfaces)
{
    // Inverted, this tile reads CM, Y. and RW.
    const Surface tile = surfaceOf({"RG", "BW", "C."});
    // Clipping one side must shift the other equally. With the destination at x = -1 the tile's
    // first column is lost and G and W land in column 0; with the source origin at x = -1
    // destination column 0 stays untouched and R lands in column 1.
    struct Case {
        Point destination;
        Point sourceOrigin;
        int width, height;
        CopyMode mode;
        Picture expected;
    } cases[] = {
        {{1, 1}, {0, 0}, 2, 3, CopyMode::Plain, {"........", ".RG.....", ".BW.....", ".C......"}},
        {{1, 1}, {0, 0}, 2, 3, CopyMode::Inverted, {"........", ".CM.....", ".Y......", ".RW....."}},
        {{-1, 2}, {0, 0}, 2, 3, CopyMode::Plain, {"........", "........", "G.......", "W......."}},
        {{6, 0}, {1, 1}, 5, 5, CopyMode::Plain, {"......W.", "........", "........", "........"}},
        {{0, 0}, {-1, 0}, 3, 1, CopyMode::Plain, {".RG.....", "........", "........", "........"}},
    };
    for (const Case &c : cases) {
        Surface s(8, 4);
        s.blockCopy(c.destination, c.width, c.height, tile, c.sourceOrigin, c.mode);
        EXPECT_EQ(pictureOf(s), c.expected) << "to " << c.destination.x << "," << c.destination.y;
    }
}

TEST(BlockCopy, OverlappingCopyWithinOneSurfaceReadsTheOriginal)
{
    Surface s = surfaceOf({"RGBC....", "........"});
    // Copying forwards in place would read pixels already overwritten and smear R along the row.
    s.blockCopy({1, 0}, 4, 1, s, {0, 0}, CopyMode::Plain);
    EXPECT_EQ(pictureOf(s)[0], "RRGBC...");
    s.blockCopy({0, 1}, 8, 1, s, {0, 0}, CopyMode::Inverted);
    EXPECT_EQ(pictureOf(s)[1], "CCMYRWWW");
}

TEST(ChangedRect, HoldsTheBoundsOfWhatWasPaintedSinceTheLastCall)
{
    Surface s(8, 6);
    EXPECT_TRUE(s.takeChangedRect().isEmpty());
    s.setPixel({2, 3}, Red);
    s.line({5, 1}, {6, 1}, Red);
    s.filledBox({-5, -5}, {-1, -1}, Red); // wholly outside
    EXPECT_EQ(s.takeChangedRect(), (Rect{2, 1, 6, 3}));
    EXPECT_TRUE(s.takeChangedRect().isEmpty());
    // The visible part copies black onto black and is still reported: the rectangle records where
    // painting happened, not where a value differs. It is clipped from 4 by 4 to the 2 by 2 pixels
    // on the surface.
    s.blockCopy({6, 4}, 4, 4, s, {0, 0}, CopyMode::Plain);
    EXPECT_EQ(s.takeChangedRect(), (Rect{6, 4, 7, 5}));
    s.clear();
    EXPECT_EQ(s.takeChangedRect(), s.bounds());
}

// What another copy of the picture lacks: everything painted, whether or not it was taken as
// changed (presented) since, and kept through a move.
TEST(WrittenRect, HoldsEverythingPaintedSinceTheLastCallWhateverWasTakenAsChanged)
{
    Surface s(8, 6);
    s.setPixel({2, 3}, Red);
    EXPECT_EQ(s.takeChangedRect(), (Rect{2, 3, 2, 3}));
    s.markChanged({6, 0, 9, 1}); // clipped to the surface
    Surface moved = std::move(s);
    // The union of the pixel at (2, 3), although already taken as changed, and the marked area,
    // cut to columns 6 and 7. The two records are emptied separately, so the next take of the
    // changes still finds the marked area.
    EXPECT_EQ(moved.takeWrittenRect(), (Rect{2, 0, 7, 3}));
    EXPECT_TRUE(moved.takeWrittenRect().isEmpty());
    EXPECT_EQ(moved.takeChangedRect(), (Rect{6, 0, 7, 1})) << "the changes not yet taken stay";
}

TEST(DrawingState, DefaultsAreTheStateBetweenDrawingsAndTheGuardRestoresThem)
{
    Surface s(2, 2);
    EXPECT_EQ(s.state().foreground, White);
    EXPECT_EQ(s.state().fillStyle, FillStyle::Transparent);
    EXPECT_EQ(s.state().fillColour, White);
    EXPECT_EQ(s.state().drawMode, DrawMode::Copy);
    {
        // The guard acts when the inner block closes, so the check has to come after the brace.
        DrawingStateGuard guard(s);
        s.state() = {Red, FillStyle::Solid, Blue, DrawMode::Xor};
    }
    EXPECT_EQ(s.state(), DrawingState{});
}

} // namespace
} // namespace rastly::raster
