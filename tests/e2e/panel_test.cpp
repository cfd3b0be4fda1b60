// The control panel on a real X server: the hidden gesture and the About box.
#include "screen_expectation.h"
#include "session_tools.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <thread>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";

std::optional<XvfbServer::WindowInfo> windowOfWidth(const XvfbServer &server, int width)
{
    for (const XvfbServer::WindowInfo &w : server.shownWindows())
        if (w.width == width && w.width < server.width())
            return w;
    return std::nullopt;
}

struct RunningPanel : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning());
        ASSERT_TRUE(waitUntil([&] { return (panel = windowOfWidth(server, 345)).has_value(); }));
        // Once the whole first picture is on the screen, the program takes input.
        ASSERT_TRUE(screenShows(
            server,
            outside(testing::expectedColourBars(640, 480, true, true, true, testing::StartingBarOrder), *panel)));
    }
    void clickPanel(int x, int y) { server.click(panel->x + x, panel->y + y); }

    XvfbServer server{640, 480};
    ProgramProcess program{server};
    std::optional<XvfbServer::WindowInfo> panel;
};

TEST_F(RunningPanel, TheFourGestureKeysAndAClickOnTheStripShowTheStudioChart)
{
    clickPanel(33 + 250, 55 + 10); // the strip's tile 8, the current test: it takes the focus
    // The focused strip's brackets are white.
    ASSERT_TRUE(waitUntil([&] {
        return server.grabRoot()[std::size_t(panel->y + 46) * 640 + std::size_t(panel->x + 50)] == raster::White;
    })) << "the strip did not take the focus";
    for (const char *key : {"r", "a", "s", "t"})
        server.holdKey(key, true);
    clickPanel(33 + 10, 55 + 10);
    for (const char *key : {"r", "a", "s", "t"})
        server.holdKey(key, false);

    // Compared outside the panel, which stays above the display.
    EXPECT_TRUE(screenShows(server, outside(testing::expectedStudioChart(640, 480), *panel)));
}

// Without a window manager nothing keeps a modal window above what it blocks: the program does.
// The help's print dialog stays the top window through what would bring the panel up.
TEST(WithoutAWindowManager, TheHelpsPrintDialogStaysAboveThePanelItBlocks)
{
    XvfbServer server{640, 480};
    ASSERT_TRUE(server.isRunning());
    char folder[] = "/tmp/rastly-user-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string runtime = folder;
    ProgramProcess program(server, {.runtimeDirectory = runtime});
    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(waitUntil([&] { return (panel = windowOfWidth(server, 345)).has_value(); }));
    ASSERT_TRUE(screenShows(
        server, outside(testing::expectedColourBars(640, 480, true, true, true, testing::StartingBarOrder), *panel)));
    auto topTitle = [&] {
        const std::vector<XvfbServer::WindowInfo> shown = server.shownWindows();
        return shown.empty() ? std::string() : shown.back().title;
    };
    server.click(panel->x + 50, panel->y + 95); // "help"
    ASSERT_TRUE(waitUntil([&] { return topTitle().rfind("Rastly Help", 0) == 0; })) << "no help on top: " << topTitle();
    // The keys go where the focus is: to the help once it has taken it.
    ASSERT_TRUE(waitUntil([&] { return server.hasFocus(server.shownWindows().back().id); }))
        << "the help did not take the focus";
    server.holdKey("Control_L", true);
    server.pressKey(0, "p");
    server.holdKey("Control_L", false);
    ASSERT_TRUE(waitUntil([&] { return topTitle().rfind("Print", 0) == 0; })) << "no print dialog: " << topTitle();
    const struct {
        const char *what;
        std::function<void()> act;
    } steps[] = {
        {"a click on the display", [&] { server.click(5, 470); }},
        {"a click on the panel", [&] { server.click(panel->x + 200, panel->y + 20); }},
        {"a second copy",
         [&] {
             ProgramProcess second(server, {.runtimeDirectory = runtime});
             EXPECT_EQ(second.waitForExit(10s), std::optional<int>(0));
         }},
    };
    for (const auto &step : steps) {
        step.act();
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(topTitle().rfind("Print", 0), 0u) << "after " << step.what << " the top window is " << topTitle();
    }
    server.pressKey(0, "Escape");
    removeTree(runtime);
}

TEST_F(RunningPanel, TheScrewOpensTheAboutBoxWhichClosesOnAClickAKeyOrAfterTenSeconds)
{
    auto open = [&] {
        clickPanel(320 + 8, 168 + 8);
        std::optional<XvfbServer::WindowInfo> box;
        EXPECT_TRUE(waitUntil([&] { return (box = windowOfWidth(server, 305)).has_value(); })) << "no About box";
        return box;
    };
    auto closed = [&](std::chrono::milliseconds within) {
        return waitUntil([&] { return !windowOfWidth(server, 305).has_value(); }, within);
    };

    std::optional<XvfbServer::WindowInfo> box = open();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->x, 167);
    EXPECT_EQ(box->y, 75);
    EXPECT_EQ(box->height, 177);
    // The box is drawn a moment after its window appears.
    EXPECT_TRUE(waitUntil([&] {
        return server.grabRoot()[std::size_t(box->y + 170) * 640 + box->x + 150] == raster::rgb(192, 192, 192);
    })) << "the box's grey face";
    // Nothing frames it on a bare X server: it draws its dialog frame's double border itself,
    // a black line round its edge and another two pixels inside, along every side.
    {
        const std::vector<raster::Colour> shown = server.grabRoot();
        const auto at = [&](int x, int y) { return shown[std::size_t(box->y + y) * 640 + std::size_t(box->x + x)]; };
        const raster::Colour black = raster::rgb(0, 0, 0), grey = raster::rgb(192, 192, 192);
        const int right = box->width - 1, bottom = box->height - 1;
        for (const auto &[x, y, dx, dy] :
             {std::array{150, 0, 0, 1}, std::array{150, bottom, 0, -1}, std::array{0, 170, 1, 0},
              std::array{right, 170, -1, 0}, std::array{0, 0, 1, 1}, std::array{right, bottom, -1, -1}}) {
            const std::vector<raster::Colour> across{at(x, y), at(x + dx, y + dy), at(x + 2 * dx, y + 2 * dy),
                                                     at(x + 3 * dx, y + 3 * dy), at(x + 4 * dx, y + 4 * dy)};
            EXPECT_EQ(across, (std::vector{black, grey, grey, black, grey})) << "inwards from " << x << "," << y;
        }
    }
    server.click(box->x + 150, box->y + 170);
    EXPECT_TRUE(closed(2s)) << "a click";

    box = open();
    ASSERT_TRUE(box.has_value());
    server.pressKey(box->id, "space");
    EXPECT_TRUE(closed(2s)) << "a key";

    const auto opened = std::chrono::steady_clock::now();
    ASSERT_TRUE(open().has_value());
    EXPECT_TRUE(closed(13s)) << "ten seconds";
    EXPECT_GT(std::chrono::steady_clock::now() - opened, 9s);
    EXPECT_FALSE(program.waitForExit(0ms).has_value());
}

} // namespace
} // namespace rastly::e2e
