// The program as a native Wayland client of a real compositor (sway, headless).
#include "screen_expectation.h"
#include "session_tools.h"
#include "wayland_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace rastly::e2e {
namespace {

const std::string AppTitle = "\u00B7 Rastly \u00B7";

// The display and the panel as sway has them now; the panel may still be moving into place,
// and a hidden panel has no view.
struct ProgramViews {
    std::optional<SwaySession::View> display, panel;
};

ProgramViews programViews(const SwaySession &sway)
{
    ProgramViews found;
    for (const SwaySession::View &view : sway.views()) {
        if (view.title == AppTitle && view.fullScreen)
            found.display = view;
        else if (view.title == AppTitle)
            found.panel = view;
    }
    return found;
}

// Whether the output shows the picture round the panel and the title bar sway gives it, with
// the panel above the full-screen display (its grey face); what differs otherwise.
bool showsUnderThePanel(const SwaySession &sway, const std::string &output, int width, int height, int scale,
                        testing::ExpectedPicture picture, std::string &differences)
{
    const ProgramViews views = programViews(sway);
    if (!views.display || !views.panel || views.display->output != output || views.panel->output != output) {
        differences = "no full-screen display with the panel on " + output + ":";
        for (const SwaySession::View &view : sway.views())
            differences += " [" + view.output + " " + std::to_string(view.x) + "," + std::to_string(view.y) + " " +
                           std::to_string(view.width) + "x" + std::to_string(view.height) +
                           (view.fullScreen ? " full-screen]" : "]");
        return false;
    }
    const SwaySession::View &display = *views.display, &panel = *views.panel;
    if (display.x != 0 || display.y != 0 || display.width != width || display.height != height) {
        differences = "the display does not cover the output";
        return false;
    }
    const XvfbServer::WindowInfo framed{
        0, AppTitle, panel.x - 4, panel.y - panel.titleBar - 4, panel.width + 8, panel.height + panel.titleBar + 8};
    picture = outside(std::move(picture), framed);
    const std::vector<raster::Colour> shown = sway.screenshot(output);
    const std::size_t face =
        std::size_t(panel.y + 100 * scale) * std::size_t(width) + std::size_t(panel.x + 10 * scale);
    if (shown.empty())
        differences = "no screenshot";
    else if (!picture.matches(shown))
        differences = picture.differences(shown);
    else if (shown[face] != raster::rgb(128, 128, 128))
        differences = "the panel is not above the display";
    else
        return true;
    return false;
}

struct OutputCase {
    int width, height, scale;
};

void PrintTo(const OutputCase &c, std::ostream *os) { *os << c.width << "x" << c.height << " at scale " << c.scale; }

class OnSway : public ::testing::TestWithParam<OutputCase> {};

TEST_P(OnSway, TheDisplayIsFullScreenPixelForPixelUnderThePanelTakesKeysAndComesForward)
{
    const OutputCase c = GetParam();
    SwaySession sway(c.width, c.height, c.scale);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.startProgram());
    std::string differences;
    auto shows = [&](testing::ExpectedPicture picture) {
        return showsUnderThePanel(sway, "HEADLESS-1", c.width, c.height, c.scale, std::move(picture), differences);
    };
    ASSERT_TRUE(waitUntil([&] {
        return shows(testing::expectedColourBars(c.width, c.height, true, true, true, testing::StartingBarOrder));
    })) << differences;
    // A key typed now reaches the panel, wherever the compositor put the focus: test 5.
    sway.pressKey("5");
    EXPECT_TRUE(waitUntil([&] { return shows(testing::expectedWhiteBalance(c.width, c.height, 1)); }))
        << "after the key 5: " << differences;

    // The next key goes to the display once sway has given it the focus.
    const auto panelHiddenDisplayFocused = [&] {
        const ProgramViews views = programViews(sway);
        return !views.panel && views.display && views.display->focused;
    };
    // Esc on the panel hides it. Esc on the display then minimises the program where the
    // compositor can; sway cannot, and the panel comes back above the display and takes keys.
    sway.pressKey("Escape");
    ASSERT_TRUE(waitUntil(panelHiddenDisplayFocused)) << "Esc did not hide the panel";
    sway.pressKey("Escape");
    EXPECT_TRUE(waitUntil([&] { return shows(testing::expectedWhiteBalance(c.width, c.height, 1)); }))
        << "after Esc on the display: " << differences;
    sway.pressKey("8");
    EXPECT_TRUE(waitUntil([&] {
        return shows(testing::expectedColourBars(c.width, c.height, true, true, true, testing::StartingBarOrder));
    })) << "after the key 8: "
        << differences;
    // sway leaves the focus on the display under the panel: the panel's access keys work there too.
    sway.pressWithAlt("d");
    EXPECT_TRUE(waitUntil(panelHiddenDisplayFocused)) << "Alt+D on the display did not hide the panel";
    sway.pressKey("a");
    ASSERT_TRUE(waitUntil([&] { return programViews(sway).panel.has_value(); })) << "a key did not bring the panel";

