// The program under real window managers: every way to minimise it and every way to bring it
// back leaves the display full-screen with the panel above it, active and taking keys; the
// panel's and the About box's frames; the help window above the display.
#include "screen_expectation.h"
#include "session_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";
const std::string AppShortName = "RAS\u00B7T\u00B7LY";
constexpr int W = 800, H = 600; // the screen of most tests

// A window manager with what the desktop puts along the screen's edges.
struct Desktop {
    WindowManager manager;
    Dock dock;
};

std::string nameOf(const Desktop &desktop)
{
    const char *managers[] = {"Openbox", "Xfwm4", "Metacity", "KWin", "Mutter"};
    const char *docks[] = {"", "WithADockAtTheTop", "WithADockAtTheBottom", "WithXfcePanels"};
    return std::string(managers[int(desktop.manager)]) + docks[int(desktop.dock)];
}

// mutter without GNOME Shell acts on its own key bindings (Alt+Tab, Alt+F4) in some runs only
// under Xvfb here, whatever the program does.
const char *const PlainMutterKeys = "plain mutter's key bindings are not steady under Xvfb";

// The desktops people run, each with a dock or panel that reserves an edge of the screen.
const Desktop Desktops[] = {{WindowManager::Openbox, Dock::Top},      {WindowManager::Openbox, Dock::Bottom},
                            {WindowManager::Xfwm4, Dock::XfcePanels}, {WindowManager::Metacity, Dock::Bottom},
                            {WindowManager::KWin, Dock::Bottom},      {WindowManager::Mutter, Dock::Bottom}};

testing::ExpectedPicture startingBars()
{
    return testing::expectedColourBars(W, H, true, true, true, testing::StartingBarOrder);
}

// The program started under a window manager, its first picture on the screen.
struct ManagedProgram {
    explicit ManagedProgram(Desktop desktop, int width = W, int height = H) : desktop(desktop), server(width, height)
    {
        char folder[] = "/tmp/rastly-user-XXXXXX";
        if (mkdtemp(folder))
            runtime = folder;
    }
    ~ManagedProgram() { removeTree(runtime); }
    std::map<std::string, std::string> environment; // the program's, beside the test's own
    int panelWidth = 345;                           // in device pixels

