// The scaled layout: run on a 120-DPI screen (QT_ENABLE_HIGHDPI_SCALING=0, QT_FONT_DPI=120).
#include "app/program.h"
#include "resources/standard_colours.h"
#include "support/program_directory.h"
#include "support/user_choices.h"

#include <QTest>

#include <gtest/gtest.h>

namespace rastly::panel {
namespace {

using resources::standardColour;

// Starts the program and goes no further unless the panel took the scaled layout, since the
// numbers below hold for that layout only.
struct ScaledPanel : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
        ASSERT_TRUE(panel().layout().scaled) << "run this on a 120-DPI screen";
    }
    ControlPanel &panel() { return program.panel(); }

    rastly::testing::ProgramDirectory directory;
    app::Program program{directory.path()};
};

TEST_F(ScaledPanel, ControlsTakeTheScaledPlaces)
{
    EXPECT_EQ(panel().size(), QSize(431, 241));
    EXPECT_EQ(panel().pos(), QPoint(104, 59));
    EXPECT_EQ(panel().testStrip()->geometry(), QRect(77, 72, 279, 26));
    EXPECT_EQ(panel().aboutScrew()->pos(), QPoint(406, 216));
    EXPECT_EQ(panel().sourceScrew()->pos(), QPoint(9, 9));
    EXPECT_EQ(panel().optionCheck(1)->y(), 22);
    EXPECT_EQ(panel().optionButton(1)->y(), 22);
    EXPECT_EQ(panel().listEdges()[0], QLine(120, 130, 311, 130));
    EXPECT_EQ(panel().listEdges()[1], QLine(311, 106, 311, 131));
    // Index 1 is test 2, which shows colour check boxes beside the option buttons; index 3 is test
    // 4, which hides them, and the buttons move left.
    rastly::testing::chooseEntry(*panel().testList(), 1);
    EXPECT_EQ(panel().optionButton(0)->x(), 163);
    rastly::testing::chooseEntry(*panel().testList(), 3);
    EXPECT_EQ(panel().optionButton(0)->x(), 85);
}

TEST_F(ScaledPanel, TheListEndsAboveItsLightEdgesWhichShowEveryPixel)
{
    // The list covers x 120 to 310 and y 106 to 129, so the light edges at y 130 and x 311 lie
    // just outside it.
    EXPECT_EQ(panel().testList()->geometry(), QRect(120, 106, 191, 24));
    // grab draws the panel together with its child widgets, so a control overlapping an edge would
    // show here, which reading face() alone would miss.
    const QImage shown = panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int x = 120; x <= 311; ++x)
        EXPECT_EQ(shown.pixel(x, 130), qRgb(192, 192, 192)) << x << ", 130";
    for (int y = 106; y <= 131; ++y)
        EXPECT_EQ(shown.pixel(311, y), qRgb(192, 192, 192)) << "311, " << y;
}

TEST_F(ScaledPanel, FaceAtKeyPixels)
{
    const raster::Surface &f = panel().face();
    // colour is an index into the standard colours: 0 is black, 7 light grey, 8 dark grey and 10
    // green. With a size of 431 by 241, x 430 and y 240 are the last column and row. Neighbouring
    // samples, such as 145 and 146 at y 64, fix where a line ends.
    const struct {
        int x, y, colour;
    } pixels[] = {
        {0, 0, 8},
        {2, 2, 8},
        {430, 100, 0},
        {429, 100, 0},
        {100, 240, 0},
        {100, 239, 0},
        // The groove, drawn round the strip as laid out (41, 69, 349 x 33) before it moved.
        {31, 50, 0},
        {400, 138, 0},
        {32, 51, 7},
        {401, 139, 7},
        {401, 50, 0},
        {31, 139, 0},
        // The bracket shadows over the moved strip at (77, 72).
        {95, 65, 0},
        {95, 71, 0},
        {95, 64, 0},
        {145, 64, 0},
        {146, 64, 8},
        // Option area edge, power frames and lamp.
        {130, 214, 7},
        {391, 214, 7},
        {391, 146, 7},
        {391, 215, 7},
        {37, 152, 0},
        {109, 208, 0},
        {38, 153, 7},
        {110, 209, 7},
        {65, 159, 0},
        {83, 169, 0},
        {66, 160, 10},
    };
    for (const auto &p : pixels)
        EXPECT_EQ(f.pixel(p.x, p.y), standardColour(p.colour)) << "at " << p.x << ", " << p.y;

    const raster::Surface &screw = panel().sourceScrew()->surface();
    // The screw widgets sit at (9, 9) and (406, 216). The screws in the other two corners are
    // drawn into the face itself and must match the widget's picture pixel for pixel.
    for (const auto &[x, y] : {std::pair{406, 9}, {9, 216}})
        for (int dy = 0; dy < screw.height(); ++dy)
            for (int dx = 0; dx < screw.width(); ++dx)
                ASSERT_EQ(f.pixel(x + dx, y + dy), screw.pixel(dx, dy)) << x << "," << y;

    const raster::Surface &options = panel().optionArea()->surface();
    EXPECT_EQ(options.width(), 261);
    EXPECT_EQ(options.pixel(16, 18), raster::rgb(0, 255, 255));
    EXPECT_EQ(options.pixel(62, 18), raster::rgb(0, 255, 255));
    // 62 and 63 are neighbours, so together they fix where the cyan ends in this row.
    EXPECT_EQ(options.pixel(63, 18), raster::rgb(0, 0, 0));
}

} // namespace
} // namespace rastly::panel
