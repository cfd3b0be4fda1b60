/*
 * Runs the whole program, with its panel, display and help viewer, and checks what a user would
 * see: widget states, single pixels and whole pictures. The tests on the LoadedPanel fixture begin
 * with a started program in its own directory, while the StartUp and PanelStart tests build
 * programs themselves to look at the start. Input goes in through clicks, keys or a second copy's
 * request, and the results are read from the panel's choice, the drawn surfaces and the display's
 * timers. A changed check box usually redraws later through the redraw timer, so such a test
 * settles before it compares pixels. The shared busy flag plays the part of a running drawing and
 * is set by hand where a test needs one.
 */
#include "app/program.h"
#include "patterns/renderers/bars.h"
#include "resources/bitmaps.h"
#include "resources/standard_colours.h"
#include "support/pattern_oracle.h"
#include "support/program_directory.h"
#include "support/presentation_watch.h"
#include "support/settled_program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "support/qt_printers.h"
#include "support/user_choices.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace rastly::panel {
namespace {

using raster::rgb;
using resources::standardColour;

// Gives each test a program that has started, is exposed on the screen and has finished its
// start-up. The accessors return references into that one program, so a value read through them
// after an action is the current one.
struct LoadedPanel : ::testing::Test {
    void SetUp() override
    {
        // The steps are fatal assertions because a failure in SetUp makes the test framework skip
        // the test body, which would otherwise work on a program that is not ready.
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
        ASSERT_TRUE(rastly::testing::startUpIsOver(program));
    }
    ControlPanel &panel() { return program.panel(); }
    patterns::SharedSettings &settings() { return program.settings(); }
    raster::Surface &display() { return program.display().surface(); }

    // Chooses a test in the list as the user would.
    void choose(int test) { rastly::testing::chooseEntry(*panel().testList(), test - 1); }
    // Lets a deferred redraw run.
    void settle()
    {
        // Runs the event loop until the redraw timer is idle, for at most 1000 ms, and returns at
        // once if nothing is pending. A timeout is recorded as a failure, but the test goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !program.display().redrawTimer().isActive(); }, 1000));
    }

