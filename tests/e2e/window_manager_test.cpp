// The program under real window managers: every way to minimise it and every way to bring it
// back leaves the display full-screen with the panel above it, active and taking keys; the
// panel's and the About box's frames; the help window above the display.
#include "screen_expectation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";
const std::string AppShortName = "RAS\u00B7T\u00B7LY";
constexpr int W = 800, H = 600;

std::string nameOf(WindowManager manager)
{
    switch (manager) {
    case WindowManager::Openbox:
        return "Openbox";
    case WindowManager::Xfwm4:
        return "Xfwm4";
    case WindowManager::Metacity:
        return "Metacity";
    }
    return {};
}

testing::ExpectedPicture startingBars()
{
    return testing::expectedColourBars(W, H, true, true, true, testing::StartingBarOrder);
}

// The program started under a window manager, its first picture on the screen.
struct ManagedProgram {
    explicit ManagedProgram(WindowManager manager) : manager(manager)
    {
        char folder[] = "/tmp/rastly-user-XXXXXX";
        if (mkdtemp(folder))
            runtime = folder;
    }
    ~ManagedProgram() { std::filesystem::remove_all(runtime); }

    ::testing::AssertionResult start()
    {
        if (!server.isRunning())
            return ::testing::AssertionFailure() << "Xvfb did not start";
        if (!server.startWindowManager(manager))
            return ::testing::AssertionFailure() << nameOf(manager) << " did not start";
        program = std::make_unique<ProgramProcess>(server, ProgramStart{.runtimeDirectory = runtime});
        if (!waitUntil([&] {
                panel = server.findClientWindow(AppTitle, 345);
                display = server.findClientWindow(AppTitle, W);
                return panel && display && server.isViewable(*panel);
            }))
            return ::testing::AssertionFailure() << "no panel";
        return picturedWithThePanel(startingBars());
    }

