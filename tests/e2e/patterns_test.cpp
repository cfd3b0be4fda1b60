// Each test pattern on a real screen: chosen in the panel's list, options clicked, the panel
// hidden, the screen compared after every step with what the pattern's definition gives.
#include "screen_expectation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;
using testing::ExpectedPicture;

const std::string AppTitle = "\u00B7 Rastly \u00B7";

// Places on the panel (normal layout) to click.
struct PanelPoint {
    int x, y;
};
// Offsets from the panel's top left corner at scale 1; the test's click scales them before adding
// the window's place.
constexpr PanelPoint List{96 + 76, 85 + 10};
constexpr PanelPoint Hide{266 + 23, 85 + 10};
constexpr PanelPoint ModeCheck{104 + 5 + 8, 116 + 25 + 8};
// The three places share x 180 and lie at y 125, 143 and 159. What a place switches depends on the
// test chosen: the first makes the dots red, turns the grating vertical and inverts the type.
constexpr PanelPoint OptionChecks[] = {
    {104 + 68 + 8, 116 + 1 + 8}, {104 + 68 + 8, 116 + 19 + 8}, {104 + 68 + 8, 116 + 35 + 8}};

using Picture = std::function<ExpectedPicture(int w, int h)>;

// A click on an option control, and the picture it leads to.
struct Step {
    PanelPoint click;
    // The picture after this click and the ones before it, since nothing is set back between
    // steps.
    Picture then;
};

struct PatternCase {
    const char *name;
    // Item number in the list, from which the count of Up presses follows; it must not be above 8,
    // where the list opens.
    int test;
    Picture chosen; // with the options it has at start
    std::vector<Step> steps;
    bool withReadout = false; // the crosshair's readout stands in the lower right quarter
};

// Where the display puts the crosshair when it loads.
raster::PointF startingCrosshair(int w, int h)
{
    // Dividing by 2.0 keeps the half of an odd size. 640 by 480 gives (623, 467), and a width of
    // 1023 gives an x of 996.425.
    return {float((w / 2.0) * 0.95 + w / 2.0 - 1), float((h / 2.0) * 0.95 + h / 2.0 - 1)};
}

const PatternCase Cases[] = {
    {"PurityRed", 1, [](int w, int h) { return testing::expectedPurityField(w, h, 1); }, {}},
    {"PurityGreyScale",
     1,
     [](int w, int h) { return testing::expectedPurityField(w, h, 1); },
     {{ModeCheck, [](int w, int h) { return testing::expectedColourScales(w, h, raster::White); }}}},
    {"DotsMedium",
     2,
     [](int w, int h) { return testing::expectedDotGrid(w, h, 2, raster::White); },
     {{OptionChecks[0], [](int w, int h) { return testing::expectedDotGrid(w, h, 2, raster::rgb(255, 0, 0)); }}}},
    {"LinesMedium",
     3,
     [](int w, int h) { return testing::expectedLineGrid(w, h, 2, raster::White); },
     {{OptionChecks[2], [](int w, int h) { return testing::expectedLineGrid(w, h, 2, raster::rgb(0, 0, 255)); }}}},
    {"LinesCrosshair",
     3,
     [](int w, int h) { return testing::expectedLineGrid(w, h, 2, raster::White); },
     {{ModeCheck,
       [](int w, int h) {
           const raster::PointF p = startingCrosshair(w, h);
           return testing::expectedCrosshair(w, h, p.x, p.y);
       }}},
     true},
    {"CirclesMedium", 4, [](int w, int h) { return testing::expectedAspectCircles(w, h, 2); }, {}},
    {"BalanceWhite", 5, [](int w, int h) { return testing::expectedWhiteBalance(w, h, 1); }, {}},
    {"GratingHorizontalTwoPixels", 6, [](int w, int h) { return testing::expectedGrating(w, h, false, false); }, {}},
    {"GratingVerticalOnePixel",
     6,
     [](int w, int h) { return testing::expectedGrating(w, h, false, false); },
     {{OptionChecks[0], [](int w, int h) { return testing::expectedGrating(w, h, true, false); }},
      {OptionChecks[1], [](int w, int h) { return testing::expectedGrating(w, h, true, true); }}}},
    {"TypeBlackOnWhite", 7, [](int w, int h) { return testing::expectedTypeField(w, h, false); }, {}},
    {"TypeInverted",
     7,
     [](int w, int h) { return testing::expectedTypeField(w, h, false); },
     {{OptionChecks[0], [](int w, int h) { return testing::expectedTypeField(w, h, true); }}}},
};