    // Declared before the program because members are built in this order and destroyed in
    // reverse: the path must exist when the program is constructed, and the directory must outlast
    // it.
    rastly::testing::ProgramDirectory directory;
    app::Program program{directory.path()};
};

// Minimised, hidden or shown again before the first picture, the program shows no hourglass:
// the start-up's hourglass ends with the start-up, whether a picture was drawn or not.
TEST(StartUp, EndsItsHourglassAlsoWhenNoPictureFollows)
{
    {
        // The inner block destroys this program and its directory before the cases below start
        // programs of their own.
        rastly::testing::ProgramDirectory directory;
        app::Program program{directory.path()};
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        program.panel().showModal(); // as a second copy can ask before the first picture
        EXPECT_EQ(program.panel().cursor().shape(), Qt::ArrowCursor) << "before any picture";
    }
    // Each case acts on the program right after start() returns, before waiting events are
    // handled, so the action comes ahead of the first picture.
    const struct {
        const char *what;
        std::function<void(app::Program &)> before;
    } cases[] = {
        {"minimised", [](app::Program &p) { p.panel().minimise(); }},
        {"hidden", [](app::Program &p) { p.panel().hideButton()->click(); }},
        {"minimised and brought forward",
         [](app::Program &p) {
             p.panel().minimise();
             p.bringForward();
         }},
    };
    // A new program for each case, since the start-up being tested happens once in a program's
    // life.
    for (const auto &c : cases) {
        rastly::testing::ProgramDirectory directory;
        app::Program program{directory.path()};
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        c.before(program);
        // Lets the rest of the start-up run; the checks after it would otherwise see the state
        // before its queued events.
        rastly::testing::handleWaitingEvents();
        EXPECT_FALSE(program.settings().busy) << c.what;
        EXPECT_EQ(program.panel().cursor().shape(), Qt::ArrowCursor) << c.what;
        EXPECT_EQ(program.display().cursor().shape(), Qt::ArrowCursor) << c.what;
    }
}

// Pins the values the other fixture tests build on, such as test 8 being current and the order of
// its bars. A changed default shows up here first.
TEST_F(LoadedPanel, LoadLeavesTheStartingState)
{
    const patterns::SharedSettings &s = settings();
    const patterns::PatternChoice &c = panel().choice();
    EXPECT_FALSE(s.busy);
    EXPECT_EQ(patterns::numberOf(c.pattern), 8);
    EXPECT_FALSE(panel().layout().scaled);
    // The extra parentheses keep the commas inside the template arguments and braces from being
    // taken as separate macro arguments.
    EXPECT_EQ((std::array<bool, 3>{c.bars.vertical, c.bars.separators, c.bars.blackSeparators}),
              (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(c.bars.order, (std::array<int, 6>{13, 12, 14, 10, 11, 9}));
    // These are the selected option buttons of tests 1 to 5 in turn, stored as the button's index
    // plus one. The 2 for the dots therefore means that optionButton(1) is selected when test 2 is
    // chosen.
    EXPECT_EQ((std::array<int, 5>{c.purity.fieldColour, c.dots.density, c.lines.grid.density, c.circlesDetail,
                                  c.balanceLevel}),
              (std::array<int, 5>{1, 2, 2, 2, 1}));
    EXPECT_EQ(s.helpFilePath, directory.helpFile());
    // List indices count from 0 and test numbers from 1, so test 8 is entry 7.
    EXPECT_EQ(panel().lastListIndex(), 7);
    EXPECT_EQ(panel().testList()->count(), 11); // the eight of the strip, then gamma, refresh and motion
    EXPECT_EQ(panel().testList()->itemText(0), QStringLiteral("Color Purity/Scales"));
    EXPECT_EQ(panel().testList()->currentText(), QStringLiteral("Color bars"));
    EXPECT_EQ(panel().windowTitle(), patterns::AppTitle);
    EXPECT_EQ(panel().size(), QSize(345, 193));
    // Both divisions drop the remainder: 305 / 2 gives 147 and 287 / 4 gives 71. The panel is
    // centred across the screen but sits a quarter of the free height from the top.
    EXPECT_EQ(panel().pos(), QPoint(147, 71)); // (640 - 345) / 2, (480 - 193) / 4
    EXPECT_TRUE(panel().isVisible());
    EXPECT_TRUE(program.display().isVisible());
    EXPECT_EQ(panel().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(program.display().cursor().shape(), Qt::ArrowCursor);
    // The colour bars' options, and the mark on tile 8.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel().optionCheck(i)->value(), 1);
    EXPECT_FALSE(panel().modeCheck()->isVisibleTo(&panel()));
    EXPECT_TRUE(panel().shiftButton()->isVisibleTo(&panel()));
    // Tiles are 35 pixels apart, so tile 8 begins at x = 245 and the top left corner of its mark
    // is at 247, 2.
    EXPECT_EQ(panel().testStrip()->surface().pixel(7 * 35 + 2, 2), rgb(0, 192, 192));
    // The leftmost bar takes the first entry of the order, 13, which is the standard colour 255,
    // 0, 255.
    EXPECT_EQ(display().pixel(0, 0), rgb(255, 0, 255));
}

// Fixes the layout at its unscaled size. Positions are relative to each control's parent, so those
// of the option controls do not count from the panel's corner.
TEST_F(LoadedPanel, ControlsSitAtTheirPlaces)
{
    EXPECT_EQ(panel().testStrip()->geometry(), QRect(33, 55, 279, 26));
    EXPECT_EQ(panel().testList()->geometry(), QRect(96, 85, 153, 20));
    EXPECT_EQ(panel().helpButton()->geometry(), QRect(33, 85, 46, 20));
    EXPECT_EQ(panel().hideButton()->geometry(), QRect(266, 85, 46, 20));
    EXPECT_EQ(panel().powerButton()->geometry(), QRect(36, 139, 46, 22));
    EXPECT_EQ(panel().optionArea()->geometry(), QRect(104, 116, 209, 55));
    // This rectangle overlaps the mode check's below: x 13 to 53 lies within 5 to 64. They can
    // share the place because the bars show the shift button and hide the mode check, while test 2
    // hides the shift button.
    EXPECT_EQ(panel().shiftButton()->geometry(), QRect(13, 23, 41, 21));
    EXPECT_EQ(panel().modeCheck()->geometry(), QRect(5, 25, 60, 17));
    EXPECT_EQ(panel().optionCheck(1)->geometry(), QRect(68, 19, 106, 16));
    EXPECT_EQ(panel().optionButton(2)->geometry(), QRect(68, 35, 47, 17));
    EXPECT_EQ(panel().aboutScrew()->geometry(), QRect(320, 168, 16, 16));
    EXPECT_EQ(panel().sourceScrew()->geometry(), QRect(9, 9, 16, 16));
    // The list covers x 96 to 248 and y 85 to 104, so these edges run just outside it, along y =
    // 105 and x = 249, and meet at the corner 249, 105.
    EXPECT_EQ(panel().listEdges()[0], QLine(96, 105, 249, 105));
    EXPECT_EQ(panel().listEdges()[1], QLine(249, 105, 249, 84));
    EXPECT_EQ(panel().helpButton()->text(), QStringLiteral("he&lp"));
    EXPECT_EQ(panel().shiftButton()->text(), QStringLiteral("shif&t"));

    // The tab order of the table.
    const QWidget *expected[] = {
        panel().testStrip(),     panel().testList(),      panel().shiftButton(),  panel().modeCheck(),
        panel().optionCheck(0),  panel().optionCheck(1),  panel().optionCheck(2), panel().optionButton(0),
        panel().optionButton(1), panel().optionButton(2), panel().helpButton(),   panel().hideButton(),
        panel().powerButton(),   panel().aboutScrew(),    panel().sourceScrew(),  panel().optionArea()};
    // Compares neighbours, giving fifteen links for sixteen controls; what follows the last one is
    // left open. The chain also holds hidden controls, so it can be checked whole whichever test
    // is current.
    for (std::size_t i = 1; i < std::size(expected); ++i)
        EXPECT_EQ(expected[i - 1]->nextInFocusChain(), expected[i]) << "after control " << i - 1;
}

TEST_F(LoadedPanel, TheListsLightEdgesShowEveryPixelEndPointsIncluded)
{
    // The grab includes the child controls, so a list drawn over its own edges would show here.
    // The conversion gives opaque 32-bit pixels that compare directly with qRgb values.
    const QImage shown = panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int x = 96; x <= 249; ++x)
        EXPECT_EQ(shown.pixel(x, 105), qRgb(192, 192, 192)) << x << ", 105";
    for (int y = 84; y <= 105; ++y)
        EXPECT_EQ(shown.pixel(249, y), qRgb(192, 192, 192)) << "249, " << y;
}

TEST_F(LoadedPanel, TheOpenListIsBlackWithCyanText)
{
    controls::DropDownList *list = panel().testList();
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
    const QImage shown = list->view()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The chosen row's rectangle is read while the popup is still open and laid out as it was
    // grabbed. Its highlight has other colours, so the count below leaves it out.
    const QRect chosen = list->view()->visualRect(list->view()->model()->index(list->currentIndex(), 0));
    list->hidePopup();
    // Every row but the chosen (highlighted) one: black, with the text in cyan.
    int cyan = 0, other = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            if (chosen.contains(x, y))
                continue;
            // Text smoothing yields shades between black and cyan. For example 0, 192, 192 counts
            // as cyan, 0, 64, 64 counts as neither, and 192, 192, 192 falls to the other branch
            // because its red is not 0.
            if (qRed(p) == 0 && qGreen(p) == qBlue(p) && qGreen(p) > 128)
                ++cyan;
            else if (qRed(p) != 0 || qGreen(p) != qBlue(p))
                ++other; // neither black nor a smoothed shade of cyan on black
        }
    EXPECT_GT(cyan, 100);
    EXPECT_EQ(other, 0);
    // The two counts would also accept black text on cyan, so one pixel near the right edge of the
    // first row, clear of the text, fixes which colour is the background.
    EXPECT_EQ(shown.pixel(shown.width() - 3, 2), qRgb(0, 0, 0));
}

// Grabs each shown control in both states and compares the pictures. An indicator must have enough
// white pixels to stand out on black, and its two states must differ.
TEST_F(LoadedPanel, OptionIndicatorsShowOnTheBlackAreaSetAndClear)
{
    // The box or circle: the left square of the control, as high as it is.
    const auto indicator = [](QAbstractButton *control) {
        // The caption lies to the right of this square, so differences in text cannot make two
        // indicators look different.
        return control->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(0, 0, control->height(), control->height());
    };
    const auto whitePixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(255, 255, 255);
        return count;
    };
    // Going through several tests brings up different sets of controls; those a test does not show
    // are skipped.
    for (const int test : {1, 2, 3, 4, 8}) {
        choose(test);
        std::vector<QAbstractButton *> checks = {panel().modeCheck()};
        for (int i = 0; i < 3; ++i)
            checks.push_back(panel().optionCheck(i));
        for (QAbstractButton *check : checks) {
            if (!check->isVisible())
                continue;
            const std::string name = std::to_string(test) + " " + check->objectName().toStdString();
            // Flipped twice, so the control ends in the state it began with and the next one is
            // looked at under the same settings.
            check->setChecked(!check->isChecked());
            const QImage flipped = indicator(check);
            check->setChecked(!check->isChecked());
            const QImage original = indicator(check);
            EXPECT_GT(whitePixels(original), 20) << name;
            EXPECT_GT(whitePixels(flipped), 20) << name;
            EXPECT_NE(original, flipped) << name << ": set and clear look alike";
        }
        // One option button of the group is selected, the others not.
        std::vector<QImage> selected, unselected;
        // A test without option buttons leaves both vectors empty, and the comparisons below then
        // check nothing.
        for (int i = 0; i < 3; ++i)
            if (panel().optionButton(i)->isVisible())
                (panel().optionButton(i)->isChecked() ? selected : unselected)
                    .push_back(indicator(panel().optionButton(i)));
        for (const QImage &image : unselected) {
            EXPECT_GT(whitePixels(image), 20) << "test " << test;
            for (const QImage &chosen : selected)
                EXPECT_NE(image, chosen) << "test " << test << ": selected and not look alike";
        }
    }
}

// Samples the panel's drawn background at points where an edge one pixel out of place would change
// the colour. The third number of each row is an index into the standard colours.
TEST_F(LoadedPanel, FaceAtKeyPixels)
{
    const raster::Surface &f = panel().face();
    const struct {
        int x, y, colour;
    } pixels[] = {
        {0, 0, 8},
        {1, 1, 8},
        {2, 2, 8},
        {3, 0, 7},
        {0, 100, 7},
        {1, 100, 7},
        {344, 100, 0},
        {343, 100, 0},
        {100, 192, 0},
        {100, 191, 0},
        {344, 0, 0},
        {3, 3, 8},
        // The groove round the strip and the list.
        {23, 36, 0},
        {320, 109, 0},
        {24, 37, 7},
        {321, 110, 7},
        {321, 36, 0},
        {23, 110, 0},
        {100, 36, 0},
        {100, 37, 7},
        {100, 109, 0},
        {100, 110, 7},
        {22, 36, 8},
        {322, 110, 8},
        // The brackets' shadows, the option area's sunken edge.
        {51, 48, 0},
        {51, 54, 0},
        {51, 55, 8},
        {51, 47, 0},
        {101, 47, 0},
        {102, 47, 8},
        {104, 171, 7},
        {313, 171, 7},
        {313, 117, 7},
        {313, 172, 7},
        // The power button's frames and the green lamp with its black outline.
        {28, 117, 0},
        {88, 167, 0},
        {29, 118, 7},
        {89, 168, 7},
        {50, 124, 0},
        {68, 134, 0},
        {51, 125, 10},
        {67, 133, 10},
    };
    // A plain expectation rather than a fatal one, so that a shifted shape lists all its wrong
    // points in one run.
    for (const auto &p : pixels)
        EXPECT_EQ(f.pixel(p.x, p.y), standardColour(p.colour)) << "at " << p.x << ", " << p.y;

    // Screw heads at the four corners, 9 pixels from the edges.
    const raster::Surface &screw = panel().sourceScrew()->surface();
    // These two heads are part of the face itself; the other two corners hold the screw controls.
    // With a 16 pixel head and a margin of 9, the far positions are 345 - 16 - 9 = 320 and 193 -
    // 16 - 9 = 168.
    for (const auto &[x, y] : {std::pair{320, 9}, {9, 168}})
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx)
                ASSERT_EQ(f.pixel(x + dx, y + dy), screw.pixel(dx, dy)) << x << "," << y;

