/*
 * Drives the running program's control panel with synthetic keys and clicks, and checks the
 * outcome through the chosen test, the focus, the visibility of the controls and the drawn pixels.
 * The fixture starts a new program for each panel test, and press gives a control the focus before
 * sending it a key. Tests that need a known starting point choose an entry of the test list first,
 * where index n stands for test n + 1. The about box is tested once through the panel's screw and
 * once on its own.
 */
#include "about/about_box.h"
#include "app/program.h"
#include "support/key_events.h"
#include "support/program_directory.h"
#include "support/qt_printers.h"
#include "support/user_choices.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

namespace rastly::panel {
namespace {

using Text = about::AboutBox::Text;

// Starts the whole program and waits until the panel is the active window, because the tests
// depend on keyboard focus. A failed assertion in SetUp skips the test body.
struct PanelShown : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
        panel().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel()));
    }
    ControlPanel &panel() { return program.panel(); }
    patterns::SharedSettings &settings() { return program.settings(); }
    // A key on a control as the user types it there: the control has the focus.
    void press(QWidget *control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
    {
        control->setFocus();
        rastly::testing::sendKeyPress(control, key, modifiers, text);
    }
    std::vector<QWidget *> keyControls()
    {
        // Those shown on the colour bars, the test at start.
        return {panel().testStrip(),    panel().optionArea(), panel().testList(),   panel().optionCheck(0),
                panel().optionCheck(1), panel().helpButton(), panel().shiftButton()};
    }

    // Declared before program, which is built from its path and destroyed first.
    rastly::testing::ProgramDirectory directory;
    app::Program program{directory.path()};
};

TEST_F(PanelShown, EscHidesThePanelFromEveryControl)
{
    std::vector<QWidget *> controls = keyControls();
    controls.insert(controls.end(), {panel().aboutScrew(), panel().sourceScrew()});
    for (QWidget *control : controls) {
        // Each Esc hides the panel, so every round has to show it again.
        panel().showModal();
        press(control, Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        EXPECT_FALSE(panel().isVisible()) << control->objectName().toStdString();
    }
    panel().showModal();
    // While a drawing runs, Esc is ignored.
    settings().busy = true;
    press(panel().testList(), Qt::Key_Escape, {}, QStringLiteral("\x1b"));
    settings().busy = false;
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(PanelShown, TheScrewsAndTheOptionAreaShowTheirFocusRoundTheirEdges)
{
    for (controls::PictureBox *box : {panel().aboutScrew(), panel().sourceScrew(), panel().optionArea()}) {
        box->setFocus();
        QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int right = shown.width() - 1, bottom = shown.height() - 1;
        const std::string name = box->objectName().toStdString();
        // Dots black and white by turns, at the corners and along every edge.
        for (const auto &[x, y] : {std::pair{0, 0},
                                   {right, 0},
                                   {0, bottom},
                                   {right, bottom},
                                   {1, 0},
                                   {0, 1},
                                   {right / 2, bottom},
                                   {right, bottom / 2}})
            EXPECT_EQ(shown.pixel(x, y), (x + y) % 2 == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                << name << " at " << x << ", " << y;
        // Moving the focus away must take the dots off again, leaving the box's own surface at the
        // corner.
        panel().testStrip()->setFocus();
        shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const raster::Colour c = box->surface().pixel(0, 0);
        // The channels go over one at a time because raster::Colour has red in its lowest byte and
        // qRgb has blue there.
        EXPECT_EQ(shown.pixel(0, 0), qRgb(raster::redOf(c), raster::greenOf(c), raster::blueOf(c)))
            << name << ": the focus has gone";
    }
}

TEST_F(PanelShown, DigitsChooseTestsFromTheControlsAndOtherCharactersDoNothing)
{
    for (QWidget *control : std::vector<QWidget *>{panel().testStrip(), panel().optionArea(), panel().helpButton(),
                                                   panel().hideButton(), panel().aboutScrew(), panel().sourceScrew()}) {
        // Chooses 2, or 5 when 2 is already showing, so each digit has to change the test and an
        // ignored key cannot pass.
        const int other = patterns::numberOf(panel().choice().pattern) == 2 ? 5 : 2;
        press(control, Qt::Key(Qt::Key_0 + other), {}, QString::number(other));
        EXPECT_EQ(patterns::numberOf(panel().choice().pattern), other) << control->objectName().toStdString();
        EXPECT_TRUE(panel().testStrip()->hasFocus());
    }
    const int before = patterns::numberOf(panel().choice().pattern);
    // All three arrive as Key_A and differ in their text alone, so it is the character that
    // decides. 9 is refused as well, although a ninth test exists and the gesture below reaches
    // it.
    for (const char c : {'9', '0', 'q'})
        press(panel().testStrip(), Qt::Key_A, {}, QString(QChar::fromLatin1(c)));
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), before);
    EXPECT_TRUE(panel().isVisible());
    press(panel().testList(), Qt::Key_5, {}, QStringLiteral("5"));
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), before) << "the list has no character handling but Esc";
}

