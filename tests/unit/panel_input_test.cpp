#include "about/about.h"
#include "app/program.h"
#include "support/key_events.h"
#include "support/program_directory.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace rastly::panel {
namespace {

struct PanelShown : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
        panel().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel()));
    }
    RasCpnl &panel() { return program.panel(); }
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
        return {panel().Picture1(), panel().Picture4(), panel().Combo1(), panel().Check1(0), panel().Check1(1),
                panel().Command2(), panel().Command4()};
    }

    rastly::testing::ProgramDirectory directory;
    app::Program program{directory.path()};
};

TEST_F(PanelShown, EscHidesThePanelFromEveryControlButTheScrews)
{
    for (QWidget *control : keyControls()) {
        panel().showModal();
        press(control, Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        EXPECT_FALSE(panel().isVisible()) << control->objectName().toStdString();
    }
    panel().showModal();
    press(panel().Picture2(), Qt::Key_Escape, {}, QStringLiteral("\x1b"));
    EXPECT_TRUE(panel().isVisible());
    // While a drawing runs, Esc is ignored.
    settings().Busy = true;
    press(panel().Combo1(), Qt::Key_Escape, {}, QStringLiteral("\x1b"));
    settings().Busy = false;
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(PanelShown, DigitsChooseTestsFromTheControlsAndOtherCharactersDoNothing)
{
    for (QWidget *control : std::vector<QWidget *>{panel().Picture1(), panel().Picture4(), panel().Command2(),
                                                   panel().Command3()}) {
        const int other = settings().CurrentTest == 2 ? 5 : 2;
        press(control, Qt::Key(Qt::Key_0 + other), {}, QString::number(other));
        EXPECT_EQ(settings().CurrentTest, other) << control->objectName().toStdString();
        EXPECT_TRUE(panel().Picture1()->hasFocus());
    }
    const int before = settings().CurrentTest;
    for (const char c : {'9', '0', 'q'})
        press(panel().Picture1(), Qt::Key_A, {}, QString(QChar::fromLatin1(c)));
    EXPECT_EQ(settings().CurrentTest, before);
    EXPECT_TRUE(panel().isVisible());
    press(panel().Combo1(), Qt::Key_5, {}, QStringLiteral("5"));
    EXPECT_EQ(settings().CurrentTest, before) << "the list has no character handling but Esc";
}

TEST_F(PanelShown, F1OpensTheIndexAndShiftF1TheTopic)
{
    const struct {
        QWidget *control;
        Qt::KeyboardModifiers modifiers;
        const char *keyword;
    } cases[] = {
        {panel().Command2(), Qt::ShiftModifier, "Bars"},
        {panel().Command2(), {}, ""},
        {panel().Check1(1), Qt::ControlModifier | Qt::ShiftModifier, ""},
        {panel().Picture1(), Qt::ShiftModifier, "Bars"},
        {panel().Picture4(), {}, ""},
        {panel().Combo1(), Qt::ShiftModifier, "Bars"},
    };
    for (const auto &c : cases) {
        program.helpViewer().WinHelp(settings().HelpFilePath, platform::HelpCommand::Key, QStringLiteral("Dots"));
        press(c.control, Qt::Key_F1, c.modifiers);
        EXPECT_EQ(program.helpViewer().currentKeyword(), QString::fromLatin1(c.keyword))
            << c.control->objectName().toStdString();
    }
}

TEST_F(PanelShown, ArrowsStepThroughTheTestsInARing)
{
    for (QWidget *control : {static_cast<QWidget *>(panel().Picture1()), static_cast<QWidget *>(panel().Picture4())}) {
        settings().CurrentTest = 8;
        panel().Combo1()->select(7);
        press(control, Qt::Key_Right);
        EXPECT_EQ(settings().CurrentTest, 1);
        press(control, Qt::Key_Up);
        EXPECT_EQ(settings().CurrentTest, 8);
        press(control, Qt::Key_Left);
        EXPECT_EQ(settings().CurrentTest, 7);
        press(control, Qt::Key_Down);
        EXPECT_EQ(settings().CurrentTest, 8);
    }
}

TEST_F(PanelShown, TheRightButtonHidesFromEveryControlButTheList)
{
    for (QWidget *control : {static_cast<QWidget *>(&panel()), static_cast<QWidget *>(panel().Check1(0)),
                             static_cast<QWidget *>(panel().Picture1()), static_cast<QWidget *>(panel().Command1()),
                             static_cast<QWidget *>(panel().Picture3())}) {
        panel().showModal();
        QTest::mouseClick(control, Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_FALSE(panel().isVisible()) << control->objectName().toStdString();
    }
    panel().showModal();
    QTest::mouseClick(panel().Combo1(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(PanelShown, StripTilesChooseTheirTestsInsideTheirRows)
{
    const struct {
        int x, y, test;
    } clicks[] = {{0, 4, 1}, {34, 21, 1}, {35, 10, 2}, {69, 10, 2}, {70, 10, 3}, {245, 10, 8}, {278, 10, 8}};
    for (const auto &c : clicks) {
        panel().Combo1()->select(c.test == 4 ? 4 : 3);
        QTest::mouseClick(panel().Picture1(), Qt::LeftButton, {}, QPoint(c.x, c.y));
        EXPECT_EQ(settings().CurrentTest, c.test) << c.x << ", " << c.y;
    }
    for (const int y : {3, 22, 0, 25}) {
        panel().Combo1()->select(3);
        QTest::mouseClick(panel().Picture1(), Qt::LeftButton, {}, QPoint(100, y));
        EXPECT_EQ(settings().CurrentTest, 4) << "y " << y;
    }
}

TEST_F(PanelShown, TheHiddenGestureShowsTheStudioChart)
{
    QWidget *strip = panel().Picture1();
    strip->setFocus();
    auto hold = [&](Qt::Key key) { rastly::testing::sendKey(strip, QEvent::KeyPress, key); };
    auto release = [&](Qt::Key key) { rastly::testing::sendKey(strip, QEvent::KeyRelease, key); };
    for (const Qt::Key key : {Qt::Key_R, Qt::Key_A, Qt::Key_S, Qt::Key_T})
        hold(key);
    EXPECT_EQ(panel().GestureKeyMask(), 15);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(settings().CurrentTest, 9);
    EXPECT_EQ(panel().Combo1()->currentIndex(), -1);
    EXPECT_EQ(panel().LastListIndex(), -1);
    for (QWidget *control : {static_cast<QWidget *>(panel().Check1(0)), static_cast<QWidget *>(panel().Check1(1)),
                             static_cast<QWidget *>(panel().Check1(2)), static_cast<QWidget *>(panel().Check2()),
                             static_cast<QWidget *>(panel().Option1(0)), static_cast<QWidget *>(panel().Command4())})
        EXPECT_FALSE(control->isVisibleTo(&panel())) << control->objectName().toStdString();
    EXPECT_EQ(program.display().surface().pixel(0, 0), platform::rgb(222, 222, 222)) << "the chart";

    // One key let go: an ordinary tile click.
    release(Qt::Key_S);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(settings().CurrentTest, 2);
    EXPECT_TRUE(panel().Check1(0)->isVisibleTo(&panel())) << "the test's controls again";

    // A gesture key released that was not pressed here spoils the gesture until the focus
    // comes back.
    hold(Qt::Key_S);
    release(Qt::Key_R);
    release(Qt::Key_R);
    hold(Qt::Key_R);
    EXPECT_NE(panel().GestureKeyMask(), 15);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(settings().CurrentTest, 1);
    panel().Combo1()->setFocus();
    strip->setFocus();
    EXPECT_EQ(panel().GestureKeyMask(), 0);
}

TEST_F(PanelShown, TheScrewFocusesTheStripAndOpensTheAboutBox)
{
    panel().Combo1()->setFocus();
    QTest::mousePress(panel().Picture2(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(panel().focusWidget(), panel().Picture1());
    EXPECT_EQ(panel().face().pixel(50, 46), platform::rgb(255, 255, 255)) << "white brackets before the box opens";

    QString title;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *box = dynamic_cast<about::About *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->Label(1)->text();
        QTest::keyClick(box, Qt::Key_Space);
    });
    closer.start(5);
    QTest::mouseRelease(panel().Picture2(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(title, QString::fromUtf8(" \u2022 Rastly \u2022 "));
}

TEST(AboutBox, PlacedAQuarterDownWithItsTextsAndClosingEveryWay)
{
    about::About box(QIcon(), 15);
    EXPECT_EQ(box.size(), QSize(305, 177));
    EXPECT_EQ(box.pos(), QPoint(167, 75)) << "(640 - 305) / 2, (480 - 177) / 4";
    EXPECT_EQ(box.Label(2)->text(), QStringLiteral("Version: 2.0"));
    EXPECT_TRUE(box.Label(4)->text().startsWith(QString::fromUtf8("A Windows\u2122 application")));
    EXPECT_EQ(box.Label(1)->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(box.Label(1)->font().bold());
    EXPECT_EQ(box.Timer1().interval(), 10000);
    EXPECT_TRUE(box.Timer1().isActive());
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);

    const std::function<void(about::About &)> ways[] = {
        [](about::About &b) { QTest::mouseClick(b.Label(3), Qt::LeftButton); },
        [](about::About &b) { QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(150, 170)); },
        [](about::About &b) { QTest::keyClick(&b, Qt::Key_A); },
        [](about::About &b) {
            b.Timer1().start(1);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !b.isVisible(); }, 1000));
        },
    };
    for (const auto &way : ways) {
        about::About b(QIcon(), 15);
        b.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
        way(b);
        EXPECT_FALSE(b.isVisible());
    }
}

} // namespace
} // namespace rastly::panel
