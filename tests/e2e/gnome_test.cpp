// The program as a native Wayland client of GNOME Shell (headless): the display full-screen
// with the panel above it and the pattern exact round it, every way back from the display's
// icon bringing both, a call for attention on the display's entry where GNOME refuses to bring
// it back, and the output's own pixels at 200 %.
#include "gnome_session.h"
#include "desktop_expectation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

constexpr int W = 1024, H = 768;
constexpr unsigned Escape = 0xff1b, F1 = 0xffbe;
// GNOME Shell composites a soft shadow round the panel's frame.
constexpr int Shadow = 80;

struct Windows {
    std::optional<GnomeSession::Window> display, panel, help;
    std::vector<GnomeSession::Window> all;
};

Windows windowsOf(const GnomeSession &session)
{
    Windows found;
    found.all = session.windows();
    for (const GnomeSession::Window &w : found.all) {
        if (!w.transient && !found.display)
            found.display = w;
        else if (w.transient && w.title == "\u00B7 Rastly \u00B7")
            found.panel = w;
        else if (w.transient)
            found.help = w;
    }
    return found;
}

class OnGnome : public ::testing::Test {
protected:
    explicit OnGnome(int width = W, int height = H) : width(width), height(height), session(width, height) {}

    void SetUp() override { ASSERT_TRUE(session.isRunning()) << "GNOME Shell did not start: " << session.failure(); }

    // Started from the shell's launcher, as a user starts it on GNOME. GNOME gives the focus to
    // the display or to the panel, depending on which comes first; keys reach the panel either way.
    ::testing::AssertionResult start()
    {
        if (!session.startProgram(GnomeSession::Launch::FromTheShell, {}, client))
            return ::testing::AssertionFailure() << "the program did not start";
        if (::testing::AssertionResult up = panelUpOverTheDisplay(Focus::Anywhere); !up)
            return up;
        // The first picture is drawn, and keys are taken, once it is on the screen.
        return shows(startingBars());
    }

