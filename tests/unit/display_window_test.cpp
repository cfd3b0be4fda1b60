#include "app/program.h"
#include "panel/panel_face.h"
#include "display/screen_check.h"
#include "support/pattern_oracle.h"
#include "support/program_directory.h"
#include "support/settled_program.h"
#include "support/surface_picture.h"
#include "desktop/x11_connection.h"

#include <xcb/sync.h>

#include <QBackingStore>
#include <QCheckBox>
#include <QLabel>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWindow>

#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <qpa/qplatformbackingstore.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace rastly::display {
namespace {

using raster::rgb;

// The program's windows on the test's screen, shown.
struct ShownProgram : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&display()));
        ASSERT_TRUE(rastly::testing::startUpIsOver(program));
    }
    DisplayWindow &display() { return program.display(); }
    raster::Surface &surface() { return display().surface(); }

    rastly::testing::ProgramDirectory directory;
    app::Program program{directory.path()};
};

// The starting bars as their definition gives them.
rastly::testing::ExpectedPicture expectedBars(int w, int h)
{
    return rastly::testing::expectedColourBars(w, h, true, true, true, rastly::testing::StartingBarOrder);
}

// An image's pixels as colours, row by row.
std::vector<raster::Colour> coloursOf(const QImage &image)
{
    std::vector<raster::Colour> colours;
    colours.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            colours.push_back(rgb(qRed(p), qGreen(p), qBlue(p)));
        }
    return colours;
}

// The start notice says why the desktop resizes the patterns: a fractional scale, which Qt
// draws at the next whole one, or a whole scale that does not divide the screen's size.
TEST(ResampledScreenNotice, NamesTheFractionOrTheSizeTheScaleDoesNotDivide)
{
    const struct {
        QSize drawn, output;
        qreal scale;
        const char *says;
    } cases[] = {
        {{1600, 1200}, {1200, 900}, 2, "scales it by a fraction: Rastly draws its patterns at 1600 x 1200"},
        {{2560, 1440}, {2400, 1350}, 2, "scales it by a fraction"},
        {{1022, 766},
         {1023, 767},
         2,
         "1023 x 767 pixels, and its scale of 2 does not divide them: a window there "
         "can only be 1022 x 766 pixels"},
        {{1023, 766}, {1023, 767}, 2, "its scale of 2 does not divide them"},
        {{1278, 960}, {1280, 960}, 3, "its scale of 3 does not divide them"},
    };
    for (const auto &c : cases) {
        const QString notice = display::resampledScreenMessage(c.drawn, c.output, c.scale);
        EXPECT_TRUE(notice.contains(QString::fromUtf8(c.says))) << notice.toStdString();
        EXPECT_EQ(notice.contains(QStringLiteral("fraction")), QString::fromUtf8(c.says).contains("fraction"))
            << notice.toStdString();
    }
}

// The panel's own texts (its title, the strip's labels, the copyright line, "Mode:") have the
// screen's pixels: drawn into the face at scale 1, and at scale 2 at the device's resolution
// rather than pixel-doubled, in the places the layout gives them.
TEST_F(ShownProgram, ThePanelFacesTextsHaveTheScreensOwnPixels)
{
    panel::ControlPanel &panel = program.panel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const panel::FaceMetrics metrics = panel::FaceMetrics::forLayout(false);
    const QPoint strip = panel.testStrip()->pos();
    const struct {
        const char *text;
        QWidget *widget;
        QRect area; // in the widget's logical pixels, clear of the screws
    } texts[] = {
        {"title", &panel, {40, metrics.titleTop, 265, 26}},
        {"Setup and Test", &panel, {strip.x(), strip.y() - 16, 270, 12}},
        {"copyright", &panel, {40, metrics.copyrightTop, 265, 13}},
        {"Mode:", panel.optionArea(), {metrics.modeText.x(), metrics.modeText.y(), 40, 13}},
    };
    for (const auto &t : texts) {
        const QImage shot = t.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int ratio = int(shot.devicePixelRatio());
        const QRect area(t.area.topLeft() * ratio, t.area.size() * ratio);
        // Each device pixel's colour, and whether some 2x2 block of the area has two colours.
        bool mixedBlock = false;
        for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
            for (int x = area.left(); x + 1 <= area.right(); x += 2) {
                const QRgb p = shot.pixel(x, y);
                mixedBlock |= shot.pixel(x + 1, y) != p || shot.pixel(x, y + 1) != p || shot.pixel(x + 1, y + 1) != p;
            }
        if (ratio == 1) {
            const raster::Surface &drawn = t.widget == &panel ? panel.face() : panel.optionArea()->surface();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    ASSERT_EQ(rgb(qRed(shot.pixel(x, y)), qGreen(shot.pixel(x, y)), qBlue(shot.pixel(x, y))),
                              drawn.pixel(x, y))
                        << t.text << " at " << x << "," << y;
        } else {
            EXPECT_TRUE(mixedBlock) << t.text << " is pixel-doubled";
        }
    }
}

