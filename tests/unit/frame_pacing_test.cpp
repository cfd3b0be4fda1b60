#include "timing/frame_pacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace rastly::timing {
namespace {

// Frames at a refresh rate, each shown at its refresh unless the series leaves it out, with
// an error of the reported time (jitter) and refresh numbers counted from a start.
struct Series {
    std::string what;
    double hz;
    int refreshes;                    // refreshes from the first frame to the last
    std::function<bool(int)> leftOut; // the refreshes that showed no new frame
    double jitterMs;                  // each reported time off by up to this, either way
    bool numbered;                    // the window system numbers its refreshes
    // What the report must say.
    long missed;
    double worstGapMs;
};

std::vector<Presentation> presentations(const Series &s)
{
    std::mt19937 random(20261221);
    std::uniform_real_distribution<double> jitter(-s.jitterMs * 1e6, s.jitterMs * 1e6);
    std::vector<Presentation> frames;
    const std::uint64_t firstRefresh = 100000;
    for (int i = 0; i <= s.refreshes; ++i) {
        if (s.leftOut && s.leftOut(i))
            continue;
        const double exact = 5e12 + i * 1e9 / s.hz; // the clock is not at 0 when the test starts
        if (s.numbered)
            frames.push_back({std::llround(exact + (s.jitterMs > 0 ? jitter(random) : 0.0)), firstRefresh + i});
        else
            frames.push_back({std::llround(exact + (s.jitterMs > 0 ? jitter(random) : 0.0)), std::nullopt,
                              std::llround(1e9 / s.hz)});
    }
    return frames;
}

TEST(FramePacing, MeasuresTheRateAndTheMissedFramesFromThePresentationTimes)
{
    const auto none = [](int) { return false; };
    const Series table[] = {
        {"steady 60 Hz", 60, 600, none, 0, true, 0, 1000 / 60.0},
        {"59.94 Hz", 60000 / 1001.0, 600, none, 0, true, 0, 1001 / 60.0},
        {"144 Hz", 144, 1440, none, 0, true, 0, 1000 / 144.0},
        {"one gap of two intervals", 60, 600, [](int i) { return i == 300; }, 0, true, 1, 2000 / 60.0},
        {"a stop of 200 ms", 60, 600, [](int i) { return i > 300 && i <= 312; }, 0, true, 12, 13000 / 60.0},
        {"jitter of 1 ms", 60, 3000, none, 1.0, true, 0, -1},
        {"unnumbered, one gap", 60, 600, [](int i) { return i == 300; }, 0, false, 1, 2000 / 60.0},
        {"unnumbered with jitter", 144, 3000, none, 1.0, false, 0, -1},
    };
    for (const Series &s : table) {
        FramePacing pacing;
        const std::vector<Presentation> frames = presentations(s);
        for (const Presentation &p : frames)
            pacing.add(p);
        ASSERT_TRUE(pacing.hasMeasure()) << s.what;
        const PacingReport r = pacing.report();
        EXPECT_NEAR(r.measuredHz, s.hz, 0.005) << s.what; // the readout's 0.01 Hz
        EXPECT_EQ(r.framesShown, long(frames.size())) << s.what;
        EXPECT_EQ(r.framesMissed, s.missed) << s.what;
        if (s.worstGapMs > 0)
            EXPECT_NEAR(r.worstGapMs, s.worstGapMs, 1e-5) << s.what;
        else
            EXPECT_LT(r.worstGapMs, 1000 / s.hz + 2.0) << s.what;
    }
}

TEST(FramePacing, TellsNothingBeforeTwoFramesAndIgnoresReportsOfNoNewFrame)
{
    FramePacing pacing;
    EXPECT_FALSE(pacing.hasMeasure());
    EXPECT_EQ(pacing.report().measuredHz, 0);
    pacing.add({1'000'000'000, 7});
    EXPECT_FALSE(pacing.hasMeasure()) << "one frame spans no refresh";
    pacing.add({1'000'000'000, 7}); // the same refresh again
    pacing.add({990'000'000, 6});   // out of order
    EXPECT_EQ(pacing.report().framesShown, 1);
    pacing.add({1'016'666'667, 8});
    ASSERT_TRUE(pacing.hasMeasure());
    EXPECT_NEAR(pacing.report().measuredHz, 60, 0.001);
    EXPECT_EQ(pacing.report().framesMissed, 0);
}

} // namespace
} // namespace rastly::timing