    // With arguments, the first picture is the caller's to check.
    ::testing::AssertionResult start(const std::vector<std::string> &arguments = {})
    {
        if (!server.isRunning())
            return ::testing::AssertionFailure() << "Xvfb did not start";
        if (!server.startWindowManager(desktop.manager, desktop.dock))
            return ::testing::AssertionFailure() << nameOf(desktop) << " did not start: " << server.desktopFailure();
        program = std::make_unique<ProgramProcess>(
            server, ProgramStart{.environment = environment, .arguments = arguments, .runtimeDirectory = runtime});
        if (!waitUntil([&] {
                panel = server.findClientWindow(AppTitle, panelWidth);
                display = server.findClientWindow(AppTitle, server.width());
                return panel && display && server.isViewable(*panel);
            }))
            return ::testing::AssertionFailure() << "no panel";
        // The window manager may stack the display above the panel for a moment as it maps
        // them; what the user does is done on the panel once it is above.
        if (!waitUntil([&] { return stackingPlace(*panel) > stackingPlace(*display); }))
            return ::testing::AssertionFailure() << "the panel is not above the display";
        return arguments.empty() ? showsTheStartingBars() : ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult showsTheStartingBars() const
    {
        return picturedWithThePanel(
            testing::expectedColourBars(server.width(), server.height(), true, true, true, testing::StartingBarOrder));
    }

    // The screen shows the picture round the panel's frame, wherever the window manager has
    // it (it may still be moving it back from its icon). xfwm4 stacks Xfce's panels above a
    // full-screen window whenever another window, even its own dialog, has the focus: there
    // their room along the edges is left open too, looked for again at each look at the screen
    // (Xfce's dock can still be coming up).
    ::testing::AssertionResult picturedWithThePanel(const testing::ExpectedPicture &picture) const
    {
        // mutter composites a soft shadow round the frame.
        const int shadow = desktop.manager == WindowManager::Mutter ? 30 : 0;
        testing::ExpectedPicture round = picture;
        std::vector<raster::Colour> shown;
        if (waitUntil([&] {
                const std::optional<XvfbServer::WindowInfo> frame = server.topLevelOf(*panel);
                if (!frame)
                    return false;
                round = outside(picture, {frame->id, frame->title, frame->x - shadow, frame->y - shadow,
                                          frame->width + 2 * shadow, frame->height + 2 * shadow});
                if (desktop.dock == Dock::XfcePanels)
                    for (const XvfbServer::WindowInfo &dock : server.dockWindows())
                        round = outside(round, dock);
                return round.matches(shown = server.grabRoot());
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << round.differences(shown);
    }

    // The whole screen shows the picture, as it does with the panel hidden: nothing of the
    // desktop's docks and panels over it, nothing moved by the room they reserve.
    ::testing::AssertionResult picturedWhole(const testing::ExpectedPicture &picture) const
    {
        return screenShows(server, picture);
    }

    // The picture after a key, as the program drew it. mutter composites the screen from the
    // windows' own pixels, and under Xvfb's software rendering now and then leaves part of the
    // old frame on the screen for good while the display's own pixels hold the new one (also
    // with compositing asked to stay on for the display, and after the pointer moves): there the
    // display's own pixels are compared.
    ::testing::AssertionResult drew(const testing::ExpectedPicture &picture, bool withThePanel) const
    {
        if (desktop.manager != WindowManager::Mutter)
            return withThePanel ? picturedWithThePanel(picture) : picturedWhole(picture);
        std::vector<raster::Colour> drawn;
        if (waitUntil(
                [&] { return picture.matches(drawn = server.grabWindow(*display, server.width(), server.height())); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "in the display's own pixels: " << picture.differences(drawn);
    }

    // The panel (or another window) with its window manager's frame as the user sees it,
    // without invisible borders and shadows.
    std::optional<XvfbServer::WindowInfo> outerFrame(std::optional<unsigned long> window = {}) const
    {
        std::optional<XvfbServer::WindowInfo> client = server.geometry(window.value_or(*panel));
        const auto extents = server.frameExtents(window.value_or(*panel));
        if (!client || !extents)
            return std::nullopt;
        client->x -= int((*extents)[0]);
        client->y -= int((*extents)[2]);
        client->width += int((*extents)[0] + (*extents)[1]);
        client->height += int((*extents)[2] + (*extents)[3]);
        return client;
    }

    // When the program last took input in the window, by the X server's clock (_NET_WM_USER_TIME,
    // kept on a window of its own where the window manager asks for that); 0 before any.
    unsigned long lastInputTime(unsigned long window) const
    {
        const std::vector<unsigned long> timeWindow = server.windowProperty(window, "_NET_WM_USER_TIME_WINDOW");
        const std::vector<unsigned long> time =
            server.windowProperty(timeWindow.empty() ? window : timeWindow[0], "_NET_WM_USER_TIME");
        return time.empty() ? 0 : time[0];
    }

    // Types a key at the window that has the focus: true once the program has taken it. Sent
    // once: a key the program does not see is a key the user lost.
    bool typed(unsigned long at, const char *key) const
    {
        const unsigned long before = lastInputTime(at);
        server.pressKey(0, key);
        return waitUntil([&] { return lastInputTime(at) != before; });
    }

    // Where the panel stands among the managed windows, bottom first, or -1.
    int stackingPlace(unsigned long window) const
    {
        const std::vector<unsigned long> stacking = server.managedStacking();
        const auto at = std::find(stacking.begin(), stacking.end(), window);
        return at == stacking.end() ? -1 : int(at - stacking.begin());
    }

    Desktop desktop;
    XvfbServer server;
    std::string runtime;
    std::unique_ptr<ProgramProcess> program;
    std::optional<unsigned long> panel, display;
};

enum class Minimise { EscOnTheDisplay, RightClickOnTheDisplay, ManagerOnThePanel, ManagerOnTheDisplay };
enum class Restore { Activation, AltTab, Map, SecondCopy };

struct Case {
    Desktop desktop;
    Minimise minimise;
    Restore restore;
};

// A window's state as the window manager keeps it, for a failure's message.
std::string state(const XvfbServer &server, unsigned long window)
{
    std::string described = std::string(server.isIconic(window) ? "iconic" : "not iconic") +
                            (server.isViewable(window) ? ", viewable" : ", not viewable") + ", titled \"" +
                            server.title(window) + "\"";
    if (const auto at = server.geometry(window))
        described += ", at " + std::to_string(at->x) + "," + std::to_string(at->y) + " " + std::to_string(at->width) +
                     "x" + std::to_string(at->height);
    for (const std::string &name : server.atomNames(window, "_NET_WM_STATE"))
        described += ", " + name;
    return described;
}

class MinimiseAndRestore : public ::testing::TestWithParam<Case> {};

TEST_P(MinimiseAndRestore, LeavesTheDisplayFullScreenUnderTheActivePanelTakingKeys)
{
    const Case c = GetParam();
    ManagedProgram p(c.desktop);
    ASSERT_TRUE(p.start());
    XvfbServer &server = p.server;

    // The panel hidden with Esc first, where the display is to take the input.
    if (c.minimise == Minimise::EscOnTheDisplay || c.minimise == Minimise::RightClickOnTheDisplay) {
        server.pressKey(0, "Escape");
        ASSERT_TRUE(p.picturedWhole(startingBars())) << "Esc did not hide the panel";
        // The display takes the keyboard as the panel goes.
        ASSERT_TRUE(waitUntil([&] { return server.hasFocus(*p.display); })) << "the display did not take the focus";
        ASSERT_TRUE(waitUntil([&] { return server.isActive(*p.display); }))
            << "the window manager did not make the display active";
    }
    // Sent once the display is active with the focus, and only once.
    const auto deliveredToTheDisplay = [&](const std::function<void()> &input) {
        const unsigned long before = p.lastInputTime(*p.display);
        input();
        return waitUntil([&] { return p.lastInputTime(*p.display) != before; });
    };
    switch (c.minimise) {
    case Minimise::EscOnTheDisplay:
        ASSERT_TRUE(deliveredToTheDisplay([&] { server.pressKey(0, "Escape"); })) << "the display took no Esc";
        break;
    case Minimise::RightClickOnTheDisplay:
        // metacity and KWin grab the clicks of a window without the focus (click to focus) and
        // let go a moment after they have given it the focus; until then a click is theirs, and
        // metacity does not pass it on. (openbox and xfwm4 keep their grabs and pass every
        // click on; mutter grabs none.) Measured with the probe: grabbed before the Esc, free
        // after it.
        if (c.desktop.manager == WindowManager::Metacity || c.desktop.manager == WindowManager::KWin) {
            ASSERT_TRUE(waitUntil([&] { return !server.buttonGrabbedAt(*p.display, 3); }))
                << "the window manager keeps the display's clicks";
        }
        ASSERT_TRUE(deliveredToTheDisplay([&] { server.click(W / 2, H / 2, 3); })) << "the display took no click";
        break;
    case Minimise::ManagerOnThePanel: {
        // Only where the window manager offers it: xfwm4 and metacity let no dialog be
        // minimised on its own.
        const std::vector<std::string> actions = server.atomNames(*p.panel, "_NET_WM_ALLOWED_ACTIONS");
        if (std::count(actions.begin(), actions.end(), "_NET_WM_ACTION_MINIMIZE") == 0)
            GTEST_SKIP() << nameOf(c.desktop) << " offers no minimise on the panel";
        server.requestIconify(*p.panel);
        break;
    }
    case Minimise::ManagerOnTheDisplay:
        server.requestIconify(*p.display);
        break;
    }
    // The display's entry stands for the program; its dialog, the panel, goes with it. A
    // compositing window manager (mutter) keeps a minimised window mapped, off the screen.
    const auto offTheScreen = [&](unsigned long window) {
        return !server.isViewable(window) || (c.desktop.manager == WindowManager::Mutter && server.isIconic(window));
    };
    ASSERT_TRUE(waitUntil([&] {
        return server.isIconic(*p.display) && offTheScreen(*p.panel) && offTheScreen(*p.display) &&
               server.title(*p.display) == AppShortName;
    })) << "not minimised to one icon titled "
        << AppShortName << ": the panel " << state(server, *p.panel) << ", the display " << state(server, *p.display);

    switch (c.restore) {
    case Restore::Activation:
        server.activate(*p.display);
        break;
    case Restore::AltTab: {
        if (c.desktop.manager == WindowManager::Mutter)
            GTEST_SKIP() << PlainMutterKeys;
        // Alt is let go once the window manager shows its list of windows to switch to; the
        // list holds the keyboard until it has gone again. KWin without compositing and mutter
        // without GNOME Shell switch without showing one. A busy KWin now and then misses the
        // switch (the display stays iconic in its own state), and a user presses Alt+Tab again.
        for (int attempt = 0; attempt < 3 && server.isIconic(*p.display); ++attempt) {
            const std::vector<XvfbServer::WindowInfo> before = server.shownWindows();
            std::vector<unsigned long> list;
            server.holdKey("Alt_L", true);
            server.pressKey(0, "Tab");
            const bool listed = waitUntil(
                [&] {
                    for (const XvfbServer::WindowInfo &w : server.shownWindows())
                        if (std::none_of(before.begin(), before.end(), [&](const auto &b) { return b.id == w.id; }) &&
                            server.topLevelOf(*p.panel)->id != w.id && server.topLevelOf(*p.display)->id != w.id)
                            list.push_back(w.id);
                    return !list.empty();
                },
                2s);
            EXPECT_TRUE(listed || c.desktop.manager == WindowManager::KWin ||
                        c.desktop.manager == WindowManager::Mutter)
                << "no window list";
            server.holdKey("Alt_L", false);
            EXPECT_TRUE(waitUntil([&] {
                return std::none_of(list.begin(), list.end(), [&](unsigned long w) { return server.isViewable(w); });
            })) << "the window list stays";
            waitUntil([&] { return !server.isIconic(*p.display); }, 2s);
        }
        break;
    }
    case Restore::Map:
        // mutter keeps a minimised window mapped: a map asks nothing of it.
        if (c.desktop.manager == WindowManager::Mutter)
            GTEST_SKIP() << "mutter keeps minimised windows mapped";
        server.map(*p.display);
        break;
    case Restore::SecondCopy: {
        ProgramProcess second(server, {.runtimeDirectory = p.runtime});
        ASSERT_EQ(second.waitForExit(10s), std::optional<int>(0)) << "the second copy";
        break;
    }
    }
    EXPECT_TRUE(waitUntil([&] {
        const auto display = server.geometry(*p.display);
        const std::vector<std::string> states = server.atomNames(*p.display, "_NET_WM_STATE");
        return server.isViewable(*p.display) && display && display->x == 0 && display->y == 0 && display->width == W &&
               display->height == H && std::count(states.begin(), states.end(), "_NET_WM_STATE_FULLSCREEN") == 1;
    })) << "the display is not back full-screen: the panel "
        << state(server, *p.panel) << ", the display " << state(server, *p.display);
    EXPECT_TRUE(waitUntil([&] { return p.stackingPlace(*p.panel) > p.stackingPlace(*p.display); }))
        << "the panel is not above the display";
    EXPECT_TRUE(waitUntil([&] { return server.isActive(*p.panel); })) << "the panel is not active";
    // The window manager may say so before the program has taken the focus it was offered.
    EXPECT_TRUE(waitUntil([&] { return server.hasFocus(*p.panel); })) << "the panel has not the keyboard focus";
    EXPECT_TRUE(waitUntil([&] { return server.title(*p.display) == AppTitle; })) << server.title(*p.display);
    // Coming back into view draws the pattern anew, under the hourglass, and a key typed while
    // it draws is not taken: the key waits for the arrow over the display.
    EXPECT_TRUE(p.showsTheStartingBars()) << "the display is not drawn again";
    server.movePointer(0, H - 1);
    EXPECT_TRUE(waitUntil([&] { return server.cursorName() == "left_ptr"; }))
        << "the program stays busy, showing " << server.cursorName();
    // A key typed now reaches the panel: test 5, white balance, round the panel.
    EXPECT_TRUE(p.typed(*p.panel, "5")) << "the panel took no key";
    EXPECT_TRUE(p.drew(testing::expectedWhiteBalance(W, H, 1), true)) << "the key did not reach the panel";
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const Desktop &desktop : Desktops)
        for (const Minimise minimise : {Minimise::EscOnTheDisplay, Minimise::RightClickOnTheDisplay,
                                        Minimise::ManagerOnThePanel, Minimise::ManagerOnTheDisplay})
            for (const Restore restore : {Restore::Activation, Restore::AltTab, Restore::Map, Restore::SecondCopy})
                cases.push_back({desktop, minimise, restore});
    return cases;
}

std::string caseName(const Case &c)
{
    const char *minimise[] = {"EscOnTheDisplay", "RightClickOnTheDisplay", "ManagerOnThePanel", "ManagerOnTheDisplay"};
    const char *restore[] = {"Activation", "AltTab", "Map", "SecondCopy"};
    return nameOf(c.desktop) + "_" + minimise[int(c.minimise)] + "_" + restore[int(c.restore)];
}

void PrintTo(const Case &c, std::ostream *os) { *os << caseName(c); }

INSTANTIATE_TEST_SUITE_P(WindowManagers, MinimiseAndRestore, ::testing::ValuesIn(allCases()),
                         [](const auto &info) { return caseName(info.param); });

class UnderAWindowManager : public ::testing::TestWithParam<Desktop> {};

TEST_P(UnderAWindowManager, ThePanelHasATitleWithoutSizeButtonsAndItsFrameSitsAQuarterDown)
{
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start());
    // The title and a border, no minimise or maximise button; moving and closing stay possible
    // (Motif hints: flags, functions, decorations). Minimising stays with the program's own ways
    // and the task bar, which the matrix above covers.
    const std::vector<unsigned long> hints = p.server.windowProperty(*p.panel, "_MOTIF_WM_HINTS");
    ASSERT_EQ(hints.size(), 5u);
    EXPECT_EQ(hints[2], 2u | 8u) << "decorations: border and title";
    EXPECT_EQ(hints[1], 4u | 32u) << "functions: move and close";
    const std::vector<std::string> actions = p.server.atomNames(*p.panel, "_NET_WM_ALLOWED_ACTIONS");
    for (const char *action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_EQ(std::count(actions.begin(), actions.end(), action), 0) << action;
    // openbox lets no hint take away its minimise button; it keeps a disabled maximise button.
    // KWin offers to minimise a dialog, and takes the program to the display's icon with it.
    if (GetParam().manager != WindowManager::Openbox && GetParam().manager != WindowManager::KWin) {
        EXPECT_EQ(std::count(actions.begin(), actions.end(), "_NET_WM_ACTION_MINIMIZE"), 0);
    }
    // The program's title, and where KWin would number it for the display's bearing it too,
    // with the name on the panel's face; no number.
    EXPECT_EQ(p.server.visibleTitle(*p.panel),
              GetParam().manager == WindowManager::KWin ? AppTitle + std::string(" Control Panel") : AppTitle);
    EXPECT_EQ(p.server.visibleTitle(*p.display), AppTitle);

    // Centred across and a quarter of the free height down, by its outer size.
    const auto frame = p.outerFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_NEAR(frame->x, (W - frame->width) / 2.0, 1.0);
    EXPECT_NEAR(frame->y, (H - frame->height) / 4.0, 1.0);
}

TEST_P(UnderAWindowManager, ThePatternIsWholeWithTheDockThereAfterEveryStepAndThePanelAboveWithTheFocus)
{
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start()) << "at start";
    XvfbServer &server = p.server;
    const auto panelOnTopWithTheFocus = [&] {
        return waitUntil([&] {
            return p.stackingPlace(*p.panel) > p.stackingPlace(*p.display) && server.isActive(*p.panel) &&
                   server.hasFocus(*p.panel);
        });
    };
    server.pressKey(0, "Escape");
    EXPECT_TRUE(p.picturedWhole(startingBars())) << "with the panel hidden";
    ASSERT_TRUE(waitUntil([&] { return server.hasFocus(*p.display); })) << "the display did not take the focus";
    EXPECT_TRUE(p.typed(*p.display, "5")) << "the display took no key";
    const testing::ExpectedPicture shown = testing::expectedWhiteBalance(W, H, 1);
    EXPECT_TRUE(p.drew(shown, false)) << "after a key on the display";
    server.click(40, H / 2);
    EXPECT_TRUE(panelOnTopWithTheFocus()) << "a click on the display did not bring the panel back";
    EXPECT_TRUE(p.drew(shown, true)) << "after a click on the display";

    // The help above the display, and the panel above it with the focus once the help has gone.
    server.pressKey(0, "F1");
    std::optional<unsigned long> help;
    ASSERT_TRUE(waitUntil([&] { return (help = server.findClientWindow("Rastly Help")) && server.isViewable(*help); }))
        << "no help window";
    EXPECT_TRUE(waitUntil([&] { return p.stackingPlace(*help) > p.stackingPlace(*p.display); }))
        << "the help window is below the display";
    ASSERT_TRUE(waitUntil([&] { return server.hasFocus(*help); })) << "the help window has not the focus";
    server.pressKey(0, "Escape");
    EXPECT_TRUE(waitUntil([&] { return !server.isViewable(*help); })) << "Esc did not close the help";
    EXPECT_TRUE(panelOnTopWithTheFocus()) << "after the help";
    EXPECT_TRUE(p.drew(shown, true)) << "after the help";
}

TEST_P(UnderAWindowManager, ThePanelKeepsItsPlaceThroughTenHidingsAndShowings)
{
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start());
    XvfbServer &server = p.server;
    const auto first = p.outerFrame();
    ASSERT_TRUE(first.has_value());
    std::optional<XvfbServer::WindowInfo> last;
    const auto inItsPlace = [&] { return (last = p.outerFrame()) && last->x == first->x && last->y == first->y; };
    for (int i = 0; i < 10; ++i) {
        server.pressKey(0, "Escape");
        ASSERT_TRUE(waitUntil([&] { return !server.isViewable(*p.panel) && server.hasFocus(*p.display); }))
            << "hiding " << i;
        server.click(40, H / 2);
        // In its place before the next Esc, as a user sees it: KWin maps it at the screen's
        // corner and moves it there a few milliseconds later.
        ASSERT_TRUE(waitUntil([&] { return server.isViewable(*p.panel) && server.hasFocus(*p.panel) && inItsPlace(); }))
            << "showing " << i << ": from (" << first->x << ", " << first->y << ") to "
            << (last ? "(" + std::to_string(last->x) + ", " + std::to_string(last->y) + ")" : "no frame")
            << "; the panel " << state(server, *p.panel);
    }
}

TEST_P(UnderAWindowManager, TheDisplayTakenOutOfItsFullScreenStateGoesBackIntoIt)
{
    // As openbox now and then does as it brings the display back from its icon.
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start());
    p.server.requestLeavingFullScreen(*p.display);
    EXPECT_TRUE(waitUntil([&] {
        const auto display = p.server.geometry(*p.display);
        const std::vector<std::string> states = p.server.atomNames(*p.display, "_NET_WM_STATE");
        return display && display->x == 0 && display->y == 0 && display->width == W && display->height == H &&
               std::count(states.begin(), states.end(), "_NET_WM_STATE_FULLSCREEN") == 1;
    })) << "the display "
        << state(p.server, *p.display);
    EXPECT_TRUE(p.showsTheStartingBars());
}

TEST_P(UnderAWindowManager, TheAboutBoxHasABorderWithoutATitle)
{
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start());
    const auto panel = p.server.geometry(*p.panel);
    p.server.click(panel->x + 320 + 8, panel->y + 168 + 8); // the bottom-right screw
    std::optional<unsigned long> box;
    ASSERT_TRUE(waitUntil([&] { return (box = p.server.findClientWindow("", 305)) && p.server.isViewable(*box); }))
        << "no About box";
    const std::vector<unsigned long> hints = p.server.windowProperty(*box, "_MOTIF_WM_HINTS");
    ASSERT_EQ(hints.size(), 5u);
    EXPECT_EQ(hints[2], 2u) << "decorations: a border alone";
    std::optional<std::array<long, 4>> extents;
    ASSERT_TRUE(waitUntil([&] { return (extents = p.server.frameExtents(*box)).has_value(); }));
    // xfwm4 knows no border without a title: it frames every decorated window with one.
    if (GetParam().manager != WindowManager::Xfwm4) {
        EXPECT_EQ((*extents)[2], (*extents)[3]) << "no title bar: the frame is as deep at the top as at the bottom";
    }
}

TEST_P(UnderAWindowManager, StartedOnATestTheFirstPictureIsThatTestsOnACleanDisplay)
{
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start({"--test", "dots"}));
    EXPECT_TRUE(p.picturedWithThePanel(testing::expectedDotGrid(W, H, 2, raster::White)));
}

// At a scale factor that does not divide the screen's size, the display still covers every
// pixel: the window manager is not asked for sizes in steps of the scale.
TEST_P(UnderAWindowManager, AtAScaleThatDoesNotDivideTheScreenTheDisplayCoversItsLastColumnAndRow)
{
    for (const auto &[scale, panelWidth] : {std::pair{"2", 690}, std::pair{"1.5", 518}}) {
        SCOPED_TRACE(std::string("scale ") + scale);
        ManagedProgram p(GetParam(), 1023, 767);
        p.environment["QT_SCALE_FACTOR"] = scale;
        p.panelWidth = panelWidth;
        ASSERT_TRUE(p.start());
        // Its size hints ask for no steps (ICCCM's resize increment and base size, flags 64 and
        // 256), which window managers that honour them would round the screen's size down to.
        const std::vector<unsigned long> hints = p.server.windowProperty(*p.display, "WM_NORMAL_HINTS");
        ASSERT_FALSE(hints.empty());
        EXPECT_EQ(hints[0] & (64 | 256), 0u) << "increment " << hints.at(9) << "x" << hints.at(10);
        // Also once the window manager has had it out of the state, where the size hints hold.
        p.server.requestLeavingFullScreen(*p.display);
        EXPECT_TRUE(waitUntil([&] {
            const auto display = p.server.geometry(*p.display);
            const std::vector<std::string> states = p.server.atomNames(*p.display, "_NET_WM_STATE");
            return display && display->width == 1023 && display->height == 767 &&
                   std::count(states.begin(), states.end(), "_NET_WM_STATE_FULLSCREEN") == 1;
        })) << "the display "
            << state(p.server, *p.display);
        p.server.pressKey(0, "Escape");
        EXPECT_TRUE(p.drew(testing::expectedColourBars(1023, 767, true, true, true, testing::StartingBarOrder), false));
    }
}

TEST_P(UnderAWindowManager, AClickOnTheHeldBackDisplayKeepsThePanelAboveWithTheFocus)
{
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start());
    const unsigned long before = p.lastInputTime(*p.display);
    p.server.click(40, H - 40);
    // The panel had the focus before the click; it counts once the program has taken the click.
    ASSERT_TRUE(waitUntil([&] { return p.lastInputTime(*p.display) != before; })) << "the display took no click";
    EXPECT_TRUE(waitUntil([&] {
        return p.stackingPlace(*p.panel) > p.stackingPlace(*p.display) && p.server.isActive(*p.panel) &&
               p.server.hasFocus(*p.panel);
    })) << "the panel is not above the display with the focus";
    // Under mutter the picture is read from the display's own pixels.
    EXPECT_TRUE(p.typed(*p.panel, "5")) << "the panel took no key";
    EXPECT_TRUE(p.drew(testing::expectedWhiteBalance(W, H, 1), true)) << "the key did not reach the panel";
}

