#include "display_window.h"

#include "crosshair.h"
#include "screen_check.h"

#include "desktop/notice.h"
#include "desktop/restore_watch.h"
#include "desktop/screen_pixels.h"
#include "desktop/stop_message.h"
#include "desktop/wayland_outputs.h"
#include "desktop/window_manager_hints.h"
#include "desktop/window_system.h"
#include "resources/bitmaps.h"
#include "resources/readability_tile.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <utility>

namespace rastly::display {

namespace {

// How often, and how many times at most, the display's state is looked at while a window
// manager minimises it: a few of its round trips, and two seconds for one that never does.
constexpr int GoingToIconCheckInterval = 10;
constexpr int GoingToIconChecks = 200;

} // namespace

DisplayWindow::DisplayWindow(patterns::SharedSettings &settings, desktop::CursorCount &cursor,
                             panel::ControlPanel &panel, patterns::PatternDrawing &drawing, patterns::ProgramHelp &help,
                             display::RandomSource &random, QScreen *screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_settings(settings), m_cursor(cursor), m_panel(panel),
      m_drawing(drawing), m_help(help), m_random(random), m_heldBackByPanel(*this, panel),
      m_readabilityTile(resources::readabilityTile())
{
    setObjectName(QStringLiteral("displayWindow"));
    // Before the window exists: on X11 a window is made on its screen's root.
    setScreen(screen ? screen : QGuiApplication::primaryScreen());
    setWindowTitle(patterns::AppTitle);
    setWindowIcon(resources::programIcon());
    // Every pixel comes from the surface: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Keys, not clicks: the window system activates a window that is clicked, and Qt 6.4's own
    // request for a click is refused on Wayland (it names the release, read with the press),
    // which flags the display for attention: GNOME shows a banner over the pattern.
    setFocusPolicy(Qt::TabFocus);
    // Moves without a button count in the demonstration.
    setMouseTracking(true);

    m_crosshairReadout = new QLabel(this);
    m_crosshairReadout->setObjectName(QStringLiteral("crosshairReadout"));
    m_crosshairReadout->setStyleSheet(QStringLiteral("background: black; color: rgb(192, 192, 192);"));
    // A fixed-pitch font, so that the numbers line up, and crisp: every pixel of a glyph is the
    // text's colour or the background's.
    QFont readoutFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    readoutFont.setPointSize(9);
    readoutFont.setStyleStrategy(QFont::NoAntialias);
    m_crosshairReadout->setFont(readoutFont);
    m_crosshairReadout->setMouseTracking(true);
    // The "X=" and "Y=" lines keep their place whether or not the "M=" line is above them.
    m_crosshairReadout->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_crosshairReadout->installEventFilter(this);
    m_heldBackByPanel.alsoHoldBack(*m_crosshairReadout);
    m_crosshairReadout->hide();

    m_cursor.setVisibilityListener([this] { applyCursor(); });

    // The exit after the power-off picture, which leaves the cursor's count as it is.
    m_exitTimer.setInterval(2000);
    m_exitTimer.setSingleShot(true);
    connect(&m_exitTimer, &QTimer::timeout, this, [this] {
        m_help.closeHelp();
        QCoreApplication::quit();
    });

    // The deferred redraw: one tick after the handler that started it has returned. A tick
    // that comes while a pattern is being drawn (during its message passes) waits for the end.
    m_redrawTimer.setInterval(1);
    connect(&m_redrawTimer, &QTimer::timeout, this, [this] {
        if (m_settings.busy)
            return;
        m_redrawTimer.stop();
        if (std::exchange(m_screenChanged, false))
            fitToScreen();
        m_drawing.drawCurrentTest(m_panel.choice());
    });

    // Looks until the window manager keeps the display as its icon, or has had the time.
    m_goingToIconTimer.setInterval(GoingToIconCheckInterval);
    connect(&m_goingToIconTimer, &QTimer::timeout, this, [this] {
        const bool keptAsIcon = desktop::keptAsIcon(*this);
        if (!keptAsIcon && ++m_goingToIconChecks < GoingToIconChecks)
            return;
        m_goingToIconTimer.stop();
        // Kept as its icon, the display is minimised whatever Qt last said: Qt may not have read
        // the icon's state yet, and a restore followed now would bring the panel back alone.
        // Qt reports the minimised state once it has.
        if (std::exchange(m_goingToIcon, false) && !keptAsIcon)
            followMinimisedState();
    });

    m_demonstrationTimer.setInterval(5000);
    connect(&m_demonstrationTimer, &QTimer::timeout, this, [this] { demonstrationStep(); });
}

DisplayWindow::~DisplayWindow()
{
    m_cursor.setVisibilityListener({});
    // Before the window and its surface go.
    stopPacedFrames();
}

bool DisplayWindow::loadDisplay()
{
    QScreen *screen = this->screen();
    if (!isScreenTallEnough(desktop::deviceSizeOf(*screen).height())) {
        desktop::showStopMessage(patterns::AppTitle, screenTooSmallMessage());
        return false;
    }
    create();
    // Qt's own buffers would be a second copy of the picture (on Wayland up to a fifth, while
    // the compositor holds them), and on X11 it makes a pixmap of the window's size in the
    // server before the first picture: Qt paints nothing of a display whose frame is handed over.
    m_handedFrame = desktop::handedFrameFor(*windowHandle());
    if (m_handedFrame)
        setUpdatesEnabled(false);
    new desktop::RestoreWatch(*this);
    desktop::coverScreen(*this, *screen);
    makeSurfaceForScreen();
    windowHandle()->installEventFilter(this);
    // The window system may put the display on another screen than the one asked for (a
    // Wayland compositor on the output it chooses), or the user moves it there with the panel:
    // the picture is made again at that screen's size, once no drawing is under way.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
        m_screenChanged = true;
        m_redrawTimer.start();
    });
    return true;
}

