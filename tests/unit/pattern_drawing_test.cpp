/*
 * Draws the tests through PatternDrawing on a fake display and a fake panel, and checks the pixels
 * together with everything around them: the clear, the crosshair, the pointers, the busy flag and
 * the rectangles presented. drawPattern draws the chosen pattern, while drawCurrentTest also sees
 * to the crosshair, the marked tile and the clear. Drawing lets waiting events through, so a test
 * queues a zero timer before the call to look at the state, or change the choice, in the middle of
 * it. The surface records what has changed until takeChangedRect empties that record: tests empty
 * it before a call and expect it empty afterwards.
 */
#include "patterns/renderers/bars.h"
#include "patterns/renderers/type.h"
#include "patterns/renderers/grating.h"
#include "patterns/drawing_frame.h"
#include "patterns/pattern_description.h"
#include "patterns/pattern_drawing.h"
#include "support/fake_windows.h"
#include "support/pattern_oracle.h"
#include "support/surface_picture.h"

#include <QCoreApplication>
#include <QTimer>

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace rastly::patterns {
namespace {

using desktop::Pointer;
using raster::rgb;
using rastly::testing::FakeDisplay;
using rastly::testing::FakePanel;
using rastly::testing::pictureOf;
using namespace rastly::testing;

// Both fakes write to the display's log, so the order of pointer changes across the two windows
// can be checked in one list.
struct Routines : ::testing::Test {
    Routines() { panel.log = &display.log; }

    // Shows the test with the check boxes of every test and the mode check box set so.
    void show(int test, std::array<bool, 3> checks, bool mode = false)
    {
        // The number must belong to a test, as the result is dereferenced without a check.
        choice.pattern = *patternNumbered(test);
        // The checks go to every pattern's options, not just those of the test shown, so nothing
        // set by an earlier call lingers when a case loop reuses the choice. A pattern with fewer
        // options has null bindings, which are skipped.
        for (const Pattern pattern : AllPatterns) {
            const OptionBindings bindings = describe(pattern).bindOptions(choice);
            for (std::size_t i = 0; i < 3; ++i)
                if (bindings.checks[i])
                    *bindings.checks[i] = checks[i];
            if (bindings.mode)
                *bindings.mode = mode;
        }
    }

    // The routines are given the settings and both fakes when constructed, so they are declared
    // last: built after them and destroyed before them. The choice is handed over at each call
    // instead.
    PatternChoice choice;
    SharedSettings settings;
    FakeDisplay display;
    FakePanel panel;
    PatternDrawing routines{settings, display, panel};
};

// Eight combinations give seven colours because no box checked and all three checked both mean
// white.
TEST_F(Routines, CurrentTestColorHasSevenResults)
{
    const struct {
        std::array<int, 3> checks;
        raster::Colour colour;
    } cases[] = {
        {{0, 0, 0}, rgb(255, 255, 255)}, {{1, 0, 0}, rgb(255, 0, 0)},     {{0, 1, 0}, rgb(0, 255, 0)},
        {{0, 0, 1}, rgb(0, 0, 255)},     {{1, 1, 0}, rgb(255, 255, 0)},   {{1, 0, 1}, rgb(255, 0, 255)},
        {{0, 1, 1}, rgb(0, 255, 255)},   {{1, 1, 1}, rgb(255, 255, 255)},
    };
    for (const auto &c : cases) {
        // The table holds 0 and 1 to stay compact; the comparison makes them bool, since narrowing
        // inside braces would not compile.
        const ColourChecks checks{c.checks[0] != 0, c.checks[1] != 0, c.checks[2] != 0};
        EXPECT_EQ(checks.colour(), c.colour) << c.checks[0] << c.checks[1] << c.checks[2];
    }
}

TEST_F(Routines, DrawColorBarsRunsInsideTheFrame)
{
    // An event already waiting is delivered by the frame's message pass, while busy is set and
    // both pointers show the hourglass.
    bool delivered = false;
    // The timer fires at the first event pass after this point. The lambda refers to locals, so it
    // has to run before the test returns.
    QTimer::singleShot(0, [&] {
        delivered = true;
        EXPECT_TRUE(settings.busy);
        EXPECT_EQ(panel.pointer, Pointer::Hourglass);
        EXPECT_EQ(display.pointer, Pointer::Hourglass);
    });
    // A foreground that differs from the default tells restoring the caller's state apart from
    // merely resetting it.
    display.surface().state().foreground = rgb(1, 2, 3);
    const raster::DrawingState before = display.surface().state();

    routines.drawPattern(choice);

    // Without this check, a drawing that let no event through would skip the three expectations in
    // the lambda and still pass.
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(settings.busy);
    // The pointers are nested: the panel's is changed first and restored last.
    EXPECT_EQ(display.log,
              (std::vector<std::string>{"panel hourglass", "display hourglass", "display default", "panel default"}));
    EXPECT_EQ(display.surface().state(), before);
    // Has to stop the test here, as back() on an empty vector is undefined.
    ASSERT_FALSE(display.presented.empty());
    EXPECT_EQ(display.presented.back(), display.surface().bounds());

    // An untouched PatternChoice means the bars: vertical, with black separators, in the starting
    // order.
    EXPECT_EQ(expectedColourBars(640, 480, true, true, true, StartingBarOrder).differences(display.surface()), "");
}

TEST_F(Routines, DrawColorBarsReadsThePanelAndTheOrder)
{
    // For the bars the three checks are vertical, separators and black, so this asks for
    // horizontal bars with white separators, which is the false, true, false expected below.
    show(8, {false, true, false});
    // Shifts the order inside the choice. The expected order is worked out separately from the
    // starting one, so the two ways of shifting are checked against each other.
    shiftBarColors(choice.bars.order);
    routines.drawPattern(choice);
    EXPECT_EQ(expectedColourBars(640, 480, false, true, false, shiftedBarOrder(StartingBarOrder))
                  .differences(display.surface()),
              "");
}

TEST_F(Routines, DrawCurrentTestHidesTheCrosshairAndClearsByTheCatalogue)
{
    // What a pixel that the test's own pattern leaves alone shows afterwards: black when the
    // display was cleared first, the old picture when not; the full-screen tests paint it.
    enum Probe { Cleared, Kept, Painted };
    // Each row gives the state before the call (test, crosshair showing, mode check) and then what
    // must hold after it. Test 3 appears with the mode on and off because there the mode decides
    // between the crosshair and the grid.
    const struct {
        int test;
        bool crosshairVisible;
        int modeCheck;
        bool crosshairAfter;
        Probe probe;
    } cases[] = {
        {2, false, 0, false, Cleared}, {4, false, 0, false, Cleared},
        {6, false, 0, false, Cleared}, {3, false, 0, false, Cleared},
        {1, false, 0, false, Painted}, {5, false, 0, false, Painted},
        {7, false, 0, false, Painted}, {9, false, 0, false, Painted},
        {3, true, 1, true, Kept},     // the crosshair is showing: no clear, no grid
        {3, true, 0, false, Cleared}, // Active cleared: hidden, then cleared and the grid drawn
        {2, true, 1, false, Cleared}, // leaving test 3 hides it
    };
    const raster::Colour old = rgb(1, 2, 3);
    for (const auto &c : cases) {
        show(c.test, {false, false, false}, c.modeCheck != 0);
        // Set directly on the fake, so a case may begin with a crosshair left over from another
        // test, as the last row does.
        display.crosshairVisible = c.crosshairVisible;
        display.surface().filledBox({0, 0}, {639, 479}, old);
        // Drops the record of the fill above; otherwise the check at the end of the loop would
        // count it as drawn but not presented.
        display.surface().takeChangedRect();

        routines.drawCurrentTest(choice);

        EXPECT_EQ(display.crosshairVisible, c.crosshairAfter) << "test " << c.test;
        EXPECT_EQ(panel.markedTile, c.test);
        // The point must fall between the dots, lines and circles of the cleared tests, or it
        // would show the pattern's colour and not the black of the clear.
        const raster::Colour probe = display.surface().pixel(5, 2);
        if (c.probe == Cleared)
            EXPECT_EQ(probe, rgb(0, 0, 0)) << "test " << c.test;
        else if (c.probe == Kept)
            EXPECT_EQ(probe, old) << "test " << c.test;
        else
            EXPECT_NE(probe, old) << "test " << c.test;
        EXPECT_TRUE(display.surface().takeChangedRect().isEmpty()) << "everything drawn was presented";
    }
}

TEST_F(Routines, DrawCurrentTestOfTheBarsDrawsThemWithoutClearing)
{
    routines.drawCurrentTest(choice);
    // The first and last bars of the default picture are both magenta, so the opposite corners
    // match; pixel 50 of the top row is black.
    EXPECT_EQ(display.surface().pixel(0, 0), rgb(255, 0, 255));
    EXPECT_EQ(display.surface().pixel(639, 479), rgb(255, 0, 255));
    EXPECT_EQ(display.surface().pixel(50, 0), rgb(0, 0, 0));
}

} // namespace
} // namespace rastly::patterns