TEST_P(UnderAWindowManager, AltF4OnThePanelEndsTheProgram)
{
    if (GetParam().manager == WindowManager::Mutter)
        GTEST_SKIP() << PlainMutterKeys;
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start());
    // KWin now and then lets the first Alt+F4 after a start pass unanswered (1 whole run in
    // about ten, with the sanitizers); a user presses it again.
    std::optional<int> status;
    for (int attempt = 0; attempt < 3 && !status; ++attempt) {
        p.server.holdKey("Alt_L", true);
        p.server.pressKey(0, "F4");
        p.server.holdKey("Alt_L", false);
        status = p.program->waitForExit(10s);
    }
    EXPECT_EQ(status, std::optional<int>(0));
}

TEST_P(UnderAWindowManager, TheHelpWindowStaysAboveTheDisplayInsideTheScreen)
{
    ManagedProgram p(GetParam(), 640, 480);
    ASSERT_TRUE(p.start());
    p.server.pressKey(0, "F1");
    std::optional<unsigned long> help;
    ASSERT_TRUE(waitUntil([&] {
        return (help = p.server.findClientWindow("Rastly Help")) && p.server.isViewable(*help);
    })) << "no help window";
    // Inside the screen, frame and all.
    std::optional<XvfbServer::WindowInfo> placed;
    ASSERT_TRUE(waitUntil([&] {
        const auto frame = placed = p.outerFrame(*help);
        return frame && frame->x >= 0 && frame->y >= 0 && frame->x + frame->width <= 640 &&
               frame->y + frame->height <= 480;
    })) << "the help window runs off the screen";
    // Turning to the panel (a click on the display round it, then its task bar entry) leaves the
    // help window above the display.
    p.server.click(placed->x > 10 ? 5 : 635, 240);
    p.server.activate(*p.panel);
    ASSERT_TRUE(waitUntil([&] { return p.server.isActive(*p.panel); })) << "the panel did not come forward";
    // KWin restacks the windows a moment after the panel's activation, and lists them again.
    EXPECT_TRUE(waitUntil([&] { return p.stackingPlace(*help) > p.stackingPlace(*p.display); }))
        << "the help window went behind the display";
}

