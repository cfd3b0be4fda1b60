// The display following the panel to another screen: three screens side by side, the second
// at ratio 2 (800 x 600 device pixels), the third too low for the patterns.
#include "app/program.h"
#include "support/pattern_oracle.h"
#include "support/program_directory.h"
#include "support/settled_program.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace rastly::display {
namespace {

struct TwoScreens : ::testing::Test {
    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 3)
            GTEST_SKIP() << "needs the three screens of two_screens.json";
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.display()));
        ASSERT_TRUE(rastly::testing::startUpIsOver(program));
    }
    QScreen *screen(int i) { return QGuiApplication::screens().at(i); }
    // The panel dragged so that its centre is on the screen.
    void movePanelTo(QScreen *target)
    {
        panel::ControlPanel &panel = program.panel();
        panel.move(target->geometry().center() - QPoint(panel.width() / 2, panel.height() / 2));
    }
    bool showsBarsAt(int w, int h)
    {
        const raster::Surface &shown = program.display().surface();
        if (shown.width() != w || shown.height() != h)
            return false;
        return rastly::testing::expectedColourBars(w, h, true, true, true, rastly::testing::StartingBarOrder)
            .differences(shown)
            .empty();
    }

    rastly::testing::ProgramDirectory directory;
    app::Program program{directory.path()};
};

TEST_F(TwoScreens, TheDisplayFollowsThePanelAndIsDrawnAtThatScreensDeviceSize)
{
    DisplayWindow &display = program.display();
    ASSERT_EQ(display.screen(), screen(0));
    movePanelTo(screen(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return display.screen() == screen(1) && showsBarsAt(800, 600); }));
    EXPECT_EQ(display.geometry(), screen(1)->geometry());
    // The crosshair starts near the corners of the new size: 400 x 0.95 + 400 - 1.
    EXPECT_EQ(display.crosshairLines()[0].from.x, 779.0f);
    EXPECT_EQ(display.crosshairLines()[1].from.y, 584.0f);
    EXPECT_EQ(display.crosshairLines()[2].from.x, 20.0f);

    movePanelTo(screen(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return display.screen() == screen(0) && showsBarsAt(640, 480); }));
    EXPECT_EQ(display.geometry(), screen(0)->geometry());
}

TEST_F(TwoScreens, AScreenTooLowForThePatternsKeepsTheDisplayWhereItIs)
{
    movePanelTo(screen(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.panel().screen() == screen(2); }));
    rastly::testing::handleWaitingEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !program.display().redrawTimer().isActive(); }));
    EXPECT_EQ(program.display().screen(), screen(0));
    EXPECT_TRUE(showsBarsAt(640, 480));
}

TEST_F(TwoScreens, ADrawingUnderWayKeepsItsSurfaceUntilItEnds)
{
    // The surface a pattern is being drawn into must not be replaced under it.
    program.settings().busy = true;
    QSignalSpy redrawTicks(&program.display().redrawTimer(), &QTimer::timeout);
    movePanelTo(screen(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.display().screen() == screen(1); }));
    // The deferred redraw's ticks come, and wait for the drawing's end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return redrawTicks.count() >= 3; }));
    EXPECT_EQ(program.display().surface().width(), 640);
    program.settings().busy = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsBarsAt(800, 600); }));
}

} // namespace
} // namespace rastly::display