    // A second copy brings the hidden panel back, and sway flags the display, the program's
    // entry, as wanting attention (or gives the program the focus), then the copy ends.
    sway.pressKey("Escape");
    ASSERT_TRUE(waitUntil(panelHiddenDisplayFocused)) << "Esc did not hide the panel";
    EXPECT_EQ(sway.runAnotherCopy(), 0);
    EXPECT_TRUE(waitUntil([&] {
        const ProgramViews views = programViews(sway);
        return views.panel && views.display &&
               (views.display->urgent || views.display->focused || views.panel->focused);
    })) << "the panel did not come forward";
}

INSTANTIATE_TEST_SUITE_P(Outputs, OnSway, ::testing::Values(OutputCase{800, 600, 1}, OutputCase{1280, 960, 2}),
                         [](const auto &info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    "_scale_" + std::to_string(info.param.scale);
                         });

TEST(OnSwayStartedOnATest, TheFirstPictureIsThatTestsOnACleanDisplay)
{
    SwaySession sway(800, 600, 1);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    // The dots are drawn on a cleared display: nothing of a buffer the compositor gave shows.
    ASSERT_TRUE(sway.startProgram({"--test", "dots"}));
    std::string differences;
    EXPECT_TRUE(waitUntil([&] {
        return showsUnderThePanel(sway, "HEADLESS-1", 800, 600, 1, testing::expectedDotGrid(800, 600, 2, raster::White),
                                  differences);
    })) << differences;
}

// sway draws the title bars of its windows: Qt is told it draws none, and so never starts its
// OpenGL buffer integration (Mesa and its compiler, some 50 MB) for a program that draws none.
TEST(OnSwayWithItsTitleBars, ThePanelHasSwaysTitleBarAndTheProgramLoadsNoOpenGLDriver)
{
    SwaySession sway(800, 600, 1);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.startProgram());
    ASSERT_TRUE(waitUntil([&] {
        const ProgramViews views = programViews(sway);
        return views.display && views.panel;
    })) << "the display and the panel did not come";
    EXPECT_TRUE(waitUntil([&] {
        const ProgramViews views = programViews(sway);
        return views.panel && views.panel->titleBar > 0;
    })) << "sway drew no title bar over the panel";
    std::ifstream maps("/proc/" + std::to_string(sway.programPid()) + "/maps");
    ASSERT_TRUE(maps.is_open());
    std::string line, drivers;
    while (std::getline(maps, line))
        if (line.find("_dri.so") != std::string::npos || line.find("libLLVM") != std::string::npos)
            drivers += "\n" + line;
    EXPECT_EQ(drivers, "");
}

// The display hands buffers of its own to the compositor and Qt paints none of it. sway reads a
// buffer in place and holds it while it shows it, so the changes go on in a second one, brought
// up to date first: pattern after pattern, and the crosshair's lines and readout over one, come
// through the two exactly, and no buffer of Qt's is of the output's size.
TEST(OnSwayWithTheDisplaysOwnBuffers, PatternAfterPatternAndTheCrosshairShowExactlyFromTwoOfTheOutputsSize)
{
    constexpr int W = 800, H = 600;
    SwaySession sway(W, H, 1);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.startProgram());
    std::string differences;
    auto shows = [&](testing::ExpectedPicture picture) {
        return waitUntil([&] { return showsUnderThePanel(sway, "HEADLESS-1", W, H, 1, picture, differences); });
    };
    ASSERT_TRUE(shows(testing::expectedColourBars(W, H, true, true, true, testing::StartingBarOrder))) << differences;
    const std::pair<const char *, testing::ExpectedPicture> steps[] = {
        {"2", testing::expectedDotGrid(W, H, 2, raster::White)},  {"6", testing::expectedGrating(W, H, false, false)},
        {"7", testing::expectedTypeField(W, H, false)},           {"5", testing::expectedWhiteBalance(W, H, 1)},
        {"3", testing::expectedLineGrid(W, H, 2, raster::White)},
    };
    for (const auto &[key, picture] : steps) {
        sway.pressKey(key);
        EXPECT_TRUE(shows(picture)) << "after the key " << key << ": " << differences;
    }
    // "Active" shows the crosshair where the display puts it first, its readout at the lower right.
    const float x = float((W / 2.0) * 0.95 + W / 2.0 - 1), y = float((H / 2.0) * 0.95 + H / 2.0 - 1);
    sway.pressWithAlt("a");
    EXPECT_TRUE(shows(testing::expectedCrosshair(W, H, x, y))) << "the crosshair: " << differences;
    const std::vector<raster::Colour> shown = sway.screenshot("HEADLESS-1");
    ASSERT_EQ(shown.size(), std::size_t(W * H));
    int text = 0;
    for (int row = H / 2; row < raster::pixelOf(y); ++row)
        for (int column = W / 2; column < raster::pixelOf(x); ++column)
            text += shown[std::size_t(row * W + column)] == raster::rgb(192, 192, 192);
    EXPECT_GT(text, 20) << "the readout's text";
    sway.pressWithAlt("a");
    EXPECT_TRUE(shows(testing::expectedLineGrid(W, H, 2, raster::White))) << "the crosshair gone: " << differences;

    const long frame = (long(W) * H * 4 + 4095) / 4096 * 4096; // in whole pages
    EXPECT_EQ(sharedMappings(sway.programPid(), "rastly-display"), std::vector<long>(2, frame));
    for (const long size : sharedMappings(sway.programPid(), "wayland-shm"))
        EXPECT_LT(size, frame) << "a buffer of Qt's of the output's size";
}