namespace rastly::patterns {
namespace {

using desktop::Pointer;
using raster::rgb;
using rastly::testing::pictureOf;
using namespace rastly::testing;

TEST_F(Routines, EveryRoutineLeavesTheDrawingStateBusyAndPointersAsTheyWere)
{
    // All 18 draws share one fixture, so anything a routine fails to put back also shows in the
    // draws that follow.
    for (int test = 1; test <= 9; ++test) {
        for (const int mode : {0, 1}) {
            show(test, {true, false, true}, mode != 0);
            routines.drawCurrentTest(choice);
            // Nothing in this test sets the drawing state, so "as it was" means equal to a default
            // one.
            EXPECT_EQ(display.surface().state(), raster::DrawingState{}) << "test " << test;
            EXPECT_FALSE(settings.busy) << "test " << test;
            EXPECT_EQ(display.pointer, Pointer::Default);
            EXPECT_EQ(panel.pointer, Pointer::Default);
        }
    }
}

TEST_F(Routines, TheCrosshairFormShowsTheLinesInTheColourAndDrawsNothing)
{
    // Mode on selects the crosshair, and the second and third checks are green and blue, which mix
    // to the cyan expected below.
    show(3, {false, true, true}, true);
    display.surface().filledBox({0, 0}, {639, 479}, rgb(1, 2, 3));
    bool busyDuring = false;
    QTimer::singleShot(0, [&] { busyDuring = settings.busy; });
    routines.drawPattern(choice);
    // Delivers the timer if drawPattern let no event through. Left in the queue, it would later
    // write to busyDuring after the test had returned.
    QCoreApplication::processEvents();
    EXPECT_TRUE(display.crosshairVisible);
    EXPECT_EQ(display.crosshairColour, rgb(0, 255, 255));
    EXPECT_TRUE(display.log.empty()) << "no pointer change";
    EXPECT_FALSE(busyDuring);
    EXPECT_EQ(display.surface().pixel(0, 0), rgb(1, 2, 3));
}

TEST_F(Routines, TheSteppedPatternsLetNoMessageThroughBeforeTheirFirstElement)
{
    // Tests 6 and 7, the grating and the type field, are the ones drawn in steps with event passes
    // between them.
    for (const int test : {6, 7}) {
        show(test, {false, false, false});
        // The timer takes a pixel that is not black as proof of drawing, so the surface has to
        // start black.
        display.surface().clear();
        bool firstElementDrawn = false;
        QTimer::singleShot(0, [&] {
            firstElementDrawn =
                display.surface().pixel(0, 0) != rgb(0, 0, 0) || display.surface().pixel(1, 0) != rgb(0, 0, 0);
        });
        routines.drawPattern(choice);
        // Also fails when no event was let through at all, since the flag then keeps its initial
        // false.
        EXPECT_TRUE(firstElementDrawn) << "test " << test;
    }
}

TEST_F(Routines, ChangingTheGratingWhileItIsDrawnEndsWithTheOtherOneComplete)
{
    // Starts as a horizontal grating of two-pixel lines. The change made while drawing must leave
    // a complete vertical one of the same width, with no horizontal lines between.
    show(6, {false, false, false});
    int passes = 0;
    QTimer::singleShot(0, [&] {
        ++passes;
        choice.grating.vertical = true; // "Horizontal/Vertical" clicked during the first lines
    });
    routines.drawCurrentTest(choice);
    // Shows that the click arrived during the draw; otherwise the picture would not test a change
    // halfway.
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(expectedGrating(640, 480, true, false).differences(display.surface()), "");
    EXPECT_FALSE(settings.busy);
}

TEST_F(Routines, TogglingInvertDuringTheTypeFieldIsCorrectedByInverting)
{
    // One toggle must end inverted. Two cancel out and must end as the plain field, so an
    // inversion applied once too often or too seldom shows.
    for (const int toggles : {1, 2}) {
        show(7, {false, false, false});
        for (int i = 0; i < toggles; ++i)
            QTimer::singleShot(0, [&] { choice.invertType = !choice.invertType; });
        routines.drawCurrentTest(choice);
        EXPECT_EQ(expectedTypeField(640, 480, toggles == 1).differences(display.surface()), "")
            << toggles << " toggles";
        EXPECT_EQ(display.surface().state(), raster::DrawingState{});
    }
}

TEST_F(Routines, ThePowerOffCollapseHidesThePanelAndTheCrosshairAndStartsTheExit)
{
    choice.pattern = Pattern::Lines;
    display.crosshairVisible = true;
    routines.powerOffCollapse(choice);
    EXPECT_TRUE(panel.hidden);
    EXPECT_FALSE(display.crosshairVisible);
    EXPECT_TRUE(display.exitTimerStarted);
    // Unlike the drawing routines, the collapse does not clear the flag when it returns.
    EXPECT_TRUE(settings.busy) << "and it stays set";
    EXPECT_EQ(display.presentedNow, 10 + 1) << "each of the ten rings at once, then the dot";
    // The centre of a 640x480 screen is where the final dot remains; the corner is black.
    EXPECT_EQ(display.surface().pixel(320, 240), rgb(255, 255, 255));
    EXPECT_EQ(display.surface().pixel(0, 0), rgb(0, 0, 0));
    EXPECT_TRUE(display.log.empty()) << "the pointers are not changed";
}

TEST_F(Routines, ThePowerOffCollapseDoesNothingWhileBusy)
{
    // Stands for a drawing already under way: the collapse must return before it touches the
    // panel, the timer or the screen.
    settings.busy = true;
    display.surface().filledBox({0, 0}, {639, 479}, rgb(1, 2, 3));
    routines.powerOffCollapse(choice);
    EXPECT_FALSE(panel.hidden);
    EXPECT_FALSE(display.exitTimerStarted);
    EXPECT_EQ(display.surface().pixel(0, 0), rgb(1, 2, 3));
}

} // namespace
} // namespace rastly::patterns