// GoogleTest finds this through the argument's namespace and prints the name in messages, where it
// would otherwise dump bytes.
void PrintTo(const PatternCase &c, std::ostream *os) { *os << c.name; }

struct Screen {
    int width, height;
    const char *scaleFactor = ""; // QT_SCALE_FACTOR, or empty
};

std::string nameOf(const Screen &s)
{
    std::string name = std::to_string(s.width) + "x" + std::to_string(s.height);
    if (*s.scaleFactor)
        name += std::string("_scale_") + s.scaleFactor;
    // GoogleTest allows letters, digits and underscores in a test name, so 1024x768 at 1.5 becomes
    // 1024x768_scale_1_5.
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

void PrintTo(const Screen &s, std::ostream *os) { *os << nameOf(s); }

class PatternOnScreen : public ::testing::TestWithParam<std::tuple<PatternCase, Screen>> {};

TEST_P(PatternOnScreen, ShowsWhatItsDefinitionGivesAfterEveryStep)
{
    const auto &[c, screen] = GetParam();
    const int w = screen.width, h = screen.height;
    // Declared before the program, so that the program is destroyed first and the server outlives
    // it.
    XvfbServer server(w, h);
    ASSERT_TRUE(server.isRunning());
    ProgramStart start;
    if (*screen.scaleFactor)
        start.environment["QT_SCALE_FACTOR"] = screen.scaleFactor;
    const double scale = *screen.scaleFactor ? std::stod(screen.scaleFactor) : 1.0;
    ProgramProcess program(server, start);
    std::optional<XvfbServer::WindowInfo> panel;
    // 345 * 1.5 is 517.5, which no window can be wide, so a width within one pixel is accepted.
    ASSERT_TRUE(waitUntil([&] {
        for (const XvfbServer::WindowInfo &window : server.shownWindows())
            if (window.title == AppTitle && std::abs(window.width - 345 * scale) <= 1)
                panel = window;
        return panel.has_value();
    }));
    // Once the first picture is on the screen, the program takes input.
    ASSERT_TRUE(screenShows(
        server, outside(testing::expectedColourBars(w, h, true, true, true, testing::StartingBarOrder), *panel)));
    // The window's place is already in screen pixels, so only the offset is scaled: y 95 at 1.5 is
    // 142.5 and rounds to 143.
    auto click = [&](PanelPoint p) {
        server.click(panel->x + int(std::lround(p.x * scale)), panel->y + int(std::lround(p.y * scale)));
    };

    // The list opens on the colour bars (item 8); Up moves to the test, Return chooses it.
    const std::size_t windows = server.shownWindows().size();
    click(List);
    ASSERT_TRUE(waitUntil([&] { return server.shownWindows().size() > windows; })) << "the list did not open";
    // Test 1 takes seven presses, test 7 takes one.
    for (int i = 8; i > c.test; --i)
        server.pressKey(0, "Up");
    server.pressKey(0, "Return");
    ExpectedPicture expected = c.chosen(w, h);
    ASSERT_TRUE(screenShows(server, outside(expected, *panel))) << "the test chosen";
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        // Each picture is waited for before the next click, so a failure points at the click that
        // led to it.
        click(c.steps[i].click);
        expected = c.steps[i].then(w, h);
        ASSERT_TRUE(screenShows(server, outside(expected, *panel))) << "after option click " << i + 1;
    }
    // Only now is the place under the panel compared, as the checks before leave it open.
    click(Hide);
    EXPECT_TRUE(screenShows(server, expected)) << "with the panel hidden";

    if (c.withReadout) {
        const raster::PointF p = startingCrosshair(w, h);
        const auto shown = server.grabRoot();
        int grey = 0;
        // The text is checked by amount, not by shape: more than 20 pixels that are not black,
        // between the screen's middle and the crosshair's own row and column, where the loops stop
        // short.
        for (int y = h / 2; y < raster::pixelOf(p.y); ++y)
            for (int x = w / 2; x < raster::pixelOf(p.x); ++x)
                grey += shown[std::size_t(y) * std::size_t(w) + std::size_t(x)] != raster::Black;
        EXPECT_GT(grey, 20) << "the readout's text";
    }
}

// Eleven cases on six screens make 66 tests, each with its own server and program. Case names must
// stay unique, as they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternOnScreen,
    ::testing::Combine(::testing::ValuesIn(Cases),
                       ::testing::Values(Screen{640, 480}, Screen{800, 600}, Screen{1024, 768}, Screen{1920, 1080},
                                         // Sizes the scale factor does not divide.
                                         Screen{1024, 768, "1.5"}, Screen{1023, 767, "2"})),
    [](const auto &info) { return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param)); });

} // namespace
} // namespace rastly::e2e