void DisplayWindow::noticeResampledScreen()
{
    const std::optional<QSize> output = desktop::waylandOutputPixels(*screen());
    const QSize drawn(m_surface.width(), m_surface.height());
    if (output && *output != drawn)
        desktop::showNotice(patterns::AppTitle, resampledScreenMessage(drawn, *output, screen()->devicePixelRatio()));
}

void DisplayWindow::makeSurfaceForScreen()
{
    m_ratio = screen()->devicePixelRatio();
    makeFrame();
    const int w = m_surface.width(), h = m_surface.height();

    const auto halfW = float(w / 2);
    const auto halfH = float(h / 2);
    for (int i = 0; i < 4; ++i) {
        m_lines[i].from = i % 2 == 0 ? raster::PointF{halfW, 0} : raster::PointF{0, halfH};
        m_lines[i].to = i % 2 == 0 ? raster::PointF{halfW, float(h)} : raster::PointF{float(w), halfH};
    }
    if (m_readoutPrepared)
        m_crosshairReadout->setFixedSize(crosshairReadoutSize(QFontMetrics(m_crosshairReadout->font()), w, h));
    placeCrosshair(float((w / 2.0) * 0.95 + w / 2.0 - 1), float((h / 2.0) * 0.95 + h / 2.0 - 1));
}

void DisplayWindow::fitToScreen()
{
    QScreen *screen = this->screen();
    const QSize device = desktop::deviceSizeOf(*screen);
    const bool sameSize =
        device == QSize(m_surface.width(), m_surface.height()) && screen->devicePixelRatio() == m_ratio;
    desktop::coverScreen(*this, *screen);
    // A screen too small for the patterns keeps the picture made for the last one.
    if (!sameSize && isScreenTallEnough(device.height())) {
        makeSurfaceForScreen();
        paintWhole();
    }
    desktop::whenScaledForScreen(*this, [this] { paintWhole(); });
}