    // "Mode:" underlined in the option area.
    const raster::Surface &options = panel().optionArea()->surface();
    // The underline covers x 14 to 52 with both ends included, so 53 must already be black.
    EXPECT_EQ(options.pixel(14, 15), rgb(0, 255, 255));
    EXPECT_EQ(options.pixel(52, 15), rgb(0, 255, 255));
    EXPECT_EQ(options.pixel(53, 15), rgb(0, 0, 0));
}

TEST_F(LoadedPanel, StripBracketsFollowTheFocusColours)
{
    // The second pair is drawn over the first on the same face, which shows that a change of
    // colour covers the old lines completely at these points and leaves the shadow alone.
    for (const auto &[line, label] : {std::pair{15, 14}, {7, 7}}) {
        panel().drawStripBrackets(line, label);
        const raster::Surface &f = panel().face();
        EXPECT_EQ(f.pixel(50, 46), standardColour(line));  // top of the "Setup" bracket
        EXPECT_EQ(f.pixel(50, 53), standardColour(line));  // its tick
        EXPECT_EQ(f.pixel(294, 53), standardColour(line)); // the "Test" bracket's right tick
        EXPECT_EQ(f.pixel(51, 47), standardColour(0));     // the shadow stays
    }
}

// Follows one choice through all it touches: the stored pattern, the option controls, the strip's
// mark, the display and the focus.
TEST_F(LoadedPanel, ChoosingATestConfiguresAndMarksIt)
{
    choose(2);
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 2);
    EXPECT_EQ(panel().lastListIndex(), 1);
    EXPECT_EQ(panel().optionButton(0)->text(), QStringLiteral("&High"));
    EXPECT_EQ(panel().optionButton(0)->x(), 133);
    EXPECT_TRUE(panel().optionButton(1)->isChecked());
    EXPECT_EQ(panel().optionCheck(0)->text(), QStringLiteral("&Red"));
    EXPECT_FALSE(panel().shiftButton()->isVisibleTo(&panel()));
    // Tile 2 starts at x = 35, so its mark's corner is at 37, 2.
    EXPECT_EQ(panel().testStrip()->surface().pixel(35 + 2, 2), rgb(0, 192, 192));
    EXPECT_NE(panel().testStrip()->surface().pixel(7 * 35 + 2, 2), rgb(0, 192, 192)) << "the old mark is gone";
    EXPECT_EQ(display().pixel(1, 1), rgb(0, 0, 0)) << "test 2 clears the display first";
    EXPECT_TRUE(panel().testStrip()->hasFocus());

    // Choosing the same test again redraws nothing but still moves the focus to the strip.
    display().setPixel({5, 5}, rgb(1, 2, 3));
    // The focus is first moved off the strip, as it is already there from the previous choice and
    // the last check would prove nothing.
    panel().testList()->setFocus();
    choose(2);
    EXPECT_EQ(display().pixel(5, 5), rgb(1, 2, 3));
    EXPECT_TRUE(panel().testStrip()->hasFocus());
}