TEST_F(PanelShown, ALetterWithAltThatNoControlOwnsLeavesTheListsTest)
{
    // A, the first letter of "Aspect Ratio"; on that test R, of "Resolution".
    for (const auto &[test, key, letter] : {std::tuple{8, Qt::Key_A, "a"}, std::tuple{4, Qt::Key_R, "r"}}) {
        // Each round starts on a test the letter does not belong to: A would lead from test 8 to
        // test 4, so a jump by first letter would show.
        rastly::testing::chooseEntry(*panel().testList(), test - 1);
        ASSERT_EQ(patterns::numberOf(panel().choice().pattern), test);
        press(panel().testList(), key, Qt::AltModifier, QString::fromLatin1(letter));
        EXPECT_EQ(patterns::numberOf(panel().choice().pattern), test) << "Alt+" << letter;
    }
}

TEST_F(PanelShown, F1OpensTheHelpWhereItWasLeftAndShiftF1TheTopic)
{
    // Shift alone asks for the topic of the test showing, which stays "Bars" here since no row
    // changes the test. Ctrl+Shift has to behave like F1 alone.
    const struct {
        QWidget *control;
        Qt::KeyboardModifiers modifiers;
        const char *keyword; // F1 alone: where the reader left the help, at "Dots"
    } cases[] = {
        {panel().helpButton(), Qt::ShiftModifier, "Bars"},
        {panel().helpButton(), {}, "Dots"},
        {panel().optionCheck(1), Qt::ControlModifier | Qt::ShiftModifier, "Dots"},
        {panel().testStrip(), Qt::ShiftModifier, "Bars"},
        {panel().optionArea(), {}, "Dots"},
        {panel().testList(), Qt::ShiftModifier, "Bars"},
        {panel().sourceScrew(), Qt::ShiftModifier, "Bars"},
        {panel().aboutScrew(), {}, "Dots"},
    };
    for (const auto &c : cases) {
        // Puts the help back at "Dots" before every key; otherwise a "Bars" left by the row before
        // could pass for this row's own result.
        program.helpViewer().showTopic(settings().helpFilePath, QStringLiteral("Dots"));
        press(c.control, Qt::Key_F1, c.modifiers);
        EXPECT_EQ(program.helpViewer().currentKeyword(), QString::fromLatin1(c.keyword))
            << c.control->objectName().toStdString();
    }
}

TEST_F(PanelShown, ArrowsStepThroughTheTestsInARing)
{
    for (QWidget *control :
         {static_cast<QWidget *>(panel().testStrip()), static_cast<QWidget *>(panel().optionArea())}) {
        // Index 7 is test 8, the last in the ring: Right wraps to 1, Up wraps back to 8, Left
        // steps to 7 and Down returns to 8.
        rastly::testing::chooseEntry(*panel().testList(), 7);
        press(control, Qt::Key_Right);
        EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 1);
        press(control, Qt::Key_Up);
        EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 8);
        press(control, Qt::Key_Left);
        EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 7);
        press(control, Qt::Key_Down);
        EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 8);
    }
}

