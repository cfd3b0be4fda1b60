// The program as a native Wayland client of KWin (virtual backend): the display full-screen
// with the panel above it, active, titled apart from the display, and the pattern exact round
// it; a second copy and the task manager bringing both back from the display's icon; the
// output's own pixels at 200 %.
#include "kwin_session.h"
#include "desktop_expectation.h"

#include <gtest/gtest.h>

namespace rastly::e2e {
namespace {

constexpr unsigned Escape = 0xff1b, Tab = 0xff09;

struct Windows {
    std::optional<KWinSession::Window> display, panel;
    std::vector<KWinSession::Window> all;
};

Windows windowsOf(const KWinSession &session)
{
    Windows found;
    found.all = session.windows();
    for (const KWinSession::Window &w : found.all)
        (w.transient ? found.panel : found.display) = w;
    return found;
}

class OnKWin : public ::testing::Test {
protected:
    explicit OnKWin(int width = 1024, int height = 768, int scale = 1,
                    KWinSession::Client client = KWinSession::Client::Wayland)
        : width(width), height(height), scale(scale), client(client),
          session(width, height, scale,
                  client == KWinSession::Client::X11 ? KWinSession::X11::WithXwayland : KWinSession::X11::Without)
    {}

    void SetUp() override { ASSERT_TRUE(session.isRunning()) << "KWin did not start: " << session.failure(); }

    ::testing::AssertionResult start()
    {
        if (!session.startProgram({}, client))
            return ::testing::AssertionFailure() << "the program did not start";
        if (::testing::AssertionResult up = panelUpOverTheDisplay(); !up)
            return up;
        return shows(startingBars());
    }

    // The display full-screen on the whole output, not minimised, the panel its dialog above
    // it with the focus, titled apart from the display, and no call for attention. (KWin names
    // the desktop entry of Wayland clients only.)
    ::testing::AssertionResult panelUpOverTheDisplay()
    {
        Windows w;
        if (waitUntil([&] {
                w = windowsOf(session);
                return w.all.size() == 2 && w.display && w.panel && w.display->fullScreen && !w.display->minimised &&
                       w.display->x == 0 && w.display->y == 0 && w.display->width * scale == width &&
                       w.display->height * scale == height && w.all.back().transient && w.panel->focused &&
                       !w.display->attention && w.panel->title == "\u00B7 Rastly \u00B7 Control Panel" &&
                       w.display->title == "\u00B7 Rastly \u00B7" &&
                       (w.display->appId == "org.rastly.rastly" || client == KWinSession::Client::X11);
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << described(w.all) << "not the display with the panel above it";
    }

    // The screen shows the picture round the panel, or whole.
    ::testing::AssertionResult shows(const testing::ExpectedPicture &picture, bool roundThePanel = true)
    {
        return roundThePanel ? screenshotShowsRound(
                                   session, picture, [&] { return windowsOf(session).panel; }, scale)
                             : screenshotShows(session, picture);
    }

    // Esc hides the panel, Esc on the display then minimises the program.
    ::testing::AssertionResult minimised()
    {
        session.pressKey(Escape);
        if (!waitUntil([&] {
                const Windows w = windowsOf(session);
                return w.all.size() == 1 && w.display && w.display->focused;
            }))
            return ::testing::AssertionFailure() << "Esc did not hide the panel";
        if (::testing::AssertionResult whole = shows(startingBars(), false); !whole)
            return whole << " with the panel hidden";
        session.pressKey(Escape);
        if (!waitUntil([&] {
                const Windows w = windowsOf(session);
                return w.display && w.display->minimised;
            }))
            return ::testing::AssertionFailure() << "Esc on the display did not minimise it";
        return ::testing::AssertionSuccess();
    }

    // After Esc and Esc, a second copy brings back the display with the panel above it, and
    // the test chosen then is drawn where the user sees it.
    ::testing::AssertionResult broughtBackByASecondCopyTakingKeys()
    {
        if (::testing::AssertionResult down = minimised(); !down)
            return down;
        if (session.runAnotherCopy() != std::optional<int>(0))
            return ::testing::AssertionFailure() << "the second copy failed";
        if (::testing::AssertionResult up = panelUpOverTheDisplay(); !up)
            return up << " after the second copy";
        if (::testing::AssertionResult bars = shows(startingBars()); !bars)
            return bars << " after the second copy";
        session.pressKey('5');
        return shows(testing::expectedWhiteBalance(width, height, 1)) << " after 5";
    }

    testing::ExpectedPicture startingBars() const
    {
        return testing::expectedColourBars(width, height, true, true, true, testing::StartingBarOrder);
    }

    int width, height, scale;
    KWinSession::Client client;
    KWinSession session;
};

class OnKWinAt200Percent : public OnKWin {
protected:
    OnKWinAt200Percent() : OnKWin(1920, 1080, 2) {}
};

// As an X11 client of KWin's Xwayland, with a dock that reserves the bottom edge.
class OnKWinThroughXwayland : public OnKWin {
protected:
    OnKWinThroughXwayland() : OnKWin(1024, 768, 1, KWinSession::Client::X11) {}
};

TEST_F(OnKWin, TheDisplayCoversTheOutputWithThePanelAboveItActiveAndTitledApart)
{
    ASSERT_TRUE(start());
    // A key typed now reaches the panel: test 5, white balance, round the panel.
    session.pressKey('5');
    EXPECT_TRUE(shows(testing::expectedWhiteBalance(width, height, 1)));
}

TEST_F(OnKWin, ASecondCopyBringsTheMinimisedDisplayBackWithThePanelTakingKeys)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(broughtBackByASecondCopyTakingKeys());
    // A key typed while the pattern is still being drawn is not taken: Esc again then.
    for (int attempt = 0; attempt < 3 && windowsOf(session).panel; ++attempt) {
        session.pressKey(Escape);
        waitUntil([&] { return !windowsOf(session).panel; }, std::chrono::seconds(2));
    }
    EXPECT_TRUE(shows(testing::expectedWhiteBalance(width, height, 1), false)) << "after Esc on the panel";
}

TEST_F(OnKWin, TheTaskManagerAndAltTabBringTheMinimisedDisplayBackWithThePanel)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(minimised());
    session.activateTheDisplay();
    ASSERT_TRUE(panelUpOverTheDisplay()) << "after the activation";
    EXPECT_TRUE(shows(startingBars()));
    ASSERT_TRUE(minimised());
    session.pressKey(Tab, true);
    ASSERT_TRUE(panelUpOverTheDisplay()) << "after Alt+Tab";
    EXPECT_TRUE(shows(startingBars()));
}

TEST_F(OnKWinAt200Percent, ThePatternHasTheOutputsOwnPixels)
{
    ASSERT_TRUE(start());
    session.pressKey(Escape);
    EXPECT_TRUE(shows(startingBars(), false));
}

TEST_F(OnKWinThroughXwayland, TheDisplayStaysFullScreenOverTheDockThroughEscEscAndASecondCopy)
{
    ASSERT_TRUE(session.startDockAtTheBottom()) << "no dock";
    ASSERT_TRUE(start());
    // The whole pattern each time, the dock's rows too.
    EXPECT_TRUE(broughtBackByASecondCopyTakingKeys());
}

} // namespace
} // namespace rastly::e2e