// The strip's mark is a box outline from ((t - 1) x 35 + 2, 2) to 29 pixels right and 21 down of
// it, in the strip's foreground colour; every other pixel is the strip's bitmap, so nothing of an
// earlier mark is left. The hidden test marks no tile.
TEST_F(LoadedPanel, TheStripMarksTheCurrentTestsTileWithItsWholeBoxAndNothingElse)
{
    const QImage bitmap = resources::testStripBitmap().convertToFormat(QImage::Format_RGB32);
    const raster::Surface &strip = panel().testStrip()->surface();
    ASSERT_EQ(QSize(strip.width(), strip.height()), bitmap.size());
    auto expectMark = [&](int test) {
        // For test 3 this gives left = 2 x 35 + 2 = 72, right = 101, top = 2 and bottom = 23, all
        // four lines belonging to the box.
        const int left = (test - 1) * 35 + 2, top = 2, right = left + 29, bottom = top + 21;
        int wrong = 0;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x) {
                // For a test number above 8 no pixel is on the box, so the whole strip must equal
                // the bitmap.
                const bool onBox = test <= 8 && ((x >= left && x <= right && (y == top || y == bottom)) ||
                                                 (y >= top && y <= bottom && (x == left || x == right)));
                const QRgb b = bitmap.pixel(x, y);
                const raster::Colour expected = onBox ? rgb(0, 192, 192) : rgb(qRed(b), qGreen(b), qBlue(b));
                // The count goes up only on a mismatch, since the right side is evaluated only
                // then. The first three are reported with their place and the rest are just
                // counted, which keeps a wrong strip from flooding the output.
                if (strip.pixel(x, y) != expected && ++wrong <= 3)
                    ADD_FAILURE() << "test " << test << ": the strip at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0) << "test " << test;
    };
    // The last step goes back from 8 to 3, so the mark is also tried moving to the left, onto a
    // tile that was marked before.
    for (const int test : {1, 2, 3, 4, 5, 6, 7, 8, 3}) {
        choose(test);
        settle();
        expectMark(test);
    }
    // The test numbered 9 leaves the list without a selection, so choose() cannot reach it and it
    // is asked for by name, as a second copy would.
    program.bringForward({QString(), QStringLiteral("studio")});
    settle();
    expectMark(9);
}