    // The screen shows the picture round the panel's frame, wherever the window manager has
    // it (it may still be moving it back from its icon).
    ::testing::AssertionResult picturedWithThePanel(const testing::ExpectedPicture &picture) const
    {
        std::string differences = "the panel has no place";
        if (waitUntil([&] {
                const auto frame = server.topLevelOf(*panel);
                if (!frame)
                    return false;
                const testing::ExpectedPicture expected = outside(picture, *frame);
                const std::vector<platform::Colour> shown = server.grabRoot();
                return expected.matches(shown) || ((differences = expected.differences(shown)), false);
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differences;
    }

    // The panel with its window manager's frame, on the screen.
    std::optional<XvfbServer::WindowInfo> outerFrame() const
    {
        std::optional<XvfbServer::WindowInfo> client = server.geometry(*panel);
        const auto extents = server.frameExtents(*panel);
        if (!client || !extents)
            return std::nullopt;
        client->x -= int((*extents)[0]);
        client->y -= int((*extents)[2]);
        client->width += int((*extents)[0] + (*extents)[1]);
        client->height += int((*extents)[2] + (*extents)[3]);
        return client;
    }

    // Where the panel stands among the managed windows, bottom first, or -1.
    int stackingPlace(unsigned long window) const
    {
        const std::vector<unsigned long> stacking = server.managedStacking();
        const auto at = std::find(stacking.begin(), stacking.end(), window);
        return at == stacking.end() ? -1 : int(at - stacking.begin());
    }

    WindowManager manager;
    XvfbServer server{W, H};
    std::string runtime;
    std::unique_ptr<ProgramProcess> program;
    std::optional<unsigned long> panel, display;
};

enum class Minimise { EscOnTheDisplay, RightClickOnTheDisplay, ManagerOnThePanel, ManagerOnTheDisplay };
enum class Restore { Activation, AltTab, Map, SecondCopy };

struct Case {
    WindowManager manager;
    Minimise minimise;
    Restore restore;
};

class MinimiseAndRestore : public ::testing::TestWithParam<Case> {};

TEST_P(MinimiseAndRestore, LeavesTheDisplayFullScreenUnderTheActivePanelTakingKeys)
{
    const Case c = GetParam();
    ManagedProgram p(c.manager);
    ASSERT_TRUE(p.start());
    XvfbServer &server = p.server;

    // The panel hidden with Esc first, where the display is to take the input.
    if (c.minimise == Minimise::EscOnTheDisplay || c.minimise == Minimise::RightClickOnTheDisplay) {
        server.pressKey(0, "Escape");
        ASSERT_TRUE(screenShows(server, startingBars())) << "Esc did not hide the panel";
    }
    switch (c.minimise) {
    case Minimise::EscOnTheDisplay:
        server.pressKey(0, "Escape");
        break;
    case Minimise::RightClickOnTheDisplay:
        server.click(W / 2, H / 2, 3);
        break;
    case Minimise::ManagerOnThePanel:
        server.requestIconify(*p.panel);
        break;
    case Minimise::ManagerOnTheDisplay:
        server.requestIconify(*p.display);
        break;
    }
    ASSERT_TRUE(waitUntil([&] {
        return server.isIconic(*p.panel) && !server.isViewable(*p.panel) && !server.isViewable(*p.display) &&
               server.title(*p.panel) == AppShortName;
    })) << "not minimised to one icon titled " << AppShortName;

    switch (c.restore) {
    case Restore::Activation:
        server.activate(*p.panel);
        break;
    case Restore::AltTab: {
        // Alt is let go once the window manager shows its list of windows to switch to.
        const std::size_t shown = server.shownWindows().size();
        server.holdKey("Alt_L", true);
        server.pressKey(0, "Tab");
        EXPECT_TRUE(waitUntil([&] { return server.shownWindows().size() > shown; }, 2s)) << "no window list";
        server.holdKey("Alt_L", false);
        break;
    }
    case Restore::Map:
        server.map(*p.panel);
        break;
    case Restore::SecondCopy: {
        ProgramProcess second(server, {.runtimeDirectory = p.runtime});
        ASSERT_EQ(second.waitForExit(5s), std::optional<int>(0)) << "the second copy";
        break;
    }
    }
    EXPECT_TRUE(waitUntil([&] {
        const auto display = server.geometry(*p.display);
        return server.isViewable(*p.display) && display && display->x == 0 && display->y == 0 &&
               display->width == W && display->height == H;
    })) << "the display is not back full-screen";
    EXPECT_TRUE(waitUntil([&] { return p.stackingPlace(*p.panel) > p.stackingPlace(*p.display); }))
        << "the panel is not above the display";
    EXPECT_TRUE(waitUntil([&] { return server.isActive(*p.panel); })) << "the panel is not active";
    EXPECT_EQ(server.title(*p.panel), AppTitle);
    // A key typed now reaches the panel: test 5, white balance, round the panel.
    server.pressKey(0, "5");
    EXPECT_TRUE(p.picturedWithThePanel(testing::expectedWhiteBalance(W, H, 1))) << "the key did not reach the panel";
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const WindowManager manager : {WindowManager::Openbox, WindowManager::Xfwm4, WindowManager::Metacity})
        for (const Minimise minimise : {Minimise::EscOnTheDisplay, Minimise::RightClickOnTheDisplay,
                                        Minimise::ManagerOnThePanel, Minimise::ManagerOnTheDisplay})
            for (const Restore restore : {Restore::Activation, Restore::AltTab, Restore::Map, Restore::SecondCopy})
                cases.push_back({manager, minimise, restore});
    return cases;
}

std::string caseName(const Case &c)
{
    const char *minimise[] = {"EscOnTheDisplay", "RightClickOnTheDisplay", "ManagerOnThePanel", "ManagerOnTheDisplay"};
    const char *restore[] = {"Activation", "AltTab", "Map", "SecondCopy"};
    return nameOf(c.manager) + "_" + minimise[int(c.minimise)] + "_" + restore[int(c.restore)];
}

void PrintTo(const Case &c, std::ostream *os) { *os << caseName(c); }

INSTANTIATE_TEST_SUITE_P(WindowManagers, MinimiseAndRestore, ::testing::ValuesIn(allCases()),
                         [](const auto &info) { return caseName(info.param); });

} // namespace
} // namespace rastly::e2e
