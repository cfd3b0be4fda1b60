// The motion test's frames against their definition: the moving copy shifted by exactly the
// speed times the refreshes, the reference still, whole or drawn into the band alone.
#include "patterns/renderers/motion.h"
#include "support/motion_oracle.h"
#include "support/pixel_digits_reader.h"

#include <gtest/gtest.h>

namespace rastly::patterns {
namespace {

TEST(MotionFrames, TheCopyMovesByTheSpeedAtEveryRefreshAndTheReferenceStays)
{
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
        const FrameInput input{c.refresh, std::nullopt, 60};
        raster::Surface whole(c.w, c.h);
        renderMotion(whole, c.speed);
        drawMotionFrame(whole, whole.bounds(), c.w, c.h, c.speed, input);
        EXPECT_EQ(testing::expectedMotionFrame(c.w, c.h, c.refresh, c.speed).differences(whole), "") << what;

        raster::Surface banded(c.w, c.h);
        renderMotion(banded, c.speed);
        const raster::Rect band = motionBand(c.w, c.h);
        raster::Surface pixels(band.width(), band.height());
        pixels.blockCopy({0, 0}, band.width(), band.height(), banded, {band.left, band.top}, raster::CopyMode::Plain);
        drawMotionFrame(pixels, band, c.w, c.h, c.speed, input);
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
    drawMotionFrame(s, s.bounds(), 1920, 1080, 32, {300, timing::PacingReport{60, 290, 11, 200}, 60});
    EXPECT_EQ(value(0), "32");
    EXPECT_EQ(value(1), "11");
}

} // namespace
} // namespace rastly::patterns