void DisplayWindow::moveToScreen(QScreen &screen)
{
    if (&screen == this->screen() || !isScreenTallEnough(desktop::deviceSizeOf(screen).height()))
        return;
    desktop::moveToScreen(*this, screen);
}

void DisplayWindow::redrawPattern()
{
    if (m_settings.busy || !isVisible())
        return;
    // The crosshair is drawn as it moves.
    if (m_panel.choice().measuring())
        return;
    m_drawing.drawPattern(m_panel.choice());
}

void DisplayWindow::showDisplay()
{
    // A window manager may have minimised the display with its panel, and drops a minimised
    // window's full-screen geometry.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    desktop::coverScreen(*this, *screen());
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
}

void DisplayWindow::minimiseDisplay()
{
    // A compositor's X server reports the state back; a Wayland compositor never does.
    // Where a window manager takes the window off the screen, until it keeps it as its icon.
    m_goingToIcon = isVisible() && desktop::windowManagerKeepsFullScreen(*this);
    if (m_goingToIcon) {
        m_goingToIconChecks = 0;
        m_goingToIconTimer.start();
    }
    if (desktop::compositorManagesWindows())
        desktop::askCompositorToMinimise(*this);
    else
        setWindowState(windowState() | Qt::WindowMinimized);
}

void DisplayWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_panel.displayActivated();
    if (event->type() != QEvent::WindowStateChange)
        return;
    followMinimisedState();
    keepFullScreen();
}

void DisplayWindow::keepFullScreen()
{
    if (desktop::compositorManagesWindows() || !isVisible() || isMinimized() || isFullScreen() || m_goingToIcon ||
        !desktop::windowManagerKeepsFullScreen(*this))
        return;
    desktop::coverScreen(*this, *screen());
}

void DisplayWindow::followMinimisedState()
{
    // Qt can report an X11 window restored while the window manager is still minimising it
    // (the full-screen state goes before the hidden one comes): until the window has left
    // the screen or is kept as an icon, that is no restore, and asking for the display and
    // the panel then would bring the program back.
    if (isMinimized() == m_followedMinimised || (!isMinimized() && m_goingToIcon))
        return;
    m_followedMinimised = isMinimized();
    // The display's entry in task lists stands for the program, titled as its icon while
    // minimised.
    setWindowTitle(isMinimized() ? patterns::AppShortName : patterns::AppTitle);
    // The demonstration never shows the panel.
    if (isMinimized() || m_settings.demonstrationRunning)
        return;
    // A window manager can report the restore before it has put the window back.
    if (windowHandle() && windowHandle()->isExposed())
        returnFromIcon();
    else
        m_returnWhenInView = true;
}

void DisplayWindow::returnFromIcon()
{
    showDisplay();
    m_panel.showModal();
}

void DisplayWindow::endProgram()
{
    const int saved = m_settings.savedCursorCount;
    while (m_cursor.hide() >= saved) {
    }
    while (m_cursor.show() < saved) {
    }
    QCoreApplication::quit();
}