TEST_F(ShownProgram, CoversTheScreenWithOnePixelPerDevicePixel)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(display().geometry(), screen->geometry());
    const qreal ratio = screen->devicePixelRatio();
    const int w = int(std::lround(screen->geometry().width() * ratio));
    const int h = int(std::lround(screen->geometry().height() * ratio));
    EXPECT_EQ(surface().width(), w);
    EXPECT_EQ(surface().height(), h);
    EXPECT_TRUE(display().windowFlags() & Qt::FramelessWindowHint);

    // What the window shows is the surface, device pixel for device pixel.
    const QImage shown = display().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(w, h));
    EXPECT_EQ(expectedBars(w, h).differences(coloursOf(shown)), "");
}

// What the window system shows of the display (of the area, in device pixels): the X window's
// pixels where the display hands its frame to an X server, else the image Qt presents the window
// from, copied (a shared copy would make Qt's next paint move the image).
QImage shownPicture(DisplayWindow &display, QRect area = {})
{
    if (area.isNull())
        area = QRect(0, 0, display.surface().width(), display.surface().height());
    if (xcb_connection_t *x = desktop::x11Connection(); x && display.handsOverItsFrame()) {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            x,
            xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(display.winId()), std::int16_t(area.x()),
                          std::int16_t(area.y()), std::uint16_t(area.width()), std::uint16_t(area.height()), ~0u),
            nullptr);
        if (!reply)
            return {};
        const QImage shown =
            QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32)
                .copy();
        std::free(reply);
        return shown;
    }
    QPaintDevice *device = display.backingStore()->handle()->paintDevice();
    return static_cast<QImage *>(device)->copy(area);
}

// Qt's offscreen platform keeps a window's image in logical pixels even at a ratio of 2: there
// what it shows is not the display's device pixels.
bool showsDevicePixels(DisplayWindow &display)
{
    if (display.handsOverItsFrame())
        return true;
    const QPaintDevice *device = display.backingStore()->handle()->paintDevice();
    return device->width() >= display.surface().width() && device->height() >= display.surface().height();
}

// Whether the picture is the bars of a w x h screen, or, smaller, the top left of them.
::testing::AssertionResult showsTheBarsExactly(const QImage &shown, int w, int h)
{
    const rastly::testing::ExpectedPicture bars = expectedBars(w, h);
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < std::min(h, image.height()); ++y)
        for (int x = 0; x < std::min(w, image.width()); ++x) {
            const QRgb p = image.pixel(x, y);
            if (bars.at(x, y) != rastly::testing::AnyColour && rgb(qRed(p), qGreen(p), qBlue(p)) != bars.at(x, y))
                return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is not the bars";
        }
    return ::testing::AssertionSuccess();
}

// On a window system the display keeps one frame, the one it draws into and hands over itself:
// Qt paints nothing of it, and so makes no image (nor, on X11, a pixmap in the server) of its own.
TEST_F(ShownProgram, DrawsThePatternIntoTheOneFrameItHandsToTheWindowSystem)
{
    if (!display().handsOverItsFrame())
        GTEST_SKIP() << "Qt's offscreen platform presents a frame of the display's own";
    EXPECT_FALSE(display().updatesEnabled()) << "Qt paints the display";
    // Where the panel stood, the window system's exposure has the picture put back.
    program.panel().hidePanel();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return showsTheBarsExactly(shownPicture(display()), surface().width(), surface().height()); }));
}

