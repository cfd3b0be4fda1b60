/*
 * Drives the drawing routines with a fake display and a fake panel in place of real windows. A
 * test sets the panel's checks or the shared settings, calls a routine, and then looks at the fake
 * surface, the areas presented or the log of pointer changes. Expected bars come from
 * renderColorBars on a separate surface, so what is tested is the work around the drawing: reading
 * the inputs, the hourglass, clearing, presenting and restoring the state.
 */
#include "patterns/color_bars.h"
#include "patterns/test_routines.h"
#include "support/fake_windows.h"
#include "support/surface_picture.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace rastly::patterns {
namespace {

using platform::Pointer;
using platform::rgb;
using rastly::testing::FakeDisplay;
using rastly::testing::FakePanel;
using rastly::testing::pictureOf;

struct Routines : ::testing::Test {
    // Panel and display write to one log, so the order of calls across the two can be checked as a
    // single list.
    Routines() { panel.log = &display.log; }

    SharedSettings settings;
    FakeDisplay display;
    FakePanel panel;
    // Declared after the three objects it is given, since members are built in order of
    // declaration.
    TestRoutines routines{settings, display, panel};
};

TEST_F(Routines, CurrentTestColorHasSevenResults)
{
    // Eight combinations give seven colours because no check at all counts as white, the same as
    // all three.
    const struct {
        std::array<int, 3> checks;
        platform::Colour colour;
    } cases[] = {
        {{0, 0, 0}, rgb(255, 255, 255)}, {{1, 0, 0}, rgb(255, 0, 0)},     {{0, 1, 0}, rgb(0, 255, 0)},
        {{0, 0, 1}, rgb(0, 0, 255)},     {{1, 1, 0}, rgb(255, 255, 0)},   {{1, 0, 1}, rgb(255, 0, 255)},
        {{0, 1, 1}, rgb(0, 255, 255)},   {{1, 1, 1}, rgb(255, 255, 255)},
    };
    for (const auto &c : cases) {
        panel.check1 = c.checks;
        EXPECT_EQ(routines.CurrentTestColor(), c.colour) << c.checks[0] << c.checks[1] << c.checks[2];
    }
}

TEST_F(Routines, DrawColorBarsRunsInsideTheFrame)
{
    // An event already waiting is delivered by the frame's message pass, while Busy is set and
    // both pointers show the hourglass.
    bool delivered = false;
    // A zero timer fires only when events are processed, and the test runs no event loop itself,
    // so delivery shows that the routine does.
    QTimer::singleShot(0, [&] {
        delivered = true;
        EXPECT_TRUE(settings.Busy);
        EXPECT_EQ(panel.pointer, Pointer::Hourglass);
        EXPECT_EQ(display.pointer, Pointer::Hourglass);
    });
    // A foreground other than the default shows whether the state is put back as it was, not just
    // reset.
    display.surface().state().foreground = rgb(1, 2, 3);
    const platform::DrawingState before = display.surface().state();

    routines.DrawColorBars();

    EXPECT_TRUE(delivered);
    EXPECT_FALSE(settings.Busy);
    EXPECT_EQ(display.log, (std::vector<std::string>{"panel hourglass", "display hourglass",
                                                     "display default", "panel default"}));
    EXPECT_EQ(display.surface().state(), before);
    ASSERT_FALSE(display.presented.empty());
    EXPECT_EQ(display.presented.back(), display.surface().bounds());

    platform::Surface expected(640, 480);
    renderColorBars(expected, {true, true, true, settings.BarColorOrder});
    EXPECT_EQ(pictureOf(display.surface()), pictureOf(expected));
}

TEST_F(Routines, DrawColorBarsReadsThePanelAndTheOrder)
{
    panel.check1 = {0, 1, 0};
    ShiftBarColors(settings.BarColorOrder);
    routines.DrawColorBars();
    platform::Surface expected(640, 480);
    renderColorBars(expected, {false, true, false, settings.BarColorOrder});
    EXPECT_EQ(pictureOf(display.surface()), pictureOf(expected));
}

TEST_F(Routines, DrawCurrentTestHidesTheCrosshairAndClearsByTheCatalogue)
{
    const struct {
        int test;
        bool crosshairVisible;
        int check2;
        bool crosshairAfter;
        bool cleared;
    } cases[] = {
        {2, false, 0, false, true},  {4, false, 0, false, true}, {6, false, 0, false, true},
        {1, false, 0, false, false}, {5, false, 0, false, false}, {7, false, 0, false, false},
        {9, false, 0, false, false}, {3, false, 0, false, true},
        {3, true, 1, true, false},   // the crosshair is showing: no clear, no grid
        {3, true, 0, false, true},   // Active cleared: hidden, then cleared
        {2, true, 1, false, true},   // leaving test 3 hides it
        {0, false, 0, false, false}, {10, false, 0, false, false},
    };
    for (const auto &c : cases) {
        settings.CurrentTest = c.test;
        display.crosshairVisible = c.crosshairVisible;
        panel.check2 = c.check2;
        display.surface().filledBox({0, 0}, {639, 479}, rgb(1, 2, 3));
        // Takes the area changed by the fill, so that the last check sees only what the routine
        // painted and did not present.
        display.surface().takeChangedRect();

        routines.DrawCurrentTest();

        EXPECT_EQ(display.crosshairVisible, c.crosshairAfter) << "test " << c.test;
        EXPECT_EQ(display.surface().pixel(320, 240), c.cleared ? rgb(0, 0, 0) : rgb(1, 2, 3)) << "test " << c.test;
        EXPECT_TRUE(display.surface().takeChangedRect().isEmpty()) << "everything drawn was presented";
    }
}

TEST_F(Routines, DrawCurrentTestOfTheBarsDrawsThemWithoutClearing)
{
    settings.CurrentTest = 8;
    routines.DrawCurrentTest();
    // Magenta in both opposite corners shows that the bars reach the last column, 639, and the
    // last row, 479.
    EXPECT_EQ(display.surface().pixel(0, 0), rgb(255, 0, 255));
    EXPECT_EQ(display.surface().pixel(639, 479), rgb(255, 0, 255));
    EXPECT_EQ(display.surface().pixel(50, 0), rgb(0, 0, 0));
}

} // namespace
} // namespace rastly::patterns