QRect DisplayWindow::logicalRect(const raster::Rect &devicePixels) const
{
    // Widened to whole logical pixels so that every device pixel of it is repainted.
    const qreal ratio = m_ratio;
    const int left = int(std::floor(devicePixels.left / ratio));
    const int top = int(std::floor(devicePixels.top / ratio));
    const int right = int(std::ceil((devicePixels.right + 1) / ratio));
    const int bottom = int(std::ceil((devicePixels.bottom + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

raster::Point DisplayWindow::devicePixelOf(const QPointF &logical) const
{
    return {int(std::floor(logical.x() * m_ratio)), int(std::floor(logical.y() * m_ratio))};
}

void DisplayWindow::presentChanges(patterns::Present when)
{
    const raster::Rect changed = m_surface.takeChangedRect();
    if (changed.isEmpty())
        return;
    if (m_handedFrame) {
        paintOver(changed);
        if (when == patterns::Present::Now)
            handOverPicture();
        return;
    }
    if (when == patterns::Present::Now)
        repaint(logicalRect(changed));
    else
        update(logicalRect(changed));
}

void DisplayWindow::setPointer(desktop::Pointer pointer)
{
    m_pointer = pointer;
    applyCursor();
}

void DisplayWindow::afterFirstPicture(std::function<void()> then)
{
    m_afterFirstPicture = std::move(then);
    // A display that the window system never shows keeps nobody waiting for long.
    QTimer::singleShot(1000, this, [this] { firstPictureShown(); });
}

void DisplayWindow::firstPictureShown()
{
    m_firstPictureShown = true;
    applyCursor();
    if (m_afterFirstPicture)
        std::exchange(m_afterFirstPicture, {})();
}

void DisplayWindow::applyCursor()
{
    if (!m_firstPictureShown)
        return;
    setCursor(m_cursor.isVisible() ? desktop::cursorShapeOf(m_pointer) : Qt::BlankCursor);
}

bool DisplayWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        const bool comingIntoView = windowHandle()->isExposed() && !m_exposed;
        m_exposed = windowHandle()->isExposed();
        // Frames for a window out of view would only load the machine; they start again with
        // the drawing as it comes back.
        if (!m_exposed)
            stopPacedFrames();
        if (!m_exposed && std::exchange(m_goingToIcon, false)) {
            m_goingToIconTimer.stop();
            followMinimisedState();
        }
        // Coming into view (first show, shown again), the display appears above the others:
        // the panel is asked back above it before anything is painted, so that the request
        // cannot come after what the user does once the picture is there. The pattern is then
        // drawn anew before any of the window is painted: the first picture to appear is the
        // finished one, and when it appears the drawing is over and input is taken again.
        if (comingIntoView) {
            if (std::exchange(m_returnWhenInView, false) && !isMinimized() && !m_settings.demonstrationRunning)
                returnFromIcon();
            m_heldBackByPanel.bringModalAbove();
            // Nothing is painted while it is drawn: a paint in the drawing's pass (the one Qt
            // asked for as the window was shown) would send the cleared frame to the window
            // system first, and the finished picture would wait behind it. Updates enabled
            // again, the whole window is painted with this expose; a handed frame goes over
            // whole once it is drawn.
            if (m_handedFrame) {
                m_presentsHeld = true;
                redrawPattern();
                m_presentsHeld = false;
                handOverPicture();
            } else {
                setUpdatesEnabled(false);
                redrawPattern();
                setUpdatesEnabled(true);
            }
            // Qt presents it once it has handled this expose.
            if (!m_firstPictureShown)
                QTimer::singleShot(0, this, [this] { firstPictureShown(); });
        } else if (m_exposed && m_handedFrame) {
            // Qt exposes the window where the window system lost its picture (an X server under
            // GNOME Shell loses more than it says as it brings the window back from its icon),
            // and on Wayland to send a size, a state or a configuration with the next buffer: the
            // window system gets the whole picture again.
            paintWhole();
        }
    }
    // The readout has a release handler of its own and none for presses: a press there starts
    // no drag. Its moves without a button reach the display as the label lets them through.
    if (watched == m_crosshairReadout && event->type() == QEvent::MouseButtonPress)
        return true;
    if (watched == m_crosshairReadout && event->type() == QEvent::MouseMove &&
        static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton)
        return true;
    if (watched == m_crosshairReadout && event->type() == QEvent::MouseButtonRelease) {
        releaseBringsPanelOrMinimises(static_cast<QMouseEvent *>(event)->button());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DisplayWindow::paintEvent(QPaintEvent *)
{
    // Where no frame is handed to the window system, the surface is blitted into the region to
    // repaint (the system clip), 1:1 in device pixels.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image);
    painter.scale(1 / m_ratio, 1 / m_ratio);
    paintCrosshairLines(painter);
}

void DisplayWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}

} // namespace rastly::display
