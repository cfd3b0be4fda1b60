#include "ras.h"

#include "screen_check.h"

#include "patterns/test_routines.h"
#include "resources/bitmaps.h"
#include "resources/readability_tile.h"
#include "platform/stop_message.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace rastly::shell {

Ras::Ras(patterns::SharedSettings &settings, platform::CursorCount &cursor, patterns::PanelControls &panel,
         patterns::TestRoutines &routines, patterns::TestHelp &help)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_settings(settings), m_cursor(cursor),
      m_panel(panel), m_routines(routines), m_help(help), m_picture1(resources::ReadabilityTile())
{
    setObjectName(QStringLiteral("Ras"));
    setWindowTitle(patterns::AppTitle);
    setWindowIcon(resources::programIcon());
    // Every pixel comes from the surface: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setStyleSheet(QStringLiteral("background: black; color: rgb(192, 192, 192);"));
    m_label1->setFont(QFont(QStringLiteral("Fixedsys"), 9));
    m_label1->hide();

    m_cursor.setVisibilityListener([this] { applyCursor(); });

    // The exit after the power-off picture; the display's unload does not run.
    m_timer1.setInterval(2000);
    m_timer1.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, [this] {
        m_help.CloseHelp();
        QCoreApplication::quit();
    });

    // The deferred redraw: one tick after the handler that started it has returned.
    m_timer2.setInterval(1);
    connect(&m_timer2, &QTimer::timeout, this, [this] {
        m_timer2.stop();
        m_routines.DrawCurrentTest();
    });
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

platform::Rect Ras::crosshairLinePixels(const CrosshairLine &line) const
{
    const platform::Point a{platform::pixelOf(line.from.x), platform::pixelOf(line.from.y)};
    const platform::Point b{platform::pixelOf(line.to.x), platform::pixelOf(line.to.y)};
    return platform::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}
        .intersected(m_surface.bounds());
}

void Ras::updateCrosshair()
{
    for (const CrosshairLine &line : m_lines)
        update(logicalRect(crosshairLinePixels(line)));
}

void Ras::showCrosshair(platform::Colour colour)
{
    for (CrosshairLine &line : m_lines) {
        line.colour = colour;
        line.visible = true;
    }
    updateCrosshair();
    m_label1->show();
}

void Ras::hideCrosshair()
{
    for (CrosshairLine &line : m_lines)
        line.visible = false;
    updateCrosshair();
    m_label1->hide();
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