// The help opened from the pattern gives the keyboard back to the pattern when it closes, however
// it is closed: the display's keys work at once.
TEST_P(UnderAWindowManager, TheHelpOpenedFromThePatternGivesTheKeyboardBackToTheDisplayWhenItCloses)
{
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start());
    p.server.pressKey(0, "Escape");
    ASSERT_TRUE(p.picturedWhole(startingBars())) << "Esc did not hide the panel";
    const struct {
        const char *how;
        std::function<void(unsigned long help)> close;
        const char *digit;
        testing::ExpectedPicture then;
    } closings[] = {
        {"Esc", [&](unsigned long) { p.server.pressKey(0, "Escape"); }, "5", testing::expectedWhiteBalance(W, H, 1)},
        {"Ctrl+W",
         [&](unsigned long) {
             p.server.holdKey("Control_L", true);
             p.server.pressKey(0, "w");
             p.server.holdKey("Control_L", false);
         },
         "2", testing::expectedDotGrid(W, H, 2, raster::White)},
        {"the close button", [&](unsigned long help) { p.server.closeWindow(help); }, "8", startingBars()},
    };
    for (const auto &c : closings) {
        ASSERT_TRUE(waitUntil([&] { return p.server.hasFocus(*p.display); })) << c.how << ": the display has no focus";
        p.server.pressKey(0, "F1");
        std::optional<unsigned long> help;
        ASSERT_TRUE(waitUntil([&] {
            return (help = p.server.findClientWindow("Rastly Help")) && p.server.isViewable(*help);
        })) << "no help window before "
            << c.how;
        ASSERT_TRUE(waitUntil([&] { return p.server.hasFocus(*help); })) << c.how << ": the help has no focus";
        c.close(*help);
        EXPECT_TRUE(waitUntil([&] { return !p.server.isViewable(*help); })) << c.how << " did not close the help";
        EXPECT_TRUE(waitUntil([&] { return p.server.hasFocus(*p.display); }))
            << "after " << c.how << " the focus is on " << state(p.server, *p.display);
        p.server.pressKey(0, c.digit);
        EXPECT_TRUE(p.drew(c.then, false)) << "after " << c.how << " the key " << c.digit << " did nothing";
    }
}