xcb_atom_t atomNamed(xcb_connection_t *x, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// A window manager that synchronises its frames with the display's asks for its next picture
// and waits for the window's counter to say it is there: Qt sets it only after paints of its
// own, and paints nothing of the display.
TEST_F(ShownProgram, AnswersTheWindowManagersSyncRequestOnceThePictureIsThere)
{
    xcb_connection_t *x = desktop::x11Connection();
    if (!x || !display().handsOverItsFrame())
        GTEST_SKIP() << "needs the display's frame handed to an X server";
    const auto window = xcb_window_t(display().winId());
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, atomNamed(x, "_NET_WM_SYNC_REQUEST_COUNTER"), XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    ASSERT_TRUE(property && xcb_get_property_value_length(property) == 4) << "Qt made no counter";
    const std::uint32_t counter = *static_cast<const std::uint32_t *>(xcb_get_property_value(property));
    std::free(property);
    const auto counterValue = [&] {
        xcb_sync_query_counter_reply_t *reply =
            xcb_sync_query_counter_reply(x, xcb_sync_query_counter(x, counter), nullptr);
        const std::int64_t value = reply ? (std::int64_t(reply->counter_value.hi) << 32) | reply->counter_value.lo : -1;
        std::free(reply);
        return value;
    };
    constexpr std::int64_t Asked = 4321;
    ASSERT_NE(counterValue(), Asked);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atomNamed(x, "WM_PROTOCOLS");
    request.data.data32[0] = atomNamed(x, "_NET_WM_SYNC_REQUEST");
    request.data.data32[1] = XCB_CURRENT_TIME;
    request.data.data32[2] = std::uint32_t(Asked);
    request.data.data32[3] = 0;
    // To the client that made the window: the program itself, as from a window manager.
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&request));
    xcb_flush(x);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counterValue() == Asked; })) << "the counter says " << counterValue();
}

TEST_F(ShownProgram, TheCrosshairOverThePatternLeavesItAsItWas)
{
    if (!showsDevicePixels(display()))
        GTEST_SKIP() << "no device pixels in this platform's image";
    const int w = surface().width(), h = surface().height();
    // Nothing above the display: an X server shows a window's pixels only where it is in view.
    program.panel().hidePanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsTheBarsExactly(shownPicture(display()), w, h); }));
    const QImage before = shownPicture(display());
    display().showCrosshair(rgb(255, 0, 0));
    // Moved across the readout's old place and over the screen's middle, then hidden again.
    for (const raster::PointF at :
         {raster::PointF{40, 30}, raster::PointF{44, 33}, raster::PointF{float(w / 2), float(h / 2)}}) {
        display().placeCrosshair(at.x, at.y);
        rastly::testing::handleWaitingEvents();
        const QImage shown = shownPicture(display());
        const int x = raster::pixelOf(at.x), y = raster::pixelOf(at.y);
        EXPECT_EQ(shown.pixel(x, 0), qRgb(255, 0, 0)) << x;
        EXPECT_EQ(shown.pixel(0, y), qRgb(255, 0, 0)) << y;
        EXPECT_EQ(shown.pixel(x + 1, 0), before.pixel(x + 1, 0)) << "the bars beside the line";
    }
    display().hideCrosshair();
    rastly::testing::handleWaitingEvents();
    EXPECT_TRUE(showsTheBarsExactly(shownPicture(display()), w, h));
    EXPECT_TRUE(showsTheBarsExactly(display().grab().toImage().convertToFormat(QImage::Format_RGB32), w, h));
}