TEST_F(LoadedPanel, OptionChoicesAreKeptPerTestAndRedrawOnlyWhenTheyChange)
{
    const patterns::PatternChoice &c = panel().choice();
    // Pointers into the panel's own choice, in the order of tests 1 to 5, so each reads the value
    // as it is after the click. Entry test - 1 belongs to the test.
    const int *const kept[] = {&c.purity.fieldColour, &c.dots.density, &c.lines.grid.density, &c.circlesDetail,
                               &c.balanceLevel};
    for (int test = 1; test <= 5; ++test) {
        choose(test);
        // The third button has index 2 and is stored as 3.
        panel().optionButton(2)->click();
        EXPECT_EQ(*kept[test - 1], 3) << "test " << test;
        // Clicking it again changes nothing and draws nothing: the strip's mark is not redone.
        panel().testStrip()->surface().setPixel({0, 0}, rgb(1, 2, 3));
        panel().optionButton(2)->click();
        EXPECT_EQ(panel().testStrip()->surface().pixel(0, 0), rgb(1, 2, 3)) << "test " << test;
    }
    // Only the chosen test's setting moved.
    choose(2);
    // The button group is shared by the tests, and other tests have used it since; the selection
    // seen here has been restored from test 2's stored density.
    EXPECT_TRUE(panel().optionButton(2)->isChecked());

    // On the bars an option click (from code) redraws at once.
    choose(8);
    display().setPixel({0, 0}, rgb(1, 2, 3));
    panel().optionButton(0)->click();
    EXPECT_EQ(display().pixel(0, 0), rgb(255, 0, 255));
}

TEST_F(LoadedPanel, EachTestShowsTheOptionsChosenForItAndDrawsWithThem)
{
    using namespace rastly::testing;
    // Gives the tests different settings first and then visits them in another order, so an option
    // carried over from the test before would show in the controls or in the picture. The settle()
    // after a check box lets its deferred redraw finish before the next test is chosen.
    choose(2);
    panel().optionButton(2)->click();                     // "Low"
    rastly::testing::clickTo(*panel().optionCheck(0), 1); // "Red"
    settle();
    choose(3);
    panel().optionButton(0)->click();                     // "High"
    rastly::testing::clickTo(*panel().optionCheck(2), 1); // "Blue"
    settle();
    choose(4);
    panel().optionButton(2)->click();
    choose(5);
    panel().optionButton(1)->click();
    choose(1);
    panel().optionButton(1)->click();
    choose(6);
    rastly::testing::clickTo(*panel().optionCheck(1), 1); // "1 pixel"
    settle();
    choose(8);
    rastly::testing::clickTo(*panel().optionCheck(1), 0); // no separators
    settle();

    // The option area as it reads: the shown controls' captions, the selected button marked
    // "*", each check box's value.
    auto optionArea = [&] {
        // Builds one string from the shown controls, buttons first, then check boxes, then the
        // mode check. The mode check adds no space after its value, which is why the expected
        // strings with it end without one.
        std::string shown;
        for (int i = 0; i < 3; ++i)
            if (panel().optionButton(i)->isVisibleTo(&panel()))
                shown +=
                    panel().optionButton(i)->text().toStdString() + (panel().optionButton(i)->isChecked() ? "* " : " ");
        for (int i = 0; i < 3; ++i)
            if (panel().optionCheck(i)->isVisibleTo(&panel()))
                shown += panel().optionCheck(i)->text().toStdString() + "=" +
                         std::to_string(panel().optionCheck(i)->value()) + " ";
        if (panel().modeCheck()->isVisibleTo(&panel()))
            shown += panel().modeCheck()->text().toStdString() + "=" + std::to_string(panel().modeCheck()->value());
        return shown;
    };
    // Tests 2 and 3 come up twice, the second time after the others have been drawn, to show that
    // visiting a test does not alter what is kept for it. The third argument 1 or 3 of the grids
    // is the density of the first or third button.
    const struct {
        int test;
        const char *options;
        ExpectedPicture picture;
    } visits[] = {
        {3, "&High* &Medium &Low &Red=0 &Green=0 &Blue=1 &Active=0", expectedLineGrid(640, 480, 1, rgb(0, 0, 255))},
        {2, "&High &Medium &Low* &Red=1 &Green=0 &Blue=0 ", expectedDotGrid(640, 480, 3, rgb(255, 0, 0))},
        {5, "&White &2/3* &1/3 ", expectedWhiteBalance(640, 480, 2)},
        {4, "&High &Medium &Low* ", expectedAspectCircles(640, 480, 3)},
        {1, "&Red &Green* &Blue &Scales=0", expectedPurityField(640, 480, 2)},
        {6, "&Horizontal/Vertical=0 &1 pixel/2 pixels=1 ", expectedGrating(640, 480, false, true)},
        {8, "&Vertical/Horizontal=1 &Separator bars=0 ",
         expectedColourBars(640, 480, true, false, true, StartingBarOrder)},
        {2, "&High &Medium &Low* &Red=1 &Green=0 &Blue=0 ", expectedDotGrid(640, 480, 3, rgb(255, 0, 0))},
        {3, "&High* &Medium &Low &Red=0 &Green=0 &Blue=1 &Active=0", expectedLineGrid(640, 480, 1, rgb(0, 0, 255))},
    };
    for (const auto &visit : visits) {
        // A new watch for each visit, made before the choice, so that it covers the drawing of
        // this test alone.
        PresentationWatch presented(program.display());
        choose(visit.test);
        EXPECT_EQ(optionArea(), visit.options) << "test " << visit.test;
        // The comparison returns a description of what differs, and an empty one means that the
        // pictures agree.
        EXPECT_EQ(visit.picture.differences(display()), "") << "test " << visit.test;
        EXPECT_EQ(presented.unpresentedChanges(), "") << "test " << visit.test;
    }
}

