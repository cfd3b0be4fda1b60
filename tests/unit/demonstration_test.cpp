/*
 * Tests how the demonstration picks its next test, settings and waiting time from random draws. A
 * RandomSource is handed to chooseDemonstrationStep, so the tests control the draws: a seeded
 * source serves the long statistical run, a scripted one the exact cases. A scripted list must
 * follow the order in which the step draws, starting with the test and ending with the interval.
 */
#include "display/demonstration.h"
#include "patterns/pattern_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace rastly::display {
namespace {

// A repeatable source for the tests.
class SeededRandom : public display::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    // Values lie from 0 up to but not including 1. The distribution's results may differ between
    // standard libraries, so tests should allow a tolerance rather than expect exact draws.
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    void reseed() override {}

private:
    std::mt19937_64 m_engine;
};

// A source that gives the values it was given, in order.
class ScriptedRandom : public display::RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : m_values(std::move(values)) {}
    // A step that draws more values than scripted throws here; values left over go unnoticed.
    double next() override { return m_values.at(m_next++); }
    void reseed() override {}

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

// The pairs are the first and last r of each test's range, with r running from 1 to 550. Test 2,
// for example, owns 120 to 209, a share of 90.
TEST(DemonstrationTable, DrawsMapToTestsByTheirShares)
{
    const std::pair<int, int> boundaries[] = {{1, 1},   {119, 1}, {120, 2}, {209, 2}, {210, 3}, {369, 3},
                                              {370, 4}, {399, 4}, {400, 5}, {429, 5}, {430, 6}, {469, 6},
                                              {470, 7}, {489, 7}, {490, 8}, {549, 8}, {550, 9}};
    for (const auto &[r, test] : boundaries)
        EXPECT_EQ(patterns::numberOf(demonstrationTestFor(r)), test) << r;
}

TEST(DemonstrationStep, NeverRepeatsATestAndFollowsTheShares)
{
    SeededRandom random(20261220);
    patterns::PatternChoice s;
    std::map<std::pair<int, int>, int> transitions;
    std::map<int, int> from;
    int previous = patterns::numberOf(s.pattern);
    for (int step = 0; step < 200000; ++step) {
        const DemonstrationChoice c = chooseDemonstrationStep(s, random, 640, 480);
        // The shown choice becomes the next step's starting state, so option flips carry over from
        // step to step.
        s = c.shown;
        const int test = patterns::numberOf(c.shown.pattern);
        ASSERT_NE(test, previous);
        ASSERT_GE(c.nextIntervalMs, 5000);
        ASSERT_LE(c.nextIntervalMs, 15000);
        ASSERT_EQ(c.nextIntervalMs % 1000, 0);
        ++transitions[{previous, test}];
        ++from[previous];
        previous = test;
    }
    // After test t the next is u with the chance share(u) / (1 - share(t)).
    const double shares[] = {0, 119, 90, 160, 30, 30, 40, 20, 60, 1};
    for (const int t : {1, 3, 8}) {
        for (int u = 1; u <= 9; ++u) {
            if (u == t)
                continue;
            // From test 1 to test 3 this is 160 / (550 - 119) = 0.371, with a tolerance of 0.047.
            // The fixed 0.01 matters for rare targets such as test 9, expected at 1 / 431.
            const double expected = shares[u] / (550 - shares[t]);
            const double seen = double(transitions[{t, u}]) / from[t];
            EXPECT_NEAR(seen, expected, 0.01 + expected * 0.1) << t << " -> " << u;
        }
    }
}

TEST(DemonstrationStep, ChoosesEachTestsSettings)
{
    // Test 8: the bars shift, vertical by the coin, separators flipped on, black by a coin.
    {
        patterns::PatternChoice s;
        s.pattern = patterns::Pattern::Purity;
        s.bars = {true, false, true, s.bars.order};
        // 500 / 550 gives r = 501, inside test 8's range. Then 0.2 makes vertical false, 0.7 keeps
        // black true, and 0.9 gives 5 + 9 seconds. Separators flip without a draw of their own.
        ScriptedRandom random({500.0 / 550, 0.2, 0.7, 0.9});
        const DemonstrationChoice c = chooseDemonstrationStep(s, random, 640, 480);
        EXPECT_EQ(patterns::numberOf(c.shown.pattern), 8);
        EXPECT_EQ(c.shown.bars.order, (std::array<int, 6>{9, 13, 12, 14, 10, 11}));
        const patterns::BarsOptions &bars = c.shown.bars;
        EXPECT_EQ((std::array<bool, 3>{bars.vertical, bars.separators, bars.blackSeparators}),
                  (std::array<bool, 3>{false, true, true}));
        EXPECT_EQ(c.nextIntervalMs, 14000);
    }
    // Test 1 with Scales flipped on: the three scale colours by coins.
    {
        patterns::PatternChoice s;
        // 0.1 gives r = 56, test 1. The coins 0.6, 0.1, 0.6 read as true, false, true, and 0.0
        // gives the shortest interval.
        ScriptedRandom random({0.1, 0.6, 0.1, 0.6, 0.0});
        const DemonstrationChoice c = chooseDemonstrationStep(s, random, 640, 480);
        EXPECT_EQ(patterns::numberOf(c.shown.pattern), 1);
        EXPECT_TRUE(c.shown.purity.scales);
        EXPECT_EQ(c.shown.purity.scaleColour, (patterns::ColourChecks{true, false, true}));
        EXPECT_EQ(c.nextIntervalMs, 5000);
    }
    // Test 3 with Active flipped on: the crosshair at a share f of the half size, or at a
    // random point of the top-left quarter.
    for (const auto &[coin, expected] :
         {std::pair{0.2, std::pair<float, float>{96, 72}}, {0.8, std::pair<float, float>{92, 60}}}) {
        patterns::PatternChoice s;
        const double third = 250.0 / 550; // r = 251: test 3
        // The zeros feed the draws made before the coin. Below 0.5 the coin selects the share,
        // which uses only 0.29: 0.30 x 320 = 96 and 0.30 x 240 = 72. Otherwise 0.29 and 0.25 place
        // x and y separately, one draw more, so the list is long enough for both cases.
        ScriptedRandom random({third, 0.0, 0.0, 0.0, coin, 0.29, 0.25, 0.5});
        const DemonstrationChoice c = chooseDemonstrationStep(s, random, 640, 480);
        ASSERT_EQ(patterns::numberOf(c.shown.pattern), 3);
        EXPECT_TRUE(c.shown.lines.measuring);
        ASSERT_TRUE(c.crosshair.has_value());
        if (coin < 0.5)
            EXPECT_EQ(*c.crosshair, expected) << "f = Int(21 x 0.29) x 5 / 100 = 0.30";
        else
            EXPECT_EQ(*c.crosshair, expected) << "Int(320 x 0.29 + 1) - 1, Int(240 x 0.25 + 1) - 1";
    }
}

} // namespace
} // namespace rastly::display