TEST_F(PanelShown, TheRightButtonHidesFromEveryControlButTheList)
{
    for (QWidget *control : {static_cast<QWidget *>(&panel()), static_cast<QWidget *>(panel().optionCheck(0)),
                             static_cast<QWidget *>(panel().testStrip()), static_cast<QWidget *>(panel().powerButton()),
                             static_cast<QWidget *>(panel().sourceScrew())}) {
        panel().showModal();
        QTest::mouseClick(control, Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_FALSE(panel().isVisible()) << control->objectName().toStdString();
    }
    panel().showModal();
    QTest::mouseClick(panel().testList(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(PanelShown, StripTilesChooseTheirTestsInsideTheirRows)
{
    // A tile is 35 pixels wide, so the test is x / 35 + 1: 34 gives 1, 35 gives 2 and 245 gives 8.
    // Rows 4 and 21 are the first and last that respond.
    const struct {
        int x, y, test;
    } clicks[] = {{0, 4, 1}, {34, 21, 1}, {35, 10, 2}, {69, 10, 2}, {70, 10, 3}, {245, 10, 8}, {278, 10, 8}};
    for (const auto &c : clicks) {
        // Starts from test 4, which no row expects, so the click itself has to make the change.
        rastly::testing::chooseEntry(*panel().testList(), c.test == 4 ? 4 : 3);
        QTest::mouseClick(panel().testStrip(), Qt::LeftButton, {}, QPoint(c.x, c.y));
        EXPECT_EQ(patterns::numberOf(panel().choice().pattern), c.test) << c.x << ", " << c.y;
    }
    // x 100 lies in the tile of test 3 (100 / 35 + 1), so staying on test 4 shows that the row was
    // ignored.
    for (const int y : {3, 22, 0, 25}) {
        rastly::testing::chooseEntry(*panel().testList(), 3);
        QTest::mouseClick(panel().testStrip(), Qt::LeftButton, {}, QPoint(100, y));
        EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 4) << "y " << y;
    }
}

TEST_F(PanelShown, TheHiddenGestureShowsTheStudioChart)
{
    QWidget *strip = panel().testStrip();
    strip->setFocus();
    // Press and release are sent apart so that several keys can be down at once, which a complete
    // key click would not allow.
    auto hold = [&](Qt::Key key) { rastly::testing::sendKey(strip, QEvent::KeyPress, key); };
    auto release = [&](Qt::Key key) { rastly::testing::sendKey(strip, QEvent::KeyRelease, key); };
    for (const Qt::Key key : {Qt::Key_R, Qt::Key_A, Qt::Key_S, Qt::Key_T})
        hold(key);
    EXPECT_EQ(panel().gestureKeyMask(), 15);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 9);
    // The list has no entry for test 9, so nothing is selected in it.
    EXPECT_EQ(panel().testList()->currentIndex(), -1);
    EXPECT_EQ(panel().lastListIndex(), -1);
    // isVisibleTo asks whether a control would show along with the panel, so the answer does not
    // hang on the panel being on screen itself.
    for (QWidget *control :
         {static_cast<QWidget *>(panel().optionCheck(0)), static_cast<QWidget *>(panel().optionCheck(1)),
          static_cast<QWidget *>(panel().optionCheck(2)), static_cast<QWidget *>(panel().modeCheck()),
          static_cast<QWidget *>(panel().optionButton(0)), static_cast<QWidget *>(panel().shiftButton())})
        EXPECT_FALSE(control->isVisibleTo(&panel())) << control->objectName().toStdString();
    EXPECT_EQ(program.display().surface().pixel(0, 0), raster::rgb(222, 222, 222)) << "the chart";

    // One key let go: an ordinary tile click.
    release(Qt::Key_S);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 2);
    EXPECT_TRUE(panel().optionCheck(0)->isVisibleTo(&panel())) << "the test's controls again";

    // A gesture key released that was not pressed here spoils the gesture until the focus
    // comes back.
    hold(Qt::Key_S);
    // S completes the set again. The first release of R answers its press; the second matches
    // none, and after it even pressing R again must not bring the mask back to 15.
    release(Qt::Key_R);
    release(Qt::Key_R);
    hold(Qt::Key_R);
    EXPECT_NE(panel().gestureKeyMask(), 15);
    // The same click that brought up the chart now only chooses the first tile's test.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(patterns::numberOf(panel().choice().pattern), 1);
    // Taking the focus off the strip and giving it back clears the mask for a new attempt.
    panel().testList()->setFocus();
    strip->setFocus();
    EXPECT_EQ(panel().gestureKeyMask(), 0);
}

TEST_F(PanelShown, TheScrewFocusesTheStripAndOpensTheAboutBox)
{
    panel().testList()->setFocus();
    // Only the press is sent here, because the focus and the brackets are checked before the
    // release opens the box.
    QTest::mousePress(panel().aboutScrew(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(panel().focusWidget(), panel().testStrip());
    EXPECT_EQ(panel().face().pixel(50, 46), raster::rgb(255, 255, 255)) << "white brackets before the box opens";

    QString title;
    QTimer closer;
    // Opening the box holds up the release below until it is closed, so the closing has to be set
    // up beforehand. The timer looks every 5 ms, does nothing until the box is the active modal
    // window, then notes the title and sends Space. If no box comes, title stays empty and the
    // check fails.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *box = dynamic_cast<about::AboutBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->label(Text::Title)->text();
        QTest::keyClick(box, Qt::Key_Space);
    });
    closer.start(5);
    QTest::mouseRelease(panel().aboutScrew(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(title, QString::fromUtf8(" \u2022 Rastly \u2022 "));
}

TEST(AboutBox, PlacedAQuarterDownWithItsTextsAndClosingEveryWay)
{
    about::AboutBox box(QIcon(), 15);
    EXPECT_EQ(box.size(), QSize(305, 177));
    // Integer division drops the fractions: 167.5 becomes 167 and 75.75 becomes 75.
    EXPECT_EQ(box.pos(), QPoint(167, 75)) << "(640 - 305) / 2, (480 - 177) / 4";
    EXPECT_EQ(box.label(Text::Version)->text(), QStringLiteral("Version: 2.0"));
    EXPECT_TRUE(box.label(Text::Description)->text().startsWith(QString::fromUtf8("A Windows\u2122 application")));
    EXPECT_EQ(box.label(Text::Title)->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(box.label(Text::Title)->font().bold());
    EXPECT_EQ(box.closeTimer().interval(), 10000);
    EXPECT_TRUE(box.closeTimer().isActive());
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);

    const std::function<void(about::AboutBox &)> ways[] = {
        [](about::AboutBox &b) { QTest::mouseClick(b.label(Text::Copyright), Qt::LeftButton); },
        [](about::AboutBox &b) { QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(150, 170)); },
        [](about::AboutBox &b) { QTest::keyClick(&b, Qt::Key_A); },
        [](about::AboutBox &b) {
            // Restarting with 1 ms stands in for the ten seconds; qWaitFor runs the event loop,
            // without which the timer could not fire.
            b.closeTimer().start(1);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !b.isVisible(); }, 1000));
        },
    };
    // A closed box cannot show that the next way works too, so each gets a new one.
    for (const auto &way : ways) {
        about::AboutBox b(QIcon(), 15);
        b.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
        way(b);
        EXPECT_FALSE(b.isVisible());
    }
}

} // namespace
} // namespace rastly::panel
