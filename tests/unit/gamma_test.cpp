// The gamma and level test, and the pixel digits that label it.
#include "patterns/renderers/gamma.h"
#include "raster/pixel_digits.h"
#include "support/gamma_oracle.h"
#include "support/surface_picture.h"

#include <gtest/gtest.h>

namespace rastly::patterns {
namespace {

using raster::rgb;

TEST(PixelDigits, LabelsAreTheTablesGlyphsABlockApartAtEveryScale)
{
    raster::Surface one(15, 7);
    raster::drawPixelDigits(one, {1, 0}, "1.8", 1, raster::White);
    EXPECT_EQ(testing::pictureOf(one), (std::vector<std::string>{
                                           "...W......WWW..",
                                           "..WW.....W...W.",
                                           "...W.....W...W.",
                                           "...W......WWW..",
                                           "...W.....W...W.",
                                           "...W.....W...W.",
                                           "..WWW..W..WWW..",
                                       }));
    EXPECT_EQ(raster::pixelDigitsWidth("1.8", 1), 13);
    EXPECT_EQ(raster::pixelDigitsWidth("255", 3), 51);
    EXPECT_EQ(raster::pixelDigitsHeight(3), 21);

    // At scale 2 each table pixel is a 2x2 block; a character without a glyph takes no room.
    raster::Surface two(22, 14);
    raster::drawPixelDigits(two, {0, 0}, "7x0", 2, raster::White);
    EXPECT_EQ(testing::pictureOf(two)[0], "WWWWWWWWWW....WWWWWW..");
    EXPECT_EQ(testing::pictureOf(two)[1], "WWWWWWWWWW....WWWWWW..");
    EXPECT_EQ(testing::pictureOf(two)[13], "..WW..........WWWWWW..");
    EXPECT_EQ(raster::pixelDigitsWidth("7x0", 2), 22);
}

TEST(Gamma, EveryPixelIsItsDefinitionsAtSeveralSizes)
{
    for (const auto &[w, h] : {std::pair{640, 480}, {1920, 1080}, {1023, 767}, {3840, 2160}, {333, 241}}) {
        raster::Surface s(w, h);
        renderGamma(s);
        EXPECT_EQ(testing::expectedGamma(w, h).differences(s), "") << w << "x" << h;
        // A label's cell holds its ink and its ground, and some of each.
        for (const testing::GammaLabel &label : testing::expectedGammaLabels(w, h)) {
            int ink = 0, ground = 0;
            for (int y = label.top; y <= label.bottom; ++y)
                for (int x = label.left; x <= label.right; ++x) {
                    const raster::Colour c = s.pixel(x, y);
                    ASSERT_TRUE(c == label.ink || c == label.ground) << w << "x" << h << " at " << x << "," << y;
                    (c == label.ink ? ink : ground) += 1;
                }
            EXPECT_GT(ink, 0) << w << "x" << h << " label at " << label.left << "," << label.top;
            EXPECT_GT(ground, 0) << w << "x" << h << " label at " << label.left << "," << label.top;
        }
    }
}

TEST(Gamma, PatchesGiveHalfTheLightOfTheLinesAtTheirGamma)
{
    // (level / 255) ^ gamma is a half to within half a level.
    for (const auto &[gamma, level] : {std::pair{1.8, 174}, {2.0, 180}, {2.2, 186}, {2.4, 191}, {2.6, 195}})
        EXPECT_EQ(halfLightLevel(gamma), level) << gamma;

    // At 1920x1080 the grey band is rows 33..167: the lines alternate from the first even row,
    // and its 2.2 patch (cell 4, columns 60 + 4 * 1800 / 9 = 860 to 1059) is inset by a quarter
    // of the cell and 135 / 4 = 33 rows: columns 910..1009, rows 66..134.
    raster::Surface s(1920, 1080);
    renderGamma(s);
    EXPECT_EQ(s.pixel(60, 33), raster::Black);
    EXPECT_EQ(s.pixel(60, 34), raster::White);
    EXPECT_EQ(s.pixel(59, 34), raster::Black);
    EXPECT_EQ(s.pixel(1859, 34), raster::White);
    EXPECT_EQ(s.pixel(1860, 34), raster::Black);
    EXPECT_EQ(s.pixel(910, 66), rgb(186, 186, 186));
    EXPECT_EQ(s.pixel(909, 67), raster::Black); // row 67 is odd: between the lit lines
    EXPECT_EQ(s.pixel(910, 64), raster::White);
    EXPECT_EQ(s.pixel(910, 65), raster::Black);
    EXPECT_EQ(s.pixel(1009, 134), rgb(186, 186, 186));
    EXPECT_EQ(s.pixel(1009, 135), raster::Black);
    // The blue band's 1.8 patch (rows 641 + 33 on) and the last steps of the two level strips.
    EXPECT_EQ(s.pixel(110, 674), rgb(0, 0, 174));
    EXPECT_EQ(s.pixel(109, 674), rgb(0, 0, 255)); // an even row: a line
    EXPECT_EQ(s.pixel(109, 675), raster::Black);
    EXPECT_EQ(s.pixel(60 + 24 * 1800 / 25 + 10, 870), rgb(24, 24, 24));
    EXPECT_EQ(s.pixel(60 + 24 * 1800 / 25 + 10, 1000), rgb(255, 255, 255));
    EXPECT_EQ(s.pixel(60 + 24 * 1800 / 25 + 8, 1000), raster::White); // the ground, before the step's inset
    EXPECT_EQ(s.pixel(60 + 1 * 1800 / 25 + 9, 1000), rgb(232, 232, 232));
}

TEST(Gamma, ATinySurfaceClipsEverything)
{
    for (const auto &[w, h] : {std::pair{1, 1}, {2, 31}, {31, 2}, {64, 64}}) {
        raster::Surface s(w, h);
        renderGamma(s);
        EXPECT_EQ(s.state(), raster::DrawingState{});
    }
}

} // namespace
} // namespace rastly::patterns