// Presenting shows what was drawn since the last present, and nothing beyond it: a pixel
// written without being marked changed is not sent, not even in a row that changed.
TEST_F(ShownProgram, PresentingShowsOnlyWhatChanged)
{
    if (!showsDevicePixels(display()))
        GTEST_SKIP() << "no device pixels in this platform's image";
    const raster::Colour before = surface().pixel(40, 7);
    surface().setPixel({11, 7}, rgb(255, 255, 255));
    surface().bits()[7 * (surface().bytesPerLine() / 4) + 40] = 0x00123456; // unmarked
    display().presentChanges();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPicture(display()).pixel(11, 7) == qRgb(255, 255, 255); }));
    const QRgb unmarked = shownPicture(display()).pixel(40, 7);
    EXPECT_EQ(rgb(qRed(unmarked), qGreen(unmarked), qBlue(unmarked)), before);
}

TEST_F(ShownProgram, RepaintDrawsTheCurrentTestExceptWhenBusyHiddenOrTheCrosshairIsActive)
{
    const auto cleared = [&] {
        surface().clear();
        display().redrawPattern();
        return surface().pixel(0, 0) == rgb(0, 0, 0);
    };
    EXPECT_FALSE(cleared());

    program.settings().busy = true;
    EXPECT_TRUE(cleared());
    program.settings().busy = false;

    patterns::PatternChoice measuring = program.panel().choice();
    measuring.pattern = patterns::Pattern::Lines;
    measuring.lines.measuring = true;
    program.panel().showChoice(measuring);
    EXPECT_TRUE(cleared());
    program.panel().showChoice({});

    display().hide();
    EXPECT_TRUE(cleared());
}

TEST_F(ShownProgram, ShownAgainAfterBeingHiddenDrawsAgain)
{
    display().hide();
    surface().clear();
    display().show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface().pixel(0, 0) == rgb(255, 0, 255); }));
}

// A display coming into view shows its picture once it is drawn, whole: what the drawing's
// pass would show before (the frame as it was, which Qt was asked to paint as the window was
// shown, or the window system's exposure put back) would reach the screen first and make the
// picture wait for it.
TEST_F(ShownProgram, ComingIntoViewShowsOnlyTheFinishedPicture)
{
    if (!showsDevicePixels(display()))
        GTEST_SKIP() << "no device pixels in this platform's image";
    const int w = surface().width(), h = surface().height();
    const QRect corner(w - 1, h - 1, 1, 1);
    // The corner as shown at every event the display gets while it draws and after.
    struct ShownSpy : QObject {
        std::function<QRgb()> shownCorner;
        std::vector<QRgb> seen;
        bool eventFilter(QObject *, QEvent *) override
        {
            seen.push_back(shownCorner());
            return false;
        }
    } spy;
    // Nothing is shown of a window not yet mapped (the X server gives no image of it).
    spy.shownCorner = [&] {
        const QImage shown = shownPicture(display(), corner);
        return shown.isNull() ? qRgb(0, 0, 0) : shown.pixel(0, 0);
    };
    // Qt's paint for the showing falls due while the window system's expose waits its turn.
    struct SlowExpose : QObject {
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Expose)
                QThread::msleep(20);
            return false;
        }
    } slowExpose;
    display().hide();
    // A colour neither the bars nor a cleared frame has, that the bars are drawn over.
    surface().filledBox({0, 0}, {float(w - 1), float(h - 1)}, rgb(1, 2, 3));
    display().installEventFilter(&spy);
    display().windowHandle()->installEventFilter(&slowExpose);
    display().show();
    const raster::Colour finished = expectedBars(w, h).at(w - 1, h - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return spy.shownCorner() == qRgb(raster::redOf(finished), raster::greenOf(finished), raster::blueOf(finished));
    }));
    QTest::qWait(20);
    display().removeEventFilter(&spy);
    for (const QRgb shown : spy.seen)
        EXPECT_NE(shown, qRgb(1, 2, 3)) << "the frame as it was reached the screen";
}

TEST_F(ShownProgram, UnloadRestoresTheSavedCursorCount)
{
    const struct {
        int hides;
        int shows;
        int saved;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {0, 3, 0}, {2, 0, -1}, {0, 0, -1}, {0, 0, 2}};
    for (const auto &c : cases) {
        desktop::CursorCount &cursor = program.cursor();
        while (cursor.count() != 0)
            cursor.count() < 0 ? cursor.show() : cursor.hide();
        for (int i = 0; i < c.hides; ++i)
            cursor.hide();
        for (int i = 0; i < c.shows; ++i)
            cursor.show();
        program.settings().savedCursorCount = c.saved;
        display().endProgram();
        EXPECT_EQ(cursor.count(), c.saved) << c.hides << " " << c.shows;
    }
}

