// The real program on a real X server: what a user sees when it starts.
#include "screen_expectation.h"
#include "session_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";

testing::ExpectedPicture startingBars(int w, int h)
{
    return testing::expectedColourBars(w, h, true, true, true, testing::StartingBarOrder);
}

struct ScreenCase {
    int width;
    int height;
    const char *scaleFactor; // QT_SCALE_FACTOR, or empty
};

void PrintTo(const ScreenCase &c, std::ostream *os)
{
    *os << c.width << "x" << c.height << (*c.scaleFactor ? " at scale " : "") << c.scaleFactor;
}

// The shown window titled as the program that is not full-screen and, when given, has this
// width: the control panel or a message box.
std::optional<XvfbServer::WindowInfo> smallWindow(const XvfbServer &server, int width = 0)
{
    for (const XvfbServer::WindowInfo &w : server.shownWindows())
        if (w.title == AppTitle && w.width < server.width() && (width == 0 || w.width == width))
            return w;
    return std::nullopt;
}

std::optional<XvfbServer::WindowInfo> panelWindow(const XvfbServer &server) { return smallWindow(server); }

class StartsWithTheColourBars : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(StartsWithTheColourBars, CoveringTheScreenPixelForPixelUnderTheCentredPanel)
{
    const ScreenCase c = GetParam();
    XvfbServer server(c.width, c.height);
    ASSERT_TRUE(server.isRunning()) << "Xvfb did not start";
    ProgramStart start;
    if (*c.scaleFactor)
        start.environment["QT_SCALE_FACTOR"] = c.scaleFactor;
    ProgramProcess program(server, start);

    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(waitUntil([&] { return (panel = panelWindow(server)).has_value(); })) << "no control panel";

    // Everything outside the panel is the colour bars.
    EXPECT_TRUE(screenShows(server, outside(startingBars(c.width, c.height), *panel)));
    EXPECT_FALSE(program.waitForExit(0ms).has_value()) << "the program should still be running";

