/*
 * Drives a running program with synthetic key, mouse and wheel events and checks the state they
 * leave behind. One fixture starts the program and hides the panel, so that input to the display
 * reaches the choice of tests, the crosshair and the minimising. The other leaves each test to
 * start the program with its own command line and follows the demonstration until input ends it.
 * Results are read back from the panel's choice, the surface's pixels, the crosshair's lines and
 * the shared settings. Timers and the window system finish some of the work, so tests wait for
 * exposure or for the redraw timer before going on.
 */
#include "app/program.h"
#include "support/key_events.h"
#include "support/presentation_watch.h"
#include "support/program_directory.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace rastly::display {
namespace {

using raster::rgb;

// The program started, its panel hidden: the display has the keyboard and the mouse.
struct PanelHidden : ::testing::Test {
    // A failed ASSERT here keeps the test body from running. The click has to come after both
    // waits, since the panel must be up before its button can dismiss it.
    void SetUp() override
    {
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&display()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel())) << "the panel follows the first picture";
        panel().hideButton()->click();
        ASSERT_FALSE(panel().isVisible());
    }
    DisplayWindow &display() { return program.display(); }
    panel::ControlPanel &panel() { return program.panel(); }
    patterns::SharedSettings &settings() { return program.settings(); }
    void type(char c) { QTest::keyClick(&display(), c); }
    // Waits up to a second for the redraw timer to stop, running the event loop meanwhile. A
    // timeout fails the test but lets it go on, because this is an EXPECT.
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !display().redrawTimer().isActive(); }, 1000));
    }

    // Declared before the program, which takes its path: members are built in this order and
    // destroyed in reverse, so the directory outlives the program.
    rastly::testing::ProgramDirectory directory;
    app::Program program{directory.path()};
};

TEST_F(PanelHidden, DigitsChooseTestsThroughTheList)
{
    type('3');
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 3);
    // The list counts from zero while tests are numbered from one, so test 3 is row 2.
    EXPECT_EQ(panel().testList()->currentIndex(), 2);
    EXPECT_FALSE(panel().isVisible());
    // A marker pixel in the finished picture: drawing the pattern again would overwrite it, so its
    // survival shows that the second 3 drew nothing.
    display().surface().setPixel({5, 5}, rgb(1, 2, 3));
    type('3');
    EXPECT_EQ(display().surface().pixel(5, 5), rgb(1, 2, 3)) << "the same test: nothing";
}

TEST_F(PanelHidden, OtherCharactersBringThePanelBack)
{
    // Digits 1 to 8 choose tests; 9 and 0 do not, and act like other characters without a meaning.
    // The panel is hidden again in each round so that one character's effect cannot pass for the
    // next one's.
    for (const char c : {'9', '0', '\r', ' ', '\t', 'q'}) {
        panel().hide();
        type(c);
        EXPECT_TRUE(panel().isVisible()) << int(c);
    }
}

TEST_F(PanelHidden, LettersActOnTheCurrentTestsControls)
{
    // Test 1: X switches the scales; R selects red without them and toggles red with them.
    type('1');
    // G stands for the control at index 1, and the stored colour counts from one, hence 2. The
    // same 2 must still be there after R has toggled red below, which shows that R went to the
    // check and not to the option.
    type('g');
    EXPECT_EQ(panel().choice().purity.fieldColour, 2);
    type('X');
    settle();
    EXPECT_TRUE(panel().choice().purity.scales);
    type('r');
    EXPECT_TRUE(panel().choice().purity.scaleColour.red);
    EXPECT_EQ(panel().choice().purity.fieldColour, 2);
    settle();
    // Test 8: X shifts, L works only with separators.
    type('8');
    // One X changes the bars' order so that it begins with 9. M then clears the separators, which
    // takes away the condition L depends on.
    type('x');
    EXPECT_EQ(panel().choice().bars.order[0], 9);
    type('m');
    settle();
    EXPECT_FALSE(panel().choice().bars.separators);
    type('l');
    EXPECT_TRUE(panel().choice().bars.blackSeparators) << "no separators: L does nothing";
    // Test 7: M does nothing, H inverts.
    type('7');
    // Test 7 is judged by its corner pixel: M must leave it as it was, H must change it. The watch
    // is set up just before H, so it covers the inversion alone.
    const raster::Colour before = display().surface().pixel(0, 0);
    type('m');
    EXPECT_EQ(display().surface().pixel(0, 0), before);
    rastly::testing::PresentationWatch presented(display());
    type('h');
    EXPECT_NE(display().surface().pixel(0, 0), before);
    EXPECT_EQ(presented.unpresentedChanges(), "") << "the inverted type field";
    // Test 3: H chooses the density only while Active is clear.
    type('3');
    // H sets density 1 while the mode is clear. X then sets the mode, and L, which would otherwise
    // choose another density, must leave the 1 in place.
    type('h');
    EXPECT_EQ(panel().choice().lines.grid.density, 1);
    type('x');
    settle();
    type('l');
    EXPECT_EQ(panel().choice().lines.grid.density, 1);
    EXPECT_FALSE(panel().isVisible());
}