TEST_F(ShownProgram, CursorIsHiddenOnTheDisplayWhileTheCountIsNegative)
{
    program.cursor().hide();
    EXPECT_EQ(display().cursor().shape(), Qt::BlankCursor);
    display().setPointer(desktop::Pointer::Hourglass);
    EXPECT_EQ(display().cursor().shape(), Qt::BlankCursor);
    program.cursor().show();
    EXPECT_EQ(display().cursor().shape(), Qt::WaitCursor);
    display().setPointer(desktop::Pointer::Default);
    EXPECT_EQ(display().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ShownProgram, CrosshairStartsNearTheCornersHidden)
{
    const int w = surface().width(), h = surface().height();
    const float x = float((w / 2.0) * 0.95 + w / 2.0 - 1), y = float((h / 2.0) * 0.95 + h / 2.0 - 1);
    const auto &lines = display().crosshairLines();
    EXPECT_EQ(lines[0].from.x, x);
    EXPECT_EQ(lines[2].from.x, float(w - x - 1));
    EXPECT_EQ(lines[1].from.y, y);
    EXPECT_EQ(lines[3].from.y, float(h - y - 1));
    for (int i : {0, 2}) {
        EXPECT_EQ(lines[i].from.y, 0.f);
        EXPECT_EQ(lines[i].to.y, float(h));
    }
    for (int i : {1, 3}) {
        EXPECT_EQ(lines[i].from.x, 0.f);
        EXPECT_EQ(lines[i].to.x, float(w));
    }
    EXPECT_FALSE(display().isCrosshairVisible());
    EXPECT_FALSE(display().crosshairReadout()->isVisible());
}

TEST_F(ShownProgram, TheCrosshairLinesShowOverThePatternOneDevicePixelWide)
{
    // Where the vertical and horizontal lines stand, in device pixels.
    const int lx = raster::pixelOf(display().crosshairLines()[0].from.x);
    const int ly = raster::pixelOf(display().crosshairLines()[1].from.y);
    display().showCrosshair(rgb(255, 0, 0));
    EXPECT_TRUE(display().isCrosshairVisible());
    EXPECT_TRUE(display().crosshairReadout()->isVisible());
    const auto patternAt = [&](int x, int y) {
        const raster::Colour c = surface().pixel(x, y);
        return qRgb(raster::redOf(c), raster::greenOf(c), raster::blueOf(c));
    };
    QImage shown = display().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(lx, 5), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(lx + 1, 5), patternAt(lx + 1, 5)) << "the bars beside it";
    EXPECT_EQ(shown.pixel(lx - 1, 5), patternAt(lx - 1, 5));
    EXPECT_EQ(shown.pixel(5, ly), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(5, ly - 1), patternAt(5, ly - 1));
    EXPECT_NE(patternAt(lx, 5), qRgb(255, 0, 0)) << "the lines are not part of the pattern";
    display().hideCrosshair();
    shown = display().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(lx, 5), patternAt(lx, 5));
}

TEST_F(ShownProgram, TheReadoutsTextIsCrispInTwoColours)
{
    display().showCrosshair(rgb(255, 255, 255));
    QLabel *readout = display().crosshairReadout();
    const QImage shown = readout->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int text = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(192, 192, 192)) << x << ", " << y << ": " << std::hex << p;
            text += p != qRgb(0, 0, 0);
        }
    EXPECT_GT(text, 50) << "no text";
}

TEST(ScreenCheck, OnlyTheHeightCounts)
{
    for (const auto &[height, passes] : {std::pair{480, true}, {479, false}, {0, false}, {2160, true}})
        EXPECT_EQ(isScreenTallEnough(height), passes) << height;
    EXPECT_EQ(screenTooSmallMessage(),
              QString::fromUtf8("\nSorry, RAS\u00B7T\u00B7LY needs at least\nVGA(640x480) resolution to run.\n"));
}

} // namespace
} // namespace rastly::display