TEST_F(LoadedPanel, CheckBoxChangesAreStoredForTheirTestAndRedrawLater)
{
    using patterns::PatternChoice;
    const struct {
        int test;
        int index;
        bool *(*kept)(PatternChoice &); // where the value is stored; none for a test without it
    } cases[] = {{1, 2, [](PatternChoice &c) { return &c.purity.scaleColour.blue; }},
                 {2, 0, [](PatternChoice &c) { return &c.dots.colour.red; }},
                 {3, 1, [](PatternChoice &c) { return &c.lines.grid.colour.green; }},
                 {4, 0, [](PatternChoice &) -> bool * { return nullptr; }},
                 {5, 2, [](PatternChoice &) -> bool * { return nullptr; }},
                 {6, 1, [](PatternChoice &c) { return &c.grating.onePixel; }},
                 {8, 0, [](PatternChoice &c) { return &c.bars.vertical; }}};
    for (const auto &c : cases) {
        choose(c.test);
        if (c.test == 1) {
            rastly::testing::clickTo(*panel().modeCheck(), 1); // the scales show the colour check boxes
            settle();
        }
        // Taken after the test is chosen and its scales are switched on, because those steps
        // change the choice as well. Only the click comes between this copy and the comparison.
        const PatternChoice before = panel().choice();
        auto *box = panel().optionCheck(c.index);
        // Tests 4 and 5 show no check boxes, but click() works on a hidden button too, so these
        // cases reach the handler all the same.
        box->click();
        // Changes just the one value in a copy and then compares the whole choice, so a click that
        // also altered another test's setting would fail. Where kept gives null, the choice must
        // stay as it was.
        PatternChoice expected = before;
        if (bool *const kept = c.kept(expected))
            *kept = box->value() != 0;
        EXPECT_TRUE(panel().choice() == expected) << "test " << c.test;
        EXPECT_TRUE(program.display().redrawTimer().isActive()) << "test " << c.test;
        settle();
    }
}

TEST_F(LoadedPanel, BarsSeparatorsShowAndHideTheSeparatorColour)
{
    rastly::testing::clickTo(*panel().optionCheck(1), 0);
    // Without separators their colour has no meaning, so its check box is hidden while the value
    // behind it survives for the next time separators are shown.
    EXPECT_FALSE(panel().optionCheck(2)->isVisibleTo(&panel()));
    EXPECT_TRUE(panel().choice().bars.blackSeparators) << "its value is kept";
    settle();
    EXPECT_EQ(rastly::testing::expectedColourBars(640, 480, true, false, true, rastly::testing::StartingBarOrder)
                  .differences(display()),
              "");
    EXPECT_EQ(display().pixel(40, 100), rgb(255, 0, 255));
    rastly::testing::clickTo(*panel().optionCheck(1), 1);
    EXPECT_TRUE(panel().optionCheck(2)->isVisibleTo(&panel()));
}

TEST_F(LoadedPanel, InvertOnTheTypeTestInvertsTheDisplayInPlace)
{
    choose(7);
    // A known picture, black with one white pixel, makes inversion visible both ways. The corners
    // checked later show that it reaches the whole display.
    display().filledBox({0, 0}, {639, 479}, rgb(0, 0, 0));
    display().setPixel({3, 4}, rgb(255, 255, 255));
    // Held in an optional so that emplace() can end this watch and begin a new one for the second
    // inversion.
    std::optional<rastly::testing::PresentationWatch> presented(program.display());
    rastly::testing::clickTo(*panel().optionCheck(0), 1);
    EXPECT_EQ(presented->unpresentedChanges(), "") << "inverted";
    EXPECT_EQ(display().pixel(0, 0), rgb(255, 255, 255));
    EXPECT_EQ(display().pixel(639, 479), rgb(255, 255, 255));
    EXPECT_EQ(display().pixel(3, 4), rgb(0, 0, 0));
    EXPECT_TRUE(panel().choice().invertType);
    EXPECT_FALSE(program.display().redrawTimer().isActive()) << "no redraw";
    // The surface must be back in its default drawing state; an inverting mode left behind would
    // affect whatever is drawn next.
    EXPECT_EQ(display().state(), raster::DrawingState{});
    EXPECT_FALSE(settings().busy);
    presented.emplace(program.display());
    rastly::testing::clickTo(*panel().optionCheck(0), 0);
    EXPECT_EQ(display().pixel(0, 0), rgb(0, 0, 0));
    EXPECT_EQ(display().pixel(3, 4), rgb(255, 255, 255));
    EXPECT_EQ(presented->unpresentedChanges(), "") << "inverted back";
}

// Tests 1 and 3 share one check box but keep separate values: switching it on in test 3 must leave
// test 1's at 0. The change also swaps the option controls at once, before the deferred redraw
// runs.
TEST_F(LoadedPanel, TheModeCheckIsKeptForTestsOneAndThreeAndReconfigures)
{
    choose(3);
    rastly::testing::clickTo(*panel().modeCheck(), 1);
    EXPECT_TRUE(panel().choice().lines.measuring);
    EXPECT_FALSE(panel().optionButton(0)->isVisibleTo(&panel())) << "Active hides the density";
    EXPECT_TRUE(program.display().redrawTimer().isActive());
    choose(1);
    EXPECT_EQ(panel().modeCheck()->value(), 0) << "test 1 keeps its own Scales";
    rastly::testing::clickTo(*panel().modeCheck(), 1);
    EXPECT_TRUE(panel().choice().purity.scales);
    EXPECT_TRUE(panel().optionCheck(0)->isVisibleTo(&panel()));
}

TEST_F(LoadedPanel, WhileADrawingRunsTheTestStaysAndOptionChangesAreRemembered)
{
    // Stands in for a drawing in progress. The list and the shift button must then do nothing,
    // while a check box is still stored, since the panel already shows its new value.
    settings().busy = true;
    // Index 1 is the entry of test 2, so the 8 expected below shows that the choice was refused.
    rastly::testing::chooseEntry(*panel().testList(), 1);
    panel().shiftButton()->click();
    rastly::testing::clickTo(*panel().optionCheck(0), 0);
    EXPECT_FALSE(program.display().redrawTimer().isActive()) << "the running drawing reads the check box itself";
    settings().busy = false;
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 8);
    EXPECT_EQ(panel().choice().bars.order, patterns::StartingBarOrder);
    EXPECT_FALSE(panel().choice().bars.vertical) << "what the panel shows is what is remembered";

    // An option button moves the picture's lines: drawn again once the drawing has ended.
    choose(2);
    settings().busy = true;
    panel().optionButton(2)->click();
    EXPECT_EQ(panel().choice().dots.density, 3);
    EXPECT_TRUE(program.display().redrawTimer().isActive());
    // The flag is lowered before the wait, so that the pending redraw finds no drawing running and
    // can produce the picture compared below.
    settings().busy = false;
    settle();
    EXPECT_EQ(rastly::testing::expectedDotGrid(640, 480, 3, raster::White).differences(display()), "");
}