TEST_F(PanelHidden, ACharacterTypedWhileAPatternDrawsIsLost)
{
    // The flag is set by hand to stand for a drawing in progress. One key that would choose a test
    // and one that would bring the panel are both dropped: test 8, the starting one, remains and
    // the panel stays hidden.
    settings().busy = true;
    type('3');
    type('9');
    settings().busy = false;
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 8);
    EXPECT_FALSE(panel().isVisible());
}

TEST_F(PanelHidden, F1OpensTheTestsTopicAndAltF4AloneEnds)
{
    QTest::keyClick(&display(), Qt::Key_F1);
    // The keyword follows the current test, which is the colour bars at the start.
    EXPECT_EQ(program.helpViewer().currentKeyword(), QStringLiteral("Bars"));
    // Alt+F4 with Ctrl or Shift held as well must not end the program, so the modifiers have to
    // match exactly.
    for (const auto modifiers : {Qt::ControlModifier | Qt::AltModifier, Qt::ShiftModifier | Qt::AltModifier}) {
        QTest::keyClick(&display(), Qt::Key_F4, modifiers);
        EXPECT_TRUE(display().isVisible());
    }
    QTest::keyClick(&display(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(display().isVisible());
}

TEST_F(PanelHidden, EscMinimisesToTheDisplaysIconAndRestoringBringsThePanelBackAboveIt)
{
    QTest::keyClick(&display(), Qt::Key_Escape);
    // The display's entry stands for the program; the window system takes the panel with it.
    EXPECT_TRUE(display().isMinimized());
    EXPECT_EQ(display().windowTitle(), patterns::AppShortName);
    EXPECT_FALSE(panel().isVisible()) << "the panel showed while the program is minimised";
    // Clearing just the minimised bit keeps the window's other states, as a restore by the window
    // system would.
    display().setWindowState(display().windowState() & ~Qt::WindowMinimized);
    EXPECT_EQ(display().windowTitle(), patterns::AppTitle);
    EXPECT_TRUE(display().isVisible());
    EXPECT_TRUE(panel().isVisible()) << "restored without the panel";
    EXPECT_FALSE(panel().isMinimized());
}

TEST_F(PanelHidden, ALeftClickBringsThePanelBackARightClickMinimises)
{
    // A press and release without moves between them is no drag, so the release brings the panel.
    QTest::mouseClick(&display(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(panel().isVisible());
    panel().hide();
    QTest::mouseClick(&display(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_TRUE(display().isMinimized());
}

TEST_F(PanelHidden, TheWindowManagerMinimisingThePanelAloneMinimisesTheProgram)
{
    // The panel has to be up before it can be minimised. Setting the state bit directly plays the
    // window manager's part; the display must follow the panel down and, when the bit is cleared,
    // up again.
    panel().showModal();
    panel().setWindowState(panel().windowState() | Qt::WindowMinimized);
    EXPECT_TRUE(display().isMinimized());
    panel().setWindowState(panel().windowState() & ~Qt::WindowMinimized);
    EXPECT_FALSE(display().isMinimized());
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(PanelHidden, DraggingTheCrosshairFreelyAndSymmetrically)
{
    type('3');
    type('x');
    settle();
    ASSERT_TRUE(display().isCrosshairVisible());
    const auto &lines = display().crosshairLines();
    QTest::mousePress(&display(), Qt::LeftButton, {}, QPoint(300, 300));
    // The first two moves only count.
    for (int i = 0; i < 2; ++i)
        QTest::mouseMove(&display(), QPoint(101 + i, 61));
    EXPECT_EQ(display().moveCount(), 2);
    EXPECT_EQ(lines[0].from.x, 623.f);
    // The third move drags. The opposite lines are mirrored in the 640 x 480 surface: 640 - 100 -
    // 1 = 539 and 480 - 60 - 1 = 419. The readout gives the pointer counted from one, 101:61, then
    // the span with both lines included: 539 - 100 + 1 = 440, which is 69% of 640, and 419 - 60 +
    // 1 = 360, which is 75% of 480.
    QTest::mouseMove(&display(), QPoint(100, 60));
    EXPECT_EQ(lines[0].from.x, 100.f);
    EXPECT_EQ(lines[2].from.x, 539.f);
    EXPECT_EQ(lines[1].from.y, 60.f);
    EXPECT_EQ(lines[3].from.y, 419.f);
    EXPECT_EQ(display().crosshairReadout()->text(), QStringLiteral("M=101:61\nX=440:69%\nY=360:75%"));
    QTest::mouseRelease(&display(), Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_FALSE(panel().isVisible()) << "a release after a drag does not bring the panel";
    // Releasing the button empties the pointer's line but keeps its line break, so the two sizes
    // stay where they were.
    EXPECT_EQ(display().crosshairReadout()->text(), QStringLiteral("\nX=440:69%\nY=360:75%"));

    // With Shift: the larger share of the two, the same in every quarter.
    QTest::mousePress(&display(), Qt::LeftButton, {}, QPoint(300, 300));
    // These moves get past the two that only count, so the Shift move below acts on the lines.
    for (int i = 0; i < 3; ++i)
        QTest::mouseMove(&display(), QPoint(539 - i, 419), -1);
    // Built by hand because QTest::mouseMove takes no modifiers. At (539, 419) the spans would be
    // 69% across and 75% down; the larger share wins, so the width becomes 480 of 640, from 80 to
    // 559, and the height stays 360, from 60 to 419.
    QMouseEvent move(QEvent::MouseMove, QPointF(539, 419), display().mapToGlobal(QPointF(539, 419)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&display(), &move);
    EXPECT_EQ(lines[0].from.x, 80.f);
    EXPECT_EQ(lines[1].from.y, 60.f);
    EXPECT_FALSE(display().crosshairReadout()->text().startsWith(QLatin1Char('M')));
    QTest::mouseRelease(&display(), Qt::LeftButton, {}, QPoint(539, 419));
}

TEST_F(PanelHidden, TheReadoutsReleaseActsLikeTheDisplays)
{
    type('3');
    type('x');
    settle();
    // Without a position QTest clicks the widget's centre. The readout is a widget of its own over
    // the display, so it gets the click first and the panel must still come back.
    QTest::mouseClick(display().crosshairReadout(), Qt::LeftButton);
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(PanelHidden, APressOnTheReadoutStartsNoDrag)
{
    type('3');
    type('x');
    settle();
    QLabel *readout = display().crosshairReadout();
    const auto &lines = display().crosshairLines();
    QTest::mousePress(readout, Qt::LeftButton, {}, QPoint(2, 2));
    // The label holds the mouse from its press on, as the window system's grab gives it.
    for (int i = 0; i < 4; ++i) {
        // Positions are relative to the label, so negative ones lie outside it. Four moves are
        // more than the two a drag ignores; had the press begun one, the lines would have left
        // their starting places, 623 and 467.
        QMouseEvent move(QEvent::MouseMove, QPointF(-200 - i, -100), readout->mapToGlobal(QPointF(-200 - i, -100)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(readout, &move);
    }
    EXPECT_EQ(lines[0].from.x, 623.f) << "the lines moved";
    EXPECT_EQ(lines[1].from.y, 467.f);
}

TEST_F(PanelHidden, KeysTypeCharactersByTheOldRules)
{
    type('8');
    // The copy is taken before the keys are sent. The bars' test is the one where a plain X would
    // change this order, so a leaking Alt+X would show.
    const auto order = panel().choice().bars.order;
    // Key and text are given apart because they can disagree: Backtab carries no text yet counts
    // as Tab, while Delete carries a character and still does nothing. Plain Q brings the panel,
    // so its row shows that Alt suppresses it.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
        bool bringsThePanel;
    } keys[] = {
        {Qt::Key_Backtab, Qt::ShiftModifier, "", true}, // Shift+Tab types Tab
        {Qt::Key_Delete, {}, "\x7f", false},
        {Qt::Key_X, Qt::AltModifier, "x", false}, // a system key, no character: no shift
        {Qt::Key_Q, Qt::AltModifier, "q", false},
        {Qt::Key_Left, {}, "", false},
    };
    for (const auto &k : keys) {
        panel().hide();
        rastly::testing::sendKeyPress(&display(), k.key, k.modifiers, QString::fromLatin1(k.text));
        EXPECT_EQ(panel().isVisible(), k.bringsThePanel) << k.key;
    }
    EXPECT_EQ(panel().choice().bars.order, order) << "Alt+X shifted the bars";
}

TEST_F(PanelHidden, TheCrosshairStartsNearTheCorners)
{
    // The starting lines stand at 95% of each half: 320 * 0.95 + 320 - 1 = 623 and 240 * 0.95 +
    // 240 - 1 = 467. Their partners are mirrored: 640 - 623 - 1 = 16 and 480 - 467 - 1 = 12.
    const auto &lines = display().crosshairLines();
    ASSERT_EQ(display().surface().width(), 640);
    ASSERT_EQ(display().surface().height(), 480);
    // 16 pixels from the left and right edges, 12 from the top and bottom.
    EXPECT_EQ(lines[0].from.x, 623.f);
    EXPECT_EQ(lines[2].from.x, 16.f);
    EXPECT_EQ(lines[1].from.y, 467.f);
    EXPECT_EQ(lines[3].from.y, 12.f);
}

// Holds no program, since each test constructs its own with the directory and command line it
// needs.
struct Demonstration : ::testing::Test {
    rastly::testing::ProgramDirectory directory;
};

// Case is ignored but spaces and the slash count: " /auto" and "/auto " start the program
// normally. Each round has a fresh program, destroyed before the next begins.
TEST_F(Demonstration, OnlyTheExactCommandLineInAnyCaseStartsIt)
{
    for (const auto &[line, starts] : {std::pair{"/auto", true},
                                       {"/AUTO", true},
                                       {"/Auto", true},
                                       {" /auto", false},
                                       {"/auto ", false},
                                       {"auto", false},
                                       {"", false}}) {
        app::Program program(directory.path());
        ASSERT_EQ(program.start(QString::fromLatin1(line)), app::Program::Start::Running) << line;
        EXPECT_EQ(program.settings().demonstrationRunning, starts) << "'" << line << "'";
        // In a normal start the panel comes up after the first picture, so it needs the wait
        // before its visibility is checked.
        if (!starts) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&program.panel())) << "'" << line << "'";
        }
        EXPECT_EQ(program.panel().isVisible(), !starts) << "'" << line << "'";
    }
}

TEST_F(Demonstration, RunsWithoutTheHelpFileHidesTheCursorAndEndsOnAKey)
{
    // An empty directory in place of the fixture's, so that no help file can be found.
    QTemporaryDir empty;
    app::Program program(empty.path());
    program.cursor().show(); // whatever the count was, it is restored at the end
    ASSERT_EQ(program.start(QStringLiteral("/auto")), app::Program::Start::Running);
    // The count stood at 1; the start saves that value and brings the count down to -1, where the
    // cursor is hidden.
    EXPECT_EQ(program.cursor().count(), -1);
    EXPECT_EQ(program.settings().savedCursorCount, 1);
    EXPECT_EQ(program.display().demonstrationTimer().interval(), 5000);
    EXPECT_TRUE(program.display().demonstrationTimer().isActive());
    // On the screen with the first picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.display().cursor().shape() == Qt::BlankCursor; }));

    // Checks rules that hold after each step instead of a fixed sequence: another test than
    // before, the panel still hidden, and a next interval of 5 to 15 whole seconds.
    for (int step = 0; step < 20; ++step) {
        const int before = patterns::numberOf(program.panel().choice().pattern);
        program.display().demonstrationStep();
        EXPECT_NE(patterns::numberOf(program.panel().choice().pattern), before);
        EXPECT_FALSE(program.panel().isVisible());
        const int interval = program.display().demonstrationTimer().interval();
        EXPECT_TRUE(interval >= 5000 && interval <= 15000 && interval % 1000 == 0) << interval;
    }
    // Shift types no character, yet a key press alone is enough to end the demonstration and
    // restore the saved count of 1.
    QTest::keyClick(&program.display(), Qt::Key_Shift);
    EXPECT_FALSE(program.display().isVisible());
    EXPECT_EQ(program.cursor().count(), 1);
}

TEST_F(Demonstration, AWheelTurnEnds)
{
    app::Program program(directory.path());
    ASSERT_EQ(program.start(QStringLiteral("/auto")), app::Program::Start::Running);
    // An angle delta of 120 is one notch of an ordinary wheel. sendEvent returns after delivery,
    // so the result can be checked at once.
    QWheelEvent wheel(QPointF(10, 10), program.display().mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&program.display(), &wheel);
    EXPECT_FALSE(program.display().isVisible());
}

TEST_F(Demonstration, TheThirdMoveAfterAStepEnds)
{
    app::Program program(directory.path());
    ASSERT_EQ(program.start(QStringLiteral("/auto")), app::Program::Start::Running);
    program.display().demonstrationStep();
    // Moves without a button held. After a step two are tolerated, here at 10 and 11, and the
    // third ends the demonstration.
    auto move = [&](int x) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, 10), program.display().mapToGlobal(QPointF(x, 10)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&program.display(), &event);
    };
    for (int i = 0; i < 2; ++i) {
        move(10 + i);
        EXPECT_TRUE(program.display().isVisible()) << "move " << i + 1;
    }
    move(20);
    EXPECT_FALSE(program.display().isVisible());
}

TEST_F(Demonstration, AfterTheHiddenTestTheListsTestIsDrawnAgain)
{
    // Test 9 leaves the list alone; a step back to the test the list still shows must draw it.
    app::Program program(directory.path());
    ASSERT_EQ(program.start(QStringLiteral("/auto")), app::Program::Start::Running);
    const auto showStudio = [&] {
        patterns::PatternChoice studio = program.panel().choice();
        studio.pattern = patterns::Pattern::Studio;
        program.panel().showChoice(studio);
    };
    showStudio();
    // Row 7 is test 8, the bars: showing the studio chart has not moved the list.
    ASSERT_EQ(program.panel().lastListIndex(), 7);
    // Each attempt goes back to the studio chart first, so the step that reaches the bars comes
    // straight from it. The limit of 200 keeps the loop finite; if the bars never turn up, the
    // ASSERT below fails.
    for (int attempt = 0; attempt < 200 && program.panel().choice().pattern != patterns::Pattern::Bars; ++attempt) {
        showStudio();
        program.display().demonstrationStep();
    }
    ASSERT_EQ(patterns::numberOf(program.panel().choice().pattern), 8);
    // Read without waiting, so the step itself must have drawn the bars. Six colours are accepted,
    // so the check does not depend on which bar comes first.
    const raster::Colour corner = program.display().surface().pixel(0, 0);
    EXPECT_TRUE(corner == rgb(255, 0, 255) || corner == rgb(0, 0, 255) || corner == rgb(255, 0, 0) ||
                corner == rgb(255, 255, 0) || corner == rgb(0, 255, 0) || corner == rgb(0, 255, 255))
        << "the colour bars, not the studio chart";
}

} // namespace
} // namespace rastly::display