// The unattended demonstration's display takes the keyboard as it shows: a key alone (Shift)
// ends it, with no click first.
TEST_P(UnderAWindowManager, TheDemonstrationTakesTheKeyboardAndAKeyEndsIt)
{
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.server.isRunning());
    ASSERT_TRUE(p.server.startWindowManager(GetParam().manager, GetParam().dock));
    ProgramProcess program(p.server, {.arguments = {"/auto"}, .runtimeDirectory = p.runtime});
    std::optional<unsigned long> display;
    ASSERT_TRUE(waitUntil([&] {
        display = p.server.findClientWindow(AppTitle, W);
        return display && p.server.isViewable(*display) && p.server.cursorIsBlank();
    })) << "no demonstration";
    EXPECT_TRUE(waitUntil([&] { return p.server.hasFocus(*display); })) << "the display " << state(p.server, *display);
    p.server.pressKey(0, "Shift_L");
    EXPECT_EQ(program.waitForExit(3s), std::optional<int>(0)) << "Shift did not end the demonstration";
}

// A second copy started while the window manager is still taking the program to its icon
// brings it back all the same, once the window manager is done.
TEST_P(UnderAWindowManager, ASecondCopyStartedAsTheProgramGoesToItsIconBringsItBack)
{
    ManagedProgram p(GetParam());
    ASSERT_TRUE(p.start());
    for (int round = 0; round < 5; ++round) {
        p.server.pressKey(0, "Escape");
        ASSERT_TRUE(p.picturedWhole(startingBars())) << "Esc did not hide the panel";
        ASSERT_TRUE(waitUntil([&] { return p.server.hasFocus(*p.display); })) << "the display has no focus";
        p.server.pressKey(0, "Escape");
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 15));
        ProgramProcess second(p.server, {.runtimeDirectory = p.runtime});
        ASSERT_EQ(second.waitForExit(10s), std::optional<int>(0)) << "the second copy";
        EXPECT_TRUE(waitUntil([&] {
            const auto display = p.server.geometry(*p.display);
            return p.server.isViewable(*p.display) && p.server.isViewable(*p.panel) && !p.server.isIconic(*p.display) &&
                   display && display->width == W && display->height == H;
        })) << "round "
            << round << ": the panel " << state(p.server, *p.panel) << ", the display " << state(p.server, *p.display);
        ASSERT_TRUE(p.picturedWithThePanel(startingBars())) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, UnderAWindowManager, ::testing::ValuesIn(Desktops),
                         [](const auto &info) { return nameOf(info.param); });

} // namespace
} // namespace rastly::e2e