// A second copy started with --test: the running copy shows that test, as a click on its tile
// of the strip would, and a test passed on during a drawing is shown once the drawing ends.
TEST_F(LoadedPanel, ATestPassedOnByASecondCopyIsShownAsItsTileWould)
{
    using namespace rastly::testing;
    // The passes run in one program, each starting from the state the last one left. "purity"
    // comes again after "scales" to show that it switches the scales off, and an index of -1 means
    // no entry is selected.
    const struct {
        const char *test;
        int shown;
        int listIndex;
        int scales;
        ExpectedPicture picture;
    } passes[] = {
        {"balance", 5, 4, 0, expectedWhiteBalance(640, 480, 1)},
        {"purity", 1, 0, 0, expectedPurityField(640, 480, 1)},
        {"scales", 1, 0, 1, expectedColourScales(640, 480, raster::White)},
        {"purity", 1, 0, 0, expectedPurityField(640, 480, 1)},
        {"studio", 9, -1, 0, expectedStudioChart(640, 480)},
        {"bars", 8, 7, 0, expectedColourBars(640, 480, true, true, true, StartingBarOrder)},
    };
    for (const auto &pass : passes) {
        PresentationWatch presented(program.display());
        // The first member is left empty; the test's name alone is passed on.
        program.bringForward({QString(), QString::fromLatin1(pass.test)});
        settle();
        EXPECT_EQ(presented.unpresentedChanges(), "") << pass.test;
        EXPECT_EQ(patterns::numberOf(panel().choice().pattern), pass.shown) << pass.test;
        EXPECT_EQ(panel().testList()->currentIndex(), pass.listIndex) << pass.test;
        EXPECT_EQ(panel().choice().purity.scales, pass.scales != 0) << pass.test;
        EXPECT_EQ(pass.picture.differences(display()), "") << pass.test;
    }

    settings().busy = true;
    program.bringForward({QString(), QStringLiteral("dots")});
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 8) << "not while a drawing runs";
    settings().busy = false;
    // settle() watches only the redraw timer and could return before the held-back test is taken
    // up, so this waits for the new number itself and settles afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return patterns::numberOf(panel().choice().pattern) == 2; }, 1000));
    settle();
    EXPECT_EQ(expectedDotGrid(640, 480, 2, raster::White).differences(display()), "");
}

TEST_F(LoadedPanel, ShiftMovesTheColoursAndRedraws)
{
    rastly::testing::PresentationWatch presented(program.display());
    panel().shiftButton()->click();
    // The last entry moves to the front and the rest go one place right: 13, 12, 14, 10, 11, 9
    // becomes 9, 13, 12, 14, 10, 11. The leftmost bar then has colour 9, which is 0, 0, 255. The
    // display is read without settling because the shift redraws at once.
    EXPECT_EQ(panel().choice().bars.order, (std::array<int, 6>{9, 13, 12, 14, 10, 11}));
    EXPECT_EQ(display().pixel(0, 0), rgb(0, 0, 255));
    EXPECT_EQ(presented.unpresentedChanges(), "");
}

TEST_F(LoadedPanel, AKeyOnTheHeldBackDisplayGoesToThePanel)
{
    // Esc, delivered to the display as the window system delivers it: the panel takes it and
    // hides; had the display taken it, it would have minimised the program.
    ASSERT_TRUE(panel().isVisible());
    QTest::keyClick(program.display().windowHandle(), Qt::Key_Escape, {}, 0);
    EXPECT_FALSE(panel().isVisible());
    // Hidden and minimised are told apart here, because a display that took the key would also
    // make the panel disappear.
    EXPECT_FALSE(panel().isMinimized());
    EXPECT_TRUE(program.display().isVisible());
    EXPECT_FALSE(program.display().isMinimized());
}

// A compositor may leave the focus on the full-screen display with the panel above it: an
// access key typed there presses the panel's control, as it would on the panel.
TEST_F(LoadedPanel, AnAccessKeyOnTheHeldBackDisplayPressesThePanelsControl)
{
    // Puts the focus where such a compositor would leave it; the wait is fatal because the keys
    // below would prove nothing with the panel active.
    program.display().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &program.display(); }, 1000));
    // A copy, not a reference: choice() refers to the live values, which would change along with
    // the shift and never differ from themselves.
    const auto before = panel().choice().bars.order;
    QTest::keyClick(program.display().windowHandle(), Qt::Key_T, Qt::AltModifier, 0); // "shif&t"
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel().choice().bars.order != before; }, 1000))
        << "Alt+T did not shift the bars";
    // Lets any pending redraw finish before the next key, so that the hiding is tried on a program
    // at rest.
    settle();
    ASSERT_TRUE(panel().isVisible());
    QTest::keyClick(program.display().windowHandle(), Qt::Key_D, Qt::AltModifier, 0); // "hi&de"
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel().isVisible(); }, 1000)) << "Alt+D did not hide the panel";
    EXPECT_FALSE(program.display().isMinimized());
}

