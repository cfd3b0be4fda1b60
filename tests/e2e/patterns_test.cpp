// Each test pattern on a real screen: chosen in the panel's list, options clicked, the panel
// hidden, then the whole screen compared with the renderer, pixel for pixel.
#include "x_session.h"

#include "patterns/ratio_circles.h"
#include "patterns/dot_grid.h"
#include "patterns/line_grid.h"
#include "patterns/purity_scales.h"
#include "patterns/readability_text.h"
#include "patterns/resolution_lines.h"
#include "patterns/white_balance.h"
#include "resources/readability_tile.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";

// Places on the panel (normal layout) to click.
struct PanelPoint {
    int x, y;
};
constexpr PanelPoint List{96 + 76, 85 + 10};
constexpr PanelPoint Hide{266 + 23, 85 + 10};
constexpr PanelPoint ModeCheck{104 + 5 + 8, 116 + 25 + 8};
constexpr PanelPoint OptionChecks[] = {
    {104 + 68 + 8, 116 + 1 + 8}, {104 + 68 + 8, 116 + 19 + 8}, {104 + 68 + 8, 116 + 35 + 8}};

struct PatternCase {
    const char *name;
    int test;
    std::vector<PanelPoint> clicks; // option controls, after the test is chosen
    std::function<void(platform::Surface &)> expected;
    bool withReadout = false; // the crosshair's readout stands in the lower right quarter
};

// Where the display puts the crosshair when it loads.
platform::PointF startingCrosshair(int w, int h)
{
    return {float((w / 2.0) * 0.95 + w / 2.0 - 1), float((h / 2.0) * 0.95 + h / 2.0 - 1)};
}

std::string firstDifference(const std::vector<platform::Colour> &shown, const std::vector<platform::Colour> &expected,
                            int width)
{
    for (std::size_t i = 0; i < expected.size() && i < shown.size(); ++i)
        if (shown[i] != expected[i])
            return "first difference at (" + std::to_string(i % width) + ", " + std::to_string(i / width) + ")";
    return "sizes differ";
}

const PatternCase Cases[] = {
    {"PurityRed", 1, {}, [](platform::Surface &s) { patterns::renderPurityScales(s, {false, 1, platform::White}); }},
    {"PurityGreyScale", 1, {ModeCheck},
     [](platform::Surface &s) { patterns::renderPurityScales(s, {true, 1, platform::White}); }},
    {"DotsMedium", 2, {OptionChecks[0]},
     [](platform::Surface &s) { patterns::renderDotGrid(s, 2, platform::rgb(255, 0, 0)); }},
    {"LinesMedium", 3, {OptionChecks[2]},
     [](platform::Surface &s) { patterns::renderLineGrid(s, 2, platform::rgb(0, 0, 255)); }},
    {"LinesCrosshair", 3, {ModeCheck},
     [](platform::Surface &s) {
         // The four lines at the starting point and its mirror images, on black.
         const float w = float(s.width()), h = float(s.height());
         const platform::PointF p = startingCrosshair(s.width(), s.height());
         for (const float x : {p.x, w - p.x - 1})
             s.line({x, 0}, {x, h});
         for (const float y : {p.y, h - p.y - 1})
             s.line({0, y}, {w, y});
     },
     true},
    {"CirclesMedium", 4, {}, [](platform::Surface &s) { patterns::renderAspectCircles(s, 2); }},
    {"BalanceWhite", 5, {}, [](platform::Surface &s) { patterns::renderWhiteBalance(s, 1); }},
    {"GratingHorizontalTwoPixels", 6, {},
     [](platform::Surface &s) { patterns::renderResolutionLines(s, {false, false}); }},
    {"GratingVerticalOnePixel", 6, {OptionChecks[0], OptionChecks[1]},
     [](platform::Surface &s) { patterns::renderResolutionLines(s, {true, true}); }},
    {"TypeBlackOnWhite", 7, {},
     [](platform::Surface &s) { patterns::renderReadabilityText(s, resources::readabilityTile(), false); }},
    {"TypeInverted", 7, {OptionChecks[0]},
     [](platform::Surface &s) { patterns::renderReadabilityText(s, resources::readabilityTile(), true); }},
};

struct Screen {
    int width, height;
};

class PatternOnScreen : public ::testing::TestWithParam<std::tuple<PatternCase, Screen>> {};

TEST_P(PatternOnScreen, MatchesTheRendererPixelForPixel)
{
    const auto &[c, screen] = GetParam();
    XvfbServer server(screen.width, screen.height);
    ASSERT_TRUE(server.isRunning());
    ProgramProcess program(server);
    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(waitUntil([&] {
        for (const XvfbServer::WindowInfo &w : server.shownWindows())
            if (w.title == AppTitle && w.width == 345)
                panel = w;
        return panel.has_value();
    }));
    auto click = [&](PanelPoint p) {
        server.click(panel->x + p.x, panel->y + p.y);
        std::this_thread::sleep_for(150ms);
    };
    // The list opens on the colour bars (item 8); Up moves to the test, Return chooses it.
    click(List);
    for (int i = 8; i > c.test; --i)
        server.pressKey(0, "Up");
    server.pressKey(0, "Return");
    std::this_thread::sleep_for(150ms);
    for (const PanelPoint &p : c.clicks)
        click(p);
    click(Hide);

    platform::Surface expected(screen.width, screen.height);
    c.expected(expected);
    // The readout's grey text is the label's own: its quarter is compared apart.
    const platform::PointF p = startingCrosshair(screen.width, screen.height);
    const platform::Rect readoutQuarter{screen.width / 2, screen.height / 2, platform::pixelOf(p.x) - 1,
                                        platform::pixelOf(p.y) - 1};
    auto withoutReadout = [&](std::vector<platform::Colour> pixels) {
        if (c.withReadout)
            for (int y = readoutQuarter.top; y <= readoutQuarter.bottom; ++y)
                for (int x = readoutQuarter.left; x <= readoutQuarter.right; ++x)
                    pixels[std::size_t(y) * screen.width + x] = 0;
        return pixels;
    };
    const auto want = withoutReadout(pixelsOf(expected));
    std::vector<platform::Colour> shown;
    const bool matched = waitUntil([&] { return withoutReadout(shown = server.grabRoot()) == want; }, 10s);
    EXPECT_TRUE(matched) << firstDifference(withoutReadout(shown), want, screen.width);
    if (c.withReadout) {
        int grey = 0;
        for (int y = readoutQuarter.top; y <= readoutQuarter.bottom; ++y)
            for (int x = readoutQuarter.left; x <= readoutQuarter.right; ++x)
                grey += shown[std::size_t(y) * screen.width + x] != platform::rgb(0, 0, 0);
        EXPECT_GT(grey, 20) << "the readout's text";
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternOnScreen,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::Values(Screen{640, 480}, Screen{800, 600}, Screen{1024, 768},
                                                              Screen{1920, 1080})),
                         [](const auto &info) {
                             const PatternCase &c = std::get<0>(info.param);
                             const Screen &screen = std::get<1>(info.param);
                             return std::string(c.name) + "_" + std::to_string(screen.width) + "x" +
                                    std::to_string(screen.height);
                         });

} // namespace
} // namespace rastly::e2e