    // The display full-screen on the whole monitor, the panel its dialog, shown above it with
    // the focus (or without it, where GNOME grants it for no input: keys typed at the display
    // go on to the panel).
    enum class Focus { OnThePanel, Anywhere };
    ::testing::AssertionResult panelUpOverTheDisplay(Focus focus = Focus::OnThePanel)
    {
        const bool focused = focus == Focus::OnThePanel;
        Windows w;
        if (waitUntil([&] {
                w = windowsOf(session);
                return w.display && w.panel && w.display->fullScreen && w.display->shown && !w.display->minimised &&
                       w.display->x == 0 && w.display->y == 0 && w.display->width == width &&
                       w.display->height == height && w.panel->shown && (w.panel->focused || !focused);
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << described(w.all) << "not the display with the panel above it";
    }

    // The screen shows the picture round the panel (and its shadow), or whole.
    ::testing::AssertionResult shows(testing::ExpectedPicture picture, bool roundThePanel = true)
    {
        return roundThePanel ? screenshotShowsRound(
                                   session, picture, [&] { return windowsOf(session).panel; }, 1, Shadow * scale)
                             : screenshotShows(session, picture);
    }

    // Esc hides the panel (typed at the display it goes on to the panel), Esc on the display
    // then minimises the program.
    ::testing::AssertionResult minimised()
    {
        session.pressKey(Escape);
        if (!waitUntil([&] {
                const Windows w = windowsOf(session);
                return w.display && w.display->focused && (!w.panel || !w.panel->shown);
            }))
            return ::testing::AssertionFailure() << "Esc did not hide the panel";
        session.pressKey(Escape);
        if (!waitUntil([&] {
                const Windows w = windowsOf(session);
                return w.display && w.display->minimised && !w.display->shown;
            }))
            return ::testing::AssertionFailure() << "Esc on the display did not minimise it";
        return ::testing::AssertionSuccess();
    }

    testing::ExpectedPicture startingBars() const
    {
        return testing::expectedColourBars(width, height, true, true, true, testing::StartingBarOrder);
    }

    int width, height;
    int scale = 1;
    GnomeSession::Client client = GnomeSession::Client::Wayland;
    GnomeSession session;
};

class OnGnomeThroughXwayland : public OnGnome {
protected:
    OnGnomeThroughXwayland() { client = GnomeSession::Client::X11; }
};

class OnGnomeAt200Percent : public OnGnome {
protected:
    // GNOME offers 200 % only where the logical screen stays at least 800 x 480.
    OnGnomeAt200Percent() : OnGnome(1920, 1080) {}
};

TEST_F(OnGnome, TheDisplayCoversTheMonitorWithThePanelAboveItAndThePatternWhole)
{
    ASSERT_TRUE(start()) << "round the panel";
    const Windows w = windowsOf(session);
    EXPECT_EQ(w.display->appId, "org.rastly.rastly") << "the application id is not the desktop entry's name";
    session.pressKey(Escape);
    EXPECT_TRUE(shows(startingBars(), false)) << "with the panel hidden: nothing of the shell over the pattern";
}

TEST_F(OnGnome, ThePanelComesBackInItsPlaceAboveTheWholePatternAfterEscAndAKeyAndAfterTheHelp)
{
    ASSERT_TRUE(start());
    const Windows first = windowsOf(session);
    // Ten hidings with Esc, each followed by a key on the display that brings the panel back
    // where it was.
    for (int i = 0; i < 10; ++i) {
        session.pressKey(Escape);
        ASSERT_TRUE(waitUntil([&] {
            const Windows w = windowsOf(session);
            return w.display && w.display->focused && (!w.panel || !w.panel->shown);
        })) << "Esc did not hide the panel, time "
            << i + 1;
        session.pressKey('a');
        ASSERT_TRUE(panelUpOverTheDisplay(Focus::Anywhere)) << "after Esc and a key, time " << i + 1;
        const Windows w = windowsOf(session);
        EXPECT_EQ(w.panel->x, first.panel->x) << "time " << i + 1;
        EXPECT_EQ(w.panel->y, first.panel->y) << "time " << i + 1;
    }
    EXPECT_TRUE(shows(startingBars())) << "after Esc and a key";
    // The help above the display; once it has gone, the panel above it again taking keys.
    session.pressKey(F1);
    ASSERT_TRUE(waitUntil([&] {
        const Windows w = windowsOf(session);
        return w.help && w.help->shown && w.help->focused;
    })) << "F1 opened no help with the focus";
    session.pressKey(Escape);
    EXPECT_TRUE(waitUntil([&] {
        const Windows w = windowsOf(session);
        return !w.help || !w.help->shown;
    })) << "Esc did not close the help";
    EXPECT_TRUE(panelUpOverTheDisplay(Focus::Anywhere)) << "after the help";
    // A key reaches the program only once one of its windows holds the focus again: the shell
    // may leave it with none for a moment as the help goes.
    ASSERT_TRUE(waitUntil([&] {
        const Windows w = windowsOf(session);
        return (w.display && w.display->focused) || (w.panel && w.panel->focused);
    })) << "no window of the program has the focus after the help";
    session.pressKey('5');
    EXPECT_TRUE(shows(testing::expectedWhiteBalance(width, height, 1))) << "the key did not reach the panel";
}

// GNOME Shell copies a buffer as it takes it and lets it go at once: every picture is drawn
// into the display's one buffer of its own, the program's one frame, and Qt has none of the
// monitor's size.
TEST_F(OnGnome, PatternAfterPatternIsDrawnIntoTheDisplaysOneBuffer)
{
    ASSERT_TRUE(start());
    const std::pair<char, testing::ExpectedPicture> steps[] = {
        {'2', testing::expectedDotGrid(W, H, 2, raster::White)},
        {'6', testing::expectedGrating(W, H, false, false)},
        {'7', testing::expectedTypeField(W, H, false)},
        {'5', testing::expectedWhiteBalance(W, H, 1)},
    };
    for (const auto &[key, picture] : steps) {
        session.pressKey(key);
        EXPECT_TRUE(shows(picture)) << "after the key " << key;
    }
    const long frame = (long(W) * H * 4 + 4095) / 4096 * 4096; // in whole pages
    EXPECT_EQ(sharedMappings(session.programPid(), "rastly-display"), std::vector<long>{frame});
    for (const long size : sharedMappings(session.programPid(), "wayland-shm"))
        EXPECT_LT(size, frame) << "a buffer of Qt's of the monitor's size";
}

TEST_F(OnGnome, ThePanelsTitleBarButtonsNeitherGrowItNorLeaveTheUserWithoutIt)
{
    ASSERT_TRUE(start());
    const Windows before = windowsOf(session);
    // The panel keeps its size: nothing of the shell comes over the pattern.
    session.ask(GnomeSession::Request::Maximise, "\u00B7 Rastly \u00B7");
    EXPECT_TRUE(shows(startingBars())) << "after the request to maximise the panel";
    const Windows after = windowsOf(session);
    ASSERT_TRUE(after.panel);
    EXPECT_EQ(after.panel->width, before.panel->width);
    EXPECT_EQ(after.panel->height, before.panel->height);
    // Minimised, the panel comes back above the display with a key typed at the pattern.
    session.ask(GnomeSession::Request::Minimise, "\u00B7 Rastly \u00B7");
    // A key reaches the display once the shell has given it the focus the panel had.
    ASSERT_TRUE(waitUntil([&] {
        const Windows w = windowsOf(session);
        return (!w.panel || !w.panel->shown) && w.display && w.display->focused;
    })) << "the panel did not go, leaving the focus on the display";
    session.pressKey('a');
    EXPECT_TRUE(panelUpOverTheDisplay(Focus::Anywhere)) << "a key did not bring the panel back";
    EXPECT_TRUE(shows(startingBars()));
}

TEST_F(OnGnome, ALaunchFromTheShellBringsTheMinimisedProgramBack)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(minimised());
    EXPECT_EQ(session.runAnotherCopy(GnomeSession::Launch::FromTheShell), std::optional<int>(0));
    EXPECT_TRUE(panelUpOverTheDisplay(Focus::Anywhere));
    EXPECT_TRUE(shows(startingBars()));
    session.pressKey('5');
    EXPECT_TRUE(shows(testing::expectedWhiteBalance(width, height, 1))) << "the key did not reach the panel";
}

TEST_F(OnGnome, TheSwitcherBringsTheDisplayBackWithThePanelTakingKeys)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(minimised());
    session.activateTheDisplay();
    EXPECT_TRUE(panelUpOverTheDisplay(Focus::Anywhere));
    session.pressKey('5');
    EXPECT_TRUE(shows(testing::expectedWhiteBalance(width, height, 1))) << "the key did not reach the panel";
}

TEST_F(OnGnome, ACopyStartedWithoutATokenAsksForAttentionOnTheDisplaysEntry)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(minimised());
    EXPECT_EQ(session.runAnotherCopy(GnomeSession::Launch::WithoutAToken), std::optional<int>(0));
    EXPECT_TRUE(waitUntil([&] {
        const Windows w = windowsOf(session);
        return w.display && w.display->attention;
    })) << "no call for attention";
}