TEST_F(LoadedPanel, AKeyOnTheHeldBackDisplayReachesAPanelThatWasNeverActive)
{
    // A compositor may leave the focus on the full-screen display: the panel then has no
    // focused control, and the key goes to the first one, the strip, which chooses the test.
    if (QWidget *focused = panel().focusWidget())
        focused->clearFocus();
    ASSERT_EQ(panel().focusWidget(), nullptr);
    QTest::keyClick(program.display().windowHandle(), Qt::Key_5, {}, 0);
    EXPECT_EQ(patterns::numberOf(program.panel().choice().pattern), 5);
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(LoadedPanel, HelpButtonOpensTheIndexAndHelpKeepsTopicHelp)
{
    panel().helpButton()->click();
    ASSERT_NE(program.helpViewer().window(), nullptr);
    EXPECT_TRUE(program.helpViewer().window()->isVisible());
    // An empty keyword stands for the index, as opposed to the help on a topic.
    EXPECT_EQ(program.helpViewer().currentKeyword(), QString());

    // The panel, shown modally, holds back the display's input (a right click there would
    // minimise the program), but not the viewer's: a click on one of its links, delivered as
    // the window system delivers it, opens that topic.
    ASSERT_TRUE(panel().isVisible());
    QTest::mouseClick(program.display().windowHandle(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_FALSE(panel().isMinimized()) << "the display took a click past the modal panel";
    QWidget *viewer = program.helpViewer().window();
    auto *browser = viewer->findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    std::optional<QPoint> link;
    // Looks for a link on a grid of 2 pixels, so it depends on neither fonts nor layout. Both
    // loops stop at the first hit through the !link condition.
    for (int y = 0; y < browser->viewport()->height() && !link; y += 2)
        for (int x = 0; x < browser->viewport()->width() && !link; x += 2)
            if (!browser->anchorAt(QPoint(x, y)).isEmpty())
                link = QPoint(x, y);
    ASSERT_TRUE(link.has_value()) << "no link on the contents";
    const QString target = browser->anchorAt(*link);
    // The click goes to the window, not to the browser, so the point is translated from the
    // viewport's coordinates to the viewer's.
    QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {}, browser->viewport()->mapTo(viewer, *link));
    // A link's address is "topic:" followed by the keyword, so the viewer's current keyword must
    // give back the address that was clicked.
    EXPECT_EQ(QStringLiteral("topic:") + program.helpViewer().currentKeyword(), target)
        << "the viewer did not take the click";
}

TEST_F(LoadedPanel, HideEndsTheModalShowing)
{
    panel().hideButton()->click();
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(program.display().isVisible());
}

TEST_F(LoadedPanel, PowerPutsOutTheLampCollapsesThePictureAndClosesHelpOnTheExitTick)
{
    panel().helpButton()->click();
    panel().powerButton()->click();
    // This point lies inside the lamp, whose fill runs from 51, 125 to 67, 133 in colour 10 while
    // it is lit. The next check is on its outline, which is black both before and after.
    EXPECT_EQ(panel().face().pixel(55, 128), rgb(0, 0, 0));
    EXPECT_EQ(panel().face().pixel(50, 124), rgb(0, 0, 0));
    EXPECT_FALSE(panel().isVisible());
    // The flag stays set after the power is off, and this is what makes the shift button below
    // have no effect.
    EXPECT_TRUE(settings().busy);
    // What is left of the picture includes the centre of the 640 x 480 display, while a point away
    // from it is already black.
    EXPECT_EQ(display().pixel(320, 240), rgb(255, 255, 255));
    EXPECT_EQ(display().pixel(100, 100), rgb(0, 0, 0));
    QTimer &exit = program.display().exitTimer();
    EXPECT_TRUE(exit.isActive());
    EXPECT_EQ(exit.interval(), 2000);
    // Further presses and option changes do nothing now.
    panel().shiftButton()->click();
    EXPECT_EQ(panel().choice().bars.order, patterns::StartingBarOrder);
    // Restarts the timer with no delay, so the test need not sit through the 2000 ms checked
    // above.
    exit.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program.helpViewer().window()->isVisible(); }, 1000));
}

TEST_F(LoadedPanel, ClosingThePanelClosesTheHelpViewer)
{
    panel().helpButton()->click();
    ASSERT_TRUE(program.helpViewer().window()->isVisible());
    panel().close();
    EXPECT_FALSE(program.helpViewer().window()->isVisible());
    EXPECT_FALSE(panel().isVisible());
}

// The refusal opens a modal message box inside start(), which does not return until the box is
// closed. A timer set up beforehand reads the box and presses its button from within that wait.
TEST(PanelStart, WithoutTheHelpFileShowsTheMessageAndFails)
{
    QTemporaryDir empty;
    app::Program program(empty.path());
    QString message;
    // The start-up lets messages through before the box opens: wait for it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The timer fires repeatedly, also while no box is open or another kind of widget is
        // modal; the cast then gives null and the next tick tries again.
        if (!box)
            return;
        message = box->text();
        EXPECT_EQ(box->windowTitle(), patterns::AppTitle);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        // Closing the box lets start() go on and return. The text has been copied by then, as the
        // box may not outlive the call.
        box->button(QMessageBox::Ok)->click();
    });
    // Must run before start(), since nothing after that call is reached while the box is open.
    closer.start(5);
    EXPECT_EQ(program.start(), app::Program::Start::Refused);
    // If no box with a text ever came up, the message would still be empty and fail here, so this
    // also proves that the handler ran.
    EXPECT_EQ(message, QString::fromUtf8("\nSorry, but for RAS\u00B7T\u00B7LY to operate properly, both\n\n"
                                         "RASTLY.EXE and RASTLY.HLP must be in the same directory.\n"));
    EXPECT_FALSE(program.panel().isVisible());
}

} // namespace
} // namespace rastly::panel
