// The program as a user meets it on a real X server: keys on the panel and the display,
// help, minimising with a window manager, the demonstration's hidden cursor, and a scaled
// desktop.
#include "x_session.h"

#include "patterns/ratio_circles.h"
#include "patterns/color_bars.h"
#include "patterns/dot_grid.h"
#include "patterns/line_grid.h"
#include "patterns/purity_scales.h"
#include "patterns/readability_text.h"
#include "patterns/resolution_lines.h"
#include "patterns/shared_settings.h"
#include "patterns/white_balance.h"
#include "resources/readability_tile.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";
const std::string AppShortName = "RAS\u00B7T\u00B7LY";

std::optional<XvfbServer::WindowInfo> shownOfWidth(const XvfbServer &server, int width)
{
    for (const XvfbServer::WindowInfo &w : server.shownWindows())
        if (w.width == width)
            return w;
    return std::nullopt;
}

// The program on a server whose panel was hidden with Esc: the display has the keyboard.
struct DisplayKeys : ::testing::Test {
    void start(int w, int h, ProgramStart how = {})
    {
        server = std::make_unique<XvfbServer>(w, h);
        ASSERT_TRUE(server->isRunning());
        program = std::make_unique<ProgramProcess>(*server, how);
        std::optional<XvfbServer::WindowInfo> panel;
        const int panelWidth = how.environment.empty() ? 345 : 690;
        ASSERT_TRUE(waitUntil([&] { return (panel = shownOfWidth(*server, panelWidth)).has_value(); }));
        std::this_thread::sleep_for(200ms);
        server->pressKey(panel->id, "Escape");
        ASSERT_TRUE(waitUntil([&] { return !shownOfWidth(*server, panel->width).has_value(); })) << "Esc did not hide";
        display = shownOfWidth(*server, w)->id;
    }
    void type(const char *key) { server->pressKey(display, key); }
    ::testing::AssertionResult shows(const platform::Surface &expected)
    {
        const auto want = pixelsOf(expected);
        std::vector<platform::Colour> shown;
        if (waitUntil([&] { return (shown = server->grabRoot()) == want; }, 5s))
            return ::testing::AssertionSuccess();
        for (std::size_t i = 0; i < want.size() && i < shown.size(); ++i)
            if (shown[i] != want[i])
                return ::testing::AssertionFailure() << "first difference at (" << i % expected.width() << ", "
                                                     << i / expected.width() << ")";
        return ::testing::AssertionFailure() << "the screen's size differs";
    }

    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<ProgramProcess> program;
    unsigned long display = 0;
};

TEST_F(DisplayKeys, DigitsShowEachTestPixelForPixel)
{
    start(640, 480);
    const std::function<void(platform::Surface &)> tests[] = {
        [](platform::Surface &s) { patterns::renderPurityScales(s, {false, 1, platform::White}); },
        [](platform::Surface &s) { patterns::renderDotGrid(s, 2, platform::White); },
        [](platform::Surface &s) { patterns::renderLineGrid(s, 2, platform::White); },
        [](platform::Surface &s) { patterns::renderAspectCircles(s, 2); },
        [](platform::Surface &s) { patterns::renderWhiteBalance(s, 1); },
        [](platform::Surface &s) { patterns::renderResolutionLines(s, {false, false}); },
        [](platform::Surface &s) { patterns::renderReadabilityText(s, resources::readabilityTile(), false); },
        [](platform::Surface &s) {
            patterns::renderColorBars(s, {true, true, true, patterns::SharedSettings().barColorOrder});
        },
    };
    for (int test = 1; test <= 8; ++test) {
        type(std::to_string(test).c_str()); // each waits for the one before to be drawn
        platform::Surface expected(640, 480);
        tests[test - 1](expected);
        EXPECT_TRUE(shows(expected)) << "test " << test;
    }
    EXPECT_FALSE(shownOfWidth(*server, 345).has_value()) << "the digits do not bring the panel back";
}

TEST_F(DisplayKeys, F1OpensTheHelpAtTheTestsTopic)
{
    start(640, 480);
    type("2");
    type("F1");
    // The desktop shows the program's name after the window's own title.
    const std::string title = "Rastly Help \u2013 Static convergence: the dot grid";
    EXPECT_TRUE(waitUntil([&] {
        for (const XvfbServer::WindowInfo &w : server->shownWindows())
            if (w.title.compare(0, title.size(), title) == 0)
                return true;
        return false;
    })) << "no help window at the dot grid's topic";
}

TEST_F(DisplayKeys, OnAScaledDesktopAOnePixelGratingStaysOneDevicePixel)
{
    start(1280, 960, {.environment = {{"QT_SCALE_FACTOR", "2"}}});
    type("6");
    // A key typed while the grating is still drawn would be lost: wait for it.
    platform::Surface twoPixels(1280, 960);
    patterns::renderResolutionLines(twoPixels, {false, false});
    ASSERT_TRUE(shows(twoPixels));
    type("m"); // "1 pixel/2 pixels"
    platform::Surface expected(1280, 960);
    patterns::renderResolutionLines(expected, {false, true});
    EXPECT_TRUE(shows(expected));
}

TEST(Minimising, EscOnTheDisplayLeavesOneIconAndRestoringRedraws)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    ASSERT_TRUE(server.startWindowManager()) << "openbox did not start";
    ProgramProcess program(server);
    std::optional<unsigned long> panel;
    ASSERT_TRUE(waitUntil([&] { return (panel = server.findClientWindow(AppTitle)) && shownOfWidth(server, 640); }));
    std::this_thread::sleep_for(300ms);
    // Esc on the panel, which the window manager made active, hides it; the display takes
    // the focus, and Esc there minimises.
    server.pressKey(0, "Escape");
    std::this_thread::sleep_for(300ms);
    server.pressKey(0, "Escape");
    std::optional<unsigned long> icon;
    EXPECT_TRUE(waitUntil([&] { return (icon = server.findClientWindow(AppShortName)).has_value(); }))
        << "the panel is not the minimised icon";
    EXPECT_TRUE(waitUntil([&] { return !shownOfWidth(server, 640).has_value(); })) << "the display is still shown";

    ASSERT_TRUE(icon.has_value());
    server.activate(*icon);
    EXPECT_TRUE(waitUntil([&] { return shownOfWidth(server, 640).has_value(); })) << "the display did not come back";
    EXPECT_TRUE(waitUntil([&] { return server.grabRoot()[0] == platform::rgb(255, 0, 255); })) << "not redrawn";
    EXPECT_TRUE(server.findClientWindow(AppTitle).has_value()) << "the panel's caption is the title again";
}

TEST(DemonstrationCursor, IsHiddenOverTheDisplay)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    ProgramProcess program(server, {.arguments = {"/auto"}});
    ASSERT_TRUE(waitUntil([&] { return server.grabRoot()[0] == platform::rgb(255, 0, 255); }));
    server.movePointer(100, 100); // one move: the third would end the demonstration
    EXPECT_TRUE(waitUntil([&] { return server.cursorIsBlank(); }, 3s));
}

} // namespace
} // namespace rastly::e2e
