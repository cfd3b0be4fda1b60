// The refresh test: its frames against their definition, drawn whole or into the band alone,
// its readout read back as digits, and the drawing that starts and stops its frames.
#include "app/program.h"
#include "patterns/pattern_drawing.h"
#include "patterns/renderers/refresh.h"
#include "support/fake_windows.h"
#include "support/pixel_digits_reader.h"
#include "support/refresh_oracle.h"

#include "support/program_directory.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace rastly::patterns {
namespace {

std::string readValue(const raster::Surface &s, int line)
{
    const int r = 2 * std::max(1, s.height() / 480);
    return testing::readPixelDigits(
        [&](int x, int y) { return x < s.width() && y < s.height() ? s.pixel(x, y) : raster::Black; }, s.width() / 2,
        4 * s.height() / 32 + line * 10 * r, r, raster::White);
}

TEST(RefreshFrames, EveryFrameIsItsDefinitionWholeOrInItsBandAlone)
{
    // Its rate rounds to 144 cells and goes before the mode's rate: the third case has a mode of
    // 60 and still expects 144.
    const timing::PacingReport report{143.98, 1440, 3, 20.83};
    const struct {
        int w, h;
        FrameInput input;
        int cells;
    } cases[] = {
        {640, 480, {0, std::nullopt, 60}, 60},    // the first frame: the mode's rate until a measure
        {1920, 1080, {61, std::nullopt, 60}, 60}, // lit cell 1, green
        {1920, 1080, {1441, report, 60}, 144},    // the measured rate sets the cells
        {3840, 2160, {287, report, 143.86}, 144}, // the last cell
        {1023, 767, {5, std::nullopt, 0}, 1},     // nothing known of the rate: one cell
        {640, 480, {2, timing::PacingReport{240, 9, 0, 4.2}, 240}, 240}, // cells narrower than 3 pixels
    };
    for (const auto &c : cases) {
        const std::string what =
            std::to_string(c.w) + "x" + std::to_string(c.h) + " refresh " + std::to_string(c.input.refresh);
        raster::Surface whole(c.w, c.h);
        // The still picture has to be there first, since a frame is drawn on top of it.
        renderRefresh(whole);
        drawRefreshFrame(whole, whole.bounds(), c.w, c.h, c.input);
        EXPECT_EQ(testing::expectedRefreshFrame(c.w, c.h, c.input.refresh, c.cells).differences(whole), "") << what;

        // The band's pixels alone, as the window system is handed them, hold the same.
        raster::Surface still(c.w, c.h);
        renderRefresh(still);
        const raster::Rect band = refreshBand(c.w, c.h);
        // This surface has its own origin at (0, 0); the band passed along tells the drawing which
        // part of the picture it holds. It starts as a copy of the still picture, so pixels the
        // frame leaves alone are still right after the copy back.
        raster::Surface pixels(band.width(), band.height());
        pixels.blockCopy({0, 0}, band.width(), band.height(), still, {band.left, band.top}, raster::CopyMode::Plain);
        drawRefreshFrame(pixels, band, c.w, c.h, c.input);
        still.blockCopy({band.left, band.top}, band.width(), band.height(), pixels, {0, 0}, raster::CopyMode::Plain);
        EXPECT_EQ(testing::expectedRefreshFrame(c.w, c.h, c.input.refresh, c.cells).differences(still), "") << what;
        // A sample of every fifth column in every seventh row, 768 * 309 points in the largest
        // case. ASSERT ends the test at the first difference instead of reporting thousands.
        for (int y = 0; y < c.h; y += 7)
            for (int x = 0; x < c.w; x += 5)
                ASSERT_EQ(still.pixel(x, y), whole.pixel(x, y)) << what << " at " << x << "," << y;
    }
}

TEST(RefreshFrames, TheReadoutShowsTheMeasureAndLeavesWhatIsUnknownBlank)
{
    raster::Surface s(1920, 1080);
    renderRefresh(s);
    drawRefreshFrame(s, s.bounds(), 1920, 1080, {0, std::nullopt, 0});
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(readValue(s, line), "") << line;

    drawRefreshFrame(s, s.bounds(), 1920, 1080, {10, std::nullopt, 59.94});
    EXPECT_EQ(readValue(s, 0), "");
    EXPECT_EQ(readValue(s, 1), "59.94");

    // A later frame writes over the earlier values, longer or shorter.
    drawRefreshFrame(s, s.bounds(), 1920, 1080, {1441, timing::PacingReport{143.976, 14400, 12, 216.6667}, 144.0});
    EXPECT_EQ(readValue(s, 0), "143.98");
    EXPECT_EQ(readValue(s, 1), "144.00");
    EXPECT_EQ(readValue(s, 2), "14400");
    EXPECT_EQ(readValue(s, 3), "12");
    EXPECT_EQ(readValue(s, 4), "216.67");
    // From 14400 to 7 the value loses four digits; any left standing from the frame before would
    // be read back with the new one.
    drawRefreshFrame(s, s.bounds(), 1920, 1080, {1442, timing::PacingReport{60, 7, 0, 16.7}, 60});
    EXPECT_EQ(readValue(s, 2), "7");
    EXPECT_EQ(readValue(s, 4), "16.70");
}

TEST(RefreshFrames, TheDrawingStartsTheFramesOverThePictureAndAnotherTestStopsThem)
{
    SharedSettings settings;
    testing::FakeDisplay display(640, 480);
    testing::FakePanel panel;
    panel.log = &display.log;
    PatternDrawing drawing{settings, display, panel};
    PatternChoice choice;
    choice.pattern = Pattern::Refresh;
    drawing.drawCurrentTest(choice);
    // The display is given the very frame function that the pattern's description names, and the
    // first frame is already in the picture when the call returns.
    EXPECT_EQ(display.pacedFrames, describe(Pattern::Refresh).paced);
    EXPECT_EQ(testing::expectedRefreshFrame(640, 480, 0, 1).differences(display.image), "");
    // The frames go on after the drawing has ended, so they must not hold the busy flag.
    EXPECT_FALSE(settings.busy);
    choice.pattern = Pattern::Gamma;
    drawing.drawCurrentTest(choice);
    EXPECT_EQ(display.pacedFrames, nullptr);

    // Power-off stops the frames before the picture collapses.
    choice.pattern = Pattern::Refresh;
    drawing.drawCurrentTest(choice);
    // Without running frames here, the null after the collapse would prove nothing.
    ASSERT_NE(display.pacedFrames, nullptr);
    drawing.powerOffCollapse(choice);
    EXPECT_EQ(display.pacedFrames, nullptr);
}

// Qt's offscreen platform reports no presentation times, as a window system without them.
TEST(RefreshFrames, WithoutPresentationTimesTheDisplayShowsTheFirstFrameAndSaysSo)
{
    rastly::testing::ProgramDirectory directory;
    app::Program program{directory.path()};
    ASSERT_EQ(program.start({}, QStringLiteral("refresh")), app::Program::Start::Running);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.panel()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !program.settings().busy; }, 2000));
    EXPECT_EQ(program.display().pacedFrames(), nullptr);
    const raster::Surface &shown = program.display().surface();
    const double claimed = program.display().screen()->refreshRate();
    // With no measure the cells come from the screen's claimed rate, rounded to a whole number.
    testing::ExpectedPicture expected =
        testing::expectedRefreshFrame(shown.width(), shown.height(), 0, int(std::lround(claimed)));
    // The message's letters are not part of the expected picture, so the rows from 29/32 of the
    // height down, 435 to 479 at a height of 480, may hold anything.
    expected.fill(0, 29 * shown.height() / 32, shown.width() - 1, shown.height() - 1, testing::AnyColour);
    EXPECT_EQ(expected.differences(shown), "");
    EXPECT_EQ(readValue(shown, 0), "");
    EXPECT_EQ(readValue(shown, 1), QString::number(claimed, 'f', 2).toStdString());
    int message = 0;
    // Counts white pixels where the message stands. More than 100 shows that text was drawn there,
    // without tying the test to its wording.
    for (int y = 29 * shown.height() / 32; y < 31 * shown.height() / 32; ++y)
        for (int x = 0; x < shown.width(); ++x)
            message += shown.pixel(x, y) == raster::White ? 1 : 0;
    EXPECT_GT(message, 100) << "the line saying that nothing is measured";
}

} // namespace
} // namespace rastly::patterns
