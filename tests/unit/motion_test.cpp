// The motion test's frames against their definition: the moving copy shifted by exactly the
// speed times the refreshes, the reference still, whole or drawn into the band alone.
#include "app/program.h"
#include "patterns/renderers/motion.h"
#include "support/motion_oracle.h"
#include "support/pixel_digits_reader.h"

#include "support/program_directory.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace rastly::patterns {
namespace {

TEST(MotionFrames, TheCopyMovesByTheSpeedAtEveryRefreshAndTheReferenceStays)
{
    // The products of refresh and speed run from 0, which leaves the copy unshifted, to 1000003 *
    // 13 = 13000039 pixels, thousands of times the width. The 1023 by 767 cases add odd sizes, one
    // shifted by 15 pixels and one by 2048, twice the width.
    const struct {
        int w, h;
        std::int64_t refresh;
        int speed;
    } cases[] = {
        {640, 480, 0, 8},     {640, 480, 1, 1},  {1920, 1080, 7, 32}, {1920, 1080, 1000003, 13},
        {3840, 2160, 61, 32}, {1023, 767, 5, 3}, {1023, 767, 64, 32},
    };
    for (const auto &c : cases) {
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " refresh " +
                                 std::to_string(c.refresh) + " speed " + std::to_string(c.speed);
        // No pacing report goes in, so the frame has no jumps to show.
        const FrameInput input{c.refresh, std::nullopt, 60};
        raster::Surface whole(c.w, c.h);
        renderMotion(whole, c.speed);
        drawMotionFrame(whole, whole.bounds(), c.w, c.h, c.speed, input);
        EXPECT_EQ(testing::expectedMotionFrame(c.w, c.h, c.refresh, c.speed).differences(whole), "") << what;

        // The same frame again, drawn into a surface no larger than the band. Both ways must match
        // one expected picture.
        raster::Surface banded(c.w, c.h);
        renderMotion(banded, c.speed);
        const raster::Rect band = motionBand(c.w, c.h);
        raster::Surface pixels(band.width(), band.height());
        // The band's still picture is copied in first, so that pixels the frame doesn't draw keep
        // what renderMotion put there. The small surface starts at 0,0, and the band passed below
        // tells the frame which part of the display it stands for.
        pixels.blockCopy({0, 0}, band.width(), band.height(), banded, {band.left, band.top}, raster::CopyMode::Plain);
        drawMotionFrame(pixels, band, c.w, c.h, c.speed, input);
        // Outside the band the picture is still renderMotion's, so a frame that needed to change
        // anything there would fail the comparison.
        banded.blockCopy({band.left, band.top}, band.width(), band.height(), pixels, {0, 0}, raster::CopyMode::Plain);
        EXPECT_EQ(testing::expectedMotionFrame(c.w, c.h, c.refresh, c.speed).differences(banded), "") << what;
    }
}

TEST(MotionFrames, TheReadoutShowsTheSpeedAndTheJumps)
{
    raster::Surface s(1920, 1080);
    renderMotion(s, 8);
    const auto value = [&](int line) {
        return testing::readPixelDigits([&](int x, int y) { return s.pixel(x, y); }, 960,
                                        15 * 1080 / 32 + line * 10 * 4, 4, raster::White);
    };
    EXPECT_EQ(value(0), "8");
    EXPECT_EQ(value(1), "");
    // The frame's speed differs from the 8 already drawn, so the old digit has to give way to the
    // new ones.
    drawMotionFrame(s, s.bounds(), 1920, 1080, 32, {300, timing::PacingReport{60, 290, 11, 200}, 60});
    EXPECT_EQ(value(0), "32");
    EXPECT_EQ(value(1), "11");
}

// The option buttons choose 2, 8 or 32 pixels a frame; the arrows step a pixel from 1 to 32,
// and a speed between the buttons' selects none of them.
TEST(MotionSpeed, TheButtonsChooseAPresetAndTheArrowsStepBetween)
{
    rastly::testing::ProgramDirectory directory;
    app::Program program{directory.path()};
    ASSERT_EQ(program.start({}, QStringLiteral("motion")), app::Program::Start::Running);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.panel()));
    panel::ControlPanel &panel = program.panel();
    // Counts from 1, with 0 for no button checked.
    const auto selected = [&] {
        int which = 0;
        for (int i = 0; i < 3; ++i)
            which = panel.optionButton(i)->isChecked() ? i + 1 : which;
        return which;
    };
    EXPECT_EQ(panel.choice().motion.speed, 8);
    EXPECT_EQ(selected(), 2);
    panel.optionButton(2)->click();
    EXPECT_EQ(panel.choice().motion.speed, 32);
    EXPECT_EQ(selected(), 3);

    // The arrows are the display's while the panel is hidden (on the panel they move its focus).
    panel.hideButton()->click();
    // Until the panel is gone, a key sent to the display would not step the speed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.isVisible(); }, 2000));
    // Each step starts from the speed the last one left. From 32, Right stays at the upper limit
    // and keeps preset 3, while Left gives 31 and preset 0.
    const struct {
        Qt::Key key;
        int speed, preset;
    } steps[] = {{Qt::Key_Right, 32, 3}, {Qt::Key_Left, 31, 0}, {Qt::Key_Down, 30, 0}, {Qt::Key_Up, 31, 0}};
    for (const auto &step : steps) {
        QTest::keyClick(&program.display(), step.key);
        EXPECT_EQ(panel.choice().motion.speed, step.speed) << step.key;
        EXPECT_EQ(panel.choice().motion.preset, step.preset) << step.key;
        EXPECT_EQ(selected(), step.preset) << step.key;
    }
    panel.optionButton(0)->click();
    EXPECT_EQ(panel.choice().motion.speed, 2);
    // The first press goes from 2 to 1 and the other four must stop there.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&program.display(), Qt::Key_Left);
    EXPECT_EQ(panel.choice().motion.speed, 1);
    // On another test the arrows change nothing.
    panel.chooseListed(Pattern::Gamma);
    // Right is the telling key here: at speed 1, Left would change nothing even on the motion
    // test.
    QTest::keyClick(&program.display(), Qt::Key_Right);
    EXPECT_EQ(panel.choice().motion.speed, 1);
}

} // namespace
} // namespace rastly::patterns