namespace rastly::patterns {
namespace {

TEST_F(Routines, TheSteppedPatternsPresentWhatGrewAtMostEveryIntervalAndAllAtTheEnd)
{
    for (const int test : {6, 7}) {
        // The second check gives the grating one-pixel lines, and with the first one off they are
        // horizontal, so the bottom row 479 has no line.
        show(test, {false, true, false});
        // The clear is recorded as a change too, so it is discarded along with earlier presents;
        // what is counted below comes from the pattern alone.
        display.surface().clear();
        display.surface().takeChangedRect();
        display.presented.clear();
        QElapsedTimer clock;
        clock.start();
        routines.drawPattern(choice);
        // Dividing this by the interval gives whole intervals, rounded down. A draw lasting 3.5
        // intervals allows 3 + 2 = 5 presents.
        const auto took = std::chrono::nanoseconds(clock.nsecsElapsed());
        ASSERT_FALSE(display.presented.empty()) << "test " << test;
        // Never more often than the interval allows (and the first and last presents).
        EXPECT_LE(display.presented.size(), std::size_t(took / PresentInterval) + 2) << "test " << test;
        // The picture grows down the screen, and all of it is shown by the end: the grating's
        // last line is at row 478, the type field's last tiles reach the bottom.
        raster::Rect all = display.presented.front();
        // Starts at 1 because each present is compared with the one before; the first already
        // seeds the union.
        for (std::size_t i = 1; i < display.presented.size(); ++i) {
            EXPECT_GE(display.presented[i].top, display.presented[i - 1].top) << "test " << test << ", present " << i;
            all = all.united(display.presented[i]);
        }
        EXPECT_EQ(all, (raster::Rect{0, 0, 639, test == 6 ? 478 : 479})) << "test " << test;
        EXPECT_TRUE(display.surface().takeChangedRect().isEmpty()) << "test " << test << ": drawn but not shown";
    }
}

// The clear before a grating is sent as the lines reach it, each row or column once, not whole
// with the first line and again under the lines; every pixel is still shown by the end.
TEST(GratingPresents, SendTheClearedScreenOnceAsTheLinesSweepOverIt)
{
    for (const bool vertical : {false, true}) {
        // Uses a display of its own, larger than the fixture's, so that the sweep lasts long
        // enough for several presents.
        FakeDisplay display(3840, 2160);
        FakePanel panel;
        std::vector<std::string> log;
        panel.log = &log;
        SharedSettings settings;
        PatternDrawing routines{settings, display, panel};
        PatternChoice choice;
        choice.pattern = Pattern::Grating;
        choice.grating.vertical = vertical;
        choice.grating.onePixel = true;
        display.surface().takeChangedRect();
        // drawCurrentTest and not drawPattern, because the clear before the lines is part of what
        // is measured.
        routines.drawCurrentTest(choice);
        ASSERT_GT(display.presented.size(), 2u) << "vertical " << vertical << ": too quick to show a sweep";
        // Adds up the area of all presents. One full screen is 3840 * 2160 = 8,294,400 pixels, and
        // ten presents would allow 38,400 more; sending the whole clear first and then the lines
        // over it would come to about twice the screen.
        std::int64_t sent = 0;
        raster::Rect all;
        for (const raster::Rect &r : display.presented) {
            sent += std::int64_t(r.width()) * r.height();
            all = all.united(r);
        }
        // Reaches the last row even for horizontal lines, because the cleared rows between and
        // after the lines have to be sent as well.
        EXPECT_EQ(all, (raster::Rect{0, 0, 3839, 2159})) << "vertical " << vertical;
        // A line's width of overlap at each present at most.
        EXPECT_LE(sent, 3840 * 2160 + std::int64_t(display.presented.size()) * 3840) << "vertical " << vertical;
        EXPECT_EQ(expectedGrating(3840, 2160, vertical, true).differences(display.surface()), "");
    }
}

} // namespace
} // namespace rastly::patterns