    // Centred across, a quarter of the free height down, in the screen's logical pixels.
    const double scale = *c.scaleFactor ? std::stod(c.scaleFactor) : 1.0;
    const int logicalWidth = int(std::lround(c.width / scale)), logicalHeight = int(std::lround(c.height / scale));
    EXPECT_NEAR(panel->width, 345 * scale, 1);
    EXPECT_NEAR(panel->height, 193 * scale, 1);
    EXPECT_NEAR(panel->x, int((logicalWidth - 345) / 2.0) * scale, 1);
    EXPECT_NEAR(panel->y, int((logicalHeight - 193) / 4.0) * scale, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartsWithTheColourBars,
    ::testing::Values(ScreenCase{640, 480, ""}, ScreenCase{800, 600, ""}, ScreenCase{1024, 768, ""},
                      ScreenCase{480, 480, ""}, ScreenCase{7680, 4320, ""}, ScreenCase{1280, 960, "2"},
                      ScreenCase{800, 600, "1.25"},
                      // Sizes the scale factor does not divide.
                      ScreenCase{1024, 768, "1.5"}, ScreenCase{1366, 768, "1.5"}, ScreenCase{1023, 767, "2"}),
    [](const auto &info) {
        std::string name = std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
        if (*info.param.scaleFactor)
            name += std::string("_scale_") + info.param.scaleFactor;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

class RefusesASmallScreen : public ::testing::TestWithParam<int> {};

TEST_P(RefusesASmallScreen, WithItsMessageAndAFailureStatus)
{
    XvfbServer server(640, GetParam());
    ASSERT_TRUE(server.isRunning()) << "Xvfb did not start";
    ProgramProcess program(server);

    std::optional<unsigned long> box;
    ASSERT_TRUE(waitUntil([&] { return (box = server.findWindow(AppTitle)).has_value(); }))
        << "no message box titled " << AppTitle;
    EXPECT_FALSE(program.waitForExit(200ms).has_value()) << "the message waits for its OK button";
    // Nothing of the display was drawn behind the message.
    const auto shown = server.grabRoot();
    EXPECT_NE(shown[0], raster::rgb(255, 0, 255));

    server.pressKey(*box, "Return");
    const std::optional<int> status = program.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "the program did not end after OK";
    EXPECT_NE(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, RefusesASmallScreen, ::testing::Values(479, 1));

// The whole of a small file the program wrote.
std::string contentsOf(const std::filesystem::path &file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two X screens of their own sizes: the program lists them, and covers the one the command
// line names, the panel centred on it, the other screen left alone.
TEST(ChosenScreen, ListsTheScreensAndCoversTheOneNamedPixelForPixel)
{
    XvfbServer server(800, 600, 1024, 768);
    ASSERT_TRUE(server.isRunning()) << "Xvfb did not start";
    const std::filesystem::path list = temporaryPath("rastly-screens.txt");
    {
        ProgramProcess lister(server, {.arguments = {"--list-screens"}, .outputFile = list.string()});
        ASSERT_EQ(lister.waitForExit(10s), std::optional<int>(0));
    }
    const std::string listed = contentsOf(list);
    std::filesystem::remove(list);
    EXPECT_NE(listed.find("1 screen: 800x600 pixels at 0,0, scale 1, primary\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("2 screen: 1024x768 pixels at 0,0, scale 1\n"), std::string::npos) << listed;

    ProgramProcess program(server, {.arguments = {"--screen", "2"}});
    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(waitUntil([&] {
        for (const XvfbServer::WindowInfo &w : server.shownWindows(1))
            if (w.title == AppTitle && w.width == 345)
                panel = w;
        return panel.has_value();
    })) << "no panel on the second screen";
    EXPECT_TRUE(screenShows(server, outside(startingBars(1024, 768), *panel), 10s, 1));
    EXPECT_EQ(panel->x, (1024 - 345) / 2);
    EXPECT_EQ(panel->y, (768 - 193) / 4);
    for (const XvfbServer::WindowInfo &w : server.shownWindows(0))
        EXPECT_NE(w.title, AppTitle) << "a window on the first screen";
}

TEST(ChosenScreen, ThatDoesNotExistOrIsNotNamedEndsTheStartWithAMessageAndStatus2)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning()) << "Xvfb did not start";
    const std::filesystem::path errors = temporaryPath("rastly-screen-errors.txt");
    const std::vector<std::vector<std::string>> commandLines = {
        {"--screen", "2"}, {"--screen", "no-such-output"}, {"--screen"}, {"--screen="}, {"/auto", "--screen"}};
    for (const std::vector<std::string> &arguments : commandLines) {
        ProgramProcess program(server, {.arguments = arguments, .errorFile = errors.string()});
        EXPECT_EQ(program.waitForExit(10s), std::optional<int>(2)) << arguments.back();
        const std::string said = contentsOf(errors);
        EXPECT_EQ(said.rfind("rastly: ", 0), 0u) << said;
        EXPECT_NE(said.find("--list-screens lists them"), std::string::npos) << said;
        EXPECT_TRUE(server.shownWindows().empty()) << "a window for " << arguments.back();
    }
    std::filesystem::remove(errors);
}

// Ends a start refused with a message box: OK pressed, the program's status.
std::optional<int> statusAfterTheMessage(XvfbServer &server, ProgramProcess &program, int notWidth)
{
    std::optional<XvfbServer::WindowInfo> box;
    const bool shown = waitUntil([&] {
        box = smallWindow(server);
        return box && box->width != notWidth;
    });
    if (!shown)
        return std::nullopt;
    server.pressKey(box->id, "Return");
    return program.waitForExit(10s);
}

TEST(RefusesAStartWithoutTheHelpFile, WithItsMessageAndAFailureStatus)
{
    // The program alone in a directory of its own.
    char folder[] = "/tmp/rastly-alone-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string alone = std::string(folder) + "/rastly";
    std::filesystem::copy_file(RASTLY_BINARY, alone);
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    {
        ProgramProcess program(server, {.binary = alone});
        const std::optional<int> status = statusAfterTheMessage(server, program, 345);
        ASSERT_TRUE(status.has_value()) << "no message, or the program did not end after OK";
        EXPECT_NE(*status, 0);
    }
    removeTree(folder);
}

TEST(InstalledProgram, FindsItsHelpFileThroughTheCommandLink)
{
    char folder[] = "/tmp/rastly-prefix-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string install =
        std::string("cmake --install '") + RASTLY_BUILD_DIR + "' --prefix '" + folder + "' > /dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    {
        ProgramProcess program(server, {.binary = std::string(folder) + "/bin/rastly", .workingDirectory = "/"});
        EXPECT_TRUE(waitUntil([&] { return smallWindow(server, 345).has_value(); })) << "no panel";
        EXPECT_FALSE(program.waitForExit(200ms).has_value());
    }
    removeTree(folder);
}

TEST(ClosingThePanel, EndsTheProgramWithSuccess)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    ProgramProcess program(server);
    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(waitUntil([&] { return (panel = panelWindow(server)).has_value(); }));
    server.closeWindow(panel->id);
    const std::optional<int> status = program.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(*status, 0);
}

TEST(PowerButton, CollapsesThePictureToADotAndEndsTwoSecondsLater)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    ProgramProcess program(server);
    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(waitUntil([&] { return (panel = panelWindow(server)).has_value(); }));
    // Once the whole first picture is on the screen, the program takes input: one click.
    ASSERT_TRUE(screenShows(server, outside(startingBars(640, 480), *panel)));
    const auto clickedAt = std::chrono::steady_clock::now();
    server.click(panel->x + 36 + 23, panel->y + 139 + 11); // the power button, 46 x 22 at (36, 139)

    // Black but for the solid dot of radius 2 in the centre, the panel gone.
    auto collapsed = [&] {
        const auto shown = server.grabRoot();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool dot = (x - 320) * (x - 320) + (y - 240) * (y - 240) <= 5;
                if (shown[std::size_t(y) * 640 + x] != (dot ? raster::rgb(255, 255, 255) : raster::rgb(0, 0, 0)))
                    return false;
            }
        return true;
    };
    ASSERT_TRUE(waitUntil(collapsed, 10s)) << "the picture did not collapse to the dot";
    EXPECT_FALSE(panelWindow(server).has_value());
    const std::optional<int> status = program.waitForExit(15s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(*status, 0);
    // The two seconds come after the collapse, which comes after the click: never sooner, at
    // any load (Qt's coarse timers may tick up to 5% early). The interval itself is the
    // program's, checked in the unit tests; here only that the end does come.
    EXPECT_GE(std::chrono::steady_clock::now() - clickedAt, 1900ms);
}

TEST(ScaledLayout, OnA120DpiDesktopThePanelIs431By241Centred)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    ProgramProcess program(server, {.environment = {{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_FONT_DPI", "120"}}});
    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(waitUntil([&] { return (panel = panelWindow(server)).has_value(); }));
    EXPECT_EQ(panel->width, 431);
    EXPECT_EQ(panel->height, 241);
    EXPECT_EQ(panel->x, 104);
    EXPECT_EQ(panel->y, 59);
}

} // namespace
} // namespace rastly::e2e
