// The program as a native Wayland client of a real compositor (sway, headless).
#include "screen_expectation.h"
#include "wayland_session.h"

#include <gtest/gtest.h>

namespace rastly::e2e {
namespace {

const std::string AppTitle = "\u00B7 Rastly \u00B7";

struct OutputCase {
    int width, height, scale;
};

void PrintTo(const OutputCase &c, std::ostream *os) { *os << c.width << "x" << c.height << " at scale " << c.scale; }

class OnSway : public ::testing::TestWithParam<OutputCase> {};

TEST_P(OnSway, TheDisplayIsFullScreenPixelForPixelUnderThePanelAndTakesKeys)
{
    const OutputCase c = GetParam();
    SwaySession sway(c.width, c.height, c.scale);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.startProgram());
    // The display and the panel as sway has them now; the panel may still be moving into place.
    SwaySession::View display{}, panel{};
    auto locate = [&] {
        bool haveDisplay = false, havePanel = false;
        for (const SwaySession::View &view : sway.views()) {
            if (view.title == AppTitle && view.fullScreen)
                display = view, haveDisplay = true;
            else if (view.title == AppTitle)
                panel = view, havePanel = true;
        }
        return haveDisplay && havePanel;
    };
    // The screen shows the picture round the panel and the title bar sway gives it, and the
    // panel above the full-screen display: its grey face.
    std::string differences = "no full-screen display with the panel";
    auto shows = [&](testing::ExpectedPicture picture) {
        if (!locate())
            return false;
        const XvfbServer::WindowInfo framed{0, AppTitle, panel.x - 4, panel.y - panel.titleBar - 4, panel.width + 8,
                                            panel.height + panel.titleBar + 8};
        picture = outside(std::move(picture), framed);
        const std::vector<platform::Colour> shown = sway.screenshot();
        const std::size_t face =
            std::size_t(panel.y + 100 * c.scale) * std::size_t(c.width) + std::size_t(panel.x + 10 * c.scale);
        if (shown.empty())
            differences = "no screenshot";
        else if (!picture.matches(shown))
            differences = picture.differences(shown);
        else if (shown[face] != platform::rgb(128, 128, 128))
            differences = "the panel is not above the display";
        else
            return true;
        return false;
    };
    ASSERT_TRUE(waitUntil([&] {
        return shows(testing::expectedColourBars(c.width, c.height, true, true, true, testing::StartingBarOrder));
    })) << differences;
    EXPECT_EQ(display.x, 0);
    EXPECT_EQ(display.y, 0);
    EXPECT_EQ(display.width, c.width);
    EXPECT_EQ(display.height, c.height);
    // A key typed now reaches the panel, wherever the compositor put the focus: test 5.
    sway.pressKey("5");
    EXPECT_TRUE(waitUntil([&] { return shows(testing::expectedWhiteBalance(c.width, c.height, 1)); }))
        << "after the key 5: " << differences;
}

INSTANTIATE_TEST_SUITE_P(Outputs, OnSway, ::testing::Values(OutputCase{800, 600, 1}, OutputCase{1280, 960, 2}),
                         [](const auto &info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    "_scale_" + std::to_string(info.param.scale);
                         });

} // namespace
} // namespace rastly::e2e