TEST(OnSwayThroughXwayland, TheDisplayIsFullScreenPixelForPixelUnderThePanelAndTakesKeys)
{
    // Scale 1: sway 1.7 draws the windows of its X server at scale 1 and enlarges them.
    SwaySession sway(800, 600, 1);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.startProgram({}, SwaySession::Client::X11));
    std::string differences;
    auto shows = [&](testing::ExpectedPicture picture) {
        return showsUnderThePanel(sway, "HEADLESS-1", 800, 600, 1, std::move(picture), differences);
    };
    ASSERT_TRUE(waitUntil([&] {
        return shows(testing::expectedColourBars(800, 600, true, true, true, testing::StartingBarOrder));
    })) << differences;
    sway.pressKey("5");
    EXPECT_TRUE(waitUntil([&] { return shows(testing::expectedWhiteBalance(800, 600, 1)); }))
        << "after the key 5: " << differences;
}

TEST(OnSwayWithTwoOutputs, TheDisplayFollowsThePanelToEachOutputAtItsSizeAndScale)
{
    // The compositor puts a new window on the focused output, the first; the second is larger
    // and of scale 2.
    SwaySession sway(800, 600, 1, SwaySession::Output{1280, 960, 2});
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.startProgram());
    std::string differences;
    auto showsBarsOn = [&](const std::string &output, int width, int height, int scale) {
        return waitUntil([&] {
            return showsUnderThePanel(
                sway, output, width, height, scale,
                testing::expectedColourBars(width, height, true, true, true, testing::StartingBarOrder), differences);
        });
    };
    ASSERT_TRUE(showsBarsOn("HEADLESS-1", 800, 600, 1)) << differences;
    for (const SwaySession::Output &to : {SwaySession::Output{1280, 960, 2}, SwaySession::Output{800, 600, 1}}) {
        const std::string output = to.scale == 2 ? "HEADLESS-2" : "HEADLESS-1";
        const std::optional<SwaySession::View> panel = programViews(sway).panel;
        ASSERT_TRUE(panel);
        ASSERT_TRUE(sway.command("[con_id=" + std::to_string(panel->id) + "] move container to output " + output));
        EXPECT_TRUE(showsBarsOn(output, to.width, to.height, int(to.scale))) << "on " << output << ": " << differences;
        // The panel hidden and brought back by a key on the display or by a second copy stays
        // there, and so does the display.
        for (const bool byACopy : {false, true}) {
            sway.pressKey("Escape");
            ASSERT_TRUE(waitUntil([&] {
                const ProgramViews views = programViews(sway);
                return !views.panel && views.display && views.display->focused;
            })) << "Esc did not hide the panel";
            if (byACopy)
                EXPECT_EQ(sway.runAnotherCopy(), 0);
            else
                sway.pressKey("a");
            EXPECT_TRUE(showsBarsOn(output, to.width, to.height, int(to.scale)))
                << "on " << output << " after Esc and " << (byACopy ? "a second copy" : "a key") << ": " << differences;
        }
    }
}

TEST(OnSwayAtAFractionalScale, AStartNoticeSaysThePatternsAreResizedBeforeTheyShow)
{
    // At 1.5 Qt 6.4 draws at 2 and sway shrinks the picture: no pattern pixel is a screen pixel.
    SwaySession sway(1200, 900, 1.5);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.startProgram());
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<SwaySession::View> views = sway.views();
        return views.size() == 1 && views[0].title == AppTitle && !views[0].fullScreen;
    })) << "no notice alone on the screen";
    // Nothing full-screen comes while the notice waits for its OK.
    EXPECT_FALSE(waitUntil([&] { return programViews(sway).display.has_value(); }, std::chrono::milliseconds(500)));
    sway.pressKey("Return");
    EXPECT_TRUE(waitUntil([&] { return programViews(sway).display.has_value(); })) << "the display did not come";
}

} // namespace
} // namespace rastly::e2e
