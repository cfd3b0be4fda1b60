#include "ras.h"

#include "screen_check.h"

#include "platform/stop_message.h"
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

namespace rastly::shell {

Ras::Ras(patterns::SharedSettings &settings, platform::CursorCount &cursor, panel::RasCpnl &panel,
         patterns::TestRoutines &routines, patterns::TestHelp &help, platform::RandomSource &random)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_settings(settings), m_cursor(cursor),
      m_panel(panel), m_routines(routines), m_help(help), m_random(random),
      m_picture1(resources::ReadabilityTile())
{
    setObjectName(QStringLiteral("Ras"));
    setWindowTitle(patterns::AppTitle);
    setWindowIcon(resources::programIcon());
    // Every pixel comes from the surface: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button count in the demonstration.
    setMouseTracking(true);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setStyleSheet(QStringLiteral("background: black; color: rgb(192, 192, 192);"));
    // A fixed-pitch font in place of the old system one, so the numbers line up.
    QFont readoutFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    readoutFont.setPointSize(9);
    m_label1->setFont(readoutFont);
    m_label1->setMouseTracking(true);
    // The "X=" and "Y=" lines keep their place whether or not the "M=" line is above them.
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_label1->installEventFilter(this);
    m_label1->hide();

    m_cursor.setVisibilityListener([this] { applyCursor(); });

    // The exit after the power-off picture; the display's unload does not run.
    m_timer1.setInterval(2000);
    m_timer1.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, [this] {
        m_help.CloseHelp();
        QCoreApplication::quit();
    });

    // The deferred redraw: one tick after the handler that started it has returned. A tick
    // that comes while a pattern is being drawn (during its message passes) waits for the end.
    m_timer2.setInterval(1);
    connect(&m_timer2, &QTimer::timeout, this, [this] {
        if (m_settings.Busy)
            return;
        m_timer2.stop();
        m_routines.DrawCurrentTest();
    });

    m_timer3.setInterval(5000);
    connect(&m_timer3, &QTimer::timeout, this, [this] { DemonstrationStep(); });
}

Ras::~Ras()
{
    m_cursor.setVisibilityListener({});
}

bool Ras::loadDisplay()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    setGeometry(screen->geometry());
    const qreal ratio = screen->devicePixelRatio();
    const int w = int(std::lround(screen->geometry().width() * ratio));
    const int h = int(std::lround(screen->geometry().height() * ratio));
    if (!isScreenTallEnough(h)) {
        platform::showStopMessage(patterns::AppTitle, screenTooSmallMessage());
        return false;
    }

    m_surface = platform::Surface(w, h);
    m_image = QImage(reinterpret_cast<uchar *>(m_surface.bits()), w, h, m_surface.bytesPerLine(),
                     QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);

    const auto halfW = float(w / 2);
    const auto halfH = float(h / 2);
    m_lines[0] = m_lines[2] = {{halfW, 0}, {halfW, float(h)}, false};
    m_lines[1] = m_lines[3] = {{0, halfH}, {float(w), halfH}, false};
    // The readout fits its three lines at their longest on this screen.
    const QFontMetrics metrics(m_label1->font());
    const QString longest = QStringLiteral("M=%1:%2").arg(w).arg(h);
    m_label1->setFixedSize(std::max(metrics.horizontalAdvance(longest), metrics.horizontalAdvance(
                                                                             QStringLiteral("X=%1:100%").arg(w))) + 4,
                           3 * metrics.lineSpacing() + 2);
    PlaceCrosshair(float((w / 2.0) * 0.95 + w / 2.0 - 1), float((h / 2.0) * 0.95 + h / 2.0 - 1));

    create();
    windowHandle()->installEventFilter(this);
    return true;
}

void Ras::Repaint()
{
    if (m_settings.Busy || !isVisible())
        return;
    if (m_settings.CurrentTest == 3 && m_panel.check2Value() != 0)
        return;
    m_routines.drawTestRoutine(m_settings.CurrentTest);
}

void Ras::showDisplay()
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
}

void Ras::DisplayUnload()
{
    const int saved = m_settings.SavedCursorCount;
    while (m_cursor.ShowCursor(false) >= saved) {
    }
    while (m_cursor.ShowCursor(true) < saved) {
    }
    QCoreApplication::quit();
}

QRect Ras::logicalRect(const platform::Rect &devicePixels) const
{
    // Widened to whole logical pixels so that every device pixel of it is repainted.
    const qreal ratio = m_image.devicePixelRatio();
    const int left = int(std::floor(devicePixels.left / ratio));
    const int top = int(std::floor(devicePixels.top / ratio));
    const int right = int(std::ceil((devicePixels.right + 1) / ratio));
    const int bottom = int(std::ceil((devicePixels.bottom + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

platform::Point Ras::devicePixelOf(const QPointF &logical) const
{
    const qreal ratio = m_image.devicePixelRatio();
    return {int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio))};
}

void Ras::presentChanges(patterns::Present when)
{
    const platform::Rect changed = m_surface.takeChangedRect();
    if (changed.isEmpty())
        return;
    if (when == patterns::Present::Now)
        repaint(logicalRect(changed));
    else
        update(logicalRect(changed));
}

void Ras::setPointer(platform::Pointer pointer)
{
    m_pointer = pointer;
    applyCursor();
}

void Ras::applyCursor()
{
    setCursor(m_cursor.isVisible() ? platform::cursorShapeOf(m_pointer) : Qt::BlankCursor);
}

bool Ras::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        const bool exposed = windowHandle()->isExposed();
        // Coming into view (first show, shown again) draws the pattern anew once the window
        // system has finished showing the window.
        if (exposed && !m_exposed)
            QMetaObject::invokeMethod(this, &Ras::Repaint, Qt::QueuedConnection);
        m_exposed = exposed;
    }
    // The readout has a release handler of its own and none for presses; its moves reach the
    // display as the label lets them through.
    if (watched == m_label1 && event->type() == QEvent::MouseButtonPress)
        return true;
    if (watched == m_label1 && event->type() == QEvent::MouseButtonRelease) {
        releaseBringsPanelOrMinimises(static_cast<QMouseEvent *>(event)->button());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Ras::paintEvent(QPaintEvent *)
{
    // The system clip holds only the region to repaint: the image is blitted there, 1:1 in
    // device pixels.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image);
    // The crosshair's lines are controls over the pattern, not part of it: one device pixel wide.
    const qreal ratio = m_image.devicePixelRatio();
    painter.scale(1 / ratio, 1 / ratio);
    for (const CrosshairLine &line : m_lines) {
        if (!line.visible)
            continue;
        const platform::Rect r = crosshairLinePixels(line);
        painter.fillRect(QRect(r.left, r.top, r.width(), r.height()),
                         QColor(platform::redOf(line.colour), platform::greenOf(line.colour),
                                platform::blueOf(line.colour)));
    }
}

void Ras::closeEvent(QCloseEvent *event)
{
    event->accept();
    DisplayUnload();
}

} // namespace rastly::shell
