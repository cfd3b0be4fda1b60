/*
 * Checks the colour bars and the shifting of their order against run tables, a golden image and an
 * independently computed picture. A surface is drawn by renderBars, turned into letters by
 * pictureOf and cut into runs, so an expected edge is just a pixel number and a letter. The tables
 * pin the edges at 640 x 480, while the computed pictures cover sizes that divide unevenly. The
 * bar order is an input to the drawing: shiftBarColors changes an array in place, and the result
 * is then passed on in the options.
 */
#include "patterns/renderers/bars.h"
#include "patterns/pattern_choice.h"
#include "support/golden_image.h"
#include "support/pattern_oracle.h"
#include "support/surface_picture.h"

#include <gtest/gtest.h>

namespace rastly::patterns {
namespace {

using rastly::testing::pictureOf;

// A row (or column) of the picture as runs: the first pixel of each run and its letter.
using Runs = std::vector<std::pair<int, char>>;

// A run starts at the first character and wherever a letter differs from the one before: "MM.R"
// gives {0, 'M'}, {2, '.'}, {3, 'R'}. An empty line gives no runs.
Runs runsOf(const std::string &line)
{
    Runs runs;
    for (int i = 0; i < int(line.size()); ++i)
        if (i == 0 || line[i] != line[i - 1])
            runs.push_back({i, line[i]});
    return runs;
}

// Turns a column into a line that runsOf can read; x must lie inside every row.
std::string column(const std::vector<std::string> &picture, int x)
{
    std::string c;
    for (const std::string &row : picture)
        c += row[x];
    return c;
}

BarsOptions options(bool vertical, bool separators, bool black)
{
    return {vertical, separators, black, StartingBarOrder};
}

struct Layout {
    const char *name;
    BarsOptions options;
    Runs runs; // left to right for vertical bars, top to bottom for horizontal ones
};

class ColorBarsAt640x480 : public ::testing::TestWithParam<Layout> {};

// One line across the bars is compared with the table, then the rest of the picture is tied to it.
// For vertical bars all rows must equal the first; for horizontal bars each row must be 640 copies
// of its own first letter.
TEST_P(ColorBarsAt640x480, EveryPixelBelongsToItsBar)
{
    raster::Surface surface(640, 480);
    renderBars(surface, GetParam().options);
    const auto picture = pictureOf(surface);
    if (GetParam().options.vertical) {
        EXPECT_EQ(runsOf(picture[0]), GetParam().runs);
        for (const std::string &row : picture)
            ASSERT_EQ(row, picture[0]);
    } else {
        EXPECT_EQ(runsOf(column(picture, 0)), GetParam().runs);
        for (const std::string &row : picture)
            ASSERT_EQ(row, std::string(640, row[0]));
    }
}

// An eighteenth of the picture is the unit: 640 / 18 = 35.56 across, 480 / 18 = 26.67 down. With
// separators the edges fall at 1, 2, 4, 5, 7, 8 units and so on, rounded to the nearest pixel: 5 x
// 35.56 = 177.8 gives 178. Without them two bars meet where the middle of the separator would be:
// 1.5 units is 53 across and 40 down.
const Layout Layouts[] = {
    // The unit is 35.56 pixels; colour 1 shows half-width at both ends.
    {"VerticalWithBlackSeparators",
     options(true, true, true),
     {{0, 'M'},
      {36, '.'},
      {71, 'R'},
      {142, '.'},
      {178, 'Y'},
      {249, '.'},
      {284, 'G'},
      {356, '.'},
      {391, 'C'},
      {462, '.'},
      {498, 'B'},
      {569, '.'},
      {604, 'M'}}},
    {"VerticalWithWhiteSeparators",
     options(true, true, false),
     {{0, 'M'},
      {36, 'W'},
      {71, 'R'},
      {142, 'W'},
      {178, 'Y'},
      {249, 'W'},
      {284, 'G'},
      {356, 'W'},
      {391, 'C'},
      {462, 'W'},
      {498, 'B'},
      {569, 'W'},
      {604, 'M'}}},
    {"VerticalWithoutSeparators",
     options(true, false, true),
     {{0, 'M'}, {53, 'R'}, {160, 'Y'}, {267, 'G'}, {373, 'C'}, {480, 'B'}, {587, 'M'}}},
    {"HorizontalWithBlackSeparators",
     options(false, true, true),
     {{0, 'M'},
      {27, '.'},
      {53, 'R'},
      {107, '.'},
      {133, 'Y'},
      {187, '.'},
      {213, 'G'},
      {267, '.'},
      {293, 'C'},
      {347, '.'},
      {373, 'B'},
      {427, '.'},
      {453, 'M'}}},
    {"HorizontalWithoutSeparators",
     options(false, false, false),
     {{0, 'M'}, {40, 'R'}, {120, 'Y'}, {200, 'G'}, {280, 'C'}, {360, 'B'}, {440, 'M'}}},
};

// The layout's name becomes part of the test's name, so it must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Layouts, ColorBarsAt640x480, ::testing::ValuesIn(Layouts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ColorBars, StartingPictureMatchesItsGoldenImage)
{
    raster::Surface surface(640, 480);
    renderBars(surface, options(true, true, true));
    EXPECT_TRUE(rastly::testing::matchesGolden(surface, "color_bars"));
}

TEST(ColorBars, SeparatorColourMattersOnlyWithSeparators)
{
    raster::Surface black(640, 480), white(640, 480);
    renderBars(black, options(true, false, true));
    renderBars(white, options(true, false, false));
    EXPECT_EQ(pictureOf(black), pictureOf(white));
}

TEST(ColorBars, CoverEveryPixelAtOddSizes)
{
    // Screens whose width and height the unit does not divide: every pixel is its bar's.
    for (const auto &[w, h] : {std::pair{641, 480}, {480, 480}, {1023, 767}}) {
        for (const bool vertical : {true, false}) {
            for (const bool separators : {true, false}) {
                raster::Surface surface(w, h);
                // The fill is a colour that no bar or separator has, so a pixel the renderer
                // leaves out shows as a difference. On black, a gap in a black separator would go
                // unnoticed.
                surface.filledBox({0, 0}, {float(w), float(h)}, raster::rgb(1, 2, 3));
                renderBars(surface, options(vertical, separators, true));
                EXPECT_EQ(rastly::testing::expectedColourBars(w, h, vertical, separators, true, StartingBarOrder)
                              .differences(surface),
                          "")
                    << w << "x" << h << (vertical ? " vertical" : " horizontal") << separators;
            }
        }
    }
}

// The last colour, 9, wraps round to the front. The loop starts at 1 because one shift is already
// done, which makes six in all.
TEST(ShiftBarColors, MovesEachColourOnAndSixShiftsComeBack)
{
    std::array<int, 6> order = StartingBarOrder;
    shiftBarColors(order);
    EXPECT_EQ(order, (std::array<int, 6>{9, 13, 12, 14, 10, 11}));
    for (int i = 1; i < 6; ++i)
        shiftBarColors(order);
    EXPECT_EQ(order, StartingBarOrder);
}

// The first colour of the order is the one split between both ends, so after a shift blue takes
// magenta's place there. The edges are those of the unshifted layout; only the letters move.
TEST(ShiftBarColors, ShiftedOrderPutsBlueAtBothEnds)
{
    std::array<int, 6> order = StartingBarOrder;
    shiftBarColors(order);
    raster::Surface surface(640, 480);
    renderBars(surface, {true, true, true, order});
    EXPECT_EQ(runsOf(pictureOf(surface)[0]), (Runs{{0, 'B'},
                                                   {36, '.'},
                                                   {71, 'M'},
                                                   {142, '.'},
                                                   {178, 'R'},
                                                   {249, '.'},
                                                   {284, 'Y'},
                                                   {356, '.'},
                                                   {391, 'G'},
                                                   {462, '.'},
                                                   {498, 'C'},
                                                   {569, '.'},
                                                   {604, 'B'}}));
}

} // namespace
} // namespace rastly::patterns