TEST_F(OnGnome, AClickOnThePatternBesideTheHelpBringsThePanelWithoutACallForAttention)
{
    ASSERT_TRUE(start());
    session.pressKey(F1);
    ASSERT_TRUE(waitUntil([&] { return windowsOf(session).help.has_value(); })) << "F1 opened no help";
    session.click(width - 10, height - 10);
    EXPECT_TRUE(panelUpOverTheDisplay(Focus::Anywhere));
    // GNOME answers a call for attention with a banner over the pattern.
    std::string calling;
    EXPECT_FALSE(waitUntil(
        [&] {
            for (const GnomeSession::Window &window : session.windows())
                if (window.attention)
                    calling = window.title + (window.transient ? " (dialog)" : "");
            return !calling.empty();
        },
        3s))
        << "\"" << calling << "\" called for attention";
}

TEST_F(OnGnomeThroughXwayland, TheDisplayIsFullScreenUnderThePanelTakesKeysAndComesBackFromItsIcon)
{
    ASSERT_TRUE(start()) << "round the panel";
    session.pressKey('5');
    EXPECT_TRUE(shows(testing::expectedWhiteBalance(width, height, 1))) << "the key did not reach the panel";
    ASSERT_TRUE(minimised());
    EXPECT_EQ(session.runAnotherCopy(GnomeSession::Launch::FromTheShell), std::optional<int>(0));
    EXPECT_TRUE(panelUpOverTheDisplay(Focus::Anywhere)) << "a second copy did not bring the program back";
    EXPECT_TRUE(shows(testing::expectedWhiteBalance(width, height, 1))) << "after the restore";
}

TEST_F(OnGnomeAt200Percent, ThePatternHasTheOutputsOwnPixels)
{
    ASSERT_TRUE(session.setScale(2));
    scale = 2;
    // The pattern exact round the panel, and no notice of a resized picture: the panel is the
    // only dialog.
    ASSERT_TRUE(start());
    const Windows w = windowsOf(session);
    EXPECT_EQ(std::count_if(w.all.begin(), w.all.end(), [](const auto &window) { return window.transient; }), 1);
}

} // namespace
} // namespace rastly::e2e
